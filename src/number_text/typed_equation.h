// typed_equation: an equation or an inequality as a pupil types it,
// "x^2 - 5x + 6 = 0", "(x - 1)(x + 2) = 4", "2x^2 < 8": each side read
// and multiplied out exactly into a polynomial of degree at most 2, and
// the relation between the sides; or where and why the text is refused.
#pragma once

#include "arithmetic/exact_numbers.h"

#include <cstddef>

namespace typed {

enum class relation { equal, less, less_or_equal, greater, greater_or_equal };

// c2*x^2 + c1*x + c0, exactly
struct polynomial {
  exact::rational x2, x1, x0;
};

// The text read: each side brought to a polynomial, and the relation
// between them.
struct equation {
  polynomial left, right;
  relation sign;
};

// Why a text is refused.
enum class fault {
  none,
  no_relation,      // no =, <, >, <=, >=, ≤ or ≥
  second_relation,  // a relation after the first
  other_letter,     // a letter other than x
  unexpected,       // a character that no term can hold there
  missing_term,     // an operator or a relation with nothing after it
  unclosed_bracket, // "(" without its ")"
  unopened_bracket, // ")" without its "("
  power_above_two,  // x^3, (x + 1)^3, x³
  degree_above_two, // more than x^2 once multiplied out
  division_by_zero, // "/0"
  division_by_x,    // "/x", "/(x + 1)": no polynomial
  out_of_range,     // a number beyond the exact reader's limits
  too_deep,         // brackets nested beyond most_nesting
  bad_number,       // "2e", "1.5e+": not a number as the reader's grammar has
  bad_exponent,     // "^" without the digits of a power after it
};

// Brackets nest at most this deep.
constexpr int most_nesting = 8;

// Where a read keeps what it multiplies out: a sum and a product at each
// depth of brackets, and the product being formed. Large (the numbers
// are the exact arithmetic's): a caller keeps one in static storage,
// whose pages are touched only as deep as brackets nest.
struct reading_room {
  polynomial sums[most_nesting + 2], products[most_nesting + 2], scratch;
};

// Where a read stopped: the fault, the byte of the text it points at, and
// for degree_above_two the degree found (the highest of a term as
// multiplied out).
struct refusal {
  fault what;
  std::size_t at;
  int degree;
};

// Reads the `length` bytes of `text` into `read`, in `room`; fault::none
// where the whole text is an equation or an inequality, and then its
// normal form is within the exact solver's limits. Numbers are read as
// the exact arithmetic reads a coefficient (decimal, or a hexadecimal
// constant after "0x"), with a point or a decimal comma; 1/2x^2 is
// (1/2)x^2, x/2 is (1/2)x.
refusal read_equation(const char *text, std::size_t length, reading_room &room,
                      equation &read);

// left - right, in lowest terms: the normal form of the equation.
polynomial normal_form(const equation &read);

// Whether the text holds a relation sign: a batch line that is an
// equation or an inequality.
bool has_relation(const char *text, std::size_t length);

// Whether a lone argument is an equation's text: it has a relation sign,
// or the letter x outside a hexadecimal constant's "0x".
bool is_equation_text(const char *text, std::size_t length);

} // namespace typed
