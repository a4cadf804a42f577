/*
 * Turns requests to change the draw history into plans and puts accepted plans into force. The
 * Plan methods are const: they build the future history beside m_live and stamp the change with
 * m_generation, so a plan can be shown or dropped without effect. Commit checks that stamp, saves
 * through the store against m_stored, and then Run replaces m_live, raises the generation and
 * calls the listeners. A failed save of an entry leaves m_unsavedProblem set and m_stored behind
 * m_live until a later Commit or SaveAgain succeeds.
 */
#include "history/HistoryChanges.h"

#include "history/HistoryFile.h"
#include "history/ShownName.h"

#include <algorithm>
#include <utility>
#include <vector>

struct HistoryChanges::Listeners {
    std::map<int, Listener> byId;
    // Ids start at 1 because a Token uses 0 for "registered nowhere".
    int nextId = 1;
};

HistoryChanges::HistoryChanges(DrawHistory& live, HistoryStore* store, Stored stored)
    : m_live(live)
    , m_store(store)
    , m_listeners(std::make_shared<Listeners>())
{
    // For Unreadable m_stored stays empty, which Commit takes as "the store's draws are unknown".
    if (stored == Stored::AsRunning)
        m_stored.assign(live.DrawArchive().begin(), live.DrawArchive().end());
}

HistoryChanges::~HistoryChanges() = default;

std::string HistoryChanges::NewestDraws(int total, int count)
{
    // Indices count from 0, so with 218 draws the newest is 217, and a count of 3 starts at 217 -
    // 3 + 1 = 215. The count must lie in 1..total; PlanRemoval checks that before it calls.
    const int newest = total - 1;
    if (count == 1)
        return "the newest draw (" + HistoryFile::DateField(newest) + ")";
    return "the " + std::to_string(count) + " newest draws (" + HistoryFile::DateField(newest - count + 1) + " to "
           + HistoryFile::DateField(newest) + ")";
}

PlannedChange HistoryChanges::PlanEntry(int row, const DrawNumbers& numbers) const
{
    DrawHistory after = m_live;
    if (after.StoreDraw(row, numbers) == StoreOutcome::HistoryFull)
        return {std::nullopt, "The history holds " + std::to_string(m_live.TotalDraws())
                                  + " draws, the most this analyzer can show with right dates. No new draw can be "
                                    "added; recorded draws can still be corrected."};
    // The name comes from comparing the draws, not from the row. Both comparisons must come before
    // `after` is moved into the change.
    const std::string label = HistoryDifference::ChangeName(m_live.DrawArchive(), after.DrawArchive());
    HistoryDifference difference = HistoryDifference::Between(m_live.DrawArchive(), after.DrawArchive());
    return {HistoryChange{ChangeKind::Entry, m_generation, std::move(after), label, difference, std::nullopt}, {}};
}

PlannedChange HistoryChanges::PlanRemoval(int count) const
{
    const int total = m_live.TotalDraws();
    // A count below 1 is refused here too, since it would remove nothing or move the end of the
    // range past the archive.
    if (count < 1 || total - count < DrawHistory::kMinTotalDraws)
        return {std::nullopt, "The history holds " + std::to_string(total) + " draws and keeps at least "
                                  + std::to_string(DrawHistory::kMinTotalDraws) + ", two years of them, so at most "
                                  + std::to_string(std::max(0, total - DrawHistory::kMinTotalDraws))
                                  + " can be removed."};
    const auto all = m_live.DrawArchive();
    // The archive runs from the oldest draw to the newest, so dropping its last `count` entries
    // removes the newest ones.
    DrawHistory after = DrawHistory::FromArchive({all.begin(), all.end() - count});
    return {HistoryChange{ChangeKind::Removal, m_generation, std::move(after),
                          "removal of " + NewestDraws(total, count), HistoryDifference{0, count, 0}, std::nullopt},
            {}};
}

