// set_notation: a solution set as a Polish school writes it: "x e (-inf;
// 2) u (3; +inf)", "x e <2; 3>", "x e R", a single point "x = 2", "brak
// rozwiazan". Round brackets for an open end, "<" and ">" for a closed
// one, ";" between the ends (the comma is a decimal comma), a point among
// pieces as "{2}". One layout for every place that writes a set (the
// console's line, the worked solution's terms, the picture's legend): each
// Out writes a piece of text of a kind, and a root as it writes roots.
#pragma once

#include "arithmetic/exact_numbers.h"
#include "solving/solution_set.h"

namespace exact {

// The set: Out has words(text), name(text), operation(text) and
// root(const root &).
template <class Out>
void write_solution_set(const solution_set &set, const root (&roots)[2],
                        Out &out) {
  if (set.piece_count == 0) {
    out.words("brak rozwiazan");
    return;
  }
  const set_piece &first = set.pieces[0];
  out.name("x");
  if (set.piece_count == 1 && first.is_point()) {
    out.operation(" = ");
    out.root(roots[first.low.at]);
    return;
  }
  out.operation(" e ");
  if (set.piece_count == 1 && first.low.at == minus_infinity &&
      first.high.at == plus_infinity) {
    out.name("R");
    return;
  }
  const auto end = [&](set_end e) {
    if (e.at == minus_infinity || e.at == plus_infinity) {
      out.operation(e.at == minus_infinity ? "-" : "+");
      out.name("inf");
    } else {
      out.root(roots[e.at]);
    }
  };
  for (int i = 0; i < set.piece_count; ++i) {
    const set_piece &piece = set.pieces[i];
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

} // namespace exact
