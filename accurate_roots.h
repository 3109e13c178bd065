// accurate_roots: the roots of a*x^2 + b*x + c = 0 for single-precision
// coefficients, real or complex, each the exact root (or part of one)
// rounded once to the nearest float, ties to even.
//
// Why it is exact: every float is a dyadic number, an integer times a
// power of two, and so are the discriminant b^2 - 4ac, every midpoint
// between two floats, and every sum, difference and product of these;
// big integers hold them without rounding. A root r = (-b + s*sqrt(D))/(2a)
// (s = +1 or -1) lies above a dyadic m exactly when a * (t + s*sqrt(D)) is
// positive, t = -b - 2am, and the sign of t + s*sqrt(D) follows from the
// sign of t and, where they differ, from comparing t^2 with D. Double
// precision proposes a float, and settles it where no midpoint lies
// within the proposal's error bound; elsewhere these exact comparisons
// with the two midpoints around it decide it, and move it where it is
// wrong.
#pragma once

#include "big_unsigned.h"
#include "roots.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace accurate {

// (-1)^negative * magnitude * 2^exponent
struct dyadic {
  bool negative = false;
  big_unsigned magnitude;
  int exponent = 0;

  bool is_zero() const { return magnitude.is_zero(); }
};

inline dyadic exact(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>(bits >> 23 & 0xff);
  std::uint32_t significand = (bits & 0x7fffff) | (biased != 0 ? 1u << 23 : 0);
  int exponent = (biased != 0 ? biased : 1) - 150;
  // Without its trailing zeros, so that the products stay short.
  if (significand != 0) {
    const int trailing = __builtin_ctz(significand);
    significand >>= trailing;
    exponent += trailing;
  }
  dyadic result;
  result.negative = bits >> 31 != 0;
  result.magnitude = big_unsigned(significand);
  result.exponent = exponent;
  return result;
}

inline dyadic operator*(const dyadic &x, const dyadic &y) {
  dyadic product;
  product.negative = x.negative != y.negative;
  product.magnitude = x.magnitude * y.magnitude;
  product.exponent = x.exponent + y.exponent;
  return product;
}

inline dyadic operator-(dyadic x) {
  x.negative = !x.negative;
  return x;
}

