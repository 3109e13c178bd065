// command_line: what the arguments ask for. Options may stand before or
// after the coefficients, each at most once; "--" ends them. An argument
// that begins with "-" is an option unless a digit or a full stop follows
// the "-", so that negative coefficients need no "--". At most one of
// --digits N, --shortest and --hex says how the roots are written; N may
// go up to a value's most digits in the format of the run, or to the
// exact arithmetic's 1000, which takes none of the others. --svg FILE
// (or --svg=FILE) names the file of the picture, "-" standard output.
// The environment's PRINTF_EXPONENT_DIGITS says how many digits an
// exponent has at least.
#pragma once

#include "number_text/number_writer.h"
#include "number_text/radical_writer.h"

#include <cstdlib>
#include <cstring>

struct command_line {
  bool accurate = false, complex = false, batch = false;
  bool in_double = false, exact = false, steps = false;
  bool plot = false, help = false, version = false;
  const char *svg_file = nullptr; // --svg FILE; "-" for standard output
  bool picture_alone = false;     // --svg -: the document is the answer
  number_form form;
  const char *form_option = nullptr; // the option that chose the form
  const char *coefficients[3] = {};
  int coefficient_count = 0;
  // What is wrong with the arguments, as the pieces of one error line;
  // error[0] is null when nothing is.
  const char *error[5] = {};
};

// Exponents have at least three digits, or at least two when
// PRINTF_EXPONENT_DIGITS starts with 0, 1 or 2.
inline int exponent_digits_asked() {
  const char *setting = std::getenv("PRINTF_EXPONENT_DIGITS");
  return setting != nullptr && setting[0] >= '0' && setting[0] <= '2' ? 2 : 3;
}

// N of --digits N: a whole number from 1 to `most`, or 0.
inline int digit_count(const char *text, int most) {
  int count = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    if ((count = count * 10 + (*text - '0')) > most)
      return 0;
  return *text == '\0' ? count : 0;
}

inline bool is_option(const char *argument) {
  if (argument[0] != '-')
    return false;
  const char next = argument[1];
  return !(next == '.' || (next >= '0' && next <= '9'));
}

