// inequality_solution: --steps for an inequality, as a document: the
// inequality as typed, brought to its normal form P > 0 (or <, <=, >=) by
// equivalences, each operation on both sides at the right of its line and
// the relation turned where that is by a negative number; for degree 2
// the roots of P = 0 as the worked solution finds them and the direction
// of the parabola's arms, for degree 1 x alone; then the solution set.
#pragma once

#include "arithmetic/exact_numbers.h"
#include "console/steps/solution_document.h"
#include "number_text/number_writer.h"
#include "number_text/typed_equation.h"
#include "solving/solution_set.h"

#include <cstddef>

namespace steps {

// The inequality's text as typed (none where it was not typed as text),
// the inequality read, its normal form left - right (in lowest terms),
// and the set that solving the normal form found, its roots ascending.
struct solved_inequality {
  const char *text;
  std::size_t length;
  const typed::equation &typed;
  const typed::polynomial &normal;
  const exact::solution_set &set;
  const exact::root (&roots)[2];
};

// Its solution into `into`, which it empties first.
void inequality_solution_of(const solved_inequality &run,
                            const number_form &form, document &into);

} // namespace steps
