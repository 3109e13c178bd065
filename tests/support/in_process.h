// Runs the program in process through its entry, run_program(): the
// arguments after the program's name, standard input from `input`, and
// standard output and error into memory files, apart or, so that their
// order shows, into one.
#pragma once

#include "console/app/run_program.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

struct in_process_run {
  int status;
  std::string out, err; // err empty where both went to out
};

// What a memory file holds, from its start.
inline std::string contents(int fd) {
  std::string text;
  lseek(fd, 0, SEEK_SET);
  char piece[4096];
  for (ssize_t count; (count = read(fd, piece, sizeof piece)) > 0;)
    text.append(piece, static_cast<std::size_t>(count));
  return text;
}

inline in_process_run run_in_process(const std::vector<std::string> &arguments,
                                     const std::string &input,
                                     bool one_stream = false) {
  const int in = memfd_create("input", 0), out = memfd_create("output", 0);
  const int err = one_stream ? out : memfd_create("error", 0);
  if (in < 0 || out < 0 || err < 0 ||
      write(in, input.data(), input.size()) !=
          static_cast<ssize_t>(input.size()))
    std::abort();
  lseek(in, 0, SEEK_SET);
  std::vector<char *> argv{const_cast<char *>("quadratic")};
  for (const std::string &argument : arguments)
    argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);
  in_process_run run;
  run.status =
      run_program(static_cast<int>(argv.size() - 1), argv.data(), in, out, err);
  run.out = contents(out);
  if (!one_stream) {
    run.err = contents(err);
    close(err);
  }
  close(in);
  close(out);
  return run;
}
