// exact_integer: a signed integer of bounded size for the exact
// arithmetic, 32-bit limbs computed in 64 bits, the same on every
// platform. A copy takes only the limbs in use, so that small numbers cost
// little in a capacity made for the largest.
#pragma once

#include "arithmetic/limbs.h"

#include <cstdint>

namespace exact {

// Enough for the largest number the exact arithmetic forms, below 2^96000:
// see the limits in reader.h and the argument in radical_roots.h.
constexpr int integer_limbs = 3000;

// Nothing is set at construction, so that an integer in static storage
// is a zero that start-up does not touch; zero() makes one elsewhere.
struct integer {
  bool negative;
  int size; // limbs in use, the top one nonzero; zero has none
  std::uint32_t limbs[integer_limbs];

  integer() = default;
  integer(const integer &other) { *this = other; }
  integer &operator=(const integer &other) {
    negative = other.negative;
    size = other.size;
    // A loop, not a library copy: a fortified copy of a length known only
    // at run time is a call that a static PIE cannot link on every target.
    for (int i = 0; i < size; ++i)
      limbs[i] = other.limbs[i];
    return *this;
  }
  // In place, without the copy that assigning of() would make.
  void set_magnitude(std::uint64_t magnitude, bool is_negative = false) {
    size = 0;
    for (; magnitude != 0; magnitude >>= 32)
      limbs[size++] = static_cast<std::uint32_t>(magnitude);
    negative = is_negative && size != 0;
  }
  void set(std::int64_t value) {
    set_magnitude(value < 0 ? 0 - static_cast<std::uint64_t>(value) : value,
                  value < 0);
  }
  static integer of_magnitude(std::uint64_t magnitude, bool negative = false) {
    integer x;
    x.set_magnitude(magnitude, negative);
    return x;
  }
  // Zero, without clearing the limbs that it does not use.
  static integer zero() {
    integer x;
    x.negative = false;
    x.size = 0;
    return x;
  }
  static integer of(std::int64_t value) {
    integer x;
    x.set(value);
    return x;
  }

  // The magnitude of one of at most two limbs.
  std::uint64_t low_64_bits() const {
    return size == 0   ? 0
           : size == 1 ? limbs[0]
                       : limbs[0] | std::uint64_t{limbs[1]} << 32;
  }

