// roots: what solving an equation found, in either arithmetic, and where
// the program-wide x1 and x2 hold it.
#pragma once

enum class roots {
  two,          // x1 and x2
  one,          // the double root, in x1
  none,         // no real root, and no complex ones asked for
  complex_pair, // x1 the real part, x2 the imaginary part of the root
                // with +i*sqrt(-delta), whose sign is that of a
};
