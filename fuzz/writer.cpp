// The number writer on every float or double the fuzzer gives, in the
// form it chooses, with exponents of at least three digits and of at
// least two: N digits against the C library's snprintf("%.Ng"), whose
// exponent is padded to three digits for the first; the shortest against
// to_chars's digits, laid out as snprintf lays out those digits (held in
// a long double), and read back by the program's reader; hexadecimal
// against snprintf("%a").
#include "number_text/number_reader.h"
#include "number_text/number_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The fewest digits of an exponent, as the fuzzer chooses: 3 or 2.
int exponent_digits = 3;

std::string printf_text(long double value, int precision) {
  char text[1200];
  std::snprintf(text, sizeof text, "%.*Lg", precision, value);
  std::string result = text;
  const std::size_t e = result.find('e');
  if (exponent_digits == 3 && e != std::string::npos &&
      result.size() - e - 2 < 3)
    result.insert(e + 2, "0");
  return result;
}

template <class Float> void check(Float value, int choice) {
  number_form form;
  std::string expected;
  if (choice < decimal_digits<Float>::most) {
    form = {number_form::style::digits, 1 + choice};
    expected = printf_text(value, form.digits);
  } else if (choice % 2 == 0) {
    form = {number_form::style::shortest, 6};
    if (std::isinf(value)) {
      expected = value < 0 ? "-inf" : "inf";
    } else {
      char digits[64];
      const auto end = std::to_chars(digits, digits + sizeof digits - 1, value,
                                     std::chars_format::scientific);
      *end.ptr = '\0';
      const int count = static_cast<int>(
          std::count_if(digits, std::strchr(digits, 'e'),
                        [](char c) { return c >= '0' && c <= '9'; }));
      expected = printf_text(std::strtold(digits, nullptr), std::max(6, count));
    }
  } else {
    form = {number_form::style::hexadecimal, 6};
    char text[64];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    expected = text;
  }
  form.exponent_digits = exponent_digits;
  char text[most_number_bytes<Float>];
  const std::string written(text, write_number(text, value, form));
  if (written != expected)
    std::abort();
  if (form.written != number_form::style::digits && !std::isinf(value)) {
    Float read;
    if (number_from_text(written.c_str(), read) != reading::number ||
        std::memcmp(&read, &value, sizeof value) != 0)
      std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  if (size < 6)
    return 0;
  exponent_digits = data[4] % 2 == 0 ? 2 : 3;
  const int choice = data[5] | (size > 6 ? data[6] << 8 : 0);
  // Four bytes a float; with eight more, also a double.
  float single;
  std::memcpy(&single, data, sizeof single);
  if (!std::isnan(single)) // the program never writes one
    check(single, choice % (decimal_digits<float>::most + 16));
  if (size >= 15) {
    double value;
    std::memcpy(&value, data + 7, sizeof value);
    if (!std::isnan(value))
      check(value, choice % (decimal_digits<double>::most + 16));
  }
  return 0;
}
