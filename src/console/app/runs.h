// runs: the runs of each arithmetic (the dialogue, the arguments and the
// batch), with the equation and what solving it found in the six
// variables of the program.

#pragma once

#include "console/app/arithmetics.h"
#include "console/app/typed_run.h"
#include "console/io/batch_input.h"
#include "console/io/command_line.h"
#include "console/io/output.h"
#include "console/io/slips.h"
#include "console/io/standard_input.h"
#include "console/io/whole_file.h"
#include "console/picture/console_picture.h"
#include "console/picture/scene_of.h"
#include "console/picture/svg_document.h"
#include "console/steps/ascii_solution.h"
#include "console/steps/linear_solution.h"
#include "console/steps/worked_solution.h"
#include "number_text/number_reader.h"
#include "solving/roots.h"

#include <cstring>
#include <limits>
#include <type_traits>

static_assert(std::numeric_limits<float>::is_iec559 &&
                  std::numeric_limits<double>::is_iec559,
              "quadratic needs IEEE 754 single and double precision");

// The equation and what solving it found. Static storage starts them at
// zero; nothing else is cleared at start-up, so that the exact
// arithmetic's large numbers cost no run that does not use them.
template <class Number> Number a;
template <class Number> Number b;
template <class Number> Number c;
template <class Number> typename arithmetic<Number>::discriminant delta;
template <class Number> typename arithmetic<Number>::root x1;
template <class Number> typename arithmetic<Number>::root x2;

inline constexpr char not_quadratic[] =
    "a jest rowne 0. to nie jest rownanie kwadratowe.";

// What is wrong with coefficient N, as every error line says it: the
// text before N and the text after it.
struct problem {
  const char *before, *after;
};

inline problem problem_with(reading outcome) {
  switch (outcome) {
  case reading::end_of_input:
    return {"brak wspolczynnika ", ""};
  case reading::not_a_number:
    return {"wspolczynnik ", " nie jest liczba"};
  case reading::out_of_range:
    return {"wspolczynnik ", " poza zakresem"};
  case reading::text_after:
    return {"tekst po wspolczynniku ", ""};
  case reading::number:
  case reading::error:
    break;
  }
  return {"", ""};
}

// Whether the run's coefficients may be fractions P/Q.
template <class Number>
inline constexpr bool takes_fractions = std::is_same_v<Number, exact::rational>;

inline constexpr char read_error[] =
    "blad: nie mozna czytac ze standardowego wejscia";

// Reads one coefficient of the dialogue. One that cannot be read ends the
// run with a message: going on with a stand-in value would report a
// result for an equation nobody typed.
template <class Number> bool read_coefficient(Number &coefficient, char name) {
  const reading outcome = read_number(coefficient);
  if (outcome == reading::number)
    return true;
  if (outcome == reading::error) {
    output::error_line(read_error);
    return false;
  }
  const problem p = problem_with(outcome);
  const char text_of_name[] = {name, '\0'};
  output::error_line("blad: ", p.before, text_of_name, p.after);
  // Where the read stopped: in "1,5" typed for a, that is b's refusal.
  if (outcome == reading::not_a_number)
    slips::write_hint<grammar::decimal>(slips::word_at_stop(),
                                        takes_fractions<Number>);
  return false;
}

// The equation of the run as one value, with what solving it found.
template <class Number>
solved_equation<Number, typename arithmetic<Number>::root> solved(roots found) {
  return {a<Number>, b<Number>, c<Number>, found, x1<Number>, x2<Number>};
}

template <class Number> roots solve(const command_line &options) {
  return arithmetic<Number>::solve(a<Number>, b<Number>, c<Number>,
                                   delta<Number>, x1<Number>, x2<Number>,
                                   options);
}

