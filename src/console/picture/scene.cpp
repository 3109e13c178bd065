// scene: the window about the points, its ticks, the curve's parts in
// it, the ticks' texts and the legend.
#include "console/picture/scene.h"

namespace picture {

namespace {

// Ticks for an axis whose ends are set: steps of 1 on a range from 2 to
// `squared_paper`, else the nice step nearest a `wanted`-th of the range
// (Heckbert's choice).
void choose_ticks(axis &along, int wanted, int squared_paper) {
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

// The parabola from x = from to x = to, in its pieces.
curve_part part_between(const scene &s, extended from, extended to) {
  constexpr int pieces = curve_part::pieces;
  curve_part part;
  part.start = {from, height(s, from)};
  const extended piece = (to - from) / extended{double(pieces)};
  for (int i = 0; i < pieces; ++i) {
    const extended x0 = from + piece * extended{double(i)};
    const extended x1 = i + 1 == pieces ? to : x0 + piece;
    const extended half = (x1 - x0) * extended{0.5};
    part.control[i] = {x0 + half, height(s, x0) + slope(s, x0) * half};
    part.end[i] = {x1, height(s, x1)};
  }
  return part;
}

// The curve where it lies in the window: where its distance t = |x - p|
// from the axis of symmetry is between `inner`, where it crosses the
// window's edge nearer W, and `outer`, where it crosses the farther edge;
// on either side of p, within the window's sides. Where W lies outside,
// the curve is monotonic in the window, and within its heights at the
// window's sides.
void find_curve(scene &s) {
  s.curve_parts = 0;
  if (!s.drawn)
    return;
  if (!s.about_w) {
    s.curve[s.curve_parts++] = part_between(s, s.x.low, s.x.high);
    return;
  }
  const bool upward = extended{0.0} < s.a;
  const extended nearer = upward ? s.y.low : s.y.high;
  const extended farther = upward ? s.y.high : s.y.low;
  // t^2 = (edge - q)/a, where that is not negative.
  const auto distance_to = [&](extended edge) {
    const extended squared = (edge - s.q) / s.a;
    return squared < extended{0.0} ? extended{0.0} : sqrt(squared);
  };
  if ((farther - s.q) / s.a < extended{0.0})
    return; // the whole window lies beyond W
  const extended inner = distance_to(nearer), outer = distance_to(farther);
  const auto part = [&](extended from, extended to) {
    if (from < s.x.low)
      from = s.x.low;
    if (s.x.high < to)
      to = s.x.high;
    if (from < to)
      s.curve[s.curve_parts++] = part_between(s, from, to);
  };
  part(s.p - outer, s.p - inner);
  part(s.p + inner, s.p + outer);
}

} // namespace

// The window about the points that are inside, y = 0 and x = 0, with a
// margin of a twentieth of each range on either side. It is symmetric
// about x = p where W is inside (else about x = 0), and its half-width
// reaches the farthest of them, or where the parabola is twice as far
// from the x axis as W, so that the curve shows its shape.
scene in_window(scene s, int x_ticks, int y_ticks, int squared_paper) {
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
  find_curve(s);
  return s;
}

// A tick's value n * 10^exponent as %g would write it, exactly: plain
// from 10^-5 to below 10^6, else with an exponent of at least
// `exponent_digits` digits.
text tick_text(long long n, int exponent, int exponent_digits) {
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

// The labels of the points inside, and of those outside after
// "poza wykresem: ", each kind joined by ", ", in lines of at most
// `width` characters broken at spaces.
legend legend_of(const scene &s, std::size_t width) {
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
