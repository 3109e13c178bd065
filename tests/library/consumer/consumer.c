/* Solves a few equations through the C interface and checks each root
 * exactly; exits 1 at the first that differs. */
#include <quadratic.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

struct equation {
  double a, b, c;
  int found;
  double x1, x2;
};

int main(void) {
  static const struct equation equations[] = {
      {1, -3, 2, 2, 1, 2},
      {-1, 3, -2, 2, 1, 2},
      {1, -2, 1, 1, 1, 1},
      {1, -10000, 1, 2, 0x1.a36e2ef82298ep-14, 0x1.387fffcb923a2p+13},
      {1, 1, -1, 2, -0x1.9e3779b97f4a8p+0, 0x1.3c6ef372fe95p-1},
      {1, 2, 5, QUADRATIC_COMPLEX, -1, 2},
  };
  unsigned i;
  float f1, f2;
  double d1, d2;
  for (i = 0; i < sizeof equations / sizeof equations[0]; ++i) {
    const struct equation *e = &equations[i];
    const int found = quadratic_complex_roots(e->a, e->b, e->c, &d1, &d2);
    if (found != e->found || d1 != e->x1 || d2 != e->x2) {
      printf("%g %g %g: %d %a %a\n", e->a, e->b, e->c, found, d1, d2);
      return 1;
    }
  }
  /* 2/3 rounded once to float. */
  if (quadratic_rootsf(3, 1, -2, &f1, &f2) != 2 || f1 != -1 ||
      f2 != 0x1.555556p-1f)
    return 1;
  /* No real root: NaN in both. */
  if (quadratic_rootsf(1, 0, 1, &f1, &f2) != 0 || !isnan(f1) || !isnan(f2))
    return 1;
  if (quadratic_roots(0, 1, 1, &d1, &d2) != QUADRATIC_NOT_QUADRATIC)
    return 1;
  /* The arrays: a block's worth and a part of the next, the last
   * equation's roots written over its coefficients. */
  {
    float a[20], b[20], c[20], x1[20];
    int count[20];
    for (i = 0; i < 20; ++i)
      a[i] = 1, b[i] = -(float)(2 * i + 1), c[i] = (float)(i * (i + 1));
    quadratic_rootsf_array(20, a, b, c, count, x1, c);
    for (i = 0; i < 20; ++i)
      if (count[i] != 2 || x1[i] != (float)i || c[i] != (float)(i + 1))
        return 1;
  }
  if (strcmp(quadratic_version(), QUADRATIC_VERSION_STRING) != 0)
    return 1;
  printf("C: the roots as expected, library %s\n", quadratic_version());
  return 0;
}
