// binary_format: IEEE 754 single and double precision, each described
// once by its layout and the sizes that follow from it. The writer and
// its exact arithmetic take a format as their parameter wherever only
// these constants differ.
#pragma once

#include <cstdint>
#include <cstring>

// What follows from a layout of `significand` bits (the leading one
// included) and an exponent field of `exponent_width` bits.
template <class Bits, int significand, int exponent_width> struct ieee_layout {
  using bits = Bits;
  static constexpr int significand_bits = significand;
  static constexpr int fraction_bits = significand - 1;
  static constexpr int top_biased = (1 << exponent_width) - 1; // inf, NaN
  static constexpr int bias = top_biased / 2;
  // A value is m * 2^e with m below 2^significand_bits, e from this on:
  // the least subnormal is 2^least_exponent.
  static constexpr int least_exponent = 1 - bias - fraction_bits;
  // 32-bit limbs enough for m * 5^(2 - least_exponent) with two bits more
  // (a midpoint's exact digits; 2378 / 1024 > log2 5), and one for a shift.
  static constexpr int expansion_limbs =
      (significand + 2 + (2 - least_exponent) * 2378 / 1024) / 32 + 2;
};

template <class Float> struct binary_format;

template <> struct binary_format<float> : ieee_layout<std::uint32_t, 24, 8> {
  // The most significant digits of an exact value: 2^24 * 5^149 < 10^112.
  static constexpr int exact_digits = 112;
  // The fewest digits that always read back.
  static constexpr int shortest_digits = 9;
};

template <> struct binary_format<double> : ieee_layout<std::uint64_t, 53, 11> {
  static constexpr int exact_digits = 767; // 2^53 * 5^1074 < 10^767
  static constexpr int shortest_digits = 17;
};

// A value taken apart: (-1)^negative * significand * 2^exponent, exactly,
// where it is finite.
struct unpacked {
  bool negative, infinite;
  std::uint64_t significand;
  int exponent;
};

template <class Float> unpacked unpack(Float value) {
  using format = binary_format<Float>;
  typename format::bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased =
      static_cast<int>(bits >> format::fraction_bits & format::top_biased);
  unpacked parts;
  parts.negative = bits >> (8 * sizeof bits - 1) != 0;
  parts.infinite = biased == format::top_biased;
  parts.significand =
      bits & ((typename format::bits{1} << format::fraction_bits) - 1);
  parts.exponent = format::least_exponent;
  if (biased != 0) {
    parts.significand |= std::uint64_t{1} << format::fraction_bits;
    parts.exponent = biased - format::bias - format::fraction_bits;
  }
  return parts;
}
