// solution_reader: reads back a solution that --steps wrote and checks
// every equality in it exactly, with an evaluator of its own: numbers are
// sums of rational multiples of sqrt(n) and i*sqrt(n) (GMP's rationals),
// expressions polynomials in x over them. Each chain A = B = C must hold,
// a formula in letters (a, b, c, delta) giving with the values written
// last above it each value after it, delta named only once computed,
// each equation must be the equation's own (or, for the alternatives of
// "v", their product), each value after " ~ " the exact one rounded once,
// the answer the given roots in the order the working found them, the
// vertex W the point of the p and q found, and the parabola's forms the
// coefficients as typed, its product form a(x - x1)(x - x2) of the roots
// found. Every line is as a school writes it: no exponent of C's, no
// decimal under a root, no fraction without a short decimal beside a
// decimal, no real part of 0 before an imaginary one. Where a is 0, the
// linear equation's solution after the refusal: each operation applied to
// the line above giving the next, the root one of bx + c = 0, its numbers
// as the quadratic solution's, b and c in place as typed where short. For
// the test of --steps and its fuzz target: the first thing that does not
// hold is kept in `failure`.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace solution_reader {

inline std::string failure; // empty while everything holds

inline void expect(bool holds, const std::string &what) {
  if (!holds && failure.empty())
    failure = what;
}

// Numbers: sums of rational multiples of sqrt(n) and
// i*sqrt(n), n a positive integer; polynomials in x over them.

struct Term {
  mpz_class n;    // under the root, at least 1
  bool imaginary; // times i
  mpq_class coefficient;
};
using Value = std::vector<Term>;

inline mpz_class pow_of(unsigned long base, int exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), base, static_cast<unsigned long>(exponent));
  return power;
}

inline bool is_square(const mpz_class &n) {
  return mpz_perfect_square_p(n.get_mpz_t());
}

inline mpz_class root_of(const mpz_class &n) {
  mpz_class r;
  mpz_sqrt(r.get_mpz_t(), n.get_mpz_t());
  return r;
}

// Terms of one root merged, and none zero: sqrt(m) is a rational multiple
// of sqrt(n) exactly when m*n is a square, sqrt(m) = sqrt(mn)/n sqrt(n);
// roots of n free of squares are otherwise independent over the rationals.
inline Value normal(Value terms) {
  Value merged;
  for (Term t : terms) {
    if (t.n != 1 && is_square(t.n)) {
      t.coefficient *= mpq_class(root_of(t.n));
      t.n = 1;
    }
    bool placed = false;
    for (Term &m : merged)
      if (m.imaginary == t.imaginary && is_square(m.n * t.n)) {
        mpq_class ratio(root_of(m.n * t.n), m.n);
        ratio.canonicalize();
        m.coefficient += t.coefficient * ratio;
        placed = true;
        break;
      }
    if (!placed)
      merged.push_back(t);
  }
  Value result;
  for (const Term &m : merged)
    if (m.coefficient != 0)
      result.push_back(m);
  return result;
}

inline Value rational(const mpq_class &q) { return normal({{1, false, q}}); }

inline Value operator+(Value x, const Value &y) {
  x.insert(x.end(), y.begin(), y.end());
  return normal(x);
}
inline Value operator-(Value x) {
  for (Term &t : x)
    t.coefficient = -t.coefficient;
  return x;
}
inline Value operator-(const Value &x, const Value &y) { return x + -y; }
inline Value operator*(const Value &x, const Value &y) {
  Value product;
  for (const Term &s : x)
    for (const Term &t : y) {
      // sqrt(m) sqrt(n) = g sqrt(m/g n/g), g = gcd(m, n); i*i = -1.
      const mpz_class g = gcd(s.n, t.n);
      mpq_class c = s.coefficient * t.coefficient * mpq_class(g);
      if (s.imaginary && t.imaginary)
        c = -c;
      product.push_back({(s.n / g) * (t.n / g), s.imaginary != t.imaginary, c});
    }
  return normal(product);
}

inline bool is_rational(const Value &x) {
  return x.empty() || (x.size() == 1 && x[0].n == 1 && !x[0].imaginary);
}
inline mpq_class rational_part(const Value &x) {
  for (const Term &t : x)
    if (t.n == 1 && !t.imaginary)
      return t.coefficient;
  return 0;
}

// The real part and the imaginary part's value, each real.
inline Value real_part(const Value &x) {
  Value part;
  for (const Term &t : x)
    if (!t.imaginary)
      part.push_back(t);
  return part;
}
inline Value imaginary_part(const Value &x) {
  Value part;
  for (const Term &t : x)
    if (t.imaginary)
      part.push_back({t.n, false, t.coefficient});
  return part;
}

// The sign of a real value of at most one root besides its rational part.
inline int sign(const Value &x) {
  const mpq_class p = rational_part(x);
  Value rest = x - rational(p);
  expect(rest.size() <= 1, "more than one root in a value");
  if (rest.empty())
    return sgn(p);
  const mpq_class q = rest[0].coefficient;
  if (sgn(p) == sgn(q) || p == 0)
    return sgn(q);
  // p + q sqrt(n) with opposite signs: the larger square wins.
  const int c = cmp(p * p, q * q * mpq_class(rest[0].n));
  return c > 0 ? sgn(p) : sgn(q);
}

// sqrt(p/q) = sqrt(|p| q)/q, times i for a negative one.
inline Value square_root(const Value &x) {
  expect(is_rational(x), "a root of an irrational number");
  const mpq_class r = rational_part(x);
  if (r == 0)
    return {};
  return normal({{abs(r.get_num()) * r.get_den(), r < 0,
                  mpq_class(1) / mpq_class(r.get_den())}});
}

// A polynomial in x: its coefficients, lowest first.
using Polynomial = std::vector<Value>;

inline Polynomial trimmed(Polynomial p) {
  while (!p.empty() && p.back().empty())
    p.pop_back();
  return p;
}
inline Polynomial operator+(Polynomial x, const Polynomial &y) {
  if (x.size() < y.size())
    x.resize(y.size());
  for (std::size_t k = 0; k < y.size(); ++k)
    x[k] = x[k] + y[k];
  return trimmed(x);
}
inline Polynomial operator-(Polynomial x) {
  for (Value &v : x)
    v = -v;
  return x;
}
inline Polynomial operator-(const Polynomial &x, const Polynomial &y) {
  return x + -y;
}
inline Polynomial operator*(const Polynomial &x, const Polynomial &y) {
  Polynomial product(x.size() + y.size());
  for (std::size_t j = 0; j < x.size(); ++j)
    for (std::size_t k = 0; k < y.size(); ++k)
      product[j + k] = product[j + k] + x[j] * y[k];
  return trimmed(product);
}
inline Polynomial constant(const Value &v) { return trimmed({v}); }
inline bool is_constant(const Polynomial &p) { return p.size() <= 1; }
inline Value constant_value(const Polynomial &p) {
  return p.empty() ? Value{} : p[0];
}

