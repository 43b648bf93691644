#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

// The last actions of a random session in words, for a failure to say what
// led to it.
class ActionHistory {
public:
    void clear() { m_lines.clear(); }
    void add(std::string line)
    {
        m_lines.push_back(std::move(line));
        if (m_lines.size() > kKept)
            m_lines.pop_front();
    }
    const std::string& last() const { return m_lines.back(); }

    // The problem, then `heading` and the actions kept, oldest first, one a line.
    std::string failure(const std::string& problem, const std::string& heading = "last actions, oldest first:") const
    {
        std::string text = problem + "\n" + heading;
        for (const std::string& line : m_lines)
            text += "\n  " + line;
        return text;
    }

private:
    static constexpr std::size_t kKept = 30;
    std::deque<std::string> m_lines;
};
