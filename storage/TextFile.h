#pragma once

#include <cstdint>
#include <string>

// Refused: no regular file, or larger than allowed; Unreadable: the system would not
// let it be read (permissions, an I/O error), so no other name would help either.
enum class FileOutcome : std::uint8_t { Read, Missing, Refused, Unreadable };

struct FileReading {
    FileOutcome outcome = FileOutcome::Refused;
    std::string text;
    std::string problem;        // why the file was refused, in words for the user
    std::int64_t fileBytes = 0; // the whole file's size when it was read
};

// Reads a file whole. Anything but a regular file (a directory, a FIFO, a device)
// is refused at once without waiting on it, as is a file larger than `maxBytes`.
class TextFile {
public:
    static FileReading Read(const std::string& path, std::int64_t maxBytes);
    // Only the file's last `endBytes` bytes (all of a shorter one), with the same checks.
    static FileReading ReadEnd(const std::string& path, std::int64_t maxBytes, std::int64_t endBytes);
};
