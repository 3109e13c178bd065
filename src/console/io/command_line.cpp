// command_line: the table of the options, the parser that reads it, and
// the help that lists it.
#include "console/io/command_line.h"

#include "console/io/output.h"
#include "number_text/decimal_digits.h"
#include "number_text/radical_writer.h"
#include "number_text/typed_equation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// What an option sets: a flag of its own, the form of the roots, N of
// --digits, or the file of --svg; --help and --version stand alone.
enum class sets { flag, form, digits, file, alone };

struct option {
  const char *name;
  sets what;
  bool command_line::*flag; // of a flag, --help and --version
  number_form::style form;  // of --shortest and --hex
  const char *shown;        // in the help: the name, and what follows it
  const char *help;         // its lines, each ending in a newline
  bool of_form;             // listed under ZAPIS
};

using style = number_form::style;

// In the order of the help.
constexpr option options[] = {
    {"--double", sets::flag, &command_line::in_double, style::digits,
     "--double",
     "liczy w podwojnej precyzji (double) zamiast\n"
     "pojedynczej (float)\n",
     false},
    {"--accurate", sets::flag, &command_line::accurate, style::digits,
     "--accurate",
     "pierwiastki dokladne, kazdy zaokraglony raz do\n"
     "pojedynczej precyzji (z --double: podwojnej)\n",
     false},
    {"--exact", sets::flag, &command_line::exact, style::digits, "--exact",
     "wspolczynniki dokladnie tak, jak wpisane (takze ulamki\n"
     "P/Q), pierwiastki dokladnie, np. (-1 + sqrt(17))/4,\n"
     "a po ~ ich wartosc z N cyframi (--digits, od 1 do 1000)\n",
     false},
    {"--steps", sets::flag, &command_line::steps, style::digits, "--steps",
     "rozwiazanie krok po kroku, jak w szkole: delta, wzory,\n"
     "odpowiedz, wierzcholek paraboli, postac kanoniczna i\n"
     "iloczynowa; liczy dokladnie, jak --exact\n",
     false},
    {"--complex", sets::flag, &command_line::complex, style::digits,
     "--complex", "pierwiastki zespolone, gdy wyroznik jest ujemny\n", false},
    {"--plot", sets::flag, &command_line::plot, style::digits, "--plot",
     "po wyniku wykres paraboli ze znakow, najwyzej 79\n"
     "kolumn i 24 wiersze: krzywa *, pierwiastki o,\n"
     "wierzcholek W, punkt (0, c) #\n",
     false},
    {"--svg", sets::file, nullptr, style::digits, "--svg PLIK",
     "zapisuje wykres paraboli do pliku PLIK jako obraz SVG;\n"
     "PLIK -: sam obraz na standardowe wyjscie (z A B C);\n"
     "nie z --batch\n",
     false},
    {"--batch", sets::flag, &command_line::batch, style::digits, "--batch",
     "czyta ze standardowego wejscia rownania, po jednym w\n"
     "wierszu (a b c albo ROWNANIE ze znakiem =), i wypisuje\n"
     "wynik kazdego w jednym wierszu\n",
     false},
    {"--help", sets::alone, &command_line::help, style::digits, "--help",
     "wypisuje ten opis\n", false},
    {"--version", sets::alone, &command_line::version, style::digits,
     "--version", "wypisuje wersje programu\n", false},
    {"--digits", sets::digits, nullptr, style::digits, "--digits N",
     "N cyfr znaczacych, od 1 do 112, z --double do 767\n"
     "(112 albo 767: kazda liczba dokladnie)\n",
     true},
    {"--shortest", sets::form, nullptr, style::shortest, "--shortest",
     "najmniej cyfr, ktore wczytane daja z powrotem te sama\n"
     "liczbe\n",
     true},
    {"--hex", sets::form, nullptr, style::hexadecimal, "--hex",
     "zapis szesnastkowy, jak %a w C (0x1.8p+1)\n", true},
};

constexpr char see_help[] = " (zobacz: quadratic --help)";
constexpr char unknown_argument[] = "blad: nieznany argument \"";

// Exponents have at least three digits, or at least two when
// PRINTF_EXPONENT_DIGITS starts with 0, 1 or 2.
int exponent_digits_asked() {
  const char *setting = std::getenv("PRINTF_EXPONENT_DIGITS");
  return setting != nullptr && setting[0] >= '0' && setting[0] <= '2' ? 2 : 3;
}

// N of --digits N: a whole number from 1 to `most`, or 0.
int digit_count(const char *text, int most) {
  int count = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    if ((count = count * 10 + (*text - '0')) > most)
      return 0;
  return *text == '\0' ? count : 0;
}

// An equation's text may begin with a sign, "-x^2 + 4 <= 0", where it
// holds a relation and no option's two dashes.
bool is_option(const char *argument) {
  if (argument[0] != '-')
    return false;
  const char next = argument[1];
  return !(
      next == '.' || (next >= '0' && next <= '9') ||
      (next != '-' && typed::has_relation(argument, std::strlen(argument))));
}

