// ascii_solution: the document's lines written out in order. A term's
// bytes are its ASCII spelling, so that a line is its terms' bytes, which
// follow one another, and a line end.
#include "console/steps/ascii_solution.h"

#include "console/io/output.h"

namespace steps {

void write_ascii(const document &solution) {
  for (std::uint32_t line = 0; line < solution.line_count; ++line) {
    const std::uint32_t first = solution.line_begin(line),
                        end = solution.line_ends[line];
    const char *from = solution.bytes + solution.term_begin(first);
    const char *const last =
        end > first ? solution.bytes + solution.terms[end - 1].end : from;
    // In pieces that the output buffer takes.
    for (; from < last; from += 4096)
      output::text(from, static_cast<std::size_t>(
                             last - from < 4096 ? last - from : 4096));
    output::text("\n");
  }
}

} // namespace steps
