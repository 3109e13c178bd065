// The whole dialogue, seen from outside: standard input in; standard
// output, standard error and the exit status out, compared byte for byte.

#include "support/child_process.h"
#include "support/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One run of the program: what goes in and what must come out. The helpers below and a few table
// entries fill it by position in braces, so the order of the members matters: a new one belongs at
// the end, or each such list has to change. A list may stop early, and what it leaves out takes
// its default: no path, which means `input` is used, and no arguments.
struct Dialogue {
  // Becomes the last part of the test's name, so googletest needs it to be unique in the whole
  // table, not empty, and made of letters, digits and underscores alone. The wrappers accurate()
  // and with() put a prefix before it, which is why "two_roots" can appear both plain and
  // accurate.
  std::string name;
  // Kept as a std::string with its own length, so a zero byte can be part of the input: nul_byte
  // passes the length 4 explicitly, as a plain literal would end at the zero.
  std::string input;
  // The full text, prompts included. What is typed is not echoed, so the prompts of a dialogue run
  // together: after the opening, the answer to "1\n-3\n2\n" is "b=c=x1 = 1 v x2 = 2\n".
  std::string out;
  std::string err;
  // The table uses three values: 0 for an answered run, a refused zero `a` included; 1 when a
  // coefficient, a batch line or the input itself could not be read; 2 when the command line is
  // refused.
  int exit_status;
  // Unset and empty are different cases: without a value the variable is removed, while "" sets it
  // to an empty text. The table expects three exponent digits for both and for "3", and two for
  // "2", "0" and "1x".
  std::optional<std::string> exponent_digits;
  // When this is set, the test takes another route that passes the path and the arguments alone,
  // so neither `input` nor `exponent_digits` has an effect on that case.
  const char *input_path = nullptr; // read instead of `input` when set
  // The words after the program's name, in order. The order counts: a value follows its option, as
  // in "--digits" "9", and what stands after "--" is taken as a coefficient.
  std::vector<std::string> arguments = {};
};

// b and c are asked for, and the run ends with `result`.
Dialogue solved(std::string name, std::string input, std::string result,
                std::optional<std::string> exponent_digits = {}) {
  // The result brings its own line end, because not each one has it: in the dialogue "brak
  // rozwiazan" ends without a newline, while the roots end with one. Adding "\n" here would break
  // the cases without a real root.
  return {name, input, opening + "b=c=" + result, "", 0, exponent_digits};
}

// The run that ends at `a`, when its value is zero in the arithmetic used. That covers more than a
// typed 0: "1e-50" is too small for single precision and becomes 0, and "0x1p3" is read in the
// dialogue as the 0 before the x.
Dialogue refused(std::string name, std::string input) {
  // No "b=" or "c=" is expected, so a program that went on asking after a zero `a` would fail
  // here. The refusal counts as an answer: nothing on standard error and status 0.
  return {name, input, opening + not_quadratic, "", 0, {}};
}

// The run stops at the coefficient that cannot be read.
Dialogue unreadable(std::string name, std::string input, char coefficient,
                    std::string (*error_for)(char)) {
  // The same letter chooses the prompts and the message, so the two cannot disagree. For 'b' the
  // output must stop at b's prompt and the error must name b. `error_for` is one of the functions
  // `missing`, `not_a_number` and `out_of_range`; a case with more text after the message, such as
  // decimal_comma, is written out in full instead.
  return {name, input, asked_up_to(coefficient), error_for(coefficient), 1, {}};
}

// Standard input that fails when read.
Dialogue unreadable_input(std::string name, const char *path) {
  // The first read already fails, so the run cannot get past `a`. The table uses "/" as the path:
  // a directory can be opened for reading, but read() on it fails, which must be told apart from
  // input that is merely empty and gives the `missing` message.
  return {name, "", asked_up_to('a'), read_error, 1, {}, path};
}

// The same dialogue with the correctly rounded roots.
Dialogue accurate(Dialogue dialogue) {
  // The argument is a copy, so the original case stays as it was. The prefix keeps the names apart
  // where the same case is in the table in both arithmetics, as with "two_roots", "double_root"
  // and "zero_a".
  dialogue.name = "accurate_" + dialogue.name;
  // Put in front and not at the end, since the arguments may contain "--", after which a word no
  // longer counts as an option; help_after_double_dash_is_a_coefficient shows this with "--help".
  dialogue.arguments.insert(dialogue.arguments.begin(), "--accurate");
  return dialogue;
}

// A run with these arguments that asks for nothing.
Dialogue command_line(std::string name, std::vector<std::string> arguments,
                      std::string out, std::string err, int exit_status) {
  // Such a run should not touch its input, yet it gets an equation that can be solved. A program
  // that slipped into the dialogue would then print prompts and "x1 = 1 v x2 = 2", and the
  // comparison of the output would show it.
  return {name, "1 -3 2\n", out, err, exit_status, {}, nullptr, arguments};
}

// Coefficients as arguments: the answer alone, and nothing read.
Dialogue arguments(std::string name, std::vector<std::string> words,
                   std::string out, int exit_status = 0, std::string err = "") {
  // Unlike in the dialogue, the answer here is a full line for each kind of result, so the cases
  // expect "brak rozwiazan\n" with its newline. For a bad coefficient they give an empty output,
  // status 1 and the same message that the dialogue writes.
  return command_line(name, words, out, err, exit_status);
}

// Arguments that are refused before anything is solved.
Dialogue refused_arguments(std::string name, std::vector<std::string> words,
                           std::string err) {
  // `err` is given without the hint and without a line end; both are added here. Status 2 sets a
  // wrong command line apart from a wrong coefficient, which ends with 1. A case with text after
  // the hint, like unknown_option with its suggestion, uses command_line() directly.
  return command_line(name, words, "", err + " (zobacz: quadratic --help)\n",
                      2);
}

// A batch: `input` is read to its end, a line out for each line in.
Dialogue batch(std::string name, std::string input, std::string out,
               std::string err = "", std::vector<std::string> options = {}) {
  // The option goes before those of the case. When with() wraps the result, its own options come
  // earlier still, for example --hex --accurate --batch.
  options.insert(options.begin(), "--batch");
  return {name, input, out, err, err.empty() ? 0 : 1, {}, nullptr, options};
}

// Compared byte for byte with what --help prints. The literals are joined by the compiler, so a
// line of output ends where "\n" stands and not where a source line ends; several lines are split
// in two here. The limits named in it, 112, 767 and 1000 digits, are also checked by the refusal
// cases in the table, so a change to one has to be made in both places. It must stay above the
// table, which copies it while it is being built.
const std::string help =
    "Uzycie: quadratic [--double] [--accurate] [--complex] [ZAPIS] [A B C]\n"
    "       quadratic [--double] [--accurate] [--complex] [ZAPIS] --batch\n"
    "       quadratic --exact | --steps [--complex] [--digits N] [A B C | "
    "--batch]\n"
    "       quadratic [--steps] [--complex] [--digits N] ROWNANIE\n"
    "       quadratic --help | --version\n"
    "Rozwiazuje rownanie a*x^2 + b*x + c = 0. Bez wspolczynnikow pyta o a, b\n"
    "i c; podane jako A B C wypisuje od razu sam wynik. A, B i C podane jako\n"
    "argumenty lub w --batch moga byc tez szesnastkowe (0x1.8p+1).\n"
    "ROWNANIE to jeden argument zapisany jak w zeszycie, np. \"x^2 - 5x + 6 = "
    "0\",\n"
    "\"(x - 1)(x + 2) = 4\", \"1,5x^2 = 6\": liczy dokladnie, jak --exact, "
    "takze\n"
    "rownania stopnia 1 i 0. Nierownosc (<, <=, >, >=) daje zbior rozwiazan,\n"
    "np. \"x^2 - 5x + 6 > 0\": x e (-inf; 2) u (3; +inf).\n"
    "\n"
    "  --double      liczy w podwojnej precyzji (double) zamiast\n"
    "                pojedynczej (float)\n"
    "  --accurate    pierwiastki dokladne, kazdy zaokraglony raz do\n"
    "                pojedynczej precyzji (z --double: podwojnej)\n"
    "  --exact       wspolczynniki dokladnie tak, jak wpisane (takze ulamki\n"
    "                P/Q), pierwiastki dokladnie, np. (-1 + sqrt(17))/4,\n"
    "                a po ~ ich wartosc z N cyframi (--digits, od 1 do 1000)\n"
    "  --steps       rozwiazanie krok po kroku, jak w szkole: delta, wzory,\n"
    "                odpowiedz, wierzcholek paraboli, postac kanoniczna i\n"
    "                iloczynowa; liczy dokladnie, jak --exact\n"
    "  --complex     pierwiastki zespolone, gdy wyroznik jest ujemny\n"
    "  --plot        po wyniku wykres paraboli ze znakow, najwyzej 79\n"
    "                kolumn i 24 wiersze: krzywa *, pierwiastki o,\n"
    "                wierzcholek W, punkt (0, c) #\n"
    "  --svg PLIK    zapisuje wykres paraboli do pliku PLIK jako obraz SVG;\n"
    "                PLIK -: sam obraz na standardowe wyjscie (z A B C);\n"
    "                nie z --batch\n"
    "  --batch       czyta ze standardowego wejscia rownania, po jednym w\n"
    "                wierszu (a b c albo ROWNANIE ze znakiem =), i wypisuje\n"
    "                wynik kazdego w jednym wierszu\n"
    "  --help        wypisuje ten opis\n"
    "  --version     wypisuje wersje programu\n"
    "\n"
    "ZAPIS pierwiastkow, najwyzej jeden (bez niego: 6 cyfr znaczacych):\n"
    "  --digits N    N cyfr znaczacych, od 1 do 112, z --double do 767\n"
    "                (112 albo 767: kazda liczba dokladnie)\n"
    "  --shortest    najmniej cyfr, ktore wczytane daja z powrotem te sama\n"
    "                liczbe\n"
    "  --hex         zapis szesnastkowy, jak %a w C (0x1.8p+1)\n"
    "\n"
    "Przyklady:\n"
    "  quadratic 1 -5 6\n"
    "  quadratic --complex 1 2 5\n"
    "  quadratic --double --digits 15 1 0 -2\n"
    "  quadratic --exact 1/2 -1 -1\n"
    "  quadratic --steps 1 -5 6\n"
    "  quadratic --plot 1 -2 -3\n"
    "  quadratic x^2-5x+6=0\n"
    "  quadratic --steps 2x(x-3)=8\n";

