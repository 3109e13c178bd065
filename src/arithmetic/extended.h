// extended: the format of the program's intermediates, the x87 extended
// format (a 64-bit significand). It is the hardware's where long double is
// that format, the program's own type elsewhere. A float or a double
// widened to it is exact, and it rounds to either once.
#pragma once

#include "arithmetic/wide_integer.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

// On Windows the runtime that starts the process may set the x87 unit to
// 53 bits, so the program's own type serves there.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 &&                            \
    !QUADRATIC_SOFT_EXTENDED && !defined(_WIN32)
using extended = long double;
// The x87 unit computes the program's intermediates, so its precision
// and rounding settings matter.
constexpr bool extended_on_x87 = true;

// magnitude * 2^exponent, rounded once: both halves are exact in the
// format, so only their sum rounds.
inline extended extended_from(uint128 magnitude, int exponent) {
  const auto high = static_cast<std::uint64_t>(magnitude >> 64);
  const auto low = static_cast<std::uint64_t>(magnitude);
  return std::ldexp(static_cast<long double>(high) * 0x1p64L +
                        static_cast<long double>(low),
                    exponent);
}
#else
#include "arithmetic/soft_extended.h"
using extended = soft_extended;
constexpr bool extended_on_x87 = false;

inline extended extended_from(uint128 magnitude, int exponent) {
  return soft_extended::from_integer(magnitude, exponent);
}
#endif
using std::sqrt; // long double's; the soft type's is found beside it
