// svg_document: the scene written as the SVG document's elements.
#include "console/picture/svg_document.h"

#include "console/picture/label_places.h"
#include "console/picture/svg_text.h"
#include "number_text/number_writer.h"

#include <cmath>

namespace picture {

namespace {

constexpr int canvas_width = 560, canvas_height = 480;
constexpr const char *curve_colour = "#0000cc", *root_colour = "#cc0000",
                     *vertex_colour = "#008800", *crossing_colour = "#cc6600",
                     *set_colour = "#9900cc";
// Characters of a legend line: at 12 pixels a character is about 7.
constexpr std::size_t legend_width = 72;
constexpr int legend_size = 12, label_size = 12, tick_size = 11, name_size = 13,
              title_size = 14, legend_step = 16;

// A coordinate in pixels, to a hundredth, held within a million of the
// picture: "12.5", "-3", "100.25".
text coordinate(extended pixels) {
  const extended hundredths = pixels * extended{100.0};
  const double held =
      std::fmax(-1e8, std::fmin(1e8, rounded<double>(hundredths)));
  const long long n = std::llround(held);
  const long long whole = (n < 0 ? -n : n) / 100, part = (n < 0 ? -n : n) % 100;
  text written = (n < 0 ? "-" : "") + decimal(whole);
  if (part != 0) {
    written += '.';
    written += static_cast<char>('0' + part / 10);
    if (part % 10 != 0)
      written += static_cast<char>('0' + part % 10);
  }
  return written;
}

void add_escaped(document_text &doc, const text &words) {
  for (std::size_t i = 0; i < words.size; ++i) {
    const char c = words.bytes[i];
    if (c == '&' || c == '<' || c == '>')
      doc += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
    else
      doc += c;
  }
}

// A text of the picture, of its kind ("title", "tick-x", ...).
struct text_element {
  const char *kind;
  extended x, y; // its anchor, on the baseline
  const char *anchor, *colour;
  int size;
  text words;
};

// The box that the text's characters take.
box box_of(const text_element &t) {
  const extended width = text_width(t.words, t.size);
  const extended start = t.anchor[0] == 's'   ? t.x
                         : t.anchor[0] == 'e' ? t.x - width
                                              : t.x - width * extended{0.5};
  const extended size{double(t.size)};
  return {start, t.y - size * extended{ascent}, start + width,
          t.y + size * extended{descent}};
}

void add_element(document_text &doc, const text_element &t, bool halo) {
  doc += "<text class=\"";
  doc += halo ? "halo" : t.kind;
  doc += "\" x=\"" + coordinate(t.x) + "\" y=\"" + coordinate(t.y) +
         "\" text-anchor=\"";
  doc += t.anchor;
  doc += "\" fill=\"";
  doc += halo ? "#ffffff" : t.colour;
  doc += halo ? "\" stroke=\"#ffffff\" stroke-width=\"3\" "
                "stroke-linejoin=\"round"
              : "";
  doc += "\" font-family=\"sans-serif\" font-size=\"";
  doc += decimal(t.size);
  doc += "\">";
  add_svg_words(doc, t.words, t.size);
  doc += "</text>\n";
}

// The text, over a white outline of itself where it may stand on the
// curve or the grid.
void add_text(document_text &doc, const text_element &t, bool with_halo) {
  if (with_halo)
    add_element(doc, t, true);
  add_element(doc, t, false);
}

// An end of the window along an axis: the nearest double to it over
// 10^E, E the exponent of the axis's step, written shortest, and eE
// after it where E is not 0, so that windows beyond a double's range
// are stated too.
text window_end(const axis &along, extended v) {
  number_form shortest;
  shortest.written = number_form::style::shortest;
  char digits[most_number_bytes<double>];
  const double scaled = rounded<double>(v / ten_to(along.exponent));
  text written;
  written.add(digits, static_cast<std::size_t>(
                          write_number(digits, scaled, shortest) - digits));
  if (along.exponent != 0)
    written += "e" + decimal(along.exponent);
  return written;
}

text point_at(const scene &s, const plot_area &plot, extended x, extended y) {
  return coordinate(plot.x_pixels(s, x)) + " " +
         coordinate(plot.y_pixels(s, y));
}

// The curve's parts as a path's data.
void add_curve(document_text &d, const scene &s, const plot_area &plot) {
  for (int part = 0; part < s.curve_parts; ++part) {
    const curve_part &c = s.curve[part];
    d += d.empty() ? "M" : " M";
    d += point_at(s, plot, c.start.x, c.start.y);
    for (int i = 0; i < curve_part::pieces; ++i) {
      d += " Q";
      d += point_at(s, plot, c.control[i].x, c.control[i].y);
      d += " ";
      d += point_at(s, plot, c.end[i].x, c.end[i].y);
    }
  }
}

const char *colour_of(const point &p) {
  return p.mark == 'o'   ? root_colour
         : p.mark == 'W' ? vertex_colour
                         : crossing_colour;
}

// How a point is drawn: where several meet (within 3 pixels), each stays
// visible, W a dot, a root a ring around it (the second root around the
// first), (0, c) a wider ring around them.
struct point_mark {
  extended radius;
  bool ring;
};

point_mark mark_of(const scene &s, int i, const extended (&x)[4],
                   const extended (&y)[4]) {
  const point &p = s.points[i];
  int below = 0; // points drawn under it at about the same place
  for (int j = 0; j < s.point_count; ++j) {
    const point &q = s.points[j];
    const bool under = q.mark == 'W' || (q.mark == 'o' && p.mark == '#') ||
                       (q.mark == 'o' && p.mark == 'o' && j < i);
    if (j != i && under && q.inside && !q.off_window &&
        magnitude(x[j] - x[i]) < extended{3.0} &&
        magnitude(y[j] - y[i]) < extended{3.0})
      ++below;
  }
  return below == 0 ? point_mark{extended{4.0}, false}
                    : point_mark{extended{3.0 + 3.0 * below}, true};
}

} // namespace

void svg_document(const scene &s, document_text &doc) {
  const legend key = legend_of(s, legend_width, true);
  // The legend's last line near the canvas' bottom, the plot down to it.
  const int legend_top =
      canvas_height - 8 - legend_step * (key.count > 0 ? key.count - 1 : 0);
  const plot_area plot{extended{20.0}, extended{34.0}, extended{540.0},
                       extended{double(legend_top - 18)}};
  document_text d; // a path's data
  doc = document_text(
      "<?xml version=\"1.0\" encoding=\"US-ASCII\" standalone=\"no\"?>\n"
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
      "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
      "width=\"560\" height=\"480\" viewBox=\"0 0 560 480\">\n"
      "<title>");
  // The title's words, with no tspan in them, as the picture's title has.
  for (std::size_t i = 0; i < s.title.size; ++i)
    if (s.title.bytes[i] == '^' && i > 0 && s.title.bytes[i - 1] == 'x' &&
        s.title.bytes[i + 1] == '2') {
      doc += "&#178;";
      ++i;
    } else {
      add_escaped(doc, text().add(s.title.bytes + i, 1));
    }
  doc += "</title>\n";
  doc += "<desc>okno: x od " + window_end(s.x, s.x.low) + " do " +
         window_end(s.x, s.x.high) + ", y od " + window_end(s.y, s.y.low) +
         " do " + window_end(s.y, s.y.high) + "</desc>\n";
  const text l = coordinate(plot.left), r = coordinate(plot.right),
             t = coordinate(plot.top), b = coordinate(plot.bottom);
  doc += "<defs><clipPath id=\"plot\"><rect x=\"" + l + "\" y=\"" + t +
         "\" width=\"" + coordinate(plot.right - plot.left) + "\" height=\"" +
         coordinate(plot.bottom - plot.top) + "\"/></clipPath></defs>\n";
  doc += "<rect width=\"560\" height=\"480\" fill=\"#ffffff\"/>\n";

  // The grid, then the axes over it.
  d = document_text();
  for (long long k = s.x.first; k <= s.x.last; ++k)
    d += "M" + coordinate(plot.x_pixels(s, tick_value(s.x, k))) + " " + t +
         "V" + b;
  for (long long k = s.y.first; k <= s.y.last; ++k)
    d += "M" + l + " " + coordinate(plot.y_pixels(s, tick_value(s.y, k))) +
         "H" + r;
  doc += "<path d=\"";
  doc += d;
  doc += "\" fill=\"none\" stroke=\"#dddddd\" stroke-width=\"1\"/>\n";
  const extended zero{0.0};
  const extended axis_x_at = plot.x_pixels(s, zero),
                 axis_y_at = plot.y_pixels(s, zero);
  const text axis_x = coordinate(axis_x_at), axis_y = coordinate(axis_y_at);
  doc += "<path d=\"M" + l + " " + axis_y + "H" + r + "M" + axis_x + " " + b +
         "V" + t + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
  doc += "<path d=\"M" + r + " " + axis_y + "l-8 -4v8zM" + axis_x + " " + t +
         "l-4 8h8z\" fill=\"#000000\"/>\n";

  if (s.about_w)
    doc += "<path d=\"M" + coordinate(plot.x_pixels(s, s.p)) + " " + b + "V" +
           t +
           "\" fill=\"none\" stroke=\"#888888\" stroke-width=\"1\" "
           "stroke-dasharray=\"6 4\"/>\n";
  d = document_text();
  add_curve(d, s, plot);
  if (!d.empty()) {
    doc += "<path class=\"curve\" d=\"";
    doc += d;
    doc += "\" fill=\"none\" stroke=\"";
    doc += curve_colour;
    doc += "\" stroke-width=\"2\" clip-path=\"url(#plot)\"/>\n";
  }

  // What the labels must keep clear of: the title, the tick values, the
  // axes' names, the points and the arrows.
  taken_boxes taken;
  const text_element title{"title",   extended{280.0}, extended{22.0}, "middle",
                           "#000000", title_size,      s.title};
  taken.take(box_of(title));
  // The y ticks' values left of the y axis, or right of it where they
  // have no room on the left; the axis' name on the other side.
  extended widest_y{0.0};
  for (long long k = s.y.first; k <= s.y.last; ++k) {
    const extended width =
        text_width(tick_text(k * s.y.mantissa, s.y.exponent), tick_size);
    if (widest_y < width)
      widest_y = width;
  }
  const bool y_values_right =
      axis_x_at - extended{5.0} - widest_y < extended{2.0};
  d = document_text();
  text_element tick_values[64];
  int tick_count = 0;
  for (long long k = s.x.first; k <= s.x.last && tick_count < 32; ++k) {
    const extended at = plot.x_pixels(s, tick_value(s.x, k));
    d += "M" + coordinate(at) + " " + coordinate(axis_y_at - extended{3.0}) +
         "v6";
    if (k == 0)
      continue; // the y axis's 0 stands at the origin
    text_element value{"tick-x",
                       at,
                       axis_y_at + extended{14.0},
                       "middle",
                       "#000000",
                       tick_size,
                       tick_text(k * s.x.mantissa, s.x.exponent)};
    // Held inside the canvas.
    const box held = box_of(value);
    if (held.left < extended{2.0}) {
      value.anchor = "start";
      value.x = extended{2.0};
    } else if (extended{double(canvas_width) - 2} < held.right) {
      value.anchor = "end";
      value.x = extended{double(canvas_width) - 2};
    }
    tick_values[tick_count++] = value;
  }
  for (long long k = s.y.first; k <= s.y.last && tick_count < 64; ++k) {
    const extended at = plot.y_pixels(s, tick_value(s.y, k));
    d += "M" + coordinate(axis_x_at - extended{3.0}) + " " + coordinate(at) +
         "h6";
    tick_values[tick_count++] = {"tick-y",
                                 axis_x_at +
                                     extended{y_values_right ? 5.0 : -5.0},
                                 at + extended{4.0},
                                 y_values_right ? "start" : "end",
                                 "#000000",
                                 tick_size,
                                 tick_text(k * s.y.mantissa, s.y.exponent)};
  }
  doc += "<path d=\"";
  doc += d;
  doc += "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
  for (int i = 0; i < tick_count; ++i) {
    add_text(doc, tick_values[i], true);
    box around = box_of(tick_values[i]);
    around.left = around.left - extended{1.5};
    around.right = around.right + extended{1.5};
    taken.take(around);
  }
  const text_element names[] = {
      {"axis-name", plot.right - extended{4.0}, axis_y_at - extended{8.0},
       "end", "#000000", name_size, "x"},
      {"axis-name", axis_x_at + extended{y_values_right ? -8.0 : 8.0},
       plot.top + extended{10.0}, y_values_right ? "end" : "start", "#000000",
       name_size, "y"}};
  for (const text_element &name : names) {
    add_text(doc, name, false);
    taken.take(box_of(name));
  }

  // An inequality's set along the x axis, under the points: a band over
  // its pieces, at a root's end a disc around the root's dot where it is
  // closed, a ring where it is open.
  d = document_text();
  for (int i = 0; i < s.set.count; ++i) {
    const marked_piece &piece = s.set.pieces[i];
    const extended from = plot.x_pixels(s, piece_low(s, piece)),
                   to = plot.x_pixels(s, piece_high(s, piece));
    d += "M" + coordinate(from) + " " + axis_y + "H" + coordinate(to);
    // Labels keep clear of the band.
    taken.take(
        {from, axis_y_at - extended{3.0}, to, axis_y_at + extended{3.0}});
  }
  if (!d.empty()) {
    doc += "<path class=\"solution-set\" d=\"";
    doc += d;
    doc += "\" fill=\"none\" stroke=\"";
    doc += set_colour;
    doc += "\" stroke-width=\"4\" stroke-opacity=\"0.6\" "
           "clip-path=\"url(#plot)\"/>\n";
  }
  for (int i = 0; i < s.set.count; ++i)
    for (const set_end *end : {&s.set.pieces[i].low, &s.set.pieces[i].high}) {
      if (end->infinite || end->x < s.x.low || s.x.high < end->x ||
          (end == &s.set.pieces[i].high && !(s.set.pieces[i].low.x < end->x) &&
           !s.set.pieces[i].low.infinite))
        continue; // beyond the window, or a point's second end
      const extended px = plot.x_pixels(s, end->x);
      doc += "<circle class=\"";
      doc += end->closed ? "closed-end" : "open-end";
      doc += "\" cx=\"" + coordinate(px) + "\" cy=\"" + axis_y +
             "\" r=\"7\" fill=\"";
      doc += end->closed ? set_colour : "#ffffff";
      doc += "\" stroke=\"";
      doc += set_colour;
      doc += "\" stroke-width=\"2\"/>\n";
      taken.take({px - extended{9.0}, axis_y_at - extended{9.0},
                  px + extended{9.0}, axis_y_at + extended{9.0}});
    }
  // The points over the curve: rings before the dots they surround; a
  // point beyond the window's top or bottom an arrow at its edge.
  extended radius[4], at_x[4], at_y[4];
  for (int i = 0; i < s.point_count; ++i) {
    at_x[i] = plot.x_pixels(s, s.points[i].x);
    at_y[i] = plot.y_pixels(s, s.points[i].y);
  }
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < s.point_count; ++i) {
      const point &p = s.points[i];
      if (!p.inside)
        continue;
      const point_mark mark = mark_of(s, i, at_x, at_y);
      if (mark.ring != (pass == 0))
        continue;
      const extended px = plot.x_pixels(s, p.x);
      if (p.off_window) {
        const bool up = s.y.high < p.y;
        const extended tip =
            up ? plot.top + extended{1.0} : plot.bottom - extended{1.0};
        doc += "<path class=\"off-window\" d=\"M" + coordinate(px) + " " +
               coordinate(tip) + "l5 " + (up ? "9" : "-9") + "h-10z\" fill=\"";
        doc += colour_of(p);
        doc += "\"/>\n";
        radius[i] = extended{10.0};
        const extended middle = up ? tip + extended{5.0} : tip - extended{5.0};
        taken.take({px - extended{6.0}, middle - extended{6.0},
                    px + extended{6.0}, middle + extended{6.0}});
        continue;
      }
      const extended py = plot.y_pixels(s, p.y);
      doc += "<circle class=\"point\" cx=\"" + coordinate(px) + "\" cy=\"" +
             coordinate(py) + "\" r=\"" + coordinate(mark.radius) + "\"";
      if (mark.ring) {
        doc += " fill=\"none\" stroke=\"";
        doc += colour_of(p);
        doc += "\" stroke-width=\"2\"/>\n";
      } else {
        doc += " fill=\"";
        doc += colour_of(p);
        doc += "\"/>\n";
      }
      radius[i] = mark.radius + extended{mark.ring ? 1.0 : 0.0};
      taken.take(
          {px - radius[i] - extended{1.0}, py - radius[i] - extended{1.0},
           px + radius[i] + extended{1.0}, py + radius[i] + extended{1.0}});
    }
  // Each label at the first free place around its point: W's first, then
  // the roots', then (0, c)'s.
  for (const char kind : {'W', 'o', '#'})
    for (int i = 0; i < s.point_count; ++i) {
      const point &p = s.points[i];
      if (p.mark != kind || !p.inside || p.label.empty())
        continue;
      const extended px = plot.x_pixels(s, p.x);
      const extended py = !p.off_window    ? plot.y_pixels(s, p.y)
                          : s.y.high < p.y ? plot.top + extended{6.0}
                                           : plot.bottom - extended{6.0};
      const extended size{double(label_size)};
      const extended height = size * extended{ascent + descent};
      const box at = place_label(s, plot, taken, px, py, radius[i],
                                 text_width(p.label, label_size), height);
      add_text(doc,
               {"label", at.left, at.top + size * extended{ascent}, "start",
                colour_of(p), label_size, p.label},
               false);
      taken.take(at);
    }
  // The title above the plot, the legend under it.
  add_text(doc, title, false);
  for (int i = 0; i < key.count; ++i)
    add_text(doc,
             {"legend", extended{20.0},
              extended{double(legend_top + legend_step * i)}, "start",
              "#000000", legend_size, key.lines[i]},
             false);
  doc += "</svg>\n";
}

} // namespace picture
