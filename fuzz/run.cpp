// Whole runs of the program, in process: the fuzzer's bytes become the
// options, the coefficients of the argument form, or the standard input of
// a dialogue or of a batch. Each run is held to what holds for every
// input: a known exit status; a dialogue that asks in order and ends with
// a result or with one error line after which nothing but a hint is
// written; an argument form that writes one line; a batch that answers
// each line that is not blank with one line, as the argument form answers
// its three coefficients, with each error line beside its numbered copy
// (and a hint) on standard error, and a line with a relation sign
// answered as that text alone is, its refusal's place beside it; an
// equation's text that is refused with its message, the text and a ^
// under a character of it, or answered with one line; a solution of
// --steps whose every line holds, read back by the tests' reader, with
// --exact's answer, or where a is 0 the linear equation's after the
// refusal, also for an equation typed as text, whose solution after its
// first lines is its normal form's; an inequality's set, alone and after
// its solution (each line of which holds, each turn of its relation
// said), exactly the set of its normal form's signs; a picture of --plot
// within its 79 columns and 24 lines, in plain characters, and a document
// of --svg whole, in ASCII, with no number that is not finite.
// Both output streams go to one file, so that their order shows.
#include "support/in_process.h"
#include "support/set_reference.h"
#include "support/solution_reader.h"
#include "support/texts.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// Standard output and standard error, in order.
struct run_result {
  int status;
  std::string output;
};

run_result run(const std::vector<std::string> &arguments,
               const std::string &input) {
  const in_process_run result = run_in_process(arguments, input, true);
  return {result.status, result.out};
}

void check(bool property) {
  if (!property)
    std::abort();
}

bool starts_with(const std::string &text, const std::string &start) {
  return text.compare(0, start.size(), start) == 0;
}

bool ends_with(const std::string &text, const std::string &end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool is_result_line(const std::string &line) {
  return starts_with(line, "x1 = ") || starts_with(line, "x = ") ||
         line == "brak rozwiazan" || line == not_quadratic;
}

// Whether a batch line holds a relation sign, and so is an equation's text.
bool has_relation(const std::string &line) {
  return line.find_first_of("=<>") != std::string::npos ||
         line.find("\xE2\x89\xA4") != std::string::npos ||
         line.find("\xE2\x89\xA5") != std::string::npos;
}

std::vector<std::string> split(const std::string &text, const char *between) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t found = text.find_first_of(between, start);
    pieces.push_back(text.substr(start, found - start));
    if (found == std::string::npos)
      return pieces;
    start = found + 1;
  }
}

// A line that may follow a refusal on standard error: what to type
// instead of a decimal comma, a fraction, a mistyped option.
bool is_hint_line(const std::string &line) {
  return starts_with(line, "uzyj kropki: ") ||
         line == "ulamki tylko z --exact albo --steps" ||
         (starts_with(line, "czy chodzilo o --") && ends_with(line, "?"));
}

// Whether the text is one whole line of a hint.
bool is_one_hint(const std::string &text) {
  return ends_with(text, "\n") && text.find('\n') == text.size() - 1 &&
         is_hint_line(text.substr(0, text.size() - 1));
}

// An error line of the program, one line and, but for a hint after it,
// the last thing written.
void check_ends_with_one_error_line(const std::string &output) {
  const std::size_t start = output.rfind("blad: ");
  check(start != std::string::npos && output.find("blad: ") == start);
  const std::size_t end = output.find('\n', start);
  check(end != std::string::npos);
  check(end + 1 == output.size() || is_one_hint(output.substr(end + 1)));
}

