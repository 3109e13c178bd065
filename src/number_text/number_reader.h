// number_reader: reads a coefficient from a source of bytes (a text such
// as an argument, or standard input's buffer) by the rules of C++'s
// formatted extraction of a float in the classic locale, and rounds it to
// single or double precision itself. In the arguments and the batch it also
// reads C's hexadecimal floating constants. Memory stays bounded whatever the
// length of the number.
#pragma once

#include "arithmetic/big_unsigned.h"
#include "arithmetic/binary_format.h"
#include "arithmetic/powers_of_ten.h"
#include "arithmetic/soft_extended.h"
#include "number_text/number_scanner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// A decimal number as digits * 10^scale. Only the format's kept digits
// are kept (120 for a float, 800 for a double), and a mark for any
// nonzero digit after them: no value and no midpoint between two values
// has more significant digits than that (113 for a float, 768 for a
// double), so any number rounds as its kept digits followed by a 1 would.
template <class Float> struct decimal {
  using format = binary_format<Float>;
  static constexpr int kept = format::kept_digits;
  char digits[kept + 1]; // one more for the mark
  int count = 0;
  bool dropped_nonzero = false;
  bool negative = false;
  static constexpr std::int64_t saturation = exponent_saturation;
  std::int64_t scale = 0;

  // Takes `length` digits, which stand after the decimal point or not.
  void add_digits(const char *text, std::size_t length, bool after_point) {
    std::size_t i = 0;
    if (count == 0) // leading zeros only move the point
      while (i < length && text[i] == '0')
        ++i;
    for (; i < length && count < kept; ++i)
      digits[count++] = static_cast<char>(text[i] - '0');
    // After the point, each digit kept or skipped moves the point left;
    // before it, each digit dropped moves it right.
    move_point(after_point ? -static_cast<std::int64_t>(i)
                           : static_cast<std::int64_t>(length - i));
    for (; i < length && !dropped_nonzero; ++i)
      dropped_nonzero = text[i] != '0';
  }

  void move_point(std::int64_t digits) {
    scale = std::max(-saturation, std::min(scale + digits, saturation));
  }

  // Rounds to nearest, ties to even, with the format's subnormals; false
  // when the number is beyond the format's range.
  bool to_binary(Float &value);
};

// The nonzero value q * 2^exponent, marked `inexact` where a nonzero
// remainder was cut off, rounded to the format by the software extended
// type's own rounding. The mark goes into the lowest of 64 bits, far
// below the rounding point: q has at most the format's bits and three
// more, or 64 with bits to spare beyond those the format keeps.
template <class Float>
bool round_to(std::uint64_t q, int exponent, bool inexact, bool negative,
              Float &value) {
  const int shift = __builtin_clzll(q);
  value = static_cast<Float>(soft_extended{negative, exponent - shift,
                                           q << shift | (inexact ? 1 : 0)});
  return !std::isinf(value);
}

