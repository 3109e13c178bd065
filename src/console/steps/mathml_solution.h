// mathml_solution: a worked solution's document typeset in MathML Core
// for a page, in UTF-8: each line one <math display="block"> element,
// its fractions, roots, powers and subscripts laid out in two dimensions,
// its words with their Polish letters, and the console's ASCII line kept
// in its annotation for a screen reader, a copy or a test.
#pragma once

#include "console/steps/solution_document.h"

#include <cstddef>

namespace steps {

// The caller's room: the MathML goes into [begin, begin + size), `used`
// of it written; what does not fit is cut, and `cut` tells.
struct mathml_buffer {
  char *begin;
  std::size_t size, used;
  bool cut;
};

// The document's lines, one element each followed by a line end, after
// what `into` holds.
void write_mathml(const document &solution, mathml_buffer &into);

} // namespace steps