void dialogue_run(const std::vector<std::string> &options,
                  const std::string &input) {
  const run_result result = run(options, input);
  const std::string prompts = "Podaj wspolczynniki:\na=";
  check(starts_with(result.output, prompts));
  if (result.status == 1) {
    check_ends_with_one_error_line(result.output);
    return;
  }
  check(result.status == 0);
  // The prompts b= and c=, unless a was zero, then the result.
  std::string rest = result.output.substr(prompts.size());
  if (rest != not_quadratic) {
    check(starts_with(rest, "b=c="));
    rest = rest.substr(4);
    check(rest == "brak rozwiazan" ||
          (is_result_line(rest.substr(0, rest.size() - 1)) &&
           ends_with(rest, "\n") && rest.find('\n') == rest.size() - 1));
  }
}

// The argument form's answer to three coefficient texts.
run_result arguments_run(const std::vector<std::string> &options,
                         const std::vector<std::string> &coefficients) {
  std::vector<std::string> all = options;
  all.push_back("--");
  all.insert(all.end(), coefficients.begin(), coefficients.end());
  const run_result result = run(all, "");
  check(result.status == 0 || result.status == 1);
  if (result.status == 0) {
    const std::string line = result.output.substr(0, result.output.size() - 1);
    check(ends_with(result.output, "\n") &&
          line.find('\n') == std::string::npos && is_result_line(line));
  } else {
    check_ends_with_one_error_line(result.output);
  }
  return result;
}

void batch_run(std::vector<std::string> options, const std::string &input) {
  options.push_back("--batch");
  const run_result result = run(options, input);
  options.pop_back();
  check(result.status == 0 || result.status == 1);
  std::vector<std::string> lines = split(input, "\n");
  if (lines.back().empty())
    lines.pop_back(); // the end of the last line
  std::vector<std::string> answers = split(result.output, "\n");
  check(answers.back().empty()); // every answer is a whole line
  answers.pop_back();
  std::size_t answer = 0;
  bool failed = false;
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    std::string line = lines[number - 1];
    if (ends_with(line, "\r"))
      line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos)
      continue; // blank: no answer
    check(answer < answers.size());
    if (has_relation(line)) {
      // As the text alone answers, exactly, in the batch's form of the
      // roots; a refusal's line, then on standard error the same with the
      // line's number and the place.
      const auto form = std::find_if(
          options.begin(), options.end(), [](const std::string &option) {
            return option == "--hex" || option == "--shortest";
          });
      std::string expected;
      if (form != options.end()) {
        // The text's exact arithmetic has no such form.
        failed = true;
        const std::string refusal =
            "rownanie jako tekst i argument \"" + *form + "\" wykluczaja sie\n";
        expected = "blad: " + refusal + "blad: wiersz " +
                   std::to_string(number) + ": " + refusal;
      } else if (line.find('\0') != std::string::npos) {
        // No argument holds it, and a NUL is no character of an
        // equation: refused with the place under the text.
        failed = true;
        const std::string own = answers[answer];
        check(starts_with(own, "blad: ") && answer + 3 < answers.size() &&
              answers[answer + 1] == "blad: wiersz " + std::to_string(number) +
                                         ": " + own.substr(6) &&
              answers[answer + 2] == "  " + line &&
              starts_with(answers[answer + 3], "  ") &&
              ends_with(answers[answer + 3], "^"));
        answer += 4;
        continue;
      } else {
        std::vector<std::string> alone_options = {"--"};
        for (const std::string &option : options)
          if (starts_with(option, "--digits") || option == "--complex")
            alone_options.insert(alone_options.begin(), option);
        alone_options.push_back(line);
        const run_result alone = run(alone_options, "");
        check(alone.status == 0 || alone.status == 1);
        expected = alone.output;
        if (alone.status != 0) {
          failed = true;
          const std::string first = expected.substr(0, expected.find('\n') + 1);
          expected = first + "blad: wiersz " + std::to_string(number) + ": " +
                     expected.substr(6);
        }
      }
      std::vector<std::string> pieces = split(expected, "\n");
      check(pieces.back().empty());
      pieces.pop_back();
      for (const std::string &piece : pieces) {
        check(answer < answers.size() && answers[answer] == piece);
        ++answer;
      }
      continue;
    }
    const std::string &own = answers[answer++];
    std::string written = own + "\n";
    if (starts_with(own, "blad: ")) {
      // Beside it on standard error, the same with the line's number, and
      // the hint the argument form gives too.
      failed = true;
      check(answer < answers.size() &&
            answers[answer++] == "blad: wiersz " + std::to_string(number) +
                                     ": " + own.substr(6));
      if (answer < answers.size() && is_hint_line(answers[answer]))
        written += answers[answer++] + "\n";
    } else {
      check(is_result_line(own));
    }
    std::vector<std::string> coefficients;
    for (const std::string &piece : split(line, " \t"))
      if (!piece.empty())
        coefficients.push_back(piece);
    // Three coefficients as arguments give the same lines (a NUL would end
    // an argument early).
    // The batch may leave out a hint that they give: a fraction's after
    // the first, and any for a line begun in a buffer read before.
    if (coefficients.size() == 3 && line.find('\0') == std::string::npos) {
      const std::string alone = arguments_run(options, coefficients).output;
      check(alone == written ||
            (starts_with(alone, written) && starts_with(written, "blad: ") &&
             written.find('\n') == written.size() - 1 &&
             is_one_hint(alone.substr(written.size()))));
    }
  }
  check(answer == answers.size());
  check(result.status == (failed ? 1 : 0));
}

