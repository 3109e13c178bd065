// typed_solution: the text as typed taken apart into the document's terms,
// and the sides multiplied out as the solution writes an equation.
#include "console/steps/typed_solution.h"

#include "arithmetic/exact_fractions.h"
#include "console/steps/number_terms.h"
#include "number_text/number_scanner.h"

#include <cstring>

namespace steps {
namespace {

using exact::rational;

bool starts(const char *at, const char *end, const char *bytes) {
  const std::size_t length = std::strlen(bytes);
  return static_cast<std::size_t>(end - at) >= length &&
         std::memcmp(at, bytes, length) == 0;
}

// Takes the digits of a number as the scanner hands them on, for its
// length alone.
struct no_digits {
  void decimal_run(const char *, std::size_t, bool) {}
  void hex_digit(unsigned, bool) {}
};

// The end of the number at `at`, which the reader has read as one: a
// decimal with a point or a comma, or a hexadecimal constant.
const char *number_end(const char *at, const char *end) {
  struct comma_text : memory_text {
    int peek() const {
      const int byte = memory_text::peek();
      return byte == ',' ? '.' : byte;
    }
  } text{{at, end}};
  no_digits digits;
  numeral shape;
  if (end - at > 2 && at[0] == '0' && at[1] == 'x')
    scan_numeral<grammar::decimal_or_hexadecimal>(text, false, digits, shape);
  else
    scan_numeral<grammar::decimal>(text, false, digits, shape);
  return text.next;
}

// The relations in the solution's ASCII spelling.
const char *relation_spelling(const char *&at, const char *end) {
  static constexpr struct {
    const char *typed, *written;
  } relations[] = {{"<=", " <= "},
                   {">=", " >= "},
                   {"\xE2\x89\xA4", " <= "},
                   {"\xE2\x89\xA5", " >= "},
                   {"=", " = "},
                   {"<", " < "},
                   {">", " > "}};
  for (const auto &r : relations)
    if (starts(at, end, r.typed)) {
      at += std::strlen(r.typed);
      return r.written;
    }
  return nullptr;
}

// x or a number (a comma as its point) at `at`, and where it ends.
const char *write_operand(const term_writer &w, const char *at,
                          const char *end) {
  if (*at == 'x') {
    w.name("x");
    return at + 1;
  }
  const char *const number_begin = at;
  at = number_end(at, end);
  for (const char *byte = number_begin; byte < at; ++byte)
    w.into.add_bytes(*byte == ',' ? "." : byte, 1);
  w.into.add_term(term_kind::number);
  return at;
}

// x or a number, and where a "/" and a number follow it, the two as a
// fraction ("1/2x^2", "x/2"); where it all ends.
const char *write_quotient(const term_writer &w, const char *at,
                           const char *end) {
  const char *slash = number_end(at, end);
  if (*at == 'x')
    slash = at + 1;
  while (slash < end && is_space(static_cast<unsigned char>(*slash)))
    ++slash;
  const char *under = slash + 1;
  while (under < end && is_space(static_cast<unsigned char>(*under)))
    ++under;
  if (slash == end || *slash != '/' || under == end || !is_digit(*under))
    return write_operand(w, at, end);
  w.mark(term_kind::fraction_begin);
  write_operand(w, at, end);
  w.mark(term_kind::fraction_bar);
  at = write_operand(w, under, end);
  w.mark(term_kind::fraction_end);
  return at;
}

// The text as terms: numbers (a comma as a point), x, powers raised,
// brackets, products' dots, and operators and relations with a space on
// each side, a sign before a term without.
void write_typed(const term_writer &w, const char *at, const char *end) {
  bool term_before = false; // whether a sign here joins two terms
  while (at < end) {
    if (is_space(static_cast<unsigned char>(*at))) {
      ++at;
    } else if (const char *relation = relation_spelling(at, end)) {
      w.operation(relation);
      term_before = false;
    } else if (*at == '+' || *at == '-') {
      if (term_before)
        w.operation(*at == '+' ? " + " : " - ");
      else if (*at == '-')
        w.operation("-");
      ++at;
      term_before = false;
    } else if (*at == '*' || starts(at, end, "\xC2\xB7")) {
      w.mark(term_kind::times);
      at += *at == '*' ? 1 : 2;
      term_before = false;
    } else if (*at == '/') {
      w.operation("/");
      ++at;
      term_before = false;
    } else if (*at == '(') {
      w.mark(term_kind::open_bracket);
      ++at;
      term_before = false;
    } else if (*at == ')') {
      w.mark(term_kind::close_bracket);
      ++at;
      term_before = true;
    } else if (*at == 'x' || is_digit(*at) || *at == '.' || *at == ',') {
      at = write_quotient(w, at, end);
      term_before = true;
    } else if (*at == '^' || starts(at, end, "\xC2\xB2") ||
               starts(at, end, "\xC2\xB9")) {
      w.mark(term_kind::power_begin);
      if (*at == '^') {
        ++at;
        while (at < end && is_space(static_cast<unsigned char>(*at)))
          ++at;
        const char *const digits = at;
        while (at < end && is_digit(*at))
          ++at;
        w.into.add(term_kind::number, digits,
                   static_cast<std::size_t>(at - digits));
      } else {
        w.number(at[1] == '\xB2' ? "2" : "1");
        at += 2;
      }
      w.mark(term_kind::power_end);
      term_before = true;
    }
  }
}

// "L = R" of the sides multiplied out.
void write_sides(const term_writer &w, const typed::equation &read) {
  const typed::polynomial *const sides[] = {&read.left, &read.right};
  for (const typed::polynomial *side : sides) {
    if (side == &read.right)
      w.operation(" = ");
    w.fractions_for({&side->x2, &side->x1, &side->x0});
    write_polynomial(w, *side, true);
  }
}

// Whether lines `i` and `j` have the same bytes, the first after `skip`
// of its own.
bool same_text(const document &d, std::uint32_t i, std::size_t skip,
               std::uint32_t j) {
  const std::size_t first = static_cast<std::size_t>(d.line_text_end(i) -
                                                     d.line_text(i)) -
                            skip,
                    second = static_cast<std::size_t>(d.line_text_end(j) -
                                                      d.line_text(j));
  return first == second &&
         std::memcmp(d.line_text(i) + skip, d.line_text(j), first) == 0;
}

} // namespace

void write_polynomial(const term_writer &w, const typed::polynomial &p,
                      bool computed) {
  const rational *const terms[] = {&p.x2, &p.x1, &p.x0};
  const unknown unknowns[] = {unknown::square, unknown::x, unknown::none};
  bool first = true;
  for (int i = 0; i < 3; ++i)
    if (!terms[i]->is_zero()) {
      write_term(w, *terms[i], unknowns[i], first, computed);
      first = false;
    }
  if (first)
    w.number("0");
}

void add_typed_line(const char *label, const char *text, std::size_t length,
                    document &into) {
  bool fractions = false;
  const term_writer w{into, fractions};
  w.words(label);
  write_typed(w, text, text + length);
  w.end_line();
}

void typed_lines_of(const char *text, std::size_t length,
                    const typed::equation &read, document &into) {
  into.clear();
  bool fractions = false;
  const term_writer w{into, fractions};
  constexpr char label[] = "Rownanie: ";
  w.words(label);
  write_typed(w, text, text + length);
  w.end_line();
  write_sides(w, read);
  w.end_line();
  const bool right_zero = read.right.x2.is_zero() && read.right.x1.is_zero() &&
                          read.right.x0.is_zero();
  // The sides multiplied out are taken back where they say again what
  // the text says, or where the right one is 0, as the solution's first
  // line, the normal form, says them then; the text too where it is that
  // form already.
  const bool same = same_text(into, 0, sizeof label - 1, 1);
  if (right_zero && same)
    into.keep_lines(0);
  else if (right_zero || same)
    into.keep_lines(1);
}

} // namespace steps
