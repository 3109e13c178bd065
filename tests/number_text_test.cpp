// The program's own number reader and writer against the C library's
// correctly rounded strtof and printf, which are the reference here:
// generated numbers of every kind that is hard to round.

#include "number_reader.h"
#include "number_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

std::mt19937_64 random_bits(20261216);

float float_from_bits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint32_t bits_of(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// What printf writes, with the exponent padded to three digits.
std::string printf_text(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  std::string result = text;
  const std::size_t e = result.find('e');
  if (e != std::string::npos && result.size() - e - 2 < 3)
    result.insert(e + 2, "0");
  return result;
}

std::string written(float value) {
  write_number(value);
  std::string text(output::buffer, output::used);
  output::used = 0;
  return text;
}

TEST(NumberWriter, WritesWhatPrintfWrites) {
  unsetenv("PRINTF_EXPONENT_DIGITS");
  exponent_digit_setting = 0;
  std::vector<float> values = {0.0f,      -0.0f, INFINITY,
                               -INFINITY, 1e-4f, 9.99999e-5f,
                               999999.5f, 1e6f,  0.0001f};
  // Random bit patterns: every exponent, subnormals among them.
  for (int i = 0; i < 3'000'000; ++i) {
    const auto bits = static_cast<std::uint32_t>(random_bits());
    if ((bits >> 23 & 0xff) != 0xff)
      values.push_back(float_from_bits(bits));
  }
  // Exact ties at the seventh digit: integers, and halves of integers.
  for (std::uint32_t n = 1'000'000; n < 16'777'216; n += 5)
    values.push_back(static_cast<float>(n));
  for (std::uint32_t n = 100'000; n < 1'000'000; ++n)
    values.push_back(static_cast<float>(n) + 0.5f);
  // Sixth-digit carries near every power of ten.
  for (int p = -45; p <= 38; ++p) {
    float near = std::pow(10.0f, static_cast<float>(p));
    for (int step = 0; step < 64; ++step)
      for (float value : {std::nextafter(near, 0.0f), near})
        values.push_back(near = value);
  }
  for (float value : values) {
    ASSERT_EQ(written(value), printf_text(value)) << std::hexfloat << value;
    ASSERT_EQ(written(-value), printf_text(-value)) << std::hexfloat << value;
  }
}

// The exact digits, which decide where the fast path cannot, on their own
// against printf's: every float of random bits, every exponent.
TEST(NumberWriter, ExactDigitsAreWhatPrintfRounds) {
  for (int i = 0; i < 200'000; ++i) {
    const auto bits = static_cast<std::uint32_t>(random_bits()) & 0x7fffffff;
    if ((bits >> 23) == 0xff || bits == 0)
      continue;
    const int biased = static_cast<int>(bits >> 23);
    const std::uint32_t significand =
        (bits & 0x7fffff) | (biased != 0 ? 1u << 23 : 0);
    const six_digits six =
        six_digits_exact(significand, (biased != 0 ? biased : 1) - 150);
    char expected[32], own[32];
    std::snprintf(expected, sizeof expected, "%.5e",
                  static_cast<double>(float_from_bits(bits)));
    std::snprintf(own, sizeof own, "%u.%05ue%+03d", six.digits / 100000,
                  six.digits % 100000, six.point);
    if (six.digits == 1'000'000) // 999999 rounded up
      std::snprintf(own, sizeof own, "1.00000e%+03d", six.point + 1);
    ASSERT_STREQ(own, expected) << std::hexfloat << float_from_bits(bits);
  }
}

TEST(NumberWriter, WritesExactlyTheExponentDigitsAsked) {
  const struct {
    const char *setting;
    float value;
    const char *text;
  } cases[] = {{nullptr, 1e-6f, "1e-006"},       {"2", 1e-6f, "1e-06"},
               {"0", -1.5e38f, "-1.5e+38"},      {"9", 1.5e38f, "1.5e+038"},
               {nullptr, 1e-45f, "1.4013e-045"}, {"1", 1e-45f, "1.4013e-45"}};
  for (const auto &test : cases) {
    if (test.setting != nullptr)
      setenv("PRINTF_EXPONENT_DIGITS", test.setting, 1);
    else
      unsetenv("PRINTF_EXPONENT_DIGITS");
    exponent_digit_setting = 0; // read again
    EXPECT_EQ(written(test.value), test.text);
  }
  unsetenv("PRINTF_EXPONENT_DIGITS");
  exponent_digit_setting = 0;
}

// Makes `text` the reader's standard input, from its start.
void read_from(const std::string &text) {
  const int fd = memfd_create("numbers", 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, text.data(), text.size()),
            static_cast<ssize_t>(text.size()));
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  ASSERT_EQ(dup2(fd, 0), 0);
  close(fd);
  standard_input::next = standard_input::end = 0;
  standard_input::at_end = standard_input::read_failed = false;
}

// The exact decimal value of the midpoint between a float and the next
// one up, with all its digits.
std::string midpoint_text(std::uint32_t bits) {
  char text[1200];
  const double low = float_from_bits(bits), high = float_from_bits(bits + 1);
  // The midpoint has at most 25 significant bits: exact in double.
  std::snprintf(text, sizeof text, "%.200e", (low + high) / 2);
  std::string result = text;
  // Trim the zeros after the exact digits, keeping the exponent.
  const std::size_t e = result.find('e');
  std::size_t last = result.find_last_not_of('0', e - 1);
  return result.substr(0, last + 1) + result.substr(e);
}

// Text that comes a byte at a time, as from a pipe that delivers it so:
// a number is never at hand whole, and the general rules read it.
struct byte_at_a_time {
  static constexpr bool whole = false;
  const char *next, *end;

  int peek() const {
    return next < end ? static_cast<unsigned char>(*next) : no_byte;
  }
  void advance(std::size_t count = 1) { next += count; }
  const char *here() const { return next; }
  std::size_t at_hand() const { return next < end ? 1 : 0; }
  bool failed() const { return false; }
};

// `value` to `significant` digits, moved by `step` units of the last,
// written as an integer of that many digits times a power of ten.
std::string in_last_place(double value, int significant, int step) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
  std::string digits = text;
  const std::size_t e = digits.find('e');
  const int exponent = std::atoi(digits.c_str() + e + 1) - (significant - 1);
  digits = digits.substr(0, 1) + digits.substr(2, e - 2);
  // Carried or borrowed from the last digit on; a carry out of the first
  // adds a digit, a borrow leaves a leading zero.
  std::size_t i = digits.size();
  if (step > 0) {
    while (i > 0 && digits[i - 1] == '9')
      digits[--i] = '0';
    if (i == 0)
      digits.insert(0, "1");
    else
      ++digits[i - 1];
  } else if (step < 0) {
    while (digits[i - 1] == '0')
      digits[--i] = '9';
    --digits[i - 1];
  }
  return digits + "e" + std::to_string(exponent);
}

