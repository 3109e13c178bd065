// radical_reference: the roots of a*x^2 + b*x + c = 0 for rational
// coefficients in radical form, and their values rounded to N digits,
// computed with GMP's rationals and integers, independently of the
// program: the reference for the exact arithmetic, in its test and its
// fuzz target.
#pragma once

#include "solving/roots.h"

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace radical_reference {

// The primes below 10^6, by a sieve.
inline const std::vector<unsigned> &small_primes() {
  static const std::vector<unsigned> primes = [] {
    std::vector<bool> composite(1'000'000);
    std::vector<unsigned> found;
    for (unsigned n = 2; n < composite.size(); ++n)
      if (!composite[n]) {
        found.push_back(n);
        for (std::uint64_t m = std::uint64_t{n} * n; m < composite.size();
             m += n)
          composite[m] = true;
      }
    return found;
  }();
  return primes;
}

struct Form {
  mpz_class p, q, r, s; // (p + q*sqrt(r))/s, i before the root if complex
};

struct Expected {
  roots found;
  Form x1, x2;
  mpz_class discriminant; // of the equation in integers without a common factor
};

inline Form lowest(mpz_class p, mpz_class q, const mpz_class &r, mpz_class s,
                   bool complex) {
  if (!complex && r == 1) {
    p += q;
    q = 0;
  }
  if (s < 0) {
    p = -p;
    q = -q;
    s = -s;
  }
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
  mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), s.get_mpz_t());
  return {p / g, q / g, r, s / g};
}

// The rule the program documents: every square of a prime below 10^6
// taken out, then what is left taken out where it is a square.
inline void split_squares(mpz_class m, mpz_class &f, mpz_class &r) {
  f = 1;
  r = 1;
  for (unsigned p : small_primes()) {
    const unsigned long square = static_cast<unsigned long>(p) * p;
    if (cmp(m, square) < 0)
      break; // m is 1 or a prime
    if (mpz_divisible_ui_p(m.get_mpz_t(), p) == 0)
      continue;
    while (mpz_divisible_ui_p(m.get_mpz_t(), square) != 0) {
      m /= square;
      f *= p;
    }
    if (mpz_divisible_ui_p(m.get_mpz_t(), p) != 0) {
      m /= p;
      r *= p;
    }
  }
  if (mpz_perfect_square_p(m.get_mpz_t()) != 0) {
    mpz_class root;
    mpz_sqrt(root.get_mpz_t(), m.get_mpz_t());
    f *= root;
  } else {
    r *= m;
  }
}

inline Expected reference(const mpq_class &a, const mpq_class &b,
                          const mpq_class &c) {
  mpz_class l;
  mpz_lcm(l.get_mpz_t(), a.get_den_mpz_t(), b.get_den_mpz_t());
  mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), c.get_den_mpz_t());
  mpz_class A = a.get_num() * (l / a.get_den());
  mpz_class B = b.get_num() * (l / b.get_den());
  mpz_class C = c.get_num() * (l / c.get_den());
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), A.get_mpz_t(), B.get_mpz_t());
  mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), C.get_mpz_t());
  A /= g;
  B /= g;
  C /= g;
  const mpz_class D = B * B - 4 * A * C;
  if (D == 0)
    return {roots::one, lowest(-B, 0, 1, 2 * A, false), {}, D};
  mpz_class f, r;
  split_squares(abs(D), f, r);
  const bool complex = D < 0;
  return {complex ? roots::complex_pair : roots::two,
          lowest(-B, -f, r, 2 * A, complex), lowest(-B, f, r, 2 * A, complex),
          D};
}

// The sign of (p + q*sqrt(r))/s - n/d, s and d positive.
inline int compare_with(const Form &x, const mpz_class &n, const mpz_class &d) {
  const mpz_class u = x.p * d - n * x.s, v = x.q * d;
  if (v == 0 || x.r == 0)
    return sgn(u);
  if (u == 0 || sgn(u) == sgn(v))
    return u == 0 ? sgn(v) : sgn(u);
  const int larger = cmp(u * u, v * v * x.r);
  return larger > 0 ? sgn(u) : sgn(v);
}

// The value of x rounded once to `count` digits: digits without trailing
// zeros and the weight of the first, found from a long approximation and
// settled by exact comparisons with the midpoints around it.
inline std::pair<std::string, int> rounded(const Form &x, int count) {
  if (x.p == 0 && x.q == 0)
    return {"0", 0};
  // Enough bits for `count` digits after the cancellation of p against
  // q*sqrt(r): p^2 - q^2 r is at least 1, so at most p^2's bits are lost.
  const auto bits = [](const mpz_class &n) {
    return static_cast<mp_bitcnt_t>(mpz_sizeinbase(n.get_mpz_t(), 2));
  };
  mpf_class value(0, 2 * (bits(x.p) + bits(x.q) + bits(x.r)) +
                         4 * static_cast<mp_bitcnt_t>(count) + 128);
  mpf_class root(x.r, value.get_prec());
  value = (mpf_class(x.p, value.get_prec()) +
           mpf_class(x.q, value.get_prec()) * sqrt(root)) /
          mpf_class(x.s, value.get_prec());
  const bool negative = value < 0;
  value = abs(value);
  mp_exp_t point;
  std::string digits = value.get_str(point, 10, count);
  digits.resize(count, '0');
  mpz_class m(digits);
  int weight = static_cast<int>(point) - count; // of m's last digit
  Form magnitude = x;
  if (negative) {
    magnitude.p = -x.p;
    magnitude.q = -x.q;
  }
  // m * 10^weight, as n / d.
  const auto at = [&](const mpz_class &units, int w, mpz_class &n,
                      mpz_class &d) {
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned>(w < 0 ? -w : w));
    n = w >= 0 ? mpz_class(units * ten) : units;
    d = w >= 0 ? mpz_class(1) : ten;
  };
  for (;;) {
    mpz_class n, d;
    at(2 * m - 1, weight, n, d); // the midpoint below, twice over
    d *= 2;
    const int below = compare_with(magnitude, n, d);
    at(2 * m + 1, weight, n, d);
    d *= 2;
    const int above = compare_with(magnitude, n, d);
    if (below < 0 || (below == 0 && m % 2 != 0)) {
      m -= 1;
    } else if (above > 0 || (above == 0 && m % 2 != 0)) {
      m += 1;
    } else {
      break;
    }
  }
  std::string text = m.get_str();
  const int point_of_first = weight + static_cast<int>(text.size()) - 1;
  while (text.size() > 1 && text.back() == '0')
    text.pop_back();
  return {(negative ? "-" : "") + text, point_of_first};
}

// a*x^2 + b*x + c at x = (p + q*sqrt(r))/s, or with i before the root:
// its rational part and the part with the root, both zero for a root.
inline bool solves(const mpq_class &a, const mpq_class &b, const mpq_class &c,
                   const Form &x, bool complex) {
  mpq_class p(x.p, x.s), q(x.q, x.s);
  p.canonicalize();
  q.canonicalize();
  const mpq_class r = complex ? mpq_class(-x.r) : mpq_class(x.r);
  const mpq_class rational = a * (p * p + q * q * r) + b * p + c;
  const mpq_class with_root = a * 2 * p * q + b * q;
  return rational == 0 && with_root == 0;
}

} // namespace radical_reference
