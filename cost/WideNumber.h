/*
 * Converts a signed 128-bit step count to a GMP integer exactly, building it from the magnitude's
 * high and low 64-bit halves, each passed as an unsigned long.
 */
#pragma once

#include "StepCount.h"

#include <gmpxx.h>

namespace tessivar {

__extension__ typedef unsigned __int128 UnsignedWide;

// A 128-bit count as a GMP integer, exactly.
inline mpz_class WideToMpz(StepCount value)
{
    const bool negative = value < 0;
    const auto magnitude = static_cast<UnsignedWide>(negative ? -value : value);
    mpz_class high(static_cast<unsigned long>(magnitude >> 64));
    mpz_class result = high << 64;
    result += mpz_class(static_cast<unsigned long>(magnitude));
    return negative ? mpz_class(-result) : result;
}

} // namespace tessivar
