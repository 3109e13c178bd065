// The worked solution in MathML: well-formed XML of MathML Core's
// elements, one <math> a line whose annotation is the console's line, and
// the document's structure typeset: each fraction an mfrac of two parts,
// each root an msqrt, each power an msup, x1, x2 and x0 with subscripts,
// no ASCII notation left, every number in order, every phrase in Polish.
#include "console/io/output.h"
#include "console/steps/ascii_solution.h"
#include "console/steps/inequality_notation.h"
#include "console/steps/inequality_solution.h"
#include "console/steps/linear_solution.h"
#include "console/steps/mathml_solution.h"
#include "console/steps/polish_phrases.h"
#include "console/steps/solution_document.h"
#include "console/steps/worked_solution.h"
#include "solving/radical_roots.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using exact::integer;
using exact::rational;
using steps::document;
using steps::term_kind;

// An element of the checked XML: its name, attributes, children in order
// and its own text, with the entities replaced.
struct element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<element> children;
  std::string text;
};

// A small XML reader, of what the renderer writes: elements, attributes in
// double quotes, text, and the entities &lt; &gt; &amp; alone; a '<' or
// '>' or '&' in text that is not escaped, or a tag that does not close its
// own element, is an error.
struct xml_reader {
  const std::string &in;
  std::size_t at = 0;
  std::string error;

  bool fail(const std::string &why) {
    if (error.empty())
      error = why + " at byte " + std::to_string(at);
    return false;
  }
  bool name(std::string &into) {
    const std::size_t from = at;
    while (at < in.size() &&
           (std::isalnum(static_cast<unsigned char>(in[at])) || in[at] == ':' ||
            in[at] == '-'))
      ++at;
    into = in.substr(from, at - from);
    return !into.empty() || fail("a name expected");
  }
  bool text(std::string &into) {
    while (at < in.size() && in[at] != '<') {
      if (in[at] == '>')
        return fail("'>' unescaped");
      if (in[at] == '&') {
        static const std::pair<const char *, char> entities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
        bool known = false;
        for (const auto &e : entities)
          if (in.compare(at, std::strlen(e.first), e.first) == 0) {
            into += e.second;
            at += std::strlen(e.first);
            known = true;
            break;
          }
        if (!known)
          return fail("an unknown entity");
        continue;
      }
      into += in[at++];
    }
    return true;
  }
  bool read(element &e) {
    if (in.compare(at, 1, "<") != 0)
      return fail("'<' expected");
    ++at;
    if (!name(e.name))
      return false;
    for (;;) {
      while (at < in.size() && in[at] == ' ')
        ++at;
      if (in.compare(at, 2, "/>") == 0) {
        at += 2;
        return true;
      }
      if (in.compare(at, 1, ">") == 0) {
        ++at;
        break;
      }
      std::string attribute, value;
      if (!name(attribute))
        return false;
      if (in.compare(at, 2, "=\"") != 0)
        return fail("an attribute's value expected");
      at += 2;
      const std::size_t end = in.find('"', at);
      if (end == std::string::npos)
        return fail("an attribute's value unclosed");
      value = in.substr(at, end - at);
      if (value.find_first_of("<&") != std::string::npos)
        return fail("'<' or '&' in an attribute");
      if (!e.attributes.emplace(attribute, value).second)
        return fail("an attribute twice");
      at = end + 1;
    }
    for (;;) {
      if (!text(e.text))
        return false;
      if (at >= in.size())
        return fail("<" + e.name + "> unclosed");
      if (in.compare(at, 2, "</") == 0) {
        at += 2;
        std::string closing;
        if (!name(closing))
          return false;
        if (closing != e.name)
          return fail("</" + closing + "> closes <" + e.name + ">");
        if (in.compare(at, 1, ">") != 0)
          return fail("'>' expected");
        ++at;
        return true;
      }
      e.children.emplace_back();
      if (!read(e.children.back()))
        return false;
    }
  }
};

