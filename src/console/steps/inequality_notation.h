// inequality_notation: an inequality as a Polish school writes it: its
// relation's sign, the signs of the polynomial it wants, and its solution
// set: "x e (-inf; 2) u (3; +inf)", "x e <2; 3>", "x e R", a single point
// "x = 2", "brak rozwiazan". Round brackets for an open end, "<" and ">"
// for a closed one, ";" between the ends (the comma is a decimal comma),
// a point among pieces as "{2}". One layout, for the console's line and
// the document's terms: each Out writes a piece of text of a kind, and a
// root as its answer writes one.
#pragma once

#include "arithmetic/exact_numbers.h"
#include "number_text/typed_equation.h"
#include "solving/solution_set.h"

namespace steps {

// " < ", " <= ", ...: the relation between two sides.
constexpr const char *relation_text(typed::relation r) {
  switch (r) {
  case typed::relation::less:
    return " < ";
  case typed::relation::less_or_equal:
    return " <= ";
  case typed::relation::greater:
    return " > ";
  case typed::relation::greater_or_equal:
    return " >= ";
  case typed::relation::equal:
    break;
  }
  return " = ";
}

// The relation with its sides exchanged, as multiplying both sides by a
// negative number turns it.
constexpr typed::relation flipped(typed::relation r) {
  switch (r) {
  case typed::relation::less:
    return typed::relation::greater;
  case typed::relation::less_or_equal:
    return typed::relation::greater_or_equal;
  case typed::relation::greater:
    return typed::relation::less;
  case typed::relation::greater_or_equal:
    return typed::relation::less_or_equal;
  case typed::relation::equal:
    break;
  }
  return r;
}

// The signs of P that make "P r 0" true.
constexpr exact::wanted_signs wanted_signs_of(typed::relation r) {
  return {r == typed::relation::less || r == typed::relation::less_or_equal,
          r != typed::relation::less && r != typed::relation::greater,
          r == typed::relation::greater ||
              r == typed::relation::greater_or_equal};
}

// The set: Out has words(text), name(text), operation(text) and
// root(const exact::root &).
template <class Out>
void write_solution_set(const exact::solution_set &set,
                        const exact::root (&roots)[2], Out &out) {
  if (set.piece_count == 0) {
    out.words("brak rozwiazan");
    return;
  }
  const exact::set_piece &first = set.pieces[0];
  out.name("x");
  if (set.piece_count == 1 && first.is_point()) {
    out.operation(" = ");
    out.root(roots[first.low.at]);
    return;
  }
  out.operation(" e ");
  if (set.piece_count == 1 && first.low.at == exact::minus_infinity &&
      first.high.at == exact::plus_infinity) {
    out.name("R");
    return;
  }
  const auto end = [&](exact::set_end e) {
    if (e.at == exact::minus_infinity || e.at == exact::plus_infinity) {
      out.operation(e.at == exact::minus_infinity ? "-" : "+");
      out.name("inf");
    } else {
      out.root(roots[e.at]);
    }
  };
  for (int i = 0; i < set.piece_count; ++i) {
    const exact::set_piece &piece = set.pieces[i];
    if (i > 0)
      out.operation(" u ");
    if (piece.is_point()) {
      out.operation("{");
      end(piece.low);
      out.operation("}");
      continue;
    }
    out.operation(piece.low.closed ? "<" : "(");
    end(piece.low);
    out.operation("; ");
    end(piece.high);
    out.operation(piece.high.closed ? ">" : ")");
  }
}

} // namespace steps