// The same run with these options before the others.
Dialogue with(std::vector<std::string> options, Dialogue dialogue) {
  // Turns the options into the start of a test name. {"--digits", "9"} gives "digits_9_", and
  // {"--double", "--hex"} gives "double_hex_".
  std::string prefix;
  // Only a leading "--" is cut off, so a value such as "9" goes in whole. compare() looks at no
  // more characters than there are, which makes a text of one character fine too.
  for (const std::string &option : options)
    prefix += option.substr(option.compare(0, 2, "--") == 0 ? 2 : 0) + "_";
  // Covers options written with their value: "--digits=20" is "digits=20_" at this point and
  // becomes "digits_20_". No other character is replaced, so an option with a point or a slash in
  // it, such as a file name, would not give a name that googletest accepts.
  for (char &c : prefix)
    c = c == '=' || c == '-' ? '_' : c;
  // The same options around two cases with the same inner name would give one name twice. That is
  // why the inner names differ by kind, as in "dialogue", "arguments" and "batch", or carry a word
  // about the case.
  dialogue.name = prefix + dialogue.name;
  // Inserted as one block, which keeps the order of the options: "--digits" is still followed by
  // its number. Inserting them one at a time at the front would turn the pair round.
  dialogue.arguments.insert(dialogue.arguments.begin(), options.begin(),
                            options.end());
  return dialogue;
}

// The least subnormal float, 2^-149, with all its digits.
const std::string least_subnormal =
    "1.40129846432481707092372958328991613128026194187651577175706828388979108"
    "268586060148663818836212158203125e-045";

// 2^-1074 equals 5^1074 / 10^1074, and 5^1074 has 751 digits, so this is the whole value. The case
// that uses it asks for 767 digits and still expects these 751, with no zeros added at the end. It
// types 5e-324, which is not this number but is read as the nearest double, and that is this one.
const std::string least_subnormal_double =
    "4.9406564584124654417656879286822137236505980261432476442558568250067550"
    "727020875186529983636163599237979656469544571773092665671035593979639877"
    "479601078187812630071319031140452784581716784898210368871863605699873072"
    "305000638740915356498438731247339727316961514003171538539807412623856559"
    "117102665855668676818703956031062493194527159149245532930545654440112748"
    "012970999954193198940908041656332452475714786901472678015935523861155013"
    "480352649347201937902681071074917033322268447533357208324319360923828934"
    "583680601060115061698097530783422773183292479049825247307763759272478746"
    "560847782037344696995336470179726777175851256605511991315048911014510378"
    "627381672509558373897335989936648099411642057026370902792427675445652290"
    "87538682506419718265533447265625e-324";

// 1 + 2^-24 with zeros that leave its value as it is and make it long. The number itself takes the
// first 26 characters, so the argument case can cut the text to 30000 and lose nothing but zeros.
// With b = -2 and c = 1 the expected answer is x = 1, which comes out only if the number is
// rounded to exactly 1, however long it is.
const std::string long_midpoint =
    "1.000000059604644775390625" + std::string(100000, '0');

// Builds long input and its expected output from one line each, so that the two have matching
// counts. A `count` of 0 gives an empty text. The batch case repeats a 16-byte answer 3000 times,
// which makes 48000 bytes before the refusals begin.
std::string times(const std::string &text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i)
    result += text;
  return result;
}

