// Solves a few equations through the C++ header and checks each root
// exactly; exits 1 at the first that differs.
#include <quadratic.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>

int main() {
  // The smaller root is about 1e-4. Taking it as a difference of b's magnitude and the root of the
  // discriminant would cancel most of its digits, so the hexadecimal literals pin each root to its
  // last bit.
  const quadratic::result<double> two = quadratic::solve(1.0, -10000.0, 1.0);
  if (two.found != quadratic::kind::two_roots ||
      two.x1 != 0x1.a36e2ef82298ep-14 || two.x2 != 0x1.387fffcb923a2p+13)
    return 1;
  // The discriminant is 4 - 20 = -16, so the roots are 1 -+ 2i. x2 holds the magnitude, 2,
  // although a is negative.
  const quadratic::result<float> pair =
      quadratic::solve_complex(-1.0f, 2.0f, -5.0f);
  if (pair.found != quadratic::kind::complex_pair || pair.x1 != 1 ||
      pair.x2 != 2)
    return 1;
  const quadratic::result<float> none = quadratic::solve(1.0f, 0.0f, 1.0f);
  if (none.found != quadratic::kind::no_real_root || !std::isnan(none.x1))
    return 1;
  const double a[] = {1, 1}, b[] = {-3, 2}, c[] = {2, 5};
  int count[2];
  double x1[2], x2[2];
  quadratic::solve_complex(2, a, b, c, count, x1, x2);
  if (count[0] != 2 || x1[0] != 1 || x2[0] != 2 ||
      count[1] != QUADRATIC_COMPLEX || x1[1] != -1 || x2[1] != 2)
    return 1;
  // Fails when the library linked in is of another version than the header compiled against.
  if (std::strcmp(quadratic::version(), quadratic::header_version) != 0)
    return 1;
  std::printf("C++: the roots as expected, library %s\n", quadratic::version());
  return 0;
}
