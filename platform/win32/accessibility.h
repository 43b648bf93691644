#pragma once

#include <windows.h>

#include <string>

// What a screen reader is told about a control where the system's standard
// description of it falls short: its name (caption and unit), role, value and
// states. Empty fields and zero leave the standard answer.
struct AccessibleFacts {
    std::wstring name;
    long role = 0;
    std::wstring value;
    bool hasValue = false;
    std::wstring description;
    long addedStates = 0;
    long removedStates = 0;
};

// Whoever knows a control's facts: asked on every question, so the answers
// follow what the control shows now.
class AccessibleSource {
public:
    virtual ~AccessibleSource() = default;
    // False for a window the source does not describe.
    virtual bool accessibleFacts(HWND window, AccessibleFacts& facts) const = 0;
};

// Answers WM_GETOBJECT for the window's client with the standard proxy, wrapped
// so that the source's facts take the place of the proxy's own. Works where
// dynamic annotation is not implemented (Wine), and on Windows alike.
void ServeAccessible(HWND window, const AccessibleSource& source);
