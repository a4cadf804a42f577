#pragma once

#include "app/SubCommand.h"

// `lotto-analyzer report KIND [FILE|-]`: the figures of one window, in the state the
// options set, or the fair-draw fit of a period, as text, CSV or JSON.
SubCommand ReportCommand();
