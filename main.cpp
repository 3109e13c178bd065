// quadratic: solves a*x^2 + b*x + c = 0 over the reals, or with --complex
// over the complex numbers. It asks for a, b and c (the dialogue), takes
// them as arguments, or reads a batch of equations, one a line.
// Coefficients, discriminant and roots are stored in IEEE single
// precision; every intermediate is carried in the x87 extended format, so
// a given input always gives the same bytes on every platform. With
// --accurate, the roots are instead the exact ones, each rounded once.
// A root is written as %g writes it, or, as asked, with N digits, the
// shortest digits that read back, or in hexadecimal.

#include "accurate_roots.h"
#include "batch_input.h"
#include "command_line.h"
#include "number_reader.h"
#include "number_writer.h"
#include "output.h"
#include "roots.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<float>::is_iec559,
              "quadratic needs IEEE 754 single precision for float");

// The format of every intermediate: the hardware's where long double is
// the x87 extended format, the program's own type elsewhere. A float
// widened to it is exact. On Windows the runtime that starts the process
// may set the x87 unit to 53 bits, so the program's own type serves there.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 &&                            \
    !QUADRATIC_SOFT_EXTENDED && !defined(_WIN32)
using extended = long double;
#else
#include "soft_extended.h"
using extended = soft_extended;
#endif
using std::sqrt; // long double's; the soft type's is found beside it

float a = 0, b = 0, c = 0, delta = 0, x1 = 0, x2 = 0;

static const char not_quadratic[] =
    "a jest rowne 0. to nie jest rownanie kwadratowe.";

// What is wrong with coefficient N, as every error line says it: the
// text before N and the text after it.
struct problem {
  const char *before, *after;
};

static problem problem_with(reading outcome) {
  switch (outcome) {
  case reading::end_of_input:
    return {"brak wspolczynnika ", ""};
  case reading::not_a_number:
    return {"wspolczynnik ", " nie jest liczba"};
  case reading::out_of_range:
    return {"wspolczynnik ", " poza zakresem"};
  case reading::text_after:
    return {"tekst po wspolczynniku ", ""};
  case reading::number:
  case reading::error:
    break;
  }
  return {"", ""};
}

static const char read_error[] =
    "blad: nie mozna czytac ze standardowego wejscia";

// Reads one coefficient of the dialogue. One that cannot be read ends the
// run with a message: going on with a stand-in value would report a
// result for an equation nobody typed.
static bool read_coefficient(float &coefficient, char name) {
  const reading outcome = read_number(coefficient);
  if (outcome == reading::number)
    return true;
  if (outcome == reading::error) {
    output::error_line(read_error);
    return false;
  }
  const problem p = problem_with(outcome);
  const char text_of_name[] = {name, '\0'};
  output::error_line("blad: ", p.before, text_of_name, p.after);
  return false;
}

// The default arithmetic. The discriminant is formed in the extended
// format and rounded to single precision once, when stored; the outcome
// is chosen on delta. Each root is formed in the extended format and
// rounded once, when stored.
static roots solve_in_extended(bool complex) {
  const extended wide_delta =
      extended{b} * extended{b} - (extended{4.0f} * extended{a}) * extended{c};
  delta = static_cast<float>(wide_delta);

  const extended two_a = extended{a} + extended{a};
  if (delta > 0 && std::isinf(delta)) {
    // delta overflowed, but the roots need not have: take them from
    // the extended discriminant, and get the root that would suffer
    // cancellation from the product of the roots, c / a.
    const extended s = sqrt(wide_delta);
    if (b >= 0) {
      const extended wide_x1 = (-extended{b} - s) / two_a;
      x1 = static_cast<float>(wide_x1);
      x2 = static_cast<float>(extended{c} / (extended{a} * wide_x1));
    } else {
      const extended wide_x2 = (s - extended{b}) / two_a;
      x2 = static_cast<float>(wide_x2);
      x1 = static_cast<float>(extended{c} / (extended{a} * wide_x2));
    }
    return roots::two;
  }
  if (delta > 0) {
    const extended s = sqrt(extended{delta});
    x1 = static_cast<float>((-extended{b} - s) / two_a);
    x2 = static_cast<float>((s - extended{b}) / two_a);
    return roots::two;
  }
  if (delta == 0) {
    x1 = static_cast<float>(-extended{b} / two_a);
    return roots::one;
  }
  if (!complex)
    return roots::none;
  // Where delta overflowed to -inf, the extended discriminant serves.
  const extended minus_delta =
      std::isinf(delta) ? -wide_delta : -extended{delta};
  x1 = static_cast<float>(-extended{b} / two_a);
  x2 = static_cast<float>(sqrt(minus_delta) / two_a);
  return roots::complex_pair;
}

static roots solve(const command_line &options) {
  if (options.accurate)
    return accurate::solve(a, b, c, x1, x2, options.complex);
  return solve_in_extended(options.complex);
}

// Writes what solve() found, each number in the form asked for. The
// dialogue ends "brak rozwiazan" without a newline; the other runs write
// whole lines.
static void write_roots(roots found, bool whole_line, const number_form &form) {
  switch (found) {
  case roots::two:
    output::text("x1 = ");
    write_number(x1, form);
    output::text(" v x2 = ");
    write_number(x2, form);
    output::text("\n");
    return;
  case roots::one:
    output::text("x = ");
    write_number(x1, form);
    output::text("\n");
    return;
  case roots::none:
    output::text("brak rozwiazan");
    if (whole_line)
      output::text("\n");
    return;
  case roots::complex_pair: {
    // x1 is the root with -i*sqrt(-delta)/2a: it carries the sign that x2
    // does not. A zero real part is written 0, whatever its sign.
    const bool negative_a = std::signbit(x2);
    const float real = x1 == 0 ? 0.0f : x1, imaginary = std::fabs(x2);
    for (const char *root : {"x1 = ", " v x2 = "}) {
      output::text(root);
      write_number(real, form);
      output::text((root[1] == '1') != negative_a ? " - " : " + ");
      write_number(imaginary, form);
      output::text("i");
    }
    output::text("\n");
    return;
  }
  }
}

