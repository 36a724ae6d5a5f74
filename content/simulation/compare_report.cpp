// The side-by-side page and charts of two balances.
#include "content/simulation/compare_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "content/simulation/report.h"

namespace content {

namespace {

using ByDifficulty = std::map<int32_t, std::vector<const RunRecord*>>;

// Groups the runs by ascending difficulty, keeping their order within each one. The map holds
// pointers into `records`, so that vector must stay alive and unchanged while the groups are in
// use.
ByDifficulty byDifficulty(const std::vector<RunRecord>& records) {
    ByDifficulty out;
    for (const RunRecord& r : records) out[r.difficulty].push_back(&r);
    return out;
}

std::vector<int32_t> levels(const std::vector<const RunRecord*>& runs) {
    std::vector<int32_t> out;
    for (const RunRecord* r : runs) out.push_back(r->level);
    return out;
}

// For example "1 of 4 (25 %)". A total of zero prints 0 % instead of dividing by it.
std::string share(size_t n, size_t of) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%zu of %zu (%.0f %%)", n, of,
                  of ? 100.0 * static_cast<double>(n) / static_cast<double>(of) : 0.0);
    return buf;
}

std::string oneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// A campaign's runs, by campaign number; single runs are campaigns of one.
using Campaigns = std::map<int32_t, std::vector<const RunRecord*>>;

// A negative campaign number marks a single run, which is then keyed by its own run number.
// Callers pass the runs of one difficulty only, so equal numbers under different difficulties are
// not merged.
Campaigns campaigns(const std::vector<const RunRecord*>& runs) {
    Campaigns out;
    for (const RunRecord* r : runs) out[r->campaign >= 0 ? r->campaign : r->run].push_back(r);
    return out;
}

// Strictly greater: a run that ended on the boss's own level does not count as past it.
bool pastFirstBoss(const RunRecord& r) {
    return r.level > kFirstBossLevel;
}

// The totals of one balance at one difficulty, which fill one column of the table. The counts are
// kept raw so that the shares and averages are worked out only when printed.
struct Side {
    std::vector<int32_t> levels;
    size_t runs = 0, pastBoss = 0, campaignsPast = 0, campaigns = 0;
    double leaves = 0;
    std::map<std::string, int> endings;
};

// Counts the boss twice over, by run and by campaign. A campaign of three runs with two past the
// boss adds 2 to pastBoss but only 1 to campaignsPast. An empty list leaves every total at zero.
Side sideOf(const std::vector<const RunRecord*>& runs) {
    Side s;
    s.levels = levels(runs);
    s.runs = runs.size();
    for (const RunRecord* r : runs) {
        s.pastBoss += pastFirstBoss(*r);
        s.leaves += static_cast<double>(r->leaves);
        ++s.endings[r->ending];
    }
    for (const auto& [c, list] : campaigns(runs)) {
        ++s.campaigns;
        s.campaignsPast += std::any_of(list.begin(), list.end(),
                                       [](const RunRecord* r) { return pastFirstBoss(*r); });
    }
    return s;
}

void row(std::ostringstream& md, const std::string& what, const std::string& a,
         const std::string& b) {
    md << "| " << what << " | " << a << " | " << b << " |\n";
}

// Writes one difficulty as a heading and a table with a column for each balance. Either list may
// be empty when only one balance was played at this difficulty; its shares then read "0 of 0 (0
// %)".
void difficultySection(std::ostringstream& md, int32_t difficulty,
                       const std::vector<const RunRecord*>& a,
                       const std::vector<const RunRecord*>& b, const CompareFacts& facts,
                       bool isCampaign) {
    const Side sa = sideOf(a), sb = sideOf(b);
    md << "## Difficulty " << difficulty << "\n\n";
    md << "| | " << facts.nameA << " | " << facts.nameB << " |\n|---|---|---|\n";
    row(md, "runs", std::to_string(sa.runs), std::to_string(sb.runs));
    for (const auto& [name, p] :
         {std::pair{"level reached, p10", 10.0}, std::pair{"level reached, median", 50.0},
          std::pair{"level reached, p90", 90.0}})
        row(md, name, std::to_string(percentile(sa.levels, p)),
            std::to_string(percentile(sb.levels, p)));
    row(md, "runs past the first boss (level 9)", share(sa.pastBoss, sa.runs),
        share(sb.pastBoss, sb.runs));
    if (isCampaign)
        row(md, "campaigns past the first boss in some run", share(sa.campaignsPast, sa.campaigns),
            share(sb.campaignsPast, sb.campaigns));
    // The check on runs avoids zero divided by zero for a side without runs.
    row(md, "gold leaves per run", oneDecimal(sa.runs ? sa.leaves / sa.runs : 0),
        oneDecimal(sb.runs ? sb.leaves / sb.runs : 0));
    // The endings of both sides are merged first, so one seen on a single side still gets a row,
    // with 0 in the other column. The set also puts the rows in alphabetical order.
    std::set<std::string> endings;
    for (const auto& [e, n] : sa.endings) endings.insert(e);
    for (const auto& [e, n] : sb.endings) endings.insert(e);
    for (const std::string& e : endings) {
        // Looks up with find because the side is const and indexing would insert the missing
        // ending.
        auto count = [&](const Side& s) {
            auto it = s.endings.find(e);
            return std::to_string(it == s.endings.end() ? 0 : it->second);
        };
        row(md, "ended: " + e, count(sa), count(sb));
    }
    md << "\n";
}

}  // namespace

