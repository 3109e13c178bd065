// soft_extended stands in for the x87 extended format where long double is
// another format: a 64-bit significand, every operation rounded once to
// nearest, ties to even, as the x87 unit does under its usual control word.
//
// It covers what the program asks of it: finite values only (no infinity,
// NaN or division by zero), and no overflow or underflow inside the format,
// whose exponent range is far wider than anything that single- or
// double-precision inputs can reach. It needs GCC or Clang; its 128-bit
// arithmetic is in wide_integer.h.
#pragma once

#include "arithmetic/binary_format.h"
#include "arithmetic/wide_integer.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

struct soft_extended {
  // The value is (-1)^negative * significand * 2^exponent. The
  // significand's top bit is set, except in a zero, where it is 0.
  bool negative;
  int exponent;
  std::uint64_t significand;

  // Unset until assigned, as a long double is, so that arrays of it may
  // be filled later.
  soft_extended() = default;
  constexpr soft_extended(bool negative, int exponent,
                          std::uint64_t significand)
      : negative(negative), exponent(exponent), significand(significand) {}

  // Exact, subnormal values included, from a float or a double.
  template <class Float> explicit soft_extended(Float value);
  // Rounds once to single or double precision, with its subnormals and
  // with overflow to infinity.
  template <class Float> explicit operator Float() const;

  // main runs once, so the compiler would call each operation out of
  // line; inlined, they cost a fraction of that.
  [[gnu::always_inline]] friend soft_extended operator-(soft_extended x) {
    return {!x.negative, x.exponent, x.significand};
  }
  friend soft_extended operator+(soft_extended x, soft_extended y);
  [[gnu::always_inline]] friend soft_extended operator-(soft_extended x,
                                                        soft_extended y) {
    return x + -y;
  }
  friend soft_extended operator*(soft_extended x, soft_extended y);
  friend soft_extended operator/(soft_extended x, soft_extended y);
  friend soft_extended sqrt(soft_extended x); // of x >= 0

  // magnitude * 2^exponent rounded once.
  static soft_extended from_integer(uint128 magnitude, int exponent) {
    if (magnitude == 0)
      return {false, 0, 0};
    return rounded(false, exponent, magnitude);
  }

  // Zeros of either sign are equal; otherwise the significand's top bit is
  // set, so sign, exponent and significand order values as they read.
  friend bool operator==(soft_extended x, soft_extended y) {
    return (x.significand == 0 && y.significand == 0) ||
           (x.negative == y.negative && x.exponent == y.exponent &&
            x.significand == y.significand);
  }
  friend bool operator<(soft_extended x, soft_extended y) {
    if (x.significand == 0 || y.significand == 0 || x.negative != y.negative)
      return (x.significand != 0 && x.negative) ||
             (y.significand != 0 && !y.negative);
    const bool smaller_magnitude = x.exponent != y.exponent
                                       ? x.exponent < y.exponent
                                       : x.significand < y.significand;
    return smaller_magnitude != x.negative && !(x == y);
  }

private:
  using wide = uint128;
  static constexpr std::uint64_t half = std::uint64_t{1} << 63;

  [[gnu::always_inline]] static int leading_zeros(wide bits) {
    const auto high = static_cast<std::uint64_t>(bits >> 64);
    return high != 0 ? __builtin_clzll(high)
                     : 64 + __builtin_clzll(static_cast<std::uint64_t>(bits));
  }

  // The nonzero value magnitude * 2^exponent rounded to 64 bits. Bits
  // already lost before may be folded into bit 0, as long as the
  // magnitude has at least 66 bits: it then marks "a little more" without
  // moving the result across a rounding point.
  [[gnu::always_inline]] static soft_extended
  rounded(bool negative, int exponent, wide magnitude) {
    const int shift = leading_zeros(magnitude);
    magnitude <<= shift;
    auto kept = static_cast<std::uint64_t>(magnitude >> 64);
    const auto rest = static_cast<std::uint64_t>(magnitude);
    exponent += 64 - shift;
    if (rest > half || (rest == half && (kept & 1) != 0)) {
      if (++kept == 0) { // carried out of the top: 2^64
        kept = half;
        ++exponent;
      }
    }
    return {negative, exponent, kept};
  }