// Whether every byte sequence of `s` is UTF-8.
bool is_utf8(const std::string &s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int more = c < 0x80         ? 0
                     : (c >> 5) == 6  ? 1
                     : (c >> 4) == 14 ? 2
                     : (c >> 3) == 30 ? 3
                                      : -1;
    if (more < 0 || i + more >= s.size() + (more == 0 ? 1 : 0))
      return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
        return false;
    i += 1 + more;
  }
  return true;
}

std::string bytes_of(const document &d, std::uint32_t t) {
  return std::string(d.bytes + d.term_begin(t), d.bytes + d.terms[t].end);
}

// The console's lines of the document, by the ASCII renderer.
std::vector<std::string> ascii_lines(const document &d) {
  output::used = 0;
  steps::write_ascii(d);
  const std::string text(output::buffer, output::used);
  output::used = 0;
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

std::string mathml_of(const document &d) {
  // Room enough: no term's markup is near 200 bytes beside its own, which
  // escaping makes five times as many at most.
  std::vector<char> room(5 * d.byte_count + 200 * d.term_count +
                         200 * d.line_count);
  steps::mathml_buffer into{room.data(), room.size(), 0, false};
  steps::write_mathml(d, into);
  EXPECT_FALSE(into.cut);
  return std::string(room.data(), into.used);
}

// The document's <math> elements, each a line's, read as XML.
std::vector<element> read_lines(const std::string &mathml) {
  std::vector<element> lines;
  xml_reader reader{mathml, 0, ""};
  while (reader.at < mathml.size()) {
    lines.emplace_back();
    if (!reader.read(lines.back())) {
      ADD_FAILURE() << reader.error;
      return lines;
    }
    EXPECT_EQ(mathml.compare(reader.at, 1, "\n"), 0) << "a line end";
    ++reader.at;
  }
  return lines;
}

const std::set<std::string> mathml_core_elements = {
    "math",  "semantics", "annotation", "mrow", "mi",   "mn",    "mo",
    "mtext", "mfrac",     "msqrt",      "msup", "msub", "mspace"};

void for_each(const element &e, const std::function<void(const element &)> &f) {
  f(e);
  for (const element &c : e.children)
    for_each(c, f);
}

std::size_t count_of(const element &e, const char *name) {
  std::size_t n = 0;
  for_each(e, [&](const element &x) { n += x.name == name ? 1 : 0; });
  return n;
}

std::size_t occurrences(const std::string &s, const std::string &what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos;
       at = s.find(what, at + 1))
    ++n;
  return n;
}

bool is_mo(const element &e, const char *text) {
  return e.name == "mo" && e.text == text;
}

const std::string nbsp = "\u00a0";

// The Polish of a words term as the renderer shows it: its spaces at the
// ends as no-break spaces.
std::string shown_polish(const char *polish) {
  std::string s = polish;
  std::size_t lead = 0, trail = 0;
  while (lead < s.size() && s[lead] == ' ')
    ++lead;
  while (trail < s.size() - lead && s[s.size() - 1 - trail] == ' ')
    ++trail;
  std::string shown;
  for (std::size_t i = 0; i < lead; ++i)
    shown += nbsp;
  shown += s.substr(lead, s.size() - lead - trail);
  for (std::size_t i = 0; i < trail; ++i)
    shown += nbsp;
  return shown;
}

std::string digits_of(const std::string &s) {
  std::string digits;
  for (const char c : s)
    if ((c >= '0' && c <= '9') || c == '.')
      digits += c;
  return digits;
}

