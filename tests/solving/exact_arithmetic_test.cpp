// The exact arithmetic against a reference of GMP's rationals and
// integers (radical_reference.h), on generated equations typed as decimals,
// fractions and hexadecimal constants: each root's form in lowest terms,
// its approximation, rounded once, and the form put back into the
// equation, which must give zero exactly.

#include "number_text/exact_reader.h"
#include "number_text/radical_writer.h"
#include "solving/radical_roots.h"
#include "support/radical_reference.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace radical_reference;

mpz_class to_mpz(const exact::integer &x) {
  static char text[exact::most_decimal_digits + 2];
  char *end = exact::decimal_text(x, text);
  *end = '\0';
  mpz_class value(text);
  return x.negative ? mpz_class(-value) : value;
}

// A coefficient's text, in one of the ways it may be typed: a decimal
// with or without a point and an exponent, a fraction, an integer, a
// hexadecimal integer.
std::string typed(const mpq_class &value, std::mt19937_64 &random) {
  const mpz_class &n = value.get_num(), &d = value.get_den();
  const std::string sign = n < 0 ? "-" : "";
  mpz_class rest = d;
  int twos = 0, fives = 0;
  for (; rest % 2 == 0; rest /= 2)
    ++twos;
  for (; rest % 5 == 0; rest /= 5)
    ++fives;
  if (rest == 1 && random() % 2 == 0) {
    // |n| / d = digits * 10^-t
    const int t = std::max(twos, fives);
    mpz_class digits = abs(n);
    for (int i = twos; i < t; ++i)
      digits *= 2;
    for (int i = fives; i < t; ++i)
      digits *= 5;
    std::string text = digits.get_str();
    // A point `shift` digits from the right, and the exponent left over.
    const int shift = static_cast<int>(random() % text.size());
    if (shift > 0)
      text.insert(text.size() - static_cast<std::size_t>(shift), ".");
    const int exponent = shift - t;
    if (exponent != 0 || random() % 2 == 0)
      text += (random() % 2 ? "e" : "E") + std::to_string(exponent);
    return sign + text;
  }
  if (d == 1 && random() % 3 == 0)
    return sign + "0x" + mpz_class(abs(n)).get_str(16);
  if (d == 1 && random() % 2 == 0)
    return n.get_str();
  return n.get_str() + "/" + d.get_str();
}

exact::integer exact_integer(const mpz_class &value) {
  exact::integer x = exact::integer::zero();
  for (char digit : mpz_class(abs(value)).get_str())
    exact::multiply_add(x, 10, static_cast<unsigned>(digit - '0'));
  x.negative = value < 0;
  return x;
}

class Generator {
public:
  std::mt19937_64 random{20261217};

  mpz_class integer_of(int bits) {
    mpz_class x = 0;
    for (int i = 0; i < bits; i += 32)
      x = x * 4294967296u + static_cast<unsigned>(random());
    x %= mpz_class(1) << bits;
    return x;
  }
  mpq_class fraction(int numerator_bits, int denominator_bits) {
    mpq_class x(integer_of(numerator_bits) * (random() % 2 ? 1 : -1),
                integer_of(denominator_bits) + 1);
    x.canonicalize();
    return x;
  }
  // A decimal: digits * 10^exponent.
  mpq_class decimal(int digits, int low, int high) {
    mpz_class n = 0;
    for (int i = 0; i < digits; ++i)
      n = n * 10 + static_cast<unsigned>(random() % 10);
    const int exponent = low + static_cast<int>(random() % (high - low + 1));
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10,
                  static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
    mpq_class x = exponent >= 0 ? mpq_class(n * ten) : mpq_class(n, ten);
    x.canonicalize();
    return random() % 2 ? x : mpq_class(-x);
  }
  unsigned prime(bool large) {
    const auto &primes = small_primes();
    if (!large)
      return primes[random() % 200];
    static const unsigned beyond[] = {1000003, 1000033,  1000037,
                                      1299709, 15485863, 2147483647};
    return beyond[random() % 6];
  }
};

struct Equation {
  mpq_class a, b, c;
};

