// quadratic: asks for a, b and c and solves a*x^2 + b*x + c = 0 over the
// reals. Coefficients, discriminant and roots are stored in IEEE single
// precision; every intermediate is carried in the x87 extended format, so
// a given input always gives the same bytes on every platform.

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
// widened to it is exact.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && !QUADRATIC_SOFT_EXTENDED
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
  const char *before = "blad: wspolczynnik ";
  const char *after = nullptr;
  switch (read_number(coefficient)) {
  case reading::number:
    return true;
  case reading::error:
    output::error_line("blad: nie mozna czytac ze standardowego wejscia\n");
    return false;
  case reading::end_of_input:
    before = "blad: brak wspolczynnika ";
    after = "\n";
    break;
  case reading::not_a_number:
    after = " nie jest liczba\n";
    break;
  case reading::out_of_range:
    after = " poza zakresem\n";
    break;
  }
  char line[64];
  const std::size_t length = std::strlen(before);
  std::memcpy(line, before, length);
  line[length] = name;
  std::strcpy(line + length + 1, after);
  output::error_line(line);
  return false;
}

// Output is buffered: only a flush tells whether it arrived, and a run
// whose output was lost has failed.
static int finish() {
  if (output::flush())
    return 0;
  output::error_line("blad: nie mozna zapisac na standardowe wyjscie\n");
  return 1;
}

int main() {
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

  // The discriminant is formed in the extended format and rounded to
  // single precision once, when stored; the outcome is chosen on delta.
  const extended wide_delta =
      extended{b} * extended{b} - (extended{4.0f} * extended{a}) * extended{c};
  delta = static_cast<float>(wide_delta);

  const extended two_a = extended{a} + extended{a};
  if (delta > 0) {
    if (std::isinf(delta)) {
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
    } else {
      const extended s = sqrt(extended{delta});
      x1 = static_cast<float>((-extended{b} - s) / two_a);
      x2 = static_cast<float>((s - extended{b}) / two_a);
    }
    output::text("x1 = ");
    write_number(x1);
    output::text(" v x2 = ");
    write_number(x2);
    output::text("\n");
    return finish();
  }
  if (delta == 0) {
    x1 = static_cast<float>(-extended{b} / two_a);
    output::text("x = ");
    write_number(x1);
    output::text("\n");
    return finish();
  }
  output::text("brak rozwiazan");
  return finish();
}
