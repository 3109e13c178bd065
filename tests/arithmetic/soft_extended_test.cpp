// The program's own extended-format type against the x87 unit, bit for bit:
// every operation the program uses, on generated operands of every kind
// that matters for rounding.

#include "arithmetic/soft_extended.h"
#include "support/formats.h"
#include "support/x87_reference.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <random>

using wide = uint128;

// The same representation: zeros of the same sign, too.
bool same(const soft_extended &x, const soft_extended &y) {
  return x.negative == y.negative && x.exponent == y.exponent &&
         x.significand == y.significand;
}

template <class Bits> bool same(Bits x, Bits y) { return x == y; }

void PrintTo(const soft_extended &x, std::ostream *os) {
  *os << (x.negative ? "-" : "+") << "0x" << std::hex << x.significand
      << std::dec << "p" << x.exponent;
}

namespace {

constexpr int sets_per_operation = 10'000'000;

std::uint32_t bits_of(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

int bit_length(wide value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 128 - __builtin_clzll(high)
                   : 64 - __builtin_clzll(static_cast<std::uint64_t>(value));
}

class Random {
public:
  std::uint64_t bits() { return engine(); }
  int between(int low, int high) {
    return low +
           static_cast<int>(bits() % static_cast<unsigned>(high - low + 1));
  }
  bool coin() { return (bits() & 1) != 0; }

  // Any finite float; subnormals and zeros often enough to matter.
  float any_float() {
    std::uint32_t pattern = static_cast<std::uint32_t>(bits());
    switch (between(0, 15)) {
    case 0:
      pattern &= 0x807fffff; // subnormal
      break;
    case 1:
      pattern &= 0x80000000; // zero
      break;
    default:
      if ((pattern & 0x7f800000) == 0x7f800000)
        pattern ^= 0x40000000;
    }
    float value;
    std::memcpy(&value, &pattern, sizeof value);
    return value;
  }

  // A float that a person might type: a few digits around 1.
  float plain_float() {
    return static_cast<float>(between(-9999, 9999)) /
           static_cast<float>(between(1, 100));
  }

  // A significand with `count` significant bits, the rest zero: products
  // and sums of short ones land on midpoints or a few bits from them.
  std::uint64_t short_significand(int count) {
    const std::uint64_t all = bits() | std::uint64_t{1} << 63;
    return count >= 64 ? all : all & ~(~std::uint64_t{0} >> count);
  }

  // A significand whose bits below its leading `kept` ones are 1000...,
  // 1000...01 or 0111...1: on the midpoint, or one unit to either side.
  std::uint64_t near_midpoint(int kept) {
    const std::uint64_t head = short_significand(kept);
    const std::uint64_t midpoint = std::uint64_t{1} << (63 - kept);
    switch (between(0, 2)) {
    case 0:
      return head | midpoint;
    case 1:
      return head | midpoint | 1;
    default:
      return head | (midpoint - 1);
    }
  }

  soft_extended any(int low = -2000, int high = 2000) {
    return {coin(), between(low, high), bits() | std::uint64_t{1} << 63};
  }

private:
  std::mt19937_64 engine{20261216};
};

// Values as the program forms them from its three coefficients, by the
// hardware.
struct ProgramValues {
  soft_extended a, b, c, b_squared, four_a_c, delta, s, two_a, numerator, root,
      a_root;
};

// A double of any bits but NaN's: infinities are not operands.
double any_double(Random &random) {
  for (;;) {
    const std::uint64_t bits = random.bits();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value))
      return value;
  }
}

