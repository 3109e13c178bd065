// Inequalities typed as text, the program run as a user runs it: the
// usual ones' answers as a school writes them; generated ones of every
// shape, relation and writing (both sides, fractions, decimals with a
// comma and a point) in a batch, each set the set of the reference,
// exactly, and with --steps each solution read back; --complex refused.
#include "support/child_process.h"
#include "support/gmp_integers.h"
#include "support/inequality_cases.h"
#include "support/set_reference.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Answer {
  std::vector<std::string> arguments;
  std::string out;
};

TEST(Inequalities, AnswerAsASchoolWritesThem) {
  const Answer answers[] = {
      {{"x^2 - 5x + 6 > 0"}, "x e (-inf; 2) u (3; +inf)\n"},
      {{"x^2 - 5x + 6 <= 0"}, "x e <2; 3>\n"},
      {{"x^2-5x+6>=0"}, "x e (-inf; 2> u <3; +inf)\n"},
      {{"x^2 - 5x + 6 < 0"}, "x e (2; 3)\n"},
      {{"4 - x^2 <= 0"}, "x e (-inf; -2> u <2; +inf)\n"},
      {{"2x^2 < 8"}, "x e (-2; 2)\n"},
      {{"x^2 - 3x + 1 < 0"},
       "x e ((3 - sqrt(5))/2 ~ 0.381966; (3 + sqrt(5))/2 ~ 2.61803)\n"},
      {{"--digits", "3", "x^2 - 3x + 1 >= 0"},
       "x e (-inf; (3 - sqrt(5))/2 ~ 0.382> u <(3 + sqrt(5))/2 ~ 2.62; "
       "+inf)\n"},
      {{"3x^2 - x > 0"}, "x e (-inf; 0) u (1/3 ~ 0.333333; +inf)\n"},
      {{"(x - 1)^2 <= 0"}, "x = 1\n"},
      {{"(x - 1)^2 < 0"}, "brak rozwiazan\n"},
      {{"(x - 1)^2 > 0"}, "x e (-inf; 1) u (1; +inf)\n"},
      {{"x^2 + 1 > 0"}, "x e R\n"},
      {{"x^2 + 1 <= 0"}, "brak rozwiazan\n"},
      {{"2x - 3 < 0"}, "x e (-inf; 1.5)\n"},
      {{"x/2 + 1 >= 3x"}, "x e (-inf; 0.4>\n"},
      {{"x + 1 > x"}, "x e R\n"},
      {{"x \u2265 x + 1"}, "brak rozwiazan\n"},
  };
  for (const Answer &a : answers) {
    const Outcome outcome =
        run_quadratic("", {}, Stdout::captured, a.arguments);
    EXPECT_EQ(outcome.out, a.out) << a.arguments.back();
    EXPECT_EQ(outcome.exit_status, 0) << a.arguments.back();
    EXPECT_EQ(outcome.err, "") << a.arguments.back();
  }
}

// The text of c2*x^2 + c1*x + c0 as a pupil may type it: a fraction in
// brackets before x, a decimal with a point or a comma where it has one
// of few digits, spaces or none.
std::string text_of(const mpq_class &c2, const mpq_class &c1,
                    const mpq_class &c0, std::mt19937 &random) {
  std::string text;
  const bool spaced = random() % 2 != 0;
  const mpq_class *const terms[] = {&c2, &c1, &c0};
  const char *const unknowns[] = {"x^2", "x", ""};
  for (int i = 0; i < 3; ++i) {
    const mpq_class &q = *terms[i];
    if (q == 0)
      continue;
    if (!text.empty())
      text += spaced ? (q < 0 ? " - " : " + ") : (q < 0 ? "-" : "+");
    else if (q < 0)
      text += "-";
    const mpq_class m = abs(q);
    std::string number;
    mpz_class den = m.get_den();
    int places = 0;
    for (; den % 10 == 0; den /= 10)
      ++places;
    if (m.get_den() == 1) {
      number = m.get_num().get_str();
    } else if (den == 1 && places <= 3) {
      std::string digits = m.get_num().get_str();
      digits.insert(0,
                    static_cast<std::size_t>(places + 1) > digits.size()
                        ? places + 1 - digits.size()
                        : 0,
                    '0');
      digits.insert(digits.size() - places, random() % 2 ? "," : ".");
      number = digits;
    } else {
      number = "(" + m.get_num().get_str() + "/" + m.get_den().get_str() + ")";
    }
    if (!(m == 1 && *unknowns[i]))
      text += number;
    text += unknowns[i];
  }
  return text.empty() ? "0" : text;
}

const char *const relations[] = {" < ", " <= ", " > ", " >= "};

set_reference::Wanted wanted_of(const std::string &r) {
  return {r == " < " || r == " <= ", r == " <= " || r == " >= ",
          r == " > " || r == " >= "};
}

struct Generated {
  std::string text, relation;
  inequality_cases::Case normal;
};

