// page_solver: what the pupils' page shows for its three coefficients as
// typed and its complex box, solved by the console's own runs in the
// exact arithmetic: the answer line of --exact and the picture of --exact
// --svg -, each as the run writes it, the worked solution of --steps
// typeset in MathML, or a coefficient's error in Polish with its letters.
// An equation typed in its own field goes to the run as the one
// argument of quadratic "TEXT" does: its answer line, its picture, its
// solution in MathML, or its refusal as the run writes it, with the ^
// under the place.
// A decimal comma is read as a point. The runs write into a file in the
// module's memory, read back whole; every call starts afresh, and its
// text lasts until the next call.
#include "console/app/runs.h"
#include "console/app/typed_run.h"
#include "console/steps/mathml_solution.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

std::string result;

// The run's output goes to a file of its own, emptied first.
int start_output() {
  const int fd = open("/page_output", O_RDWR | O_CREAT | O_TRUNC, 0600);
  output::start(fd, fd);
  return fd;
}

const char *finish_output(int fd) {
  output::flush();
  result.clear();
  lseek(fd, 0, SEEK_SET);
  char piece[4096];
  for (ssize_t got; (got = read(fd, piece, sizeof piece)) > 0;)
    result.append(piece, static_cast<std::size_t>(got));
  close(fd);
  return result.c_str();
}

// A pupil's decimal comma is a point to the reader.
std::string with_point(const char *typed) {
  std::string text = typed;
  for (char &byte : text)
    if (byte == ',')
      byte = '.';
  return text;
}

reading coefficient_of(const char *typed, exact::rational &coefficient) {
  return number_from_text(with_point(typed).c_str(), coefficient);
}

// The coefficients into the run's a, b and c; false if one is not a
// number.
bool read_coefficients(const char *a_text, const char *b_text,
                       const char *c_text) {
  using number = exact::rational;
  return coefficient_of(a_text, a<number>) == reading::number &&
         coefficient_of(b_text, b<number>) == reading::number &&
         coefficient_of(c_text, c<number>) == reading::number;
}

command_line exact_options(bool complex) {
  command_line options;
  options.exact = true;
  options.complex = complex;
  return options;
}

// The document in solution_room() as MathML, into `result`, a <math>
// element a line; room for the markup of every term, grown while it is
// cut.
void solution_as_mathml() {
  for (std::size_t room = 65536;; room *= 2) {
    result.assign(room, '\0');
    steps::mathml_buffer into{&result[0], room, 0, false};
    steps::write_mathml(solution_room(), into);
    if (!into.cut) {
      result.resize(into.used);
      return;
    }
  }
}

// quadratic "TEXT", with --complex where asked, and --steps or --svg -:
// its output (both streams) in `result`, and its exit status.
int typed_run_of(const char *text, int complex, bool steps, bool picture) {
  command_line options = exact_options(complex != 0);
  options.coefficients[0] = options.equation = text;
  options.coefficient_count = 1;
  options.steps = steps;
  if (picture) {
    options.svg_file = "-";
    options.picture_alone = true;
  }
  const int fd = start_output();
  const int status = run_typed(options);
  finish_output(fd);
  return status;
}

} // namespace

extern "C" {

// The error of coefficient `name` typed as `typed`, or "" for a number.
const char *page_error(const char *typed, char name) {
  exact::rational coefficient;
  const char name_text[] = {name, '\0'};
  switch (coefficient_of(typed, coefficient)) {
  case reading::number:
    return "";
  case reading::end_of_input:
    result = std::string("Błąd: brak współczynnika ") + name_text;
    break;
  case reading::out_of_range:
    result = std::string("Błąd: współczynnik ") + name_text + " poza zakresem";
    break;
  default:
    result =
        std::string("Błąd: współczynnik ") + name_text + " nie jest liczbą";
    break;
  }
  return result.c_str();
}

// The line of --exact (with --complex where asked), or "" if a
// coefficient is not a number.
const char *page_answer(const char *a_text, const char *b_text,
                        const char *c_text, int complex) {
  if (!read_coefficients(a_text, b_text, c_text))
    return "";
  const int fd = start_output();
  roots found;
  write_answer_line<exact::rational>(exact_options(complex != 0), found);
  return finish_output(fd);
}

// The solution of --steps as MathML, a <math> element a line; where a is
// 0, the refusal as a paragraph, then the linear equation's solution.
const char *page_solution(const char *a_text, const char *b_text,
                          const char *c_text, int complex) {
  using number = exact::rational;
  if (!read_coefficients(a_text, b_text, c_text))
    return "";
  const bool linear = a<number>.is_zero();
  if (linear) {
    steps::linear_solution_of(b<number>, c<number>, solution_room());
  } else {
    const command_line options = exact_options(complex != 0);
    steps::solution_of(solved<number>(solve<number>(options)), options.complex,
                       options.form, solution_room());
  }
  const std::string refusal =
      linear
          ? std::string("<p class=\"refusal\" data-ascii=\"") + not_quadratic +
                "\">a jest równe 0. To nie jest równanie kwadratowe.</p>\n"
          : "";
  solution_as_mathml();
  result.insert(0, refusal);
  return result.c_str();
}

// The document of --exact --svg -, or "" where a is 0 and there is no
// parabola.
const char *page_picture(const char *a_text, const char *b_text,
                         const char *c_text, int complex) {
  if (!read_coefficients(a_text, b_text, c_text) ||
      a<exact::rational>.is_zero())
    return "";
  command_line options = exact_options(complex != 0);
  options.svg_file = "-";
  options.picture_alone = true;
  const int fd = start_output();
  roots found;
  write_answer_line<exact::rational>(options, found);
  draw_pictures<exact::rational>(found, options);
  return finish_output(fd);
}

// The refusal of an equation's text as the run writes it, or "" where it
// is answered.
const char *page_equation_error(const char *text, int complex) {
  return typed_run_of(text, complex, false, false) == 0 ? "" : result.c_str();
}

// The answer of quadratic "TEXT": its line, or its refusal.
const char *page_equation_answer(const char *text, int complex) {
  typed_run_of(text, complex, false, false);
  return result.c_str();
}

// The solution of quadratic --steps "TEXT" as MathML, or "" where the
// text is refused.
const char *page_equation_solution(const char *text, int complex) {
  if (typed_run_of(text, complex, true, false) != 0)
    return "";
  solution_as_mathml();
  return result.c_str();
}

// The document of quadratic --svg - "TEXT", or "" where there is none.
const char *page_equation_picture(const char *text, int complex) {
  if (typed_run_of(text, complex, false, true) != 0 ||
      result.compare(0, 5, "<?xml") != 0)
    return "";
  return result.c_str();
}

} // extern "C"
