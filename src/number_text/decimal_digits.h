// decimal_digits: the first N significant decimal digits of a positive
// float or double, its exact value rounded once to nearest, ties to even,
// for N from 1 to the format's exact digits. A binary value is an integer
// times a power of two, and 2^-n is 5^n * 10^-n, so its exact decimal
// value has at most that many significant digits (112 for a float, 767
// for a double): so many write every value exactly. One 128-bit product
// settles nearly every value for N up to 17; the exact expansion in big
// integers decides where the product's error leaves the rounding in
// doubt, and for more digits.
#pragma once

#include "arithmetic/big_unsigned.h"
#include "arithmetic/binary_format.h"
#include "arithmetic/powers_of_ten.h"

#include <cstdint>
#include <cstring>

// Significant digits as text, without trailing zeros: `count` digits from
// text[0], the first of weight 10^point. The text has room for 16 bytes
// past the most digits, so that a writer may copy it in fixed lengths.
template <class Float> struct decimal_digits {
  static constexpr int most = binary_format<Float>::exact_digits;
  char text[most + 16];
  int count;
  int point;
};

// "00" to "99": two digits written at a time.
inline constexpr char digit_pairs[] =
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The `count` digits of `whole`, leading zeros included, from `text` on.
inline void put_digits(std::uint64_t whole, int count, char *text) {
  int i = count;
  for (; i >= 2; i -= 2, whole /= 100)
    std::memcpy(text + i - 2, digit_pairs + 2 * (whole % 100), 2);
  if (i == 1)
    text[0] = static_cast<char>('0' + whole);
}

template <class Float> void drop_trailing_zeros(decimal_digits<Float> &digits) {
  while (digits.count > 1 && digits.text[digits.count - 1] == '0')
    --digits.count;
}

// 10^n for n from 0 to 19.
struct integer_powers {
  std::uint64_t of[20];
  constexpr integer_powers() : of{} {
    std::uint64_t power = 1;
    for (int n = 0; n < 20; ++n, power *= 10)
      of[n] = power;
  }
};
inline constexpr integer_powers integer_power{};

inline std::uint64_t power_of_ten(int n) { return integer_power.of[n]; }

// The bit length of 10^n, for n from 0 to 19.
constexpr int power_of_ten_length(int n) {
  int length = 0;
  for (std::uint64_t rest = integer_powers{}.of[n]; rest != 0; rest >>= 1)
    ++length;
  return length;
}

namespace decimal_fast {

// The digits below 10^(N + 1) < 2^64, and the table's reach.
constexpr int most_digits = 17;

// Where the point of the 128-bit product lies for N digits. The lower, the
// smaller the error, which is the moved significand in the last place;
// but no lower than any shift, so that the significand is only moved up.
// The shift is below bits + 64 - log2(10^(N - 1)) for a significand of
// `bits`, so at most bits + 65 less the bit length of 10^(N - 1); the
// moved significand then has fewer than 64 bits.
template <class Float> struct point_bits {
  int of[most_digits + 1];
  constexpr point_bits() : of{} {
    for (int n = 1; n <= most_digits; ++n)
      of[n] = binary_format<Float>::significand_bits + 65 -
              power_of_ten_length(n - 1);
  }
};
template <class Float> inline constexpr point_bits<Float> point_bit{};

// N digits of significand * 2^exponent as an integer from 10^(N-1) to
// 10^N, 10^N where the digits carried out of the first, and the weight
// 10^point of the first digit. From the value times a power of ten from
// the table: the 128-bit product falls short of the exact one by less
// than the moved significand in its last place. False where that leaves
// the rounding in doubt (the part after the last digit just below a
// half, or the first digit unsure): then only the exact digits tell.
template <class Float>
[[gnu::always_inline]] inline bool round(std::uint64_t significand,
                                         int exponent, int n,
                                         std::uint64_t &digits, int &point) {
  const int length = 64 - __builtin_clzll(significand);
  const int bit = point_bit<Float>.of[n];
  // floor(log10(2^(exponent + length - 1))), exact for exponents up to
  // 1650 either way: the leading digit's weight, or one less.
  point = (exponent + length - 1) * 78913 >> 18;
  for (;;) {
    const powers_of_ten::power &power = powers_of_ten::of(n - 1 - point);
    // value * 10^(n - 1 - point) = significand * power * 2^-shift.
    const int shift = -(exponent + power.exponent);
    const std::uint64_t moved = significand << (bit - shift);
    const uint128 scaled = product(moved, power.significand);
    const auto whole = static_cast<std::uint64_t>(scaled >> bit);
    if (whole >= power_of_ten(n)) { // the leading digit is one place higher
      ++point;
      continue;
    }
    if (whole < power_of_ten(n - 1)) // a power of ten, cut short
      return false;
    const uint128 rest = scaled << (128 - bit) >> (128 - bit);
    const uint128 half = uint128{1} << (bit - 1);
    if (!power.exact && !(rest > half) && rest + moved > half)
      return false;
    // Past this, a tie is exact.
    const bool up = rest > half || (rest == half && whole % 2 != 0);
    digits = whole + (up ? 1 : 0);
    return true;
  }
}

} // namespace decimal_fast

