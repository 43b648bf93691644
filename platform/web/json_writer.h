#pragma once

#include <string>
#include <string_view>

// Writes JSON into `text` as it is told, a comma before every member or
// element but the first of its object or array; strings are escaped, UTF-8
// passes through.
class JsonWriter {
public:
    std::string text;

    void string(std::string_view value)
    {
        text += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                text += "\\u00";
                text += hex[(c >> 4) & 0xf];
                text += hex[c & 0xf];
            } else {
                text += c;
            }
        }
        text += '"';
    }
    void key(std::string_view name)
    {
        separate();
        string(name);
        text += ':';
        m_first = true; // the value needs no comma
    }
    void field(std::string_view name, std::string_view value)
    {
        key(name);
        string(value);
        m_first = false;
    }
    // Else a literal would be written as the bool it converts to.
    void field(std::string_view name, const char* value) { field(name, std::string_view(value)); }
    void field(std::string_view name, long value)
    {
        key(name);
        text += std::to_string(value);
        m_first = false;
    }
    void field(std::string_view name, bool value)
    {
        key(name);
        text += value ? "true" : "false";
        m_first = false;
    }
    void open(char bracket)
    {
        separate();
        text += bracket;
        m_first = true;
    }
    void close(char bracket)
    {
        text += bracket;
        m_first = false;
    }
    void element(std::string_view value)
    {
        separate();
        string(value);
        m_first = false;
    }

private:
    void separate()
    {
        if (!m_first)
            text += ',';
        m_first = false;
    }
    bool m_first = true;
};