// Writes what solve() found. The dialogue ends "brak rozwiazan" without a
// newline; the other runs write whole lines.
template <class Number>
void write_roots(roots found, bool whole_line, const number_form &form) {
  switch (found) {
  case roots::two:
    output::text("x1 = ");
    arithmetic<Number>::write_real_root(x1<Number>, form);
    output::text(" v x2 = ");
    arithmetic<Number>::write_real_root(x2<Number>, form);
    output::text("\n");
    return;
  case roots::one:
    output::text("x = ");
    arithmetic<Number>::write_real_root(x1<Number>, form);
    output::text("\n");
    return;
  case roots::none:
    output::text("brak rozwiazan");
    if (whole_line)
      output::text("\n");
    return;
  case roots::complex_pair:
    output::text("x1 = ");
    arithmetic<Number>::write_complex_root(true, x1<Number>, x2<Number>, form);
    output::text(" v x2 = ");
    arithmetic<Number>::write_complex_root(false, x1<Number>, x2<Number>, form);
    output::text("\n");
    return;
  }
}

// Where a worked solution is written. Static, as the longest fills some
// hundreds of KiB: its pages are touched only as solutions fill them.
inline steps::document &solution_room() {
  static steps::document solution;
  return solution;
}

// --steps: the worked solution, whose answer is the line that --exact
// writes, and then the parabola.
template <class Number> roots write_steps(const command_line &options) {
  if constexpr (std::is_same_v<Number, exact::rational>) {
    const roots found = solve<Number>(options);
    steps::solution_of(solved<Number>(found), options.complex, options.form,
                       solution_room());
    steps::write_ascii(solution_room());
    return found;
  }
  return roots::none;
}

// --steps where a is 0, after the refusal: the linear equation bx + c = 0
// solved, as pupils meet it among quadratic ones.
template <class Number> void write_linear_steps() {
  if constexpr (std::is_same_v<Number, exact::rational>) {
    steps::linear_solution_of(b<Number>, c<Number>, solution_room());
    steps::write_ascii(solution_room());
  }
}

// The answer to a, b and c as one line, or with --steps the solution, or
// nothing where the picture alone is asked for; false, after the
// refusal (and with --steps the linear equation solved), when a is zero.
template <class Number>
bool write_answer_line(const command_line &options, roots &found) {
  if (arithmetic<Number>::is_zero(a<Number>)) {
    output::text(not_quadratic);
    output::text("\n");
    if (options.steps)
      write_linear_steps<Number>();
    return false;
  }
  if (options.picture_alone)
    found = solve<Number>(options);
  else if (options.steps)
    found = write_steps<Number>(options);
  else
    write_roots<Number>(found = solve<Number>(options), true, options.form);
  return true;
}

// --plot and --svg: the scene, of the equation just solved, in the
// console and in its file; false where the file cannot be written. Out
// of line, so that a run without them pays one test.
[[gnu::noinline]] inline bool draw_scene(const picture::scene &scene,
                                         const command_line &options) {
  if (options.plot)
    picture::write_console_picture(
        picture::in_window(scene, {8, 5, 12, 70, 18}));
  if (options.svg_file == nullptr)
    return true;
  picture::document_text document;
  picture::svg_document(picture::in_window(scene, {10, 8, 12, 72, 30}),
                        document);
  if (options.picture_alone) {
    // In pieces that the output buffer takes.
    for (std::size_t from = 0; from < document.size; from += 4096)
      output::text(document.bytes + from,
                   document.size - from < 4096 ? document.size - from : 4096);
    return true;
  }
  if (write_whole_file(options.svg_file, document.bytes, document.size))
    return true;
  output::error_line("blad: nie mozna zapisac pliku \"", options.svg_file,
                     "\"");
  return false;
}

template <class Number>
[[gnu::noinline]] bool draw_pictures(roots found, const command_line &options) {
  return draw_scene(picture::scene_of(solved<Number>(found), options.form),
                    options);
}

template <class Number>
bool write_pictures(roots found, const command_line &options) {
  return (!options.plot && options.svg_file == nullptr) ||
         draw_pictures<Number>(found, options);
}

// Output is buffered: only a flush tells whether it arrived, and a run
// whose output was lost has failed.
inline int finish(int status = 0) {
  if (output::flush())
    return status;
  output::error_line("blad: nie mozna zapisac na standardowe wyjscie");
  return 1;
}

