/*
 * Tries to take the store's lock and turns each way of failing into a message that ends with the
 * caller's closing words; an empty string means the lock was acquired.
 */
#include "app/ChangeLock.h"

#include "history/ShownName.h"
#include "storage/HistoryFileStore.h"

std::string ChangeLock::Take(HistoryFileStore& store, std::string_view whileRunning, std::string_view again,
                             std::string_view nothing)
{
    const Locking locking = store.TakeLock();
    if (locking.outcome == LockOutcome::Acquired)
        return {};
    const std::string end = ". " + std::string(nothing);
    if (locking.outcome == LockOutcome::NoFolder)
        return locking.problem + end;
    if (locking.outcome == LockOutcome::Unavailable)
        return "the history cannot be locked against a running analyzer: " + locking.problem + end;
    const std::string holder = store.LockHolder();
    const std::string folder = ShownName(store.Folder());
    // A holder whose text opens with a quoted lotto-analyzer is another change that will finish,
    // so the advice is to repeat; for other holders it is what to do while the windows run.
    if (holder.starts_with("'lotto-analyzer"))
        return holder + " is changing the history in the data folder " + folder + "; " + std::string(again)
               + " once it is done" + end;
    const std::string who = holder.empty() ? "another copy of the analyzer" : holder;
    return who + " is running on the data folder " + folder + " and would save over the change; "
           + std::string(whileRunning) + end;
}
