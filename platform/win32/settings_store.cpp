/*
 * Keeps settings as REG_SZ values under HKEY_CURRENT_USER, turning the model's UTF-8 names and
 * values into UTF-16 for the registry and back. read asks the registry for the value's size first
 * and then for its text; write opens the key path, creating any missing level, and stores the text
 * with its terminating null. Either call falls back or gives up quietly when the registry refuses.
 */
#include "platform/win32/settings_store.h"

#include "platform/win32/utf.h"

#include <windows.h>

RegistrySettingsStore::RegistrySettingsStore(std::wstring base) : m_base(std::move(base)) {}

// With base "Software", application "A" and section "S" the path is Software\A\S, relative to
// HKEY_CURRENT_USER.
std::wstring RegistrySettingsStore::keyPath(std::string_view application, std::string_view section) const
{
    return m_base + L'\\' + Widen(application) + L'\\' + Widen(section);
}

std::string RegistrySettingsStore::read(std::string_view application, std::string_view section, std::string_view key,
                                        std::string_view fallback)
{
    const std::wstring path = keyPath(application, section);
    const std::wstring name = Widen(key);
    // RRF_RT_REG_SZ refuses every other type; the size query and the read are two
    // calls, so a value that grows in between is simply read as absent.
    DWORD bytes = 0;
    // A size under one wide character (zero bytes) reads as `fallback`; an empty string stored
    // with its terminator is 2 bytes and reads as "".
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
            ERROR_SUCCESS ||
        bytes < sizeof(wchar_t))
        return std::string(fallback);
    // The buffer is sized from the reported bytes: 8 bytes give 4 wide characters.
    std::wstring value(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value.data(), &bytes) !=
        ERROR_SUCCESS)
        return std::string(fallback);
    // Cuts at the first null inside the bytes read, so the counted terminator stays out: "abc"
    // comes back as 8 bytes, 4 characters, trimmed to 3.
    value.resize(wcsnlen(value.c_str(), bytes / sizeof(wchar_t)));
    return Narrow(value);
}

void RegistrySettingsStore::write(std::string_view application, std::string_view section, std::string_view key,
                                  std::string_view value)
{
    const std::wstring path = keyPath(application, section);
    const std::wstring name = Widen(key);
    const std::wstring text = Widen(value);
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return;
    // The size counts the terminating null in bytes: "abc" is stored as (3 + 1) * 2 = 8 bytes.
    RegSetValueExW(handle, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
}
