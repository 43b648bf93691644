/*
 * Keeps settings in a map under the three names joined by slashes, and counts each read and write
 * so tests can check how often the store is used.
 */
#include "window/memory_settings_store.h"

namespace {
std::string path(std::string_view application, std::string_view section, std::string_view key)
{
    std::string p(application);
    p += '/';
    p += section;
    p += '/';
    p += key;
    return p;
}
} // namespace

std::string MemorySettingsStore::read(std::string_view application, std::string_view section, std::string_view key,
                                      std::string_view fallback)
{
    ++reads;
    const auto it = values.find(path(application, section, key));
    // A missing key returns the fallback without storing it; only write adds entries.
    return it == values.end() ? std::string(fallback) : it->second;
}

void MemorySettingsStore::write(std::string_view application, std::string_view section, std::string_view key,
                                std::string_view value)
{
    ++writes;
    values[path(application, section, key)] = std::string(value);
}
