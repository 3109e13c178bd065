// The correctly rounded roots, real and complex, against an independent
// exact computation (exact_roots.h), on generated equations of the kinds
// that are hard to get right.

#include "accurate_roots.h"
#include "exact_roots.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using exact_roots::bits_of;
using exact_roots::Expected;
using exact_roots::expected_solution;

float float_from_bits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

class Generator {
public:
  std::uint64_t bits() { return engine(); }
  int between(int low, int high) {
    return low +
           static_cast<int>(bits() % static_cast<unsigned>(high - low + 1));
  }
  float sign() { return bits() & 1 ? -1.0f : 1.0f; }
  // A float with a random significand and the given power of two.
  float scaled_random(int exponent) {
    const float significand =
        1.0f + static_cast<float>(bits() >> 41) * 0x1p-23f;
    return sign() * std::ldexp(significand, exponent);
  }
  // Any finite float.
  float any() {
    std::uint32_t pattern = static_cast<std::uint32_t>(bits());
    if ((pattern & 0x7f800000) == 0x7f800000)
      pattern ^= 0x40000000;
    return float_from_bits(pattern);
  }
  // A small integer times a power of two.
  float small(int bits_count, int low, int high) {
    return sign() *
           std::ldexp(static_cast<float>(between(1, (1 << bits_count) - 1)),
                      between(low, high));
  }

private:
  std::mt19937_64 engine{20261216};
};

struct Coefficients {
  float a, b, c;
};

const std::vector<
    std::pair<const char *, std::function<Coefficients(Generator &)>>>
    kinds = {{"one root far smaller than the other",
              [](Generator &g) {
                return Coefficients{g.scaled_random(g.between(-20, 20)),
                                    g.scaled_random(g.between(10, 60)),
                                    g.scaled_random(g.between(-20, 20))};
              }},
             {"two roots a few units apart",
              [](Generator &g) {
                const float r1 = g.scaled_random(g.between(-40, 40));
                float r2 = r1;
                for (int i = g.between(0, 8); i > 0; --i)
                  r2 = std::nextafter(r2, INFINITY);
                const float a = g.scaled_random(g.between(-30, 30));
                const double sum = static_cast<double>(r1) + r2,
                             product = static_cast<double>(r1) * r2;
                return Coefficients{a, static_cast<float>(-a * sum),
                                    static_cast<float>(a * product)};
              }},
             {"exact rational roots, double ones among them",
              [](Generator &g) {
                // (m x - u)(n x - v), all short and of like scale, so that
                // every coefficient is exact; m = n and u = v make a double
                // root.
                const float m = g.small(5, -2, 2), u = g.small(8, -3, 3);
                const bool twice = g.between(0, 3) == 0;
                const float n = twice ? m : g.small(5, -2, 2);
                const float v = twice ? u : g.small(8, -3, 3);
                return Coefficients{m * n, -(m * v + n * u), u * v};
              }},
             {"roots beyond single precision, or below it",
              [](Generator &g) {
                if (g.bits() & 1) // a tiny: one root is about -b/a
                  return Coefficients{g.scaled_random(g.between(-149, -100)),
                                      g.scaled_random(g.between(-30, 30)),
                                      g.scaled_random(g.between(-30, 30))};
                // c tiny against b: one root is about -c/b
                return Coefficients{g.scaled_random(g.between(-10, 10)),
                                    g.scaled_random(g.between(0, 40)),
                                    g.scaled_random(g.between(-149, -110))};
              }},
             {"roots exactly on a rounding midpoint",
              [](Generator &g) {
                // -b/a is an odd multiple of 2^-150, halfway between two
                // subnormals, when a is 2 and b an odd subnormal.
                const float odd =
                    static_cast<float>(2 * g.between(0, 1 << 22) + 1);
                return Coefficients{2 * g.sign(),
                                    g.sign() * std::ldexp(odd, -149), 0.0f};
              }},
             {"discriminants beyond single precision",
              [](Generator &g) {
                return Coefficients{g.scaled_random(g.between(-149, 127)),
                                    g.scaled_random(g.between(64, 127)),
                                    g.scaled_random(g.between(-149, 127))};
              }},
             {"complex roots whose real part lies on a rounding midpoint",
              [](Generator &g) {
                // -b/2a is an odd multiple of 2^-150 when a is 1 and b an
                // odd subnormal; c of a's sign makes the discriminant
                // negative.
                const float odd =
                    static_cast<float>(2 * g.between(0, 1 << 22) + 1);
                const float a = g.sign();
                return Coefficients{
                    a, g.sign() * std::ldexp(odd, -149),
                    a * std::fabs(g.scaled_random(g.between(-149, 20)))};
              }},
             {"complex roots with a subnormal imaginary part",
              [](Generator &g) {
                // sqrt(-D)/2a is about sqrt(c/a), far below 2^-126.
                const float a = g.scaled_random(g.between(100, 127));
                const float c = g.scaled_random(g.between(-149, -120));
                return Coefficients{a, g.scaled_random(g.between(-80, -40)),
                                    (a < 0) == (c < 0) ? c : -c};
              }},
             {"any coefficients", [](Generator &g) {
                return Coefficients{g.any(), g.any(), g.any()};
              }}};