// Everything that the document's MathML must hold, line by line; the
// phrases met are added to `phrases`.
void expect_typeset(const document &d, std::set<std::string> &phrases,
                    std::string *all_mathml = nullptr) {
  ASSERT_FALSE(d.cut);
  const std::string mathml = mathml_of(d);
  if (all_mathml)
    *all_mathml += mathml;
  EXPECT_TRUE(is_utf8(mathml));
  const std::vector<std::string> ascii = ascii_lines(d);
  const std::vector<element> lines = read_lines(mathml);
  ASSERT_EQ(lines.size(), d.line_count);
  ASSERT_EQ(ascii.size(), d.line_count);
  for (std::uint32_t line = 0; line < d.line_count; ++line) {
    SCOPED_TRACE("line " + std::to_string(line) + ": " + ascii[line]);
    const element &math = lines[line];
    EXPECT_EQ(math.name, "math");
    EXPECT_EQ(math.attributes.at("display"), "block");
    ASSERT_EQ(math.children.size(), 1u);
    const element &semantics = math.children[0];
    ASSERT_EQ(semantics.name, "semantics");
    ASSERT_EQ(semantics.children.size(), 2u);
    const element &shown = semantics.children[0];
    const element &annotation = semantics.children[1];
    EXPECT_EQ(shown.name, "mrow");
    EXPECT_EQ(annotation.name, "annotation");
    EXPECT_EQ(annotation.attributes.at("encoding"), "text/plain");
    EXPECT_TRUE(annotation.children.empty());
    EXPECT_EQ(annotation.text, ascii[line]);

    // What the line's terms say there is.
    std::size_t fractions = 0, roots = 0, powers = 0, real_brackets = 0;
    // An inequality's set: its round brackets at open ends, one by one.
    std::size_t end_opens = 0, end_closes = 0;
    std::vector<std::string> subscripted, polish;
    std::string number_digits;
    for (std::uint32_t t = d.line_begin(line); t < d.line_ends[line]; ++t) {
      const std::string bytes = bytes_of(d, t);
      switch (d.terms[t].kind) {
      case term_kind::fraction_begin:
        ++fractions;
        break;
      case term_kind::root_begin:
        ++roots;
        break;
      case term_kind::power_begin:
        ++powers;
        break;
      case term_kind::open_bracket:
        ++real_brackets;
        break;
      case term_kind::operation:
        end_opens += bytes == "(" ? 1 : 0;
        end_closes += bytes == ")" ? 1 : 0;
        break;
      case term_kind::exact_value:
        fractions += occurrences(bytes, "/");
        roots += occurrences(bytes, "sqrt(");
        // Its brackets but a root's hold a numerator, "(-1 - sqrt(17))/4",
        // which the bar keeps together.
        real_brackets += occurrences(bytes, "(") - occurrences(bytes, "sqrt(") -
                         (bytes[0] == '(' ? 1 : 0);
        number_digits += digits_of(bytes);
        break;
      case term_kind::number:
        number_digits += digits_of(bytes);
        break;
      case term_kind::name:
        if (bytes.back() >= '0' && bytes.back() <= '9')
          subscripted.push_back(bytes);
        number_digits += digits_of(bytes);
        break;
      case term_kind::words: {
        const char *const p = steps::polish_of(bytes.data(), bytes.size());
        EXPECT_NE(p, nullptr) << "no Polish for '" << bytes << "'";
        if (p)
          polish.push_back(shown_polish(p));
        phrases.insert(bytes);
        break;
      }
      default:
        break;
      }
    }
    EXPECT_EQ(count_of(shown, "mfrac"), fractions);
    EXPECT_EQ(count_of(shown, "msqrt"), roots);
    EXPECT_EQ(count_of(shown, "msup"), powers);
    EXPECT_EQ(count_of(shown, "msub"), subscripted.size());

    std::vector<std::string> subscripts, texts;
    std::string shown_digits, tokens;
    std::size_t brackets = 0, closing_brackets = 0;
    for_each(shown, [&](const element &e) {
      EXPECT_EQ(mathml_core_elements.count(e.name), 1u) << e.name;
      const bool token = e.name == "mi" || e.name == "mn" || e.name == "mo" ||
                         e.name == "mtext";
      if (!token) {
        EXPECT_EQ(e.text, "") << "text in <" << e.name << ">";
      }
      for (const char *ascii_notation :
           {"sqrt(", "^", "*", " v ", "~", "delta"})
        EXPECT_EQ(e.text.find(ascii_notation), std::string::npos)
            << "'" << ascii_notation << "' in <" << e.name << ">";
      EXPECT_FALSE(e.name == "mo" && e.text == "v") << "the alternative as v";
      if (e.name == "mn" || e.name == "mo" || e.name == "mi") {
        EXPECT_EQ(e.text.find('-'), std::string::npos)
            << "a hyphen for a minus";
        EXPECT_EQ(e.text.find(' '), std::string::npos);
      }
      if (token)
        tokens += e.text;
      if (e.name == "mn")
        shown_digits += e.text;
      if (e.name == "mtext")
        texts.push_back(e.text);
      if (e.name == "mfrac" || e.name == "msup" || e.name == "msub") {
        EXPECT_EQ(e.children.size(), 2u) << "<" << e.name << ">'s children";
        for (const element &c : e.children)
          EXPECT_FALSE(c.children.empty() && c.text.empty())
              << "an empty part of <" << e.name << ">";
      }
      if (e.name == "msub" && e.children.size() == 2) {
        EXPECT_TRUE(e.children[0].name == "mi" && e.children[0].text == "x");
        EXPECT_EQ(e.children[1].name, "mn");
        subscripts.push_back(e.children[0].text + e.children[1].text);
      }
      brackets += is_mo(e, "(") ? 1 : 0;
      closing_brackets += is_mo(e, ")") ? 1 : 0;
    });
    EXPECT_EQ(subscripts, subscripted);
    // Nor split into tokens.
    for (const char *ascii_notation : {"sqrt", "^", "*", "delta"})
      EXPECT_EQ(tokens.find(ascii_notation), std::string::npos)
          << "'" << ascii_notation << "' in the tokens " << tokens;
    // The brackets a line needs, and no group: in every line the builders
    // write, a group holds a fraction's part, an exponent or a fraction
    // alone, whose structure shows it.
    EXPECT_EQ(brackets, real_brackets + end_opens);
    EXPECT_EQ(closing_brackets, real_brackets + end_closes);
    EXPECT_EQ(texts, polish);
    // Every number and subscript of the line, in its order.
    EXPECT_EQ(shown_digits, number_digits);
  }
}

