// Start-up and shutdown of the window: the remembered position is read once at
// Load and written once when the program ends.
#include "window/form1.h"

#include "window/settings_store.h"
#include "window/stored_position.h"

#include <string>

namespace {

constexpr const char* kSection = "Settings";
constexpr int kDefaultTop = 2500;
constexpr int kDefaultLeft = 4000;
constexpr int kWidth = 6250;
constexpr int kHeight = 4230;

} // namespace

void Form1::start()
{
    Form_Load();
    moveFocus(nextInTabOrder(+1));
}

void Form1::Form_Load()
{
    m_geometry.top = StoredPosition(m_settings.read(kApplication, kSection, "Top", std::to_string(kDefaultTop)), kDefaultTop);
    m_geometry.left =
        StoredPosition(m_settings.read(kApplication, kSection, "Left", std::to_string(kDefaultLeft)), kDefaultLeft);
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
