// accurate_roots: the roots of a*x^2 + b*x + c = 0 for single- or
// double-precision coefficients, real or complex, each the exact root (or
// part of one) rounded once to the nearest value of the format, ties to
// even.
//
// Why it is exact: every float and double is a dyadic number, an integer
// times a power of two, and so are the discriminant b^2 - 4ac, every
// midpoint between two values of the format, and every sum, difference and
// product of these; big integers hold them without rounding. A root
// r = (-b + s*sqrt(D))/(2a) (s = +1 or -1) lies above a dyadic m exactly
// when a * (t + s*sqrt(D)) is positive, t = -b - 2am, and the sign of
// t + s*sqrt(D) follows from the sign of t and, where they differ, from
// comparing t^2 with D. A wider format proposes the root, and settles it
// where no midpoint lies within the proposal's error bound; elsewhere
// these exact comparisons with the two midpoints around it decide it, and
// move it where it is wrong.
#pragma once

#include "arithmetic/big_unsigned.h"
#include "arithmetic/binary_format.h"
#include "arithmetic/extended.h"
#include "arithmetic/wide_integer.h"
#include "solving/roots.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace accurate {

// Where the two formats differ: the format that proposes a root, its
// discriminant (its sign exact), and how far the proposal may lie from the
// root, relative to it.
template <class Float> struct proposing;

template <> struct proposing<float> {
  using wide = double;
  // b*b and 4*a*c are exact in double precision, so the discriminant is
  // rounded once, and its sign is exact: the rounded difference of two
  // doubles is zero only when they are equal.
  static double discriminant(float a, float b, float c) {
    const double wide_a = a, wide_b = b, wide_c = c;
    return wide_b * wide_b - 4 * wide_a * wide_c;
  }
  // Each step after the discriminant (a square root, a sum of two values
  // of one sign, a quotient) adds at most one more rounding, 3.5 units of
  // the last place in all, 2^-51.2; twice that leaves room for a second
  // rounding where the hardware holds doubles wider.
  static constexpr double error = 0x1p-50;
};

template <> struct proposing<double> {
  using wide = extended;
  // Within 4 units of 2^-64 of the exact one, relative to it, its sign
  // exact. Where b*b and 4*a*c are of opposite signs or more than twice
  // apart, the difference of their rounded values is; where they are
  // closer, the products of the significands are subtracted exactly in
  // 128 bits and the difference rounded once.
  static extended discriminant(double a, double b, double c) {
    const extended b_squared = extended{b} * extended{b};
    const extended four_a_c = extended{4.0} * extended{a} * extended{c};
    if (a == 0 || b == 0 || c == 0 || (a < 0) != (c < 0))
      return b_squared - four_a_c;
    // Each significand from 2^52 up to below 2^53, so each product from
    // 2^104 up to below 2^106.
    const auto normalized = [](double value) {
      unpacked parts = unpack(value);
      const int shift = __builtin_clzll(parts.significand) - 11;
      parts.significand <<= shift;
      parts.exponent -= shift;
      return parts;
    };
    const unpacked na = normalized(a), nb = normalized(b), nc = normalized(c);
    const int b_exponent = 2 * nb.exponent;
    const int a_c_exponent = na.exponent + nc.exponent + 2;
    // b*b / 4ac lies within a factor of 4 of 2^apart.
    const int apart = b_exponent - a_c_exponent;
    if (apart > 2 || apart < -2)
      return b_squared - four_a_c;
    uint128 x = product(nb.significand, nb.significand);
    uint128 y = product(na.significand, nc.significand);
    if (apart >= 0)
      x = x << apart;
    else
      y = y << -apart;
    const int exponent = apart >= 0 ? a_c_exponent : b_exponent;
    return x < y ? -extended_from(y - x, exponent)
                 : extended_from(x - y, exponent);
  }
  // Its square root is within 3 units, the sum of two values of one sign
  // within 4, the quotient within 5: 2^-61.6; 2^-60 leaves room.
  static constexpr double error = 0x1p-60;
};

template <class Float> using wide = typename proposing<Float>::wide;

// 32-bit limbs for the largest number formed, t*t in compare_root(): the
// coefficients and midpoints are multiples of 2^(least_exponent - 1)
// below 2^(bias + 1), so t is one of 2^(2 * least_exponent) below
// 2^(2 * bias + 4), and its square has at most 4 * (bias + 2 -
// least_exponent) bits. A shift needs one limb beyond its result.
template <class Float>
constexpr int limbs = 4 *
                          (binary_format<Float>::bias + 2 -
                           binary_format<Float>::least_exponent) /
                          32 +
                      2;

