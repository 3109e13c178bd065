// inequality_answer: an inequality's normal form solved for the signs its
// relation wants, and its set written as a school writes it; with --steps
// its worked solution; with --plot and --svg the parabola with the set
// marked on the x axis. Over the real numbers only: --complex is refused.
#include "console/app/inequality_answer.h"

#include "console/app/runs.h"
#include "console/steps/inequality_notation.h"
#include "console/steps/inequality_solution.h"
#include "solving/solution_set.h"

namespace {

using number = exact::rational;

// The set's roots, ascending. Large, as the exact arithmetic's numbers
// are: in static storage, at namespace scope, where an array of them
// needs no guard of the C++ runtime's for its first use.
exact::root set_roots[2];

// The console's Out of the set's layout: the roots as --exact writes them.
struct console_set {
  const number_form &form;

  void words(const char *text) const { output::text(text); }
  void name(const char *text) const { output::text(text); }
  void operation(const char *text) const { output::text(text); }
  void root(const exact::root &x) const {
    arithmetic<number>::write_real_root(x, form);
  }
};

// The refusal of --complex, as a line's output too in a batch.
bool refuse_complex(bool in_batch) {
  constexpr char refusal[] =
      "blad: nierownosc rozwiazuje sie w liczbach rzeczywistych, bez "
      "--complex";
  if (in_batch) {
    output::text(refusal);
    output::text("\n");
  }
  output::error_line(refusal);
  return false;
}

// The scene of the normal form's parabola, its roots the set's, and the
// set marked on it. Out of line, as the scene is large.
[[gnu::noinline]] bool draw_set(const exact::solution_set &set,
                                const exact::root (&ends)[2],
                                const command_line &options, bool in_batch) {
  const roots found = set.root_count == 2   ? roots::two
                      : set.root_count == 1 ? roots::one
                                            : roots::none;
  picture::scene scene = picture::scene_of(
      {a<number>, b<number>, c<number>, found, ends[0], ends[1]}, options.form);
  picture::mark_set(scene, set, ends, options.form);
  if (!in_batch)
    return draw_scene(scene, options);
  command_line plot_alone = options;
  plot_alone.svg_file = nullptr;
  return draw_scene(scene, plot_alone);
}

} // namespace

bool answer_inequality(const char *text, std::size_t length,
                       const typed::equation &read,
                       const typed::polynomial &form,
                       const command_line &options, bool in_batch) {
  if (options.complex)
    return refuse_complex(in_batch);
  a<number> = form.x2;
  b<number> = form.x1;
  c<number> = form.x0;
  exact::root(&roots)[2] = set_roots;
  const exact::solution_set set = exact::solve_signs(
      form.x2, form.x1, form.x0, steps::wanted_signs_of(read.sign),
      delta<number>, roots);
  if (options.steps) {
    steps::inequality_solution_of({text, length, read, form, set, roots},
                                  options.form, solution_room());
    steps::write_ascii(solution_room());
  } else if (!options.picture_alone) {
    const console_set out{options.form};
    exact::write_solution_set(set, roots, out);
    output::text("\n");
  }
  // The pictures of a quadratic's parabola, the set marked on it (in a
  // batch those of --plot alone).
  const bool drawn = options.plot || (!in_batch && options.svg_file);
  if (form.x2.is_zero() || !drawn)
    return true;
  return draw_set(set, roots, options, in_batch);
}
