// run_program: one whole run of the program, in process: the arguments,
// and the descriptors of its standard input, output and error. It returns
// the exit status; a run may follow another in the same process.
#pragma once

int run_program(int argc, char **argv, int in, int out, int err);
