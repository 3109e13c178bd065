// --plot and --svg: the pictures held to the equation, not to the drawing
// code. For a table of equations of every kind, the window that the SVG
// document states gives where the roots, W, (0, c) and the parabola must
// fall, computed here in long double from the coefficients and the roots
// that the run writes in hexadecimal; the document's circles, ticks and
// Bezier pieces, and the console picture's characters, must be there.
// Then whole console pictures byte for byte, generated equations over
// both formats' range within bounds, and the file written whole or not
// at all.

#include "support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Its output with CR LF taken for newlines, where a Windows build runs.
Outcome run(const std::vector<std::string> &arguments,
            const std::string &input = "") {
  return run_quadratic(input, {}, Stdout::captured, arguments);
}

// ---- The document, as far as the checks read it.

struct Circle {
  double x, y, r;
  std::string colour; // its fill, or a ring's stroke
};

struct Text {
  double x, y;
  std::string kind, anchor;
  int size;
  std::string text; // as drawn: entities and raised exponents read back
};

struct Document {
  long double x_low, x_high, y_low, y_high;
  // The plot's area, in pixels: the clip path of the curve.
  double left, right, top, bottom;
  std::vector<Circle> circles;
  std::vector<Text> texts; // without the halos
  int halos = 0, off_window = 0;
  // Each Bezier piece of the parabola: start, control point, end.
  std::vector<std::array<double, 6>> pieces;
  std::string title, source;
};

// A text's content as it is read: a thin space as a space, a raised two
// as "^2", the middle dot and a raised exponent as "*10^N", the almost
// equal sign as "~".
std::string words_of(std::string content) {
  const std::pair<const char *, const char *> entities[] = {
      {"&#8201;", " "}, {"&#178;", "^2"}, {"&#183;", "*"}, {"&#8776;", "~"},
      {"&amp;", "&"},   {"&lt;", "<"},    {"&gt;", ">"}};
  content = std::regex_replace(content, std::regex("<tspan dy=\"-[^>]*>"), "^");
  content = std::regex_replace(content, std::regex("</?tspan[^>]*>"), "");
  for (const auto &[entity, character] : entities)
    for (std::size_t at; (at = content.find(entity)) != std::string::npos;)
      content.replace(at, std::strlen(entity), character);
  return content;
}

// A tick's value from its school form: "-25 000 000", "2.5*10^7", "10^-300".
long double value_of_tick(std::string written) {
  written.erase(std::remove(written.begin(), written.end(), ' '),
                written.end());
  const std::size_t power = written.find("10^");
  if (power != std::string::npos) {
    const std::string mantissa = written.substr(0, power);
    const long double m = mantissa.empty() || mantissa == "-"
                              ? (mantissa == "-" ? -1.0L : 1.0L)
                              : std::strtold(mantissa.c_str(), nullptr);
    return m * std::pow(10.0L, std::stoi(written.substr(power + 3)));
  }
  return std::strtold(written.c_str(), nullptr);
}

Document read_document(const std::string &svg) {
  Document d{};
  d.source = svg;
  std::smatch m;
  const std::regex window(
      "<desc>okno: x od (\\S+) do (\\S+), y od (\\S+) do (\\S+)</desc>");
  EXPECT_TRUE(std::regex_search(svg, m, window)) << svg;
  if (m.empty())
    return d;
  d.x_low = std::strtold(m[1].str().c_str(), nullptr);
  d.x_high = std::strtold(m[2].str().c_str(), nullptr);
  d.y_low = std::strtold(m[3].str().c_str(), nullptr);
  d.y_high = std::strtold(m[4].str().c_str(), nullptr);
  EXPECT_TRUE(std::regex_search(
      svg, m,
      std::regex("<clipPath id=\"plot\"><rect x=\"([^\"]+)\" y=\"([^\"]+)\" "
                 "width=\"([^\"]+)\" height=\"([^\"]+)\"/>")));
  d.left = std::stod(m[1]);
  d.top = std::stod(m[2]);
  d.right = d.left + std::stod(m[3]);
  d.bottom = d.top + std::stod(m[4]);
  if (std::regex_search(svg, m, std::regex("<title>([^<]*)</title>")))
    d.title = m[1];
  const std::regex circle("<circle class=\"point\" cx=\"([^\"]+)\" "
                          "cy=\"([^\"]+)\" r=\"([^\"]+)\" (fill=\"none\" "
                          "stroke|fill)=\"([^\"]+)\"");
  for (auto i = std::sregex_iterator(svg.begin(), svg.end(), circle);
       i != std::sregex_iterator(); ++i)
    d.circles.push_back(
        {std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), (*i)[5]});
  const std::regex text("<text class=\"([\\w-]+)\" x=\"([^\"]+)\" "
                        "y=\"([^\"]+)\" text-anchor=\"(\\w+)\" fill=\"[^\"]+\""
                        "[^>]* font-family=\"sans-serif\" "
                        "font-size=\"(\\d+)\">(.*)</text>");
  for (auto i = std::sregex_iterator(svg.begin(), svg.end(), text);
       i != std::sregex_iterator(); ++i) {
    if ((*i)[1] == "halo") {
      ++d.halos;
      continue;
    }
    d.texts.push_back({std::stod((*i)[2]), std::stod((*i)[3]), (*i)[1], (*i)[4],
                       std::stoi((*i)[5]), words_of((*i)[6])});
  }
  for (std::size_t at = 0;
       (at = svg.find("class=\"off-window\"", at)) != std::string::npos; ++at)
    ++d.off_window;
  if (std::regex_search(svg, m,
                        std::regex("<path class=\"curve\" d=\"([^\"]+)\" "
                                   "fill=\"none\" stroke=\"#0000cc\""))) {
    std::istringstream path(m[1]);
    std::string word;
    double start_x = 0, start_y = 0;
    while (path >> word) {
      if (word[0] == 'M') {
        start_x = std::stod(word.substr(1));
        path >> start_y;
      } else if (word[0] == 'Q') {
        std::array<double, 6> piece{start_x, start_y,
                                    std::stod(word.substr(1))};
        path >> piece[3] >> piece[4] >> piece[5];
        d.pieces.push_back(piece);
        start_x = piece[4];
        start_y = piece[5];
      }
    }
  }
  return d;
}