// Each case with each relation, now alone on the left, now with sides of
// their own whose difference it is.
std::vector<Generated> generated(int rounds) {
  std::mt19937 random(2044);
  Operands numbers(2045);
  std::vector<inequality_cases::Case> normals =
      inequality_cases::generated(46, rounds, 10, 40);
  // Decimals: a in tenths, roots in quarters and fifths, so that every
  // coefficient has a short decimal.
  for (int i = 0; i < rounds / 2; ++i) {
    mpq_class a(static_cast<long>(numbers.below(39)) - 19, 10),
        r1(static_cast<long>(numbers.below(41)) - 20, 4),
        r2(static_cast<long>(numbers.below(41)) - 20, 5);
    for (mpq_class *q : {&a, &r1, &r2})
      q->canonicalize();
    if (a != 0)
      normals.push_back({a, -a * (r1 + r2), a * r1 * r2, "decimals"});
  }
  std::vector<Generated> all;
  for (const inequality_cases::Case &t : normals)
    for (const char *r : relations) {
      mpq_class ra = 0, rb = 0, rc = 0;
      if (random() % 2 != 0) {
        ra = inequality_cases::rational_of(numbers, 5);
        rb = inequality_cases::rational_of(numbers, 5);
        rc = inequality_cases::rational_of(numbers, 5);
      }
      const std::string left = text_of(t.a + ra, t.b + rb, t.c + rc, random),
                        right = text_of(ra, rb, rc, random);
      all.push_back({left + r + right, r, t});
    }
  return all;
}

std::string batch_of(const std::vector<Generated> &cases) {
  std::string input;
  for (const Generated &g : cases)
    input += g.text + "\n";
  return input;
}

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines = solution_reader::split(text, "\n");
  if (!lines.empty() && lines.back().empty())
    lines.pop_back();
  return lines;
}

TEST(Inequalities, GeneratedOnesHaveTheReferenceSet) {
  const std::vector<Generated> cases = generated(runs_are_slow() ? 10 : 120);
  const Outcome outcome =
      run_quadratic(batch_of(cases), {}, Stdout::captured, {"--batch"});
  ASSERT_EQ(outcome.exit_status, 0) << outcome.err;
  const std::vector<std::string> lines = lines_of(outcome.out);
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Generated &g = cases[i];
    solution_reader::failure.clear();
    std::vector<set_reference::Piece> pieces;
    ASSERT_TRUE(set_reference::read_set(lines[i], 6, pieces))
        << g.text << ": " << lines[i];
    EXPECT_EQ(set_reference::check(g.normal.a, g.normal.b, g.normal.c,
                                   wanted_of(g.relation), pieces) +
                  solution_reader::failure,
              "")
        << g.normal.shape << ": " << g.text << ": " << lines[i];
  }
}

TEST(Inequalities, GeneratedOnesStepsHold) {
  const std::vector<Generated> cases = generated(runs_are_slow() ? 5 : 40);
  const Outcome outcome = run_quadratic(batch_of(cases), {}, Stdout::captured,
                                        {"--batch", "--steps"});
  ASSERT_EQ(outcome.exit_status, 0) << outcome.err;
  // Each solution from its "Nierownosc: " on, the blank lines after it
  // left out.
  std::vector<std::vector<std::string>> solutions;
  std::vector<std::string> lines = lines_of(outcome.out);
  std::vector<std::string> current;
  for (const std::string &line : lines) {
    if (solution_reader::starts_with(line, "Nierownosc: ") &&
        !current.empty()) {
      while (!current.empty() && current.back().empty())
        current.pop_back();
      solutions.push_back(current);
      current.clear();
    }
    current.push_back(line);
  }
  while (!current.empty() && current.back().empty())
    current.pop_back();
  solutions.push_back(current);
  ASSERT_EQ(solutions.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Generated &g = cases[i];
    solution_reader::failure.clear();
    const solution_reader::Polynomial typed =
        solution_reader::trimmed({set_reference::rational(g.normal.c),
                                  set_reference::rational(g.normal.b),
                                  set_reference::rational(g.normal.a)});
    const std::string answer = solution_reader::check_inequality_solution(
        solutions[i], typed, g.relation, 6);
    std::vector<set_reference::Piece> pieces;
    std::string text;
    for (const std::string &line : solutions[i])
      text += line + "\n";
    EXPECT_TRUE(set_reference::read_set(answer, 6, pieces)) << text;
    EXPECT_EQ(solution_reader::failure +
                  set_reference::check(g.normal.a, g.normal.b, g.normal.c,
                                       wanted_of(g.relation), pieces),
              "")
        << g.normal.shape << "\n"
        << text;
  }
}

// The console picture's rows: the x axis's (its root marks 'o', or W
// over a double root) and the set's under it, or above it where the axis
// is the grid's last row (the tick values under it).
struct Rows {
  std::string axis, set;
};

