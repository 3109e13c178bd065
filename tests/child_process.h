// Runs the built quadratic as a child process and collects what it did.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

struct Outcome {
  std::string out;
  std::string err;
  int exit_status = -1; // -1 when the process did not exit by itself
  int signal = 0;       // the signal that ended it, or 0
};

enum class Stdout { captured, dev_full, closed };

// Feeds `input` as standard input. The environment is the test's own,
// with PRINTF_EXPONENT_DIGITS set to `exponent_digits` or removed.
Outcome run_quadratic(const std::string &input,
                      const std::optional<std::string> &exponent_digits = {},
                      Stdout destination = Stdout::captured);

// The same with standard input opened from `path`.
Outcome run_quadratic_reading(const char *path);

// Starts quadratic on the given descriptors (a negative out_fd closes its
// standard output); the caller waits for it with wait_for().
pid_t start_quadratic(int in_fd, int out_fd, int err_fd,
                      const std::optional<std::string> &exponent_digits = {});

// Fills in the status part of an outcome.
void wait_for(pid_t child, Outcome &outcome);