// The root with the square root subtracted comes first, whatever its size. For 3 1 -2 the
// discriminant is 1 + 24 = 25, so x1 = (-1 - 5)/6 = -1 and x2 = (-1 + 5)/6 = 0.666667. With a =
// -1, b = 3, c = -2 it is 1, and dividing by -2 puts the larger root first: x1 = (-3 - 1)/(-2) =
// 2, x2 = 1. Exponents have three digits unless the environment asks for two. The texts and
// helpers used here must be defined above, since constants in one source file are initialised from
// top to bottom.
const std::vector<Dialogue> dialogues = {
    // Worked results.
    solved("two_roots", "1\n-3\n2\n", "x1 = 1 v x2 = 2\n"),
    solved("negative_a_keeps_subtracted_root_first", "-1\n3\n-2\n",
           "x1 = 2 v x2 = 1\n"),
    solved("half_root", "2\n-7\n3\n", "x1 = 0.5 v x2 = 3\n"),
    solved("six_significant_digits", "3\n1\n-2\n", "x1 = -1 v x2 = 0.666667\n"),
    solved("golden_ratio", "1\n1\n-1\n", "x1 = -1.61803 v x2 = 0.618034\n"),
    solved("small_roots", "1\n0\n-1e-12\n", "x1 = -1e-006 v x2 = 1e-006\n"),
    solved("double_root", "1\n2\n1\n", "x = -1\n"),
    solved("no_real_root", "1\n0\n1\n", "brak rozwiazan"),
    refused("zero_a", "0\n"),

    // Signed zeros and the not-quadratic refusal.
    solved("zero_root_negative_for_positive_a", "1\n0\n0\n", "x = -0\n"),
    solved("zero_root_positive_for_negative_a", "-1\n0\n0\n", "x = 0\n"),
    refused("zero_a_with_point", "0.0\n"),
    refused("negative_zero_a", "-0\n"),
    refused("a_below_single_precision", "1e-50\n"),
    refused("a_read_up_to_hex_prefix", "0x1p3\n"),

    // Reading.
    solved("all_on_one_line", "1 -3 2", "x1 = 1 v x2 = 2\n"),
    solved("tabs", "1\t-3\t2\n", "x1 = 1 v x2 = 2\n"),
    solved("carriage_returns_and_blank_lines", "\r\n1\r\n\r\n-3\r\n2\r\n",
           "x1 = 1 v x2 = 2\n"),
    solved("leading_plus", "+1 +2 +1\n", "x = -1\n"),
    solved("leading_point", ".5 -1.5 1\n", "x1 = 1 v x2 = 2\n"),
    solved("trailing_point", "5. 0 -5.\n", "x1 = -1 v x2 = 1\n"),
    solved("capital_exponent", "1E3 0 -1E3\n", "x1 = -1 v x2 = 1\n"),
    solved("nothing_after_last_number", "1\n2\n1", "x = -1\n"),
    // A number ends where it cannot go on; the rest is the next one.
    solved("second_point_starts_next_number", "1.2.3 1", "brak rozwiazan"),
    solved("sign_starts_next_number", "1-2 1", "x = 1\n"),
    solved("point_without_leading_digit", "-.5 00.5 1", "x1 = 2 v x2 = -1\n"),
    solved("text_after_last_number_unread", "1 2 1.e0x", "x = -1\n"),
    unreadable("second_exponent", "1e5e3 1 1", 'b', not_a_number),
    unreadable("two_signs", "+-3", 'a', not_a_number),

    // Long numbers round as their exact value does. a is 1 + 2^-24, the
    // midpoint between 1 and the next float, so ties to even make it 1
    // and the root double; anything above it makes the discriminant
    // negative.
    solved("long_midpoint_ties_to_even",
           "1.000000059604644775390625" + std::string(10000, '0') + " -2 1",
           "x = 1\n"),
    solved("far_nonzero_digit_rounds_up",
           "1.000000059604644775390625" + std::string(10000, '0') + "1 -2 1",
           "brak rozwiazan"),
    solved("long_number_just_below_midpoint",
           "1.000000059604644775390624" + std::string(10000, '9') + " -2 1",
           "x = 1\n"),
    solved("many_zeros_brought_back_by_exponent",
           "0." + std::string(100000, '0') + "1e100001 -2 1", "x = 1\n"),

    // Coefficients that cannot be read.
    unreadable("no_input", "", 'a', missing),
    unreadable("only_white_space", " \n\t\r\v\f\n", 'a', missing),
    unreadable("input_ends_before_b", "1\n", 'b', missing),
    unreadable("input_ends_before_c", "1\n2\n  \n", 'c', missing),
    unreadable("word_for_a", "abc\n", 'a', not_a_number),
    unreadable("word_for_b", "1\nabc\n", 'b', not_a_number),
    unreadable("lone_minus_for_c", "1 2 -\n", 'c', not_a_number),
    unreadable("lone_point", ".\n", 'a', not_a_number),
    unreadable("exponent_without_digits", "1e\n", 'a', not_a_number),
    unreadable("exponent_without_digits_at_end_of_input", "1 2 1e+", 'c',
               not_a_number),
    {"decimal_comma",
     "2,5\n",
     asked_up_to('b'),
     not_a_number('b') + "uzyj kropki: 2.5\n",
     1,
     {}},
    unreadable("inf", "inf\n", 'a', not_a_number),
    unreadable("nul_byte", std::string("1\n\0\n", 4), 'b', not_a_number),
    unreadable("a_beyond_range", "1e39\n", 'a', out_of_range),
    unreadable("negative_b_beyond_range", "1 -1e39 1\n", 'b', out_of_range),
    unreadable("c_beyond_range", "1 2 " + std::string(40, '9') + "\n", 'c',
               out_of_range),
    unreadable_input("directory_as_input", "/"),

    // The discriminant beyond single precision; the roots are ordinary.
    solved("huge_b", "1 1e20 1\n", "x1 = -1e+020 v x2 = -1e-020\n"),
    solved("huge_negative_b", "1 -1e20 1\n", "x1 = 1e-020 v x2 = 1e+020\n"),
    solved("huge_a_and_c", "1e30 0 -1e30\n", "x1 = -1 v x2 = 1\n"),
    solved("root_itself_beyond_range", "1e-20 1e20 1\n",
           "x1 = -inf v x2 = -1e-020\n"),
    solved("root_beyond_range_for_negative_b", "-1e-20 -1e20 1\n",
           "x1 = 1e-020 v x2 = -inf\n"),
    solved("discriminant_below_range", "1e20 0 1e20\n", "brak rozwiazan"),

    // Intermediates in the extended format, not in single or double.
    solved("extended_not_single", "8 -11453 4245\n",
           "x1 = 0.370744 v x2 = 1431.25\n"),
    solved("extended_not_double", "0.125 -516.125 0\n",
           "x1 = 6.05474e-005 v x2 = 4129\n"),
    solved("extended_not_quadruple_nor_double", "-0.75 -464806 -1767\n",
           "x1 = 6.59774e-005 v x2 = -619741\n"),
    solved("extended_not_quadruple", "15 10799552 1877\n",
           "x1 = -719970 v x2 = 9.48188e-005\n"),
    solved("extended_not_double_large_b", "685 82853368 -7428\n",
           "x1 = -120954 v x2 = -3.63671e-008\n"),

    // The limits of single precision that the manual tells of.
    solved("small_root_lost", "1 -10000 1\n", "x1 = 0 v x2 = 10000\n"),
    solved("zero_root_inexact", "1 -1234567 0\n",
           "x1 = -0.000249278 v x2 = 1.23457e+006\n"),
    solved("double_root_taken_for_none", "1 -1.4 0.49\n", "brak rozwiazan"),
    solved("double_root_taken_for_two", "1 -0.2 0.01\n",
           "x1 = 0.0999772 v x2 = 0.100023\n"),

    // Number text.
    solved("large_exponent", "1 0 -1.52415e12\n",
           "x1 = -1.23456e+006 v x2 = 1.23456e+006\n"),
    solved("two_exponent_digits", "1 0 -1e-12\n", "x1 = -1e-06 v x2 = 1e-06\n",
           "2"),
    solved("two_exponent_digits_from_zero", "1 0 -1e-12\n",
           "x1 = -1e-06 v x2 = 1e-06\n", "0"),
    solved("two_exponent_digits_first_character_only", "1 1e20 1\n",
           "x1 = -1e+20 v x2 = -1e-20\n", "1x"),
    solved("three_exponent_digits_asked", "1 0 -1e-12\n",
           "x1 = -1e-006 v x2 = 1e-006\n", "3"),
    solved("three_exponent_digits_when_empty", "1 0 -1e-12\n",
           "x1 = -1e-006 v x2 = 1e-006\n", ""),
    solved("infinity_ignores_exponent_setting", "1e-20 1e20 1\n",
           "x1 = -inf v x2 = -1e-20\n", "2"),

    // The command line.
    command_line("help", {"--help"}, help, "", 0),
    command_line("version", {"--version"},
                 "quadratic " QUADRATIC_VERSION "\n"
                 "Copyright (c) 2026 the quadratic authors\n"
                 "Licencja MIT: wolno uzywac, zmieniac i rozpowszechniac, bez "
                 "gwarancji.\n",
                 "", 0),
    command_line("unknown_option", {"--acurate"}, "",
                 "blad: nieznany argument \"--acurate\" (zobacz: quadratic "
                 "--help)\nczy chodzilo o --accurate?\n",
                 2),
    command_line("lone_dash", {"-"}, "",
                 "blad: nieznany argument \"-\" (zobacz: quadratic --help)\n",
                 2),
    command_line("second_argument", {"--accurate", "--help"}, "",
                 "blad: zbedny argument \"--help\" (zobacz: quadratic "
                 "--help)\n",
                 2),
    refused_arguments("help_with_coefficients", {"--help", "1", "2", "3"},
                      "blad: zbedny argument \"1\""),
    refused_arguments("unknown_short_option", {"1", "2", "-x"},
                      "blad: nieznany argument \"-x\""),
    refused_arguments("option_twice", {"--complex", "1", "2", "3", "--complex"},
                      "blad: argument \"--complex\" podany dwa razy"),
    refused_arguments("one_coefficient", {"1"},
                      "blad: potrzebne sa trzy wspolczynniki albo zaden"),
    refused_arguments("two_coefficients", {"--accurate", "1", "2"},
                      "blad: potrzebne sa trzy wspolczynniki albo zaden"),
    refused_arguments("four_coefficients", {"1", "2", "3", "4"},
                      "blad: potrzebne sa trzy wspolczynniki albo zaden"),
    refused_arguments("help_after_double_dash_is_a_coefficient",
                      {"--", "--help"},
                      "blad: potrzebne sa trzy wspolczynniki albo zaden"),
    refused_arguments("batch_with_coefficients", {"--batch", "1", "2", "3"},
                      "blad: --batch nie przyjmuje wspolczynnikow"),
    refused_arguments("digits_without_count", {"--digits"},
                      "blad: --digits wymaga liczby cyfr"),
    refused_arguments("digits_zero", {"--digits", "0"},
                      "blad: liczba cyfr \"0\" nie jest od 1 do 112"),
    refused_arguments("digits_too_many", {"--digits=113", "1", "2", "3"},
                      "blad: liczba cyfr \"113\" nie jest od 1 do 112"),
    refused_arguments("digits_not_a_whole_number", {"--digits", "5.5"},
                      "blad: liczba cyfr \"5.5\" nie jest od 1 do 112"),
    refused_arguments("digits_signed", {"--digits", "+5"},
                      "blad: liczba cyfr \"+5\" nie jest od 1 do 112"),
    refused_arguments("digits_empty", {"--digits="},
                      "blad: liczba cyfr \"\" nie jest od 1 do 112"),
    refused_arguments("digits_huge", {"--digits", "99999999999999999999"},
                      "blad: liczba cyfr \"99999999999999999999\" nie jest od "
                      "1 do 112"),
    refused_arguments("digits_twice", {"--digits", "3", "--digits=4"},
                      "blad: argument \"--digits\" podany dwa razy"),
    refused_arguments("hex_twice", {"--hex", "--batch", "--hex"},
                      "blad: argument \"--hex\" podany dwa razy"),
    refused_arguments(
        "digits_and_hex", {"--digits", "9", "--hex"},
        "blad: argumenty \"--digits\" i \"--hex\" wykluczaja sie"),
    refused_arguments("shortest_and_digits", {"--shortest", "--digits=9"},
                      "blad: argumenty \"--shortest\" i \"--digits\" "
                      "wykluczaja sie"),
    refused_arguments(
        "hex_and_shortest", {"1", "2", "3", "--hex", "--shortest"},
        "blad: argumenty \"--hex\" i \"--shortest\" wykluczaja sie"),

    // Coefficients as arguments.
    arguments("arguments_two_roots", {"1", "-3", "2"}, "x1 = 1 v x2 = 2\n"),
    arguments("arguments_signed", {"+1", "-.5", "-0.5"},
              "x1 = -0.5 v x2 = 1\n"),
    arguments("arguments_after_double_dash", {"--", "-1", "3", "-2"},
              "x1 = 2 v x2 = 1\n"),
    arguments("options_among_coefficients", {"1", "--accurate", "-10000", "1"},
              "x1 = 0.0001 v x2 = 10000\n"),
    arguments("arguments_double_root", {"1", "2", "1"}, "x = -1\n"),
    arguments("arguments_no_root_is_a_line", {"1", "0", "1"},
              "brak rozwiazan\n"),
    arguments("arguments_zero_a_is_a_line", {"0", "1", "1"},
              not_quadratic + "\n"),
    // Windows takes command lines of up to 32,767 characters.
    arguments("arguments_long_number",
              {long_midpoint.substr(0, 30000), "-2", "1"}, "x = 1\n"),
    arguments("argument_not_a_number", {"1", "x", "2"}, "", 1,
              not_a_number('b')),
    arguments("argument_with_text_after", {"1x", "2", "3"}, "", 1,
              not_a_number('a')),
    arguments("argument_with_space_before", {" 1", "2", "3"}, "", 1,
              not_a_number('a')),
    arguments("empty_argument", {"1", "2", ""}, "", 1, not_a_number('c')),
    arguments("argument_beyond_range", {"1", "2", "-1e39"}, "", 1,
              out_of_range('c')),
    arguments("argument_after_double_dash_not_a_number",
              {"--", "1", "-inf", "1"}, "", 1, not_a_number('b')),
    arguments("arguments_checked_when_a_is_zero", {"0", "2", "x"}, "", 1,
              not_a_number('c')),
    arguments("first_bad_argument_named", {"y", "1e39", "x"}, "", 1,
              not_a_number('a')),

    // A batch of equations.
    batch("batch", "1 -3 2\n1 2 1\n1 0 1\n0 1 1\n",
          "x1 = 1 v x2 = 2\nx = -1\nbrak rozwiazan\n" + not_quadratic + "\n"),
    batch("batch_empty", "", ""),
    batch("batch_blank_lines", "\n \t\n1 2 1\n\r\n\n", "x = -1\n"),
    batch("batch_crlf", "1 -3 2\r\n1 2 1\r\n", "x1 = 1 v x2 = 2\nx = -1\n"),
    batch("batch_no_final_newline", "1 -3 2\n\t1\t2\t1  ",
          "x1 = 1 v x2 = 2\nx = -1\n"),
    batch("batch_long_line", long_midpoint + " -2 1\n", "x = 1\n"),
    batch("batch_long_bad_line_skipped_whole",
          "1 x " + std::string(200000, '7') + "\n1 2 1\n",
          "blad: wspolczynnik b nie jest liczba\nx = -1\n",
          "blad: wiersz 1: wspolczynnik b nie jest liczba\n"),
    // Through the buffer's end at a number and at a text.
    batch("batch_answers_beyond_the_output_buffer",
          times("1 -3 2\n", 3000) + times("0 1 1\n", 1000),
          times("x1 = 1 v x2 = 2\n", 3000) + times(not_quadratic + "\n", 1000)),
    batch("batch_bad_lines_counted_with_blank_ones",
          "\n1 -3 2\n\n1x 2 3\n1 2 1\n",
          "x1 = 1 v x2 = 2\nblad: wspolczynnik a nie jest liczba\nx = -1\n",
          "blad: wiersz 4: wspolczynnik a nie jest liczba\n"),
    batch("batch_missing_coefficient", "1 2\n", "blad: brak wspolczynnika c\n",
          "blad: wiersz 1: brak wspolczynnika c\n"),
    batch("batch_coefficient_beyond_range", "1 1e39 x\n",
          "blad: wspolczynnik b poza zakresem\n",
          "blad: wiersz 1: wspolczynnik b poza zakresem\n"),
    batch("batch_text_after_c", "1 -3 2 4\n1 2 1\n",
          "blad: tekst po wspolczynniku c\nx = -1\n",
          "blad: wiersz 1: tekst po wspolczynniku c\n"),
    batch("batch_carriage_return_inside_a_line", "1 2\r1\n\r1 2 1\n",
          "blad: wspolczynnik b nie jest liczba\n"
          "blad: wspolczynnik a nie jest liczba\n",
          "blad: wiersz 1: wspolczynnik b nie jest liczba\n"
          "blad: wiersz 2: wspolczynnik a nie jest liczba\n"),
    batch("batch_zero_a_checks_the_rest", "0 1 x\n",
          "blad: wspolczynnik c nie jest liczba\n",
          "blad: wiersz 1: wspolczynnik c nie jest liczba\n"),
    batch("batch_accurate", "1 -10000 1\n", "x1 = 0.0001 v x2 = 10000\n", "",
          {"--accurate"}),
    batch("batch_complex", "1 2 5\n1 -3 2\n",
          "x1 = -1 - 2i v x2 = -1 + 2i\nx1 = 1 v x2 = 2\n", "", {"--complex"}),
    {"batch_unreadable_input", "", "", read_error, 1, {}, "/", {"--batch"}},

    // The forms of a written root, in the dialogue, the arguments and the
    // batch, in both arithmetics.
    with({"--shortest"},
         solved("dialogue", "3 1 -2\n", "x1 = -1 v x2 = 0.6666667\n")),
    with({"--hex"},
         solved("dialogue", "1 -3 2\n", "x1 = 0x1p+0 v x2 = 0x1p+1\n")),
    with({"--digits", "9"},
         solved("dialogue", "3 1 -2\n", "x1 = -1 v x2 = 0.666666687\n")),
    with({"--hex"}, solved("dialogue_no_root", "1 0 1\n", "brak rozwiazan")),
    with({"--hex"}, refused("dialogue_zero_a", "0\n")),
    with({"--shortest"}, solved("dialogue_signed_zero", "1 0 0\n", "x = -0\n")),
    with({"--digits=20"}, arguments("arguments", {"3", "1", "-2"},
                                    "x1 = -1 v x2 = 0.6666666865348815918\n")),
    with({"--digits", "1"},
         arguments("arguments_rounded_to_a_power_of_ten", {"1", "-9.5", "0"},
                   "x1 = 0 v x2 = 1e+001\n")),
    with({"--digits", "3"},
         arguments("arguments_tie_to_even", {"1", "-0.125", "0"},
                   "x1 = 0 v x2 = 0.125\n")),
    with({"--digits", "2"},
         arguments("arguments_tie_to_even_down", {"1", "-0.125", "0"},
                   "x1 = 0 v x2 = 0.12\n")),
    with({"--digits", "112", "--accurate"},
         arguments("arguments_every_digit", {"1", "-1e-45", "0"},
                   "x1 = 0 v x2 = " + least_subnormal + "\n")),
    with({"--shortest"}, arguments("arguments_largest_float",
                                   {"1", "-3.4028235e38", "0", "--accurate"},
                                   "x1 = 0 v x2 = 3.4028235e+038\n")),
    with({"--shortest", "--accurate"},
         arguments("arguments_small_root", {"1", "-10000", "1"},
                   "x1 = 0.0001 v x2 = 10000\n")),
    with({"--hex", "--accurate"},
         arguments("arguments", {"1", "0", "-2"},
                   "x1 = -0x1.6a09e6p+0 v x2 = 0x1.6a09e6p+0\n")),
    with({"--hex"}, arguments("arguments_infinite_roots", {"1", "1e20", "1"},
                              "x1 = -0x1.5af1d8p+66 v x2 = -0x1.79ca1p-67\n")),
    with({"--hex"}, arguments("arguments_infinity", {"1e-20", "1e20", "1"},
                              "x1 = -inf v x2 = -0x1.79ca1p-67\n")),
    with({"--shortest"},
         arguments("arguments_exponent_digits", {"1", "0", "-1e-12"},
                   "x1 = -1e-006 v x2 = 1e-006\n")),
    with({"--hex", "--accurate"},
         batch("batch", "1 -3 2\n1 2 1\n1 0 1\n0 1 1\n1 x 1\n",
               "x1 = 0x1p+0 v x2 = 0x1p+1\nx = -0x1p+0\nbrak rozwiazan\n" +
                   not_quadratic + "\nblad: wspolczynnik b nie jest liczba\n",
               "blad: wiersz 5: wspolczynnik b nie jest liczba\n")),
    with({"--shortest"},
         batch("batch", "3 1 -2\n1 1 -1\n",
               "x1 = -1 v x2 = 0.6666667\nx1 = -1.618034 v x2 = 0.618034\n")),
    with({"--digits", "9", "--accurate"},
         batch("batch", "1 -10000 1\n", "x1 = 9.99999975e-005 v x2 = 10000\n")),

    // Double precision, in every run, arithmetic and form.
    with({"--double", "--accurate", "--shortest"},
         arguments("arguments", {"1", "-3", "2"}, "x1 = 1 v x2 = 2\n")),
    with({"--double", "--accurate", "--shortest"},
         arguments("arguments_golden_ratio", {"1", "1", "-1"},
                   "x1 = -1.618033988749895 v x2 = 0.6180339887498949\n")),
    with({"--double", "--accurate", "--shortest"},
         arguments("arguments_small_root", {"1", "-1e9", "1"},
                   "x1 = 1e-009 v x2 = 1e+009\n")),
    with({"--double", "--accurate", "--shortest"},
         arguments("arguments_square_root_of_two", {"1", "0", "-2"},
                   "x1 = -1.4142135623730951 v x2 = 1.4142135623730951\n")),
    with({"--double", "--accurate", "--shortest"},
         arguments(
             "arguments_subnormal_c", {"1", "0", "-1e-320"},
             "x1 = -9.99994433575849e-161 v x2 = 9.99994433575849e-161\n")),
    with({"--double"},
         solved("dialogue", "1 1 -1\n", "x1 = -1.61803 v x2 = 0.618034\n")),
    with({"--double", "--accurate", "--shortest"},
         solved("dialogue_seventeen_digits", "1 -0.30000000000000004 0\n",
                "x1 = 0 v x2 = 0.30000000000000004\n")),
    with({"--double"}, refused("dialogue_zero_a", "0\n")),
    with({"--double"}, solved("dialogue_no_root", "1 0 1\n", "brak rozwiazan")),
    with({"--double", "--hex"},
         solved("dialogue_tenth", "1 0 -0.01\n",
                "x1 = -0x1.999999999999ap-4 v x2 = 0x1.999999999999ap-4\n")),
    // 2^24 + 1 is a double, not a float.
    with({"--double", "--digits", "9"},
         arguments("arguments_beyond_float", {"1", "-16777217", "0"},
                   "x1 = 0 v x2 = 16777217\n")),
    with({"--digits", "9"},
         arguments("arguments_rounded_to_float", {"1", "-16777217", "0"},
                   "x1 = 0 v x2 = 16777216\n")),
    with({"--double"},
         arguments("arguments_beyond_float_range", {"1", "0", "-1e40"},
                   "x1 = -1e+020 v x2 = 1e+020\n")),
    with({"--double"}, arguments("arguments_beyond_range", {"1", "1e309", "1"},
                                 "", 1, out_of_range('b'))),
    // delta overflows: the extended discriminant gives the roots.
    with({"--double"},
         arguments("arguments_discriminant_beyond_range", {"1", "1e200", "1"},
                   "x1 = -1e+200 v x2 = -1e-200\n")),
    with({"--double", "--accurate"},
         arguments("arguments_root_beyond_range", {"1e-300", "1e300", "1"},
                   "x1 = -inf v x2 = -1e-300\n")),
    // The least subnormal double, 2^-1074, with all its digits.
    with({"--double", "--accurate", "--digits", "767"},
         arguments("arguments_every_digit", {"1", "-5e-324", "0"},
                   "x1 = 0 v x2 = " + least_subnormal_double + "\n")),
    with({"--double", "--hex", "--accurate"},
         batch("batch", "1 -0x1.999999999999ap-4 0\n1 2 1\n1 x 1\n",
               "x1 = 0x0p+0 v x2 = 0x1.999999999999ap-4\nx = -0x1p+0\n"
               "blad: wspolczynnik b nie jest liczba\n",
               "blad: wiersz 3: wspolczynnik b nie jest liczba\n")),
    with({"--double", "--complex"},
         batch("batch_complex", "1 2 5\n3 2 1\n",
               "x1 = -1 - 2i v x2 = -1 + 2i\n"
               "x1 = -0.333333 - 0.471405i v x2 = -0.333333 + 0.471405i\n")),
    with({"--double", "--shortest", "--accurate", "--complex"},
         batch("batch_complex", "3 2 1\n",
               "x1 = -0.3333333333333333 - 0.4714045207910317i v x2 = "
               "-0.3333333333333333 + 0.4714045207910317i\n")),
    refused_arguments("double_twice", {"--double", "1", "2", "3", "--double"},
                      "blad: argument \"--double\" podany dwa razy"),
    refused_arguments("double_digits_too_many", {"--digits", "768", "--double"},
                      "blad: liczba cyfr \"768\" nie jest od 1 do 767"),
    refused_arguments("float_digits_of_a_double", {"--digits", "767"},
                      "blad: liczba cyfr \"767\" nie jest od 1 do 112"),

    // The exact arithmetic: the coefficients as typed, the roots in
    // radicals, each one not a decimal with its value after "~".
    with({"--exact"}, arguments("arguments_double_root_of_decimals",
                                {"1", "-1.4", "0.49"}, "x = 0.7\n")),
    with({"--exact"},
         arguments("arguments", {"1", "-3", "2"}, "x1 = 1 v x2 = 2\n")),
    with({"--exact"}, arguments("arguments_decimals", {"0.5", "-1.5", "1"},
                                "x1 = 1 v x2 = 2\n")),
    with({"--exact"}, arguments("arguments_fractions", {"1/3", "-1", "2/3"},
                                "x1 = 1 v x2 = 2\n")),
    with({"--exact"},
         arguments("arguments_square_root", {"1", "0", "-2"},
                   "x1 = -sqrt(2) ~ -1.41421 v x2 = sqrt(2) ~ 1.41421\n")),
    with({"--exact"},
         arguments("arguments_negative_a", {"-1", "0", "2"},
                   "x1 = sqrt(2) ~ 1.41421 v x2 = -sqrt(2) ~ -1.41421\n")),
    with({"--exact"}, arguments("arguments_fraction_root", {"3", "1", "-2"},
                                "x1 = -1 v x2 = 2/3 ~ 0.666667\n")),
    with({"--exact"},
         arguments("arguments_root_over_integer", {"3", "0", "-1"},
                   "x1 = -sqrt(3)/3 ~ -0.57735 v x2 = sqrt(3)/3 ~ 0.57735\n")),
    with({"--exact"},
         arguments("arguments_whole_form", {"2", "1", "-2"},
                   "x1 = (-1 - sqrt(17))/4 ~ -1.28078 v x2 = (-1 + "
                   "sqrt(17))/4 ~ 0.780776\n")),
    with({"--exact"},
         arguments("arguments_small_root", {"1", "-10000", "1"},
                   "x1 = 5000 - sqrt(24999999) ~ 0.0001 v x2 = 5000 + "
                   "sqrt(24999999) ~ 10000\n")),
    with({"--exact"}, arguments("arguments_square_factor", {"1", "0", "-12"},
                                "x1 = -2*sqrt(3) ~ -3.4641 v x2 = 2*sqrt(3) "
                                "~ 3.4641\n")),
    with({"--exact"},
         arguments("arguments_no_root", {"1", "0", "1"}, "brak rozwiazan\n")),
    with({"--exact"}, arguments("arguments_zero_a", {"0", "1/3", "1"},
                                not_quadratic + "\n")),
    with({"--exact"},
         arguments("arguments_small_decimal", {"1", "-0.0009765625", "0"},
                   "x1 = 0 v x2 = 0.0009765625\n")),
    with({"--exact"},
         arguments("arguments_decimal_in_exponent_form", {"1", "-1.5e-10", "0"},
                   "x1 = 0 v x2 = 1.5e-010\n")),
    with({"--exact"},
         arguments("arguments_hexadecimal", {"0x1p-2", "-1", "1"}, "x = 2\n")),
    // Approximations whose digits all carry: 0.99...9 rounds up to 1, in
    // the exact integers (20 digits) and in double (3).
    with({"--exact", "--digits", "20"},
         arguments("arguments_approximation_carries_to_a_power_of_ten",
                   {"1", "0", "-0.999999999999999999999999999999"},
                   "x1 = -3*sqrt(111111111111111111111111111111)/"
                   "1000000000000000 ~ -1 v x2 = "
                   "3*sqrt(111111111111111111111111111111)/1000000000000000 "
                   "~ 1\n")),
    with({"--exact", "--digits", "3"},
         arguments("arguments_approximation_carries_in_double",
                   {"1", "0", "-0.99999999"},
                   "x1 = -3*sqrt(11111111)/10000 ~ -1 v x2 = "
                   "3*sqrt(11111111)/10000 ~ 1\n")),
    with({"--exact", "--complex"},
         arguments("arguments", {"1", "0", "1"}, "x1 = -i v x2 = i\n")),
    with({"--exact", "--complex"},
         arguments("arguments_radical", {"1", "1", "1"},
                   "x1 = (-1 - i*sqrt(3))/2 ~ -0.5 - 0.866025i v x2 = (-1 + "
                   "i*sqrt(3))/2 ~ -0.5 + 0.866025i\n")),
    with({"--exact", "--complex"},
         arguments("arguments_integers", {"1", "2", "5"},
                   "x1 = -1 - 2i v x2 = -1 + 2i\n")),
    with({"--exact", "--complex"},
         arguments("arguments_imaginary_root", {"1", "0", "2"},
                   "x1 = -i*sqrt(2) ~ 0 - 1.41421i v x2 = i*sqrt(2) ~ 0 + "
                   "1.41421i\n")),
    with({"--exact", "--complex"},
         arguments("arguments_negative_a_swaps_signs", {"-1", "0", "-4"},
                   "x1 = 2i v x2 = -2i\n")),
    with({"--exact", "--digits", "30"},
         arguments("arguments", {"1", "0", "-2"},
                   "x1 = -sqrt(2) ~ -1.41421356237309504880168872421 v x2 = "
                   "sqrt(2) ~ 1.41421356237309504880168872421\n")),
    with({"--exact"},
         solved("dialogue_fractions", "1/3\n-1\n2/3\n", "x1 = 1 v x2 = 2\n")),
    // The fraction is read like a number: "2/3x" leaves the x, unread.
    with({"--exact"}, solved("dialogue_text_after_a_fraction", "1/3 -1 2/3x\n",
                             "x1 = 1 v x2 = 2\n")),
    with({"--exact"}, solved("dialogue_fraction_then_the_next",
                             "1/3 -1 2/3 1\n", "x1 = 1 v x2 = 2\n")),
    with({"--exact"},
         unreadable("dialogue_zero_denominator", "1/0\n", 'a', not_a_number)),
    with({"--exact"}, unreadable("dialogue_signed_denominator", "1 1/-2\n", 'b',
                                 not_a_number)),
    with({"--exact"},
         unreadable("dialogue_too_many_digits",
                    "1" + std::string(100, '1') + "\n", 'a', out_of_range)),
    with({"--exact"}, unreadable("dialogue_exponent_beyond_the_limit",
                                 "1 1e1001\n", 'b', out_of_range)),
    with({"--exact"}, solved("dialogue_at_the_limits", "1e1000 0 -1e-1000\n",
                             "x1 = -1e-1000 v x2 = 1e-1000\n")),
    with({"--exact"}, solved("dialogue_a_hundred_digits",
                             "1 -" + std::string(100, '1') + " 0\n",
                             "x1 = 0 v x2 = " + std::string(100, '1') + "\n")),
    with({"--exact"},
         batch("batch", "1 -3 2\n1 1/0 1\n3 1 -2\n",
               "x1 = 1 v x2 = 2\nblad: wspolczynnik b nie jest liczba\nx1 = "
               "-1 v x2 = 2/3 ~ 0.666667\n",
               "blad: wiersz 2: wspolczynnik b nie jest liczba\n")),
    refused_arguments("exact_and_accurate", {"--exact", "--accurate"},
                      "blad: argumenty \"--exact\" i \"--accurate\" "
                      "wykluczaja sie"),
    refused_arguments("exact_and_double", {"--double", "--exact"},
                      "blad: argumenty \"--exact\" i \"--double\" "
                      "wykluczaja sie"),
    refused_arguments("exact_and_shortest", {"--exact", "--shortest"},
                      "blad: argumenty \"--exact\" i \"--shortest\" "
                      "wykluczaja sie"),
    refused_arguments("exact_and_hex", {"--hex", "--exact", "1", "2", "3"},
                      "blad: argumenty \"--exact\" i \"--hex\" "
                      "wykluczaja sie"),
    refused_arguments("exact_digits_too_many", {"--exact", "--digits=1001"},
                      "blad: liczba cyfr \"1001\" nie jest od 1 do 1000"),
    refused_arguments("steps_and_accurate", {"--steps", "--accurate"},
                      "blad: argumenty \"--steps\" i \"--accurate\" "
                      "wykluczaja sie"),
    refused_arguments("steps_and_double",
                      {"--double", "--steps", "1", "2", "3"},
                      "blad: argumenty \"--steps\" i \"--double\" "
                      "wykluczaja sie"),
    refused_arguments("steps_and_shortest",
                      {"--steps", "--shortest", "--batch"},
                      "blad: argumenty \"--steps\" i \"--shortest\" "
                      "wykluczaja sie"),
    refused_arguments("exact_steps_and_hex", {"--exact", "--hex", "--steps"},
                      "blad: argumenty \"--steps\" i \"--hex\" "
                      "wykluczaja sie"),
    refused_arguments("steps_twice", {"--steps", "--steps"},
                      "blad: argument \"--steps\" podany dwa razy"),
    refused_arguments("steps_digits_too_many", {"--steps", "--digits=1001"},
                      "blad: liczba cyfr \"1001\" nie jest od 1 do 1000"),
    refused_arguments("svg_and_batch", {"--batch", "--svg", "a.svg"},
                      "blad: argumenty \"--svg\" i \"--batch\" "
                      "wykluczaja sie"),
    refused_arguments("svg_twice", {"--svg=a.svg", "--svg", "b.svg"},
                      "blad: argument \"--svg\" podany dwa razy"),
    refused_arguments("svg_without_a_file", {"1", "2", "3", "--svg"},
                      "blad: --svg wymaga nazwy pliku"),
    refused_arguments("svg_with_an_empty_name", {"--svg=", "1", "2", "3"},
                      "blad: --svg wymaga nazwy pliku"),
    refused_arguments("svg_out_and_plot",
                      {"--plot", "--svg", "-", "1", "2", "3"},
                      "blad: argumenty \"--svg -\" i \"--plot\" "
                      "wykluczaja sie"),
    refused_arguments("svg_out_in_the_dialogue", {"--svg", "-"},
                      "blad: --svg - wymaga wspolczynnikow A B C"),
    refused_arguments("plot_twice", {"--plot", "--plot"},
                      "blad: argument \"--plot\" podany dwa razy"),

    // Hexadecimal coefficients, in the arguments and the batch only.
    arguments("arguments_hexadecimal", {"0x1p0", "-0X1.8P+1", "0x2"},
              "x1 = 1 v x2 = 2\n"),
    arguments("arguments_hexadecimal_subnormal_a", {"0x1p-149", "0", "0"},
              "x = -0\n"),
    arguments("arguments_hexadecimal_below_range", {"0x1p-151", "1", "1"},
              not_quadratic + "\n"),
    arguments("arguments_hexadecimal_beyond_range", {"1", "0x1p128", "1"}, "",
              1, out_of_range('b')),
    arguments("arguments_hexadecimal_without_digits", {"1", "0x", "1"}, "", 1,
              not_a_number('b')),
    arguments("arguments_hexadecimal_without_exponent_digits",
              {"1", "2", "0x1p"}, "", 1, not_a_number('c')),
    batch("batch_hexadecimal",
          "0x1 -0x3 0x2\n0x1 0x1.0000000000000000001 0x.4\n",
          "x1 = 1 v x2 = 2\nx = -0.5\n"),
    batch("batch_hexadecimal_long_line",
          "0x1.000001" + std::string(100000, '0') + " -0x2 0x1\n", "x = 1\n"),
    // The dialogue reads 0, then x2 as c.
    unreadable("dialogue_reads_no_hexadecimal", "1 0x2 1\n", 'c', not_a_number),

    // The correctly rounded roots, where single precision loses them.
    accurate(solved("small_root_kept", "1 -10000 1\n",
                    "x1 = 0.0001 v x2 = 10000\n")),
    accurate(solved("zero_root_exact", "1 -1234567 0\n",
                    "x1 = 0 v x2 = 1.23457e+006\n")),
    accurate(
        solved("values_read_make_no_root", "1 -1.4 0.49\n", "brak rozwiazan")),
    accurate(
        solved("root_beyond_range", "1e-45 1 1\n", "x1 = -inf v x2 = -1\n")),
    accurate(solved("two_roots", "1 -3 2\n", "x1 = 1 v x2 = 2\n")),
    accurate(
        solved("negative_a_keeps_order", "-1 3 -2\n", "x1 = 2 v x2 = 1\n")),
    accurate(solved("double_root", "1 2 1\n", "x = -1\n")),
    accurate(solved("double_root_zero", "1 0 0\n", "x = 0\n")),
    accurate(solved("discriminant_beyond_single", "1 1e20 1\n",
                    "x1 = -1e+020 v x2 = -1e-020\n")),
    accurate(solved("root_below_range", "1 -1 1e-45\n",
                    "x1 = 1.4013e-045 v x2 = 1\n")),
    accurate(solved("root_rounds_to_zero_with_its_sign", "1 4 1e-45\n",
                    "x1 = -4 v x2 = -0\n")),
    // 3 * 2^-150 lies halfway between 1 and 2 times 2^-149: the even one.
    accurate(solved("root_on_midpoint_ties_to_even", "2 -4.2038954e-45 0\n",
                    "x1 = 0 v x2 = 2.8026e-045\n")),
    accurate(refused("zero_a", "0\n")),
    accurate(unreadable("word_for_b", "1\nabc\n", 'b', not_a_number)),
};

