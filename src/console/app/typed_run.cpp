// typed_run: an equation typed as text read, brought to its normal form
// exactly, and answered as --exact answers the three coefficients of that
// form; of degree 1 with the linear equation's root, of degree 0 as a
// sentence true or false for every x. An inequality has an answer of its
// own (inequality_answer.h).
#include "console/app/typed_run.h"

#include "console/app/inequality_answer.h"
#include "console/app/runs.h"
#include "console/io/typed_refusal.h"
#include "console/steps/typed_solution.h"

namespace {

using number = exact::rational;

// Large, as the exact arithmetic's numbers are: in static storage.
typed::reading_room &reading_room() {
  static typed::reading_room room;
  return room;
}

typed::equation &equation_read() {
  static typed::equation read;
  return read;
}

// The refusal of the text: on standard error, and in a batch as the
// line's output too, with the line's number.
void write_refusal(const char *text, std::size_t length,
                   const typed::refusal &why, long long line_number) {
  char digits[24];
  const typed_refusal::wording w = typed_refusal::wording_of(why, digits);
  if (line_number == 0) {
    output::error_line("blad: ", w.before, w.what, w.after);
  } else {
    for (const char *piece : {"blad: ", w.before, w.what, w.after, "\n"})
      output::text(piece);
    char line_digits[24];
    output::error_line(
        "blad: wiersz ",
        integer_text(static_cast<unsigned long long>(line_number), line_digits),
        ": ", w.before, w.what, w.after);
  }
  typed_refusal::write_place(text, length, why);
}

// The root of bx + c = 0, b not 0, as --exact writes a root.
void write_linear_root(const number &b, const number &c,
                       const number_form &form) {
  const exact::root x = exact::lowest_terms(
      -c.numerator * b.denominator, exact::integer::zero(),
      exact::integer::of(1), c.denominator * b.numerator, false);
  output::text("x = ");
  arithmetic<number>::write_real_root(x, form);
  output::text("\n");
}

// The normal form into the run's a, b and c, out of line, so that its
// polynomial is gone from the stack before the solving.
[[gnu::noinline]] void set_coefficients(const typed::equation &read) {
  const typed::polynomial form = typed::normal_form(read);
  a<number> = form.x2;
  b<number> = form.x1;
  c<number> = form.x0;
}

// The equation's answer, with --steps its solution from the text on, and
// its pictures where it is quadratic (in a batch those of --plot alone);
// false where a picture's file cannot be written.
bool answer_equation(const char *text, std::size_t length,
                     const typed::equation &read, const command_line &options,
                     bool in_batch) {
  set_coefficients(read);
  const bool quadratic = !a<number>.is_zero();
  if (options.steps) {
    steps::document &solution = solution_room();
    steps::typed_lines_of(text, length, read, solution);
    roots found = roots::none;
    if (quadratic) {
      found = solve<number>(options);
      steps::add_solution_of(solved<number>(found), options.complex,
                             options.form, solution);
    } else {
      steps::add_linear_solution_of(b<number>, c<number>, solution);
    }
    steps::write_ascii(solution);
    if (!quadratic)
      return true;
    if (in_batch)
      return !options.plot || draw_pictures<number>(found, options);
    return write_pictures<number>(found, options);
  }
  if (!quadratic) {
    if (!b<number>.is_zero())
      write_linear_root(b<number>, c<number>, options.form);
    else
      output::text(c<number>.is_zero() ? "nieskonczenie wiele rozwiazan\n"
                                       : "brak rozwiazan\n");
    return true;
  }
  roots found;
  if (options.picture_alone)
    found = solve<number>(options);
  else
    write_roots<number>(found = solve<number>(options), true, options.form);
  if (in_batch)
    return !options.plot || draw_pictures<number>(found, options);
  return write_pictures<number>(found, options);
}

// Reads the text and answers it; false where it is refused or a picture
// cannot be written.
bool answer_text(const char *text, std::size_t length, long long line_number,
                 const command_line &options) {
  typed::equation &read = equation_read();
  const typed::refusal why =
      typed::read_equation(text, length, reading_room(), read);
  if (why.what != typed::fault::none) {
    write_refusal(text, length, why, line_number);
    return false;
  }
  if (read.sign != typed::relation::equal)
    return answer_inequality(text, length, read, typed::normal_form(read),
                             options, line_number != 0);
  return answer_equation(text, length, read, options, line_number != 0);
}

} // namespace

int run_typed(const command_line &options) {
  const bool answered =
      answer_text(options.equation, std::strlen(options.equation), 0, options);
  return finish(answered ? 0 : 1);
}

bool answer_typed_line(const char *text, std::size_t length,
                       long long line_number, const command_line &options) {
  // A CR before the line's LF is no part of the text.
  if (length > 0 && text[length - 1] == '\r')
    --length;
  if (options.form.written != number_form::style::digits) {
    const char *const line = "blad: rownanie jako tekst i argument \"";
    for (const char *piece : {line, options.form_option, "\" wykluczaja sie\n"})
      output::text(piece);
    char digits[24];
    output::error_line(
        "blad: wiersz ",
        integer_text(static_cast<unsigned long long>(line_number), digits),
        ": rownanie jako tekst i argument \"", options.form_option,
        "\" wykluczaja sie");
    return false;
  }
  return answer_text(text, length, line_number, options);
}
