// typed_run: the runs of an equation typed as text, "x^2 - 5x + 6 = 0":
// as the one argument, and as a line of a batch. Always in the exact
// arithmetic, whatever the run's.
#pragma once

#include "console/io/command_line.h"

#include <cstddef>

// quadratic "TEXT": the answer, and nothing read; the exit status.
int run_typed(const command_line &options);

// A batch line that is an equation's text, number `line_number`: its
// answer line (or its solution, and its picture), or its refusal as the
// line and on standard error; false where it is refused.
bool answer_typed_line(const char *text, std::size_t length,
                       long long line_number, const command_line &options);
