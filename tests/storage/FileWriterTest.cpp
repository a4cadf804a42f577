/*
 * The tests write through FileWriter into scratch folders and judge the result from outside, by
 * reading the bytes back and asking lstat what kind of file now stands at the path. WriteOutput
 * and ReplaceFile answer with an empty string on success and a message on failure, so the checks
 * compare against "" or search the message for its reason. Protect is called before the writes it
 * has to stop, with a folder and a function that tells by file name what is owned there. Threads
 * and a forked child supply the other programs some cases need.
 */
#include "storage/FileWriter.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gets the bare file name, without its folder, and also claims the prefix of the store's temporary
// files, so a half-saved history is covered too.
bool OwnsDraws(std::string_view name)
{
    return name == "draws.txt" || name.starts_with(".draws.txt.saving-");
}

// Uses lstat, so a link is reported as a link and not as its target. A result of 0 means nothing
// is there, which the leftovers test relies on.
mode_t TypeOf(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// Every way of naming the history file as an output is refused, and the file stays
// byte for byte as it was.
TEST(FileWriter, NoOutputReachesTheProtectedHistory)
{
    ScratchFolder scratch;
    const std::string data = scratch.Path("data");
    ::mkdir(data.c_str(), 0755);
    const std::string history = data + "/draws.txt";
    ScratchFolder::Put(history, "0 1995-03-08 6 8 17 19 34 41\n");
    FileWriter::Protect(data, &OwnsDraws);
    ::symlink(history.c_str(), scratch.Path("link.csv").c_str());
    ::symlink("data", scratch.Path("folder-link").c_str());
    ::link(history.c_str(), scratch.Path("hard.csv").c_str());

    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    // Most of these paths lead back to draws.txt once dots and links are resolved. The hard link
    // does not: it is a full name of its own, and only the identity of the file behind it gives it
    // away, hence the different message.
    const Case cases[] = {
        {"the same path", history, "the analyzer's own draws.txt"},
        {"a path with ..", data + "/../data/draws.txt", "the analyzer's own draws.txt"},
        {"a link to it", scratch.Path("link.csv"), "the analyzer's own draws.txt"},
        {"through a linked folder", scratch.Path("folder-link/draws.txt"), "the analyzer's own draws.txt"},
        {"a hard link elsewhere", scratch.Path("hard.csv"), "the same file as the analyzer's own"},
        {"a temporary name of the store's", data + "/.draws.txt.saving-abcdef", "the analyzer's own"},
        {"the data folder itself", data, "it is a folder"},
    };
    for (const Case& each : cases) {
        const std::string problem = FileWriter::WriteOutput(each.path, "date,n1\n");
        // A write that wrongly succeeds returns "", in which no reason can be found, so this check
        // fails then as well.
        EXPECT_NE(problem.find(each.reason), std::string::npos) << each.name << ": " << problem;
        EXPECT_EQ(ScratchFolder::Bytes(history), "0 1995-03-08 6 8 17 19 34 41\n") << each.name;
    }
    EXPECT_EQ(TypeOf(scratch.Path("link.csv")), S_IFLNK);
    // Ownership goes by the name function, not by the folder alone: OwnsDraws says no to
    // notes.txt.
    EXPECT_EQ(FileWriter::WriteOutput(data + "/notes.txt", "mine\n"), "")
        << "a name the store does not own in its folder is the user's to write";
}

// A regular file is replaced whole with its permissions; a link stays a link and its
// target gets the bytes, also when the target does not exist yet.
TEST(FileWriter, RegularFilesAndLinks)
{
    ScratchFolder scratch;
    const std::string old = scratch.Path("old.csv");
    ScratchFolder::Put(old, "old\n");
    ::chmod(old.c_str(), 0640);
    EXPECT_EQ(FileWriter::WriteOutput(old, "new\n"), "");
    EXPECT_EQ(ScratchFolder::Bytes(old), "new\n");
    struct stat info {};
    ::stat(old.c_str(), &info);
    // The mode 0640 differs from the 0644 that a plainly created file gets under the common umask
    // 022, so a match shows that the old permissions were carried over.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    ::symlink("old.csv", scratch.Path("link.csv").c_str());
    // The link holds the bare name old.csv, which counts from the link's folder and not from the
    // directory the test runs in.
    EXPECT_EQ(FileWriter::WriteOutput(scratch.Path("link.csv"), "through\n"), "");
    EXPECT_EQ(TypeOf(scratch.Path("link.csv")), S_IFLNK);
    EXPECT_EQ(ScratchFolder::Bytes(old), "through\n");

    ::symlink("later.csv", scratch.Path("dangling.csv").c_str());
    EXPECT_EQ(FileWriter::WriteOutput(scratch.Path("dangling.csv"), "created\n"), "");
    EXPECT_EQ(TypeOf(scratch.Path("dangling.csv")), S_IFLNK);
    EXPECT_EQ(ScratchFolder::Bytes(scratch.Path("later.csv")), "created\n");

    ::symlink("/nonexistent-folder-of-the-test/x.csv", scratch.Path("nowhere.csv").c_str());
    const std::string problem = FileWriter::WriteOutput(scratch.Path("nowhere.csv"), "x");
    EXPECT_NE(problem.find("it is a link to /nonexistent-folder-of-the-test/x.csv"), std::string::npos) << problem;

    // The name is 250 + 4 = 254 bytes long, one short of the 255 that Linux file systems commonly
    // allow. A temporary name made by adding to it would be refused.
    const std::string longName = scratch.Path(std::string(250, 'a') + ".png");
    EXPECT_EQ(FileWriter::WriteOutput(longName, "png"), "") << "the temporary name never grows with the target's";
}

// A FIFO is written in place for the program reading it, and stays a FIFO.
TEST(FileWriter, AFifoGetsTheBytesInPlace)
{
    ScratchFolder scratch;
    const std::string fifo = scratch.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO blocks until the other end is opened too, so the reader needs a thread of its
    // own. The join has to come before received is looked at, because the thread writes it.
    std::thread reader([&] { received = ScratchFolder::Bytes(fifo); });
    EXPECT_EQ(FileWriter::WriteOutput(fifo, "date,n1\n1995-03-08,6\n"), "");
    reader.join();
    EXPECT_EQ(received, "date,n1\n1995-03-08,6\n");
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);

    // A reader that goes away part way fails the write, and the program lives on.
    std::thread quitter([&] {
        const int descriptor = ::open(fifo.c_str(), O_RDONLY);
        char first = 0;
        (void)::read(descriptor, &first, 1);
        ::close(descriptor);
    });
    // Four mebibytes are far more than a pipe buffers, so the write is still going on when the
    // reader closes after one byte. The error is then EPIPE; its signal, SIGPIPE, would end the
    // process by default.
    EXPECT_EQ(FileWriter::WriteOutput(fifo, std::string(4 << 20, 'x')), "Broken pipe");
    quitter.join();

    // Nobody reading: said so after a while, never waited for without end.
    EXPECT_EQ(FileWriter::WriteOutput(fifo, "x"), "it is a named pipe that no program reads from");
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
}

