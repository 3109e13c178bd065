// --steps: whole solutions as transcripts, byte for byte, in the dialogue,
// the arguments and the batch; and on generated equations of every form,
// every equality a solution writes, read back and evaluated exactly by an
// evaluator of the test's own (GMP's rationals with square roots), every
// value after " ~ " the exact one correctly rounded, the answer line the
// roots --exact finds, and the parabola's forms expanded back to the
// coefficients as typed, the product form to a(x - x1)(x - x2) of the
// roots found; every line as a school writes its numbers.

#include "support/child_process.h"
#include "support/solution_reader.h"
#include "support/texts.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include <array>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using solution_reader::split;
using solution_reader::starts_with;

// ---- Transcripts.

struct Transcript {
  // Names the row in gtest's output, so it must be unique and made of letters, digits and
  // underscores. It also carries the expected exit status: a name containing "error" expects 1,
  // any other expects 0.
  std::string name;
  std::vector<std::string> arguments;
  // What the program reads as typed input, empty when the coefficients stand among the arguments,
  // and the whole text it must write back.
  std::string input, out;
};

// gtest finds this by its argument type and prints the row's name in a failure, in place of a dump
// of the struct.
void PrintTo(const Transcript &t, std::ostream *os) { *os << t.name; }

// x^2 - 3x + 2 = 0 solved, from its coefficients to the answer.
const std::string working_of_two_roots =
    "a = 1, b = -3, c = 2\n"
    "\n"
    "delta = b^2 - 4ac = (-3)^2 - 4*1*2 = 9 - 8 = 1\n"
    "delta > 0, wiec rownanie ma dwa rozwiazania.\n"
    "sqrt(delta) = sqrt(1) = 1\n"
    "x1 = (-b - sqrt(delta))/(2a) = (3 - 1)/(2*1) = 2/2 = 1\n"
    "x2 = (-b + sqrt(delta))/(2a) = (3 + 1)/(2*1) = 4/2 = 2\n"
    "Wzory Viete'a: x1 + x2 = -b/a = 3/1 = 3, x1*x2 = c/a = 2/1 = 2\n"
    "\n"
    "Odpowiedz: x1 = 1 v x2 = 2\n"
    "\n";

// Built from working_of_two_roots, and itself a part of rows in transcripts. Namespace constants
// with run-time initialisers are filled in the order they are defined in the file, so these three
// must keep their order: moved above its parts, a string would be joined from ones not yet
// constructed.
const std::string two_roots = "Rownanie: x^2 - 3x + 2 = 0\n" +
                              working_of_two_roots +
                              "Wierzcholek paraboli: W = (p, q)\n"
                              "p = -b/(2a) = 3/(2*1) = 1.5\n"
                              "q = -delta/(4a) = -1/(4*1) = -0.25\n"
                              "W = (1.5, -0.25)\n"
                              "Postac kanoniczna: y = (x - 1.5)^2 - 0.25\n"
                              "Postac iloczynowa: y = (x - 1)(x - 2)\n";

// x^2 + x + 1 = 0, up to the sign of delta, and its parabola.
const std::string no_real_root_delta =
    "Rownanie: x^2 + x + 1 = 0\n"
    "a = 1, b = 1, c = 1\n"
    "\n"
    "delta = b^2 - 4ac = 1^2 - 4*1*1 = 1 - 4 = -3\n"
    "delta < 0, wiec rownanie nie ma rozwiazan rzeczywistych.\n";
// Kept apart from the line about the product form, because that line is all that differs between
// the two uses: the real solution says the form does not exist, while the one with --complex
// writes it with i*sqrt(3). For 1, 1, 1 the vertex is p = -1/2 = -0.5 and q = 3/4 = 0.75 either
// way.
const std::string no_real_root_vertex =
    "Wierzcholek paraboli: W = (p, q)\n"
    "p = -b/(2a) = -1/(2*1) = -0.5\n"
    "q = -delta/(4a) = -(-3)/(4*1) = 0.75\n"
    "W = (-0.5, 0.75)\n"
    "Postac kanoniczna: y = (x + 0.5)^2 + 0.75\n";
// The ending for real numbers alone; the row with --complex takes no_real_root_vertex and adds its
// own last line.
const std::string no_real_root_parabola =
    no_real_root_vertex + "Postac iloczynowa: nie istnieje, bo delta < 0\n";

