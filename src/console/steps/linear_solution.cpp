// linear_solution: the steps of bx + c = 0 as terms of a document, every
// number exact and written as the quadratic solution writes its own
// (number_terms).
#include "console/steps/linear_solution.h"

#include "arithmetic/exact_fractions.h"
#include "console/steps/number_terms.h"

namespace steps {
namespace {

using exact::integer;
using exact::lowest;
using exact::rational;

rational negated(const rational &x) { return {-x.numerator, x.denominator}; }

rational zero() { return {integer::zero(), integer::of(1)}; }

bool is_one(const rational &x) {
  return x.numerator.is_one() && x.denominator.is_one();
}

// "L = R" of bx, c's side and the right side, without a zero term, the
// coefficients and the right side as typed.
void write_equation(const term_writer &w, const rational &b, const rational &c,
                    const rational &right) {
  if (b.is_zero()) {
    write_term(w, c, unknown::none, true);
  } else {
    write_term(w, b, unknown::x, true);
    if (!c.is_zero())
      write_term(w, c, unknown::none, false);
  }
  w.operation(" = ");
  w.value(right, true);
}

// "x = -0.5", of the computed root.
void write_root(const term_writer &w, const rational &x) {
  w.fractions_for({&x});
  w.name("x");
  w.operation(" = ");
  w.value(x);
}

// The operation that leaves x alone, at the right of bx = -c: by 1/b
// where that is a whole number ("| *2" for 0.5, "| *(-1)"), otherwise by
// b ("| :2", "| :(-2)", "| :1.5", "| :(2/3)"), as the quadratic solution
// divides ax^2 = -c by a.
void write_division(const term_writer &w, const rational &b) {
  w.operation(" | ");
  if (magnitude(b.numerator).is_one()) {
    w.mark(term_kind::times);
    write_factor_value(w,
                       {b.numerator.negative ? -b.denominator : b.denominator,
                        integer::of(1)});
  } else {
    w.operation(":");
    write_factor_value(w, b, true, true);
  }
}

// b = 0: c = 0, with no x in it, is a sentence, false or true whatever x
// is: the equation is contradictory or an identity.
void write_sentence(const term_writer &w, const rational &c) {
  w.words(c.is_zero() ? "Zdanie prawdziwe dla kazdego x, wiec rownanie jest "
                        "tozsamosciowe."
                      : "Zdanie falszywe, wiec rownanie jest sprzeczne.");
  w.end_line();
}

// b != 0: bx = -c divided by b, where c is not 0 and b not 1 (x = 0
// follows from bx = 0 at once, and x = k is not written twice); the root.
rational write_working(const term_writer &w, const rational &b,
                       const rational &c) {
  const rational x =
      lowest(-c.numerator * b.denominator, c.denominator * b.numerator);
  if (!c.is_zero() && !is_one(b)) {
    w.fractions_for({&b, &c});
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
  add_linear_solution_of(typed_b, typed_c, into);
}

void add_linear_solution_of(const rational &typed_b, const rational &typed_c,
                            document &into) {
  bool fractions = false;
  const term_writer w{into, fractions};
  const rational b = lowest(typed_b), c = lowest(typed_c);
  w.fractions_for({&b, &c});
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
