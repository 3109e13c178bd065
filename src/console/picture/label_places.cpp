// label_places: the places tried around a point, and the curve's test.
#include "console/picture/label_places.h"

namespace picture {

bool on_curve(const scene &s, const plot_area &plot, const box &b,
              extended half_stroke) {
  if (s.curve_parts == 0)
    return false;
  const extended from = plot.x_at(s, b.left - half_stroke),
                 to = plot.x_at(s, b.right + half_stroke);
  extended low = height(s, from), high = height(s, to);
  if (high < low) {
    const extended swapped = low;
    low = high;
    high = swapped;
  }
  if (s.about_w && !(s.p < from) && !(to < s.p)) {
    if (s.q < low)
      low = s.q;
    if (high < s.q)
      high = s.q;
  }
  // Pixels grow downwards: the highest value is the topmost pixel.
  const extended top = plot.y_pixels(s, high) - half_stroke,
                 bottom = plot.y_pixels(s, low) + half_stroke;
  return !(bottom < b.top || b.bottom < top);
}

box place_label(const scene &s, const plot_area &plot, const taken_boxes &taken,
                extended x, extended y, extended radius, extended width,
                extended height) {
  // Each place as the box's offset from the point: its left and top, in
  // multiples of the gap (along) and of the box's size (across).
  struct place {
    double gap_x, width_x, gap_y, height_y;
  };
  static constexpr place places[] = {
      {1, 0, 0, -0.5},      {-1, -1, 0, -0.5},      // right, left
      {0, -0.5, -1, -1},    {0, -0.5, 1, 0},        // above, below
      {0.75, 0, -0.75, -1}, {-0.75, -1, -0.75, -1}, // above right, left
      {0.75, 0, 0.75, 0},   {-0.75, -1, 0.75, 0},   // below right, left
      {0, 0, -1, -1},       {0, -1, -1, -1},        // above, from or to x
      {0, 0, 1, 0},         {0, -1, 1, 0},          // below, from or to x
  };
  const box inside{plot.left + extended{2.0}, plot.top + extended{2.0},
                   plot.right - extended{2.0}, plot.bottom - extended{2.0}};
  box first_inside{};
  bool any_inside = false;
  for (int ring = 0; ring < 12; ++ring) {
    const extended gap =
        radius + extended{3.0} + extended{double(ring)} * extended{9.0};
    for (const place &at : places) {
      box b;
      b.left = x + gap * extended{at.gap_x} + width * extended{at.width_x};
      b.top = y + gap * extended{at.gap_y} + height * extended{at.height_y};
      b.right = b.left + width;
      b.bottom = b.top + height;
      if (!holds(inside, b))
        continue;
      if (!any_inside) {
        first_inside = b;
        any_inside = true;
      }
      if (taken.free(b) && !on_curve(s, plot, b, extended{3.0}))
        return b;
    }
  }
  if (any_inside)
    return first_inside;
  box b{x + radius + extended{3.0}, y - height * extended{0.5}, extended{0.0},
        extended{0.0}};
  b.right = b.left + width;
  b.bottom = b.top + height;
  return b;
}

} // namespace picture