// x^2 + B x + C = 0 with B^2 - 4C = sign * f^2 * r, scaled by k.
Equation with_discriminant(Generator &g, const mpz_class &f, const mpz_class &r,
                           int sign) {
  mpz_class D = f * f * r;
  mpz_class B = g.integer_of(20);
  if ((D % 4 + 4) % 4 > 1 || (sign < 0 && (D % 4) != 0 && (D % 4) != 3))
    D *= 4;
  const mpz_class signed_d = sign * D;
  // B^2 = D (mod 4): B even where D is 0 mod 4, odd where it is 1.
  if (mpz_class((B * B - signed_d) % 4) != 0)
    B += 1;
  if (mpz_class((B * B - signed_d) % 4) != 0)
    D *= 4;
  const mpz_class C = (B * B - sign * D) / 4;
  const mpq_class k = g.fraction(30, 10);
  if (k == 0)
    return {1, mpq_class(B), mpq_class(C)};
  return {k, k * B, k * C};
}

const std::vector<std::pair<const char *, std::function<Equation(Generator &)>>>
    kinds = {{"rational roots",
              [](Generator &g) {
                const mpq_class r1 = g.fraction(20, 12),
                                r2 = g.fraction(20, 12);
                const mpq_class k = g.decimal(6, -5, 5);
                return Equation{k == 0 ? mpq_class(1) : k,
                                -(k == 0 ? 1 : k) * (r1 + r2),
                                (k == 0 ? 1 : k) * r1 * r2};
              }},
             {"decimal roots",
              [](Generator &g) {
                const mpq_class r1 = g.decimal(8, -12, 4),
                                r2 = g.decimal(8, -12, 4);
                return Equation{1, -(r1 + r2), r1 * r2};
              }},
             {"double roots",
              [](Generator &g) {
                const mpq_class r = g.fraction(30, 20), k = g.fraction(10, 10);
                const mpq_class a = k == 0 ? mpq_class(3) : k;
                return Equation{a, -2 * a * r, a * r * r};
              }},
             {"square factors of small primes",
              [](Generator &g) {
                mpz_class f = 1, r = 1;
                for (int i = static_cast<int>(g.random() % 4); i > 0; --i)
                  f *= g.prime(false);
                for (int i = 1 + static_cast<int>(g.random() % 3); i > 0; --i)
                  r *= g.prime(false);
                return with_discriminant(g, f, r, 1);
              }},
             {"square factors of large primes",
              [](Generator &g) {
                const mpz_class f = mpz_class(g.prime(true)) * g.prime(false);
                const mpz_class r = g.random() % 2 ? mpz_class(g.prime(false))
                                                   : mpz_class(g.prime(true));
                return with_discriminant(g, f, r, 1);
              }},
             {"complex roots",
              [](Generator &g) {
                mpz_class f = 1, r = 1;
                for (int i = static_cast<int>(g.random() % 3); i > 0; --i)
                  f *= g.prime(false);
                if (g.random() % 2)
                  r *= g.prime(g.random() % 4 == 0);
                return with_discriminant(g, f, r, -1);
              }},
             {"any coefficients", [](Generator &g) {
                return Equation{g.decimal(1 + g.random() % 12, -8, 8),
                                g.decimal(1 + g.random() % 12, -8, 8),
                                g.decimal(1 + g.random() % 12, -8, 8)};
              }}};

void expect_same_form(const exact::root &got, const Form &expected,
                      const std::string &shown) {
  EXPECT_EQ(to_mpz(got.p), expected.p) << shown;
  EXPECT_EQ(to_mpz(got.q), expected.q) << shown;
  if (expected.q != 0) {
    EXPECT_EQ(to_mpz(got.r), expected.r) << shown;
  }
  EXPECT_EQ(to_mpz(got.s), expected.s) << shown;
}

void expect_approximation(const Form &x, int count, const std::string &shown) {
  exact::decimal digits;
  bool negative;
  exact::approximation(exact_integer(x.p), exact_integer(x.q),
                       exact_integer(x.r), exact_integer(x.s), count, negative,
                       digits);
  const auto [text, point] = rounded(x, count);
  EXPECT_EQ((negative ? "-" : "") + std::string(digits.text, digits.count),
            text)
      << shown << " to " << count << " digits";
  EXPECT_EQ(digits.point, point) << shown << " to " << count << " digits";
}

// Reads a coefficient's text as the program's runs read it.
exact::rational read(const std::string &text) {
  exact::rational value;
  memory_text in{text.data(), text.data() + text.size()};
  EXPECT_EQ(exact::scan_number<grammar::decimal_or_hexadecimal>(in, value),
            reading::number)
      << text;
  EXPECT_EQ(in.peek(), no_byte) << text;
  return value;
}

