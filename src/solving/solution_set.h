// solution_set: the x at which a*x^2 + b*x + c, exact coefficients, has one
// of the signs wanted, as an inequality's answer is: pieces in order, each
// from an end to an end, an end a real root of the polynomial (open or
// closed) or an infinity; a single point; every number; none. a may be 0:
// the set of a linear or constant polynomial.
//
// The real roots split the line into regions, in order: (-inf, r1), {r1},
// (r1, r2), {r2}, (r2, +inf). The polynomial keeps one sign on each, known
// from the sign of a (of b, of c where the degree is lower); the set is
// the wanted regions, neighbours joined into one piece.
#pragma once

#include "arithmetic/exact_integer.h"
#include "arithmetic/exact_numbers.h"
#include "solving/radical_roots.h"

namespace exact {

// Which signs of the polynomial the set takes: "< 0" is {true, false,
// false}, ">= 0" is {false, true, true}.
struct wanted_signs {
  bool negative, zero, positive;
};

// An end of a piece: -1 for -inf, 0 or 1 for a root (the set's roots[0] or
// roots[1]), 2 for +inf; closed where the root belongs to the set.
struct set_end {
  int at;
  bool closed;
};
constexpr int minus_infinity = -1, plus_infinity = 2;

// A piece is a single point where its ends are the same root.
struct set_piece {
  set_end low, high;

  bool is_point() const { return low.at == high.at; }
};

// The pieces in order, of at most five regions: three at most, none for
// the empty set, one from -inf to +inf for every number.
struct solution_set {
  int root_count; // the distinct real roots, in roots[] ascending
  int piece_count;
  set_piece pieces[3];
};

// The sign of each region in order, for root_count roots: 2 * root_count +
// 1 of them.
inline void region_signs(int leading_sign, int root_count, bool double_root,
                         int (&signs)[5]) {
  if (root_count == 0) {
    signs[0] = leading_sign;
    return;
  }
  // Left of the first root: a's sign where the degree is even (two roots,
  // a double root, or none), its opposite for a line's one root.
  const bool even = root_count == 2 || double_root;
  signs[0] = even ? leading_sign : -leading_sign;
  signs[1] = 0;
  signs[2] = root_count == 2 ? -leading_sign : leading_sign;
  if (root_count == 2) {
    signs[3] = 0;
    signs[4] = leading_sign;
  }
}

// The wanted regions, neighbours joined: region k is an open interval for
// even k (between roots k/2 - 1 and k/2), the root (k - 1)/2 for odd k.
inline solution_set set_of_regions(const int (&signs)[5], int root_count,
                                   wanted_signs wanted) {
  solution_set set{root_count, 0, {}};
  const int regions = 2 * root_count + 1;
  const auto taken = [&](int k) {
    return signs[k] < 0   ? wanted.negative
           : signs[k] > 0 ? wanted.positive
                          : wanted.zero;
  };
  for (int k = 0; k < regions;) {
    if (!taken(k)) {
      ++k;
      continue;
    }
    int last = k;
    while (last + 1 < regions && taken(last + 1))
      ++last;
    const bool point_first = k % 2 != 0, point_last = last % 2 != 0;
    set_piece &piece = set.pieces[set.piece_count++];
    piece.low = {point_first ? (k - 1) / 2
                 : k == 0    ? minus_infinity
                             : k / 2 - 1,
                 point_first};
    piece.high = {point_last            ? (last - 1) / 2
                  : last == regions - 1 ? plus_infinity
                                        : last / 2,
                  point_last};
    k = last + 1;
  }
  return set;
}

// The set for the polynomial, its real roots into roots[] in ascending
// order (in radical form, as solve() gives them); `discriminant` is set
// where a is not 0.
inline solution_set solve_signs(const rational &a, const rational &b,
                                const rational &c, wanted_signs wanted,
                                integer &discriminant, root (&roots_found)[2]) {
  int signs[5];
  int root_count = 0;
  bool double_root = false;
  int leading_sign;
  if (!a.is_zero()) {
    leading_sign = a.numerator.sign();
    root &x1 = roots_found[0], &x2 = roots_found[1];
    const roots found = solve(a, b, c, discriminant, x1, x2, false);
    root_count = found == roots::two ? 2 : found == roots::one ? 1 : 0;
    double_root = found == roots::one;
    // x1 takes the root of delta away: the lower root where a > 0.
    if (found == roots::two && leading_sign < 0) {
      const root lower = x2;
      x2 = x1;
      x1 = lower;
    }
  } else if (!b.is_zero()) {
    // The root -c/b, in lowest terms with a positive denominator.
    leading_sign = b.numerator.sign();
    roots_found[0] =
        lowest_terms(-c.numerator * b.denominator, integer::zero(),
                     integer::of(1), c.denominator * b.numerator, false);
    root_count = 1;
  } else {
    leading_sign = c.numerator.sign();
  }
  region_signs(leading_sign, root_count, double_root, signs);
  return set_of_regions(signs, root_count, wanted);
}

} // namespace exact