// The option an argument names, and where it gives its value after "="
// (--digits=N, --svg=FILE): the text after it, else null.
const option *option_named(const char *argument, const char *&value) {
  value = nullptr;
  for (const option &o : options) {
    const std::size_t length = std::strlen(o.name);
    if (std::strncmp(argument, o.name, length) != 0)
      continue;
    if (argument[length] == '\0')
      return &o;
    if (argument[length] == '=' &&
        (o.what == sets::digits || o.what == sets::file)) {
      value = argument + length + 1;
      return &o;
    }
  }
  return nullptr;
}

// The longest name of the table, for the rows of edits_to().
constexpr std::size_t longest_name = [] {
  std::size_t longest = 0;
  for (const option &o : options)
    longest = std::max(longest, std::char_traits<char>::length(o.name));
  return longest;
}();

char lower(char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A'))
                                    : byte;
}

// How many edits (a byte put in, left out or changed, two neighbours
// swapped) make the `length` bytes typed into `name`, either case of a
// letter alike. A row of the table for each byte typed, three kept.
int edits_to(const char *typed, std::size_t length, const char *name) {
  const std::size_t columns = std::strlen(name);
  int rows[3][longest_name + 1];
  for (std::size_t j = 0; j <= columns; ++j)
    rows[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= length; ++i) {
    int *const row = rows[i % 3];
    const int *const above = rows[(i - 1) % 3];
    const int *const twice_above = rows[(i + 1) % 3]; // row i - 2
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= columns; ++j) {
      const bool same = lower(typed[i - 1]) == lower(name[j - 1]);
      row[j] = std::min(
          {above[j] + 1, row[j - 1] + 1, above[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && lower(typed[i - 1]) == lower(name[j - 2]) &&
          lower(typed[i - 2]) == lower(name[j - 1]))
        row[j] = std::min(row[j], twice_above[j - 2] + 1);
    }
  }
  return rows[length % 3][columns];
}

// The option an unknown argument was likely meant to be: the one within
// two edits of it (one for a name of three letters), when no other is
// that near; else null. Of an option that takes a value, the "=" and
// what follows are left out.
const option *meant_option(const char *argument) {
  const char *const equals = std::strchr(argument, '=');
  const option *near = nullptr;
  for (const option &o : options) {
    const std::size_t length =
        equals != nullptr && (o.what == sets::digits || o.what == sets::file)
            ? static_cast<std::size_t>(equals - argument)
            : std::strlen(argument);
    const std::size_t name_length = std::strlen(o.name);
    const std::size_t most = name_length - 2 >= 4 ? 2 : 1;
    if (length > name_length + most || length + most < name_length ||
        edits_to(argument, length, o.name) > static_cast<int>(most))
      continue;
    if (near != nullptr)
      return nullptr;
    near = &o;
  }
  return near;
}

} // namespace

command_line read_command_line(int argc, char **argv) {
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
  const auto choose_form = [&](const char *name, number_form form) {
    if (options.form_option != nullptr &&
        std::strcmp(options.form_option, name) == 0)
      refuse("blad: argument \"", name, "\" podany dwa razy");
    else if (options.form_option != nullptr)
      refuse("blad: argumenty \"", options.form_option, "\" i \"", name,
             "\" wykluczaja sie");
    options.form_option = name;
    options.form = form;
  };
  // --help and --version stand alone.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (!is_option(argv[i]))
      continue;
    const char *value;
    const option *named = option_named(argv[i], value);
    if (named == nullptr || named->what != sets::alone || value != nullptr)
      continue;
    if (argc > 2)
      refuse("blad: zbedny argument \"", argv[i == 1 ? 2 : i], "\"");
    else
      options.*(named->flag) = true;
    return options;
  }

  // N is checked once the arithmetic is known.
  const char *digits = nullptr;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const char *argument = argv[i];
    if (options_ended || !is_option(argument)) {
      if (options.coefficient_count < 3)
        options.coefficients[options.coefficient_count] = argument;
      ++options.coefficient_count;
      continue;
    }
    if (std::strcmp(argument, "--") == 0) {
      options_ended = true;
      continue;
    }
    const char *value;
    const option *named = option_named(argument, value);
    // The value of --digits N and --svg FILE may be the next argument.
    if (named != nullptr && value == nullptr &&
        (named->what == sets::digits || named->what == sets::file))
      value = i + 1 < argc ? argv[++i] : nullptr;
    if (named == nullptr || named->what == sets::alone) {
      refuse(unknown_argument, argument, "\"");
    } else if (named->what == sets::flag) {
      bool &flag = options.*(named->flag);
      if (flag)
        refuse("blad: argument \"", argument, "\" podany dwa razy");
      flag = true;
    } else if (named->what == sets::form) {
      choose_form(named->name, {named->form, 6});
    } else if (named->what == sets::digits) {
      if (value == nullptr)
        refuse("blad: --digits wymaga liczby cyfr");
      digits = value;
      choose_form(named->name, {style::digits, 6});
    } else if (value == nullptr || value[0] == '\0') {
      refuse("blad: --svg wymaga nazwy pliku");
    } else {
      if (options.svg_file != nullptr)
        refuse("blad: argument \"--svg\" podany dwa razy");
      options.svg_file = value;
    }
  }
  if (options.coefficient_count == 1 &&
      typed::is_equation_text(options.coefficients[0],
                              std::strlen(options.coefficients[0])))
    options.equation = options.coefficients[0];
  // The exact arithmetic has no format to round to, nor to write in
  // full; of its forms, --digits alone applies, to its approximations.
  // --steps and an equation's text compute in it, with or without --exact.
  options.exact = options.exact || options.steps || options.equation != nullptr;
  const bool exact_form = options.form.written == style::digits;
  const char *beside_exact = options.accurate    ? "--accurate"
                             : options.in_double ? "--double"
                             : !exact_form       ? options.form_option
                                                 : nullptr;
  if (options.equation != nullptr && beside_exact != nullptr)
    refuse("blad: rownanie jako tekst i argument \"", beside_exact,
           "\" wykluczaja sie");
  else if (options.exact && beside_exact != nullptr)
    refuse("blad: argumenty \"", options.steps ? "--steps" : "--exact",
           "\" i \"", beside_exact, "\" wykluczaja sie");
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
                                 : "112");
  }
  if (options.coefficient_count != 0 && options.coefficient_count != 3 &&
      options.equation == nullptr)
    refuse("blad: potrzebne sa trzy wspolczynniki albo zaden");
  if (options.batch && options.coefficient_count != 0)
    refuse("blad: --batch nie przyjmuje wspolczynnikow");
  // A batch has no one picture to write; the document alone on standard
  // output is the answer to coefficients given as arguments.
  const bool svg_out =
      options.svg_file != nullptr && std::strcmp(options.svg_file, "-") == 0;
  if (options.svg_file != nullptr && options.batch)
    refuse("blad: argumenty \"--svg\" i \"--batch\" wykluczaja sie");
  else if (svg_out && options.plot)
    refuse("blad: argumenty \"--svg -\" i \"--plot\" wykluczaja sie");
  else if (svg_out && options.coefficient_count == 0)
    refuse("blad: --svg - wymaga wspolczynnikow A B C");
  options.picture_alone = svg_out;
  options.form.exponent_digits = exponent_digits_asked();
  return options;
}

