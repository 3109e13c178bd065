// x87_reference: the software extended type's values as the x87 unit's
// long double and back, bit for bit, so that the hardware can be the
// reference that tests the type.
#pragma once

#include "arithmetic/soft_extended.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the reference is the x87 extended format");

inline soft_extended from_hardware(long double value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  std::uint64_t significand;
  std::uint16_t sign_and_exponent;
  std::memcpy(&significand, bytes, sizeof significand);
  std::memcpy(&sign_and_exponent, bytes + 8, sizeof sign_and_exponent);
  const bool negative = (sign_and_exponent >> 15) != 0;
  if (significand == 0)
    return {negative, 0, 0};
  return {negative, (sign_and_exponent & 0x7fff) - 16383 - 63, significand};
}

inline long double to_hardware(soft_extended x) {
  if (x.significand == 0)
    return x.negative ? -0.0L : 0.0L;
  const auto sign_and_exponent = static_cast<std::uint16_t>(
      (x.negative ? 0x8000 : 0) | (x.exponent + 63 + 16383));
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x.significand, sizeof x.significand);
  std::memcpy(bytes + 8, &sign_and_exponent, sizeof sign_and_exponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}
