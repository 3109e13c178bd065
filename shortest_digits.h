// shortest_digits: the decimal of fewest significant digits that the
// reader reads back to a given positive float, and of those the one
// nearest the float's exact value, a tie to the even last digit. A decimal
// reads back to the float when it lies between the midpoints to the
// neighbouring floats, or on one of them where the float's significand is
// even, since ties go to even (above the largest float, the midpoint is
// where reading overflows). Nine digits always do.
//
// The float and its midpoints are scaled by one power of ten from the
// table, in 128 bits, to integers of nine or ten digits and a fraction;
// where no error of the product can move an integer part, digits are
// dropped from the integers for as long as some number of that many
// digits stays between the midpoints. Where the error leaves that in
// doubt, the same is done on their exact values in big integers.
#pragma once

#include "big_unsigned.h"
#include "decimal_digits.h"
#include "powers_of_ten.h"

#include <cstdint>

namespace shortest {

// The float and its midpoints, each an integer times 2^exponent.
struct neighbourhood {
  std::uint32_t below, value, above;
  int exponent;
  bool midpoints_read_back;
};

// For a float significand * 2^exponent: its value times 4 and the
// midpoints two units away, or one below where the float is a power of two
// above the least normal, whose neighbour below is half as far.
inline neighbourhood around(std::uint32_t significand, int exponent) {
  const bool closer_below = significand == 1u << 23 && exponent > -149;
  return {4 * significand - (closer_below ? 1 : 2), 4 * significand,
          4 * significand + 2, exponent - 2, significand % 2 == 0};
}

// The answer: `digits` (no multiple of 10) times 10^last.
struct shortest_decimal {
  std::uint64_t digits;
  int last;
};

// Digits are dropped from the greatest integer that reads back and from
// the greatest that lies below every one that does, `above` and `below`,
// while they still differ, that is while a number of fewer digits lies
// between them; the value's digits go with them, and its rounding is
// settled by the last digit dropped and whether any other was not 0. The
// result is the value so rounded, kept between the two.
template <class Integer> struct digit_dropping {
  Integer below, value, above;
  int dropped = 0;
  unsigned last_dropped = 0;
  bool others_dropped_nonzero = false;
};

// From the 128-bit products. False where their error leaves an integer
// part, or the rounding of the value at the finest scale, in doubt.
inline bool find_fast(const neighbourhood &n, shortest_decimal &found) {
  const int length = 32 - __builtin_clz(n.value);
  // floor(log10(2^(exponent + length - 1))): the value's leading digit's
  // weight, or one less; the value times 10^(8 - point) lies from 10^8 to
  // 10^10.
  const int point = (n.exponent + length - 1) * 78913 >> 18;
  const int q = 8 - point;
  const powers_of_ten::power &power = powers_of_ten::of(q);
  // m * 2^exponent * 10^q = (m << (64 - shift)) * power / 2^64, short by
  // less than the moved m (not at all for an exact power); the shift is
  // below 26 + 64 - log2(10^8), so the moved m has at most 37 bits.
  const int shift = -(n.exponent + power.exponent);
  struct scaled {
    std::uint64_t whole, fraction, error;
  };
  const auto scale = [&](std::uint32_t m) {
    const std::uint64_t moved = std::uint64_t{m} << (64 - shift);
    const uint128 product_bits = product(moved, power.significand);
    return scaled{static_cast<std::uint64_t>(product_bits >> 64),
                  static_cast<std::uint64_t>(product_bits),
                  power.exact ? 0 : moved};
  };
  const scaled below = scale(n.below), value = scale(n.value),
               above = scale(n.above);
  // The exact fraction lies from `fraction` to below fraction + error:
  // where that may reach 1, the integer part is in doubt.
  for (const scaled &x : {below, value, above})
    if (x.error > 0 && x.fraction > ~std::uint64_t{0} - x.error + 1)
      return false;
  // An integer scaled value is one only where the product is exact.
  const bool below_is_integer = below.error == 0 && below.fraction == 0;
  const bool above_is_integer = above.error == 0 && above.fraction == 0;
  digit_dropping<std::uint64_t> d;
  d.below = below.whole - (below_is_integer && n.midpoints_read_back ? 1 : 0);
  d.above = above.whole - (above_is_integer && !n.midpoints_read_back ? 1 : 0);
  d.value = value.whole;
  while (d.above / 10 > d.below / 10) {
    d.others_dropped_nonzero = d.others_dropped_nonzero || d.last_dropped != 0;
    d.last_dropped = static_cast<unsigned>(d.value % 10);
    d.above /= 10;
    d.below /= 10;
    d.value /= 10;
    ++d.dropped;
  }
  // The fraction of the value, from `fraction` to below fraction + error,
  // lies beneath every digit dropped.
  constexpr std::uint64_t half = std::uint64_t{1} << 63;
  bool up, tie;
  if (d.dropped == 0) {
    if (value.fraction < half && value.fraction + value.error > half)
      return false;
    up = value.fraction > half || (value.fraction == half && value.error > 0);
    tie = value.fraction == half && value.error == 0;
  } else {
    const bool rest_nonzero =
        d.others_dropped_nonzero || value.fraction != 0 || value.error > 0;
    up = d.last_dropped > 5 || (d.last_dropped == 5 && rest_nonzero);
    tie = d.last_dropped == 5 && !rest_nonzero;
  }
  std::uint64_t digits = d.value + (up || (tie && d.value % 2 != 0) ? 1 : 0);
  if (digits > d.above)
    digits = d.above;
  if (digits <= d.below)
    digits = d.below + 1;
  found = {digits, d.dropped - q};
  return true;
}

inline std::uint32_t power_of_five(int n) {
  std::uint32_t power = 1;
  for (int i = 0; i < n; ++i)
    power *= 5;
  return power;
}

// The same on the exact values: each m * 2^exponent is an integer, or,
// for a negative exponent, m * 5^-exponent times 10^exponent.
inline shortest_decimal find_exactly(const neighbourhood &n) {
  const int decimal_exponent = n.exponent < 0 ? n.exponent : 0;
  const auto exact = [&](std::uint32_t m) {
    big_unsigned x(m);
    if (n.exponent >= 0)
      x.shift_left(n.exponent);
    for (int i = n.exponent; i < 0; i += 13) // 5^13 < 2^32
      x.multiply_add(i <= -13 ? 1220703125 : power_of_five(-i));
    return x;
  };
  digit_dropping<big_unsigned> d;
  d.below = exact(n.below);
  d.value = exact(n.value);
  d.above = exact(n.above);
  const big_unsigned one(1);
  (n.midpoints_read_back ? d.below : d.above).subtract(one);
  for (;;) {
    big_unsigned above = d.above, below = d.below;
    above.divide(10);
    below.divide(10);
    if (!(below < above))
      break;
    d.above = above;
    d.below = below;
    d.others_dropped_nonzero = d.others_dropped_nonzero || d.last_dropped != 0;
    d.last_dropped = d.value.divide(10);
    ++d.dropped;
  }
  // Nine or ten digits are left, within 64 bits.
  const auto low_bits = [](const big_unsigned &x) {
    std::uint64_t bits = 0;
    for (int i = x.size - 1; i >= 0; --i)
      bits = bits << 32 | x.limbs[i];
    return bits;
  };
  const std::uint64_t value = low_bits(d.value);
  const bool up =
      d.last_dropped > 5 ||
      (d.last_dropped == 5 && (d.others_dropped_nonzero || value % 2 != 0));
  std::uint64_t digits = value + (up ? 1 : 0);
  if (digits > low_bits(d.above))
    digits = low_bits(d.above);
  if (digits <= low_bits(d.below))
    digits = low_bits(d.below) + 1;
  return {digits, d.dropped + decimal_exponent};
}

} // namespace shortest

// The shortest decimal that reads back to significand * 2^exponent
// (significand nonzero, below 2^24; exponent from -149 on).
inline void shortest_digits(std::uint32_t significand, int exponent,
                            decimal_digits &digits) {
  const shortest::neighbourhood n = shortest::around(significand, exponent);
  shortest::shortest_decimal found;
  if (!shortest::find_fast(n, found))
    found = shortest::find_exactly(n);
  int count = 1;
  while (count < 20 && found.digits >= decimal_fast::power_of_ten(count))
    ++count;
  put_digits(found.digits, count, digits.text);
  digits.count = count;
  digits.point = found.last + count - 1;
}