rational whole(std::int64_t n) { return {integer::of(n), integer::of(1)}; }

// n / 10^k, as the exact reader reads a decimal: over its power of ten.
rational decimal(std::int64_t n, int k) {
  return k >= 0 ? rational{integer::of(n), exact::power_of_ten(k)}
                : rational{integer::of(n) * exact::power_of_ten(-k),
                           integer::of(1)};
}

rational fraction(std::int64_t p, std::int64_t q) {
  return {integer::of(p), integer::of(q)};
}

// The solution of a*x^2 + b*x + c = 0 (of bx + c = 0 where a is 0).
void solve_into(document &d, const rational &a, const rational &b,
                const rational &c, bool complex) {
  if (a.numerator.is_zero()) {
    steps::linear_solution_of(b, c, d);
    return;
  }
  static rational ra, rb, rc;
  static integer delta;
  static exact::root x1, x2;
  ra = a;
  rb = b;
  rc = c;
  const roots found = exact::solve(ra, rb, rc, delta, x1, x2, complex);
  steps::solution_of({ra, rb, rc, found, x1, x2}, complex, number_form{}, d);
}

// The solution of a*x^2 + b*x + c r 0, typed so.
void solve_inequality_into(document &d, const rational &a, const rational &b,
                           const rational &c, typed::relation r) {
  static integer delta;
  static exact::root roots[2];
  static typed::polynomial left, right;
  left = {a, b, c};
  right = {whole(0), whole(0), whole(0)};
  const typed::equation typed{left, right, r};
  const exact::solution_set set =
      exact::solve_signs(a, b, c, steps::wanted_signs_of(r), delta, roots);
  steps::inequality_solution_of({nullptr, 0, typed, left, set, roots},
                                number_form{}, d);
}

struct textbook_inequality {
  const char *what;
  rational a, b, c;
  typed::relation r;
};

