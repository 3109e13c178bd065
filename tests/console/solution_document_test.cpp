// The worked solution's document: what goes beyond its room is cut and
// said so, its terms nest as a renderer of fractions, roots and powers
// needs them to, and its ASCII text is the console's.
#include "console/io/output.h"
#include "console/steps/ascii_solution.h"
#include "console/steps/linear_solution.h"
#include "console/steps/solution_document.h"
#include "console/steps/worked_solution.h"
#include "solving/radical_roots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using steps::document;
using steps::term_kind;

std::string bytes_of(const document &d, std::uint32_t t) {
  return std::string(d.bytes + d.term_begin(t), d.bytes + d.terms[t].end);
}

// The document's ASCII text, from the output buffer, which is emptied.
std::string ascii_of(const document &d) {
  output::used = 0;
  steps::write_ascii(d);
  std::string text(output::buffer, output::used);
  output::used = 0;
  return text;
}

TEST(SolutionDocument, CutsBytesBeyondItsRoom) {
  const auto d = std::make_unique<document>();
  const std::string long_text(document::most_bytes - 3, 'x');
  d->add(term_kind::words, long_text.c_str());
  EXPECT_FALSE(d->cut);
  d->add(term_kind::number, "123456");
  EXPECT_TRUE(d->cut);
  EXPECT_EQ(d->byte_count, document::most_bytes);
  EXPECT_EQ(bytes_of(*d, 1), "123");
  // Written in place past the room: cut back to it.
  char *at = d->room();
  for (int i = 0; i < 100; ++i)
    *at++ = '7';
  d->written_to(at);
  d->add_term(term_kind::number);
  EXPECT_EQ(d->byte_count, document::most_bytes);
  EXPECT_EQ(bytes_of(*d, 2), "");
}

TEST(SolutionDocument, DropsTermsBeyondItsRoomWithTheirBytes) {
  const auto d = std::make_unique<document>();
  for (std::size_t i = 0; i < document::most_terms; ++i)
    d->add(term_kind::name, "x");
  EXPECT_FALSE(d->cut);
  d->add(term_kind::name, "delta");
  d->add(term_kind::times);
  EXPECT_TRUE(d->cut);
  EXPECT_EQ(d->term_count, document::most_terms);
  EXPECT_EQ(d->byte_count, document::most_terms);
  d->end_line();
  EXPECT_EQ(ascii_of(*d).size(), document::most_terms + 1);
}

TEST(SolutionDocument, DropsLinesBeyondItsRoom) {
  const auto d = std::make_unique<document>();
  for (std::size_t i = 0; i < document::most_lines + 2; ++i) {
    d->add(term_kind::number, "1");
    d->end_line();
  }
  EXPECT_TRUE(d->cut);
  EXPECT_EQ(d->line_count, document::most_lines);
  std::string lines;
  for (std::size_t i = 0; i < document::most_lines; ++i)
    lines += "1\n";
  EXPECT_EQ(ascii_of(*d), lines);
}

TEST(SolutionDocument, ClearedIsEmpty) {
  const auto d = std::make_unique<document>();
  d->add(term_kind::words, "Rownanie: ");
  d->end_line();
  d->clear();
  EXPECT_EQ(d->term_count, 0u);
  EXPECT_EQ(d->line_count, 0u);
  EXPECT_EQ(d->byte_count, 0u);
  EXPECT_FALSE(d->cut);
  EXPECT_EQ(ascii_of(*d), "");
}

exact::rational whole(std::int64_t n) {
  return {exact::integer::of(n), exact::integer::of(1)};
}

// The solution of a*x^2 + b*x + c = 0, in the document.
void solve_into(document &d, const exact::rational &a, const exact::rational &b,
                const exact::rational &c, bool complex) {
  static exact::rational ra, rb, rc;
  static exact::integer delta;
  static exact::root x1, x2;
  ra = a;
  rb = b;
  rc = c;
  const roots found = exact::solve(ra, rb, rc, delta, x1, x2, complex);
  steps::solution_of({ra, rb, rc, found, x1, x2}, complex, number_form{}, d);
}

void solve_into(document &d, std::int64_t a, std::int64_t b, std::int64_t c,
                bool complex) {
  solve_into(d, whole(a), whole(b), whole(c), complex);
}

