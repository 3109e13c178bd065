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
#include <limits>
#include <optional>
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

// 2^n, for n >= 0, as a constant.
template <class Base> constexpr Base power_of_two(int n) {
  Base power = 1;
  for (int i = 0; i < n; ++i)
    power *= 2;
  return power;
}

// Pairs of `Base` values: of doubles for a double's roots, of the x87
// unit's long doubles for its own format's, each bound below in units of
// u = 2^-2p (p the base format's bits).
template <class Products, class Base = double>
struct proposed_in_double_double_by {
  using wide = double_double_by<Products, Base>;
  using operand = Base;
  // Where every nonzero coefficient's magnitude lies from 2^-300 to
  // 2^300 (for a double; for another base the same share of its exponent
  // range), every value formed (the products, the discriminant, its root,
  // the roots and their low parts) is a normal value of the base format,
  // far from overflow, as double_double's bounds need. And its arithmetic
  // must round once.
  static constexpr int reach =
      std::numeric_limits<Base>::max_exponent * 300 / 1024;
  static bool holds(Base a, Base b, Base c) {
    if (std::is_same_v<Base, double> && FLT_EVAL_METHOD != 0)
      return false;
    constexpr Base most = power_of_two<Base>(reach), least = 1 / most;
    const auto in_range = [](Base x) {
      const Base magnitude = std::fabs(x);
      return magnitude == 0 || (magnitude >= least && magnitude <= most);
    };
    return in_range(a) && in_range(b) && in_range(c);
  }
  // Within 3u of the exact one, relative to it, its sign exact: the
  // difference of the exact products b*b and 4ac, each a pair, in
  // double-double's sum, which Joldes, Muller and Popescu bound so for any
  // signs, even where the products cancel.
  static wide discriminant(Base a, Base b, Base c) {
    return two_product<Products>(b, b) - two_product<Products>(4 * a, c);
  }
  // The discriminant within 3u, its root within 8, the sum with b (of the
  // root's sign) within 10, each root (a quotient) within 31: 2^-101 for
  // a double. 2^-96 (2^5 u) leaves room; the tests hold every double's
  // proposal to 2^-100.
  static constexpr double error =
      1.0 / power_of_two<double>(2 * std::numeric_limits<Base>::digits - 10);
};

using proposed_in_double_double = proposed_in_double_double_by<native_products>;

// 32-bit limbs for the largest number formed: a product of four factors,
// each a coefficient or a midpoint (significand_bits + 1 bits at most), or
// a sum of such products whose leading bits lie within a place of each
// other (sign_of_sum), which is at most three bits longer; and one limb for
// a shift. However wide the exponent, no number needs more.
template <class Float>
constexpr int
    limbs = (4 * (binary_format<Float>::significand_bits + 1) + 3) / 32 + 2;

// (-1)^negative * magnitude * 2^exponent
template <class Float> struct dyadic {
  bool negative = false;
  big_unsigned_of<limbs<Float>> magnitude;
  int exponent = 0;

  bool is_zero() const { return magnitude.is_zero(); }
  // The place of the leading bit: 2^top <= |x| < 2^(top + 1).
  int top() const { return exponent + magnitude.bit_length() - 1; }
};

// An integer of up to 128 bits as a dyadic's magnitude.
template <class Float>
dyadic<Float> dyadic_of(bool negative, uint128 magnitude, int exponent) {
  dyadic<Float> x;
  x.negative = negative;
  x.exponent = exponent;
  const auto low = static_cast<std::uint64_t>(magnitude);
  const auto high = static_cast<std::uint64_t>(magnitude >> 64);
  const std::uint64_t halves[2] = {low, high};
  for (int i = 0; i < 4; ++i)
    x.magnitude.limbs[i] =
        static_cast<std::uint32_t>(halves[i / 2] >> (i % 2 * 32));
  x.magnitude.size = limbs::trimmed(x.magnitude.limbs, 4);
  return x;
}

