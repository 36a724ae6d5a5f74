// Reading the platform configuration files.
#include "game/services/ad_config.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/data_root.h"
#include "engine/json/data_error.h"
#include "engine/json/reader.h"
#include "engine/util/file_text.h"

namespace leaf {

namespace {

// An empty string is rejected explicitly, because all_of is true for an empty range. The lambda
// takes unsigned char since isdigit is undefined for negative values, which a plain char can hold
// for non-ASCII bytes.
bool digitsOnly(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

void requireDigits(const std::string& source, const char* pointer, const std::string& value) {
    if (!digitsOnly(value))
        throw engine::DataError(source, pointer,
                                "expected a string of digits, found \"" + value + "\"");
}

}  // namespace

void parsePlatformConfig(std::string_view text, const std::string& source, PlatformConfig& into) {
    engine::json::ReadOptions options;
    // Lets a second file be laid over the first: one that names only the channel keeps both ids
    // already in `into`.
    options.keepMissing = true;
    engine::json::fromJson(text, source, into, options);
    // The ids are checked after merging, so a file may omit them only if `into` already holds
    // valid ones. `into` has been changed by then, so a caller that catches the error must not
    // rely on its old contents.
    requireDigits(source, "/ads/appId", into.ads.appId);
    requireDigits(source, "/ads/placementId", into.ads.placementId);
}

void readPlatformConfig(const std::filesystem::path& file, PlatformConfig& into) {
    const std::string source = file.string();
    // The configuration is a few lines; the bound keeps a device file from being read forever.
    constexpr std::size_t kMaxConfigBytes = 1u << 20;
    std::string text;
    try {
        text = engine::readFileText(file, kMaxConfigBytes);
    } catch (const engine::FileReadError& e) {
        // Rethrown as DataError so callers handle one error type; the member pointer is empty
        // because the failure concerns the whole file.
        throw engine::DataError(source, "", e.reason());
    }
    parsePlatformConfig(text, source, into);
}

PlatformConfig loadPlatformConfig() {
    PlatformConfig config;
    readPlatformConfig(engine::dataRoot() / "config" / "platform.json", config);
    // An empty variable counts as unset. A named file that cannot be read throws and does not fall
    // back to the installed defaults.
    if (const char* user = std::getenv(kPlatformConfigEnv); user && *user)
        readPlatformConfig(user, config);
    return config;
}

}  // namespace leaf
