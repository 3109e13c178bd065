// The program's own number reader and writer against the C library's
// correctly rounded strtof and printf, and the C++ library's shortest
// to_chars, which are the reference here: generated numbers of every kind
// that is hard to round, in every form the writer has.

#include "console/io/standard_input.h"
#include "number_text/number_reader.h"
#include "number_text/number_writer.h"
#include "support/hexadecimal_reference.h"

#include <gtest/gtest.h>

#include <charconv>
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

// How many generated cases of a kind to run: all of them natively, a
// fifth under an emulator (QUADRATIC_TEST_EMULATED set), where every kind
// still runs.
int cases(int count) {
  static const bool emulated =
      std::getenv("QUADRATIC_TEST_EMULATED") != nullptr;
  return emulated ? count / 5 : count;
}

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

// What printf's %.*g writes, with the exponent padded to three digits.
std::string printf_text(long double value, int precision = 6) {
  char text[1200];
  std::snprintf(text, sizeof text, "%.*Lg", precision, value);
  std::string result = text;
  const std::size_t e = result.find('e');
  if (e != std::string::npos && result.size() - e - 2 < 3)
    result.insert(e + 2, "0");
  return result;
}

std::string written(float value, number_form form = {}) {
  char text[most_number_bytes<float>];
  return std::string(text, write_number(text, value, form));
}

number_form with_digits(int n) { return {number_form::style::digits, n}; }
const number_form shortest_form{number_form::style::shortest, 6};
const number_form hexadecimal_form{number_form::style::hexadecimal, 6};

// The significant digits of a float's exact value, all of them.
int exact_digit_count(float value) {
  char text[256];
  std::snprintf(text, sizeof text, "%.130e", static_cast<double>(value));
  std::string digits(text, std::strchr(text, 'e'));
  digits.erase(1, 1); // the point
  return static_cast<int>(digits.find_last_not_of('0') + 1);
}

