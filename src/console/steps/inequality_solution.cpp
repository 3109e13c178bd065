// inequality_solution: the steps of --steps for an inequality, as terms
// of a document; the roots' working is the worked solution's own.
#include "console/steps/inequality_solution.h"

#include "arithmetic/exact_fractions.h"
#include "console/steps/inequality_notation.h"
#include "console/steps/number_terms.h"
#include "console/steps/typed_solution.h"
#include "console/steps/worked_solution.h"

#include <cstring>

namespace steps {
namespace {

using exact::integer;
using exact::rational;
using kind = term_kind;

rational whole(const integer &x) { return {x, integer::of(1)}; }

// "L r R", its numbers as fractions where one has no short decimal.
void write_inequality(const term_writer &w, const typed::polynomial &left,
                      typed::relation r, const typed::polynomial &right,
                      bool computed) {
  w.fractions_for(
      {&left.x2, &left.x1, &left.x0, &right.x2, &right.x1, &right.x0});
  write_polynomial(w, left, computed);
  w.operation(relation_text(r));
  write_polynomial(w, right, computed);
}

// Whether lines `i` and `j` have the same bytes, the first after `skip`
// of its own.
bool same_text(const document &d, std::uint32_t i, std::size_t skip,
               std::uint32_t j) {
  const auto size = [&](std::uint32_t k) {
    return static_cast<std::size_t>(d.line_text_end(k) - d.line_text(k));
  };
  return size(i) - skip == size(j) &&
         std::memcmp(d.line_text(i) + skip, d.line_text(j), size(j)) == 0;
}

// The last line taken back, its terms and bytes too.
void drop_last_line(document &d) { d.keep_lines(d.line_count - 1); }

// The last line open again, so that the next terms end it: the operation
// at the right of the line it applies to.
void reopen_last_line(document &d) { --d.line_count; }

typed::polynomial zero_polynomial() {
  const rational zero{integer::zero(), integer::of(1)};
  return {zero, zero, zero};
}

// " | *6", " | :2", " | :(-2)", " | :0.6", " | *(3/7)": both sides by
// `by`, as the quadratic solution writes its scaling: by an integer, or
// divided by one, or by a decimal where the line has decimals (whose
// denominators are 2^i 5^j, so that 1/by is one), else by p/q.
// True where it multiplied.
bool write_operation(const term_writer &w, const rational &by) {
  w.operation(" | ");
  const rational inverse = exact::lowest(by.denominator, by.numerator);
  const bool multiplied =
      by.denominator.is_one() || (!inverse.denominator.is_one() && w.fractions);
  if (multiplied) {
    w.mark(kind::times);
    write_factor_value(w, by);
  } else {
    w.operation(":");
    write_factor_value(w, inverse);
  }
  return multiplied;
}

// Where both sides went by a negative number, the line that says why the
// relation turned.
void write_turn(const term_writer &w, const rational &by, bool multiplied) {
  if (!by.numerator.negative)
    return;
  w.words(multiplied ? "Mnozymy przez liczbe ujemna, wiec zmieniamy zwrot "
                       "nierownosci."
                     : "Dzielimy przez liczbe ujemna, wiec zmieniamy zwrot "
                       "nierownosci.");
  w.end_line();
}

// The normal form in the least integers: by the positive number that
// clears its denominators and its common factor, negative instead where
// every term is negative, "-x^2 - 4 < 0 | :(-1)".
struct scaling {
  integer a, b, c;
  rational by; // 1 where the normal form is already that
};

[[gnu::noinline]] scaling scaling_of(const typed::polynomial &p) {
  const rational *const terms[] = {&p.x2, &p.x1, &p.x0};
  integer denominator = integer::of(1);
  for (const rational *x : terms)
    denominator = exact::exact_quotient(denominator * x->denominator,
                                        gcd(denominator, x->denominator));
  scaling s;
  integer *const scaled[] = {&s.a, &s.b, &s.c};
  bool all_negative = true;
  for (int i = 0; i < 3; ++i) {
    *scaled[i] = exact::exact_quotient(terms[i]->numerator * denominator,
                                       terms[i]->denominator);
    all_negative = all_negative && !(scaled[i]->sign() > 0);
  }
  integer common = gcd(gcd(s.a, s.b), s.c);
  if (common.is_zero())
    common = integer::of(1);
  if (all_negative)
    common = -common;
  for (integer *x : scaled)
    *x = exact::exact_quotient(*x, common);
  s.by = exact::lowest(denominator, common);
  return s;
}

// The document's Out of the set's layout: the answer's roots as the
// worked solution's answer writes them.
struct set_terms {
  const term_writer &w;
  const number_form &form;
  bool as_fractions;

