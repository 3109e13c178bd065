// set_reference: whether a set of pieces is exactly {x real : the sign of
// a*x^2 + b*x + c is one of those wanted}, with GMP's rationals and the
// reader's numbers of one root: the polynomial's sign is taken exactly at
// every end, at every real root (found here on their own) and at a
// rational point inside every gap between them and beyond them. The
// sign is constant between neighbouring roots and so is the membership
// between neighbouring ends, so these points decide the whole line.
#pragma once

#include "support/solution_reader.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace set_reference {

using solution_reader::rational;
using solution_reader::Value;

struct Wanted {
  bool negative, zero, positive;
};

// A finite end, or an infinity (low: -inf, high: +inf).
struct End {
  bool infinite;
  Value at;
  bool closed;
};

// A single point has both ends the same, closed.
struct Piece {
  End low, high;
};

inline Value polynomial_at(const mpq_class &a, const mpq_class &b,
                           const mpq_class &c, const Value &x) {
  return rational(a) * x * x + rational(b) * x + rational(c);
}

// A rational within 2^-bits * (1 + |q|) of x = p + q*sqrt(n), below it
// (`above` false) or above it.
inline mpq_class bound(const Value &x, int bits, bool above) {
  const mpq_class p = solution_reader::rational_part(x);
  const Value rest = x - rational(p);
  if (rest.empty())
    return p;
  const mpq_class q = rest[0].coefficient;
  mpz_class scaled;
  mpz_class square = rest[0].n;
  mpz_mul_2exp(square.get_mpz_t(), square.get_mpz_t(), 2 * bits);
  mpz_sqrt(scaled.get_mpz_t(), square.get_mpz_t()); // floor(sqrt(n) 2^bits)
  mpq_class low_root(scaled), high_root(scaled + 1);
  mpq_div_2exp(low_root.get_mpq_t(), low_root.get_mpq_t(), bits);
  mpq_div_2exp(high_root.get_mpq_t(), high_root.get_mpq_t(), bits);
  const bool high = above == (q > 0);
  return p + q * (high ? high_root : low_root);
}

// A rational strictly between u < v.
inline bool rational_between(const Value &u, const Value &v, mpq_class &t) {
  for (int bits = 8; bits <= 8192; bits *= 2) {
    const mpq_class high_u = bound(u, bits, true),
                    low_v = bound(v, bits, false);
    if (high_u < low_v) {
      t = (high_u + low_v) / 2;
      return true;
    }
  }
  return false;
}

inline bool in_piece(const Piece &piece, const Value &x) {
  if (!piece.low.infinite) {
    const int s = solution_reader::sign(x - piece.low.at);
    if (s < 0 || (s == 0 && !piece.low.closed))
      return false;
  }
  if (!piece.high.infinite) {
    const int s = solution_reader::sign(x - piece.high.at);
    if (s > 0 || (s == 0 && !piece.high.closed))
      return false;
  }
  return true;
}

// The real roots of the polynomial (none for one that is zero), in
// radical form by the discriminant.
inline std::vector<Value> real_roots(const mpq_class &a, const mpq_class &b,
                                     const mpq_class &c) {
  if (a == 0)
    return b == 0 ? std::vector<Value>{} : std::vector<Value>{rational(-c / b)};
  const mpq_class d = b * b - 4 * a * c;
  if (d < 0)
    return {};
  // sqrt(d) = sqrt(num * den) / den
  const Value root_of_d = solution_reader::normal(
      {{d.get_num() * d.get_den(), false, mpq_class(1, d.get_den())}});
  const Value over = rational(1 / (2 * a));
  return {(rational(-b) - root_of_d) * over, (rational(-b) + root_of_d) * over};
}

