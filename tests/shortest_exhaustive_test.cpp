// --shortest on every float there is: all 2^32 bit patterns but NaNs,
// positive and negative. The digits are the C++ library's shortest
// to_chars (the fewest that read back, the nearest of those), and the
// text the program writes reads back, through its own reader, to the same
// bits. The patterns are shared among the machine's cores.

#include "number_reader.h"
#include "number_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Checks the patterns from `first` on; false at the first that fails.
bool check_range(std::uint64_t first, std::uint64_t count,
                 std::uint32_t &failed, std::string &why) {
  for (std::uint64_t i = first; i < first + count; ++i) {
    const auto bits = static_cast<std::uint32_t>(i);
    if ((bits & 0x7f800000) == 0x7f800000)
      continue; // infinities and NaNs
    float value;
    std::memcpy(&value, &bits, sizeof value);
    const std::uint32_t magnitude = bits & 0x7fffffff;
    char text[64], *end = text;
    if (bits >> 31 != 0)
      *end++ = '-';
    if (magnitude == 0) {
      *end++ = '0';
    } else {
      const unpacked parts = unpack(value);
      decimal_digits<float> digits;
      shortest_digits(parts.significand, parts.exponent, digits);
      // The digits in to_chars's scientific form: "-1.5e-45", "1e+00".
      char own[32], expected[32];
      char *own_end = own;
      if (bits >> 31 != 0)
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
      *own_end++ = static_cast<char>('0' + magnitude_of_point / 10);
      *own_end++ = static_cast<char>('0' + magnitude_of_point % 10);
      const auto result = std::to_chars(expected, expected + sizeof expected,
                                        value, std::chars_format::scientific);
      if (own_end - own != result.ptr - expected ||
          std::memcmp(own, expected, own_end - own) != 0) {
        failed = bits;
        why = "digits " + std::string(own, own_end) + ", to_chars " +
              std::string(expected, result.ptr);
        return false;
      }
      // The text as the writer lays it out.
      end = lay_out(end, digits, std::max(6, digits.count));
    }
    *end = '\0';
    // It reads back to the same bits.
    float read;
    std::uint32_t read_bits;
    const reading outcome = number_from_text(text, read);
    std::memcpy(&read_bits, &read, sizeof read_bits);
    if (outcome != reading::number || read_bits != bits) {
      failed = bits;
      why = std::string("wrote ") + text + ", which reads back otherwise";
      return false;
    }
  }
  return true;
}

TEST(Shortest, EveryFloatIsToCharsAndReadsBack) {
  exponent_digits(); // the setting, read once before the threads start
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  const std::uint64_t each = (std::uint64_t{1} << 32) / threads + 1;
  std::vector<std::uint32_t> failed(threads);
  std::vector<std::string> why(threads);
  std::vector<char> passed(threads);
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      const std::uint64_t first = t * each;
      const std::uint64_t count =
          std::min(each, (std::uint64_t{1} << 32) - first);
      passed[t] = check_range(first, count, failed[t], why[t]);
    });
  for (std::thread &worker : workers)
    worker.join();
  const std::chrono::duration<double> took =
      std::chrono::steady_clock::now() - start;
  std::printf("2^32 patterns on %u threads in %.0f s\n", threads, took.count());
  for (unsigned t = 0; t < threads; ++t)
    EXPECT_TRUE(passed[t]) << "bits 0x" << std::hex << failed[t] << ": "
                           << why[t];
}

} // namespace
