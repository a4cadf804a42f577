#pragma once

#include "history/DrawHistory.h"
#include "history/HistoryDifference.h"
#include "history/HistoryStore.h"
#include "history/ResultsImport.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What a change of the history is.
enum class ChangeKind : std::uint8_t { Entry, Removal, Import, Undo, Restore };

// One change of the history, planned on a copy of its own: the history as it will be,
// what it is called (the name its version keeps, "import of results.csv") and the
// generation of the history it was planned on, the only one it may be committed onto.
struct HistoryChange {
    ChangeKind kind = ChangeKind::Entry;
    std::uint64_t generation = 0;
    DrawHistory after;
    std::string label;
    HistoryDifference difference;
    // The kept version an undo or a restore puts back, byte for byte.
    std::optional<HistoryVersion> version;
};

// Why no change was planned: there is nothing to do (no change to undo), or it
// cannot be done (the history would be too short, a version cannot be read).
enum class PlanRefusal : std::uint8_t { NothingToDo, CannotBeDone };

// A change planned, or why there is none to make: `problem` is a sentence for the user.
struct PlannedChange {
    std::optional<HistoryChange> change;
    std::string problem;
    PlanRefusal refusal = PlanRefusal::CannotBeDone;
};

// An import planned: what the file holds against the history (shown to the user
// whatever its outcome), and the change to commit when it is ready and changes the
// history.
struct PlannedImport {
    ImportPlan plan;
    std::optional<HistoryChange> change;
};

// Committed: saved and running. Unsaved: an entered draw the store could not save,
// running in memory only (UnsavedProblem says why). Unchanged: nothing to save.
// Stale: the history changed after the change was planned; nothing happened, plan it
// again. Moved: the store's file no longer holds the draws the change was planned on
// (another program wrote it); nothing happened, read it again to plan anew. Failed: the
// store refused it; nothing happened.
enum class CommitOutcome : std::uint8_t { Committed, Unsaved, Unchanged, Stale, Moved, Failed };

struct [[nodiscard]] CommitResult {
    CommitOutcome outcome = CommitOutcome::Committed;
    std::string problem;
};

// The one way the history changes, in the windows and on the command line: every
// change is planned here on a copy it owns, named here, and committed only onto the
// history it was planned on; then everyone listening hears of it. The history itself
// stays where the windows read it; nothing else writes it.
class HistoryChanges {
public:
    // What the store holds: the running history, or nothing that can be read (a damaged
    // file a restore puts right), which a save then does not check.
    enum class Stored : std::uint8_t { AsRunning, Unreadable };

    // `live` is the running history, which only this object changes from now on.
    // Without a store every change lives in memory only.
    explicit HistoryChanges(DrawHistory& live, HistoryStore* store = nullptr, Stored stored = Stored::AsRunning);
    HistoryChanges(const HistoryChanges&) = delete;
    HistoryChanges& operator=(const HistoryChanges&) = delete;
    ~HistoryChanges();

    void SetStore(HistoryStore* store) { m_store = store; }
    HistoryStore* Store() const { return m_store; }

    const DrawHistory& History() const { return m_live; }
    // Counts every change made, saved or kept in memory only.
    std::uint64_t Generation() const { return m_generation; }
    // Why the running history differs from the store's (a save failed), or empty.
    const std::string& UnsavedProblem() const { return m_unsavedProblem; }

    // The numbers for RecentDraws row 1..209: a correction, or the next draw. None when
    // the history is full.
    PlannedChange PlanEntry(int row, const DrawNumbers& numbers) const;
    // The `count` newest draws taken off; none when fewer than kMinTotalDraws would stay.
    PlannedChange PlanRemoval(int count) const;
    // The results file's text merged as `options` say. `source` is where it was read:
    // its path as given, bytes and all, or "standard input"; its last name names the
    // change ("import of results.csv").
    PlannedImport PlanImport(std::string_view text, const ImportOptions& options, std::string_view source) const;
    // The last change taken back: the newest kept version that differs from the history.
    PlannedChange PlanUndo() const;
    // A kept version put back, named by its time; a version listed without its draws
    // is read whole from the store first.
    PlannedChange PlanRestore(const HistoryVersion& listed) const;

    // Saves the change and runs on it, if the history is still the one it was planned
    // on; tells every listener once it runs. An entered draw that cannot be saved runs
    // in memory (Unsaved); any other change that cannot be saved changes nothing.
    CommitResult Commit(const HistoryChange& change);
    // Saves the running history again after a failed save.
    CommitResult SaveAgain();

    // Told of every change that runs, after it runs. A listener lives as long as the
    // token Listen gives; the token may outlive this object.
    using Listener = std::function<void(const HistoryChange& change)>;
    class Token;
    [[nodiscard]] Token Listen(Listener listener);

    // "the newest draw (1997-04-05)", "the 3 newest draws (1997-03-29 to 1997-04-05)".
    static std::string NewestDraws(int total, int count);

private:
    struct Listeners;
    void Run(const HistoryChange& change);

    DrawHistory& m_live;
    // The draws the store holds, which a save must find there: the running ones but
    // after a failed save.
    std::vector<DrawNumbers> m_stored;
    HistoryStore* m_store = nullptr;
    std::uint64_t m_generation = 0;
    std::string m_unsavedProblem;
    std::string m_unsavedLabel;
    std::shared_ptr<Listeners> m_listeners;
};

class HistoryChanges::Token {
public:
    Token() = default;
    Token(Token&& other) noexcept;
    Token& operator=(Token&& other) noexcept;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token();

private:
    friend class HistoryChanges;
    Token(std::weak_ptr<Listeners> listeners, int id);
    void Forget();

    std::weak_ptr<Listeners> m_listeners;
    int m_id = 0;
};