// Of floats or of doubles, typed or of any bits.
ProgramValues program_values(Random &random) {
  const bool typed = random.coin(), in_double = random.coin();
  const auto coefficient = [&]() -> long double {
    if (in_double)
      return typed ? random.plain_float() / 3.0 : any_double(random);
    return typed ? random.plain_float() : random.any_float();
  };
  long double wide_a = coefficient();
  const long double wide_b = coefficient(), wide_c = coefficient();
  if (wide_a == 0)
    wide_a = 1;
  const long double b_squared = wide_b * wide_b;
  const long double four_a_c = (4.0L * wide_a) * wide_c;
  const long double delta = b_squared - four_a_c;
  const long double s = std::sqrt(delta < 0 ? -delta : delta);
  const long double two_a = wide_a + wide_a;
  const long double numerator = wide_b >= 0 ? -wide_b - s : s - wide_b;
  const long double root = numerator / two_a;
  // The program divides by a*X only where X is not zero.
  const long double a_root = root != 0 ? wide_a * root : two_a;
  return {from_hardware(wide_a),    from_hardware(wide_b),
          from_hardware(wide_c),    from_hardware(b_squared),
          from_hardware(four_a_c),  from_hardware(delta),
          from_hardware(s),         from_hardware(two_a),
          from_hardware(numerator), from_hardware(root),
          from_hardware(a_root)};
}

struct Pair {
  soft_extended x, y;
};

void PrintTo(const Pair &pair, std::ostream *os) {
  PrintTo(pair.x, os);
  *os << ", ";
  PrintTo(pair.y, os);
}

// Runs the operand sets from `sources`, taken in turn, through the type
// and through the hardware, and fails on results that differ.
template <class Operands, class Soft, class Hardware>
void expect_bit_for_bit(std::initializer_list<Operands (*)(Random &)> sources,
                        Soft soft, Hardware hardware) {
  Random random;
  int failures = 0;
  for (int set = 0; set < sets_per_operation && failures < 10;) {
    for (auto source : sources) {
      const Operands operands = source(random);
      const auto actual = soft(operands);
      const auto expected = hardware(operands);
      if (!same(actual, expected)) {
        ++failures;
        ADD_FAILURE() << "operands " << testing::PrintToString(operands)
                      << "\n  type gives " << testing::PrintToString(actual)
                      << "\n  hardware   " << testing::PrintToString(expected);
      }
      ++set;
    }
  }
}

template <class Soft, class Hardware>
void expect_binary_bit_for_bit(
    std::initializer_list<Pair (*)(Random &)> sources, Soft soft,
    Hardware hardware) {
  expect_bit_for_bit<Pair>(
      sources, [&](const Pair &p) { return soft(p.x, p.y); },
      [&](const Pair &p) {
        return from_hardware(hardware(to_hardware(p.x), to_hardware(p.y)));
      });
}

// Operand pairs shared by the operations.
Pair any_pair(Random &random) { return {random.any(), random.any()}; }

Pair floats(Random &random) {
  return {soft_extended{random.any_float()}, soft_extended{random.any_float()}};
}

// Exponents close enough for the smaller to reach the larger's bits.
Pair close(Random &random, soft_extended x, std::uint64_t y_significand) {
  return {x,
          {random.coin(), x.exponent - random.between(-3, 140), y_significand}};
}

Pair close_pair(Random &random) {
  return close(random, random.any(), random.bits() | std::uint64_t{1} << 63);
}

// Significands at the ends of their range, both signs, any exponent
// parity: where estimates and carries meet their limits.
soft_extended extreme(Random &random) {
  static const std::uint64_t ends[] = {
      std::uint64_t{1} << 63, (std::uint64_t{1} << 63) + 1, UINT64_MAX,
      UINT64_MAX - 1,         0xffffffff00000000,           0x80000000ffffffff};
  return {random.coin(), random.between(-100, 100),
          random.coin() ? ends[random.between(0, 5)]
                        : random.bits() | std::uint64_t{1} << 63};
}

Pair extreme_pair(Random &random) { return {extreme(random), extreme(random)}; }

Pair short_pair(Random &random) {
  const soft_extended x{random.coin(), random.between(-200, 200),
                        random.short_significand(random.between(1, 64))};
  return close(random, x, random.short_significand(random.between(1, 64)));
}

TEST(SoftExtended, ConversionFromFloat) {
  expect_bit_for_bit<float>(
      {[](Random &random) { return random.any_float(); }},
      [](float f) { return soft_extended{f}; },
      [](float f) { return from_hardware(f); });
}