mpq_class to_mpq(const exact::rational &x) {
  mpq_class value(to_mpz(x.numerator), to_mpz(x.denominator));
  value.canonicalize();
  return value;
}

TEST(ExactArithmetic, RootsAreTheReferencesAndSolveTheEquation) {
  Generator g;
  for (const auto &[kind, generate] : kinds) {
    SCOPED_TRACE(kind);
    std::map<roots, int> outcomes;
    for (int i = 0; i < 2000; ++i) {
      const Equation e = generate(g);
      if (e.a == 0)
        continue;
      const std::string texts[] = {typed(e.a, g.random), typed(e.b, g.random),
                                   typed(e.c, g.random)};
      const std::string shown = texts[0] + " " + texts[1] + " " + texts[2];
      const exact::rational a = read(texts[0]), b = read(texts[1]),
                            c = read(texts[2]);
      ASSERT_EQ(to_mpq(a), e.a) << shown;
      ASSERT_EQ(to_mpq(b), e.b) << shown;
      ASSERT_EQ(to_mpq(c), e.c) << shown;
      exact::integer delta;
      exact::root x1, x2;
      const roots found = exact::solve(a, b, c, delta, x1, x2, true);
      const Expected expected = reference(e.a, e.b, e.c);
      ++outcomes[found];
      ASSERT_EQ(found, expected.found) << shown;
      expect_same_form(x1, expected.x1, shown);
      const bool complex = found == roots::complex_pair;
      EXPECT_TRUE(solves(e.a, e.b, e.c, expected.x1, complex)) << shown;
      if (found != roots::one) {
        expect_same_form(x2, expected.x2, shown);
        EXPECT_TRUE(solves(e.a, e.b, e.c, expected.x2, complex)) << shown;
      }
      // Approximations of the real roots, or of each part of a complex
      // one, to a few counts of digits.
      const int count = i % 3 == 0 ? 6 : 1 + static_cast<int>(g.random() % 40);
      for (const Form *x : {&expected.x1, &expected.x2}) {
        if (found == roots::one && x == &expected.x2)
          break;
        if (!complex) {
          if (x->q != 0 || x->s != 1)
            expect_approximation(*x, count, shown);
          continue;
        }
        expect_approximation({x->p, 0, x->r, x->s}, count, shown);
        if (x->r == 1)
          expect_approximation({abs(x->q), 0, 1, x->s}, count, shown);
        else
          expect_approximation({0, abs(x->q), x->r, x->s}, count, shown);
      }
      if (HasFailure())
        return;
    }
    for (const auto &[found, count] : outcomes)
      std::cout << kind << ": " << count << " of kind "
                << static_cast<int>(found) << "\n";
  }
}

// Divisibility without division, against the remainder: odd divisors
// below 2^20, alone and four at a time, and numbers of one to six limbs,
// half of them multiples; and the table's primes and inverses.
TEST(ExactArithmetic, DividesAgreesWithTheRemainder) {
  std::mt19937_64 random(20261218);
  // The tables: every prime below 10^6 in order, each odd one with its
  // inverse modulo 2^32.
  const std::vector<unsigned> &primes = small_primes();
  const auto inverts = [](exact::trial_divisor d) {
    return static_cast<std::uint32_t>(d.value * d.inverse) == 1;
  };
  for (int i = 0; i < exact::small_prime_table::count; ++i) {
    const exact::trial_divisor prime = exact::primes_below_1000.primes[i];
    ASSERT_EQ(prime.value, primes[i]);
    ASSERT_TRUE(i == 0 || inverts(prime)) << prime.value;
  }
  const exact::prime_table &table = exact::primes_from_1000();
  ASSERT_EQ(exact::small_prime_table::count + table.count,
            static_cast<int>(primes.size()));
  std::uint32_t prime = exact::prime_table::before;
  for (int i = 0; i < table.count; ++i) {
    prime += 2 * std::uint32_t{table.half_gaps[i]};
    ASSERT_EQ(prime, primes[exact::small_prime_table::count + i]);
    ASSERT_TRUE(inverts({prime, table.inverses[i]})) << prime;
  }
  int multiples = 0;
  for (int i = 0; i < 200000; ++i) {
    const auto d = static_cast<std::uint32_t>(random() % (1 << 20)) | 1;
    exact::integer m = exact::integer::zero();
    for (int limb = static_cast<int>(random() % 6); limb >= 0; --limb)
      exact::multiply_add(m, static_cast<std::uint32_t>(random()));
    exact::multiply_add(m, static_cast<std::uint32_t>(random()) | 1);
    if (i % 2 == 0)
      exact::multiply_add(m, d);
    const bool expected = exact::remainder_small(m, d) == 0;
    multiples += expected ? 1 : 0;
    ASSERT_EQ(exact::divides(exact::with_inverse(d), m.limbs, m.size), expected)
        << d;
    // Beside three other divisors, in any of the four places.
    exact::trial_divisor four[4];
    for (auto &divisor : four)
      divisor = exact::with_inverse(
          static_cast<std::uint32_t>(random() % (1 << 20)) | 1);
    const int place = i % 4;
    four[place] = exact::with_inverse(d);
    const unsigned dividing = exact::divides_each(four, m.limbs, m.size);
    for (int k = 0; k < 4; ++k)
      ASSERT_EQ((dividing >> k & 1) != 0,
                exact::remainder_small(m, four[k].value) == 0)
          << four[k].value;
    if (m.size <= 2) {
      std::uint64_t bits = 0;
      for (int limb = m.size - 1; limb >= 0; --limb)
        bits = bits << 32 | m.limbs[limb];
      ASSERT_EQ(exact::divides(exact::with_inverse(d), bits), expected) << d;
    }
  }
  EXPECT_GT(multiples, 100000 - 1000);
}

