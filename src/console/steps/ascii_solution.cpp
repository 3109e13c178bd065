// ascii_solution: the document's lines written out in order. A term's
// bytes are its ASCII spelling, so that a line is its terms' bytes, which
// follow one another, and a line end.
#include "console/steps/ascii_solution.h"

#include "console/io/output.h"

namespace steps {

void write_ascii(const document &solution) {
  for (std::uint32_t line = 0; line < solution.line_count; ++line) {
    const char *from = solution.line_text(line);
    const char *const last = solution.line_text_end(line);
    // In pieces that the output buffer takes.
    for (; from < last; from += 4096)
      output::text(from, static_cast<std::size_t>(
                             last - from < 4096 ? last - from : 4096));
    output::text("\n");
  }
}

} // namespace steps
