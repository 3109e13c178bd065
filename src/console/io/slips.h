// slips: the line that may follow the refusal of a coefficient on
// standard error, saying what to type instead, for a pupil's usual slips:
// a decimal comma (1,5), and a fraction (1/2) where the run takes none.
// All of it is looked at only once a coefficient has been refused.
#pragma once

#include "console/io/output.h"
#include "console/io/standard_input.h"
#include "number_text/number_scanner.h"

#include <cstddef>
#include <cstring>

namespace slips {

// A coefficient as typed: the bytes from `begin` to `end`.
struct word {
  const char *begin = nullptr, *end = nullptr;
  std::size_t size() const { return static_cast<std::size_t>(end - begin); }
};

inline constexpr char fraction_hint[] = "ulamki tylko z --exact albo --steps";

// Takes a numeral's digits as the scanner hands them on, and keeps only
// whether one was not zero.
struct any_digits {
  bool nonzero = false;
  void decimal_run(const char *text, std::size_t length, bool) {
    for (std::size_t i = 0; i < length; ++i)
      nonzero = nonzero || text[i] != '0';
  }
  void hex_digit(unsigned digit, bool) { nonzero = nonzero || digit != 0; }
};

// Whether the bytes are one whole number by the grammar of the read, and
// whether a digit of it is not zero.
template <grammar numbers>
bool is_number(word text, bool signed_number, bool &nonzero) {
  memory_text in{text.begin, text.end};
  any_digits digits;
  numeral shape;
  const reading result =
      scan_numeral<numbers>(in, signed_number, digits, shape);
  nonzero = digits.nonzero;
  return result == reading::number && in.peek() == no_byte;
}

// Whether the bytes are P/Q as the exact arithmetic takes it: two numbers,
// Q without a sign and not zero.
template <grammar numbers> bool is_fraction(word text) {
  const void *slash = std::memchr(text.begin, '/', text.size());
  if (slash == nullptr)
    return false;
  const char *const at = static_cast<const char *>(slash);
  bool nonzero;
  return is_number<numbers>({text.begin, at}, true, nonzero) &&
         is_number<numbers>({at + 1, text.end}, false, nonzero) && nonzero;
}

// A refused coefficient with one comma, a digit after it, that is a
// number of the run (with `fractions`, also a fraction) once the comma is
// a full stop: that number, written into `meant`; else false.
template <grammar numbers, std::size_t room>
bool decimal_comma(word text, bool fractions, char (&meant)[room]) {
  const std::size_t length = text.size();
  const void *comma = std::memchr(text.begin, ',', length);
  if (comma == nullptr || length >= room)
    return false;
  const std::size_t at =
      static_cast<std::size_t>(static_cast<const char *>(comma) - text.begin);
  if (at + 1 == length || !is_digit(text.begin[at + 1]) ||
      std::memchr(text.begin + at + 1, ',', length - at - 1) != nullptr)
    return false;
  std::memcpy(meant, text.begin, length);
  meant[at] = '.';
  meant[length] = '\0';
  const word changed{meant, meant + length};
  bool nonzero;
  return is_number<numbers>(changed, true, nonzero) ||
         (fractions && is_fraction<numbers>(changed));
}

enum class slip { none, comma, fraction };

// Writes the hint for the refused coefficient `text`, if it has one, and
// says which slip it was. A run with `fractions` takes them; the hint of
// a fraction is left out without `about_fractions`.
template <grammar numbers>
slip write_hint(word text, bool fractions, bool about_fractions = true) {
  if (text.begin == nullptr)
    return slip::none;
  char meant[128]; // a longer number is no slip of a pupil's
  if (decimal_comma<numbers>(text, fractions, meant)) {
    output::error_line("uzyj kropki: ", meant);
    return slip::comma;
  }
  if (!fractions && about_fractions && is_fraction<numbers>(text)) {
    output::error_line(fraction_hint);
    return slip::fraction;
  }
  return slip::none;
}

// The word of standard input's buffer that the dialogue's read stopped
// in: the bytes about the next one, from white space to white space. None
// where it may have begun in a buffer read before.
inline word word_at_stop() {
  standard_input in;
  const char *const first = in.first();
  const char *begin = in.here(), *end = begin;
  while (begin > first && !is_space(begin[-1]))
    --begin;
  if (begin == first && !is_space(standard_input::byte_before))
    return {};
  for (const char *const last = end + in.at_hand(); end < last; ++end)
    if (is_space(*end))
      break;
  return {begin, end};
}

// Field `index` (0 for a) of the batch line just read, whose bytes end
// where standard input stands, after its newline, if it had one. None
// where the line began in a buffer read before.
inline word field_of_last_line(int index) {
  standard_input in;
  const char *const first = in.first();
  const char *end = in.here();
  if (end > first && end[-1] == '\n')
    --end;
  if (end > first && end[-1] == '\r')
    --end;
  const char *begin = end;
  while (begin > first && begin[-1] != '\n')
    --begin;
  if (begin == first && standard_input::byte_before != '\n')
    return {};
  for (int i = 0;; ++i) {
    while (begin < end && (*begin == ' ' || *begin == '\t'))
      ++begin;
    const char *field_end = begin;
    while (field_end < end && *field_end != ' ' && *field_end != '\t')
      ++field_end;
    if (i == index)
      return begin < field_end ? word{begin, field_end} : word{};
    begin = field_end;
  }
}

} // namespace slips