// ---- The equation, as the test knows it.

// Zero, or a magnitude from 2^-4000 to 2^4000: the points the picture
// can hold; it says that the others lie outside.
bool holdable(long double x) {
  return x == 0 || (std::fabs(x) >= std::ldexp(1.0L, -4000) &&
                    std::fabs(x) <= std::ldexp(1.0L, 4000));
}

struct Case {
  std::string name;
  std::vector<std::string> options;
  std::string a, b, c;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

bool exact_run(const Case &c) {
  return std::find(c.options.begin(), c.options.end(), "--exact") !=
         c.options.end();
}

bool double_run(const Case &c) {
  return std::find(c.options.begin(), c.options.end(), "--double") !=
         c.options.end();
}

// A coefficient's value as the run stores it: a float or a double read
// correctly rounded by the C library, or a fraction P/Q.
long double value_of(const Case &c, const std::string &text) {
  if (exact_run(c)) {
    const std::size_t bar = text.find('/');
    if (bar == std::string::npos)
      return std::strtold(text.c_str(), nullptr);
    return std::strtold(text.substr(0, bar).c_str(), nullptr) /
           std::strtold(text.substr(bar + 1).c_str(), nullptr);
  }
  return double_run(c) ? std::strtod(text.c_str(), nullptr)
                       : std::strtof(text.c_str(), nullptr);
}

struct Expected {
  long double a, b, c, p, q;
  std::vector<long double> roots; // the real roots the run found
  bool w_inside = true;
  bool drawn = true; // the curve: all of its numbers holdable
  long double height(long double x) const { return (a * x + b) * x + c; }
};

// The run's real roots: from its own hexadecimal result line, or for the
// exact arithmetic from the formula in long double.
Expected expected_of(const Case &c) {
  Expected e{};
  e.a = value_of(c, c.a);
  e.b = value_of(c, c.b);
  e.c = value_of(c, c.c);
  e.p = -e.b / (2 * e.a);
  e.q = e.c - e.b * e.b / (4 * e.a);
  for (const long double x : {e.a, e.b, e.c, e.p, e.q})
    e.drawn = e.drawn && holdable(x);
  if (exact_run(c)) { // the formula without cancellation
    const long double delta = e.b * e.b - 4 * e.a * e.c;
    if (delta >= 0) {
      const long double q = -(e.b + std::copysign(std::sqrt(delta), e.b)) / 2;
      const long double one = q / e.a, other = e.c / q;
      if (delta > 0)
        e.roots = {std::min(one, other), std::max(one, other)};
      else
        e.roots = {-e.b / (2 * e.a)};
    }
    e.w_inside = holdable(e.p) && holdable(e.q);
    return e;
  }
  std::vector<std::string> arguments = c.options;
  arguments.insert(arguments.end(), {"--hex", c.a, c.b, c.c});
  const Outcome result = run(arguments);
  std::smatch m;
  const std::string line = result.out;
  if (std::regex_search(line, m, std::regex("^x1 = (\\S+) v x2 = (\\S+)\n$"))) {
    e.roots = {std::strtold(m[1].str().c_str(), nullptr),
               std::strtold(m[2].str().c_str(), nullptr)};
  } else if (std::regex_search(line, m, std::regex("^x = (\\S+)\n$"))) {
    e.roots = {std::strtold(m[1].str().c_str(), nullptr)};
  }
  // W's label is in the run's format, which must hold it.
  e.w_inside = double_run(c)
                   ? std::isfinite(double(e.p)) && std::isfinite(double(e.q))
                   : std::isfinite(float(e.p)) && std::isfinite(float(e.q));
  return e;
}

long double x_pixels(const Document &d, long double x) {
  return d.left + (x - d.x_low) / (d.x_high - d.x_low) * (d.right - d.left);
}
long double y_pixels(const Document &d, long double y) {
  return d.bottom - (y - d.y_low) / (d.y_high - d.y_low) * (d.bottom - d.top);
}

// A circle of `fill` at the point, to the document's hundredths.
bool circle_at(const Document &d, long double x, long double y,
               const std::string &fill) {
  for (const Circle &c : d.circles)
    if (c.colour == fill && std::fabs(c.x - x_pixels(d, x)) < 0.02 &&
        std::fabs(c.y - y_pixels(d, y)) < 0.02)
      return true;
  return false;
}

// Tick values along one axis: in order, at whole multiples of a step of
// 1, 2 or 5 times a power of ten, placed where their values fall, and
// reaching both ends of the window within a step.
void check_ticks(const std::vector<std::pair<long double, double>> &ticks,
                 long double low, long double high, const char *axis) {
  SCOPED_TRACE(axis);
  ASSERT_GE(ticks.size(), 2u);
  long double step = INFINITY;
  for (std::size_t i = 1; i < ticks.size(); ++i)
    step = std::min(step, ticks[i].first - ticks[i - 1].first);
  ASSERT_GT(step, 0);
  const long double power =
      std::pow(10.0L, std::floor(std::log10(step) + 1e-9L));
  const long double mantissa = step / power;
  EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 ||
              std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6)
      << "step " << step;
  for (const auto &tick : ticks) {
    const long double k = tick.first / step;
    EXPECT_NEAR(k, std::round(k), 1e-6) << tick.first << " of step " << step;
    EXPECT_GE(tick.first, low - step * 1e-9);
    EXPECT_LE(tick.first, high + step * 1e-9);
  }
  EXPECT_LT(ticks.front().first - step, low);
  EXPECT_GT(ticks.back().first + step, high);
}