// Of every line an inequality's solution writes: arms up and down, the
// relation turned by multiplying and by dividing, the sentences of a
// constant, each kind of set.
std::vector<textbook_inequality> textbook_inequalities() {
  using r = typed::relation;
  return {
      {"two roots, outside", whole(1), whole(-5), whole(6), r::greater},
      {"two radical roots, between", whole(1), whole(-3), whole(1),
       r::less_or_equal},
      {"arms down", whole(-1), whole(2), whole(3), r::greater_or_equal},
      {"divided by a negative number", whole(-2), whole(0), whole(-4), r::less},
      {"multiplied by a negative number", decimal(-5, 1), whole(0),
       decimal(-15, 1), r::greater},
      {"a double root", whole(1), whole(-2), whole(1), r::less_or_equal},
      {"every number", whole(1), whole(0), whole(1), r::greater},
      {"a root left out", fraction(1, 3), whole(0), whole(0), r::greater},
      {"a line divided by a negative number", whole(0), whole(-2), whole(4),
       r::less},
      {"a line multiplied by a negative number", whole(0), decimal(-5, 1),
       whole(1), r::greater_or_equal},
      {"a true constant", whole(0), whole(0), whole(-1), r::less},
      {"a false constant", whole(0), whole(0), whole(-1), r::greater_or_equal},
  };
}

struct textbook_equation {
  const char *what;
  rational a, b, c;
  bool complex;
};

std::vector<textbook_equation> textbook_equations() {
  return {
      {"two integer roots", whole(1), whole(-3), whole(2), false},
      {"two irrational roots", whole(2), whole(1), whole(-2), false},
      {"a root of 68", whole(1), whole(-2), whole(-16), false},
      {"one root", whole(1), whole(2), whole(1), false},
      {"one fraction root", whole(9), whole(-6), whole(1), false},
      {"no real root", whole(1), whole(1), whole(1), false},
      {"complex", whole(1), whole(1), whole(1), true},
      {"complex of integer parts", whole(1), whole(2), whole(5), true},
      {"complex of a root", whole(-2), whole(3), whole(-7), true},
      {"b = 0, two roots", whole(3), whole(0), whole(-12), false},
      {"b = 0, a root of a fraction", whole(2), whole(0), whole(-5), false},
      {"b = 0, none", whole(1), whole(0), whole(36), false},
      {"b = 0, complex", whole(9), whole(0), whole(2), true},
      {"b = 0, c = 0", whole(4), whole(0), whole(0), false},
      {"c = 0", whole(2), whole(5), whole(0), false},
      {"c = 0, a fraction", whole(5), whole(-3), whole(0), false},
      {"scaled by a common factor", whole(6), whole(12), whole(-48), false},
      {"scaled, negative", whole(-6), whole(4), whole(10), false},
      {"scaled from fractions", fraction(1, 3), fraction(1, 2), whole(-1),
       false},
      {"decimals", decimal(5, 1), decimal(15, 1), whole(1), false},
      {"decimals, complex", decimal(1, 1), decimal(2, 1), decimal(3, 1), true},
      {"a power of ten in the vertex", whole(1), decimal(-14142, 4),
       decimal(5, 1), false},
      {"divided by a power of ten", decimal(41, 10), decimal(82, 10),
       decimal(-41, 10), false},
      {"a large power of ten", whole(1), whole(0), decimal(-1, -12), false},
      {"a small a", decimal(1, 6), whole(1), whole(0), false},
      {"x^2 = a fraction over a decimal", decimal(15, 1), whole(0), whole(-2),
       true},
      {"linear", whole(0), whole(2), whole(1), false},
      {"linear, fractions", whole(0), fraction(-2, 3), fraction(1, 2), false},
      {"linear, decimals", whole(0), decimal(5, 1), whole(-1), false},
      {"linear, x = 0", whole(0), whole(1), whole(0), false},
      {"linear, contradictory", whole(0), whole(0), whole(5), false},
      {"linear, an identity", whole(0), whole(0), whole(0), false},
  };
}

// The phrases of every words term the builders write.
std::set<std::string> all_phrases() {
  std::set<std::string> all;
  for (const steps::polish_phrase &p : steps::polish_phrases)
    all.insert(p.ascii);
  return all;
}