// The 64-bit path on both sides of each of its limits: a numerator or
// denominator below 2^20, and each of the integer equation's coefficients
// below 2^30 once their common factor is out. Where it is taken, and where
// the exact integers are, the roots are the reference's.
TEST(ExactArithmetic, SixtyFourBitPathAtItsLimits) {
  struct Case {
    const char *a, *b, *c;
    bool in_64_bits;
  };
  // 32767 * 32769 = 2^30 - 1, and 32768 * 32768 = 2^30.
  std::vector<Case> cases = {
      {"32767", "1/32769", "1", true},
      {"32768", "1/32768", "1", false},
      {"-32767", "1/32769", "1", true},
      {"-32768", "1/32768", "1", false},
      {"1/32769", "32767", "1", true},
      {"1/32768", "32768", "1", false},
      {"1/32769", "-32767", "-1", true},
      {"1/32768", "-32768", "-1", false},
      {"1/32769", "1", "32767", true},
      {"1/32768", "1", "32768", false},
      {"1/32769", "1", "-32767", true},
      {"1/32768", "1", "-32768", false},
      {"1048575", "1", "-1", true},
      {"1048576", "1", "-1", false},
      {"1/1048575", "1", "-1", true},
      {"1/1048576", "1", "-1", false},
      {"1", "-1048575", "1/3", true},
      {"1", "-1048576", "1/3", false},
      {"3", "1", "-2/1048575", true},
      {"3", "1", "-2/1048576", false},
      {"1000000/3", "999999/7", "-999997/11", true}, // reduced to below 2^30
  };
  // Near the limits at random, for the roots.
  Generator g;
  const auto near = [&](std::int64_t limit) {
    return std::to_string(limit - 3 +
                          static_cast<std::int64_t>(g.random() % 6));
  };
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) {
    std::string part[6];
    // One in four with every part near 2^10, so that the coefficients
    // are all near 2^30 (from 2^29.9 to 2^31.6) and the discriminant near
    // its largest.
    for (std::string &text : part) {
      const auto choice = i % 4 == 0 ? 1 : g.random() % 6;
      text = choice == 0   ? near(1 << 20)
             : choice == 1 ? std::to_string(1000 + g.random() % 500)
                           : std::to_string(1 + g.random() % 30);
    }
    for (int k = 0; k < 3; ++k)
      texts.push_back((g.random() % 2 ? "-" : "") + part[2 * k] + "/" +
                      part[2 * k + 1]);
  }
  for (std::size_t i = 0; i < texts.size(); i += 3)
    cases.push_back(
        {texts[i].c_str(), texts[i + 1].c_str(), texts[i + 2].c_str(), false});
  int taken = 0, declined = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case &test = cases[i];
    const std::string shown = std::string(test.a) + " " + test.b + " " + test.c;
    const exact::rational a = read(test.a), b = read(test.b), c = read(test.c);
    exact::integer delta;
    exact::root x1, x2;
    roots found;
    const bool in_64_bits =
        exact::solve_in_64_bits(a, b, c, delta, x1, x2, true, found);
    if (i < 21) {
      EXPECT_EQ(in_64_bits, test.in_64_bits) << shown;
    }
    ++(in_64_bits ? taken : declined);
    if (!in_64_bits)
      found = exact::solve(a, b, c, delta, x1, x2, true);
    const Expected expected = reference(to_mpq(a), to_mpq(b), to_mpq(c));
    ASSERT_EQ(found, expected.found) << shown;
    expect_same_form(x1, expected.x1, shown);
    if (found != roots::one)
      expect_same_form(x2, expected.x2, shown);
    EXPECT_EQ(to_mpz(delta), expected.discriminant) << shown;
  }
  EXPECT_GT(taken, 500);
  EXPECT_GT(declined, 500);
}