void check_document(const Expected &e, const Document &d) {
  ASSERT_TRUE(d.x_low < d.x_high && d.y_low < d.y_high);
  // Both axes stand in the window.
  EXPECT_TRUE(d.x_low < 0 && 0 < d.x_high);
  EXPECT_TRUE(d.y_low < 0 && 0 < d.y_high);
  // The labelled points, each where it must be, all inside the plot.
  std::size_t points = 0;
  bool outside = !e.w_inside || !holdable(e.c);
  for (const long double root : e.roots) {
    if (!std::isfinite(root) || !holdable(root)) {
      outside = true;
      continue;
    }
    EXPECT_TRUE(circle_at(d, root, 0, "#cc0000")) << "root " << root;
    ++points;
  }
  if (e.w_inside) {
    EXPECT_TRUE(circle_at(d, e.p, e.q, "#008800")) << "W " << e.p << " " << e.q;
    ++points;
  }
  // (0, c) where it lies in the window; beyond its top or bottom, an
  // arrow at the edge.
  const bool c_in_window = d.y_low <= e.c && e.c <= d.y_high;
  if (holdable(e.c) && c_in_window) {
    EXPECT_TRUE(circle_at(d, 0, e.c, "#cc6600")) << "(0, c) " << e.c;
    ++points;
  }
  EXPECT_EQ(d.off_window, holdable(e.c) && !c_in_window ? 1 : 0);
  EXPECT_EQ(d.circles.size(), points);
  for (const Circle &circle : d.circles) {
    EXPECT_TRUE(d.left <= circle.x && circle.x <= d.right) << circle.x;
    EXPECT_TRUE(d.top <= circle.y && circle.y <= d.bottom) << circle.y;
  }
  std::string legend;
  for (const Text &t : d.texts)
    if (t.kind == "legend")
      legend += (legend.empty() ? "" : " ") + t.text;
  EXPECT_EQ(legend.find("poza wykresem: ") != std::string::npos, outside)
      << legend;

  // The window is about the roots and W: where W is inside and off the x
  // axis, the stretch from it to the x axis is a good part of the height.
  if (e.w_inside && e.q != 0 && std::isfinite(e.p)) {
    EXPECT_GT(std::fabs(e.q) / (d.y_high - d.y_low), 0.14L)
        << "W " << e.q << " in a window from " << d.y_low << " to " << d.y_high;
  }

  // Ticks beside the axes: x's values under the x axis, y's beside the
  // y axis, each at its value's place (one at an end of the canvas held
  // inside it, beside its place); at least three written on each.
  std::vector<std::pair<long double, double>> x_ticks{{0.0L, 0.0}}, y_ticks;
  for (const Text &t : d.texts) {
    if (t.kind != "tick-x" && t.kind != "tick-y")
      continue;
    EXPECT_EQ(t.size, 11);
    const long double value = value_of_tick(t.text);
    if (t.kind == "tick-x") {
      if (t.anchor == "middle") {
        EXPECT_NEAR(t.x, x_pixels(d, value), 0.02) << t.text;
      } else {
        EXPECT_NEAR(t.x, t.anchor == "start" ? 2 : 558, 0.02) << t.text;
        EXPECT_LT(std::fabs(t.x - x_pixels(d, value)), 11.0 * t.text.size())
            << t.text;
      }
      x_ticks.push_back({value, t.x});
    } else {
      EXPECT_NEAR(t.y - 4, y_pixels(d, value), 0.02) << t.text;
      y_ticks.push_back({value, t.y});
    }
  }
  EXPECT_GE(x_ticks.size(), 4u) << "three values and the origin's";
  EXPECT_GE(y_ticks.size(), 3u);
  std::sort(x_ticks.begin(), x_ticks.end());
  check_ticks(x_ticks, d.x_low, d.x_high, "x");
  check_ticks(y_ticks, d.y_low, d.y_high, "y");

  // Each piece is the parabola: a quadratic Bezier piece whose control
  // point is halfway across is the parabola exactly where every point of
  // it lies on the curve, and the pieces cover the curve in the window.
  ASSERT_EQ(d.pieces.empty(), !e.drawn);
  const long double x_scale = (d.x_high - d.x_low) / (d.right - d.left);
  for (const auto &piece : d.pieces) {
    for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      const double u = 1 - t;
      const double px =
          u * u * piece[0] + 2 * u * t * piece[2] + t * t * piece[4];
      const double py =
          u * u * piece[1] + 2 * u * t * piece[3] + t * t * piece[5];
      const long double x = d.x_low + (px - d.left) * x_scale;
      // The slope in pixels, for the error of a hundredth in x.
      const long double slope =
          std::fabs((2 * e.a * x + e.b) * x_scale / (d.y_high - d.y_low) *
                    (d.bottom - d.top));
      EXPECT_NEAR(py, y_pixels(d, e.height(x)), 0.03 + 0.01 * slope)
          << "at x = " << x;
    }
    EXPECT_NEAR(piece[2], (piece[0] + piece[4]) / 2, 0.011);
  }
  for (int i = 1; i < 40; ++i) {
    const long double x = d.x_low + (d.x_high - d.x_low) * i / 40;
    const long double y = y_pixels(d, e.height(x));
    if (y < d.top + 1 || y > d.bottom - 1)
      continue;
    const long double px = x_pixels(d, x);
    EXPECT_TRUE(std::any_of(
        d.pieces.begin(), d.pieces.end(),
        [&](auto &p) { return p[0] - 0.02 <= px && px <= p[4] + 0.02; }))
        << "no piece over x = " << x;
  }
}