TEST(NumberWriter, WritesWhatPrintfWrites) {
  std::vector<float> values = {0.0f,      -0.0f, INFINITY,
                               -INFINITY, 1e-4f, 9.99999e-5f,
                               999999.5f, 1e6f,  0.0001f};
  // Random bit patterns: every exponent, subnormals among them.
  for (int i = 0; i < cases(3'000'000); ++i) {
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

TEST(NumberWriter, WritesExactlyTheExponentDigitsAsked) {
  const struct {
    int exponent_digits;
    float value;
    const char *text;
  } cases[] = {{3, 1e-6f, "1e-006"},       {2, 1e-6f, "1e-06"},
               {2, -1.5e38f, "-1.5e+38"},  {3, 1.5e38f, "1.5e+038"},
               {3, 1e-45f, "1.4013e-045"}, {2, 1e-45f, "1.4013e-45"}};
  for (const auto &test : cases) {
    number_form form;
    form.exponent_digits = test.exponent_digits;
    EXPECT_EQ(written(test.value, form), test.text);
  }
}

// --digits N against printf's %.Ng for every N: random floats of every
// exponent, and floats whose exact value has N + 1 digits, so that the
// last one, a 5, is a tie, with their neighbours, just off the tie.
TEST(NumberWriter, DigitsAreWhatPrintfWrites) {
  for (int n = 1; n <= decimal_digits<float>::most; ++n) {
    SCOPED_TRACE(n);
    std::vector<float> values = {1e-4f, 9.99999e-5f, 1e6f,
                                 0.0f,  -0.0f,       INFINITY};
    for (int i = 0; i < cases(8'000); ++i) {
      const auto bits = static_cast<std::uint32_t>(random_bits());
      if ((bits >> 23 & 0xff) != 0xff)
        values.push_back(float_from_bits(bits));
    }
    for (int i = 0; i < cases(400); ++i) {
      // An integer of up to 24 bits over a small power of two, or any
      // float, whose digits end in 5 where its exponent is negative.
      const float tie =
          i % 2 == 0
              ? std::ldexp(static_cast<float>(1 + random_bits() % 0xffffff),
                           -static_cast<int>(random_bits() % 40))
              : float_from_bits(static_cast<std::uint32_t>(random_bits()) &
                                0x7f7fffff);
      if (exact_digit_count(tie) != n + 1)
        continue;
      for (const float value :
           {tie, std::nextafter(tie, 0.0f), std::nextafter(tie, INFINITY)})
        values.push_back(value);
    }
    for (float value : values)
      ASSERT_EQ(written(value, with_digits(n)), printf_text(value, n))
          << std::hexfloat << value;
  }
}

// Ties at the N-th digit for every N up to the fast path's reach: every
// float whose exact value has N + 1 digits is found among integers over
// small powers of two, which have few.
TEST(NumberWriter, DigitsOfTiesAndTheirNeighbours) {
  for (int i = 0; i < cases(300'000); ++i) {
    const float tie =
        std::ldexp(static_cast<float>(1 + random_bits() % 0xffffff),
                   static_cast<int>(random_bits() % 60) - 30);
    const int n = exact_digit_count(tie) - 1;
    if (n < 1 || n > decimal_digits<float>::most)
      continue;
    for (const float value :
         {tie, std::nextafter(tie, 0.0f), std::nextafter(tie, INFINITY)})
      ASSERT_EQ(written(value, with_digits(n)), printf_text(value, n))
          << std::hexfloat << value << " " << n;
  }
}

// The exact rounding, which decides where the fast path cannot, on its
// own for the digit counts that the fast path takes.
TEST(NumberWriter, ExactRoundingIsWhatPrintfRounds) {
  for (int i = 0; i < cases(200'000); ++i) {
    const auto bits = static_cast<std::uint32_t>(random_bits()) & 0x7fffffff;
    if ((bits >> 23) == 0xff || bits == 0)
      continue;
    const int n =
        1 + static_cast<int>(random_bits() % decimal_fast::most_digits);
    const unpacked parts = unpack(float_from_bits(bits));
    decimal_digits<float> digits;
    round_exactly(parts.significand, parts.exponent, n, digits);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.*e", n - 1,
                  static_cast<double>(float_from_bits(bits)));
    std::string own(digits.text, digits.count);
    own.resize(n, '0');
    if (n > 1)
      own.insert(1, ".");
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%+03d", digits.point);
    ASSERT_EQ(own + exponent, expected)
        << std::hexfloat << float_from_bits(bits);
  }
}

// The shortest digits as the C++ library's to_chars finds them (the
// fewest that read back, the nearest of those), in scientific form with
// an exponent of at least two digits: "1.5e-45".
template <class Float>
std::string shortest_scientific(const decimal_digits<Float> &digits) {
  std::string text(digits.text, digits.count);
  if (digits.count > 1)
    text.insert(1, ".");
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%+03d", digits.point);
  return text + exponent;
}

std::string to_chars_scientific(float value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value,
                                    std::chars_format::scientific);
  return std::string(text, result.ptr);
}

// --shortest on random floats: the digits are to_chars's, both by the
// fast path and by the exact one alone; the text is those digits laid out
// as %.Pg lays them out, P at least 6; and it reads back to the float.
TEST(NumberWriter, ShortestIsToCharsLaidOutAsPrintfAndReadsBack) {
  std::vector<std::uint32_t> patterns = {0x00000001, 0x007fffff, 0x00800000,
                                         0x7f7fffff, 0x3f800000, 0x4b800000};
  for (int i = 0; i < cases(1'000'000); ++i)
    patterns.push_back(static_cast<std::uint32_t>(random_bits()) & 0x7fffffff);
  // Powers of two, whose neighbour below is closer.
  for (std::uint32_t biased = 1; biased < 255; ++biased)
    patterns.push_back(biased << 23);
  for (const std::uint32_t bits : patterns) {
    if ((bits >> 23) == 0xff || bits == 0)
      continue;
    const float value = float_from_bits(bits);
    const unpacked parts = unpack(float_from_bits(bits));
    const std::string expected = to_chars_scientific(value);
    decimal_digits<float> digits;
    shortest_digits(parts.significand, parts.exponent, digits);
    ASSERT_EQ(shortest_scientific(digits), expected) << std::hexfloat << value;
    const shortest::shortest_decimal exact = shortest::find_exactly<float>(
        shortest::around<float>(parts.significand, parts.exponent));
    char exact_text[64];
    std::snprintf(exact_text, sizeof exact_text, "%llue%d",
                  static_cast<unsigned long long>(exact.digits), exact.last);
    ASSERT_EQ(std::strtod(exact_text, nullptr),
              std::strtod(expected.c_str(), nullptr))
        << std::hexfloat << value;
    const std::string text = written(value, shortest_form);
    ASSERT_EQ(text, printf_text(std::strtod(expected.c_str(), nullptr),
                                std::max(6, digits.count)))
        << std::hexfloat << value;
    float read = 0;
    ASSERT_EQ(number_from_text(text.c_str(), read), reading::number) << text;
    ASSERT_EQ(bits_of(read), bits) << text;
    ASSERT_EQ(written(-value, shortest_form), "-" + text);
  }
  EXPECT_EQ(written(0.0f, shortest_form), "0");
  EXPECT_EQ(written(-0.0f, shortest_form), "-0");
  EXPECT_EQ(written(-INFINITY, shortest_form), "-inf");
}

TEST(NumberWriter, ShortestExamples) {
  const struct {
    float value;
    const char *text;
  } cases[] = {{0.1f, "0.1"},
               {1.0f, "1"},
               {2.5f, "2.5"},
               {1e-6f, "1e-006"},
               {16777216.0f, "16777216"},
               {2.0f / 3, "0.6666667"},
               {1.41421356f, "1.4142135"},
               {1.0f / 3, "0.33333334"},
               {3.40282347e38f, "3.4028235e+038"},
               {1e-45f, "1e-045"},
               {123456.7f, "123456.7"},
               {1234567.0f, "1234567"}};
  for (const auto &test : cases)
    EXPECT_EQ(written(test.value, shortest_form), test.text);
}

// --hex against printf's %a, on every exponent with random significands.
TEST(NumberWriter, HexadecimalIsWhatPrintfWrites) {
  for (std::uint32_t biased = 0; biased < 255; ++biased)
    for (int i = 0; i < cases(2000); ++i) {
      std::uint32_t fraction =
          static_cast<std::uint32_t>(random_bits()) & 0x7fffff;
      // Fractions of few bits, which drop their trailing zero digits.
      if (i % 4 == 0)
        fraction &= 0x7fffffu << (random_bits() % 24);
      for (const std::uint32_t sign : {0u, 0x80000000u}) {
        const float value = float_from_bits(sign | biased << 23 | fraction);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%a",
                      static_cast<double>(value));
        ASSERT_EQ(written(value, hexadecimal_form), expected)
            << std::hexfloat << value;
      }
    }
  EXPECT_EQ(written(-INFINITY, hexadecimal_form), "-inf");
  EXPECT_EQ(written(3.0f, hexadecimal_form), "0x1.8p+1");
  EXPECT_EQ(written(0.1f, hexadecimal_form), "0x1.99999ap-4");
  EXPECT_EQ(written(1e-45f, hexadecimal_form), "0x1p-149");
}

// The writer's forms of a double, on their own until the program reads
// doubles: random doubles of every exponent, subnormals among them.
std::vector<double> random_doubles(int count) {
  std::vector<double> values;
  while (static_cast<int>(values.size()) < count) {
    const std::uint64_t bits = random_bits();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value))
      values.push_back(value);
  }
  return values;
}

