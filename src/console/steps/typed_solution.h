// typed_solution: the first lines of --steps for an equation typed as
// text: the equation as typed, then its sides multiplied out, before the
// worked solution of its normal form.
#pragma once

#include "console/steps/number_terms.h"
#include "console/steps/solution_document.h"
#include "number_text/typed_equation.h"

#include <cstddef>

namespace steps {

// "Rownanie: " and the text as typed, its spaces as a school sets them;
// then "L = R" of its sides multiplied out, where that is another line
// and R is not 0 (the normal form's line, which the solution starts with,
// says it then). Where the text is its normal form already, nothing:
// the solution starts with it. Into `into`, which it empties first.
void typed_lines_of(const char *text, std::size_t length,
                    const typed::equation &read, document &into);

// `label` and the text as typed, as typed_lines_of() writes its first
// line, after what `into` holds: an inequality's first line.
void add_typed_line(const char *label, const char *text, std::size_t length,
                    document &into);

// c2*x^2 + c1*x + c0 without its zero terms, "0" where all are; its
// numbers as `computed` values or as typed (number_terms.h).
void write_polynomial(const term_writer &w, const typed::polynomial &p,
                      bool computed);

} // namespace steps
