// svg_text: a picture's text as the SVG document writes it, in ASCII: the
// exponent of "x^2" and of a power of ten raised, the groups of digits
// apart by thin spaces; and how wide it is drawn in DejaVu Sans, the
// sans-serif font of the browsers and of librsvg, estimated a little
// above each character's advance so that boxes built on it hold the text.
#pragma once

#include "arithmetic/extended.h"
#include "console/picture/picture_text.h"
#include "console/picture/school_numbers.h"

namespace picture {

// The text's characters in `doc`, escaped, with "x^2" as "x" and a raised
// two, "*10^N" as a middle dot, 10 and N raised in a smaller size (the
// text after it back on the baseline), "~" as an almost-equal sign, and a
// space between digits as a thin space.
inline void add_svg_words(document_text &doc, const text &words, int size) {
  const char *at = words.bytes, *const end = words.bytes + words.size;
  const int raise = size * 2 / 5, small = size * 7 / 10;
  int lowered = 0; // tspans put back on the baseline, to close
  for (; at < end; ++at) {
    const char c = *at;
    if (c == '^' && at > words.bytes && at[-1] == 'x' && at + 1 < end &&
        at[1] == '2') {
      doc += "&#178;";
      ++at;
    } else if (c == '*' && end - at > 4 && std::strncmp(at, "*10^", 4) == 0) {
      doc += "&#183;";
      continue;
    } else if (c == '^') {
      doc += "<tspan dy=\"-" + decimal(raise) + "\" font-size=\"" +
             decimal(small) + "\">";
      for (++at; at < end && (*at == '-' || is_digit(*at)); ++at)
        doc += *at;
      doc += "</tspan>";
      if (at < end) {
        doc += "<tspan dy=\"" + decimal(raise) + "\">";
        ++lowered;
      }
      --at;
    } else if (c == ' ' && at > words.bytes && is_digit(at[-1]) &&
               at + 1 < end && is_digit(at[1])) {
      doc += "&#8201;";
    } else if (c == '~') {
      doc += "&#8776;";
    } else if (c == '&' || c == '<' || c == '>') {
      doc += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
    } else {
      doc += c;
    }
  }
  for (; lowered > 0; --lowered)
    doc += "</tspan>";
}

// The width of a character in DejaVu Sans, in ems, a little above its
// advance: digits 0.636, "=+~" 0.838, "W" 0.989, most letters about 0.6.
inline double character_width(char c) {
  if (is_digit(c))
    return 0.65;
  switch (c) {
  case ' ':
  case '.':
  case ',':
  case ':':
  case ';':
  case 'i':
  case 'l':
  case 'j':
  case '\'':
  case '^':
    return 0.34;
  case '-':
  case '(':
  case ')':
  case '/':
  case 'f':
  case 't':
  case 'r':
    return 0.45;
  case '=':
  case '+':
  case '~':
  case '<':
  case '>':
    return 0.86;
  case 'W':
  case 'M':
  case 'm':
  case 'w':
    return 1.0;
  }
  return c >= 'A' && c <= 'Z' ? 0.8 : 0.68;
}

// The width of a text drawn in `size` pixels.
inline extended text_width(const text &words, int size) {
  extended ems{0.0};
  for (std::size_t i = 0; i < words.size; ++i)
    ems = ems + extended{character_width(words.bytes[i])};
  return ems * extended{double(size)};
}

// A line of text reaches this far above its baseline and below it, in
// ems: DejaVu Sans's ascent and descent, as a browser's box holds them.
constexpr double ascent = 0.93, descent = 0.24;

} // namespace picture
