// run_program: the command line read, then the help, the version, or the
// run in the arithmetic it asks for.
#include "console/app/run_program.h"

#include "console/app/runs.h"
#include "console/app/typed_run.h"

namespace {

constexpr char version[] =
    "quadratic " QUADRATIC_VERSION "\n"
    "Copyright (c) 2026 the quadratic authors\n"
    "Licencja MIT: wolno uzywac, zmieniac i rozpowszechniac, bez gwarancji.\n";

} // namespace

int run_program(int argc, char **argv, int in, int out, int err) {
  standard_input::start(in);
  output::start(out, err);
  // A mistyped option must not run the other arithmetic: it ends the run.
  const command_line options = read_command_line(argc, argv);
  if (options.error[0] != nullptr) {
    write_command_line_error(options);
    return 2;
  }
  if (options.help) {
    write_help();
    return finish();
  }
  if (options.version) {
    output::text(version);
    return finish();
  }
  if (options.equation != nullptr)
    return run_typed(options);
  if (options.exact)
    return run<exact::rational>(options);
  if (options.in_double)
    return run<double>(options);
  return run<float>(options);
}
