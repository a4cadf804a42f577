/*
 * Drives HistoryChanges through its two steps: a Plan call works out a change without touching the
 * running history, and Commit hands it to the store, puts it in force and tells the listeners. The
 * store here lives in memory, notes what it is asked and answers with a chosen outcome, so a full
 * disk or a moved file needs no real file. The tests watch the running draws, the store's notes,
 * the labels listeners heard and the generation count side by side, since a change has to show in
 * all of them or in none.
 */
#include "history/HistoryChanges.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr DrawNumbers kTicket = {3, 12, 17, 25, 31, 40};

// A store that records what it is asked to save, and fails or finds its file moved
// when told to.
struct RecordingStore final : HistoryStore {
    HistorySaving Save(const DrawHistory& history, std::string_view change, std::span<const DrawNumbers> onto) override
    {
        return Record(history, change, onto);
    }
    std::vector<HistoryVersion> Versions() const override { return versions; }
    HistorySaving Restore(const HistoryVersion& version, std::string_view change,
                          std::span<const DrawNumbers> onto) override
    {
        // A restore leaves the same traces as a save of the version's draws.
        return Record(*version.history, change, onto);
    }

    HistorySaving Record(const DrawHistory& history, std::string_view change, std::span<const DrawNumbers> onto)
    {
        // Label and onto count are noted before the outcome is looked at, so they count attempts,
        // failed ones too; savedTotals grows only when a save succeeds.
        labels.emplace_back(change);
        ontoTotals.push_back(static_cast<int>(onto.size()));
        if (outcome != SaveOutcome::Saved)
            return {outcome, "the disk is full"};
        savedTotals.push_back(history.TotalDraws());
        // A default HistorySaving stands for success: Commit answers Committed to it.
        return {};
    }

    SaveOutcome outcome = SaveOutcome::Saved;
    std::vector<HistoryVersion> versions;
    std::vector<std::string> labels;
    std::vector<int> ontoTotals;
    std::vector<int> savedTotals;
};

// The member order matters: changes refers to live and store, and the listener writes to heard, so
// token is built last and destroyed first. The listener captures this, so a Fixture must stay
// where it was built.
struct Fixture {
    DrawHistory live = DrawHistory::BuiltIn();
    RecordingStore store;
    HistoryChanges changes{live, &store};
    std::vector<std::string> heard;
    HistoryChanges::Token token =
        changes.Listen([this](const HistoryChange& change) { heard.push_back(change.label); });
};

// Results for the two draws after the built-in history: 1997-04-05 and 1997-04-09.
constexpr const char* kResults = "1997-04-05,1,2,3,4,5,6\n1997-04-09,7,8,9,10,11,12\n";

TEST(HistoryChanges, EveryChangeIsNamedOnceAndCommittedOntoTheDrawsItWasPlannedOn)
{
    struct Case {
        const char* name;
        std::function<PlannedChange(HistoryChanges&)> plan;
        std::string label;
        int total;
    };
    // From 217 built-in draws, an entry in the next row gives 218, a correction keeps 217,
    // removing two leaves 215 and importing two gives 219.
    const Case cases[] = {
        {"new draw", [](HistoryChanges& c) { return c.PlanEntry(DrawHistory::kNextDrawRow, kTicket); },
         "new draw of 1997-04-05", 218},
        {"correction", [](HistoryChanges& c) { return c.PlanEntry(DrawHistory::kRecentRows, kTicket); },
         "correction of 1997-04-02", 217},
        {"removal", [](HistoryChanges& c) { return c.PlanRemoval(2); },
         "removal of the 2 newest draws (1997-03-29 to 1997-04-02)", 215},
        {"import",
         [](HistoryChanges& c) {
             // PlanImport returns a type of its own; only its change is carried over, so that one
             // function type serves all four cases.
             return PlannedChange{c.PlanImport(kResults, {}, "/home/user/results.csv").change, {}};
         },
         "import of results.csv", 219},
    };
    for (const Case& test : cases) {
        // A new fixture for each case starts it at 217 draws and generation 0, and keeps the notes
        // of one case out of the next.
        Fixture fixture;
        const PlannedChange planned = test.plan(fixture.changes);
        ASSERT_TRUE(planned.change) << test.name << ": " << planned.problem;
        EXPECT_EQ(fixture.live.TotalDraws(), 217) << test.name << ": planning changed the running history";
        EXPECT_EQ(planned.change->label, test.label) << test.name;
        EXPECT_EQ(fixture.changes.Commit(*planned.change).outcome, CommitOutcome::Committed) << test.name;
        EXPECT_EQ(fixture.live.TotalDraws(), test.total) << test.name;
        EXPECT_EQ(fixture.store.labels, std::vector<std::string>{test.label}) << test.name;
        EXPECT_EQ(fixture.store.ontoTotals, std::vector<int>{217}) << test.name << ": saved onto the built-in draws";
        EXPECT_EQ(fixture.heard, std::vector<std::string>{test.label}) << test.name;
        EXPECT_EQ(fixture.changes.Generation(), 1u) << test.name;
    }
}