TEST(SolutionDocument, IsTheConsolesText) {
  const auto d = std::make_unique<document>();
  solve_into(*d, 2, 1, -2, false);
  EXPECT_FALSE(d->cut);
  EXPECT_EQ(ascii_of(*d),
            "Rownanie: 2x^2 + x - 2 = 0\n"
            "a = 2, b = 1, c = -2\n"
            "\n"
            "delta = b^2 - 4ac = 1^2 - 4*2*(-2) = 1 + 16 = 17\n"
            "delta > 0, wiec rownanie ma dwa rozwiazania.\n"
            "sqrt(delta) = sqrt(17)\n"
            "x1 = (-b - sqrt(delta))/(2a) = (-1 - sqrt(17))/(2*2) = "
            "(-1 - sqrt(17))/4 ~ -1.28078\n"
            "x2 = (-b + sqrt(delta))/(2a) = (-1 + sqrt(17))/(2*2) = "
            "(-1 + sqrt(17))/4 ~ 0.780776\n"
            "Wzory Viete'a: x1 + x2 = -b/a = -1/2 = -0.5, x1*x2 = c/a = -2/2 = "
            "-1\n"
            "\n"
            "Odpowiedz: x1 = (-1 - sqrt(17))/4 ~ -1.28078 v x2 = "
            "(-1 + sqrt(17))/4 ~ 0.780776\n"
            "\n"
            "Wierzcholek paraboli: W = (p, q)\n"
            "p = -b/(2a) = -1/(2*2) = -0.25\n"
            "q = -delta/(4a) = -17/(4*2) = -2.125\n"
            "W = (-0.25, -2.125)\n"
            "Postac kanoniczna: y = 2(x + 0.25)^2 - 2.125\n"
            "Postac iloczynowa: y = 2(x + (1 + sqrt(17))/4)(x + (1 - "
            "sqrt(17))/4)\n");
}

// Within each line, fractions, roots, powers, brackets and groups open
// and close in order, a fraction's bar between its beginning and its
// end, none of them empty; names are the solution's.
void expect_well_formed(const document &d) {
  for (std::uint32_t line = 0; line < d.line_count; ++line) {
    std::vector<term_kind> open;
    std::vector<std::uint32_t> opened_at;
    std::vector<bool> barred;
    for (std::uint32_t t = d.line_begin(line); t < d.line_ends[line]; ++t) {
      const term_kind k = d.terms[t].kind;
      const std::string bytes = bytes_of(d, t);
      SCOPED_TRACE("line " + std::to_string(line) + ", term " +
                   std::to_string(t) + " '" + bytes + "'");
      switch (k) {
      case term_kind::name:
        EXPECT_TRUE(bytes == "x" || bytes == "a" || bytes == "b" ||
                    bytes == "c" || bytes == "delta" || bytes == "x1" ||
                    bytes == "x2" || bytes == "x0" || bytes == "p" ||
                    bytes == "q" || bytes == "W" || bytes == "i" ||
                    bytes == "y" || bytes == "f");
        break;
      case term_kind::number:
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.find_first_not_of("0123456789-."), std::string::npos);
        break;
      case term_kind::words:
      case term_kind::operation:
      case term_kind::exact_value:
        EXPECT_FALSE(bytes.empty());
        break;
      case term_kind::fraction_begin:
      case term_kind::root_begin:
      case term_kind::power_begin:
      case term_kind::open_bracket:
      case term_kind::open_group:
        EXPECT_EQ(bytes, steps::ascii_spelling(k));
        open.push_back(k);
        opened_at.push_back(t);
        barred.push_back(false);
        break;
      case term_kind::fraction_bar:
        EXPECT_EQ(bytes, "/");
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(open.back(), term_kind::fraction_begin);
        EXPECT_FALSE(barred.back());
        EXPECT_GT(t, opened_at.back() + 1); // a numerator
        barred.back() = true;
        opened_at.back() = t;
        break;
      case term_kind::times:
        EXPECT_EQ(bytes, "*");
        break;
      default: {
        EXPECT_EQ(bytes, steps::ascii_spelling(k));
        const term_kind opening =
            k == term_kind::fraction_end  ? term_kind::fraction_begin
            : k == term_kind::root_end    ? term_kind::root_begin
            : k == term_kind::power_end   ? term_kind::power_begin
            : k == term_kind::close_group ? term_kind::open_group
                                          : term_kind::open_bracket;
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(open.back(), opening);
        EXPECT_GT(t, opened_at.back() + 1); // something inside
        if (k == term_kind::fraction_end) {
          EXPECT_TRUE(barred.back());
        }
        open.pop_back();
        opened_at.pop_back();
        barred.pop_back();
      }
      }
    }
    EXPECT_TRUE(open.empty()) << "line " << line;
  }
}

