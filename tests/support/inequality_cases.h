// inequality_cases: generated quadratics of every shape, their real roots
// integers, fractions or radicals, two, a double one or none, a of either
// sign; lines and constants too: the normal forms of the inequalities'
// tests, each with what it is.
#pragma once

#include "support/gmp_integers.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace inequality_cases {

struct Case {
  mpq_class a, b, c;
  std::string shape;
};

// A rational of up to `bits` bits above and below, an integer half the
// time.
inline mpq_class rational_of(Operands &random, int bits) {
  mpq_class q(random.any(bits),
              random.below(2) ? mpz_class(1) : abs(random.nonzero(bits)));
  q.canonicalize();
  return q;
}

inline mpq_class nonzero_rational(Operands &random, int bits) {
  for (;;)
    if (mpq_class q = rational_of(random, bits); q != 0)
      return q;
}

// `rounds` of each shape, now and then of numbers past 64 bits.
inline std::vector<Case> generated(std::uint64_t seed, int rounds,
                                   int small_bits = 12, int large_bits = 300) {
  Operands random(seed);
  std::vector<Case> cases;
  for (int i = 0; i < rounds; ++i) {
    const int bits = i % 10 == 9 ? large_bits : small_bits;
    const mpq_class a = nonzero_rational(random, bits);
    const mpq_class r1 = rational_of(random, bits),
                    r2 = rational_of(random, bits);
    // a(x - r1)(x - r2): two rational roots, or a double one.
    if (r1 != r2)
      cases.push_back({a, -a * (r1 + r2), a * r1 * r2, "two rational roots"});
    cases.push_back({a, -2 * a * r1, a * r1 * r1, "a double root"});
    // a((x - r1)^2 - k), k not a square: r1 -+ sqrt(k); and
    // a((x - r1)^2 + k): no real root.
    mpq_class k = abs(nonzero_rational(random, bits));
    if (mpz_perfect_square_p(k.get_num().get_mpz_t()) &&
        mpz_perfect_square_p(k.get_den().get_mpz_t()))
      k *= 2;
    cases.push_back({a, -2 * a * r1, a * (r1 * r1 - k), "two radical roots"});
    cases.push_back({a, -2 * a * r1, a * (r1 * r1 + k), "no real root"});
    cases.push_back({0, a, r1, "a line"});
    cases.push_back({0, 0, r1, "a constant"});
  }
  cases.push_back({0, 0, 0, "zero"});
  return cases;
}

} // namespace inequality_cases
