/*
 * Tables of keystrokes for the random sessions to deliver. Each entry pairs a Qt key and its
 * modifiers with a printable name. Some keys, such as Backspace, Ctrl+V and Down, are listed
 * twice, and each listing counts towards the array's size.
 */
#pragma once

// The keys the random sessions press, shared by the sessions of every window.
#include <Qt>

#include <array>

// One keystroke: the key, the modifiers held with it, and the name it is reported by.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Points at a string literal, which keeps the tables constexpr.
    const char* name;
};

// The size must match the entries. With fewer entries, the rest would be value-initialized with a
// null name; with more, it would not compile.
constexpr std::array<Key, 29> kEditingKeys = {{
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete"},
    {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Left"},
    {Qt::Key_Right, Qt::ControlModifier, "Ctrl+Right"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
    {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
}};

// Keys that choose in a focused drop-down without opening it.
constexpr std::array<Key, 8> kChooserKeys = {{
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
}};

// Keys that open a focused drop-down's popup.
constexpr std::array<Key, 3> kPopupKeys = {{
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_F4, Qt::NoModifier, "F4"},
    {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
}};

// Keys that move through an open popup's list before Enter takes the choice.
constexpr std::array<Key, 5> kPopupListKeys = {{
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
}};

// Whether the key pastes the clipboard into a focused entry.
inline bool IsPaste(const Key& key)
{
    // Matches any V key, whatever its modifiers, but Insert only with Shift alone. Example: Ctrl+V
    // gives true and Shift+Insert gives true, while Ctrl+Insert (copy) and Shift+Delete (cut) give
    // false.
    return key.key == Qt::Key_V || (key.key == Qt::Key_Insert && key.modifiers == Qt::ShiftModifier);
}
