/*
 * Keeps descriptors 0 to 2 occupied and writes to them directly. Guard has to run before other
 * files are opened and before WriteOutput, which relies on the flag it sets.
 */
#include "app/StandardStreams.h"

#include "storage/FileWriter.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool g_outputClosed = false;

bool IsOpen(int descriptor)
{
    // Only EBADF means closed; a failure for another reason counts as open.
    return ::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF;
}

} // namespace

void StandardStreams::Guard()
{
    // Going upward fills the lower descriptors first, so open() cannot return one of those
    // instead.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (IsOpen(descriptor))
            continue;
        if (descriptor == STDOUT_FILENO)
            g_outputClosed = true;
        // open() takes the lowest free descriptor, which is this one.
        const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        (void)opened;
    }
}

std::string StandardStreams::WriteOutput(std::string_view text)
{
    // Otherwise the text would vanish into /dev/null and count as written.
    if (g_outputClosed)
        return "standard output is closed";
    if (const int error = FileWriter::WriteAll(STDOUT_FILENO, text); error != 0)
        return std::string("standard output cannot be written: ") + std::strerror(error);
    return {};
}

void StandardStreams::WriteError(std::string_view text)
{
    (void)FileWriter::WriteAll(STDERR_FILENO, text);
}
