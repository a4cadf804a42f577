#pragma once

#include "app/SubCommand.h"

// `lotto-analyzer check N1 .. N6` or `check --file FILE`: each ticket against every
// draw of the period, how many draws matched 3, 4, 5 and 6 of its numbers beside what
// a fair draw gives, and the dates and numbers of every match of four or more.
SubCommand CheckCommand();
