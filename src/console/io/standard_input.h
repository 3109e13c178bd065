// standard_input: the dialogue's and the batch's source of bytes, the
// run's standard input read a buffer at a time; what the program wrote so far
// reaches the screen before it waits for input.
#pragma once

#include "console/io/output.h"
#include "number_text/number_reader.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

// Standard input, a buffer at a time.
struct standard_input {
  static constexpr bool whole = false; // more may come after what is at hand
  static inline char buffer[65536];    // pages are touched as input fills them
  static inline std::size_t next = 0, end = 0;
  static inline bool at_end = false, read_failed = false;
  static inline int fd = 0;
  // The last byte of the buffer read before, or a newline before the
  // first: whether the buffer begins a word, or a line.
  static inline char byte_before = '\n';

  // A run starts with nothing read from `from`.
  static void start(int from) {
    next = end = 0;
    at_end = read_failed = false;
    fd = from;
    byte_before = '\n';
  }

  // The byte that comes next, left in place. Before the program waits for
  // input, what it wrote so far reaches the screen.
  static int peek() {
    if (next == end && !at_end && !read_failed) {
      output::flush();
      auto count = read(fd, buffer, sizeof buffer);
      while (count < 0 && errno == EINTR)
        count = read(fd, buffer, sizeof buffer);
      read_failed = count < 0;
      at_end = count == 0;
      // At the end the bytes read last stay, for a refused coefficient's
      // hint to look back at.
      if (count > 0) {
        if (end > 0)
          byte_before = buffer[end - 1];
        next = 0;
        end = static_cast<std::size_t>(count);
      }
    }
    return next < end ? static_cast<unsigned char>(buffer[next]) : no_byte;
  }
  // Moves the bytes at hand to the buffer's start and reads more after
  // them, so that a line begun late in a buffer comes whole into it;
  // false where nothing more came, as the buffer is full or the input
  // ended.
  static bool read_more() {
    if (next > 0) {
      byte_before = buffer[next - 1];
      std::memmove(buffer, buffer + next, end - next);
      end -= next;
      next = 0;
    }
    if (end == sizeof buffer || at_end || read_failed)
      return false;
    output::flush();
    auto count = read(fd, buffer + end, sizeof buffer - end);
    while (count < 0 && errno == EINTR)
      count = read(fd, buffer + end, sizeof buffer - end);
    read_failed = count < 0;
    at_end = count == 0;
    if (count > 0)
      end += static_cast<std::size_t>(count);
    return count > 0;
  }
  static void advance(std::size_t count = 1) { next += count; }
  // The bytes from the next one on that are at hand without a read.
  static const char *here() { return buffer + next; }
  static const char *first() { return buffer; }
  static std::size_t at_hand() { return end - next; }
  static bool failed() { return read_failed; }
};

// The dialogue's read from standard input: white space, newlines
// included, is skipped, and several numbers may stand on one line.
template <class Float> reading read_number(Float &value) {
  standard_input in;
  while (is_space(in.peek()))
    while (in.at_hand() > 0 && is_space(*in.here()))
      in.advance();
  if (in.failed())
    return reading::error;
  if (in.peek() == no_byte)
    return reading::end_of_input;
  return scan_number<grammar::decimal>(in, value);
}
