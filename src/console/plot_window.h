// plot_window: what a picture of the parabola y = a*x^2 + b*x + c shows,
// and where. It labels the real roots, the vertex W = (p, q) and the
// crossing (0, c); the window holds them and both axes with a margin,
// symmetric about the axis of symmetry x = p, and has ticks at 1, 2 or 5
// times a power of ten (at whole numbers where it is small enough for
// squared paper). Everything is computed in the extended format, each
// operation rounded once, so that a picture is the same bytes on every
// platform. To keep that format's hardware and software forms alike, no
// value beyond 2^+-4000 enters a computation: such a point lies outside,
// and the legend says so.
#pragma once

#include "arithmetic/exact_to_extended.h"
#include "console/picture_text.h"

#include <cmath>

namespace picture {

// A point that the picture labels: its mark in the console ('o' a root,
// 'W' the vertex, '#' the crossing), where it is, and its label.
struct point {
  char mark = ' ';
  extended x{0.0}, y{0.0};
  bool inside = false; // within the magnitudes the window can hold
  text label;
};

// One axis of the window: its ends, and ticks at k * step for k from
// first to last, step = mantissa * 10^exponent.
struct axis {
  extended low{0.0}, high{1.0};
  int mantissa = 1, exponent = 0;
  extended step{1.0};
  long long first = 0, last = 0;
};

// y = a*x^2 + b*x + c = a*(x - p)^2 + q, the equation's parabola;
// `drawn` is false where a number of it lies beyond the magnitudes that
// the window can hold. The window is about W or, where W is outside it,
// about x = 0.
struct scene {
  extended a{1.0}, b{0.0}, c{0.0}, p{0.0}, q{0.0};
  bool drawn = false, about_w = false;
  point points[4];
  int point_count = 0;
  axis x, y;
  text title; // the equation, "y = x^2 - 3x + 2"
};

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

// Ticks for an axis whose ends are set: steps of 1 on a range from 2 to
// `squared_paper`, else the nice step nearest a `wanted`-th of the range
// (Heckbert's choice).
inline void choose_ticks(axis &along, int wanted, int squared_paper) {
  const extended range = along.high - along.low;
  along.mantissa = 1;
  along.exponent = 0;
  if (range < extended{2.0} || extended{double(squared_paper)} < range) {
    const extended raw = range / extended{double(wanted)};
    extended power{1.0};
    while (!(raw < power * extended{10.0})) {
      power = power * extended{10.0};
      ++along.exponent;
    }
    while (raw < power) {
      power = power / extended{10.0};
      --along.exponent;
    }
    const extended fraction = raw / power;
    along.mantissa = fraction < extended{1.5}   ? 1
                     : fraction < extended{3.0} ? 2
                     : fraction < extended{7.0} ? 5
                                                : 10;
    if (along.mantissa == 10) {
      along.mantissa = 1;
      ++along.exponent;
    }
  }
  along.step = extended{double(along.mantissa)} * ten_to(along.exponent);
  along.first = static_cast<long long>(
      std::ceil(rounded<double>(along.low / along.step)));
  along.last = static_cast<long long>(
      std::floor(rounded<double>(along.high / along.step)));
}

inline extended tick_value(const axis &along, long long k) {
  return extended{double(k)} * along.step;
}

// Where v falls along the axis: 0 at its low end, 1 at its high end.
inline extended fraction_along(const axis &along, extended v) {
  return (v - along.low) / (along.high - along.low);
}

// The window about the points that are inside, y = 0 and x = 0, with a
// margin of a twentieth of each range on either side. It is symmetric
// about x = p where W is inside (else about x = 0), and its half-width
// reaches the farthest of them, or where the parabola is twice as far
// from the x axis as W, so that the curve shows its shape.
inline void choose_window(scene &s, int x_ticks, int y_ticks,
                          int squared_paper) {
  s.about_w = false;
  for (int i = 0; i < s.point_count; ++i)
    s.about_w = s.about_w || (s.points[i].mark == 'W' && s.points[i].inside);
  const extended centre = s.about_w ? s.p : extended{0.0};
  extended half = magnitude(centre);
  if (s.about_w && !(s.q == extended{0.0})) {
    const extended shape = sqrt(magnitude(s.q / s.a));
    if (half < shape)
      half = shape;
  }
  for (int i = 0; i < s.point_count; ++i)
    if (s.points[i].inside && half < magnitude(s.points[i].x - centre))
      half = magnitude(s.points[i].x - centre);
  if (half == extended{0.0})
    half = extended{1.0};
  s.x.low = centre - half * extended{1.1};
  s.x.high = centre + half * extended{1.1};

  extended low{0.0}, high{0.0};
  const auto reach = [&](extended y) {
    if (y < low)
      low = y;
    if (high < y)
      high = y;
  };
  for (int i = 0; i < s.point_count; ++i)
    if (s.points[i].inside)
      reach(s.points[i].y);
  if (s.drawn) {
    reach(height(s, centre - half));
    reach(height(s, centre + half));
  }
  if (high - low < extended_from(1, -4000)) {
    low = low - extended{1.0};
    high = high + extended{1.0};
  }
  const extended margin = (high - low) / extended{20.0};
  s.y.low = low - margin;
  s.y.high = high + margin;
  choose_ticks(s.x, x_ticks, squared_paper);
  choose_ticks(s.y, y_ticks, squared_paper);
}

// A tick's value n * 10^exponent as %g would write it, exactly: plain
// from 10^-5 to below 10^6, else with an exponent of at least
// `exponent_digits` digits.
inline text tick_text(long long n, int exponent, int exponent_digits) {
  if (n == 0)
    return "0";
  for (; n % 10 == 0; n /= 10)
    ++exponent;
  text written = n < 0 ? "-" : "";
  const text digits = decimal(n < 0 ? -n : n);
  const int count = static_cast<int>(digits.size);
  const int leading = count - 1 + exponent; // of the first digit
  const auto digits_from = [&](int first, int last) {
    return text().add(digits.bytes + first,
                      static_cast<std::size_t>(last - first));
  };
  if (leading < -5 || leading >= 6) {
    written += digits.bytes[0];
    if (count > 1)
      written += "." + digits_from(1, count);
    written += leading < 0 ? "e-" : "e+";
    const text power = decimal(leading < 0 ? -leading : leading);
    written += repeated('0', power.size < std::size_t(exponent_digits)
                                 ? exponent_digits - power.size
                                 : 0);
    return written + power;
  }
  if (exponent >= 0)
    return written + digits + repeated('0', static_cast<std::size_t>(exponent));
  if (leading >= 0)
    return written + digits_from(0, leading + 1) + "." +
           digits_from(leading + 1, count);
  return written + "0." +
         repeated('0', static_cast<std::size_t>(-leading - 1)) + digits;
}

// The legend, in lines of at most a given width.
struct legend {
  static constexpr int most_lines = 8;
  text lines[most_lines];
  int count = 0;
};

// The labels of the points inside, and of those outside after
// "poza wykresem: ", each kind joined by ", ", in lines of at most
// `width` characters broken at spaces.
inline legend legend_of(const scene &s, std::size_t width) {
  text inside, outside;
  for (int i = 0; i < s.point_count; ++i) {
    text &list = s.points[i].inside ? inside : outside;
    if (!list.empty())
      list += ", ";
    list += s.points[i].label;
  }
  text whole = inside;
  if (!outside.empty())
    whole += (inside.empty() ? "" : "; ") + ("poza wykresem: " + outside);
  legend result;
  std::size_t from = 0;
  while (whole.size - from > width && result.count + 1 < legend::most_lines) {
    std::size_t end = from + width;
    while (end > from && whole.bytes[end] != ' ')
      --end;
    if (end == from)
      end = from + width;
    result.lines[result.count++].add(whole.bytes + from, end - from);
    from = end + (whole.bytes[end] == ' ' ? 1 : 0);
  }
  result.lines[result.count++].add(whole.bytes + from, whole.size - from);
  return result;
}

} // namespace picture