// The letters of the formulas, a, b, c and delta, each with the value
// written last above; a letter not there has none yet.
using Names = std::map<std::string, Value>;

// Reads the program's notation: numbers (decimals with an exponent too),
// + - * / ^2, brackets, sqrt(...), i and x, the letters of `names`, a
// product also without "*" ("2x", "3i^2", "(1/3)(x - 1)", "4ac"). Fails
// the test on anything else.
class Reader {
public:
  explicit Reader(std::string text, const Names *names = nullptr)
      : text_(std::move(text)), names_(names) {}

  Polynomial whole() {
    Polynomial p = sum();
    skip_spaces();
    if (at_ < text_.size())
      fail("text after the expression");
    return p;
  }
  bool failed() const { return failed_; }

private:
  std::string text_;
  const Names *names_;
  std::size_t at_ = 0;
  bool failed_ = false;

  void fail(const std::string &why) {
    if (!failed_)
      expect(false, why + (" in: " + text_));
    failed_ = true;
    at_ = text_.size();
  }
  void skip_spaces() {
    while (at_ < text_.size() && text_[at_] == ' ')
      ++at_;
  }
  char peek() {
    skip_spaces();
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  bool take(const char *word) {
    skip_spaces();
    const std::size_t length = std::char_traits<char>::length(word);
    if (text_.compare(at_, length, word) != 0)
      return false;
    at_ += length;
    return true;
  }
  Polynomial sum() {
    Polynomial p = product();
    for (;;) {
      if (take("+"))
        p = p + product();
      else if (peek() == '-' && !failed_) {
        ++at_;
        p = p - product();
      } else
        return p;
    }
  }
  Polynomial product() {
    Polynomial p = unary();
    for (;;) {
      const char next = peek();
      if (next == '*') {
        ++at_;
        p = p * unary();
      } else if (next == '/') {
        ++at_;
        const Polynomial divisor = unary();
        if (!is_constant(divisor) || !is_rational(constant_value(divisor)) ||
            constant_value(divisor).empty()) {
          fail("a division by no nonzero rational");
          return p;
        }
        const mpq_class d = rational_part(constant_value(divisor));
        p = p * constant(rational(1 / d));
      } else if (next == 'x' || next == 'i' || next == '(' || next == 's' ||
                 next == 'a' || next == 'b' || next == 'c' || next == 'd') {
        p = p * power();
      } else {
        return p;
      }
    }
  }
  Polynomial unary() {
    if (take("-"))
      return -unary();
    return power();
  }
  // "^2", or a power of a number to an integer in brackets: "10^(-6)".
  Polynomial power() {
    Polynomial p = primary();
    if (take("^2"))
      return p * p;
    // As a pupil may type them, in the equation as typed.
    if (take("^1"))
      return p;
    if (take("^0"))
      return constant(rational(1));
    if (!take("^("))
      return p;
    const Polynomial exponent = sum();
    if (!take(")") || !is_constant(p) || !is_rational(constant_value(p)) ||
        constant_value(p).empty() || !is_constant(exponent) ||
        !is_rational(constant_value(exponent)) ||
        rational_part(constant_value(exponent)).get_den() != 1) {
      fail("a power that is not of a number to an integer");
      return {};
    }
    const mpq_class base = rational_part(constant_value(p));
    const long n = rational_part(constant_value(exponent)).get_num().get_si();
    mpz_class numerator, denominator;
    mpz_pow_ui(numerator.get_mpz_t(), base.get_num_mpz_t(),
               static_cast<unsigned long>(n < 0 ? -n : n));
    mpz_pow_ui(denominator.get_mpz_t(), base.get_den_mpz_t(),
               static_cast<unsigned long>(n < 0 ? -n : n));
    mpq_class raised = n < 0 ? mpq_class(denominator, numerator)
                             : mpq_class(numerator, denominator);
    raised.canonicalize();
    return constant(rational(raised));
  }
  Polynomial primary() {
    if (failed_)
      return {};
    if (take("sqrt(")) {
      const Polynomial inside = sum();
      if (!take(")") || !is_constant(inside))
        fail("a root that is not of a number");
      return constant(square_root(constant_value(inside)));
    }
    if (take("(")) {
      Polynomial p = sum();
      if (!take(")"))
        fail("no closing bracket");
      return p;
    }
    for (const char *letter : {"delta", "a", "b", "c"})
      if (take(letter)) {
        if (!names_ || names_->count(letter) == 0) {
          fail(std::string("a letter without a value above: ") + letter);
          return {};
        }
        return constant(names_->at(letter));
      }
    if (take("x"))
      return {Value{}, rational(1)};
    if (take("i"))
      return constant(normal({{1, true, 1}}));
    return constant(rational(number()));
  }
  // digits, a point and digits, an exponent: exactly.
  mpq_class number() {
    skip_spaces();
    const std::size_t start = at_;
    std::string digits;
    int point = 0;
    bool after_point = false;
    while (at_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[at_])) ||
            (text_[at_] == '.' && !after_point))) {
      if (text_[at_] == '.')
        after_point = true;
      else {
        digits += text_[at_];
        point -= after_point ? 1 : 0;
      }
      ++at_;
    }
    if (digits.empty()) {
      fail("no number");
      return 0;
    }
    if (at_ < text_.size() && text_[at_] == 'e') {
      ++at_;
      const std::size_t exponent_start = at_;
      if (at_ < text_.size() && (text_[at_] == '-' || text_[at_] == '+'))
        ++at_;
      while (at_ < text_.size() &&
             std::isdigit(static_cast<unsigned char>(text_[at_])))
        ++at_;
      point += std::stoi(text_.substr(exponent_start, at_ - exponent_start));
    }
    (void)start;
    mpq_class value{mpz_class(digits, 10)};
    mpz_class ten_power;
    mpz_ui_pow_ui(ten_power.get_mpz_t(), 10,
                  static_cast<unsigned long>(point < 0 ? -point : point));
    if (point < 0)
      value /= mpq_class(ten_power);
    else
      value *= mpq_class(ten_power);
    value.canonicalize();
    return value;
  }
};

