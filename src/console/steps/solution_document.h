// solution_document: a worked solution as lines of terms, each a kind and
// the bytes it keeps, so that a renderer lays it out (as ASCII text, or
// as mathematics on a page) without the arithmetic that found it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace steps {

// What a term is. Every term keeps its ASCII spelling as its bytes: the
// kinds of the structure (brackets, fractions, roots, powers, the star)
// keep their kind's fixed spelling (ascii_spelling()), which a renderer
// of mathematics goes by the kind of instead.
enum class term_kind : unsigned char {
  words,     // Polish text: "Rownanie: ", "delta > 0, wiec ..."
  operation, // an operator or a relation with its spaces: " = ", " - ",
             // "-" before a term, " v " (or), " | " before an operation
             // on both sides, ":" (divided by), ", " between equalities
  number,    // digits, a sign, a point: "-12", "1.5"; a power of ten is
             // "9.59", times, "10" and its exponent raised in a group
  name,      // x, a, b, c, delta, x1, x2, x0, p, q, W, i, y or f: a letter, or
             // delta, and a digit after it as its subscript
  times,     // "*", a product's dot
  open_bracket,
  close_bracket,
  // Brackets that only a line of text needs, which a fraction bar, a
  // root sign or a raised exponent makes clear: around a numerator, a
  // denominator, a fraction before x. A renderer in two dimensions
  // leaves them out.
  open_group,
  close_group,
  // A fraction: its numerator between the beginning and the bar, its
  // denominator between the bar and the end.
  fraction_begin,
  fraction_bar,
  fraction_end,
  root_begin, // "sqrt(": what is under the root sign, up to root_end
  root_end,
  power_begin, // "^": the exponent, up to power_end, raised
  power_end,
  // An exact value as the radical writer writes it: p/q, (p -
  // q*sqrt(r))/s, each part an integer. Kept as that text alone: its
  // inner structure is not yet taken apart into terms. The " ~ " after
  // it and its approximation are terms of their own.
  exact_value,
};

// The fixed ASCII text of a kind of the structure; "" for the others,
// whose bytes are their own.
constexpr const char *ascii_spelling(term_kind kind) {
  switch (kind) {
  case term_kind::times:
    return "*";
  case term_kind::open_bracket:
  case term_kind::open_group:
    return "(";
  case term_kind::close_bracket:
  case term_kind::close_group:
  case term_kind::root_end:
    return ")";
  case term_kind::fraction_bar:
    return "/";
  case term_kind::root_begin:
    return "sqrt(";
  case term_kind::power_begin:
    return "^";
  default:
    return "";
  }
}

struct term {
  std::uint32_t end; // its bytes run from the previous term's end to this
  term_kind kind;
};

// In fixed room, allocating nothing. The longest solutions that the exact
// reader's coefficients give (100 significant digits, weights of 10^1000
// and 10^-1000, fractions of two such, with --complex and --digits 1000)
// take some 245,000 bytes, 333 terms and 18 lines; the room is twice that
// for the bytes, and six times or more for the terms and the lines. What
// goes beyond is cut, and `cut` tells.
struct document {
  static constexpr std::size_t most_terms = 2048, most_lines = 64,
                               most_bytes = 524288;
  // Past most_bytes, the room that a text written in place may take
  // before the document cuts it (written_to()).
  static constexpr std::size_t room_after = 2048;

  std::uint32_t term_count, line_count, byte_count;
  bool cut;
  term terms[most_terms];
  std::uint32_t line_ends[most_lines]; // each the term after its last one
  char bytes[most_bytes + room_after];

  // Constant, so that a document in static storage starts as zeros,
  // without code at start-up, and its pages are touched only as it
  // fills them.
  constexpr document()
      : term_count(0), line_count(0), byte_count(0),
        cut(false), terms{}, line_ends{}, bytes{} {}

  // Empty again, touching none of its room.
  void clear() {
    term_count = line_count = byte_count = 0;
    cut = false;
  }

  // Where the bytes of a term may end: nowhere past the current ones once
  // there is no room for the term itself.
  std::size_t byte_limit() const {
    return term_count < most_terms ? most_bytes : byte_count;
  }

  // Bytes for the term that add_term() closes next.
  void add_bytes(const char *from, std::size_t count) {
    const std::size_t room = byte_limit() - byte_count;
    if (count > room) {
      count = room;
      cut = true;
    }
    std::memcpy(bytes + byte_count, from, count);
    byte_count += static_cast<std::uint32_t>(count);
  }

  // Room for up to room_after bytes written in place, and then where they
  // ended.
  char *room() { return bytes + byte_count; }
  void written_to(const char *end) {
    std::size_t size = static_cast<std::size_t>(end - bytes);
    if (size > byte_limit()) {
      size = byte_limit();
      cut = true;
    }
    byte_count = static_cast<std::uint32_t>(size);
  }

  // A term of the bytes added since the last one.
  void add_term(term_kind kind) {
    if (term_count == most_terms) {
      cut = true;
      return;
    }
    terms[term_count++] = {byte_count, kind};
  }
  void add(term_kind kind, const char *from, std::size_t count) {
    add_bytes(from, count);
    add_term(kind);
  }
  void add(term_kind kind, const char *text) {
    add(kind, text, std::strlen(text));
  }
  // A term of the structure, in its fixed spelling.
  void add(term_kind kind) { add(kind, ascii_spelling(kind)); }

  // Back to its first `count` lines, the terms and bytes after them gone.
  void keep_lines(std::uint32_t count) {
    line_count = count;
    term_count = count == 0 ? 0 : line_ends[count - 1];
    byte_count = term_count == 0 ? 0 : terms[term_count - 1].end;
  }

  // Ends the line of the terms since the last one.
  void end_line() {
    if (line_count == most_lines) {
      cut = true;
      return;
    }
    line_ends[line_count++] = term_count;
  }

  // Reading: the terms of line `i` are [line_begin(i), line_ends[i]), and
  // a term's bytes [term_begin(t), terms[t].end); a line's bytes are its
  // terms' in order.
  std::uint32_t line_begin(std::uint32_t i) const {
    return i == 0 ? 0 : line_ends[i - 1];
  }
  std::uint32_t term_begin(std::uint32_t t) const {
    return t == 0 ? 0 : terms[t - 1].end;
  }
  // The bytes of line `i`, its ASCII text without the line end.
  const char *line_text(std::uint32_t i) const {
    return bytes + term_begin(line_begin(i));
  }
  const char *line_text_end(std::uint32_t i) const {
    return line_ends[i] > line_begin(i) ? bytes + terms[line_ends[i] - 1].end
                                        : line_text(i);
  }
};

} // namespace steps
