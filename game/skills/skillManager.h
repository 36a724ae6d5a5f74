// The shop page's controller: three skill offers drawn from the hero's skill list, their prices,
// the paid redraw, buying an offer (its stat effect, its tool slot, the companion birds), the
// five active skills of the battle screen's buttons, and leaving the shop.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"
#include "engine/util/math.h"
#include "game/combat/hit_targets.h"
#include "game/data/balance.h"
#include "game/data/scene_paths.h"

namespace leaf {

class playerFSM;
class PlayerSave;
struct RunRecord;
struct SkillItem;

// What one offer costs while the run's next level to start is `LvNumber`: pricePerLevel x L +
// priceBase coins.
int32_t skillPrice(const SkillsBalance& skills, int32_t nextLevel);

class skillManager : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::UiText>, 3> price;  // the offers' price labels
    engine::ObjectHandle adsWindows;                   // opened when coins are short
    engine::TemplateRef birde_red, birde_blue;
    engine::ObjectHandle birde_red_t, birde_blue_t;  // the birds this shop created
    int32_t birde_redNumber = 0, birde_blueNumber = 0;
    engine::TemplateRef skill1, skill2, skill4, skill5;  // looks of the active skills
    // The offer cards, each with a picture, a name line and a description line.
    std::array<engine::ObjectHandle, 3> skillbox;
    // For each active-skill button, counted from 1, the active skill 1 to 5 it starts.
    std::vector<int32_t> playerskills;
    std::array<int32_t, 3> arrays{};  // the offered positions in the skill list, from 1
    engine::ObjectHandle player;      // the hero, "3"

    skillManager();
    ~skillManager() override;
    void start() override;
    void update() override;
    // The shop and the run controller refresh the goods by the name "UpdateTianFu".
    bool message(std::string_view name) override;

    // Shows the cards and draws three different positions of the hero's skill list into them.
    void UpdateTianFu();
    // Redraws for the balance's redraw price; short of it, opens the ad window instead.
    void usemoney_UpdateTianFu();
    // Buys offer `number` (1 to 3); short of its price, opens the ad window and changes nothing.
    void ChooseSkill(int32_t number);
    // Starts the active skill bound to button `number` (counted from 1).
    void useskill(int32_t number);
    // Lets the run go on: the hero walks again and the next level may start.
    void nextgame();
    // Closes the page, saves the run and lets it go on.
    void gonext();

private:
    playerFSM* hero();
    RunRecord* run();
    int32_t offerPrice();
    // Looked up once: the price labels are written every frame.
    const SkillsBalance& prices();
    // The skill on card `number` (1 to 3), or none.
    SkillItem* offered(int32_t number);
    void showOffer(size_t k);
    void openAdsWindow();
    void takeBird(uint32_t itemId);
    void spawnEffect(const engine::TemplateRef& effect, engine::Vec3 at);

    HeroRef hero_{*this};
    RunRecordRef run_{*this};
    std::shared_ptr<const Balance> balance_;
    engine::SceneLink<PlayerSave> runSave_;
    engine::SceneLink<> heroRoot_{*this, scenepath::kHeroRoot};
    // The parts of one offer card, linked under the card the page hands over.
    struct OfferCard {
        OfferCard(engine::Behaviour& owner, const engine::ObjectHandle& card)
            : picture(owner, card, scenepath::kCardImage),
              name(owner, card, scenepath::kToolCardName),
              info(owner, card, scenepath::kToolCardInfo) {}
        engine::SceneLink<engine::UiImage> picture;
        engine::SceneLink<engine::UiText> name, info;
    };
    std::array<OfferCard, 3> offerCards_{
        {{*this, skillbox[0]}, {*this, skillbox[1]}, {*this, skillbox[2]}}};
};

}  // namespace leaf
