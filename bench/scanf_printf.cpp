// What a user would write instead of quadratic --batch: the textbook roots
// in float (or, given --double, in double), read with scanf and written
// with printf.
#include <cmath>
#include <cstdio>
#include <cstring>

template <class Float> void solve_all(const char *coefficients) {
  Float a, b, c;
  while (std::scanf(coefficients, &a, &b, &c) == 3) {
    const Float delta = b * b - 4 * a * c;
    if (a == 0)
      std::printf("a jest rowne 0. to nie jest rownanie kwadratowe.\n");
    else if (delta > 0)
      std::printf("x1 = %g v x2 = %g\n", (-b - std::sqrt(delta)) / (2 * a),
                  (-b + std::sqrt(delta)) / (2 * a));
    else if (delta == 0)
      std::printf("x = %g\n", -b / (2 * a));
    else
      std::printf("brak rozwiazan\n");
  }
}

int main(int argc, char **argv) {
  if (argc > 1 && std::strcmp(argv[1], "--double") == 0)
    solve_all<double>("%lf %lf %lf");
  else
    solve_all<float>("%f %f %f");
}
