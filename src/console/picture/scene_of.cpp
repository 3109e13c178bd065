// scene_of: the points, labels and title of the scene, from a float's,
// a double's or an exact run.
#include "console/picture/scene_of.h"

#include "arithmetic/exact_fractions.h"
#include "arithmetic/exact_to_extended.h"
#include "console/picture/school_numbers.h"
#include "number_text/radical_writer.h"
#include "solving/set_notation.h"
#include "solving/vertex.h"

#include <cmath>
#include <cstring>

namespace picture {

namespace {

// A label's text from the radical writer: kept while it fits, only
// counted beyond, so that a long exact form takes no room.
struct label_writing {
  static constexpr std::size_t capacity = exact::most_approximation_digits + 64;
  char bytes[capacity], beyond[capacity];
  std::size_t size = 0;
  bool past_the_end = false; // room() gave `beyond`

  picture::text written() const {
    return picture::text().add(bytes, size < capacity ? size : capacity);
  }
};

// The radical writer's sink into one.
struct label_sink {
  label_writing &into;

  void text(const char *from, std::size_t count) const {
    if (into.size + count <= label_writing::capacity)
      std::memcpy(into.bytes + into.size, from, count);
    into.size += count;
  }
  void text(const char *line) const { text(line, std::strlen(line)); }
  char *room(std::size_t count) const {
    into.past_the_end = into.size + count > label_writing::capacity;
    return into.past_the_end ? into.beyond : into.bytes + into.size;
  }
  void end_at(const char *end) const {
    into.size = into.past_the_end
                    ? into.size + static_cast<std::size_t>(end - into.beyond)
                    : static_cast<std::size_t>(end - into.bytes);
  }
};

// A value's text in the legend is at most this long: a longer exact form
// gives way to its approximation, and a longer approximation or number
// to one of %g's 6 digits. In a point's label, a value longer than
// `shortest_value` gives way to its approximation to 3 digits.
constexpr std::size_t longest_value = 60, shortest_value = 10;

// A value as the legend and as a label write it: `label` empty where it
// is `full`, else its approximation.
struct value_text {
  text full, label;
  text in_label() const { return label.empty() ? full : label; }
};

// A term of the title's equation after those before it: its sign, its
// coefficient (none for a 1 before x; in brackets where it has a power,
// a fraction bar or hexadecimal digits), and the unknown.
text term(const text &coefficient, bool zero, const char *unknown, bool first) {
  if (zero && !first)
    return "";
  const bool negative = coefficient.bytes[0] == '-';
  text body = coefficient.bytes + (negative ? 1 : 0);
  if (unknown[0] != '\0' && body == "1")
    body = "";
  else if (unknown[0] != '\0' && std::strpbrk(body.c_str(), "^/x") != nullptr)
    body = "(" + body + ")";
  const char *sign = first ? (negative ? "-" : "") : (negative ? " - " : " + ");
  return sign + body + unknown;
}

// "name = value", or "name ~ approximation".
text named(const char *name, const value_text &v) {
  return name + text(v.label.empty() ? " = " : " ~ ") + v.in_label();
}

// The points of the scene and its title, once a, p and q are set; each
// point inside where `*_inside`. Points that the equation makes coincide
// share one label: a double root's goes to W (delta = 0: "x0 = -1 = p"),
// (0, c)'s to W where b = 0 ("W = (0, -8) = (0, c)") and to the root 0
// where c = 0 ("x2 = 0 = c").
void label(scene &s, const text (&coefficient)[3], const bool (&zero)[3],
           roots found, const value_text &x1, const value_text &x2,
           extended x1_at, extended x2_at, bool x1_inside, bool x2_inside,
           const value_text &p, const value_text &q, bool w_inside, extended c,
           bool c_inside) {
  s.title = "y = " + term(coefficient[0], zero[0], "x^2", true) +
            term(coefficient[1], zero[1], "x", false) +
            term(coefficient[2], zero[2], "", false);
  s.point_count = 0;
  const auto add = [&](char mark, extended x, extended y, bool inside,
                       const text &full, const text &label) {
    s.points[s.point_count++] = {mark, x, y, inside, full, label, false};
  };
  const bool w_brief = p.label.empty() && q.label.empty();
  const value_text w{"(" + p.full + ", " + q.full + ")",
                     w_brief ? text()
                             : "(" + p.in_label() + ", " + q.in_label() + ")"};
  text w_label = named("W", w);
  if (zero[1])
    w_label += " = (0, c)";
  const bool real = found == roots::two || found == roots::one;
  // A root at 0 where c = 0, and not a double root (which W labels).
  const auto at_origin = [&](const value_text &x) {
    return found == roots::two && zero[2] && x.full == "0";
  };
  const auto root_label = [&](const char *name, const value_text &x) {
    const text written = named(name, x);
    return found == roots::one ? written + " = p"
           : at_origin(x)      ? written + " = c"
                               : written;
  };
  if (found == roots::two) {
    add('o', x1_at, extended{0.0}, x1_inside, "x1 = " + x1.full,
        root_label("x1", x1));
    add('o', x2_at, extended{0.0}, x2_inside, "x2 = " + x2.full,
        root_label("x2", x2));
  } else if (found == roots::one) {
    add('o', x1_at, extended{0.0}, x1_inside, "x0 = " + x1.full, text());
  }
  const text double_root = found == roots::one ? root_label("x0", x1) : text();
  add('W', s.p, s.q, w_inside, "W = " + w.full,
      double_root.empty() ? w_label
      : zero[1]           ? double_root + ", " + w_label
                          : double_root);
  const bool crossing_labelled =
      !zero[1] && !(real && (at_origin(x1) || at_origin(x2)));
  add('#', extended{0.0}, c, c_inside, "(0, " + coefficient[2] + ")",
      crossing_labelled ? "(0, " + coefficient[2] + ")" : text());
}

template <class Float>
text text_of(Float value, const number_form &form, std::size_t longest) {
  char written[most_number_bytes<Float>];
  const char *end = write_number(written, value, form);
  if (static_cast<std::size_t>(end - written) > longest)
    end = write_number(written, value,
                       {number_form::style::digits, 6, form.exponent_digits});
  return text().add(written, static_cast<std::size_t>(end - written));
}

template <class Float>
value_text value_of(Float value, const number_form &form) {
  value_text v{school_form(text_of(value, form, longest_value)), text()};
  if (v.full.size > shortest_value)
    v.label = school_form(
        text_of(value, {number_form::style::digits, 3, form.exponent_digits},
                longest_value));
  if (v.label == v.full.c_str())
    v.label = text();
  return v;
}

// A float or a double run; x1 and x2 as the run found them. An infinite
// root lies outside.
template <class Float>
scene format_scene(const solved_equation<Float> &run, const number_form &form) {
  const Float a = run.a, b = run.b, c = run.c, x1 = run.x1, x2 = run.x2;
  const roots found = run.found;
  scene s;
  s.a = extended{a};
  s.b = extended{b};
  s.c = extended{c};
  const extended_roots::vertex_point w = extended_roots::vertex(s.a, s.b, s.c);
  s.p = w.p;
  s.q = w.q;
  s.drawn = in_common_range(s.p) && in_common_range(s.q);
  // W's coordinates become the run's format here, for their labels; W
  // lies outside where that format cannot hold them.
  const Float p = rounded<Float>(s.p), q = rounded<Float>(s.q);
  const bool w_inside = s.drawn && std::isfinite(p) && std::isfinite(q);
  const bool real = found == roots::two || found == roots::one;
  const bool x1_finite = real && std::isfinite(x1);
  const bool x2_finite = real && std::isfinite(x2);
  const text coefficient[3] = {school_form(text_of(a, form, longest_value)),
                               school_form(text_of(b, form, longest_value)),
                               school_form(text_of(c, form, longest_value))};
  const bool zero[3] = {a == 0, b == 0, c == 0};
  label(s, coefficient, zero, found, value_of(x1, form), value_of(x2, form),
        x1_finite ? extended{x1} : extended{0.0},
        x2_finite ? extended{x2} : extended{0.0}, x1_finite, x2_finite,
        value_of(p, form), value_of(q, form), w_inside, s.c, true);
  return s;
}

// The approximation of (p + q*sqrt(r))/s to `digits` digits, or to 6
// where that is longer than a legend allows.
text approximation_text(const exact::root &x, int digits,
                        const number_form &form) {
  label_writing label;
  exact::write_approximation(x.p, x.q, x.r, x.s, digits, form.exponent_digits,
                             label_sink{label});
  if (label.size <= longest_value)
    return school_form(label.written());
  label.size = 0;
  exact::write_approximation(x.p, x.q, x.r, x.s, 6, form.exponent_digits,
                             label_sink{label});
  return school_form(label.written());
}

// A value's texts from its exact form, `whole` where that is the value
// (no approximation needed after it): the exact form, followed by its
// approximation where needed; the approximation alone where the exact
// form is long. Its label is the exact form where it is whole and short,
// else the approximation to 3 digits.
value_text exact_value(const label_writing &exact_form, bool whole,
                       const exact::root &x, const number_form &form) {
  value_text v;
  if (exact_form.size > longest_value)
    v.full = approximation_text(x, form.digits, form);
  else
    v.full = whole ? school_form(exact_form.written())
                   : school_form(exact_form.written()) + " ~ " +
                         approximation_text(x, form.digits, form);
  if (!whole || v.full.size > shortest_value)
    v.label = approximation_text(x, 3, form);
  if (v.label == v.full.c_str())
    v.label = text();
  return v;
}

value_text exact_text(const exact::root &x, const number_form &form) {
  label_writing label;
  const bool whole = exact::write_exact_form(x, false, form.exponent_digits,
                                             label_sink{label});
  return exact_value(label, whole, x, form);
}

value_text exact_text(const exact::rational &x, const number_form &form) {
  label_writing label;
  exact::write_rational(x.numerator, x.denominator, form.exponent_digits,
                        label_sink{label});
  return exact_value(label, true,
                     {x.numerator, exact::integer::zero(),
                      exact::integer::zero(), x.denominator},
                     form);
}

// The set's layout into the legend's text, each root as the legend has
// it.
struct set_text {
  text &into;
  const number_form &form;

