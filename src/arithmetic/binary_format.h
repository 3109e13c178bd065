// binary_format: IEEE 754 single and double precision, each described
// once by its layout and the sizes that follow from it. The reader, the
// writer, their exact arithmetic and the software extended type's
// conversions take a format as their parameter wherever only these
// constants differ.
#pragma once

#include <cfloat>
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

// 32-bit limbs enough for the reader's exact conversion: a numerator of
// `kept` digits and one more over a denominator of 10^(kept - least), one
// of them moved up by the format's bits and three more, and 64 bits to
// spare (3322 / 1000 > log2 10).
constexpr int reading_limbs_for(int kept, int least, int bits) {
  return ((kept + 2 - least) * 3322 / 1000 + bits + 3 + 64) / 32 + 2;
}

template <class Float> struct binary_format;

template <> struct binary_format<float> : ieee_layout<std::uint32_t, 24, 8> {
  // The most significant digits of an exact value: 2^24 * 5^149 < 10^112.
  static constexpr int exact_digits = 112;
  // The fewest digits that always read back.
  static constexpr int shortest_digits = 9;
  // The decimal weights of the leading digit that may round to a nonzero
  // finite value: from 10^-46 (half the least subnormal is 7e-46) to 10^38.
  static constexpr int least_decimal = -46, greatest_decimal = 38;
  // Digits a reader keeps: more than a midpoint has (113).
  static constexpr int kept_digits = 120;
  // The largest |q| for which 10^q is a float (5^10 < 2^24).
  static constexpr int exact_power_reach = 10;
  static constexpr int reading_limbs =
      reading_limbs_for(kept_digits, least_decimal, significand_bits);
};

template <> struct binary_format<double> : ieee_layout<std::uint64_t, 53, 11> {
  static constexpr int exact_digits = 767; // 2^53 * 5^1074 < 10^767
  static constexpr int shortest_digits = 17;
  // Half the least subnormal is 2.5e-324.
  static constexpr int least_decimal = -324, greatest_decimal = 308;
  static constexpr int kept_digits = 800; // a midpoint has up to 768
  // 5^22 < 2^53; but where the hardware forms a double in a wider format
  // first (x87), a product would be rounded twice, so none there.
  static constexpr int exact_power_reach = FLT_EVAL_METHOD == 0 ? 22 : -1;
  static constexpr int reading_limbs =
      reading_limbs_for(kept_digits, least_decimal, significand_bits);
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
