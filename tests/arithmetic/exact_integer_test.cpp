// The exact arithmetic's integers, each operation against GMP's: on
// operands made of long runs of 0 and 1 bits, of every sign and of sizes
// from none to hundreds of limbs, so that carries run the whole length and
// division's rare steps (a quotient digit estimated one too high, and
// taken back by adding the divisor again) are reached; and on fixtures
// that reach them for certain.

#include "arithmetic/exact_integer.h"
#include "support/gmp_integers.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using exact::integer;

#define EXPECT_SAME(integer_value, gmp_value, ...)                             \
  EXPECT_EQ(to_gmp(integer_value), gmp_value) << __VA_ARGS__

TEST(ExactInteger, SumsDifferencesAndProductsAreGMPs) {
  Operands g(20261220);
  for (int i = 0; i < 20'000; ++i) {
    const mpz_class x = g.any(3000), y = g.any(i % 4 == 0 ? 64 : 3000);
    const integer a = from_gmp(x), b = from_gmp(y);
    const std::string shown = x.get_str(16) + ", " + y.get_str(16);
    ASSERT_EQ(to_gmp(a), x);
    EXPECT_SAME(a + b, x + y, shown);
    EXPECT_SAME(a - b, x - y, shown);
    EXPECT_SAME(a * b, x * y, shown);
    EXPECT_EQ(exact::compare(a, b), sgn(x - y)) << shown;
    EXPECT_EQ(exact::compare_magnitudes(a, b), sgn(abs(x) - abs(y))) << shown;
    EXPECT_EQ(a.bit_length(),
              x == 0 ? 0 : static_cast<int>(mpz_sizeinbase(x.get_mpz_t(), 2)))
        << shown;
    const int bits = g.below(200);
    const mpz_class magnitude_x = abs(x);
    EXPECT_SAME(exact::shifted_left(exact::magnitude(a), bits),
                mpz_class(magnitude_x << bits), shown);
    EXPECT_SAME(exact::shifted_right(exact::magnitude(a), bits),
                mpz_class(magnitude_x >> bits), shown);
  }
}

// |x| = q |y| + r with 0 <= r < |y|, as GMP's truncating division gives
// for magnitudes.
void expect_division(const mpz_class &x, const mpz_class &y) {
  integer quotient, remainder;
  exact::divide(from_gmp(x), from_gmp(y), quotient, remainder);
  mpz_class q, r;
  mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), mpz_class(abs(x)).get_mpz_t(),
              mpz_class(abs(y)).get_mpz_t());
  const std::string shown = x.get_str(16) + " / " + y.get_str(16);
  EXPECT_SAME(quotient, q, shown);
  EXPECT_SAME(remainder, r, shown);
}

TEST(ExactInteger, DivisionIsGMPs) {
  Operands g(20261220);
  for (int i = 0; i < 40'000; ++i) {
    mpz_class y = g.any(i % 3 == 0 ? 40 : 1500);
    if (y == 0)
      y = 1;
    // Dividends a little longer than the divisor, and much longer.
    const int size = static_cast<int>(mpz_sizeinbase(y.get_mpz_t(), 2));
    const mpz_class x = g.any(i % 2 == 0 ? size + 100 : 2 * size + 200);
    expect_division(x, y);
  }
}

// Divisions whose quotient digit, estimated from the top limbs, is still
// one too high after the two-limb correction, so that the divisor is
// added back: by 2^95 + 1 (in base 2^32, most significant first,
// 80000000 00000000 00000001), dividends of 2^127 and of 2^127 - 2^95 +
// 2^63.
TEST(ExactInteger, DivisionTakesBackADigitOneTooHigh) {
  const auto from_limbs = [](std::initializer_list<std::uint32_t> limbs) {
    mpz_class value = 0;
    for (const std::uint32_t limb : limbs)
      value = value * mpz_class("4294967296") + limb;
    return value;
  };
  const mpz_class divisor = from_limbs({0x80000000, 0x00000000, 0x00000001});
  for (const mpz_class &dividend :
       {from_limbs({0x80000000, 0x00000000, 0x00000000, 0x00000000}),
        from_limbs({0x7fffffff, 0x80000000, 0x00000000, 0x00000000})}) {
    expect_division(dividend, divisor);
    expect_division(-dividend, divisor);
  }
}

TEST(ExactInteger, GcdAndSquareRootAreGMPs) {
  Operands g(20261220);
  for (int i = 0; i < 5'000; ++i) {
    const mpz_class common = g.magnitude(300) + 1;
    const mpz_class x = g.any(1000) * common, y = g.any(1000) * common;
    const std::string shown = x.get_str(16) + ", " + y.get_str(16);
    mpz_class expected;
    mpz_gcd(expected.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    EXPECT_SAME(exact::gcd(from_gmp(x), from_gmp(y)), expected, shown);
    const mpz_class n = abs(x);
    mpz_class root;
    mpz_sqrt(root.get_mpz_t(), n.get_mpz_t());
    EXPECT_SAME(exact::square_root(from_gmp(n)), root, shown);
  }
}

} // namespace
