// powers_of_ten: 10^q for q from -55 to 55, each a 64-bit significand
// times a power of two, for the fast paths of the number reader and
// writer. The significand is the exact value cut to 64 bits, never
// rounded up, so that the true power lies between it and one unit above.
// The compiler makes the table.
#pragma once

#include "wide_integer.h"

#include <cstdint>

namespace powers_of_ten {

constexpr int smallest = -55, largest = 55; // 5^55 < 2^128

struct power {
  std::uint64_t significand; // its top bit set
  int exponent; // 10^q = (significand + a part below 1) * 2^exponent
  bool exact;   // the part is 0: q from 0 to 27, as 5^27 < 2^64
};

constexpr int bit_length(uint128 x) {
  int bits = 0;
  for (; uint128{0} < x; x = x >> 1)
    ++bits;
  return bits;
}

constexpr power make(int q) {
  const int n = q < 0 ? -q : q;
  uint128 five_to_n = 1;
  for (int i = 0; i < n; ++i)
    five_to_n = (five_to_n << 2) + five_to_n;
  const int length = bit_length(five_to_n);
  if (q >= 0) { // 10^q = 5^q * 2^q, its top 64 bits
    const uint128 top = five_to_n << (128 - length);
    return {static_cast<std::uint64_t>(top >> 64), q + length - 64,
            length <= 64};
  }
  // 10^q = 2^q / 5^n, and 2^(63 + length) / 5^n lies between 2^63 and
  // 2^64: its whole part by long division, a bit at a time.
  std::uint64_t quotient = 0;
  uint128 rest = 0;
  for (int bit = 63 + length; bit >= 0; --bit) {
    const bool carried = uint128{0} < (rest >> 127);
    rest = rest << 1 | uint128{bit == 63 + length ? 1u : 0u};
    quotient <<= 1;
    if (carried || !(rest < five_to_n)) {
      rest = rest - five_to_n; // exact modulo 2^128
      quotient |= 1;
    }
  }
  return {quotient, q - 63 - length, false};
}

struct table {
  power powers[largest - smallest + 1];
  constexpr table() : powers{} {
    for (int q = smallest; q <= largest; ++q)
      powers[q - smallest] = make(q);
  }
};

inline constexpr table all{};

inline const power &of(int q) { return all.powers[q - smallest]; }

} // namespace powers_of_ten
