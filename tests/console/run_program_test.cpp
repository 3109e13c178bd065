// The program's entry, run_program(), called in process run after run:
// each run writes what the program writes when started afresh for it
// (the built program, as a child process), whatever the runs before it
// left: input read ahead and not used, output that could not be written,
// a refusal, a picture, a worked solution.
#include "console/app/run_program.h"
#include "support/child_process.h"
#include "support/in_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct Asked {
  std::vector<std::string> arguments;
  std::string input;
};

TEST(RunProgram, EachRunInProcessIsARunOfItsOwn) {
  const std::vector<Asked> runs = {
      // The dialogue reads all that is at hand and uses three numbers.
      {{}, "1\n-3\n2\n4 5 6\n7\n"},
      {{"--batch"}, "1 -3 2\n0 1 2\nx\n"},
      {{}, "2\n"}, // ends early: the text before is not read again
      {{"--steps", "1/2", "-1", "-4"}, ""},
      {{"--plot", "--double", "1", "0", "-1"}, ""},
      {{"--svg", "-", "1", "2", "3"}, ""},
      {{"--digits", "0", "1", "2", "3"}, ""},
      {{"--hex", "--batch"}, "1 2 -3\n"},
      {{"--help"}, ""},
      {{"--exact", "--complex"}, "1\n2\n5\n"},
      {{"1", "-3", "2"}, ""},
  };
  // Twice over, so that every run follows every other kind.
  for (int round = 0; round < 2; ++round)
    for (const Asked &run : runs) {
      std::string shown;
      for (const std::string &argument : run.arguments)
        shown += " " + argument;
      SCOPED_TRACE("quadratic" + shown);
      const Outcome expected =
          run_quadratic(run.input, {}, Stdout::captured, run.arguments);
      const in_process_run got = run_in_process(run.arguments, run.input);
      EXPECT_EQ(got.status, expected.exit_status);
      EXPECT_EQ(got.out, from_native_line_ends(expected.out));
      EXPECT_EQ(got.err, from_native_line_ends(expected.err));
    }
}

TEST(RunProgram, ARunAfterAFailedWriteWritesAgain) {
  const int full = open("/dev/full", O_WRONLY); // every write fails
  ASSERT_GE(full, 0);
  const int in = memfd_create("input", 0), err = memfd_create("error", 0);
  char program[] = "quadratic", a[] = "1", b[] = "-3", c[] = "2";
  char *argv[] = {program, a, b, c, nullptr};
  EXPECT_EQ(run_program(4, argv, in, full, err), 1);
  EXPECT_EQ(contents(err), "blad: nie mozna zapisac na standardowe wyjscie\n");
  close(full);
  close(in);
  close(err);
  const in_process_run next = run_in_process({"1", "-3", "2"}, "");
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.out, "x1 = 1 v x2 = 2\n");
  EXPECT_EQ(next.err, "");
}

} // namespace