std::string written_double(double value, number_form form = {}) {
  char text[most_number_bytes<double>];
  return std::string(text, write_number(text, value, form));
}

// Every N to 767 digits against printf, and ties at the N-th digit:
// integers over small powers of two have few digits, ending in 5.
TEST(NumberWriter, DoubleDigitsAreWhatPrintfWrites) {
  for (int n = 1; n <= decimal_digits<double>::most; ++n) {
    SCOPED_TRACE(n);
    for (const double value : random_doubles(cases(n <= 20 ? 3000 : 150)))
      ASSERT_EQ(written_double(value, with_digits(n)), printf_text(value, n))
          << std::hexfloat << value;
  }
  for (int i = 0; i < cases(100'000); ++i) {
    const double tie = std::ldexp(
        static_cast<double>(1 + random_bits() % (std::uint64_t{1} << 53)),
        static_cast<int>(random_bits() % 140) - 70);
    char text[1200];
    std::snprintf(text, sizeof text, "%.800e", tie);
    std::string digits(text, std::strchr(text, 'e'));
    digits.erase(1, 1);
    const int n = static_cast<int>(digits.find_last_not_of('0'));
    if (n < 1)
      continue;
    for (const double value :
         {tie, std::nextafter(tie, 0.0), std::nextafter(tie, INFINITY)})
      ASSERT_EQ(written_double(value, with_digits(n)), printf_text(value, n))
          << std::hexfloat << value << " " << n;
  }
  EXPECT_EQ(written_double(-0.0), "-0");
  EXPECT_EQ(written_double(-INFINITY), "-inf");
  EXPECT_EQ(written_double(4.9406564584124654e-324, with_digits(3)),
            "4.94e-324");
}

TEST(NumberWriter, DoubleShortestIsToChars) {
  std::vector<double> values = random_doubles(cases(300'000));
  for (const double special : {4.9406564584124654e-324, 2.2250738585072014e-308,
                               1.7976931348623157e308, 0.1, 1.0 / 3})
    values.push_back(special);
  for (int exponent = -1022; exponent <= 1023; ++exponent)
    values.push_back(std::ldexp(1.0, exponent)); // closer below
  for (const double value : values) {
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
      continue;
    const unpacked parts = unpack(magnitude);
    char expected[64];
    const auto end = std::to_chars(expected, expected + sizeof expected - 1,
                                   magnitude, std::chars_format::scientific);
    *end.ptr = '\0';
    decimal_digits<double> digits;
    shortest_digits(parts.significand, parts.exponent, digits);
    ASSERT_EQ(shortest_scientific(digits), std::string(expected, end.ptr))
        << std::hexfloat << value;
    // Laid out as printf lays out those digits: a long double holds them.
    const std::string text = written_double(magnitude, shortest_form);
    ASSERT_EQ(text, printf_text(std::strtold(expected, nullptr),
                                std::max(6, digits.count)))
        << std::hexfloat << value;
  }
  // The exact way on its own: the same digits, and the same exponent.
  for (const double value : random_doubles(cases(100'000))) {
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
      continue;
    const unpacked parts = unpack(magnitude);
    const shortest::shortest_decimal exact = shortest::find_exactly<double>(
        shortest::around<double>(parts.significand, parts.exponent));
    decimal_digits<double> digits;
    digits.count = std::snprintf(digits.text, sizeof digits.text, "%llu",
                                 static_cast<unsigned long long>(exact.digits));
    digits.point = exact.last + digits.count - 1;
    char expected[64];
    const auto end = std::to_chars(expected, expected + sizeof expected,
                                   magnitude, std::chars_format::scientific);
    ASSERT_EQ(shortest_scientific(digits), std::string(expected, end.ptr))
        << std::hexfloat << value;
  }
}

TEST(NumberWriter, DoubleHexadecimalIsWhatPrintfWrites) {
  for (std::uint64_t biased = 0; biased < 2047; ++biased)
    for (int i = 0; i < cases(100); ++i) {
      std::uint64_t fraction = random_bits() & 0xfffffffffffff;
      if (i % 4 == 0)
        fraction &= std::uint64_t{0xfffffffffffff} << (random_bits() % 53);
      for (const std::uint64_t sign :
           {std::uint64_t{0}, std::uint64_t{1} << 63}) {
        const std::uint64_t bits = sign | biased << 52 | fraction;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%a", value);
        ASSERT_EQ(written_double(value, hexadecimal_form), expected)
            << std::hexfloat << value;
      }
    }
  EXPECT_EQ(written_double(0.1, hexadecimal_form), "0x1.999999999999ap-4");
  EXPECT_EQ(written_double(4.9406564584124654e-324, hexadecimal_form),
            "0x0.0000000000001p-1022");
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

// The C library's correctly rounded reading of a decimal in the format.
template <class Float> Float c_library_read(const std::string &number);
template <> float c_library_read<float>(const std::string &number) {
  return std::strtof(number.c_str(), nullptr);
}
template <> double c_library_read<double>(const std::string &number) {
  return std::strtod(number.c_str(), nullptr);
}

// Each of `numbers` read as the C library reads it, to the same bits and
// out of range where it gives an infinity: from standard input, which
// holds `text` (the numbers in order), and, as arguments are read, from
// memory and a byte at a time, by one grammar; then the input's end.
template <class Float>
void expect_read_as_the_c_library(const std::vector<std::string> &numbers,
                                  const std::string &text) {
  read_from(text);
  for (const std::string &number : numbers) {
    Float value = 1, from_memory = 1, by_bytes = 1;
    const reading result = read_number(value);
    ASSERT_EQ(number_from_text(number.c_str(), from_memory), result) << number;
    byte_at_a_time bytes{number.data(), number.data() + number.size()};
    ASSERT_EQ(scan_number<grammar::decimal>(bytes, by_bytes), result) << number;
    ASSERT_EQ(bytes.next, bytes.end) << number;
    ASSERT_EQ(bits_of(by_bytes), bits_of(value)) << number;
    const Float expected = c_library_read<Float>(number);
    if (std::isinf(expected)) {
      ASSERT_EQ(result, reading::out_of_range) << number;
    } else {
      ASSERT_EQ(result, reading::number) << number;
      ASSERT_EQ(bits_of(value), bits_of(expected)) << number;
      ASSERT_EQ(bits_of(from_memory), bits_of(expected)) << number;
    }
  }
  Float value;
  EXPECT_EQ(read_number(value), reading::end_of_input);
}

// A midpoint between two values of a format, written out in full
// (d.ddd...e-N), and its two sides: the same with a nonzero digit `zeros`
// places beyond its last, and one unit below it in a last place of
// `nines` more digits.
void add_around_midpoint(std::vector<std::string> &numbers,
                         const std::string &midpoint, int zeros, int nines) {
  const std::size_t e = midpoint.find('e');
  numbers.push_back(midpoint);
  numbers.push_back(midpoint.substr(0, e) +
                    std::string(static_cast<std::size_t>(zeros), '0') + "1" +
                    midpoint.substr(e));
  std::string below = midpoint.substr(0, e);
  std::size_t last = below.size() - 1;
  for (; below[last] == '0' || below[last] == '.'; --last)
    if (below[last] == '0')
      below[last] = '9';
  --below[last];
  numbers.push_back(below + std::string(static_cast<std::size_t>(nines), '9') +
                    midpoint.substr(e));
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
  for (int i = 0; i < cases(200'000); ++i) {
    const std::uint32_t bits = finite(random_bits);
    add_around_midpoint(numbers, midpoint_text(bits), 130, 40);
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
  for (int i = 0; i < cases(40'000); ++i) {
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
  expect_read_as_the_c_library<float>(numbers, text);
}

// A double as printf's %a writes it, exactly.
std::string hexadecimal_text(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// Hexadecimal constants, as the arguments and the batch read them, against
// strtof: every float written out, midpoints between floats (ties), with a
// digit far beyond them and one unit below them in a long last place,
// subnormal results and the edge of the range, and constants in every
// shape the grammar allows.
TEST(NumberReader, ReadsHexadecimalAsStrtofDoes) {
  std::vector<std::string> numbers = {
      "0x1", "0X1P3", "-0x.8", "+0x8.p-4", "0x0", "-0x0p+0", "0x000001.8p0",
      "0x1234abcd", "0xABCDEFp-10", "0x1p127", "0x1.fffffep127",
      "0x1.ffffffp127", "0x1.fffffe8p127", "0x1p128", "0x1p-149", "0x1p-150",
      "0x1.000001p-150", "0x1p-151", "0x1p99999999999999999999",
      "0x1p-99999999999999999999", "0x0p99999999999999999999",
      "0x." + std::string(200, '0') + "1p+800",
      "0x1" + std::string(300, '0') + "p-1200",
      "0x1.000001" + std::string(300, '0') + "p0",
      "0x1.000001" + std::string(300, '0') + "1p0",
      "0x1.000000" + std::string(300, 'f') + "p0",
      // Above half the least subnormal by one bit, with trailing zeros.
      "0x1.000001p-150", "0x2.000002p-151",
      "0x1.000001" + std::string(50, '0') + "p-150"};
  std::uniform_int_distribution<std::uint32_t> finite(0, 0x7f7ffffe);
  for (int i = 0; i < cases(200'000); ++i) {
    const std::uint32_t bits = finite(random_bits);
    const double low = float_from_bits(bits), high = float_from_bits(bits + 1);
    numbers.push_back(hexadecimal_text(low));
    const std::string midpoint = hexadecimal_text((low + high) / 2);
    const std::size_t p = midpoint.find('p');
    numbers.push_back(midpoint);
    // Far beyond it, and just below it: its last digit one less, then f's.
    const std::string point =
        midpoint.find('.') == std::string::npos ? "." : "";
    numbers.push_back(midpoint.substr(0, p) + point + std::string(40, '0') +
                      "1" + midpoint.substr(p));
    std::string below = midpoint.substr(0, p);
    std::size_t last = below.size() - 1;
    for (; below[last] == '0' || below[last] == '.'; --last)
      if (below[last] == '0')
        below[last] = 'f';
    below[last] = below[last] == 'a' ? '9' : static_cast<char>(below[last] - 1);
    numbers.push_back(below + point + std::string(30, 'f') +
                      midpoint.substr(p));
    // Random digits with the point anywhere, any exponent, either case.
    std::string digits;
    for (int n = 1 + static_cast<int>(random_bits() % 30); n > 0; --n)
      digits += "0123456789abcdefABCDEF"[random_bits() % 22];
    digits.insert(random_bits() % (digits.size() + 1), ".");
    numbers.push_back(
        (random_bits() % 2 ? "-0x" : "0X") + digits +
        (random_bits() % 3 == 0
             ? ""
             : "p" + std::to_string(static_cast<int>(random_bits() % 400) -
                                    200)));
  }
  for (const std::string &number : numbers) {
    float value = 1, by_bytes = 1;
    const reading result = number_from_text(number.c_str(), value);
    byte_at_a_time bytes{number.data(), number.data() + number.size()};
    ASSERT_EQ(scan_number<grammar::decimal_or_hexadecimal>(bytes, by_bytes),
              result)
        << number;
    ASSERT_EQ(bytes.next, bytes.end) << number;
    const float expected = hexadecimal_reference<float>(number);
    if (std::isinf(expected)) {
      ASSERT_EQ(result, reading::out_of_range) << number;
    } else {
      ASSERT_EQ(result, reading::number) << number;
      ASSERT_EQ(bits_of(value), bits_of(expected)) << number;
      ASSERT_EQ(bits_of(by_bytes), bits_of(expected)) << number;
    }
  }
}

// What is no whole hexadecimal constant, and what the dialogue does not
// read as one.
TEST(NumberReader, HexadecimalOnlyWhereAWholeNumberIsRead) {
  for (const char *text : {"0x", "0x.", "0xp1", "0x1p", "0x1p+", "0x1g",
                           "0x1.2.3", "0x1p1.5", "-0x", "0x 1", "inf", "nan"}) {
    float value;
    EXPECT_EQ(number_from_text(text, value), reading::not_a_number) << text;
  }
  read_from("0x1p3 -0X8");
  float value = 1;
  EXPECT_EQ(read_number(value), reading::number);
  EXPECT_EQ(bits_of(value), bits_of(0.0f));
  EXPECT_EQ(read_number(value), reading::not_a_number);
}

// The exact decimal value of the midpoint between a positive double and
// the next one up, with all its digits: a long double holds it.
std::string double_midpoint_text(double low) {
  static char text[1000];
  const long double midpoint =
      (static_cast<long double>(low) + std::nextafter(low, INFINITY)) / 2;
  std::snprintf(text, sizeof text, "%.800Le", midpoint);
  std::string result = text;
  const std::size_t e = result.find('e');
  const std::size_t last = result.find_last_not_of('0', e - 1);
  return result.substr(0, last + 1) + result.substr(e);
}

// Decimals read as doubles, against strtod: midpoints between doubles
// written in full (up to 768 digits), a digit far beyond them and one
// unit below them in a long last place; cut to 17 to 20 digits and moved
// a unit up and down; subnormal and overflow edges; short numbers of
// every exponent. From standard input, from memory and a byte at a time.
TEST(NumberReader, DoublesRoundAsStrtodDoes) {
  std::vector<std::string> numbers = {"2.4703282292062327e-324",
                                      "2.4703282292062328e-324",
                                      "4.9406564584124654e-324",
                                      "2.2250738585072011e-308",
                                      "2.2250738585072014e-308",
                                      "1.7976931348623157e308",
                                      "1.7976931348623158e308",
                                      "1.7976931348623159e308",
                                      "9007199254740993",
                                      "1e23",
                                      "1e22",
                                      "123456789012345678e-360",
                                      "1e-400",
                                      "1e400",
                                      "0.1",
                                      "-0"};
  for (int i = 0; i < cases(80'000); ++i) {
    const std::uint64_t bits = random_bits() % 0x7fefffffffffffff;
    double low;
    std::memcpy(&low, &bits, sizeof low);
    const std::string midpoint = double_midpoint_text(low);
    add_around_midpoint(numbers, midpoint, 50, 30);
    const long double exact_midpoint = std::strtold(midpoint.c_str(), nullptr);
    for (int significant = 17; significant <= 20; ++significant)
      for (int step : {-1, 0, 1}) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*Le", significant - 1,
                      exact_midpoint);
        numbers.push_back(
            step == 0 ? text
                      : in_last_place(static_cast<double>(exact_midpoint),
                                      significant, step));
      }
    char text[64];
    std::snprintf(text, sizeof text, "%llu.%llue%d",
                  static_cast<unsigned long long>(random_bits() % 100000000),
                  static_cast<unsigned long long>(random_bits() % 1000),
                  static_cast<int>(random_bits() % 660) - 340);
    numbers.push_back(text);
    std::snprintf(text, sizeof text, "%llue%d",
                  static_cast<unsigned long long>(random_bits() >> 11),
                  static_cast<int>(random_bits() % 50) - 25);
    numbers.push_back(text);
  }
  std::string text;
  for (const std::string &number : numbers)
    text += number + "\n";
  expect_read_as_the_c_library<double>(numbers, text);
}

// Hexadecimal constants read as doubles: every double written out,
// midpoints with a digit beyond them and just below them, and random
// shapes, against the C library.
TEST(NumberReader, DoublesReadHexadecimalAsTheCLibraryDoes) {
  std::vector<std::string> numbers = {"0x1p-1074",
                                      "0x1p-1075",
                                      "0x1.0000000000001p-1075",
                                      "0x1p1024",
                                      "0x1.fffffffffffff8p1023",
                                      "0x1.fffffffffffff7ffp1023"};
  for (int i = 0; i < cases(300'000); ++i) {
    const std::uint64_t bits = random_bits() % 0x7fefffffffffffff;
    double low;
    std::memcpy(&low, &bits, sizeof low);
    char text[64];
    std::snprintf(text, sizeof text, "%a", low);
    numbers.push_back(text);
    const long double midpoint =
        (static_cast<long double>(low) + std::nextafter(low, INFINITY)) / 2;
    std::snprintf(text, sizeof text, "%La", midpoint);
    const std::string exact = text;
    const std::size_t p = exact.find('p');
    numbers.push_back(exact);
    numbers.push_back(exact.substr(0, p) +
                      (exact.find('.') == std::string::npos ? "." : "") +
                      std::string(20, '0') + "1" + exact.substr(p));
    std::string digits;
    for (int n = 1 + static_cast<int>(random_bits() % 30); n > 0; --n)
      digits += "0123456789abcdef"[random_bits() % 16];
    digits.insert(random_bits() % (digits.size() + 1), ".");
    numbers.push_back(
        "0x" + digits + "p" +
        std::to_string(static_cast<int>(random_bits() % 2400) - 1200));
  }
  for (const std::string &number : numbers) {
    double value = 1, by_bytes = 1;
    const reading result = number_from_text(number.c_str(), value);
    byte_at_a_time bytes{number.data(), number.data() + number.size()};
    ASSERT_EQ(scan_number<grammar::decimal_or_hexadecimal>(bytes, by_bytes),
              result)
        << number;
    const double expected = hexadecimal_reference<double>(number);
    if (std::isinf(expected)) {
      ASSERT_EQ(result, reading::out_of_range) << number;
    } else {
      ASSERT_EQ(result, reading::number) << number;
      ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << number;
      ASSERT_EQ(std::memcmp(&by_bytes, &expected, sizeof value), 0) << number;
    }
  }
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
