#pragma once

#include <memory>

class WindowView;

// One run of a window in the page, kept until the page starts the next one.
class PageRun {
public:
    virtual ~PageRun() = default;
    // The view the page's calls act on.
    virtual WindowView& view() = 0;
};

// Starts a run whose results use `decimalSeparator`: the window loaded, the
// focus in its first field. The page's start-up (app/web) provides it.
std::unique_ptr<PageRun> StartRun(char decimalSeparator);
