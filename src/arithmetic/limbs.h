// limbs: the arithmetic on a run of 32-bit limbs, least significant first,
// computed in 64 bits, that the two kinds of big integer share: the
// formats' unsigned one (big_unsigned.h) and the exact arithmetic's signed
// one (exact_integer.h). Each function takes the limbs in use, the top one
// nonzero, and gives how many are in use after it, trimmed the same way;
// `room` is how many there are.
#pragma once

#include <cstdint>

// The capacity of a big integer is enough by the argument beside it, and
// a function's callers keep its written precondition; the sanitizer and
// fuzz builds also check both at every step, and stop at once where one
// would not hold. Release builds check nothing: the condition is named
// there, not evaluated.
#if QUADRATIC_CHECK_CAPACITY
#define QUADRATIC_WITHIN_CAPACITY(condition)                                   \
  ((condition) ? void() : __builtin_trap())
#else
#define QUADRATIC_WITHIN_CAPACITY(condition) void(sizeof(condition))
#endif
#define QUADRATIC_PRECONDITION(condition) QUADRATIC_WITHIN_CAPACITY(condition)

namespace limbs {

inline int trimmed(const std::uint32_t *x, int size) {
  while (size > 0 && x[size - 1] == 0)
    --size;
  return size;
}

// x = x * factor + addend.
inline int multiply_add(std::uint32_t *x, int size, int room,
                        std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (int i = 0; i < size; ++i) {
    carry += std::uint64_t{x[i]} * factor;
    x[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0) {
    QUADRATIC_WITHIN_CAPACITY(size < room);
    x[size++] = static_cast<std::uint32_t>(carry);
  }
  return trimmed(x, size);
}

// x = x / divisor, truncated; the remainder is returned, the size set.
inline std::uint32_t divide(std::uint32_t *x, int &size,
                            std::uint32_t divisor) {
  std::uint64_t rest = 0;
  for (int i = size - 1; i >= 0; --i) {
    rest = rest << 32 | x[i];
    x[i] = static_cast<std::uint32_t>(rest / divisor);
    rest %= divisor;
  }
  size = trimmed(x, size);
  return static_cast<std::uint32_t>(rest);
}

inline std::uint32_t remainder(const std::uint32_t *x, int size,
                               std::uint32_t divisor) {
  std::uint64_t rest = 0;
  for (int i = size - 1; i >= 0; --i)
    rest = (rest << 32 | x[i]) % divisor;
  return static_cast<std::uint32_t>(rest);
}

// -1, 0 or 1 as x is below, equal to or above y.
inline int compare(const std::uint32_t *x, int x_size, const std::uint32_t *y,
                   int y_size) {
  if (x_size != y_size)
    return x_size < y_size ? -1 : 1;
  for (int i = x_size - 1; i >= 0; --i)
    if (x[i] != y[i])
      return x[i] < y[i] ? -1 : 1;
  return 0;
}

// x = x + y.
inline int add(std::uint32_t *x, int x_size, int room, const std::uint32_t *y,
               int y_size) {
  const int longer = x_size > y_size ? x_size : y_size;
  std::uint64_t carry = 0;
  for (int i = 0; i < longer; ++i) {
    carry += std::uint64_t{i < x_size ? x[i] : 0u} + (i < y_size ? y[i] : 0u);
    x[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  int size = longer;
  if (carry != 0) {
    QUADRATIC_WITHIN_CAPACITY(size < room);
    x[size++] = static_cast<std::uint32_t>(carry);
  }
  return size;
}

// x = x - y, for y <= x.
inline int subtract(std::uint32_t *x, int x_size, const std::uint32_t *y,
                    int y_size) {
  QUADRATIC_PRECONDITION(y_size <= x_size);
  std::uint32_t borrow = 0;
  for (int i = 0; i < x_size; ++i) {
    const std::uint64_t taken = std::uint64_t{i < y_size ? y[i] : 0u} + borrow;
    borrow = x[i] < taken ? 1 : 0;
    x[i] = static_cast<std::uint32_t>(x[i] - taken);
  }
  QUADRATIC_PRECONDITION(borrow == 0); // y <= x, so nothing is owed
  return trimmed(x, x_size);
}

// product = x * y, schoolbook, into room for x_size + y_size limbs.
inline int multiply(const std::uint32_t *x, int x_size, const std::uint32_t *y,
                    int y_size, std::uint32_t *product) {
  for (int i = 0; i < x_size + y_size; ++i)
    product[i] = 0;
  for (int i = 0; i < x_size; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < y_size; ++j) {
      carry += std::uint64_t{x[i]} * y[j] + product[i + j];
      product[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    product[i + y_size] = static_cast<std::uint32_t>(carry);
  }
  return trimmed(product, x_size + y_size);
}

// x = x * 2^bits, for bits >= 0.
inline int shift_left(std::uint32_t *x, int size, int room, int bits) {
  if (size == 0)
    return 0;
  const int whole = bits / 32, part = bits % 32;
  QUADRATIC_WITHIN_CAPACITY(bits >= 0 && size + whole < room);
  x[size + whole] = 0;
  // From the top down, so that no limb is overwritten before it is read.
  for (int i = size - 1; i >= 0; --i) {
    const std::uint64_t moved = std::uint64_t{x[i]} << part;
    x[i + whole + 1] |= static_cast<std::uint32_t>(moved >> 32);
    x[i + whole] = static_cast<std::uint32_t>(moved);
  }
  for (int i = 0; i < whole; ++i)
    x[i] = 0;
  return trimmed(x, size + whole + 1);
}

} // namespace limbs
