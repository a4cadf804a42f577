// One change of a 9,000-draw history saved to its file: a draw entered (a correction of
// the newest draw) and a results file of one draw imported, each once through the one
// way the history changes (HistoryChanges: a plan on a copy, the commit checked
// against the generation and the file's draws) and once as the store alone saves it,
// which is the floor. Every save keeps a version and prunes to the newest 20, as the
// program does; the draw alternates between two sets of numbers, so every save is a
// real change.

#include "bench/LargeHistory.h"
#include "history/HistoryChanges.h"
#include "history/HistoryFile.h"
#include "storage/HistoryFileStore.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kDraws = 9000;
constexpr DrawNumbers kFirst = {3, 12, 17, 25, 31, 40};
constexpr DrawNumbers kSecond = {1, 2, 3, 4, 5, 6};

// A data folder of its own, removed afterwards.
struct Folder {
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lotto-save-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path;
};

// The newest draw with the other set of numbers than it has.
const DrawNumbers& Other(const DrawHistory& history)
{
    return history.ArchiveDraw(history.TotalDraws() - 1) == kFirst ? kSecond : kFirst;
}

// A results file of one line: the newest draw's date and these numbers.
std::string NewestAs(const DrawHistory& history, const DrawNumbers& numbers)
{
    std::string text = HistoryFile::DateField(history.TotalDraws() - 1);
    for (const auto number : numbers)
        text += "," + std::to_string(number);
    return text + "\n";
}

// The large history saved in a folder of its own, as a running program holds it.
struct SavedHistory {
    explicit SavedHistory(benchmark::State& state)
    {
        if (store.Save(history, "the first save").outcome != SaveOutcome::Saved)
            state.SkipWithError("the first save failed");
    }
    Folder folder;
    HistoryFileStore store{folder.path};
    DrawHistory history = LargeHistory(kDraws);
    HistoryChanges changes{history, &store};
};

enum class Path : std::uint8_t { StoreAlone, ThroughChanges };

void SaveEntry(benchmark::State& state)
{
    SavedHistory saved(state);
    HistoryFileStore& store = saved.store;
    DrawHistory& history = saved.history;
    HistoryChanges& changes = saved.changes;
    for (auto _ : state) {
        if (static_cast<Path>(state.range(0)) == Path::StoreAlone) {
            const std::vector<DrawNumbers> before(history.DrawArchive().begin(), history.DrawArchive().end());
            static_cast<void>(history.StoreDraw(DrawHistory::kRecentRows, Other(history)));
            if (store.Save(history, HistoryDifference::ChangeName(before, history.DrawArchive())).outcome
                != SaveOutcome::Saved)
                state.SkipWithError("the save failed");
            continue;
        }
        const PlannedChange planned = changes.PlanEntry(DrawHistory::kRecentRows, Other(history));
        if (changes.Commit(*planned.change).outcome != CommitOutcome::Committed)
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveEntry)
    ->Arg(static_cast<int>(Path::StoreAlone))
    ->Arg(static_cast<int>(Path::ThroughChanges))
    ->Unit(benchmark::kMillisecond);

// The results file holds the newest draw with other numbers, which replace the held ones.
void SaveImport(benchmark::State& state)
{
    SavedHistory saved(state);
    HistoryFileStore& store = saved.store;
    DrawHistory& history = saved.history;
    HistoryChanges& changes = saved.changes;
    ImportOptions options;
    options.conflicts = ConflictRule::Replace;
    for (auto _ : state) {
        const std::string text = NewestAs(history, Other(history));
        if (static_cast<Path>(state.range(0)) == Path::StoreAlone) {
            const ImportPlan plan = ResultsImport::Plan(text, history.DrawArchive(), options);
            if (!plan.ChangesHistory())
                state.SkipWithError("the import changed nothing");
            history = DrawHistory::FromArchive(plan.merged);
            if (store.Save(history, "import of results.csv").outcome != SaveOutcome::Saved)
                state.SkipWithError("the save failed");
            continue;
        }
        const PlannedImport planned = changes.PlanImport(text, options, "results.csv");
        if (!planned.change || changes.Commit(*planned.change).outcome != CommitOutcome::Committed)
            state.SkipWithError("the import failed");
    }
}
BENCHMARK(SaveImport)
    ->Arg(static_cast<int>(Path::StoreAlone))
    ->Arg(static_cast<int>(Path::ThroughChanges))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
