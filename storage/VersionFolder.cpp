#include "storage/VersionFolder.h"

#include "history/HistoryFile.h"
#include "history/ShownName.h"
#include "storage/FileWriter.h"
#include "storage/PathName.h"
#include "storage/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kBefore = " before ";
constexpr std::string_view kSuffix = ".txt";
// "2026-12-25T17-08-03"
constexpr std::size_t kStampLength = 19;
constexpr std::string_view kStampFormat = "%Y-%m-%dT%H-%M-%S";
// A change's words in a name: enough for "import of" and a long file name.
constexpr std::size_t kMostChangeBytes = 120;
// Any more and a counter would not fit an int.
constexpr std::size_t kMostCounterDigits = 9;
constexpr int kLargestCounter = 999'999'999;
// Enough of a version's end for its newest draw and any short comment after it.
constexpr std::int64_t kGlancedBytes = 4096;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsStamp(std::string_view text)
{
    // A "d" stands for one digit, the rest for itself. Only the shape is checked, not whether the
    // date exists. The fixed width, with the year first, lets Names compare stamps as plain text.
    constexpr std::string_view kShape = "dddd-dd-ddTdd-dd-dd";
    if (text.size() != kShape.size())
        return false;
    for (std::size_t at = 0; at < kShape.size(); ++at)
        if (kShape[at] == 'd' ? !IsDigit(text[at]) : text[at] != kShape[at])
            return false;
    return true;
}

std::size_t LeadingDigits(std::string_view text)
{
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    return digits;
}

// What a name of the folder's own says: "v000123 2026-12-29T14-05-09Z before ….txt",
// or the earlier "2026-12-25T17-08-03-2 before ….txt".
struct NameParts {
    int counter = 0;        // 0 in a name of the earlier form
    std::string_view stamp; // in UTC after a counter, in local time in the earlier form
    int sequence = 1;       // the earlier form's order of changes within one second
    std::string_view change;
};

std::optional<NameParts> Parsed(std::string_view name)
{
    if (!name.ends_with(kSuffix))
        return std::nullopt;
    name.remove_suffix(kSuffix.size());
    NameParts parts;
    if (name.starts_with('v')) {
        const std::size_t digits = LeadingDigits(name.substr(1));
        if (digits < static_cast<std::size_t>(VersionFolder::kCounterDigits) || digits > kMostCounterDigits)
            return std::nullopt;
        std::from_chars(name.data() + 1, name.data() + 1 + digits, parts.counter);
        name.remove_prefix(1 + digits);
        if (parts.counter == 0 || !name.starts_with(' ') || !IsStamp(name.substr(1, kStampLength))
            || name.substr(1 + kStampLength, 1) != "Z")
            return std::nullopt;
        parts.stamp = name.substr(1, kStampLength);
        name.remove_prefix(kStampLength + 2);
    } else {
        if (!IsStamp(name.substr(0, kStampLength)))
            return std::nullopt;
        parts.stamp = name.substr(0, kStampLength);
        name.remove_prefix(kStampLength);
        // Two changes within one second: "-2", "-3", ... after the time.
        if (name.starts_with('-')) {
            const std::size_t digits = LeadingDigits(name.substr(1));
            if (digits == 0 || digits > kMostCounterDigits)
                return std::nullopt;
            std::from_chars(name.data() + 1, name.data() + 1 + digits, parts.sequence);
            name.remove_prefix(1 + digits);
        }
    }
    if (!name.starts_with(kBefore) || name.size() == kBefore.size())
        return std::nullopt;
    parts.change = name.substr(kBefore.size());
    return parts;
}

std::tm StampFields(std::string_view stamp)
{
    const auto field = [stamp](std::size_t at, std::size_t length) {
        int value = 0;
        std::from_chars(stamp.data() + at, stamp.data() + at + length, value);
        return value;
    };
    std::tm fields{};
    fields.tm_year = field(0, 4) - 1900;
    fields.tm_mon = field(5, 2) - 1;
    fields.tm_mday = field(8, 2);
    fields.tm_hour = field(11, 2);
    fields.tm_min = field(14, 2);
    fields.tm_sec = field(17, 2);
    fields.tm_isdst = -1;
    return fields;
}

std::string Formatted(const std::tm& fields, const char* format)
{
    char text[32] = {};
    std::strftime(text, sizeof text, format, &fields);
    return text;
}

std::string UtcStamp(std::time_t time)
{
    std::tm fields{};
    gmtime_r(&time, &fields);
    return Formatted(fields, kStampFormat.data());
}

// An earlier name's local time as UTC, taken in the zone the program runs in now,
// the best guess there is; a time that zone never had stays as it was.
std::string UtcStampOfLocal(std::string_view stamp)
{
    std::tm fields = StampFields(stamp);
    const std::time_t time = std::mktime(&fields);
    return time == static_cast<std::time_t>(-1) ? std::string(stamp) : UtcStamp(time);
}

