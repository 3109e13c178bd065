// output: the run's standard output through a small buffer of the
// program's own, written with write(2), so that no stream library has to
// start up with the program, and the numbers written into it. Error lines
// go straight to the run's standard error.
#pragma once

#include "number_text/number_writer.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#ifdef _WIN32
#include <io.h> // write(); a text-mode descriptor writes \n as CR LF
#else
#include <unistd.h>
#endif

namespace output {

inline char buffer[32768]; // pages are touched only as output fills them
inline std::size_t used = 0;
inline bool failed = false; // a write to standard output failed
inline int out_fd = 1, err_fd = 2;

// A run starts with the buffer empty, writing to `out` and `err`.
inline void start(int out, int err) {
  used = 0;
  failed = false;
  out_fd = out;
  err_fd = err;
}

inline bool write_all(int fd, const char *bytes, std::size_t count) {
  while (count > 0) {
    const auto written = write(fd, bytes, static_cast<unsigned>(count));
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// Returns whether everything written so far has arrived.
inline bool flush() {
  if (used > 0 && !failed)
    failed = !write_all(out_fd, buffer, used);
  used = 0;
  return !failed;
}

// For the program's texts, all far shorter than the buffer.
inline void text(const char *bytes, std::size_t count) {
  if (count > sizeof buffer - used)
    flush();
  std::memcpy(buffer + used, bytes, count);
  used += count;
}

inline void text(const char *line) { text(line, std::strlen(line)); }

// A text of the program's own, whose length the compiler knows.
template <std::size_t size> void text(const char (&literal)[size]) {
  text(literal, size - 1);
}

// Room for a short text to be written in place, at least `count` bytes
// from the pointer returned; `end_at` then takes what was written.
inline char *room(std::size_t count) {
  if (count > sizeof buffer - used)
    flush();
  return buffer + used;
}

inline void end_at(const char *end) {
  used = static_cast<std::size_t>(end - buffer);
}

// A number in its form, written in place.
template <class Float> void number(Float value, const number_form &form) {
  end_at(write_number(room(most_number_bytes<Float>), value, form));
}

// The buffer as the exact writer takes it (number_text/radical_writer.h).
struct sink {
  static void text(const char *bytes, std::size_t count) {
    output::text(bytes, count);
  }
  static void text(const char *line) { output::text(line); }
  static char *room(std::size_t count) { return output::room(count); }
  static void end_at(const char *end) { output::end_at(end); }
};

// Writes one line of its pieces to standard error. Standard output comes
// first, so that what was asked stays before it.
template <class... Pieces> void error_line(Pieces... pieces) {
  flush();
  for (const char *piece : {static_cast<const char *>(pieces)..., "\n"})
    write_all(err_fd, piece, std::strlen(piece));
}

} // namespace output