  bool is_zero() const { return size == 0; }
  int sign() const { return size == 0 ? 0 : negative ? -1 : 1; }
  bool is_one() const { return size == 1 && limbs[0] == 1 && !negative; }
  bool is_even() const { return size == 0 || (limbs[0] & 1) == 0; }
  int bit_length() const {
    return size == 0 ? 0 : 32 * size - __builtin_clz(limbs[size - 1]);
  }
  // The size that limbs' arithmetic gives; a zero has no sign.
  void take_size(int limbs_in_use) {
    size = limbs_in_use;
    negative = negative && size != 0;
  }
  void trim() { take_size(limbs::trimmed(limbs, size)); }
};

inline integer operator-(integer x) {
  x.negative = !x.negative && x.size != 0;
  return x;
}

inline integer magnitude(integer x) {
  x.negative = false;
  return x;
}

// |x| against |y|: -1, 0 or 1.
inline int compare_magnitudes(const integer &x, const integer &y) {
  return limbs::compare(x.limbs, x.size, y.limbs, y.size);
}

inline int compare(const integer &x, const integer &y) {
  if (x.sign() != y.sign())
    return x.sign() < y.sign() ? -1 : 1;
  const int magnitudes = compare_magnitudes(x, y);
  return x.negative ? -magnitudes : magnitudes;
}

inline bool operator==(const integer &x, const integer &y) {
  return compare(x, y) == 0;
}

inline integer operator+(const integer &x, const integer &y) {
  // The sum of the magnitudes, or the smaller taken from the larger, with
  // the larger's sign.
  const bool larger_x = compare_magnitudes(x, y) >= 0;
  integer sum = larger_x ? x : y;
  const integer &other = larger_x ? y : x;
  if (x.negative == y.negative)
    sum.take_size(limbs::add(sum.limbs, sum.size, integer_limbs, other.limbs,
                             other.size));
  else
    sum.take_size(
        limbs::subtract(sum.limbs, sum.size, other.limbs, other.size));
  return sum;
}

inline integer operator-(const integer &x, const integer &y) { return x + -y; }

inline integer operator*(const integer &x, const integer &y) {
  integer product;
  QUADRATIC_WITHIN_CAPACITY(x.size + y.size <= integer_limbs);
  product.negative = x.negative != y.negative;
  product.take_size(
      limbs::multiply(x.limbs, x.size, y.limbs, y.size, product.limbs));
  return product;
}

// x = x * factor + addend, on the magnitude.
inline void multiply_add(integer &x, std::uint32_t factor,
                         std::uint32_t addend = 0) {
  x.take_size(
      limbs::multiply_add(x.limbs, x.size, integer_limbs, factor, addend));
}

// |x| = |x| / divisor, truncated; returns the remainder of the magnitude.
inline std::uint32_t divide_small(integer &x, std::uint32_t divisor) {
  int size = x.size;
  const std::uint32_t rest = limbs::divide(x.limbs, size, divisor);
  x.take_size(size);
  return rest;
}

inline std::uint32_t remainder_small(const integer &x, std::uint32_t divisor) {
  return limbs::remainder(x.limbs, x.size, divisor);
}

inline integer shifted_left(const integer &x, int bits) {
  integer moved = x;
  moved.take_size(
      limbs::shift_left(moved.limbs, moved.size, integer_limbs, bits));
  return moved;
}

// The magnitude shifted right, truncated.
inline integer shifted_right(const integer &x, int bits) {
  integer moved;
  const int whole = bits / 32, part = bits % 32;
  if (whole >= x.size)
    return integer::zero();
  moved.size = x.size - whole;
  for (int i = 0; i < moved.size; ++i) {
    const std::uint64_t pair =
        x.limbs[i + whole] |
        std::uint64_t{i + whole + 1 < x.size ? x.limbs[i + whole + 1] : 0u}
            << 32;
    moved.limbs[i] = static_cast<std::uint32_t>(pair >> part);
  }
  moved.negative = x.negative;
  moved.trim();
  return moved;
}

// Trailing zero bits of a nonzero x.
inline int trailing_zeros(const integer &x) {
  int i = 0;
  while (x.limbs[i] == 0)
    ++i;
  return 32 * i + __builtin_ctz(x.limbs[i]);
}

// quotient = |x| / |y| and remainder = |x| - quotient * |y|, for y != 0:
// long division in base 2^32, each quotient digit estimated from the top
// two limbs of the remainder over the divisor's top limb, which is first
// moved to have its top bit set, and corrected (Knuth's algorithm D).
inline void divide(const integer &x, const integer &y, integer &quotient,
                   integer &remainder) {
  quotient = integer::zero();
  if (compare_magnitudes(x, y) < 0) {
    remainder = magnitude(x);
    return;
  }
  if (y.size == 1) {
    quotient = magnitude(x);
    remainder = integer::of(divide_small(quotient, y.limbs[0]));
    return;
  }
  const int shift = __builtin_clz(y.limbs[y.size - 1]);
  const integer v = shifted_left(magnitude(y), shift);
  integer u = shifted_left(magnitude(x), shift);
  if (u.size == x.size) {
    QUADRATIC_WITHIN_CAPACITY(u.size < integer_limbs);
    u.limbs[u.size] = 0; // a top limb of its own for the first digit
  }
  const int n = v.size, m = x.size - n;
  const std::uint64_t top = v.limbs[n - 1], next = v.limbs[n - 2];
  for (int j = m; j >= 0; --j) {
    const std::uint64_t pair =
        std::uint64_t{u.limbs[j + n]} << 32 | u.limbs[j + n - 1];
    std::uint64_t digit = pair / top, rest = pair % top;
    while (digit >> 32 != 0 ||
           digit * next > (rest << 32 | u.limbs[j + n - 2])) {
      --digit;
      rest += top;
      if (rest >> 32 != 0)
        break;
    }
    // u[j..j+n] -= digit * v
    std::int64_t borrow = 0;
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
      carry += digit * v.limbs[i];
      borrow += std::int64_t{u.limbs[i + j]} -
                static_cast<std::int64_t>(carry & 0xffffffff);
      carry >>= 32;
      u.limbs[i + j] = static_cast<std::uint32_t>(borrow);
      borrow >>= 32;
    }
    borrow += std::int64_t{u.limbs[j + n]} - static_cast<std::int64_t>(carry);
    u.limbs[j + n] = static_cast<std::uint32_t>(borrow);
    if (borrow < 0) { // one too many: add v back
      --digit;
      std::uint64_t sum = 0;
      for (int i = 0; i < n; ++i) {
        sum += std::uint64_t{u.limbs[i + j]} + v.limbs[i];
        u.limbs[i + j] = static_cast<std::uint32_t>(sum);
        sum >>= 32;
      }
      u.limbs[j + n] += static_cast<std::uint32_t>(sum);
    }
    quotient.limbs[j] = static_cast<std::uint32_t>(digit);
  }
  quotient.size = m + 1;
  quotient.trim();
  u.size = n;
  u.negative = false;
  u.trim();
  remainder = shifted_right(u, shift);
}

