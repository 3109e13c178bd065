// equation_kinds: generated equations of floats or doubles, of the kinds
// that are hard to solve right (roots far apart or a few units apart,
// exact and double roots, roots beyond the format or on a rounding
// midpoint, complex roots with hard parts), for the tests of the
// correctly rounded roots.
#pragma once

#include "support/test_math.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

namespace equation_kinds {

// Generated values of one format; exponents are given as the format's
// range allows.
template <class Float> class Generator {
public:
  using limits = test_math::limits<Float>;
  static constexpr int digits = limits::digits;
  static constexpr int greatest = limits::max_exponent - 1;   // of the top bit
  static constexpr int least = limits::min_exponent - digits; // least subnormal

  std::uint64_t bits() { return engine(); }
  int between(int low, int high) {
    return low +
           static_cast<int>(bits() % static_cast<unsigned>(high - low + 1));
  }
  Float sign() { return bits() & 1 ? -1 : 1; }
  // A whole number of `count` random bits (up to 128), exactly.
  Float random_whole(int count) {
    if (count <= 64)
      return static_cast<Float>(bits() >> (64 - count));
    return test_math::ldexp(static_cast<Float>(bits() >> (128 - count)), 64) +
           static_cast<Float>(bits());
  }
  // A value with a random significand and the given power of two.
  Float scaled_random(int exponent) {
    const Float significand =
        1 + test_math::ldexp(random_whole(digits - 1), 1 - digits);
    return sign() * test_math::ldexp(significand, exponent);
  }
  // Any finite value: for the formats wider than double, every binade as
  // likely, the subnormals as one of them.
  Float any() {
    if constexpr (sizeof(Float) > 8) {
      const int binade = between(least + digits - 2, greatest);
      if (binade < least + digits - 1)
        return sign() * test_math::ldexp(random_whole(digits - 1), least);
      return scaled_random(binade);
    }
    for (;;) {
      using pattern_type =
          std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>;
      auto pattern = static_cast<pattern_type>(bits());
      Float value;
      std::memcpy(&value, &pattern, sizeof value);
      if (test_math::isfinite(value))
        return value;
    }
  }
  // A small integer times a power of two.
  Float small(int bits_count, int low, int high) {
    return sign() * test_math::ldexp(
                        static_cast<Float>(between(1, (1 << bits_count) - 1)),
                        between(low, high));
  }
  // An odd whole number of digits - 1 bits at most.
  Float odd() { return 2 * random_whole(digits - 2) + 1; }

private:
  std::mt19937_64 engine{20261216};
};

template <class Float> struct Coefficients { Float a, b, c; };

template <class Float>
using Kinds = std::vector<std::pair<
    const char *, std::function<Coefficients<Float>(Generator<Float> &)>>>;

template <class Float> Kinds<Float> kinds() {
  using G = Generator<Float>;
  using C = Coefficients<Float>;
  constexpr int greatest = G::greatest, least = G::least, digits = G::digits;
  return {
      {"one root far smaller than the other",
       [](G &g) {
         return C{g.scaled_random(g.between(-20, 20)),
                  g.scaled_random(g.between(10, greatest / 2)),
                  g.scaled_random(g.between(-20, 20))};
       }},
      {"two roots a few units apart",
       [](G &g) {
         const Float r1 = g.scaled_random(g.between(-40, 40));
         Float r2 = r1;
         for (int i = g.between(0, 8); i > 0; --i)
           r2 = test_math::nextafter(r2, test_math::limits<Float>::infinity());
         const Float a = g.scaled_random(g.between(-30, 30));
         // The sum and the product, rounded once from the exact ones.
         using wider =
             std::conditional_t<(sizeof(Float) <= 8), long double, Float>;
         const wider sum = static_cast<wider>(r1) + r2,
                     product = static_cast<wider>(r1) * r2;
         return C{a, static_cast<Float>(-a * sum),
                  static_cast<Float>(a * product)};
       }},
      {"exact rational roots, double ones among them",
       [](G &g) {
         // (m x - u)(n x - v), all short and of like scale, so that
         // every coefficient is exact; m = n and u = v make a double
         // root.
         const Float m = g.small(5, -2, 2), u = g.small(8, -3, 3);
         const bool twice = g.between(0, 3) == 0;
         const Float n = twice ? m : g.small(5, -2, 2);
         const Float v = twice ? u : g.small(8, -3, 3);
         return C{m * n, -(m * v + n * u), u * v};
       }},
      {"roots beyond the format, or below it",
       [](G &g) {
         if (g.bits() & 1) // a tiny: one root is about -b/a
           return C{g.scaled_random(g.between(least, least + 49)),
                    g.scaled_random(g.between(-30, 30)),
                    g.scaled_random(g.between(-30, 30))};
         // c tiny against b: one root is about -c/b
         return C{g.scaled_random(g.between(-10, 10)),
                  g.scaled_random(g.between(0, 40)),
                  g.scaled_random(g.between(least, least + 39))};
       }},
      {"roots exactly on a rounding midpoint",
       [](G &g) {
         // -b/a is an odd multiple of half the least subnormal, halfway
         // between two subnormals, when a is 2 and b an odd subnormal.
         return C{2 * g.sign(), g.sign() * test_math::ldexp(g.odd(), least), 0};
       }},
      {"roots a 2^-p part of a unit from a rounding midpoint",
       [](G &g) {
         // x^2 - B x -+ B/2 (B a whole number of `digits` bits) has a
         // root B +- 1/2 - 1/4B + ...: a fraction 2^-digits of a unit from
         // the midpoint B +- 1/2, closer than any proposal's error bound.
         // Scaled by powers of two: a by 2^k, the roots by 2^(e - k).
         const Float big =
             1 + test_math::ldexp(g.random_whole(digits - 1), 1 - digits);
         const Float b_magnitude = test_math::ldexp(big, digits - 1);
         const int e = g.between(-greatest / 8, greatest / 8),
                   k = g.between(-20, 20);
         return C{g.sign() * test_math::ldexp(Float{1}, k),
                  -test_math::ldexp(b_magnitude, e),
                  g.sign() * test_math::ldexp(b_magnitude, 2 * e - k - 1)};
       }},
      {"discriminants beyond the format",
       [](G &g) {
         return C{g.scaled_random(g.between(least, greatest)),
                  g.scaled_random(g.between(greatest / 2, greatest)),
                  g.scaled_random(g.between(least, greatest))};
       }},
      {"complex roots whose real part lies on a rounding midpoint",
       [](G &g) {
         // -b/2a is an odd multiple of half the least subnormal when a
         // is 1 and b an odd subnormal; c of a's sign makes the
         // discriminant negative.
         const Float a = g.sign();
         return C{a, g.sign() * test_math::ldexp(g.odd(), least),
                  a * test_math::fabs(g.scaled_random(g.between(least, 20)))};
       }},
      {"complex roots with a subnormal imaginary part",
       [](G &g) {
         // sqrt(-D)/2a is about sqrt(c/a), far below the normal range.
         const Float a = g.scaled_random(g.between(greatest - 27, greatest));
         const Float c = g.scaled_random(g.between(least, least + 29));
         return C{
             a,
             g.scaled_random(g.between(-greatest * 5 / 8, -greatest * 5 / 16)),
             (a < 0) == (c < 0) ? c : -c};
       }},
      {"any coefficients", [](G &g) {
         return C{g.any(), g.any(), g.any()};
       }}};
}

} // namespace equation_kinds
