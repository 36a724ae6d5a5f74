// Reading the platform configuration files.
#include "game/services/ad_config.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/data_root.h"
#include "engine/json/data_error.h"
#include "engine/json/reader.h"

namespace leaf {

namespace {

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

void readPlatformConfig(const std::filesystem::path& file, PlatformConfig& into) {
    const std::string source = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::DataError(source, "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    engine::json::ReadOptions options;
    options.keepMissing = true;
    engine::json::fromJson(text.str(), source, into, options);
    requireDigits(source, "/ads/appId", into.ads.appId);
    requireDigits(source, "/ads/placementId", into.ads.placementId);
}

PlatformConfig loadPlatformConfig() {
    PlatformConfig config;
    readPlatformConfig(engine::dataRoot() / "config" / "platform.json", config);
    if (const char* user = std::getenv(kPlatformConfigEnv); user && *user)
        readPlatformConfig(user, config);
    return config;
}

}  // namespace leaf
