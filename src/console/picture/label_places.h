// label_places: where a point's label stands in the SVG document: the first
// of a few places around its point (right, left, above, below, the four
// corners, above and below from or to it, then farther out) whose box
// touches no box already taken, stays inside the plot and off the curve.
#pragma once

#include "console/picture/scene.h"

namespace picture {

// A box in the document's pixels, y downwards.
struct box {
  extended left{0.0}, top{0.0}, right{0.0}, bottom{0.0};
};

inline bool touch(const box &a, const box &b) {
  return !(a.right < b.left || b.right < a.left || a.bottom < b.top ||
           b.bottom < a.top);
}

inline bool holds(const box &outer, const box &inner) {
  return !(inner.left < outer.left || outer.right < inner.right ||
           inner.top < outer.top || outer.bottom < inner.bottom);
}

// The boxes taken, in the room of a document's texts and points.
struct taken_boxes {
  static constexpr int most = 96;
  box boxes[most];
  int count = 0;
  void take(const box &b) {
    if (count < most)
      boxes[count++] = b;
  }
  bool free(const box &b) const {
    for (int i = 0; i < count; ++i)
      if (touch(boxes[i], b))
        return false;
    return true;
  }
};

// Where the plot lies in the document, and how the scene's window maps
// to it.
struct plot_area {
  extended left, top, right, bottom;
  extended x_pixels(const scene &s, extended x) const {
    return left + fraction_along(s.x, x) * (right - left);
  }
  extended y_pixels(const scene &s, extended y) const {
    return bottom - fraction_along(s.y, y) * (bottom - top);
  }
  extended x_at(const scene &s, extended pixels) const {
    return s.x.low + (pixels - left) / (right - left) * (s.x.high - s.x.low);
  }
};

// Whether the curve, a stroke `half_stroke` wide on either side, passes
// through the box: the parabola over the box's x range spans the heights
// at its ends and, where p lies within it, W's.
bool on_curve(const scene &s, const plot_area &plot, const box &b,
              extended half_stroke);

// The box of size `width` by `height` placed around a point at (x, y)
// whose mark reaches `radius` from it; the first free place, or the first
// inside the plot where none is.
box place_label(const scene &s, const plot_area &plot, const taken_boxes &taken,
                extended x, extended y, extended radius, extended width,
                extended height);

} // namespace picture
