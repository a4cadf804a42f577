/*
 * Checks the path functions by their text alone where the file system has no say, and against real
 * folders and links where it does. Cleaning takes out doubled slashes, "." and "..", while making
 * a path absolute only puts the current folder in front. LinkTarget reads symlinks made in a
 * scratch folder.
 */
#include "storage/PathName.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

TEST(PathName, CleanedByTheLettersAlone)
{
    struct Case {
        const char* path;
        const char* cleaned;
    };
    // A ".." takes out the name before it and stays when none is left: "/a/../../b" loses "a" to
    // the first and keeps the second.
    const Case cases[] = {
        {"/home/ann", "/home/ann"},
        {"/home//ann/./x/..", "/home/ann"},
        {"/home/ann/", "/home/ann"},
        {"///a/./b/.", "/a/b"},
        {"/", "/"},
        {"//", "/"},
        {"/.", "/"},
        {"/x/..", "/"},
        {"/..", "/.."},
        {"/a/../../b", "/../b"},
        {"/a/...", "/a/..."},
        {"/a/.b/", "/a/.b"},
        {"/d/\xff\xfe/x", "/d/\xff\xfe/x"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(CleanedPath(each.path), each.cleaned) << each.path;
}

TEST(PathName, JoinedWithOneSlash)
{
    EXPECT_EQ(JoinedPath("/home/ann", "draws.txt"), "/home/ann/draws.txt");
    EXPECT_EQ(JoinedPath("/", "draws.txt"), "/draws.txt");
    EXPECT_EQ(JoinedPath("relative", "draws.txt"), "relative/draws.txt");
}

TEST(PathName, AbsoluteFromTheCurrentFolder)
{
    std::string here(4096, '\0');
    ASSERT_NE(::getcwd(here.data(), here.size()), nullptr);
    // getcwd ends its text with a NUL; without this cut the rest of the 4096 bytes would be in the
    // expected paths.
    here.resize(here.find('\0'));
    EXPECT_EQ(AbsolutePath("/a/../b"), "/a/../b") << "an absolute path stays as given";
    EXPECT_EQ(AbsolutePath("r\xe9sultats.csv"), here + "/r\xe9sultats.csv");
    EXPECT_EQ(AbsolutePath("../x\ny"), here + "/../x\ny") << "a \"..\" is the folder's, not taken out";
}

// A link's target as an absolute path, a relative one taken from the link's folder.
TEST(PathName, ALinkNamesWhereItPoints)
{
    const ScratchFolder folder;
    // symlink does not ask that its target exists, so no stick is needed.
    ASSERT_EQ(::symlink("/media/stick//lotto/./draws.txt", folder.Path("absolute").c_str()), 0);
    ASSERT_EQ(::symlink("stick/draws.txt", folder.Path("relative").c_str()), 0);
    ASSERT_EQ(::symlink("../up.txt", folder.Path("up").c_str()), 0);
    EXPECT_EQ(LinkTarget(folder.Path("absolute")), "/media/stick/lotto/draws.txt");
    EXPECT_EQ(LinkTarget(folder.Path("relative")), folder.Path("stick/draws.txt"));
    // Here the ".." is taken out, and the scratch folder has to lie directly in /tmp.
    EXPECT_EQ(LinkTarget(folder.Path("up")), "/tmp/up.txt");
    ASSERT_TRUE(ScratchFolder::Put(folder.Path("plain"), "x"));
    EXPECT_EQ(LinkTarget(folder.Path("plain")), "") << "a plain file is no link";
    EXPECT_EQ(LinkTarget(folder.Path("missing")), "") << "nor is a name with nothing there";
}

} // namespace
