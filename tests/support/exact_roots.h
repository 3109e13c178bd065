// exact_roots: the roots of a*x^2 + b*x + c = 0 for float or double
// coefficients, each rounded once to the format, computed independently of
// the program:
// GMP's integers, an integer square root with its remainder, and a
// rounding of the exact quotient done here. The reference for the
// correctly rounded roots, in their test and their fuzz target.
#pragma once

#include "support/test_math.h"

#include "solving/roots.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace exact_roots {

template <class Float> using limits = test_math::limits<Float>;

// The bytes a value is stored in (an x87 long double's ten, not its
// padding), as one or two integers.
template <class Float> auto bits_of(Float value) {
  if constexpr (sizeof(Float) <= 8) {
    std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t> bits;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  } else {
    std::uint64_t words[2] = {0, 0};
    std::memcpy(words, &value, limits<Float>::digits == 64 ? 10 : 16);
    return std::make_pair(words[0], words[1]);
  }
}

// A whole number below 2^128, exactly, to GMP and back (below 2^digits).
template <class Float> mpz_class whole_to_gmp(Float whole) {
  static_assert(sizeof(unsigned long) == 8, "GMP's limbs of 64 bits");
  const Float two_64 = test_math::ldexp(Float{1}, 64);
  const auto high = static_cast<unsigned long>(whole / two_64);
  const auto low = static_cast<unsigned long>(whole - high * two_64);
  mpz_class n = high;
  mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), 64);
  return n + low;
}
template <class Float> Float whole_from_gmp(const mpz_class &n) {
  mpz_class high, low;
  mpz_fdiv_q_2exp(high.get_mpz_t(), n.get_mpz_t(), 64);
  mpz_fdiv_r_2exp(low.get_mpz_t(), n.get_mpz_t(), 64);
  return test_math::ldexp(static_cast<Float>(high.get_ui()), 64) +
         static_cast<Float>(low.get_ui());
}

// The least subnormal is 2^least_exponent.
template <class Float>
constexpr int least_exponent =
    limits<Float>::min_exponent - limits<Float>::digits;

// value * 2^-least_exponent, an integer for every value of the format.
template <class Float> mpz_class scaled(Float value) {
  int exponent;
  const Float fraction = test_math::frexp(test_math::fabs(value), &exponent);
  // The significand as a whole number, exact in a double.
  mpz_class n = whole_to_gmp(test_math::ldexp(fraction, limits<Float>::digits));
  // A subnormal's significand has fewer bits: the shift is then to the
  // right, over zeros.
  const int shift = exponent - limits<Float>::digits - least_exponent<Float>;
  if (shift >= 0)
    mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), shift);
  else
    mpz_fdiv_q_2exp(n.get_mpz_t(), n.get_mpz_t(), -shift);
  return test_math::signbit(value) ? mpz_class(-n) : n;
}

// Bits below the point of r * 2^precision: enough for the smallest root
// of all, the least subnormal over the largest value, with the format's
// bits and some to spare.
template <class Float>
constexpr int precision = limits<Float>::max_exponent - least_exponent<Float> +
                          limits<Float>::digits + 50;

// (-B + s*sqrt(D)) / (2A) rounded to the format, with the coefficients
// scaled by 2^-least_exponent (the scale cancels out of the root).
template <class Float>
Float expected_root(const mpz_class &A, const mpz_class &B, const mpz_class &D,
                    int s) {
  constexpr int bits_below = precision<Float>;
  // sqrt(D * 4^bits_below) = S + theta, 0 <= theta < 1, theta > 0 unless
  // the remainder is zero.
  mpz_class S, remainder, radicand = D;
  mpz_mul_2exp(radicand.get_mpz_t(), radicand.get_mpz_t(), 2 * bits_below);
  mpz_sqrtrem(S.get_mpz_t(), remainder.get_mpz_t(), radicand.get_mpz_t());
  const bool irrational = remainder != 0;
  // r * 2^bits_below = (N + e*theta) / den, den > 0.
  mpz_class N = -B, den = 2 * A;
  mpz_mul_2exp(N.get_mpz_t(), N.get_mpz_t(), bits_below);
  N += s * S;
  int e = s;
  if (den < 0) {
    N = -N;
    den = -den;
    e = -e;
  }
  mpz_class floor_part, rest;
  mpz_fdiv_qr(floor_part.get_mpz_t(), rest.get_mpz_t(), N.get_mpz_t(),
              den.get_mpz_t());
  if (irrational && e < 0 && rest == 0)
    floor_part -= 1;
  const bool inexact = irrational || rest != 0;
  if (floor_part == 0 && !inexact)
    return 0;
  // |r| * 2^bits_below = G + phi, 0 <= phi < 1, phi > 0 exactly when
  // inexact.
  const bool negative = floor_part < 0;
  mpz_class G =
      negative ? mpz_class(-floor_part - (inexact ? 1 : 0)) : floor_part;
  const int length = static_cast<int>(mpz_sizeinbase(G.get_mpz_t(), 2));
  const int top = length - 1 - bits_below;
  // The leading bit of the least normal value is 2^(min_exponent - 1).
  const int kept_bits = top >= limits<Float>::min_exponent - 1
                            ? limits<Float>::digits
                            : top - least_exponent<Float> + 1;
  const int dropped = length - kept_bits;
  mpz_class kept, lost;
  mpz_fdiv_q_2exp(kept.get_mpz_t(), G.get_mpz_t(), dropped);
  mpz_fdiv_r_2exp(lost.get_mpz_t(), G.get_mpz_t(), dropped);
  mpz_class half = 1;
  mpz_mul_2exp(half.get_mpz_t(), half.get_mpz_t(), dropped - 1);
  if (lost > half || (lost == half && (inexact || mpz_odd_p(kept.get_mpz_t()))))
    kept += 1;
  // kept * 2^(top - kept_bits + 1): kept is exact in the format, and the
  // scaling is exact or overflows to infinity.
  const Float root =
      test_math::ldexp(whole_from_gmp<Float>(kept), top - kept_bits + 1);
  return negative ? -root : root;
}

template <class Float> struct Expected {
  roots found;
  Float x1, x2;
};

// With a negative discriminant, the real part -B/2A and the imaginary
// part of the root with +i, sqrt(-D)/2A.
template <class Float>
Expected<Float> expected_solution(Float a, Float b, Float c) {
  const mpz_class A = scaled(a), B = scaled(b), C = scaled(c);
  const mpz_class D = B * B - 4 * A * C;
  if (D < 0) {
    const Float imaginary = expected_root<Float>(abs(A), 0, -D, 1);
    return {roots::complex_pair, expected_root<Float>(A, B, 0, 1),
            A < 0 ? -imaginary : imaginary};
  }
  if (D == 0)
    return {roots::one, expected_root<Float>(A, B, D, 1), 0};
  return {roots::two, expected_root<Float>(A, B, D, -1),
          expected_root<Float>(A, B, D, 1)};
}

} // namespace exact_roots