template <class Float> dyadic<Float> exact(Float value) {
  const place_value<Float> v = value_at<Float>(ordinal_of(value));
  uint128 significand = v.significand;
  int exponent = v.exponent;
  // Without its trailing zeros, so that the products stay short.
  if (!(significand == 0)) {
    const auto low = static_cast<std::uint64_t>(significand);
    const int trailing =
        low != 0 ? __builtin_ctzll(low)
                 : 64 + __builtin_ctzll(
                            static_cast<std::uint64_t>(significand >> 64));
    significand = significand >> trailing;
    exponent += trailing;
  }
  return dyadic_of<Float>(sign_bit(value), significand, exponent);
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

// x * 2^n
template <class Float> dyadic<Float> scaled(dyadic<Float> x, int n) {
  x.exponent += n;
  return x;
}

// The exact sum, for terms whose leading bits lie within a place or two of
// each other, so that aligning them shifts neither far.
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

// The sign of the sum of two or three terms, exactly. Where the largest
// term's leading bit lies n - 1 places or more above every other's (n
// terms), it outweighs their sum and decides; elsewhere the two largest
// are added, which aligns them by a place or two only, and the sign of
// that sum and the third term follows the same way. So no sum is longer
// than its terms by more than three bits, whatever their exponents.
template <class Float>
int sign_of_sum(const dyadic<Float> &x, const dyadic<Float> &y,
                const dyadic<Float> &z = {}) {
  const dyadic<Float> *terms[3];
  int n = 0;
  for (const dyadic<Float> *term : {&x, &y, &z})
    if (!term->is_zero())
      terms[n++] = term;
  // Largest first.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && terms[j]->top() > terms[j - 1]->top(); --j)
      std::swap(terms[j], terms[j - 1]);
  if (n == 0)
    return 0;
  if (n == 1 || terms[0]->top() - terms[1]->top() >= n - 1)
    return sign(*terms[0]);
  const dyadic<Float> largest = *terms[0] + *terms[1];
  if (n == 2)
    return sign(largest);
  return sign_of_sum(largest, *terms[2]);
}

// What a root is of the equation a*x^2 + b*x + c = 0: one of its roots, or
// the real part -b/2a or the imaginary part's magnitude sqrt(-D)/2|a| of
// its complex ones.
enum class part { root, real, imaginary };

template <class Float> struct equation {
  dyadic<Float> a, b, c;
  int discriminant_sign; // of b^2 - 4ac
  part of = part::root;
};

// Out of line, as the walk below is: the exact path is rarely taken, and
// its code stays out of the proposals' way.
template <class Float>
[[gnu::noinline]] equation<Float> exact_equation(Float a, Float b, Float c) {
  equation<Float> e{exact(a), exact(b), exact(c), 0};
  e.discriminant_sign = sign_of_sum(e.b * e.b, -scaled(e.a * e.c, 2));
  return e;
}

// The sign of root - m, for the root (-b + s*sqrt(D)) / (2a), or the part
// that the equation names. It is the sign of a * (t + s*sqrt(D)), t = -b -
// 2am, and where t and s differ in sign, of s * (D - t^2); and t^2 - D =
// 4a * (a*m^2 + b*m + c), a sum of three terms.
template <class Float>
int compare_root(const equation<Float> &e, int s, const dyadic<Float> &m) {
  const dyadic<Float> a_m = e.a * m;
  if (e.of ==
      part::imaginary) { // sqrt(-D) / 2|a| > 0: against 4ac - b^2 - 4(am)^2
    if (sign(m) <= 0)
      return 1;
    return sign_of_sum(scaled(e.a * e.c, 2), -(e.b * e.b),
                       -scaled(a_m * a_m, 2));
  }
  const int t_sign = sign_of_sum(-e.b, -scaled(a_m, 1));
  int sum_sign; // of t + s*sqrt(D)
  if (e.of == part::real || e.discriminant_sign == 0)
    sum_sign = t_sign;
  else if (t_sign == s || t_sign == 0)
    sum_sign = s;
  else
    sum_sign = s * (e.a.negative ? 1 : -1) * sign_of_sum(a_m * m, e.b * m, e.c);
  return e.a.negative ? -sum_sign : sum_sign;
}

// The sign of the root (-b + s*sqrt(D)) / (2a), or of the part that the
// equation names, from the coefficients' signs: where a and c differ in
// sign, sqrt(D) > |b| and s decides; where they agree (D > 0, so b is not
// zero), -b does; a zero c makes the root with s of b's sign zero.
template <class Float> int sign_of_root(const equation<Float> &e, int s) {
  const int a_sign = sign(e.a), b_sign = sign(e.b), c_sign = sign(e.c);
  if (e.of == part::imaginary)
    return 1;
  if (e.of == part::real || e.discriminant_sign == 0)
    return -b_sign * a_sign;
  if (c_sign == 0)
    return b_sign == 0 || b_sign == s ? 0 : s * a_sign;
  if (c_sign != a_sign)
    return s * a_sign;
  return -b_sign * a_sign;
}

// The midpoint between the non-negative value at a place and the next one
// up; past the largest finite value, the point from which values round to
// infinity.
template <class Float>
dyadic<Float> midpoint_above(typename binary_format<Float>::bits place) {
  const place_value<Float> v = value_at<Float>(place);
  return dyadic_of<Float>(false, uint128{v.significand} << 1 | uint128{1},
                          v.exponent - 1);
}

// The root (-b + s*sqrt(D)) / (2a), or the part the equation names,
// rounded to nearest, ties to even: the value whose two midpoints enclose
// it, searched for among the places of the root's sign from `start`'s, by
// steps that double as long as the root lies beyond them and then by
// halving what is left, so that a start one place off costs two
// comparisons and one far off a few dozen. A root of exactly zero is +0;
// any other keeps its sign, even where it rounds to zero.
template <class Float>
[[gnu::noinline]] Float rounded_root(const equation<Float> &e, int s,
                                     Float start) {
  using format = binary_format<Float>;
  using place = typename format::bits;
  const int root_sign = sign_of_root(e, s);
  if (root_sign == 0)
    return from_ordinal<Float>(place{0});
  const bool negative = root_sign < 0;
  // Whether |root| rounds to the value at k or below it.
  const auto at_most = [&](place k) {
    dyadic<Float> m = midpoint_above<Float>(k);
    m.negative = negative;
    const int compared =
        negative ? -compare_root(e, s, m) : compare_root(e, s, m);
    return compared < 0 ||
           (compared == 0 && (static_cast<std::uint64_t>(k) & 1) == 0);
  };
  // The least place k with at_most(k), between below (where it does not
  // hold, or -1) and above (where it does, or infinity's place).
  const place infinity = static_cast<place>(format::top_biased)
                         << format::fraction_bits;
  place k = sign_bit(start) == negative ? ordinal_of(start) : place{0};
  if (!(k < infinity))
    k = infinity - place{1};
  place below{0}, above = k, step{1};
  bool below_found = false;
  if (at_most(k)) {
    for (;;) {
      if (above == place{0})
        break;
      const place next = step < above ? above - step : place{0};
      if (!at_most(next)) {
        below = next;
        below_found = true;
        break;
      }
      above = next;
      step = step + step;
    }
  } else {
    below = k;
    below_found = true;
    for (;;) {
      const place next = step < infinity - below ? below + step : infinity;
      if (next == infinity || at_most(next)) {
        above = next;
        break;
      }
      below = next;
      step = step + step;
    }
  }
  if (below_found)
    while (below + place{1} < above) {
      const place middle = below + ((above - below) >> 1);
      if (at_most(middle))
        above = middle;
      else
        below = middle;
    }
  const Float root = from_ordinal<Float>(above);
  return negative ? -root : root;
}

// A wider format's roots (the x87 extended format's, binary128's) are
// proposed in the format itself, whose error is of the order of its unit:
// it settles nothing, and the exact walk starts from it, a place or two
// off for most equations. Its discriminant takes its sign from the exact
// one, where rounding, overflow or cancellation would give another.
template <class Float> struct proposed_in_format {
  using wide = Float;
  using operand = Float;
  static Float discriminant(Float a, Float b, Float c) {
    const Float rounded = b * b - 4 * a * c;
    const Float least = from_ordinal<Float>(1);
    // Where every coefficient lies from 2^-4000 to 2^4000 (or is zero),
    // nothing leaves the normal range, and b*b and (4a)*c are each rounded
    // once: rounding is monotonic, so b^2 > 4ac gives b*b >= 4ac rounded,
    // and their rounded difference, where it is not zero, has the exact
    // one's sign. The range is checked on the places (integers), as the
    // software formats compare slowly.
    using place = typename binary_format<Float>::bits;
    constexpr int bias = binary_format<Float>::bias;
    constexpr int shift = binary_format<Float>::fraction_bits;
    const auto in_range = [](Float x) {
      const place k = ordinal_of(x);
      return k == place{0} ||
             (!(k < static_cast<place>(bias - 4000) << shift) &&
              k < static_cast<place>(bias + 4000) << shift);
    };
    if (rounded != 0 && in_range(a) && in_range(b) && in_range(c))
      return rounded;
    const int exact_sign = exact_equation(a, b, c).discriminant_sign;
    if (exact_sign == 0)
      return 0;
    if (exact_sign > 0)
      return rounded > 0 ? rounded : least;
    return rounded < 0 ? rounded : -least;
  }
};

// Half of a proposal, exactly.
template <class Wide> Wide half(Wide x) { return x / Wide{2.0}; }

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
            sqrt(-discriminant) / (two * operand{a < 0 ? -a : a})};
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
  if constexpr (std::is_same_v<wide, Float>) {
    return false;
  } else if constexpr (is_double_double<wide>) {
    using base = typename wide::base;
    const base margin =
        std::fabs(proposal.hi) * static_cast<base>(Proposer::error);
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
  // The exact equation once, for the roots that need it.
  std::optional<equation<Float>> exact;
  const auto whole = [&] {
    if (!exact)
      exact = exact_equation(a, b, c);
    return *exact;
  };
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
          real_part.of = part::real;
          return real_part;
        },
        x1);
    Float magnitude;
    round_root<Proposer>(
        proposed.x2, 1,
        [&] {
          equation<Float> imaginary_part = whole();
          imaginary_part.of = part::imaginary;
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

#if QUADRATIC_WIDE_LONG_DOUBLE
// long double's roots: where it is the x87 format, proposed in pairs of
// long doubles within their range, and in the format itself elsewhere, as
// binary128's are.
inline roots solve(long double a, long double b, long double c, long double &x1,
                   long double &x2, bool complex) {
  if constexpr (!binary_format<long double>::explicit_integer_bit) {
    return solve_as(proposed_in_format<long double>{}, a, b, c, x1, x2,
                    complex);
  } else {
    using pairs = proposed_in_double_double_by<dekker_halves, long double>;
    if (pairs::holds(a, b, c))
      return solve_as(pairs{}, a, b, c, x1, x2, complex);
    return solve_as(proposed_in_format<long double>{}, a, b, c, x1, x2,
                    complex);
  }
}
#endif

#if QUADRATIC_HAS_BINARY128 && !QUADRATIC_BINARY128_IS_LONG_DOUBLE
inline roots solve(binary128 a, binary128 b, binary128 c, binary128 &x1,
                   binary128 &x2, bool complex) {
  return solve_as(proposed_in_format<binary128>{}, a, b, c, x1, x2, complex);
}
#endif

} // namespace accurate
