// big_unsigned: a small unsigned integer of fixed capacity, for the exact
// conversions between decimal text and binary and for the correctly
// rounded roots. It needs no integer wider than 64 bits, so it is the same
// on every platform. Its capacity is a parameter, which each use derives
// from the largest number it forms.
#pragma once

#include <cstdint>

// The capacity below is enough by the argument beside it; the sanitizer
// and fuzz builds also check it at every step, and stop at once where it
// would not be. Release builds check nothing.
#if QUADRATIC_CHECK_CAPACITY
#define QUADRATIC_WITHIN_CAPACITY(condition)                                   \
  ((condition) ? void() : __builtin_trap())
#else
#define QUADRATIC_WITHIN_CAPACITY(condition) void()
#endif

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
    if (size == 0)
      return 0;
    int bits = 32 * (size - 1);
    for (std::uint32_t top = limbs[size - 1]; top != 0; top >>= 1)
      ++bits;
    return bits;
  }

  // *this = *this * factor + addend
  void multiply_add(std::uint32_t factor, std::uint32_t addend = 0) {
    std::uint64_t carry = addend;
    for (int i = 0; i < size; ++i) {
      const std::uint64_t product = std::uint64_t{limbs[i]} * factor + carry;
      limbs[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      QUADRATIC_WITHIN_CAPACITY(size < capacity);
      limbs[size++] = static_cast<std::uint32_t>(carry);
    }
    trim();
  }

  // *this /= divisor; returns the remainder.
  std::uint32_t divide(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (int i = size - 1; i >= 0; --i) {
      const std::uint64_t dividend = rest << 32 | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(dividend / divisor);
      rest = dividend % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(rest);
  }

  void shift_left(int bits) {
    if (size == 0)
      return;
    const int whole = bits / 32, part = bits % 32;
    QUADRATIC_WITHIN_CAPACITY(bits >= 0 && size + whole < capacity);
    limbs[size + whole] = 0;
    // From the top down, so that no limb is overwritten before it is read.
    for (int i = size - 1; i >= 0; --i) {
      const std::uint64_t moved = std::uint64_t{limbs[i]} << part;
      limbs[i + whole + 1] |= static_cast<std::uint32_t>(moved >> 32);
      limbs[i + whole] = static_cast<std::uint32_t>(moved);
    }
    for (int i = 0; i < whole; ++i)
      limbs[i] = 0;
    size += whole + 1;
    trim();
  }

  friend bool operator<(const big_unsigned_of &x, const big_unsigned_of &y) {
    if (x.size != y.size)
      return x.size < y.size;
    for (int i = x.size - 1; i >= 0; --i)
      if (x.limbs[i] != y.limbs[i])
        return x.limbs[i] < y.limbs[i];
    return false;
  }

  void add(const big_unsigned_of &other) {
    std::uint64_t carry = 0;
    const int longer = size > other.size ? size : other.size;
    for (int i = 0; i < longer; ++i) {
      const std::uint64_t sum = std::uint64_t{i < size ? limbs[i] : 0u} +
                                (i < other.size ? other.limbs[i] : 0u) + carry;
      limbs[i] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    size = longer;
    if (carry != 0) {
      QUADRATIC_WITHIN_CAPACITY(size < capacity);
      limbs[size++] = static_cast<std::uint32_t>(carry);
    }
  }

  friend big_unsigned_of operator*(const big_unsigned_of &x,
                                   const big_unsigned_of &y) {
    big_unsigned_of product;
    QUADRATIC_WITHIN_CAPACITY(x.size + y.size <= capacity);
    for (int i = 0; i < x.size + y.size; ++i)
      product.limbs[i] = 0;
    for (int i = 0; i < x.size; ++i) {
      std::uint64_t carry = 0;
      for (int j = 0; j < y.size; ++j) {
        const std::uint64_t sum = std::uint64_t{x.limbs[i]} * y.limbs[j] +
                                  product.limbs[i + j] + carry;
        product.limbs[i + j] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
      }
      product.limbs[i + y.size] = static_cast<std::uint32_t>(carry);
    }
    product.size = x.size + y.size;
    product.trim();
    return product;
  }

  // *this -= smaller, for smaller <= *this.
  void subtract(const big_unsigned_of &smaller) {
    std::uint32_t borrow = 0;
    for (int i = 0; i < size; ++i) {
      const std::uint64_t taken =
          std::uint64_t{i < smaller.size ? smaller.limbs[i] : 0} + borrow;
      borrow = limbs[i] < taken;
      limbs[i] = static_cast<std::uint32_t>(limbs[i] - taken);
    }
    trim();
  }

private:
  void trim() {
    while (size > 0 && limbs[size - 1] == 0)
      --size;
  }
};