  void words(const char *text) const { w.words(text); }
  void name(const char *text) const { w.name(text); }
  void operation(const char *text) const { w.operation(text); }
  void root(const exact::root &x) const {
    write_real_root(x, as_fractions, form, w.into);
  }
};

// Degree 1: "bx r -c" of the sides brought together (unless that is the
// line before), divided by b (unless b is 1), "x r -c/b", the relation
// turned where b is negative.
[[gnu::noinline]] void write_line_working(const term_writer &w,
                                          const typed::polynomial &p,
                                          typed::relation r,
                                          std::size_t label_size) {
  const rational zero{integer::zero(), integer::of(1)};
  const rational &b = p.x1;
  const rational moved{-p.x0.numerator, p.x0.denominator};
  write_inequality(w, {zero, b, zero}, r, {zero, zero, moved}, true);
  w.end_line();
  document &d = w.into;
  const std::uint32_t last = d.line_count - 1;
  if (same_text(d, last - 1, last == 1 ? label_size : 0, last)) {
    drop_last_line(d);
    if (last == 1 && !(b.numerator.is_one() && b.denominator.is_one()))
      // Not the first line's: the operation takes a line of its own.
      write_inequality(w, {zero, b, zero}, r, {zero, zero, moved}, true);
    else
      reopen_last_line(d);
  } else {
    reopen_last_line(d);
  }
  if (b.numerator.is_one() && b.denominator.is_one()) {
    w.end_line();
    return;
  }
  const rational inverse = exact::lowest(b.denominator, b.numerator);
  const bool multiplied = write_operation(w, inverse);
  w.end_line();
  const rational x = exact::product(moved, inverse);
  write_inequality(w, {zero, {integer::of(1), integer::of(1)}, zero},
                   b.numerator.negative ? flipped(r) : r, {zero, zero, x},
                   true);
  w.end_line();
  write_turn(w, inverse, multiplied);
}

// "a > 0, wiec ramiona paraboli skierowane sa w gore."
void write_arms(const term_writer &w, const integer &a) {
  w.name("a");
  w.operation(a.negative ? " < " : " > ");
  w.number("0");
  w.words(a.negative ? ", wiec ramiona paraboli skierowane sa w dol."
                     : ", wiec ramiona paraboli skierowane sa w gore.");
  w.end_line();
}

} // namespace

void inequality_solution_of(const solved_inequality &run,
                            const number_form &form, document &into) {
  into.clear();
  bool fractions = false;
  const term_writer w{into, fractions};
  const typed::equation &typed = run.typed;
  const typed::polynomial &normal = run.normal;
  const bool moved = !(typed.right.x2.is_zero() && typed.right.x1.is_zero() &&
                       typed.right.x0.is_zero());
  // The text as typed, then its sides multiplied out where that is
  // another line.
  constexpr char label[] = "Nierownosc: ";
  if (run.text != nullptr) {
    add_typed_line(label, run.text, run.length, into);
    write_inequality(w, typed.left, typed.sign, typed.right, true);
    w.end_line();
    if (same_text(into, 0, sizeof label - 1, 1))
      drop_last_line(into);
  } else {
    w.words(label);
    write_inequality(w, typed.left, typed.sign, typed.right, false);
    w.end_line();
  }
  // Only a quadratic is scaled: x alone is one division for a line.
  const scaling s = scaling_of(normal);
  const bool scaled = !normal.x2.is_zero() &&
                      !(s.by.numerator.is_one() && s.by.denominator.is_one());
  // Each line the one before it with an operation on both sides: the
  // terms brought to the left, the scaling at the right of the line it
  // applies to (not of the first, which is the inequality as typed).
  const bool line = normal.x2.is_zero() && !normal.x1.is_zero();
  if (moved && !line) {
    write_inequality(w, normal, typed.sign, zero_polynomial(), true);
    w.end_line();
  }
  typed::relation r = typed.sign;
  if (scaled) {
    if (into.line_count > 1)
      reopen_last_line(into);
    else
      write_inequality(w, normal, typed.sign, zero_polynomial(), true);
    const bool multiplied = write_operation(w, s.by);
    w.end_line();
    if (s.by.numerator.negative)
      r = flipped(r);
    write_inequality(w, {whole(s.a), whole(s.b), whole(s.c)}, r,
                     zero_polynomial(), true);
    w.end_line();
    write_turn(w, s.by, multiplied);
  }
  if (!normal.x2.is_zero()) {
    // The roots of the equation, and the parabola's arms.
    w.end_line();
    const rational a = whole(s.a), b = whole(s.b), c = whole(s.c);
    const int count = run.set.root_count;
    const roots found = count == 2   ? roots::two
                        : count == 1 ? roots::one
                                     : roots::none;
    working_of({a, b, c, found, run.roots[0], run.roots[1]}, form, into);
    write_arms(w, s.a);
  } else if (!normal.x1.is_zero()) {
    write_line_working(w, normal, r, sizeof label - 1);
  } else {
    w.words(run.set.piece_count != 0 ? "Zdanie prawdziwe dla kazdego x."
                                     : "Zdanie falszywe dla kazdego x.");
    w.end_line();
  }
  // The answer after a blank line, as the equation's.
  w.end_line();
  const int count = run.set.root_count;
  const solved_equation<rational, exact::root> roots_found{
      normal.x2,
      normal.x1,
      normal.x0,
      count == 2 ? roots::two : count == 1 ? roots::one : roots::none,
      run.roots[0],
      run.roots[1]};
  const set_terms out{w, form, roots_as_fractions(roots_found)};
  w.words("Odpowiedz: ");
  exact::write_solution_set(run.set, run.roots, out);
  w.end_line();
}

} // namespace steps