  void words(const char *t) const { into += t; }
  void name(const char *t) const { into += t; }
  void operation(const char *t) const { into += t; }
  void root(const exact::root &x) const { into += exact_text(x, form).full; }
};

} // namespace

void mark_set(scene &s, const exact::solution_set &set,
              const exact::root (&roots)[2], const number_form &form) {
  s.set.shown = true;
  s.set.count = set.piece_count;
  bool held = true; // every root within the magnitudes the window holds
  const auto end_of = [&](exact::set_end e) {
    set_end end;
    end.closed = e.closed;
    end.infinite =
        e.at == exact::minus_infinity || e.at == exact::plus_infinity;
    if (!end.infinite)
      held = exact::to_extended(roots[e.at], end.x) && held;
    return end;
  };
  for (int i = 0; i < set.piece_count; ++i)
    s.set.pieces[i] = {end_of(set.pieces[i].low), end_of(set.pieces[i].high)};
  if (!held) // the legend alone says it
    s.set.count = 0;
  s.set.answer = text();
  const set_text out{s.set.answer, form};
  exact::write_solution_set(set, roots, out);
}

scene scene_of(const solved_equation<float> &run, const number_form &form) {
  return format_scene(run, form);
}

scene scene_of(const solved_equation<double> &run, const number_form &form) {
  return format_scene(run, form);
}

scene scene_of(const solved_equation<exact::rational, exact::root> &run,
               const number_form &form) {
  const exact::rational &a = run.a, &b = run.b, &c = run.c;
  const exact::root &x1 = run.x1, &x2 = run.x2;
  const roots found = run.found;
  const exact::rational typed[3] = {exact::lowest(a), exact::lowest(b),
                                    exact::lowest(c)};
  const exact::vertex_point w = exact::vertex(a, b, c);
  struct {
    const exact::rational &a, &b, &c, &p, &q;
  } n{typed[0], typed[1], typed[2], w.p, w.q};
  scene s;
  extended x1_at{0.0}, x2_at{0.0};
  const bool real = found == roots::two || found == roots::one;
  const bool c_inside = exact::to_extended(n.c, s.c);
  s.drawn = exact::to_extended(n.a, s.a) && exact::to_extended(n.b, s.b) &&
            c_inside && exact::to_extended(n.p, s.p) &&
            exact::to_extended(n.q, s.q);
  const bool x1_inside = real && exact::to_extended(x1, x1_at);
  const bool x2_inside = found == roots::two && exact::to_extended(x2, x2_at);
  const text coefficient[3] = {exact_text(n.a, form).full,
                               exact_text(n.b, form).full,
                               exact_text(n.c, form).full};
  const bool zero[3] = {n.a.is_zero(), n.b.is_zero(), n.c.is_zero()};
  label(s, coefficient, zero, found, real ? exact_text(x1, form) : value_text(),
        found == roots::two ? exact_text(x2, form) : value_text(), x1_at, x2_at,
        x1_inside, x2_inside, exact_text(n.p, form), exact_text(n.q, form),
        s.drawn, s.c, c_inside);
  return s;
}

} // namespace picture
