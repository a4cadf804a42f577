/*
 * Works on paths as text, asking the system only for the current folder and a link's content.
 * LinkTarget builds on AbsolutePath and CleanedPath to resolve a relative target.
 */
#include "storage/PathName.h"

#include <climits>
#include <vector>

#include <unistd.h>

std::string JoinedPath(const std::string& folder, std::string_view name)
{
    // An empty folder joins like the root one: "" and "x" give "/x".
    std::string path = folder == "/" ? std::string() : folder;
    path += '/';
    path += name;
    return path;
}

std::string CleanedPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t end = path.find('/', at);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(at, end - at);
        // A ".." cancels the last kept name, but never another "..": "/a/../../b" drops "a", keeps
        // the second ".." and gives "/../b".
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else if (!part.empty() && part != ".")
            parts.push_back(part);
        at = end + 1;
    }
    if (parts.empty())
        return "/";
    std::string cleaned;
    for (const std::string_view part : parts) {
        cleaned += '/';
        cleaned += part;
    }
    return cleaned;
}

std::string AbsolutePath(std::string_view path)
{
    if (path.starts_with('/'))
        return std::string(path);
    std::vector<char> current(PATH_MAX);
    if (::getcwd(current.data(), current.size()) == nullptr)
        return std::string(path);
    return JoinedPath(current.data(), path);
}

std::string LinkTarget(const std::string& path)
{
    std::vector<char> target(PATH_MAX);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    // readlink cuts a long target short without an error, so a full buffer may hold only part of
    // one and counts as no target.
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        return {};
    const std::string linked(target.data(), static_cast<std::size_t>(length));
    if (linked.starts_with('/'))
        return CleanedPath(linked);
    const std::string absolute = AbsolutePath(path);
    // For a link "/d/e/f" holding "../x", this cleans "/d/e/../x" to "/d/x".
    return CleanedPath(absolute.substr(0, absolute.find_last_of('/')) + "/" + linked);
}
