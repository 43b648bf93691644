#pragma once

#include <oleacc.h>

#include <string>
#include <unordered_map>

class ViewDriver;
class Window;

// Compares the real window with its model, as often as asked: the first way
// it differs, or "" when it shows exactly what the model holds: each
// control's text, place and visibility, a list's items and choice, what a
// screen reader reads of it (its name with the unit, its role, its value),
// warnings shown bold and only while they say something, and the keyboard
// focus where the model has it.
class ViewCheck {
public:
    ViewCheck(const ViewDriver& driver, const Window& model) : m_driver(driver), m_model(model) {}
    ~ViewCheck();
    ViewCheck(const ViewCheck&) = delete;
    ViewCheck& operator=(const ViewCheck&) = delete;

    std::string compare();

private:
    // Each control's accessible object, asked for once, as a screen reader
    // keeps the objects it met: its answers follow the control.
    IAccessible* accessibleOf(HWND window);
    std::string compareAccessible(const class Control& control);

    const ViewDriver& m_driver;
    const Window& m_model;
    std::unordered_map<HWND, IAccessible*> m_accessibles;
};

// One comparison with a fresh check.
std::string CompareViewWithModel(const ViewDriver& driver, const Window& model);
