// What a user would write instead of quadratic --batch: the textbook roots
// in float, read with scanf and written with printf.
#include <math.h>
#include <stdio.h>

int main() {
  float a, b, c;
  while (scanf("%f %f %f", &a, &b, &c) == 3) {
    const float delta = b * b - 4 * a * c;
    if (a == 0)
      printf("a jest rowne 0. to nie jest rownanie kwadratowe.\n");
    else if (delta > 0)
      printf("x1 = %g v x2 = %g\n", (-b - sqrtf(delta)) / (2 * a),
             (-b + sqrtf(delta)) / (2 * a));
    else if (delta == 0)
      printf("x = %g\n", -b / (2 * a));
    else
      printf("brak rozwiazan\n");
  }
}
