// exact_numbers: the numbers of the exact arithmetic besides its
// integers: a coefficient as a fraction, and a root in radical form.
#pragma once

#include "arithmetic/exact_integer.h"

namespace exact {

// numerator / denominator, the denominator positive once read; not in
// lowest terms.
struct rational {
  integer numerator, denominator;

  bool is_zero() const { return numerator.is_zero(); }
};

// (p + q * sqrt(r)) / s, with i before the root for a complex one.
struct root {
  integer p, q, r, s;
};

} // namespace exact
