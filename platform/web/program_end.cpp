#include "platform/web/program_end.h"

#include <emscripten/emscripten.h>

// Set by the page's start-up (app/web/site/start.js) before it starts a run.
EM_JS(void, notifyEnded, (), { Module["orvandelEnded"](); });

void PageProgramEnd::endProgram() { notifyEnded(); }
