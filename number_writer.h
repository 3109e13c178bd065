// number_writer: writes a root as C's %g writes a float widened to double:
// six significant digits of its exact value, rounded to nearest, ties to
// even, and an exponent of exactly the digits asked for. It depends on no
// C library's formatting, so every platform writes the same text.
#pragma once

#include "big_unsigned.h"
#include "output.h"
#include "powers_of_ten.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Exponents have at least three digits, or at least two when
// PRINTF_EXPONENT_DIGITS starts with 0, 1 or 2. The setting is read once,
// at the first number written; 0 until then.
inline int exponent_digit_setting = 0;

inline int exponent_digits() {
  if (exponent_digit_setting == 0) {
    const char *setting = std::getenv("PRINTF_EXPONENT_DIGITS");
    exponent_digit_setting =
        setting != nullptr && setting[0] >= '0' && setting[0] <= '2' ? 2 : 3;
  }
  return exponent_digit_setting;
}

// Six significant digits of a positive float significand * 2^exponent,
// rounded to nearest, ties to even: `digits` from 100000 to 999999, and
// the weight 10^point of the first.
struct six_digits {
  std::uint32_t digits;
  int point;
};

// From the exact decimal digits of the value, all of them.
inline six_digits six_digits_exact(std::uint32_t significand, int exponent) {
  while ((significand & 1) == 0) {
    significand >>= 1;
    ++exponent;
  }
  // Its decimal digits: whole * 10^decimal_exponent, where 2^-n is
  // 5^n * 10^-n. A float has at most 113 significant digits.
  static constexpr std::uint32_t powers_of_five[] = {
      1,     5,      25,      125,     625,      3125,      15625,
      78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
  big_unsigned whole(significand);
  int decimal_exponent = exponent < 0 ? exponent : 0;
  if (exponent >= 0)
    whole.shift_left(exponent);
  for (; exponent < 0; exponent += 13)
    whole.multiply_add(powers_of_five[exponent <= -13 ? 13 : -exponent]);
  char digits[117]; // lowest first, nine for each 30-bit group
  int count = 0;
  while (!whole.is_zero()) {
    std::uint32_t group = whole.divide(1'000'000'000);
    for (int i = 0; i < 9; ++i, group /= 10)
      digits[count++] = static_cast<char>(group % 10);
  }
  while (digits[count - 1] == 0)
    --count;
  six_digits six{0, count - 1 + decimal_exponent};
  for (int i = 0; i < 6; ++i)
    six.digits = six.digits * 10 + (i < count ? digits[count - 1 - i] : 0);
  if (count > 6) {
    const char first_dropped = digits[count - 7];
    bool beyond = false;
    for (int i = 0; i < count - 7; ++i)
      beyond = beyond || digits[i] != 0;
    if (first_dropped > 5 ||
        (first_dropped == 5 && (beyond || six.digits % 2 != 0)))
      ++six.digits;
  }
  return six;
}

// From the value times a power of ten from the table, in 128 bits: the
// product falls short of the exact one by less than the (moved)
// significand in its last place. False where that leaves the rounding in
// doubt (the part after the sixth digit just below a half, or the first
// digit unsure): then only the exact digits tell.
inline bool six_digits_fast(std::uint32_t significand, int exponent,
                            six_digits &six) {
  const int length = 32 - __builtin_clz(significand);
  // floor(log10(2^(exponent + length - 1))), exact over a float's range:
  // the leading digit's weight, or one less.
  six.point = (exponent + length - 1) * 78913 >> 18;
  for (;;) {
    const powers_of_ten::power &power = powers_of_ten::of(5 - six.point);
    // value * 10^(5 - point) = significand * power * 2^-shift, shift from
    // 39 to 72. The significand is moved up by the difference, so that
    // the point of every product is at bit 72.
    const int shift = -(exponent + power.exponent);
    const std::uint64_t moved = std::uint64_t{significand} << (72 - shift);
    const uint128 scaled = product(moved, power.significand);
    const auto whole = static_cast<std::uint64_t>(scaled >> 72);
    if (whole >= 1'000'000) { // the leading digit is one place higher
      ++six.point;
      continue;
    }
    if (whole < 100'000) // a power of ten, cut short
      return false;
    const uint128 rest = scaled << 56 >> 56;
    const uint128 half = uint128{1} << 71;
    if (!power.exact && !(rest > half) && rest + moved > half)
      return false;
    // Past this, a tie is exact.
    const bool up = rest > half || (rest == half && whole % 2 != 0);
    six.digits = static_cast<std::uint32_t>(whole) + (up ? 1 : 0);
    return true;
  }
}

// Writes a finite or infinite value.
inline void write_number(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // "-1.23456e-045" is the longest; the pieces are moved in fixed lengths
  // that may reach up to 16 bytes past its start.
  char *end = output::room(24);
  if (bits >> 31 != 0)
    *end++ = '-';
  const int biased = static_cast<int>(bits >> 23 & 0xff);
  if (biased == 0xff) {
    for (const char letter : {'i', 'n', 'f'})
      *end++ = letter;
    output::end_at(end);
    return;
  }
  // The value is significand * 2^exponent, exactly.
  std::uint32_t significand = bits & 0x7fffff;
  int exponent = -149;
  if (biased != 0) {
    significand |= 1u << 23;
    exponent = biased - 150;
  }
  if (significand == 0) {
    *end++ = '0';
    output::end_at(end);
    return;
  }
  six_digits six;
  if (!six_digits_fast(significand, exponent, six))
    six = six_digits_exact(significand, exponent);
  if (six.digits == 1'000'000) { // 999999 rounded up
    six.digits = 100'000;
    ++six.point;
  }
  // Two digits at a time, from a table of all pairs.
  static constexpr char pairs[] = "00010203040506070809101112131415161718192"
                                  "02122232425262728293031323334353637383940"
                                  "41424344454647484950515253545556575859606"
                                  "16263646566676869707172737475767778798081"
                                  "828384858687888990919293949596979899";
  // The six digits and zeros after them, so that every piece below is
  // copied whole, in one move of a fixed length, and `end` then set past
  // the bytes that count.
  char shown[16] = {};
  for (int i = 4; i >= 0; i -= 2, six.digits /= 100)
    std::memcpy(shown + i, pairs + 2 * (six.digits % 100), 2);
  const int point = six.point;
  int significant = 6;
  while (significant > 1 && shown[significant - 1] == '0')
    --significant;

  // Exponent notation below 10^-4 and from 10^6 on, as %g chooses.
  if (point < -4 || point >= 6) {
    end[0] = shown[0];
    end[1] = '.';
    std::memcpy(end + 2, shown + 1, 5);
    end += significant > 1 ? significant + 1 : 1;
    *end++ = 'e';
    *end++ = point < 0 ? '-' : '+';
    const int magnitude = point < 0 ? -point : point; // at most 45
    if (exponent_digits() == 3)
      *end++ = '0';
    std::memcpy(end, pairs + 2 * magnitude, 2);
    end += 2;
  } else if (point >= 0) { // the whole digits, then the point and the rest
    std::memcpy(end, shown, 6);
    end[point + 1] = '.';
    std::memcpy(end + point + 2, shown + point + 1, 8);
    end += significant > point + 1 ? significant + 1 : point + 1;
  } else { // "0.", the zeros after the point, then the digits
    std::memcpy(end, "0.000", 5);
    std::memcpy(end + 1 - point, shown, 8);
    end += 1 - point + significant;
  }
  output::end_at(end);
}

// The decimal digits of `value`, at the end of `text`.
inline const char *integer_text(unsigned long long value, char (&text)[24]) {
  char *first = text + sizeof text - 1;
  *first = '\0';
  do {
    *--first = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return first;
}
