// run_double: the runs in the double arithmetic, in a unit of their own.
#include "console/app/runs.h"

template int run<double>(const command_line &);
