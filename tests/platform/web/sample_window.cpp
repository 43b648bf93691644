// A window the page has never seen, run in the page in place of the
// calculator's: names, items and texts the main window does not have, so that
// anything the page knew of the main window by name would show up wrong here.
// What its buttons do is only there to make the model write what the page
// must follow: a list's new items, a hidden frame, another checked button.
#include "platform/web/exports.h"
#include "platform/web/window_view.h"
#include "window/window.h"

#include <optional>

namespace {

const Font kFont{"Arial", 9.75};
const Font kBold{"Arial", 9.75, true};

class SampleWindow : public Window {
public:
    SampleWindow()
        : Window("Sample", "Sample window", kFont),
          Inputs(m_view, "Inputs", "Pipe", {120, 120, 3000, 1500}, kFont, {"Pipe, inputs"}),
          SeriesCaption(m_view, &Inputs, "SeriesCaption", "Series:", {120, 240, 900, 255}, kFont),
          Series(m_view, &Inputs, "Series", {"Steel", "Copper", "PE 100"}, {1080, 240, 1200, 360}, kFont,
                 {"Pipe series", &SeriesCaption}),
          LengthCaption(m_view, &Inputs, "LengthCaption", "Length:", {120, 720, 900, 255}, kFont),
          Length(m_view, &Inputs, "Length", "12", {1080, 720, 975, 360}, kFont, {"Length, metres", &LengthCaption}),
          LossCaption(m_view, &Inputs, "LossCaption", "Loss:", {120, 1080, 900, 255}, kFont),
          Loss(m_view, &Inputs, "Loss", {1080, 1080, 975, 360}, kFont, {"Pressure loss, result", &LossCaption}),
          Written(m_view, nullptr, "Written", "0", {240, 1800, 615, 255}, kFont, Alignment::Left,
                  {"Inside diameter, result", nullptr, Role::WrittenNumber}),
          Progress(m_view, nullptr, "Progress", "Ready", {1080, 1800, 1500, 255}, kFont, Alignment::Left,
                   {"", nullptr, Role::Status}),
          First(m_view, nullptr, "First", "One", {3240, 120, 1095, 375}, kBold, {"", nullptr, Role::ModeButton}),
          Second(m_view, nullptr, "Second", "Two", {3240, 600, 1095, 375}, kFont, {"", nullptr, Role::ModeButton}),
          Apply(m_view, nullptr, "Apply", "Apply", {3240, 1080, 1095, 375}, kFont)
    {
        m_geometry = {0, 0, 1500, 900}; // smaller than its controls: they set the size
        setContents({&Inputs, &Written, &Progress, &First, &Second, &Apply}, {&Length, &Series, &First, &Second, &Apply});
        First.Click.bind([this] { showFirst(true); });
        Second.Click.bind([this] { showFirst(false); });
        Apply.Click.bind([this] {
            Loss.setText("Applied " + Series.text() + " " + Length.text());
            Series.setItems({"DN 15", "DN 20"});
            Written.setCaption("21.7");
            Progress.setCaption("Applied");
        });
    }

    Frame Inputs;
    Label SeriesCaption;
    Chooser Series;
    Label LengthCaption;
    EntryField Length;
    Label LossCaption;
    ResultField Loss;
    Label Written;
    Label Progress;
    Button First;
    Button Second;
    Button Apply;

private:
    void showFirst(bool first)
    {
        First.setFontBold(first);
        Second.setFontBold(!first);
        Inputs.setVisible(first);
    }
};

class SampleRun : public PageRun {
public:
    SampleRun()
    {
        m_window.start();
        m_view.emplace(m_window);
    }
    WindowView& view() override { return *m_view; }

private:
    SampleWindow m_window;
    std::optional<WindowView> m_view;
};

} // namespace

std::unique_ptr<PageRun> StartRun(char, const std::string&) { return std::make_unique<SampleRun>(); }