// (-1)^negative * magnitude * 2^exponent
template <class Float> struct dyadic {
  bool negative = false;
  big_unsigned_of<limbs<Float>> magnitude;
  int exponent = 0;

  bool is_zero() const { return magnitude.is_zero(); }
};

template <class Float> dyadic<Float> exact(Float value) {
  const unpacked parts = unpack(value);
  std::uint64_t significand = parts.significand;
  int exponent = parts.exponent;
  // Without its trailing zeros, so that the products stay short.
  if (significand != 0) {
    const int trailing = __builtin_ctzll(significand);
    significand >>= trailing;
    exponent += trailing;
  }
  dyadic<Float> result;
  result.negative = parts.negative;
  result.magnitude = decltype(result.magnitude)(significand);
  result.exponent = exponent;
  return result;
}

template <class Float>
dyadic<Float> operator*(const dyadic<Float> &x, const dyadic<Float> &y) {
  dyadic<Float> product;
  product.negative = x.negative != y.negative;
  product.magnitude = x.magnitude * y.magnitude;
  product.exponent = x.exponent + y.exponent;
  return product;
}

template <class Float> dyadic<Float> operator-(dyadic<Float> x) {
  x.negative = !x.negative;
  return x;
}

template <class Float>
dyadic<Float> operator+(dyadic<Float> x, dyadic<Float> y) {
  if (y.is_zero())
    return x;
  if (x.is_zero())
    return y;
  // Both on the smaller exponent.
  if (x.exponent < y.exponent) {
    y.magnitude.shift_left(y.exponent - x.exponent);
    y.exponent = x.exponent;
  } else {
    x.magnitude.shift_left(x.exponent - y.exponent);
    x.exponent = y.exponent;
  }
  if (x.negative == y.negative) {
    x.magnitude.add(y.magnitude);
    return x;
  }
  if (x.magnitude < y.magnitude) {
    y.magnitude.subtract(x.magnitude);
    return y;
  }
  x.magnitude.subtract(y.magnitude);
  x.negative = x.negative && !x.magnitude.is_zero();
  return x;
}

template <class Float> int sign(const dyadic<Float> &x) {
  return x.is_zero() ? 0 : x.negative ? -1 : 1;
}

template <class Float> struct equation { dyadic<Float> a, b, c, discriminant; };

template <class Float>
equation<Float> exact_equation(Float a, Float b, Float c) {
  equation<Float> e{exact(a), exact(b), exact(c), {}};
  dyadic<Float> four_a_c = e.a * e.c;
  four_a_c.exponent += 2;
  e.discriminant = e.b * e.b + -four_a_c;
  return e;
}

// The sign of root - m, for the root (-b + s*sqrt(D)) / (2a).
template <class Float>
int compare_root(const equation<Float> &e, int s, const dyadic<Float> &m) {
  dyadic<Float> two_a_m = e.a * m;
  ++two_a_m.exponent;
  const dyadic<Float> t = -e.b + -two_a_m;
  int sum_sign; // of t + s*sqrt(D)
  if (e.discriminant.is_zero() || sign(t) == s || sign(t) == 0)
    sum_sign = e.discriminant.is_zero() ? sign(t) : s;
  else // opposite signs: the larger magnitude wins
    sum_sign = s * sign(e.discriminant + -(t * t));
  return e.a.negative ? -sum_sign : sum_sign;
}

// The midpoint between the non-negative value with these bits and the
// next one up; past the largest finite value, the point from which values
// round to infinity.
template <class Float>
dyadic<Float> midpoint_above(typename binary_format<Float>::bits bits) {
  Float value;
  std::memcpy(&value, &bits, sizeof value);
  const unpacked parts = unpack(value);
  dyadic<Float> m;
  m.magnitude = decltype(m.magnitude)(2 * parts.significand + 1);
  m.exponent = parts.exponent - 1;
  return m;
}

