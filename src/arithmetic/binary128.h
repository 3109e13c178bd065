// binary128: IEEE 754's quadruple precision as the compiler has it, long
// double where that is binary128 (AArch64, s390x, RISC-V, MIPS64), else
// GCC's __float128 (x86, POWER), with its square root; none elsewhere
// (nor on Windows, whose C library has no sqrtf128).
#pragma once

#include <cfloat>
#include <cmath>

#if LDBL_MANT_DIG == 113
using binary128 = long double;
#define QUADRATIC_HAS_BINARY128 1
#define QUADRATIC_BINARY128_IS_LONG_DOUBLE 1
#elif defined(__SIZEOF_FLOAT128__) && !defined(_WIN32)
__extension__ typedef __float128 binary128;
#define QUADRATIC_HAS_BINARY128 1
#define QUADRATIC_BINARY128_IS_LONG_DOUBLE 0
#if LDBL_MANT_DIG == 64
// Within two units of the last place, for the roots' proposals: the x87
// unit's root (64 bits, the same exponent range) and one Newton step in
// binary128, at a third of the C library's correctly rounded sqrtf128's
// cost; that one where the x87 format has no root to start from.
inline binary128 sqrt(binary128 x) {
  const long double start = std::sqrt(static_cast<long double>(x));
  if (!(start > 0 && start < LDBL_MAX))
    return __builtin_sqrtf128(x);
  const binary128 root = start;
  return root + (x - root * root) / (2 * root);
}
#else
// Rounded once, by the C library's sqrtf128.
inline binary128 sqrt(binary128 x) { return __builtin_sqrtf128(x); }
#endif
#endif
