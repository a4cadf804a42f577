#pragma once

#include "app/SubCommand.h"

// `status`: where the analyzer keeps the user's history and what it holds: the data
// folder, the history file, its draws, the first and the newest draw, the day of the
// next one, and the versions kept, as text or JSON.
SubCommand StatusCommand();
