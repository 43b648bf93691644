#pragma once

#include <string>
#include <string_view>

// A per-user store of text values addressed by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or `fallback` when there is none (or it cannot be read).
    virtual std::string read(std::string_view application, std::string_view section, std::string_view key,
                             std::string_view fallback) = 0;
    virtual void write(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view value) = 0;
};

// Ends the program at once; nothing is raised after it.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void endProgram() = 0;
};