TEST(HistoryChanges, AnImportIsNamedByItsFilesLastNameAsMessagesShowIt)
{
    Fixture fixture;
    // The directory is dropped, and the bytes E9 (not UTF-8 here) and 1B (a control character)
    // appear in the label as written-out escapes.
    const PlannedImport import = fixture.changes.PlanImport(kResults, {}, "/tmp/r\xe9sultats\x1b.csv");
    ASSERT_TRUE(import.change);
    EXPECT_EQ(import.change->label, "import of r\\xE9sultats\\x1B.csv");
}

TEST(HistoryChanges, AChangePlannedBeforeAnotherLandedIsRefusedAndChangesNothing)
{
    Fixture fixture;
    // Two import dialogs planned on the same history; the second imports first.
    const PlannedImport first = fixture.changes.PlanImport("1997-04-05,1,2,3,4,5,6\n", {}, "x.csv");
    const PlannedImport second = fixture.changes.PlanImport(kResults, {}, "y.csv");
    ASSERT_TRUE(first.change && second.change);
    // The history now holds 219 draws, while the first plan was made on 217 and ends at 218.
    // Putting it in force would lose the draw of 1997-04-09.
    ASSERT_EQ(fixture.changes.Commit(*second.change).outcome, CommitOutcome::Committed);
    const DrawHistory after = fixture.live;

    const CommitResult stale = fixture.changes.Commit(*first.change);
    EXPECT_EQ(stale.outcome, CommitOutcome::Stale);
    EXPECT_EQ(fixture.live, after) << "the stale plan took 1997-04-09 away";
    EXPECT_EQ(fixture.store.labels.size(), 1u) << "the stale plan reached the store";

    // Planned again on the history as it is, the first file holds nothing new.
    EXPECT_FALSE(fixture.changes.PlanImport("1997-04-05,1,2,3,4,5,6\n", {}, "x.csv").change);
}

TEST(HistoryChanges, AFailedSaveKeepsAnEnteredDrawInMemoryAndDropsAnyOtherChange)
{
    Fixture fixture;
    fixture.store.outcome = SaveOutcome::Failed;
    const PlannedChange removal = fixture.changes.PlanRemoval(1);
    // A removal can be asked for again, so a failed save drops it whole: the draws stay at 217 and
    // no listener hears of it.
    EXPECT_EQ(fixture.changes.Commit(*removal.change).outcome, CommitOutcome::Failed);
    EXPECT_EQ(fixture.live.TotalDraws(), 217);
    EXPECT_TRUE(fixture.heard.empty());

    const PlannedChange entry = fixture.changes.PlanEntry(DrawHistory::kNextDrawRow, kTicket);
    const CommitResult unsaved = fixture.changes.Commit(*entry.change);
    // An entered draw was typed by hand, so it stays in the running history as Unsaved, and
    // listeners are told although the store holds nothing new.
    EXPECT_EQ(unsaved.outcome, CommitOutcome::Unsaved);
    EXPECT_EQ(fixture.live.TotalDraws(), 218);
    EXPECT_EQ(fixture.changes.UnsavedProblem(), "the disk is full");
    EXPECT_EQ(fixture.heard.size(), 1u);

    // Saved again once there is room: onto the draws the store still holds.
    fixture.store.outcome = SaveOutcome::Saved;
    EXPECT_EQ(fixture.changes.SaveAgain().outcome, CommitOutcome::Committed);
    EXPECT_TRUE(fixture.changes.UnsavedProblem().empty());
    // The store still holds the 217 draws from before the entry, so the second attempt is made
    // onto those and not onto the 218 in memory.
    EXPECT_EQ(fixture.store.ontoTotals.back(), 217);
    EXPECT_EQ(fixture.store.labels.back(), "new draw of 1997-04-05");
    EXPECT_EQ(fixture.store.savedTotals, std::vector<int>{218});
}

