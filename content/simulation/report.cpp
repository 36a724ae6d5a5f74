// Writing the simulator's CSV and summary.
#include "content/simulation/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace content {

namespace {

// Turns run records into text: a CSV with one row a run, a campaign page and a summary page in
// Markdown. The summary groups pointers to the caller's records by difficulty, and each group
// passes through the section writer, which fills its tables with the percentile, median and
// most-common helpers. Nothing is kept between calls; the pages are built in a local stream and
// returned as strings. The campaign page relies on the order of the records, while the summary
// sorts and groups them itself. Text fields of the CSV are quoted only when they hold a comma,
// quote or line break, with inner quotes doubled.
std::string csvField(const std::string& s) {
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string fixed(double v, int digits) {
    // Text longer than 63 characters would be cut short rather than run past the buffer.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// The most frequent keys, most first (ties: the smaller key), at most `n` of them.
template <class Key>
std::vector<std::pair<Key, int>> mostCommon(const std::map<Key, int>& counts, size_t n) {
    std::vector<std::pair<Key, int>> v(counts.begin(), counts.end());
    // The map hands over its keys in ascending order and the stable sort keeps that order among
    // equal counts: counts 3→2, 7→5, 9→2 with n = 2 give 7, then 3.
    std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.second > b.second; });
    if (v.size() > n) v.resize(n);
    return v;
}

// Takes apart the record's skill list, dropping the levels: "a×3; b×1" gives a and b, and an empty
// list gives no names.
std::vector<std::string> skillNames(const std::string& skills) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < skills.size()) {
        size_t end = skills.find("; ", start);
        std::string item = skills.substr(start, end == std::string::npos ? end : end - start);
        if (size_t x = item.find("×"); x != std::string::npos) item.resize(x);
        out.push_back(item);
        if (end == std::string::npos) break;
        // Steps over both characters of the separator, so the next name has no leading space.
        start = end + 2;
    }
    return out;
}

// What a run ended on: a boss at its level, the ordinary waves, or how else it ended.
std::string endedBy(const RunRecord& r) {
    // The level is part of the name, so each boss level gets a row of its own in the table, while
    // deaths to waves share one row.
    if (r.ending == "boss") return "boss at " + std::to_string(r.level);
    if (r.ending == "wave") return "ordinary waves";
    return r.ending;
}

// The median of `values`; 0 for none.
int64_t median(std::vector<int64_t> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With an even count this takes the lower of the two middle values, so the result is a figure
    // that really occurred: of 4 values, index (4 - 1) / 2 = 1, the second smallest.
    return values[(values.size() - 1) / 2];
}

