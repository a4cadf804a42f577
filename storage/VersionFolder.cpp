#include "storage/VersionFolder.h"

#include "history/HistoryFile.h"
#include "history/ShownName.h"
#include "storage/FileWriter.h"
#include "storage/PathName.h"
#include "storage/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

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
        while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80)
            --cut;
        part.resize(cut);
    }
    return part;
}

// Which of the changes saved within one second a version's name belongs to: 1 for
// the first, then 2, 3, ...
int SequenceOf(std::string_view name)
{
    int sequence = 0;
    for (std::size_t at = kStampLength + 1; name[kStampLength] == '-' && at < name.size() && IsDigit(name[at]); ++at)
        sequence = sequence * 10 + (name[at] - '0');
    return sequence == 0 ? 1 : sequence;
}

} // namespace

VersionFolder::VersionFolder(std::string path)
    : m_path(std::move(path))
{
}

bool VersionFolder::IsVersionName(std::string_view name)
{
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
    return rest.starts_with(kBefore) && rest.size() > kBefore.size() + kSuffix.size();
}

bool VersionFolder::OwnsName(std::string_view name)
{
    return IsVersionName(name) || name.starts_with(kSavingPrefix);
}

VersionFolder::Kept VersionFolder::Keep(std::string_view bytes, std::string_view change) const
{
    if (std::string problem = FileWriter::MakeFolder(m_path); !problem.empty())
        return {{}, problem};
    // Changes saved within one second follow each other as "-2", "-3", ... after the time.
    const std::string stamp = Stamp();
    int sequence = 1;
    for (const std::string& kept : Names())
        if (kept.starts_with(stamp))
            sequence = std::max(sequence, SequenceOf(kept) + 1);
    std::string name = stamp + (sequence > 1 ? "-" + std::to_string(sequence) : std::string()) + std::string(kBefore)
                       + NamePart(change) + std::string(kSuffix);
    if (std::string problem = FileWriter::ReplaceFile(JoinedPath(m_path, name), bytes, kSavingPrefix); !problem.empty())
        return {{}, problem};
    return {name, {}};
}

void VersionFolder::Discard(const std::string& name) const
{
    if (IsVersionName(name))
        ::unlink(JoinedPath(m_path, name).c_str());
}

std::vector<std::string> VersionFolder::Names() const
{
    std::vector<std::string> names;
    DIR* folder = ::opendir(m_path.c_str());
    if (folder == nullptr)
        return names;
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info {};
        if (IsVersionName(entry->d_name) && ::lstat(JoinedPath(m_path, entry->d_name).c_str(), &info) == 0
            && S_ISREG(info.st_mode))
            names.emplace_back(entry->d_name);
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end(), [](const std::string& one, const std::string& other) {
        const std::string_view oneStamp = std::string_view(one).substr(0, kStampLength);
        const std::string_view otherStamp = std::string_view(other).substr(0, kStampLength);
        if (oneStamp != otherStamp)
            return oneStamp > otherStamp;
        return SequenceOf(one) > SequenceOf(other);
    });
    return names;
}

void VersionFolder::Prune() const
{
    const std::vector<std::string> names = Names();
    for (std::size_t at = kKept; at < names.size(); ++at)
        ::unlink(JoinedPath(m_path, names[at]).c_str());
}

std::vector<HistoryVersion> VersionFolder::List() const
{
    std::vector<HistoryVersion> versions;
    for (const std::string& name : Names())
        versions.push_back(Read(name));
    return versions;
}

std::string VersionFolder::Bytes(const std::string& name) const
{
    if (!IsVersionName(name))
        return {};
    const FileReading file = TextFile::Read(JoinedPath(m_path, name), HistoryFile::kMaxFileBytes);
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
    version.time =
        stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(14, 2) + ":" + stamp.substr(17, 2);
    const std::size_t before = name.find(kBefore);
    version.change = name.substr(before + kBefore.size(), name.size() - before - kBefore.size() - kSuffix.size());
    const FileReading file = TextFile::Read(JoinedPath(m_path, name), HistoryFile::kMaxFileBytes);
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
