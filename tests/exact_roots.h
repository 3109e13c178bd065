// exact_roots: the roots of a*x^2 + b*x + c = 0 for float coefficients,
// each rounded once to a float, computed independently of the program:
// GMP's integers, an integer square root with its remainder, and a
// rounding of the exact quotient done here. The reference for the
// correctly rounded roots, in their test and their fuzz target.
#pragma once

#include "roots.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace exact_roots {

inline std::uint32_t bits_of(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// value * 2^149, an integer for every float.
inline mpz_class scaled(float value) {
  const std::uint32_t bits = bits_of(value);
  const int biased = static_cast<int>(bits >> 23 & 0xff);
  mpz_class n = (bits & 0x7fffff) | (biased != 0 ? 1u << 23 : 0);
  mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), (biased != 0 ? biased : 1) - 1);
  return (bits >> 31) != 0 ? mpz_class(-n) : n;
}

inline constexpr int precision = 400; // bits below the point of r * 2^precision

// (-B + s*sqrt(D)) / (2A) rounded to a float, with the coefficients
// scaled by 2^149 (the scale cancels out of the root).
inline float expected_root(const mpz_class &A, const mpz_class &B,
                           const mpz_class &D, int s) {
  // sqrt(D * 4^precision) = S + theta, 0 <= theta < 1, theta > 0 unless
  // the remainder is zero.
  mpz_class S, remainder, radicand = D;
  mpz_mul_2exp(radicand.get_mpz_t(), radicand.get_mpz_t(), 2 * precision);
  mpz_sqrtrem(S.get_mpz_t(), remainder.get_mpz_t(), radicand.get_mpz_t());
  const bool irrational = remainder != 0;
  // r * 2^precision = (N + e*theta) / den, den > 0.
  mpz_class N = -B, den = 2 * A;
  mpz_mul_2exp(N.get_mpz_t(), N.get_mpz_t(), precision);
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
    return 0.0f;
  // |r| * 2^precision = G + phi, 0 <= phi < 1, phi > 0 exactly when
  // inexact.
  const bool negative = floor_part < 0;
  mpz_class G =
      negative ? mpz_class(-floor_part - (inexact ? 1 : 0)) : floor_part;
  const int length = static_cast<int>(mpz_sizeinbase(G.get_mpz_t(), 2));
  const int top = length - 1 - precision;
  const int kept_bits = top >= -126 ? 24 : top + 150;
  const int dropped = length - kept_bits;
  mpz_class kept, lost;
  mpz_fdiv_q_2exp(kept.get_mpz_t(), G.get_mpz_t(), dropped);
  mpz_fdiv_r_2exp(lost.get_mpz_t(), G.get_mpz_t(), dropped);
  mpz_class half = 1;
  mpz_mul_2exp(half.get_mpz_t(), half.get_mpz_t(), dropped - 1);
  if (lost > half || (lost == half && (inexact || mpz_odd_p(kept.get_mpz_t()))))
    kept += 1;
  // kept * 2^(top - kept_bits + 1), exact in double.
  const double magnitude = std::ldexp(kept.get_d(), top - kept_bits + 1);
  const float root =
      magnitude >= 0x1p128 ? INFINITY : static_cast<float>(magnitude);
  return negative ? -root : root;
}

struct Expected {
  roots found;
  float x1, x2;
};

// With a negative discriminant, the real part -B/2A and the imaginary
// part of the root with +i, sqrt(-D)/2A.
inline Expected expected_solution(float a, float b, float c) {
  const mpz_class A = scaled(a), B = scaled(b), C = scaled(c);
  const mpz_class D = B * B - 4 * A * C;
  if (D < 0) {
    const float imaginary = expected_root(abs(A), 0, -D, 1);
    return {roots::complex_pair, expected_root(A, B, 0, 1),
            A < 0 ? -imaginary : imaginary};
  }
  if (D == 0)
    return {roots::one, expected_root(A, B, D, 1), 0};
  return {roots::two, expected_root(A, B, D, -1), expected_root(A, B, D, 1)};
}

} // namespace exact_roots
