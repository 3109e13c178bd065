// plot_labels: the picture's scene from what a run found, in each of its
// arithmetics. A float or a double widens exactly to the extended format,
// and the vertex is computed there; a fraction or a radical is taken to
// it from its integers' top bits, in integer steps and one rounding each.
// The labels are written as the run writes its numbers: W's coordinates
// rounded once to the run's format, an exact value in its exact form, or
// as its approximation where that form is long.
#pragma once

#include "console/plot_window.h"
#include "console/worked_solution.h"
#include "number_text/number_writer.h"
#include "number_text/radical_writer.h"
#include "solving/roots.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace picture {

// The radical writer's output for a label: kept while it fits, only
// counted beyond, so that a long exact form takes no room.
struct label_sink {
  static constexpr std::size_t capacity = exact::most_approximation_digits + 64;
  static inline char bytes[capacity], beyond[capacity];
  static inline std::size_t size = 0;
  static inline bool past_the_end = false; // room() gave `beyond`

  static void clear() { size = 0; }
  static void text(const char *from, std::size_t count) {
    if (size + count <= capacity)
      std::memcpy(bytes + size, from, count);
    size += count;
  }
  static void text(const char *line) { text(line, std::strlen(line)); }
  static char *room(std::size_t count) {
    past_the_end = size + count > capacity;
    return past_the_end ? beyond : bytes + size;
  }
  static void end_at(const char *end) {
    size = past_the_end ? size + static_cast<std::size_t>(end - beyond)
                        : static_cast<std::size_t>(end - bytes);
  }
  static picture::text written() {
    return picture::text().add(bytes, size < capacity ? size : capacity);
  }
};

// A value's text in a label is at most this long: a longer exact form
// gives way to its approximation, and a longer approximation or number
// to one of %g's 6 digits, so that the labels fit a picture.
constexpr std::size_t longest_value = 24;

// A term of the title's equation after those before it: its sign, its
// coefficient (none for a 1 before x; in brackets where it has an
// exponent, a fraction bar or hexadecimal digits), and the unknown.
inline text term(const text &coefficient, bool zero, const char *unknown,
                 bool first) {
  if (zero && !first)
    return "";
  const bool negative = coefficient.bytes[0] == '-';
  text body = coefficient.bytes + (negative ? 1 : 0);
  if (unknown[0] != '\0' && body == "1")
    body = "";
  else if (unknown[0] != '\0' && std::strpbrk(body.c_str(), "e/x") != nullptr)
    body = "(" + body + ")";
  const char *sign = first ? (negative ? "-" : "") : (negative ? " - " : " + ");
  return sign + body + unknown;
}

// The points of the scene and its title, once a, p and q are set; each
// label is its name and its text, each point inside where `*_inside`.
inline void label(scene &s, const text (&coefficient)[3], const bool (&zero)[3],
                  roots found, const text &x1, const text &x2, extended x1_at,
                  extended x2_at, bool x1_inside, bool x2_inside, const text &p,
                  const text &q, bool w_inside, extended c, bool c_inside) {
  s.title = "y = " + term(coefficient[0], zero[0], "x^2", true) +
            term(coefficient[1], zero[1], "x", false) +
            term(coefficient[2], zero[2], "", false);
  s.point_count = 0;
  const auto add = [&](char mark, extended x, extended y, bool inside,
                       const text &label) {
    s.points[s.point_count++] = {mark, x, y, inside, label};
  };
  if (found == roots::two) {
    add('o', x1_at, extended{0.0}, x1_inside, "x1 = " + x1);
    add('o', x2_at, extended{0.0}, x2_inside, "x2 = " + x2);
  } else if (found == roots::one) {
    add('o', x1_at, extended{0.0}, x1_inside, "x0 = " + x1);
  }
  add('W', s.p, s.q, w_inside, "W = (" + p + ", " + q + ")");
  add('#', extended{0.0}, c, c_inside, "(0, " + coefficient[2] + ")");
}