// The answer to a, b and c as one line: the refusal when a is zero.
static void write_answer_line(const command_line &options) {
  if (a == 0) {
    output::text(not_quadratic);
    output::text("\n");
    return;
  }
  write_roots(solve(options), true, options.form);
}

// Output is buffered: only a flush tells whether it arrived, and a run
// whose output was lost has failed.
static int finish(int status = 0) {
  if (output::flush())
    return status;
  output::error_line("blad: nie mozna zapisac na standardowe wyjscie");
  return 1;
}

// quadratic A B C: the answer alone, and nothing read. All three are
// checked, also when a is zero.
static int solve_arguments(const command_line &options) {
  float *const coefficients[] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    const reading outcome =
        number_from_text(options.coefficients[i], *coefficients[i]);
    if (outcome != reading::number) {
      const problem p = problem_with(outcome);
      const char name[] = {"abc"[i], '\0'};
      output::error_line("blad: ", p.before, name, p.after);
      return 1;
    }
  }
  write_answer_line(options);
  return finish();
}

// quadratic --batch: a line of output for every line of input that is
// not blank. A line that cannot be solved gets its error as its output
// line, and with its number on standard error; the batch goes on.
static int solve_batch(const command_line &options) {
  float *const coefficients[] = {&a, &b, &c};
  long long line_number = 0;
  int status = 0;
  batch::line_reading line;
  while (batch::read_line(coefficients, line_number, line)) {
    if (line.outcome == reading::error) {
      output::error_line(read_error);
      return 1;
    }
    if (line.outcome == reading::number) {
      write_answer_line(options);
    } else {
      const problem p = problem_with(line.outcome);
      const char name[] = {line.coefficient, '\0'};
      for (const char *piece : {"blad: ", p.before, name, p.after, "\n"})
        output::text(piece);
      char digits[24];
      output::error_line("blad: wiersz ", integer_text(line_number, digits),
                         ": ", p.before, name, p.after);
      status = 1;
    }
    if (output::failed)
      break;
  }
  return finish(status);
}

static const char help[] =
    "Uzycie: quadratic [--accurate] [--complex] [ZAPIS] [A B C]\n"
    "       quadratic [--accurate] [--complex] [ZAPIS] --batch\n"
    "       quadratic --help | --version\n"
    "Rozwiazuje rownanie a*x^2 + b*x + c = 0. Bez wspolczynnikow pyta o a, b\n"
    "i c; podane jako A B C wypisuje od razu sam wynik. A, B i C podane jako\n"
    "argumenty lub w --batch moga byc tez szesnastkowe (0x1.8p+1).\n"
    "\n"
    "  --accurate    pierwiastki dokladne, kazdy zaokraglony raz do\n"
    "                pojedynczej precyzji\n"
    "  --complex     pierwiastki zespolone, gdy wyroznik jest ujemny\n"
    "  --batch       czyta ze standardowego wejscia rownania, po jednym w\n"
    "                wierszu (a b c), i wypisuje wynik kazdego w jednym\n"
    "                wierszu\n"
    "  --help        wypisuje ten opis\n"
    "  --version     wypisuje wersje programu\n"
    "\n"
    "ZAPIS pierwiastkow, najwyzej jeden (bez niego: 6 cyfr znaczacych):\n"
    "  --digits N    N cyfr znaczacych, od 1 do 112 (112: kazda liczba\n"
    "                dokladnie)\n"
    "  --shortest    najmniej cyfr, ktore wczytane daja z powrotem te sama\n"
    "                liczbe\n"
    "  --hex         zapis szesnastkowy, jak %a w C (0x1.8p+1)\n";

static const char version[] =
    "quadratic " QUADRATIC_VERSION "\n"
    "Copyright (c) 2026 the quadratic authors\n"
    "Licencja MIT: wolno uzywac, zmieniac i rozpowszechniac, bez gwarancji.\n";

int main(int argc, char **argv) {
  // A mistyped option must not run the other arithmetic: it ends the run.
  const command_line options = read_command_line(argc, argv);
  if (options.error[0] != nullptr) {
    output::error_line(options.error[0], options.error[1], options.error[2],
                       options.error[3], options.error[4]);
    return 2;
  }
  if (options.help) {
    output::text(help);
    return finish();
  }
  if (options.version) {
    output::text(version);
    return finish();
  }
  if (options.batch)
    return solve_batch(options);
  if (options.coefficient_count == 3)
    return solve_arguments(options);

  // The dialogue.
  output::text("Podaj wspolczynniki:\n"
               "a=");
  if (!read_coefficient(a, 'a'))
    return 1;
  if (a == 0) {
    output::text(not_quadratic);
    return finish();
  }
  output::text("b=");
  if (!read_coefficient(b, 'b'))
    return 1;
  output::text("c=");
  if (!read_coefficient(c, 'c'))
    return 1;
  write_roots(solve(options), false, options.form);
  return finish();
}
