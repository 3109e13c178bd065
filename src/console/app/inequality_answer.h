// inequality_answer: the answer to an inequality typed as text, once read:
// its solution set, or with --steps its worked solution, and its
// pictures.
#pragma once

#include "console/io/command_line.h"
#include "number_text/typed_equation.h"

#include <cstddef>

// The inequality `read` of the text typed, its normal form `form`; in a
// batch (`in_batch`) its line of output. False where it is refused, its
// refusal written.
bool answer_inequality(const char *text, std::size_t length,
                       const typed::equation &read,
                       const typed::polynomial &form,
                       const command_line &options, bool in_batch);
