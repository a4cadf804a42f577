#pragma once

#include "app/SubCommand.h"

// `versions`: the kept versions of the history, newest first, each with its number,
// when its change was saved, how many draws it holds, its newest draw and the change.
SubCommand VersionsCommand();