// Complex roots: each gives the same text in both arithmetics.
const std::vector<Dialogue> complex_results = {
    arguments("complex", {"--complex", "1", "2", "5"},
              "x1 = -1 - 2i v x2 = -1 + 2i\n"),
    arguments("complex_zero_real_part", {"--complex", "1", "0", "1"},
              "x1 = 0 - 1i v x2 = 0 + 1i\n"),
    arguments("complex_zero_real_part_from_negative_zero_b",
              {"--complex", "1", "-0", "1"}, "x1 = 0 - 1i v x2 = 0 + 1i\n"),
    arguments("complex_negative_a_swaps_signs", {"--complex", "-1", "0", "-4"},
              "x1 = 0 + 2i v x2 = 0 - 2i\n"),
    arguments("complex_halves", {"2", "2", "1", "--complex"},
              "x1 = -0.5 - 0.5i v x2 = -0.5 + 0.5i\n"),
    arguments("complex_imaginary_part_subnormal",
              {"--complex", "1e38", "0", "1e-40"},
              "x1 = 0 - 9.99997e-040i v x2 = 0 + 9.99997e-040i\n"),
    arguments("complex_imaginary_part_beyond_range",
              {"--complex", "1e-45", "0", "1e38"},
              "x1 = 0 - infi v x2 = 0 + infi\n"),
    arguments("complex_discriminant_below_range",
              {"--complex", "1e30", "0", "1e30"},
              "x1 = 0 - 1i v x2 = 0 + 1i\n"),
    arguments("complex_real_roots_unchanged", {"--complex", "1", "-3", "2"},
              "x1 = 1 v x2 = 2\n"),
    with({"--hex"},
         arguments("complex", {"--complex", "1", "2", "5"},
                   "x1 = -0x1p+0 - 0x1p+1i v x2 = -0x1p+0 + 0x1p+1i\n")),
    with({"--hex"},
         arguments("complex_zero_real_part", {"--complex", "1", "0", "1"},
                   "x1 = 0x0p+0 - 0x1p+0i v x2 = 0x0p+0 + 0x1p+0i\n")),
    with({"--shortest"},
         arguments("complex", {"--complex", "3", "2", "1"},
                   "x1 = -0.33333334 - 0.47140452i v x2 = -0.33333334 + "
                   "0.47140452i\n")),
    with({"--digits", "3"},
         batch("complex", "3 2 1\n",
               "x1 = -0.333 - 0.471i v x2 = -0.333 + 0.471i\n", "",
               {"--complex"})),
    {"complex_dialogue",
     "1 2 5\n",
     opening + "b=c=x1 = -1 - 2i v x2 = -1 + 2i\n",
     "",
     0,
     {},
     nullptr,
     {"--complex"}},
};

