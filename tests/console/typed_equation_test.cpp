// Equations typed as text, run in process: generated in every shape a
// pupil writes (expanded, factored, on both sides, a bracket squared,
// fractions, decimals with a point and a comma, products with and without
// a sign, x^2 and x²), their normal form known by construction with GMP's
// rationals, the answer and the worked solution of each those of the
// three coefficients of that form; in a batch, the same lines; and the
// refusals of malformed texts, each with its message and its place.
// The program under test runs in process, or, built with
// TYPED_EQUATIONS_AS_CHILD, as a child process (the one of another
// platform, under its emulator), for fewer of the generated cases where
// its runs are slow; the references run in process, natively.
#include "support/child_process.h"
#include "support/in_process.h"
#include "support/solution_reader.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

in_process_run reference(const std::vector<std::string> &arguments,
                         const std::string &input) {
  return run_in_process(arguments, input);
}

#ifdef TYPED_EQUATIONS_AS_CHILD
in_process_run subject(const std::vector<std::string> &arguments,
                       const std::string &input) {
  const Outcome run = run_quadratic(input, {}, Stdout::captured, arguments);
  return {run.exit_status, run.out, run.err};
}

// Of the generated cases, one in 10 as a child process, one in 50 where
// its runs are slow.
int cases(int in_process) { return in_process / (runs_are_slow() ? 50 : 10); }
#else
in_process_run subject(const std::vector<std::string> &arguments,
                       const std::string &input) {
  return run_in_process(arguments, input);
}

int cases(int in_process) { return in_process; }
#endif

// c[2] x^2 + c[1] x + c[0].
using poly = std::array<mpq_class, 3>;