TEST(NumberReader, RoundsAsStrtofDoes) {
  std::vector<std::string> numbers = {
      "0", "-0", "1e-46", "7e-46", "1.401298464324817e-45", "3.40282356e38",
      "-3.40282346e38", "00.5", "-.5", "5.", "1E3",
      // The ends of the fast path's powers.
      "1175494350822287508e-56", "1175494350822287508e-55",
      "3402823466385288598e19", "3402823567797336616e19",
      "3402823567797336617e19",
      // Exponents of four digits and more.
      "1e0038", "1e00038", "25e-0047", "25e-00047", "9999999999999999999",
      "99999999999999999999", "0.0e99999", "1e3432481735", "1e-3432481735",
      // The edges of one float operation's reach.
      "16777216e10", "16777217e10", "16777216e-10", "16777217e-10",
      "16777216e11", "16777216e-11", "-3e-10", "-3e-11"};
  std::uniform_int_distribution<std::uint32_t> finite(0, 0x7f7ffffe);
  for (int i = 0; i < 200'000; ++i) {
    const std::uint32_t bits = finite(random_bits);
    const std::string midpoint = midpoint_text(bits);
    const std::size_t e = midpoint.find('e');
    // The midpoint itself, a digit far beyond it, and one unit below it
    // in a long last place.
    numbers.push_back(midpoint);
    numbers.push_back(midpoint.substr(0, e) + std::string(130, '0') + "1" +
                      midpoint.substr(e));
    std::string below = midpoint.substr(0, e);
    std::size_t last = below.size() - 1;
    for (; below[last] == '0' || below[last] == '.'; --last)
      if (below[last] == '0')
        below[last] = '9';
    --below[last];
    numbers.push_back(below + std::string(40, '9') + midpoint.substr(e));
    // Short random numbers with any exponent.
    char text[64];
    std::snprintf(text, sizeof text, "%llu.%llue%d",
                  static_cast<unsigned long long>(random_bits() % 100000000),
                  static_cast<unsigned long long>(random_bits() % 1000),
                  static_cast<int>(random_bits() % 100) - 55);
    numbers.push_back(text);
    // Integers about 2^24 times 10^-12 to 10^12: one float operation
    // rounds those up to 2^24 times 10^-10 to 10^10 exactly.
    std::snprintf(
        text, sizeof text, "%llue%d",
        static_cast<unsigned long long>((1 << 23) + random_bits() % (1 << 24)),
        static_cast<int>(random_bits() % 25) - 12);
    numbers.push_back(text);
  }
  // Midpoints cut to 17 to 20 digits, and one unit of their last digit
  // above and below: within the fast path's error of a rounding point.
  // Subnormal ones, whose rounding points lie further apart, half of the
  // time. And floats of few fraction bits, whose short decimals the
  // product can fall just short of: below a float, not a midpoint.
  std::uniform_int_distribution<std::uint32_t> subnormal(0, 0x7ffffe);
  for (int i = 0; i < 40'000; ++i) {
    const std::uint32_t bits = (i % 2 == 0 ? finite : subnormal)(random_bits);
    const double midpoint =
        (double{float_from_bits(bits)} + float_from_bits(bits + 1)) / 2;
    const double short_float =
        std::ldexp(static_cast<double>(1 + random_bits() % ((1 << 24) - 1)),
                   -static_cast<int>(random_bits() % 20));
    for (int significant = 17; significant <= 20; ++significant)
      for (int step : {-1, 0, 1})
        for (const double value : {midpoint, short_float})
          numbers.push_back(in_last_place(value, significant, step));
  }
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    text += numbers[i] + (i % 3 == 0 ? "\n" : " ");
  read_from(text);
  for (const std::string &number : numbers) {
    // From standard input and, for arguments, from memory: one grammar.
    float value = 1, from_memory = 1, by_bytes = 1;
    const reading result = read_number(value);
    ASSERT_EQ(number_from_text(number.c_str(), from_memory), result) << number;
    byte_at_a_time bytes{number.data(), number.data() + number.size()};
    ASSERT_EQ(scan_number(bytes, by_bytes), result) << number;
    ASSERT_EQ(bytes.next, bytes.end) << number;
    ASSERT_EQ(bits_of(by_bytes), bits_of(value)) << number;
    const float expected = std::strtof(number.c_str(), nullptr);
    if (std::isinf(expected)) {
      ASSERT_EQ(result, reading::out_of_range) << number;
    } else {
      ASSERT_EQ(result, reading::number) << number;
      ASSERT_EQ(bits_of(value), bits_of(expected)) << number;
      ASSERT_EQ(bits_of(from_memory), bits_of(expected)) << number;
    }
  }
  float value;
  EXPECT_EQ(read_number(value), reading::end_of_input);
}

