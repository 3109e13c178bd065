// The reference for a hexadecimal floating constant. It names a dyadic
// number, and where a wider format holds its digits (13 significant hex
// digits for a double, trailing zeros aside, or 16 for the x87 unit's long
// double), the C library reads it exactly and one conversion rounds it to
// the format. strtof and strtod serve for longer ones. They do not for
// all short ones: the GNU C library's strtof rounds 0x1.000001p-150,
// which lies above half the least subnormal, to 0.
#pragma once

#include <cfloat>
#include <cstdlib>
#include <string>

template <class Float> Float hexadecimal_reference(const std::string &text) {
  int significant = 0, zeros = 0;
  bool leading = true;
  for (std::size_t i = text.find_first_of("xX") + 1;
       i < text.size() && text[i] != 'p' && text[i] != 'P'; ++i) {
    if (text[i] == '.' || (leading && text[i] == '0'))
      continue;
    leading = false;
    zeros = text[i] == '0' ? zeros + 1 : 0;
    ++significant;
  }
  const int held = significant - zeros;
  if (sizeof(Float) == sizeof(float) && held <= 13)
    return static_cast<Float>(std::strtod(text.c_str(), nullptr));
  if (sizeof(Float) == sizeof(double) && LDBL_MANT_DIG >= 64 && held <= 16)
    return static_cast<Float>(std::strtold(text.c_str(), nullptr));
  return sizeof(Float) == sizeof(float)
             ? static_cast<Float>(std::strtof(text.c_str(), nullptr))
             : static_cast<Float>(std::strtod(text.c_str(), nullptr));
}
