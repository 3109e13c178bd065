// number_terms: the forms of a worked solution's exact numbers, and the
// terms of an equation and of a product that carry them.
#include "console/steps/number_terms.h"

namespace steps {

using exact::integer;
using exact::rational;
using kind = term_kind;

// Turns exact rationals into terms of the document. form_of() picks integer, decimal in place,
// power of ten or p/q; value() writes that form, and brackets_of() asks the same question, so both
// must get the same `typed` for the brackets to fit the number. The choice also hangs on the
// shared `fractions` flag, which fractions_for() sets and which holds for later lines until it is
// set again. Bytes gather in the document until add_term() closes them as one term.
static_assert(exact::most_approximation_digits + 32 <= document::room_after,
              "a decimal written in place fits the room after the document");

namespace {

// A decimal's digits in place are short enough for a coefficient typed
// with them where at most this many follow the point.
constexpr int most_typed_places = 12;

// The decimals here are laid out without an exponent, a power of ten
// being written as a school writes it: its digits are any.
constexpr int no_exponent_digits = 3;

} // namespace

bool without_decimal(const integer &p, const integer &s) {
  exact::decimal digits;
  return !s.is_one() && !exact::decimal_form(p, s, digits);
}

void term_writer::number(const integer &x) const {
  exact::write_integer(x, document_sink{into});
  into.add_term(kind::number);
}

void term_writer::squared() const {
  mark(kind::power_begin);
  number("2");
  mark(kind::power_end);
}

void term_writer::fractions_for(
    std::initializer_list<const rational *> values) const {
  // Reset first, or an earlier line's fractions would carry over into this one.
  fractions = false;
  for (const rational *x : values)
    fractions = fractions || without_decimal(x->numerator, x->denominator);
}

written term_writer::form_of(const integer &p, const integer &s, bool typed,
                             exact::decimal &digits) const {
  // Tested before `fractions`, so 3 stays "3" in a line of fractions; `digits` is not filled here.
  if (s.is_one())
    return written::integer;
  if (fractions || !exact::decimal_form(p, s, digits))
    return written::fraction;
  // `point` is the power of ten of the first digit. 0.000012 has point -5 and count 2, so 2 + 5 -
  // 1 = 6 decimal places: in place when typed, "1.2*10^(-5)" when computed.
  const bool short_enough =
      digits.point >= -4 ||
      (typed && digits.count - digits.point - 1 <= most_typed_places);
  return short_enough ? written::in_place : written::power_of_ten;
}

void term_writer::decimal(bool negative, const exact::decimal &digits,
                          int precision, bool in_place) const {
  // Written straight into the document's room; nothing counts until written_to() moves the end.
  char *end = into.room();
  if (negative)
    *end++ = '-';
  const int point = digits.point;
  if (in_place && point < -4) { // "0.", its zeros and the digits
    *end++ = '0';
    *end++ = '.';
    // Digits "12" with point -5 take four zeros here: "0.000012".
    for (int i = 0; i < -point - 1; ++i)
      *end++ = '0';
    for (int i = 0; i < digits.count; ++i)
      *end++ = digits.text[i];
    into.written_to(end);
    into.add_term(kind::number);
    return;
  }
  if (in_place || (point >= -4 && point < precision)) {
    into.written_to(lay_out(end, digits, precision, no_exponent_digits));
    into.add_term(kind::number);
    return;
  }
  // A lone digit 1 needs no factor. The minus already in the room is given back and written as an
  // operation, since no number follows to carry it.
  if (digits.count == 1 && digits.text[0] == '1') {
    into.written_to(end - (negative ? 1 : 0));
    if (negative)
      operation("-");
  } else {
    exact::decimal mantissa = digits;
    mantissa.point = 0;
    into.written_to(
        lay_out(end, mantissa, digits.count + 1, no_exponent_digits));
    into.add_term(kind::number);
    mark(kind::times);
  }
  number("10");
  mark(kind::power_begin);
  mark(kind::open_group);
  number(integer::of(point));
  mark(kind::close_group);
  mark(kind::power_end);
}

void term_writer::value(const integer &p, const integer &s, bool typed) const {
  exact::decimal digits;
  const written as = form_of(p, s, typed, digits);
  if (as == written::integer) {
    number(p);
  } else if (as == written::fraction) {
    // Both integers and the slash go in as bytes, because number() would close a term after each.
    const document_sink sink{into};
    exact::write_integer(p, sink);
    into.add_bytes("/", 1);
    exact::write_integer(s, sink);
    into.add_term(kind::exact_value);
  } else {
    decimal(p.negative, digits, digits.count, as == written::in_place);
  }
}

brackets brackets_of(const term_writer &w, const rational &x, bool typed) {
  exact::decimal digits;
  switch (w.form_of(x.numerator, x.denominator, typed, digits)) {
  case written::fraction:
    return brackets::group;
  case written::power_of_ten:
    return brackets::real;
  default:
    return brackets::none;
  }
}

void open_brackets(const term_writer &w, brackets b) {
  if (b != brackets::none)
    w.mark(b == brackets::group ? kind::open_group : kind::open_bracket);
}

void close_brackets(const term_writer &w, brackets b) {
  if (b != brackets::none)
    w.mark(b == brackets::group ? kind::close_group : kind::close_bracket);
}

void write_factor_value(const term_writer &w, const rational &x, bool raised,
                        bool typed) {
  brackets b = x.numerator.negative ? brackets::real : brackets_of(w, x, typed);
  // A renderer may leave group brackets out, and the power would then no longer clearly cover the
  // whole fraction.
  if (raised && b == brackets::group)
    b = brackets::real;
  open_brackets(w, b);
  w.value(x, typed);
  close_brackets(w, b);
}

void write_term(const term_writer &w, const rational &x, unknown u, bool first,
                bool computed) {
  const bool negative = x.numerator.negative;
  if (first && negative)
    w.operation("-");
  else if (!first)
    w.operation(negative ? " - " : " + ");
  const bool constant = u == unknown::none;
  // A coefficient of 1 is dropped only before an unknown: -1 gives "-x", but a constant 1 is
  // written. Zero is not skipped and would give "0x".
  if (constant || !magnitude(x.numerator).is_one() || !x.denominator.is_one()) {
    const brackets b = constant ? brackets::none : brackets_of(w, x, !computed);
    open_brackets(w, b);
    w.value(magnitude(x.numerator), x.denominator, !computed);
    close_brackets(w, b);
  }
  if (u != unknown::none)
    w.name("x");
  if (u == unknown::square)
    w.squared();
}

} // namespace steps