inline Polynomial read(const std::string &text, const Names *names = nullptr) {
  return Reader(text, names).whole();
}

inline bool equal(const Polynomial &x, const Polynomial &y) {
  return trimmed(x - y).empty();
}

// Whether p is a nonzero multiple of q (rational coefficients); with
// `positive`, a positive one.
inline bool multiple_of(const Polynomial &p, const Polynomial &q,
                        bool positive = false) {
  const Polynomial tq = trimmed(q), tp = trimmed(p);
  if (tq.empty() || tp.size() != tq.size())
    return false;
  const Value &lead = tq.back();
  if (!is_rational(lead))
    return false;
  const Value factor = tp.back() * rational(1 / rational_part(lead));
  if (positive && (!is_rational(factor) || rational_part(factor) <= 0))
    return false;
  return equal(tp, tq * constant(factor));
}

inline std::vector<std::string> split(const std::string &text,
                                      const std::string &separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
       from = at + separator.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// "F = V1 = V2 ...", F a formula in letters: each V the value of F with
// the values written above.
inline void expect_formula(const std::vector<std::string> &sides,
                           const Names &names, const std::string &line) {
  const Polynomial formula = read(sides[0], &names);
  for (std::size_t k = 1; k < sides.size(); ++k)
    expect(equal(read(split(sides[k], " ~ ")[0]), formula),
           "a formula whose values do not give it: " + line);
}

inline bool starts_with(const std::string &text, const std::string &start) {
  return text.compare(0, start.size(), start) == 0;
}

// Whether `written`, a number of `digits` significant digits at most (its
// trailing zeros left out), is the real `value` rounded once: the value
// lies within half a unit of its last digit, or, where it is a power of
// ten, within half of the smaller unit below it.
inline bool rounds_to(const Value &value, const std::string &written,
                      int digits) {
  const mpq_class t = rational_part(constant_value(read(written)));
  if (t == 0)
    return value.empty();
  const mpq_class m = abs(t);
  mpq_class unit = 1; // 10^E <= m < 10^(E+1), unit = 10^E
  while (unit > m)
    unit /= 10;
  while (unit * 10 <= m)
    unit *= 10;
  mpq_class half = unit * 5;
  for (int k = 0; k < digits; ++k)
    half /= 10;
  const mpq_class below = m == unit ? half / 10 : half;
  const Value toward = sgn(t) < 0 ? -value : value; // near m
  return sign(toward - rational(m - below)) >= 0 &&
         sign(toward - rational(m + half)) <= 0;
}

// A value and what follows it after " ~ ": each part rounded to `digits`.
inline void expect_approximation(const Value &value, const std::string &text,
                                 int digits, const std::string &line) {
  if (!starts_with(text, "") || text.empty())
    return;
  if (text.back() != 'i') {
    expect(rounds_to(value, text, digits), "a value not rounded once: " + line);
    return;
  }
  // "R - Ii" or "R + Ii", with -R and I as written; "Ii" or "-Ii" where
  // the real part is 0.
  const std::size_t at = text.find(" ", 1);
  if (at == std::string::npos) {
    const bool minus = text[0] == '-';
    const Value im = imaginary_part(value);
    expect(real_part(value).empty(), "a real part left out: " + line);
    expect(rounds_to(minus ? -im : im,
                     text.substr(minus ? 1 : 0, text.size() - (minus ? 2 : 1)),
                     digits),
           "an imaginary part not rounded once: " + line);
    return;
  }
  const std::string real = text.substr(0, at);
  const bool minus = text[at + 1] == '-';
  const std::string imaginary = text.substr(at + 3, text.size() - at - 4);
  expect(rounds_to(real_part(value), real, digits),
         "a real part not rounded once: " + line);
  const Value im = imaginary_part(value);
  expect(rounds_to(minus ? -im : im, imaginary, digits),
         "an imaginary part not rounded once: " + line);
}

// "E ~ A": E's value, checked against A.
inline Value value_with_approximation(const std::string &text, int digits,
                                      const std::string &line) {
  const std::vector<std::string> parts = split(text, " ~ ");
  const Polynomial p = read(parts[0]);
  expect(is_constant(p), "a value with x: " + line);
  const Value v = constant_value(p);
  if (parts.size() > 1)
    expect_approximation(v, parts[1], digits, line);
  return v;
}

// The equation "L = R" (an operation after "|" left out) as L - R.
inline Polynomial equation_of(const std::string &text) {
  const std::string equation = text.substr(0, text.find(" | "));
  const std::vector<std::string> sides = split(equation, " = ");
  expect(sides.size() == 2, "no equation: " + text);
  return read(sides[0]) - read(sides.size() > 1 ? sides[1] : "0");
}

// The answer: the roots that --exact writes (`exact`), each value after
// " ~ " rounded once, in the order the working found them; by the
// formulas, as --exact names them, x1 and x2.
inline void expect_answer(const std::string &written, const std::string &exact,
                          const std::vector<Value> &found, bool by_formulas,
                          int digits, const std::string &line) {
  if (written == "brak rozwiazan" || exact == "brak rozwiazan") {
    expect(written == exact, line + " against " + exact);
    return expect(found.empty(), "no roots, though found: " + line);
  }
  const std::vector<std::string> parts = split(written, " v "),
                                 exact_parts = split(exact, " v ");
  expect(parts.size() == found.size() && parts.size() == exact_parts.size(),
         "not the roots found: " + line);
  std::vector<Value> values, exact_values;
  for (std::size_t k = 0;
       k < parts.size() && k < found.size() && k < exact_parts.size(); ++k) {
    const std::string name =
        found.size() == 1 ? "x = "
                          : (by_formulas ? k == 0 ? "x1 = " : "x2 = " : "x = ");
    expect(starts_with(parts[k], name), "a root named otherwise: " + line);
    if (by_formulas)
      expect(starts_with(exact_parts[k], name),
             "a root named otherwise than --exact names it: " + line);
    values.push_back(
        value_with_approximation(parts[k].substr(name.size()), digits, line));
    expect(equal(constant(values.back()), constant(found[k])),
           "not the root the working found there: " + line);
    const std::string &e = exact_parts[k];
    exact_values.push_back(
        constant_value(read(split(e.substr(e.find(" = ") + 3), " ~ ")[0])));
  }
  // By the formulas in --exact's order; otherwise in either.
  const auto same = [](const std::vector<Value> &x,
                       const std::vector<Value> &y) {
    if (x.size() != y.size())
      return false;
    for (std::size_t k = 0; k < x.size(); ++k)
      if (!equal(constant(x[k]), constant(y[k])))
        return false;
    return true;
  };
  std::vector<Value> swapped(exact_values.rbegin(), exact_values.rend());
  expect(same(values, exact_values) || (!by_formulas && same(values, swapped)),
         line + " against " + exact);
}

// Whether p/q is written by a decimal of at most 20 significant digits,
// as the program writes one where it can.
inline bool has_short_decimal(mpq_class q) {
  q.canonicalize();
  mpz_class d = q.get_den(), n = abs(q.get_num());
  int twos = 0, fives = 0;
  for (; d % 2 == 0; d /= 2)
    ++twos;
  for (; d % 5 == 0; d /= 5)
    ++fives;
  if (d != 1)
    return false;
  if (n == 0)
    return true;
  const int t = std::max(twos, fives);
  mpz_class scaled = n * pow_of(2, t - twos) * pow_of(5, t - fives);
  while (scaled % 10 == 0)
    scaled /= 10;
  return scaled.get_str().size() <= 20;
}

inline bool is_digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A line as a school writes it: no exponent of C's (digits, then "e-" or
// "e+"); no decimal under a root; no fraction without a short decimal
// beside a decimal, the values after " ~ " aside; no real part of 0 before
// an imaginary term ("0 - 0.8i").
inline void expect_school_notation(const std::string &line) {
  for (std::size_t k = 1; k + 1 < line.size(); ++k)
    if (line[k] == 'e' && is_digit(line[k - 1]) &&
        (line[k + 1] == '-' || line[k + 1] == '+'))
      return expect(false, "an exponent of C's: " + line);
  for (std::size_t at = line.find("sqrt("); at != std::string::npos;
       at = line.find("sqrt(", at + 1)) {
    std::size_t end = at + 5;
    for (int depth = 1; end < line.size() && depth > 0; ++end)
      depth += line[end] == '(' ? 1 : line[end] == ')' ? -1 : 0;
    if (line.substr(at, end - at).find('.') != std::string::npos)
      return expect(false, "a decimal under a root: " + line);
  }
  bool fraction = false, decimal = false;
  for (const std::string &part : split(line, " v ")) {
    const std::string exact = split(part, " ~ ")[0];
    for (std::size_t k = 0; k < exact.size(); ++k) {
      if (!is_digit(exact[k]) ||
          (k > 0 && (is_digit(exact[k - 1]) || exact[k - 1] == '.' ||
                     exact[k - 1] == ')')))
        continue;
      std::size_t end = k;
      while (end < exact.size() && is_digit(exact[end]))
        ++end;
      const std::string whole = exact.substr(k, end - k);
      if (end + 1 < exact.size() && exact[end] == '.' &&
          is_digit(exact[end + 1])) {
        decimal = true;
      } else if (end + 1 < exact.size() && exact[end] == '/' &&
                 is_digit(exact[end + 1])) {
        std::size_t below = end + 1;
        while (below < exact.size() && is_digit(exact[below]))
          ++below;
        const std::string denominator = exact.substr(end + 1, below - end - 1);
        if (below == exact.size() ||
            (exact[below] != '.' && exact[below] != '('))
          fraction = fraction || !has_short_decimal(mpq_class(
                                     mpz_class(whole), mpz_class(denominator)));
      }
    }
  }
  expect(!(fraction && decimal),
         "a fraction without a short decimal beside a decimal: " + line);
  for (const char *zero : {"0 - ", "0 + "})
    for (std::size_t at = line.find(zero); at != std::string::npos;
         at = line.find(zero, at + 1)) {
      if (at > 0 && (is_digit(line[at - 1]) || line[at - 1] == '.'))
        continue;
      const std::string next =
          line.substr(at + 4, line.find(' ', at + 4) - (at + 4));
      if (next.find('i') != std::string::npos)
        return expect(false, "a real part of 0 written: " + line);
    }
}

// The product form "A(x - R)(x - S)": no "- (-" nor "+ -", each factor
// in brackets x less one of the roots found, and the whole a(x - x1)(x -
// x2) of the roots found, a double one twice.
inline void expect_product_form(const std::string &form, const mpq_class &a,
                                const std::vector<Value> &found,
                                const std::string &line) {
  expect(form.find("- (-") == std::string::npos &&
             form.find("+ -") == std::string::npos,
         "a sign not turned: " + line);
  if (found.empty())
    return expect(false, "a product form without roots: " + line);
  Polynomial product = constant(rational(a));
  for (std::size_t k = 0; k < 2; ++k)
    product =
        product * Polynomial{-found[k < found.size() ? k : 0], rational(1)};
  expect(equal(read(form), product),
         "not a(x - x1)(x - x2) of the roots found: " + line);
  for (std::size_t at = 0; (at = form.find("(x ", at)) != std::string::npos;) {
    std::size_t end = at + 1;
    for (int depth = 1; end < form.size() && depth > 0; ++end)
      depth += form[end] == '(' ? 1 : form[end] == ')' ? -1 : 0;
    const Polynomial factor = read(form.substr(at, end - at));
    bool of_a_root = false;
    for (const Value &x : found)
      of_a_root = of_a_root || equal(factor, Polynomial{-x, rational(1)});
    expect(of_a_root, "a factor not of a root found: " + line);
    at = end;
  }
}

// Every line of one solution, read back; where not `whole`, the working
// of an inequality's roots alone, without its answer and its parabola.
inline void check_solution(const std::vector<std::string> &lines,
                           const mpq_class &ta, const mpq_class &tb,
                           const mpq_class &tc, const std::string &answer,
                           int digits, bool whole = true) {
  const Polynomial typed = trimmed({rational(tc), rational(tb), rational(ta)});
  Polynomial previous = typed, solved;
  mpq_class A, B, C;
  // No detour: one operation at most (the scaling, or for x^2 alone the
  // division by a), and no equation written again as it was.
  int operations = 0;
  std::vector<std::string> equations_written;
  Value delta;
  bool delta_known = false, answered = false;
  Names names; // the letters' values written last above
  // The roots as the working found them, in its order; whether by the
  // formulas of x1 and x2.
  std::vector<Value> found;
  bool by_formulas = false, viete = false;
  // The vertex: named, then p and q found, then written as a point.
  bool vertex_named = false, p_known = false, q_known = false,
       vertex_point = false;
  mpq_class vertex_p, vertex_q;
  // After an operation ("| *3", "| :2") the next equation is exactly the
  // one it gives.
  bool after_operation = false;
  for (const std::string &line : lines) {
    if (line.empty())
      continue;
    expect_school_notation(line);
    const bool operation_before = after_operation;
    after_operation = false;
    const bool is_operation = line.find(" | ") != std::string::npos;
    if (is_operation)
      expect(++operations <= 1, "a second operation: " + line);
    if (line.find(" = ") != std::string::npos && !is_operation &&
        !starts_with(line, "a = ")) {
      const std::string equation =
          starts_with(line, "Rownanie: ") ? line.substr(10) : line;
      expect(std::find(equations_written.begin(), equations_written.end(),
                       equation) == equations_written.end(),
             "a line written again: " + line);
      equations_written.push_back(equation);
    }
    // delta named only where it was computed, of the function the lines
    // are about
    if (line.find("delta") != std::string::npos &&
        !starts_with(line, "delta = b^2 - 4ac = "))
      expect(names.count("delta") != 0,
             "delta named where it was not computed: " + line);
    if (starts_with(line, "Rownanie: ")) {
      previous = equation_of(line.substr(10));
      expect(equal(previous, typed), line);
    } else if (line.find(" | *") != std::string::npos ||
               line.find(" | :") != std::string::npos) {
      // An operation, then the equation it gives (or, for x^2 alone, the
      // equation of the method).
      const Polynomial here = equation_of(line);
      expect(multiple_of(here, typed), line);
      if (operation_before) {
        expect(equal(here, previous), line);
      }
      const std::string operation = line.substr(line.find(" | ") + 3);
      const mpq_class by =
          rational_part(constant_value(read(operation.substr(1))));
      previous = operation[0] == '*' ? here * constant(rational(by))
                                     : here * constant(rational(1 / by));
      after_operation = true;
    } else if (starts_with(line, "a = ")) {
      const std::vector<std::string> parts = split(line, ", ");
      const mpq_class *const values[] = {&A, &B, &C};
      mpq_class *const set[] = {&A, &B, &C};
      for (int k = 0; k < 3; ++k)
        *set[k] = rational_part(constant_value(read(parts[k].substr(4))));
      solved = trimmed({rational(C), rational(B), rational(A)});
      if (B == 0) { // x^2 alone: of the coefficients as typed
        expect(A == ta && C == tc, line);
      } else { // the least integers
        for (const mpq_class *v : values)
          expect(v->get_den() == 1, line);
        const mpz_class common =
            gcd(gcd(A.get_num(), B.get_num()), C.get_num());
        expect(common == 1, line);
        expect(multiple_of(solved, typed, true), line);
      }
      names = {{"a", rational(A)}, {"b", rational(B)}, {"c", rational(C)}};
    } else if (starts_with(line, "Dla funkcji y = ")) {
      // The function that the formulas below are about, and its a, b, c.
      const std::vector<std::string> parts = split(line.substr(16), ": ");
      expect(parts.size() == 2, line);
      expect(equal(read(parts[0]), typed), line);
      names.clear(); // delta too, which was of another function
      for (const std::string &part : split(parts.back(), ", ")) {
        const std::string letter = part.substr(0, 1);
        names[letter] = constant_value(read(part.substr(4)));
      }
      expect(equal(typed, trimmed({names["c"], names["b"], names["a"]})), line);
    } else if (starts_with(line, "delta = b^2 - 4ac = ")) {
      const std::vector<std::string> sides = split(line.substr(20), " = ");
      delta = rational(mpq_class(B * B - 4 * A * C));
      delta_known = true;
      for (const std::string &side : sides)
        expect(equal(read(side), constant(delta)), line);
      expect_formula(split(line.substr(8), " = "), names, line);
      names["delta"] = delta;
    } else if (starts_with(line, "delta > 0") ||
               starts_with(line, "delta = 0") ||
               starts_with(line, "delta < 0")) {
      expect(delta_known, line);
      const int s = sign(delta);
      expect((line[6] == '>' ? 1 : line[6] == '<' ? -1 : 0) == s, line);
    } else if (starts_with(line, "delta = ")) { // delta = D = Ni^2
      for (const std::string &side : split(line.substr(8), " = "))
        expect(equal(read(side), constant(delta)), line);
      expect_formula(split(line, " = "), names, line);
    } else if (starts_with(line, "sqrt(delta) = ")) {
      const std::vector<std::string> sides = split(line.substr(14), " = ");
      for (const std::string &side : sides) {
        const Value v = constant_value(read(side));
        expect(equal(constant(v * v), constant(delta)), line);
        expect(equal(read(side), read(sides[0])), line);
      }
      expect_formula(split(line, " = "), names, line);
    } else if (starts_with(line, "x1 = (-b - sqrt(delta))/(2a) = ") ||
               starts_with(line, "x2 = (-b + sqrt(delta))/(2a) = ")) {
      const int s = line[1] == '1' ? -1 : 1;
      const Value root_of_delta = square_root(delta);
      const Value exact =
          (rational(mpq_class(-B)) + (s < 0 ? -root_of_delta : root_of_delta)) *
          rational(mpq_class(1, 2) / mpq_class(A));
      for (const std::string &side : split(line.substr(31), " = ")) {
        const Value v = value_with_approximation(side, digits, line);
        expect(equal(constant(v), constant(exact)), line);
      }
      expect_formula(split(line.substr(5), " = "), names, line);
      if (s < 0)
        found.clear();
      found.push_back(exact);
      by_formulas = true;
    } else if (starts_with(line, "x0 = -b/(2a) = ")) {
      const Value exact = rational(mpq_class(-B) / (2 * mpq_class(A)));
      for (const std::string &side : split(line.substr(15), " = "))
        expect(equal(constant(value_with_approximation(side, digits, line)),
                     constant(exact)),
               line);
      expect_formula(split(line.substr(5), " = "), names, line);
      found = {exact};
    } else if (starts_with(line, "Kwadrat liczby rzeczywistej")) {
      expect(sgn(-C * A) < 0, line);
    } else if (starts_with(line, "Wzory Viete'a")) {
      // Of the roots found: their sum and product, the formulas' values
      // those above; a double root counted twice.
      const bool twice = starts_with(line, "Wzory Viete'a (x1 = x2): ");
      expect(twice == (found.size() == 1) && !found.empty(), line);
      const std::vector<std::string> halves =
          split(line.substr(line.find(": ") + 2), ", x1*x2 = ");
      if (halves.size() != 2 || found.empty())
        return expect(false, line);
      const Value x1 = found[0], x2 = twice ? found[0] : found.back();
      const std::vector<std::string> sum = split(halves[0], " = "),
                                     product = split(halves[1], " = ");
      expect(sum.size() > 2 && sum[0] == "x1 + x2" && sum[1] == "-b/a" &&
                 product.size() > 1 && product[0] == "c/a",
             line);
      expect_formula({sum.begin() + 1, sum.end()}, names, line);
      expect_formula(product, names, line);
      expect(equal(read(sum.back()), constant(x1 + x2)) &&
                 equal(read(product.back()), constant(x1 * x2)),
             "Viete's formulas not of the roots found: " + line);
      viete = true;
    } else if (starts_with(line, "Odpowiedz: ")) {
      // Viete's formulas where the roots are real.
      expect(viete == (!found.empty() && imaginary_part(found[0]).empty()),
             "Viete's formulas where there are real roots only: " + line);
      expect_answer(line.substr(11), answer, found, by_formulas, digits, line);
      answered = true;
    } else if (line == "Wierzcholek paraboli: W = (p, q)") {
      vertex_named = true;
    } else if (starts_with(line, "p = ") || starts_with(line, "q = ")) {
      // "p = -b/(2a) = ...", "q = -delta/(4a) = ..." or "q = f(p) = f(P)
      // = ...", the formula's values those above it; the vertex's.
      expect(vertex_named, line);
      std::vector<std::string> sides = split(line, " = ");
      const bool is_p = line[0] == 'p';
      if (sides.size() < 3)
        return expect(false, line);
      const mpq_class value = rational_part(constant_value(read(sides.back())));
      if (is_p) {
        expect(sides[1] == "-b/(2a)", line);
        expect(value == -tb / (2 * ta), line);
        vertex_p = value;
        p_known = true;
      } else {
        expect(p_known, line);
        expect(value == ta * vertex_p * vertex_p + tb * vertex_p + tc, line);
        q_known = true;
        vertex_q = value;
        if (sides[1] == "f(p)") {
          // f(P), P the p above, then values of a*P^2 + b*P + c
          expect(sides.size() > 3 && starts_with(sides[2], "f(") &&
                     sides[2].back() == ')',
                 line);
          const mpq_class at = rational_part(
              constant_value(read(sides[2].substr(2, sides[2].size() - 3))));
          expect(at == vertex_p, line);
          const Value P = rational(at);
          const Value f = names["a"] * P * P + names["b"] * P + names["c"];
          for (std::size_t k = 3; k < sides.size(); ++k)
            expect(equal(read(sides[k]), constant(f)), line);
        } else {
          expect(sides[1] == "-delta/(4a)", line);
        }
      }
      expect_formula(
          {sides.begin() + 1 + (sides[1] == "f(p)" ? 2 : 0), sides.end()},
          names, line);
    } else if (starts_with(line, "W = (")) {
      // The vertex as the point of the p and q above.
      expect(p_known && q_known && line.back() == ')', line);
      const std::vector<std::string> coordinates =
          split(line.substr(5, line.size() - 6), ", ");
      expect(coordinates.size() == 2, line);
      if (coordinates.size() == 2) {
        expect(
            rational_part(constant_value(read(coordinates[0]))) == vertex_p &&
                rational_part(constant_value(read(coordinates[1]))) == vertex_q,
            line);
      }
      vertex_point = true;
    } else if (starts_with(line, "Postac kanoniczna: y = ")) {
      expect(equal(read(line.substr(23)), typed), line);
    } else if (starts_with(line, "Postac iloczynowa: ")) {
      const std::string form = line.substr(19);
      if (form == "nie istnieje, bo delta < 0")
        expect(sign(names["delta"]) < 0, line);
      else if (form == "nie istnieje, bo rownanie nie ma rozwiazan "
                       "rzeczywistych")
        expect(tb * tb - 4 * ta * tc < 0, line);
      else
        expect_product_form(form.substr(4), ta, found, line);
      expect(found.empty() == starts_with(form, "nie istnieje"),
             "a product form where roots were found only: " + line);
    } else if (line.find(" v ") != std::string::npos) {
      // Alternatives: the product of their equations is the equation's.
      Polynomial product = constant(rational(1));
      std::vector<Value> roots;
      for (const std::string &part : split(line, " v ")) {
        if (starts_with(part, "x = "))
          roots.push_back(
              constant_value(read(split(part, " ~ ")[0].substr(4))));
        const std::vector<std::string> sides = split(part, " ~ ");
        product = product * equation_of(sides[0]);
        if (sides.size() > 1) {
          const Polynomial side = read(split(sides[0], " = ")[1]);
          expect_approximation(constant_value(side), sides[1], digits, line);
        }
      }
      expect(multiple_of(product, solved), line);
      if (roots.size() == split(line, " v ").size())
        found = roots;
    } else if (line.find(" = ") != std::string::npos) {
      // An equation of the method: the one solved, or for a double root
      // of 0, x = 0 whose square it is.
      const Polynomial p = equation_of(line);
      const Polynomial &own = solved.empty() ? typed : solved;
      expect(multiple_of(p, own) || multiple_of(p * p, own), line);
      if (starts_with(line, "x = "))
        found = {constant_value(read(line.substr(4)))};
      if (operation_before)
        expect(equal(p, previous), line);
    } else {
      expect(false, "a line the reader does not know: " + line);
    }
  }
  if (!whole)
    return;
  expect(answered, "no answer line");
  expect(vertex_point, "no vertex as a point");
}

// Every p/q written in lowest terms, over more than 1.
inline void expect_fractions_in_lowest_terms(const std::string &line) {
  for (std::size_t at = 1; at < line.size(); ++at) {
    if (line[at] != '/' || !is_digit(line[at - 1]))
      continue;
    std::size_t from = at, to = at + 1;
    while (from > 0 && is_digit(line[from - 1]))
      --from;
    while (to < line.size() && is_digit(line[to]))
      ++to;
    if (to == at + 1 || (from > 0 && line[from - 1] == '.'))
      continue; // not an integer over an integer
    const mpz_class p(line.substr(from, at - from)),
        q(line.substr(at + 1, to - at - 1));
    expect(gcd(p, q) == 1 && q > 1, "a fraction not in lowest terms: " + line);
  }
}

// The decimal of |q| in place, all its places written: "0.00001", "2.5";
// q has a short decimal.
inline std::string decimal_in_place(const mpq_class &q) {
  int places = 0;
  mpq_class scaled = abs(q);
  for (; scaled.get_den() != 1; ++places)
    scaled *= 10;
  std::string digits = scaled.get_num().get_str();
  if (digits.size() <= static_cast<std::size_t>(places))
    digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0)
    digits.insert(digits.size() - places, ".");
  return digits;
}