inline command_line read_command_line(int argc, char **argv) {
  command_line options;
  const auto refuse = [&](const char *first, const char *second = "",
                          const char *third = "", const char *fourth = "",
                          const char *fifth = "") {
    if (options.error[0] == nullptr) {
      options.error[0] = first;
      options.error[1] = second;
      options.error[2] = third;
      options.error[3] = fourth;
      options.error[4] = fifth;
    }
  };
  // The form of the roots, chosen once.
  const auto choose_form = [&](const char *option, number_form form) {
    if (options.form_option != nullptr &&
        std::strcmp(options.form_option, option) == 0)
      refuse("blad: argument \"", option,
             "\" podany dwa razy (zobacz: quadratic --help)");
    else if (options.form_option != nullptr)
      refuse("blad: argumenty \"", options.form_option, "\" i \"", option,
             "\" wykluczaja sie (zobacz: quadratic --help)");
    options.form_option = option;
    options.form = form;
  };
  // N is checked once the arithmetic is known.
  const char *digits = nullptr;
  const auto choose_digits = [&](const char *count) {
    if (count == nullptr)
      refuse("blad: --digits wymaga liczby cyfr (zobacz: quadratic --help)");
    digits = count;
    choose_form("--digits", {number_form::style::digits, 6});
  };
  // The file of --svg, named once.
  const auto choose_svg = [&](const char *file) {
    if (file == nullptr || file[0] == '\0')
      refuse("blad: --svg wymaga nazwy pliku (zobacz: quadratic --help)");
    else if (options.svg_file != nullptr)
      refuse("blad: argument \"--svg\" podany dwa razy "
             "(zobacz: quadratic --help)");
    options.svg_file = file;
  };
  // --help and --version stand alone.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
    if (std::strcmp(argv[i], "--help") == 0 ||
        std::strcmp(argv[i], "--version") == 0) {
      if (argc > 2) {
        refuse("blad: zbedny argument \"", argv[i == 1 ? 2 : i],
               "\" (zobacz: quadratic --help)");
        return options;
      }
      (argv[i][2] == 'h' ? options.help : options.version) = true;
      return options;
    }

  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const char *argument = argv[i];
    if (!options_ended && is_option(argument)) {
      bool *flag = std::strcmp(argument, "--accurate") == 0  ? &options.accurate
                   : std::strcmp(argument, "--complex") == 0 ? &options.complex
                   : std::strcmp(argument, "--double") == 0 ? &options.in_double
                   : std::strcmp(argument, "--exact") == 0  ? &options.exact
                   : std::strcmp(argument, "--steps") == 0  ? &options.steps
                   : std::strcmp(argument, "--plot") == 0   ? &options.plot
                   : std::strcmp(argument, "--batch") == 0  ? &options.batch
                                                            : nullptr;
      if (std::strcmp(argument, "--") == 0)
        options_ended = true;
      else if (std::strcmp(argument, "--digits") == 0)
        choose_digits(i + 1 < argc ? argv[++i] : nullptr);
      else if (std::strncmp(argument, "--digits=", 9) == 0)
        choose_digits(argument + 9);
      else if (std::strcmp(argument, "--svg") == 0)
        choose_svg(i + 1 < argc ? argv[++i] : nullptr);
      else if (std::strncmp(argument, "--svg=", 6) == 0)
        choose_svg(argument + 6);
      else if (std::strcmp(argument, "--shortest") == 0)
        choose_form("--shortest", {number_form::style::shortest, 6});
      else if (std::strcmp(argument, "--hex") == 0)
        choose_form("--hex", {number_form::style::hexadecimal, 6});
      else if (flag == nullptr)
        refuse("blad: nieznany argument \"", argument,
               "\" (zobacz: quadratic --help)");
      else if (*flag)
        refuse("blad: argument \"", argument,
               "\" podany dwa razy (zobacz: quadratic --help)");
      else
        *flag = true;
    } else {
      if (options.coefficient_count < 3)
        options.coefficients[options.coefficient_count] = argument;
      ++options.coefficient_count;
    }
  }
  // The exact arithmetic has no format to round to, nor to write in
  // full; of its forms, --digits alone applies, to its approximations.
  // --steps computes in it, with or without --exact.
  options.exact = options.exact || options.steps;
  const bool exact_form = options.form.written == number_form::style::digits;
  const char *beside_exact = options.accurate    ? "--accurate"
                             : options.in_double ? "--double"
                             : !exact_form       ? options.form_option
                                                 : nullptr;
  if (options.exact && beside_exact != nullptr)
    refuse("blad: argumenty \"", options.steps ? "--steps" : "--exact",
           "\" i \"", beside_exact,
           "\" wykluczaja sie (zobacz: quadratic --help)");
  if (digits != nullptr) {
    static_assert(decimal_digits<float>::most == 112 &&
                      decimal_digits<double>::most == 767 &&
                      exact::most_approximation_digits == 1000,
                  "the error names the most digits of each arithmetic");
    const int most = options.exact       ? exact::most_approximation_digits
                     : options.in_double ? decimal_digits<double>::most
                                         : decimal_digits<float>::most;
    options.form.digits = digit_count(digits, most);
    if (options.form.digits == 0)
      refuse("blad: liczba cyfr \"", digits, "\" nie jest od 1 do ",
             options.exact       ? "1000"
             : options.in_double ? "767"
                                 : "112",
             " (zobacz: quadratic --help)");
  }
  if (options.coefficient_count != 0 && options.coefficient_count != 3)
    refuse("blad: potrzebne sa trzy wspolczynniki albo zaden "
           "(zobacz: quadratic --help)");
  if (options.batch && options.coefficient_count != 0)
    refuse("blad: --batch nie przyjmuje wspolczynnikow "
           "(zobacz: quadratic --help)");
  // A batch has no one picture to write; the document alone on standard
  // output is the answer to coefficients given as arguments.
  const bool svg_out =
      options.svg_file != nullptr && std::strcmp(options.svg_file, "-") == 0;
  if (options.svg_file != nullptr && options.batch)
    refuse("blad: argumenty \"--svg\" i \"--batch\" wykluczaja sie "
           "(zobacz: quadratic --help)");
  else if (svg_out && options.plot)
    refuse("blad: argumenty \"--svg -\" i \"--plot\" wykluczaja sie "
           "(zobacz: quadratic --help)");
  else if (svg_out && options.coefficient_count == 0)
    refuse("blad: --svg - wymaga wspolczynnikow A B C "
           "(zobacz: quadratic --help)");
  options.picture_alone = svg_out;
  options.form.exponent_digits = exponent_digits_asked();
  return options;
}
