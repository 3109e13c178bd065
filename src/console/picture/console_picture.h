// console_picture: --plot, the scene drawn in plain characters, at most 79
// columns wide and 24 lines high: the curve '*', the axes '-' and '|'
// with ticks '+', the axis of symmetry ':', the roots 'o', the vertex 'W'
// and the crossing '#' ('^' or 'v' at the edge where it lies beyond the
// window); the y ticks' values on the left, the x ticks' under the
// picture, and a legend of the labelled points, with the result line
// within 24 lines.
#pragma once

#include "console/picture/scene.h"

namespace picture {

void write_console_picture(const scene &s);

} // namespace picture
