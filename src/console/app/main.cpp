// quadratic: solves a*x^2 + b*x + c = 0 over the reals, or with --complex
// over the complex numbers. It asks for a, b and c (the dialogue), takes
// them as arguments, or reads a batch of equations, one a line.
// Coefficients, discriminant and roots are stored in IEEE single
// precision, or with --double in double precision; every intermediate is
// carried in the x87 extended format, so a given input always gives the
// same bytes on every platform. With --accurate, the roots are instead
// the exact ones, each rounded once. With --exact, the coefficients are
// taken exactly as typed, and the roots written exactly, in radicals.
// A root is written as %g writes it, or, as asked, with N digits, the
// shortest digits that read back, or in hexadecimal.
// With --steps it writes the worked solution; with --plot and --svg FILE
// it draws the parabola, in the console and as an SVG document.

#include "console/app/run_program.h"
#include "console/app/utf8_arguments.h"

int main(int argc, char **argv) {
#ifdef _WIN32
  argv = utf8_arguments::of(argc, argv);
#endif
  return run_program(argc, argv, 0, 1, 2);
}
