// ascii_solution: the document's terms written out in order, each as the
// fixed spelling of its kind and then its own bytes.
#include "console/steps/ascii_solution.h"

#include "console/output.h"

namespace steps {

void write_ascii(const document &solution) {
  for (std::uint32_t line = 0; line < solution.line_count; ++line) {
    const std::uint32_t end = solution.line_ends[line];
    for (std::uint32_t t = solution.line_begin(line); t < end; ++t) {
      output::text(ascii_spelling(solution.terms[t].kind));
      const char *const last = solution.bytes + solution.terms[t].end;
      // In pieces that the output buffer takes.
      for (const char *from = solution.bytes + solution.term_begin(t);
           from < last; from += 4096)
        output::text(from, static_cast<std::size_t>(
                               last - from < 4096 ? last - from : 4096));
    }
    output::text("\n");
  }
}

} // namespace steps
