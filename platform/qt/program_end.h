#pragma once

#include "window/settings_store.h"

class QtSettingsStore;

// Flushes the settings store and leaves the event loop.
class QtProgramEnd : public ProgramEnd {
public:
    explicit QtProgramEnd(QtSettingsStore& store) : m_store(store) {}
    void endProgram() override;
    bool hasEnded() const { return m_ended; }

private:
    QtSettingsStore& m_store;
    bool m_ended = false;
};
