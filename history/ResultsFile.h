#pragma once

#include <cstdint>
#include <string>

enum class FileOutcome : std::uint8_t { Read, Refused };

struct FileReading {
    FileOutcome outcome = FileOutcome::Refused;
    std::string text;
    std::string problem; // why the file was refused, in words for the user
};

// Reads a results file whole. Anything but a regular file (a directory, a FIFO, a
// device) is refused at once without waiting on it, as is a file too large to be
// a history's results.
class ResultsFile {
public:
    static constexpr std::int64_t kMaxFileBytes = 16 << 20;

    static FileReading Read(const std::string& path);
};