poly operator+(const poly &p, const poly &q) {
  return {p[0] + q[0], p[1] + q[1], p[2] + q[2]};
}
poly operator-(const poly &p, const poly &q) {
  return {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
}
poly scaled(const poly &p, const mpq_class &k) {
  return {k * p[0], k * p[1], k * p[2]};
}
// Of two whose product has degree at most 2.
poly times(const poly &p, const poly &q) {
  return {p[0] * q[0], p[0] * q[1] + p[1] * q[0],
          p[0] * q[2] + p[1] * q[1] + p[2] * q[0]};
}

// A piece of an equation's text and its polynomial.
struct piece {
  std::string text;
  poly value;
};

class generator {
public:
  explicit generator(unsigned seed) : random(seed) {}

  int below(int n) { return static_cast<int>(random() % n); }

  // A nonzero rational: an integer, a decimal or a fraction.
  mpq_class coefficient() {
    mpq_class q;
    switch (below(4)) {
    case 0:
    case 1:
      q = below(9) + 1;
      break;
    case 2:
      q = mpq_class(below(99) + 1, 4);
      break;
    default:
      q = mpq_class(below(20) + 1, below(6) + 2);
      break;
    }
    q.canonicalize();
    return below(3) == 0 ? mpq_class(-q) : q;
  }

  // A positive number as a pupil writes it: an integer, a decimal with
  // a point or a comma where it has a short one, otherwise p/q.
  std::string magnitude_text(const mpq_class &q) {
    mpz_class ten = 1;
    int places = 0;
    while (places < 3 && ten % q.get_den() != 0) {
      ten *= 10;
      ++places;
    }
    if (places == 0)
      return q.get_num().get_str();
    if (ten % q.get_den() != 0 || below(3) == 0)
      return q.get_str();
    std::string digits = mpz_class(q.get_num() * (ten / q.get_den())).get_str();
    while (digits.size() <= static_cast<std::size_t>(places))
      digits.insert(0, "0");
    digits.insert(digits.size() - places, below(2) == 0 ? "." : ",");
    return digits;
  }

  // x, x^1, x^2 or x².
  std::string bare_unknown(int power) {
    if (power == 1)
      return below(6) == 0 ? "x^1" : "x";
    return below(2) == 0 ? "x^2" : "x\xC2\xB2";
  }

  // The same after a coefficient, with a product's sign or none.
  std::string unknown(int power) {
    const char *const products[] = {"", "*", "\xC2\xB7", " * "};
    return products[below(4)] + bare_unknown(power);
  }

  // k x^power, its sign first unless `first` and positive; a coefficient
  // of 1 mostly left out.
  std::string term(const mpq_class &k, int power, bool first) {
    const std::string sign =
        k < 0 ? (first ? "-" : " - ") : (first ? "" : " + ");
    const mpq_class m = abs(k);
    if (power == 0)
      return sign + magnitude_text(m);
    if (m == 1 && below(3) != 0)
      return sign + bare_unknown(power);
    return sign + magnitude_text(m) + unknown(power);
  }

  // The terms of p, in some order, or "0".
  piece expanded(const poly &p) {
    std::vector<int> order = {2, 1, 0};
    if (below(3) == 0)
      order = {0, 1, 2};
    std::string text;
    for (int power : order)
      if (p[power] != 0)
        text += term(p[power], power, text.empty());
    return {text.empty() ? "0" : text, p};
  }

  // (u x + v), u not 0: "(x - 3)", "(2x + 1/2)", "(-x + 1)".
  piece linear_bracket() {
    const mpq_class u = below(2) == 0 ? mpq_class(1) : coefficient();
    const mpq_class v = coefficient();
    std::string inside = term(u, 1, true) + term(v, 0, false);
    if (below(4) == 0)
      inside = term(v, 0, true) + term(u, 1, false);
    return {"(" + inside + ")", {v, u, 0}};
  }

  // k(ux + v)(wx + z), k x(wx + z), -(ux + v)(wx + z).
  piece factored() {
    const piece first = linear_bracket(), second = linear_bracket();
    const mpq_class k = coefficient();
    switch (below(4)) {
    case 0:
      return {first.text + second.text, times(first.value, second.value)};
    case 1:
      return {"-" + first.text + second.text,
              scaled(times(first.value, second.value), -1)};
    case 2:
      return {magnitude_text(abs(k)) + "x" + second.text,
              times({0, abs(k), 0}, second.value)};
    default:
      return {(k < 0 ? "-" : "") + magnitude_text(abs(k)) + first.text +
                  second.text,
              scaled(times(first.value, second.value), k)};
    }
  }

  // k(ux + v)^2 + m, the square as ^2 or ².
  piece squared() {
    const piece inside = linear_bracket();
    const mpq_class k = below(2) == 0 ? mpq_class(1) : coefficient();
    const mpq_class m = coefficient();
    const std::string power = below(2) == 0 ? "^2" : "\xC2\xB2";
    std::string text = inside.text + power;
    if (k != 1)
      text = (k < 0 ? "-" : "") + magnitude_text(abs(k)) + text;
    return {text + term(m, 0, false),
            scaled(times(inside.value, inside.value), k) + poly{m, 0, 0}};
  }

  piece random_quadratic() {
    poly p = {coefficient(), below(4) == 0 ? 0 : coefficient(), coefficient()};
    if (below(4) == 0)
      p[0] = 0;
    switch (below(3)) {
    case 0:
      return expanded(p);
    case 1:
      return factored();
    default:
      return squared();
    }
  }

  // The spaces taken out, or doubled, now and then.
  std::string respaced(std::string text) {
    const int how = below(4);
    std::string out;
    for (char c : text)
      if (c != ' ' || how == 1)
        out += c;
      else if (how == 2)
        out += "  ";
    return out;
  }

  // An equation: one side a quadratic shape and the other 0, another
  // shape, a linear side, or its own x^2 term and more (degree 1 or 0).
  piece equation() {
    const piece left = random_quadratic();
    piece right;
    switch (below(5)) {
    case 0:
      right = {"0", {0, 0, 0}};
      break;
    case 1:
      right = random_quadratic();
      break;
    case 2:
      right = expanded({coefficient(), below(2) == 0 ? 0 : coefficient(), 0});
      break;
    default: {
      // The same x^2 as the left, so that the form falls to degree 1 or 0.
      const poly same = {below(2) == 0 ? left.value[0] : coefficient(),
                         below(2) == 0 ? left.value[1] : coefficient(),
                         left.value[2]};
      right = expanded(same);
      break;
    }
    }
    piece e{left.text + " = " + right.text, left.value - right.value};
    if (below(4) == 0)
      e.text = right.text + " = " + left.text, e.value = scaled(e.value, -1);
    e.text = respaced(e.text);
    return e;
  }

private:
  std::mt19937 random;
};

int degree_of(const poly &p) {
  return p[2] != 0 ? 2 : p[1] != 0 ? 1 : p[0] != 0 ? 0 : -1;
}

std::vector<std::string> coefficients_of(const poly &p) {
  return {p[2].get_str(), p[1].get_str(), p[0].get_str()};
}

std::vector<std::string> with(std::vector<std::string> options,
                              const std::vector<std::string> &more) {
  options.insert(options.end(), more.begin(), more.end());
  return options;
}

// The line of --exact for a normal form of degree 1: the root of bx + c
// = 0 is the nonzero root of bx^2 + cx = 0, written by the same run.
std::string linear_answer(const poly &p,
                          const std::vector<std::string> &options) {
  const in_process_run run = reference(
      with(with({"--exact"}, options), {p[1].get_str(), p[0].get_str(), "0"}),
      "");
  std::string line = run.out.substr(0, run.out.find('\n'));
  if (line.compare(0, 4, "x = ") == 0) // the root 0, twice
    return line + "\n";
  const std::string zero_first = "x1 = 0 v x2 = ";
  if (line.compare(0, zero_first.size(), zero_first) == 0)
    return "x = " + line.substr(zero_first.size()) + "\n";
  return "x = " + line.substr(5, line.find(" v x2 = 0") - 5) + "\n";
}

// What the program must write for a form: --exact's for degree 2.
std::string expected_answer(const poly &p,
                            const std::vector<std::string> &options) {
  switch (degree_of(p)) {
  case 2:
    return reference(with(with({"--exact"}, options), coefficients_of(p)), "")
        .out;
  case 1:
    return linear_answer(p, options);
  case 0:
    return "brak rozwiazan\n";
  default:
    return "nieskonczenie wiele rozwiazan\n";
  }
}

TEST(TypedEquations, AreAnsweredAsTheirNormalForm) {
  generator g(2026);
  const std::vector<std::vector<std::string>> option_sets = {
      {}, {"--complex"}, {"--digits", "12"}};
  int degrees[3] = {};
  for (int i = 0; i < cases(1500); ++i) {
    const piece e = g.equation();
    const std::vector<std::string> &options = option_sets[i % 3];
    SCOPED_TRACE(e.text);
    const in_process_run run = subject(with(options, {e.text}), "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected_answer(e.value, options));
    ++degrees[std::max(degree_of(e.value), 0)];
  }
  // Every degree among them.
  for (int count : degrees)
    EXPECT_GT(count, cases(1500) / 75);
}

// A solution's lines, without the last line end.
std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// --steps: the text as typed and its sides multiplied out, each an
// equation whose sides differ by the normal form, then the solution of
// the normal form's coefficients, as --steps writes it for them.
TEST(TypedEquations, StepsStartFromTheTextThenSolveTheNormalForm) {
  generator g(44);
  for (int i = 0; i < cases(300); ++i) {
    const piece e = g.equation();
    if (degree_of(e.value) < 0)
      continue;
    SCOPED_TRACE(e.text);
    const in_process_run run = subject({"--steps", e.text}, "");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> form_lines =
        lines_of(reference({"--steps", e.value[2].get_str(),
                            e.value[1].get_str(), e.value[0].get_str()},
                           "")
                     .out);
    if (degree_of(e.value) < 2)
      form_lines.erase(form_lines.begin()); // the refusal of a = 0
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_GE(lines.size(), form_lines.size());
    const std::size_t before = lines.size() - form_lines.size();
    EXPECT_LE(before, 2u);
    EXPECT_TRUE(std::equal(form_lines.begin(), form_lines.end(),
                           lines.begin() + static_cast<long>(before)));
    for (std::size_t k = 0; k < before; ++k) {
      std::string line = lines[k];
      if (k == 0) {
        ASSERT_EQ(line.compare(0, 10, "Rownanie: "), 0) << line;
        line = line.substr(10);
      }
      const std::size_t equals = line.find(" = ");
      ASSERT_NE(equals, std::string::npos) << line;
      solution_reader::failure.clear();
      const solution_reader::Polynomial difference =
          solution_reader::read(line.substr(0, equals)) -
          solution_reader::read(line.substr(equals + 3));
      EXPECT_EQ(solution_reader::failure, "") << line;
      const solution_reader::Polynomial form = {
          solution_reader::rational(e.value[0]),
          solution_reader::rational(e.value[1]),
          solution_reader::rational(e.value[2])};
      EXPECT_TRUE(solution_reader::equal(difference, form)) << line;
    }
  }
}

// --plot and --svg - draw the normal form's parabola.
TEST(TypedEquations, PicturesAreThoseOfTheNormalForm) {
  generator g(7);
  int drawn = 0;
  while (drawn < cases(40) + 1) {
    const piece e = g.equation();
    if (degree_of(e.value) != 2)
      continue;
    ++drawn;
    SCOPED_TRACE(e.text);
    for (const std::vector<std::string> &options :
         {std::vector<std::string>{"--plot"}, {"--svg", "-"}}) {
      const in_process_run run = subject(with(options, {e.text}), "");
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out, reference(with(with({"--exact"}, options),
                                        coefficients_of(e.value)),
                                   "")
                             .out);
    }
  }
}

// A batch: each line that holds a relation answered as the text would
// be, the other lines as coefficients, hexadecimal ones too; so many
// that lines come across the input's reads.
TEST(TypedEquations, InABatchEachLineIsAnsweredAsItsText) {
  generator g(5);
  std::string input, expected;
  const std::vector<std::string> coefficient_lines = {
      "1 -3 2", "0x1.8p+1 -0x1p+0 0", "1/2 -1 -4", "0 1 2", "x 1 2"};
  for (int i = 0; input.size() < 150000; ++i) {
    if (i % 7 == 0) {
      const std::string &line = coefficient_lines[(i / 7) % 5];
      input += line + "\n";
      std::vector<std::string> fields;
      for (std::size_t from = 0; from < line.size();) {
        const std::size_t end = line.find(' ', from);
        fields.push_back(line.substr(from, end - from));
        from = end == std::string::npos ? line.size() : end + 1;
      }
      const in_process_run alone = reference(with({"--exact"}, fields), "");
      expected += alone.out.empty() ? "blad: wspolczynnik a nie jest liczba\n"
                                    : alone.out;
      continue;
    }
    const piece e = g.equation();
    input += e.text + (i % 3 == 0 ? "\r\n" : "\n");
    expected += expected_answer(e.value, {});
  }
  const in_process_run run = subject({"--exact", "--batch"}, input);
  EXPECT_EQ(run.out, expected);
}

struct refusal_case {
  const char *text;
  const char *message;
  int column; // of the ^, in characters from the text's first
};

// Each malformed text: status 1, nothing on standard output, and on
// standard error the message, the text and the ^ under its place.
TEST(TypedEquations, MalformedTextsAreRefusedWithTheirPlace) {
  const refusal_case cases[] = {
      {"x^2 - 5x + 6", "brak znaku =, <, >, <= albo >=", 12},
      {"x^2 = 1 = 2", "drugi znak =, <, >, <= albo >=", 8},
      {"x = 1 < 2", "drugi znak =, <, >, <= albo >=", 6},
      {"x² ≤ 4 ≥ 1", "drugi znak =, <, >, <= albo >=", 7},
      {"x^2 == 1", "drugi znak =, <, >, <= albo >=", 5},
      {"x^2 + 3y = 0", "niewiadoma moze byc tylko x", 7},
      {"y^2 = 1", "niewiadoma moze byc tylko x", 0},
      {"2X = 1", "niewiadoma moze byc tylko x", 1},
      {"(x - 1)(x + 2 = 0", "nawias bez zamkniecia", 7},
      {"((x + 1) = 0", "nawias bez zamkniecia", 0},
      {"x + 1) = 0", "zamkniecie nawiasu bez otwarcia", 5},
      {"x = (x + 1))", "zamkniecie nawiasu bez otwarcia", 11},
      {"x^3 = 1", "potega wyzsza niz 2", 2},
      {"x³ = 1", "potega wyzsza niz 2", 1},
      {"(x + 1)^3 = 0", "potega wyzsza niz 2", 8},
      {"x^12 = 0", "potega wyzsza niz 2", 2},
      {"(x - 1)(x + 2)(x + 3) = 0", "po wymnozeniu stopien 3, a najwyzej 2",
       14},
      {"(x - 1)(x + 2)(x + 3)(x - 4) = 0",
       "po wymnozeniu stopien 4, a najwyzej 2", 14},
      {"x = x·x·x", "po wymnozeniu stopien 3, a najwyzej 2", 8},
      {"(x^2 + 1)^2 = 0", "po wymnozeniu stopien 4, a najwyzej 2", 9},
      {"(x^2 + 1)(x^2 - 1) = 0", "po wymnozeniu stopien 4, a najwyzej 2", 9},
      {"x^2·x^2·x^2 = 1", "po wymnozeniu stopien 6, a najwyzej 2", 4},
      {"x·x·x·0 = x·x·x", "po wymnozeniu stopien 3, a najwyzej 2", 14},
      {"x^2 + = 0", "brak wyrazu", 6},
      {"= 0", "brak wyrazu", 0},
      {"x^2 =", "brak wyrazu", 5},
      {"x^2 - () = 0", "brak wyrazu", 7},
      {"2 * * x = 0", "brak wyrazu", 4},
      {"x^ = 0", "po ^ brak wykladnika 0, 1 albo 2", 3},
      {"x^-1 = 0", "po ^ brak wykladnika 0, 1 albo 2", 2},
      {"x/0 = 1", "dzielenie przez zero", 2},
      {"1/(x + 1) = 2", "dzielenie przez wyrazenie z x", 2},
      {"2e = x", "to nie jest liczba", 0},
      {"x = 1e2000", "liczba poza zakresem", 4},
      {"((((((((((x)))))))))) = 0", "nawiasy zagniezdzone glebiej niz 8", 8},
      {"x^2 # 1 = 0", "nieoczekiwany znak", 4},
      {"x2 = 4", "nieoczekiwany znak", 1},
      {"x^2^2 = 1", "nieoczekiwany znak", 3},
      {"1,5,2x = 0", "nieoczekiwany znak", 3},
      {"x·y = 1", "niewiadoma moze byc tylko x", 2},
      {"x\t+ z = 0", "niewiadoma moze byc tylko x", 4},
  };
  for (const refusal_case &c : cases) {
    SCOPED_TRACE(c.text);
    const in_process_run run = subject({c.text}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    std::string gap;
    const std::string text = c.text;
    // A tab above stays a tab below, so that the ^ stays under its place.
    for (int i = 0, at = 0; i < c.column; ++at)
      if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
        gap += text[at] == '\t' ? '\t' : ' ';
        ++i;
      }
    EXPECT_EQ(run.err, "blad: " + std::string(c.message) + "\n  " + text +
                           "\n  " + gap + "^\n");
    // In a batch, the line's output is the refusal, and standard error
    // says so with the line's number; a line without a relation is one
    // of coefficients.
    if (c.message == std::string("brak znaku =, <, >, <= albo >="))
      continue;
    const in_process_run batch = subject({"--batch"}, "1 -3 2\n" + text + "\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out,
              "x1 = 1 v x2 = 2\nblad: " + std::string(c.message) + "\n");
    EXPECT_EQ(batch.err, "blad: wiersz 2: " + std::string(c.message) + "\n  " +
                             text + "\n  " + gap + "^\n");
  }
}

// Which lone arguments are an equation's text.
TEST(TypedEquations, ALoneArgumentIsTextByItsRelationOrItsX) {
  const struct {
    const char *argument, *out, *err;
    int status;
  } cases[] = {
      {"x^2-5x+6=0", "x1 = 2 v x2 = 3\n", "", 0},
      {"2x=1", "x = 0.5\n", "", 0},
      {"3x = 1", "x = 1/3 ~ 0.333333\n", "", 0},
      {"0x1.8p+1x = 3", "x = 1\n", "", 0},
      {"0x^2 + 2x = 4", "x = 2\n", "", 0},
      {"0x1.8p+1", "",
       "blad: potrzebne sa trzy wspolczynniki albo zaden (zobacz: quadratic "
       "--help)\n",
       2},
      {"5", "",
       "blad: potrzebne sa trzy wspolczynniki albo zaden (zobacz: quadratic "
       "--help)\n",
       2},
      {"x", "", "blad: brak znaku =, <, >, <= albo >=\n  x\n   ^\n", 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.argument);
    const in_process_run run = subject({c.argument}, "");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
  // Always exact: the arithmetics and forms of the formats are refused.
  for (const char *option : {"--double", "--accurate", "--hex", "--shortest"}) {
    const in_process_run run = subject({option, "x^2 = 2"}, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "blad: rownanie jako tekst i argument \"" +
                           std::string(option) +
                           "\" wykluczaja sie (zobacz: quadratic --help)\n");
  }
}

} // namespace
