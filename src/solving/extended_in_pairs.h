// extended_in_pairs: the correctly rounded roots of an equation in the
// x87 extended format (64-bit significands) without the x87 unit, where
// the coefficients lie within double-double's range: each coefficient
// taken apart by integer operations into two doubles that sum to it
// exactly, the roots proposed in double-double, and each settled to 64
// bits by integer operations where no midpoint lies within the proposal's
// bound. Only double arithmetic runs, so the x87 unit's flags stay as they
// were. What it cannot settle it leaves to the general solver.
#pragma once

#include "arithmetic/double_double.h"
#include "solving/roots.h"

#include <cstdint>
#include <cstring>

namespace extended_in_pairs {

// An extended value's stored bits: its significand, the leading one
// explicit, and its sign above its biased exponent.
struct stored_bits {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
};

inline stored_bits bits_of(const void *value) {
  stored_bits s;
  std::memcpy(&s.significand, value, sizeof s.significand);
  std::memcpy(&s.sign_exponent,
              static_cast<const unsigned char *>(value) + sizeof s.significand,
              sizeof s.sign_exponent);
  return s;
}

inline void store(const stored_bits &s, void *value) {
  std::memcpy(value, &s.significand, sizeof s.significand);
  std::memcpy(static_cast<unsigned char *>(value) + sizeof s.significand,
              &s.sign_exponent, sizeof s.sign_exponent);
}

constexpr int extended_bias = 16383, double_bias = 1023;

// Where every nonzero coefficient's magnitude lies from 2^-reach to
// 2^reach, as a double's do for its double-double proposals: every value
// formed, low parts included, is a normal double far from overflow.
constexpr int reach = 300;

// 2^n as a double, for n within the normal range.
inline double power_of_two(int n) {
  const std::uint64_t bits = static_cast<std::uint64_t>(n + double_bias) << 52;
  double power;
  std::memcpy(&power, &bits, sizeof power);
  return power;
}

// The coefficient as an exact pair: its significand rounded to 53 bits
// (half up), built as a double's bits, where a carry out of the fraction
// moves into the exponent as it should; and the rest, from -2^10 to
// 2^10 - 1 units of its last bit, at most half a unit of the high part.
// False where it is no zero or normal value within the reach.
template <class Products>
bool split(const stored_bits &s, double_double_by<Products> &pair) {
  const int biased = s.sign_exponent & 0x7fff;
  const std::uint64_t sign = std::uint64_t{s.sign_exponent} >> 15 << 63;
  if (biased == 0 && s.significand == 0) {
    pair = double_double_by<Products>{0.0};
    return true;
  }
  const int exponent = biased - extended_bias; // of the leading one
  if (s.significand >> 63 == 0 || exponent < -reach || exponent >= reach)
    return false;
  const std::uint64_t up = s.significand >> 10 & 1;
  const std::uint64_t high_bits =
      (sign | static_cast<std::uint64_t>(exponent + double_bias) << 52) +
      (s.significand >> 11 & ((std::uint64_t{1} << 52) - 1)) + up;
  const auto rest = static_cast<std::int64_t>(s.significand & 0x7ff) -
                    static_cast<std::int64_t>(up << 11);
  std::memcpy(&pair.hi, &high_bits, sizeof pair.hi);
  pair.lo = static_cast<double>(sign != 0 ? -rest : rest) *
            power_of_two(exponent - 63);
  return true;
}

// The discriminant b*b - 4ac is formed within 10u (u = 2^-106) of
// S = b^2 + 4|ac| (each product within 7u, their difference within 3u),
// below 2^-102.6 S. Where it is more than 2^-20 S, its sign is exact and
// it is within 2^-82.5 of the exact one, relative to it; its root within
// half that and 6u, the sum with b within 3u more, each root (a
// quotient) within 20u more: 2^-83 in all. Nearer zero the general solver
// decides.
constexpr double cancellation = 0x1p-20;

// The value nearest a proposal p, where every value within 2^-83 |p| of
// it rounds to that one: p = hi + lo, hi = N * 2^(e - 63) with N's 64
// bits ending in 11 zeros, and the extended values about p are N + k in
// units of 2^(e - 63). In those units the bound is below 2^-19, lo is
// |lo| <= 2^10, and the value is N + k for k the integer nearest lo,
// wherever lo is more than 0.5 - 2^-18 from that integer (room for the
// bound and for the rounding of 0.5 - 2^-18, which is exact). Below a hi
// that is a power of two the units halve: a negative lo there is left
// unsettled. A proposal of zero is only made for a root of exactly zero,
// which is +0.
template <class Products>
bool settled(double_double_by<Products> p, stored_bits &root) {
  if (p.hi == 0) {
    root = {0, 0};
    return true;
  }
  std::uint64_t hi_bits;
  std::memcpy(&hi_bits, &p.hi, sizeof hi_bits);
  const int exponent = static_cast<int>(hi_bits >> 52 & 0x7ff) - double_bias;
  const std::uint64_t fraction = hi_bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t n = (fraction | std::uint64_t{1} << 52) << 11;
  const double lo = (hi_bits >> 63 != 0 ? -p.lo : p.lo) *
                    power_of_two(63 - exponent); // in units, towards |p|
  if (fraction == 0 && lo < 0)
    return false;
  // Rounded to the nearest integer by the sum with 1.5 * 2^52, exactly.
  constexpr double shifter = 0x1.8p52;
  const double k = (lo + shifter) - shifter;
  const double off = lo - k; // exact: both are multiples of lo's last place
  if (!(off < 0.5 - 0x1p-18 && off > -(0.5 - 0x1p-18)))
    return false;
  root.significand =
      n + static_cast<std::uint64_t>(static_cast<std::int64_t>(k));
  root.sign_exponent = static_cast<std::uint16_t>(
      (hi_bits >> 63) << 15 |
      static_cast<std::uint64_t>(exponent + extended_bias));
  return true;
}

// What roots() returns where it leaves the equation to the general
// solver.
constexpr int unsettled = -100;

// The number of real roots (or 3 for a complex pair, with the real part
// in *x1 and the imaginary part's magnitude in *x2), as the library
// counts them, with the roots written as stored bits; or `unsettled`,
// with nothing written. A double root is always left unsettled (its
// discriminant is near zero), and so is a nonzero coefficient out of the
// reach, or any that is not a normal value or zero.
template <class Products, bool complex>
int roots(stored_bits a_bits, stored_bits b_bits, stored_bits c_bits, void *x1,
          void *x2) {
  using pair = double_double_by<Products>;
  pair a, b, c;
  if (!split(a_bits, a) || !split(b_bits, b) || !split(c_bits, c) || a.hi == 0)
    return unsettled;
  const pair four_a{4 * a.hi, 4 * a.lo}, two_a{2 * a.hi, 2 * a.lo};
  const pair d = b * b - four_a * c;
  const double s = b.hi * b.hi + 4 * std::fabs(a.hi * c.hi);
  if (!(std::fabs(d.hi) > cancellation * s))
    return unsettled;
  stored_bits first, second;
  // The quiet NaN, for the roots there are not.
  const stored_bits none{std::uint64_t{3} << 62, 0x7fff};
  if (d.hi < 0) {
    if (!complex) {
      store(none, x1);
      store(none, x2);
      return 0;
    }
    const pair magnitude = sqrt(-d) / (a.hi < 0 ? -two_a : two_a);
    if (!settled(-b / two_a, first) || !settled(magnitude, second))
      return unsettled;
    store(first, x1);
    store(second, x2);
    return 3;
  }
  // Without cancellation: q / a is one root, c / q the other; the one
  // with -sqrt(D) first, the lesser where a > 0.
  const pair root_of_d = sqrt(d);
  const pair q = half(-((b.hi < 0 ? -root_of_d : root_of_d) + b));
  if (!settled(b.hi < 0 ? c / q : q / a, first) ||
      !settled(b.hi < 0 ? q / a : c / q, second))
    return unsettled;
  store(a.hi < 0 ? second : first, x1);
  store(a.hi < 0 ? first : second, x2);
  return 2;
}

} // namespace extended_in_pairs