// The console picture of the same equation, in the same window: the
// grid's cells are equal parts of it, rows from the top.
void check_console(const Expected &e, const Document &d,
                   const std::vector<std::string> &picture) {
  ASSERT_LE(picture.size(), 23u) << "with the result line, more than 24";
  for (const std::string &line : picture) {
    EXPECT_LE(line.size(), 79u) << line;
    for (const char ch : line)
      EXPECT_TRUE(ch >= ' ' && ch <= '~') << line;
  }
  // The x axis ends in 'x' in the last column; its tick 0 gives the
  // margin's width; the legend's first line ends the grid and its ticks.
  const auto axis = std::find_if(picture.begin(), picture.end(), [](auto &l) {
    return l.size() == 79 && l.back() == 'x';
  });
  ASSERT_NE(axis, picture.end());
  const std::size_t margin = axis->find(' ', axis->find_first_not_of(' ')) + 1;
  const int columns = 79 - static_cast<int>(margin);
  const auto legend = std::find_if(picture.begin(), picture.end(), [](auto &l) {
    for (const char *start :
         {"miejsca zerowe: ", "miejsce zerowe: ", "brak miejsc zerowych",
          "wierzcholek: ", "przeciecie z osia y: ", "poza wykresem: "})
      if (l.rfind(start, 0) == 0)
        return true;
    return false;
  });
  ASSERT_NE(legend, picture.end());
  const int rows = static_cast<int>(legend - picture.begin()) - 1;
  // The cells a value falls in: one, or the two beside an edge that it
  // lies on within the document's rounding of the window's ends.
  struct span {
    int first, last;
  };
  const auto cells = [&](long double v, long double low, long double high,
                         int count) {
    const long double at = (v - low) / (high - low) * count;
    const auto held = [&](long double x) {
      const long double whole = std::floor(x);
      return whole < 0 ? 0 : whole >= count ? count - 1 : int(whole);
    };
    return span{held(at - 1e-9L * count), held(at + 1e-9L * count)};
  };
  const auto columns_of = [&](long double x) {
    return cells(x, d.x_low, d.x_high, columns);
  };
  const auto rows_of = [&](long double y) {
    const span up = cells(y, d.y_low, d.y_high, rows);
    return span{rows - 1 - up.last, rows - 1 - up.first};
  };
  const auto at = [&](int row, int column) {
    const std::string &line = picture[static_cast<std::size_t>(row)];
    const std::size_t i = margin + static_cast<std::size_t>(column);
    return i < line.size() ? line[i] : ' ';
  };
  // Whether one of `marks` stands in the cells of (x, y).
  const auto marked = [&](long double x, long double y, const char *marks) {
    for (int r = rows_of(y).first; r <= rows_of(y).last; ++r)
      for (int col = columns_of(x).first; col <= columns_of(x).last; ++col)
        if (std::strchr(marks, at(r, col)) != nullptr)
          return true;
    return false;
  };
  const int axis_row = static_cast<int>(axis - picture.begin());
  EXPECT_TRUE(rows_of(0).first <= axis_row && axis_row <= rows_of(0).last);
  // The axes' names, but where a point is drawn over them.
  EXPECT_TRUE(marked(0, d.y_high, "yoW#^"));
  // A point's mark, or another's where points share a cell.
  for (const long double root : e.roots) {
    if (std::isfinite(root) && holdable(root)) {
      EXPECT_TRUE(marked(root, 0, "oW#")) << "root " << root;
    }
  }
  if (e.w_inside) {
    EXPECT_TRUE(marked(e.p, e.q, "Wo#"));
  }
  if (holdable(e.c)) {
    const bool in_window = d.y_low <= e.c && e.c <= d.y_high;
    EXPECT_TRUE(marked(0, e.c, in_window ? "#oW" : "^v"));
  }
  // Each '*' is on the curve, within a cell; and the curve is drawn at
  // the middle of every column where it is inside.
  const long double width = (d.x_high - d.x_low) / columns;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      if (at(row, column) != '*')
        continue;
      const long double x0 = d.x_low + column * width, x1 = x0 + width;
      long double low = std::min(e.height(x0), e.height(x1));
      long double high = std::max(e.height(x0), e.height(x1));
      if (x0 <= e.p && e.p <= x1) {
        low = std::min(low, e.q);
        high = std::max(high, e.q);
      }
      EXPECT_TRUE(rows_of(high).first - 1 <= row &&
                  row <= rows_of(low).last + 1)
          << "a '*' off the curve at row " << row << ", column " << column;
    }
  for (int column = 0; column < columns; ++column) {
    const long double y = e.height(d.x_low + (column + 0.5L) * width);
    if (!e.drawn || y <= d.y_low || y >= d.y_high)
      continue;
    bool drawn = false;
    for (int r = std::max(0, rows_of(y).first - 1);
         r <= std::min(rows - 1, rows_of(y).last + 1); ++r)
      drawn = drawn || std::strchr("*oW#xy", at(r, column)) != nullptr;
    EXPECT_TRUE(drawn) << "no curve in column " << column;
  }
}

// The document and the console picture of an equation, each held to
// where the equation puts its points, in the window the document states.
void check_pictures(const Case &c) {
  const Expected e = expected_of(c);
  std::vector<std::string> arguments = c.options;
  arguments.insert(arguments.end(), {"--svg", "-", c.a, c.b, c.c});
  const Outcome svg = run(arguments);
  ASSERT_EQ(svg.exit_status, 0) << svg.err;
  const Document d = read_document(svg.out);
  // The test's long double cannot hold the window of an exact equation
  // beyond it.
  if (!std::isfinite(d.x_low - d.x_high) || !std::isfinite(d.y_low - d.y_high))
    return;
  check_document(e, d);

  arguments = c.options;
  arguments.insert(arguments.end(), {"--plot", c.a, c.b, c.c});
  const Outcome plot = run(arguments);
  ASSERT_EQ(plot.exit_status, 0) << plot.err;
  std::vector<std::string> lines = lines_of(plot.out);
  ASSERT_GE(lines.size(), 2u);
  lines.erase(lines.begin()); // the result line
  check_console(e, d, lines);
}

class Pictures : public testing::TestWithParam<Case> {};

