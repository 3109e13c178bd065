// school_numbers: the numbers of a picture as a school writes them: the
// digits of a whole part of five or more in groups of three ("-25 000
// 000"), and a number too large or too small for that as a power of ten
// ("2.5*10^7", the renderer raising the exponent), never "e+007".
#pragma once

#include "console/picture/picture_text.h"

namespace picture {

// A number written plainly from 10^-5 to below 10^9, else with a power.
constexpr int lowest_plain_exponent = -5, highest_plain_exponent = 8;

// The digits `digits` times 10^exponent (no sign, no leading zeros but a
// lone one), as a school writes it.
inline text school_number(const text &digits, int exponent) {
  std::size_t count = digits.size;
  while (count > 1 && digits.bytes[count - 1] == '0') {
    --count;
    ++exponent;
  }
  const auto digits_from = [&](std::size_t first, std::size_t last) {
    return text().add(digits.bytes + first, last - first);
  };
  if (count == 1 && digits.bytes[0] == '0')
    return "0";
  const int leading = static_cast<int>(count) - 1 + exponent;
  if (leading < lowest_plain_exponent || leading > highest_plain_exponent) {
    text power =
        count == 1 && digits.bytes[0] == '1' ? text() : digits_from(0, 1);
    if (count > 1)
      power += "." + digits_from(1, count);
    return power + (power.empty() ? "10^" : "*10^") + decimal(leading);
  }
  text whole, fraction;
  if (leading < 0) {
    whole = "0";
    fraction = repeated('0', static_cast<std::size_t>(-leading - 1)) +
               digits_from(0, count);
  } else {
    const std::size_t whole_digits = static_cast<std::size_t>(leading) + 1;
    whole = whole_digits <= count
                ? digits_from(0, whole_digits)
                : digits_from(0, count) + repeated('0', whole_digits - count);
    if (whole_digits < count)
      fraction = digits_from(whole_digits, count);
  }
  text grouped;
  for (std::size_t i = 0; i < whole.size; ++i) {
    if (whole.size >= 5 && i > 0 && (whole.size - i) % 3 == 0)
      grouped += ' ';
    grouped += whole.bytes[i];
  }
  return fraction.empty() ? grouped : grouped + "." + fraction;
}

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Every decimal number of a text written by the number writers ("-2.5e+07",
// "0.0001", "1e-300") in its school form; names such as "x1" and
// hexadecimal numbers are left as they are.
inline text school_form(const text &written) {
  text result;
  const char *at = written.bytes, *const end = written.bytes + written.size;
  while (at < end) {
    const bool after_name =
        at > written.bytes &&
        (is_digit(at[-1]) || at[-1] == '_' || at[-1] == '^' ||
         (at[-1] >= 'a' && at[-1] <= 'z') || (at[-1] >= 'A' && at[-1] <= 'Z'));
    if (!is_digit(*at) || after_name ||
        (at[0] == '0' && at + 1 < end && (at[1] == 'x' || at[1] == 'X'))) {
      result += *at++;
      continue;
    }
    text digits;
    int exponent = 0;
    for (; at < end && is_digit(*at); ++at)
      digits += *at;
    if (at + 1 < end && *at == '.' && is_digit(at[1]))
      for (++at; at < end && is_digit(*at); ++at) {
        digits += *at;
        --exponent;
      }
    if (at + 1 < end && (*at == 'e' || *at == 'E') &&
        (is_digit(at[1]) || at[1] == '+' || at[1] == '-')) {
      const bool negative = at[1] == '-';
      at += at[1] == '+' || at[1] == '-' ? 2 : 1;
      int power = 0;
      for (; at < end && is_digit(*at); ++at)
        power = power < 100000 ? power * 10 + (*at - '0') : power;
      exponent += negative ? -power : power;
    }
    std::size_t first = 0;
    while (first + 1 < digits.size && digits.bytes[first] == '0')
      ++first;
    const text number = school_number(
        text().add(digits.bytes + first, digits.size - first), exponent);
    // A school writes no sign before 0.
    if (number == "0" && !result.empty() &&
        result.bytes[result.size - 1] == '-' &&
        (result.size == 1 || result.bytes[result.size - 2] == ' ' ||
         result.bytes[result.size - 2] == '('))
      result.bytes[--result.size] = '\0';
    result += number;
  }
  return result;
}

} // namespace picture