TEST(HistoryChanges, AFileChangedUnderTheStoreSavesNothing)
{
    Fixture fixture;
    fixture.store.outcome = SaveOutcome::Moved;
    const PlannedImport import = fixture.changes.PlanImport(kResults, {}, "results.csv");
    EXPECT_EQ(fixture.changes.Commit(*import.change).outcome, CommitOutcome::Moved);
    EXPECT_EQ(fixture.live.TotalDraws(), 217);
}

TEST(HistoryChanges, ASaveOfTheSameDrawsReachesNoStore)
{
    Fixture fixture;
    // Row kRecentRows is the newest held draw, the one a correction names as 1997-04-02.
    const DrawNumbers held = fixture.live.RecentDraws()[DrawHistory::kRecentRows];
    const PlannedChange same = fixture.changes.PlanEntry(DrawHistory::kRecentRows, held);
    // Planning still yields a change here; it is Commit that compares the draws and stops before
    // the store.
    EXPECT_EQ(fixture.changes.Commit(*same.change).outcome, CommitOutcome::Unchanged);
    EXPECT_TRUE(fixture.store.labels.empty());
    EXPECT_EQ(fixture.changes.Generation(), 0u);
}

TEST(HistoryChanges, RefusalsSayWhyAndWhetherThereWasAnythingToDo)
{
    Fixture fixture;
    const PlannedChange tooMany = fixture.changes.PlanRemoval(10);
    EXPECT_FALSE(tooMany.change);
    EXPECT_EQ(tooMany.refusal, PlanRefusal::CannotBeDone);
    EXPECT_NE(tooMany.problem.find("at most 9 can be removed"), std::string::npos) << tooMany.problem;

    // The store has no versions yet, which is NothingToDo, unlike the removal of 10 draws, which
    // asks for something that cannot be done.
    const PlannedChange noUndo = fixture.changes.PlanUndo();
    EXPECT_EQ(noUndo.refusal, PlanRefusal::NothingToDo) << noUndo.problem;

    // The newest version holds the running draws (a save cut off after it was kept):
    // the undo reaches past it to the one before.
    DrawHistory older = DrawHistory::BuiltIn();
    ASSERT_EQ(older.StoreDraw(DrawHistory::kRecentRows, kTicket), StoreOutcome::Stored);
    // Versions are listed newest first. v2 equals the running draws, so undoing to it would change
    // nothing; v1 differs in its newest draw and is the one taken.
    fixture.store.versions = {{"v2", "2026-12-29 10:00:01", "new draw of 1997-04-05", fixture.live, {}},
                              {"v1", "2026-12-29 10:00:00", "correction of 1997-04-02", older, {}}};
    const PlannedChange undo = fixture.changes.PlanUndo();
    ASSERT_TRUE(undo.change) << undo.problem;
    EXPECT_EQ(undo.change->label, "undo of correction of 1997-04-02");
    EXPECT_EQ(undo.change->after, older);
}

TEST(HistoryChanges, AListenerThatStopsWhileToldAndATokenOutlivingTheHistoryAreSafe)
{
    auto fixture = std::make_unique<Fixture>();
    HistoryChanges::Token second;
    int told = 0;
    // The first listener to hear a change drops the second, as a dialog that closes.
    fixture->token = fixture->changes.Listen([&](const HistoryChange&) {
        ++told;
        second = HistoryChanges::Token();
    });
    // Registered after the listener that drops it, so it is still waiting its turn when its token
    // goes; were it called all the same, told would be 101.
    second = fixture->changes.Listen([&](const HistoryChange&) { told += 100; });
    const PlannedChange entry = fixture->changes.PlanEntry(DrawHistory::kNextDrawRow, kTicket);
    ASSERT_EQ(fixture->changes.Commit(*entry.change).outcome, CommitOutcome::Committed);
    EXPECT_EQ(told, 1);
    HistoryChanges::Token outliving = fixture->changes.Listen([](const HistoryChange&) {});
    // The token outlives the HistoryChanges it came from and is destroyed at the end of the test,
    // when there is no listener list left to leave.
    fixture.reset();
}

} // namespace
