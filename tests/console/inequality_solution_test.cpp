// --steps of an inequality, its document built in process: for generated
// inequalities of every shape and relation, with sides of their own whose
// difference is the normal form, every line read back (each equivalence
// and each turn of the relation, the roots' working, the arms) and the
// set of the answer the set of the reference, exactly; the answers of
// the usual ones as a school writes them; and every line typeset in
// MathML.
#include "console/steps/inequality_notation.h"
#include "console/steps/inequality_solution.h"
#include "console/steps/mathml_solution.h"
#include "support/gmp_integers.h"
#include "support/inequality_cases.h"
#include "support/set_reference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Builds the tested code's rational from GMP's numerator and denominator. The mpq_class values
// here are whole numbers, generated ones or their sums, and GMP's sums of canonical fractions stay
// canonical.
exact::rational exact_of(const mpq_class &q) {
  return {from_gmp(q.get_num()), from_gmp(q.get_den())};
}

// Coefficients go highest power first, the order of x2, x1, x0. The reader called in check() takes
// them the other way round, lowest power first.
typed::polynomial polynomial_of(const mpq_class &a, const mpq_class &b,
                                const mpq_class &c) {
  return {exact_of(a), exact_of(b), exact_of(c)};
}

// The four order relations, without equality; each generated case is solved once with each of
// them.
constexpr typed::relation inequalities[] = {
    typed::relation::less, typed::relation::less_or_equal,
    typed::relation::greater, typed::relation::greater_or_equal};

// The document's lines, as the console writes them.
std::vector<std::string> lines_of(const steps::document &d) {
  // The lines are copied into strings of their own, so they stay valid when the next solution
  // overwrites the shared document.
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < d.line_count; ++i)
    lines.emplace_back(d.line_text(i), d.line_text_end(i));
  return lines;
}

// One document serves all the tests: each solution() call writes into it, and a test that needs
// more than the text lines, such as the MathML one, reads it before the next call.
steps::document &room() {
  static steps::document d;
  return d;
}

// The solution of left r right whose normal form is a, b, c.
std::vector<std::string> solution(const typed::polynomial &left,
                                  typed::relation r,
                                  const typed::polynomial &right,
                                  const mpq_class &a, const mpq_class &b,
                                  const mpq_class &c, const number_form &form) {
  // These are static and reused, so a call overwrites the roots of the one before. Nothing of them
  // is returned: the caller gets copied lines only.
  static exact::integer discriminant;
  static exact::root roots[2];
  // The normal form comes from the caller and is not worked out from the sides, so left minus
  // right must equal a, b, c or the document contradicts itself.
  const typed::polynomial normal = polynomial_of(a, b, c);
  const typed::equation typed{left, right, r};
  const exact::solution_set set =
      exact::solve_signs(normal.x2, normal.x1, normal.x0,
                         steps::wanted_signs_of(r), discriminant, roots);
  steps::inequality_solution_of({nullptr, 0, typed, normal, set, roots}, form,
                                room());
  return lines_of(room());
}

// Every line gets a newline, the last one too, so a whole expected text must end with one.
std::string joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines)
    text += line + "\n";
  return text;
}

// Reads the solution back; "" where all of it holds.
std::string check(const std::vector<std::string> &lines, const mpq_class &a,
                  const mpq_class &b, const mpq_class &c, typed::relation r,
                  int digits) {
  // The reader reports through this shared string. Without clearing it, a failure in one case
  // would be reported again for the next.
  solution_reader::failure.clear();
  const std::string answer = solution_reader::check_inequality_solution(
      lines,
      solution_reader::trimmed({set_reference::rational(c),
                                set_reference::rational(b),
                                set_reference::rational(a)}),
      steps::relation_text(r), digits);
  std::vector<set_reference::Piece> pieces;
  if (!set_reference::read_set(answer, digits, pieces))
    return "an answer not in the notation: " + answer;
  // The signs come from the same function that solution() gives to the solver. What ties a
  // relation to its signs independently is the literal answers in AnswerAsASchoolWritesIt.
  const exact::wanted_signs w = steps::wanted_signs_of(r);
  const std::string wrong =
      set_reference::check(a, b, c, {w.negative, w.zero, w.positive}, pieces);
  // Empty only when both the working and the set hold; otherwise both messages are joined.
  return solution_reader::failure + wrong;
}

