// batch_input: reads a batch of equations from standard input, one a
// line: a, b and c separated by spaces or tabs. A coefficient is read by
// the dialogue's rules, or as a hexadecimal constant, but must end at a
// space, a tab or the line end. A CR before the LF belongs to the line
// end; the last line may lack its LF. Lines of any length take the same
// memory.
#pragma once

#include "console/io/standard_input.h"
#include "number_text/typed_equation.h"

#include <cstring>

namespace batch {

// What reading one line gave: `number` when a, b and c were all read;
// otherwise what is wrong, with the coefficient it is about. A line of
// coefficients that cannot be read, but holds a relation sign, is an
// equation's text: its bytes, up to the line end, in the input's buffer
// until the next read.
struct line_reading {
  reading outcome;
  char coefficient;
  const char *equation = nullptr;
  std::size_t equation_length = 0;
};

inline bool is_blank(int byte) { return byte == ' ' || byte == '\t'; }

enum class next_text { blank, line_end, other, stray_carriage_return };

// What follows. A CR is taken when it is no line end, since whatever it
// stands in is refused and the rest of the line skipped.
template <class Text> next_text look_ahead(Text &in) {
  const int byte = in.peek();
  if (is_blank(byte))
    return next_text::blank;
  if (byte == '\n' || byte == no_byte)
    return next_text::line_end;
  if (byte != '\r')
    return next_text::other;
  in.advance();
  const int after = in.peek();
  return after == '\n' || after == no_byte ? next_text::line_end
                                           : next_text::stray_carriage_return;
}

template <class Text> void skip_blanks(Text &in) {
  while (is_blank(in.peek()))
    while (in.at_hand() > 0 && is_blank(*in.here()))
      in.advance();
}

// Up to and with the next LF, a buffer at a time.
inline void skip_line(standard_input &in) {
  while (in.peek() != no_byte) {
    const void *newline = std::memchr(in.here(), '\n', in.at_hand());
    if (newline != nullptr) {
      in.advance(static_cast<std::size_t>(static_cast<const char *>(newline) -
                                          in.here()) +
                 1);
      return;
    }
    in.advance(in.at_hand());
  }
}

// Reads a, b and c from a line that `in` stands at the start of, up to
// its end or to the first thing wrong, and leaves the rest of it. False
// for a blank line.
template <class Text, class Float>
bool read_coefficients(Text &in, Float *const (&coefficients)[3],
                       line_reading &line) {
  static constexpr char names[] = {'a', 'b', 'c'};
  line = {reading::number, 'a'};
  for (int i = 0; i < 3; ++i) {
    skip_blanks(in);
    const next_text before = look_ahead(in);
    if (i == 0 && before == next_text::line_end)
      return false;
    line.coefficient = names[i];
    if (before == next_text::line_end) {
      line.outcome = reading::end_of_input;
    } else if (before == next_text::stray_carriage_return) {
      line.outcome = reading::not_a_number;
    } else {
      line.outcome =
          scan_number<grammar::decimal_or_hexadecimal>(in, *coefficients[i]);
      const next_text after = look_ahead(in);
      if (line.outcome != reading::error && after != next_text::blank &&
          after != next_text::line_end)
        line.outcome = reading::not_a_number;
    }
    if (line.outcome != reading::number)
      return true;
  }
  skip_blanks(in);
  if (look_ahead(in) != next_text::line_end)
    line.outcome = reading::text_after;
  return true;
}

// Reads the next line that is not blank into the three coefficients, and
// counts every line it passes in `line_number`. False at the end of the
// input; a failed read is a line whose outcome is `error`. A line that is
// at hand whole is read from memory; one that is not, from standard input
// as it comes, in the same memory whatever its length. Inline in the
// batch's loop, where a call for each line costs a batch about 3 % more
// instructions.
template <class Float>
[[gnu::always_inline]] inline bool read_line(Float *const (&coefficients)[3],
                                             long long &line_number,
                                             line_reading &line) {
  standard_input in;
  for (;;) {
    if (in.peek() == no_byte) {
      line = {reading::error, 'a'};
      return in.failed();
    }
    ++line_number;
    const void *newline = std::memchr(in.here(), '\n', in.at_hand());
    // A line that the buffer holds only in part is brought whole into
    // it, where it fits.
    while (newline == nullptr && in.read_more())
      newline = std::memchr(in.here(), '\n', in.at_hand());
    const char *const start = in.here();
    const bool last_whole = newline == nullptr && standard_input::at_end;
    bool blank;
    if (newline != nullptr || last_whole) {
      memory_text whole_line{start, last_whole
                                        ? start + in.at_hand()
                                        : static_cast<const char *>(newline)};
      blank = !read_coefficients(whole_line, coefficients, line);
      const auto length = static_cast<std::size_t>(whole_line.end - start);
      if (line.outcome != reading::number && !blank &&
          typed::has_relation(start, length)) {
        line.equation = start;
        line.equation_length = length;
      }
      in.advance(length + (last_whole ? 0 : 1));
    } else {
      blank = !read_coefficients(in, coefficients, line);
      skip_line(in);
      if (in.failed())
        line.outcome = reading::error;
    }
    if (!blank || line.outcome == reading::error)
      return true;
  }
}

} // namespace batch
