/*
 * Keeps copies of a history's bytes as files in one folder, each named by its local time and the
 * change it was kept before. Keep writes a copy, Names finds the copies newest first, and List,
 * Read and Prune build on that name format. IsVersionName is the gate: names that fail it are not
 * listed, read or deleted here. Problems come back as sentences in the results, not as exceptions
 * thrown by this code.
 */
#include "history/VersionFolder.h"

#include "history/FileWriter.h"
#include "history/HistoryFile.h"
#include "history/ShownName.h"
#include "history/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kBefore = " before ";
constexpr std::string_view kSuffix = ".txt";
// "2026-12-25T17-08-03"
constexpr std::size_t kStampLength = 19;
// A change's words in a name: enough for "import of" and a long file name.
constexpr std::size_t kMostChangeBytes = 120;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The letter d in the shape stands for a digit and other characters for themselves. Only the form
// is checked, so a month 99 passes.
bool IsStamp(std::string_view text)
{
    constexpr std::string_view kShape = "dddd-dd-ddTdd-dd-dd";
    if (text.size() != kShape.size())
        return false;
    for (std::size_t at = 0; at < kShape.size(); ++at)
        if (kShape[at] == 'd' ? !IsDigit(text[at]) : text[at] != kShape[at])
            return false;
    return true;
}

// Dashes stand between hours, minutes and seconds, and the fields are zero-padded from year to
// second, so comparing two stamps as text compares their times.
std::string Stamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &local);
    return text;
}

// The change's words as part of a file name: no slash, no control character, not
// too long, and whole UTF-8 characters only.
std::string NamePart(std::string_view change)
{
    std::string part = ShownName(change);
    std::replace(part.begin(), part.end(), '/', '_');
    if (part.size() > kMostChangeBytes) {
        std::size_t cut = kMostChangeBytes;
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back to that
        // character's first byte and drops it whole. If a three-byte character starts at byte 119,
        // the cut goes from 120 to 119.
        while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80)
            --cut;
        part.resize(cut);
    }
    return part;
}

// lstat looks at the entry itself, so a link whose target is gone still counts as taken.
bool Exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

VersionFolder::VersionFolder(std::string path)
    : m_path(std::move(path))
{
}

bool VersionFolder::IsVersionName(std::string_view name)
{
    // The shortest name has 19 + 8 + 4 + 1 = 32 characters, the last for a change of one
    // character. Checking the size first also keeps the substr calls within the name.
    if (name.size() < kStampLength + kBefore.size() + kSuffix.size() + 1 || !IsStamp(name.substr(0, kStampLength))
        || !name.ends_with(kSuffix))
        return false;
    std::string_view rest = name.substr(kStampLength);
    // Two changes within one second: "-2", "-3", ... after the time.
    if (rest.starts_with('-')) {
        std::size_t digits = 1;
        while (digits < rest.size() && IsDigit(rest[digits]))
            ++digits;
        if (digits == 1)
            return false;
        rest.remove_prefix(digits);
    }
    // The length is checked again because a "-2" may have used up the characters that the first
    // check counted.
    return rest.starts_with(kBefore) && rest.size() > kBefore.size() + kSuffix.size();
}

// Wider than IsVersionName: it also covers names starting with the prefix that Keep hands to
// ReplaceFile.
bool VersionFolder::OwnsName(std::string_view name)
{
    return IsVersionName(name) || name.starts_with(kSavingPrefix);
}

VersionFolder::Kept VersionFolder::Keep(std::string_view bytes, std::string_view change) const
{
    if (std::string problem = FileWriter::MakeFolder(m_path); !problem.empty())
        return {{}, problem};
    const std::string stamp = Stamp();
    const std::string what = std::string(kBefore) + NamePart(change) + std::string(kSuffix);
    std::string name = stamp + what;
    // Counting starts at 2, so the second copy with the same second and change becomes
    // "2026-12-25T17-08-03-2 before ...". Without this the write would replace the earlier copy.
    for (int extra = 2; Exists(m_path + "/" + name); ++extra)
        name = stamp + "-" + std::to_string(extra) + what;
    if (std::string problem = FileWriter::ReplaceFile(m_path + "/" + name, bytes, kSavingPrefix); !problem.empty())
        return {{}, problem};
    return {name, {}};
}

void VersionFolder::Discard(const std::string& name) const
{
    if (IsVersionName(name))
        ::unlink((m_path + "/" + name).c_str());
}

std::vector<std::string> VersionFolder::Names() const
{
    std::vector<std::string> names;
    DIR* folder = ::opendir(m_path.c_str());
    if (folder == nullptr)
        return names;
    while (const dirent* entry = ::readdir(folder)) {
        // lstat does not follow links, so a link or folder with a fitting name is left out, and
        // Prune, which works from this list, leaves it alone.
        struct stat info {};
        if (IsVersionName(entry->d_name) && ::lstat((m_path + "/" + entry->d_name).c_str(), &info) == 0
            && S_ISREG(info.st_mode))
            names.emplace_back(entry->d_name);
    }
    ::closedir(folder);
    // The time leads the name, so the newest sorts last; "-2" after a time sorts
    // after the same time without it, as it was kept later.
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

void VersionFolder::Prune() const
{
    const std::vector<std::string> names = Names();
    // Names are newest first, so those from index kKept on are the oldest. With kKept or fewer
    // versions the loop does nothing.
    for (std::size_t at = kKept; at < names.size(); ++at)
        ::unlink((m_path + "/" + names[at]).c_str());
}

std::vector<HistoryVersion> VersionFolder::List() const
{
    std::vector<HistoryVersion> versions;
    for (const std::string& name : Names())
        versions.push_back(Read(name));
    return versions;
}

// An empty result can mean a wrong name, a failed read or an empty file; Read gives the reason in
// words.
std::string VersionFolder::Bytes(const std::string& name) const
{
    if (!IsVersionName(name))
        return {};
    const FileReading file = TextFile::Read(m_path + "/" + name, HistoryFile::kMaxFileBytes);
    return file.outcome == FileOutcome::Read ? file.text : std::string();
}

HistoryVersion VersionFolder::Read(const std::string& name) const
{
    HistoryVersion version;
    version.name = name;
    if (!IsVersionName(name)) {
        version.problem = ShownName(name) + " is not the name of a version";
        return version;
    }
    const std::string stamp = name.substr(0, kStampLength);
    // Cuts the stamp at fixed places: "2026-12-25T17-08-03" becomes "2026-12-25 17:08:03".
    version.time = stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(14, 2) + ":" + stamp.substr(17, 2);
    // The stamp and its "-2" hold no blank, so the first match is the separator, even when the
    // change's own words contain " before ".
    const std::size_t before = name.find(kBefore);
    version.change = name.substr(before + kBefore.size(), name.size() - before - kBefore.size() - kSuffix.size());
    const FileReading file = TextFile::Read(m_path + "/" + name, HistoryFile::kMaxFileBytes);
    if (file.outcome != FileOutcome::Read) {
        version.problem = "the version " + ShownName(name) + " cannot be used: " + file.problem;
        return version;
    }
    HistoryFileReading reading = HistoryFile::Read(file.text);
    if (reading.outcome == ReadOutcome::Damaged) {
        const std::string where = reading.line > 0 ? ", line " + std::to_string(reading.line) : std::string();
        version.problem = "the version " + ShownName(name) + where + " cannot be used: " + reading.problem;
        return version;
    }
    version.history = DrawHistory::FromArchive(std::move(reading.draws));
    return version;
}