template <class Float> text text_of(Float value, const number_form &form) {
  char written[most_number_bytes<Float>];
  const char *end = write_number(written, value, form);
  if (static_cast<std::size_t>(end - written) > longest_value)
    end = write_number(written, value,
                       {number_form::style::digits, 6, form.exponent_digits});
  return text().add(written, static_cast<std::size_t>(end - written));
}

// A float or a double run; x1 and x2 as the run found them. An infinite
// root lies outside.
template <class Float>
scene scene_of(Float a, Float b, Float c, roots found, Float x1, Float x2,
               const number_form &form) {
  scene s;
  s.a = extended{a};
  s.b = extended{b};
  s.c = extended{c};
  // + 0 makes a -0 of p or q +0, as W is labelled.
  s.p = -s.b / (s.a + s.a) + extended{0.0};
  s.q = s.c + s.p * (s.b * extended{0.5}) + extended{0.0};
  s.drawn = holdable(s.p) && holdable(s.q);
  // W's coordinates become the run's format here, for their labels; W
  // lies outside where that format cannot hold them.
  const Float p = rounded<Float>(s.p), q = rounded<Float>(s.q);
  const bool w_inside = s.drawn && std::isfinite(p) && std::isfinite(q);
  const bool real = found == roots::two || found == roots::one;
  const bool x1_finite = real && std::isfinite(x1);
  const bool x2_finite = real && std::isfinite(x2);
  const text coefficient[3] = {text_of(a, form), text_of(b, form),
                               text_of(c, form)};
  const bool zero[3] = {a == 0, b == 0, c == 0};
  label(s, coefficient, zero, found, text_of(x1, form), text_of(x2, form),
        x1_finite ? extended{x1} : extended{0.0},
        x2_finite ? extended{x2} : extended{0.0}, x1_finite, x2_finite,
        text_of(p, form), text_of(q, form), w_inside, s.c, true);
  return s;
}

// An exact number on its way to the extended format: m * 2^e, with m
// kept between 2^-300 and 2^300 by every step below, and e an integer
// as wide as the exact numbers' sizes need.
struct scaled {
  extended m{0.0};
  int e = 0;
};

// x from its top 128 bits (the rest cut off), moved up to the top of
// them, rounded once.
inline scaled scaled_of(const exact::integer &x) {
  if (x.is_zero())
    return {extended{0.0}, 0};
  const int lowest = x.size > 4 ? x.size - 4 : 0;
  uint128 top = 0;
  for (int i = x.size - 1; i >= lowest; --i)
    top = top << 32 | x.limbs[i];
  int shift = 0;
  for (; (top >> 127) == 0; top <<= 1)
    ++shift;
  const extended m = extended_from(top, -127);
  return {x.negative ? -m : m, 32 * lowest - shift + 127};
}

inline scaled operator*(scaled x, scaled y) { return {x.m * y.m, x.e + y.e}; }
inline scaled operator/(scaled x, scaled y) { return {x.m / y.m, x.e - y.e}; }

// Of x >= 0, its exponent made even first.
inline scaled square_root(scaled x) {
  if (x.e % 2 != 0)
    return {sqrt(x.m * extended{2.0}), (x.e - 1) / 2};
  return {sqrt(x.m), x.e / 2};
}

// The smaller one's exponent brought to the larger's; beyond 2^-300 of
// the larger, it is lost in the rounding anyway.
inline scaled operator+(scaled x, scaled y) {
  if (y.m == extended{0.0})
    return x;
  if (x.m == extended{0.0})
    return y;
  if (x.e < y.e)
    std::swap(x, y);
  if (x.e - y.e > 300)
    return x;
  return {x.m + y.m * extended_from(1, y.e - x.e), x.e};
}

// The value, where it is one the window can hold. An exponent within
// 2^+-15000 keeps m * 2^e inside the hardware's extended range, normal,
// and one beyond it puts the value far beyond 2^+-4000.
inline bool settle(scaled x, extended &value) {
  if (x.e < -15000 || x.e > 15000)
    return x.m == extended{0.0} ? (value = x.m, true) : false;
  value = x.m * extended_from(1, x.e);
  return holdable(value);
}

