/*
 * Narrows doubles to single precision, leaving the register empty for non-finite or oversized
 * values.
 */
#include "core/register.h"

#include <cmath>
#include <limits>

Register ToRegister(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}
