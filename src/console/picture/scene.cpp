// scene: the window about the points, its ticks, the curve's parts in
// it, the ticks' texts and the legend.
#include "console/picture/scene.h"

#include "console/picture/school_numbers.h"

namespace picture {

namespace {

// The ticks k * step from the low end to the high end.
void place_ticks(axis &along) {
  along.step = extended{double(along.mantissa)} * ten_to(along.exponent);
  along.first = static_cast<long long>(
      std::ceil(rounded<double>(along.low / along.step)));
  along.last = static_cast<long long>(
      std::floor(rounded<double>(along.high / along.step)));
}

// The next nice step up (1, 2, 5, 10) or down.
void step_up(axis &along) {
  along.mantissa = along.mantissa == 1 ? 2 : along.mantissa == 2 ? 5 : 1;
  along.exponent += along.mantissa == 1 ? 1 : 0;
  place_ticks(along);
}

void step_down(axis &along) {
  along.mantissa = along.mantissa == 5 ? 2 : along.mantissa == 2 ? 1 : 5;
  along.exponent -= along.mantissa == 5 ? 1 : 0;
  place_ticks(along);
}

// The ticks whose values are written: all but the x axis's 0, which the
// y axis's stands for.
int numbered(const axis &along, bool zero_written) {
  const long long count = along.last - along.first + 1;
  const bool has_zero = along.first <= 0 && 0 <= along.last;
  return static_cast<int>(count - (has_zero && !zero_written ? 1 : 0));
}

// Whether the ticks' values have room: the distance between two ticks,
// in characters (or lines) of the axis's `room`, at least `needed`.
bool has_room(const axis &along, int room, bool along_x) {
  std::size_t widest = 1;
  for (long long k = along.first; k <= along.last; ++k) {
    const std::size_t size = tick_text(k * along.mantissa, along.exponent).size;
    if (widest < size)
      widest = size;
  }
  const extended needed{along_x ? 1.5 * double(widest) + 2.0 : 2.0};
  return !(along.step / (along.high - along.low) * extended{double(room)} <
           needed);
}

// Ticks for an axis whose ends are set: steps of 1 on a range from 2 to
// `squared_paper`, else the nice step nearest a `wanted`-th of the range
// (Heckbert's choice); then larger steps while the values have no room,
// and smaller ones while fewer than three are written.
void choose_ticks(axis &along, int wanted, int squared_paper, int room,
                  bool along_x) {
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
  place_ticks(along);
  while (!has_room(along, room, along_x) && numbered(along, !along_x) > 3)
    step_up(along);
  while (numbered(along, !along_x) < 3)
    step_down(along);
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

namespace {

// The lowest and the highest of the values reached.
struct span {
  extended low{0.0}, high{0.0};
  void reach(extended y) {
    if (y < low)
      low = y;
    if (high < y)
      high = y;
  }
  extended length() const { return high - low; }
};

} // namespace

scene in_window(scene s, const frame &room) {
  s.about_w = false;
  for (int i = 0; i < s.point_count; ++i)
    s.about_w = s.about_w || (s.points[i].mark == 'W' && s.points[i].inside);
  const extended centre = s.about_w ? s.p : extended{0.0};
  // The curve shown from x = p - shown to p + shown: past the roots, and
  // where it has no roots, until it is 2.5 times as far from the x axis
  // as W.
  extended shown{0.0};
  if (s.about_w)
    shown = sqrt(magnitude(s.q / s.a) * extended{1.5});
  for (int i = 0; i < s.point_count; ++i)
    if (s.points[i].inside && s.points[i].mark == 'o' &&
        shown < magnitude(s.points[i].x - centre))
      shown = magnitude(s.points[i].x - centre);
  extended half = shown < magnitude(centre) ? magnitude(centre) : shown;
  for (int i = 0; i < s.point_count; ++i)
    if (s.points[i].inside && half < magnitude(s.points[i].x - centre))
      half = magnitude(s.points[i].x - centre);
  if (half == extended{0.0})
    half = extended{1.0};
  if (shown == extended{0.0})
    shown = half;
  s.x.low = centre - half * extended{1.1};
  s.x.high = centre + half * extended{1.1};

  span core;
  for (int i = 0; i < s.point_count; ++i)
    if (s.points[i].inside && s.points[i].mark != '#')
      core.reach(s.points[i].y);
  if (s.drawn) {
    core.reach(height(s, centre - shown));
    core.reach(height(s, centre + shown));
  }
  span all = core;
  for (int i = 0; i < s.point_count; ++i)
    if (s.points[i].inside && s.points[i].mark == '#')
      all.reach(s.points[i].y);
  const bool crushed = extended{0.0} < core.length() &&
                       extended{2.5} * core.length() < all.length();
  span held = crushed ? core : all;
  for (int i = 0; i < s.point_count; ++i)
    s.points[i].off_window =
        s.points[i].inside && crushed &&
        (s.points[i].y < held.low || held.high < s.points[i].y);
  if (held.length() < extended_from(1, -4000)) {
    held.low = held.low - extended{1.0};
    held.high = held.high + extended{1.0};
  }
  const extended margin = held.length() / extended{20.0};
  s.y.low = held.low - margin;
  s.y.high = held.high + margin;
  choose_ticks(s.x, room.x_ticks, room.squared_paper, room.x_room, true);
  choose_ticks(s.y, room.y_ticks, room.squared_paper, room.y_room, false);
  find_curve(s);
  return s;
}

text tick_text(long long n, int exponent) {
  const text digits = decimal(n < 0 ? -n : n);
  return (n < 0 ? "-" : "") + school_number(digits, exponent);
}

namespace {

// The kinds of points: the roots, W, (0, c).
text kind_part(const scene &s, char mark, bool beyond) {
  text items;
  int count = 0, of_the_kind = 0;
  for (int i = 0; i < s.point_count; ++i)
    of_the_kind += s.points[i].mark == mark ? 1 : 0;
  for (int i = 0; i < s.point_count; ++i)
    if (s.points[i].mark == mark && s.points[i].inside != beyond) {
      items += count++ == 0 ? "" : ", ";
      items += s.points[i].full;
      if (s.points[i].off_window)
        items +=
            s.points[i].y < s.y.low ? " (ponizej okna)" : " (powyzej okna)";
    }
  if (mark == 'o' && of_the_kind == 0 && !beyond)
    return "brak miejsc zerowych";
  if (beyond || count == 0)
    return items;
  if (mark == 'o')
    return (count == 1 ? "miejsce zerowe: " : "miejsca zerowe: ") + items;
  return (mark == 'W' ? "wierzcholek: " : "przeciecie z osia y: ") + items;
}

// Whole lines of at most `width`, each broken after the last ", " or "; "
// outside brackets that lets it fit, or at `width` where none does. An
// interval's ends may be closed by either kind of bracket, "(2; 3>", and
// its "; " is no place to break.
void add_broken(legend &into, const text &whole, std::size_t width) {
  std::size_t from = 0;
  while (whole.size - from > width && into.count + 1 < legend::most_lines) {
    std::size_t end = from + width;
    int depth = 0;
    for (std::size_t i = from + 1; i <= from + width; ++i) {
      const char before = whole.bytes[i - 1];
      depth += before == '(' || before == '<'   ? 1
               : before == ')' || before == '>' ? -1
                                                : 0;
      if (depth == 0 && whole.bytes[i] == ' ' &&
          (before == ',' || before == ';'))
        end = i;
    }
    into.lines[into.count++].add(whole.bytes + from, end - from);
    from = end + (whole.bytes[end] == ' ' ? 1 : 0);
  }
  if (into.count < legend::most_lines)
    into.lines[into.count++].add(whole.bytes + from, whole.size - from);
}

} // namespace

legend legend_of(const scene &s, std::size_t width, bool kind_a_line) {
  text parts[5];
  int count = 0;
  for (const char mark : {'o', 'W', '#'}) {
    const text part = kind_part(s, mark, false);
    if (!part.empty())
      parts[count++] = part;
  }
  text beyond;
  for (const char mark : {'o', 'W', '#'}) {
    const text part = kind_part(s, mark, true);
    if (!part.empty())
      beyond += (beyond.empty() ? "" : ", ") + part;
  }
  if (!beyond.empty())
    parts[count++] = "poza wykresem: " + beyond;
  if (s.set.shown)
    parts[count++] = "zbior rozwiazan (na osi x): " + s.set.answer;
  legend result;
  text joined;
  for (int i = 0; i < count; ++i) {
    if (kind_a_line)
      add_broken(result, parts[i], width);
    else
      joined += (i == 0 ? "" : "; ") + parts[i];
  }
  if (!kind_a_line)
    add_broken(result, joined, width);
  return result;
}

} // namespace picture