// xmllint's verdict on the lines, inside one root element, where it is
// installed; "" where it is not.
std::string xmllint_errors(const std::string &mathml) {
  if (std::system("xmllint --version >/dev/null 2>&1") != 0)
    return "";
  std::string name = testing::TempDir() + "mathml_test.XXXXXX";
  char *const folder = mkdtemp(name.data());
  if (!folder)
    return "no temporary folder";
  const std::string file = std::string(folder) + "/lines.xml",
                    errors = std::string(folder) + "/errors";
  std::ofstream(file) << "<lines>" << mathml << "</lines>\n";
  const int status =
      std::system(("xmllint --noout " + file + " 2>" + errors).c_str());
  std::ifstream in(errors);
  const std::string said((std::istreambuf_iterator<char>(in)),
                         std::istreambuf_iterator<char>());
  std::remove(file.c_str());
  std::remove(errors.c_str());
  rmdir(folder);
  return status == 0 ? "" : "xmllint: " + said;
}

TEST(MathmlSolution, TypesetsTheTextbookEquations) {
  const auto d = std::make_unique<document>();
  std::set<std::string> phrases;
  std::string all_mathml;
  for (const textbook_equation &e : textbook_equations()) {
    SCOPED_TRACE(e.what);
    solve_into(*d, e.a, e.b, e.c, e.complex);
    expect_typeset(*d, phrases, &all_mathml);
  }
  for (const textbook_inequality &e : textbook_inequalities()) {
    SCOPED_TRACE(e.what);
    solve_inequality_into(*d, e.a, e.b, e.c, e.r);
    expect_typeset(*d, phrases, &all_mathml);
  }
  EXPECT_EQ(xmllint_errors(all_mathml), "");
  // Every phrase in the table is one the builders write, and these
  // equations meet them all.
  EXPECT_EQ(phrases, all_phrases());
}

// Generated equations: integers, decimals, fractions and powers of ten,
// real and complex, a of 0 among them.
TEST(MathmlSolution, TypesetsGeneratedEquations) {
  const auto d = std::make_unique<document>();
  std::mt19937_64 engine(20261231);
  const auto between = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine);
  };
  const auto coefficient = [&]() -> rational {
    switch (between(0, 4)) {
    case 0:
      return whole(0);
    case 1:
      return decimal(between(-999, 999), static_cast<int>(between(1, 3)));
    case 2:
      return fraction(between(-20, 20), between(1, 12));
    case 3:
      return decimal(between(-99, 99), static_cast<int>(between(-12, 12)));
    default:
      return whole(between(-30, 30));
    }
  };
  std::set<std::string> phrases;
  std::string all_mathml;
  for (int i = 0; i < 400; ++i) {
    const rational a = between(0, 9) == 0 ? whole(0) : coefficient();
    const rational b = coefficient(), c = coefficient();
    const bool complex = between(0, 1) == 1;
    SCOPED_TRACE(std::to_string(i));
    solve_into(*d, a, b, c, complex);
    expect_typeset(*d, phrases, &all_mathml);
    if (testing::Test::HasFailure())
      return;
  }
  EXPECT_EQ(xmllint_errors(all_mathml), "");
}

