/*
 * Lets a failed comparison show a readable id, so a view code of 3 prints as "view 3"; the
 * operators are inline because several sources may include them.
 */
#pragma once

#include "windowing/CommandNumbers.h"
#include "windowing/ViewCodes.h"

#include <ostream>

// Test messages show ids and codes by their numbers.
inline std::ostream& operator<<(std::ostream& out, ButtonId id)
{
    return out << "button " << NumberOf(id);
}
inline std::ostream& operator<<(std::ostream& out, CommandId command)
{
    return out << "command " << NumberOf(command);
}
inline std::ostream& operator<<(std::ostream& out, ViewCode code)
{
    return out << "view " << static_cast<int>(code);
}