// m * 2^exponent as an integer times 10^decimal_exponent, exactly: the
// integer m * 2^exponent itself, or, for a negative exponent,
// m * 5^-exponent times 10^exponent, since 2^-n is 5^n * 10^-n.
template <int limbs>
big_unsigned_of<limbs> decimal_integer(std::uint64_t m, int exponent,
                                       int &decimal_exponent) {
  static constexpr std::uint32_t powers_of_five[] = {
      1,     5,      25,      125,     625,      3125,      15625,
      78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
  big_unsigned_of<limbs> whole(m);
  decimal_exponent = exponent < 0 ? exponent : 0;
  if (exponent >= 0)
    whole.shift_left(exponent);
  for (; exponent < 0; exponent += 13)
    whole.multiply_add(powers_of_five[exponent <= -13 ? 13 : -exponent]);
  return whole;
}

// Every decimal digit of significand * 2^exponent, exactly, highest first:
// `count` of them (trailing zeros dropped), the first of weight 10^point.
template <class Float> struct exact_expansion {
  using format = binary_format<Float>;
  // Nine for each 30-bit group of the integer below, lowest first.
  char digits[(format::exact_digits + 8) / 9 * 9];
  int count;
  int point;

  exact_expansion(std::uint64_t significand, int exponent) {
    while ((significand & 1) == 0) {
      significand >>= 1;
      ++exponent;
    }
    int decimal_exponent;
    auto whole = decimal_integer<format::expansion_limbs>(significand, exponent,
                                                          decimal_exponent);
    count = 0;
    while (!whole.is_zero()) {
      std::uint32_t group = whole.divide(1'000'000'000);
      for (int i = 0; i < 9; ++i, group /= 10)
        digits[count++] = static_cast<char>(group % 10);
    }
    while (digits[count - 1] == 0) // the last group's leading zeros
      --count;
    point = count - 1 + decimal_exponent;
    // Highest first, and without trailing zeros (an integer may have
    // them).
    for (int i = 0, j = count - 1; i < j; ++i, --j) {
      const char low = digits[i];
      digits[i] = digits[j];
      digits[j] = low;
    }
    while (digits[count - 1] == 0)
      --count;
  }
};

// The first n digits of the exact expansion, rounded.
template <class Float>
void round_exactly(std::uint64_t significand, int exponent, int n,
                   decimal_digits<Float> &rounded) {
  const exact_expansion<Float> exact(significand, exponent);
  rounded.point = exact.point;
  rounded.count = n < exact.count ? n : exact.count;
  for (int i = 0; i < rounded.count; ++i)
    rounded.text[i] = static_cast<char>('0' + exact.digits[i]);
  if (n < exact.count) {
    const char first_dropped = exact.digits[n];
    // The expansion ends in a digit that is not 0: a 5 that is not the
    // last digit has more after it, and a 5 that is is a tie.
    const bool up = first_dropped > 5 ||
                    (first_dropped == 5 &&
                     (exact.count > n + 1 || (exact.digits[n - 1] % 2) != 0));
    if (up) {
      int i = n - 1;
      for (; i >= 0 && rounded.text[i] == '9'; --i)
        rounded.text[i] = '0';
      if (i >= 0) {
        ++rounded.text[i];
      } else { // all nines: 10^point became 10^(point + 1)
        rounded.text[0] = '1';
        ++rounded.point;
      }
    }
  }
  drop_trailing_zeros(rounded);
}

// N digits of significand * 2^exponent (a finite nonzero value of the
// format), 1 <= n <= decimal_digits<Float>::most.
template <class Float>
[[gnu::always_inline]] inline void
round_to_digits(std::uint64_t significand, int exponent, int n,
                decimal_digits<Float> &rounded) {
  std::uint64_t digits;
  if (n > decimal_fast::most_digits ||
      !decimal_fast::round<Float>(significand, exponent, n, digits,
                                  rounded.point)) {
    round_exactly(significand, exponent, n, rounded);
    return;
  }
  if (digits == power_of_ten(n)) { // 99...9 rounded up
    digits /= 10;
    ++rounded.point;
  }
  put_digits(digits, n, rounded.text);
  rounded.count = n;
  drop_trailing_zeros(rounded);
}
