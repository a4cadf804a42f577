#pragma once

#include "windowing/Palette.h"

// The palette's colours by name, for test messages and recorded calls.
const char* ColourName(Colour colour);
