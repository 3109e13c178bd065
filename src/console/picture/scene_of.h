// scene_of: the picture's scene from what a run found, in each of its
// arithmetics. A float or a double widens exactly to the extended format,
// and the vertex is computed there; a fraction or a radical is taken to
// it from its integers' top bits, in integer steps and one rounding each.
// The labels are written as the run writes its numbers: W's coordinates
// rounded once to the run's format, an exact value in its exact form, or
// as its approximation where that form is long.
#pragma once

#include "arithmetic/exact_numbers.h"
#include "console/picture/scene.h"
#include "number_text/number_writer.h"
#include "solving/roots.h"
#include "solving/solution_set.h"

namespace picture {

scene scene_of(const solved_equation<float> &run, const number_form &form);
scene scene_of(const solved_equation<double> &run, const number_form &form);
// The coefficients as typed, in lowest terms, and the vertex of their
// parabola.
scene scene_of(const solved_equation<exact::rational, exact::root> &run,
               const number_form &form);

// An inequality's solution set marked in the scene of its normal form's
// parabola, its roots ascending; its answer for the legend, each end as
// the legend writes a root.
void mark_set(scene &s, const exact::solution_set &set,
              const exact::root (&roots)[2], const number_form &form);

} // namespace picture