TEST(InequalitySteps, OfGeneratedInequalitiesHold) {
  Operands random(4444);
  const number_form form{};
  int index = 0;
  // Setting QUADRATIC_TEST_EMULATED lowers one of the generator's arguments from 60 to 12; only
  // its presence counts, not its value.
  for (const inequality_cases::Case &t : inequality_cases::generated(
           45, std::getenv("QUADRATIC_TEST_EMULATED") ? 12 : 60, 10, 120)) {
    for (const typed::relation r : inequalities) {
      // The normal form alone, or as the difference of two sides.
      const bool sides = index++ % 2 != 0;
      // The same polynomial is added to both sides, so the difference stays the normal form: with
      // a = 1 and ra = 1/2 the sides have 3/2 and 1/2, and 3/2 - 1/2 = 1. With zeros the right
      // side is plain 0.
      const mpq_class ra = sides ? inequality_cases::rational_of(random, 6) : 0,
                      rb = sides ? inequality_cases::rational_of(random, 6) : 0,
                      rc = sides ? inequality_cases::rational_of(random, 6) : 0;
      const std::vector<std::string> lines =
          solution(polynomial_of(t.a + ra, t.b + rb, t.c + rc), r,
                   polynomial_of(ra, rb, rc), t.a, t.b, t.c, form);
      EXPECT_EQ(check(lines, t.a, t.b, t.c, r, form.digits), "")
          << t.shape << "\n"
          << joined(lines);
    }
  }
}

// Pins the exact wording: round brackets for open ends, angle ones for closed, and an
// approximation only where the decimal does not end. So 2x - 3 < 0 gives 1.5 alone, but 3x^2 - x
// >= 0 gives 1/3 ~ 0.333333. For x^2 - 3x + 1 the discriminant is 9 - 4 = 5, hence the roots with
// sqrt(5).
TEST(InequalitySteps, AnswerAsASchoolWritesIt) {
  const number_form form{};
  const auto of = [](long n) { return mpq_class(n); };
  struct Case {
    mpq_class a, b, c;
    typed::relation r;
    const char *answer;
  } cases[] = {
      {of(1), of(-5), of(6), typed::relation::greater,
       "Odpowiedz: x e (-inf; 2) u (3; +inf)"},
      {of(1), of(-5), of(6), typed::relation::less_or_equal,
       "Odpowiedz: x e <2; 3>"},
      {of(-1), of(0), of(4), typed::relation::less_or_equal,
       "Odpowiedz: x e (-inf; -2> u <2; +inf)"},
      {of(1), of(-3), of(1), typed::relation::less,
       "Odpowiedz: x e ((3 - sqrt(5))/2 ~ 0.381966; (3 + sqrt(5))/2 ~ "
       "2.61803)"},
      {of(3), of(-1), of(0), typed::relation::greater_or_equal,
       "Odpowiedz: x e (-inf; 0> u <1/3 ~ 0.333333; +inf)"},
      {of(1), of(-2), of(1), typed::relation::less_or_equal,
       "Odpowiedz: x = 1"},
      {of(1), of(-2), of(1), typed::relation::less,
       "Odpowiedz: brak rozwiazan"},
      {of(1), of(0), of(1), typed::relation::greater, "Odpowiedz: x e R"},
      {of(0), of(2), of(-3), typed::relation::less,
       "Odpowiedz: x e (-inf; 1.5)"},
      {of(0), of(0), of(-1), typed::relation::greater_or_equal,
       "Odpowiedz: brak rozwiazan"},
  };
  const typed::polynomial zero = polynomial_of(0, 0, 0);
  for (const Case &t : cases) {
    const std::vector<std::string> lines =
        solution(polynomial_of(t.a, t.b, t.c), t.r, zero, t.a, t.b, t.c, form);
    // The answer must be the document's last line; the working above it is then read back by
    // check().
    EXPECT_EQ(lines.back(), t.answer) << joined(lines);
    EXPECT_EQ(check(lines, t.a, t.b, t.c, t.r, form.digits), "")
        << joined(lines);
  }
}

