// uint128: the 128-bit unsigned integer that the software extended type
// computes in. It is the compiler's own where there is one; elsewhere
// (32-bit targets, or when QUADRATIC_NO_INT128 asks for it) it is made of
// two 64-bit halves here, with the same results bit for bit. Only what the
// type needs is there: shifts, sums, differences, comparisons, and the
// full product of two 64-bit numbers.
#pragma once

#include <cstdint>

#if defined(__SIZEOF_INT128__) && !QUADRATIC_NO_INT128

__extension__ typedef unsigned __int128 uint128;

[[gnu::always_inline]] inline uint128 product(std::uint64_t x,
                                              std::uint64_t y) {
  return uint128{x} * y;
}

#else

struct uint128 {
  std::uint64_t high, low;

  constexpr uint128(std::uint64_t value = 0) : high(0), low(value) {}
  constexpr uint128(std::uint64_t high, std::uint64_t low)
      : high(high), low(low) {}

  constexpr explicit operator std::uint64_t() const { return low; }

  // For shifts of 0 to 127 bits, as the built-in type allows.
  friend constexpr uint128 operator<<(uint128 x, int bits) {
    if (bits == 0)
      return x;
    if (bits >= 64)
      return {x.low << (bits - 64), 0};
    return {x.high << bits | x.low >> (64 - bits), x.low << bits};
  }
  friend constexpr uint128 operator>>(uint128 x, int bits) {
    if (bits == 0)
      return x;
    if (bits >= 64)
      return {0, x.high >> (bits - 64)};
    return {x.high >> bits, x.low >> bits | x.high << (64 - bits)};
  }
  uint128 &operator<<=(int bits) { return *this = *this << bits; }

  friend constexpr uint128 operator|(uint128 x, uint128 y) {
    return {x.high | y.high, x.low | y.low};
  }
  friend constexpr uint128 operator+(uint128 x, uint128 y) {
    const std::uint64_t low = x.low + y.low;
    return {x.high + y.high + (low < x.low ? 1 : 0), low};
  }
  friend constexpr uint128 operator-(uint128 x, uint128 y) {
    return {x.high - y.high - (x.low < y.low ? 1 : 0), x.low - y.low};
  }
  uint128 &operator--() { return *this = *this - 1; }

  friend constexpr bool operator==(uint128 x, uint128 y) {
    return x.high == y.high && x.low == y.low;
  }
  friend constexpr bool operator<(uint128 x, uint128 y) {
    return x.high != y.high ? x.high < y.high : x.low < y.low;
  }
  friend constexpr bool operator>(uint128 x, uint128 y) { return y < x; }
};

// The four 32-bit partial products, added with their carries.
[[gnu::always_inline]] inline uint128 product(std::uint64_t x,
                                              std::uint64_t y) {
  const std::uint64_t x_low = x & 0xffffffff, x_high = x >> 32;
  const std::uint64_t y_low = y & 0xffffffff, y_high = y >> 32;
  const std::uint64_t low_low = x_low * y_low, high_low = x_high * y_low;
  const std::uint64_t low_high = x_low * y_high, high_high = x_high * y_high;
  // At most 3 * (2^32 - 1), so it cannot overflow.
  const std::uint64_t middle =
      (low_low >> 32) + (high_low & 0xffffffff) + (low_high & 0xffffffff);
  return {high_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
          middle << 32 | (low_low & 0xffffffff)};
}

#endif
