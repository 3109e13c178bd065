// ascii_solution: a worked solution's document as the console shows it,
// each term in its ASCII spelling and each line ended, into the output
// buffer.
#pragma once

#include "console/steps/solution_document.h"

namespace steps {

void write_ascii(const document &solution);

} // namespace steps
