// quadratic: asks for a, b and c and solves a*x^2 + b*x + c = 0 over the
// reals. Coefficients, discriminant and roots are stored in IEEE single
// precision; every intermediate is carried in the x87 extended format, so
// a given input always gives the same bytes on every platform. With
// --accurate, the roots are instead the exact ones, each rounded once.

#include "accurate_roots.h"
#include "number_reader.h"
#include "number_writer.h"
#include "output.h"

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

// Reads one coefficient. One that cannot be read ends the run with a
// message: going on with a stand-in value would report a result for an
// equation nobody typed.
static bool read_coefficient(float &coefficient, char name) {
  const char text_of_name[] = {name, '\0'};
  switch (read_number(coefficient)) {
  case reading::number:
    return true;
  case reading::error:
    output::error_line("blad: nie mozna czytac ze standardowego wejscia");
    return false;
  case reading::end_of_input:
    output::error_line("blad: brak wspolczynnika ", text_of_name);
    return false;
  case reading::not_a_number:
    output::error_line("blad: wspolczynnik ", text_of_name, " nie jest liczba");
    return false;
  case reading::out_of_range:
    output::error_line("blad: wspolczynnik ", text_of_name, " poza zakresem");
    return false;
  }
  return false;
}

// Output is buffered: only a flush tells whether it arrived, and a run
// whose output was lost has failed.
static int finish() {
  if (output::flush())
    return 0;
  output::error_line("blad: nie mozna zapisac na standardowe wyjscie");
  return 1;
}

static const char help[] =
    "Uzycie: quadratic [--accurate | --help | --version]\n"
    "Pyta o wspolczynniki a, b i c rownania a*x^2 + b*x + c = 0 i wypisuje\n"
    "jego pierwiastki rzeczywiste.\n"
    "\n"
    "  --accurate  pierwiastki dokladne, kazdy zaokraglony raz do pojedynczej\n"
    "              precyzji\n"
    "  --help      wypisuje ten opis\n"
    "  --version   wypisuje wersje programu\n";

static const char version[] =
    "quadratic " QUADRATIC_VERSION "\n"
    "Copyright (c) 2026 the quadratic authors\n"
    "Licencja MIT: wolno uzywac, zmieniac i rozpowszechniac, bez gwarancji.\n";

int main(int argc, char **argv) {
  // One option at most. A mistyped one must not run the other arithmetic.
  bool accurate = false;
  if (argc > 2) {
    output::error_line("blad: zbedny argument \"", argv[2],
                       "\" (zobacz: quadratic --help)");
    return 2;
  }
  if (argc == 2) {
    if (std::strcmp(argv[1], "--help") == 0) {
      output::text(help);
      return finish();
    }
    if (std::strcmp(argv[1], "--version") == 0) {
      output::text(version);
      return finish();
    }
    if (std::strcmp(argv[1], "--accurate") != 0) {
      output::error_line("blad: nieznany argument \"", argv[1],
                         "\" (zobacz: quadratic --help)");
      return 2;
    }
    accurate = true;
  }

  output::text("Podaj wspolczynniki:\n"
               "a=");
  if (!read_coefficient(a, 'a'))
    return 1;
  if (a == 0) {
    output::text("a jest rowne 0. to nie jest rownanie kwadratowe.");
    return finish();
  }
  output::text("b=");
  if (!read_coefficient(b, 'b'))
    return 1;
  output::text("c=");
  if (!read_coefficient(c, 'c'))
    return 1;

  int real_roots; // 2, 1 (the double root, in x1) or 0
  if (accurate) {
    real_roots = accurate::solve(a, b, c, x1, x2);
  } else {
    // The discriminant is formed in the extended format and rounded to
    // single precision once, when stored; the outcome is chosen on delta.
    const extended wide_delta = extended{b} * extended{b} -
                                (extended{4.0f} * extended{a}) * extended{c};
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
    } else if (delta > 0) {
      const extended s = sqrt(extended{delta});
      x1 = static_cast<float>((-extended{b} - s) / two_a);
      x2 = static_cast<float>((s - extended{b}) / two_a);
    } else if (delta == 0) {
      x1 = static_cast<float>(-extended{b} / two_a);
    }
    real_roots = delta > 0 ? 2 : delta == 0 ? 1 : 0;
  }

  if (real_roots == 2) {
    output::text("x1 = ");
    write_number(x1);
    output::text(" v x2 = ");
    write_number(x2);
    output::text("\n");
    return finish();
  }
  if (real_roots == 1) {
    output::text("x = ");
    write_number(x1);
    output::text("\n");
    return finish();
  }
  output::text("brak rozwiazan");
  return finish();
}
