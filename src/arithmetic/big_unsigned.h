// big_unsigned: a small unsigned integer of fixed capacity, for the exact
// conversions between decimal text and binary and for the correctly
// rounded roots. It needs no integer wider than 64 bits, so it is the same
// on every platform. Its capacity is a parameter, which each use derives
// from the largest number it forms.
#pragma once

#include "arithmetic/limbs.h"

#include <cstdint>

template <int limb_capacity> struct big_unsigned_of {
  static constexpr int capacity = limb_capacity;
  // Least significant first; those from `size` on are not kept zero, so
  // that a number costs only the limbs it uses.
  std::uint32_t limbs[capacity];
  int size = 0; // limbs in use; the top one is nonzero

  big_unsigned_of() = default;
  explicit big_unsigned_of(std::uint64_t value) {
    limbs[0] = static_cast<std::uint32_t>(value);
    limbs[1] = static_cast<std::uint32_t>(value >> 32);
    size = value >> 32 != 0 ? 2 : value != 0 ? 1 : 0;
  }

  bool is_zero() const { return size == 0; }

  int bit_length() const {
    return size == 0 ? 0 : 32 * size - __builtin_clz(limbs[size - 1]);
  }

  // *this = *this * factor + addend
  void multiply_add(std::uint32_t factor, std::uint32_t addend = 0) {
    size = limbs::multiply_add(limbs, size, capacity, factor, addend);
  }

  // *this /= divisor; returns the remainder.
  std::uint32_t divide(std::uint32_t divisor) {
    return limbs::divide(limbs, size, divisor);
  }

  void shift_left(int bits) {
    size = limbs::shift_left(limbs, size, capacity, bits);
  }

  friend bool operator<(const big_unsigned_of &x, const big_unsigned_of &y) {
    return limbs::compare(x.limbs, x.size, y.limbs, y.size) < 0;
  }

  void add(const big_unsigned_of &other) {
    size = limbs::add(limbs, size, capacity, other.limbs, other.size);
  }

  friend big_unsigned_of operator*(const big_unsigned_of &x,
                                   const big_unsigned_of &y) {
    big_unsigned_of product;
    QUADRATIC_WITHIN_CAPACITY(x.size + y.size <= capacity);
    product.size =
        limbs::multiply(x.limbs, x.size, y.limbs, y.size, product.limbs);
    return product;
  }

  // *this -= smaller, for smaller <= *this.
  void subtract(const big_unsigned_of &smaller) {
    size = limbs::subtract(limbs, size, smaller.limbs, smaller.size);
  }
};