// "2026-12-25 17:08:03": when the change was saved, in the reader's local time.
std::string ShownTime(const NameParts& parts)
{
    std::tm fields = StampFields(parts.stamp);
    if (parts.counter > 0) {
        const std::time_t time = timegm(&fields);
        localtime_r(&time, &fields);
    }
    return Formatted(fields, "%Y-%m-%d %H:%M:%S");
}

std::string CountedName(int counter, std::string_view utcStamp, std::string_view change)
{
    char number[16];
    std::snprintf(number, sizeof number, "v%0*d ", VersionFolder::kCounterDigits, counter);
    return number + std::string(utcStamp) + "Z" + std::string(kBefore) + std::string(change) + std::string(kSuffix);
}

// The change's words as part of a file name: no slash, no control character, not
// too long, and whole UTF-8 characters only.
std::string NamePart(std::string_view change)
{
    // ShownName has to come first: its result is valid UTF-8, which the cut below relies on to
    // find where a character starts.
    std::string part = ShownName(change);
    std::replace(part.begin(), part.end(), '/', '_');
    if (part.size() > kMostChangeBytes) {
        std::size_t cut = kMostChangeBytes;
        // If the first byte to be dropped continues a character, the cut moves back to that
        // character's start. A two-byte character at bytes 119 and 120 goes entirely, leaving 119
        // bytes.
        while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80)
            --cut;
        part.resize(cut);
    }
    return part;
}

} // namespace

VersionFolder::VersionFolder(std::string path)
    : m_path(std::move(path))
{
}

bool VersionFolder::IsVersionName(std::string_view name)
{
    return Parsed(name).has_value();
}

std::string VersionFolder::ShownId(int id)
{
    return id > 0 ? "v" + std::to_string(id) : std::string();
}

bool VersionFolder::IsNamedByTime(std::string_view name, std::string_view time)
{
    const std::optional<NameParts> parts = Parsed(name);
    if (!parts || time.empty())
        return false;
    if (parts->counter > 0)
        return time == parts->stamp || (time.ends_with('Z') && time.substr(0, time.size() - 1) == parts->stamp);
    return name.starts_with(std::string(time) + std::string(kBefore));
}

bool VersionFolder::OwnsName(std::string_view name)
{
    // Temporary files are owned but are no versions, so an unfinished one is neither listed nor
    // pruned.
    return IsVersionName(name) || name.starts_with(kSavingPrefix);
}

VersionFolder::Kept VersionFolder::Keep(std::string_view bytes, std::string_view change) const
{
    return Keep(bytes, change, std::time(nullptr));
}

VersionFolder::Kept VersionFolder::Keep(std::string_view bytes, std::string_view change, std::time_t now) const
{
    if (std::string problem = FileWriter::MakeFolder(m_path); !problem.empty())
        return {{}, problem};
    const Scan scan = Scanned();
    NumberEarlierNames(scan);
    int highest = scan.highestCounter;
    for (const Entry& entry : scan.versions)
        highest = std::max(highest, entry.id);
    if (highest >= kLargestCounter)
        return {{}, "its versions have used up their numbers; move them out of the folder"};
    const std::string name = CountedName(highest + 1, UtcStamp(now), NamePart(change));
    if (std::string problem = FileWriter::ReplaceFile(JoinedPath(m_path, name), bytes, kSavingPrefix); !problem.empty())
        return {{}, problem};
    return {name, {}};
}

void VersionFolder::NumberEarlierNames(const Scan& scan) const
{
    // Numbered once, before any counted version is kept; with counted ones beside them
    // they could only take numbers that were used already, or come after newer ones.
    if (scan.highestCounter > 0)
        return;
    for (const Entry& entry : scan.versions) {
        const NameParts parts = *Parsed(entry.name);
        const std::string counted = CountedName(entry.id, UtcStampOfLocal(parts.stamp), parts.change);
        // One that cannot be renamed stays as it is, still before every counted one.
        (void)FileWriter::RenameWithoutReplacing(JoinedPath(m_path, entry.name), JoinedPath(m_path, counted));
    }
}

void VersionFolder::Discard(const std::string& name) const
{
    // The check keeps a file with some other kind of name from being deleted. The result of unlink
    // is ignored, so a version already gone is no error.
    if (IsVersionName(name))
        ::unlink(JoinedPath(m_path, name).c_str());
}

