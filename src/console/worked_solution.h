// worked_solution: --steps, the solution of an equation as Polish schools
// write it: the equation, scaled to the least integer coefficients, the
// method its form calls for (x taken out, x^2 alone, or delta and the two
// formulas), every number exact, then the answer as --exact writes it,
// and the parabola of the coefficients as typed: its vertex, its
// canonical form and its product form.
#pragma once

#include "console/io/command_line.h"
#include "console/io/output.h"
#include "number_text/radical_writer.h"
#include "solving/radical_roots.h"
#include "solving/roots.h"
#include "solving/vertex.h"

namespace worked {

using exact::integer;
using exact::rational;
using out = output::sink;

using exact::lowest;

// The coefficients as typed, in lowest terms (1.5 is 3/2, 2/6 is 1/3),
// and the vertex (p, q) of their parabola.
struct typed_numbers {
  rational a, b, c, p, q;
};
inline typed_numbers typed;

inline void write_integer(const integer &x) { exact::write_integer<out>(x); }

// The form of the numbers of the solution being written: their
// exponents' digits, and the digits of the values after " ~ ".
inline number_form form;

// An integer, a decimal or p/q, as --exact writes a rational root, but
// without its value after it: a solution's numbers are exact.
inline void write_value(const rational &x) {
  exact::write_rational<out>(x.numerator, x.denominator, form.exponent_digits);
}

// A negative integer in brackets, as a factor of a product is written.
inline void write_factor(const integer &x) {
  if (x.negative)
    out::text("(");
  write_integer(x);
  if (x.negative)
    out::text(")");
}

// Whether x is written as p/q, or as a decimal with an exponent (%g
// writes one below 10^-4): before a bracket or an unknown, it takes
// brackets of its own, "(1/3)x^2", "(1e-05)x".
inline bool needs_brackets(const rational &x) {
  exact::decimal digits;
  return !x.denominator.is_one() &&
         (!exact::decimal_form(x.numerator, x.denominator, digits) ||
          digits.point < -4);
}

// The term x * unknown ("x^2", "x", or "" for the constant) of an
// equation, after the terms before it where it is not the first: its sign
// as " + " or " - ", a coefficient of 1 left out.
inline void write_term(const rational &x, const char *unknown, bool first) {
  const bool negative = x.numerator.negative;
  if (first && negative)
    out::text("-");
  else if (!first)
    out::text(negative ? " - " : " + ");
  const bool constant = unknown[0] == '\0';
  if (constant || !magnitude(x.numerator).is_one() || !x.denominator.is_one()) {
    const bool bracket = !constant && needs_brackets(x);
    if (bracket)
      out::text("(");
    exact::write_rational<out>(magnitude(x.numerator), x.denominator,
                               form.exponent_digits);
    if (bracket)
      out::text(")");
  }
  out::text(unknown);
}

inline rational whole(const integer &x) { return {x, integer::of(1)}; }

// a*x^2 + b*x + c without its zero terms, and "= 0".
inline void write_equation(const rational &a, const rational &b,
                           const rational &c) {
  write_term(a, "x^2", true);
  if (!b.is_zero())
    write_term(b, "x", false);
  if (!c.is_zero())
    write_term(c, "", false);
  out::text(" = 0");
}

// The equation solved: the integers of the one typed, scaled by a
// positive number (so that x1 and x2 keep their order) to the least of
// them; its discriminant and |delta| = f^2 * r.
struct scaled_equation {
  integer a, b, c, delta, f, r;
  bool scaled;
};
inline scaled_equation equation;

// Each operation at the right of the equation it applies to, as pupils
// write it: "| *6" to clear the denominators, "| :2" to divide out a
// common factor; then the equation it gives.
inline void write_scaling() {
  scaled_equation &e = equation;
  const rational *const coefficients[] = {&typed.a, &typed.b, &typed.c};
  integer common_denominator = integer::of(1);
  for (const rational *x : coefficients)
    common_denominator =
        exact::exact_quotient(common_denominator * x->denominator,
                              gcd(common_denominator, x->denominator));
  integer *const scaled[] = {&e.a, &e.b, &e.c};
  for (int i = 0; i < 3; ++i)
    *scaled[i] =
        exact::exact_quotient(coefficients[i]->numerator * common_denominator,
                              coefficients[i]->denominator);
  e.scaled = !common_denominator.is_one();
  if (e.scaled) {
    write_equation(typed.a, typed.b, typed.c);
    out::text(" | *");
    write_integer(common_denominator);
    out::text("\n");
  }
  const integer common = gcd(gcd(e.a, e.b), e.c);
  if (!common.is_one()) {
    write_equation(whole(e.a), whole(e.b), whole(e.c));
    out::text(" | :");
    write_integer(common);
    out::text("\n");
    for (integer *x : scaled)
      *x = exact::exact_quotient(*x, common);
    e.scaled = true;
  }
  if (e.scaled) {
    write_equation(whole(e.a), whole(e.b), whole(e.c));
    out::text("\n");
  }
}

// sqrt(n) for n = f^2 * r > 0, its square factor shown, then taken out:
// "sqrt(68) = sqrt(4*17) = 2*sqrt(17)", "sqrt(9) = 3"; with `imaginary`,
// of -n: "sqrt(12i^2) = i*sqrt(12) = ... = 2*i*sqrt(3)".
inline void write_square_root(const integer &n, const integer &f,
                              const integer &r, bool imaginary) {
  out::text("sqrt(");
  write_integer(n);
  if (imaginary) {
    out::text("i^2) = i*sqrt(");
    write_integer(n);
  }
  out::text(")");
  if (f.is_one() && !r.is_one()) // free of square factors
    return;
  if (!f.is_one() && !r.is_one()) {
    out::text(imaginary ? " = i*sqrt(" : " = sqrt(");
    write_integer(f * f);
    out::text("*");
    write_integer(r);
    out::text(")");
  }
  out::text(" = ");
  if (r.is_one() && !imaginary)
    write_integer(f);
  else
    exact::write_root_term<out>(f, r, imaginary);
}

// x = -s v x = s for the root s of x^2 = k, k = n/d in lowest terms:
// sqrt(k) first where it is not a whole number or a fraction of them,
// then sqrt(n/d) = sqrt(n*d)/d with its square factor out.
inline void write_roots_of_square(const rational &k, bool imaginary) {
  const integer n = magnitude(k.numerator);
  integer f, r;
  exact::take_out_squares(n * k.denominator, f, r);
  const char *const i = imaginary ? "i*" : "";
  if (!r.is_one()) {
    rational positive{n, k.denominator};
    for (const char *sign : {"x = -", " v x = "}) {
      out::text(sign);
      out::text(i);
      out::text("sqrt(");
      write_value(positive);
      out::text(")");
    }
    out::text("\n");
  }
  for (const int sign : {-1, 1}) {
    out::text(sign < 0 ? "x = " : " v x = ");
    const exact::root x = exact::lowest_terms(
        integer::zero(), sign < 0 ? -f : f, r, k.denominator, imaginary);
    exact::write_root<out>(x, imaginary, form);
  }
  out::text("\n");
}

// c = 0: x taken out, "x(2x + 5) = 0", and the two factors' roots.
inline void write_factored() {
  const scaled_equation &e = equation;
  out::text("x(");
  write_term(whole(e.a), "x", true);
  write_term(whole(e.b), "", false);
  out::text(") = 0\nx = 0 v ");
  write_term(whole(e.a), "x", true);
  write_term(whole(e.b), "", false);
  out::text(" = 0\nx = 0 v x = ");
  exact::write_root<out>(
      exact::lowest_terms(-e.b, integer::zero(), integer::of(1), e.a, false),
      false, form);
  out::text("\n");
}

// b = 0: x^2 alone, "3x^2 = 12 | :3", "x^2 = 4", and its roots.
inline void write_square_alone(bool complex) {
  const scaled_equation &e = equation;
  const rational k = lowest(-e.c, e.a);
  if (!e.a.is_one()) {
    write_term(whole(e.a), "x^2", true);
    out::text(" = ");
    write_integer(-e.c);
    out::text(" | :");
    write_factor(e.a);
    out::text("\n");
  }
  out::text("x^2 = ");
  write_value(k);
  out::text("\n");
  if (k.is_zero()) {
    out::text("x = 0\n");
  } else if (!k.numerator.negative) {
    write_roots_of_square(k, false);
  } else {
    out::text("Kwadrat liczby rzeczywistej nie jest ujemny, wiec rownanie "
              "nie ma rozwiazan rzeczywistych.\n");
    if (complex)
      write_roots_of_square(k, true);
  }
}

// -b -+ sqrt(delta), of x1 (sign -1) or x2: "3 - 1", "-1 - sqrt(17)",
// "-1 - i*sqrt(3)".
inline void write_numerator(int sign, bool imaginary) {
  const scaled_equation &e = equation;
  write_integer(-e.b);
  out::text(sign < 0 ? " - " : " + ");
  if (e.r.is_one() && !imaginary)
    write_integer(e.f);
  else
    exact::write_root_term<out>(e.f, e.r, imaginary);
}

// x1 or x2 by its formula, the values put in, the numerator and the
// denominator worked out where there is something to work out, then in
// lowest terms.
[[gnu::noinline]] inline void write_root_formula(int sign, bool imaginary) {
  const scaled_equation &e = equation;
  out::text(sign < 0 ? "x1 = (-b - sqrt(delta))/(2a) = ("
                     : "x2 = (-b + sqrt(delta))/(2a) = (");
  write_numerator(sign, imaginary);
  out::text(")/(2*");
  write_factor(e.a);
  out::text(") = ");
  const integer two_a = e.a + e.a;
  const exact::root x =
      exact::lowest_terms(-e.b, sign < 0 ? -e.f : e.f, e.r, two_a, imaginary);
  // The fraction before its common factor is out, where it has one.
  if (!(x.s == two_a)) {
    if (e.r.is_one() && !imaginary) {
      write_integer(-e.b + (sign < 0 ? -e.f : e.f));
    } else {
      out::text("(");
      write_numerator(sign, imaginary);
      out::text(")");
    }
    out::text("/");
    write_factor(two_a);
    out::text(" = ");
  }
  exact::write_root<out>(x, imaginary, form);
  out::text("\n");
}

// Each step of delta's method on its own, out of line, so that the
// numbers one leaves on the stack are gone before the next: a solution
// takes little more of it than the answer does.

// "delta = b^2 - 4ac = 1^2 - 4*2*(-2) = 1 + 16 = 17"
[[gnu::noinline]] inline void write_delta() {
  scaled_equation &e = equation;
  const integer b_squared = e.b * e.b;
  const integer four_a_c = integer::of(4) * e.a * e.c;
  e.delta = b_squared - four_a_c;
  out::text("delta = b^2 - 4ac = ");
  write_factor(e.b);
  out::text("^2 - 4*");
  write_factor(e.a);
  out::text("*");
  write_factor(e.c);
  out::text(" = ");
  write_integer(b_squared);
  out::text(four_a_c.negative ? " + " : " - ");
  write_integer(magnitude(four_a_c));
  out::text(" = ");
  write_integer(e.delta);
  out::text("\n");
}

// delta = 0: "x0 = -b/(2a) = -2/(2*1) = -2/2 = -1"
[[gnu::noinline]] inline void write_double_root() {
  const scaled_equation &e = equation;
  out::text("x0 = -b/(2a) = ");
  write_integer(-e.b);
  out::text("/(2*");
  write_factor(e.a);
  out::text(") = ");
  const integer two_a = e.a + e.a;
  const exact::root x0 =
      exact::lowest_terms(-e.b, integer::zero(), integer::of(1), two_a, false);
  if (!(x0.s == two_a)) {
    write_integer(-e.b);
    out::text("/");
    write_factor(two_a);
    out::text(" = ");
  }
  exact::write_root<out>(x0, false, form);
  out::text("\n");
}

// "sqrt(delta) = sqrt(68) = sqrt(4*17) = 2*sqrt(17)", delta = f^2 * r;
// for a negative one, "delta = -3 = 3i^2" first.
[[gnu::noinline]] inline void write_root_of_delta(bool imaginary) {
  scaled_equation &e = equation;
  const integer n = magnitude(e.delta);
  exact::take_out_squares(n, e.f, e.r);
  if (imaginary) {
    out::text("delta = ");
    write_integer(e.delta);
    out::text(" = ");
    write_integer(n);
    out::text("i^2\n");
  }
  out::text("sqrt(delta) = ");
  write_square_root(n, e.f, e.r, imaginary);
  out::text("\n");
}

// delta, what its sign says, its root and the formulas.
inline void write_by_delta(bool complex) {
  write_delta();
  const integer &delta = equation.delta;
  if (delta.is_zero()) {
    out::text("delta = 0, wiec rownanie ma jedno rozwiazanie (pierwiastek "
              "podwojny).\n");
    write_double_root();
    return;
  }
  const bool imaginary = delta.negative;
  out::text(imaginary ? "delta < 0, wiec rownanie nie ma rozwiazan "
                        "rzeczywistych.\n"
                      : "delta > 0, wiec rownanie ma dwa rozwiazania.\n");
  if (imaginary && !complex)
    return;
  write_root_of_delta(imaginary);
  write_root_formula(-1, imaginary);
  write_root_formula(1, imaginary);
}

// x - root as a factor: "(x - 2)", "(x + 1/3)", "(x - (1 - sqrt(2)))",
// "(x - (-1 - sqrt(17))/4)"; x alone for a root of 0.
inline void write_root_factor(const exact::root &x) {
  if (x.p.is_zero() && x.q.is_zero()) {
    out::text("x");
    return;
  }
  // A root of one term, negative: x + its magnitude.
  const bool one_term = x.q.is_zero() || x.p.is_zero();
  const bool negative = one_term && (x.q.is_zero() ? x.p : x.q).negative;
  const bool sum = !one_term && x.s.is_one();
  out::text(negative ? "(x + " : "(x - ");
  if (sum)
    out::text("(");
  exact::write_exact_form<out>(negative ? exact::root{-x.p, -x.q, x.r, x.s} : x,
                               false, form.exponent_digits);
  out::text(sum ? "))" : ")");
}

// The coefficient before a bracket: none for 1, "-" for -1.
inline void write_leading(const rational &a) {
  if (a.denominator.is_one() && magnitude(a.numerator).is_one()) {
    if (a.numerator.negative)
      out::text("-");
    return;
  }
  const bool bracket = needs_brackets(a);
  if (bracket)
    out::text("(");
  write_value(a);
  if (bracket)
    out::text(")");
}

// Its vertex, its canonical form and, where it has real roots, its product
// form, with the roots that the answer found.
inline void write_parabola(roots found, const exact::root &x1,
                           const exact::root &x2) {
  const exact::vertex_point w = exact::vertex(typed.a, typed.b, typed.c);
  typed.p = w.p;
  typed.q = w.q;
  const typed_numbers &n = typed;
  out::text("Wierzcholek paraboli: W = (p, q), p = -b/(2a) = ");
  write_value(n.p);
  out::text(equation.scaled ? ", q = -(b^2 - 4ac)/(4a) = "
                            : ", q = -delta/(4a) = ");
  write_value(n.q);
  out::text("\nPostac kanoniczna: y = ");
  write_leading(n.a);
  if (n.p.is_zero()) {
    out::text("x^2");
  } else {
    out::text(n.p.numerator.negative ? "(x + " : "(x - ");
    exact::write_rational<out>(magnitude(n.p.numerator), n.p.denominator,
                               form.exponent_digits);
    out::text(")^2");
  }
  if (!n.q.is_zero())
    write_term(n.q, "", false);
  out::text("\nPostac iloczynowa: ");
  if (found != roots::two && found != roots::one) {
    out::text("nie istnieje, bo delta < 0\n");
    return;
  }
  out::text("y = ");
  write_leading(n.a);
  // A root of 0 first, as x: "2x(x + 2.5)".
  const bool zero_second = x2.p.is_zero() && x2.q.is_zero();
  write_root_factor(found == roots::two && zero_second ? x2 : x1);
  if (found == roots::two)
    write_root_factor(zero_second ? x1 : x2);
  else
    out::text("^2");
  out::text("\n");
}

// Everything before the answer: the equation, scaled where it must be,
// its coefficients, and the method its form calls for.
inline void write_working(const rational &a, const rational &b,
                          const rational &c, const command_line &options) {
  form = options.form;
  typed.a = lowest(a.numerator, a.denominator);
  typed.b = lowest(b.numerator, b.denominator);
  typed.c = lowest(c.numerator, c.denominator);
  out::text("Rownanie: ");
  write_equation(typed.a, typed.b, typed.c);
  out::text("\n");
  write_scaling();
  const scaled_equation &e = equation;
  out::text("a = ");
  write_integer(e.a);
  out::text(", b = ");
  write_integer(e.b);
  out::text(", c = ");
  write_integer(e.c);
  out::text("\n\n");
  if (e.c.is_zero() && !e.b.is_zero())
    write_factored();
  else if (e.b.is_zero())
    write_square_alone(options.complex);
  else
    write_by_delta(options.complex);
}

} // namespace worked
