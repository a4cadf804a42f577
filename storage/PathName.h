#pragma once

#include <string>
#include <string_view>

// Paths as the system takes them: bytes, with no encoding assumed, so a name that is
// no UTF-8 reaches the same file it names.

// The path of `name` in `folder`: one slash between them, none doubled after the
// root folder.
std::string JoinedPath(const std::string& folder, std::string_view name);

// An absolute path with its doubled slashes, "." and ".." taken out by the letters
// alone, no link followed, and no slash at its end: "/home//ann/./x/.." is "/home/ann".
// A ".." above the root folder stays, as in "/..".
std::string CleanedPath(std::string_view path);

// `path` from the root folder: a relative path is taken from the current folder, and
// its letters are otherwise left as given, since a ".." after a link is the link's.
// Left relative when the current folder has no name (removed meanwhile).
std::string AbsolutePath(std::string_view path);

// Where the link at `path` points, as an absolute, cleaned path (a relative target
// is taken from the link's folder); empty when `path` is no link.
std::string LinkTarget(const std::string& path);
