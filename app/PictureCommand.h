#pragma once

#include "app/SubCommand.h"

// `lotto-analyzer picture WINDOW FILE`: the window's canvas in the state the options
// set, written headless as a PNG file.
SubCommand PictureCommand();