// Whether `text` stands in `line` as a number of its own, no digit or
// point on either side.
inline bool has_number(const std::string &line, const std::string &text) {
  for (std::size_t at = line.find(text); at != std::string::npos;
       at = line.find(text, at + 1)) {
    const std::size_t end = at + text.size();
    if ((at == 0 || (!is_digit(line[at - 1]) && line[at - 1] != '.')) &&
        (end == line.size() || (!is_digit(line[end]) && line[end] != '.')))
      return true;
  }
  return false;
}

// The coefficients `typed` as typed in a piece of a line of the linear
// solution that writes them, where the line has decimals (neither b nor c
// without a short one): in place where the decimal has at most 12 places
// or is at least 10^-4, otherwise as a power of ten.
inline void expect_typed_in_place(const std::string &piece,
                                  std::initializer_list<mpq_class> typed_values,
                                  const mpq_class &tb, const mpq_class &tc,
                                  const std::string &line) {
  if (!has_short_decimal(tb) || !has_short_decimal(tc))
    return;
  const mpq_class places_limit(mpz_class(1), pow_of(10, 12));
  for (const mpq_class &typed : typed_values) {
    if (typed.get_den() == 1)
      continue;
    const bool in_place = abs(typed) >= mpq_class(1, 10000) ||
                          mpq_class(typed / places_limit).get_den() == 1;
    const std::string text = decimal_in_place(typed);
    if (in_place)
      expect(has_number(piece, text),
             "a typed coefficient not in place as typed: " + line);
    else
      expect(!has_number(piece, text) &&
                 piece.find("10^(") != std::string::npos,
             "a typed coefficient of many places not a power of ten: " + line);
  }
}

