// command_line: what the arguments ask for. Options may stand before or
// after the coefficients, each at most once; "--" ends them. An argument
// that begins with "-" is an option unless a digit or a full stop follows
// the "-", so that negative coefficients need no "--", or it is an
// equation's text with a relation sign ("-x^2 + 4 <= 0"). At most one of
// --digits N, --shortest and --hex says how the roots are written; N may
// go up to a value's most digits in the format of the run, or to the
// exact arithmetic's 1000, which takes none of the others. --svg FILE
// (or --svg=FILE) names the file of the picture, "-" standard output.
// The environment's PRINTF_EXPONENT_DIGITS says how many digits an
// exponent has at least. The options are described once, in the table
// of command_line.cpp, which the parser and the help both read. One
// argument that holds a relation sign, or the letter x outside a
// hexadecimal constant, is an equation's text ("x^2 - 5x + 6 = 0"), solved
// exactly, as with --exact.
#pragma once

#include "number_text/number_writer.h"

struct command_line {
  bool accurate = false, complex = false, batch = false;
  bool in_double = false, exact = false, steps = false;
  bool plot = false, help = false, version = false;
  const char *svg_file = nullptr; // --svg FILE; "-" for standard output
  bool picture_alone = false;     // --svg -: the document is the answer
  number_form form;
  const char *form_option = nullptr; // the option that chose the form
  const char *coefficients[3] = {};
  int coefficient_count = 0;
  const char *equation = nullptr; // the equation's text, the one argument
  // What is wrong with the arguments, as the pieces of one error line
  // before " (zobacz: quadratic --help)"; error[0] is null when nothing is.
  const char *error[5] = {};
};

command_line read_command_line(int argc, char **argv);

// The refusal of wrong arguments: its pieces, then where to look.
void write_command_line_error(const command_line &options);

// --help: the usage, then every option of the table with what it does.
void write_help();
