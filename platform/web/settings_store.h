#pragma once

#include "window/memory_settings_store.h"

// The page's settings live only as long as the run: a page has no window
// position to keep, and nothing is stored on the visitor's machine.
using PageSettingsStore = MemorySettingsStore;
