// quadratic: asks for a, b and c and solves a*x^2 + b*x + c = 0 over the
// reals. Coefficients, discriminant and roots are stored in IEEE single
// precision; every intermediate is carried in the x87 extended format, so
// a given input always gives the same bytes on every platform.

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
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
  std::cin >> std::ws;
  const bool at_end = std::cin.peek() == std::char_traits<char>::eof();
  const bool read = !at_end && (std::cin >> coefficient);
  // std::cin reads through C's stdin, whose error flag tells a failing
  // read from the end of the input, and from a number it cut short.
  if (std::ferror(stdin)) {
    std::cerr << "blad: nie mozna czytac ze standardowego wejscia\n";
    return false;
  }
  if (at_end) {
    std::cerr << "blad: brak wspolczynnika " << name << '\n';
    return false;
  }
  if (read)
    return true;
  // A failed extraction leaves 0 for text that is no number and the
  // largest finite value, with its sign, for one beyond the range.
  if (coefficient == 0)
    std::cerr << "blad: wspolczynnik " << name << " nie jest liczba\n";
  else
    std::cerr << "blad: wspolczynnik " << name << " poza zakresem\n";
  return false;
}

// Exponents have at least three digits, or at least two when
// PRINTF_EXPONENT_DIGITS starts with 0, 1 or 2.
static std::size_t exponent_digits() {
  const char *setting = std::getenv("PRINTF_EXPONENT_DIGITS");
  if (setting != nullptr && setting[0] >= '0' && setting[0] <= '2')
    return 2;
  return 3;
}

// Writes a root as %g writes the stored value widened to double, with the
// exponent padded to the digits asked for (the C library writes two).
static void write_number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  const char *exponent = std::strchr(text, 'e');
  if (exponent == nullptr) {
    std::cout << text;
    return;
  }
  const char *digits = exponent + 2; // past the e and its sign
  std::cout.write(text, digits - text);
  const std::size_t wanted = exponent_digits();
  for (std::size_t n = std::strlen(digits); n < wanted; ++n)
    std::cout << '0';
  std::cout << digits;
}

// Output is buffered: only a flush tells whether it arrived, and a run
// whose output was lost has failed.
static int finish() {
  if (std::cout.flush())
    return 0;
  std::cerr << "blad: nie mozna zapisac na standardowe wyjscie\n";
  return 1;
}

int main() {
  std::cout << "Podaj wspolczynniki:\n"
            << "a=";
  if (!read_coefficient(a, 'a'))
    return 1;
  if (a == 0) {
    std::cout << "a jest rowne 0. to nie jest rownanie kwadratowe.";
    return finish();
  }
  std::cout << "b=";
  if (!read_coefficient(b, 'b'))
    return 1;
  std::cout << "c=";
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
    std::cout << "x1 = ";
    write_number(x1);
    std::cout << " v x2 = ";
    write_number(x2);
    std::cout << std::endl;
    return finish();
  }
  if (delta == 0) {
    x1 = static_cast<float>(-extended{b} / two_a);
    std::cout << "x = ";
    write_number(x1);
    std::cout << std::endl;
    return finish();
  }
  std::cout << "brak rozwiazan";
  return finish();
}