  // One 32-bit digit of a long division by a divisor with its top bit
  // set: (rest * 2^32 + next) / divisor, for rest below the divisor,
  // leaving the remainder in rest. The digit is guessed from the
  // divisor's upper half, then lowered (at most twice) while too large.
  [[gnu::always_inline]] static std::uint64_t
  divide_digit(std::uint64_t &rest, std::uint64_t next, std::uint64_t divisor) {
    const std::uint64_t upper = divisor >> 32, lower = divisor & 0xffffffff;
    std::uint64_t digit = rest / upper;
    std::uint64_t digit_rest = rest - digit * upper;
    while (digit > 0xffffffff || digit * lower > (digit_rest << 32 | next)) {
      --digit;
      digit_rest += upper;
      if (digit_rest > 0xffffffff)
        break;
    }
    // Exact modulo 2^64, as the true value is below the divisor.
    rest = (rest << 32 | next) - digit * divisor;
    return digit;
  }

  // dividend / divisor as on paper, for a divisor with its top bit set and
  // a quotient below 2^64; this spares a call to the runtime's general
  // 128-bit division.
  [[gnu::always_inline]] static std::uint64_t
  divide(wide dividend, std::uint64_t divisor, std::uint64_t &remainder) {
    const auto low = static_cast<std::uint64_t>(dividend);
    remainder = static_cast<std::uint64_t>(dividend >> 64);
    const std::uint64_t high_digit =
        divide_digit(remainder, low >> 32, divisor);
    return high_digit << 32 |
           divide_digit(remainder, low & 0xffffffff, divisor);
  }
};

template <class Float>
[[gnu::always_inline]] inline soft_extended::soft_extended(Float value) {
  const unpacked parts = unpack(value);
  negative = parts.negative;
  if (parts.significand == 0) {
    significand = 0;
    exponent = 0;
    return;
  }
  // The leading bit moved to the top, subnormal values' among them.
  const int shift = __builtin_clzll(parts.significand);
  significand = parts.significand << shift;
  exponent = parts.exponent - shift;
}

