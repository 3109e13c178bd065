// Runs the built quadratic as a child process and collects what it did.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct Outcome {
  std::string out;
  std::string err;
  int exit_status = -1; // -1 when the process did not exit by itself
  int signal = 0;       // the signal that ended it, or 0
};

enum class Stdout { captured, dev_full, closed };

// Feeds `input` as standard input and passes `arguments`. The
// environment is the test's own, with PRINTF_EXPONENT_DIGITS set to
// `exponent_digits` or removed.
Outcome run_quadratic(const std::string &input,
                      const std::optional<std::string> &exponent_digits = {},
                      Stdout destination = Stdout::captured,
                      const std::vector<std::string> &arguments = {});

// The same with standard input opened from `path`.
Outcome run_quadratic_reading(const char *path,
                              const std::vector<std::string> &arguments = {});

// Starts quadratic on the given descriptors (a negative out_fd closes its
// standard output); the caller waits for it with wait_for().
pid_t start_quadratic(int in_fd, int out_fd, int err_fd,
                      const std::optional<std::string> &exponent_digits = {},
                      const std::vector<std::string> &arguments = {});

// Fills in the status part of an outcome.
void wait_for(pid_t child, Outcome &outcome);

// A program for Windows (QUADRATIC_TEST_LINE_ENDS=crlf) ends its lines
// with CR LF: the text as it must write it.
std::string native_line_ends(const std::string &text);

// What a Windows program wrote, with its CR LF taken for the newlines of
// the expected texts; a lone LF is kept visibly, so that it fails.
std::string from_native_line_ends(const std::string &text);

// Whether each run of the program costs many times what it costs
// natively: under an emulator (QUADRATIC_TEST_LAUNCHER), or built with
// AddressSanitizer. A test that starts the program for each of many
// generated inputs then starts it for fewer, of every kind still.
bool runs_are_slow();

// Bytes as a test shows them: the printable ones as they are, the others
// as \xHH, and at most 200 of them.
std::string printable(const std::string &bytes);