void write_command_line_error(const command_line &options) {
  output::error_line(options.error[0], options.error[1], options.error[2],
                     options.error[3], options.error[4], see_help);
  // A slip of the fingers: the name that was likely meant.
  if (options.error[0] == unknown_argument)
    if (const option *meant = meant_option(options.error[1]))
      output::error_line("czy chodzilo o ", meant->name, "?");
}

void write_help() {
  output::text(
      "Uzycie: quadratic [--double] [--accurate] [--complex] [ZAPIS] [A B C]\n"
      "       quadratic [--double] [--accurate] [--complex] [ZAPIS] --batch\n"
      "       quadratic --exact | --steps [--complex] [--digits N] [A B C | "
      "--batch]\n"
      "       quadratic [--steps] [--complex] [--digits N] ROWNANIE\n"
      "       quadratic --help | --version\n"
      "Rozwiazuje rownanie a*x^2 + b*x + c = 0. Bez wspolczynnikow pyta o "
      "a, b\n"
      "i c; podane jako A B C wypisuje od razu sam wynik. A, B i C podane "
      "jako\n"
      "argumenty lub w --batch moga byc tez szesnastkowe (0x1.8p+1).\n"
      "ROWNANIE to jeden argument zapisany jak w zeszycie, np. "
      "\"x^2 - 5x + 6 = 0\",\n"
      "\"(x - 1)(x + 2) = 4\", \"1,5x^2 = 6\": liczy dokladnie, jak --exact, "
      "takze\n"
      "rownania stopnia 1 i 0. Nierownosc (<, <=, >, >=) daje zbior "
      "rozwiazan,\n"
      "np. \"x^2 - 5x + 6 > 0\": x e (-inf; 2) u (3; +inf).\n"
      "\n");
  // Each option's name in a column of 14, its lines beside it.
  bool of_form = false;
  for (const option &o : options) {
    if (o.of_form && !of_form)
      output::text("\nZAPIS pierwiastkow, najwyzej jeden (bez niego: 6 cyfr "
                   "znaczacych):\n");
    of_form = o.of_form;
    const std::size_t shown = std::strlen(o.shown);
    output::text("  ");
    output::text(o.shown, shown);
    output::text("              ", 14 - shown);
    for (const char *line = o.help; *line != '\0';) {
      const char *end = std::strchr(line, '\n') + 1;
      if (line != o.help)
        output::text("                ");
      output::text(line, static_cast<std::size_t>(end - line));
      line = end;
    }
  }
  output::text("\n"
               "Przyklady:\n"
               "  quadratic 1 -5 6\n"
               "  quadratic --complex 1 2 5\n"
               "  quadratic --double --digits 15 1 0 -2\n"
               "  quadratic --exact 1/2 -1 -1\n"
               "  quadratic --steps 1 -5 6\n"
               "  quadratic --plot 1 -2 -3\n"
               "  quadratic x^2-5x+6=0\n"
               "  quadratic --steps 2x(x-3)=8\n");
}
