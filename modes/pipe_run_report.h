#pragma once

#include <string>

struct PipeRunEntries;
struct PipeRunOutcome;

// The text "Copy report" copies: the inputs as entered, every result, the
// status, the method and the pipe series' standard and sources. Plain UTF-8
// with "\n" line ends (a binding turns them into its platform's); it ends
// with one "\n". `outcome` is CalculatePipeRun(entries).
std::string PipeRunReport(const PipeRunEntries& entries, const PipeRunOutcome& outcome);
