// Reading and checking the platform configuration files.
#include "game/services/platform_config.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/data_root.h"
#include "engine/json/data_error.h"
#include "engine/json/data_file.h"
#include "engine/json/reader.h"

namespace leaf {

namespace {

constexpr int32_t kMinutesADay = 24 * 60;

// An empty string needs its own test, since all_of holds for an empty range. The unsigned char
// parameter matters because isdigit is undefined for negative values, which plain char can give
// for bytes above 0x7f.
bool digitsOnly(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool printable(const std::string& s) {
    // Spaces, control characters and DEL fail, while bytes above 0x7f pass, so a name in UTF-8 is
    // accepted.
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return c > ' ' && c != 0x7f; });
}

bool httpsAddress(const std::string& s) {
    constexpr std::string_view kScheme = "https://";
    // The scheme alone is eight characters, so at least one more must follow it.
    return printable(s) && s.size() > kScheme.size() && s.starts_with(kScheme);
}

void require(bool ok, const std::string& source, const char* pointer, const char* what) {
    if (!ok) throw engine::DataError(source, pointer, std::string("expected ") + what);
}

// The reader's own messages quote the value found; these values must not reach a screen or a
// log, so only the expectation is kept.
std::string withoutValue(const std::string& detail) {
    // A detail such as "expected a string, found 12" is cut to "expected a string". The first
    // match counts, so a quoted value that itself contains the marker is dropped as well; a detail
    // without the marker passes whole.
    const size_t at = detail.find(", found");
    return at == std::string::npos ? detail : detail.substr(0, at);
}

}  // namespace

void checkPlatformConfig(const std::string& source, const PlatformConfig& c) {
    require(printable(c.ads.channel), source, "/ads/channel", "a name without spaces");
    require(digitsOnly(c.ads.appId), source, "/ads/appId", "a string of digits");
    require(digitsOnly(c.ads.placementId), source, "/ads/placementId", "a string of digits");
    require(printable(c.account.clientId), source, "/account/clientId", "an id without spaces");
    require(printable(c.account.clientToken), source, "/account/clientToken",
            "a token without spaces");
    require(httpsAddress(c.account.serverUrl), source, "/account/serverUrl", "an https:// address");
    require(printable(c.account.region), source, "/account/region", "a region name");
    require(httpsAddress(c.share.link), source, "/share/link", "an https:// address");
    // Both ends are allowed. The upper bound also keeps the product with 60 in PlayTimeRule small:
    // 1440 minutes give 86400 seconds.
    require(c.playTime.dailyMinutes >= 0 && c.playTime.dailyMinutes <= kMinutesADay, source,
            "/playTime/dailyMinutes", "minutes from 0 (no limit) to 1440");
}

void parsePlatformConfig(std::string_view text, const std::string& source, PlatformConfig& into) {
    engine::json::ReadOptions options;
    // Members the text leaves out keep what `into` already holds, which is what lets a short user
    // file lie over the defaults.
    options.keepMissing = true;
    try {
        engine::json::fromJson(text, source, into, options);
    } catch (const engine::DataError& e) {
        throw engine::DataError(e.source(), e.pointer(), withoutValue(e.detail()));
    }
    // The check sees the merged result, not the text alone, so a partial file passes if earlier
    // values fill the gaps. It runs after the members are written: when it throws, `into` already
    // holds the rejected values.
    checkPlatformConfig(source, into);
}

void readPlatformConfig(const std::filesystem::path& file, PlatformConfig& into) {
    // The configuration is a few lines; the bound keeps a device file from being read forever.
    constexpr std::size_t kMaxConfigBytes = 1u << 20;
    parsePlatformConfig(engine::readDataFileText(file, kMaxConfigBytes), file.string(), into);
}

PlatformConfig loadPlatformConfig() {
    PlatformConfig config;
    readPlatformConfig(engine::dataRoot() / "config" / "platform.json", config);
    // The order decides who wins: the later file overrides. The installed file is checked before
    // this one is read, so it must be complete by itself. An empty variable counts as unset.
    if (const char* user = std::getenv(kPlatformConfigEnv); user && *user)
        readPlatformConfig(user, config);
    return config;
}

}  // namespace leaf
