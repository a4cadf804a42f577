#pragma once

#include "app/SubCommand.h"

// `export [FILE|-]`: the history as CSV (date,n1,...,n6 with a header), written
// whole to FILE (a temporary file renamed over it) or to standard output.
SubCommand ExportCommand();
