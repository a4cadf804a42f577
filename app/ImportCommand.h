#pragma once

#include "app/SubCommand.h"

// `import FILE`: merges a results file into the user's history and saves it through
// the history store, or with --dry-run only says what it would do. Refused while the
// analyzer runs on the same data folder, since it would save over the import.
SubCommand ImportCommand();
