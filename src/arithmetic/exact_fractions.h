// exact_fractions: fractions of exact integers in lowest terms, their
// denominator positive: a fraction reduced, and the product and the sum
// of two, each reduced again.
#pragma once

#include "arithmetic/exact_integer.h"
#include "arithmetic/exact_numbers.h"

namespace exact {

inline rational lowest(const integer &numerator, const integer &denominator) {
  const integer common = gcd(numerator, denominator);
  rational x{exact_quotient(numerator, common),
             exact_quotient(denominator, common)};
  if (x.denominator.negative) {
    x.numerator = -x.numerator;
    x.denominator = -x.denominator;
  }
  return x;
}

inline rational lowest(const rational &x) {
  return lowest(x.numerator, x.denominator);
}

// Each out of line, so that the products they leave on the stack are gone
// before the caller's next step.
[[gnu::noinline]] inline rational product(const rational &x,
                                          const rational &y) {
  return lowest(x.numerator * y.numerator, x.denominator * y.denominator);
}

[[gnu::noinline]] inline rational sum(const rational &x, const rational &y) {
  return lowest(x.numerator * y.denominator + y.numerator * x.denominator,
                x.denominator * y.denominator);
}

} // namespace exact
