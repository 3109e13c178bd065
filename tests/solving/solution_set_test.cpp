// The solution sets of a*x^2 + b*x + c's signs, for generated polynomials
// of every sign of a and of delta (of every degree too) and every choice
// of wanted signs, their ends integers, fractions and radicals: each the
// set that the reference finds, the polynomial's sign taken exactly at
// every end and between them (support/set_reference.h).
#include "solving/solution_set.h"
#include "support/gmp_integers.h"
#include "support/inequality_cases.h"
#include "support/set_reference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using set_reference::Value;

Value value_of(const exact::root &x) {
  const mpq_class p(to_gmp(x.p), to_gmp(x.s)), q(to_gmp(x.q), to_gmp(x.s));
  return solution_reader::normal({{1, false, p}, {to_gmp(x.r), false, q}});
}

std::vector<set_reference::Piece> pieces_of(const exact::solution_set &set,
                                            const exact::root (&roots)[2]) {
  std::vector<set_reference::Piece> pieces;
  const auto end_of = [&](exact::set_end e) {
    const bool infinite =
        e.at == exact::minus_infinity || e.at == exact::plus_infinity;
    return set_reference::End{
        infinite, infinite ? Value{} : value_of(roots[e.at]), e.closed};
  };
  for (int i = 0; i < set.piece_count; ++i)
    pieces.push_back({end_of(set.pieces[i].low), end_of(set.pieces[i].high)});
  return pieces;
}

// Every choice of signs, the relations' five among them.
constexpr exact::wanted_signs every_choice[] = {
    {false, false, false}, {true, false, false}, {false, true, false},
    {false, false, true},  {true, true, false},  {false, true, true},
    {true, false, true},   {true, true, true}};

// Checks the set of each choice for a, b, c against the reference's.
void expect_sets(const mpq_class &a, const mpq_class &b, const mpq_class &c,
                 const std::string &shape) {
  static exact::integer discriminant;
  static exact::root roots[2];
  const exact::rational A{from_gmp(a.get_num()), from_gmp(a.get_den())},
      B{from_gmp(b.get_num()), from_gmp(b.get_den())},
      C{from_gmp(c.get_num()), from_gmp(c.get_den())};
  for (const exact::wanted_signs wanted : every_choice) {
    solution_reader::failure.clear();
    const exact::solution_set set =
        exact::solve_signs(A, B, C, wanted, discriminant, roots);
    const std::string wrong = set_reference::check(
        a, b, c, {wanted.negative, wanted.zero, wanted.positive},
        pieces_of(set, roots));
    EXPECT_EQ(wrong + solution_reader::failure, "")
        << shape << ": " << a.get_str() << " x^2 + " << b.get_str() << " x + "
        << c.get_str() << ", wanted " << wanted.negative << wanted.zero
        << wanted.positive;
  }
}

TEST(SolutionSet, OfEveryShapeIsTheReferenceSet) {
  // Under the sanitizers or an emulator, a fifth of them, of every shape.
  const int rounds = std::getenv("QUADRATIC_TEST_EMULATED") ? 80 : 400;
  for (const inequality_cases::Case &t :
       inequality_cases::generated(44, rounds))
    expect_sets(t.a, t.b, t.c, t.shape);
}

// The sets as a school writes them, to see the shapes of the pieces: ends
// by index (0 and 1 the roots ascending), ']' for a closed end.
std::string shape_of(const exact::solution_set &set) {
  std::string text;
  for (int i = 0; i < set.piece_count; ++i) {
    const exact::set_piece &p = set.pieces[i];
    const auto end = [](exact::set_end e) {
      return e.at == exact::minus_infinity  ? std::string("-inf")
             : e.at == exact::plus_infinity ? std::string("+inf")
                                            : std::to_string(e.at);
    };
    if (i > 0)
      text += " u ";
    if (p.is_point()) {
      text += "{" + end(p.low) + "}";
      continue;
    }
    text += (p.low.closed ? "<" : "(") + end(p.low) + "; " + end(p.high) +
            (p.high.closed ? ">" : ")");
  }
  return text.empty() ? "empty" : text;
}

TEST(SolutionSet, PiecesOfTheRelations) {
  const auto of = [](long n) {
    return exact::rational{exact::integer::of(n), exact::integer::of(1)};
  };
  struct Case {
    long a, b, c;
    exact::wanted_signs wanted;
    const char *shape;
  } cases[] = {
      // x^2 - 5x + 6 and its negative: roots 2 and 3.
      {1, -5, 6, {false, false, true}, "(-inf; 0) u (1; +inf)"},
      {1, -5, 6, {true, true, false}, "<0; 1>"},
      {-1, 5, -6, {false, false, true}, "(0; 1)"},
      {-1, 5, -6, {true, true, false}, "(-inf; 0> u <1; +inf)"},
      {1, -5, 6, {true, false, true}, "(-inf; 0) u (0; 1) u (1; +inf)"},
      {1, -5, 6, {false, true, false}, "{0} u {1}"},
      // (x - 1)^2: a double root.
      {1, -2, 1, {false, false, true}, "(-inf; 0) u (0; +inf)"},
      {1, -2, 1, {true, true, false}, "{0}"},
      {1, -2, 1, {true, false, false}, "empty"},
      {1, -2, 1, {false, true, true}, "(-inf; +inf)"},
      // x^2 + 1: no root.
      {1, 0, 1, {false, false, true}, "(-inf; +inf)"},
      {1, 0, 1, {true, true, false}, "empty"},
      // Lines and constants.
      {0, 2, -4, {false, false, true}, "(0; +inf)"},
      {0, -2, 4, {false, true, true}, "(-inf; 0>"},
      {0, 0, -3, {true, false, false}, "(-inf; +inf)"},
      {0, 0, 0, {true, false, true}, "empty"},
      {0, 0, 0, {false, true, false}, "(-inf; +inf)"},
  };
  static exact::integer discriminant;
  static exact::root roots[2];
  for (const Case &t : cases)
    EXPECT_EQ(shape_of(exact::solve_signs(of(t.a), of(t.b), of(t.c), t.wanted,
                                          discriminant, roots)),
              t.shape)
        << t.a << " " << t.b << " " << t.c;
}

} // namespace
