#pragma once

#include <cstdint>

// The keys a window may use besides typed numbers, as the platform reports them.
enum class ViewKey : std::uint8_t { Left, Right, Up, Down, PageUp, PageDown, Home, End, Enter, Backspace };

// Whether the window had a use for a key; one it leaves goes on to the platform.
enum class KeyOutcome : std::uint8_t { Taken, Ignored };
