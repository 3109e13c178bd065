// The correctly rounded roots, real and complex, of coefficients taken
// from the fuzzer's bytes, against the exact computation of GMP's
// integers that their test has too.
#include "accurate_roots.h"
#include "exact_roots.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  if (size < 12)
    return 0;
  float k[3];
  std::memcpy(k, data, sizeof k);
  for (float coefficient : k)
    if (!std::isfinite(coefficient))
      return 0; // the reader never gives one
  if (k[0] == 0)
    return 0; // refused before any solving
  const exact_roots::Expected expected =
      exact_roots::expected_solution(k[0], k[1], k[2]);
  using exact_roots::bits_of;
  for (bool complex : {false, true}) {
    float x1 = 0, x2 = 0;
    const roots found = accurate::solve(k[0], k[1], k[2], x1, x2, complex);
    if (!complex && expected.found == roots::complex_pair) {
      if (found != roots::none)
        std::abort();
      continue;
    }
    if (found != expected.found || bits_of(x1) != bits_of(expected.x1) ||
        (found != roots::one && bits_of(x2) != bits_of(expected.x2)))
      std::abort();
  }
  return 0;
}
