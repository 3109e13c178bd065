// The software extended type against the x87 unit, bit for bit: an
// operation and its operands from the fuzzer's bytes, each operand a 64-bit
// significand and an exponent within the range the program's values reach.
#include "arithmetic/soft_extended.h"
#include "support/x87_reference.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

bool same(const soft_extended &x, const soft_extended &y) {
  return x.negative == y.negative && x.exponent == y.exponent &&
         x.significand == y.significand;
}

// Zero, or a normalized value whose magnitude lies between 2^-700 and 2^700.
soft_extended operand(const std::uint8_t *bytes) {
  std::uint64_t significand;
  std::memcpy(&significand, bytes, sizeof significand);
  std::uint16_t exponent;
  std::memcpy(&exponent, bytes + 8, sizeof exponent);
  if (significand == 0)
    return {(exponent & 1) != 0, 0, 0};
  significand |= std::uint64_t{1} << 63;
  return {(exponent & 1) != 0, static_cast<int>(exponent >> 1) % 1400 - 763,
          significand};
}

// To single or double precision and back.
template <class Float> int narrowed_and_back(soft_extended x, long double hx) {
  const Float narrowed = static_cast<Float>(x);
  const Float reference = static_cast<Float>(hx);
  if (std::memcmp(&narrowed, &reference, sizeof narrowed) != 0)
    std::abort();
  if (std::isinf(reference))
    return 0; // the type holds finite values only
  if (!same(soft_extended(reference), from_hardware(reference)))
    std::abort();
  return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  if (size < 21)
    return 0;
  const soft_extended x = operand(data + 1), y = operand(data + 11);
  const long double hx = to_hardware(x), hy = to_hardware(y);
  soft_extended got{false, 0, 0}, expected{false, 0, 0};
  switch (data[0] % 8) {
  case 0:
    got = x + y, expected = from_hardware(hx + hy);
    break;
  case 1:
    got = x - y, expected = from_hardware(hx - hy);
    break;
  case 2:
    got = x * y, expected = from_hardware(hx * hy);
    break;
  case 3:
    if (y.significand == 0)
      return 0; // the program never divides by zero
    got = x / y, expected = from_hardware(hx / hy);
    break;
  case 4: {
    if (x.negative && x.significand != 0)
      return 0; // nor takes the root of a negative number
    got = sqrt(x), expected = from_hardware(std::sqrt(hx));
    break;
  }
  case 5:
    if ((x < y) != (hx < hy) || (x == y) != (hx == hy))
      std::abort();
    return 0;
  case 6:
    return narrowed_and_back<float>(x, hx);
  default:
    return narrowed_and_back<double>(x, hx);
  }
  if (!same(got, expected))
    std::abort();
  return 0;
}
