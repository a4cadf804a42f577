/*
 * Opens a path once, then judges and reads it through that one descriptor, so the checks hold for
 * the very file whose bytes are returned, even if the path is renamed meanwhile. Each failure
 * returns early with an outcome and a reason in words, and with no text.
 */
#include "storage/TextFile.h"

#include "storage/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileReading Refused(std::string problem)
{
    return {FileOutcome::Refused, {}, std::move(problem)};
}

FileReading Unreadable(int error)
{
    return {FileOutcome::Unreadable, {}, "it cannot be read (" + std::string(std::strerror(error)) + ")"};
}

} // namespace

FileReading TextFile::Read(const std::string& path, std::int64_t maxBytes)
{
    // A file that passes the size check is no longer than maxBytes, so its end begins at byte 0.
    return ReadEnd(path, maxBytes, maxBytes);
}

FileReading TextFile::ReadEnd(const std::string& path, std::int64_t maxBytes, std::int64_t endBytes)
{
    // Non-blocking, so opening a FIFO does not wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0 && errno == ENOENT)
        return {FileOutcome::Missing, {}, "there is no such file"};
    if (file.Get() < 0)
        return Unreadable(errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return Unreadable(errno);
    if (S_ISDIR(status.st_mode))
        return Refused("it is a folder, not a file");
    if (!S_ISREG(status.st_mode))
        return Refused("it is not a regular file (a pipe, a device or a socket)");
    if (status.st_size > maxBytes)
        return Refused("it is " + std::to_string(status.st_size) + " bytes long, more than the "
                       + std::to_string(maxBytes) + " it may be");
    FileReading reading;
    reading.fileBytes = status.st_size;
    // With endBytes 4096, a file of 10000 bytes is read from 5904 and one of 100 bytes from 0.
    const std::int64_t start = std::max<std::int64_t>(0, status.st_size - endBytes);
    reading.text.resize(static_cast<std::size_t>(status.st_size - start));
    std::size_t done = 0;
    while (done < reading.text.size()) {
        const ssize_t count = ::pread(file.Get(), reading.text.data() + done, reading.text.size() - done,
                                      static_cast<off_t>(start + static_cast<std::int64_t>(done)));
        // A signal came before any byte did; done has not moved, so the same range is asked for
        // again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Unreadable(errno);
        // The file became shorter after fstat: the resize below drops the unfilled tail, while
        // fileBytes keeps the earlier size.
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    reading.text.resize(done);
    reading.outcome = FileOutcome::Read;
    return reading;
}
