#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

struct Font;

// The fonts a window draws in at its DPI, each made once and deleted with the
// cache; a new DPI deletes them all, so the window must set its fonts afresh.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    HFONT font(const Font& font);
    UINT dpi() const { return m_dpi; }
    void setDpi(UINT dpi);

private:
    void clear();

    UINT m_dpi = 96;
    std::map<std::tuple<std::string, double, bool>, HFONT> m_fonts;
};
