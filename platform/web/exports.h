#pragma once

#include <memory>
#include <string>

class WindowView;

// One run of the program in the page, kept until the page starts the next one.
class PageRun {
public:
    virtual ~PageRun() = default;
    // The view of the window the page shows; the page's calls act on it.
    virtual WindowView& view() = 0;
    // Opens the window named `name` from the one showing, or leaves the open
    // one showing; false when the run has no such window.
    virtual bool open(const std::string& /*name*/) { return false; }
};

// Starts a run whose results use `decimalSeparator`, the window loaded and the
// focus in its first field: the program's main window, or, when `window`
// names another of its windows, that window alone as the program (as a
// desktop program's command-line switch starts it). The page's start-up
// (app/web) provides it.
std::unique_ptr<PageRun> StartRun(char decimalSeparator, const std::string& window);