// Per thing that ended runs, the hero as the runs ended and the last enemy met, as medians.
void endsTable(std::ostringstream& md, const std::vector<const RunRecord*>& runs) {
    // The lists may differ in length: the hero's figures come from each run of the group, the
    // foe's only from runs that met one, and the last two only from runs whose last boss fell.
    struct Group {
        std::vector<int64_t> attack, defence, health, foeHealth, foeHit, killTenths, hits;
        int lowest = 0;
    };
    std::map<std::string, Group> groups;
    for (const RunRecord* r : runs) {
        Group& g = groups[endedBy(*r)];
        // Must come before the push below: an empty list marks the group's first run, whose level
        // replaces the initial 0.
        if (g.attack.empty() || r->level < g.lowest) g.lowest = r->level;
        g.attack.push_back(r->heroEnd.attack);
        g.defence.push_back(r->heroEnd.defence);
        g.health.push_back(r->heroEnd.health);
        if (r->lastFoe.level > 0) {
            g.foeHealth.push_back(r->lastFoe.health);
            g.foeHit.push_back(r->lastFoe.hit);
        }
        if (r->bossKillSeconds >= 0) {
            // Kept as whole tenths so that the integer median can be used: 12.34 s is stored as
            // 123 and printed as 12.3.
            g.killTenths.push_back(static_cast<int64_t>(std::lround(r->bossKillSeconds * 10)));
            g.hits.push_back(r->bossHits);
        }
    }
    // The pointers lead into the map, which must not change from here until the table is written.
    std::vector<std::pair<std::string, const Group*>> order;
    for (const auto& [name, g] : groups) order.emplace_back(name, &g);
    // Rows run by the lowest level at which each ending occurred; equal ones stay in order of
    // name.
    std::stable_sort(order.begin(), order.end(),
                     [](auto& a, auto& b) { return a.second->lowest < b.second->lowest; });
    md << "What ends runs (medians; the hero as the run ends, the last enemy or boss met, and "
          "the last boss the hero felled):\n\n"
       << "| ended by | runs | hero attack | defence | health | foe health | foe hit | "
          "boss felled in s | hits it took |\n|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& [name, g] : order) {
        md << "| " << name << " | " << g->attack.size() << " | " << median(g->attack) << " | "
           << median(g->defence) << " | " << median(g->health) << " | " << median(g->foeHealth)
           << " | " << median(g->foeHit) << " | ";
        // Dashes tell "no boss felled" apart from a median of 0.
        if (g->killTenths.empty())
            md << "- | - |\n";
        else
            md << fixed(static_cast<double>(median(g->killTenths)) / 10, 1) << " | "
               << median(g->hits) << " |\n";
    }
    md << "\n";
}

// Needs at least one run: the average divides by their number and the best tenth reads its last
// element. The summary meets this, as a difficulty gets its group only when a run is added to it.
void difficultySection(std::ostringstream& md, int32_t difficulty,
                       const std::vector<const RunRecord*>& runs) {
    std::vector<int32_t> levels;
    int64_t leaves = 0;
    std::map<int32_t, int> endLevels;
    std::map<std::string, int> endings;
    for (const RunRecord* r : runs) {
        levels.push_back(r->level);
        leaves += r->leaves;
        ++endLevels[r->level];
        ++endings[r->ending];
    }
    md << "## Difficulty " << difficulty << " (" << runs.size() << " runs)\n\n";
    md << "| level reached | p10 | median | p90 | best |\n|---|---|---|---|---|\n";
    md << "| difficulty " << difficulty << " | " << percentile(levels, 10) << " | "
       << percentile(levels, 50) << " | " << percentile(levels, 90) << " | "
       << percentile(levels, 100) << " |\n\n";
    md << "Gold leaves per run: " << fixed(static_cast<double>(leaves) / runs.size(), 1)
       << " on average.\n\n";
    md << "How runs ended:";
    for (const auto& [ending, n] : endings) md << " " << ending << " " << n << ";";
    md << "\n\n";
    endsTable(md, runs);
    md << "Levels where runs end most:";
    for (const auto& [level, n] : mostCommon(endLevels, 5)) md << " " << level << " (" << n << ")";
    md << "\n\n";
    // The best tenth of the runs (at least one): what they took.
    std::vector<const RunRecord*> best = runs;
    // Sorts a copy, so the caller's order stays as it was; runs of equal level keep their record
    // order, which decides who makes the cut.
    std::stable_sort(best.begin(), best.end(),
                     [](const RunRecord* a, const RunRecord* b) { return a->level > b->level; });
    // Rounds down but keeps at least one: 47 runs leave 4, and 7 runs leave 1.
    best.resize(std::max<size_t>(1, best.size() / 10));
    std::map<std::string, int> talents, skills;
    for (const RunRecord* r : best) {
        ++talents[r->talentName.empty() ? "(none)" : r->talentName];
        // Counts how many of the best runs list a skill, whatever level it was bought to.
        for (const auto& s : skillNames(r->skills)) ++skills[s];
    }
    // After the sort the last run kept has the lowest level of the best ones, so it gives the
    // bound that is printed.
    md << "Best " << best.size() << " run" << (best.size() == 1 ? "" : "s") << " (level "
       << best.back()->level << " and above): talents";
    for (const auto& [t, n] : mostCommon(talents, 5)) md << " " << t << " (" << n << ")";
    md << "; skills";
    for (const auto& [s, n] : mostCommon(skills, 8)) md << " " << s << " (" << n << ")";
    md << ".\n\n";
}

}  // namespace

