// The configuration strings of the advert bridge, read from config/platform.json and an optional
// user file over it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json/fields.h"

namespace leaf {

struct AdConfig {
    std::string channel;      // the distribution channel's name
    std::string appId;        // the advert application id, digits only
    std::string placementId;  // the rewarded-advert placement id, digits only
};

struct PlatformConfig {
    AdConfig ads;
};

constexpr auto jsonFields(engine::json::Tag<AdConfig>) {
    return engine::json::fields(engine::json::makeField("channel", &AdConfig::channel),
                                engine::json::makeField("appId", &AdConfig::appId),
                                engine::json::makeField("placementId", &AdConfig::placementId));
}
constexpr auto jsonFields(engine::json::Tag<PlatformConfig>) {
    return engine::json::fields(engine::json::makeField("ads", &PlatformConfig::ads));
}

// Names the user's own file, whose members replace those of the installed defaults.
inline constexpr const char* kPlatformConfigEnv = "LEAFROAD_PLATFORM_CONFIG";

// Reads the text of a configuration over `into`, as readPlatformConfig does with a file's text;
// `source` names it in errors.
void parsePlatformConfig(std::string_view text, const std::string& source, PlatformConfig& into);

// Reads `file` over `into`: members the file leaves out keep their values. Throws
// engine::DataError naming the file and the member when it cannot be read or an id is not a
// string of digits.
void readPlatformConfig(const std::filesystem::path& file, PlatformConfig& into);

// The installed config/platform.json, then the file $LEAFROAD_PLATFORM_CONFIG names, if any.
// Throws engine::DataError.
PlatformConfig loadPlatformConfig();

}  // namespace leaf
