// inequality_answer: until inequalities are solved, their refusal.
#include "console/app/inequality_answer.h"

#include "console/io/output.h"

bool answer_inequality(const char *, std::size_t, const typed::equation &,
                       const typed::polynomial &, const command_line &,
                       bool in_batch) {
  constexpr char refusal[] = "blad: nierownosci jeszcze nie sa rozwiazywane";
  if (in_batch) {
    output::text(refusal);
    output::text("\n");
  }
  output::error_line(refusal);
  return false;
}