// The numbers people type: up to 19 digits, an integer below 2^64, times
// a power of ten from the table. The 128-bit product is the value cut
// short by less than 2^64 in its last place (the table's significand is
// less than one unit short), 2^65 once its top bit is moved up, so where
// no rounding point of the format lies within that distance above it,
// its rounding is the value's: true.
// Otherwise (false) the exact conversion decides. q is at most the
// format's greatest decimal exponent, as the callers refuse larger
// numbers first.
template <class Float>
[[gnu::always_inline]] inline bool
decimal_to_binary_fast(std::uint64_t whole, int q, bool negative, Float &value,
                       bool &in_range) {
  using format = binary_format<Float>;
  using bits_type = typename format::bits;
  // The bit below the format's significand, once the product's top bit is
  // at 127: 103 for a float, 74 for a double.
  constexpr int rounding_bit = 127 - format::significand_bits;
  const powers_of_ten::power &power = powers_of_ten::of(q);
  const int shift = __builtin_clzll(whole);
  uint128 bits = product(whole << shift, power.significand);
  int exponent = power.exponent - shift;
  if (static_cast<std::uint64_t>(bits >> 127) == 0) { // the top bit up
    bits <<= 1;
    --exponent;
  }
  // Every rounding point, subnormal ones and the one to infinity among
  // them, is a multiple of 2^rounding_bit here: look at the bits below.
  const uint128 below_rounding_bit =
      bits << (128 - rounding_bit) >> (128 - rounding_bit);
  const uint128 largest_unaffected =
      (uint128{1} << rounding_bit) - (uint128{1} << 65);
  const bool near_multiple =
      !power.exact && below_rounding_bit > largest_unaffected;
  // The value is (top | mark) * 2^(exponent + 64), the mark in bit 0 for
  // the bits below. The hardware rounds a 64-bit integer to the format
  // correctly; moving the result's exponent is exact while it stays in
  // the normal range. Elsewhere the software type rounds it, subnormals
  // and the overflow to infinity among them.
  const std::uint64_t top =
      static_cast<std::uint64_t>(bits >> 64) |
      (!power.exact || static_cast<std::uint64_t>(bits) != 0);
  const Float rounded = static_cast<Float>(top); // 2^63 or 2^64 at most
  bits_type rounded_bits;
  std::memcpy(&rounded_bits, &rounded, sizeof rounded_bits);
  const int biased =
      static_cast<int>(rounded_bits >> format::fraction_bits) + exponent + 64;
  if (biased < 1 || biased >= format::top_biased) {
    if (near_multiple)
      return false;
    in_range = round_to(top, exponent + 64, false, negative, value);
    return true;
  }
  // Between normal values the rounding points are the midpoints alone,
  // the multiples of 2^rounding_bit whose rounding bit is set. Where the
  // product's rounding bit is set, the next multiple above is a value of
  // the format (the value of a short decimal such as 21.5 among them),
  // not one.
  if (near_multiple && (top >> (rounding_bit - 64) & 1) == 0)
    return false;
  rounded_bits =
      (rounded_bits & ((bits_type{1} << format::fraction_bits) - 1)) |
      static_cast<bits_type>(biased) << format::fraction_bits |
      (negative ? bits_type{1} << (8 * sizeof(bits_type) - 1) : 0);
  std::memcpy(&value, &rounded_bits, sizeof value);
  in_range = true;
  return true;
}

// The powers of ten that are values of the format, 10^0 to 10^22 (5^22 <
// 2^53); a float uses those to 10^10 (5^10 < 2^24).
template <class Float> struct exact_powers {
  Float of[23];
  constexpr exact_powers() : of{} {
    Float power = 1;
    for (int n = 0; n < 23; ++n, power *= 10)
      of[n] = power;
  }
};
template <class Float> inline constexpr exact_powers<Float> exact_power{};