TEST(InequalitySteps, TurnTheRelationByANegativeNumber) {
  // -x^2 - 4 < 0 | *(-1), then x^2 + 4 > 0 and the line that says why;
  // 6 - 2x >= 0 brought to -2x >= -6, divided by -2: x <= 3.
  const number_form form{};
  const typed::polynomial zero = polynomial_of(0, 0, 0);
  const std::vector<std::string> square = solution(
      polynomial_of(-1, 0, -4), typed::relation::less, zero, -1, 0, -4, form);
  // Stops the test here if the document is too short, since the lines up to index 3 are read next.
  ASSERT_GT(square.size(), 3u);
  EXPECT_EQ(square[1], "-x^2 - 4 < 0 | *(-1)");
  EXPECT_EQ(square[2], "x^2 + 4 > 0");
  EXPECT_EQ(square[3],
            "Mnozymy przez liczbe ujemna, wiec zmieniamy zwrot nierownosci.");
  const std::vector<std::string> line =
      solution(polynomial_of(0, -2, 6), typed::relation::greater_or_equal, zero,
               0, -2, 6, form);
  // The whole document is compared, so the empty line before the answer counts as well.
  EXPECT_EQ(joined(line), "Nierownosc: -2x + 6 >= 0\n"
                          "-2x >= -6 | :(-2)\n"
                          "x <= 3\n"
                          "Dzielimy przez liczbe ujemna, wiec zmieniamy "
                          "zwrot nierownosci.\n"
                          "\n"
                          "Odpowiedz: x e (-inf; 3>\n");
}

TEST(InequalitySteps, TypesetInMathML) {
  const number_form form{};
  const typed::polynomial zero = polynomial_of(0, 0, 0);
  // Called for what it leaves in room(); the returned lines are not needed. The roots (3 -
  // sqrt(5))/2 and (3 + sqrt(5))/2 with >= give two closed rays, so the union, infinity, angle
  // bracket and root notation all come up in one document.
  solution(polynomial_of(1, -3, 1), typed::relation::greater_or_equal, zero, 1,
           -3, 1, form);
  static char bytes[1 << 20];
  steps::mathml_buffer out{bytes, sizeof bytes, 0, false};
  steps::write_mathml(room(), out);
  // The length is taken from out.used, so the bytes need no terminating zero.
  const std::string mathml(bytes, out.used);
  EXPECT_FALSE(out.cut);
  for (const char *expected :
       {"<mtext>Nier\u00f3wno\u015b\u0107:\u00a0</mtext>", "<mo>\u2265</mo>",
        "<mo>\u2208</mo>", "<mo>\u222a</mo>", "<mi>\u221e</mi>", "\u27e8",
        "ramiona paraboli skierowane s\u0105 w g\u00f3r\u0119"})
    EXPECT_NE(mathml.find(expected), std::string::npos) << expected;
  // Nothing of the console's ASCII notation outside the annotations.
  std::string typeset;
  // Copies the text between annotations. After the last one, find gives npos and substr takes
  // everything to the end. Each closing tag stays in the copy, which does no harm: it contains
  // none of the strings searched for below.
  for (std::size_t from = 0;;) {
    const std::size_t at = mathml.find("<annotation", from);
    typeset += mathml.substr(from, at - from);
    if (at == std::string::npos)
      break;
    from = mathml.find("</annotation>", at);
  }
  // The spaces around e and u keep letters inside words or tags from matching; the relation signs
  // are looked for in their escaped form, as markup would carry them.
  for (const char *ascii : {"&gt;=", "inf", " e ", " u ", "sqrt(", "&lt;"})
    EXPECT_EQ(typeset.find(ascii), std::string::npos) << ascii;
}

} // namespace
