#pragma once

class Form1;
class PipeRun;
class PipeRunHandlers;

// Starts `window` (bound to `handlers`) from the main window: its
// remembered settings first, then the main window's current flow in l/min
// and, where the chosen series has a size of it, the main window's current
// nominal diameter as the chosen size (else "Smallest within limits"). The
// main window is only read, never changed.
void StartFromMainWindow(PipeRun& window, const PipeRunHandlers& handlers, const Form1& main);
