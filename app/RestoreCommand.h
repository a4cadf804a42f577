#pragma once

#include "app/SubCommand.h"

// `restore VERSION`: puts back the history as a version kept it (its number in the
// versions list, or its name), itself a change with a version of its own.
SubCommand RestoreCommand();
