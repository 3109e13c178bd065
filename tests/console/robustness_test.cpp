// Generated inputs, well-formed and broken alike: every run must end by
// itself in one of the endings the dialogue has, with a matching error
// line exactly when it fails.

#include "support/child_process.h"
#include "support/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

constexpr std::uint32_t seed = 20261216;

class InputGenerator {
public:
  std::string next(int run) {
    std::string input;
    // A few runs begin with a token of a megabyte: too large, too small.
    if (run % 1000 == 7)
      input = "1" + std::string(1 << 20, '0') + "\n";
    if (run % 1000 == 8)
      input = "0." + std::string(1 << 20, '0') + "1\n";
    const int pieces = pick(0, 5);
    for (int i = 0; i < pieces; ++i) {
      input += piece();
      input += pick(0, 9) == 0 ? "" : white_space(pick(1, 3));
    }
    return input;
  }

private:
  std::mt19937 random{seed};

  int pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  }

  std::string digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
      text += static_cast<char>('0' + pick(0, 9));
    return text;
  }

  std::string white_space(int count) {
    static const char kinds[] = " \t\n\v\f\r";
    std::string text;
    for (int i = 0; i < count; ++i)
      text += kinds[pick(0, 5)];
    return text;
  }

  std::string number() {
    std::string text = std::array<const char *, 3>{"", "-", "+"}[pick(0, 2)];
    text += digits(pick(0, 6));
    if (pick(0, 1) == 1)
      text += "." + digits(pick(0, 4));
    if (text.find_first_of("0123456789") == std::string::npos)
      text += digits(1);
    if (pick(0, 2) == 0)
      text += std::string(pick(0, 1) ? "e" : "E") +
              std::array<const char *, 3>{"", "-", "+"}[pick(0, 2)] +
              std::to_string(pick(0, 45));
    return text;
  }

  std::string piece() {
    static const char *const broken[] = {
        "-",   "+",     ".", "1e",  "1e+",  "2,5", "inf", "-inf",
        "nan", "0x1p3", ",", "--1", "1..2", "e5",  "1e-", "+-3"};
    switch (pick(0, 9)) {
    case 0:
      return broken[pick(0, std::size(broken) - 1)];
    case 1:
      return (pick(0, 1) ? "0." : "") + digits(pick(30, 400));
    case 2: {
      std::string bytes;
      for (int i = pick(1, 8); i > 0; --i)
        bytes += static_cast<char>(pick(0, 255));
      return bytes;
    }
    case 3:
    case 4:
      // Small integers make a zero discriminant likely enough.
      return std::to_string(pick(-2, 2));
    default:
      return number();
    }
  }
};

std::size_t leading_digits(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && text[count] >= '0' && text[count] <= '9')
    ++count;
  return count;
}

// A root as the program writes it: -?(inf|D+(.D*[1-9])?(e[+-]DDD)?).
bool is_number_text(std::string_view text) {
  if (!text.empty() && text[0] == '-')
    text.remove_prefix(1);
  if (text == "inf")
    return true;
  const std::size_t whole = leading_digits(text);
  if (whole == 0)
    return false;
  text.remove_prefix(whole);
  if (!text.empty() && text[0] == '.') {
    text.remove_prefix(1);
    const std::size_t fraction = leading_digits(text);
    if (fraction == 0 || text[fraction - 1] == '0')
      return false;
    text.remove_prefix(fraction);
  }
  if (text.size() > 1 && text[0] == 'e' && (text[1] == '+' || text[1] == '-')) {
    text.remove_prefix(2);
    if (leading_digits(text) != 3)
      return false;
    text.remove_prefix(3);
  }
  return text.empty();
}

// The endings of a run that succeeds, after the opening.
bool is_solved_ending(std::string_view ending) {
  if (ending == not_quadratic || ending == "b=c=brak rozwiazan")
    return true;
  const std::string_view one_root = "b=c=x = ", two_roots = "b=c=x1 = ",
                         between = " v x2 = ";
  if (ending.empty() || ending.back() != '\n')
    return false;
  ending.remove_suffix(1);
  if (ending.substr(0, one_root.size()) == one_root)
    return is_number_text(ending.substr(one_root.size()));
  if (ending.substr(0, two_roots.size()) != two_roots)
    return false;
  ending.remove_prefix(two_roots.size());
  const std::size_t split = ending.find(between);
  return split != std::string_view::npos &&
         is_number_text(ending.substr(0, split)) &&
         is_number_text(ending.substr(split + between.size()));
}