inline dyadic operator+(dyadic x, dyadic y) {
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

inline int sign(const dyadic &x) {
  return x.is_zero() ? 0 : x.negative ? -1 : 1;
}

struct equation {
  dyadic a, b, c, discriminant;
};

inline equation exact_equation(float a, float b, float c) {
  equation e{exact(a), exact(b), exact(c), {}};
  dyadic four_a_c = e.a * e.c;
  four_a_c.exponent += 2;
  e.discriminant = e.b * e.b + -four_a_c;
  return e;
}

// The sign of root - m, for the root (-b + s*sqrt(D)) / (2a).
inline int compare_root(const equation &e, int s, const dyadic &m) {
  dyadic two_a_m = e.a * m;
  ++two_a_m.exponent;
  const dyadic t = -e.b + -two_a_m;
  int sum_sign; // of t + s*sqrt(D)
  if (e.discriminant.is_zero() || sign(t) == s || sign(t) == 0)
    sum_sign = e.discriminant.is_zero() ? sign(t) : s;
  else // opposite signs: the larger magnitude wins
    sum_sign = s * sign(e.discriminant + -(t * t));
  return e.a.negative ? -sum_sign : sum_sign;
}

// The midpoint between the non-negative float with these bits and the
// next one up; past the largest float, the point from which values round
// to infinity.
inline dyadic midpoint_above(std::uint32_t bits) {
  const int biased = static_cast<int>(bits >> 23);
  const std::uint32_t significand =
      (bits & 0x7fffff) | (biased != 0 ? 1u << 23 : 0);
  dyadic m;
  m.magnitude = big_unsigned(2 * significand + 1);
  m.exponent = (biased != 0 ? biased : 1) - 151;
  return m;
}

constexpr std::uint32_t infinity_bits = 0x7f800000;

// The root (-b + s*sqrt(D)) / (2a) rounded to nearest, ties to even,
// found by walking from the proposal `near` to the float whose two
// midpoints enclose the root. A root of exactly zero is +0; any other
// keeps its sign, even where it rounds to zero.
inline float rounded_root(const equation &e, int s, double near) {
  bool negative = std::signbit(near);
  // The magnitude's bits; a proposal beyond the largest float starts
  // from it.
  std::uint32_t bits = 0x7f7fffff;
  if (std::fabs(near) < 0x1p128) {
    const float start = static_cast<float>(std::fabs(near));
    std::memcpy(&bits, &start, sizeof bits);
  }
  // |root| against the midpoint above these bits, on the walk's side.
  const auto compare_magnitude = [&](std::uint32_t below_midpoint) {
    dyadic m = midpoint_above(below_midpoint);
    m.negative = negative;
    const int compared = compare_root(e, s, m);
    return negative ? -compared : compared;
  };
  for (;;) {
    if (bits == 0) { // at zero the root's sign tells the side
      const int root_sign = compare_root(e, s, dyadic{});
      if (root_sign == 0)
        return 0.0f;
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
  bits |= negative ? 1u << 31 : 0;
  float root;
  std::memcpy(&root, &bits, sizeof root);
  return root;
}

// How far a proposal below may lie from its root, relative to it: b*b
// and 4*a*c are exact in double precision, so the discriminant is
// rounded once, and each step after it (a square root, a sum of two
// values of one sign, a quotient) adds at most one more rounding, 3.5
// units of the last place in all, 2^-51.2; twice that leaves room for a
// second rounding where the hardware holds doubles wider.
constexpr double proposal_error = 0x1p-50;

// The float nearest the root, where the proposal settles it: every value
// within the proposal's error of it rounds to the same float. A proposal
// of zero is only ever made for a root of exactly zero, which is +0.
inline bool settled(double proposal, float &root) {
  const double error = std::fabs(proposal) * proposal_error;
  const float low = static_cast<float>(proposal - error);
  const float high = static_cast<float>(proposal + error);
  if (low != high)
    return false;
  root = proposal == 0 ? 0.0f : low;
  return true;
}

// The root (-b + s*sqrt(D)) / (2a) of the equation that `exact` makes:
// the proposal's float, or the exact walk's where the proposal is too
// close to a midpoint to tell.
template <class Equation> float root(double proposal, int s, Equation exact) {
  float nearest;
  if (settled(proposal, nearest))
    return nearest;
  return rounded_root(exact(), s, proposal);
}

// The roots, as the default arithmetic gives them (roots.h), but each the
// exact one rounded once. With `complex`, a negative discriminant gives
// the real part -b/2a and the imaginary part sqrt(-D)/2a, each rounded
// once: they are the roots of equations of the same kind, with D = 0 for
// the one, and a = |a|, b = 0 and -D for the other.
inline roots solve(float a, float b, float c, float &x1, float &x2,
                   bool complex) {
  const double wide_a = a, wide_b = b, wide_c = c;
  // Its sign is exact: the rounded difference of two doubles is zero only
  // when they are equal, and otherwise has the sign of their difference.
  const double discriminant = wide_b * wide_b - 4 * wide_a * wide_c;
  const auto whole = [&] { return exact_equation(a, b, c); };
  if (discriminant == 0) {
    x1 = root(-wide_b / (2 * wide_a), 1, whole);
    return roots::one;
  }
  if (discriminant < 0) {
    if (!complex)
      return roots::none;
    x1 = root(-wide_b / (2 * wide_a), 1, [&] {
      equation real_part = whole();
      real_part.discriminant = dyadic{};
      return real_part;
    });
    const float magnitude =
        root(std::sqrt(-discriminant) / (2 * std::fabs(wide_a)), 1, [&] {
          const equation e = whole();
          equation imaginary_part{e.a, dyadic{}, dyadic{}, -e.discriminant};
          imaginary_part.a.negative = false;
          return imaginary_part;
        });
    x2 = a < 0 ? -magnitude : magnitude;
    return roots::complex_pair;
  }
  // Proposals without cancellation: q / a is one root, c / q the other.
  const double root_of_d = std::sqrt(discriminant);
  const double q = -(wide_b + (b < 0 ? -root_of_d : root_of_d)) / 2;
  const double subtracted = b < 0 ? wide_c / q : q / wide_a; // -b - sqrt(D)
  const double added = b < 0 ? q / wide_a : wide_c / q;      // -b + sqrt(D)
  x1 = root(subtracted, -1, whole);
  x2 = root(added, 1, whole);
  return roots::two;
}

} // namespace accurate
