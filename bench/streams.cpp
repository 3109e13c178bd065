// A second yardstick for a run of quadratic: a C++ program that writes one
// line through the C++ streams.
#include <iostream>

int main() { std::cout << "Podaj wspolczynniki:" << std::endl; }
