// run_exact: the runs in the exact arithmetic, in a unit of their own.
#include "console/app/runs.h"

template int run<exact::rational>(const command_line &);