// Every case above, and each complex one with --accurate as well.
const std::vector<Dialogue> table = [] {
  // Starts from a copy, because `dialogues` is constant. The function runs once, while the
  // constants of this file are being initialised, so `table` has to stay below both lists that it
  // reads.
  std::vector<Dialogue> all = dialogues;
  // Each complex case goes in twice with the same expected text; the second differs in its name
  // and in the added --accurate. So a case belongs in that list only if both arithmetics print the
  // same digits. It must not use --accurate itself, which would then be given twice, nor --exact,
  // which the program refuses together with --accurate.
  for (const Dialogue &dialogue : complex_results) {
    all.push_back(dialogue);
    // For example "hex_complex" also becomes "accurate_hex_complex", with the arguments --accurate
    // --hex --complex 1 2 5.
    all.push_back(accurate(dialogue));
  }
  return all;
}();

// Shown when a case fails, beside its name.
void PrintTo(const Dialogue &dialogue, std::ostream *os) {
  // googletest finds this function by the type of its argument, so it has to be in the same
  // namespace as Dialogue; otherwise the bytes of the object would be printed. The arguments come
  // first, then either "< " and the path or the input in quotes with its line ends escaped. The "<
  // " is made a std::string so that the path can be joined to it and both branches have one type.
  for (const std::string &argument : dialogue.arguments)
    *os << printable(argument) << " ";
  *os << (dialogue.input_path != nullptr
              ? std::string("< ") + dialogue.input_path
              : testing::PrintToString(dialogue.input));
}

