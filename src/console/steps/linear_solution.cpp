// linear_solution: the steps of bx + c = 0 as terms of a document, every
// number exact: an integer, a short decimal where the pupil typed decimals,
// otherwise p/q in lowest terms; never an exponent.
#include "console/steps/linear_solution.h"

#include "arithmetic/exact_fractions.h"
#include "number_text/radical_writer.h"

#include <cstring>

namespace steps {
namespace {

using exact::integer;
using exact::lowest;
using exact::rational;
using kind = term_kind;

// The radical writer's text, as the bytes of the document's next term.
struct document_sink {
  document &into;
  void text(const char *bytes, std::size_t count) const {
    into.add_bytes(bytes, count);
  }
  void text(const char *line) const { text(line, std::strlen(line)); }
  char *room(std::size_t) const { return into.room(); }
  void end_at(const char *end) const { into.written_to(end); }
};

// The decimals written here have no exponent, whose digits this would be.
constexpr int no_exponent_digits = 2;

// Whether a coefficient was typed as a decimal: read over a power of ten
// (1.5 is 15/10), before it is in lowest terms.
bool typed_as_decimal(const rational &typed) {
  integer rest = typed.denominator;
  while (!rest.is_zero() && remainder_small(rest, 10) == 0)
    divide_small(rest, 10);
  return rest.is_one() && !typed.denominator.is_one();
}

// How x, in lowest terms, is written: as a decimal where the pupil typed
// decimals and %g writes one without an exponent (1e-05 is 1/100000).
bool as_decimal(const rational &x, bool decimals) {
  exact::decimal digits;
  return decimals && exact::decimal_form(x.numerator, x.denominator, digits) &&
         digits.point >= -4;
}

// The document being written, and whether its numbers may be decimals.
struct writer {
  document &into;
  bool decimals;

  void words(const char *text) const { into.add(kind::words, text); }
  void operation(const char *text) const { into.add(kind::operation, text); }
  void name(const char *text) const { into.add(kind::name, text); }
  void mark(kind k) const { into.add(k); }
  void end_line() const { into.end_line(); }
  // x in lowest terms: an integer, a decimal or p/q.
  void value(const rational &x) const {
    const document_sink sink{into};
    if (x.denominator.is_one()) {
      exact::write_integer(x.numerator, sink);
    } else if (as_decimal(x, decimals)) {
      exact::write_rational(x.numerator, x.denominator, no_exponent_digits,
                            sink);
    } else {
      exact::write_integer(x.numerator, sink);
      sink.text("/");
      exact::write_integer(x.denominator, sink);
      into.add_term(kind::exact_value);
      return;
    }
    into.add_term(kind::number);
  }
  // p/q before x, in brackets that only a line of text needs: "(1/3)x".
  void coefficient(const rational &x) const {
    const bool grouped = !x.denominator.is_one() && !as_decimal(x, decimals);
    if (grouped)
      mark(kind::open_group);
    value(x);
    if (grouped)
      mark(kind::close_group);
  }
  // A divisor or a factor at the right of "|": a negative one, or p/q,
  // in brackets: ":2", ":(-2)", ":(2/3)", "*(-1)".
  void operand(const rational &x) const {
    const bool bracketed = x.numerator.negative || (!x.denominator.is_one() &&
                                                    !as_decimal(x, decimals));
    if (bracketed)
      mark(kind::open_bracket);
    value(x);
    if (bracketed)
      mark(kind::close_bracket);
  }
};

rational negated(const rational &x) { return {-x.numerator, x.denominator}; }

rational zero() { return {integer::zero(), integer::of(1)}; }

bool is_one(const rational &x) {
  return x.numerator.is_one() && x.denominator.is_one();
}

// bx, its sign apart and a magnitude of 1 left out: "-x", "-(1/3)x".
void write_unknown(const writer &w, const rational &b) {
  if (b.numerator.negative)
    w.operation("-");
  const rational m = {magnitude(b.numerator), b.denominator};
  if (!is_one(m))
    w.coefficient(m);
  w.name("x");
}

// "L = R" of bx, c's side and the right side, without a zero term.
void write_equation(const writer &w, const rational &b, const rational &c,
                    const rational &right) {
  if (b.is_zero()) {
    w.value(c);
  } else {
    write_unknown(w, b);
    if (!c.is_zero()) {
      w.operation(c.numerator.negative ? " - " : " + ");
      w.value({magnitude(c.numerator), c.denominator});
    }
  }
  w.operation(" = ");
  w.value(right);
}

// "x = -1/2"
void write_root(const writer &w, const rational &x) {
  w.name("x");
  w.operation(" = ");
  w.value(x);
}

// The operation that leaves x alone, at the right of bx = -c: by 1/b
// where that is a whole number ("| *2" for 0.5, "| *(-1)"), otherwise by
// b ("| :2", "| :(-2)", "| :1.5", "| :(2/3)").
void write_division(const writer &w, const rational &b) {
  w.operation(" | ");
  if (magnitude(b.numerator).is_one()) {
    w.mark(kind::times);
    w.operand({b.numerator.negative ? -b.denominator : b.denominator,
               integer::of(1)});
  } else {
    w.operation(":");
    w.operand(b);
  }
}

// b = 0: c = 0, with no x in it, is a sentence, false or true whatever x
// is: the equation is contradictory or an identity.
void write_sentence(const writer &w, const rational &c) {
  w.words(c.is_zero() ? "Zdanie prawdziwe dla kazdego x, wiec rownanie jest "
                        "tozsamosciowe."
                      : "Zdanie falszywe, wiec rownanie jest sprzeczne.");
  w.end_line();
}

// b != 0: bx = -c divided by b, where c is not 0 and b not 1 (x = 0
// follows from bx = 0 at once, and x = k is not written twice); the root.
rational write_working(const writer &w, const rational &b, const rational &c) {
  const rational x =
      lowest(-c.numerator * b.denominator, c.denominator * b.numerator);
  if (!c.is_zero() && !is_one(b)) {
    write_equation(w, b, zero(), negated(c));
    write_division(w, b);
    w.end_line();
  }
  if (!is_one(b) || !c.is_zero()) {
    write_root(w, x);
    w.end_line();
  }
  return x;
}

} // namespace

void linear_solution_of(const rational &typed_b, const rational &typed_c,
                        document &into) {
  into.clear();
  const writer w{into, typed_as_decimal(typed_b) || typed_as_decimal(typed_c)};
  const rational b = lowest(typed_b), c = lowest(typed_c);
  w.words("Rownanie: ");
  write_equation(w, b, c, zero());
  w.end_line();
  rational x = zero();
  if (b.is_zero())
    write_sentence(w, c);
  else
    x = write_working(w, b, c);
  // The answer after a blank line, as the quadratic solution's.
  w.end_line();
  w.words("Odpowiedz: ");
  if (!b.is_zero())
    write_root(w, x);
  else
    w.words(c.is_zero() ? "kazda liczba rzeczywista jest rozwiazaniem"
                        : "brak rozwiazan");
  w.end_line();
}

} // namespace steps