// The common case, straight from the bytes at hand: a number of at most
// 19 significant digits and an exponent of at most 4 digits, that ends
// before them or with a whole text, and that the fast conversion
// settles. False, with nothing taken, for any other; the general rules
// then read it.
template <class Text, class Float>
[[gnu::always_inline]] inline bool scan_short_number(Text &text, Float &value,
                                                     reading &result) {
  using format = binary_format<Float>;
  const char *const first = text.here();
  const char *const end = first + text.at_hand();
  const char *next = first;
  const bool negative = next < end && *next == '-';
  if (next < end && (*next == '+' || *next == '-'))
    ++next;
  const char *const digits = next;
  while (next < end && *next == '0') // leading zeros count for nothing
    ++next;
  std::uint64_t whole = 0; // wraps past 19 digits, and is then not used
  const char *const significant_digits = next;
  while (next < end && is_digit(*next))
    whole = whole * 10 + static_cast<unsigned>(*next++ - '0');
  std::ptrdiff_t significant = next - significant_digits, q = 0;
  bool has_digits = next > digits;
  if (next < end && *next == '.') {
    const char *const fraction = ++next;
    if (significant == 0) // zeros after the point, before any other digit
      while (next < end && *next == '0')
        ++next;
    const char *const significant_fraction = next;
    while (next < end && is_digit(*next))
      whole = whole * 10 + static_cast<unsigned>(*next++ - '0');
    significant += next - significant_fraction;
    q = fraction - next;
    has_digits = has_digits || next > fraction;
  }
  if (significant > 19)
    return false;
  if (!has_digits || (next == end && !Text::whole))
    return false;
  if (next < end && (*next == 'e' || *next == 'E')) {
    const char *digit = next + 1;
    const bool exponent_negative = digit < end && *digit == '-';
    if (digit < end && (*digit == '+' || *digit == '-'))
      ++digit;
    int exponent = 0, length = 0; // a fifth digit is as far as it looks
    for (; digit < end && is_digit(*digit) && length < 5; ++digit, ++length)
      exponent = exponent * 10 + (*digit - '0');
    if (length == 0 || length > 4 || (digit == end && !Text::whole))
      return false;
    q += exponent_negative ? -exponent : exponent;
    next = digit;
  }
  bool in_range = true;
  if (whole == 0) {
    value = negative ? -Float{0} : Float{0};
  } else if (whole <= std::uint64_t{1} << format::significand_bits &&
             q >= -format::exact_power_reach &&
             q <= format::exact_power_reach) {
    // The integer and 10^|q| are both values of the format, so one
    // multiplication or division rounds the value, correctly; also where
    // the hardware forms a float in a wider format first, as x87 does,
    // since that format has more than 2 * 24 + 2 bits.
    const Float integer = static_cast<Float>(static_cast<std::int64_t>(whole));
    const Float power = exact_power<Float>.of[q < 0 ? -q : q];
    value = q < 0 ? integer / power : integer * power;
    value = negative ? -value : value;
  } else if (q < powers_of_ten::smallest ||
             significant - 1 + q > format::greatest_decimal ||
             !decimal_to_binary_fast(whole, static_cast<int>(q), negative,
                                     value, in_range)) {
    return false;
  }
  result = in_range ? reading::number : reading::out_of_range;
  text.advance(static_cast<std::size_t>(next - first));
  return true;
}

// A hexadecimal constant's digits: the first 16 significant ones are
// kept, and a mark for any nonzero digit after them, so that any number of
// digits rounds once, in bounded memory.
struct hexadecimal_digits {
  std::uint64_t kept = 0;
  int kept_digits = 0;
  bool dropped_nonzero = false;
  // The weight 2^exponent of kept's last bit; it saturates, like a
  // decimal's scale, long before it could overflow.
  std::int64_t exponent = 0;

  void add(unsigned digit, bool after_point) {
    if (kept_digits == 16) {
      dropped_nonzero = dropped_nonzero || digit != 0;
      if (!after_point)
        move_exponent(4);
      return;
    }
    if (kept != 0 || digit != 0) {
      kept = kept << 4 | digit;
      ++kept_digits;
    }
    if (after_point)
      move_exponent(-4);
  }
  void move_exponent(std::int64_t bits) {
    exponent = std::max(-exponent_saturation,
                        std::min(exponent + bits, exponent_saturation));
  }

  template <class Float> bool to_binary(bool negative, Float &value) const {
    using format = binary_format<Float>;
    // The leading bit's weight: from 2^(bias + 1) on beyond the largest
    // value, below 2^(least exponent - 1) under half the least subnormal.
    const std::int64_t top =
        exponent + 63 - (kept != 0 ? __builtin_clzll(kept) : 0);
    if (kept == 0 || top < format::least_exponent - 2) {
      value = negative ? -Float{0} : Float{0};
      return true;
    }
    return top <= format::bias && round_to(kept, static_cast<int>(exponent),
                                           dropped_nonzero, negative, value);
  }
};

// Where the general rules put a number's digits: a decimal's or a
// hexadecimal constant's, as the scanner finds it to be.
template <class Float> struct float_digits {
  decimal<Float> decimal_digits;
  hexadecimal_digits hex_digits;

  void decimal_run(const char *text, std::size_t length, bool after_point) {
    decimal_digits.add_digits(text, length, after_point);
  }
  void hex_digit(unsigned digit, bool after_point) {
    hex_digits.add(digit, after_point);
  }
};

