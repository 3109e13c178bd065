// radical_writer: an exact root as a school writes it, and the value of one
// not written as a decimal after " ~ ", its exact value rounded once to N
// significant digits, to nearest, ties to even (six unless --digits says
// otherwise, up to 1000), laid out as %g lays out that many.
//
// A rational root is an integer, else a decimal where one of at most 20
// significant digits is its value, else p/q. An irrational root is
// (p - q*sqrt(r))/s without the parts it does not need: sqrt(2),
// -sqrt(3)/3, 1 - sqrt(2), (-1 - sqrt(17))/4; a complex one
// (p - q*i*sqrt(r))/s, i alone where r is 1: -1 - 2i, (-1 - i*sqrt(3))/2.
//
// The text goes to the caller's Out: its text(bytes[, count]) takes a
// piece, and room(count) with end_at(end) a piece written in place; it
// is passed as the last argument, holding where its text goes.
#pragma once

#include "arithmetic/exact_integer.h"
#include "arithmetic/exact_numbers.h"
#include "number_text/number_writer.h"

#include <cmath>

namespace exact {

constexpr int most_approximation_digits = 1000;
constexpr int most_decimal_form_digits = 20;

// Significant digits, as lay_out() takes them, with its room after them.
struct decimal {
  char text[most_approximation_digits + 32] = {}; // the room read, too
  int count, point;
};

template <class Out> void write_integer(const integer &x, Out out) {
  if (x.size <= 2) { // most of them: as the formats' writer writes one
    char digits[24];
    if (x.negative)
      out.text("-");
    out.text(integer_text(x.low_64_bits(), digits));
    return;
  }
  static char text[most_decimal_digits + 1];
  const char *const end = decimal_text(x, text);
  if (x.negative)
    out.text("-");
  // In pieces that the output buffer takes.
  for (const char *from = text; from < end; from += 4096)
    out.text(from,
             static_cast<std::size_t>(end - from < 4096 ? end - from : 4096));
}

// The digits of n > 0 without its trailing zeros, and how many went; -1
// where more than `most` digits are left.
inline int significant_digits(integer n, decimal &digits, int most) {
  int zeros = 0;
  integer rest = n;
  while (divide_small(rest, 10) == 0) {
    n = rest;
    ++zeros;
    rest = n;
  }
  if (n.bit_length() > 4 * most) // more than `most` digits
    return -1;
  char text[most_decimal_digits + 1];
  const int count = static_cast<int>(decimal_text(n, text) - text);
  if (count > most)
    return -1;
  for (int i = 0; i < count; ++i) // a loop, as integer.h says why
    digits.text[i] = text[i];
  digits.count = count;
  return zeros;
}

// p/s (s > 0) as a decimal of at most 20 significant digits, where it has
// one: s is then 2^i * 5^j, and p/s = p * 2^(t-i) * 5^(t-j) / 10^t.
inline bool decimal_form(const integer &p, const integer &s, decimal &digits) {
  if (p.is_zero()) {
    digits.text[0] = '0';
    digits.count = 1;
    digits.point = 0;
    return true;
  }
  integer rest = shifted_right(s, trailing_zeros(s));
  const int twos = trailing_zeros(s);
  int fives = 0;
  for (; remainder_small(rest, 5) == 0; ++fives)
    divide_small(rest, 5);
  if (!rest.is_one())
    return false;
  const int t = twos > fives ? twos : fives;
  integer n = shifted_left(magnitude(p), t - twos);
  for (int i = fives; i < t; ++i)
    multiply_add(n, 5);
  const int zeros = significant_digits(n, digits, most_decimal_form_digits);
  if (zeros < 0)
    return false;
  digits.point = digits.count - 1 + zeros - t;
  return true;
}

// Digits laid out as %g lays out `precision` of them: a decimal form
// with all of its own, an approximation with the count asked for.
template <class Out>
void write_decimal(bool negative, const decimal &digits, int precision,
                   int exponent_digits, Out out) {
  char *end = out.room(most_approximation_digits + 32);
  if (negative)
    *end++ = '-';
  out.end_at(lay_out(end, digits, precision, exponent_digits));
}

// |x| for x != 0 as top * 2^exponent, top from its top 64 bits or more,
// within a relative 2^-52 of it.
inline double top_bits(const integer &x, int &exponent) {
  const int lowest = x.size > 3 ? x.size - 3 : 0;
  double top = 0;
  for (int i = x.size - 1; i >= lowest; --i)
    top = top * 0x1p32 + x.limbs[i];
  exponent = 32 * lowest;
  return top;
}

inline double log2_of(const integer &x) {
  int exponent;
  const double top = top_bits(x, exponent);
  return std::log2(top) + exponent;
}

// |x| as a double, for x below 2^900, within a relative 2^-52.
inline double to_double(const integer &x) {
  if (x.is_zero())
    return 0;
  int exponent;
  const double top = top_bits(x, exponent);
  return exponent == 0 ? top : std::ldexp(top, exponent);
}

// The value (p + q*sqrt(r))/s > 0 rounded to `count` digits, in double:
// computed in a dozen steps of double arithmetic, each within a relative
// 2^-52 (the parts below 2^250, so that none overflows), it is within
// 2^-48 of the exact value, so that the exact value lies between the ends
// of a margin of 2^-44 about it. Where both ends round to the same digits,
// so does the exact value, as rounding keeps order; false where they do
// not, and the exact integers must decide.
inline bool rounded_in_double(const integer &p, const integer &q,
                              const integer &r, const integer &s,
                              const integer &p_squared,
                              const integer &q_squared_r, int count,
                              decimal &digits) {
  if (count > decimal_fast::most_digits || p.bit_length() > 250 ||
      q.bit_length() > 250 || r.bit_length() > 250 || s.bit_length() > 250)
    return false;
  // Where p and q differ in sign, through (p^2 - q^2 r) / (p - q*sqrt(r)),
  // whose terms do not cancel; the magnitudes serve either way.
  const double sum = to_double(p) + to_double(q) * std::sqrt(to_double(r));
  const double value =
      p.sign() * q.sign() < 0
          ? to_double(p_squared - q_squared_r) / (sum * to_double(s))
          : sum / to_double(s);
  const double margin = value * 0x1p-44;
  decimal_digits<double> low, high;
  const unpacked low_parts = unpack(value - margin),
                 high_parts = unpack(value + margin);
  round_to_digits(low_parts.significand, low_parts.exponent, count, low);
  round_to_digits(high_parts.significand, high_parts.exponent, count, high);
  if (low.count != high.count || low.point != high.point)
    return false;
  for (int i = 0; i < low.count; ++i) // loops, as integer.h says why
    if (low.text[i] != high.text[i])
      return false;
  for (int i = 0; i < low.count; ++i)
    digits.text[i] = low.text[i];
  digits.count = low.count;
  digits.point = low.point;
  return true;
}

// The value of (p + q*sqrt(r))/s, s > 0, rounded once to `count`
// significant digits; q is 0 for a rational one, and r then unused. Its
// sign is returned in `negative`.
inline void approximation(integer p, integer q, const integer &r,
                          const integer &s, int count, bool &negative,
                          decimal &digits) {
  if (p.is_zero() && q.is_zero()) { // 0, without a sign
    digits.text[0] = '0';
    digits.count = 1;
    digits.point = 0;
    negative = false;
    return;
  }
  const bool irrational = !q.is_zero();
  // The sign of p + q*sqrt(r): where p and q differ in sign, the larger
  // of p^2 and q^2 r tells (they are never equal, sqrt(r) is irrational).
  const integer p_squared = p * p, q_squared_r = q * q * r;
  const bool cancelling = irrational && p.sign() * q.sign() < 0;
  negative =
      !irrational ? p.negative
      : p.is_zero() || p.negative == q.negative
          ? q.negative
          : (compare(p_squared, q_squared_r) > 0 ? p.negative : q.negative);
  if (negative) {
    p = -p;
    q = -q;
  }
  if (rounded_in_double(p, q, r, s, p_squared, q_squared_r, count, digits))
    return;
  // log2 of the value; where the two terms cancel, through
  // (p^2 - q^2 r) / (p - q*sqrt(r)), whose terms do not.
  const auto log2_sum = [&] { // log2(|p| + |q| sqrt(r))
    if (p.is_zero())
      return log2_of(q) + log2_of(r) / 2;
    if (!irrational)
      return log2_of(p);
    const double x = log2_of(p), y = log2_of(q) + log2_of(r) / 2;
    const double high = x > y ? x : y, low = x > y ? y : x;
    return high + std::log2(1 + std::exp2(low - high));
  };
  const double log2_value =
      (cancelling ? log2_of(p_squared - q_squared_r) - log2_sum()
                  : log2_sum()) -
      log2_of(s);
  // 10^(count - 1) <= value * 10^scale < 10^count, once scale is right;
  // the estimate is off by one at most, and corrected.
  int scale = count - 1 -
              static_cast<int>(std::floor(log2_value * 0.30102999566398120));
  const integer low = power_of_ten(count - 1), high = power_of_ten(count);
  for (;;) {
    // floor(2 * value * 10^scale), exact or not. Where q > 0, the floor
    // of (x + sqrt(z)) / s is that of (x + floor(sqrt(z))) / s; where
    // q < 0, that of (x - floor(sqrt(z)) - 1) / s, as sqrt(z) is never
    // a whole number.
    const integer up = power_of_ten(scale > 0 ? scale : 0);
    const integer divisor = s * power_of_ten(scale < 0 ? -scale : 0);
    const integer x = integer::of(2) * p * up;
    integer twice, remainder;
    bool exact = false;
    if (!irrational) {
      divide(x, divisor, twice, remainder);
      exact = remainder.is_zero();
    } else {
      const integer w = square_root(integer::of(4) * q_squared_r * up * up);
      twice =
          floor_quotient(q.negative ? x - w - integer::of(1) : x + w, divisor);
    }
    integer whole = shifted_right(twice, 1);
    if (compare(whole, high) >= 0) {
      --scale;
      continue;
    }
    if (compare(whole, low) < 0) {
      ++scale;
      continue;
    }
    // Above the half, or on it with an odd last digit: up.
    if (!twice.is_even() && (!exact || !whole.is_even()))
      whole = whole + integer::of(1);
    if (compare(whole, high) == 0) {
      whole = low;
      --scale;
    }
    significant_digits(whole, digits, count);
    digits.point = count - 1 - scale;
    return;
  }
}

template <class Out>
void write_approximation(const integer &p, const integer &q, const integer &r,
                         const integer &s, int count, int exponent_digits,
                         Out out) {
  decimal digits;
  bool negative;
  approximation(p, q, r, s, count, negative, digits);
  write_decimal(negative, digits, count, exponent_digits, out);
}

// q*sqrt(r), q*i*sqrt(r) or q*i, of q's magnitude, without a q of 1.
template <class Out>
void write_root_term(const integer &q, const integer &r, bool imaginary,
                     Out out) {
  const bool unit = magnitude(q).is_one();
  if (!unit)
    write_integer(magnitude(q), out);
  if (imaginary && r.is_one()) {
    out.text("i");
    return;
  }
  if (!unit)
    out.text("*");
  if (imaginary)
    out.text("i*");
  out.text("sqrt(");
  write_integer(r, out);
  out.text(")");
}

// p/s (s > 0, in lowest terms) as an integer, a decimal or p/s; true
// where it is not p/s.
template <class Out>
bool write_rational(const integer &p, const integer &s, int exponent_digits,
                    Out out) {
  if (s.is_one()) {
    write_integer(p, out);
    return true;
  }
  decimal digits;
  if (decimal_form(p, s, digits)) {
    write_decimal(p.negative, digits, digits.count, exponent_digits, out);
    return true;
  }
  write_integer(p, out);
  out.text("/");
  write_integer(s, out);
  return false;
}

// A root in its exact form; true where that is an integer or a decimal,
// false where its value is written after it (write_root()).
template <class Out>
bool write_exact_form(const root &x, bool imaginary, int exponent_digits,
                      Out out) {
  if (x.q.is_zero())
    return write_rational(x.p, x.s, exponent_digits, out);
  decimal real, imaginary_part;
  if (imaginary && x.r.is_one() && decimal_form(x.p, x.s, real) &&
      decimal_form(x.q, x.s, imaginary_part)) {
    // A complex root of decimal parts: those, as the other arithmetics
    // write complex roots, without a zero real part.
    if (!x.p.is_zero()) {
      write_decimal(x.p.negative, real, real.count, exponent_digits, out);
      out.text(x.q.negative ? " - " : " + ");
    } else if (x.q.negative) {
      out.text("-");
    }
    if (!(imaginary_part.count == 1 && imaginary_part.text[0] == '1' &&
          imaginary_part.point == 0))
      write_decimal(false, imaginary_part, imaginary_part.count,
                    exponent_digits, out);
    out.text("i");
    return true;
  }
  const bool bracket = !x.s.is_one() && !x.p.is_zero();
  if (bracket)
    out.text("(");
  if (!x.p.is_zero()) {
    write_integer(x.p, out);
    out.text(x.q.negative ? " - " : " + ");
  } else if (x.q.negative) {
    out.text("-");
  }
  write_root_term(x.q, x.r, imaginary, out);
  if (bracket)
    out.text(")");
  if (!x.s.is_one()) {
    out.text("/");
    write_integer(x.s, out);
  }
  return false;
}

// A root in its exact form, then its value where that is not a decimal.
template <class Out>
void write_root(const root &x, bool imaginary, const number_form &form,
                Out out) {
  const int count = form.digits, exponent_digits = form.exponent_digits;
  if (write_exact_form(x, imaginary, exponent_digits, out))
    return;
  out.text(" ~ ");
  if (!imaginary) {
    write_approximation(x.p, x.q, x.r, x.s, count, exponent_digits, out);
    return;
  }
  // The real part, then the imaginary part's magnitude after the sign of
  // q: |q|/s where r is 1, |q|*sqrt(r)/s otherwise.
  write_approximation(x.p, integer::zero(), x.r, x.s, count, exponent_digits,
                      out);
  out.text(x.q.negative ? " - " : " + ");
  if (x.r.is_one())
    write_approximation(magnitude(x.q), integer::zero(), x.r, x.s, count,
                        exponent_digits, out);
  else
    write_approximation(integer::zero(), magnitude(x.q), x.r, x.s, count,
                        exponent_digits, out);
  out.text("i");
}

} // namespace exact
