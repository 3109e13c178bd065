// arithmetics: what tells the program's five arithmetics apart, in one
// place. A run's number is float or (--double) double, each solved by
// default in the extended format or (--accurate) to the correctly
// rounded roots; or (--exact) a fraction exactly as typed, solved in
// radicals. For each: what it stores, how it tells that a is zero, how it
// solves, and how it writes a root. A coefficient is read by the overload
// of scan_number() for the run's number: the formats' in number_reader.h,
// the exact one's in exact_reader.h.
#pragma once

#include "console/io/command_line.h"
#include "console/io/output.h"
#include "number_text/exact_reader.h"
#include "number_text/radical_writer.h"
#include "solving/accurate_roots.h"
#include "solving/extended_roots.h"
#include "solving/radical_roots.h"
#include "solving/roots.h"

#include <cmath>

template <class Number> struct arithmetic;

// Float and double: every value of the format. With --complex, x1 holds
// the real part and x2 the imaginary part, which carries the sign of a.
template <class Float> struct format_arithmetic {
  using discriminant = Float;
  using root = Float;

  static bool is_zero(Float value) { return value == 0; }

  static roots solve(Float a, Float b, Float c, Float &delta, Float &x1,
                     Float &x2, const command_line &options) {
    if (options.accurate)
      return accurate::solve(a, b, c, x1, x2, options.complex);
    return extended_roots::solve(a, b, c, delta, x1, x2, options.complex);
  }

  static void write_real_root(Float x, const number_form &form) {
    output::number(x, form);
  }

  // The root with -i (first) or +i; a zero real part is written 0,
  // whatever its sign.
  static void write_complex_root(bool first, Float real, Float imaginary,
                                 const number_form &form) {
    const bool negative_a = std::signbit(imaginary);
    output::number(real == 0 ? Float{0} : real, form);
    output::text(first != negative_a ? " - " : " + ");
    output::number(std::fabs(imaginary), form);
    output::text("i");
  }
};

template <> struct arithmetic<float> : format_arithmetic<float> {};
template <> struct arithmetic<double> : format_arithmetic<double> {};

// The coefficients as typed, an integer discriminant, and roots in radical
// form, each written with its value after it.
template <> struct arithmetic<exact::rational> {
  using discriminant = exact::integer;
  using root = exact::root;

  static bool is_zero(const exact::rational &value) { return value.is_zero(); }

  static roots solve(const exact::rational &a, const exact::rational &b,
                     const exact::rational &c, exact::integer &delta,
                     exact::root &x1, exact::root &x2,
                     const command_line &options) {
    return exact::solve(a, b, c, delta, x1, x2, options.complex);
  }

  static void write_real_root(const exact::root &x, const number_form &form) {
    exact::write_root(x, false, form, output::sink{});
  }

  static void write_complex_root(bool first, const exact::root &x1,
                                 const exact::root &x2,
                                 const number_form &form) {
    exact::write_root(first ? x1 : x2, true, form, output::sink{});
  }
};