template <class Float>
[[gnu::always_inline]] inline soft_extended::operator Float() const {
  using format = binary_format<Float>;
  using bits_type = typename format::bits;
  constexpr int least_normal = 1 - format::bias; // the leading bit's weight
  bits_type bits = negative ? bits_type{1} << (8 * sizeof(bits_type) - 1) : 0;
  const int top = exponent + 63; // the weight of the leading bit
  if (significand != 0 && top > format::bias) {
    bits |= bits_type{format::top_biased} << format::fraction_bits; // infinity
  } else if (significand != 0 &&
             top >= least_normal - format::significand_bits) {
    // Below that, the value is under half the least subnormal: zero. The
    // format's bits are kept, fewer below the normal range.
    const int dropped = 64 - format::significand_bits +
                        (top < least_normal ? least_normal - top : 0);
    auto kept =
        static_cast<bits_type>(dropped < 64 ? significand >> dropped : 0);
    const std::uint64_t rest =
        dropped < 64 ? significand & ((std::uint64_t{1} << dropped) - 1)
                     : significand;
    const std::uint64_t halfway = std::uint64_t{1} << (dropped - 1);
    if (rest > halfway || (rest == halfway && (kept & 1) != 0))
      ++kept;
    // A normal value's leading bit adds into the exponent field, so a
    // carry out of the significand moves it up, to infinity at the top;
    // a subnormal that rounds up becomes the least normal.
    bits |= top < least_normal ? kept
                               : (static_cast<bits_type>(top + format::bias - 1)
                                  << format::fraction_bits) +
                                     kept;
  }
  Float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

[[gnu::always_inline]] inline soft_extended operator+(soft_extended x,
                                                      soft_extended y) {
  if (y.significand == 0)
    return x.significand != 0 ? x
                              : soft_extended{x.negative && y.negative, 0, 0};
  if (x.significand == 0)
    return y;
  if (y.exponent > x.exponent ||
      (y.exponent == x.exponent && y.significand > x.significand))
    std::swap(x, y); // x is the larger in magnitude and gives the sign
  const int distance = x.exponent - y.exponent;
  if (distance >= 66)
    return x; // y is below a quarter of x's last unit: x is the nearest
  using wide = soft_extended::wide;
  // 62 bits of room below both: a shift by 0 or 1, the only ones that
  // can cancel many bits, then loses nothing, and the sum fits.
  const wide larger = wide{x.significand} << 62;
  // Only a shift past the room loses bits: the lowest of y's own.
  const bool lost =
      distance > 62 &&
      (y.significand & ((std::uint64_t{1} << (distance - 62)) - 1)) != 0;
  const wide smaller = (wide{y.significand} << 62 >> distance) | lost;
  const wide magnitude =
      x.negative == y.negative ? larger + smaller : larger - smaller;
  if (magnitude == 0)
    return {false, 0, 0}; // x - x is +0
  return soft_extended::rounded(x.negative, x.exponent - 62, magnitude);
}

[[gnu::always_inline]] inline soft_extended operator*(soft_extended x,
                                                      soft_extended y) {
  const bool negative = x.negative != y.negative;
  if (x.significand == 0 || y.significand == 0)
    return {negative, 0, 0};
  return soft_extended::rounded(negative, x.exponent + y.exponent,
                                product(x.significand, y.significand));
}

[[gnu::always_inline]] inline soft_extended operator/(soft_extended x,
                                                      soft_extended y) {
  const bool negative = x.negative != y.negative;
  if (x.significand == 0)
    return {negative, 0, 0};
  using wide = soft_extended::wide;
  // The dividend is shifted so that the quotient has exactly 64 bits.
  const int shift = x.significand >= y.significand ? 63 : 64;
  std::uint64_t remainder;
  const std::uint64_t quotient = soft_extended::divide(
      wide{x.significand} << shift, y.significand, remainder);
  // A quotient of two 64-bit significands never lies on a midpoint, so
  // the remainder only tells which side of it the quotient is.
  const std::uint64_t rest = remainder == 0 ? 0
                             : remainder < y.significand - remainder
                                 ? 1
                                 : soft_extended::half + 1;
  return soft_extended::rounded(negative, x.exponent - y.exponent - shift - 64,
                                wide{quotient} << 64 | rest);
}

[[gnu::always_inline]] inline soft_extended sqrt(soft_extended x) {
  if (x.significand == 0)
    return x; // the square root of -0 is -0
  using wide = soft_extended::wide;
  // The radicand is shifted so that its root has exactly 64 bits and the
  // exponent left over is even.
  const int shift = x.exponent % 2 == 0 ? 64 : 63;
  const wide radicand = wide{x.significand} << shift;
  // Double precision comes within 2^12 of the root. Started above it, a
  // Newton step needs a quotient below 2^64 and lands on the root or one
  // above; only the largest significand has a root that high, 2^64 - 1.
  const double estimate = std::sqrt(static_cast<double>(x.significand) *
                                    (shift == 64 ? 0x1p64 : 0x1p63)) +
                          0x1p13;
  const std::uint64_t start =
      estimate >= 0x1p64 ? UINT64_MAX : static_cast<std::uint64_t>(estimate);
  std::uint64_t unused;
  wide root = start;
  if ((radicand >> 64) < start)
    root = (wide{start} + soft_extended::divide(radicand, start, unused)) >> 1;
  // The root stays below 2^64, so its square is a product of two halves.
  const auto square = [&] {
    return product(static_cast<std::uint64_t>(root),
                   static_cast<std::uint64_t>(root));
  };
  while (square() > radicand)
    --root;
  // The exact root never lies on a midpoint: rounding up is needed when
  // the remainder exceeds the root, and never at a tie.
  const wide remainder = radicand - square();
  const std::uint64_t rest = remainder == 0     ? 0
                             : remainder > root ? soft_extended::half + 1
                                                : 1;
  return soft_extended::rounded(false, (x.exponent - shift) / 2 - 64,
                                root << 64 | rest);
}
