#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A field of a file as a message shows it: in double quotes, its first `shown` bytes as
// ShownName shows them, and "..." where it was cut, so a long or binary field keeps the
// message readable. A cut never splits a character.
constexpr std::size_t kShownFieldLength = 20;

std::string QuotedField(std::string_view field, std::size_t shown = kShownFieldLength);
