#pragma once

#include "modes/pipe_run_calculation.h"

#include <string>
#include <vector>

class PipeRun;
class PipeRunHandlers;

// What must hold of a Pipe Run window after any action, whoever drives it
// (the model's own sessions, or a binding's through its real controls).

// The entries as the window shows them, read from its controls; the flow from
// the field the handlers take it from.
PipeRunEntries ShownPipeRunEntries(const PipeRun& window, const PipeRunHandlers& handlers);

// The first rule the window breaks, or "": nothing but an entry shows inf,
// nan or an exponent; every chooser shows a choice; the results and the status
// are exactly a fresh calculation from the entries shown; the two flow fields
// agree; an over-limit mark shows in words and in the spoken name together.
std::string PipeRunBroken(const PipeRun& window, const PipeRunHandlers& handlers);

// Every result the window shows, and every result of an outcome, in the order of PipeRunOutcome.
std::vector<std::string> shownResults(const PipeRun& w);
std::vector<std::string> outcomeResults(const PipeRunOutcome& o);