// Holds no state: each case starts a process of its own, so the cases can run in any order or one
// at a time.
class DialogueTest : public testing::TestWithParam<Dialogue> {};

// One test for the whole table. All the differences between the cases are in the data, so a new
// case normally needs just an entry and no code.
TEST_P(DialogueTest, WritesExactBytes) {
  const Dialogue &dialogue = GetParam();
  // The path decides how standard input is supplied. Both routes capture the output and pass the
  // arguments on; the second also sets or removes the exponent variable.
  const Outcome outcome =
      dialogue.input_path != nullptr
          ? run_quadratic_reading(dialogue.input_path, dialogue.arguments)
          : run_quadratic(dialogue.input, dialogue.exponent_digits,
                          Stdout::captured, dialogue.arguments);
  // These are expectations and not assertions, so one failing run shows everything at once: a
  // wrong output often makes sense only together with the error text and the status.
  EXPECT_EQ(outcome.out, dialogue.out);
  EXPECT_EQ(outcome.err, dialogue.err);
  EXPECT_EQ(outcome.exit_status, dialogue.exit_status);
  // A run ended by a signal already fails the comparison of the status, which is then -1. This
  // line adds which signal it was.
  EXPECT_EQ(outcome.signal, 0);
}

// Makes a separate test of each entry, with a name such as
// Dialogues/DialogueTest.WritesExactBytes/two_roots, so a single case can be chosen with a filter.
INSTANTIATE_TEST_SUITE_P(Dialogues, DialogueTest, testing::ValuesIn(table),
                         [](const testing::TestParamInfo<Dialogue> &info) {
                           // Without this the tests would be numbered, and their names would shift
                           // whenever a case is added in the middle. googletest checks the names
                           // when it registers the tests and stops the program on a repeated or
                           // invalid one.
                           return info.param.name;
                         });

