// The program's own texts, as the tests expect them byte for byte.
#pragma once

#include <string>

inline const std::string opening = "Podaj wspolczynniki:\na=";
inline const std::string not_quadratic =
    "a jest rowne 0. to nie jest rownanie kwadratowe.";

// What was written before the prompt for `coefficient` was answered.
inline std::string asked_up_to(char coefficient) {
  return opening + (coefficient == 'a'   ? ""
                    : coefficient == 'b' ? "b="
                                         : "b=c=");
}

inline std::string missing(char coefficient) {
  return std::string("blad: brak wspolczynnika ") + coefficient + "\n";
}
inline std::string not_a_number(char coefficient) {
  return std::string("blad: wspolczynnik ") + coefficient +
         " nie jest liczba\n";
}
inline std::string out_of_range(char coefficient) {
  return std::string("blad: wspolczynnik ") + coefficient + " poza zakresem\n";
}
inline const std::string read_error =
    "blad: nie mozna czytac ze standardowego wejscia\n";