// A computed value written as a school writes it: a decimal in place from
// 10^-4 on, a power of ten below it, p/q where it has no short decimal.
inline void expect_computed(const std::string &written, const mpq_class &value,
                            const std::string &line) {
  if (value.get_den() == 1)
    return;
  if (!has_short_decimal(value))
    return expect(written.find('/') != std::string::npos &&
                      written.find('.') == std::string::npos,
                  "a value without a short decimal not p/q: " + line);
  if (abs(value) >= mpq_class(1, 10000))
    expect(written == (value < 0 ? "-" : "") + decimal_in_place(value),
           "a computed value not in place: " + line);
  else
    expect(written.find("10^(") != std::string::npos &&
               written.find('/') == std::string::npos,
           "a computed value below 10^-4 not a power of ten: " + line);
}

// A solution of bx + c = 0 (a is 0) as its lines, the refusal before
// them left out and the end of the last one kept: the equation as typed;
// at most one operation ("| :2", "| *(-1)"), on the equation above it,
// giving the next line; the root x = V, bV + c = 0, or for b = 0 the
// sentence c = 0, false or true; then a blank line and the answer, the
// root as the working wrote it last. Its numbers are the quadratic
// solution's: every line as a school writes it, b and c as typed where
// short, and the root in place, as a power of ten or p/q.
inline void check_linear_solution(const std::vector<std::string> &lines,
                                  const mpq_class &tb, const mpq_class &tc) {
  const std::size_t count = lines.size();
  if (count < 4 || !lines[count - 1].empty() || !lines[count - 3].empty() ||
      !starts_with(lines[0], "Rownanie: ") ||
      !starts_with(lines[count - 2], "Odpowiedz: "))
    return expect(false, "not the equation, the working, a blank line and "
                         "the answer");
  const Polynomial typed = trimmed({rational(tc), rational(tb)});
  Polynomial previous = typed;
  std::vector<std::string> equations_written;
  std::string root; // the root as the working wrote it last
  bool after_operation = false, sentence = false;
  mpq_class by = 1; // the operation's, as a factor
  for (std::size_t k = 0; k + 3 < count; ++k) {
    const std::string line = k == 0 ? lines[0].substr(10) : lines[k];
    expect_school_notation(line);
    expect_fractions_in_lowest_terms(line);
    if (line == "Zdanie falszywe, wiec rownanie jest sprzeczne.") {
      expect(tb == 0 && tc != 0, "not a false sentence: " + line);
      sentence = true;
      continue;
    }
    if (line ==
        "Zdanie prawdziwe dla kazdego x, wiec rownanie jest tozsamosciowe.") {
      expect(tb == 0 && tc == 0, "not a true sentence: " + line);
      sentence = true;
      continue;
    }
    const std::string equation = line.substr(0, line.find(" | "));
    expect(std::find(equations_written.begin(), equations_written.end(),
                     equation) == equations_written.end(),
           "an equation written again: " + line);
    equations_written.push_back(equation);
    const Polynomial here = equation_of(line);
    if (after_operation) // what the operation above gives
      expect(equal(here, previous * constant(rational(by))),
             "not what the operation gives: " + line);
    else // the one typed, rearranged, or x = 0 at sight from bx = 0
      expect(equal(here, previous) || (tc == 0 && multiple_of(here, typed)),
             "not the equation above: " + line);
    previous = here;
    after_operation = line.find(" | ") != std::string::npos;
    if (after_operation) {
      expect(k > 0 && equations_written.size() == 2,
             "an operation, or one more: " + line);
      const std::string text = line.substr(line.find(" | ") + 3);
      const Polynomial factor = read(text.substr(1));
      const mpq_class value = rational_part(constant_value(factor));
      expect((text[0] == '*' || text[0] == ':') && is_constant(factor) &&
                 value != 0,
             "an operation by no nonzero number: " + line);
      by = value == 0 ? mpq_class(1) : text[0] == ':' ? 1 / value : value;
      expect_typed_in_place(equation, {tb, tc}, tb, tc, line);
      if (text[0] == ':') // by b as typed
        expect_typed_in_place(text, {tb}, tb, tc, line);
    } else if (starts_with(line, "x = ")) {
      root = line.substr(4);
      const mpq_class x = rational_part(constant_value(read(root)));
      expect(tb * x + tc == 0, "not a root: " + line);
      expect_computed(root, x, line);
    } else {
      expect(k == 0, "a line the reader does not know: " + line);
      expect_typed_in_place(line, {tb, tc}, tb, tc, line);
    }
  }
  expect(!after_operation, "an operation with no line after it");
  const std::string answer = lines[count - 2].substr(11);
  if (tb != 0)
    expect(!root.empty() && answer == "x = " + root,
           "not the root the working found: " + answer);
  else
    expect(sentence &&
               answer == (tc == 0 ? "kazda liczba rzeczywista jest rozwiazaniem"
                                  : "brak rozwiazan"),
           "not the answer of c = 0: " + answer);
}

