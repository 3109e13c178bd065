// exact_reader: a coefficient exactly as typed, for the exact arithmetic:
// a decimal number by the reader's grammar (1.4 is 14/10, 1e-50 is
// 10^-50), a hexadecimal constant where those are read, or a fraction P/Q
// of two such numbers, Q without a sign and not zero. As with the other
// arithmetics, the byte after it stays for the next read.
//
// Within the limits below a number is held whole; beyond them it is out of
// range, and the rest of it is still read, so that memory stays bounded
// whatever its length.
#pragma once

#include "arithmetic/exact_integer.h"
#include "arithmetic/exact_numbers.h"
#include "number_text/number_scanner.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace exact {

// A decimal number has at most 100 significant digits (from its first
// nonzero digit to its last), and the weight of its first is from 10^-1000
// to 10^1000. A hexadecimal one has at most 84 significant hex digits, and
// the weight of its leading bit is from 2^-3321 to 2^3321.
constexpr int most_digits = 100, least_weight = -1000, greatest_weight = 1000;
constexpr int most_hex_digits = 84, least_bit = -3321, greatest_bit = 3321;

// Digits in some base as they come: those from the first nonzero one to
// the last are kept, up to `most`, with the zeros between them; the
// weight of the last kept is base^scale.
struct digit_run {
  integer kept = integer::zero();
  int kept_count = 0;
  std::int64_t zeros_pending = 0; // zeros after the last nonzero digit
  std::int64_t after_point = 0;   // digits after the point, of all
  bool too_many = false;

  void add(unsigned digit, unsigned base, int most, bool past_point) {
    if (past_point)
      after_point = std::min(after_point + 1, exponent_saturation);
    if (digit == 0) {
      if (kept_count > 0)
        zeros_pending = std::min(zeros_pending + 1, exponent_saturation);
      return;
    }
    if (kept_count + zeros_pending + 1 > most) {
      too_many = true;
      return;
    }
    for (; zeros_pending > 0; --zeros_pending, ++kept_count)
      multiply_add(kept, base);
    multiply_add(kept, base, digit);
    ++kept_count;
  }
  // The power of the base that the kept digits are multiplied by.
  std::int64_t scale(std::int64_t exponent) const {
    return zeros_pending - after_point + exponent;
  }
};

// value = kept * base^scale, base 10 or 2.
inline void set_scaled(rational &value, const integer &kept, std::int64_t scale,
                       bool two) {
  value.numerator = kept;
  value.denominator = integer::of(1);
  integer &raised = scale >= 0 ? value.numerator : value.denominator;
  const auto power = static_cast<int>(scale >= 0 ? scale : -scale);
  if (two)
    raised = shifted_left(raised, power);
  else
    multiply_by_power_of_ten(raised, power);
}

// Where the scanner puts an exact number's digits, each in its base.
struct exact_digits {
  digit_run run;

  void decimal_run(const char *text, std::size_t length, bool after_point) {
    for (std::size_t i = 0; i < length; ++i)
      run.add(static_cast<unsigned>(text[i] - '0'), 10, most_digits,
              after_point);
  }
  void hex_digit(unsigned digit, bool after_point) {
    run.add(digit, 16, most_hex_digits, after_point);
  }
};

// One number, without a fraction after it. A sign is read where one may
// stand.
template <grammar numbers, class Text>
reading scan_plain(Text &text, bool signed_number, rational &value) {
  exact_digits digits;
  numeral shape;
  const reading result =
      scan_numeral<numbers>(text, signed_number, digits, shape);
  if (result != reading::number)
    return result;
  const digit_run &run = digits.run;
  value.numerator = integer::zero();
  value.denominator = integer::of(1);
  if (run.kept_count == 0)
    return reading::number;
  if (run.too_many)
    return reading::out_of_range;
  // Each hex digit is 4 bits; a binary exponent counts bits.
  const bool hexadecimal = shape.hexadecimal;
  const std::int64_t scale =
      hexadecimal ? 4 * (run.zeros_pending - run.after_point) + shape.exponent
                  : run.scale(shape.exponent);
  const std::int64_t leading =
      scale + (hexadecimal ? run.kept.bit_length() - 1 : run.kept_count - 1);
  if (hexadecimal ? leading < least_bit || leading > greatest_bit
                  : leading < least_weight || leading > greatest_weight)
    return reading::out_of_range;
  set_scaled(value, run.kept, scale, hexadecimal);
  value.numerator.negative = shape.negative;
  return reading::number;
}

// A number, or a fraction of two: what the program's runs read into an
// exact coefficient.
template <grammar numbers, class Text>
reading scan_number(Text &text, rational &value) {
  reading result = scan_plain<numbers>(text, true, value);
  if ((result != reading::number && result != reading::out_of_range) ||
      text.peek() != '/')
    return result;
  text.advance();
  rational divisor;
  const reading under = scan_plain<numbers>(text, false, divisor);
  if (under == reading::error || under == reading::not_a_number)
    return under;
  if (result == reading::out_of_range || under == reading::out_of_range)
    return reading::out_of_range;
  if (divisor.is_zero())
    return reading::not_a_number;
  const bool negative = value.numerator.negative;
  value.numerator = value.numerator * divisor.denominator;
  value.denominator = value.denominator * divisor.numerator;
  value.numerator.negative = negative && !value.numerator.is_zero();
  return reading::number;
}

} // namespace exact