// Each row gives the name, the arguments, the typed input and the expected output. In the batch
// row, the input's blank third line adds nothing to the output, 0 1 1 gives the refusal and then
// the linear solution, and 2 5 x gives the error line that makes the exit status 1. In the
// dialogue rows the prompts run together as "b=c=", since the captured output holds no echo of
// what was typed. The working of fractions_scaled is that of two_roots, as 1/3, -1, 2/3 times 3 is
// 1, -3, 2.
const std::vector<Transcript> transcripts = {
    {"arguments", {"--steps", "1", "-3", "2"}, "", two_roots},
    {"dialogue", {"--steps"}, "1 -3 2\n", opening + "b=c=" + two_roots},
    {"exact_steps_is_steps",
     {"--exact", "--steps", "1", "-3", "2"},
     "",
     two_roots},
    {"batch_with_a_refusal_and_an_error",
     {"--steps", "--batch"},
     "1 -3 2\n0 1 1\n\n2 5 x\n",
     two_roots + "\n" + not_quadratic +
         "\nRownanie: x + 1 = 0\n"
         "x = -1\n"
         "\n"
         "Odpowiedz: x = -1\n"
         "\nblad: wspolczynnik c nie jest liczba\n\n"},
    // a = 0: the refusal a whole line, then b and c asked for.
    {"dialogue_linear",
     {"--steps"},
     "0\n2 1\n",
     opening + not_quadratic +
         "\nb=c=Rownanie: 2x + 1 = 0\n"
         "2x = -1 | :2\n"
         "x = -0.5\n"
         "\n"
         "Odpowiedz: x = -0.5\n"},
    {"dialogue_linear_without_b_error",
     {"--steps"},
     "0\n",
     opening + not_quadratic + "\nb="},
    {"irrational_roots_scaled",
     {"--steps", "4", "2", "-4"},
     "",
     "Rownanie: 4x^2 + 2x - 4 = 0\n"
     "4x^2 + 2x - 4 = 0 | :2\n"
     "2x^2 + x - 2 = 0\n"
     "a = 2, b = 1, c = -2\n"
     "\n"
     "delta = b^2 - 4ac = 1^2 - 4*2*(-2) = 1 + 16 = 17\n"
     "delta > 0, wiec rownanie ma dwa rozwiazania.\n"
     "sqrt(delta) = sqrt(17)\n"
     "x1 = (-b - sqrt(delta))/(2a) = (-1 - sqrt(17))/(2*2) = "
     "(-1 - sqrt(17))/4 ~ -1.28078\n"
     "x2 = (-b + sqrt(delta))/(2a) = (-1 + sqrt(17))/(2*2) = "
     "(-1 + sqrt(17))/4 ~ 0.780776\n"
     "Wzory Viete'a: x1 + x2 = -b/a = -1/2 = -0.5, x1*x2 = c/a = -2/2 = -1\n"
     "\n"
     "Odpowiedz: x1 = (-1 - sqrt(17))/4 ~ -1.28078 v x2 = (-1 + sqrt(17))/4 "
     "~ 0.780776\n"
     "\n"
     "Dla funkcji y = 4x^2 + 2x - 4: a = 4, b = 2, c = -4\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = -2/(2*4) = -0.25\n"
     "q = f(p) = f(-0.25) = 4*(-0.25)^2 + 2*(-0.25) - 4 = -4.25\n"
     "W = (-0.25, -4.25)\n"
     "Postac kanoniczna: y = 4(x + 0.25)^2 - 4.25\n"
     "Postac iloczynowa: y = 4(x + (1 + sqrt(17))/4)(x + (1 - "
     "sqrt(17))/4)\n"},
    {"square_factor_cancelled",
     {"--steps", "1", "-10000", "1"},
     "",
     "Rownanie: x^2 - 10000x + 1 = 0\n"
     "a = 1, b = -10000, c = 1\n"
     "\n"
     "delta = b^2 - 4ac = (-10000)^2 - 4*1*1 = 100000000 - 4 = 99999996\n"
     "delta > 0, wiec rownanie ma dwa rozwiazania.\n"
     "sqrt(delta) = sqrt(99999996) = sqrt(4*24999999) = 2*sqrt(24999999)\n"
     "x1 = (-b - sqrt(delta))/(2a) = (10000 - 2*sqrt(24999999))/(2*1) = "
     "(10000 - 2*sqrt(24999999))/2 = 5000 - sqrt(24999999) ~ 0.0001\n"
     "x2 = (-b + sqrt(delta))/(2a) = (10000 + 2*sqrt(24999999))/(2*1) = "
     "(10000 + 2*sqrt(24999999))/2 = 5000 + sqrt(24999999) ~ 10000\n"
     "Wzory Viete'a: x1 + x2 = -b/a = 10000/1 = 10000, x1*x2 = c/a = 1/1 = 1\n"
     "\n"
     "Odpowiedz: x1 = 5000 - sqrt(24999999) ~ 0.0001 v x2 = 5000 + "
     "sqrt(24999999) ~ 10000\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = 10000/(2*1) = 5000\n"
     "q = -delta/(4a) = -99999996/(4*1) = -24999999\n"
     "W = (5000, -24999999)\n"
     "Postac kanoniczna: y = (x - 5000)^2 - 24999999\n"
     "Postac iloczynowa: y = (x - 5000 + sqrt(24999999))(x - 5000 - "
     "sqrt(24999999))\n"},
    {"double_root",
     {"--steps", "1", "2", "1"},
     "",
     "Rownanie: x^2 + 2x + 1 = 0\n"
     "a = 1, b = 2, c = 1\n"
     "\n"
     "delta = b^2 - 4ac = 2^2 - 4*1*1 = 4 - 4 = 0\n"
     "delta = 0, wiec rownanie ma jedno rozwiazanie (pierwiastek "
     "podwojny).\n"
     "x0 = -b/(2a) = -2/(2*1) = -2/2 = -1\n"
     "Wzory Viete'a (x1 = x2): x1 + x2 = -b/a = -2/1 = -2, x1*x2 = c/a = 1/1 = "
     "1\n"
     "\n"
     "Odpowiedz: x = -1\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = -2/(2*1) = -1\n"
     "q = -delta/(4a) = -0/(4*1) = 0\n"
     "W = (-1, 0)\n"
     "Postac kanoniczna: y = (x + 1)^2\n"
     "Postac iloczynowa: y = (x + 1)^2\n"},
    {"no_real_root",
     {"--steps", "1", "1", "1"},
     "",
     no_real_root_delta + "\nOdpowiedz: brak rozwiazan\n\n" +
         no_real_root_parabola},
    {"complex_roots",
     {"--steps", "--complex", "1", "1", "1"},
     "",
     no_real_root_delta +
         "delta = -3 = 3i^2\n"
         "sqrt(delta) = sqrt(3i^2) = i*sqrt(3)\n"
         "x1 = (-b - sqrt(delta))/(2a) = (-1 - i*sqrt(3))/(2*1) = "
         "(-1 - i*sqrt(3))/2 ~ -0.5 - 0.866025i\n"
         "x2 = (-b + sqrt(delta))/(2a) = (-1 + i*sqrt(3))/(2*1) = "
         "(-1 + i*sqrt(3))/2 ~ -0.5 + 0.866025i\n"
         "\n"
         "Odpowiedz: x1 = (-1 - i*sqrt(3))/2 ~ -0.5 - 0.866025i v x2 = "
         "(-1 + i*sqrt(3))/2 ~ -0.5 + 0.866025i\n"
         "\n" +
         no_real_root_vertex +
         "Postac iloczynowa: y = (x + (1 + i*sqrt(3))/2)(x + (1 - "
         "i*sqrt(3))/2)\n"},
    {"negative_a_kept",
     {"--steps", "-1", "3", "-2"},
     "",
     "Rownanie: -x^2 + 3x - 2 = 0\n"
     "a = -1, b = 3, c = -2\n"
     "\n"
     "delta = b^2 - 4ac = 3^2 - 4*(-1)*(-2) = 9 - 8 = 1\n"
     "delta > 0, wiec rownanie ma dwa rozwiazania.\n"
     "sqrt(delta) = sqrt(1) = 1\n"
     "x1 = (-b - sqrt(delta))/(2a) = (-3 - 1)/(2*(-1)) = -4/(-2) = 2\n"
     "x2 = (-b + sqrt(delta))/(2a) = (-3 + 1)/(2*(-1)) = -2/(-2) = 1\n"
     "Wzory Viete'a: x1 + x2 = -b/a = -3/(-1) = 3, x1*x2 = c/a = -2/(-1) = 2\n"
     "\n"
     "Odpowiedz: x1 = 2 v x2 = 1\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = -3/(2*(-1)) = 1.5\n"
     "q = -delta/(4a) = -1/(4*(-1)) = 0.25\n"
     "W = (1.5, 0.25)\n"
     "Postac kanoniczna: y = -(x - 1.5)^2 + 0.25\n"
     "Postac iloczynowa: y = -(x - 2)(x - 1)\n"},
    {"square_alone",
     {"--steps", "2", "0", "-5"},
     "",
     "Rownanie: 2x^2 - 5 = 0\n"
     "a = 2, b = 0, c = -5\n"
     "\n"
     "2x^2 = 5 | :2\n"
     "x^2 = 5/2\n"
     "x = -sqrt(5/2) v x = sqrt(5/2)\n"
     "x = -sqrt(10)/2 ~ -1.58114 v x = sqrt(10)/2 ~ 1.58114\n"
     "Wzory Viete'a: x1 + x2 = -b/a = 0/2 = 0, x1*x2 = c/a = -5/2 = -2.5\n"
     "\n"
     "Odpowiedz: x = -sqrt(10)/2 ~ -1.58114 v x = sqrt(10)/2 ~ 1.58114\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = 0/(2*2) = 0\n"
     "q = f(p) = f(0) = 2*0^2 - 5 = -5\n"
     "W = (0, -5)\n"
     "Postac kanoniczna: y = 2x^2 - 5\n"
     "Postac iloczynowa: y = 2(x + sqrt(10)/2)(x - sqrt(10)/2)\n"},
    {"square_alone_negative",
     {"--steps", "2", "0", "5"},
     "",
     "Rownanie: 2x^2 + 5 = 0\n"
     "a = 2, b = 0, c = 5\n"
     "\n"
     "2x^2 = -5 | :2\n"
     "x^2 = -2.5\n"
     "Kwadrat liczby rzeczywistej nie jest ujemny, wiec rownanie nie ma "
     "rozwiazan rzeczywistych.\n"
     "\n"
     "Odpowiedz: brak rozwiazan\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = 0/(2*2) = 0\n"
     "q = f(p) = f(0) = 2*0^2 + 5 = 5\n"
     "W = (0, 5)\n"
     "Postac kanoniczna: y = 2x^2 + 5\n"
     "Postac iloczynowa: nie istnieje, bo rownanie nie ma rozwiazan "
     "rzeczywistych\n"},
    {"x_taken_out",
     {"--steps", "2", "5", "0"},
     "",
     "Rownanie: 2x^2 + 5x = 0\n"
     "a = 2, b = 5, c = 0\n"
     "\n"
     "x(2x + 5) = 0\n"
     "x = 0 v 2x + 5 = 0\n"
     "x = 0 v x = -2.5\n"
     "Wzory Viete'a: x1 + x2 = -b/a = -5/2 = -2.5, x1*x2 = c/a = 0/2 = 0\n"
     "\n"
     "Odpowiedz: x = 0 v x = -2.5\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = -5/(2*2) = -1.25\n"
     "q = f(p) = f(-1.25) = 2*(-1.25)^2 + 5*(-1.25) = -3.125\n"
     "W = (-1.25, -3.125)\n"
     "Postac kanoniczna: y = 2(x + 1.25)^2 - 3.125\n"
     "Postac iloczynowa: y = 2x(x + 2.5)\n"},
    {"fractions_scaled",
     {"--steps", "1/3", "-1", "2/3"},
     "",
     "Rownanie: (1/3)x^2 - x + 2/3 = 0\n"
     "(1/3)x^2 - x + 2/3 = 0 | *3\n"
     "x^2 - 3x + 2 = 0\n" +
         working_of_two_roots +
         "Dla funkcji y = (1/3)x^2 - x + 2/3: a = 1/3, b = -1, c = 2/3\n"
         "Wierzcholek paraboli: W = (p, q)\n"
         "p = -b/(2a) = 1/(2*(1/3)) = 3/2\n"
         "q = f(p) = f(3/2) = (1/3)*(3/2)^2 - (3/2) + 2/3 = -1/12\n"
         "W = (3/2, -1/12)\n"
         "Postac kanoniczna: y = (1/3)(x - 3/2)^2 - 1/12\n"
         "Postac iloczynowa: y = (1/3)(x - 1)(x - 2)\n"},
    // Written in lowest terms, whatever the terms typed.
    {"fractions_in_lowest_terms",
     {"--steps", "2/6", "-4/4", "0"},
     "",
     "Rownanie: (1/3)x^2 - x = 0\n"
     "(1/3)x^2 - x = 0 | *3\n"
     "x^2 - 3x = 0\n"
     "a = 1, b = -3, c = 0\n"
     "\n"
     "x(x - 3) = 0\n"
     "x = 0 v x - 3 = 0\n"
     "x = 0 v x = 3\n"
     "Wzory Viete'a: x1 + x2 = -b/a = 3/1 = 3, x1*x2 = c/a = 0/1 = 0\n"
     "\n"
     "Odpowiedz: x = 0 v x = 3\n"
     "\n"
     "Dla funkcji y = (1/3)x^2 - x: a = 1/3, b = -1, c = 0\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = 1/(2*(1/3)) = 3/2\n"
     "q = f(p) = f(3/2) = (1/3)*(3/2)^2 - (3/2) = -3/4\n"
     "W = (3/2, -3/4)\n"
     "Postac kanoniczna: y = (1/3)(x - 3/2)^2 - 3/4\n"
     "Postac iloczynowa: y = (1/3)x(x - 3)\n"},
    // 2/3 beside 3/4, 1/2: every non-integer of a line as a fraction.
    {"fractions_not_mixed_with_decimals",
     {"--steps", "12", "-17", "6"},
     "",
     "Rownanie: 12x^2 - 17x + 6 = 0\n"
     "a = 12, b = -17, c = 6\n"
     "\n"
     "delta = b^2 - 4ac = (-17)^2 - 4*12*6 = 289 - 288 = 1\n"
     "delta > 0, wiec rownanie ma dwa rozwiazania.\n"
     "sqrt(delta) = sqrt(1) = 1\n"
     "x1 = (-b - sqrt(delta))/(2a) = (17 - 1)/(2*12) = 16/24 = 2/3 ~ 0.666667\n"
     "x2 = (-b + sqrt(delta))/(2a) = (17 + 1)/(2*12) = 18/24 = 3/4\n"
     "Wzory Viete'a: x1 + x2 = -b/a = 17/12, x1*x2 = c/a = 6/12 = 1/2\n"
     "\n"
     "Odpowiedz: x1 = 2/3 ~ 0.666667 v x2 = 3/4\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = 17/(2*12) = 17/24\n"
     "q = -delta/(4a) = -1/(4*12) = -1/48\n"
     "W = (17/24, -1/48)\n"
     "Postac kanoniczna: y = 12(x - 17/24)^2 - 1/48\n"
     "Postac iloczynowa: y = 12(x - 2/3)(x - 3/4)\n"},
    // (x - r) with r's terms' signs turned.
    {"product_form_of_signs_turned",
     {"--steps", "1", "2", "-1"},
     "",
     "Rownanie: x^2 + 2x - 1 = 0\n"
     "a = 1, b = 2, c = -1\n"
     "\n"
     "delta = b^2 - 4ac = 2^2 - 4*1*(-1) = 4 + 4 = 8\n"
     "delta > 0, wiec rownanie ma dwa rozwiazania.\n"
     "sqrt(delta) = sqrt(8) = sqrt(4*2) = 2*sqrt(2)\n"
     "x1 = (-b - sqrt(delta))/(2a) = (-2 - 2*sqrt(2))/(2*1) = (-2 - "
     "2*sqrt(2))/2 = -1 - sqrt(2) ~ -2.41421\n"
     "x2 = (-b + sqrt(delta))/(2a) = (-2 + 2*sqrt(2))/(2*1) = (-2 + "
     "2*sqrt(2))/2 = -1 + sqrt(2) ~ 0.414214\n"
     "Wzory Viete'a: x1 + x2 = -b/a = -2/1 = -2, x1*x2 = c/a = -1/1 = -1\n"
     "\n"
     "Odpowiedz: x1 = -1 - sqrt(2) ~ -2.41421 v x2 = -1 + sqrt(2) ~ 0.414214\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = -2/(2*1) = -1\n"
     "q = -delta/(4a) = -8/(4*1) = -2\n"
     "W = (-1, -2)\n"
     "Postac kanoniczna: y = (x + 1)^2 - 2\n"
     "Postac iloczynowa: y = (x + 1 + sqrt(2))(x + 1 - sqrt(2))\n"},
    // Over the complex numbers, where the roots are complex.
    {"complex_product_form",
     {"--steps", "--complex", "1", "2", "5"},
     "",
     "Rownanie: x^2 + 2x + 5 = 0\n"
     "a = 1, b = 2, c = 5\n"
     "\n"
     "delta = b^2 - 4ac = 2^2 - 4*1*5 = 4 - 20 = -16\n"
     "delta < 0, wiec rownanie nie ma rozwiazan rzeczywistych.\n"
     "delta = -16 = 16i^2\n"
     "sqrt(delta) = sqrt(16i^2) = i*sqrt(16) = 4i\n"
     "x1 = (-b - sqrt(delta))/(2a) = (-2 - 4i)/(2*1) = (-2 - 4i)/2 = -1 - 2i\n"
     "x2 = (-b + sqrt(delta))/(2a) = (-2 + 4i)/(2*1) = (-2 + 4i)/2 = -1 + 2i\n"
     "\n"
     "Odpowiedz: x1 = -1 - 2i v x2 = -1 + 2i\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = -2/(2*1) = -1\n"
     "q = -delta/(4a) = -(-16)/(4*1) = 4\n"
     "W = (-1, 4)\n"
     "Postac kanoniczna: y = (x + 1)^2 + 4\n"
     "Postac iloczynowa: y = (x + 1 + 2i)(x + 1 - 2i)\n"},
    // No root under a decimal, no real part of 0 before an imaginary one.
    {"imaginary_roots_without_a_real_part",
     {"--steps", "--complex", "3", "0", "2"},
     "",
     "Rownanie: 3x^2 + 2 = 0\n"
     "a = 3, b = 0, c = 2\n"
     "\n"
     "3x^2 = -2 | :3\n"
     "x^2 = -2/3\n"
     "Kwadrat liczby rzeczywistej nie jest ujemny, wiec rownanie nie ma "
     "rozwiazan rzeczywistych.\n"
     "x = -i*sqrt(2/3) v x = i*sqrt(2/3)\n"
     "x = -i*sqrt(6)/3 ~ -0.816497i v x = i*sqrt(6)/3 ~ 0.816497i\n"
     "\n"
     "Odpowiedz: x = -i*sqrt(6)/3 ~ -0.816497i v x = i*sqrt(6)/3 ~ 0.816497i\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = 0/(2*3) = 0\n"
     "q = f(p) = f(0) = 3*0^2 + 2 = 2\n"
     "W = (0, 2)\n"
     "Postac kanoniczna: y = 3x^2 + 2\n"
     "Postac iloczynowa: y = 3(x + i*sqrt(6)/3)(x - i*sqrt(6)/3)\n"},
    // A power of ten as a school writes it.
    {"power_of_ten",
     {"--steps", "1", "-1.4142", "0.5"},
     "",
     "Rownanie: x^2 - 1.4142x + 0.5 = 0\n"
     "x^2 - 1.4142x + 0.5 = 0 | *5000\n"
     "5000x^2 - 7071x + 2500 = 0\n"
     "a = 5000, b = -7071, c = 2500\n"
     "\n"
     "delta = b^2 - 4ac = (-7071)^2 - 4*5000*2500 = 49999041 - 50000000 = "
     "-959\n"
     "delta < 0, wiec rownanie nie ma rozwiazan rzeczywistych.\n"
     "\n"
     "Odpowiedz: brak rozwiazan\n"
     "\n"
     "Dla funkcji y = x^2 - 1.4142x + 0.5: a = 1, b = -1.4142, c = 0.5\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = 1.4142/(2*1) = 0.7071\n"
     "q = f(p) = f(0.7071) = 0.7071^2 - 1.4142*0.7071 + 0.5 = 9.59*10^(-6)\n"
     "W = (0.7071, 9.59*10^(-6))\n"
     "Postac kanoniczna: y = (x - 0.7071)^2 + 9.59*10^(-6)\n"
     "Postac iloczynowa: nie istnieje, bo rownanie nie ma rozwiazan "
     "rzeczywistych\n"},
    // A coefficient in place as typed, the values computed as powers of ten.
    {"typed_decimal_in_place",
     {"--steps", "1", "0", "-0.000001"},
     "",
     "Rownanie: x^2 - 0.000001 = 0\n"
     "a = 1, b = 0, c = -0.000001\n"
     "\n"
     "x^2 = 10^(-6)\n"
     "x = -0.001 v x = 0.001\n"
     "Wzory Viete'a: x1 + x2 = -b/a = 0/1 = 0, x1*x2 = c/a = -0.000001/1 = "
     "-10^(-6)\n"
     "\n"
     "Odpowiedz: x = -0.001 v x = 0.001\n"
     "\n"
     "Wierzcholek paraboli: W = (p, q)\n"
     "p = -b/(2a) = 0/(2*1) = 0\n"
     "q = f(p) = f(0) = 0^2 - 0.000001 = -10^(-6)\n"
     "W = (0, -10^(-6))\n"
     "Postac kanoniczna: y = x^2 - 10^(-6)\n"
     "Postac iloczynowa: y = (x + 0.001)(x - 0.001)\n"},
};