// Output that cannot be written is a failure, whichever text was the last.
TEST(LostOutput, IsReportedWithStatusOne) {
  // Each entry ends with a different kind of text or reaches it another way: two roots, one, none,
  // the refusal, the help, the version, arguments and batches. The last batch has a bad line, so
  // standard error is already in use when the loss is reported.
  const struct {
    const char *input;
    std::vector<std::string> arguments;
  } runs[] = {{"1 -3 2", {}},
              {"1 2 1", {}},
              {"1 0 1", {}},
              {"0", {}},
              {"", {"--help"}},
              {"", {"--version"}},
              {"1 -3 2", {"--accurate"}},
              {"", {"1", "-3", "2"}},
              {"1 -3 2\n1 0 1\n", {"--batch"}},
              {"1 2\n", {"--batch"}}};
  // The two destinations fail differently. Writing to the full device is refused although it was
  // opened without trouble, while the closed output has no descriptor to write to at all. The
  // program must report both in the same way.
  for (const auto &run : runs)
    for (Stdout destination : {Stdout::dev_full, Stdout::closed}) {
      // Describes the run for the trace below. The checks are the same lines for all the runs, so
      // a failure without this text would not tell which input, arguments and destination it came
      // from.
      std::string shown = std::string("input ") + run.input + ",";
      for (const std::string &argument : run.arguments)
        shown += " " + argument;
      SCOPED_TRACE(shown +
                   (destination == Stdout::closed ? ", closed" : ", full"));
      const Outcome outcome =
          run_quadratic(run.input, {}, destination, run.arguments);
      // A bad batch line is reported before the loss is noticed.
      const std::string lost =
          "blad: nie mozna zapisac na standardowe wyjscie\n";
      // Checked by itself so that an error text that is too short is reported as such, before its
      // end is compared.
      EXPECT_GE(outcome.err.size(), lost.size());
      // Takes the end of the error text, as long as the expected message. That message has 47
      // bytes; after a batch line reported in 37 bytes the text has 84, and the comparison starts
      // at 84 - 47 = 37. std::min covers a shorter text: without it the subtraction would wrap
      // round to a huge position and substr() would throw. With an empty text the position is 0
      // and the comparison simply fails.
      EXPECT_EQ(outcome.err.substr(outcome.err.size() -
                                   std::min(lost.size(), outcome.err.size())),
                lost);
      // Runs that otherwise end with 0, like --help or a solved equation, must end with 1 here,
      // since their answer never reached anyone.
      EXPECT_EQ(outcome.exit_status, 1);
      EXPECT_EQ(outcome.signal, 0);
    }
}

