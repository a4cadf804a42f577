#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A field of a file as a message shows it: in double quotes, at most `shown` characters
// of it, a byte that is no printable ASCII character as '?', and "..." where it was cut,
// so a long or binary field keeps the message readable.
constexpr std::size_t kShownFieldLength = 20;

std::string QuotedField(std::string_view field, std::size_t shown = kShownFieldLength);