// The markup of a few lines, as MathML Core lays them out.
TEST(MathmlSolution, WritesTheseLinesSo) {
  const std::string head = "<math xmlns=\"http://www.w3.org/1998/Math/"
                           "MathML\" display=\"block\"><semantics><mrow>";
  const std::string annotation = "</mrow><annotation encoding=\"text/plain\">";
  const std::string tail = "</annotation></semantics></math>";
  const std::string minus = "<mo form=\"prefix\">\u2212</mo>";
  const std::string delta = "<mi mathvariant=\"normal\">\u0394</mi>";
  struct {
    rational a, b, c;
    std::uint32_t line;
    std::string mathml;
  } const cases[] = {
      {whole(2), whole(1), whole(-2), 0,
       "<mtext>R\u00f3wnanie:\u00a0</mtext><mn>2</mn><msup><mi>x</mi>"
       "<mrow><mn>2</mn></mrow></msup><mo>+</mo><mi>x</mi><mo>\u2212</mo>"
       "<mn>2</mn><mo>=</mo><mn>0</mn>" +
           annotation + "Rownanie: 2x^2 + x - 2 = 0"},
      {whole(2), whole(1), whole(-2), 3,
       delta +
           "<mo>=</mo><msup><mi>b</mi><mrow><mn>2</mn></mrow></msup>"
           "<mo>\u2212</mo><mn>4</mn><mi>a</mi><mi>c</mi><mo>=</mo>"
           "<msup><mn>1</mn><mrow><mn>2</mn></mrow></msup><mo>\u2212</mo>"
           "<mn>4</mn><mo>\u22c5</mo><mn>2</mn><mo>\u22c5</mo><mrow>"
           "<mo stretchy=\"false\">(</mo><mrow>" +
           minus +
           "<mn>2</mn></mrow><mo "
           "stretchy=\"false\">)</mo></mrow><mo>=</mo><mn>1</mn>"
           "<mo>+</mo><mn>16</mn><mo>=</mo><mn>17</mn>" +
           annotation + "delta = b^2 - 4ac = 1^2 - 4*2*(-2) = 1 + 16 = 17"},
      {whole(2), whole(1), whole(-2), 4,
       delta +
           "<mo>&gt;</mo><mn>0</mn><mtext>, wi\u0119c r\u00f3wnanie ma "
           "dwa rozwi\u0105zania.</mtext>" +
           annotation + "delta &gt; 0, wiec rownanie ma dwa rozwiazania."},
      // The groups of the numerator and the denominator left out, the
      // exact value taken apart.
      {whole(2), whole(1), whole(-2), 6,
       "<msub><mi>x</mi><mn>1</mn></msub><mo>=</mo><mfrac><mrow>" + minus +
           "<mi>b</mi><mo>\u2212</mo><msqrt>" + delta +
           "</msqrt></mrow><mrow><mn>2</mn><mi>a</mi></mrow></mfrac>"
           "<mo>=</mo><mfrac><mrow><mrow>" +
           minus +
           "<mn>1</mn></mrow><mo>\u2212</mo><msqrt><mn>17</mn></msqrt></mrow>"
           "<mrow><mn>2</mn><mo>\u22c5</mo><mn>2</mn></mrow></mfrac>"
           "<mo>=</mo><mrow><mfrac><mrow>" +
           minus +
           "<mn>1</mn><mo>\u2212</mo><msqrt><mn>17</mn></msqrt></mrow><mrow>"
           "<mn>4</mn></mrow></mfrac></mrow><mo>\u2248</mo><mrow>" +
           minus + "<mn>1.28078</mn></mrow>" + annotation +
           "x1 = (-b - sqrt(delta))/(2a) = (-1 - sqrt(17))/(2*2) = "
           "(-1 - sqrt(17))/4 ~ -1.28078"},
      // "| :2", the operation close to its operand.
      {whole(6), whole(12), whole(-48), 1,
       "<mn>6</mn><msup><mi>x</mi><mrow><mn>2</mn></mrow></msup><mo>+</mo>"
       "<mn>12</mn><mi>x</mi><mo>\u2212</mo><mn>48</mn><mo>=</mo><mn>0</mn>"
       "<mo lspace=\"1em\" rspace=\"0.3em\" stretchy=\"false\">|</mo>"
       "<mo lspace=\"0\" rspace=\"0\">:</mo><mn>6</mn>" +
           annotation + "6x^2 + 12x - 48 = 0 | :6"},
      // "(1/3)x^2": the fraction without its group.
      {fraction(1, 3), fraction(1, 2), whole(-1), 1,
       "<mrow><mfrac><mrow><mn>1</mn></mrow><mrow><mn>3</mn></mrow></mfrac>"
       "</mrow><msup><mi>x</mi><mrow><mn>2</mn></mrow></msup><mo>+</mo><mrow>"
       "<mfrac><mrow><mn>1</mn></mrow><mrow><mn>2</mn></mrow></mfrac></mrow>"
       "<mi>x</mi><mo>\u2212</mo><mn>1</mn><mo>=</mo><mn>0</mn>"
       "<mo lspace=\"1em\" rspace=\"0.3em\" stretchy=\"false\">|</mo>"
       "<mo lspace=\"0\" rspace=\"0\">\u22c5</mo><mn>6</mn>" +
           annotation + "(1/3)x^2 + (1/2)x - 1 = 0 | *6"},
      // The alternative as a wedge.
      {whole(1), whole(-3), whole(2), 10,
       "<mtext>Odpowied\u017a:\u00a0</mtext><msub><mi>x</mi><mn>1</mn></msub>"
       "<mo>=</mo><mn>1</mn><mo lspace=\"0.6em\" rspace=\"0.6em\">\u2228</mo>"
       "<msub><mi>x</mi><mn>2</mn></msub><mo>=</mo><mn>2</mn>" +
           annotation + "Odpowiedz: x1 = 1 v x2 = 2"},
  };
  const auto d = std::make_unique<document>();
  for (const auto &c : cases) {
    solve_into(*d, c.a, c.b, c.c, false);
    const std::string mathml = mathml_of(*d);
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < mathml.size();) {
      const std::size_t end = mathml.find('\n', from);
      lines.push_back(mathml.substr(from, end - from));
      from = end + 1;
    }
    ASSERT_LT(c.line, lines.size());
    EXPECT_EQ(lines[c.line], head + c.mathml + tail);
  }
}

