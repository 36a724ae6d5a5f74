// The configuration strings of the platform services (the advert bridge, the store account, the
// play-time rule of the desktop stand-in, the share link), read from config/platform.json and an
// optional user file over it. None of these values is ever written to the log or shown: errors
// name the file and the member, never the value.
#pragma once

#include <cstdint>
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

struct AccountSettings {
    std::string clientId;  // also the game id of the play-time check
    std::string clientToken;
    std::string serverUrl;  // the account service's address, https
    std::string region;     // the service's region setting
};

struct ShareConfig {
    std::string link;  // the game's store page, https; the whole share text
};

// The desktop stand-in's daily play-time rule; 0 minutes means no limit.
struct PlayTimeConfig {
    int32_t dailyMinutes = 0;
};

struct PlatformConfig {
    AdConfig ads;
    AccountSettings account;
    ShareConfig share;
    PlayTimeConfig playTime;
};

constexpr auto jsonFields(engine::json::Tag<AdConfig>) {
    return engine::json::fields(engine::json::makeField("channel", &AdConfig::channel),
                                engine::json::makeField("appId", &AdConfig::appId),
                                engine::json::makeField("placementId", &AdConfig::placementId));
}
constexpr auto jsonFields(engine::json::Tag<AccountSettings>) {
    return engine::json::fields(
        engine::json::makeField("clientId", &AccountSettings::clientId),
        engine::json::makeField("clientToken", &AccountSettings::clientToken),
        engine::json::makeField("serverUrl", &AccountSettings::serverUrl),
        engine::json::makeField("region", &AccountSettings::region));
}
constexpr auto jsonFields(engine::json::Tag<ShareConfig>) {
    return engine::json::fields(engine::json::makeField("link", &ShareConfig::link));
}
constexpr auto jsonFields(engine::json::Tag<PlayTimeConfig>) {
    return engine::json::fields(
        engine::json::makeField("dailyMinutes", &PlayTimeConfig::dailyMinutes));
}
constexpr auto jsonFields(engine::json::Tag<PlatformConfig>) {
    return engine::json::fields(engine::json::makeField("ads", &PlatformConfig::ads),
                                engine::json::makeField("account", &PlatformConfig::account),
                                engine::json::makeField("share", &PlatformConfig::share),
                                engine::json::makeField("playTime", &PlatformConfig::playTime));
}

// Names the user's own file, whose members replace those of the installed defaults.
inline constexpr const char* kPlatformConfigEnv = "LEAFROAD_PLATFORM_CONFIG";

// Reads the text of a configuration over `into`, as readPlatformConfig does with a file's text;
// `source` names it in errors.
void parsePlatformConfig(std::string_view text, const std::string& source, PlatformConfig& into);

// Reads `file` over `into`: members the file leaves out keep their values. Throws
// engine::DataError naming the file and the member when it cannot be read or a value does not
// fit its member; the message never repeats the value.
void readPlatformConfig(const std::filesystem::path& file, PlatformConfig& into);

// Checks a whole configuration as it will be used; throws engine::DataError naming `source`.
void checkPlatformConfig(const std::string& source, const PlatformConfig& config);

// The installed config/platform.json, then the file $LEAFROAD_PLATFORM_CONFIG names, if any.
// Throws engine::DataError.
PlatformConfig loadPlatformConfig();

}  // namespace leaf
