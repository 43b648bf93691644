/*
 * Gives each entry and each entry fault one fixed word for the probe output; the window probe
 * joins the two with a space into its problem field, so every word is hyphenated rather than
 * spaced and stays one token.
 */
#pragma once

#include "hydraulics/entry_check.h"

// The words the probes print for an entry and its fault, as the oracles read them.

inline const char* entryName(RunEntry entry)
{
    switch (entry) {
    case RunEntry::Flow:
        return "flow";
    case RunEntry::Length:
        return "length";
    case RunEntry::LossCoefficients:
        return "loss-coefficients";
    case RunEntry::Temperature:
        return "temperature";
    case RunEntry::Roughness:
        return "roughness";
    case RunEntry::VelocityLimit:
        return "velocity-limit";
    case RunEntry::LossLimit:
        return "loss-limit";
    }
    // Reached only for a value outside the listed enumerators, since the switch has no default.
    return "?";
}

inline const char* faultName(EntryFault fault)
{
    switch (fault) {
    case EntryFault::Empty:
        return "empty";
    case EntryFault::NotANumber:
        return "not-a-number";
    case EntryFault::BelowZero:
        return "below-zero";
    case EntryFault::OutOfRange:
        return "out-of-range";
    }
    return "?";
}