PlannedImport HistoryChanges::PlanImport(std::string_view text, const ImportOptions& options,
                                         std::string_view source) const
{
    PlannedImport planned{ResultsImport::Plan(text, m_live.DrawArchive(), options), std::nullopt};
    // A plan that changes nothing is still returned for display, with no change to commit.
    if (planned.plan.ChangesHistory()) {
        DrawHistory after = DrawHistory::FromArchive(planned.plan.merged);
        HistoryDifference difference = HistoryDifference::Between(m_live.DrawArchive(), after.DrawArchive());
        // Without a '/' in the source, find_last_of gives npos, and npos + 1 wraps to 0, so
        // "standard input" is kept whole while "data/results.csv" becomes "results.csv".
        planned.change =
            HistoryChange{ChangeKind::Import, m_generation,
                          std::move(after),   "import of " + ShownName(source.substr(source.find_last_of('/') + 1)),
                          difference,         std::nullopt};
    }
    return planned;
}

PlannedChange HistoryChanges::PlanUndo() const
{
    const std::vector<HistoryVersion> versions =
        m_store != nullptr ? m_store->Versions() : std::vector<HistoryVersion>{};
    if (versions.empty())
        return {std::nullopt,
                "There is no change to undo: a version of the history is kept before every change saved, and none "
                "has been kept yet.",
                PlanRefusal::NothingToDo};
    // A version whose draws are the ones running now stands for a change that never
    // took effect (a save cut off after its version was kept): undoing it would do
    // nothing, so the undo reaches back to the change before it. Only the versions it
    // looks at are read whole.
    const auto current = m_live.DrawArchive();
    // The first version that differs is taken, so this depends on Versions() listing the newest
    // first. A non-empty list also means m_store is not null inside the loop.
    for (const HistoryVersion& listed : versions) {
        const HistoryVersion version = listed.history ? listed : m_store->ReadWhole(listed);
        // An unreadable version ends the search. Passing over it would take back more than the
        // last change without saying so.
        if (!version.history)
            return {std::nullopt, "The last change cannot be undone: " + version.problem + "."};
        HistoryDifference difference = HistoryDifference::Between(current, version.history->DrawArchive());
        if (difference.IsEmpty())
            continue;
        // The version travels with the change, which makes Commit call Restore instead of Save.
        return {HistoryChange{ChangeKind::Undo, m_generation, *version.history, "undo of " + version.change, difference,
                              version},
                {}};
    }
    return {std::nullopt, "There is no change to undo: every kept version holds the draws the analyzer has now.",
            PlanRefusal::NothingToDo};
}

PlannedChange HistoryChanges::PlanRestore(const HistoryVersion& listed) const
{
    // Without a store the version is used as listed; if it has no draws, its own problem becomes
    // the refusal.
    const HistoryVersion version = listed.history || m_store == nullptr ? listed : m_store->ReadWhole(listed);
    if (!version.history)
        return {std::nullopt, version.problem};
    // An empty difference is no refusal here: when the store's file is unreadable, restoring the
    // draws already running still has a use, and Commit decides whether to write.
    HistoryDifference difference = HistoryDifference::Between(m_live.DrawArchive(), version.history->DrawArchive());
    return {HistoryChange{ChangeKind::Restore, m_generation, *version.history,
                          "restore of the version of " + version.time, difference, version},
            {}};
}

CommitResult HistoryChanges::Commit(const HistoryChange& change)
{
    // Of two plans made on generation 4, the first to run raises it to 5 and the second is then
    // stale. Without this check the second would overwrite the first, since `after` is a whole
    // history and not a delta.
    if (change.generation != m_generation)
        return {CommitOutcome::Stale, "the history changed after the change was planned"};
    // With the store's draws unknown, even the same draws are written: they mend it.
    if (change.after == m_live && m_unsavedProblem.empty() && !m_stored.empty())
        return {CommitOutcome::Unchanged, {}};
    if (m_store != nullptr) {
        // m_stored, not m_live, is what the store is expected to hold; the two differ after an
        // entry that could not be saved.
        const HistorySaving saving = change.version ? m_store->Restore(*change.version, change.label, m_stored)
                                                    : m_store->Save(change.after, change.label, m_stored);
        if (saving.outcome != SaveOutcome::Saved) {
            // Nothing has been altered up to this point, so returning here leaves the running
            // history, its generation and any earlier unsaved state as they were.
            if (change.kind != ChangeKind::Entry)
                return {saving.outcome == SaveOutcome::Moved ? CommitOutcome::Moved : CommitOutcome::Failed,
                        saving.problem};
            // An entered draw stays in the running history, so the user can save it again.
            m_unsavedLabel = m_unsavedProblem.empty() ? change.label : std::string();
            m_unsavedProblem = saving.problem;
            // m_stored is left alone on this path, so the next save still checks against the draws
            // last known to be in the store.
            Run(change);
            return {CommitOutcome::Unsaved, saving.problem};
        }
        const auto saved = change.after.DrawArchive();
        m_stored.assign(saved.begin(), saved.end());
    }
    // The saved history was the whole one, so earlier unsaved entries it contains are settled too.
    // This state is brought up to date before Run, because listeners may read UnsavedProblem or
    // commit again.
    m_unsavedProblem.clear();
    m_unsavedLabel.clear();
    Run(change);
    return {CommitOutcome::Committed, {}};
}

