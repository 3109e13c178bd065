// shortest_digits: the decimal of fewest significant digits that the
// reader reads back to a given positive float or double, and of those the
// one nearest its exact value, a tie to the even last digit. A decimal
// reads back to the value when it lies between the midpoints to the
// neighbouring values, or on one of them where the value's significand is
// even, since ties go to even (above the largest value, the midpoint is
// where reading overflows). Nine digits always do for a float, 17 for a
// double.
//
// The value and its midpoints are scaled by one power of ten from the
// table, in 128 bits, to integers of that many digits or one more, and a
// fraction; where no error of the product can move an integer part,
// digits are dropped from the integers for as long as some number of that
// many digits stays between the midpoints. Where the error leaves that in
// doubt, the same is done on their exact values in big integers.
#pragma once

#include "arithmetic/big_unsigned.h"
#include "arithmetic/binary_format.h"
#include "arithmetic/powers_of_ten.h"
#include "number_text/decimal_digits.h"

#include <cstdint>

namespace shortest {

// The value and its midpoints, each an integer times 2^exponent.
struct neighbourhood {
  std::uint64_t below, value, above;
  int exponent;
  bool midpoints_read_back;
};

// For significand * 2^exponent: its value times 4 and the midpoints two
// units away, or one below where it is a power of two above the least
// normal, whose neighbour below is half as far.
template <class Float>
neighbourhood around(std::uint64_t significand, int exponent) {
  using format = binary_format<Float>;
  const bool closer_below = significand == std::uint64_t{1}
                                               << format::fraction_bits &&
                            exponent > format::least_exponent;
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
template <class Float>
bool find_fast(const neighbourhood &n, shortest_decimal &found) {
  using format = binary_format<Float>;
  constexpr int digits = format::shortest_digits;
  const int length = 64 - __builtin_clzll(n.value);
  // floor(log10(2^(exponent + length - 1))): the value's leading digit's
  // weight, or one less; the value times 10^(digits - 1 - point) lies
  // from 10^(digits - 1) to 10^(digits + 1).
  const int point = (n.exponent + length - 1) * 78913 >> 18;
  const int q = digits - 1 - point;
  const powers_of_ten::power &power = powers_of_ten::of(q);
  // m * 2^exponent * 10^q = (m << (bit - shift)) * power / 2^bit. With
  // the power's 128 bits, the product cut to its top 128 is short by less
  // than 2 units (not at all for an exact power). The shift is below
  // (significand bits + 2) + 64 - log2(10^(digits - 1)), and the moved m
  // has fewer than 64 bits: 64 bits of fraction for a float, 66 for a
  // double.
  constexpr int bit =
      format::significand_bits + 2 + 65 - power_of_ten_length(digits - 1);
  const int shift = -(n.exponent + power.exponent);
  struct scaled {
    std::uint64_t whole;
    uint128 fraction;
    std::uint64_t error;
  };
  const auto scale = [&](std::uint64_t m) {
    const std::uint64_t moved = m << (bit - shift);
    const uint128 product_bits =
        product(moved, power.significand) + (product(moved, power.lower) >> 64);
    return scaled{static_cast<std::uint64_t>(product_bits >> bit),
                  product_bits << (128 - bit) >> (128 - bit),
                  power.exact ? 0u : 2u};
  };
  const scaled below = scale(n.below), value = scale(n.value),
               above = scale(n.above);
  // The exact fraction lies from `fraction` to below fraction + error:
  // where that may reach 1, the integer part is in doubt.
  const uint128 one = uint128{1} << bit;
  for (const scaled &x : {below, value, above})
    if (x.fraction + x.error > one)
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
  const uint128 half = uint128{1} << (bit - 1);
  bool up, tie;
  if (d.dropped == 0) {
    if (value.fraction < half && value.fraction + value.error > half)
      return false;
    up = value.fraction > half || (value.fraction == half && value.error > 0);
    tie = value.fraction == half && value.error == 0;
  } else {
    const bool rest_nonzero =
        d.others_dropped_nonzero || !(value.fraction == 0) || value.error > 0;
    up = d.last_dropped > 5 || (d.last_dropped == 5 && rest_nonzero);
    tie = d.last_dropped == 5 && !rest_nonzero;
  }
  std::uint64_t result = d.value + (up || (tie && d.value % 2 != 0) ? 1 : 0);
  if (result > d.above)
    result = d.above;
  if (result <= d.below)
    result = d.below + 1;
  found = {result, d.dropped - q};
  return true;
}

// The same on the exact values, as integers times one power of ten.
template <class Float> shortest_decimal find_exactly(const neighbourhood &n) {
  using integer = big_unsigned_of<binary_format<Float>::expansion_limbs>;
  int decimal_exponent;
  const auto exact = [&](std::uint64_t m) {
    return decimal_integer<binary_format<Float>::expansion_limbs>(
        m, n.exponent, decimal_exponent);
  };
  digit_dropping<integer> d;
  d.below = exact(n.below);
  d.value = exact(n.value);
  d.above = exact(n.above);
  const integer one(1);
  (n.midpoints_read_back ? d.below : d.above).subtract(one);
  for (;;) {
    integer above = d.above, below = d.below;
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
  // At most the format's shortest digits and one more are left, within
  // 64 bits.
  const auto low_bits = [](const integer &x) {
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

// The shortest decimal that reads back to significand * 2^exponent (a
// finite nonzero value of the format).
template <class Float>
void shortest_digits(std::uint64_t significand, int exponent,
                     decimal_digits<Float> &digits) {
  const shortest::neighbourhood n =
      shortest::around<Float>(significand, exponent);
  shortest::shortest_decimal found;
  if (!shortest::find_fast<Float>(n, found))
    found = shortest::find_exactly<Float>(n);
  int count = 1;
  while (count < 20 && found.digits >= power_of_ten(count))
    ++count;
  put_digits(found.digits, count, digits.text);
  digits.count = count;
  digits.point = found.last + count - 1;
}
