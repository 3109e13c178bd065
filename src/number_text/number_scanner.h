// number_scanner: the grammar of a number, once for both readers: a sign,
// digits with at most one full stop, and after a digit an exponent; or
// C's hexadecimal constant where the read takes those. The scanner hands
// the digits to a reader's own store (the float reader's kept digits, the
// exact reader's whole integer) and leaves the value to it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// What reading a coefficient gave. `text_after` is for a batch line
// whose c is followed by more text.
enum class reading {
  number,
  end_of_input,
  not_a_number,
  out_of_range,
  error,
  text_after
};

constexpr int no_byte = -1; // what peek() gives at the end or after an error

// The numbers a read takes: the dialogue's decimals, or also hexadecimal
// constants (0x1.8p+1), where a number is a whole argument or a whole
// field of a batch line, so that the text after a "0x" cannot be meant
// for a next read.
enum class grammar { decimal, decimal_or_hexadecimal };

// A piece of memory, such as an argument, read by the same rules.
struct memory_text {
  static constexpr bool whole = true;
  const char *next, *end;

  int peek() const {
    return next < end ? static_cast<unsigned char>(*next) : no_byte;
  }
  void advance(std::size_t count = 1) { next += count; }
  const char *here() const { return next; }
  std::size_t at_hand() const { return static_cast<std::size_t>(end - next); }
  bool failed() const { return false; }
};

// A decimal or binary exponent saturates here, long before it could
// overflow. A number needs 10^15 digits, far beyond anything a read can
// take, before this changes its value.
constexpr std::int64_t exponent_saturation = 1'000'000'000'000'000;

inline bool is_space(int byte) {
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

inline bool is_digit(int byte) { return byte >= '0' && byte <= '9'; }

inline int hex_digit_value(int byte) {
  if (byte >= '0' && byte <= '9')
    return byte - '0';
  if ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'f')
    return (byte | 0x20) - 'a' + 10;
  return -1;
}

// The digits from the next byte on, as far as they are at hand: a long
// number is taken a buffer at a time, not byte by byte.
template <class Text> std::size_t digits_at_hand(const Text &text) {
  const char *const first = text.here();
  const char *last = first;
  const char *const end = first + text.at_hand();
  while (last < end && is_digit(*last))
    ++last;
  return static_cast<std::size_t>(last - first);
}

// An exponent after its letter, e or p: an optional sign and decimal
// digits, their value saturated. False where no digit follows.
template <class Text> bool scan_exponent(Text &text, std::int64_t &exponent) {
  const bool negative = text.peek() == '-';
  if (text.peek() == '+' || text.peek() == '-')
    text.advance();
  bool has_digits = false;
  exponent = 0;
  while (is_digit(text.peek())) {
    has_digits = true;
    const std::size_t length = digits_at_hand(text);
    for (std::size_t i = 0; i < length && exponent < exponent_saturation; ++i)
      exponent = exponent * 10 + (text.here()[i] - '0');
    text.advance(length);
  }
  exponent = negative ? -exponent : exponent;
  return has_digits;
}

// What the scanner saw besides the digits.
struct numeral {
  bool negative = false;
  bool hexadecimal = false;  // after "0x": hex digits, a binary exponent
  std::int64_t exponent = 0; // as written after its letter, e or p
};

// Takes the longest text that can begin a number; the byte after it stays
// for the next read. A sign is taken where `signed_number` says one may
// stand. The digits go to `digits` in order: decimal ones a run at a time,
// as `digits.decimal_run(text, length, after_point)`, hex ones one at a
// time, as `digits.hex_digit(value, after_point)`. A leading 0 before a
// decimal's other digits counts as a digit but is not handed on, as it
// adds nothing to the value. `number` where the text is a whole number;
// otherwise `not_a_number`, or `error` where the text failed.
template <grammar numbers, class Text, class Digits>
reading scan_numeral(Text &text, bool signed_number, Digits &digits,
                     numeral &shape) {
  shape = {};
  int byte = text.peek();
  if (signed_number && (byte == '+' || byte == '-')) {
    shape.negative = byte == '-';
    text.advance();
  }
  bool has_digits = false, after_point = false;
  if (numbers == grammar::decimal_or_hexadecimal && text.peek() == '0') {
    text.advance();
    has_digits = true;
    byte = text.peek();
    if (byte == 'x' || byte == 'X') {
      text.advance();
      shape.hexadecimal = true;
      has_digits = false;
    }
  }
  for (;;) {
    byte = text.peek();
    const int hex_digit = shape.hexadecimal ? hex_digit_value(byte) : -1;
    if (hex_digit >= 0) {
      has_digits = true;
      digits.hex_digit(static_cast<unsigned>(hex_digit), after_point);
      text.advance();
    } else if (!shape.hexadecimal && is_digit(byte)) {
      has_digits = true;
      const std::size_t length = digits_at_hand(text);
      digits.decimal_run(text.here(), length, after_point);
      text.advance(length);
    } else if (byte == '.' && !after_point) {
      after_point = true;
      text.advance();
    } else {
      break;
    }
  }
  bool complete = has_digits;
  if (complete && (shape.hexadecimal ? byte == 'p' || byte == 'P'
                                     : byte == 'e' || byte == 'E')) {
    text.advance();
    complete = scan_exponent(text, shape.exponent);
  }
  if (text.failed())
    return reading::error;
  return complete ? reading::number : reading::not_a_number;
}