// Holds no state of its own; it only ties the rows of transcripts to the test below.
class StepsTranscript : public testing::TestWithParam<Transcript> {};

TEST_P(StepsTranscript, WritesExactBytes) {
  const Transcript &t = GetParam();
  const Outcome outcome =
      run_quadratic(t.input, {}, Stdout::captured, t.arguments);
  EXPECT_EQ(outcome.out, t.out);
  // The bool compares as 0 or 1, so a row expects status 1 exactly when its name contains "error".
  // Renaming a row can therefore change what it tests.
  EXPECT_EQ(outcome.exit_status, t.name.find("error") != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepsTranscript, testing::ValuesIn(transcripts),
                         [](const testing::TestParamInfo<Transcript> &info) {
                           // The name becomes the last part of the test's full name, so a single
                           // row can be picked with a gtest filter.
                           return info.param.name;
                         });

// ---- a = 0: the linear equation solved after the refusal.

mpq_class fraction(long p, long q = 1) {
  // q must not be zero. The constructor stores p and q as given, without reducing them.
  mpq_class x(p, q);
  // GMP's rational arithmetic and comparison expect lowest terms with a positive denominator;
  // without this, 2/4 and 1/2 could compare as different.
  x.canonicalize();
  return x;
}

struct Linear {
  // b and c go to the program exactly as spelt here, so a row can test the spelling as well as the
  // number: "4/6" and "2/3" are separate rows with the same solution.
  std::string name, b, c; // as typed
  // The same two numbers written by hand as exact values, for the reader of the solution. They
  // must agree with the texts, as "-2/6" does with fraction(-1, 3), or a right solution is
  // reported as wrong.
  mpq_class b_value, c_value;
  // Starts at the line "Rownanie: "; the test puts the refusal and its line break in front.
  std::string solution; // after the refusal
};

// Keeps failures readable, as some rows hold numbers of dozens of digits.
void PrintTo(const Linear &l, std::ostream *os) { *os << l.name; }

// The rows cover the ways the step to x is written. Where 1/b is an integer, the line is
// multiplied by it: b = 0.5 gives "| *2", -1/3 gives "| *(-3)" and -1 gives "| *(-1)". Otherwise
// it is divided by b, a negative one in brackets, as in "| :(-2)". With b = 1 there is nothing to
// divide by, with c = 0 the solution goes straight to x = 0, and with both the equation is its own
// solution. With b = 0 the outcome depends on c alone: an identity for 0, a contradiction for any
// other value.
const std::vector<Linear> linear_equations = {
    {"integers", "2", "1", fraction(2), fraction(1),
     "Rownanie: 2x + 1 = 0\n2x = -1 | :2\nx = -0.5\n\nOdpowiedz: x = -0.5\n"},
    {"integer_root", "4", "-8", fraction(4), fraction(-8),
     "Rownanie: 4x - 8 = 0\n4x = 8 | :4\nx = 2\n\nOdpowiedz: x = 2\n"},
    {"a_third", "3", "1", fraction(3), fraction(1),
     "Rownanie: 3x + 1 = 0\n3x = -1 | :3\nx = -1/3\n\nOdpowiedz: x = -1/3\n"},
    {"negative_divisor", "-2", "1", fraction(-2), fraction(1),
     "Rownanie: -2x + 1 = 0\n-2x = -1 | :(-2)\nx = 0.5\n\n"
     "Odpowiedz: x = 0.5\n"},
    {"minus_x", "-1", "3", fraction(-1), fraction(3),
     "Rownanie: -x + 3 = 0\n-x = -3 | *(-1)\nx = 3\n\nOdpowiedz: x = 3\n"},
    {"fractions", "2/3", "1/2", fraction(2, 3), fraction(1, 2),
     "Rownanie: (2/3)x + 1/2 = 0\n(2/3)x = -1/2 | :(2/3)\nx = -0.75\n\n"
     "Odpowiedz: x = -0.75\n"},
    {"fractions_in_lowest_terms", "4/6", "2/4", fraction(2, 3), fraction(1, 2),
     "Rownanie: (2/3)x + 1/2 = 0\n(2/3)x = -1/2 | :(2/3)\nx = -0.75\n\n"
     "Odpowiedz: x = -0.75\n"},
    {"by_the_inverse", "-1/3", "2", fraction(-1, 3), fraction(2),
     "Rownanie: -(1/3)x + 2 = 0\n-(1/3)x = -2 | *(-3)\nx = 6\n\n"
     "Odpowiedz: x = 6\n"},
    {"decimals", "0.5", "-2", fraction(1, 2), fraction(-2),
     "Rownanie: 0.5x - 2 = 0\n0.5x = 2 | *2\nx = 4\n\nOdpowiedz: x = 4\n"},
    {"decimal_root", "1.5", "-0.3", fraction(3, 2), fraction(-3, 10),
     "Rownanie: 1.5x - 0.3 = 0\n1.5x = 0.3 | :1.5\nx = 0.2\n\n"
     "Odpowiedz: x = 0.2\n"},
    {"negative_decimal", "-0.5", "1", fraction(-1, 2), fraction(1),
     "Rownanie: -0.5x + 1 = 0\n-0.5x = -1 | *(-2)\nx = 2\n\n"
     "Odpowiedz: x = 2\n"},
    {"decimals_with_a_fraction_root", "0.3", "1", fraction(3, 10), fraction(1),
     "Rownanie: 0.3x + 1 = 0\n0.3x = -1 | :0.3\nx = -10/3\n\n"
     "Odpowiedz: x = -10/3\n"},
    {"small_decimal_root", "-4", "0.001", fraction(-4), fraction(1, 1000),
     "Rownanie: -4x + 0.001 = 0\n-4x = -0.001 | :(-4)\nx = 0.00025\n\n"
     "Odpowiedz: x = 0.00025\n"},
    // A coefficient in place as typed, where %g would write 1e-05; the
    // root computed as a power of ten.
    {"typed_in_place_root_as_a_power", "1", "-0.00001", fraction(1),
     fraction(-1, 100000),
     "Rownanie: x - 0.00001 = 0\nx = 10^(-5)\n\nOdpowiedz: x = 10^(-5)\n"},
    {"typed_in_place_divisor", "3e-9", "1", fraction(3, 1000000000),
     fraction(1),
     "Rownanie: 0.000000003x + 1 = 0\n0.000000003x = -1 | :0.000000003\n"
     "x = -1000000000/3\n\nOdpowiedz: x = -1000000000/3\n"},
    // Too many places to be typed in place: powers of ten.
    {"tiny", "3e-13", "1", fraction(3) / mpq_class(mpz_class("10000000000000")),
     fraction(1),
     "Rownanie: (3*10^(-13))x + 1 = 0\n(3*10^(-13))x = -1 | :(3*10^(-13))\n"
     "x = -10000000000000/3\n\nOdpowiedz: x = -10000000000000/3\n"},
    {"tiny_by_the_inverse", "1e-20", "-1e-30",
     1 / mpq_class(mpz_class("100000000000000000000")),
     -1 / mpq_class(mpz_class("1000000000000000000000000000000")),
     "Rownanie: (10^(-20))x - 10^(-30) = 0\n"
     "(10^(-20))x = 10^(-30) | *100000000000000000000\nx = 10^(-10)\n\n"
     "Odpowiedz: x = 10^(-10)\n"},
    {"huge", "2e20", "3", mpq_class(mpz_class("200000000000000000000")),
     fraction(3),
     "Rownanie: 200000000000000000000x + 3 = 0\n"
     "200000000000000000000x = -3 | :200000000000000000000\n"
     "x = -1.5*10^(-20)\n\nOdpowiedz: x = -1.5*10^(-20)\n"},
    // Decimals in the lines of b and c, the root's a fraction of its own.
    {"decimal_b_fraction_root", "0.3", "-0.00001", fraction(3, 10),
     fraction(-1, 100000),
     "Rownanie: 0.3x - 0.00001 = 0\n0.3x = 0.00001 | :0.3\nx = 1/30000\n\n"
     "Odpowiedz: x = 1/30000\n"},
    // A fraction without a short decimal puts the decimal beside it in
    // fractions, in the line of both.
    {"decimal_beside_a_fraction", "1.5", "1/3", fraction(3, 2), fraction(1, 3),
     "Rownanie: (3/2)x + 1/3 = 0\n(3/2)x = -1/3 | :(3/2)\nx = -2/9\n\n"
     "Odpowiedz: x = -2/9\n"},
    {"large", "100000000000000000000000", "1",
     mpq_class(mpz_class("100000000000000000000000")), fraction(1),
     "Rownanie: 100000000000000000000000x + 1 = 0\n"
     "100000000000000000000000x = -1 | :100000000000000000000000\n"
     "x = -10^(-23)\n\n"
     "Odpowiedz: x = -10^(-23)\n"},
    {"b_is_one", "1", "3", fraction(1), fraction(3),
     "Rownanie: x + 3 = 0\nx = -3\n\nOdpowiedz: x = -3\n"},
    {"c_is_zero", "2", "0", fraction(2), fraction(0),
     "Rownanie: 2x = 0\nx = 0\n\nOdpowiedz: x = 0\n"},
    {"c_is_zero_decimal_b", "-0.5", "0", fraction(-1, 2), fraction(0),
     "Rownanie: -0.5x = 0\nx = 0\n\nOdpowiedz: x = 0\n"},
    {"x_is_zero", "1", "0", fraction(1), fraction(0),
     "Rownanie: x = 0\n\nOdpowiedz: x = 0\n"},
    {"identity", "0", "0", fraction(0), fraction(0),
     "Rownanie: 0 = 0\n"
     "Zdanie prawdziwe dla kazdego x, wiec rownanie jest tozsamosciowe.\n\n"
     "Odpowiedz: kazda liczba rzeczywista jest rozwiazaniem\n"},
    {"contradiction", "0", "5", fraction(0), fraction(5),
     "Rownanie: 5 = 0\nZdanie falszywe, wiec rownanie jest sprzeczne.\n\n"
     "Odpowiedz: brak rozwiazan\n"},
    {"contradiction_of_a_tiny_decimal", "0", "3e-13", fraction(0),
     fraction(3) / mpq_class(mpz_class("10000000000000")),
     "Rownanie: 3*10^(-13) = 0\nZdanie falszywe, wiec rownanie jest "
     "sprzeczne.\n\nOdpowiedz: brak rozwiazan\n"},
    {"contradiction_of_a_fraction", "0", "-2/6", fraction(0), fraction(-1, 3),
     "Rownanie: -1/3 = 0\nZdanie falszywe, wiec rownanie jest sprzeczne.\n\n"
     "Odpowiedz: brak rozwiazan\n"},
};

// Stateless; each row of linear_equations is run twice by the test below, once with --steps and
// once with --exact.
class LinearSteps : public testing::TestWithParam<Linear> {};

// Byte for byte, and read back; without --steps the refusal alone.
TEST_P(LinearSteps, SolveTheEquationAfterTheRefusal) {
  const Linear &l = GetParam();
  // a is fixed at 0, which is what brings the refusal and then the linear equation. The "--" ends
  // the options, so that a coefficient such as "-0.00001" is not taken for one.
  const Outcome solution =
      run_quadratic("", {}, Stdout::captured, {"--steps", "--", "0", l.b, l.c});
  // A refusal counts as an answer, not as an error, so the status stays 0 even for a
  // contradiction.
  EXPECT_EQ(solution.exit_status, 0);
  EXPECT_EQ(solution.out, not_quadratic + "\n" + l.solution);
  std::vector<std::string> lines = split(solution.out, "\n");
  // An assertion that ends the test, because the next step drops this line: were it something
  // else, the reader would be given a solution with the wrong line missing.
  ASSERT_EQ(lines[0], not_quadratic);
  lines.erase(lines.begin());
  // The reader reports through this one string, which every check in the program shares. It has to
  // be emptied before each check and read straight after, or a message left by one equation would
  // be charged to the next. Empty after the check means that nothing was found wrong.
  solution_reader::failure.clear();
  // The exact comparison above shows that the text is the expected one; this shows that the
  // expected text is itself true, as its equalities are evaluated from b_value and c_value. A
  // mistake typed into the table is caught here.
  solution_reader::check_linear_solution(lines, l.b_value, l.c_value);
  EXPECT_EQ(solution_reader::failure, "");
  // The same equation with --exact in place of --steps: the linear solution belongs to --steps
  // alone, so nothing may follow the refusal.
  const Outcome refusal =
      run_quadratic("", {}, Stdout::captured, {"--exact", "--", "0", l.b, l.c});
  EXPECT_EQ(refusal.exit_status, 0);
  EXPECT_EQ(refusal.out, not_quadratic + "\n");
}

INSTANTIATE_TEST_SUITE_P(Steps, LinearSteps,
                         testing::ValuesIn(linear_equations),
                         [](const testing::TestParamInfo<Linear> &info) {
                           return info.param.name;
                         });

// ---- The generated equations.

struct Typed {
  // Goes to the program as it stands, so it need not be in lowest terms: "6/4" is kept beside the
  // value 3/2.
  std::string text; // as typed
  mpq_class value;
};

// A coefficient typed as an integer, a decimal or a fraction.
Typed coefficient(std::mt19937_64 &random, bool may_be_zero) {
  // Draws again until the value is allowed. Each draw moves the generator on, so adding, dropping
  // or reordering one changes all the equations generated after it.
  for (;;) {
    const int kind = static_cast<int>(random() % 3);
    // From -20 to 20. The cast comes before the subtraction because random() is unsigned: a
    // remainder of 5 must give -15, not wrap round to a huge number.
    const long numerator = static_cast<long>(random() % 41) - 20;
    // Comes before the kind is looked at, so a zero numerator is drawn again for a decimal too,
    // although a decimal takes its value from the tenths drawn later.
    if (numerator == 0 && !may_be_zero)
      continue;
    if (kind == 0)
      return {std::to_string(numerator), numerator};
    if (kind == 1) {
      // From -150 to 150 tenths, that is from -15.0 to 15.0 with one decimal place.
      const long tenths = static_cast<long>(random() % 301) - 150;
      if (tenths == 0 && !may_be_zero)
        continue;
      // Built from the magnitude, with the sign added at the return. For -7 tenths this gives "0"
      // and "7", hence "-0.7"; dividing -7 itself would give 0, losing the sign before the point,
      // and a remainder of -7 after it. Zero, where it is allowed, is typed as "0.0".
      std::string text = std::to_string(std::labs(tenths) / 10) + "." +
                         std::to_string(std::labs(tenths) % 10);
      mpq_class value(tenths, 10);
      value.canonicalize();
      return {(tenths < 0 ? "-" : "") + text, value};
    }
    // From 1 to 12, never zero. The text keeps the fraction as drawn, so forms such as "5/1",
    // "6/3" and "0/7" are typed too, and the program has to reduce them itself.
    const long denominator = 1 + static_cast<long>(random() % 12);
    mpq_class value(numerator, denominator);
    // Only the value is reduced: a draw of 6 and 4 is typed as "6/4" and checked against 3/2.
    value.canonicalize();
    return {std::to_string(numerator) + "/" + std::to_string(denominator),
            value};
  }
}

struct Equation {
  // For a quadratic equation a must be nonzero, as generated() sees to; the linear tests put {"0",
  // 0} there on purpose.
  Typed a, b, c;
};

// Of every form: complete, without b, without c, with neither; roots
// rational by construction, square factors under the root, negative a.
std::vector<Equation> generated(int count) {
  // A fixed seed makes each run test the same equations, so a failure can be repeated. The
  // standard fixes this engine's output, and the draws use % rather than the library's
  // distributions, whose results may differ from one implementation to another.
  std::mt19937_64 random{20261217};
  std::vector<Equation> all;
  for (int i = 0; i < count; ++i) {
    // Elements in braces are evaluated from left to right, so a, b and c take their draws in that
    // order with any compiler; as arguments in round brackets they could come in any order. Only a
    // is kept from being zero.
    Equation e{coefficient(random, false), coefficient(random, true),
               coefficient(random, true)};
    // Every sixth equation is of the same form, and i % 6 == 0 keeps the three coefficients as
    // drawn. The forms below overwrite coefficients already drawn, so those draws are spent in
    // every case.
    switch (i % 6) {
    case 1:
      e.b = {"0", 0};
      break;
    case 2:
      e.c = {"0", 0};
      break;
    case 3:
      e.b = e.c = {"0", 0};
      break;
    // The roots r and s are chosen first and the coefficients multiplied out from them. With a =
    // 2, r = 1, s = -3: b = -2*(1 - 3) = 4 and c = 2*1*(-3) = -6, so 2x^2 + 4x - 6 = 0 has the
    // roots 1 and -3. When r equals s the root is double.
    case 4: { // a(x - r)(x - s), typed as integers
      const long r = static_cast<long>(random() % 21) - 10,
                 s = static_cast<long>(random() % 21) - 10;
      // From -4 to 4, so that negative leading coefficients come up as well.
      const long a = static_cast<long>(random() % 9) - 4;
      // Leaves the switch, not the loop: the equation is kept with the coefficients first drawn,
      // so the count stays whole and a stays nonzero.
      if (a == 0)
        break;
      e.a = {std::to_string(a), a};
      e.b = {std::to_string(-a * (r + s)), -a * (r + s)};
      e.c = {std::to_string(a * r * s), a * r * s};
      break;
    }
    // Takes b = 2f and c = f^2 - 2f^2 = -f^2, so delta = 4f^2 + 4f^2 = 8f^2, never a perfect
    // square. With f = 3: x^2 + 6x - 9 = 0, delta = 36 + 36 = 72 = 36*2, sqrt(delta) = 6*sqrt(2),
    // and the roots are -3 - 3*sqrt(2) and -3 + 3*sqrt(2). The factor has to be taken out of the
    // root and then cancelled with the 2 below.
    case 5: { // b^2 - 4ac with a square factor
      // From 2 to 6; with 1 there would be no factor common to b and the root beyond the 2 that
      // cancels in each of these equations.
      const long f = 2 + static_cast<long>(random() % 5);
      e.a = {"1", 1};
      e.b = {std::to_string(2 * f), 2 * f};
      e.c = {std::to_string(f * f - f * f * 2), f * f - f * f * 2};
      break;
    }
    }
    all.push_back(e);
  }
  return all;
}

// One equation to a line, in the order of the vector. The checks rely on that order, as they match
// the program's output to the equations by position.
std::string batch_of(const std::vector<Equation> &equations) {
  std::string text;
  for (const Equation &e : equations)
    text += e.a.text + " " + e.b.text + " " + e.c.text + "\n";
  return text;
}

// An exact integer, where a double would be rounded for larger exponents. The exponent is
// unsigned, so callers write a negative power as a denominator.
mpz_class pow_of_ten(unsigned long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

// Each equation's solution, read back line by line.
void check_generated(bool complex, int digits) {
  // A shorter list is the beginning of the longer one, as the seed is the same, and 100 equations
  // still go through each of the six forms many times.
  const std::vector<Equation> equations =
      generated(runs_are_slow() ? 100 : 3000);
  const std::string input = batch_of(equations);
  std::vector<std::string> options = {"--batch", "--digits",
                                      std::to_string(digits)};
  // Added before either run, so that both look for roots over the same numbers; with it in only
  // one of them, the answer lines would differ wherever delta is negative.
  if (complex)
    options.push_back("--complex");
  // The lambda adds --exact to a copy, so that options stays free of it for the run with --steps.
  // Both runs read the same input, which is what lets answer i be held against solution i.
  const Outcome answers = run_quadratic(input, {}, Stdout::captured, [&] {
    std::vector<std::string> exact = options;
    exact.push_back("--exact");
    return exact;
  }());
  options.push_back("--steps");
  const Outcome solutions = run_quadratic(input, {}, Stdout::captured, options);
  // Ends this function only, which has to return void for it. The program's error output goes into
  // the message, as the status alone would not say which input it stumbled on.
  ASSERT_EQ(solutions.exit_status, 0) << solutions.err;
  ASSERT_EQ(answers.exit_status, 0) << answers.err;
  const std::vector<std::string> answer_lines = split(answers.out, "\n");
  std::vector<std::vector<std::string>> blocks;
  // A block opens at "Rownanie: " and takes every line up to the next one, blank lines included;
  // anything before the first is passed over. No refusal comes between them, since a is nonzero in
  // every generated equation.
  for (const std::string &line : split(solutions.out, "\n")) {
    if (starts_with(line, "Rownanie: "))
      blocks.emplace_back();
    if (!blocks.empty())
      blocks.back().push_back(line);
  }
  // Checked before the loop because blocks is indexed by the equation's number: one solution too
  // few would run past the end, and one split in two would shift all that follow.
  ASSERT_EQ(blocks.size(), equations.size());
  for (std::size_t i = 0; i < equations.size(); ++i) {
    // Adds the coefficients as typed to any failure below, so the equation can be run by hand.
    SCOPED_TRACE(equations[i].a.text + " " + equations[i].b.text + " " +
                 equations[i].c.text);
    solution_reader::failure.clear();
    solution_reader::check_solution(blocks[i], equations[i].a.value,
                                    equations[i].b.value, equations[i].c.value,
                                    answer_lines[i], digits);
    // Stops at the first equation that fails, so that one fault shared by many does not print
    // thousands of messages.
    ASSERT_EQ(solution_reader::failure, "");
  }
}

// Coefficients at the limits of what is read exactly: 100 digits, the
// first of a weight near 10^-1000 or 10^1000, as fractions of such. The
// solutions are long, and hold.
TEST(StepsOfGeneratedEquations, HoldAtTheLimits) {
  // The digits 9 and 7 cancel to 9/7, so large is exactly 9*10^1999/7, about 1.29*10^1999. Typed,
  // it is a fraction of two long decimals; in lowest terms it has a numerator of 2000 digits over
  // 7.
  const std::string nines(100, '9'), sevens(100, '7');
  const std::string large = nines + "e900/" + sevens + "e-1099";
  // The two parts of large exchanged, so exactly its inverse. The checks lean on this when they
  // take 1/large_value for it.
  const std::string small = sevens + "e-1099/" + nines + "e900";
  // The divisor is not canonicalised and need not be: a number ending in 7 has no factor 2 or 5 in
  // common with a power of ten, so it is in lowest terms already. The division then gives a result
  // in lowest terms.
  const mpq_class large_value = mpq_class(mpz_class(nines) * pow_of_ten(900)) /
                                mpq_class(mpz_class(sevens), pow_of_ten(1099));
  // Two complete equations, one without b and one without c. The third, with a = c = large, has
  // the roots -i and i, hence --complex below. The last has 0 and -large/small = -(81/49)*10^3998
  // for its roots.
  for (const auto &[a, b, c] :
       {std::array<std::string, 3>{large, small, "-" + large},
        std::array<std::string, 3>{small, large, small},
        std::array<std::string, 3>{large, "0", large},
        std::array<std::string, 3>{small, large, "0"}}) {
    SCOPED_TRACE(a + " " + b + " " + c);
    // Finds the exact value by comparing texts, so that neither the program's reading nor the
    // test's own reader has a say in it. Any text other than "0", large and small is taken for the
    // negative of large; a new text in the list needs a branch of its own.
    const auto value = [&](const std::string &text) {
      // Each branch is made an mpq_class because GMP's operators return expression objects of
      // different types, which the conditional could not join and which refer to their operands
      // instead of holding a result.
      return text == "0"     ? mpq_class(0)
             : text == large ? large_value
             : text == small ? mpq_class(1 / large_value)
                             : mpq_class(-large_value);
    };
    const Outcome solution = run_quadratic(
        "", {}, Stdout::captured, {"--steps", "--complex", "--", a, b, c});
    const Outcome answer = run_quadratic(
        "", {}, Stdout::captured, {"--exact", "--complex", "--", a, b, c});
    ASSERT_EQ(solution.exit_status, 0) << solution.err;
    solution_reader::failure.clear();
    // The answer loses its final line break, to be a single line like those check_generated()
    // takes from split(). The 6 is the number of significant digits written without --digits, as
    // in the transcripts: sqrt(10)/2 ~ 1.58114.
    solution_reader::check_solution(
        split(solution.out, "\n"), value(a), value(b), value(c),
        answer.out.substr(0, answer.out.size() - 1), 6);
    // Lets the loop go on, so that each of the four forms reports for itself.
    EXPECT_EQ(solution_reader::failure, "");
  }
}

// A coefficient of up to two digits times a power of ten far below 1 or
// far above it, "-47e-13".
Typed scaled_coefficient(std::mt19937_64 &random) {
  // From 1 to 99, never zero, so an equation built from two of these always has b nonzero and a
  // single root.
  const long digits = 1 + static_cast<long>(random() % 99);
  // From -25 to 25, which takes in the values written in place as well as those written as powers
  // of ten.
  const int exponent = static_cast<int>(random() % 51) - 25;
  const bool negative = random() % 2 == 0;
  // A negative power goes below the line, as pow_of_ten() takes no negative exponent: 47e-13 is 47
  // over 10^13.
  mpq_class value = exponent < 0
                        ? mpq_class(mpz_class(digits), pow_of_ten(-exponent))
                        : mpq_class(mpz_class(digits) * pow_of_ten(exponent));
  // Needed where the digits share a factor with the power: 20e-3 is stored as 20/1000 and becomes
  // 1/50.
  value.canonicalize();
  return {(negative ? "-" : "") + std::to_string(digits) + "e" +
              std::to_string(exponent),
          negative ? -value : value};
}

// a = 0, of every form: b and c of each kind, b = 1, c = 0, b = 0, and
// both far below 1 or far above it.
TEST(StepsOfGeneratedEquations, LinearOnesHold) {
  // A generator of its own, so changes to generated() leave these equations as they are.
  std::mt19937_64 random{20261231};
  std::vector<Equation> equations;
  for (int i = 0; i < (runs_are_slow() ? 100 : 3000); ++i) {
    // b may be zero here, unlike a in generated(), so an identity or a contradiction can come up
    // in any group that keeps its drawn b.
    Equation e{{"0", 0}, coefficient(random, true), coefficient(random, true)};
    if (i % 5 == 1)
      e.b = {"1", 1};
    if (i % 5 == 2)
      e.c = {"0", 0};
    // With b = 0 there is no x left: the solution is a contradiction, or an identity when the c
    // drawn is zero too.
    if (i % 5 == 3)
      e.b = {"0", 0};
    // Replaces the whole equation, after the two ordinary coefficients have been drawn and
    // dropped. Equations with i % 5 == 0 match none of these conditions and stay as drawn.
    if (i % 5 == 4)
      e = {{"0", 0}, scaled_coefficient(random), scaled_coefficient(random)};
    equations.push_back(e);
  }
  // A single run is enough: with a = 0 there are no roots of --exact to compare with, only the
  // refusal.
  const Outcome solutions = run_quadratic(
      batch_of(equations), {}, Stdout::captured, {"--batch", "--steps"});
  ASSERT_EQ(solutions.exit_status, 0) << solutions.err;
  // Each the refusal, the solution and the batch's blank line.
  std::vector<std::vector<std::string>> blocks;
  for (const std::string &line : split(solutions.out, "\n")) {
    // The refusal opens a block but is not put into it, so each block starts at "Rownanie: ", as
    // check_linear_solution() is given it elsewhere. The whole line is compared, not its
    // beginning.
    if (line == not_quadratic)
      blocks.emplace_back();
    else if (!blocks.empty())
      blocks.back().push_back(line);
  }
  // Shows that every equation was refused once and only once, before the blocks are matched to the
  // equations by index.
  ASSERT_EQ(blocks.size(), equations.size());
  for (std::size_t i = 0; i < equations.size(); ++i) {
    SCOPED_TRACE("0 " + equations[i].b.text + " " + equations[i].c.text);
    // Each block ends at the batch's blank line, which split() gives as
    // the end of the answer's line; the last one at the output's end, too.
    std::vector<std::string> &lines = blocks[i];
    // An inner block ends with the answer and one empty string. The last one ends with the answer
    // and two, the second standing for what follows the output's final line break; it is dropped
    // so that all blocks have the same shape.
    if (i + 1 == blocks.size()) {
      // Makes sure that only an empty string is dropped, never a line of the solution.
      ASSERT_EQ(lines.back(), "");
      lines.pop_back();
    }
    solution_reader::failure.clear();
    solution_reader::check_linear_solution(lines, equations[i].b.value,
                                           equations[i].c.value);
    ASSERT_EQ(solution_reader::failure, "");
  }
}

// a = 0, b and c at the limits of what is read exactly: thousands of
// digits, in lowest terms.
TEST(StepsOfGeneratedEquations, LinearOnesHoldAtTheLimits) {
  const std::string nines(100, '9'), sevens(100, '7');
  const std::string large = nines + "e900/" + sevens + "e-1099";
  const std::string small = sevens + "e-1099/" + nines + "e900";
  const mpq_class large_value = mpq_class(mpz_class(nines) * pow_of_ten(900)) /
                                mpq_class(mpz_class(sevens), pow_of_ten(1099));
  // The first element names the tuple type and the others are converted to it. The first equation
  // has the root -small/large = -(49/81)*10^(-3998), the second large/small = (81/49)*10^3998, and
  // the third, with b = 0, is a contradiction whose only number is large.
  for (const auto &[b, c, b_value, c_value] :
       {std::tuple<std::string, std::string, mpq_class, mpq_class>{
            large, small, large_value, 1 / large_value},
        {small, "-" + large, 1 / large_value, -large_value},
        {"0", large, 0, large_value}}) {
    SCOPED_TRACE(b + " " + c);
    const Outcome solution =
        run_quadratic("", {}, Stdout::captured, {"--steps", "--", "0", b, c});
    ASSERT_EQ(solution.exit_status, 0) << solution.err;
    std::vector<std::string> lines = split(solution.out, "\n");
    // The same steps as in the table's test: the refusal is confirmed, then removed, so that the
    // reader starts at the equation itself.
    ASSERT_EQ(lines[0], not_quadratic);
    lines.erase(lines.begin());
    solution_reader::failure.clear();
    solution_reader::check_linear_solution(lines, b_value, c_value);
    EXPECT_EQ(solution_reader::failure, "");
  }
}

// Coefficients whose values, or values found from them, are decimals
// far below 1 or far above it, which the solution writes as powers of ten
// or in place; real and complex.
TEST(StepsOfGeneratedEquations, HoldWithPowersOfTen) {
  // Each equation is solved with three numbers of digits, over the real and the complex numbers.
  // With 1, 0, -1e-20 the roots are -10^(-10) and 10^(-10); with 1, 0, 1e-12 they are imaginary,
  // so the real run has none. With 610367, -285975000, -0.0000050881 one root is about 468.53 and
  // the other about -1.8*10^(-14), so -b and sqrt(delta) agree in nearly all their leading digits.
  for (const auto &[a, b, c] : {
           std::array<std::string, 3>{"1", "-1.4142", "0.5"},
           std::array<std::string, 3>{"1", "0", "-1e-20"},
           std::array<std::string, 3>{"1", "0", "1e-12"},
           std::array<std::string, 3>{"1e-30", "1", "1"},
           std::array<std::string, 3>{"3e-7", "2e-6", "-5e-7"},
           std::array<std::string, 3>{"1", "-0.00002", "0"},
           std::array<std::string, 3>{"610367", "-285975000", "-0.0000050881"},
           std::array<std::string, 3>{"2.5e15", "1e8", "4e-3"},
       })
    for (const std::string digits : {"1", "6", "30"})
      for (const bool complex : {false, true}) {
        SCOPED_TRACE(a + " " + b + " " + c + " --digits " + digits +
                     (complex ? " --complex" : ""));
        // --steps has to stay the first element: the second run is made by overwriting options[0].
        std::vector<std::string> options = {"--steps", "--digits", digits};
        if (complex)
          options.push_back("--complex");
        for (const std::string &coefficient : {a, b, c})
          options.push_back(coefficient);
        const Outcome solution =
            run_quadratic("", {}, Stdout::captured, options);
        // Everything else is left as it was, so both runs share the digits, --complex and the
        // coefficients.
        options[0] = "--exact";
        const Outcome answer = run_quadratic("", {}, Stdout::captured, options);
        ASSERT_EQ(solution.exit_status, 0) << solution.err;
        // The test's own reader turns the typed text into an exact rational, so that "1e-30" or
        // "-0.00002" is not rounded through a double and no table of values is needed beside the
        // list.
        const auto value = [](const std::string &text) {
          return solution_reader::rational_part(
              solution_reader::constant_value(solution_reader::read(text)));
        };
        solution_reader::failure.clear();
        // The digits asked of the program are passed on as a number, since the values after " ~ "
        // are to be rounded to that many.
        solution_reader::check_solution(
            split(solution.out, "\n"), value(a), value(b), value(c),
            answer.out.substr(0, answer.out.size() - 1), std::stoi(digits));
        EXPECT_EQ(solution_reader::failure, "");
      }
}

// Real roots only, with six digits: an equation with a negative delta has to end without
// solutions.
TEST(StepsOfGeneratedEquations, AreEqualitiesThatHold) {
  check_generated(false, 6);
}

// The same equations as above, with the complex roots written out and 15 digits asked for, so the
// rounding is checked at a second length too.
TEST(StepsOfGeneratedEquations, AreEqualitiesThatHoldWithComplexRoots) {
  check_generated(true, 15);
}

} // namespace