// Names what a run ended with; a run that breaks the rules fails the test.
std::string check_run(const std::string &input, bool accurate) {
  const Outcome outcome =
      run_quadratic(input, {}, Stdout::captured,
                    accurate ? std::vector<std::string>{"--accurate"}
                             : std::vector<std::string>{});
  SCOPED_TRACE("input: " + printable(input) + (accurate ? ", --accurate" : ""));
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.out.compare(0, opening.size(), opening), 0) << outcome.out;
  if (outcome.exit_status == 0) {
    EXPECT_TRUE(is_solved_ending(outcome.out.substr(opening.size())))
        << outcome.out;
    EXPECT_EQ(outcome.err, "");
    return outcome.out.substr(opening.size(), 6);
  }
  EXPECT_EQ(outcome.exit_status, 1);
  // The error names the coefficient whose prompt was the last output; a
  // text that is no number may get a hint after it, for a decimal comma
  // the number with a full stop.
  const std::size_t line_end = outcome.err.find('\n');
  const std::string hint = line_end == std::string::npos
                               ? std::string()
                               : outcome.err.substr(line_end + 1);
  const std::string comma_hint = "uzyj kropki: ";
  const bool is_comma_hint =
      hint.size() > comma_hint.size() + 1 &&
      hint.compare(0, comma_hint.size(), comma_hint) == 0 &&
      hint.back() == '\n' &&
      hint.find_first_of(", \t\n\v\f\r", comma_hint.size()) ==
          hint.size() - 1 &&
      hint.find('.', comma_hint.size()) != std::string::npos;
  const bool is_hint = hint.empty() || is_comma_hint ||
                       hint == "ulamki tylko z --exact albo --steps\n";
  const std::string error =
      outcome.err.substr(0, outcome.err.size() - hint.size());
  for (char coefficient : {'a', 'b', 'c'})
    if (outcome.out == asked_up_to(coefficient))
      for (const std::string &known :
           {missing(coefficient), not_a_number(coefficient),
            out_of_range(coefficient)})
        if (error == known && is_hint &&
            (hint.empty() || known == not_a_number(coefficient)))
          return known;
  ADD_FAILURE() << "exit status " << outcome.exit_status << ", signal "
                << outcome.signal
                << "\nstandard output: " << printable(outcome.out)
                << "\nstandard error: " << printable(outcome.err);
  return "broken";
}

// Calls work(0) to work(count - 1), four at a time: a run mostly waits
// for the program, so that four threads take about a quarter of the time.
void four_at_a_time(std::size_t count,
                    const std::function<void(std::size_t)> &work) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (std::size_t i; (i = next++) < count;)
        work(i);
    });
  for (std::thread &thread : threads)
    thread.join();
}

TEST(Robustness, GeneratedInputsEndInAKnownWay) {
  // Fewer under an emulator, still enough to reach every ending.
  const int runs = runs_are_slow() ? 600 : 2000;
  InputGenerator generator;
  std::vector<std::string> inputs;
  for (int run = 0; run < runs; ++run)
    inputs.push_back(generator.next(run));
  std::vector<std::string> ending_of(runs);
  four_at_a_time(runs, [&](std::size_t run) {
    // Every other run with the correctly rounded roots.
    if (!HasFailure())
      ending_of[run] = check_run(inputs[run], run % 2 == 1);
  });
  std::map<std::string, int> endings;
  for (const std::string &ending : ending_of)
    if (!ending.empty())
      ++endings[ending];

  // The generator must have reached every ending for the check to mean
  // anything.
  std::vector<std::string> expected = {"a jest", "b=c=br", "b=c=x ", "b=c=x1"};
  for (char coefficient : {'a', 'b', 'c'})
    for (const std::string &error :
         {missing(coefficient), not_a_number(coefficient),
          out_of_range(coefficient)})
      expected.push_back(error);
  for (const std::string &ending : expected)
    EXPECT_GT(endings[ending], 0) << ending;
  for (const auto &[ending, count] : endings)
    std::cout << count << "\t" << printable(ending) << "\n";
}

} // namespace

