// The reference for a hexadecimal floating constant. It names a dyadic
// number, and where a double holds its digits (13 significant hex digits
// at most, trailing zeros aside), strtod gives it exactly and one
// conversion rounds it to float. strtof serves for longer ones. It does
// not for all short ones: the GNU C library's strtof rounds
// 0x1.000001p-150, which lies above half the least subnormal, to 0.
#pragma once

#include <cstdlib>
#include <string>

inline float hexadecimal_reference(const std::string &text) {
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
  if (significant - zeros <= 13)
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
  return std::strtof(text.c_str(), nullptr);
}