TEST_P(Pictures, StandWhereTheEquationPutsThem) { check_pictures(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, Pictures,
    testing::Values(
        Case{"TwoRoots", {}, "1", "-3", "2"},
        Case{"DoubleRoot", {}, "1", "-2", "1"},
        Case{"NoRoot", {}, "1", "2", "3"},
        Case{"NegativeA", {}, "-1", "0.5", "10"},
        Case{"NoB", {"--double"}, "2", "0", "-8"},
        Case{"NoC", {}, "3", "-6", "0"}, Case{"OnlyX2", {}, "-0.5", "0", "0"},
        Case{"FarApartRoots", {}, "1", "-10000", "1"},
        Case{"CrossingOffTheWindow", {}, "1", "-14", "48"},
        Case{"LongTickValues", {}, "123456", "-654321", "1"},
        Case{"TinyA", {}, "1e-30", "1", "1"},
        Case{"HugeCoefficients", {}, "3e38", "-1e38", "-2e38"},
        Case{"TinyCoefficients", {"--double"}, "1e-300", "-3e-300", "2e-300"},
        Case{"WBeyondTheFormat", {"--double"}, "1e-300", "1e300", "1"},
        Case{"RootBeyondFloat", {}, "1e-45", "1", "0"},
        Case{"Complex", {"--complex"}, "1", "2", "5"},
        Case{"Accurate", {"--double", "--accurate"}, "0.1", "-0.7", "0.3"},
        Case{"ExactFractions", {"--exact"}, "1/3", "-1", "1/7"},
        Case{"ExactIrrational", {"--exact"}, "-2", "3", "7"},
        Case{"ExactHuge", {"--exact"}, "1e-1000", "1", "1"}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.name; });

// ---- Equations over the whole range of each format, and the exact.

// A coefficient of random digits and exponent, within the format's range
// or, for the exact arithmetic, far beyond it.
std::string random_coefficient(std::mt19937_64 &random, int lowest,
                               int highest) {
  std::uniform_int_distribution<int> digit(0, 9), exponent(lowest, highest),
      coin(0, 3);
  std::string text = coin(random) == 0 ? "-" : "";
  if (coin(random) == 0)
    return text + std::to_string(digit(random)); // small whole numbers
  text += std::to_string(1 + digit(random) % 9) + ".";
  for (int i = 0; i < 5; ++i)
    text += std::to_string(digit(random));
  return text + "e" + std::to_string(exponent(random));
}

std::vector<Case> generated(int count) {
  std::mt19937_64 random(20261217);
  std::vector<Case> cases;
  for (int i = 0; i < count; ++i) {
    Case c;
    int lowest = -44, highest = 37;
    switch (i % 4) {
    case 1:
      c.options = {"--double"};
      lowest = -322;
      highest = 307;
      break;
    case 2:
      c.options = {"--double", "--accurate", "--complex"};
      lowest = -30;
      highest = 30;
      break;
    case 3:
      c.options = {"--exact"};
      lowest = -990;
      highest = 990;
      break;
    }
    c.a = random_coefficient(random, lowest, highest);
    c.b = random_coefficient(random, lowest, highest);
    c.c = random_coefficient(random, lowest, highest);
    c.name = c.a + " " + c.b + " " + c.c;
    cases.push_back(c);
  }
  return cases;
}

// Each generated equation's document and console picture, checked as the
// table's are; fewer where each run is slow.
TEST(GeneratedPictures, StandWhereTheEquationPutsThem) {
  for (const Case &c : generated(runs_are_slow() ? 8 : 120)) {
    SCOPED_TRACE(c.name + (c.options.empty() ? "" : " " + c.options[0]));
    if (value_of(c, c.a) == 0)
      continue; // not quadratic in the run's format
    check_pictures(c);
    if (HasFailure())
      return;
  }
}

// ---- The layout of the document: its labels clear of everything else.

// A character's advance in DejaVu Sans, the sans-serif font that the
// browsers and librsvg draw with, in ems (its font tables' widths over
// 2048 units); a raised exponent's at 0.7 of its size.
double advance(char c) {
  if (c >= '0' && c <= '9')
    return 0.636;
  switch (c) {
  case ' ':
  case '.':
  case ',':
  case '*': // the middle dot
    return 0.318;
  case '-':
    return 0.361;
  case '(':
  case ')':
    return 0.390;
  case '=':
  case '+':
  case '~':
    return 0.838;
  case '/':
    return 0.337;
  case 'x':
    return 0.592;
  case 'W':
    return 0.989;
  case 'c':
    return 0.550;
  case 's':
    return 0.521;
  case 'r':
    return 0.411;
  case 't':
    return 0.392;
  }
  return 0.635;
}

struct Box {
  double left, top, right, bottom;
  bool touches(const Box &o) const {
    return !(right < o.left || o.right < left || bottom < o.top ||
             o.bottom < top);
  }
  bool holds(double x, double y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
  }
};

// The box of a text's characters, from its font's ascent and descent.
Box box_of(const Text &t) {
  double ems = 0;
  bool raised = false;
  for (const char c : t.text) {
    if (c == '^') {
      raised = true;
      continue;
    }
    raised = raised && (c == '-' || (c >= '0' && c <= '9'));
    ems += advance(c) * (raised ? 0.7 : 1.0);
  }
  const double width = ems * t.size;
  const double left = t.anchor == "start" ? t.x
                      : t.anchor == "end" ? t.x - width
                                          : t.x - width / 2;
  return {left, t.y - 0.928 * t.size, left + width, t.y + 0.236 * t.size};
}

// Points along the parabola's pieces, a few pixels apart.
std::vector<std::pair<double, double>> curve_samples(const Document &d) {
  std::vector<std::pair<double, double>> samples;
  for (const auto &p : d.pieces)
    for (int i = 0; i <= 64; ++i) {
      const double t = i / 64.0, u = 1 - t;
      samples.push_back({u * u * p[0] + 2 * u * t * p[2] + t * t * p[4],
                         u * u * p[1] + 2 * u * t * p[3] + t * t * p[5]});
    }
  return samples;
}

// Every label inside the plot, touching no other label, no other text,
// no point and no sample of the curve; every text on the canvas.
void check_layout(const Document &d) {
  std::vector<Box> labels, others;
  for (const Text &t : d.texts) {
    const Box b = box_of(t);
    EXPECT_TRUE(b.left >= 0 && b.right <= 560 && b.top >= 0 && b.bottom <= 480)
        << t.kind << " '" << t.text << "' off the canvas";
    if (t.kind == "label") {
      EXPECT_TRUE(b.left >= d.left && b.right <= d.right && b.top >= d.top &&
                  b.bottom <= d.bottom)
          << "label '" << t.text << "' off the plot";
      labels.push_back(b);
    } else {
      others.push_back(b);
    }
  }
  const auto samples = curve_samples(d);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Box &b = labels[i];
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(b.touches(labels[j])) << "labels " << i << " and " << j;
    for (const Box &o : others)
      EXPECT_FALSE(b.touches(o))
          << "label " << i << " on a text at " << o.left << " " << o.top;
    for (const Circle &c : d.circles)
      EXPECT_FALSE(b.touches({c.x - c.r, c.y - c.r, c.x + c.r, c.y + c.r}))
          << "label " << i << " on the point at " << c.x << " " << c.y;
    for (const auto &[x, y] : samples)
      if (y >= d.top && y <= d.bottom) {
        EXPECT_FALSE(
            (Box{b.left - 1, b.top - 1, b.right + 1, b.bottom + 1}.holds(x, y)))
            << "label " << i << " on the curve at " << x << " " << y;
      }
  }
  // A halo beneath each tick value.
  int ticks = 0;
  for (const Text &t : d.texts)
    ticks += t.kind == "tick-x" || t.kind == "tick-y" ? 1 : 0;
  EXPECT_EQ(d.halos, ticks);
}

