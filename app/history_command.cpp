// Listing the runs of the data folder and writing one out.
#include "app/history_command.h"

#include <cstdio>
#include <fstream>

#include "app/services.h"
#include "engine/json/data_error.h"
#include "engine/store/sqlite_store.h"

namespace app {

namespace {

// The switch has no default, so a compiler can warn when an ending is added without a text. A
// value outside the three gives an empty string.
const char* endingText(leaf::RunEnding e) {
    switch (e) {
        case leaf::RunEnding::Died:
            return "the hero died";
        case leaf::RunEnding::EndButton:
            return "ended from the menu";
        case leaf::RunEnding::Closed:
            return "closed mid-run";
    }
    return "";
}

std::unique_ptr<engine::SqliteStore> openHistory(const std::string& dataDir) {
    return engine::SqliteStore::open(dataFolder(dataDir) / "prefs.sqlite");
}

}  // namespace

std::string historyLine(const leaf::RunHistoryRecord& r, bool best) {
    // snprintf cuts a longer line to 255 characters and still terminates it.
    char line[256];
    // An empty talent shows as "-". The last three fields join into endings such as "the hero
    // died, continued  (best)".
    std::snprintf(line, sizeof line,
                  "%lld  %s  difficulty %d  talent %s  level %d  %d kills  %d coins  %d leaves  "
                  "%s%s%s",
                  static_cast<long long>(r.id), r.started.c_str(), r.difficulty,
                  r.talent.empty() ? "-" : r.talent.c_str(), r.level, r.kills, r.coins, r.leaves,
                  endingText(r.ending), r.continued ? ", continued" : "", best ? "  (best)" : "");
    return line;
}

leaf::ReplayFile replayFromHistory(int64_t id, const std::string& dataDir) {
    auto store = openHistory(dataDir);
    std::optional<leaf::RunHistoryRecord> run = leaf::storedRun(*store, id);
    // An unknown id is an error rather than an empty replay, so callers can use the file without
    // checking it.
    if (!run)
        throw engine::DataError(
            "the history of " + dataFolder(dataDir).string(), "",
            "no run " + std::to_string(id) + " (leafroad history lists the runs kept)");
    leaf::ReplayFile file;
    file.run = *run;
    file.runSave = leaf::storedRunSave(*store, id);
    return file;
}

int historyCommand(const HistoryCommand& options, const std::string& dataDir) {
    // With an id given the command only exports, and returns before the listing.
    if (options.exportId) {
        // The run is fetched before the output is opened, so an id that is not found throws while
        // an existing file of that name is still whole.
        const leaf::ReplayFile file = replayFromHistory(*options.exportId, dataDir);
        std::ofstream out(options.exportFile, std::ios::binary | std::ios::trunc);
        out << leaf::replayFileText(file);
        // Buffered text may fail only when it is flushed, so the stream is closed before it is
        // tested. The same test catches a file that could not be opened.
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write the replay file %s\n", options.exportFile.c_str());
            return 1;
        }
        std::printf("run %lld written to %s\n", static_cast<long long>(*options.exportId),
                    options.exportFile.c_str());
        return 0;
    }
    auto store = openHistory(dataDir);
    const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(*store);
    // An empty history is not a failure: the loop prints nothing and the exit code is 0.
    if (runs.empty()) std::printf("no runs yet in %s\n", dataFolder(dataDir).string().c_str());
    // Only the first id of bestRuns is marked, and the empty test has to come before front(),
    // which needs an element.
    const std::vector<int64_t> best = leaf::bestRuns(runs);
    for (const leaf::RunHistoryRecord& r : runs)
        std::printf("%s\n", historyLine(r, !best.empty() && best.front() == r.id).c_str());
    return 0;
}

}  // namespace app
