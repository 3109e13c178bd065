// svg_document: the scene written as the SVG document's elements.
#include "console/picture/svg_document.h"

#include "number_text/number_writer.h"

#include <cmath>

namespace picture {

namespace {

// The plot's area: between the title above and the legend below.
constexpr int left = 20, right = 540, top = 34, bottom = 404;
constexpr const char *curve_colour = "#0000cc", *root_colour = "#cc0000",
                     *vertex_colour = "#008800", *crossing_colour = "#cc6600";
// Characters of a legend line, at 12 pixels a character is about 6.5.
constexpr std::size_t legend_width = 80;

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

extended x_pixels(const scene &s, extended x) {
  return extended{double(left)} +
         fraction_along(s.x, x) * extended{double(right - left)};
}

extended y_pixels(const scene &s, extended y) {
  return extended{double(bottom)} -
         fraction_along(s.y, y) * extended{double(bottom - top)};
}

text point_at(const scene &s, extended x, extended y) {
  return coordinate(x_pixels(s, x)) + " " + coordinate(y_pixels(s, y));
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

void add_text(document_text &doc, const text &x, const text &y,
              const char *anchor, const char *colour, int size,
              const text &words) {
  doc += "<text x=\"";
  doc += x;
  doc += "\" y=\"";
  doc += y;
  doc += "\" text-anchor=\"";
  doc += anchor;
  doc += "\" fill=\"";
  doc += colour;
  doc += "\" font-family=\"sans-serif\" font-size=\"";
  doc += decimal(size);
  doc += "\">";
  add_escaped(doc, words);
  doc += "</text>\n";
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

// The curve's parts as a path's data.
void add_curve(document_text &d, const scene &s) {
  for (int part = 0; part < s.curve_parts; ++part) {
    const curve_part &c = s.curve[part];
    d += d.empty() ? "M" : " M";
    d += point_at(s, c.start.x, c.start.y);
    for (int i = 0; i < curve_part::pieces; ++i) {
      d += " Q";
      d += point_at(s, c.control[i].x, c.control[i].y);
      d += " ";
      d += point_at(s, c.end[i].x, c.end[i].y);
    }
  }
}

} // namespace

void svg_document(const scene &s, int exponent_digits, document_text &doc) {
  document_text d; // a path's data
  doc = document_text(
      "<?xml version=\"1.0\" encoding=\"US-ASCII\" standalone=\"no\"?>\n"
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
      "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
      "width=\"560\" height=\"480\" viewBox=\"0 0 560 480\">\n"
      "<title>");
  add_escaped(doc, s.title);
  doc += "</title>\n";
  doc += "<desc>okno: x od " + window_end(s.x, s.x.low) + " do " +
         window_end(s.x, s.x.high) + ", y od " + window_end(s.y, s.y.low) +
         " do " + window_end(s.y, s.y.high) + "</desc>\n";
  const text l = decimal(left), r = decimal(right), t = decimal(top),
             b = decimal(bottom);
  doc += "<defs><clipPath id=\"plot\"><rect x=\"" + l + "\" y=\"" + t +
         "\" width=\"" + decimal(right - left) + "\" height=\"" +
         decimal(bottom - top) + "\"/></clipPath></defs>\n";
  doc += "<rect width=\"560\" height=\"480\" fill=\"#ffffff\"/>\n";

  // The grid, then the axes over it.
  d = document_text();
  for (long long k = s.x.first; k <= s.x.last; ++k)
    d += "M" + coordinate(x_pixels(s, tick_value(s.x, k))) + " " + t + "V" + b;
  for (long long k = s.y.first; k <= s.y.last; ++k)
    d += "M" + l + " " + coordinate(y_pixels(s, tick_value(s.y, k))) + "H" + r;
  doc += "<path d=\"";
  doc += d;
  doc += "\" fill=\"none\" stroke=\"#dddddd\" stroke-width=\"1\"/>\n";
  const extended zero{0.0};
  const extended axis_x_at = x_pixels(s, zero), axis_y_at = y_pixels(s, zero);
  const text axis_x = coordinate(axis_x_at), axis_y = coordinate(axis_y_at);
  doc += "<path d=\"M" + l + " " + axis_y + "H" + r + "M" + axis_x + " " + b +
         "V" + t + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
  // Arrowheads, and the axes' names beside them.
  doc += "<path d=\"M" + r + " " + axis_y + "l-8 -4v8zM" + axis_x + " " + t +
         "l-4 8h8z\" fill=\"#000000\"/>\n";
  add_text(doc, coordinate(extended{double(right) - 4}),
           coordinate(axis_y_at - extended{8.0}), "end", "#000000", 13, "x");
  add_text(doc, coordinate(axis_x_at + extended{8.0}),
           coordinate(extended{double(top) + 10}), "start", "#000000", 13, "y");
  // Ticks and their values, beside the axes; 0 once, at the origin.
  d = document_text();
  for (long long k = s.x.first; k <= s.x.last; ++k) {
    const extended at = x_pixels(s, tick_value(s.x, k));
    d += "M" + coordinate(at) + " " + coordinate(axis_y_at - extended{3.0}) +
         "v6";
    if (k != 0)
      add_text(doc, coordinate(at), coordinate(axis_y_at + extended{14.0}),
               "middle", "#000000", 11,
               tick_text(k * s.x.mantissa, s.x.exponent, exponent_digits));
  }
  for (long long k = s.y.first; k <= s.y.last; ++k) {
    const extended at = y_pixels(s, tick_value(s.y, k));
    d += "M" + coordinate(axis_x_at - extended{3.0}) + " " + coordinate(at) +
         "h6";
    add_text(doc, coordinate(axis_x_at - extended{5.0}),
             coordinate(at + extended{4.0}), "end", "#000000", 11,
             tick_text(k * s.y.mantissa, s.y.exponent, exponent_digits));
  }
  doc += "<path d=\"";
  doc += d;
  doc += "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n";

  if (s.about_w)
    doc += "<path d=\"M" + coordinate(x_pixels(s, s.p)) + " " + b + "V" + t +
           "\" fill=\"none\" stroke=\"#888888\" stroke-width=\"1\" "
           "stroke-dasharray=\"6 4\"/>\n";
  d = document_text();
  add_curve(d, s);
  if (!d.empty()) {
    doc += "<path d=\"";
    doc += d;
    doc += "\" fill=\"none\" stroke=\"";
    doc += curve_colour;
    doc += "\" stroke-width=\"2\" clip-path=\"url(#plot)\"/>\n";
  }
  // The points over the curve, each label beside its point, on the side
  // towards the middle of the picture.
  for (int i = 0; i < s.point_count; ++i) {
    const point &p = s.points[i];
    if (!p.inside)
      continue;
    const char *colour = p.mark == 'o'   ? root_colour
                         : p.mark == 'W' ? vertex_colour
                                         : crossing_colour;
    const extended px = x_pixels(s, p.x), py = y_pixels(s, p.y);
    doc += "<circle cx=\"" + coordinate(px) + "\" cy=\"" + coordinate(py) +
           "\" r=\"4\" fill=\"" + colour + "\"/>\n";
    const bool on_right = extended{double(left + right) / 2} < px;
    const bool low = extended{double(top + bottom) / 2} < py;
    add_text(doc, coordinate(px + extended{on_right ? -7.0 : 7.0}),
             coordinate(py + extended{low ? -8.0 : 16.0}),
             on_right ? "end" : "start", colour, 12, p.label);
  }
  // The title above the plot, the legend under it.
  add_text(doc, "280", "22", "middle", "#000000", 14, s.title);
  const legend key = legend_of(s, legend_width);
  for (int i = 0; i < key.count; ++i)
    add_text(doc, "20", decimal(430 + 16 * i), "start", "#000000", 12,
             key.lines[i]);
  doc += "</svg>\n";
}

} // namespace picture