std::vector<std::string> labels_of(const Document &d) {
  std::vector<std::string> labels;
  for (const Text &t : d.texts)
    if (t.kind == "label")
      labels.push_back(t.text);
  std::sort(labels.begin(), labels.end());
  return labels;
}

std::vector<std::string> legend_of(const Document &d) {
  std::vector<std::string> lines;
  for (const Text &t : d.texts)
    if (t.kind == "legend")
      lines.push_back(t.text);
  return lines;
}

Document document_of(const std::vector<std::string> &arguments) {
  std::vector<std::string> all = {"--svg", "-"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const Outcome outcome = run(all);
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
  return read_document(outcome.out);
}

// The equations a teacher marks the pictures on, and generated ones in
// every arithmetic.
TEST(SvgLayout, KeepsEachLabelClear) {
  const std::vector<std::vector<std::string>> table = {
      {"1", "-5", "6"},
      {"1", "-6", "7"},
      {"1", "2", "1"},
      {"1", "0", "-4"},
      {"2", "5", "0"},
      {"1", "0", "0"},
      {"1", "1", "1"},
      {"123456", "-654321", "1"},
      {"1", "-10000", "1"},
      {"3", "0", "-2"},
      {"3", "2", "-1"},
      {"-1", "2", "3"},
      {"1", "-14", "48"},
      {"--exact", "1/2", "-1", "-4"},
      {"--exact", "2", "-1", "-3/7"},
      {"--double", "1e-300", "1e300", "1"}};
  for (const auto &arguments : table) {
    SCOPED_TRACE(arguments.back() + " " + arguments[arguments.size() - 2]);
    check_layout(document_of(arguments));
  }
  for (const Case &c : generated(runs_are_slow() ? 8 : 120)) {
    SCOPED_TRACE(c.name + (c.options.empty() ? "" : " " + c.options[0]));
    if (value_of(c, c.a) == 0)
      continue;
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {c.a, c.b, c.c});
    check_layout(document_of(arguments));
    if (HasFailure())
      return;
  }
}

// Points that coincide: one label that says so, and every point drawn.
TEST(SvgLayout, GivesCoincidentPointsOneLabel) {
  struct Coincident {
    std::vector<std::string> arguments, labels;
    std::size_t circles;
  };
  const Coincident table[] = {
      {{"1", "2", "1"}, {"(0, 1)", "x0 = -1 = p"}, 3},
      {{"1", "0", "-4"}, {"W = (0, -4) = (0, c)", "x1 = -2", "x2 = 2"}, 4},
      {{"2", "5", "0"}, {"W = (-1.25, -3.125)", "x1 = -2.5", "x2 = 0 = c"}, 4},
      {{"1", "0", "0"}, {"x0 = 0 = p, W = (0, 0) = (0, c)"}, 3},
      {{"--exact", "1", "-4", "4"}, {"(0, 4)", "x0 = 2 = p"}, 3}};
  for (const Coincident &c : table) {
    SCOPED_TRACE(c.labels.front());
    const Document d = document_of(c.arguments);
    EXPECT_EQ(labels_of(d), c.labels);
    EXPECT_EQ(d.circles.size(), c.circles);
  }
}

// The legend names each point once, in full; the labels are short.
TEST(SvgLayout, NamesEachPointOnceInTheLegend) {
  struct Named {
    std::vector<std::string> arguments, legend, labels;
  };
  const Named table[] = {
      {{"1", "0", "-4"},
       {"miejsca zerowe: x1 = -2, x2 = 2", "wierzcholek: W = (0, -4)",
        "przeciecie z osia y: (0, -4)"},
       {"W = (0, -4) = (0, c)", "x1 = -2", "x2 = 2"}},
      {{"1", "1", "1"},
       {"brak miejsc zerowych", "wierzcholek: W = (-0.5, 0.75)",
        "przeciecie z osia y: (0, 1)"},
       {"(0, 1)", "W = (-0.5, 0.75)"}},
      {{"--complex", "1", "2", "5"},
       {"brak miejsc zerowych", "wierzcholek: W = (-1, 4)",
        "przeciecie z osia y: (0, 5)"},
       {"(0, 5)", "W = (-1, 4)"}},
      {{"--exact", "2", "-1", "-3/7"},
       {"miejsca zerowe: x1 = (7 - sqrt(217))/28 ~ -0.276104,",
        "x2 = (7 + sqrt(217))/28 ~ 0.776104", "wierzcholek: W = (0.25, -31/56)",
        "przeciecie z osia y: (0, -3/7)"},
       {"(0, -3/7)", "W = (0.25, -31/56)", "x1 ~ -0.276", "x2 ~ 0.776"}},
      {{"1", "-14", "48"},
       {"miejsca zerowe: x1 = 6, x2 = 8", "wierzcholek: W = (7, -1)",
        "przeciecie z osia y: (0, 48) (powyzej okna)"},
       {"(0, 48)", "W = (7, -1)", "x1 = 6", "x2 = 8"}}};
  for (const Named &n : table) {
    SCOPED_TRACE(n.legend.front());
    const Document d = document_of(n.arguments);
    EXPECT_EQ(legend_of(d), n.legend);
    EXPECT_EQ(labels_of(d), n.labels);
  }
}

