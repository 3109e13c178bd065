// worked_solution: --steps, the solution of an equation as Polish schools
// write it, as a document: the equation, scaled to the least integer
// coefficients, the method its form calls for (x taken out, x^2 alone, or
// delta and the two formulas), every number exact, then the answer with
// the roots --exact finds, and the parabola of the coefficients as typed:
// its vertex, its canonical form and its product form. Its numbers are a
// school's: no line mixes a fraction without a short decimal with
// decimals, no decimal is under a root, a power of ten is 9.59*10^(-6).
#pragma once

#include "arithmetic/exact_numbers.h"
#include "console/steps/solution_document.h"
#include "number_text/number_writer.h"
#include "solving/roots.h"

namespace steps {

// The solution of what a run found, into `into`, which it empties first;
// `complex` where complex roots were asked for, `form` the form of the
// answer's numbers.
void solution_of(const solved_equation<exact::rational, exact::root> &run,
                 bool complex, const number_form &form, document &into);

// The working alone of the run's equation, as solution_of() writes it
// (the equation, its coefficients, the method that finds its real roots),
// after what `into` holds: the roots of an inequality.
void working_of(const solved_equation<exact::rational, exact::root> &run,
                const number_form &form, document &into);

// Whether the run's answer writes its non-integers as fractions.
bool roots_as_fractions(
    const solved_equation<exact::rational, exact::root> &run);

// A real root as the answer writes it, its value after " ~ " where it is
// not a decimal, as a fraction where `as_fractions`; after what `into`
// holds.
void write_real_root(const exact::root &x, bool as_fractions,
                     const number_form &form, document &into);

// The same after the lines that `into` holds.
void add_solution_of(const solved_equation<exact::rational, exact::root> &run,
                     bool complex, const number_form &form, document &into);

} // namespace steps
