// The line after an error that says what to type instead, for the usual
// slips: a decimal comma, a fraction without --exact, a mistyped option.
// Only standard error gains it: standard output and the exit status are
// those of the same refusal without a hint.

#include "support/child_process.h"
#include "support/texts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Slip {
  std::string name;
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  std::string err;
  int exit_status;
};

const std::string see_help = " (zobacz: quadratic --help)\n";
const std::string fractions = "ulamki tylko z --exact albo --steps\n";

std::string unknown(const std::string &option) {
  return "blad: nieznany argument \"" + option + "\"" + see_help;
}

// Coefficients as arguments, refused.
Slip argument(std::string name, std::vector<std::string> words,
              std::string err) {
  return {name, words, "", "", err, 1};
}

// An option refused, with what may follow its error.
Slip option(std::string name, std::string typed, std::string hint) {
  return {name, {typed, "1", "2", "3"}, "", "", unknown(typed) + hint, 2};
}

// The dialogue, stopped at `coefficient`.
Slip dialogue(std::string name, std::vector<std::string> options,
              std::string input, char coefficient, std::string err) {
  return {name, options, input, asked_up_to(coefficient), err, 1};
}

Slip batch(std::string name, std::vector<std::string> options,
           std::string input, std::string out, std::string err) {
  options.push_back("--batch");
  return {name, options, input, out, err, 1};
}

const std::vector<Slip> slips = {
    // A decimal comma: the number with a full stop.
    argument("comma_in_a", {"1,5", "2", "3"},
             not_a_number('a') + "uzyj kropki: 1.5\n"),
    argument("comma_in_negative_b", {"1", "-2,25", "3"},
             not_a_number('b') + "uzyj kropki: -2.25\n"),
    argument("comma_with_exponent", {"1", "2", "3,5e-3"},
             not_a_number('c') + "uzyj kropki: 3.5e-3\n"),
    argument("comma_before_digits_alone", {"--", "-,5", "1", "1"},
             not_a_number('a') + "uzyj kropki: -.5\n"),
    argument("comma_in_hexadecimal", {"--double", "1", "2", "0x1,8p1"},
             not_a_number('c') + "uzyj kropki: 0x1.8p1\n"),
    argument("comma_with_exact", {"--exact", "1,5", "1", "1"},
             not_a_number('a') + "uzyj kropki: 1.5\n"),
    argument("comma_in_a_fraction_with_exact", {"--steps", "1,5/2", "1", "1"},
             not_a_number('a') + "uzyj kropki: 1.5/2\n"),
    // A fraction outside the exact arithmetic.
    argument("fraction", {"1/2", "2", "3"}, not_a_number('a') + fractions),
    argument("negative_fraction_in_double", {"--double", "1", "-3/4", "3"},
             not_a_number('b') + fractions),
    argument("hexadecimal_fraction", {"1", "1", "0x1/3"},
             not_a_number('c') + fractions),

    // Not slips of those kinds: the error alone.
    argument("word", {"abc", "1", "2"}, not_a_number('a')),
    argument("comma_at_the_end", {"1,", "2", "3"}, not_a_number('a')),
    argument("commas_between_numbers", {"1,2,3", "1", "1"}, not_a_number('a')),
    argument("comma_and_point", {"1.5,2", "1", "1"}, not_a_number('a')),
    argument("comma_in_a_fraction_without_exact", {"1,5/2", "1", "1"},
             not_a_number('a')),
    argument("fraction_over_zero", {"1/0", "1", "1"}, not_a_number('a')),
    argument("fraction_over_zero_with_exact", {"--exact", "1/0", "1", "1"},
             not_a_number('a')),
    argument("fraction_with_signed_divisor", {"1/-2", "1", "1"},
             not_a_number('a')),
    argument("slash_alone", {"1/", "1", "1"}, not_a_number('a')),

    // The dialogue reads the number before the comma or the slash, and
    // refuses the next coefficient at it.
    dialogue("dialogue_comma_in_a", {}, "1,5\n2\n3\n", 'b',
             not_a_number('b') + "uzyj kropki: 1.5\n"),
    dialogue("dialogue_comma_in_b", {}, "1 2,5 3\n", 'c',
             not_a_number('c') + "uzyj kropki: 2.5\n"),
    dialogue("dialogue_comma_without_newline", {}, "1,5", 'b',
             not_a_number('b') + "uzyj kropki: 1.5\n"),
    dialogue("dialogue_comma_first", {}, "1 ,5 3\n", 'b',
             not_a_number('b') + "uzyj kropki: .5\n"),
    dialogue("dialogue_fraction", {}, "1/2\n2\n3\n", 'b',
             not_a_number('b') + fractions),
    dialogue("dialogue_comma_with_exact", {"--exact"}, "1,5/2 2 3\n", 'b',
             not_a_number('b') + "uzyj kropki: 1.5/2\n"),
    dialogue("dialogue_commas_between_numbers", {}, "1, 2, 3\n", 'b',
             not_a_number('b')),
    dialogue("dialogue_word", {}, "x,5\n", 'a', not_a_number('a')),
    // A number whose first digit came in the read before: its bytes are
    // no longer there, and a part of it would be the wrong number.
    dialogue("dialogue_number_across_reads", {},
             std::string(65535, ' ') + "1,5\n", 'b', not_a_number('b')),
    dialogue("dialogue_number_after_a_read", {},
             std::string(65536, ' ') + "1,5\n", 'b',
             not_a_number('b') + "uzyj kropki: 1.5\n"),

    // In a batch the hint goes to standard error alone, after the line's
    // error; a comma's on each line, the fraction's once.
    batch("batch", {},
          "1,5 2 3\n1/2 2 3\n1 -3 2\n1 2 3,5\r\n\n2/3 1 1\n1 x 0,5\n1 1 0,5",
          "blad: wspolczynnik a nie jest liczba\n"
          "blad: wspolczynnik a nie jest liczba\n"
          "x1 = 1 v x2 = 2\n"
          "blad: wspolczynnik c nie jest liczba\n"
          "blad: wspolczynnik a nie jest liczba\n"
          "blad: wspolczynnik b nie jest liczba\n"
          "blad: wspolczynnik c nie jest liczba\n",
          "blad: wiersz 1: wspolczynnik a nie jest liczba\n"
          "uzyj kropki: 1.5\n"
          "blad: wiersz 2: wspolczynnik a nie jest liczba\n" +
              fractions +
              "blad: wiersz 4: wspolczynnik c nie jest liczba\n"
              "uzyj kropki: 3.5\n"
              "blad: wiersz 6: wspolczynnik a nie jest liczba\n"
              "blad: wiersz 7: wspolczynnik b nie jest liczba\n"
              "blad: wiersz 8: wspolczynnik c nie jest liczba\n"
              "uzyj kropki: 0.5\n"),
    batch("batch_exact", {"--exact"}, "1/2 1,5 3\n",
          "blad: wspolczynnik b nie jest liczba\n",
          "blad: wiersz 1: wspolczynnik b nie jest liczba\n"
          "uzyj kropki: 1.5\n"),
    batch("batch_line_at_a_read", {},
          "1 -3 2" + std::string(65529, ' ') + "\n1,5 2 3\n",
          "x1 = 1 v x2 = 2\nblad: wspolczynnik a nie jest liczba\n",
          "blad: wiersz 2: wspolczynnik a nie jest liczba\n"
          "uzyj kropki: 1.5\n"),
    // A line that two reads bring is put together whole: its hint too.
    batch("batch_line_across_reads", {},
          "1 -3 2" + std::string(65528, ' ') + "\n1,5 2 3\n",
          "x1 = 1 v x2 = 2\nblad: wspolczynnik a nie jest liczba\n",
          "blad: wiersz 2: wspolczynnik a nie jest liczba\n"
          "uzyj kropki: 1.5\n"),
    // One longer than the buffer is read as it comes, and its field is
    // not looked back at.
    batch("batch_line_beyond_the_buffer", {},
          "1 -3 2" + std::string(70000, ' ') + "1,5\n",
          "blad: tekst po wspolczynniku c\n",
          "blad: wiersz 1: tekst po wspolczynniku c\n"),

    // A mistyped option: the one it is near, when no other is as near.
    option("option_letter_missing", "--step", "czy chodzilo o --steps?\n"),
    option("option_letters_swapped", "--stpes", "czy chodzilo o --steps?\n"),
    option("option_two_edits", "--dubble", "czy chodzilo o --double?\n"),
    option("option_one_dash", "-steps", "czy chodzilo o --steps?\n"),
    option("option_capital_first", "--Steps", "czy chodzilo o --steps?\n"),
    option("option_in_capitals", "--STEPS", "czy chodzilo o --steps?\n"),
    option("option_with_its_value", "--digts=12", "czy chodzilo o --digits?\n"),
    option("option_with_its_file", "--sgv=plik.svg", "czy chodzilo o --svg?\n"),
    option("flag_with_a_value", "--double=yes", ""),
    option("short_option_name", "--sgv", "czy chodzilo o --svg?\n"),
    option("far_option", "--xyz", ""),
    option("far_long_option", "--verbose", ""),
    option("option_near_two", "--hel", ""),
    option("three_letters_two_edits", "--x", ""),
    option("short_option", "-x", ""),
};

