// worked_solution: the steps of --steps found from the coefficients and
// the roots of a run, as terms of a document; no text is laid out here.
#include "console/steps/worked_solution.h"

#include "arithmetic/exact_fractions.h"
#include "console/steps/number_terms.h"
#include "number_text/radical_writer.h"
#include "solving/radical_roots.h"
#include "solving/vertex.h"

#include <initializer_list>

namespace steps {
namespace {

using exact::integer;
using exact::lowest;
using exact::rational;
using kind = term_kind;

// The document being written, with the form of the values after " ~ "
// and whether the lines of the roots and the answer have their
// non-integers as fractions.
struct writer : term_writer {
  const number_form &form;
  bool roots_as_fractions;

  document_sink sink() const { return {into}; }
  void fractions_for_roots() const { fractions = roots_as_fractions; }
  // The value of (p + q*sqrt(r))/s after " ~ ", each part of a complex
  // one on its own, a real part of 0 left out: "~ -0.816497i".
  void approximation(const exact::root &x, bool imaginary) const {
    operation(" ~ ");
    exact::decimal digits;
    bool negative;
    if (!imaginary) {
      exact::approximation(x.p, x.q, x.r, x.s, form.digits, negative, digits);
      decimal(negative, digits, form.digits, false);
      return;
    }
    if (!x.p.is_zero()) {
      exact::approximation(x.p, integer::zero(), x.r, x.s, form.digits,
                           negative, digits);
      decimal(negative, digits, form.digits, false);
      operation(x.q.negative ? " - " : " + ");
    } else if (x.q.negative) {
      operation("-");
    }
    if (x.r.is_one())
      exact::approximation(magnitude(x.q), integer::zero(), x.r, x.s,
                           form.digits, negative, digits);
    else
      exact::approximation(integer::zero(), magnitude(x.q), x.r, x.s,
                           form.digits, negative, digits);
    decimal(false, digits, form.digits, false);
    name("i");
  }
  // A root in its exact form, and its value where that is not a decimal.
  void root(const exact::root &x, bool imaginary) const;
};

// A negative integer in brackets, as a factor of a product is written;
// as a denominator, in brackets only a line of text needs.
void write_factor(const writer &w, const integer &x,
                  kind open = kind::open_bracket) {
  if (x.negative)
    w.mark(open);
  w.number(x);
  if (x.negative)
    w.mark(open == kind::open_bracket ? kind::close_bracket
                                      : kind::close_group);
}

rational whole(const integer &x) { return {x, integer::of(1)}; }

// a*x^2 + b*x + c without its zero terms, and "= 0".
void write_equation(const writer &w, const rational &a, const rational &b,
                    const rational &c) {
  write_term(w, a, unknown::square, true);
  if (!b.is_zero())
    write_term(w, b, unknown::x, false);
  if (!c.is_zero())
    write_term(w, c, unknown::none, false);
  w.operation(" = ");
  w.number("0");
}

// The equation solved: the integers of the one typed, scaled by a
// positive number (so that x1 and x2 keep their order) to the least of
// them.
struct scaled_equation {
  integer a, b, c;
  bool scaled;
};

// The equation as typed, in lowest terms (1.5 is 3/2, 2/6 is 1/3); then
// each operation at the right of the equation it applies to, as pupils
// write it: "| *6" to clear the denominators, "| :2" to divide out a
// common factor; then the equation it gives. Out of line, so that the
// fractions are gone from the stack before the method's steps.
[[gnu::noinline]] scaled_equation
scale(const writer &w, const solved_equation<rational, exact::root> &run) {
  const rational typed[] = {lowest(run.a), lowest(run.b), lowest(run.c)};
  w.fractions_for({&typed[0], &typed[1], &typed[2]});
  w.words("Rownanie: ");
  write_equation(w, typed[0], typed[1], typed[2]);
  w.end_line();
  scaled_equation e;
  integer common_denominator = integer::of(1);
  for (const rational &x : typed)
    common_denominator =
        exact::exact_quotient(common_denominator * x.denominator,
                              gcd(common_denominator, x.denominator));
  integer *const scaled[] = {&e.a, &e.b, &e.c};
  for (int i = 0; i < 3; ++i)
    *scaled[i] = exact::exact_quotient(typed[i].numerator * common_denominator,
                                       typed[i].denominator);
  const integer common = gcd(gcd(e.a, e.b), e.c);
  for (integer *x : scaled)
    *x = exact::exact_quotient(*x, common);
  // One step, by L/G: "| *6", "| :2", "| :1.5", "| :(4.1*10^(-9))",
  // "| *(3/2)".
  e.scaled = !common_denominator.is_one() || !common.is_one();
  if (e.scaled) {
    write_equation(w, typed[0], typed[1], typed[2]);
    w.operation(" | ");
    exact::decimal digits;
    if (common.is_one()) {
      w.mark(kind::times);
      w.number(common_denominator);
    } else if (common_denominator.is_one()) {
      w.operation(":");
      w.number(common);
    } else if (!w.fractions &&
               exact::decimal_form(common, common_denominator, digits)) {
      w.operation(":");
      write_factor_value(w, {common, common_denominator});
    } else {
      w.mark(kind::times);
      write_factor_value(w, {common_denominator, common});
    }
    w.end_line();
  }
  if (e.scaled) {
    write_equation(w, whole(e.a), whole(e.b), whole(e.c));
    w.end_line();
  }
  w.fractions = false;
  return e;
}

// q*sqrt(r), q*i*sqrt(r) or q*i, of q's magnitude, without a q of 1, as
// the radical writer writes it in a root.
void write_root_term(const writer &w, const integer &q, const integer &r,
                     bool imaginary) {
  const bool unit = magnitude(q).is_one();
  if (!unit)
    w.number(magnitude(q));
  if (imaginary && r.is_one()) {
    w.name("i");
    return;
  }
  if (!unit)
    w.mark(kind::times);
  if (imaginary) {
    w.name("i");
    w.mark(kind::times);
  }
  w.mark(kind::root_begin);
  w.number(r);
  w.mark(kind::root_end);
}

// sqrt(n) for n = f^2 * r > 0, its square factor shown, then taken out:
// "sqrt(68) = sqrt(4*17) = 2*sqrt(17)", "sqrt(9) = 3"; with `imaginary`,
// of -n: "sqrt(12i^2) = i*sqrt(12) = ... = 2*i*sqrt(3)".
void write_square_root(const writer &w, const integer &n, const integer &f,
                       const integer &r, bool imaginary) {
  w.mark(kind::root_begin);
  w.number(n);
  if (imaginary) {
    w.name("i");
    w.squared();
    w.mark(kind::root_end);
    w.operation(" = ");
    w.name("i");
    w.mark(kind::times);
    w.mark(kind::root_begin);
    w.number(n);
  }
  w.mark(kind::root_end);
  if (f.is_one() && !r.is_one()) // free of square factors
    return;
  if (!f.is_one() && !r.is_one()) {
    w.operation(" = ");
    if (imaginary) {
      w.name("i");
      w.mark(kind::times);
    }
    w.mark(kind::root_begin);
    w.number(f * f);
    w.mark(kind::times);
    w.number(r);
    w.mark(kind::root_end);
  }
  w.operation(" = ");
  if (r.is_one() && !imaginary)
    w.number(f);
  else
    write_root_term(w, f, r, imaginary);
}

// x = -s v x = s for the root s of x^2 = k, k = n/d in lowest terms:
// sqrt(k) first where it is not a whole number or a fraction of them,
// then sqrt(n/d) = sqrt(n*d)/d with its square factor out.
[[gnu::noinline]] void write_roots_of_square(const writer &w, const rational &k,
                                             bool imaginary) {
  const integer n = magnitude(k.numerator);
  integer f, r;
  exact::take_out_squares(n * k.denominator, f, r);
  if (!r.is_one()) {
    w.fractions = true; // no decimal under a root
    for (const bool negative : {true, false}) {
      if (!negative)
        w.operation(" v ");
      w.name("x");
      w.operation(" = ");
      if (negative)
        w.operation("-");
      if (imaginary) {
        w.name("i");
        w.mark(kind::times);
      }
      w.mark(kind::root_begin);
      w.value(n, k.denominator);
      w.mark(kind::root_end);
    }
    w.end_line();
  }
  w.fractions_for_roots();
  for (const int sign : {-1, 1}) {
    if (sign > 0)
      w.operation(" v ");
    w.name("x");
    w.operation(" = ");
    const exact::root x = exact::lowest_terms(
        integer::zero(), sign < 0 ? -f : f, r, k.denominator, imaginary);
    w.root(x, imaginary);
  }
  w.end_line();
}

// "x = 0 v "
void write_zero_root(const writer &w) {
  w.name("x");
  w.operation(" = ");
  w.number("0");
  w.operation(" v ");
}

// c = 0: x taken out, "x(2x + 5) = 0", and the two factors' roots.
[[gnu::noinline]] void write_factored(const writer &w,
                                      const scaled_equation &e) {
  for (const bool taken_out : {true, false}) {
    if (taken_out) {
      w.name("x");
      w.mark(kind::open_bracket);
    } else {
      write_zero_root(w);
    }
    write_term(w, whole(e.a), unknown::x, true);
    write_term(w, whole(e.b), unknown::none, false);
    if (taken_out)
      w.mark(kind::close_bracket);
    w.operation(" = ");
    w.number("0");
    w.end_line();
  }
  w.fractions_for_roots();
  write_zero_root(w);
  w.name("x");
  w.operation(" = ");
  w.root(exact::lowest_terms(-e.b, integer::zero(), integer::of(1), e.a, false),
         false);
  w.end_line();
}

// b = 0: x^2 alone, of the coefficients as typed, which dividing by a
// leaves: "3x^2 = 12 | :3", "0.5x^2 = 2 | *2", "x^2 = 4" (unless that is
// the equation as typed), and its roots.
[[gnu::noinline]] void write_square_alone(const writer &w, const rational &a,
                                          const rational &c, bool complex) {
  const rational k =
      lowest(-c.numerator * a.denominator, c.denominator * a.numerator);
  const bool unit = a.denominator.is_one() && a.numerator.is_one();
  if (!unit) {
    w.fractions_for({&a, &c});
    write_term(w, a, unknown::square, true);
    w.operation(" = ");
    w.value(-c.numerator, c.denominator, true);
    w.operation(" | ");
    if (magnitude(a.numerator).is_one()) { // by 1/a, an integer
      w.mark(kind::times);
      write_factor_value(
          w, whole(a.numerator.negative ? -a.denominator : a.denominator));
    } else {
      w.operation(":");
      write_factor_value(w, a, true, true);
    }
    w.end_line();
  }
  // k as a fraction where its root is written next: no decimal under a
  // root.
  integer f = integer::of(1), r = integer::of(1);
  if (!k.is_zero())
    exact::take_out_squares(magnitude(k.numerator) * k.denominator, f, r);
  const bool root_written = !r.is_one() && (!k.numerator.negative || complex);
  w.fractions_for({&k});
  w.fractions = w.fractions || root_written;
  if (!unit || !c.is_zero()) {
    w.name("x");
    w.squared();
    w.operation(" = ");
    w.value(k);
    w.end_line();
  }
  if (k.is_zero()) {
    w.name("x");
    w.operation(" = ");
    w.number("0");
    w.end_line();
  } else if (!k.numerator.negative) {
    write_roots_of_square(w, k, false);
  } else {
    w.words("Kwadrat liczby rzeczywistej nie jest ujemny, wiec rownanie "
            "nie ma rozwiazan rzeczywistych.");
    w.end_line();
    if (complex)
      write_roots_of_square(w, k, true);
  }
}

// The root of delta = f^2 * r, as it is taken.
struct root_of_delta {
  integer f, r;
};

// -b -+ sqrt(delta), of x1 (sign -1) or x2: "3 - 1", "-1 - sqrt(17)",
// "-1 - i*sqrt(3)".
void write_numerator(const writer &w, const scaled_equation &e,
                     const root_of_delta &d, int sign, bool imaginary) {
  w.number(-e.b);
  w.operation(sign < 0 ? " - " : " + ");
  if (d.r.is_one() && !imaginary)
    w.number(d.f);
  else
    write_root_term(w, d.f, d.r, imaginary);
}

// "(2a)", "(4a)" as a denominator.
void write_twice(const writer &w, const char *factor) {
  w.mark(kind::fraction_bar);
  w.mark(kind::open_group);
  w.number(factor);
  w.name("a");
  w.mark(kind::close_group);
  w.mark(kind::fraction_end);
}

// "/(2*a)" of a's value, ending a fraction.
void write_over_twice(const writer &w, const integer &a) {
  w.mark(kind::fraction_bar);
  w.mark(kind::open_group);
  w.number("2");
  w.mark(kind::times);
  write_factor(w, a);
  w.mark(kind::close_group);
  w.mark(kind::fraction_end);
}

// x1 or x2 by its formula, the values put in, the numerator and the
// denominator worked out where there is something to work out, then in
// lowest terms.
[[gnu::noinline]] void write_root_formula(const writer &w,
                                          const scaled_equation &e,
                                          const root_of_delta &d, int sign,
                                          bool imaginary) {
  w.fractions_for_roots();
  w.name(sign < 0 ? "x1" : "x2");
  w.operation(" = ");
  w.mark(kind::fraction_begin);
  w.mark(kind::open_group);
  w.operation("-");
  w.name("b");
  w.operation(sign < 0 ? " - " : " + ");
  w.mark(kind::root_begin);
  w.name("delta");
  w.mark(kind::root_end);
  w.mark(kind::close_group);
  write_twice(w, "2");
  w.operation(" = ");
  w.mark(kind::fraction_begin);
  w.mark(kind::open_group);
  write_numerator(w, e, d, sign, imaginary);
  w.mark(kind::close_group);
  write_over_twice(w, e.a);
  w.operation(" = ");
  const integer two_a = e.a + e.a;
  const exact::root x =
      exact::lowest_terms(-e.b, sign < 0 ? -d.f : d.f, d.r, two_a, imaginary);
  // The fraction before its common factor is out, where it has one.
  if (!(x.s == two_a)) {
    w.mark(kind::fraction_begin);
    if (d.r.is_one() && !imaginary) {
      w.number(-e.b + (sign < 0 ? -d.f : d.f));
    } else {
      w.mark(kind::open_group);
      write_numerator(w, e, d, sign, imaginary);
      w.mark(kind::close_group);
    }
    w.mark(kind::fraction_bar);
    write_factor(w, two_a, kind::open_group);
    w.mark(kind::fraction_end);
    w.operation(" = ");
  }
  w.root(x, imaginary);
  w.end_line();
}

// Each step of delta's method on its own, out of line, so that the
// numbers one leaves on the stack are gone before the next: a solution
// takes little more of it than the answer does.

// "delta = b^2 - 4ac = 1^2 - 4*2*(-2) = 1 + 16 = 17"
[[gnu::noinline]] integer write_delta(const writer &w,
                                      const scaled_equation &e) {
  const integer b_squared = e.b * e.b;
  const integer four_a_c = integer::of(4) * e.a * e.c;
  w.name("delta");
  w.operation(" = ");
  w.name("b");
  w.squared();
  w.operation(" - ");
  w.number("4");
  w.name("a");
  w.name("c");
  w.operation(" = ");
  write_factor(w, e.b);
  w.squared();
  w.operation(" - ");
  w.number("4");
  w.mark(kind::times);
  write_factor(w, e.a);
  w.mark(kind::times);
  write_factor(w, e.c);
  w.operation(" = ");
  w.number(b_squared);
  w.operation(four_a_c.negative ? " + " : " - ");
  w.number(magnitude(four_a_c));
  w.operation(" = ");
  const integer delta = b_squared - four_a_c;
  w.number(delta);
  w.end_line();
  return delta;
}

// delta = 0: "x0 = -b/(2a) = -2/(2*1) = -2/2 = -1"
[[gnu::noinline]] void write_double_root(const writer &w,
                                         const scaled_equation &e) {
  w.fractions_for_roots();
  w.name("x0");
  w.operation(" = ");
  w.mark(kind::fraction_begin);
  w.operation("-");
  w.name("b");
  write_twice(w, "2");
  w.operation(" = ");
  w.mark(kind::fraction_begin);
  w.number(-e.b);
  write_over_twice(w, e.a);
  w.operation(" = ");
  const integer two_a = e.a + e.a;
  const exact::root x0 =
      exact::lowest_terms(-e.b, integer::zero(), integer::of(1), two_a, false);
  if (!(x0.s == two_a)) {
    w.mark(kind::fraction_begin);
    w.number(-e.b);
    w.mark(kind::fraction_bar);
    write_factor(w, two_a, kind::open_group);
    w.mark(kind::fraction_end);
    w.operation(" = ");
  }
  w.root(x0, false);
  w.end_line();
}

// "sqrt(delta) = sqrt(68) = sqrt(4*17) = 2*sqrt(17)", delta = f^2 * r;
// for a negative one, "delta = -3 = 3i^2" first.
[[gnu::noinline]] void write_root_of_delta(const writer &w,
                                           const integer &delta,
                                           root_of_delta &d, bool imaginary) {
  const integer n = magnitude(delta);
  exact::take_out_squares(n, d.f, d.r);
  if (imaginary) {
    w.name("delta");
    w.operation(" = ");
    w.number(delta);
    w.operation(" = ");
    w.number(n);
    w.name("i");
    w.squared();
    w.end_line();
  }
  w.mark(kind::root_begin);
  w.name("delta");
  w.mark(kind::root_end);
  w.operation(" = ");
  write_square_root(w, n, d.f, d.r, imaginary);
  w.end_line();
}

// "delta < 0", of the sign of delta's relation to 0, and what it says.
void write_sign_of_delta(const writer &w, const char *relation,
                         const char *so) {
  w.name("delta");
  w.operation(relation);
  w.number("0");
  w.words(so);
  w.end_line();
}

// delta, what its sign says, its root and the formulas.
[[gnu::noinline]] void write_by_delta(const writer &w, const scaled_equation &e,
                                      bool complex) {
  const integer delta = write_delta(w, e);
  if (delta.is_zero()) {
    write_sign_of_delta(w, " = ",
                        ", wiec rownanie ma jedno rozwiazanie (pierwiastek "
                        "podwojny).");
    write_double_root(w, e);
    return;
  }
  const bool imaginary = delta.negative;
  if (imaginary)
    write_sign_of_delta(w, " < ",
                        ", wiec rownanie nie ma rozwiazan rzeczywistych.");
  else
    write_sign_of_delta(w, " > ", ", wiec rownanie ma dwa rozwiazania.");
  if (imaginary && !complex)
    return;
  root_of_delta d;
  write_root_of_delta(w, delta, d, imaginary);
  write_root_formula(w, e, d, -1, imaginary);
  write_root_formula(w, e, d, 1, imaginary);
}

// "a = 1, b = -2, c = -8"
void write_coefficients(const writer &w, const rational (&values)[3]) {
  const char *const names[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) {
    if (i > 0)
      w.operation(", ");
    w.name(names[i]);
    w.operation(" = ");
    w.value(values[i], true);
  }
}

// What the working did that the parabola's part goes by: whether the
// equation was scaled, and whether delta was computed.
struct working_done {
  bool scaled, by_delta, factored;
  rational a, b, c; // of the equation solved
};

// b = 0: the equation as typed, not scaled, as dividing by a is what
// solves it.
[[gnu::noinline]] working_done
write_square_working(const writer &w,
                     const solved_equation<rational, exact::root> &run,
                     bool complex) {
  const rational typed[] = {lowest(run.a), lowest(run.b), lowest(run.c)};
  w.fractions_for({&typed[0], &typed[1], &typed[2]});
  w.words("Rownanie: ");
  write_equation(w, typed[0], typed[1], typed[2]);
  w.end_line();
  write_coefficients(w, typed);
  w.end_line();
  w.end_line();
  write_square_alone(w, typed[0], typed[2], complex);
  return {false, false, false, typed[0], typed[1], typed[2]};
}

// Everything before the answer: the equation, scaled where it must be,
// its coefficients, and the method its form calls for.
[[gnu::noinline]] working_done
write_working(const writer &w,
              const solved_equation<rational, exact::root> &run, bool complex) {
  if (run.b.is_zero())
    return write_square_working(w, run, complex);
  const scaled_equation e = scale(w, run);
  const rational values[] = {whole(e.a), whole(e.b), whole(e.c)};
  write_coefficients(w, values);
  w.end_line();
  w.end_line();
  const bool by_delta = !e.c.is_zero() && !e.b.is_zero();
  if (e.c.is_zero() && !e.b.is_zero())
    write_factored(w, e);
  else
    write_by_delta(w, e, complex);
  return {e.scaled,  by_delta,  e.c.is_zero() && !e.b.is_zero(),
          values[0], values[1], values[2]};
}

// "N/D" of the values, then its value in lowest terms.
void write_quotient(const writer &w, const rational &n, const rational &d) {
  w.mark(kind::fraction_begin);
  const brackets b = brackets_of(w, n, true) == brackets::group
                         ? brackets::group
                         : brackets::none;
  open_brackets(w, b);
  w.value(n, true);
  close_brackets(w, b);
  w.mark(kind::fraction_bar);
  const bool grouped =
      d.numerator.negative || brackets_of(w, d, true) != brackets::none;
  if (grouped)
    w.mark(kind::open_group);
  w.value(d, true);
  if (grouped)
    w.mark(kind::close_group);
  w.mark(kind::fraction_end);
  // Its value, unless that is the same fraction again.
  const rational q =
      lowest(n.numerator * d.denominator, n.denominator * d.numerator);
  exact::decimal digits;
  if (n.denominator.is_one() && d.denominator.is_one() &&
      !d.numerator.negative && q.denominator == d.numerator &&
      w.form_of(q.numerator, q.denominator, false, digits) == written::fraction)
    return;
  w.operation(" = ");
  w.value(q);
}

// Where there are real roots, Viete's formulas of the equation solved,
// the values put in: "x1 + x2 = -b/a = 5/1 = 5, x1*x2 = c/a = 6/1 = 6";
// for a double root x1 = x2 = x0.
[[gnu::noinline]] void
write_viete(const writer &w, const solved_equation<rational, exact::root> &run,
            const working_done &done) {
  if (run.found != roots::two && run.found != roots::one)
    return;
  const rational sum = lowest(-done.b.numerator * done.a.denominator,
                              done.b.denominator * done.a.numerator),
                 product = lowest(done.c.numerator * done.a.denominator,
                                  done.c.denominator * done.a.numerator);
  w.fractions_for({&done.a, &done.b, &done.c, &sum, &product});
  w.words(run.found == roots::one ? "Wzory Viete'a (x1 = x2): "
                                  : "Wzory Viete'a: ");
  w.name("x1");
  w.operation(" + ");
  w.name("x2");
  w.operation(" = ");
  w.mark(kind::fraction_begin);
  w.operation("-");
  w.name("b");
  w.mark(kind::fraction_bar);
  w.name("a");
  w.mark(kind::fraction_end);
  w.operation(" = ");
  write_quotient(w, {-done.b.numerator, done.b.denominator}, done.a);
  w.operation(", ");
  w.name("x1");
  w.mark(kind::times);
  w.name("x2");
  w.operation(" = ");
  w.mark(kind::fraction_begin);
  w.name("c");
  w.mark(kind::fraction_bar);
  w.name("a");
  w.mark(kind::fraction_end);
  w.operation(" = ");
  write_quotient(w, done.c, done.a);
  w.end_line();
}

// Whether x is negative: its rational part, or the coefficient of its
// root where that is 0, as the roots of x^2 = k are.
bool negative(const exact::root &x) {
  return x.p.is_zero() ? x.q.negative : x.p.negative;
}

// The answer after a blank line, and one after it: the roots --exact
// finds, written as the lines above write them, in the order the working
// found them: by the formulas x1 and x2 as --exact names them;
// otherwise as the working's last line has them, "x = 0 v x = -2.5" (x taken
// out), "x = -2 v x = 2" (x^2 alone).
[[gnu::noinline]] void
write_answer(const writer &w, const solved_equation<rational, exact::root> &run,
             working_done done) {
  w.end_line();
  w.fractions_for_roots();
  w.words("Odpowiedz: ");
  const bool imaginary = run.found == roots::complex_pair;
  switch (run.found) {
  case roots::two:
  case roots::complex_pair: {
    const exact::root *first = &run.x1, *second = &run.x2;
    if (!done.by_delta) {
      const bool swap = done.factored
                            ? !(run.x1.p.is_zero() && run.x1.q.is_zero())
                            : !negative(run.x1);
      if (swap) {
        first = &run.x2;
        second = &run.x1;
      }
    }
    const char *const names[] = {done.by_delta ? "x1" : "x",
                                 done.by_delta ? "x2" : "x"};
    w.name(names[0]);
    w.operation(" = ");
    w.root(*first, imaginary);
    w.operation(" v ");
    w.name(names[1]);
    w.operation(" = ");
    w.root(*second, imaginary);
    break;
  }
  case roots::one:
    w.name("x");
    w.operation(" = ");
    w.root(run.x1, false);
    break;
  case roots::none:
    w.words("brak rozwiazan");
    break;
  }
  w.end_line();
  w.end_line();
}

// Whether x is a complex root whose parts are decimals, written one
// after the other as the other arithmetics write them: "-0.5 - 1.5i".
bool of_decimal_parts(const exact::root &x, bool imaginary) {
  exact::decimal digits;
  return imaginary && x.r.is_one() && exact::decimal_form(x.p, x.s, digits) &&
         exact::decimal_form(x.q, x.s, digits);
}

// The root term of x, of its coefficient's magnitude: "sqrt(2)",
// "2*i*sqrt(3)", "i", "1.5i" (over s, where its parts are decimals).
void write_root_part(const writer &w, const exact::root &x, bool imaginary) {
  if (of_decimal_parts(x, imaginary)) {
    if (!(magnitude(x.q) == x.s))
      w.value(magnitude(x.q), x.s);
    w.name("i");
    return;
  }
  write_root_term(w, x.q, x.r, imaginary);
}

void writer::root(const exact::root &x, bool imaginary) const {
  if (x.q.is_zero()) {
    value(x.p, x.s);
    if (without_decimal(x.p, x.s))
      approximation(x, false);
    return;
  }
  if (of_decimal_parts(x, imaginary)) {
    if (!x.p.is_zero()) {
      value(x.p, x.s);
      operation(x.q.negative ? " - " : " + ");
    } else if (x.q.negative) {
      operation("-");
    }
    write_root_part(*this, x, imaginary);
    return;
  }
  exact::write_exact_form(x, imaginary, form.exponent_digits, sink());
  into.add_term(kind::exact_value);
  approximation(x, imaginary);
}

// x - root as a factor, the root's terms with their signs turned: "(x -
// 2)", "(x + 1/3)", "(x + 1 + sqrt(2))", "(x + 1 - 2i)", "(x +
// i*sqrt(6)/3)"; over a denominator, the root's numerator kept together,
// led by a positive term: "(x + (1 + sqrt(17))/4)", "(x - (1 -
// sqrt(17))/4)"; x alone for a root of 0.
[[gnu::noinline]] void write_root_factor(const writer &w, const exact::root &x,
                                         bool imaginary) {
  if (x.p.is_zero() && x.q.is_zero()) {
    w.name("x");
    return;
  }
  w.mark(kind::open_bracket);
  w.name("x");
  const bool leading_negative = x.p.is_zero() ? x.q.negative : x.p.negative;
  // -x's signs: its first term's, then its root term's.
  w.operation(leading_negative ? " + " : " - ");
  if (x.q.is_zero()) {
    w.value(magnitude(x.p), x.s);
  } else if (x.s.is_one() || (!w.fractions && of_decimal_parts(x, imaginary))) {
    if (!x.p.is_zero()) {
      w.value(magnitude(x.p), x.s);
      w.operation(x.q.negative ? " + " : " - ");
    }
    write_root_part(w, x, imaginary);
  } else {
    // The numerator of x or of -x, whichever is led by a positive term.
    w.mark(kind::fraction_begin);
    if (!x.p.is_zero()) {
      w.mark(kind::open_group);
      w.number(magnitude(x.p));
      w.operation(x.q.negative != leading_negative ? " - " : " + ");
    }
    write_root_term(w, x.q, x.r, imaginary);
    if (!x.p.is_zero())
      w.mark(kind::close_group);
    w.mark(kind::fraction_bar);
    w.number(x.s);
    w.mark(kind::fraction_end);
  }
  w.mark(kind::close_bracket);
}

// The coefficient before a bracket: none for 1, "-" for -1.
void write_leading(const writer &w, const rational &a) {
  if (a.denominator.is_one() && magnitude(a.numerator).is_one()) {
    if (a.numerator.negative)
      w.operation("-");
    return;
  }
  const brackets b = brackets_of(w, a, true);
  open_brackets(w, b);
  w.value(a, true);
  close_brackets(w, b);
}

// "N/(k*a)" of the values, as a fraction: N in brackets where it is p/q,
// or, after a minus (`negated`), where it is negative.
void write_values_over(const writer &w, const rational &numerator,
                       const char *k, const rational &a, bool negated) {
  w.mark(kind::fraction_begin);
  brackets b = brackets_of(w, numerator, true) == brackets::group
                   ? brackets::group
                   : brackets::none;
  if (negated && numerator.numerator.negative)
    b = brackets::real;
  open_brackets(w, b);
  w.value(numerator, true);
  close_brackets(w, b);
  w.mark(kind::fraction_bar);
  w.mark(kind::open_group);
  w.number(k);
  w.mark(kind::times);
  write_factor_value(w, a, false, true);
  w.mark(kind::close_group);
  w.mark(kind::fraction_end);
}

// The vertex: "p = -b/(2a) = 5/(2*1) = 2.5", q by delta where delta of
// this function was computed ("q = -delta/(4a) = -1/(4*1) = -0.25"),
// otherwise as f(p) with the values put in, and W as the point.
[[gnu::noinline]] void
write_vertex(const writer &w, const solved_equation<rational, exact::root> &run,
             bool delta_written, const exact::vertex_point &v) {
  const rational a = lowest(run.a), b = lowest(run.b), c = lowest(run.c);
  w.fractions_for({&a, &b, &c, &v.p, &v.q}); // the canonical form's too
  w.words("Wierzcholek paraboli: ");
  w.name("W");
  w.operation(" = ");
  w.mark(kind::open_bracket);
  w.name("p");
  w.operation(", ");
  w.name("q");
  w.mark(kind::close_bracket);
  w.end_line();
  w.name("p");
  w.operation(" = ");
  w.mark(kind::fraction_begin);
  w.operation("-");
  w.name("b");
  write_twice(w, "2");
  w.operation(" = ");
  write_values_over(w, {-b.numerator, b.denominator}, "2", a, false);
  w.operation(" = ");
  w.value(v.p);
  w.end_line();
  w.name("q");
  w.operation(" = ");
  if (delta_written) { // the coefficients are the integers of delta's line
    w.operation("-");
    w.mark(kind::fraction_begin);
    w.name("delta");
    write_twice(w, "4");
    w.operation(" = ");
    w.operation("-");
    const integer delta =
        b.numerator * b.numerator - integer::of(4) * a.numerator * c.numerator;
    write_values_over(w, whole(delta), "4", a, true);
  } else {
    const rational &p = v.p;
    for (const bool values : {false, true}) {
      w.name("f");
      w.mark(kind::open_bracket);
      if (values)
        w.value(p);
      else
        w.name("p");
      w.mark(kind::close_bracket);
      w.operation(" = ");
    }
    // a*p^2 + b*p + c, a coefficient of 1 left out
    write_leading(w, a);
    if (!(a.denominator.is_one() && magnitude(a.numerator).is_one()))
      w.mark(kind::times);
    write_factor_value(w, p, true);
    w.squared();
    if (!b.is_zero()) {
      w.operation(b.numerator.negative ? " - " : " + ");
      const rational m{magnitude(b.numerator), b.denominator};
      if (!(m.denominator.is_one() && m.numerator.is_one())) {
        write_factor_value(w, m, false, true);
        w.mark(kind::times);
      }
      write_factor_value(w, p);
    }
    if (!c.is_zero())
      write_term(w, c, unknown::none, false);
  }
  w.operation(" = ");
  w.value(v.q);
  w.end_line();
  w.name("W");
  w.operation(" = ");
  w.mark(kind::open_bracket);
  w.value(v.p);
  w.operation(", ");
  w.value(v.q);
  w.mark(kind::close_bracket);
  w.end_line();
}

// The parabola of the coefficients as typed: where the equation was
// scaled, the function it is about and its a, b and c, so that the
// formulas go by them; its vertex, its canonical form and, where it has
// real roots, its product form, with the roots that the answer found.
[[gnu::noinline]] void
write_parabola(const writer &w,
               const solved_equation<rational, exact::root> &run,
               working_done done) {
  const rational a = lowest(run.a);
  const exact::vertex_point v = exact::vertex(run.a, run.b, run.c);
  if (done.scaled) {
    const rational typed[] = {a, lowest(run.b), lowest(run.c)};
    w.fractions_for({&typed[0], &typed[1], &typed[2]});
    w.words("Dla funkcji ");
    w.name("y");
    w.operation(" = ");
    write_term(w, typed[0], unknown::square, true);
    if (!typed[1].is_zero())
      write_term(w, typed[1], unknown::x, false);
    if (!typed[2].is_zero())
      write_term(w, typed[2], unknown::none, false);
    w.operation(": ");
    write_coefficients(w, typed);
    w.end_line();
  }
  const bool delta_written = done.by_delta && !done.scaled;
  write_vertex(w, run, delta_written, v);
  w.words("Postac kanoniczna: ");
  w.name("y");
  w.operation(" = ");
  write_leading(w, a);
  if (v.p.is_zero()) {
    w.name("x");
  } else {
    w.mark(kind::open_bracket);
    w.name("x");
    w.operation(v.p.numerator.negative ? " + " : " - ");
    w.value(magnitude(v.p.numerator), v.p.denominator);
    w.mark(kind::close_bracket);
  }
  w.squared();
  if (!v.q.is_zero())
    write_term(w, v.q, unknown::none, false, true);
  w.end_line();
  w.words("Postac iloczynowa: ");
  if (run.found == roots::none) {
    w.words("nie istnieje, bo ");
    if (delta_written) {
      w.name("delta");
      w.operation(" < ");
      w.number("0");
    } else {
      w.words("rownanie nie ma rozwiazan rzeczywistych");
    }
    w.end_line();
    return;
  }
  // Over the complex numbers where the roots found are complex; in
  // fractions where the canonical form above it is.
  const bool imaginary = run.found == roots::complex_pair;
  for (const exact::root *x : {&run.x1, &run.x2})
    if (x->q.is_zero() || (imaginary && x->r.is_one()))
      w.fractions = w.fractions || without_decimal(x->p, x->s) ||
                    without_decimal(x->q, x->s);
  w.name("y");
  w.operation(" = ");
  write_leading(w, a);
  // A root of 0 first, as x: "2x(x + 2.5)".
  const bool two = run.found != roots::one;
  const bool zero_second = run.x2.p.is_zero() && run.x2.q.is_zero();
  write_root_factor(w, two && zero_second ? run.x2 : run.x1, imaginary);
  if (two)
    write_root_factor(w, zero_second ? run.x1 : run.x2, imaginary);
  else
    w.squared();
  w.end_line();
}

} // namespace

// The roots and the answer have their non-integers as fractions where a
// rational root has no short decimal.
bool roots_as_fractions(const solved_equation<rational, exact::root> &run) {
  const auto without = [](const exact::root &x) {
    return x.q.is_zero() && without_decimal(x.p, x.s);
  };
  // x2 only where it is a root of this equation.
  return (run.found == roots::two || run.found == roots::one) &&
         (without(run.x1) || (run.found == roots::two && without(run.x2)));
}

void working_of(const solved_equation<rational, exact::root> &run,
                const number_form &form, document &into) {
  bool fractions = false;
  const writer w{{into, fractions}, form, roots_as_fractions(run)};
  write_working(w, run, false);
}

void write_real_root(const exact::root &x, bool as_fractions,
                     const number_form &form, document &into) {
  bool fractions = as_fractions;
  const writer w{{into, fractions}, form, as_fractions};
  w.root(x, false);
}

void solution_of(const solved_equation<rational, exact::root> &run,
                 bool complex, const number_form &form, document &into) {
  into.clear();
  add_solution_of(run, complex, form, into);
}

void add_solution_of(const solved_equation<rational, exact::root> &run,
                     bool complex, const number_form &form, document &into) {
  bool fractions = false;
  const writer w{{into, fractions}, form, roots_as_fractions(run)};
  const working_done done = write_working(w, run, complex);
  write_viete(w, run, done);
  write_answer(w, run, done);
  write_parabola(w, run, done);
}

} // namespace steps