// "" where the pieces are that set, else what is wrong.
inline std::string check(const mpq_class &a, const mpq_class &b,
                         const mpq_class &c, Wanted wanted,
                         const std::vector<Piece> &pieces) {
  const auto wanted_at = [&](const Value &x) {
    const int s = solution_reader::sign(polynomial_at(a, b, c, x));
    return s < 0 ? wanted.negative : s > 0 ? wanted.positive : wanted.zero;
  };
  const auto in_set = [&](const Value &x) {
    for (const Piece &piece : pieces)
      if (in_piece(piece, x))
        return true;
    return false;
  };
  // The pieces' finite ends, in order, each after the last strictly; a
  // point's two ends the same, and a piece may start where the one before
  // it ended where both leave that end out.
  std::vector<Value> points;
  const End *last = nullptr;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece &piece = pieces[i];
    if (piece.low.infinite && i != 0)
      return "-inf where a piece is not the first";
    if (piece.high.infinite && i + 1 != pieces.size())
      return "+inf where a piece is not the last";
    for (const End *end : {&piece.low, &piece.high}) {
      if (end->infinite)
        continue;
      if (last != nullptr) {
        const int s = solution_reader::sign(end->at - last->at);
        const bool point = end == &piece.high && last == &piece.low &&
                           piece.low.closed && piece.high.closed;
        const bool joined = end == &piece.low && !last->closed && !end->closed;
        if (s < 0 || (s == 0 && !point && !joined))
          return "ends out of order";
      }
      last = end;
      points.push_back(end->at);
    }
  }
  for (const Value &x : real_roots(a, b, c))
    points.push_back(x);
  // In order, without repeats: insertion by exact comparison.
  std::vector<Value> sorted;
  for (const Value &x : points) {
    std::size_t at = 0;
    bool repeat = false;
    for (; at < sorted.size(); ++at) {
      const int s = solution_reader::sign(x - sorted[at]);
      if (s == 0)
        repeat = true;
      if (s <= 0)
        break;
    }
    if (!repeat)
      sorted.insert(sorted.begin() + static_cast<long>(at), x);
  }
  std::vector<Value> samples = sorted;
  if (sorted.empty()) {
    samples = {rational(0), rational(-1000), rational(1000)};
  } else {
    samples.push_back(rational(bound(sorted.front(), 8, false) - 1));
    samples.push_back(rational(bound(sorted.back(), 8, true) + 1));
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
      mpq_class t;
      if (!rational_between(sorted[i], sorted[i + 1], t))
        return "no rational found between two ends";
      samples.push_back(rational(t));
    }
  }
  for (const Value &x : samples)
    if (in_set(x) != wanted_at(x))
      return in_set(x) ? "a point in the set of an unwanted sign"
                       : "a point of a wanted sign left out";
  return "";
}

// The set as the program writes it: "x e (-inf; 2) u <3; +inf)", "x e
// R", "x = 2", "brak rozwiazan", a point among pieces "{2}"; each end
// "E ~ A" with A checked to `digits`. False where it is not that notation.
inline bool read_set(const std::string &text, int digits,
                     std::vector<Piece> &pieces) {
  pieces.clear();
  const auto value = [&](const std::string &end) {
    return solution_reader::value_with_approximation(end, digits, text);
  };
  if (text == "brak rozwiazan")
    return true;
  if (solution_reader::starts_with(text, "x = ")) {
    const Value x = value(text.substr(4));
    pieces.push_back({{false, x, true}, {false, x, true}});
    return true;
  }
  if (!solution_reader::starts_with(text, "x e "))
    return false;
  if (text == "x e R") {
    pieces.push_back({{true, {}, false}, {true, {}, false}});
    return true;
  }
  for (const std::string &piece :
       solution_reader::split(text.substr(4), " u ")) {
    if (piece.size() < 3)
      return false;
    const char open = piece.front(), close = piece.back();
    const std::string inside = piece.substr(1, piece.size() - 2);
    if (open == '{' && close == '}') {
      const Value x = value(inside);
      pieces.push_back({{false, x, true}, {false, x, true}});
      continue;
    }
    const std::vector<std::string> ends = solution_reader::split(inside, "; ");
    if ((open != '(' && open != '<') || (close != ')' && close != '>') ||
        ends.size() != 2)
      return false;
    // An infinity only in a round bracket.
    if ((ends[0] == "-inf" && open != '(') ||
        (ends[1] == "+inf" && close != ')') || ends[0] == "+inf" ||
        ends[1] == "-inf")
      return false;
    const bool low_infinite = ends[0] == "-inf",
               high_infinite = ends[1] == "+inf";
    pieces.push_back(
        {{low_infinite, low_infinite ? Value{} : value(ends[0]), open == '<'},
         {high_infinite, high_infinite ? Value{} : value(ends[1]),
          close == '>'}});
  }
  return true;
}

} // namespace set_reference
