#pragma once

#include <memory>
#include <span>
#include <string_view>

class ProgramEnd;
class SettingsStore;
class Window;

// What a window of the program is made with.
struct WindowContext {
    SettingsStore& settings;
    ProgramEnd& programEnd; // the main window's Exit ends the program through it
    char decimalSeparator;  // the locale's, for the texts the window writes and reads
};

// A window of the program while it is open: its model and all that drives it
// (its handlers or modes), made, started and taken down as one.
class LiveWindow {
public:
    virtual ~LiveWindow() = default;
    virtual Window& window() = 0;
};

// A row of the program's table of windows: how it is started and opened, and
// the names launchers and the page know it by.
struct WindowEntry {
    std::string_view name;              // the window model's name: "PipeRun"; the page opens it by this
    std::string_view commandLineSwitch; // starts the program with this window alone: "--pipe-run"; "" for the main window
    std::string_view launcherId;        // its desktop entry and taskbar group: "orvandel-pipe-run"
    std::string_view address;           // the page's address fragment: "pipe-run"; "" for the main window

    // The command that opens it from the window named `openedFrom` ("" for
    // none): the menu's words, the letter its menu underlines, Ctrl and this key.
    std::string_view openedFrom;
    std::string_view commandText;
    char accessKey = 0;
    char ctrlKey = 0;

    // Makes the window and starts it: alone when `from` is null (from its
    // remembered settings), else from `from`, taking over what it carries.
    std::unique_ptr<LiveWindow> (*open)(const WindowContext& context, const Window* from) = nullptr;
};

// Every window of the program; the first is the main window, the program as
// it starts without a switch.
std::span<const WindowEntry> ProgramWindows();

// The entry of a window by its name, or null.
const WindowEntry* WindowEntryNamed(std::string_view name);
// The window the command-line arguments start alone, or the main window.
const WindowEntry& WindowEntryToStart(std::span<const std::string_view> arguments);
