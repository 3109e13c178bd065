// exact_to_extended: an exact fraction, or an exact root
// (p + q*sqrt(r))/s, taken to the extended format from its integers' top
// 128 bits, in a few steps each rounded once, so that it comes out the
// same on the hardware's format and on the program's own type. Values
// are taken only where they lie in the range that both hold alike for
// squares and products of two: zero, or from 2^-4000 to 2^4000.
#pragma once

#include "arithmetic/exact_numbers.h"
#include "arithmetic/extended.h"

#include <utility>

inline bool in_common_range(extended x) {
  const extended m = x < extended{0.0} ? -x : x;
  return m == extended{0.0} ||
         (!(m < extended_from(1, -4000)) && !(extended_from(1, 4000) < m));
}

namespace exact {

// m * 2^e, with m kept between 2^-300 and 2^300 by every step below, and
// e an integer as wide as the exact numbers' sizes need.
struct scaled {
  extended m{0.0};
  int e = 0;
};

// x from its top 128 bits (the rest cut off), moved up to the top of
// them, rounded once.
inline scaled scaled_of(const integer &x) {
  if (x.is_zero())
    return {extended{0.0}, 0};
  const int lowest = x.size > 4 ? x.size - 4 : 0;
  uint128 top = 0;
  for (int i = x.size - 1; i >= lowest; --i)
    top = top << 32 | x.limbs[i];
  int shift = 0;
  for (; (top >> 127) == 0; top <<= 1)
    ++shift;
  const extended m = extended_from(top, -127);
  return {x.negative ? -m : m, 32 * lowest - shift + 127};
}

inline scaled operator*(scaled x, scaled y) { return {x.m * y.m, x.e + y.e}; }
inline scaled operator/(scaled x, scaled y) { return {x.m / y.m, x.e - y.e}; }

// Of x >= 0, its exponent made even first.
inline scaled square_root(scaled x) {
  if (x.e % 2 != 0)
    return {sqrt(x.m * extended{2.0}), (x.e - 1) / 2};
  return {sqrt(x.m), x.e / 2};
}

// The smaller one's exponent brought to the larger's; beyond 2^-300 of
// the larger, it is lost in the rounding anyway.
inline scaled operator+(scaled x, scaled y) {
  if (y.m == extended{0.0})
    return x;
  if (x.m == extended{0.0})
    return y;
  if (x.e < y.e)
    std::swap(x, y);
  if (x.e - y.e > 300)
    return x;
  return {x.m + y.m * extended_from(1, y.e - x.e), x.e};
}

// The value, where it lies in the common range. An exponent within
// 2^+-15000 keeps m * 2^e inside the hardware's extended range, normal,
// and one beyond it puts the value far beyond 2^+-4000.
inline bool settle(scaled x, extended &value) {
  if (x.e < -15000 || x.e > 15000)
    return x.m == extended{0.0} ? (value = x.m, true) : false;
  value = x.m * extended_from(1, x.e);
  return in_common_range(value);
}

inline bool to_extended(const rational &x, extended &value) {
  return settle(scaled_of(x.numerator) / scaled_of(x.denominator), value);
}

// Where p and q differ in sign, through (p^2 - q^2 r) / (s*(p - q*sqrt(r))),
// whose terms do not cancel.
inline bool to_extended(const root &x, extended &value) {
  const scaled p = scaled_of(x.p), s = scaled_of(x.s);
  if (x.q.is_zero())
    return settle(p / s, value);
  const scaled term = scaled_of(x.q) * square_root(scaled_of(x.r));
  if (x.p.is_zero() || x.p.negative == x.q.negative)
    return settle((p + term) / s, value);
  const scaled difference = scaled_of(x.p * x.p - x.q * x.q * x.r);
  const scaled opposite{-term.m, term.e};
  return settle(difference / (s * (p + opposite)), value);
}

} // namespace exact