// Device nodes of the test's own, never the system's: a null device stays a device,
// a full one says why it failed.
TEST(FileWriter, DevicesAreWrittenInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making device nodes needs root";
    ScratchFolder scratch;
    const std::string null = scratch.Path("null");
    const std::string full = scratch.Path("full");
    const std::string disk = scratch.Path("disk");
    // The first node decides whether the test can run: even root may be denied mknod, for instance
    // in a container. After it has worked, a failure of the next two counts as an error.
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "this system lets no device node be made here";
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    ASSERT_EQ(::mknod(disk.c_str(), S_IFBLK | 0600, makedev(7, 200)), 0);
    EXPECT_EQ(FileWriter::WriteOutput(null, "gone\n"), "");
    EXPECT_EQ(TypeOf(null), S_IFCHR);
    EXPECT_EQ(FileWriter::WriteOutput(full, "lost\n"), "No space left on device");
    EXPECT_EQ(TypeOf(full), S_IFCHR);
    EXPECT_NE(FileWriter::WriteOutput(disk, "x").find("disk device"), std::string::npos);
    EXPECT_EQ(TypeOf(disk), S_IFBLK);
}

// Both ways of writing are tried with 1000 bytes against a limit of 64, and the four old bytes
// must survive each of them.
TEST(FileWriter, ASizeLimitKeepsTheOldFileAndSaysWhy)
{
    ScratchFolder scratch;
    const std::string old = scratch.Path("old.csv");
    ScratchFolder::Put(old, "old\n");
    const FileSizeLimit limit(64);
    ASSERT_TRUE(limit.IsSet());
    const std::string problem = FileWriter::WriteOutput(old, std::string(1000, 'x'));
    EXPECT_NE(problem.find("File too large"), std::string::npos) << problem;
    EXPECT_EQ(ScratchFolder::Bytes(old), "old\n");
    const std::string history = FileWriter::ReplaceFile(old, std::string(1000, 'x'), ".saving-");
    EXPECT_NE(history.find("ulimit -f"), std::string::npos) << history;
    EXPECT_EQ(ScratchFolder::Bytes(old), "old\n");
}

