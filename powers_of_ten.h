// powers_of_ten: 10^q for q from -342 to 342 (beyond double precision's
// range either way), each a 64-bit significand times a power of two, for
// the fast paths of the number reader and writer. The significand is the
// exact value cut to 64 bits, never rounded up, so that the true power
// lies between it and one unit above. The compiler makes the table.
#pragma once

#include "wide_integer.h"

#include <cstdint>

namespace powers_of_ten {

constexpr int smallest = -342, largest = 342;

struct power {
  std::uint64_t significand; // its top bit set
  int exponent; // 10^q = (significand + a part below 1) * 2^exponent
  bool exact;   // the part is 0: q from 0 to 27, as 5^27 < 2^64
};

// An unsigned integer of 29 limbs of 32 bits, enough for 2^900, with the
// little that the table is made with.
struct constant_integer {
  static constexpr int size = 29;
  std::uint32_t limbs[size] = {}; // lowest first

  constexpr int bit_length() const {
    int i = size - 1;
    while (i > 0 && limbs[i] == 0)
      --i;
    int bits = 32 * i;
    for (std::uint32_t top = limbs[i]; top != 0; top >>= 1)
      ++bits;
    return bits;
  }
  constexpr void multiply_by_five() {
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : limbs) {
      carry += std::uint64_t{limb} * 5;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
  }
  constexpr void divide_by_five() {
    std::uint64_t rest = 0;
    for (int i = size - 1; i >= 0; --i) {
      rest = rest << 32 | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(rest / 5);
      rest %= 5;
    }
  }
  // The 64 bits below bit `end`, for end >= 64.
  constexpr std::uint64_t top(int end) const {
    const int low = end - 64, limb = low / 32, shift = low % 32;
    const std::uint64_t bits =
        std::uint64_t{limbs[limb]} | std::uint64_t{limbs[limb + 1]} << 32;
    if (shift == 0)
      return bits;
    return bits >> shift | std::uint64_t{limb + 2 < size ? limbs[limb + 2] : 0}
                               << (64 - shift);
  }
};

struct table {
  power powers[largest - smallest + 1];
  constexpr table() : powers{} {
    // 10^q = 5^q * 2^q: the top bits of 5^q.
    constant_integer five_to_q;
    five_to_q.limbs[0] = 1;
    for (int q = 0; q <= largest; ++q, five_to_q.multiply_by_five()) {
      const int length = five_to_q.bit_length();
      std::uint64_t top = 0;
      if (length >= 64)
        top = five_to_q.top(length);
      else
        top = five_to_q.top(64) << (64 - length); // all of it, moved up
      powers[q - smallest] = {top, q + length - 64, length <= 64};
    }
    // 10^-n = 2^-n * (2^900 / 5^n) * 2^-900, and the whole part of
    // 2^900 / 5^n is that of 2^900 / 5^(n - 1), divided by 5: its top
    // bits, cut, are those of the exact quotient.
    constant_integer quotient;
    quotient.limbs[900 / 32] = 1u << 900 % 32;
    for (int n = 1; n <= -smallest; ++n) {
      quotient.divide_by_five();
      const int length = quotient.bit_length();
      powers[-n - smallest] = {quotient.top(length), length - 64 - 900 - n,
                               false};
    }
  }
};

inline constexpr table all{};

inline const power &of(int q) { return all.powers[q - smallest]; }

} // namespace powers_of_ten