// Reads from `fd` until exactly `expected` has arrived; gives up after a
// while so that a prompt stuck in a buffer fails instead of hanging.
std::string await_output(int fd, const std::string &expected) {
  // Collects whatever arrives, right or wrong. Comparing it with the expected text is left to the
  // caller, which can then show both.
  std::string seen;
  // Only the length is looked at. With an empty `expected` the loop is not entered and the
  // function returns at once, without waiting or looking at the pipe. A chunk can also bring more
  // than was expected; the surplus is kept, so that text shown too early makes the caller's
  // comparison fail.
  while (seen.size() < expected.size()) {
    pollfd ready = {fd, POLLIN, 0};
    // Waits at most ten seconds for each chunk, not for the whole text. 0 means that the time ran
    // out and a negative value is an error; both end the wait with what has arrived so far. When
    // the other end is closed poll() returns a positive value, and it is read() that finds the
    // end.
    if (poll(&ready, 1, 10000) <= 0)
      break;
    char chunk[256];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    // 0 is the end of the pipe, reached once no process holds its writing end any more; a negative
    // value is an error. Without this check a finished child would keep the loop turning, because
    // poll() would report the pipe as ready each time.
    if (n <= 0)
      break;
    // Appends by count, since read() puts no zero byte after the data.
    seen.append(chunk, static_cast<std::size_t>(n));
  }
  return seen;
}

// One exchange in a conversation: the text to send, then exactly the output it must bring. Either
// may be empty. An empty `sent` waits for what the program shows unasked, and an empty
// `then_shown` goes on to the next piece without waiting. Line ends in `then_shown` are written as
// "\n" and converted before the comparison.
struct Step {
  std::string sent, then_shown;
};

// Runs quadratic on pipes, as at a terminal or in a pipeline: after each
// piece of input is sent, exactly what must be shown by then has to
// arrive, before more is sent.
void converse(const std::vector<std::string> &arguments,
              const std::vector<Step> &steps, const std::string &err,
              int exit_status) {
  // A child that dies early must fail the test, not kill it.
  signal(SIGPIPE, SIG_IGN);
  // In each pair, index 0 is the end to read from and index 1 the end to write to. The child gets
  // to_child[0], from_child[1] and errors[1]; the test keeps the other three.
  int to_child[2], from_child[2], errors[2];
  // Close-on-exec keeps the test's own ends out of the program that is started. If the child
  // inherited to_child[1], it would hold the writing end of its own input, and closing that end
  // here would never show it an end of input. The assertions return from the function on failure,
  // which is possible because it returns void.
  ASSERT_EQ(pipe2(to_child, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(from_child, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(errors, O_CLOEXEC), 0);
  const pid_t child =
      start_quadratic(to_child[0], from_child[1], errors[1], {}, arguments);
  // The child has its own copies by now, so these must be closed here, and not before the start.
  // If the test kept from_child[1] or errors[1] open, their pipes would never come to an end, and
  // the last reads below would wait ten seconds for nothing.
  for (int fd : {to_child[0], from_child[1], errors[1]})
    close(fd);

  for (const Step &step : steps) {
    // The pieces are a few bytes long and fit into the pipe at once, so one write() is enough and
    // a smaller count is a failure. With SIGPIPE ignored, writing to a child that has gone returns
    // -1 and lands in the assertion. The empty first piece of a dialogue writes 0 bytes, which
    // matches its size.
    const ssize_t sent = write(to_child[1], step.sent.data(), step.sent.size());
    ASSERT_EQ(sent, static_cast<ssize_t>(step.sent.size()));
    const std::string expected = native_line_ends(step.then_shown);
    // This wait is the point of the test: the next piece is not sent until the output has come or
    // the time has run out. Sending everything at once would let a program pass that holds its
    // prompts back.
    const std::string shown = await_output(from_child[0], expected);
    EXPECT_EQ(shown, expected)
        << "after sending " << testing::PrintToString(step.sent);
    // After a mismatch the later pieces would be out of step and add misleading failures. It
    // leaves the loop and not the function, so the child is still waited for and the pipes are
    // closed.
    if (shown != expected)
      break;
  }
  // Has to come before the wait: a batch goes on reading until its input ends, so wait_for() would
  // not return while this end is open.
  close(to_child[1]); // lets a child still waiting for input end

  Outcome outcome;
  // Fills in the status and the signal; the texts of the outcome stay unused, because they are
  // read from the pipes below. Waiting before reading relies on the remaining output and the
  // errors being short enough to fit in the pipes, as a child blocked on a full pipe would not
  // end.
  wait_for(child, outcome);
  // Once a step has failed, leftover output and a changed status are consequences of it and would
  // only hide the first cause.
  if (!testing::Test::HasFailure()) {
    // The words serve as a length: an `expected` of 13 characters makes the function read on until
    // the pipe ends, and the empty result shows that nothing followed the last step. Passing ""
    // would return at once and prove nothing.
    EXPECT_EQ(await_output(from_child[0], "anything more"), "");
    // Asking for four characters beyond `err` works in the same way: the read does not stop at the
    // expected message but goes on to the end of the pipe, so additional text would be seen. It
    // also makes the check real when `err` is empty.
    EXPECT_EQ(from_native_line_ends(await_output(errors[0], err + "more")),
              err);
    EXPECT_EQ(outcome.exit_status, exit_status);
  }
  // The last two of the six descriptors; the child's three ends were closed after the start and
  // the writing end before the wait.
  close(from_child[0]);
  close(errors[0]);
}

// Each prompt must be on the screen before the program waits for the
// answer to it.
TEST(Interactive, EachPromptArrivesBeforeItsAnswerIsSent) {
  // The first step sends nothing, since the opening has to appear by itself. "b=" and "c=" end
  // without a newline, so line buffering would not be enough to bring them out: a prompt left in a
  // buffer makes its step run into the time limit. The roots must arrive while the input is still
  // open, so the program may not wait for its end after reading c.
  converse({},
           {{"", opening},
            {"1\n", "b="},
            {"-3\n", "c="},
            {"2\n", "x1 = 1 v x2 = 2\n"}},
           "", 0);
}

// A batch is a filter: each line's answer arrives before the next line
// is sent, and a line is answered only once it has ended.
TEST(Interactive, BatchAnswersEachLineBeforeTheNextIsSent) {
  converse({"--batch"},
           {{"1 -3 2\n", "x1 = 1 v x2 = 2\n"},
            {"1 2\r\n", "blad: brak wspolczynnika c\n"},
            {"\n1 2 1", ""},
            {"\n", "x = -1\n"}},
           "blad: wiersz 2: brak wspolczynnika c\n", 1);
}

} // namespace
