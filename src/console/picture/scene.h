// scene: what a picture of the parabola y = a*x^2 + b*x + c shows, and
// where, for any renderer to draw. It labels the real roots, the vertex W = (p,
// q) and the crossing (0, c); the window holds them and both axes with a
// margin, symmetric about the axis of symmetry x = p, and has ticks at 1, 2 or
// 5 times a power of ten (at whole numbers where it is small enough for squared
// paper). Everything is computed in the extended format, each operation rounded
// once, so that a picture is the same bytes on every platform. To keep that
// format's hardware and software forms alike, no value beyond 2^+-4000 enters a
// computation: such a point lies outside, and the legend says so.
#pragma once

#include "arithmetic/exact_to_extended.h"
#include "console/picture/picture_text.h"

#include <cmath>

namespace picture {

// A point that the picture labels: its mark in the console ('o' a root,
// 'W' the vertex, '#' the crossing), where it is, its full text for the
// legend and its short label beside it in the picture. Points that
// coincide share one label, that of the first of them; the others' are
// empty.
struct point {
  char mark = ' ';
  extended x{0.0}, y{0.0};
  bool inside = false; // within the magnitudes the window can hold
  text full, label;
  // Inside, but beyond the window's top or bottom: drawn at its edge.
  bool off_window = false;
};

// What a renderer has room for: ticks wanted on each axis, the range of
// whole numbers ticked one by one (squared paper), and the axes' lengths
// in characters of a tick's value (x) and in lines of text (y).
struct frame {
  int x_ticks, y_ticks, squared_paper;
  int x_room, y_room;
};

// One axis of the window: its ends, and ticks at k * step for k from
// first to last, step = mantissa * 10^exponent.
struct axis {
  extended low{0.0}, high{1.0};
  int mantissa = 1, exponent = 0;
  extended step{1.0};
  long long first = 0, last = 0;
};

// A point of the plane, in the equation's coordinates.
struct plane_point {
  extended x{0.0}, y{0.0};
};

// A stretch of the curve from `start` in quadratic Bezier pieces, each
// exactly the parabola between its ends: its control point is where the
// tangents at them meet. Enough pieces to draw each within a few pixels
// of its chord.
struct curve_part {
  static constexpr int pieces = 16;
  plane_point start, control[pieces], end[pieces];
};

// An inequality's solution set marked on the x axis: its pieces in
// order, each from an end to an end, an end at a root (closed: a filled
// mark; open: an open one) or at an infinity, beyond the window's edge;
// `shown` where the scene is an inequality's, with no piece drawn where
// it has no solution (or a root beyond the magnitudes the window holds).
// Its answer as a school writes it is the legend's.
struct set_end {
  bool infinite = true, closed = false;
  extended x{0.0};
};

struct marked_piece {
  set_end low, high;
};

struct solution_marks {
  bool shown = false;
  int count = 0; // the pieces drawn
  marked_piece pieces[3];
  text answer; // "x e (-inf; 2) u (3; +inf)"
};

// y = a*x^2 + b*x + c = a*(x - p)^2 + q, the equation's parabola;
// `drawn` is false where a number of it lies beyond the magnitudes that
// the window can hold. The window is about W or, where W is outside it,
// about x = 0; the curve is the parabola's parts inside the window.
struct scene {
  extended a{1.0}, b{0.0}, c{0.0}, p{0.0}, q{0.0};
  bool drawn = false, about_w = false;
  point points[4];
  int point_count = 0;
  axis x, y;
  text title; // the equation, "y = x^2 - 3x + 2"
  curve_part curve[2];
  int curve_parts = 0;
  solution_marks set;
};

// Where a piece of the set starts and ends along the x axis, held to the
// window: an infinity at its edge.
inline extended piece_low(const scene &s, const marked_piece &piece) {
  return piece.low.infinite || piece.low.x < s.x.low ? s.x.low : piece.low.x;
}
inline extended piece_high(const scene &s, const marked_piece &piece) {
  return piece.high.infinite || s.x.high < piece.high.x ? s.x.high
                                                        : piece.high.x;
}

// x rounded once to a float or a double. The store through a volatile
// object makes the rounding happen where the x87 unit would otherwise
// keep the value wider, as a compiler may.
template <class Float> Float rounded(extended x) {
  volatile Float stored = static_cast<Float>(x);
  return stored;
}

inline extended magnitude(extended x) { return x < extended{0.0} ? -x : x; }

inline extended ten_to(int exponent) {
  extended power{1.0};
  for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i)
    power = power * extended{10.0};
  return exponent < 0 ? extended{1.0} / power : power;
}

// The height and the slope of the parabola at x, in the window's form
// of it: about W, from W; where W lies far outside, from the
// coefficients, whose terms are of the window's size there.
inline extended height(const scene &s, extended x) {
  if (!s.about_w)
    return (s.a * x + s.b) * x + s.c;
  const extended t = x - s.p;
  return s.q + s.a * t * t;
}

inline extended slope(const scene &s, extended x) {
  return s.about_w ? extended{2.0} * s.a * (x - s.p)
                   : extended{2.0} * s.a * x + s.b;
}

inline extended tick_value(const axis &along, long long k) {
  return extended{double(k)} * along.step;
}

// Where v falls along the axis: 0 at its low end, 1 at its high end.
inline extended fraction_along(const axis &along, extended v) {
  return (v - along.low) / (along.high - along.low);
}

// The scene in a window about what the exercise is about: symmetric about
// x = p where W is inside (else about x = 0), holding the roots, W, both
// axes and enough of the curve to show its shape, with a margin of a
// twentieth of each range on either side. (0, c) is held as well unless
// that would make the rest less than a 2.5th of the height; it is then
// off the window. Ticks: at least three numbered on each axis, as far
// apart as their values need.
scene in_window(scene s, const frame &room);

// A tick's value n * 10^exponent as a school writes it, exactly.
text tick_text(long long n, int exponent);

// The legend, in lines of at most a given width.
struct legend {
  static constexpr int most_lines = 8;
  text lines[most_lines];
  int count = 0;
};

// Each kind of point named once, with the full texts: "miejsca zerowe:
// x1 = 2, x2 = 3" ("brak miejsc zerowych" without real roots),
// "wierzcholek: W = (2.5, -0.25)", "przeciecie z osia y: (0, 6)", and
// those beyond the magnitudes after "poza wykresem: "; an inequality's set
// last, "zbior rozwiazan (na osi x): x e (-inf; 2) u (3; +inf)". Each kind a
// line, or the kinds joined by "; " where `kind_a_line` is false; a line longer
// than `width` broken after a ", " or "; ".
legend legend_of(const scene &s, std::size_t width, bool kind_a_line);

} // namespace picture