// Any number, a byte at a time where it must; out of line, so that the
// short numbers' path stays small.
template <grammar numbers, class Text, class Float>
[[gnu::noinline]] reading scan_any_number(Text &text, Float &value) {
  float_digits<Float> digits;
  numeral shape;
  const reading result = scan_numeral<numbers>(text, true, digits, shape);
  if (result != reading::number)
    return result;
  bool in_range;
  if (shape.hexadecimal) {
    digits.hex_digits.move_exponent(shape.exponent);
    in_range = digits.hex_digits.to_binary(shape.negative, value);
  } else {
    digits.decimal_digits.negative = shape.negative;
    digits.decimal_digits.move_point(shape.exponent);
    in_range = digits.decimal_digits.to_binary(value);
  }
  return in_range ? reading::number : reading::out_of_range;
}

// Whether the bytes at hand begin "0x", or may: the short numbers' path
// would take the 0 for a number.
template <class Text> bool may_be_hexadecimal(const Text &text) {
  const char *next = text.here();
  const char *const end = next + text.at_hand();
  if (next < end && (*next == '+' || *next == '-'))
    ++next;
  return next < end && *next == '0' &&
         (next + 1 == end || next[1] == 'x' || next[1] == 'X');
}

// The longest text that can begin a number, as the scanner takes it, by
// the short numbers' path where that settles it.
template <grammar numbers, class Text, class Float>
reading scan_number(Text &text, Float &value) {
  reading short_number;
  if (text.peek() != no_byte &&
      !(numbers == grammar::decimal_or_hexadecimal &&
        may_be_hexadecimal(text)) &&
      scan_short_number(text, value, short_number))
    return short_number;
  return scan_any_number<numbers>(text, value);
}

// A whole text as one number, with nothing before or after it.
template <class Float>
reading number_from_text(const char *text, Float &value) {
  memory_text in{text, text + std::strlen(text)};
  const reading result =
      scan_number<grammar::decimal_or_hexadecimal>(in, value);
  return in.peek() == no_byte ? result : reading::not_a_number;
}

template <class Float> bool decimal<Float>::to_binary(Float &value) {
  if (count == 0) {
    value = negative ? -Float{0} : Float{0};
    return true;
  }
  if (dropped_nonzero) {
    digits[count++] = 1;
    --scale;
  }
  const std::int64_t leading = count - 1 + scale; // its decimal weight
  if (leading > format::greatest_decimal)         // beyond the largest value
    return false;
  if (leading < format::least_decimal) { // under half the least subnormal
    value = negative ? -Float{0} : Float{0};
    return true;
  }
  if (count <= 19 && scale >= powers_of_ten::smallest) {
    std::uint64_t whole = 0;
    for (int i = 0; i < count; ++i)
      whole = whole * 10 + static_cast<unsigned>(digits[i]);
    bool in_range;
    if (decimal_to_binary_fast(whole, static_cast<int>(scale), negative, value,
                               in_range))
      return in_range;
  }
  // Otherwise the value is the fraction numerator / denominator, whose
  // first bits, the format's and three more, long division gives exactly.
  using integer = big_unsigned_of<format::reading_limbs>;
  integer numerator, denominator(1);
  for (int i = 0; i < count; ++i)
    numerator.multiply_add(10, static_cast<std::uint32_t>(digits[i]));
  static constexpr std::uint32_t powers_of_ten[] = {
      1,      10,      100,      1000,      10000,
      100000, 1000000, 10000000, 100000000, 1000000000};
  integer &power = scale >= 0 ? numerator : denominator;
  for (std::int64_t i = scale >= 0 ? scale : -scale; i > 0; i -= 9)
    power.multiply_add(powers_of_ten[i < 9 ? i : 9]);
  // 2^(bits - 1) <= numerator / (denominator * 2^exponent) < 2^(bits + 1).
  constexpr int bits = format::significand_bits + 2;
  const int exponent = numerator.bit_length() - denominator.bit_length() - bits;
  if (exponent < 0)
    numerator.shift_left(-exponent);
  else
    denominator.shift_left(exponent);
  denominator.shift_left(bits);
  std::uint64_t quotient = 0;
  for (int bit = bits; bit >= 0; --bit) {
    const bool set = !(numerator < denominator);
    if (set)
      numerator.subtract(denominator);
    quotient = quotient << 1 | (set ? 1 : 0);
    numerator.shift_left(1);
  }
  return round_to(quotient, exponent, !numerator.is_zero(), negative, value);
}