inline bool widen(const exact::rational &x, extended &value) {
  return settle(scaled_of(x.numerator) / scaled_of(x.denominator), value);
}

// (p + q*sqrt(r))/s; where p and q differ in sign, through
// (p^2 - q^2 r) / (s*(p - q*sqrt(r))), whose terms do not cancel.
inline bool widen(const exact::root &x, extended &value) {
  const scaled p = scaled_of(x.p), s = scaled_of(x.s);
  if (x.q.is_zero())
    return settle(p / s, value);
  const scaled term = scaled_of(x.q) * square_root(scaled_of(x.r));
  if (x.p.is_zero() || x.p.negative == x.q.negative)
    return settle((p + term) / s, value);
  const scaled difference = scaled_of(x.p * x.p - x.q * x.q * x.r);
  const scaled opposite{-term.m, term.e};
  return settle(difference / (s * (p + opposite)), value);
}

// The approximation of (p + q*sqrt(r))/s, as long as a label allows.
inline text approximation_text(const exact::root &x, const number_form &form) {
  label_sink::clear();
  exact::write_approximation<label_sink>(x.p, x.q, x.r, x.s, form.digits,
                                         form.exponent_digits);
  if (label_sink::size > longest_value) {
    label_sink::clear();
    exact::write_approximation<label_sink>(x.p, x.q, x.r, x.s, 6,
                                           form.exponent_digits);
  }
  return label_sink::written();
}

// An exact root's text in a label: its exact form, after which its
// approximation stands where one is needed; the approximation alone
// where the exact form is long.
inline text exact_text(const exact::root &x, const number_form &form) {
  label_sink::clear();
  const bool whole =
      exact::write_exact_form<label_sink>(x, false, form.exponent_digits);
  if (label_sink::size > longest_value)
    return approximation_text(x, form);
  const text exact_form = label_sink::written();
  return whole ? exact_form : exact_form + " ~ " + approximation_text(x, form);
}

// A fraction's: its exact form, or its approximation where that is long.
inline text exact_text(const exact::rational &x, const number_form &form) {
  label_sink::clear();
  exact::write_rational<label_sink>(x.numerator, x.denominator,
                                    form.exponent_digits);
  if (label_sink::size <= longest_value)
    return label_sink::written();
  return approximation_text({x.numerator, exact::integer::zero(),
                             exact::integer::zero(), x.denominator},
                            form);
}

// An exact run: the coefficients as typed, in lowest terms, and the
// vertex of their parabola, as the worked solution finds them.
inline scene scene_of(const exact::rational &a, const exact::rational &b,
                      const exact::rational &c, roots found,
                      const exact::root &x1, const exact::root &x2,
                      const number_form &form) {
  worked::typed_numbers &n = worked::typed;
  n.a = worked::lowest(a.numerator, a.denominator);
  n.b = worked::lowest(b.numerator, b.denominator);
  n.c = worked::lowest(c.numerator, c.denominator);
  worked::find_vertex();
  scene s;
  extended x1_at{0.0}, x2_at{0.0};
  const bool real = found == roots::two || found == roots::one;
  const bool c_inside = widen(n.c, s.c);
  s.drawn = widen(n.a, s.a) && widen(n.b, s.b) && c_inside && widen(n.p, s.p) &&
            widen(n.q, s.q);
  const bool x1_inside = real && widen(x1, x1_at);
  const bool x2_inside = found == roots::two && widen(x2, x2_at);
  const text coefficient[3] = {exact_text(n.a, form), exact_text(n.b, form),
                               exact_text(n.c, form)};
  const bool zero[3] = {n.a.is_zero(), n.b.is_zero(), n.c.is_zero()};
  label(s, coefficient, zero, found, real ? exact_text(x1, form) : text(),
        found == roots::two ? exact_text(x2, form) : text(), x1_at, x2_at,
        x1_inside, x2_inside, exact_text(n.p, form), exact_text(n.q, form),
        s.drawn, s.c, c_inside);
  return s;
}

} // namespace picture