void PrintTo(const Slip &slip, std::ostream *os) {
  *os << slip.name << ": " << testing::PrintToString(slip.arguments) << " "
      << printable(slip.input);
}

class SlipTest : public testing::TestWithParam<Slip> {};

TEST_P(SlipTest, ErrorThenHint) {
  const Slip &slip = GetParam();
  const Outcome outcome =
      run_quadratic(slip.input, {}, Stdout::captured, slip.arguments);
  EXPECT_EQ(outcome.out, slip.out);
  EXPECT_EQ(outcome.err, slip.err);
  EXPECT_EQ(outcome.exit_status, slip.exit_status);
  EXPECT_EQ(outcome.signal, 0);
}

INSTANTIATE_TEST_SUITE_P(Slips, SlipTest, testing::ValuesIn(slips),
                         [](const testing::TestParamInfo<Slip> &info) {
                           return info.param.name;
                         });

// The words of a line of the help, after "quadratic".
std::vector<std::string> example_arguments(const std::string &line) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  std::vector<std::string> arguments;
  while (words >> word)
    arguments.push_back(word);
  return arguments;
}

TEST(HelpExamples, EachRuns) {
  const Outcome help = run_quadratic("", {}, Stdout::captured, {"--help"});
  ASSERT_EQ(help.exit_status, 0);
  const std::string heading = "\nPrzyklady:\n";
  const std::size_t start = help.out.find(heading);
  ASSERT_NE(start, std::string::npos) << help.out;
  std::istringstream lines(help.out.substr(start + heading.size()));
  int examples = 0;
  for (std::string line; std::getline(lines, line);) {
    SCOPED_TRACE(line);
    ASSERT_EQ(line.rfind("  quadratic ", 0), 0u);
    const Outcome run =
        run_quadratic("", {}, Stdout::captured, example_arguments(line));
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out, "");
    ++examples;
  }
  EXPECT_GE(examples, 3);
}

} // namespace
