// mathml_solution: the document's terms as MathML elements, nested as its
// fractions, roots and powers nest. A power raises the element before
// it, so each element's extent is found before it is written; an exact
// value, one text as the radical writer writes it, is taken apart by that
// writer's small grammar; the brackets only a line of text needs are left
// out where a fraction bar or a raised exponent shows the grouping.
#include "console/steps/mathml_solution.h"

#include "console/steps/polish_phrases.h"

#include <cstring>

namespace steps {
namespace {

using kind = term_kind;

const char *const minus_sign = "\u2212";

// The ASCII operations and their MathML; the alternative, the separators
// and the operation on both sides set apart by their spacing, as a school
// writes "x = 1  v  x = 2" and "| :2".
struct operation_markup {
  const char *ascii, *mathml;
};
constexpr operation_markup operations[] = {
    {" = ", "<mo>=</mo>"},
    {" + ", "<mo>+</mo>"},
    {" - ", "<mo>\u2212</mo>"},
    {"-", "<mo form=\"prefix\">\u2212</mo>"},
    {" v ", "<mo lspace=\"0.6em\" rspace=\"0.6em\">\u2228</mo>"},
    {" ~ ", "<mo>\u2248</mo>"},
    {" < ", "<mo>&lt;</mo>"},
    {" > ", "<mo>&gt;</mo>"},
    {" <= ", "<mo>\u2264</mo>"},
    {" >= ", "<mo>\u2265</mo>"},
    // An inequality's set: x in pieces joined by the union, the school's
    // angle brackets for a closed end, braces around a point.
    {" e ", "<mo>\u2208</mo>"},
    {" u ", "<mo>\u222a</mo>"},
    {"; ", "<mo rspace=\"0.4em\">;</mo>"},
    {"(", "<mo stretchy=\"false\">(</mo>"},
    {")", "<mo stretchy=\"false\">)</mo>"},
    {"<", "<mo stretchy=\"false\">\u27e8</mo>"},
    {">", "<mo stretchy=\"false\">\u27e9</mo>"},
    {"{", "<mo stretchy=\"false\">{</mo>"},
    {"}", "<mo stretchy=\"false\">}</mo>"},
    {"+", "<mo form=\"prefix\">+</mo>"},
    {", ", "<mo rspace=\"0.6em\">,</mo>"},
    {": ", "<mo lspace=\"0\" rspace=\"0.6em\">:</mo>"},
    // "| :2", "| *6": the bar apart from the equation, the operation
    // close to its operand.
    {" | ", "<mo lspace=\"1em\" rspace=\"0.3em\" stretchy=\"false\">|</mo>"},
    {":", "<mo lspace=\"0\" rspace=\"0\">:</mo>"},
};
const char *const operand_times = "<mo lspace=\"0\" rspace=\"0\">\u22c5</mo>";

bool opens(kind k) {
  return k == kind::open_bracket || k == kind::open_group ||
         k == kind::fraction_begin || k == kind::root_begin ||
         k == kind::power_begin;
}

bool closes(kind k) {
  return k == kind::close_bracket || k == kind::close_group ||
         k == kind::fraction_end || k == kind::root_end || k == kind::power_end;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

struct writer {
  const document &d;
  mathml_buffer &into;

  void put(const char *bytes, std::size_t count) const {
    const std::size_t room = into.size - into.used;
    if (count > room) {
      count = room;
      into.cut = true;
    }
    std::memcpy(into.begin + into.used, bytes, count);
    into.used += count;
  }
  void put(const char *text) const { put(text, std::strlen(text)); }
  void escaped(const char *from, const char *to) const {
    for (const char *run = from;; ++from) {
      if (from < to && *from != '<' && *from != '>' && *from != '&')
        continue;
      put(run, static_cast<std::size_t>(from - run));
      if (from == to)
        return;
      put(*from == '<' ? "&lt;" : *from == '>' ? "&gt;" : "&amp;");
      run = from + 1;
    }
  }
  void element(const char *name, const char *from, const char *to) const {
    put("<");
    put(name);
    put(">");
    escaped(from, to);
    put("</");
    put(name);
    put(">");
  }

  const char *begin_of(std::uint32_t t) const {
    return d.bytes + d.term_begin(t);
  }
  const char *end_of(std::uint32_t t) const { return d.bytes + d.terms[t].end; }
  bool term_is(std::uint32_t t, const char *text) const {
    const std::size_t count = std::strlen(text);
    return static_cast<std::size_t>(end_of(t) - begin_of(t)) == count &&
           std::memcmp(begin_of(t), text, count) == 0;
  }

  // The terms [from, to) of a line.
  void sequence(std::uint32_t from, std::uint32_t to) const;
  // Past the element that starts at t: the term after its closing one,
  // or `to` where the line is cut before that.
  std::uint32_t extent(std::uint32_t t, std::uint32_t to) const;
  void element_at(std::uint32_t t, std::uint32_t after) const;
  // A fraction's part, an exponent or what is under a root: without the
  // brackets that only a line of text needs around all of it.
  void part(std::uint32_t from, std::uint32_t to) const;
  void bracketed(std::uint32_t from, std::uint32_t to) const;
  void fraction(std::uint32_t from, std::uint32_t to) const;
  void words(std::uint32_t t) const;
  void number(std::uint32_t t) const;
  void name(std::uint32_t t) const;
  void operation(std::uint32_t t) const;

  // An exact value's text: (p - q*sqrt(r))/s and its kin.
  void sum(const char *from, const char *to) const;
  void product(const char *from, const char *to) const;
  void factors(const char *from, const char *to) const;
};

// Past the bracket that closes the one at `open`, or `to`.
const char *closing(const char *open, const char *to) {
  int depth = 0;
  for (const char *c = open; c < to; ++c) {
    depth += *c == '(' ? 1 : *c == ')' ? -1 : 0;
    if (depth == 0)
      return c + 1;
  }
  return to;
}

// The first c in [from, to) outside brackets, or `to`.
const char *outside_brackets(const char *from, const char *to, char c) {
  for (; from < to && *from != c; ++from)
    if (*from == '(')
      from = closing(from, to) - 1;
  return from;
}

// A sum's terms part at " + " and " - " outside brackets; a sign without
// spaces belongs to its term.
const char *next_sign(const char *from, const char *to) {
  for (; from + 2 < to; ++from) {
    if (*from == '(')
      from = closing(from, to) - 1;
    else if (from[0] == ' ' && (from[1] == '+' || from[1] == '-') &&
             from[2] == ' ')
      return from;
  }
  return to;
}

void writer::sum(const char *from, const char *to) const {
  for (;;) {
    const char *const sign = next_sign(from, to);
    product(from, sign);
    if (sign == to)
      return;
    put(sign[1] == '+' ? "<mo>+</mo>" : "<mo>\u2212</mo>");
    from = sign + 3;
  }
}

void writer::product(const char *from, const char *to) const {
  if (from < to && *from == '-') {
    put("<mo form=\"prefix\">");
    put(minus_sign);
    put("</mo>");
    ++from;
  }
  const char *const bar = outside_brackets(from, to, '/');
  if (bar == to) {
    factors(from, to);
    return;
  }
  put("<mfrac><mrow>");
  // "(-1 - sqrt(17))/4": the bar keeps the numerator together.
  if (*from == '(' && closing(from, bar) == bar)
    sum(from + 1, bar - 1);
  else
    factors(from, bar);
  put("</mrow><mrow>");
  factors(bar + 1, to);
  put("</mrow></mfrac>");
}

void writer::factors(const char *from, const char *to) const {
  static const char root[] = "sqrt(";
  const std::size_t root_size = sizeof root - 1;
  while (from < to) {
    if (is_digit(*from)) {
      const char *end = from;
      while (end < to && (is_digit(*end) || *end == '.'))
        ++end;
      element("mn", from, end);
      from = end;
    } else if (*from == '*') {
      put("<mo>\u22c5</mo>");
      ++from;
    } else if (*from == 'i') {
      put("<mi>i</mi>");
      ++from;
    } else if (static_cast<std::size_t>(to - from) > root_size &&
               std::memcmp(from, root, root_size) == 0) {
      const char *const end = closing(from + root_size - 1, to);
      put("<msqrt>");
      sum(from + root_size, end - 1);
      put("</msqrt>");
      from = end;
    } else if (*from == '(') {
      const char *const end = closing(from, to);
      put("<mrow><mo stretchy=\"false\">(</mo>");
      sum(from + 1, end - 1);
      put("<mo stretchy=\"false\">)</mo></mrow>");
      from = end;
    } else { // beyond the writer's grammar: as it is
      element("mtext", from, from + 1);
      ++from;
    }
  }
}

std::uint32_t writer::extent(std::uint32_t t, std::uint32_t to) const {
  if (!opens(d.terms[t].kind))
    return t + 1;
  int depth = 0;
  for (std::uint32_t u = t; u < to; ++u) {
    const kind k = d.terms[u].kind;
    depth += opens(k) ? 1 : closes(k) ? -1 : 0;
    if (depth == 0)
      return u + 1;
  }
  return to;
}

// The end of what [from, to) holds inside its closing term, where it has
// one.
std::uint32_t inner_end(const document &d, std::uint32_t from,
                        std::uint32_t to) {
  return to > from + 1 && closes(d.terms[to - 1].kind) ? to - 1 : to;
}

void writer::sequence(std::uint32_t from, std::uint32_t to) const {
  for (std::uint32_t t = from; t < to;) {
    const std::uint32_t after = extent(t, to);
    if (after < to && d.terms[after].kind == kind::power_begin) {
      const std::uint32_t power_end = extent(after, to);
      put("<msup>");
      element_at(t, after);
      put("<mrow>");
      part(after + 1, inner_end(d, after, power_end));
      put("</mrow></msup>");
      t = power_end;
    } else {
      element_at(t, after);
      t = after;
    }
  }
}

void writer::part(std::uint32_t from, std::uint32_t to) const {
  if (from < to && d.terms[from].kind == kind::open_group &&
      extent(from, to) == to)
    sequence(from + 1, inner_end(d, from, to));
  else
    sequence(from, to);
}

// Brackets grow around a fraction; around a line's height they keep the
// text's size, which a stretched one outgrows in some fonts.
void writer::bracketed(std::uint32_t from, std::uint32_t to) const {
  bool tall = false;
  for (std::uint32_t t = from; t < to; ++t)
    tall = tall || d.terms[t].kind == kind::fraction_begin ||
           (d.terms[t].kind == kind::exact_value &&
            std::memchr(begin_of(t), '/',
                        static_cast<std::size_t>(end_of(t) - begin_of(t))));
  put(tall ? "<mrow><mo>(</mo>" : "<mrow><mo stretchy=\"false\">(</mo>");
  sequence(from + 1, inner_end(d, from, to));
  put(tall ? "<mo>)</mo></mrow>" : "<mo stretchy=\"false\">)</mo></mrow>");
}

void writer::fraction(std::uint32_t from, std::uint32_t to) const {
  const std::uint32_t end = inner_end(d, from, to);
  std::uint32_t bar = from + 1;
  while (bar < end && d.terms[bar].kind != kind::fraction_bar)
    bar = extent(bar, end);
  put("<mfrac><mrow>");
  part(from + 1, bar);
  put("</mrow><mrow>");
  if (bar < end)
    part(bar + 1, end);
  put("</mrow></mfrac>");
}

void writer::words(std::uint32_t t) const {
  const char *from = begin_of(t), *to = end_of(t);
  const char *const polish =
      polish_of(from, static_cast<std::size_t>(to - from));
  if (polish) {
    from = polish;
    to = polish + std::strlen(polish);
  }
  // Spaces at its ends kept, as a token's own would be trimmed.
  put("<mtext>");
  for (; from < to && *from == ' '; ++from)
    put("\u00a0");
  const char *end = to;
  while (end > from && end[-1] == ' ')
    --end;
  escaped(from, end);
  for (; end < to; ++end)
    put("\u00a0");
  put("</mtext>");
}

void writer::number(std::uint32_t t) const {
  const char *const from = begin_of(t), *const to = end_of(t);
  if (from < to && *from == '-') {
    put("<mrow><mo form=\"prefix\">");
    put(minus_sign);
    put("</mo>");
    element("mn", from + 1, to);
    put("</mrow>");
    return;
  }
  element("mn", from, to);
}

// x, W, delta as Δ, inf as ∞, R (every number) as ℝ; x1, x2 and x0 with
// their digit as a subscript.
void writer::name(std::uint32_t t) const {
  const char *const from = begin_of(t), *const to = end_of(t);
  if (term_is(t, "inf"))
    return put("<mi>\u221e</mi>");
  if (term_is(t, "R"))
    return put("<mi mathvariant=\"normal\">\u211d</mi>");
  const char *letters = to;
  while (letters > from && is_digit(letters[-1]))
    --letters;
  const bool subscript = letters < to && letters > from;
  if (subscript)
    put("<msub>");
  if (static_cast<std::size_t>(letters - from) == 5 &&
      std::memcmp(from, "delta", 5) == 0)
    put("<mi mathvariant=\"normal\">\u0394</mi>");
  else
    element("mi", from, letters);
  if (subscript) {
    element("mn", letters, to);
    put("</msub>");
  }
}

void writer::operation(std::uint32_t t) const {
  for (const operation_markup &o : operations)
    if (term_is(t, o.ascii)) {
      put(o.mathml);
      return;
    }
  const char *from = begin_of(t), *to = end_of(t);
  while (from < to && *from == ' ')
    ++from;
  while (to > from && to[-1] == ' ')
    --to;
  element("mo", from, to);
}

// Whether the group [t, after) holds a fraction alone, "(1/3)x": its bar
// shows the grouping.
bool holds_a_fraction(const writer &w, std::uint32_t t, std::uint32_t after) {
  if (after != t + 3 || w.d.terms[t + 1].kind != kind::exact_value)
    return false;
  const char *const to = w.end_of(t + 1);
  return outside_brackets(w.begin_of(t + 1), to, '/') != to;
}

void writer::element_at(std::uint32_t t, std::uint32_t after) const {
  switch (d.terms[t].kind) {
  case kind::words:
    words(t);
    return;
  case kind::operation:
    operation(t);
    return;
  case kind::number:
    number(t);
    return;
  case kind::name:
    name(t);
    return;
  case kind::times: {
    const bool operand = t > 0 && d.terms[t - 1].kind == kind::operation &&
                         term_is(t - 1, " | ");
    put(operand ? operand_times : "<mo>\u22c5</mo>");
    return;
  }
  case kind::exact_value:
    put("<mrow>");
    sum(begin_of(t), end_of(t));
    put("</mrow>");
    return;
  case kind::open_group:
    if (holds_a_fraction(*this, t, after)) {
      sequence(t + 1, after - 1);
      return;
    }
    bracketed(t, after);
    return;
  case kind::open_bracket:
    bracketed(t, after);
    return;
  case kind::fraction_begin:
    fraction(t, after);
    return;
  case kind::root_begin:
    put("<msqrt>");
    part(t + 1, inner_end(d, t, after));
    put("</msqrt>");
    return;
  default: // out of place (a closing term, a bar, a power with nothing to
           // raise): in its ASCII spelling, and what it holds
    element("mo", begin_of(t), end_of(t));
    sequence(t + 1, after);
    return;
  }
}

} // namespace

void write_mathml(const document &solution, mathml_buffer &into) {
  const writer w{solution, into};
  for (std::uint32_t line = 0; line < solution.line_count; ++line) {
    w.put("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" "
          "display=\"block\"><semantics><mrow>");
    w.sequence(solution.line_begin(line), solution.line_ends[line]);
    w.put("</mrow><annotation encoding=\"text/plain\">");
    w.escaped(solution.line_text(line), solution.line_text_end(line));
    w.put("</annotation></semantics></math>\n");
  }
}

} // namespace steps
