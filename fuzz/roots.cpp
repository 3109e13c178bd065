// The correctly rounded roots, real and complex, of float or double
// coefficients taken from the fuzzer's bytes, against the exact computation of
// GMP's integers that their test has too.
#include "solving/accurate_roots.h"
#include "support/exact_roots.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

template <class Float> void check(const std::uint8_t *data) {
  Float k[3];
  std::memcpy(k, data, sizeof k);
  for (Float coefficient : k)
    if (!std::isfinite(coefficient))
      return; // the reader never gives one
  if (k[0] == 0)
    return; // refused before any solving
  const exact_roots::Expected<Float> expected =
      exact_roots::expected_solution(k[0], k[1], k[2]);
  using exact_roots::bits_of;
  for (bool complex : {false, true}) {
    Float x1 = 0, x2 = 0;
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
}

} // namespace

// The first byte chooses the format, the next three of its values the
// coefficients.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  if (size < 1 + 3 * sizeof(double))
    return 0;
  if (data[0] % 2 == 0)
    check<float>(data + 1);
  else
    check<double>(data + 1);
  return 0;
}
