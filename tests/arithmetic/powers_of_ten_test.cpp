// The table of powers of ten, recomputed with GMP's exact integers: each
// entry is 10^q cut to 64 bits, its top bit set, and exact where nothing
// was cut, and the 64 bits after them are those of 10^q cut to 128.

#include "arithmetic/powers_of_ten.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

namespace {

// x * 2^exponent as an exact fraction.
mpq_class times_power_of_two(const mpz_class &x, int exponent) {
  mpz_class power = 1;
  mpz_mul_2exp(power.get_mpz_t(), power.get_mpz_t(),
               static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
  mpq_class value = exponent < 0 ? mpq_class(x, power) : mpq_class(x * power);
  value.canonicalize();
  return value;
}

TEST(PowersOfTen, EachIsTheExactPowerCutTo64And128Bits) {
  for (int q = powers_of_ten::smallest; q <= powers_of_ten::largest; ++q) {
    SCOPED_TRACE(q);
    const powers_of_ten::power &power = powers_of_ten::of(q);
    ASSERT_NE(power.significand >> 63, 0u);
    mpz_class ten_to_n = 1;
    mpz_ui_pow_ui(ten_to_n.get_mpz_t(), 10,
                  static_cast<unsigned>(q < 0 ? -q : q));
    const mpq_class exact =
        q < 0 ? mpq_class(1, ten_to_n) : mpq_class(ten_to_n);
    const mpz_class significand(std::to_string(power.significand));
    const mpq_class low = times_power_of_two(significand, power.exponent);
    const mpq_class high = times_power_of_two(significand + 1, power.exponent);
    EXPECT_LE(low, exact);
    EXPECT_LT(exact, high);
    EXPECT_EQ(power.exact, low == exact);
    const mpz_class longer =
        significand * mpz_class("18446744073709551616") + // 2^64
        mpz_class(std::to_string(power.lower));
    EXPECT_LE(times_power_of_two(longer, power.exponent - 64), exact);
    EXPECT_LT(exact, times_power_of_two(longer + 1, power.exponent - 64));
  }
}

} // namespace
