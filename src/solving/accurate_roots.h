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
// comparing t^2 with D. A wider format proposes the root (double for a
// float; for a double the x87 unit's extended format where it has one,
// else double-double within the range where its bounds hold, else the
// program's own extended type), and settles it where no midpoint lies
// within the proposal's error bound; elsewhere
// these exact comparisons with the two midpoints around it decide it, and
// move it where it is wrong.
#pragma once

#include "arithmetic/big_unsigned.h"
#include "arithmetic/binary_format.h"
#include "arithmetic/double_double.h"
#include "arithmetic/extended.h"
#include "arithmetic/wide_integer.h"
#include "solving/roots.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace accurate {

// How a format's roots are proposed: in a wider format, from a
// discriminant formed there with its sign exact, and within a bound on
// how far a proposal may lie from the root, relative to it. A float's are
// proposed in double; a double's in double-double where its range holds,
// in the extended format elsewhere.

// A proposer's `operand` is a coefficient as its wide format's operations
// take it: double-double has cheaper operations on a double as it is.
struct proposed_in_double {
  using wide = double;
  using operand = double;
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

// b*b - 4ac exactly, where b*b and 4ac have one sign and lie within a
// factor of 8 of each other, so that rounded products would cancel: the
// products of the significands subtracted in 128 bits, as
// (-1)^negative * magnitude * 2^exponent. False elsewhere, where the
// difference of the rounded products keeps their precision.
struct exact_difference {
  bool negative;
  uint128 magnitude;
  int exponent;
};

inline bool close_products(double a, double b, double c, exact_difference &d) {
  if (a == 0 || b == 0 || c == 0 || (a < 0) != (c < 0))
    return false;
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
    return false;
  uint128 x = product(nb.significand, nb.significand);
  uint128 y = product(na.significand, nc.significand);
  if (apart >= 0)
    x = x << apart;
  else
    y = y << -apart;
  d.exponent = apart >= 0 ? a_c_exponent : b_exponent;
  d.negative = x < y;
  d.magnitude = x < y ? y - x : x - y;
  return true;
}

struct proposed_in_extended {
  using wide = extended;
  using operand = extended;
  // Within 4 units of 2^-64 of the exact one, relative to it, its sign
  // exact: the difference of the rounded products where they cannot
  // cancel, the exact difference rounded once where they can.
  static extended discriminant(double a, double b, double c) {
    exact_difference d;
    if (!close_products(a, b, c, d))
      return extended{b} * extended{b} -
             extended{4.0} * extended{a} * extended{c};
    const extended magnitude = extended_from(d.magnitude, d.exponent);
    return d.negative ? -magnitude : magnitude;
  }
  // Its square root is within 3 units, the sum of two values of one sign
  // within 4, the quotient within 5: 2^-61.6; 2^-60 leaves room.
  static constexpr double error = 0x1p-60;
};

template <class Products> struct proposed_in_double_double_by {
  using wide = double_double_by<Products>;
  using operand = double;
  // Where every nonzero coefficient's magnitude lies from 2^-300 to
  // 2^300, every value formed (the products, the discriminant, its root,
  // the roots and their low parts) is a normal double, far from overflow,
  // as double_double's bounds need. And double arithmetic must round once.
  static bool holds(double a, double b, double c) {
    if (FLT_EVAL_METHOD != 0)
      return false;
    const auto in_range = [](double x) {
      const double magnitude = std::fabs(x);
      return magnitude == 0 || (magnitude >= 0x1p-300 && magnitude <= 0x1p300);
    };
    return in_range(a) && in_range(b) && in_range(c);
  }
  // Within 3 units of 2^-106 of the exact one, relative to it, its sign
  // exact: the difference of the exact products b*b and 4ac, each a pair
  // of doubles, in double-double's sum, which Joldes, Muller and Popescu
  // bound so for any signs, even where the products cancel.
  static wide discriminant(double a, double b, double c) {
    return two_product<Products>(b, b) - two_product<Products>(4 * a, c);
  }
  // The discriminant within 3 units of 2^-106, its root within 8, the sum
  // with b (of the root's sign) within 10, each root (a quotient) within
  // 31: 2^-101. 2^-96 leaves room; the tests hold every proposal to
  // 2^-100.
  static constexpr double error = 0x1p-96;
};

using proposed_in_double_double = proposed_in_double_double_by<native_products>;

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

// Out of line, as the walk below is: the exact path is rarely taken, and
// its code stays out of the proposals' way.
template <class Float>
[[gnu::noinline]] equation<Float> exact_equation(Float a, Float b, Float c) {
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
[[gnu::noinline]] Float rounded_root(const equation<Float> &e, int s,
                                     Float start) {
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

// Half of a proposal, exactly.
inline double half(double x) { return x / 2; }
inline extended half(extended x) { return x / extended{2.0}; }

// What the proposals found: as solve() reports it, with the roots (or
// the real part and the imaginary part's magnitude) in the wider format.
template <class Proposer> struct proposal {
  roots found;
  typename Proposer::wide x1, x2;
};

// The roots as the default arithmetic gives them (roots.h), proposed: the
// one with -sqrt(D) first. Without cancellation: q / a is one root, c / q
// the other.
template <class Proposer, class Float>
proposal<Proposer> propose(Float a, Float b, Float c, bool complex) {
  using wide = typename Proposer::wide;
  using operand = typename Proposer::operand;
  const operand wide_a{a}, wide_b{b}, wide_c{c}, two{Float{2}};
  const wide zero{Float{0}};
  const wide discriminant = Proposer::discriminant(a, b, c);
  if (discriminant == zero)
    return {roots::one, wide{-b} / (two * wide_a), zero};
  if (discriminant < zero) {
    if (!complex)
      return {roots::none, zero, zero};
    return {roots::complex_pair, wide{-b} / (two * wide_a),
            sqrt(-discriminant) / (two * operand{std::fabs(a)})};
  }
  const wide root_of_d = sqrt(discriminant);
  const wide q = half(-((b < 0 ? -root_of_d : root_of_d) + wide_b));
  return {roots::two, b < 0 ? wide_c / q : q / wide_a, // -b - sqrt(D)
          b < 0 ? q / wide_a : wide_c / q};            // -b + sqrt(D)
}

// The value nearest the root, where the proposal settles it: every value
// within the proposal's error of it rounds to the same one. A proposal of
// zero is only ever made for a root of exactly zero, which is +0. A
// double-double proposal hi + lo has its ends hi + (lo -+ margin) formed
// in double arithmetic, where the rounding of lo -+ margin (within 2^-107
// of hi) stays far inside the margin's room.
template <class Proposer, class Float>
bool settled(typename Proposer::wide proposal, Float &root) {
  using wide = typename Proposer::wide;
  Float low, high;
  if constexpr (is_double_double<wide>) {
    const double margin = std::fabs(proposal.hi) * Proposer::error;
    low = proposal.hi + (proposal.lo - margin);
    high = proposal.hi + (proposal.lo + margin);
  } else {
    const wide error = proposal * wide{Proposer::error};
    low = static_cast<Float>(proposal - error);
    high = static_cast<Float>(proposal + error);
  }
  if (low != high)
    return false;
  root = proposal == wide{Float{0}} ? 0 : low;
  return true;
}

// The root (-b + s*sqrt(D)) / (2a) of the equation that `exact` makes:
// the proposal's value, or the exact walk's where the proposal is too
// close to a midpoint to tell.
template <class Proposer, class Float, class Equation>
[[gnu::always_inline]] inline void round_root(typename Proposer::wide proposal,
                                              int s, Equation exact,
                                              Float &root) {
  if (!settled<Proposer>(proposal, root))
    root = rounded_root(exact(), s, static_cast<Float>(proposal));
}

// The roots, as the default arithmetic gives them, but each the exact one
// rounded once. With `complex`, a negative discriminant gives the real
// part -b/2a and the imaginary part sqrt(-D)/2a, each rounded once: they
// are the roots of equations of the same kind, with D = 0 for the one,
// and a = |a|, b = 0 and -D for the other.
template <class Proposer, class Float>
roots solve_as(Proposer, Float a, Float b, Float c, Float &x1, Float &x2,
               bool complex) {
  const proposal<Proposer> proposed = propose<Proposer>(a, b, c, complex);
  const auto whole = [&] { return exact_equation(a, b, c); };
  switch (proposed.found) {
  case roots::one:
    round_root<Proposer>(proposed.x1, 1, whole, x1);
    break;
  case roots::none:
    break;
  case roots::complex_pair: {
    round_root<Proposer>(
        proposed.x1, 1,
        [&] {
          equation<Float> real_part = whole();
          real_part.discriminant = dyadic<Float>{};
          return real_part;
        },
        x1);
    Float magnitude;
    round_root<Proposer>(
        proposed.x2, 1,
        [&] {
          const equation<Float> e = whole();
          equation<Float> imaginary_part{e.a, {}, {}, -e.discriminant};
          imaginary_part.a.negative = false;
          return imaginary_part;
        },
        magnitude);
    x2 = a < 0 ? -magnitude : magnitude;
    break;
  }
  case roots::two:
    round_root<Proposer>(proposed.x1, -1, whole, x1);
    round_root<Proposer>(proposed.x2, 1, whole, x2);
    break;
  }
  return proposed.found;
}

inline roots solve(float a, float b, float c, float &x1, float &x2,
                   bool complex) {
  return solve_as(proposed_in_double{}, a, b, c, x1, x2, complex);
}

// A double's roots proposed in the extended format; out of line, as a
// library that proposes in double-double takes it only beyond that range.
[[gnu::noinline]] inline roots solve_in_extended(double a, double b, double c,
                                                 double &x1, double &x2,
                                                 bool complex) {
  return solve_as(proposed_in_extended{}, a, b, c, x1, x2, complex);
}

// A double's roots: proposed in the extended format where that is the x87
// unit's, which is faster there than double-double; elsewhere in
// double-double, its products found the way `Products` names, wherever
// its range holds, which is faster than the program's own extended type.
template <class Products>
roots solve_with(double a, double b, double c, double &x1, double &x2,
                 bool complex) {
  using double_double_proposer = proposed_in_double_double_by<Products>;
  if (!extended_on_x87 && double_double_proposer::holds(a, b, c))
    return solve_as(double_double_proposer{}, a, b, c, x1, x2, complex);
  return solve_in_extended(a, b, c, x1, x2, complex);
}

inline roots solve(double a, double b, double c, double &x1, double &x2,
                   bool complex) {
  return solve_with<native_products>(a, b, c, x1, x2, complex);
}

} // namespace accurate
