/*
 * Closes the main window unless it has already ended, and counts recalculation runs and how deeply
 * they nest.
 */
#include "window/form1.h"

#include <algorithm>

void Form1::close()
{
    if (!ended())
        shutdown();
}

RecalcScope::RecalcScope(Form1& form) : m_stats(form.recalcStats())
{
    ++m_stats.runs;
    m_stats.deepest = std::max(m_stats.deepest, ++m_stats.depth);
}

RecalcScope::~RecalcScope() { --m_stats.depth; }
