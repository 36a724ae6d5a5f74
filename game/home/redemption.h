// Redemption codes: the eleven rules (how a code matches, what it pays, when it counts as used,
// what the player is told) and the code texts and marker keys, which are configuration read from
// config/redemption.json and an optional user file over it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.h"

namespace engine {
class PreferenceStore;
}

namespace leaf {

inline constexpr int kRedemptionRules = 11;
// The longest text the code field takes, in characters.
inline constexpr int kRedemptionMaxChars = 24;

// One configured code: its text and, for the rules that keep one, the key marking it used.
struct RedemptionCode {
    std::string code;
    std::optional<std::string> marker;
};

struct RedemptionConfig {
    std::vector<RedemptionCode> codes;  // in rule order
};

constexpr auto jsonFields(engine::json::Tag<RedemptionCode>) {
    return engine::json::fields(engine::json::makeField("code", &RedemptionCode::code),
                                engine::json::makeField("marker", &RedemptionCode::marker));
}
constexpr auto jsonFields(engine::json::Tag<RedemptionConfig>) {
    return engine::json::fields(engine::json::makeField("codes", &RedemptionConfig::codes));
}

enum class CodeMatch { Equal, Contained };
// When a code counts as used: its skin is owned, its own marker key is 1, or the key spelled
// like the code itself is 1.
enum class CodeUsed { SkinOwned, OwnMarker, CodeMarker };

struct RedemptionRule {
    CodeMatch match;
    int32_t leaves;  // gold leaves paid; 0 for a skin code
    int32_t skin;    // skin granted, 1 to 6; 0 for a gold-leaf code
    CodeUsed used;
    const char* message;
};

const std::array<RedemptionRule, kRedemptionRules>& redemptionRules();

// The first rule the typed text matches, or nothing.
std::optional<int> matchRedemption(const RedemptionConfig& config, std::string_view typed);

// The key that marks rule `rule` used; empty for a skin code, which is used once its skin is owned.
std::string redemptionMarker(const RedemptionConfig& config, int rule);
bool redemptionUsed(const RedemptionConfig& config, int rule, const engine::PreferenceStore& store);

// Names the user's own file, whose codes replace the installed ones.
inline constexpr const char* kRedemptionConfigEnv = "LEAFROAD_REDEMPTION_CONFIG";

// Reads `file` and checks it: eleven codes that can be typed into the field, a marker for each
// rule that keeps its own, and no marker that is one of the game's own stored keys. Throws
// engine::DataError naming the file and the member.
RedemptionConfig readRedemptionConfig(const std::filesystem::path& file);

// The same read and checks on the text of such a file; `source` names it in errors.
RedemptionConfig parseRedemptionConfig(std::string_view text, const std::string& source);

// The installed config/redemption.json, or the file $LEAFROAD_REDEMPTION_CONFIG names.
// Throws engine::DataError.
RedemptionConfig loadRedemptionConfig();

}  // namespace leaf
