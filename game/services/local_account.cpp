// The local profile, the sign-in dialog's outcome and the answers a frame later.
#include "game/services/local_account.h"

#include <random>

#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "engine/json/reader.h"
#include "engine/json/writer.h"
#include "engine/store/preference_store.h"
#include "game/services/sign_in_dialog.h"

namespace leaf {

constexpr auto jsonFields(engine::json::Tag<LocalProfile>) {
    return engine::json::fields(engine::json::makeField("objectId", &LocalProfile::objectId),
                                engine::json::makeField("nickname", &LocalProfile::nickname),
                                engine::json::makeField("signedIn", &LocalProfile::signedIn));
}

namespace {

constexpr const char* kDefaultNickname = "旅人";

std::string newObjectId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    for (int i = 0; i < 24; ++i) id += kHex[device() % 16];
    return id;
}

engine::StoreUser userOf(const LocalProfile& p) {
    return {p.objectId, p.nickname, ""};
}

}  // namespace

std::string trimmedNickname(std::string name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    size_t start = name.find_first_not_of(" \t");
    name = start == std::string::npos ? "" : name.substr(start);
    if (name.size() <= kNicknameMaxBytes) return name;
    size_t cut = kNicknameMaxBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut);
}

void LocalAccount::init(const engine::AccountConfig&) {
    // The stand-in talks to no server, so of the configuration only the set-up itself counts.
    initialised_ = true;
}

std::optional<LocalProfile> LocalAccount::profile() const {
    const std::optional<std::string> text = world_.store().getString(kLocalProfileKey);
    if (!text) return std::nullopt;
    LocalProfile p;
    try {
        engine::json::fromJson(*text, kLocalProfileKey, p);
    } catch (const engine::DataError& e) {
        // A profile that cannot be read signs nobody in; its bytes are kept aside for a bug
        // report, and the next sign-in writes a new one.
        world_.log().line(std::string("the local account profile cannot be read: ") + e.what());
        world_.store().keepAside(kLocalProfileKey, e.what());
        return std::nullopt;
    }
    if (p.objectId.empty()) {
        world_.store().keepAside(kLocalProfileKey, "the profile names no account");
        return std::nullopt;
    }
    return p;
}

void LocalAccount::store(const LocalProfile& p) {
    world_.store().setString(kLocalProfileKey, engine::json::toJson(p));
    // A refused flush keeps the profile in memory for the retries; it never ends the game.
    world_.flushStore();
}

engine::Answer<std::optional<engine::StoreUser>> LocalAccount::currentUser() {
    engine::Answer<std::optional<engine::StoreUser>> answer;
    std::optional<engine::StoreUser> user;
    if (auto p = profile(); initialised_ && p && p->signedIn == 1) user = userOf(*p);
    world_.postAnswer([answer, user] { answer.set(user); });
    return answer;
}

engine::Answer<engine::SignInResult> LocalAccount::loginWithStoreAccount() {
    engine::Answer<engine::SignInResult> answer;
    if (!initialised_) {
        world_.postAnswer([answer] {
            answer.set(engine::AccountFailure{-1, "the account service is not set up"});
        });
        return answer;
    }
    waiting_.push_back(answer);
    if (!dialog_.get()) {
        auto p = profile();
        const std::string remembered = p && !p->nickname.empty() ? p->nickname : kDefaultNickname;
        dialog_ = buildSignInDialog(
                      world_, remembered,
                      {[this](const std::string& name) { confirm(name); }, [this] { cancel(); }})
                      .handle();
    }
    return answer;
}

void LocalAccount::confirm(const std::string& nickname) {
    const std::string name = trimmedNickname(nickname);
    if (name.empty()) return;  // the dialog stays until a name is given or it is cancelled
    LocalProfile p = profile().value_or(LocalProfile{});
    if (p.objectId.empty()) p.objectId = newObjectId();
    p.nickname = name;
    p.signedIn = 1;
    store(p);
    answerSignIns(userOf(p));
}

void LocalAccount::cancel() {
    answerSignIns(engine::AccountFailure{engine::kSignInCancelled, "login cancelled"});
}

void LocalAccount::answerSignIns(const engine::SignInResult& result) {
    if (engine::GameObject* d = dialog_.get()) world_.destroy(*d);
    dialog_ = {};
    auto answers = std::move(waiting_);
    waiting_.clear();
    world_.postAnswer([answers, result] {
        for (const auto& a : answers) a.set(result);
    });
}

engine::Answer<std::optional<engine::AccountFailure>> LocalAccount::logout() {
    engine::Answer<std::optional<engine::AccountFailure>> answer;
    if (auto p = profile(); p && p->signedIn == 1) {
        p->signedIn = 0;  // the nickname is kept for the next dialog
        store(*p);
    }
    world_.postAnswer([answer] { answer.set(std::nullopt); });
    return answer;
}

}  // namespace leaf