// Approximations to many digits, and near ties: decimals that the
// rounding cuts at a 5.
TEST(ExactArithmetic, ApproximationsToManyDigitsAndTies) {
  Generator g;
  for (int i = 0; i < 200; ++i) {
    const Form irrational{g.integer_of(40) - g.integer_of(40),
                          g.integer_of(30) + 1, mpz_class(g.prime(i % 2 == 0)),
                          g.integer_of(20) + 1};
    expect_approximation(
        lowest(irrational.p, irrational.q, irrational.r, irrational.s, false),
        1 + static_cast<int>(g.random() % 1000), "sqrt");
    // k + 1/2 at the last digit kept: 125/1000 to 2 digits is 0.12.
    const mpz_class digits = g.integer_of(30) * 10 + 5;
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned>(g.random() % 30));
    const int count = static_cast<int>(digits.get_str().size()) - 1;
    expect_approximation({digits, 0, 1, ten}, count, "tie");
  }
}

// The double path before the exact integers, at its boundary: values far
// closer to a midpoint between two 6-digit decimals than its margin, on
// either side, it must leave to the exact integers, which round them as
// the reference does: a fraction, a root, and a root by cancellation.
// Values at random it decides itself, as the reference does.
TEST(ExactArithmetic, DoublePathLeavesNearMidpointsToTheIntegers) {
  Generator g;
  const auto in_double = [](const Form &x, int count) {
    const exact::integer p = exact_integer(x.p), q = exact_integer(x.q),
                         r = exact_integer(x.r), s = exact_integer(x.s);
    exact::decimal digits;
    return exact::rounded_in_double(p, q, r, s, p * p, q * q * r, count,
                                    digits);
  };
  for (int i = 0; i < 400; ++i) {
    // (M + 1/2) * 10^-k or * 10^k, and 1/(3 * 10^12) or less away from it.
    const mpz_class odd = 2 * (100000 + g.random() % 900000) + 1;
    const int k = 3 + static_cast<int>(g.random() % 6), side = i % 2 ? 1 : -1;
    mpz_class ten_k, ten_12;
    mpz_ui_pow_ui(ten_k.get_mpz_t(), 10, static_cast<unsigned>(k));
    mpz_ui_pow_ui(ten_12.get_mpz_t(), 10, 12);
    const mpz_class root = odd * ten_k, far = ten_12 - odd;
    const Form near[] = {
        lowest(odd * 3 * ten_12 + 2 * side, 0, 1, 6 * ten_12 * ten_k, false),
        {0, 1, root * root + side, 2},
        {ten_12, -1, far * far - side, 2 * ten_k}};
    for (const Form &x : near) {
      EXPECT_FALSE(in_double(x, 6)) << x.p << " " << x.q << " " << x.r;
      expect_approximation(x, 6, "near a midpoint");
    }
  }
  int decided = 0;
  const int values = 2000;
  for (int i = 0; i < values; ++i) {
    const Form x =
        lowest(g.integer_of(40) + 1, g.integer_of(30) * (i % 2 ? 1 : -1),
               mpz_class(g.prime(i % 3 == 0)), g.integer_of(20) + 1, false);
    const Form positive =
        x.p * x.p > x.q * x.q * x.r || x.q > 0 ? x : Form{-x.p, -x.q, x.r, x.s};
    const int count = 1 + static_cast<int>(g.random() % 12);
    decided += in_double(positive, count) ? 1 : 0;
    expect_approximation(positive, count, "at random");
  }
  EXPECT_GT(decided, values * 99 / 100);
}

} // namespace
