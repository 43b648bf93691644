#pragma once

#include "window/settings_store.h"

#include <string>

// The settings store in the registry under the current user:
// HKEY_CURRENT_USER\<base>\<application>\<section>, one string value (REG_SZ)
// per key. Every write goes straight to the registry.
class RegistrySettingsStore : public SettingsStore {
public:
    // `base` is "Software" for the program; tests pass a key of their own.
    explicit RegistrySettingsStore(std::wstring base = L"Software");

    std::wstring keyPath(std::string_view application, std::string_view section) const;

    // A value that is absent, not a string (REG_DWORD, binary...) or cannot be
    // read reads as `fallback`.
    std::string read(std::string_view application, std::string_view section, std::string_view key,
                     std::string_view fallback) override;
    // Failures are silent: the program still ends.
    void write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view value) override;

private:
    std::wstring m_base;
};