// Leftovers of a write that was killed are removed by a later write into the folder
// once their program is gone; a running program's and the user's files stay.
TEST(FileWriter, RemovesOnlyItsOwnDeadLeftovers)
{
    ScratchFolder scratch;
    // The child ends at once and is waited for, so its process id no longer belongs to a process.
    // Without waitpid it would linger as a zombie that still holds the id. _exit skips the exit
    // handlers inherited from the test program.
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }();
    // The process id within the name tells whose leftover it is. Two name patterns carry the dead
    // child's id, one file carries that of the parent, which is still running, and the notes file
    // has no id at all.
    const std::string dead = scratch.Path(".lotto-analyzer-" + std::to_string(gone) + "-abcdef");
    const std::string older = scratch.Path("out.png.part-" + std::to_string(gone) + "-0");
    const std::string running = scratch.Path(".lotto-analyzer-" + std::to_string(::getppid()) + "-abcdef");
    const std::string users = scratch.Path(".lotto-analyzer-notes");
    for (const std::string& path : {dead, older, running, users})
        ScratchFolder::Put(path, "x");
    EXPECT_EQ(FileWriter::WriteOutput(scratch.Path("out.png"), "png"), "");
    EXPECT_EQ(TypeOf(dead), 0u);
    EXPECT_EQ(TypeOf(older), 0u);
    EXPECT_EQ(TypeOf(running), S_IFREG);
    EXPECT_EQ(TypeOf(users), S_IFREG);
}

// Unlike WriteOutput, which writes a FIFO in place, ReplaceFile turns it away.
TEST(FileWriter, ReplaceFileRefusesWhatIsNoRegularFile)
{
    ScratchFolder scratch;
    EXPECT_EQ(FileWriter::ReplaceFile(scratch.Path(), "x", ".saving-"), "it is not a regular file");
    const std::string fifo = scratch.Path("fifo");
    ::mkfifo(fifo.c_str(), 0600);
    // Nobody reads this FIFO, so a blocking open for writing would hang here instead of returning
    // a message.
    EXPECT_EQ(FileWriter::ReplaceFile(fifo, "x", ".saving-"), "it is not a regular file");
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
}

// Missing parents are made along the way. When a parent is a plain file, the message names that
// parent and not the longer path that was asked for.
TEST(FileWriter, MakeFolderNamesWhatIsInTheWay)
{
    ScratchFolder scratch;
    ScratchFolder::Put(scratch.Path("plain"), "x");
    EXPECT_EQ(FileWriter::MakeFolder(scratch.Path("a/b/c")), "");
    EXPECT_EQ(TypeOf(scratch.Path("a/b/c")), S_IFDIR);
    EXPECT_EQ(FileWriter::MakeFolder(scratch.Path("plain/data")), scratch.Path("plain") + " is a file, not a folder");
}

} // namespace