std::string runsCsv(const std::vector<RunRecord>& records) {
    // The header and the rows below are built separately and must list the same columns in the
    // same order; a new column has to go into both at the same place.
    std::string out =
        "seed,difficulty,campaign,run,talent,level,ending,stuck_on,kills,coins_earned,"
        "coins_spent,coins_left";
    for (int q = 0; q < leaf::kQualityCount; ++q) out += ",pieces_q" + std::to_string(q);
    out += ",skills,leaves,frames,game_seconds";
    // The start's five columns come before the end's five, matching the loop over the two hero
    // snapshots in each row.
    for (const char* when : {"start", "end"})
        for (const char* what : {"attack", "defence", "health", "pet", "skin"})
            out += std::string(",hero_") + what + "_" + when;
    out += ",foe,foe_level,foe_health,foe_hit,boss_kill_seconds,boss_hits,bought_before\n";
    for (const RunRecord& r : records) {
        out += std::to_string(r.seed) + "," + std::to_string(r.difficulty) + "," +
               (r.campaign < 0 ? "" : std::to_string(r.campaign)) + "," + std::to_string(r.run) +
               "," + csvField(r.talentName) + "," + std::to_string(r.level) + "," +
               csvField(r.ending) + "," + csvField(r.stuckOn) + "," + std::to_string(r.kills) +
               "," + std::to_string(r.coinsEarned) + "," + std::to_string(r.coinsSpent) + "," +
               std::to_string(r.coinsLeft);
        for (int64_t n : r.piecesByQuality) out += "," + std::to_string(n);
        out += "," + csvField(r.skills) + "," + std::to_string(r.leaves) + "," +
               std::to_string(r.frames) + "," + fixed(r.gameSeconds, 2);
        for (const RunRecord::Hero* h : {&r.heroStart, &r.heroEnd})
            out += "," + std::to_string(h->attack) + "," + std::to_string(h->defence) + "," +
                   std::to_string(h->health) + "," + csvField(h->pet) + "," +
                   std::to_string(h->skin);
        const RunRecord::Foe& f = r.lastFoe;
        // Level 0 means no foe was met: the kind is left empty, but its numbers are still written.
        // The boss's time is likewise empty when negative, so no reader takes -1 for a duration.
        out += std::string(",") +
               (f.level == 0 ? ""
                : f.boss     ? "boss"
                             : "enemy") +
               "," + std::to_string(f.level) + "," + std::to_string(f.health) + "," +
               std::to_string(f.hit) + "," +
               (r.bossKillSeconds < 0 ? std::string() : fixed(r.bossKillSeconds, 2)) + "," +
               std::to_string(r.bossHits) + "," + csvField(r.boughtBefore) + "\n";
    }
    return out;
}

int32_t percentile(std::vector<int32_t> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank, counted from 1: of 7 values the 50th percentile has rank 3.5, rounded up to 4,
    // the fourth smallest. A percentile of 0 gives rank 0, which the clamp below lifts to 1 so
    // that the index cannot fall below the first value.
    const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
    const size_t i = static_cast<size_t>(std::clamp(rank, 1.0, double(values.size()))) - 1;
    return values[i];
}

int bestRun(const std::vector<RunRecord>& records) {
    int best = -1;
    // The test for -1 comes first, so it is never used as an index; the strict comparison keeps
    // the earlier run on a tie.
    for (size_t i = 0; i < records.size(); ++i)
        if (best < 0 || records[i].level > records[static_cast<size_t>(best)].level)
            best = static_cast<int>(i);
    return best;
}

