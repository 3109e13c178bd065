// roots: what solving an equation found, in either arithmetic, and the
// whole of it as one value.
#pragma once

enum class roots {
  two,          // x1 and x2
  one,          // the double root, in x1
  none,         // no real root, and no complex ones asked for
  complex_pair, // x1 the real part, x2 the imaginary part of the root
                // with +i*sqrt(-delta), whose sign is that of a
};

// What solving one equation found: its coefficients as read, which roots
// it has, and the roots, where the run keeps them.
template <class Number, class Root = Number> struct solved_equation {
  const Number &a, &b, &c;
  roots found;
  const Root &x1, &x2;
};
