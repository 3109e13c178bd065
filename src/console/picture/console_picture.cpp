// console_picture: the grid of characters, the curve's stretch in each
// column, the ticks' values and the legend.
#include "console/picture/console_picture.h"

#include "console/io/output.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace picture {

namespace {

constexpr int console_width = 79, console_height = 24;

// The cell of a value along an axis of `cells` cells, the high end's
// last; values beyond the window are held to its edge.
int cell_of(const axis &along, extended v, int cells) {
  const double at = std::floor(rounded<double>(
      fraction_along(along, v) * extended{static_cast<double>(cells)}));
  return at < 0 ? 0 : at >= cells ? cells - 1 : static_cast<int>(at);
}

// A line of the picture, its trailing blanks cut.
void write_line(const char *line, std::size_t size) {
  while (size > 0 && line[size - 1] == ' ')
    --size;
  output::text(line, size);
  output::text("\n");
}

} // namespace

void write_console_picture(const scene &s) {
  const legend key = legend_of(s, console_width, false);
  // The y ticks' values, right-aligned in a margin as wide as the widest.
  text margin[console_height];
  std::size_t label_width = 0;
  for (long long k = s.y.first; k <= s.y.last; ++k) {
    const std::size_t size = tick_text(k * s.y.mantissa, s.y.exponent).size;
    if (label_width < size)
      label_width = size;
  }
  const int columns = console_width - static_cast<int>(label_width) - 1;
  // The result line, the grid, the x ticks' values and the legend.
  const int rows = console_height - 2 - key.count;
  char grid[console_height][console_width];
  for (auto &line : grid)
    std::memset(line, ' ', sizeof line);
  const auto column_of = [&](extended x) { return cell_of(s.x, x, columns); };
  // Rows count from the top.
  const auto row_of = [&](extended y) {
    return rows - 1 - cell_of(s.y, y, rows);
  };
  const auto put = [&](int row, int column, char mark) {
    grid[row][column] = mark;
  };

  const int axis_row = row_of(extended{0.0}),
            axis_column = column_of(extended{0.0});
  for (int column = 0; column < columns; ++column)
    put(axis_row, column, '-');
  for (int row = 0; row < rows; ++row)
    put(row, axis_column, '|');
  if (s.about_w)
    for (int row = 0; row < rows; ++row)
      if (grid[row][column_of(s.p)] == ' ')
        put(row, column_of(s.p), ':');
  for (long long k = s.x.first; k <= s.x.last; ++k)
    put(axis_row, column_of(tick_value(s.x, k)), '+');
  for (long long k = s.y.first; k <= s.y.last; ++k) {
    const int row = row_of(tick_value(s.y, k));
    put(row, axis_column, '+');
    if (margin[row].empty())
      margin[row] = tick_text(k * s.y.mantissa, s.y.exponent);
  }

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
  // An inequality's set along the row under the x axis (over it where
  // the axis is the last row): "=" over its pieces, at a root's end the
  // school's bracket, "(" open, "<" closed; a single point "@".
  const int set_row = axis_row + 1 < rows ? axis_row + 1 : axis_row - 1;
  for (int i = 0; i < s.set.count && set_row >= 0; ++i) {
    const marked_piece &piece = s.set.pieces[i];
    const int from = column_of(piece_low(s, piece)),
              to = column_of(piece_high(s, piece));
    for (int column = from; column <= to; ++column)
      put(set_row, column, '=');
    const bool low_shown = !piece.low.infinite && !(piece.low.x < s.x.low),
               high_shown = !piece.high.infinite && !(s.x.high < piece.high.x);
    if (low_shown)
      put(set_row, from, piece.low.closed ? '<' : '(');
    if (high_shown)
      put(set_row, to, piece.high.closed ? '>' : ')');
    if (low_shown && high_shown && !(piece.low.x < piece.high.x))
      put(set_row, from, '@');
  }
  // The axes' names over the curve, the points over everything.
  put(axis_row, columns - 1, 'x');
  put(0, axis_column, 'y');
  // A point off the window: an arrow towards it at the window's edge.
  for (int i = 0; i < s.point_count; ++i)
    if (s.points[i].inside)
      put(row_of(s.points[i].y), column_of(s.points[i].x),
          !s.points[i].off_window   ? s.points[i].mark
          : s.points[i].y < s.y.low ? 'v'
                                    : '^');

  for (int row = 0; row < rows; ++row) {
    text line =
        repeated(' ', label_width - margin[row].size) + margin[row] + " ";
    line.add(grid[row], static_cast<std::size_t>(columns));
    write_line(line.bytes, line.size);
  }
  // The x ticks' values, each centred under its tick where it has room,
  // left out where it has none.
  char values[console_width];
  std::memset(values, ' ', sizeof values);
  int free_from = 0;
  for (long long k = s.x.first; k <= s.x.last; ++k) {
    const text value = tick_text(k * s.x.mantissa, s.x.exponent);
    const int size = static_cast<int>(value.size);
    int start = column_of(tick_value(s.x, k)) - (size - 1) / 2;
    if (start < 0)
      start = 0;
    if (start < free_from || start + size > columns)
      continue;
    std::memcpy(values + start, value.bytes, value.size);
    free_from = start + size + 1;
  }
  text line = repeated(' ', label_width + 1);
  line.add(values, static_cast<std::size_t>(columns));
  write_line(line.bytes, line.size);
  for (int i = 0; i < key.count; ++i)
    write_line(key.lines[i].bytes, key.lines[i].size);
}

} // namespace picture
