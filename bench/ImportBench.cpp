// Importing a results file of 9,000 draws into the built-in history, beside reading
// the history file of the same 9,000 draws, which is the floor: both turn text into
// draws, the import also splits CSV fields, reads dates and merges.
//
// ImportPeakMemory plans the import of files of hostile shapes up to the largest a
// results file may be, each in a child process, and reports the child's peak resident
// memory above what it started with (extra_KiB) and the file and that together over the
// file's size (peak_per_byte): whatever the shape, the import holds the file and little more.

#include "bench/LargeHistory.h"
#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "history/HistoryFile.h"
#include "history/ResultsExport.h"
#include "history/ResultsImport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDraws = 9000;

void ReadHistoryFile(benchmark::State& state)
{
    const std::string text = HistoryFile::Text(LargeHistory(kDraws));
    for (auto _ : state) {
        const HistoryFileReading reading = HistoryFile::Read(text);
        benchmark::DoNotOptimize(reading.draws.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadHistoryFile)->Unit(benchmark::kMillisecond);

void ImportResults(benchmark::State& state)
{
    const std::string text = ResultsExport::Text(LargeHistory(kDraws));
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    for (auto _ : state) {
        const ImportPlan plan = ResultsImport::Plan(text, builtIn.DrawArchive(), {});
        if (plan.added != kDraws - builtIn.TotalDraws())
            state.SkipWithError("the import did not add every draw");
        benchmark::DoNotOptimize(plan.merged.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ImportResults)->Unit(benchmark::kMillisecond);

// The same 9,000 draws in the shapes websites and spreadsheets publish, each to be
// imported within twice the time of the plain file above; the shapes of tables copied
// from elsewhere within 1.5 times.
enum class Published : std::uint8_t {
    OneField,
    German,
    MonthNames,
    Utf16,
    AlignedHeadings,
    Bars,
    FixedWidthRules,
    SlashedNumbers,
    LinesAround,
    GermanWords,
    TimeOfDay,
    HistoryFile
};

// The text padded with blanks to `width` characters.
std::string Padded(std::string text, std::size_t width)
{
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

std::string Two(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string PublishedText(Published shape)
{
    const DrawHistory history = LargeHistory(kDraws);
    if (shape == Published::HistoryFile)
        return HistoryFile::Text(history);
    std::string text;
    switch (shape) {
    case Published::German: text = "Spiel;Ziehung;Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\n"; break;
    case Published::AlignedHeadings: text = "Draw Date    Winning numbers      Bonus\n"; break;
    case Published::Bars: text = "| Date | Numbers | Bonus |\n|---|---|---|\n"; break;
    case Published::FixedWidthRules:
        text = "Date        Numbers             Bonus\n----------  ------------------  -----\n";
        break;
    case Published::SlashedNumbers: text = "Date,Winning Numbers,Bonus\n"; break;
    case Published::LinesAround: text = "sep=,\nVelmora Lotto 6/44\n\nDate,Ball,Ball,Ball,Ball,Ball,Ball\n"; break;
    default: break;
    }
    static constexpr const char* kMittwochSamstag[] = {"Mittwoch", "Samstag"};
    static constexpr const char* kMonate[] = {"",     "Januar", "Februar",   "M\u00E4rz", "April",    "Mai",     "Juni",
                                              "Juli", "August", "September", "Oktober",   "November", "Dezember"};
    for (int index = history.TotalDraws() - 1; index >= 0; --index) {
        const DrawDate date = DrawDateOf(index);
        const auto& draw = history.DrawArchive()[static_cast<std::size_t>(index)];
        const auto numbers = [&draw](const char* between) {
            std::string joined;
            for (auto number : draw)
                joined += (joined.empty() ? "" : between) + std::to_string(number);
            return joined;
        };
        const std::string iso = std::to_string(date.year) + "-" + Two(date.month) + "-" + Two(date.day);
        switch (shape) {
        case Published::OneField: text += iso + "," + numbers(" ") + ",7\n"; break;
        case Published::German:
            text += "Lotto;" + std::to_string(index % 40 + 1) + ";" + Two(date.day) + "." + Two(date.month) + "."
                    + std::to_string(date.year) + ";" + numbers(";") + ";3\n";
            break;
        case Published::MonthNames:
        case Published::Utf16:
            text += "\"" + std::string(MonthNames[static_cast<std::size_t>(date.month)]).substr(0, 3) + " "
                    + std::to_string(date.day) + ", " + std::to_string(date.year) + "\"\t" + numbers("\t") + "\r\n";
            break;
        case Published::AlignedHeadings: text += iso + "   " + Padded(numbers(" "), 21) + "7\n"; break;
        case Published::Bars: text += "| " + iso + " | " + numbers(" ") + " | 7 |\n"; break;
        case Published::FixedWidthRules: text += iso + "  " + Padded(numbers(" "), 18) + "  7\n"; break;
        case Published::SlashedNumbers: text += iso + "," + numbers("/") + ",7\n"; break;
        case Published::LinesAround: text += iso + "," + numbers(",") + "\n"; break;
        case Published::GermanWords:
            text += "\"" + std::string(kMittwochSamstag[index % 2]) + ", " + std::to_string(date.day) + ". "
                    + kMonate[date.month] + " " + std::to_string(date.year) + "\";" + numbers(";") + "\n";
            break;
        case Published::TimeOfDay: text += iso + "T20:30:00Z," + numbers(",") + "\n"; break;
        case Published::HistoryFile: break;
        }
    }
    if (shape == Published::LinesAround)
        text += "Total: 9,000 draws\n\u00A9 2026 Velmora Lottery\n";
    if (shape != Published::Utf16)
        return text;
    std::string bytes = "\xFF\xFE";
    for (char c : text)
        bytes += std::string{c, '\0'};
    return bytes;
}

void ImportPublished(benchmark::State& state)
{
    const std::string text = PublishedText(static_cast<Published>(state.range(0)));
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    for (auto _ : state) {
        const ImportPlan plan = ResultsImport::Plan(text, builtIn.DrawArchive(), {});
        if (plan.added != kDraws - builtIn.TotalDraws())
            state.SkipWithError(ResultsImport::Summary(plan).c_str());
        benchmark::DoNotOptimize(plan.merged.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ImportPublished)
    ->ArgName("shape")
    ->DenseRange(static_cast<int>(Published::OneField), static_cast<int>(Published::HistoryFile))
    ->Unit(benchmark::kMillisecond);

// The shapes of file ImportPeakMemory plans, each as long as asked.
enum class Shape : std::uint8_t { TinyLines, OneLongLine, ManyFields, BlankLines, UnclosedQuote, RepeatedRows };

std::string ShapedText(Shape shape, std::size_t bytes)
{
    std::string unit;
    std::string text;
    switch (shape) {
    case Shape::TinyLines: unit = "1\n"; break;
    case Shape::OneLongLine: unit = "x"; break;
    case Shape::ManyFields: unit = "1,"; break;
    case Shape::BlankLines: unit = "\n"; break;
    case Shape::UnclosedQuote:
        text = "1997-04-05,3,12,17,25,31,40\n\"";
        unit = "x\n";
        break;
    case Shape::RepeatedRows: unit = "1997-04-05,3,12,17,25,31,40\n"; break;
    }
    text.reserve(bytes);
    while (text.size() + unit.size() <= bytes)
        text += unit;
    return text;
}

// The peak resident memory of a child process that runs `work`, in bytes, or -1.
template <typename Work>
std::int64_t ChildPeak(const Work& work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work() ? 0 : 1);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
}

void ImportPeakMemory(benchmark::State& state)
{
    const auto shape = static_cast<Shape>(state.range(0));
    const std::string text = ShapedText(shape, static_cast<std::size_t>(state.range(1)) << 20);
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    std::int64_t extra = 0;
    for (auto _ : state) {
        // A child that does nothing measures what every child starts with.
        const std::int64_t idle = ChildPeak([] { return true; });
        const std::int64_t planning = ChildPeak(
            [&] { return ResultsImport::Plan(text, builtIn.DrawArchive(), {}).outcome == ImportOutcome::Refused; });
        if (idle < 0 || planning < 0) {
            state.SkipWithError("the child did not plan the import");
            return;
        }
        extra = std::max<std::int64_t>(0, planning - idle);
    }
    // The file itself is in memory before the import starts, as it is when the program reads it.
    const auto fileBytes = static_cast<double>(text.size());
    state.counters["file_MiB"] = fileBytes / (1 << 20);
    state.counters["extra_KiB"] = static_cast<double>(extra) / 1024;
    state.counters["peak_per_byte"] = (fileBytes + static_cast<double>(extra)) / fileBytes;
}
BENCHMARK(ImportPeakMemory)
    ->ArgNames({"shape", "MiB"})
    ->ArgsProduct({{static_cast<int>(Shape::TinyLines), static_cast<int>(Shape::OneLongLine),
                    static_cast<int>(Shape::ManyFields), static_cast<int>(Shape::BlankLines),
                    static_cast<int>(Shape::UnclosedQuote), static_cast<int>(Shape::RepeatedRows)},
                   {1, 4, 16}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
