// The floor for a run of quadratic: a program that writes one line with
// write(2) and nothing else.
#include <unistd.h>

int main() {
  static const char line[] = "Podaj wspolczynniki:\n";
  return write(1, line, sizeof line - 1) == sizeof line - 1 ? 0 : 1;
}
