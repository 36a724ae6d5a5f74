// `leafroad simulate compare A B`: one plan played under two balances and reported side by side.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/report_files.h"
#include "app/simulate_command.h"
#include "content/simulation/compare_report.h"
#include "content/simulation/report.h"
#include "frontend/frontend_error.h"
#include "frontend/sdl_session.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Progress goes to stderr, so stdout holds just the closing line of compareCommand. The time
// printed covers simulate alone, and a steady clock keeps it right if the system clock is set
// meanwhile.
std::vector<content::RunRecord> play(const content::SimulationPlan& plan, const std::string& name) {
    std::fprintf(stderr, "simulate compare: playing %s\n", name.c_str());
    const Clock::time_point start = Clock::now();
    std::vector<content::RunRecord> records = content::simulate(plan);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::fprintf(stderr, "simulate compare: %zu runs under %s in %.1f s\n", records.size(),
                 name.c_str(), wall);
    return records;
}

// The total does not stop the report; compareCommand turns it into the exit code once the files
// are written.
int failures(const std::vector<content::RunRecord>& records) {
    int n = 0;
    for (const auto& r : records) n += r.failed();
    return n;
}

}  // namespace

int compareCommand(const SimulateOptions& o, const std::string& font) {
    // at() throws std::out_of_range when fewer than two files were given, where operator[] would
    // read past the end.
    const std::string& fileA = o.compare.at(0);
    const std::string& fileB = o.compare.at(1);
    content::SimulationPlan planA, planB;
    // Both plans are read before either is played, so a mistake in the second file is told before
    // time goes into the first.
    try {
        planA = simulationPlan(o, fileA);
        planB = simulationPlan(o, fileB);
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "leafroad: %s\n", e.what());
        return 1;
    }
    const std::filesystem::path dir = o.out;
    // A folder that already exists leaves ec clear. Making it before the runs means an unusable
    // path ends the command early, not after all the playing.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "leafroad: cannot make the report folder %s: %s\n",
                     dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    const std::vector<content::RunRecord> a = play(planA, fileA);
    const std::vector<content::RunRecord> b = play(planB, fileB);

    // The files may share a name in different folders; the page calls them A and B then.
    content::CompareFacts facts;
    facts.command = o.command;
    const std::string nameA = std::filesystem::path(fileA).filename().string();
    const std::string nameB = std::filesystem::path(fileB).filename().string();
    // Comparing old/balance.json with new/balance.json gives the labels "A" and "B"; comparing
    // x.json with y.json gives "x.json (A)" and "y.json (B)".
    facts.nameA = nameA == nameB ? "A" : nameA + " (A)";
    facts.nameB = nameA == nameB ? "B" : nameB + " (B)";
    try {
        writeFile(dir / "runs-a.csv", content::runsCsv(a));
        writeFile(dir / "runs-b.csv", content::runsCsv(b));
        {
            // The session lives for the charts alone: the inner block ends it before the summary
            // is written.
            frontend::SdlSession session(0);
            writeChart(content::compareChart(a, b, facts.nameA, facts.nameB), dir / "compare.png",
                       font);
            // Each chart is listed after it is written, and the summary comes last, so
            // facts.charts is complete when compareMarkdown gets it.
            facts.charts.push_back("compare.png");
            // One chart a difficulty, so that an easy one does not hide a hard one.
            for (int32_t d : o.campaign > 0 ? o.difficulties : std::vector<int>{}) {
                // Without a campaign the loop runs over an empty list and draws nothing here.
                // Difficulty 2 gives campaign-boss-d2.png.
                const std::string name = "campaign-boss-d" + std::to_string(d) + ".png";
                writeChart(content::campaignBossChart(a, b, facts.nameA, facts.nameB, d),
                           dir / name, font);
                facts.charts.push_back(name);
            }
        }
        writeFile(dir / "summary.md", content::compareMarkdown(a, b, facts));
    } catch (const frontend::FrontendError& e) {
        std::fprintf(stderr, "leafroad: %s\n", e.what());
        return 1;
    }
    std::printf("%zu and %zu runs compared; report in %s\n", a.size(), b.size(),
                dir.string().c_str());
    // Reached with the whole report on disk, so the CSV files named in the message can be opened;
    // the exit code still tells a calling script that some runs failed.
    const int failed = failures(a) + failures(b);
    if (failed) {
        std::fprintf(stderr, "leafroad: %d run%s stuck or failed; see runs-a.csv and runs-b.csv\n",
                     failed, failed == 1 ? "" : "s");
        return 1;
    }
    return 0;
}

}  // namespace app