TEST(SolutionDocument, NestsInEveryMethod) {
  const auto d = std::make_unique<document>();
  const std::int64_t equations[][3] = {
      {2, 1, -2}, {1, 2, 1},  {1, 1, 1},   {3, 0, -12}, {3, 0, 12},
      {2, 5, 0},  {4, 0, 0},  {-6, 4, 10}, {1, -4, 68}, {-2, 3, -7},
      {9, 0, -2}, {1, 0, 36}, {-1, 6, -9}, {5, -3, 0},  {6, 12, -48}};
  for (const auto &e : equations)
    for (const bool complex : {false, true}) {
      SCOPED_TRACE(std::to_string(e[0]) + " " + std::to_string(e[1]) + " " +
                   std::to_string(e[2]) + (complex ? " --complex" : ""));
      solve_into(*d, e[0], e[1], e[2], complex);
      EXPECT_FALSE(d->cut);
      EXPECT_GE(d->line_count, 10u);
      expect_well_formed(*d);
    }
}

// Where a is 0, the linear equation's of every form: b and c as p/q, b
// of 1, -1, 5/10 (typed as a decimal) and 0, c of 0.
TEST(SolutionDocument, NestsInTheLinearSolution) {
  const auto d = std::make_unique<document>();
  const std::int64_t equations[][4] = {
      {2, 1, 1, 1}, {-2, 1, 1, 1}, {2, 3, 1, 2},   {-2, 3, -1, 2},
      {1, 1, 3, 1}, {-1, 1, 3, 1}, {5, 10, -2, 1}, {-1, 3, 2, 1},
      {2, 1, 0, 1}, {1, 1, 0, 1},  {0, 1, 5, 1},   {0, 1, 0, 1}};
  for (const auto &e : equations) {
    SCOPED_TRACE(std::to_string(e[0]) + "/" + std::to_string(e[1]) + " " +
                 std::to_string(e[2]) + "/" + std::to_string(e[3]));
    using exact::integer;
    steps::linear_solution_of({integer::of(e[0]), integer::of(e[1])},
                              {integer::of(e[2]), integer::of(e[3])}, *d);
    EXPECT_FALSE(d->cut);
    EXPECT_GE(d->line_count, 3u);
    expect_well_formed(*d);
  }
}

// A power of ten as terms of its own, "9.59*10^(-6)": the mantissa, the
// star, 10 and the exponent raised, in brackets only a line of text needs.
TEST(SolutionDocument, KeepsAPowerOfTenApart) {
  const auto d = std::make_unique<document>();
  // x^2 - 1.4142x + 0.5, whose vertex is (0.7071, 0.00000959)
  solve_into(*d, whole(1),
             {exact::integer::of(-7071), exact::integer::of(5000)},
             {exact::integer::of(1), exact::integer::of(2)}, false);
  EXPECT_FALSE(d->cut);
  expect_well_formed(*d);
  const std::vector<std::pair<term_kind, std::string>> power = {
      {term_kind::number, "9.59"},   {term_kind::times, "*"},
      {term_kind::number, "10"},     {term_kind::power_begin, "^"},
      {term_kind::open_group, "("},  {term_kind::number, "-6"},
      {term_kind::close_group, ")"}, {term_kind::power_end, ""}};
  int found = 0;
  for (std::uint32_t t = 0; t + power.size() <= d->term_count; ++t) {
    bool here = true;
    for (std::size_t k = 0; k < power.size(); ++k)
      here = here && d->terms[t + k].kind == power[k].first &&
             bytes_of(*d, static_cast<std::uint32_t>(t + k)) == power[k].second;
    found += here ? 1 : 0;
  }
  EXPECT_EQ(found, 3); // q, W's q and the canonical form's
}

} // namespace