int worstRun(const std::vector<RunRecord>& records) {
    int worst = -1;
    // Ties keep the earlier run here too, so if all runs reached the same level, best and worst
    // are both the first.
    for (size_t i = 0; i < records.size(); ++i)
        if (worst < 0 || records[i].level < records[static_cast<size_t>(worst)].level)
            worst = static_cast<int>(i);
    return worst;
}

std::string campaignMarkdown(const std::vector<RunRecord>& records) {
    std::ostringstream md;
    md << "# Campaigns\n\n";
    // A campaign's records are consecutive, in run order; the hub's purchases before run k + 1
    // are what was bought after run k.
    int64_t soFar = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const RunRecord& r = records[i];
        // Runs on their own have no campaign and get no row.
        if (r.campaign < 0) continue;
        // Difficulty is compared as well as number, so that campaign 0 of one difficulty followed
        // directly by campaign 0 of the next still starts a new table and a new sum.
        const bool first = i == 0 || records[i - 1].campaign != r.campaign ||
                           records[i - 1].difficulty != r.difficulty;
        const bool last = i + 1 == records.size() || records[i + 1].campaign != r.campaign ||
                          records[i + 1].difficulty != r.difficulty;
        if (first) {
            soFar = 0;
            md << "## Difficulty " << r.difficulty << ", campaign " << r.campaign << " (seed "
               << r.seed << ")\n\n"
               << "| run | level | ended | leaves | leaves so far | bought after |\n"
                  "|---|---|---|---|---|---|\n";
        }
        // Added before the row is written, so the running sum includes this run's own leaves.
        soFar += r.leaves;
        // The last run of a campaign has no successor to read from; testing it first also keeps
        // the index within the records.
        const std::string after = last ? "" : records[i + 1].boughtBefore;
        md << "| " << r.run + 1 << " | " << r.level << " | " << r.ending << " | " << r.leaves
           << " | " << soFar << " | " << (after.empty() ? "-" : after) << " |\n";
        if (last) md << "\n";
    }
    return md.str();
}

std::string summaryMarkdown(const std::vector<RunRecord>& records, const SummaryFacts& facts) {
    std::ostringstream md;
    md << "# Simulated runs\n\n";
    if (!facts.command.empty()) md << "`" << facts.command << "`\n\n";
    // Without a measured time the rate is given as 0 instead of dividing by zero.
    const double rate = facts.wallSeconds > 0 ? records.size() / facts.wallSeconds : 0;
    md << records.size() << " runs in " << fixed(facts.wallSeconds, 1)
       << " s of wall-clock time on " << facts.jobs << " thread" << (facts.jobs == 1 ? "" : "s")
       << ": " << fixed(rate, 2) << " runs per second.\n\n";
    // The map puts the sections in ascending difficulty, and within one the runs keep the records'
    // order. The pointers are good for the whole call, as the records belong to the caller.
    std::map<int32_t, std::vector<const RunRecord*>> byDifficulty;
    for (const RunRecord& r : records) byDifficulty[r.difficulty].push_back(&r);
    for (const auto& [difficulty, runs] : byDifficulty) difficultySection(md, difficulty, runs);
    // Failed runs are listed here in addition; they also count in the figures of their difficulty
    // above.
    std::vector<const RunRecord*> failed;
    for (const RunRecord& r : records)
        if (r.failed()) failed.push_back(&r);
    if (!failed.empty()) {
        md << "## Runs that failed\n\n";
        for (const RunRecord* r : failed)
            md << "- seed " << r->seed << ": " << r->ending << ", " << r->stuckOn << "\n";
        md << "\n";
    }
    if (!facts.bestLog.empty())
        md << "Best run's presses: `" << facts.bestLog << "`; worst run's: `" << facts.worstLog
           << "` (replay one from a fresh store with `leafroad --seed SEED --data-dir EMPTY_DIR "
              "--script FILE`).\n\n";
    // The name serves as both caption and link target, so a bare file name is looked up beside the
    // page.
    for (const auto& chart : facts.charts) md << "![" << chart << "](" << chart << ")\n\n";
    return md.str();
}

}  // namespace content
