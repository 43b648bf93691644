#pragma once

#include "window/settings_store.h"

#include <map>
#include <string>

// A settings store that lives in memory, as long as the run: the page's own
// store (platform/web: a page has no window position to keep), and the one
// tests and benchmarks use.
class MemorySettingsStore : public SettingsStore {
public:
    std::string read(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view fallback) override;
    void write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view value) override;

    // Key "application/section/key".
    std::map<std::string, std::string> values;
    int reads = 0;
    int writes = 0;
};

// Records that the program was ended.
class RecordingProgramEnd : public ProgramEnd {
public:
    void endProgram() override { ++ends; }
    int ends = 0;
};