Rows rows_of(const std::string &picture) {
  const std::vector<std::string> lines = lines_of(picture);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].find("---") != std::string::npos && lines[i].back() == 'x')
      return {lines[i],
              lines[i + 1].find_first_of("=@") != std::string::npos || i == 0
                  ? lines[i + 1]
                  : lines[i - 1]};
  return {};
}

TEST(Inequalities, PicturesMarkTheSet) {
  struct Case {
    const char *text;
    // The set's row at the first and the last root's column, and whether
    // it is marked halfway between them, left of the first and right of
    // the last.
    char at_first, at_last;
    bool between, outside;
    int closed_ends, open_ends;
  } cases[] = {
      {"x^2 - 5x + 6 > 0", ')', '(', false, true, 0, 2},
      {"x^2 - 5x + 6 >= 0", '>', '<', false, true, 2, 0},
      {"x^2 - 5x + 6 < 0", '(', ')', true, false, 0, 2},
      {"x^2 - 5x + 6 <= 0", '<', '>', true, false, 2, 0},
      {"3 + 2x - x^2 >= 0", '<', '>', true, false, 2, 0},
      {"x^2 - 2x + 1 <= 0", '@', '@', false, false, 1, 0},
  };
  for (const Case &t : cases) {
    const Outcome plot =
        run_quadratic("", {}, Stdout::captured, {"--plot", t.text});
    ASSERT_EQ(plot.exit_status, 0) << t.text;
    const std::string picture = plot.out;
    const Rows rows = rows_of(picture);
    const std::size_t first = rows.axis.find_first_of("oW"),
                      last = rows.axis.find_last_of("oW");
    ASSERT_NE(first, std::string::npos) << picture;
    ASSERT_LT(last, rows.set.size()) << picture;
    EXPECT_EQ(rows.set[first], t.at_first) << t.text << "\n" << picture;
    EXPECT_EQ(rows.set[last], t.at_last) << t.text << "\n" << picture;
    if (first != last) {
      EXPECT_EQ(rows.set[(first + last) / 2] == '=', t.between)
          << t.text << "\n"
          << picture;
    }
    EXPECT_EQ(rows.set[first - 1] == '=', t.outside) << t.text << "\n"
                                                     << picture;
    EXPECT_EQ(last + 1 < rows.set.size() && rows.set[last + 1] == '=',
              t.outside)
        << t.text << "\n"
        << picture;
    EXPECT_NE(picture.find("zbior rozwiazan (na osi x): x"), std::string::npos)
        << picture;
    // The legend breaks its lines between its parts, never inside the set.
    const Outcome answer = run_quadratic("", {}, Stdout::captured, {t.text});
    const std::string set = lines_of(answer.out)[0];
    EXPECT_NE(picture.find(set, picture.find("zbior rozwiazan")),
              std::string::npos)
        << set << "\n"
        << picture;
    const Outcome svg =
        run_quadratic("", {}, Stdout::captured, {"--svg", "-", t.text});
    ASSERT_EQ(svg.exit_status, 0) << t.text;
    const auto count = [&](const std::string &what) {
      int n = 0;
      for (std::size_t at = svg.out.find(what); at != std::string::npos;
           at = svg.out.find(what, at + 1))
        ++n;
      return n;
    };
    EXPECT_EQ(count("class=\"closed-end\""), t.closed_ends) << t.text;
    EXPECT_EQ(count("class=\"open-end\""), t.open_ends) << t.text;
    EXPECT_EQ(count("class=\"solution-set\""), 1) << t.text;
    EXPECT_EQ(count("zbior rozwiazan (na osi x): x"), 1) << t.text;
  }
  // No solution: nothing marked, the legend says so.
  const Outcome none =
      run_quadratic("", {}, Stdout::captured, {"--svg", "-", "x^2 + 1 < 0"});
  EXPECT_EQ(none.out.find("solution-set"), std::string::npos);
  EXPECT_NE(none.out.find("zbior rozwiazan (na osi x): brak rozwiazan"),
            std::string::npos);
}

TEST(Inequalities, OverTheRealsOnly) {
  constexpr char refusal[] =
      "blad: nierownosc rozwiazuje sie w liczbach rzeczywistych, bez "
      "--complex\n";
  const Outcome alone =
      run_quadratic("", {}, Stdout::captured, {"--complex", "x^2 + 1 > 0"});
  EXPECT_EQ(alone.exit_status, 1);
  EXPECT_EQ(alone.out, "");
  EXPECT_EQ(alone.err, refusal);
  // In a batch, the line's output is the refusal, and the batch goes on:
  // an equation's complex roots beside it.
  const Outcome batch =
      run_quadratic("x^2 + 1 > 0\nx^2 + 1 = 0\n", {}, Stdout::captured,
                    {"--batch", "--complex"});
  EXPECT_EQ(batch.exit_status, 1);
  EXPECT_EQ(batch.out, std::string(refusal) + "x1 = -i v x2 = i\n");
}

} // namespace