namespace {

// Coefficients as people type them: small integers, short decimals,
// exponents, some negative, and now and then a zero.
std::string typed_coefficient(std::mt19937 &random) {
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::string text = pick(0, 2) == 0 ? "-" : "";
  switch (pick(0, 4)) {
  case 0:
    return text + std::to_string(pick(0, 3));
  case 1:
    return text + std::to_string(pick(0, 999));
  case 2:
    return text + std::to_string(pick(0, 99)) + "." +
           std::to_string(pick(0, 999));
  default:
    return text + std::to_string(pick(1, 9)) + "." +
           std::to_string(pick(0, 99)) + "e" + std::to_string(pick(-40, 37));
  }
}

// The dialogue's last text, as a line of the other forms.
std::string dialogue_result_line(const std::string &out) {
  std::string result = out.substr(std::min(out.size(), opening.size()));
  if (result.compare(0, 4, "b=c=") == 0)
    result.erase(0, 4);
  return result.empty() || result.back() != '\n' ? result + "\n" : result;
}

// The three forms give the same answer for the same coefficients: every
// line of a batch is the argument form's output, which is the dialogue's
// last text as a line.
TEST(Forms, GiveTheSameAnswerLineForLine) {
  std::mt19937 random(seed);
  constexpr int equations = 50;
  const std::vector<std::vector<std::string>> option_sets = {
      {},
      {"--accurate"},
      {"--complex"},
      {"--accurate", "--complex"},
      {"--shortest", "--complex"},
      {"--hex", "--accurate"},
      {"--digits", "9"},
      {"--double"},
      {"--double", "--accurate", "--complex"},
      {"--double", "--shortest"},
      {"--exact"},
      {"--exact", "--complex", "--digits", "9"}};
  // Each set's equations, drawn in turn; the sets then run four at a time.
  std::vector<std::vector<std::vector<std::string>>> equations_of(
      option_sets.size());
  for (auto &coefficients : equations_of)
    for (int i = 0; i < equations; ++i)
      coefficients.push_back({typed_coefficient(random),
                              typed_coefficient(random),
                              typed_coefficient(random)});
  four_at_a_time(option_sets.size(), [&](std::size_t set) {
    const std::vector<std::string> &options = option_sets[set];
    const std::vector<std::vector<std::string>> &coefficients =
        equations_of[set];
    std::string lines;
    for (const std::vector<std::string> &equation : coefficients)
      lines += equation[0] + " " + equation[1] + "\t" + equation[2] + "\n";
    std::vector<std::string> batch_options = options;
    batch_options.push_back("--batch");
    const Outcome batch =
        run_quadratic(lines, {}, Stdout::captured, batch_options);
    ASSERT_EQ(batch.exit_status, 0) << batch.err;
    std::size_t line_start = 0;
    std::map<std::string, int> endings;
    for (const std::vector<std::string> &equation : coefficients) {
      std::vector<std::string> words = options;
      words.insert(words.end(), equation.begin(), equation.end());
      std::string shown;
      for (const std::string &word : words)
        shown += word + " ";
      const Outcome arguments = run_quadratic("", {}, Stdout::captured, words);
      const Outcome dialogue = run_quadratic(equation[0] + "\n" + equation[1] +
                                                 "\n" + equation[2] + "\n",
                                             {}, Stdout::captured, options);
      const std::size_t line_end = batch.out.find('\n', line_start);
      ASSERT_NE(line_end, std::string::npos) << shown;
      const std::string batch_line =
          batch.out.substr(line_start, line_end + 1 - line_start);
      line_start = line_end + 1;
      EXPECT_EQ(batch_line, arguments.out) << shown;
      EXPECT_EQ(arguments.out, dialogue_result_line(dialogue.out)) << shown;
      EXPECT_EQ(arguments.exit_status, 0) << shown;
      ++endings[batch_line.find("i v") != std::string::npos
                    ? "complex"
                    : batch_line.substr(0, 3)];
    }
    EXPECT_EQ(line_start, batch.out.size());
    // The generator must reach the refusal, two real roots, and a negative
    // discriminant for the check to mean much.
    const bool complex =
        std::find(options.begin(), options.end(), "--complex") != options.end();
    for (const char *ending : {"a j", "x1 ", complex ? "complex" : "bra"})
      EXPECT_GT(endings[ending], 0) << ending;
  });
}

} // namespace

