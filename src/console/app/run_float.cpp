// run_float: the runs in the float arithmetic, in a unit of their own.
#include "console/app/runs.h"

template int run<float>(const command_line &);
