/*
 * Makes each font once per family, size and weight at the current DPI. It deletes them all when
 * the DPI changes or the cache is destroyed.
 */
#include "platform/win32/font_cache.h"

#include "platform/win32/dpi.h"
#include "platform/win32/utf.h"
#include "window/control.h"

FontCache::~FontCache() { clear(); }

HFONT FontCache::font(const Font& font)
{
    const auto key = std::make_tuple(font.family, font.pointSize, font.bold);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end())
        it = m_fonts.emplace(key, CreatePointFont(Widen(font.family).c_str(), font.pointSize, font.bold, m_dpi)).first;
    return it->second;
}

void FontCache::setDpi(UINT dpi)
{
    // An unchanged DPI keeps every font, so handles already given out stay valid.
    if (dpi == m_dpi)
        return;
    clear();
    m_dpi = dpi;
}

void FontCache::clear()
{
    for (auto& [key, font] : m_fonts)
        DeleteObject(font);
    m_fonts.clear();
}