// A coefficient of known value, typed as an integer, a decimal with an
// exponent or a fraction.
std::string typed_coefficient(FuzzedDataProvider &provider, mpq_class &value) {
  const auto whole =
      provider.ConsumeIntegralInRange<long>(-1'000'000, 1'000'000);
  switch (provider.ConsumeIntegralInRange(0, 2)) {
  case 0:
    value = whole;
    return std::to_string(whole);
  case 1: {
    const int exponent = provider.ConsumeIntegralInRange(-12, 12);
    mpz_class power;
    mpz_ui_pow_ui(
        power.get_mpz_t(), 10,
        static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    value = exponent < 0 ? mpq_class(whole, power) : mpq_class(whole * power);
    value.canonicalize();
    return std::to_string(whole) + "e" + std::to_string(exponent);
  }
  default: {
    const auto denominator =
        provider.ConsumeIntegralInRange<long>(1, 1'000'000);
    value = mpq_class(whole, denominator);
    value.canonicalize();
    return std::to_string(whole) + "/" + std::to_string(denominator);
  }
  }
}

void steps_run(FuzzedDataProvider &provider) {
  std::vector<std::string> options = {"--steps"};
  if (provider.ConsumeBool())
    options.push_back("--complex");
  const int digits = provider.ConsumeIntegralInRange(1, 40);
  options.push_back("--digits=" + std::to_string(digits));
  options.push_back("--");
  // A quarter of the equations linear, as a typed a of 0 is rare.
  const bool linear = provider.ConsumeIntegralInRange(0, 3) == 0;
  mpq_class values[3];
  for (mpq_class &value : values)
    options.push_back(typed_coefficient(provider, value));
  if (linear) {
    options[options.size() - 3] = "0";
    values[0] = 0;
  }
  const run_result solution = run(options, "");
  check(solution.status == 0);
  solution_reader::failure.clear();
  if (values[0] == 0) {
    // The refusal, then the linear equation solved.
    const std::string refusal = not_quadratic + "\n";
    check(starts_with(solution.output, refusal));
    solution_reader::check_linear_solution(
        solution_reader::split(solution.output.substr(refusal.size()), "\n"),
        values[1], values[2]);
  } else {
    options[0] = "--exact";
    const std::string answer = run(options, "").output;
    solution_reader::check_solution(
        solution_reader::split(solution.output, "\n"), values[0], values[1],
        values[2], answer.substr(0, answer.size() - 1), digits);
  }
  if (!solution_reader::failure.empty()) {
    std::fprintf(stderr, "does not hold: %s\n",
                 solution_reader::failure.c_str());
    std::abort();
  }
}

// A fuzzed text as the one argument: refused with one line of what is
// wrong, then the text and under it a ^ at one of its characters or just
// after it; or answered, without --steps, with one line.
void typed_text_run(FuzzedDataProvider &provider) {
  std::vector<std::string> options;
  if (provider.ConsumeBool())
    options.push_back("--complex");
  if (provider.ConsumeBool())
    options.push_back("--digits=" +
                      std::to_string(provider.ConsumeIntegralInRange(1, 60)));
  const std::string text = provider.ConsumeRandomLengthString(80);
  if (text.find('\0') != std::string::npos)
    return; // an argument ends at a NUL
  options.push_back("--");
  options.push_back(text);
  const run_result result = run(options, "");
  check(result.status == 0 || result.status == 1 || result.status == 2);
  if (result.status == 0) {
    check(ends_with(result.output, "\n") &&
          result.output.find('\n') == result.output.size() - 1);
    return;
  }
  if (result.status == 2 || text.find_first_of("\n\r") != std::string::npos)
    return;
  const std::vector<std::string> lines = split(result.output, "\n");
  check(starts_with(lines[0], "blad: "));
  if (lines.size() == 2)
    return; // a refusal without a place
  check(lines.size() == 4 && lines[3].empty() && lines[1] == "  " + text);
  // Spaces, a tab under each tab, to the ^ at a character.
  std::size_t characters = 0;
  for (const char c : text)
    characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  const std::string &place = lines[2];
  check(starts_with(place, "  ") && ends_with(place, "^") &&
        place.size() - 3 <= characters);
  for (std::size_t i = 2; i + 1 < place.size(); ++i)
    check(place[i] == ' ' || place[i] == '\t');
}

// An equation typed as text in a shape of known normal form: its sides
// each a sum of typed coefficients times x^2, x and 1, or one side a
// product k(x - r)(x - s) of typed numbers. With --steps, its solution
// after its first lines is --steps's for the normal form, which holds.
void typed_steps_run(FuzzedDataProvider &provider) {
  mpq_class value[7];
  std::string typed[7];
  for (int i = 0; i < 7; ++i)
    typed[i] = typed_coefficient(provider, value[i]);
  // form[k] is the coefficient of x^k of left - right.
  mpq_class form[3];
  std::string left;
  if (provider.ConsumeBool()) {
    left = typed[0] + "x^2 + " + typed[1] + "*x + " + typed[2];
    form[2] = value[0], form[1] = value[1], form[0] = value[2];
  } else {
    left = typed[0] + "(x - (" + typed[1] + "))(x - (" + typed[2] + "))";
    form[2] = value[0];
    form[1] = -value[0] * (value[1] + value[2]);
    form[0] = value[0] * value[1] * value[2];
  }
  const std::string right =
      typed[3] + "x\xC2\xB2 + " + typed[4] + "x - " + typed[5];
  form[2] -= value[3], form[1] -= value[4], form[0] += value[5];
  std::vector<std::string> options = {
      "--steps",
      "--digits=" + std::to_string(provider.ConsumeIntegralInRange(1, 30))};
  if (provider.ConsumeBool())
    options.push_back("--complex");
  options.push_back("--");
  const std::size_t before_text = options.size();
  options.push_back(left + " = " + right);
  const run_result solution = run(options, "");
  check(solution.status == 0 || solution.status == 1);
  if (solution.status == 1) {
    // Only a number beyond the exact arithmetic's limits, in a product.
    check(starts_with(solution.output, "blad: liczba poza zakresem\n"));
    return;
  }
  options.erase(options.begin() + static_cast<long>(before_text),
                options.end());
  for (int k = 2; k >= 0; --k)
    options.push_back(form[k].get_str());
  std::string normal = run(options, "").output;
  if (form[2] == 0) {
    if (form[1] == 0 && form[0] == 0)
      return; // every x: no one linear equation's solution
    normal = normal.substr(normal.find('\n') + 1); // after the refusal
  }
  // Before it, the text as typed and its sides multiplied out at most.
  check(ends_with(solution.output, normal));
  const std::string first_lines =
      solution.output.substr(0, solution.output.size() - normal.size());
  check((first_lines.empty() || starts_with(first_lines, "Rownanie: ")) &&
        split(first_lines, "\n").size() <= 3);
  solution_reader::failure.clear();
  const std::vector<std::string> lines = solution_reader::split(normal, "\n");
  if (form[2] == 0) {
    solution_reader::check_linear_solution(lines, form[1], form[0]);
  } else {
    options[0] = "--exact";
    const std::string answer = run(options, "").output;
    solution_reader::check_solution(lines, form[2], form[1], form[0],
                                    answer.substr(0, answer.size() - 1),
                                    std::stoi(options[1].substr(9)));
  }
  if (!solution_reader::failure.empty()) {
    std::fprintf(stderr, "does not hold: %s\n",
                 solution_reader::failure.c_str());
    std::abort();
  }
}

// A number of known value as an inequality's text has it: an integer, or
// a fraction in brackets.
std::string small_number(FuzzedDataProvider &provider, mpq_class &value) {
  const auto whole = provider.ConsumeIntegralInRange<long>(-1000, 1000);
  if (provider.ConsumeBool()) {
    value = whole;
    return std::to_string(whole);
  }
  const auto denominator = provider.ConsumeIntegralInRange<long>(1, 1000);
  value = mpq_class(whole, denominator);
  value.canonicalize();
  return "(" + std::to_string(whole) + "/" + std::to_string(denominator) + ")";
}

// An inequality typed as text, its sides sums of fuzzed numbers times
// x^2, x and 1, or its left side a product k(x - r)(x - s): its set
// without --steps and with them, each the set of the normal form's signs
// that its relation wants, and every line of the solution holding.
void inequality_run(FuzzedDataProvider &provider) {
  mpq_class value[6];
  std::string typed[6];
  for (int i = 0; i < 6; ++i)
    typed[i] = small_number(provider, value[i]);
  mpq_class form[3]; // of x^k, of left - right
  std::string left;
  if (provider.ConsumeBool()) {
    left = typed[0] + "x^2 + " + typed[1] + "x + " + typed[2];
    form[2] = value[0], form[1] = value[1], form[0] = value[2];
  } else {
    left = typed[0] + "(x - " + typed[1] + ")(x - " + typed[2] + ")";
    form[2] = value[0];
    form[1] = -value[0] * (value[1] + value[2]);
    form[0] = value[0] * value[1] * value[2];
  }
  const std::string right = typed[3] + "x^2 + " + typed[4] + "x + " + typed[5];
  form[2] -= value[3], form[1] -= value[4], form[0] -= value[5];
  static const char *const relations[] = {" < ", " <= ", " > ", " >= "};
  const std::string relation = relations[provider.ConsumeIntegralInRange(0, 3)];
  const int digits = provider.ConsumeIntegralInRange(1, 30);
  const set_reference::Wanted wanted{relation == " < " || relation == " <= ",
                                     relation == " <= " || relation == " >= ",
                                     relation == " > " || relation == " >= "};
  const auto expect_set = [&](const std::string &answer) {
    std::vector<set_reference::Piece> pieces;
    check(set_reference::read_set(answer, digits, pieces));
    const std::string wrong =
        set_reference::check(form[2], form[1], form[0], wanted, pieces);
    if (!wrong.empty() || !solution_reader::failure.empty()) {
      std::fprintf(stderr, "not the set: %s%s: %s\n", wrong.c_str(),
                   solution_reader::failure.c_str(), answer.c_str());
      std::abort();
    }
  };
  const std::string text = left + relation + right;
  solution_reader::failure.clear();
  const std::string digits_option = "--digits=" + std::to_string(digits);
  const run_result line = run({digits_option, "--", text}, "");
  check(line.status == 0 && ends_with(line.output, "\n") &&
        line.output.find('\n') == line.output.size() - 1);
  expect_set(line.output.substr(0, line.output.size() - 1));
  const run_result solution = run({"--steps", digits_option, "--", text}, "");
  check(solution.status == 0 && ends_with(solution.output, "\n"));
  const std::vector<std::string> lines = solution_reader::split(
      solution.output.substr(0, solution.output.size() - 1), "\n");
  const std::string answer = solution_reader::check_inequality_solution(
      lines,
      solution_reader::trimmed({solution_reader::rational(form[0]),
                                solution_reader::rational(form[1]),
                                solution_reader::rational(form[2])}),
      relation, digits);
  expect_set(answer);
}

// The picture of an equation of the arithmetic and coefficients fuzzed,
// in the console and as a document.
void picture_run(FuzzedDataProvider &provider) {
  std::vector<std::string> options;
  switch (provider.ConsumeIntegralInRange(0, 2)) {
  case 1:
    options.push_back("--double");
    break;
  case 2:
    options.push_back("--exact");
    break;
  }
  if (provider.ConsumeBool())
    options.push_back("--complex");
  std::vector<std::string> coefficients;
  for (int i = 0; i < 3; ++i)
    coefficients.push_back(provider.ConsumeRandomLengthString(40));
  const auto run_with = [&](std::vector<std::string> arguments) {
    arguments.push_back("--");
    arguments.insert(arguments.end(), coefficients.begin(), coefficients.end());
    return run(arguments, "");
  };
  std::vector<std::string> plot = options;
  plot.push_back("--plot");
  const run_result drawn = run_with(plot);
  check(drawn.status == 0 || drawn.status == 1);
  if (drawn.status != 0)
    return;
  const std::vector<std::string> lines = split(drawn.output, "\n");
  // The result line and the picture, 24 lines in all, and the end of the
  // last; or the refusal alone.
  check(lines.size() == 2 || lines.size() == 25);
  for (const std::string &line : lines) {
    check(line.size() <= 79);
    for (const char c : line)
      check(c >= ' ' && c <= '~');
  }
  options.insert(options.end(), {"--svg", "-"});
  const run_result document = run_with(options);
  check(document.status == 0);
  if (lines.size() == 2)
    return;
  check(starts_with(document.output, "<?xml ") &&
        ends_with(document.output, "</svg>\n"));
  for (const char c : document.output)
    check(c == '\n' || (c >= ' ' && c <= '~'));
  check(document.output.find("nan") == std::string::npos &&
        document.output.find("inf\"") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  FuzzedDataProvider provider(data, size);
  switch (provider.ConsumeIntegralInRange(0, 9)) {
  case 0:
  case 1:
    steps_run(provider);
    return 0;
  case 2:
    picture_run(provider);
    return 0;
  case 3:
    typed_text_run(provider);
    return 0;
  case 4:
    typed_steps_run(provider);
    return 0;
  case 5:
    inequality_run(provider);
    return 0;
  }
  std::vector<std::string> options;
  const bool in_double = provider.ConsumeBool();
  if (in_double)
    options.push_back("--double");
  if (provider.ConsumeBool())
    options.push_back("--accurate");
  if (provider.ConsumeBool())
    options.push_back("--complex");
  switch (provider.ConsumeIntegralInRange(0, 3)) {
  case 1:
    options.push_back("--shortest");
    break;
  case 2:
    options.push_back("--hex");
    break;
  case 3:
    options.push_back("--digits=" +
                      std::to_string(provider.ConsumeIntegralInRange(
                          1, in_double ? 767 : 112)));
    break;
  }
  switch (provider.ConsumeIntegralInRange(0, 2)) {
  case 0:
    dialogue_run(options, provider.ConsumeRemainingBytesAsString());
    break;
  case 1: {
    std::vector<std::string> coefficients;
    for (int i = 0; i < 3; ++i)
      coefficients.push_back(provider.ConsumeRandomLengthString(40));
    arguments_run(options, coefficients);
    break;
  }
  default:
    batch_run(options, provider.ConsumeRemainingBytesAsString());
  }
  return 0;
}