// Numbers as a school writes them, in the document and in the console:
// groups of three digits, powers of ten with the exponent raised, never
// an exponent in the e form; the title with a raised two.
TEST(NumberForms, AreTheSchoolsInBothPictures) {
  const Document far = document_of({"1", "-10000", "1"});
  EXPECT_EQ(far.title, "y = x&#178; - 10 000x + 1");
  bool grouped = false;
  for (const Text &t : far.texts) {
    grouped = grouped || t.text == "-25 000 000";
    EXPECT_FALSE(std::regex_search(t.text, std::regex("\\de[-+]?\\d")))
        << t.text;
  }
  EXPECT_TRUE(grouped);
  EXPECT_NE(far.source.find("<text class=\"title\" x=\"280\" y=\"22\" "
                            "text-anchor=\"middle\" fill=\"#000000\" "
                            "font-family=\"sans-serif\" font-size=\"14\">y = "
                            "x&#178; - 10&#8201;000x + 1</text>"),
            std::string::npos);
  const Document tiny = document_of({"--double", "1e-300", "1e300", "1"});
  EXPECT_NE(tiny.source.find("-10<tspan dy=\"-4\" font-size=\"7\">-300"
                             "</tspan></text>"),
            std::string::npos);
  for (const Text &t : tiny.texts)
    EXPECT_EQ(t.text.find("e-"), std::string::npos) << t.text;
  const Outcome plot = run({"--plot", "1", "-10000", "1"});
  EXPECT_NE(plot.out.find("\n-20 000 000 "), std::string::npos) << plot.out;
  EXPECT_NE(plot.out.find("W = (5000, -25 000 000)"), std::string::npos);
  const Outcome small = run({"--plot", "--double", "1e-300", "1e300", "1"});
  EXPECT_NE(small.out.find("x2 = -10^-300"), std::string::npos) << small.out;
  const std::string picture = small.out.substr(small.out.find('\n'));
  EXPECT_FALSE(std::regex_search(picture, std::regex("\\de[-+]?\\d")))
      << small.out;
}

// ---- Whole console pictures, byte for byte: one of each kind.

struct Transcript {
  std::string name;
  std::vector<std::string> arguments;
  std::string input, out;
};

void PrintTo(const Transcript &t, std::ostream *os) { *os << t.name; }

class ConsolePictures : public testing::TestWithParam<Transcript> {};

TEST_P(ConsolePictures, AreWrittenWhole) {
  const Transcript &t = GetParam();
  const Outcome outcome = run(t.arguments, t.input);
  EXPECT_EQ(outcome.out, t.out);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ConsolePictures,
    testing::Values(
        // No root: the dialogue ends its result line before the picture.
        Transcript{"DialogueWithoutRoots",
                   {"--plot"},
                   "1 2 3\n",
                   R"picture(Podaj wspolczynniki:
a=b=c=brak rozwiazan
5   **                                  :                   y              **
     ***                                :                   |            ***
       **                               :                   |           **
        ***                             :                   |         ***
4         ***                           :                   +       ***
            ***                         :                   |     ***
              ***                       :                   |   ***
                ***                     :                   | ***
3                 ****                  :                  *#**
                     ****               :               ****|
                        *****           :           *****   |
                            ******      :      ******       |
2                                *******W*******            +
                                        :                   |
                                        :                   |
                                        :                   |
1                                       :                   +
                                        :                   |
                                        :                   |
                                        :                   |
0 --------+---------+---------+---------+---------+---------+---------+-------x
         -2.5       -2       -1.5       -1       -0.5       0        0.5
brak miejsc zerowych; wierzcholek: W = (-1, 2); przeciecie z osia y: (0, 3)
)picture"},
        Transcript{
            "ExactRoots",
            {"--exact", "--plot", "1", "-2", "-1"},
            "",
            R"picture(x1 = 1 - sqrt(2) ~ -0.414214 v x2 = 1 + sqrt(2) ~ 2.41421
 1   **              y                   :                                 **
      **             |                   :                                **
       **            |                   :                               **
        **           |                   :                              **
         **          |                   :                             **
          **         |                   :                            **
 0 --------*o--------+---------+---------+--------+---------+--------o*-------x
            ***      |                   :                         ***
              **     |                   :                        **
               **    |                   :                       **
                **   |                   :                      **
                 *** |                   :                    ***
                   ***                   :                  ***
-1                   #*                  :                 **
                     |***                :               ***
                     |  ***              :             ***
                     |    ****           :          ****
                     |       ****        :       ****
                     |          *******  : *******
-2                   +                ***W**
          -0.5       0        0.5        1       1.5        2        2.5
miejsca zerowe: x1 = 1 - sqrt(2) ~ -0.414214, x2 = 1 + sqrt(2) ~ 2.41421;
wierzcholek: W = (1, -2); przeciecie z osia y: (0, -1)
)picture"},
        // Each block ends with a blank line: pictures, refusals, errors.
        Transcript{"Batch",
                   {"--batch", "--plot", "--double"},
                   "1 -2 1\n0 1 1\nx 1 1\n",
                   R"picture(x = 1
  1   *#                                 :                                 **
       **                                :                                **
       |**                               :                               **
       | **                              :                              **
0.8    +  **                             :                             **
       |   **                            :                            **
       |    **                           :                           **
       |     **                          :                          **
0.6    +      **                         :                         **
       |       **                        :                        **
       |        ***                      :                      ***
       |          **                     :                     **
0.4    +           **                    :                    **
       |            ***                  :                  ***
       |              **                 :                 **
       |               ***               :               ***
0.2    +                 ***             :             ***
       |                   ****          :          ****
       |                      ****       :       ****
       |                         ******* : *******
  0 ---+----------------+--------------**W**--------------+----------------+--x
       0               0.5               1               1.5               2
miejsce zerowe: x0 = 1; wierzcholek: W = (1, 0); przeciecie z osia y: (0, 1)

a jest rowne 0. to nie jest rownanie kwadratowe.

blad: wspolczynnik a nie jest liczba

)picture"},
        // W and a root beyond a double: the window about x = 0.
        Transcript{"OutsideTheFormat",
                   {"--plot", "--double", "1e-300", "1e300", "1"},
                   "",
                   R"picture(x1 = -inf v x2 = -1e-300
2                                       y                                  ****
                                        |                              *****
                                        |                          *****
                                        |                      *****
                                        |                  *****
                                        |              *****
                                        |           ****
                                        |       *****
                                        |   *****
1                                       #****
                                    *****
                                *****   |
                            *****       |
                         ****           |
                     *****              |
                 *****                  |
             *****                      |
         *****                          |
     *****                              |
0 ***o-----------------+----------------+-----------------+----------------+--x
  -10^-300         -5*10^-301           0             5*10^-301         10^-300
miejsce zerowe: x2 = -10^-300; przeciecie z osia y: (0, 1);
poza wykresem: x1 = -inf, W = (-inf, -inf)
)picture"}),
    [](const testing::TestParamInfo<Transcript> &info) {
      return info.param.name;
    });

// The console's legend names each point once, and the picture with its
// result line fills an 80 by 24 terminal at most.
TEST(ConsolePictures, NameEachPointOnce) {
  struct Named {
    std::vector<std::string> arguments;
    std::string legend;
  };
  const Named table[] = {
      {{"--plot", "--double", "2", "0", "-8"},
       "miejsca zerowe: x1 = -2, x2 = 2; wierzcholek: W = (0, -8);\n"
       "przeciecie z osia y: (0, -8)\n"},
      {{"--plot", "1", "1", "1"},
       "brak miejsc zerowych; wierzcholek: W = (-0.5, 0.75);\n"
       "przeciecie z osia y: (0, 1)\n"},
      {{"--plot", "--exact", "1", "-4", "4"},
       "miejsce zerowe: x0 = 2; wierzcholek: W = (2, 0); przeciecie z osia "
       "y: (0, 4)\n"}};
  for (const Named &n : table) {
    const Outcome outcome = run(n.arguments);
    const std::vector<std::string> lines = lines_of(outcome.out);
    EXPECT_EQ(lines.size(), 24u) << outcome.out;
    ASSERT_GE(outcome.out.size(), n.legend.size());
    EXPECT_EQ(outcome.out.substr(outcome.out.size() - n.legend.size()),
              n.legend);
  }
}

// With --steps, the picture follows the solution, as --exact draws it.
TEST(ConsolePictures, FollowTheWorkedSolution) {
  const Outcome steps = run({"--steps", "--plot", "2", "-3", "-5"});
  const Outcome solution = run({"--steps", "2", "-3", "-5"});
  const Outcome plot = run({"--exact", "--plot", "2", "-3", "-5"});
  const std::string picture = plot.out.substr(plot.out.find('\n') + 1);
  EXPECT_EQ(steps.out, solution.out + picture);
}

// The SVG document that README shows is the program's, byte for byte, on
// every platform.
TEST(SvgDocument, IsTheSameBytesEverywhere) {
  std::ifstream file(QUADRATIC_SOURCE_DIR "/docs/parabola.svg",
                     std::ios::binary);
  const std::string shown((std::istreambuf_iterator<char>(file)),
                          std::istreambuf_iterator<char>());
  ASSERT_FALSE(shown.empty());
  const Outcome outcome = run({"--svg", "-", "1", "-2", "-3"});
  EXPECT_EQ(outcome.out, shown);
}

// ---- The file: written whole, or not at all.

std::string read_file(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)),
                     std::istreambuf_iterator<char>());
}

