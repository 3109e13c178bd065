// svg_document: --svg, the scene as an SVG 1.1 document of 560 by 480 pixels,
// in ASCII, that browsers and librsvg draw alike: a white background, a
// grid at the ticks, the axes with their names and tick values, the axis
// of symmetry dashed, the parabola exactly, as quadratic Bezier pieces
// clipped to the plot, and the labelled points. The title is the
// equation; the description states the window, "okno: x od L do H, y od
// L do H" (window_end()).
#pragma once

#include "console/picture/picture_text.h"
#include "console/picture/scene.h"

namespace picture {

// The document, into the caller's room for it.
void svg_document(const scene &s, document_text &into);

} // namespace picture
