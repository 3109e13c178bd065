// The floor for a run of quadratic: a C++ program that writes one line.
#include <iostream>

int main() { std::cout << "Podaj wspolczynniki:" << std::endl; }