CommitResult HistoryChanges::SaveAgain()
{
    if (m_store == nullptr || m_unsavedProblem.empty())
        return {CommitOutcome::Unchanged, {}};
    // The label is empty when more than one entry has failed to save, as no single change names
    // them all. The running draws stay the same, so Run is not called: listeners hear nothing and
    // open plans remain valid.
    const HistorySaving saving = m_store->Save(m_live, m_unsavedLabel, m_stored);
    if (saving.outcome != SaveOutcome::Saved) {
        m_unsavedProblem = saving.problem;
        return {CommitOutcome::Failed, saving.problem};
    }
    const auto saved = m_live.DrawArchive();
    m_stored.assign(saved.begin(), saved.end());
    m_unsavedProblem.clear();
    m_unsavedLabel.clear();
    return {CommitOutcome::Committed, {}};
}

void HistoryChanges::Run(const HistoryChange& change)
{
    // Both assignments precede the calls, so a listener that reads the history or plans a change
    // works on the new state.
    m_live = change.after;
    ++m_generation;
    // A listener may start or stop listening while it is told (a dialog closes), so
    // each is looked up again before it is called.
    std::vector<int> ids;
    // The ids are copied first because the map may change during the calls. A listener added
    // meanwhile is not told of this change.
    for (const auto& [id, listener] : m_listeners->byId)
        ids.push_back(id);
    // This second owner keeps the map alive for the loop even if a listener destroys the
    // HistoryChanges object; the loop touches no member after this.
    const std::shared_ptr<Listeners> listeners = m_listeners;
    for (const int id : ids) {
        const auto found = listeners->byId.find(id);
        if (found == listeners->byId.end())
            continue;
        // The function is called through a copy, since a listener that drops its own token erases
        // the stored one while it is running.
        const Listener listener = found->second;
        listener(change);
    }
}

HistoryChanges::Token HistoryChanges::Listen(Listener listener)
{
    // Ids are not reused, so an old token cannot erase a later listener.
    const int id = m_listeners->nextId++;
    m_listeners->byId.emplace(id, std::move(listener));
    return Token(m_listeners, id);
}

HistoryChanges::Token::Token(std::weak_ptr<Listeners> listeners, int id)
    : m_listeners(std::move(listeners))
    , m_id(id)
{
}

// The source's id becomes 0, so its destructor removes nothing and the registration has one owner.
HistoryChanges::Token::Token(Token&& other) noexcept
    : m_listeners(std::move(other.m_listeners))
    , m_id(std::exchange(other.m_id, 0))
{
}

HistoryChanges::Token& HistoryChanges::Token::operator=(Token&& other) noexcept
{
    // Assigning a token to itself must not reach Forget, which would end its registration.
    // Otherwise the old registration ends before the new one is taken over.
    if (this != &other) {
        Forget();
        m_listeners = std::move(other.m_listeners);
        m_id = other.m_id;
        other.m_id = 0;
    }
    return *this;
}

HistoryChanges::Token::~Token()
{
    Forget();
}

void HistoryChanges::Token::Forget()
{
    // The token holds a weak pointer, so lock gives null once the listeners are gone and there is
    // nothing to erase. Setting the id to 0 makes a second call harmless.
    if (const std::shared_ptr<Listeners> listeners = m_listeners.lock(); listeners != nullptr && m_id != 0)
        listeners->byId.erase(m_id);
    m_id = 0;
}