constexpr int cases_per_kind = 100'000;

TEST(AccurateRoots, AreTheExactRootsRoundedOnce) {
  Generator generator;
  for (const auto &[kind, generate] : kinds) {
    SCOPED_TRACE(kind);
    std::map<roots, int> outcomes;
    for (int i = 0; i < cases_per_kind; ++i) {
      const Coefficients k = generate(generator);
      if (k.a == 0 || !std::isfinite(k.b) || !std::isfinite(k.c))
        continue;
      float x1 = 0, x2 = 0;
      const roots found = accurate::solve(k.a, k.b, k.c, x1, x2, true);
      const Expected expected = expected_solution(k.a, k.b, k.c);
      ++outcomes[expected.found];
      const auto shown = [&] {
        return testing::Message()
               << std::hexfloat << "a = " << k.a << ", b = " << k.b
               << ", c = " << k.c << ": got " << x1 << ", " << x2
               << "; expected " << expected.x1 << ", " << expected.x2;
      };
      ASSERT_EQ(found, expected.found) << shown();
      ASSERT_EQ(bits_of(x1), bits_of(expected.x1)) << shown();
      if (found != roots::one) {
        ASSERT_EQ(bits_of(x2), bits_of(expected.x2)) << shown();
      }
      if (found == roots::complex_pair) {
        // Without --complex, the same discriminant means no root.
        ASSERT_EQ(accurate::solve(k.a, k.b, k.c, x1, x2, false), roots::none)
            << shown();
      }
      if (found == roots::two) {
        // The exact comparisons settle the root from a proposal a few
        // units off, on either side, as well.
        const accurate::equation e = accurate::exact_equation(k.a, k.b, k.c);
        float off = expected.x1;
        for (int step = generator.between(-3, 3); step != 0;
             step += step > 0 ? -1 : 1)
          off = std::nextafter(off, step > 0 ? INFINITY : -INFINITY);
        ASSERT_EQ(bits_of(accurate::rounded_root(e, -1, off)),
                  bits_of(expected.x1))
            << shown() << " from " << off;
      }
    }
    std::cout << kind << ": " << outcomes[roots::two] << " with two roots, "
              << outcomes[roots::one] << " with one, "
              << outcomes[roots::complex_pair] << " with complex ones\n";
    // Every kind of complex equation must have made some.
    if (std::string(kind).find("complex") != std::string::npos) {
      EXPECT_GT(outcomes[roots::complex_pair], cases_per_kind / 2);
    }
  }
}

// Roots closer to a midpoint than double precision comes to them: with
// a * M^2 - C * 2^50 = r, |r| below 2^10, for an odd M of 25 bits (a
// midpoint between two floats), the roots of a*x^2 - C*2^50 = 0 lie within
// 2^-63 of +-M, relative to it; scaled by 4^-k, those of c = C*2^(50-2k)
// within as much of +-M*2^-k. With c of a's sign, so do the imaginary
// parts. Found by a search over M and r.
TEST(AccurateRoots, SettleRootsCloserToAMidpointThanTheProposals) {
  const struct {
    float a, c;
  } near_midpoints[] = {{5208724, 1329901},  {9790018, 2507587},
                        {312825, 82417},     {9821738, 2597275},
                        {9757876, 2693067},  {1156233, 323350},
                        {1864474, 530981},   {9099483, 2606527},
                        {15630057, 4501574}, {1078307, 312583}};
  for (const auto &k : near_midpoints)
    for (int scale : {0, -40, -80})
      for (float sign : {-1.0f, 1.0f}) {
        const float c = sign * std::ldexp(k.c, 50 + 2 * scale);
        float x1 = 0, x2 = 0;
        const roots found = accurate::solve(k.a, 0, c, x1, x2, true);
        const Expected expected = expected_solution(k.a, 0, c);
        SCOPED_TRACE(testing::Message()
                     << std::hexfloat << "a = " << k.a << ", c = " << c);
        ASSERT_EQ(found, expected.found);
        EXPECT_EQ(bits_of(x1), bits_of(expected.x1));
        EXPECT_EQ(bits_of(x2), bits_of(expected.x2));
      }
}

} // namespace
