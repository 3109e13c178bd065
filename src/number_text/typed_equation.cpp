// typed_equation: the reader of an equation as typed, by recursive
// descent over its grammar:
//   equation = side relation side
//   side     = product { ("+" | "-") product }
//   product  = [sign] factor { ("*" | "·" | "/") [sign] factor | factor }
//   factor   = (number | "x" | "(" side ")") [("^" digits) | "²" | "¹"]
// where a factor without an operator before it (2x, x(x - 3)) begins with
// x or a bracket, and spaces may stand between any two of these. Each
// product is multiplied out as it is read; a term whose degree passes 2
// keeps only its degree, so that the refusal can name it.
#include "number_text/typed_equation.h"

#include "arithmetic/exact_fractions.h"
#include "number_text/exact_reader.h"

#include <algorithm>
#include <cstring>

namespace typed {
namespace {

using exact::integer;
using exact::rational;

// Every number read or computed is a fraction of two integers below
// 2^7320, as a coefficient within the exact reader's limits is: then the
// products and sums of two stay far within an integer's capacity, and
// the normal form is one that the exact solver takes.
constexpr int most_bits = 7320;

bool within_limits(const rational &x) {
  return x.numerator.bit_length() <= most_bits &&
         x.denominator.bit_length() <= most_bits;
}

bool within_limits(const polynomial &p) {
  return within_limits(p.x2) && within_limits(p.x1) && within_limits(p.x0);
}

void set_constant(polynomial &p, const rational &value) {
  p.x2 = p.x1 = {integer::zero(), integer::of(1)};
  p.x0 = value;
}

void set_x(polynomial &p) {
  set_constant(p, {integer::zero(), integer::of(1)});
  p.x1 = {integer::of(1), integer::of(1)};
}

// The degree of a polynomial; -1 for zero.
int degree_of(const polynomial &p) {
  return !p.x2.is_zero() ? 2 : !p.x1.is_zero() ? 1 : !p.x0.is_zero() ? 0 : -1;
}

void negate(polynomial &p) {
  for (rational *c : {&p.x2, &p.x1, &p.x0})
    c->numerator = -c->numerator;
}

// into += p, or into -= p.
[[gnu::noinline]] void add(polynomial &into, const polynomial &p,
                           bool subtract) {
  const rational *const from[] = {&p.x2, &p.x1, &p.x0};
  rational *const to[] = {&into.x2, &into.x1, &into.x0};
  for (int i = 0; i < 3; ++i) {
    rational term = *from[i];
    if (subtract)
      term.numerator = -term.numerator;
    *to[i] = exact::sum(*to[i], term);
  }
}

// into *= by, where the product's degree is at most 2; `scratch` holds it
// while it is formed.
[[gnu::noinline]] void multiply(polynomial &into, const polynomial &by,
                                polynomial &scratch) {
  const rational *const p[] = {&into.x0, &into.x1, &into.x2};
  const rational *const q[] = {&by.x0, &by.x1, &by.x2};
  rational *const out[] = {&scratch.x0, &scratch.x1, &scratch.x2};
  for (int k = 0; k < 3; ++k) {
    *out[k] = {integer::zero(), integer::of(1)};
    for (int i = 0; i <= k; ++i)
      if (!p[i]->is_zero() && !q[k - i]->is_zero())
        *out[k] = exact::sum(*out[k], exact::product(*p[i], *q[k - i]));
  }
  into = scratch;
}

// into /= divisor, a nonzero number.
[[gnu::noinline]] void divide(polynomial &into, const rational &divisor) {
  const rational inverse =
      exact::lowest(divisor.denominator, divisor.numerator);
  for (rational *c : {&into.x2, &into.x1, &into.x0})
    *c = exact::product(*c, inverse);
}

bool is_letter(int byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// A number's text, where a decimal comma is its point.
struct comma_text : memory_text {
  int peek() const {
    const int byte = memory_text::peek();
    return byte == ',' ? '.' : byte;
  }
};

// The bytes of the signs beyond ASCII, in UTF-8.
constexpr char less_or_equal_sign[] = "\xE2\x89\xA4";    // ≤
constexpr char greater_or_equal_sign[] = "\xE2\x89\xA5"; // ≥
constexpr char middle_dot[] = "\xC2\xB7";                // ·
constexpr char superscript_one[] = "\xC2\xB9";           // ¹
constexpr char superscript_two[] = "\xC2\xB2";           // ²
constexpr char superscript_three[] = "\xC2\xB3";         // ³
constexpr char superscript_four_to_nine[] = "\xE2\x81";  // ⁴ to ⁹: B4 to B9

// The relation that the bytes at `at` begin with, and its length; 0
// where none does.
std::size_t relation_at(const char *at, const char *end, relation &sign) {
  const auto starts = [&](const char *bytes, std::size_t length) {
    return static_cast<std::size_t>(end - at) >= length &&
           std::equal(bytes, bytes + length, at);
  };
  if (starts("<=", 2) || starts(less_or_equal_sign, 3)) {
    sign = relation::less_or_equal;
    return *at == '<' ? 2 : 3;
  }
  if (starts(">=", 2) || starts(greater_or_equal_sign, 3)) {
    sign = relation::greater_or_equal;
    return *at == '>' ? 2 : 3;
  }
  if (at == end || (*at != '=' && *at != '<' && *at != '>'))
    return 0;
  sign = *at == '='   ? relation::equal
         : *at == '<' ? relation::less
                      : relation::greater;
  return 1;
}

class reader {
public:
  reader(const char *text, std::size_t length, reading_room &room)
      : begin(text), end(text + length), next(text), room(room) {}

  refusal read(equation &into) {
    int degree;
    skip_spaces();
    if (!side(0, degree))
      return found;
    into.left = room.sums[0];
    skip_spaces();
    std::size_t length = relation_at(next, end, into.sign);
    if (length == 0)
      return refused_here(next == end     ? fault::no_relation
                          : peek() == ')' ? fault::unopened_bracket
                                          : fault::unexpected);
    const char *const relation_sign = next;
    next += length;
    skip_spaces();
    relation other;
    if (relation_at(next, end, other) != 0)
      return refused_here(fault::second_relation);
    if (!side(0, degree))
      return found;
    into.right = room.sums[0];
    if (relation_at(next, end, other) != 0)
      return refused_here(fault::second_relation);
    if (next != end)
      return refused_here(peek() == ')' ? fault::unopened_bracket
                                        : fault::unexpected);
    if (highest_degree > 2)
      return {fault::degree_above_two, offset(highest_at), highest_degree};
    if (!within_limits(normal_form(into)))
      return {fault::out_of_range, offset(relation_sign), 0};
    return {fault::none, 0, 0};
  }

private:
  const char *const begin, *const end;
  const char *next;
  reading_room &room;
  refusal found = {fault::none, 0, 0};
  // The highest degree of a term beyond 2, and where its product passed 2.
  int highest_degree = 0;
  const char *highest_at = nullptr;

  std::size_t offset(const char *at) const {
    return static_cast<std::size_t>(at - begin);
  }
  refusal refused_here(fault what) { return refuse(what, next), found; }
  bool refuse(fault what, const char *at) {
    found = {what, offset(at), 0};
    return false;
  }
  bool refuse_here(fault what) { return refuse(what, next); }
  bool out_of_range_at(const polynomial &p, const char *at) {
    return within_limits(p) || refuse(fault::out_of_range, at);
  }

  int peek() const {
    return next < end ? static_cast<unsigned char>(*next) : no_byte;
  }
  bool at(const char *bytes) const {
    const std::size_t length = std::strlen(bytes);
    return static_cast<std::size_t>(end - next) >= length &&
           std::equal(bytes, bytes + length, next);
  }
  void skip_spaces() {
    while (is_space(peek()))
      ++next;
  }
  // A sign, taken, and whether it is "-".
  bool sign_taken(bool &negative) {
    negative = peek() == '-';
    if (peek() != '-' && peek() != '+')
      return false;
    ++next;
    skip_spaces();
    return true;
  }

  // A degree beyond 2 where `at` took a term there.
  void degree_passed(int degree, const char *at) {
    if (highest_degree < 3)
      highest_at = at;
    highest_degree = std::max(highest_degree, degree);
  }

  // A side or a bracket's inside, at bracket depth `level`, into
  // room.sums[level].
  bool side(int level, int &degree) {
    polynomial &sum = room.sums[level];
    if (!product(level, degree))
      return false;
    sum = room.products[level];
    for (;;) {
      skip_spaces();
      if (peek() != '+' && peek() != '-')
        return true;
      const char *const operation = next;
      const bool subtract = peek() == '-';
      ++next;
      skip_spaces();
      int term_degree;
      if (!product(level, term_degree))
        return false;
      if (degree > 2 || term_degree > 2) {
        degree = std::max(degree, term_degree);
        continue;
      }
      add(sum, room.products[level], subtract);
      degree = degree_of(sum);
      if (!out_of_range_at(sum, operation))
        return false;
    }
  }

  // A product, with the sign before it, into room.products[level]. A
  // product of degree beyond 2 is noted with the factor that took it
  // there, once it is whole, as a later factor 0 makes it 0.
  bool product(int level, int &degree) {
    polynomial &accumulated = room.products[level];
    const polynomial &factor_read = room.sums[level + 1];
    bool negative;
    sign_taken(negative);
    const char *passed_at = nullptr;
    if (!factor(level, degree, passed_at))
      return false;
    accumulated = factor_read;
    if (negative)
      negate(accumulated);
    for (;;) {
      skip_spaces();
      const char *const operation = next;
      const bool dot = at(middle_dot);
      const bool divided = peek() == '/';
      if (dot || divided || peek() == '*') {
        next += dot ? 2 : 1;
        skip_spaces();
        sign_taken(negative);
      } else if (peek() == 'x' || peek() == '(') {
        negative = false;
      } else if (is_letter(peek())) {
        return refuse_here(fault::other_letter);
      } else {
        break;
      }
      const char *const factor_begin = next;
      int factor_degree;
      if (!factor(level, factor_degree, passed_at))
        return false;
      if (negative)
        negate(room.sums[level + 1]);
      if (divided) {
        if (factor_degree > 0)
          return refuse(fault::division_by_x, factor_begin);
        if (factor_degree < 0)
          return refuse(fault::division_by_zero, factor_begin);
        if (degree <= 2)
          divide(accumulated, factor_read.x0);
      } else if (degree < 0 || factor_degree < 0) {
        set_constant(accumulated, {integer::zero(), integer::of(1)});
        degree = -1;
        passed_at = nullptr;
      } else if (degree > 2 || factor_degree > 2 ||
                 degree + factor_degree > 2) {
        if (degree <= 2 && factor_degree <= 2)
          passed_at = factor_begin;
        degree = std::min(degree + factor_degree, 1 << 20);
      } else {
        multiply(accumulated, factor_read, room.scratch);
        degree = degree_of(accumulated);
      }
      if (!out_of_range_at(accumulated, operation))
        return false;
    }
    if (degree > 2)
      degree_passed(degree, passed_at);
    return true;
  }

  // A factor with its power, into room.sums[level + 1]; where the power
  // takes its degree beyond 2, `passed_at` is the power, unless it was
  // already beyond.
  bool factor(int level, int &degree, const char *&passed_at) {
    polynomial &value = room.sums[level + 1];
    const char *const factor_begin = next;
    if (!primary(level, degree))
      return false;
    skip_spaces();
    const char *const power_at = next;
    int power;
    if (peek() == '^') {
      ++next;
      skip_spaces();
      if (!is_digit(peek()))
        return refuse(fault::bad_exponent, next);
      const char *const digits = next;
      power = 0;
      for (; is_digit(peek()); ++next)
        power = std::min(power * 10 + (peek() - '0'), 100);
      if (power > 2)
        return refuse(fault::power_above_two, digits);
    } else if (at(superscript_two) || at(superscript_one)) {
      power = at(superscript_two) ? 2 : 1;
      next += 2;
    } else if (at(superscript_three) ||
               (at(superscript_four_to_nine) && end - next > 2 &&
                static_cast<unsigned char>(next[2]) >= 0xB4 &&
                static_cast<unsigned char>(next[2]) <= 0xB9)) {
      return refuse(fault::power_above_two, next);
    } else {
      return true;
    }
    skip_spaces();
    if (peek() == '^' || at(superscript_two) || at(superscript_one))
      return refuse(fault::unexpected, next);
    if (power == 0) {
      set_constant(value, {integer::of(1), integer::of(1)});
      degree = 0;
    } else if (power == 2 && degree > 1) {
      if (degree == 2)
        passed_at = power_at;
      degree = std::min(2 * degree, 1 << 20);
    } else if (power == 2 && degree >= 0) {
      multiply(value, value, room.scratch);
      degree *= 2;
      return out_of_range_at(value, factor_begin);
    }
    return true;
  }

  // A number, x or a bracket, into room.sums[level + 1].
  bool primary(int level, int &degree) {
    polynomial &value = room.sums[level + 1];
    const int byte = peek();
    if (byte == 'x') {
      ++next;
      set_x(value);
      degree = 1;
      return true;
    }
    if (byte == '(') {
      const char *const open = next;
      if (level == most_nesting)
        return refuse(fault::too_deep, open);
      ++next;
      skip_spaces();
      if (!side(level + 1, degree))
        return false;
      skip_spaces();
      if (peek() != ')') {
        // What ends a side may not end a bracket's inside.
        relation any;
        const bool unclosed = next == end || relation_at(next, end, any) != 0;
        return refuse(unclosed ? fault::unclosed_bracket : fault::unexpected,
                      unclosed ? open : next);
      }
      ++next;
      return true;
    }
    if (is_digit(byte) ||
        ((byte == '.' || byte == ',') && end - next > 1 && is_digit(next[1])))
      return number(value, degree);
    if (is_letter(byte))
      return refuse_here(fault::other_letter);
    relation any;
    const bool nothing = byte == no_byte || byte == ')' || byte == '+' ||
                         byte == '-' || byte == '*' || byte == '/' ||
                         byte == '^' || at(middle_dot) ||
                         relation_at(next, end, any) != 0;
    return refuse_here(nothing ? fault::missing_term : fault::unexpected);
  }

  // A number as the exact arithmetic reads one, a hexadecimal constant
  // where "0x" has a digit after it.
  bool number(polynomial &value, int &degree) {
    const char *const number_begin = next;
    const bool hexadecimal =
        end - next > 2 && next[0] == '0' && next[1] == 'x' &&
        (hex_digit_value(static_cast<unsigned char>(next[2])) >= 0 ||
         next[2] == '.');
    comma_text text{{next, end}};
    rational read;
    const reading outcome =
        hexadecimal ? exact::scan_plain<grammar::decimal_or_hexadecimal>(
                          text, false, read)
                    : exact::scan_plain<grammar::decimal>(text, false, read);
    next = text.next;
    if (outcome == reading::out_of_range)
      return refuse(fault::out_of_range, number_begin);
    if (outcome != reading::number)
      return refuse(fault::bad_number, number_begin);
    set_constant(value, exact::lowest(read));
    degree = degree_of(value);
    return true;
  }
};

} // namespace

refusal read_equation(const char *text, std::size_t length, reading_room &room,
                      equation &read) {
  return reader(text, length, room).read(read);
}

polynomial normal_form(const equation &read) {
  polynomial form = read.left;
  add(form, read.right, true);
  return form;
}

bool has_relation(const char *text, std::size_t length) {
  relation sign;
  for (const char *at = text; at < text + length; ++at)
    if (relation_at(at, text + length, sign) != 0)
      return true;
  return false;
}

bool is_equation_text(const char *text, std::size_t length) {
  if (has_relation(text, length))
    return true;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != 'x')
      continue;
    // "0x" begins a hexadecimal constant where the 0 begins a number and
    // a hexadecimal digit or a point follows.
    const bool zero_begins =
        i >= 1 && text[i - 1] == '0' &&
        (i == 1 || !(is_digit(text[i - 2]) || text[i - 2] == '.' ||
                     text[i - 2] == ',' || is_letter(text[i - 2])));
    const bool digit_after =
        i + 1 < length &&
        (hex_digit_value(static_cast<unsigned char>(text[i + 1])) >= 0 ||
         text[i + 1] == '.');
    if (!(zero_begins && digit_after))
      return true;
  }
  return false;
}

} // namespace typed
