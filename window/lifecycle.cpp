// Start-up and shutdown of the window: the remembered position is read once at
// Load and written once when the program ends.
#include "window/form1.h"

#include "core/float_text.h"
#include "window/settings_store.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kSection = "Settings";
constexpr int kDefaultTop = 2500;
constexpr int kDefaultLeft = 4000;
constexpr int kWidth = 6250;
constexpr int kHeight = 4230;
// Far beyond any desktop; keeps a stored huge value inside int when it becomes a
// position (the toolkit then brings the window onto a screen).
constexpr double kPositionLimit = 100'000'000.0;

// A stored position: the whole text must be a finite number, else the default.
// It is read in double precision so that a number beyond single precision is
// clamped like any other huge one (and a tiny one reads as 0), then rounded to
// single precision.
int positionFrom(const std::string& text, int fallback)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return fallback;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+')
        ++begin;
    const auto read = ReadDouble(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    if (!read || !std::isfinite(*read))
        return fallback;
    const double value = *read;
    const auto single = static_cast<float>(std::fmax(-kPositionLimit, std::fmin(kPositionLimit, value)));
    return static_cast<int>(std::lround(single));
}

} // namespace

void Form1::start()
{
    Form_Load();
    moveFocus(nextInTabOrder(+1));
}

void Form1::Form_Load()
{
    m_geometry.top = positionFrom(m_settings.read(kApplication, kSection, "Top", std::to_string(kDefaultTop)), kDefaultTop);
    m_geometry.left =
        positionFrom(m_settings.read(kApplication, kSection, "Left", std::to_string(kDefaultLeft)), kDefaultLeft);
    m_geometry.width = kWidth;
    m_geometry.height = kHeight;
    Command_DN.setFontBold(true);
    // Equal to the design texts, so nothing is computed at start-up.
    ComboLPM_DN.setText("0");
    ComboMPH_DN.setText("0");
    ComboVelocity_DN.setText("2");
    for (Frame* frame : {&CalcDN, &CalcFlow, &CalcVelocity})
        frame->move(1560, 120);
    for (Frame* frame : {&VariabelsDN, &VariabelsFlow, &VariabelsVelocity})
        frame->move(1560, 1560);
    CalcDN.setVisible(true);
    VariabelsDN.setVisible(true);
    for (Frame* frame : {&CalcFlow, &VariabelsFlow, &CalcVelocity, &VariabelsVelocity})
        frame->setVisible(false);
}

void Form1::shutdown()
{
    m_settings.write(kApplication, kSection, "Top", std::to_string(m_geometry.top));
    m_settings.write(kApplication, kSection, "Left", std::to_string(m_geometry.left));
    end();
    m_programEnd.endProgram();
}
