// linear_solution: --steps where a is 0, the equation bx + c = 0 solved as
// a school solves a linear one: bx = -c divided by b, or, where b is 0,
// the equation c = 0 as a sentence that is false (sprzeczne) or true for
// every x (tozsamosciowe); then the answer.
#pragma once

#include "arithmetic/exact_numbers.h"
#include "console/steps/solution_document.h"

namespace steps {

// The solution of bx + c = 0 of the coefficients as read, into `into`,
// which it empties first.
void linear_solution_of(const exact::rational &b, const exact::rational &c,
                        document &into);

// The same after the lines that `into` holds.
void add_linear_solution_of(const exact::rational &b, const exact::rational &c,
                            document &into);

} // namespace steps