TEST(NumberReader, StopsWhereFormattedExtractionStops) {
  const struct {
    const char *text;
    std::vector<reading> results;
    std::vector<float> values;
  } cases[] = {
      {"1e5e3", {reading::number, reading::not_a_number}, {1e5f}},
      {"1.2.3", {reading::number, reading::number}, {1.2f, 0.3f}},
      {"1-2", {reading::number, reading::number}, {1, -2}},
      {"1e", {reading::not_a_number}, {}},
      {"1e+ 5", {reading::not_a_number}, {}},
      {"+-3", {reading::not_a_number}, {}},
      {".", {reading::not_a_number}, {}},
      {"-.5 00.5", {reading::number, reading::number}, {-0.5f, 0.5f}},
      {"1,5", {reading::number, reading::not_a_number}, {1}},
      {"1.e2x", {reading::number, reading::not_a_number}, {100}},
      {" \t\n\v\f\r", {reading::end_of_input}, {}},
  };
  for (const auto &test : cases) {
    SCOPED_TRACE(test.text);
    read_from(test.text);
    for (std::size_t i = 0; i < test.results.size(); ++i) {
      float value = 0;
      ASSERT_EQ(read_number(value), test.results[i]) << i;
      if (test.results[i] == reading::number) {
        EXPECT_EQ(value, test.values[i]) << i;
      }
    }
  }
}

} // namespace