// The root (-b + s*sqrt(D)) / (2a) rounded to nearest, ties to even,
// found by walking from `start` to the value whose two midpoints enclose
// the root. A root of exactly zero is +0; any other keeps its sign, even
// where it rounds to zero.
template <class Float>
Float rounded_root(const equation<Float> &e, int s, Float start) {
  using format = binary_format<Float>;
  using bits_type = typename format::bits;
  constexpr bits_type infinity_bits = bits_type{format::top_biased}
                                      << format::fraction_bits;
  bool negative = std::signbit(start);
  // The magnitude's bits; from infinity the walk starts at the largest
  // finite value.
  const Float magnitude = std::fabs(start);
  bits_type bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  if (bits >= infinity_bits)
    bits = infinity_bits - 1;
  // |root| against the midpoint above these bits, on the walk's side.
  const auto compare_magnitude = [&](bits_type below_midpoint) {
    dyadic<Float> m = midpoint_above<Float>(below_midpoint);
    m.negative = negative;
    const int compared = compare_root(e, s, m);
    return negative ? -compared : compared;
  };
  for (;;) {
    if (bits == 0) { // at zero the root's sign tells the side
      const int root_sign = compare_root(e, s, dyadic<Float>{});
      if (root_sign == 0)
        return 0;
      if ((root_sign < 0) != negative) {
        negative = !negative;
        continue;
      }
    } else {
      const int below = compare_magnitude(bits - 1);
      if (below < 0 || (below == 0 && (bits & 1) != 0)) {
        --bits;
        continue;
      }
    }
    if (bits < infinity_bits) {
      const int above = compare_magnitude(bits);
      if (above > 0 || (above == 0 && (bits & 1) != 0)) {
        ++bits;
        continue;
      }
    }
    break;
  }
  Float root;
  std::memcpy(&root, &bits, sizeof root);
  return negative ? -root : root;
}

// The value nearest the root, where the proposal settles it: every value
// within the proposal's error of it rounds to the same one. A proposal of
// zero is only ever made for a root of exactly zero, which is +0.
template <class Float> bool settled(wide<Float> proposal, Float &root) {
  const wide<Float> error = proposal * wide<Float>{proposing<Float>::error};
  const Float low = static_cast<Float>(proposal - error);
  const Float high = static_cast<Float>(proposal + error);
  if (low != high)
    return false;
  root = proposal == wide<Float>{Float{0}} ? 0 : low;
  return true;
}

// The root (-b + s*sqrt(D)) / (2a) of the equation that `exact` makes:
// the proposal's value, or the exact walk's where the proposal is too
// close to a midpoint to tell.
template <class Float, class Equation>
Float root(wide<Float> proposal, int s, Equation exact) {
  Float nearest;
  if (settled(proposal, nearest))
    return nearest;
  return rounded_root(exact(), s, static_cast<Float>(proposal));
}

// The roots, as the default arithmetic gives them (roots.h), but each the
// exact one rounded once. With `complex`, a negative discriminant gives
// the real part -b/2a and the imaginary part sqrt(-D)/2a, each rounded
// once: they are the roots of equations of the same kind, with D = 0 for
// the one, and a = |a|, b = 0 and -D for the other.
template <class Float>
roots solve(Float a, Float b, Float c, Float &x1, Float &x2, bool complex) {
  using proposal = wide<Float>;
  const proposal wide_a{a}, wide_b{b}, wide_c{c};
  const proposal zero{Float{0}}, two{Float{2}};
  const proposal discriminant = proposing<Float>::discriminant(a, b, c);
  const auto whole = [&] { return exact_equation(a, b, c); };
  if (discriminant == zero) {
    x1 = root<Float>(-wide_b / (two * wide_a), 1, whole);
    return roots::one;
  }
  if (discriminant < zero) {
    if (!complex)
      return roots::none;
    x1 = root<Float>(-wide_b / (two * wide_a), 1, [&] {
      equation<Float> real_part = whole();
      real_part.discriminant = dyadic<Float>{};
      return real_part;
    });
    const Float magnitude = root<Float>(
        sqrt(-discriminant) / (two * proposal{std::fabs(a)}), 1, [&] {
          const equation<Float> e = whole();
          equation<Float> imaginary_part{e.a, {}, {}, -e.discriminant};
          imaginary_part.a.negative = false;
          return imaginary_part;
        });
    x2 = a < 0 ? -magnitude : magnitude;
    return roots::complex_pair;
  }
  // Proposals without cancellation: q / a is one root, c / q the other.
  const proposal root_of_d = sqrt(discriminant);
  const proposal q = -(wide_b + (b < 0 ? -root_of_d : root_of_d)) / two;
  const proposal subtracted = b < 0 ? wide_c / q : q / wide_a; // -b - sqrt(D)
  const proposal added = b < 0 ? q / wide_a : wide_c / q;      // -b + sqrt(D)
  x1 = root<Float>(subtracted, -1, whole);
  x2 = root<Float>(added, 1, whole);
  return roots::two;
}

} // namespace accurate