VersionFolder::Scan VersionFolder::Scanned() const
{
    Scan scan;
    DIR* folder = ::opendir(m_path.c_str());
    if (folder == nullptr)
        return scan;
    struct Found {
        std::string name;
        int counter;
        int sequence;
    };
    std::vector<Found> found;
    while (const dirent* entry = ::readdir(folder)) {
        const std::optional<NameParts> parts = Parsed(entry->d_name);
        if (!parts)
            continue;
        scan.highestCounter = std::max(scan.highestCounter, parts->counter);
        struct stat info {};
        if (::lstat(JoinedPath(m_path, entry->d_name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            found.push_back({entry->d_name, parts->counter, parts->sequence});
    }
    ::closedir(folder);
    // Earlier names first, by their times, then the counted ones by their counters.
    std::sort(found.begin(), found.end(), [](const Found& one, const Found& other) {
        if ((one.counter > 0) != (other.counter > 0))
            return one.counter == 0;
        if (one.counter > 0)
            return one.counter < other.counter;
        const int stamps = one.name.compare(0, kStampLength, other.name, 0, kStampLength);
        return stamps != 0 ? stamps < 0 : one.sequence < other.sequence;
    });
    int earlier = 0;
    for (const Found& each : found) {
        // Earlier names show the numbers they will have; beside counted ones they get none.
        const int id = each.counter > 0 ? each.counter : scan.highestCounter == 0 ? ++earlier : 0;
        scan.versions.push_back({each.name, id, each.counter > 0});
    }
    return scan;
}

void VersionFolder::Prune(std::string_view kept) const
{
    const std::vector<Entry> versions = Scanned().versions;
    for (std::size_t at = 0; at + kKept < versions.size(); ++at)
        if (versions[at].name != kept)
            ::unlink(JoinedPath(m_path, versions[at].name).c_str());
}

std::vector<HistoryVersion> VersionFolder::List() const
{
    const std::vector<Entry> entries = Scanned().versions;
    std::vector<HistoryVersion> versions;
    versions.reserve(entries.size());
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        versions.push_back(Glance(*entry));
    return versions;
}

HistoryVersion VersionFolder::Glance(const Entry& entry) const
{
    FileReading end = TextFile::ReadEnd(JoinedPath(m_path, entry.name), HistoryFile::kMaxFileBytes, kGlancedBytes);
    std::string_view lines = end.text;
    // Only whole lines: the first one read is cut unless the file began there.
    if (end.outcome == FileOutcome::Read && end.fileBytes > static_cast<std::int64_t>(lines.size()))
        lines.remove_prefix(std::min(lines.size(), lines.find_first_of("\r\n") + 1));
    const std::optional<HistoryFile::LastDraw> newest =
        end.outcome == FileOutcome::Read ? HistoryFile::ReadLastDraw(lines) : std::nullopt;
    if (!newest) {
        // What is wrong, or a long comment after the newest draw, takes the whole file.
        HistoryVersion version = Read(entry.name);
        version.id = entry.id;
        if (version.history) {
            version.draws = version.history->TotalDraws();
            version.newest = version.history->ArchiveDraw(version.draws - 1);
            version.history.reset();
        }
        return version;
    }
    HistoryVersion version;
    version.name = entry.name;
    version.id = entry.id;
    const NameParts parts = *Parsed(entry.name);
    version.time = ShownTime(parts);
    version.change = parts.change;
    version.draws = newest->index + 1;
    version.newest = newest->numbers;
    return version;
}

HistoryVersion VersionFolder::ReadWhole(const HistoryVersion& listed) const
{
    // The id outlives the name when a version of the earlier form has been numbered
    // since it was listed.
    const std::string now = NameOf(listed.id);
    Reading reading = ReadOnce(now.empty() ? listed.name : now);
    HistoryVersion& version = reading.version;
    version.id = listed.id;
    if (!version.history)
        return version;
    version.draws = version.history->TotalDraws();
    version.newest = version.history->ArchiveDraw(version.draws - 1);
    const bool same = listed.history ? std::ranges::equal(listed.history->DrawArchive(), version.history->DrawArchive())
                                     : listed.draws == version.draws && listed.newest == version.newest;
    if (!same) {
        version.history.reset();
        version.problem = "the version " + ShownName(listed.name)
                          + " holds other draws than when it was listed; list the versions again and choose one";
        return version;
    }
    version.bytes = std::move(reading.bytes);
    return version;
}

std::string VersionFolder::NameOf(int id) const
{
    if (id <= 0)
        return {};
    for (const Entry& entry : Scanned().versions)
        if (entry.id == id)
            return entry.name;
    return {};
}

HistoryVersion VersionFolder::Read(const std::string& name) const
{
    return ReadOnce(name).version;
}

VersionFolder::Reading VersionFolder::ReadOnce(const std::string& name) const
{
    Reading reading;
    HistoryVersion& version = reading.version;
    version.name = name;
    const std::optional<NameParts> parts = Parsed(name);
    if (!parts) {
        version.problem = ShownName(name) + " is not the name of a version";
        return reading;
    }
    version.id = parts->counter;
    version.time = ShownTime(*parts);
    version.change = parts->change;
    FileReading file = TextFile::Read(JoinedPath(m_path, name), HistoryFile::kMaxFileBytes);
    if (file.outcome != FileOutcome::Read) {
        version.problem = "the version " + ShownName(name) + " cannot be used: " + file.problem;
        return reading;
    }
    if (file.text.empty()) {
        version.problem = "the version " + ShownName(name) + " cannot be used: it is empty";
        return reading;
    }
    HistoryFileReading history = HistoryFile::Read(file.text);
    if (history.outcome == ReadOutcome::Damaged) {
        const std::string where = history.line > 0 ? ", line " + std::to_string(history.line) : std::string();
        version.problem = "the version " + ShownName(name) + where + " cannot be used: " + history.problem;
        return reading;
    }
    version.history = DrawHistory::FromArchive(std::move(history.draws));
    reading.bytes = std::move(file.text);
    return reading;
}
