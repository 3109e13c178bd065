// The number writer on every float the fuzzer gives, with exponents of at
// least three digits and of at least two, against the C library's
// snprintf("%g"), whose exponent is padded to three digits for the first.
#include "number_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  if (size < 5)
    return 0;
  std::uint32_t bits;
  std::memcpy(&bits, data, sizeof bits);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  if (std::isnan(value))
    return 0; // the program never writes one
  exponent_digit_setting = data[4] % 2 == 0 ? 2 : 3;

  char text[64];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  std::string expected = text;
  const std::size_t e = expected.find('e');
  if (exponent_digit_setting == 3 && e != std::string::npos &&
      expected.size() - e - 2 < 3)
    expected.insert(e + 2, "0");
  write_number(value);
  const std::string written(output::buffer, output::used);
  output::used = 0;
  if (written != expected)
    std::abort();
  return 0;
}
