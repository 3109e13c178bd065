// picture_text: the texts of a picture, in fixed room of their own: the
// short ones (a label, a line, a number) and the SVG document. A picture
// allocates nothing, and links nothing of the C++ library's strings,
// whose start-up every run would pay.
#pragma once

#include "number_text/number_writer.h"

#include <cstddef>
#include <cstring>

namespace picture {

// At most capacity - 1 characters, always followed by a '\0'; what goes
// beyond is cut. The capacities below are far above what a picture's
// texts reach.
template <std::size_t capacity> struct fixed_text {
  char bytes[capacity];
  std::size_t size;

  // Constant, so that a document in static storage starts as zeros,
  // without code at start-up.
  constexpr fixed_text() : bytes{}, size(0) {}
  fixed_text(const char *line) : fixed_text() { add(line, std::strlen(line)); }

  fixed_text &add(const char *from, std::size_t count) {
    if (count > capacity - 1 - size)
      count = capacity - 1 - size;
    std::memcpy(bytes + size, from, count);
    size += count;
    bytes[size] = '\0';
    return *this;
  }
  fixed_text &operator+=(const char *line) {
    return add(line, std::strlen(line));
  }
  fixed_text &operator+=(char c) { return add(&c, 1); }
  template <std::size_t other>
  fixed_text &operator+=(const fixed_text<other> &t) {
    return add(t.bytes, t.size);
  }

  bool empty() const { return size == 0; }
  const char *c_str() const { return bytes; }
  bool operator==(const char *line) const {
    return std::strcmp(bytes, line) == 0;
  }
};

using text = fixed_text<320>;
// An SVG document: some 60 elements of at most a few hundred characters.
using document_text = fixed_text<65536>;

inline text operator+(text left, const text &right) { return left += right; }
inline text operator+(text left, const char *right) { return left += right; }
inline text operator+(const char *left, const text &right) {
  return text(left) += right;
}

// A whole number's digits, after its sign.
inline text decimal(long long n) {
  char digits[24];
  const unsigned long long magnitude =
      n < 0 ? 0 - static_cast<unsigned long long>(n) : n;
  return text(n < 0 ? "-" : "") += integer_text(magnitude, digits);
}

// `count` characters of `c`.
inline text repeated(char c, std::size_t count) {
  text t;
  for (std::size_t i = 0; i < count; ++i)
    t += c;
  return t;
}

} // namespace picture
