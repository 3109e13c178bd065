// npm_reference: the native library's roots of generated equations of
// every kind, written for the npm package's test as hexadecimal bits, so
// that no value passes through decimal text. The first line is
//   version VERSION
// and each after it
//   KIND FORMAT FORM A B C COUNT X1 X2
// with FORMAT d or f, FORM r (real) or c (complex), the coefficients as
// the bits of doubles (for f, either floats or the doubles a float call
// rounds), COUNT in decimal and the roots as the bits of the format.

#include "quadratic.h"
#include "support/equation_kinds.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using equation_kinds::Coefficients;
using equation_kinds::Generator;

std::uint64_t bits_of(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint32_t bits_of(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

void write(const std::string &kind, double a, double b, double c) {
  for (bool complex : {false, true}) {
    double x1, x2;
    const int count = complex ? quadratic_complex_roots(a, b, c, &x1, &x2)
                              : quadratic_roots(a, b, c, &x1, &x2);
    std::printf("%s d %c %016" PRIx64 " %016" PRIx64 " %016" PRIx64
                " %d %016" PRIx64 " %016" PRIx64 "\n",
                kind.c_str(), complex ? 'c' : 'r', bits_of(a), bits_of(b),
                bits_of(c), count, bits_of(x1), bits_of(x2));
  }
}

// A float call of double coefficients: each rounded to float as C's
// conversion rounds, to nearest, ties to even.
void write_float(const std::string &kind, double a, double b, double c) {
  for (bool complex : {false, true}) {
    const float fa = static_cast<float>(a), fb = static_cast<float>(b),
                fc = static_cast<float>(c);
    float x1, x2;
    const int count = complex ? quadratic_complex_rootsf(fa, fb, fc, &x1, &x2)
                              : quadratic_rootsf(fa, fb, fc, &x1, &x2);
    std::printf("%s f %c %016" PRIx64 " %016" PRIx64 " %016" PRIx64
                " %d %08" PRIx32 " %08" PRIx32 "\n",
                kind.c_str(), complex ? 'c' : 'r', bits_of(a), bits_of(b),
                bits_of(c), count, bits_of(x1), bits_of(x2));
  }
}

template <class Float>
void write_of(const std::string &kind, Float a, Float b, Float c) {
  if constexpr (sizeof(Float) == 4)
    write_float(kind, a, b, c);
  else
    write(kind, a, b, c);
}

std::string label(const char *name) {
  std::string kind = name;
  for (char &ch : kind)
    if (ch == ' ' || ch == ',')
      ch = '_';
  return kind;
}

// The library tests' generated kinds, `count` of each.
template <class Float> void generated_kinds(int count) {
  Generator<Float> generator;
  for (const auto &kind : equation_kinds::kinds<Float>())
    for (int i = 0; i < count; ++i) {
      const Coefficients<Float> k = kind.second(generator);
      write_of(label(kind.first), k.a, k.b, k.c);
    }
}

// Every a, b and c of a set of values that are edges: zeros of both
// signs, small integers, subnormals, the least normal, huge and tiny
// values, the largest, infinities and NaN.
template <class Float> void edge_grid() {
  using limits = std::numeric_limits<Float>;
  const Float values[] = {0,
                          -Float(0),
                          1,
                          -1,
                          2,
                          -3,
                          Float(0.5),
                          limits::denorm_min(),
                          -limits::denorm_min(),
                          3 * limits::denorm_min(),
                          limits::min(),
                          std::ldexp(Float(1.5), limits::max_exponent - 20),
                          -std::ldexp(Float(1.25), limits::min_exponent + 10),
                          limits::max(),
                          -limits::max(),
                          limits::infinity(),
                          -limits::infinity(),
                          limits::quiet_NaN()};
  for (Float a : values)
    for (Float b : values)
      for (Float c : values)
        write_of("edges", a, b, c);
}

// (m x - u)^2 times a power of two: a discriminant of exactly 0; then c
// a unit above and below, a discriminant just below and above it.
template <class Float> void discriminants_near_zero(int count) {
  Generator<Float> g;
  for (int i = 0; i < count; ++i) {
    const Float m = g.small(10, -3, 3), u = g.small(10, -3, 3);
    const int scale = g.between(-40, 40);
    const Float a = std::ldexp(m * m, scale), b = std::ldexp(-2 * m * u, scale),
                c = std::ldexp(u * u, scale);
    write_of("delta_zero", a, b, c);
    write_of("delta_near_zero", a, b, std::nextafter(c, Float(INFINITY)));
    write_of("delta_near_zero", a, b, std::nextafter(c, -Float(INFINITY)));
  }
}

// Doubles that a float call rounds: any in float's range, halfway
// between two floats (ties to even), beyond the largest float and below
// half the least.
void rounded_to_float(int count) {
  std::mt19937_64 engine{20261231};
  const auto random_double = [&](int low, int high) {
    std::uniform_int_distribution<int> exponent(low, high);
    const double significand =
        1 + std::ldexp(static_cast<double>(engine() >> 12), -52);
    return (engine() & 1 ? -1 : 1) * std::ldexp(significand, exponent(engine));
  };
  const auto halfway = [&](int low, int high) {
    const float f = static_cast<float>(random_double(low, high));
    return (static_cast<double>(f) +
            static_cast<double>(std::nextafter(f, INFINITY))) /
           2;
  };
  for (int i = 0; i < count; ++i) {
    write_float("float_rounding", random_double(-30, 30),
                random_double(-30, 30), random_double(-30, 30));
    write_float("float_halfway", halfway(-20, 20), halfway(-20, 20),
                halfway(-20, 20));
    write_float("float_subnormal_halfway", halfway(-140, -127),
                halfway(-20, 20), halfway(-140, -127));
  }
  const double beyond = std::ldexp(1.0, 128), below = std::ldexp(1.0, -151);
  for (double a : {1.0, beyond, -beyond, below, -below, 0x1.fffffffp127})
    for (double c : {-1.0, beyond, below, -below})
      write_float("float_beyond", a, 1, c);
}

} // namespace

int main() {
  std::printf("version %s\n", quadratic_version());
  generated_kinds<double>(400);
  generated_kinds<float>(400);
  edge_grid<double>();
  edge_grid<float>();
  discriminants_near_zero<double>(200);
  discriminants_near_zero<float>(200);
  rounded_to_float(300);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
