#pragma once

#include <string>
#include <string_view>

class HistoryFileStore;

// A change of the history from the command line (an import, a restore, a removal)
// holds the data folder's lock until it is saved, so the analyzer cannot start on
// the old history meanwhile, nor save over the change.
class ChangeLock {
public:
    // Takes the store's lock; or why not, for the user: who holds the folder and what
    // to do. `whileRunning` says what to do instead while the analyzer's windows run
    // ("drop results.csv onto its window instead, or close it and import again"),
    // `again` what to do after another change ("import results.csv again") and
    // `nothing` closes the message ("Nothing imported").
    static std::string Take(HistoryFileStore& store, std::string_view whileRunning, std::string_view again,
                            std::string_view nothing);
};
