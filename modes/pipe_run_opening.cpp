#include "modes/pipe_run_opening.h"

#include "core/pipe_flow.h"
#include "core/typed_number.h"
#include "hydraulics/pipe_series.h"
#include "modes/pipe_run_handlers.h"
#include "modes/pipe_run_units.h"
#include "window/form1.h"
#include "window/pipe_run.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

struct MainWindowRun {
    std::string litresPerMinute; // as the main window shows it
    int dn = 0;                  // 0 when it shows none
};

int dnAt(int listIndex)
{
    if (listIndex < 0 || listIndex >= static_cast<int>(DN_SERIES.size()))
        return 0;
    int dn = 0;
    for (char c : DN_SERIES[static_cast<std::size_t>(listIndex)])
        dn = dn * 10 + (c - '0');
    return dn;
}

// The mode showing is the one whose frames are visible.
MainWindowRun currentRun(const Form1& main)
{
    if (main.CalcVelocity.isVisible())
        return {main.ComboLPM_Velocity.text(), dnAt(main.ComboDN_Velocity.listIndex())};
    if (main.CalcFlow.isVisible())
        return {main.ComboLPM_Flow.text(), dnAt(main.ComboDN_Flow.listIndex())};
    return {main.ComboLPM_DN.text(), dnAt(main.ComboDN_DN.listIndex())};
}

// The main window reads a comma and a point alike as the decimal mark
// ("1,000" is 1 there): its flow comes over as the number it was read as, in
// this window's mark. A text it would not read comes as typed, for this
// window's status to ask for it again.
std::string carriedFlow(const std::string& mainText, char decimalMark)
{
    std::string text = mainText;
    std::replace(text.begin(), text.end(), ',', '.');
    const std::optional<std::string> plain = PlainNumber(text, '.');
    return plain ? RegionalNumber(*plain, decimalMark) : mainText;
}

} // namespace

void StartFromMainWindow(PipeRun& window, const PipeRunHandlers& handlers, const Form1& main)
{
    const MainWindowRun run = currentRun(main);
    window.start();
    // The l/min field is the first in SI and the second in US units; its
    // Change makes it lead and converts it into the other.
    const bool first = FlowUnitsOf(handlers.units())[0] == FlowUnit::LitresPerMinute;
    (first ? window.Flow1 : window.Flow2).setText(carriedFlow(run.litresPerMinute, window.decimalSeparator()));
    if (run.dn == 0)
        return;
    const auto all = AllPipeSeries();
    const auto series = static_cast<std::size_t>(window.Series.listIndex());
    if (series >= all.size())
        return;
    const auto& sizes = all[series].sizes;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].dn == run.dn)
            window.PipeSize.setListIndex(static_cast<int>(i) + 1);
}