// The names in a directory, in order.
std::vector<std::string> names_in(const std::string &directory) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SvgFile : public testing::Test {
protected:
  void SetUp() override {
    char name[] = "/tmp/quadratic-svg-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    directory = name;
    earlier = directory + "/parabola.svg";
    std::ofstream(earlier) << "an earlier file\n";
  }
  void TearDown() override { std::filesystem::remove_all(directory); }
  std::string directory, earlier;
};

TEST_F(SvgFile, ReplacesAnEarlierOneWhole) {
  const Outcome outcome = run({"--svg", earlier, "1", "-3", "2"});
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "x1 = 1 v x2 = 2\n");
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(read_file(earlier), run({"--svg", "-", "1", "-3", "2"}).out);
  EXPECT_EQ(names_in(directory), std::vector<std::string>{"parabola.svg"});
}

TEST_F(SvgFile, IsWrittenAfterTheDialogue) {
  const Outcome outcome = run({"--svg", earlier}, "1 2 3\n");
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "Podaj wspolczynniki:\na=b=c=brak rozwiazan");
  EXPECT_EQ(read_file(earlier), run({"--svg", "-", "1", "2", "3"}).out);
}

// Where it cannot be written, it is named on standard error, the run
// fails, and what was there stays as it was, with nothing left beside.
TEST_F(SvgFile, ThatCannotBeWrittenLeavesAllAsItWas) {
  const std::string missing = directory + "/no/such/directory.svg";
  Outcome outcome = run({"--svg", missing, "1", "-3", "2"});
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_EQ(outcome.out, "x1 = 1 v x2 = 2\n");
  EXPECT_EQ(outcome.err, "blad: nie mozna zapisac pliku \"" + missing + "\"\n");

  // A directory of that name.
  const std::string taken = directory + "/taken";
  ASSERT_EQ(mkdir(taken.c_str(), 0755), 0);
  outcome = run({"--svg", taken, "1", "-3", "2"});
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_EQ(outcome.err, "blad: nie mozna zapisac pliku \"" + taken + "\"\n");
  struct stat status;
  EXPECT_TRUE(stat(taken.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
  EXPECT_EQ(read_file(earlier), "an earlier file\n");
  EXPECT_EQ(names_in(directory),
            (std::vector<std::string>{"parabola.svg", "taken"}));
}

// A full disk: a limit on a file's size (its signal ignored, so that the
// write fails instead) stops the document part of the way.
TEST_F(SvgFile, OnAFullDiskLeavesTheEarlierOne) {
  if (std::getenv("QUADRATIC_TEST_LAUNCHER") != nullptr)
    GTEST_SKIP() << "the limit is set by a shell of this system";
  const std::string command = "trap '' XFSZ; ulimit -f 1; exec '" +
                              std::string(QUADRATIC_BINARY) + "' --svg '" +
                              earlier + "' 1 -3 2 >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(read_file(earlier), "an earlier file\n");
  EXPECT_EQ(names_in(directory), std::vector<std::string>{"parabola.svg"});
}

} // namespace
