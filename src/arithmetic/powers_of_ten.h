// powers_of_ten: 10^q for q from -342 to 342 (beyond double precision's
// range either way), each a 64-bit significand times a power of two, for
// the fast paths of the number reader and writer, and the 64 bits that
// follow it, where a double's shortest digits need more. Each is the exact
// value cut, never rounded up, so that the true power lies between it and
// one unit of its last bit above. The compiler makes the table.
#pragma once

#include "arithmetic/wide_integer.h"

#include <cstdint>

namespace powers_of_ten {

constexpr int smallest = -342, largest = 342;

struct power {
  std::uint64_t significand; // its top bit set
  std::uint64_t lower;       // the next bits: 10^q = (significand + (lower + a
                             // part below 1) / 2^64) * 2^exponent
  int exponent;
  bool exact; // nothing follows the significand: q from 0 to 27, as
              // 5^27 < 2^64
};

// An unsigned integer of 32 limbs of 32 bits, enough for 2^1000, with the
// little that the table is made with.
struct constant_integer {
  static constexpr int size = 32;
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
  // The 64 bits below bit `end`, for end >= 64; beyond the top, zeros.
  constexpr std::uint64_t top(int end) const {
    const int low = end - 64, limb = low / 32, shift = low % 32;
    const std::uint64_t bits =
        std::uint64_t{limbs[limb]} |
        std::uint64_t{limb + 1 < size ? limbs[limb + 1] : 0} << 32;
    if (shift == 0)
      return bits;
    return bits >> shift | std::uint64_t{limb + 2 < size ? limbs[limb + 2] : 0}
                               << (64 - shift);
  }
  // *this * 2^bits, for a result within the size.
  constexpr void shift_left(int bits) {
    for (; bits > 0; --bits) {
      std::uint32_t carry = 0;
      for (std::uint32_t &limb : limbs) {
        const std::uint32_t next = limb >> 31;
        limb = limb << 1 | carry;
        carry = next;
      }
    }
  }
  // The 128 bits from the top down, moved up where there are fewer.
  constexpr power top_128(int exponent_of_top, bool exact) const {
    constant_integer moved = *this;
    const int length = bit_length();
    if (length < 128)
      moved.shift_left(128 - length);
    const int end = length < 128 ? 128 : length;
    return {moved.top(end), moved.top(end - 64), exponent_of_top, exact};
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
      powers[q - smallest] = five_to_q.top_128(q + length - 64, length <= 64);
    }
    // 10^-n = 2^-n * (2^1000 / 5^n) * 2^-1000, and the whole part of
    // 2^1000 / 5^n is that of 2^1000 / 5^(n - 1), divided by 5: its top
    // bits, cut, are those of the exact quotient, which has more than 128.
    constant_integer quotient;
    quotient.limbs[1000 / 32] = 1u << 1000 % 32;
    for (int n = 1; n <= -smallest; ++n) {
      quotient.divide_by_five();
      const int length = quotient.bit_length();
      powers[-n - smallest] = quotient.top_128(length - 64 - 1000 - n, false);
    }
  }
};

inline constexpr table all{};

inline const power &of(int q) { return all.powers[q - smallest]; }

} // namespace powers_of_ten
