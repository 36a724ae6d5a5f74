// The redemption rules, matching a typed text against the configured codes, and reading the
// configuration.
#include "game/home/redemption.h"

#include <cstdlib>
#include <set>

#include "engine/core/data_root.h"
#include "engine/json/data_error.h"
#include "engine/json/data_file.h"
#include "engine/json/reader.h"
#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"

namespace leaf {

namespace {

using M = CodeMatch;
using U = CodeUsed;

// Row i belongs to the configured code at index i, so reordering rows means reordering the
// configuration too. Each row pays either leaves or a skin, with the other at 0, and redeeming
// branches on `leaves`. A skin row may still keep a marker of its own, as the one for skin 4 does.
constexpr std::array<RedemptionRule, kRedemptionRules> kRules{{
    {M::Equal, 0, 2, U::SkinOwned, "成功解锁群友皮肤"},
    {M::Equal, 0, 1, U::SkinOwned, "成功解锁龙骑士皮肤"},
    {M::Equal, 1000, 0, U::OwnMarker, "恭喜获得1000金叶子"},
    {M::Equal, 1000, 0, U::CodeMarker, "恭喜获得1000金叶子"},
    {M::Equal, 500, 0, U::CodeMarker, "恭喜获得500金叶子"},
    {M::Contained, 500, 0, U::CodeMarker, "恭喜获得500金叶子"},
    {M::Contained, 200, 0, U::CodeMarker, "恭喜获得200金叶子"},
    {M::Contained, 0, 4, U::OwnMarker, "成功解锁哈基咪皮肤"},
    {M::Equal, 100, 0, U::OwnMarker, "恭喜获得100金叶子"},
    {M::Equal, 100, 0, U::OwnMarker, "恭喜获得100金叶子"},
    {M::Equal, 0, 6, U::SkinOwned, "成功解锁原谅皮肤"},
}};

// Counts the bytes that do not continue a UTF-8 sequence (those not of the form 10xxxxxx), so a
// three-byte Chinese character counts once.
size_t utf8Chars(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Throws at the first rule broken. The count is checked first because the loop indexes the codes
// by rule number.
void checkConfig(const RedemptionConfig& c, const std::string& source) {
    if (c.codes.size() != static_cast<size_t>(kRedemptionRules))
        throw engine::DataError(source, "/codes",
                                "expected exactly " + std::to_string(kRedemptionRules) +
                                    " codes, found " + std::to_string(c.codes.size()));
    std::set<std::string> markers;
    for (int i = 0; i < kRedemptionRules; ++i) {
        const RedemptionCode& code = c.codes[static_cast<size_t>(i)];
        const std::string at = "/codes/" + std::to_string(i);
        // The limit is in characters, not bytes: 24 three-byte characters take 72 bytes and still
        // pass.
        if (code.code.empty() || utf8Chars(code.code) > static_cast<size_t>(kRedemptionMaxChars))
            throw engine::DataError(
                source, at + "/code",
                "expected a code of 1 to " + std::to_string(kRedemptionMaxChars) + " characters");
        // A marker is required exactly where the rule uses one and refused elsewhere, so a
        // configured key cannot be silently ignored.
        const bool ownMarker = kRules[static_cast<size_t>(i)].used == CodeUsed::OwnMarker;
        if (ownMarker && (!code.marker || code.marker->empty()))
            throw engine::DataError(source, at + "/marker",
                                    "expected the key marking this code used");
        if (!ownMarker && code.marker)
            throw engine::DataError(source, at + "/marker",
                                    "this code keeps no marker of its own; leave it out");
        // For a rule marked by its code, the key comes from the code text, which is why the errors
        // below then point to /code instead of /marker.
        const std::string marker = redemptionMarker(c, i);
        // Skin-owned rules have no marker key, so the two collision checks do not apply to them.
        if (marker.empty()) continue;
        // The messages name the place, never the code or key itself: codes are secrets.
        if (prefkey::isGameKey(marker))
            throw engine::DataError(
                source, at + (ownMarker ? "/marker" : "/code"),
                "expected a key of its own, found one of the game's stored keys");
        // insert reports false for a key already in the set. Two rules sharing a key would make
        // redeeming one mark the other used.
        if (!markers.insert(marker).second)
            throw engine::DataError(source, at + (ownMarker ? "/marker" : "/code"),
                                    "expected a key of its own, found one that already marks "
                                    "another code");
    }
}

}  // namespace

const std::array<RedemptionRule, kRedemptionRules>& redemptionRules() {
    return kRules;
}

// Rules are tried in table order and the first hit wins. A contained code therefore takes
// precedence over a later exact one whenever the typed text includes it. The second loop bound
// lets a configuration with fewer codes than rules be searched too.
std::optional<int> matchRedemption(const RedemptionConfig& config, std::string_view typed) {
    for (int i = 0; i < kRedemptionRules && i < static_cast<int>(config.codes.size()); ++i) {
        const std::string& code = config.codes[static_cast<size_t>(i)].code;
        // An empty string is found in every text, so an empty code under a Contained rule would
        // match whatever was typed.
        if (code.empty()) continue;
        // Contained means the typed text includes the code, not the reverse: "xABCx" matches a
        // code "ABC". Both comparisons are case-sensitive and trim nothing.
        const bool hit = kRules[static_cast<size_t>(i)].match == CodeMatch::Equal
                             ? typed == code
                             : typed.find(code) != std::string_view::npos;
        if (hit) return i;
    }
    return std::nullopt;
}

// An empty result covers a bad index, a skin-owned rule and an absent marker alike, so callers
// test for it before using the key.
std::string redemptionMarker(const RedemptionConfig& config, int rule) {
    if (rule < 0 || rule >= kRedemptionRules || rule >= static_cast<int>(config.codes.size()))
        return {};
    const RedemptionCode& code = config.codes[static_cast<size_t>(rule)];
    switch (kRules[static_cast<size_t>(rule)].used) {
        case CodeUsed::SkinOwned:
            return {};
        case CodeUsed::OwnMarker:
            return code.marker.value_or("");
        case CodeUsed::CodeMarker:
            return prefkey::redemptionUsed(code.code);
    }
    return {};
}

bool redemptionUsed(const RedemptionConfig& config, int rule,
                    const engine::PreferenceStore& store) {
    if (rule < 0 || rule >= kRedemptionRules) return false;
    const RedemptionRule& r = kRules[static_cast<size_t>(rule)];
    // Ownership itself is the mark, so a skin gained some other way, such as by purchase, also
    // makes its code count as used.
    if (r.used == CodeUsed::SkinOwned) return store.getInt(prefkey::skinUnlocked(r.skin)) == 1;
    const std::string marker = redemptionMarker(config, rule);
    // Without a key there is nothing to look up, and the rule counts as unused.
    return !marker.empty() && store.getInt(marker) == 1;
}

RedemptionConfig parseRedemptionConfig(std::string_view text, const std::string& source) {
    RedemptionConfig config;
    engine::json::fromJson(text, source, config);
    // Runs after the fields are filled, so callers never receive a configuration that broke a
    // rule.
    checkConfig(config, source);
    return config;
}

RedemptionConfig readRedemptionConfig(const std::filesystem::path& file) {
    // Eleven codes take a few hundred bytes; the bound keeps a device file from being read forever.
    constexpr std::size_t kMaxConfigBytes = 1u << 20;
    return parseRedemptionConfig(engine::readDataFileText(file, kMaxConfigBytes), file.string());
}

RedemptionConfig loadRedemptionConfig() {
    // A variable set to an empty string counts as unset. A named file replaces the installed one
    // whole, and an error in it is thrown on rather than falling back to the installed codes.
    if (const char* user = std::getenv(kRedemptionConfigEnv); user && *user)
        return readRedemptionConfig(user);
    return readRedemptionConfig(engine::dataRoot() / "config" / "redemption.json");
}

}  // namespace leaf