std::string compareMarkdown(const std::vector<RunRecord>& a, const std::vector<RunRecord>& b,
                            const CompareFacts& facts) {
    std::ostringstream md;
    md << "# Two balances compared\n\n";
    if (!facts.command.empty()) md << "`" << facts.command << "`\n\n";
    md << "The same seeds and the same built-in player under " << facts.nameA << " and "
       << facts.nameB << ". A run is past the first boss when it fought beyond level "
       << kFirstBossLevel << ".\n\n";
    // Records of `a` alone decide whether the campaign row appears, for both columns and all
    // difficulties.
    const bool isCampaign =
        std::any_of(a.begin(), a.end(), [](const RunRecord& r) { return r.campaign >= 0; });
    const ByDifficulty da = byDifficulty(a), db = byDifficulty(b);
    // The union of both sides' difficulties, in ascending order, so a difficulty played on one
    // side only still gets its section.
    std::set<int32_t> difficulties;
    for (const auto& [d, runs] : da) difficulties.insert(d);
    for (const auto& [d, runs] : db) difficulties.insert(d);
    // A lasting empty list to stand in for a missing difficulty; the choice below then passes a
    // reference to either list without copying it.
    static const std::vector<const RunRecord*> kNone;
    for (int32_t d : difficulties) {
        auto ia = da.find(d), ib = db.find(d);
        difficultySection(md, d, ia == da.end() ? kNone : ia->second,
                          ib == db.end() ? kNone : ib->second, facts, isCampaign);
    }
    // Each entry serves as both the image's caption and its path, so it must resolve from where
    // the page is saved.
    for (const auto& chart : facts.charts) md << "![" << chart << "](" << chart << ")\n\n";
    return md.str();
}

// Draws three groups of bars for each difficulty, at p10, median and p90, with one bar for each
// balance. Two difficulties therefore give six categories.
Chart compareChart(const std::vector<RunRecord>& a, const std::vector<RunRecord>& b,
                   const std::string& nameA, const std::string& nameB) {
    Chart chart;
    chart.title = "Levels reached: " + nameA + " against " + nameB;
    chart.xLabel = "difficulty and percentile";
    chart.yLabel = "level reached";
    const ByDifficulty da = byDifficulty(a), db = byDifficulty(b);
    ChartSeries sa{nameA, seriesColor(0), {}}, sb{nameB, seriesColor(1), {}};
    // Only the difficulties of `a` are drawn. One that `b` lacks is measured on an empty list,
    // while one found only in `b` is left out.
    std::set<int32_t> difficulties;
    for (const auto& [d, runs] : da) difficulties.insert(d);
    for (int32_t d : difficulties) {
        auto ib = db.find(d);
        const std::vector<int32_t> la = levels(da.at(d));
        const std::vector<int32_t> lb =
            ib == db.end() ? std::vector<int32_t>{} : levels(ib->second);
        for (const auto& [name, p] :
             {std::pair{"p10", 10.0}, std::pair{"median", 50.0}, std::pair{"p90", 90.0}}) {
            // The category and both values are added together, because buildChart matches a value
            // to its category by position alone.
            chart.categories.push_back(std::to_string(d) + " " + name);
            sa.values.push_back(percentile(la, p));
            sb.values.push_back(percentile(lb, p));
        }
    }
    chart.series = {sa, sb};
    return chart;
}

// Plots a running share: the bar at k is the percentage of campaigns that got past the first boss
// in any of their first k runs. It can therefore only stay level or rise along x.
Chart campaignBossChart(const std::vector<RunRecord>& a, const std::vector<RunRecord>& b,
                        const std::string& nameA, const std::string& nameB, int32_t difficulty) {
    Chart chart;
    chart.title = "Campaigns past the first boss, difficulty " + std::to_string(difficulty);
    chart.xLabel = "runs of the campaign played";
    chart.yLabel = "% of campaigns";
    // Run numbers count from zero, hence the + 1. The length comes from all of `a`, whatever the
    // difficulty, and later runs of `b` fall outside the chart.
    int32_t longest = 0;
    for (const RunRecord& r : a) longest = std::max(longest, r.run + 1);
    for (int32_t k = 1; k <= longest; ++k) chart.categories.push_back(std::to_string(k));
    size_t colour = 0;
    for (const auto& [records, name] : {std::pair{&a, nameA}, std::pair{&b, nameB}}) {
        ChartSeries s{name, seriesColor(colour++), {}};
        const ByDifficulty all = byDifficulty(*records);
        const auto found = all.find(difficulty);
        // A balance without runs at this difficulty gets an empty list and so a row of zeros,
        // which keeps its series as long as the categories.
        const Campaigns list = found == all.end() ? Campaigns{} : campaigns(found->second);
        for (int32_t k = 1; k <= longest; ++k) {
            size_t past = 0;
            for (const auto& [c, runs] : list)
                past += std::any_of(runs.begin(), runs.end(), [k](const RunRecord* r) {
                    // Runs before the k-th have numbers below k. A campaign whose first success is
                    // run 1 is missed at k = 1 and counted from k = 2 onwards.
                    return r->run < k && pastFirstBoss(*r);
                });
            // Multiplying by 100.0 first makes the division a floating-point one: 1 campaign of 4
            // gives 25, not 0.
            s.values.push_back(list.empty() ? 0 : 100.0 * past / list.size());
        }
        chart.series.push_back(std::move(s));
    }
    return chart;
}

}  // namespace content
