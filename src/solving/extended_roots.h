// extended_roots: the default arithmetic. The coefficients, floats or
// doubles, widen exactly to the extended format, where the discriminant
// is formed and then rounded once, when stored in delta; the outcome is
// chosen on delta. Each root is formed in the extended format and rounded
// once, when stored.
#pragma once

#include "arithmetic/extended.h"
#include "solving/roots.h"

#include <cmath>

namespace extended_roots {

template <class Float>
roots solve(Float a, Float b, Float c, Float &delta, Float &x1, Float &x2,
            bool complex) {
  const extended wide_a{a}, wide_b{b}, wide_c{c};
  const extended wide_delta =
      wide_b * wide_b - (extended{Float{4}} * wide_a) * wide_c;
  // Stored in a variable of the format, where 32-bit x86 rounds it, and
  // chosen on from there.
  const Float stored_delta = static_cast<Float>(wide_delta);
  delta = stored_delta;

  const extended two_a = wide_a + wide_a;
  if (0 < stored_delta && std::isinf(stored_delta)) {
    // delta overflowed, but the roots need not have: take them from
    // the extended discriminant, and get the root that would suffer
    // cancellation from the product of the roots, c / a.
    const extended s = sqrt(wide_delta);
    if (b >= 0) {
      const extended wide_x1 = (-wide_b - s) / two_a;
      x1 = static_cast<Float>(wide_x1);
      x2 = static_cast<Float>(wide_c / (wide_a * wide_x1));
    } else {
      const extended wide_x2 = (s - wide_b) / two_a;
      x2 = static_cast<Float>(wide_x2);
      x1 = static_cast<Float>(wide_c / (wide_a * wide_x2));
    }
    return roots::two;
  }
  if (0 < stored_delta) {
    const extended s = sqrt(extended{stored_delta});
    x1 = static_cast<Float>((-wide_b - s) / two_a);
    x2 = static_cast<Float>((s - wide_b) / two_a);
    return roots::two;
  }
  if (stored_delta == 0) {
    x1 = static_cast<Float>(-wide_b / two_a);
    return roots::one;
  }
  if (!complex)
    return roots::none;
  // Where delta overflowed to -inf, the extended discriminant serves.
  const extended minus_delta =
      std::isinf(stored_delta) ? -wide_delta : -extended{stored_delta};
  x1 = static_cast<Float>(-wide_b / two_a);
  x2 = static_cast<Float>(sqrt(minus_delta) / two_a);
  return roots::complex_pair;
}

} // namespace extended_roots
