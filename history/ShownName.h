#pragma once

#include <string>
#include <string_view>

// A file name or path as a message shows it: its bytes as given, except that control
// characters and bytes that are no UTF-8 are written as \xNN, so a hostile or mangled
// name can neither drive the terminal nor hide what it is.
std::string ShownName(std::string_view name);
