// --shortest on every float there is, all 2^32 bit patterns but NaNs,
// positive and negative, and on 200 million doubles of random bits. The
// digits are the C++ library's shortest to_chars (the fewest that read
// back, the nearest of those), and the text the program writes reads back,
// through its own reader, to the same bits. The values are shared among
// the machine's cores.

#include "number_text/number_reader.h"
#include "number_text/number_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

template <class Float>
using bits_of_format =
    std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>;

// Checks one finite value; false, and why, where it fails.
template <class Float> bool check_value(Float value, std::string &why) {
  using bits_type = bits_of_format<Float>;
  bits_type bits;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = std::signbit(value);
  char text[64], *end = text;
  if (negative)
    *end++ = '-';
  if (value == 0) {
    *end++ = '0';
  } else {
    const unpacked parts = unpack(value);
    decimal_digits<Float> digits;
    shortest_digits(parts.significand, parts.exponent, digits);
    // The digits in to_chars's scientific form: "-1.5e-45", "1e+00".
    char own[48], expected[48];
    char *own_end = own;
    if (negative)
      *own_end++ = '-';
    *own_end++ = digits.text[0];
    if (digits.count > 1) {
      *own_end++ = '.';
      std::memcpy(own_end, digits.text + 1, digits.count - 1);
      own_end += digits.count - 1;
    }
    *own_end++ = 'e';
    *own_end++ = digits.point < 0 ? '-' : '+';
    const int magnitude_of_point = std::abs(digits.point);
    if (magnitude_of_point < 10)
      *own_end++ = '0';
    own_end = std::to_chars(own_end, own + sizeof own, magnitude_of_point).ptr;
    const auto result = std::to_chars(expected, expected + sizeof expected,
                                      value, std::chars_format::scientific);
    if (own_end - own != result.ptr - expected ||
        std::memcmp(own, expected, own_end - own) != 0) {
      why = "digits " + std::string(own, own_end) + ", to_chars " +
            std::string(expected, result.ptr);
      return false;
    }
    // The text as the writer lays it out.
    end = lay_out(end, digits, std::max(6, digits.count), 3);
  }
  *end = '\0';
  // It reads back to the same bits.
  Float read;
  bits_type read_bits;
  const reading outcome = number_from_text(text, read);
  std::memcpy(&read_bits, &read, sizeof read_bits);
  if (outcome != reading::number || read_bits != bits) {
    why = std::string("wrote ") + text + ", which reads back otherwise";
    return false;
  }
  return true;
}

// Runs check(first, count, failed, why) over `total` indices shared among
// the machine's cores; prints how long it took.
template <class Check>
void on_every_core(std::uint64_t total, const char *what, Check check) {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  const std::uint64_t each = total / threads + 1;
  std::vector<std::uint64_t> failed(threads);
  std::vector<std::string> why(threads);
  std::vector<char> passed(threads);
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      const std::uint64_t first = t * each;
      const std::uint64_t count = std::min(each, total - first);
      passed[t] = check(first, count, failed[t], why[t]);
    });
  for (std::thread &worker : workers)
    worker.join();
  const std::chrono::duration<double> took =
      std::chrono::steady_clock::now() - start;
  std::printf("%s on %u threads in %.0f s\n", what, threads, took.count());
  for (unsigned t = 0; t < threads; ++t)
    EXPECT_TRUE(passed[t]) << "bits 0x" << std::hex << failed[t] << ": "
                           << why[t];
}

TEST(Shortest, EveryFloatIsToCharsAndReadsBack) {
  on_every_core(std::uint64_t{1} << 32, "2^32 patterns",
                [](std::uint64_t first, std::uint64_t count,
                   std::uint64_t &failed, std::string &why) {
                  for (std::uint64_t i = first; i < first + count; ++i) {
                    const auto bits = static_cast<std::uint32_t>(i);
                    if ((bits & 0x7f800000) == 0x7f800000)
                      continue; // infinities and NaNs
                    float value;
                    std::memcpy(&value, &bits, sizeof value);
                    if (!check_value(value, why)) {
                      failed = bits;
                      return false;
                    }
                  }
                  return true;
                });
}

// The bits of the i-th double checked: SplitMix64's output for i, every
// exponent equally likely, with a subnormal among 2048.
std::uint64_t mixed(std::uint64_t i) {
  std::uint64_t z = i * 0x9e3779b97f4a7c15 + 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

TEST(Shortest, TwoHundredMillionDoublesAreToCharsAndReadBack) {
  on_every_core(200'000'000, "200,000,000 doubles",
                [](std::uint64_t first, std::uint64_t count,
                   std::uint64_t &failed, std::string &why) {
                  for (std::uint64_t i = first; i < first + count; ++i) {
                    const std::uint64_t bits = mixed(i);
                    double value;
                    std::memcpy(&value, &bits, sizeof value);
                    if (!std::isfinite(value))
                      continue;
                    if (!check_value(value, why)) {
                      failed = bits;
                      return false;
                    }
                  }
                  return true;
                });
}

} // namespace
