// The exact arithmetic's integers and fractions to GMP's and back, and
// operands made of long runs of 0 and 1 bits, as GMP's own tests make
// them, so that the rare branches run on purpose.
#pragma once

#include "arithmetic/exact_integer.h"
#include "arithmetic/exact_numbers.h"

#include <gmpxx.h>

#include <cfloat>
#include <cmath>
#include <random>

inline mpz_class to_gmp(const exact::integer &x) {
  mpz_class value;
  mpz_import(value.get_mpz_t(), static_cast<std::size_t>(x.size), -1,
             sizeof x.limbs[0], 0, 0, x.limbs);
  return x.negative ? mpz_class(-value) : value;
}

inline exact::integer from_gmp(const mpz_class &value) {
  exact::integer x = exact::integer::zero();
  std::size_t count = 0;
  mpz_export(x.limbs, &count, -1, sizeof x.limbs[0], 0, 0, value.get_mpz_t());
  x.size = static_cast<int>(count);
  x.negative = value < 0;
  return x;
}

inline mpq_class to_gmp(const exact::rational &x) {
  mpq_class value(to_gmp(x.numerator), to_gmp(x.denominator));
  value.canonicalize();
  return value;
}

// A finite long double, exactly.
inline mpq_class to_gmp(long double x) {
  static_assert(LDBL_MANT_DIG <= 64, "the significand fits 64 bits");
  int exponent;
  const long double fraction = std::frexp(std::fabs(x), &exponent);
  const auto significand =
      static_cast<unsigned long long>(std::ldexp(fraction, 64));
  mpz_class m;
  mpz_import(m.get_mpz_t(), 1, 1, sizeof significand, 0, 0, &significand);
  mpq_class value(m);
  if (exponent - 64 >= 0)
    mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(),
                 static_cast<mp_bitcnt_t>(exponent - 64));
  else
    mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(),
                 static_cast<mp_bitcnt_t>(64 - exponent));
  return std::signbit(x) ? mpq_class(-value) : value;
}

class Operands {
public:
  explicit Operands(std::uint64_t seed) : engine(seed) {}

  // Up to `most_bits` bits in runs of 0s and 1s of random lengths.
  mpz_class magnitude(int most_bits) {
    const int bits =
        static_cast<int>(engine() % static_cast<unsigned>(most_bits + 1));
    mpz_class value = 0;
    for (int at = 0; at < bits;) {
      const int run = 1 + static_cast<int>(engine() % 64);
      const bool ones = engine() & 1;
      for (int i = 0; i < run && at < bits; ++i, ++at)
        if (ones)
          mpz_setbit(value.get_mpz_t(), static_cast<mp_bitcnt_t>(at));
    }
    return value;
  }
  mpz_class any(int most_bits) {
    const mpz_class value = magnitude(most_bits);
    return engine() & 1 ? mpz_class(-value) : value;
  }
  mpz_class nonzero(int most_bits) {
    for (;;)
      if (mpz_class value = any(most_bits); value != 0)
        return value;
  }
  int below(int n) {
    return static_cast<int>(engine() % static_cast<unsigned>(n));
  }

private:
  std::mt19937_64 engine;
};
