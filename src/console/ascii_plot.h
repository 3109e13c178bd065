// ascii_plot: --plot, the scene drawn in plain characters, at most 79
// columns wide and 24 lines high: the curve '*', the axes '-' and '|'
// with ticks '+', the axis of symmetry ':', the roots 'o', the vertex 'W'
// and the crossing '#'; the y ticks' values on the left, the x ticks'
// under the picture, and a legend of the labelled points.
#pragma once

#include "console/output.h"
#include "console/plot_window.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace picture {

constexpr int console_width = 79, console_height = 24;

// The cell of a value along an axis of `cells` cells, the high end's
// last; values beyond the window are held to its edge.
inline int cell_of(const axis &along, extended v, int cells) {
  const double at = std::floor(rounded<double>(
      fraction_along(along, v) * extended{static_cast<double>(cells)}));
  return at < 0 ? 0 : at >= cells ? cells - 1 : static_cast<int>(at);
}

inline void write_console_picture(scene s, int exponent_digits) {
  const std::vector<std::string> legend_lines =
      legend_lines_of(s, console_width);
  std::vector<std::string> y_labels;
  std::size_t label_width = 0;
  for (long long k = s.y.first; k <= s.y.last; ++k) {
    y_labels.push_back(
        tick_text(k * s.y.mantissa, s.y.exponent, exponent_digits));
    if (label_width < y_labels.back().size())
      label_width = y_labels.back().size();
  }
  const int columns = console_width - static_cast<int>(label_width) - 1;
  const int rows = console_height - 1 - static_cast<int>(legend_lines.size());
  std::vector<std::string> grid(
      static_cast<std::size_t>(rows),
      std::string(static_cast<std::size_t>(columns), ' '));
  const auto column_of = [&](extended x) { return cell_of(s.x, x, columns); };
  // Rows count from the top.
  const auto row_of = [&](extended y) {
    return rows - 1 - cell_of(s.y, y, rows);
  };
  const auto put = [&](int row, int column, char mark) {
    grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
        mark;
  };

  const int axis_row = row_of(extended{0.0}),
            axis_column = column_of(extended{0.0});
  for (int column = 0; column < columns; ++column)
    put(axis_row, column, '-');
  for (int row = 0; row < rows; ++row)
    put(row, axis_column, '|');
  if (s.about_w)
    for (int row = 0; row < rows; ++row)
      if (grid[static_cast<std::size_t>(row)]
              [static_cast<std::size_t>(column_of(s.p))] == ' ')
        put(row, column_of(s.p), ':');
  for (long long k = s.x.first; k <= s.x.last; ++k)
    put(axis_row, column_of(tick_value(s.x, k)), '+');
  for (long long k = s.y.first; k <= s.y.last; ++k)
    put(row_of(tick_value(s.y, k)), axis_column, '+');

  // Each column's stretch of the curve: from its lowest to its highest
  // point over the column, so that steep parts stay unbroken.
  if (s.drawn) {
    const extended width =
        (s.x.high - s.x.low) / extended{static_cast<double>(columns)};
    for (int column = 0; column < columns; ++column) {
      const extended left =
          s.x.low + width * extended{static_cast<double>(column)};
      const extended right = left + width;
      extended low = height(s, left), high = height(s, right);
      if (high < low)
        std::swap(low, high);
      if (s.about_w && !(s.p < left) && !(right < s.p)) {
        if (s.q < low)
          low = s.q;
        if (high < s.q)
          high = s.q;
      }
      if (high < s.y.low || s.y.high < low)
        continue;
      for (int row = row_of(high); row <= row_of(low); ++row)
        put(row, column, '*');
    }
  }
  // The axes' names over the curve, the points over everything.
  put(axis_row, columns - 1, 'x');
  put(0, axis_column, 'y');
  for (int i = 0; i < s.point_count; ++i)
    if (s.points[i].inside)
      put(row_of(s.points[i].y), column_of(s.points[i].x), s.points[i].mark);

  const auto write_line = [](std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    output::text(line.c_str(), line.size());
    output::text("\n");
  };
  std::vector<std::string> margin(static_cast<std::size_t>(rows));
  for (long long k = s.y.first; k <= s.y.last; ++k) {
    std::string &at =
        margin[static_cast<std::size_t>(row_of(tick_value(s.y, k)))];
    if (at.empty())
      at = y_labels[static_cast<std::size_t>(k - s.y.first)];
  }
  for (int row = 0; row < rows; ++row) {
    const std::string &label = margin[static_cast<std::size_t>(row)];
    write_line(std::string(label_width - label.size(), ' ') + label + ' ' +
               grid[static_cast<std::size_t>(row)]);
  }
  // The x ticks' values, each centred under its tick where it has room,
  // left out where it has none.
  std::string values(static_cast<std::size_t>(columns), ' ');
  int free_from = 0;
  for (long long k = s.x.first; k <= s.x.last; ++k) {
    const std::string text =
        tick_text(k * s.x.mantissa, s.x.exponent, exponent_digits);
    const int size = static_cast<int>(text.size());
    int start = column_of(tick_value(s.x, k)) - (size - 1) / 2;
    if (start < 0)
      start = 0;
    if (start < free_from || start + size > columns)
      continue;
    values.replace(static_cast<std::size_t>(start), text.size(), text);
    free_from = start + size + 1;
  }
  write_line(std::string(label_width + 1, ' ') + values);
  for (const std::string &line : legend_lines)
    write_line(line);
}

} // namespace picture
