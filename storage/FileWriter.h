#pragma once

#include <string>
#include <string_view>

// The one way the program writes a file: the history, exports, reports and pictures.
// Each function returns why the write failed, in words for a message that names the
// file itself (the system's reason where it gave one), or an empty text when every
// byte landed.
//
// A regular file, or a name that is free, is written whole beside its place under a
// name of the writer's own and renamed into it, so a failure leaves the old file or
// none, never part of one; the old file's permissions are kept. A link is written
// through to its target and stays a link. A device, a FIFO or a terminal is written
// in place and never renamed over: the system's /dev/null must stay a device, and a
// program reading a FIFO gets the bytes. A disk, a folder and a socket are refused.
class FileWriter {
public:
    // Whether a name in a protected folder is one its owner keeps there.
    using OwnsName = bool (*)(std::string_view name);

    // No output is ever written over what the owner keeps in `folder`: a name it owns
    // there, reached by any path or link, or one of those files under another name (a
    // hard link, the same device and inode).
    static void Protect(const std::string& folder, OwnsName owns);

    // An export, a report or a picture. Leftovers of the writer's own that a write cut
    // off (the program killed) are removed from the folder when their program is gone.
    static std::string WriteOutput(const std::string& path, std::string_view bytes);

    // The history file, by its owner: a regular file or a free name only, never a
    // write-protected file. The bytes reach the disk before they replace the old file,
    // and the folder is synced after the rename, so a power cut brings back the old
    // file or the new one. The temporary name is `temporaryPrefix` and six characters.
    static std::string ReplaceFile(const std::string& path, std::string_view bytes, std::string_view temporaryPrefix);

    // Every byte written to an open descriptor, retrying after signals: 0, or the
    // error that stopped it.
    static int WriteAll(int descriptor, std::string_view bytes);

    // Creates the folder and any missing folder above it, or says why it cannot: which
    // part of the path is in the way and what the system said.
    static std::string MakeFolder(const std::string& path);

    // Renames `from` to `to` unless something is at `to`: a name taken meanwhile
    // leaves the file where it is.
    [[nodiscard]] static bool RenameWithoutReplacing(const std::string& from, const std::string& to);
};