namespace {

// The roots of x^2 - v*x = 0 are 0 and v, exactly: with --accurate, each
// line "1 -V 0" of a batch gives back v in the form asked for.
std::vector<std::string> roots_written(const std::vector<std::string> &values,
                                       const std::vector<std::string> &form) {
  std::string lines;
  for (const std::string &value : values)
    lines += "1 -" + value + " 0\n";
  std::vector<std::string> options = form;
  options.insert(options.end(), {"--accurate", "--batch"});
  const Outcome outcome = run_quadratic(lines, {}, Stdout::captured, options);
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
  std::vector<std::string> written;
  const std::string before = " v x2 = ";
  for (std::size_t at = 0; at < outcome.out.size();) {
    const std::size_t end = outcome.out.find('\n', at);
    const std::size_t start = outcome.out.find(before, at);
    if (end == std::string::npos || start > end)
      break;
    written.push_back(
        outcome.out.substr(start + before.size(), end - start - before.size()));
    at = end + 1;
  }
  EXPECT_EQ(written.size(), values.size());
  return written;
}

// Values of every kind of the format, as printf's %a writes them: the
// ends of the subnormal and normal ranges, 1, and random bits.
template <class Float>
std::vector<std::string> hexadecimal_values(std::mt19937 &random, int count) {
  using bits_type =
      std::conditional_t<sizeof(Float) == 4, std::uint32_t, std::uint64_t>;
  constexpr int fraction_bits = std::numeric_limits<Float>::digits - 1;
  const Float largest = std::numeric_limits<Float>::max();
  bits_type largest_bits;
  std::memcpy(&largest_bits, &largest, sizeof largest_bits);
  std::vector<bits_type> patterns = {1, (bits_type{1} << fraction_bits) - 1,
                                     bits_type{1} << fraction_bits,
                                     largest_bits};
  for (int i = 0; i < count; ++i)
    patterns.push_back(
        static_cast<bits_type>(std::uint64_t{random()} << 32 | random()) &
        ~bits_type{0} >> 1); // positive
  std::vector<std::string> values;
  for (const bits_type bits : patterns) {
    Float value;
    std::memcpy(&value, &bits, sizeof value);
    if (value == 0 || !std::isfinite(value))
      continue;
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    values.push_back(text);
  }
  return values;
}

// A root written with --hex, with --shortest or with --digits for all the
// digits that read back (9 for a float, 17 for a double) reads back to
// itself: the hexadecimal text is printf's %a, and each decimal one,
// given again, gives the same hexadecimal text.
TEST(Forms, WrittenRootsReadBackToTheSameValue) {
  std::mt19937 random(seed);
  const struct {
    std::vector<std::string> values, format;
    const char *digits;
  } formats[] = {
      {hexadecimal_values<float>(random, 3000), {}, "9"},
      {hexadecimal_values<double>(random, 3000), {"--double"}, "17"}};
  for (const auto &run : formats) {
    const std::vector<std::string> &values = run.values, &format = run.format;
    SCOPED_TRACE(format.empty() ? "float" : "double");
    const auto with_format = [&](std::vector<std::string> form) {
      form.insert(form.end(), format.begin(), format.end());
      return form;
    };
    ASSERT_EQ(roots_written(values, with_format({"--hex"})), values);
    for (const std::vector<std::string> &form :
         std::vector<std::vector<std::string>>{{"--shortest"},
                                               {"--digits", run.digits}}) {
      SCOPED_TRACE(form[0]);
      const std::vector<std::string> decimals =
          roots_written(values, with_format(form));
      EXPECT_EQ(roots_written(decimals, with_format({"--hex"})), values);
    }
  }
}

} // namespace
