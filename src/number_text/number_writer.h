// number_writer: writes a root, a float or a double, in one of its forms.
// By default as C's %g writes it (a float widened to double): six
// significant digits of its exact value, rounded to nearest, ties to
// even; with --digits N as %.Ng; with --shortest the fewest digits that
// read back to the same value, laid out as %g lays out at least six; with
// --hex as %a. Exponents have exactly the digits asked for. It depends on
// no C library's formatting, so every platform writes the same text.
#pragma once

#include "arithmetic/binary_format.h"
#include "number_text/decimal_digits.h"
#include "number_text/shortest_digits.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// How a root is written.
struct number_form {
  enum class style { digits, shortest, hexadecimal };
  style written = style::digits;
  int digits = 6;          // for style::digits, 1 to the format's exact digits
  int exponent_digits = 3; // the fewest in an exponent: 3, or 2
};

// The fixed moves of 16 bytes below read digits past those in use, on
// purpose; where a caller's buffer is on its stack, GCC sees them read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// Copies `count` bytes: up to 16 in one move of 16, which may read and
// write past them (the digit text and the room asked for allow it).
[[gnu::always_inline]] inline void move(char *to, const char *from, int count) {
  std::memcpy(to, from, 16);
  if (count > 16)
    std::memcpy(to + 16, from + 16, static_cast<std::size_t>(count - 16));
}

[[gnu::always_inline]] inline void zeros(char *to, int count) {
  std::memset(to, '0', 16);
  if (count > 16)
    std::memset(to + 16, '0', static_cast<std::size_t>(count - 16));
}

// Lays out digits as %.Pg lays out a value once rounded to P significant
// digits, these: exponent notation below 10^-4 and from 10^P on, and no
// trailing zeros after the point. Returns the end. The digits are
// decimal_digits of a format, or any such text, count and point.
template <class Digits>
[[gnu::always_inline]] inline char *
lay_out(char *end, const Digits &digits, int precision, int exponent_digits) {
  const int point = digits.point, count = digits.count;
  if (point < -4 || point >= precision) {
    end[0] = digits.text[0];
    end[1] = '.';
    move(end + 2, digits.text + 1, count - 1);
    end += count > 1 ? count + 1 : 1;
    *end++ = 'e';
    *end++ = point < 0 ? '-' : '+';
    const int magnitude = point < 0 ? -point : point; // below 10000
    if (magnitude >= 1000)
      *end++ = static_cast<char>('0' + magnitude / 1000);
    if (magnitude >= 100)
      *end++ = static_cast<char>('0' + magnitude / 100 % 10);
    else if (exponent_digits == 3)
      *end++ = '0';
    std::memcpy(end, digit_pairs + 2 * (magnitude % 100), 2);
    return end + 2;
  }
  if (point >= 0) {
    if (count <= point + 1) { // an integer: the digits, then zeros
      move(end, digits.text, count);
      zeros(end + count, point + 1 - count);
      return end + point + 1;
    }
    // The whole digits, the point, and the rest.
    move(end, digits.text, point + 1);
    end[point + 1] = '.';
    move(end + point + 2, digits.text + point + 1, count - point - 1);
    return end + count + 1;
  }
  // "0.", the zeros after the point, then the digits.
  std::memcpy(end, "0.000", 5);
  move(end + 1 - point, digits.text, count);
  return end + 1 - point + count;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// C99's %a of significand * 2^exponent (a float widened to double), as
// the GNU C library writes it: "0x1.", the fraction's hex digits without
// trailing zeros (no point without them), "p" and the binary exponent; a
// subnormal double as "0x0." and its fraction's digits, "p-1022".
inline char *write_hexadecimal(char *end, std::uint64_t significand,
                               int exponent) {
  std::memcpy(end, "0x", 2);
  end += 2;
  if (significand == 0) {
    std::memcpy(end, "0p+0", 4);
    return end + 4;
  }
  // A subnormal float is a normal double: its leading bit is the one.
  const int top = 63 - __builtin_clzll(significand);
  exponent += top;
  // The bits after the leading one, at the top of 52 for 13 hex digits.
  std::uint64_t fraction = (significand ^ std::uint64_t{1} << top)
                           << (52 - top);
  *end++ = '1';
  if (exponent < -1022) { // below double's normal range
    fraction = significand << (exponent + 1022 + 52 - top);
    end[-1] = '0';
    exponent = -1022;
  }
  if (fraction != 0) {
    *end++ = '.';
    for (; fraction != 0; fraction = fraction << 4 & 0xfffffffffffff)
      *end++ = "0123456789abcdef"[fraction >> 48];
  }
  *end++ = 'p';
  *end++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent; // at most 1074
  if (magnitude >= 1000)
    *end++ = static_cast<char>('0' + magnitude / 1000);
  if (magnitude >= 100)
    *end++ = static_cast<char>('0' + magnitude / 100 % 10);
  if (magnitude >= 10)
    *end++ = digit_pairs[2 * (magnitude % 100)];
  *end++ = digit_pairs[2 * (magnitude % 100) + 1];
  return end;
}

// The most bytes write_number() takes: "-0.0000" and all the digits,
// with 16 bytes for the fixed moves past them.
template <class Float>
constexpr std::size_t most_number_bytes = decimal_digits<Float>::most + 24;

// Writes a finite or infinite value from `end` on, into room for
// most_number_bytes; returns the end of the text.
template <class Float>
[[gnu::always_inline]] inline char *write_number(char *end, Float value,
                                                 const number_form &form = {}) {
  // The value is significand * 2^exponent, exactly.
  const unpacked parts = unpack(value);
  if (parts.negative)
    *end++ = '-';
  if (parts.infinite) {
    std::memcpy(end, "inf", 3);
    return end + 3;
  }
  if (form.written == number_form::style::hexadecimal)
    return write_hexadecimal(end, parts.significand, parts.exponent);
  if (parts.significand == 0) {
    *end++ = '0';
    return end;
  }
  decimal_digits<Float> digits;
  int precision = form.digits;
  if (form.written == number_form::style::shortest) {
    shortest_digits(parts.significand, parts.exponent, digits);
    precision = digits.count > 6 ? digits.count : 6;
  } else if (form.digits == 6) { // the default, with its constants folded
    round_to_digits(parts.significand, parts.exponent, 6, digits);
  } else {
    round_to_digits(parts.significand, parts.exponent, form.digits, digits);
  }
  return lay_out(end, digits, precision, form.exponent_digits);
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