// Text that XML would take for markup is escaped in the annotation and
// in the shown words alike; a phrase without Polish is shown as it is,
// the spaces at its ends kept.
TEST(MathmlSolution, EscapesItsTexts) {
  const auto d = std::make_unique<document>();
  d->add(term_kind::words, " a < b & c > d ");
  d->add(term_kind::operation, " < ");
  d->add(term_kind::number, "0");
  d->end_line();
  EXPECT_EQ(mathml_of(*d),
            "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" "
            "display=\"block\"><semantics><mrow><mtext>\u00a0a &lt; b &amp; c "
            "&gt; d\u00a0</mtext><mo>&lt;</mo><mn>0</mn></mrow><annotation "
            "encoding=\"text/plain\"> a &lt; b &amp; c &gt; d  &lt; "
            "0</annotation></semantics></math>\n");
}

// A line cut within its structure, as a document past its room is, or
// with a term out of place, is still well-formed XML, its terms' text
// kept.
TEST(MathmlSolution, WritesACutLineWellFormed) {
  const auto d = std::make_unique<document>();
  const std::vector<std::vector<term_kind>> lines = {
      {term_kind::fraction_begin, term_kind::number, term_kind::fraction_bar,
       term_kind::root_begin, term_kind::number},
      {term_kind::fraction_begin, term_kind::number},
      {term_kind::open_bracket, term_kind::number, term_kind::power_begin,
       term_kind::open_group, term_kind::number},
      {term_kind::power_begin, term_kind::number, term_kind::power_end},
      {term_kind::number, term_kind::close_bracket, term_kind::fraction_bar,
       term_kind::number}};
  for (const auto &line : lines) {
    d->clear();
    for (const term_kind k : line)
      if (k == term_kind::number)
        d->add(k, "7");
      else
        d->add(k);
    d->end_line();
    const std::string mathml = mathml_of(*d);
    const std::vector<element> read = read_lines(mathml);
    ASSERT_EQ(read.size(), 1u) << mathml;
    std::size_t sevens = 0;
    for_each(read[0].children[0].children[0],
             [&](const element &e) { sevens += occurrences(e.text, "7"); });
    EXPECT_EQ(sevens, occurrences(ascii_lines(*d)[0], "7")) << mathml;
  }
}

// A buffer too small for the document is filled and cut, never overrun.
TEST(MathmlSolution, CutsWhatDoesNotFit) {
  const auto d = std::make_unique<document>();
  solve_into(*d, whole(2), whole(1), whole(-2), false);
  std::vector<char> room(120, '#');
  steps::mathml_buffer into{room.data(), 100, 0, false};
  steps::write_mathml(*d, into);
  EXPECT_TRUE(into.cut);
  EXPECT_EQ(into.used, 100u);
  EXPECT_EQ(std::string(room.data() + 100, 20), std::string(20, '#'));
  EXPECT_EQ(std::string(room.data(), 100), mathml_of(*d).substr(0, 100));
}

} // namespace
