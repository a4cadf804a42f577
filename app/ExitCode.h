#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// How the program ends. The one table of exit statuses: --help lists it as it stands
// here, and the README and the manual page open each status with the same words.
enum class ExitCode : std::uint8_t { Success = 0, Refused = 1, Usage = 2 };

struct ExitStatus {
    ExitCode code;
    std::string_view meaning;
};

inline constexpr std::array<ExitStatus, 3> kExitStatuses = {{
    {ExitCode::Success, "done"},
    // A file given whose content is at fault is refused: the command line named it rightly.
    {ExitCode::Refused, "refused or failed, nothing changed (a fault in a file's content too)"},
    {ExitCode::Usage, "a mistake in the command line"},
}};