TEST(SoftExtended, ConversionFromDouble) {
  expect_bit_for_bit<double>(
      {any_double,
       // Subnormals, whose leading bit the type moves up.
       [](Random &random) {
         return std::ldexp(static_cast<double>(random.bits() >> 12), -1074);
       }},
      [](double d) { return soft_extended{d}; },
      [](double d) { return from_hardware(d); });
}

std::uint64_t bits_of_double(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A format's range, as exponents of a value's leading bit: operands are
// drawn around it from `lowest` to `highest`, and on or next to a midpoint
// from `lowest_midpoint` to `highest_midpoint`. A value keeps `digits`
// bits from `least_normal` up, and below it as many as its leading bit's
// exponent plus `subnormal_kept`.
template <class Float> struct Range;
template <> struct Range<float> {
  static constexpr int lowest = -160, highest = 130, lowest_midpoint = -152,
                       highest_midpoint = 129, least_normal = -126, digits = 24,
                       subnormal_kept = 150;
  static std::uint32_t bits(float value) { return bits_of(value); }
};
template <> struct Range<double> {
  static constexpr int lowest = -1080, highest = 1026, lowest_midpoint = -1076,
                       highest_midpoint = 1025, least_normal = -1022,
                       digits = 53, subnormal_kept = 1075;
  static std::uint64_t bits(double value) { return bits_of_double(value); }
};

template <class Float> class SoftExtendedIn : public testing::Test {};
TYPED_TEST_SUITE(SoftExtendedIn, formats::Both, formats::Name);

TYPED_TEST(SoftExtendedIn, ConversionToTheFormat) {
  using range = Range<TypeParam>;
  expect_bit_for_bit<soft_extended>(
      {// Around the format's range: its top, its subnormals and below them.
       [](Random &random) {
         return random.any(range::lowest - 63, range::highest - 63);
       },
       // On or next to a midpoint for the bits the format keeps.
       [](Random &random) {
         const int top =
             random.between(range::lowest_midpoint, range::highest_midpoint);
         const int kept = top >= range::least_normal
                              ? range::digits
                              : top + range::subnormal_kept;
         const std::uint64_t significand = kept >= 1
                                               ? random.near_midpoint(kept)
                                               : random.bits() | 1ull << 63;
         return soft_extended{random.coin(), top - 63, significand};
       },
       // The roots as the program forms them.
       [](Random &random) { return program_values(random).root; }},
      [](soft_extended x) { return range::bits(static_cast<TypeParam>(x)); },
      [](soft_extended x) {
        return range::bits(static_cast<TypeParam>(to_hardware(x)));
      });
}

TEST(SoftExtended, Negation) {
  expect_bit_for_bit<soft_extended>(
      {[](Random &random) { return random.any(); },
       [](Random &random) { return soft_extended{random.any_float()}; }},
      [](soft_extended x) { return -x; },
      [](soft_extended x) { return from_hardware(-to_hardware(x)); });
}

// Pairs for the sum and the difference: the same generators serve both,
// since each difference is a sum of the other sign.
const std::initializer_list<Pair (*)(Random &)> sum_sources = {
    any_pair, close_pair, short_pair, extreme_pair, floats,
    // The lost bits of the smaller operand on or next to the midpoint.
    [](Random &random) {
      const int distance = random.between(1, 63);
      const soft_extended x = random.any();
      return Pair{x,
                  {random.coin(), x.exponent - distance,
                   random.near_midpoint(64 - distance)}};
    },
    // b*b - (4a)*c, s - b and -b - s.
    [](Random &random) {
      const ProgramValues v = program_values(random);
      return Pair{v.b_squared, -v.four_a_c};
    },
    [](Random &random) {
      const ProgramValues v = program_values(random);
      return Pair{v.s, v.b};
    },
    // x + (-x), and zeros of both signs.
    [](Random &random) {
      const soft_extended x = random.any();
      return Pair{x, -x};
    },
    [](Random &random) {
      return Pair{{random.coin(), 0, 0},
                  random.coin() ? random.any()
                                : soft_extended{random.coin(), 0, 0}};
    }};

TEST(SoftExtended, Addition) {
  expect_binary_bit_for_bit(
      sum_sources, [](soft_extended x, soft_extended y) { return x + y; },
      [](long double x, long double y) { return x + y; });
}

TEST(SoftExtended, Subtraction) {
  expect_binary_bit_for_bit(
      sum_sources, [](soft_extended x, soft_extended y) { return x - y; },
      [](long double x, long double y) { return x - y; });
}

// The order of values, equal ones and zeros of both signs among them.
TEST(SoftExtended, Comparison) {
  const std::initializer_list<Pair (*)(Random &)> pairs = {
      any_pair, close_pair, floats,
      [](Random &random) {
        const soft_extended x = random.any();
        return Pair{x, x};
      },
      [](Random &random) {
        return Pair{{random.coin(), 0, 0},
                    random.coin() ? random.any()
                                  : soft_extended{random.coin(), 0, 0}};
      }};
  expect_bit_for_bit<Pair>(
      pairs, [](const Pair &p) { return p.x < p.y; },
      [](const Pair &p) { return to_hardware(p.x) < to_hardware(p.y); });
  expect_bit_for_bit<Pair>(
      pairs, [](const Pair &p) { return p.x == p.y; },
      [](const Pair &p) { return to_hardware(p.x) == to_hardware(p.y); });
}

struct Scaled {
  wide magnitude;
  int exponent;
};

void PrintTo(const Scaled &scaled, std::ostream *os) {
  *os << "0x" << std::hex << static_cast<std::uint64_t>(scaled.magnitude >> 64)
      << "'" << static_cast<std::uint64_t>(scaled.magnitude) << std::dec
      << " * 2^" << scaled.exponent;
}

// A 128-bit integer of any length rounded once, on or beside a midpoint
// too, as the proposal for a double root forms its discriminant.
TEST(SoftExtended, FromInteger) {
  expect_bit_for_bit<Scaled>(
      {[](Random &random) {
         const wide all = wide{random.bits()} << 64 | random.bits();
         return Scaled{all >> random.between(0, 127),
                       random.between(-2300, 2300)};
       },
       [](Random &random) {
         // 64 bits kept, then the midpoint's bit, then nothing, a last 1
         // or all ones.
         const int length = random.between(66, 128);
         const wide top = wide{random.bits() | std::uint64_t{1} << 63}
                          << (length - 64);
         const wide half = wide{1} << (length - 65);
         const int below = random.between(0, 2);
         const wide magnitude = below == 0   ? top | half
                                : below == 1 ? top | half | 1
                                             : top | (half - 1);
         return Scaled{magnitude, random.between(-2300, 2300)};
       },
       [](Random &) {
         return Scaled{0, 0};
       }},
      [](Scaled s) {
        return soft_extended::from_integer(s.magnitude, s.exponent);
      },
      [](Scaled s) {
        const auto high = static_cast<std::uint64_t>(s.magnitude >> 64);
        const auto low = static_cast<std::uint64_t>(s.magnitude);
        return from_hardware(
            std::ldexp(static_cast<long double>(high) * 0x1p64L +
                           static_cast<long double>(low),
                       s.exponent));
      });
}

TEST(SoftExtended, Multiplication) {
  expect_binary_bit_for_bit(
      {any_pair, short_pair, extreme_pair, floats,
       // One unit of the exact product from the midpoint: the bits below
       // the leading 64 are made 1000...01 or 0111...1 through the
       // inverse of the odd factor.
       [](Random &random) {
         const int length = random.between(2, 40);
         const std::uint64_t odd = random.bits() >> (64 - length) | 1 |
                                   std::uint64_t{1} << (length - 1);
         std::uint64_t y = random.bits() | std::uint64_t{1} << 63;
         const int below = bit_length(product(odd, y)) - 64;
         std::uint64_t inverse = odd;
         for (int i = 0; i < 6; ++i)
           inverse *= 2 - odd * inverse;
         const std::uint64_t mask = (std::uint64_t{1} << below) - 1;
         const std::uint64_t midpoint = std::uint64_t{1} << (below - 1);
         const std::uint64_t pattern =
             random.coin() ? midpoint + 1 : midpoint - 1;
         y = (y & ~mask) | ((pattern * inverse) & mask);
         return Pair{
             {random.coin(), random.between(-500, 500), odd << (64 - length)},
             {random.coin(), random.between(-500, 500), y}};
       },
       // 4*a, (4a)*c and a*X.
       [](Random &random) {
         return Pair{soft_extended{4.0f}, soft_extended{random.any_float()}};
       },
       [](Random &random) {
         const ProgramValues v = program_values(random);
         return Pair{v.a, v.root};
       }},
      [](soft_extended x, soft_extended y) { return x * y; },
      [](long double x, long double y) { return x * y; });
}

TEST(SoftExtended, Division) {
  expect_binary_bit_for_bit(
      {any_pair, short_pair, extreme_pair,
       [](Random &random) {
         float divisor = random.any_float();
         if (divisor == 0)
           divisor = 1;
         return Pair{soft_extended{random.any_float()}, soft_extended{divisor}};
       },
       // Next to a midpoint: a 65-bit odd quotient times a 63-bit divisor,
       // rounded to 64 bits and nudged by a unit or two.
       [](Random &random) {
         const std::uint64_t quotient_low = random.bits() | 1;
         const std::uint64_t divisor = random.bits() >> 1 | std::uint64_t{1}
                                                                << 62;
         const wide exact =
             (wide{divisor} << 64) + product(quotient_low, divisor);
         const int dropped = bit_length(exact) - 64;
         const auto dividend =
             static_cast<std::uint64_t>(exact >> dropped) -
             static_cast<std::uint64_t>(random.between(-2, 2));
         return Pair{
             {random.coin(), dropped + random.between(-500, 500), dividend},
             {random.coin(), -1, divisor << 1}};
       },
       // (-b - s) / (a + a) and c / (a*X).
       [](Random &random) {
         const ProgramValues v = program_values(random);
         return Pair{v.numerator, v.two_a};
       },
       [](Random &random) {
         const ProgramValues v = program_values(random);
         return Pair{v.c, v.a_root};
       }},
      [](soft_extended x, soft_extended y) { return x / y; },
      [](long double x, long double y) { return x / y; });
}

TEST(SoftExtended, SquareRoot) {
  expect_bit_for_bit<soft_extended>(
      {[](Random &random) {
         soft_extended x = random.any();
         x.negative = false;
         return x;
       },
       [](Random &random) {
         soft_extended x = extreme(random);
         x.negative = false;
         return x;
       },
       // Next to a midpoint: the top of the square of a 65-bit odd root,
       // nudged by a unit or two.
       [](Random &random) {
         const std::uint64_t low = random.bits() | 1;
         const wide square_top =
             (wide{1} << 64) + (wide{low} << 1) + (product(low, low) >> 64);
         const int dropped = bit_length(square_top) - 64;
         const auto radicand =
             static_cast<std::uint64_t>(square_top >> dropped) -
             static_cast<std::uint64_t>(random.between(-2, 2));
         return soft_extended{
             false, 64 + dropped + 2 * random.between(-300, 300), radicand};
       },
       // The root of a float and of the extended discriminant.
       [](Random &random) {
         const float f = random.any_float();
         return soft_extended{f < 0 ? -f : f};
       },
       [](Random &random) {
         soft_extended delta = program_values(random).delta;
         delta.negative = false;
         return delta;
       },
       [](Random &) {
         return soft_extended{false, 0, 0};
       }},
      [](soft_extended x) { return sqrt(x); },
      [](soft_extended x) { return from_hardware(std::sqrt(to_hardware(x))); });
}

} // namespace