// floor(x / y) for y > 0.
inline integer floor_quotient(const integer &x, const integer &y) {
  integer quotient, remainder;
  divide(x, y, quotient, remainder);
  if (x.negative) {
    quotient = -quotient;
    if (!remainder.is_zero())
      quotient = quotient - integer::of(1);
  }
  return quotient;
}

// x / y, where y divides x.
inline integer exact_quotient(const integer &x, const integer &y) {
  integer quotient, remainder;
  divide(x, y, quotient, remainder);
  QUADRATIC_PRECONDITION(remainder.is_zero());
  quotient.negative = x.negative != y.negative && !quotient.is_zero();
  return quotient;
}

inline integer gcd(integer x, integer y) {
  x.negative = y.negative = false;
  while (!y.is_zero()) {
    integer quotient, remainder;
    divide(x, y, quotient, remainder);
    x = y;
    y = remainder;
  }
  return x;
}

// floor(sqrt(x)) for x >= 0: Newton's steps from a start above the root
// fall to it and stop there.
inline integer square_root(const integer &x) {
  if (x.is_zero())
    return x;
  integer root = shifted_left(integer::of(1), (x.bit_length() + 1) / 2);
  for (;;) {
    integer quotient, remainder;
    divide(x, root, quotient, remainder);
    const integer next = shifted_right(root + quotient, 1);
    if (compare(next, root) >= 0)
      return root;
    root = next;
  }
}

// x = x * 10^exponent, on the magnitude.
inline void multiply_by_power_of_ten(integer &x, int exponent) {
  for (; exponent >= 9; exponent -= 9)
    multiply_add(x, 1'000'000'000);
  static constexpr std::uint32_t small[] = {
      1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  if (exponent > 0)
    multiply_add(x, small[exponent]);
}

inline integer power_of_ten(int exponent) {
  integer power = integer::of(1);
  multiply_by_power_of_ten(power, exponent);
  return power;
}

// Room for the decimal digits of any integer, a sign, and a little more.
constexpr int most_decimal_digits =
    static_cast<int>(std::int64_t{integer_limbs} * 32 * 30103 / 100000) + 2;

// The decimal digits of |x| ("0" for zero) at `text`; returns their end.
inline char *decimal_text(integer x, char *text) {
  if (x.is_zero()) {
    *text = '0';
    return text + 1;
  }
  // Nine digits at a time, lowest first, then turned around.
  char *end = text;
  while (!x.is_zero()) {
    std::uint32_t group = divide_small(x, 1'000'000'000);
    for (int i = 0; i < 9 && (group != 0 || !x.is_zero()); ++i) {
      *end++ = static_cast<char>('0' + group % 10);
      group /= 10;
    }
  }
  for (char *low = text, *high = end - 1; low < high; ++low, --high) {
    const char swapped = *low;
    *low = *high;
    *high = swapped;
  }
  return end;
}

} // namespace exact
