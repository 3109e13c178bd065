// binary_format: IEEE 754 single and double precision, the x87 extended
// format and binary128, each described once by its layout and the sizes
// that follow from it. The reader, the writer, their exact arithmetic, the
// software extended type's conversions and the correctly rounded roots
// take a format as their parameter wherever only these constants differ.
#pragma once

#include "arithmetic/binary128.h"
#include "arithmetic/wide_integer.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

// What follows from a layout of `significand` bits (the leading one
// included) and an exponent field of `exponent_width` bits.
// An x87-like layout stores the leading one (`integer_bit`); `stored_bits`
// counts the bits a value takes, its sign the top one.
template <class Bits, int significand, int exponent_width,
          bool integer_bit = false>
struct ieee_layout {
  using bits = Bits;
  static constexpr bool explicit_integer_bit = integer_bit;
  static constexpr int stored_bits =
      significand + exponent_width + (integer_bit ? 1 : 0);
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

// The wider formats, for the correctly rounded roots alone: the x87 unit's
// extended format, which stores its leading one, and binary128.
struct x87_extended_layout : ieee_layout<uint128, 64, 15, true> {};
struct binary128_layout : ieee_layout<uint128, 113, 15> {};

// long double where it is one of them; where it is double (32-bit Arm)
// its roots are double's, and IBM's pair of doubles (POWER) is no format
// of fixed precision.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
template <> struct binary_format<long double> : x87_extended_layout {};
#define QUADRATIC_WIDE_LONG_DOUBLE 1
#elif LDBL_MANT_DIG == 113
template <> struct binary_format<long double> : binary128_layout {};
#define QUADRATIC_WIDE_LONG_DOUBLE 1
#endif

#if QUADRATIC_HAS_BINARY128 && !QUADRATIC_BINARY128_IS_LONG_DOUBLE
template <> struct binary_format<binary128> : binary128_layout {};
#endif

// The bits a value is stored in, its sign the top one of stored_bits, as
// one integer whatever the processor's byte order: formats wider than 64
// bits are read as two 64-bit words.
template <class Float> typename binary_format<Float>::bits stored(Float value) {
  using bits = typename binary_format<Float>::bits;
  if constexpr (binary_format<Float>::stored_bits <= 64) {
    bits raw;
    std::memcpy(&raw, &value, sizeof raw);
    return raw;
  } else {
    std::uint64_t words[2] = {0, 0};
    std::memcpy(words, &value, binary_format<Float>::stored_bits / 8);
    const bool big_endian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
    return bits{words[big_endian ? 0 : 1]} << 64 |
           bits{words[big_endian ? 1 : 0]};
  }
}

template <class Float>
Float from_stored(typename binary_format<Float>::bits raw) {
  Float value{};
  if constexpr (binary_format<Float>::stored_bits <= 64) {
    std::memcpy(&value, &raw, sizeof raw);
  } else {
    const bool big_endian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
    const std::uint64_t high = static_cast<std::uint64_t>(raw >> 64),
                        low = static_cast<std::uint64_t>(raw);
    const std::uint64_t words[2] = {big_endian ? high : low,
                                    big_endian ? low : high};
    std::memcpy(&value, words, binary_format<Float>::stored_bits / 8);
  }
  return value;
}

template <class Float> bool sign_bit(Float value) {
  return static_cast<std::uint64_t>(
             stored(value) >> (binary_format<Float>::stored_bits - 1)) != 0;
}

// A magnitude's place among the format's non-negative values, infinity the
// last: its stored bits without the sign and, where the format stores its
// leading one, without that bit, so that the next value up is always one
// place more, across binades too. An x87 pseudo-denormal (biased exponent
// 0 with the leading one) has the value, so the place, of the same bits
// with biased exponent 1.
template <class Float>
typename binary_format<Float>::bits ordinal_of(Float value) {
  using format = binary_format<Float>;
  using bits = typename format::bits;
  constexpr int above_sign = 8 * sizeof(bits) - (format::stored_bits - 1);
  const bits magnitude = stored(value) << above_sign >> above_sign;
  if constexpr (!format::explicit_integer_bit) {
    return magnitude;
  } else {
    const auto significand = static_cast<std::uint64_t>(magnitude);
    int biased = static_cast<int>(static_cast<std::uint64_t>(magnitude >> 64));
    if (biased == 0 && significand >> 63 != 0)
      biased = 1;
    return bits{static_cast<std::uint64_t>(biased)} << 63 |
           bits{significand << 1 >> 1};
  }
}

// The non-negative value at a place, as ordinal_of counts them.
template <class Float>
Float from_ordinal(typename binary_format<Float>::bits place) {
  using format = binary_format<Float>;
  using bits = typename format::bits;
  if constexpr (!format::explicit_integer_bit) {
    return from_stored<Float>(place);
  } else {
    const auto biased = static_cast<std::uint64_t>(place >> 63);
    const std::uint64_t fraction = static_cast<std::uint64_t>(place) << 1 >> 1;
    const std::uint64_t leading = biased != 0 ? std::uint64_t{1} << 63 : 0;
    return from_stored<Float>(bits{biased} << 64 | bits{fraction | leading});
  }
}

// The value at a place as significand * 2^exponent, exactly, where it is
// finite.
template <class Float> struct place_value {
  typename binary_format<Float>::bits significand;
  int exponent;
};

template <class Float>
place_value<Float> value_at(typename binary_format<Float>::bits place) {
  using format = binary_format<Float>;
  using bits = typename format::bits;
  const int biased = static_cast<int>(
      static_cast<std::uint64_t>(place >> format::fraction_bits));
  const bits field = static_cast<bits>(static_cast<std::uint64_t>(biased))
                     << format::fraction_bits;
  place_value<Float> v;
  v.significand = place - field;
  v.exponent = format::least_exponent;
  if (biased != 0) {
    v.significand =
        v.significand + (static_cast<bits>(1) << format::fraction_bits);
    v.exponent = biased - format::bias - format::fraction_bits;
  }
  return v;
}

template <class Float> typename binary_format<Float>::bits infinity_place() {
  using format = binary_format<Float>;
  return static_cast<typename format::bits>(format::top_biased)
         << format::fraction_bits;
}

// The quiet NaN of the format: its top fraction bit set.
template <class Float> Float quiet_nan() {
  using format = binary_format<Float>;
  return from_ordinal<Float>(infinity_place<Float>() |
                             static_cast<typename format::bits>(1)
                                 << (format::fraction_bits - 1));
}