// An inequality's relations, and each with its sides exchanged.
inline const char *const relations[] = {" <= ", " >= ", " < ", " > "};

inline std::string flipped(const std::string &relation) {
  return relation == " < "    ? " > "
         : relation == " > "  ? " < "
         : relation == " <= " ? " >= "
                              : " <= ";
}

// "L r R" (an operation after " | " left out): L - R, and r.
inline Polynomial inequality_of(const std::string &text,
                                std::string &relation) {
  const std::string inequality = text.substr(0, text.find(" | "));
  for (const char *r : relations) {
    const std::vector<std::string> sides = split(inequality, r);
    if (sides.size() == 2) {
      relation = r;
      return read(sides[0]) - read(sides[1]);
    }
  }
  relation.clear();
  expect(false, "no inequality: " + text);
  return {};
}

// An inequality's solution, read back: "Nierownosc: L r R" of the typed
// sides' difference and relation; each line after it the one before with
// both sides times a number, 1 where terms only moved, that of the
// operation at the right of the line before where there is one: the same
// relation for a positive number, the one turned for a negative one, and
// then, and only then, the line that says so. For degree 2 the working of
// the roots of the last line's equation (as check_solution() reads it)
// and the direction of the parabola's arms of its a; for degree 1 x alone
// at last; for degree 0 the sentence, true or false. Returns the answer,
// the text after "Odpowiedz: ", whose set the caller checks.
inline std::string
check_inequality_solution(const std::vector<std::string> &lines,
                          const Polynomial &typed,
                          const std::string &typed_relation, int digits) {
  const std::size_t count = lines.size();
  if (count < 3 || !starts_with(lines[0], "Nierownosc: ") ||
      !starts_with(lines[count - 1], "Odpowiedz: ") ||
      !lines[count - 2].empty()) {
    expect(false, "not the inequality, its working and the answer");
    return "";
  }
  std::string relation;
  Polynomial previous = inequality_of(lines[0].substr(12), relation);
  expect(equal(previous, typed) && relation == typed_relation,
         "not the inequality typed: " + lines[0]);
  mpq_class by = 1; // the operation at the right of the line before
  bool turn_due = false, operation_before = false;
  char operation_sign = 0;
  std::size_t k = 1;
  for (; k + 2 < count; ++k) {
    const std::string &line = lines[k];
    if (line.empty() || starts_with(line, "Zdanie "))
      break;
    expect_school_notation(line);
    expect_fractions_in_lowest_terms(line);
    if (line == "Mnozymy przez liczbe ujemna, wiec zmieniamy zwrot "
                "nierownosci." ||
        line == "Dzielimy przez liczbe ujemna, wiec zmieniamy zwrot "
                "nierownosci.") {
      expect(turn_due, "a turn said where there was none: " + line);
      expect((line[0] == 'M') == (operation_sign == '*'),
             "multiplied and divided mixed up: " + line);
      turn_due = false;
      continue;
    }
    expect(!turn_due, "a turned relation not said: " + line);
    std::string here_relation;
    const Polynomial here = inequality_of(line, here_relation);
    // 0 r 0 stays itself; otherwise the leading coefficients' ratio.
    const mpq_class factor =
        previous.empty() || here.empty()
            ? mpq_class(1)
            : rational_part(here.back()) / rational_part(previous.back());
    expect(here.size() == previous.size() &&
               equal(here, previous * constant(rational(factor))),
           "not an equivalence of the line before: " + line);
    expect(factor == (operation_before ? by : mpq_class(1)),
           "not what the operation gives: " + line);
    expect(here_relation == (factor < 0 ? flipped(relation) : relation),
           factor < 0 ? "no turn by a negative number: " + line
                      : "a turn by a positive number: " + line);
    turn_due = factor < 0;
    previous = here;
    relation = here_relation;
    operation_before = line.find(" | ") != std::string::npos;
    if (operation_before) {
      const std::string text = line.substr(line.find(" | ") + 3);
      const mpq_class value =
          rational_part(constant_value(read(text.substr(1))));
      expect((text[0] == '*' || text[0] == ':') && value != 0,
             "an operation by no nonzero number: " + line);
      by = value == 0 ? mpq_class(1) : text[0] == ':' ? 1 / value : value;
      operation_sign = text[0];
    }
  }
  expect(!turn_due, "a turned relation not said at the end");
  expect(!operation_before, "an operation with no line after it");
  const std::size_t degree = previous.empty() ? 0 : previous.size() - 1;
  if (degree == 2) {
    // A blank line, the working of the roots, the arms.
    std::vector<std::string> working;
    for (++k; k + 3 < count; ++k)
      working.push_back(lines[k]);
    const mpq_class A = rational_part(previous[2]),
                    B = rational_part(previous[1]),
                    C = rational_part(previous[0]);
    expect(!working.empty() && starts_with(working[0], "Rownanie: "),
           "no equation of the roots");
    check_solution(working, A, B, C, "", digits, false);
    expect(lines[count - 3] ==
               (A > 0 ? "a > 0, wiec ramiona paraboli skierowane sa w gore."
                      : "a < 0, wiec ramiona paraboli skierowane sa w dol."),
           "not the arms of a = " + A.get_str() + ": " + lines[count - 3]);
  } else if (degree == 1) {
    expect(k + 2 == count, "more after x alone: " + lines[k]);
    expect(rational_part(previous[1]) == 1, "x not alone at last");
  } else {
    const int s = previous.empty() ? 0 : sgn(rational_part(previous[0]));
    const bool holds = relation == " < "    ? s < 0
                       : relation == " > "  ? s > 0
                       : relation == " <= " ? s <= 0
                                            : s >= 0;
    expect(k + 3 == count &&
               lines[k] == (holds ? "Zdanie prawdziwe dla kazdego x."
                                  : "Zdanie falszywe dla kazdego x."),
           "not the sentence of the constant: " + lines[k]);
  }
  return lines[count - 1].substr(11);
}

} // namespace solution_reader