// quadratic A B C: the answer alone, and nothing read. All three are
// checked, also when a is zero.
template <class Number> int solve_arguments(const command_line &options) {
  Number *const coefficients[] = {&a<Number>, &b<Number>, &c<Number>};
  for (int i = 0; i < 3; ++i) {
    const reading outcome =
        number_from_text(options.coefficients[i], *coefficients[i]);
    if (outcome != reading::number) {
      const problem p = problem_with(outcome);
      const char name[] = {"abc"[i], '\0'};
      output::error_line("blad: ", p.before, name, p.after);
      if (outcome == reading::not_a_number) {
        const char *const text = options.coefficients[i];
        slips::write_hint<grammar::decimal_or_hexadecimal>(
            {text, text + std::strlen(text)}, takes_fractions<Number>);
      }
      return 1;
    }
  }
  roots found;
  if (!write_answer_line<Number>(options, found))
    return finish();
  return finish(write_pictures<Number>(found, options) ? 0 : 1);
}

// quadratic --batch: a line of output for every line of input that is
// not blank. A line that cannot be solved gets its error as its output
// line, and with its number on standard error; the batch goes on.
template <class Number> int solve_batch(const command_line &options) {
  Number *const coefficients[] = {&a<Number>, &b<Number>, &c<Number>};
  long long line_number = 0;
  int status = 0;
  batch::line_reading line;
  // A batch draws no document; a solution or a picture takes a blank line
  // after it.
  const bool plot = options.plot, apart = options.steps || options.plot;
  // A decimal comma's hint names the line's own number; the fraction's,
  // the same words each time, is given once.
  bool fraction_hinted = false;
  while (batch::read_line(coefficients, line_number, line)) {
    if (line.outcome == reading::error) {
      output::error_line(read_error);
      return 1;
    }
    if (line.equation != nullptr) {
      if (!answer_typed_line(line.equation, line.equation_length, line_number,
                             options))
        status = 1;
    } else if (line.outcome == reading::number) {
      roots found;
      if (write_answer_line<Number>(options, found) && plot)
        draw_pictures<Number>(found, options);
    } else {
      const problem p = problem_with(line.outcome);
      const char name[] = {line.coefficient, '\0'};
      for (const char *piece : {"blad: ", p.before, name, p.after, "\n"})
        output::text(piece);
      char digits[24];
      output::error_line("blad: wiersz ", integer_text(line_number, digits),
                         ": ", p.before, name, p.after);
      if (line.outcome == reading::not_a_number &&
          slips::write_hint<grammar::decimal_or_hexadecimal>(
              slips::field_of_last_line(line.coefficient - 'a'),
              takes_fractions<Number>,
              !fraction_hinted) == slips::slip::fraction)
        fraction_hinted = true;
      status = 1;
    }
    if (apart)
      output::text("\n");
    if (output::failed)
      break;
  }
  return finish(status);
}

// The batch, the arguments or the dialogue, in the arithmetic of the run;
// each arithmetic's in a unit of its own (run_float.cpp, run_double.cpp,
// run_exact.cpp).
template <class Number> int run(const command_line &options) {
  if (options.batch)
    return solve_batch<Number>(options);
  if (options.coefficient_count == 3)
    return solve_arguments<Number>(options);

  // The dialogue.
  output::text("Podaj wspolczynniki:\n"
               "a=");
  if (!read_coefficient(a<Number>, 'a'))
    return 1;
  // a = 0 ends the dialogue at the refusal; with --steps the refusal is a
  // whole line, and b and c are asked for the linear equation.
  const bool linear = arithmetic<Number>::is_zero(a<Number>);
  if (linear) {
    output::text(not_quadratic);
    if (!options.steps)
      return finish();
    output::text("\n");
  }
  output::text("b=");
  if (!read_coefficient(b<Number>, 'b'))
    return 1;
  output::text("c=");
  if (!read_coefficient(c<Number>, 'c'))
    return 1;
  if (linear) {
    write_linear_steps<Number>();
    return finish();
  }
  roots found;
  if (options.steps)
    found = write_steps<Number>(options);
  else
    write_roots<Number>(found = solve<Number>(options), options.plot,
                        options.form);
  return finish(write_pictures<Number>(found, options) ? 0 : 1);
}

extern template int run<float>(const command_line &);
extern template int run<double>(const command_line &);
extern template int run<exact::rational>(const command_line &);
