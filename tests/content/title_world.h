// The real title scene with platform services a test scripts: every call is recorded in order,
// the account answers what the test set, `frames` frames later, and the play-time check reports
// only when the test says so.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/home/title_login.h"
#include "content/home/title_scene.h"
#include "engine/core/world.h"
#include "engine/platform/account_sdk.h"
#include "engine/platform/compliance_check.h"
#include "engine/platform/platform.h"
#include "engine/platform/share_sheet.h"
#include "engine/ui/pointer.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {

inline engine::StoreUser storeUser(const std::string& objectId) {
    return {objectId, "玩家" + objectId, ""};
}

class ScriptedServices : public engine::AccountSdk,
                         public engine::ComplianceCheck,
                         public engine::ShareSheet {
public:
    explicit ScriptedServices(engine::World& world) : world_(world) {
        platform.account = this;
        platform.compliance = this;
        platform.share = this;
    }

    // --- what the services answer, and how many frames later ---
    std::optional<engine::StoreUser> current;  // signed in at an earlier launch
    engine::SignInResult signIn = storeUser("u1");
    std::optional<engine::AccountFailure> logoutFailure;
    uint32_t frames = 1;

    // --- what the game asked ---
    std::vector<std::string> calls;
    engine::AccountConfig accountConfig;
    engine::ComplianceConfig complianceConfig;
    std::vector<std::string> shared;

    // The check's report `frames` from now, as a phone's callback is handed to the engine.
    void report(int code, const std::string& message, uint32_t after = 1) {
        world_.postAnswer([this, code, message] { callback_(code, message); }, after);
    }

    void init(const engine::AccountConfig& config) override {
        calls.push_back("account.init");
        accountConfig = config;
    }
    engine::Answer<std::optional<engine::StoreUser>> currentUser() override {
        calls.push_back("currentUser");
        return later(current);
    }
    engine::Answer<engine::SignInResult> loginWithStoreAccount() override {
        calls.push_back("login");
        return later(signIn);
    }
    engine::Answer<std::optional<engine::AccountFailure>> logout() override {
        calls.push_back("logout");
        return later(logoutFailure);
    }
    void init(const engine::ComplianceConfig& config, Callback callback) override {
        calls.push_back("compliance.init");
        complianceConfig = config;
        callback_ = std::move(callback);
    }
    void startup(const std::string& userObjectId, bool flag) override {
        calls.push_back("startup " + userObjectId + (flag ? " true" : " false"));
    }
    void share(const std::string& text) override { shared.push_back(text); }

    engine::Platform platform;

private:
    template <class T>
    engine::Answer<T> later(T value) {
        engine::Answer<T> answer;
        world_.postAnswer([answer, value] { answer.set(value); }, frames);
        return answer;
    }

    engine::World& world_;
    Callback callback_;
};

// The title scene as built by content, over a platform given by the test.
class TitleWorld {
public:
    explicit TitleWorld(engine::Platform* platform) { scene.world.setPlatform(platform); }

    void open() {
        scene.world.loadSceneNow(content::kTitleScene);
        scene.world.tick();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.world.tick();
    }
    bool shown(const char* path) const { return scene.world.find(path) != nullptr; }
    bool logged(const std::string& line) {
        const auto& log = scene.world.log().captured();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    bool click(const char* path) { return pointer.click(path); }

    RunSceneWorld scene;
    engine::UiPointer pointer{scene.world};
};

}  // namespace leafroad_test
