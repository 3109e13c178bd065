// vertex: the vertex W = (p, q) of the parabola y = a*x^2 + b*x + c, a not
// zero: p = -b/(2a), and q = -(b^2 - 4ac)/(4a), found as c + b*p/2. Of
// fractions, exactly, in lowest terms; of a float's or a double's
// coefficients, in the extended format, each operation rounded once.
#pragma once

#include "arithmetic/exact_fractions.h"
#include "arithmetic/extended.h"

namespace exact {

struct vertex_point {
  rational p, q;
};

inline vertex_point vertex(const rational &a, const rational &b,
                           const rational &c) {
  vertex_point w;
  w.p = lowest(-b.numerator * a.denominator,
               integer::of(2) * a.numerator * b.denominator);
  const rational half_b{b.numerator, integer::of(2) * b.denominator};
  w.q = sum(c, product(half_b, w.p));
  return w;
}

} // namespace exact

namespace extended_roots {

struct vertex_point {
  extended p, q;
};

// Exact widenings of a, b and c; + 0 makes a -0 of p or q +0.
inline vertex_point vertex(extended a, extended b, extended c) {
  const extended p = -b / (a + a) + extended{0.0};
  return {p, c + p * (b * extended{0.5}) + extended{0.0}};
}

} // namespace extended_roots
