// How an enemy takes damage: behurt's execution, difficulty scaling, floor, knock-back and bar,
// the hit window that shields a new enemy, skill damage that ignores all of that, and hits on an
// enemy that is already gone.
#include <limits>

#include "tests/game/combat_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

// The tests here strike one enemy and compare its health, place and bar before and after. There
// are two routes: behurt, which respects the hit window, scales by difficulty, floors at 0, pushes
// the enemy and redraws the bar, and the skill hits, which just subtract. Because the window
// shields a new enemy, tests of behurt call pastHitWindow first, while the tests of the shield
// tick a few frames instead. Both routes must leave an enemy alone once it has been destroyed.
struct BehurtCase {
    const char* name;
    int trouble;
    int32_t health;
    int damage;
    int32_t expected;
};

// Difficulty 2 takes half the damage and 3 takes 80 %; 1 and the unknown 7 take it whole. The
// scaled damage is truncated before it is subtracted: 301 halves to 150, leaving 850, not 849.
// Damage of -1 means the current health and is scaled too, so at difficulty 3 an enemy with 1000
// loses 800 and survives with 200.
class EnemyBehurt : public CombatEnemyTest, public ::testing::WithParamInterface<BehurtCase> {};

TEST_P(EnemyBehurt, ScalesByDifficultyFloorsAtZeroAndRescalesTheBar) {
    const BehurtCase& c = GetParam();
    EnemyParts e = enemy(c.health);
    pastHitWindow();
    setTrouble(c.trouble);
    // The place is noted after the wait, so the push of 0.1 is measured from where the enemy
    // stands when it is hit.
    float x = e.root->transform.localPosition.x;

    e.fsm->behurt(c.damage);

    EXPECT_EQ(e.fsm->parameter.health, c.expected);
    EXPECT_FLOAT_EQ(e.root->transform.localPosition.x, x + 0.1f) << "knocked back to the right";
    // The bar's width is 2 at full health and follows what is left, so 700 of 1000 gives 1.4. Its
    // height must stay at 0.2.
    EXPECT_FLOAT_EQ(e.bar->transform.localScale.x,
                    2.0f * static_cast<float>(c.expected) / static_cast<float>(c.health));
    EXPECT_FLOAT_EQ(e.bar->transform.localScale.y, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyBehurt,
                         ::testing::Values(BehurtCase{"plain", 1, 1000, 300, 700},
                                           BehurtCase{"halvedAtTwo", 2, 1000, 300, 850},
                                           BehurtCase{"eightyPercentAtThree", 3, 1000, 300, 760},
                                           BehurtCase{"oddDamageTruncatesAtTwo", 2, 1000, 301, 850},
                                           BehurtCase{"unknownDifficultyIsPlain", 7, 1000, 300,
                                                      700},
                                           BehurtCase{"executionEmpties", 1, 1000, -1, 0},
                                           BehurtCase{"executionHalfAtTwo", 2, 1000, -1, 500},
                                           BehurtCase{"executionEightyAtThree", 3, 1000, -1, 200},
                                           BehurtCase{"overkillFloors", 1, 100, 5000, 0}),
                         leafroad_test::CaseName());

// Skill damage can leave health far below 0; a big hit on top must not wrap back to full.
TEST_F(CombatEnemyTest, BehurtSaturatesInsteadOfWrapping) {
    EnemyParts e = enemy(1000);
    pastHitWindow();
    // This brings health to -2,000,000,000, which still fits in 32 bits. Taking 2,147,483,647 more
    // gives -4,147,483,647, which does not fit and would wrap to the positive 147,483,649. The
    // right result is the floor of 0, even though that is higher than the health before the hit.
    e.fsm->skillbehurt(2'000'001'000);
    ASSERT_EQ(e.fsm->parameter.health, -2'000'000'000);

    e.fsm->behurt(std::numeric_limits<int>::max());

    EXPECT_EQ(e.fsm->parameter.health, 0);
}

TEST_F(CombatEnemyTest, NewEnemyIgnoresBehurtButNotSkillDamage) {
    EnemyParts e = enemy(1000);
    tick(3);  // 0.05 s old
    float x = e.root->transform.localPosition.x;

    e.fsm->behurt(300);
    // The window stops an execution as well as an ordinary hit.
    e.fsm->behurt(-1);
    EXPECT_EQ(e.fsm->parameter.health, 1000);
    EXPECT_FLOAT_EQ(e.root->transform.localPosition.x, x) << "an ignored hit does not push";

    e.fsm->skillbehurt(30);
    e.fsm->skill3behurt(50);
    EXPECT_EQ(e.fsm->parameter.health, 920);
}

// Damage of 30 and 50 takes 40 to -40. Scaled to 80 % it would be 24 and 40, ending at -24, and
// floored it would end at 0, so the one number rules out both. The bar keeps its full width of 2
// because these hits do not redraw it.
TEST_F(CombatEnemyTest, SkillDamageIsNotScaledFlooredOrShownOnTheBar) {
    EnemyParts e = enemy(40);
    pastHitWindow();
    setTrouble(3);

    e.fsm->skillbehurt(30);
    e.fsm->skill3behurt(50);

    EXPECT_EQ(e.fsm->parameter.health, -40);
    EXPECT_FLOAT_EQ(e.bar->transform.localScale.x, 2.0f);
}

TEST_F(CombatEnemyTest, LightningSkillShowsItsEffectAndNumberAtTheEnemy) {
    EnemyParts e = enemy(1000, {1.5f, -2, 0});
    auto lightning = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"bolt", {}});
    // The number's template puts its text in a child named "text" and fills it with a marker, so a
    // copy that nobody rewrote can be told from one that shows the damage.
    auto number = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{
        "floatpoint", [](engine::GameObject& o) {
            o.world().create("text", &o).add<engine::WorldText>().text = "template";
        }});
    e.fsm->skill3Lightning = lightning;
    e.fsm->floatpoint = number;
    tick();

    // The order of the two hits is the order of the texts expected below.
    e.fsm->skill3behurt(50);
    e.fsm->skillbehurt(10);

    engine::GameObject* bolt = first("bolt(Clone)");
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->position(), (engine::Vec3{1.5f, -2, 0}));
    std::vector<std::string> texts;
    world.forEachObject([&](engine::GameObject& o) {
        if (o.name() != "floatpoint(Clone)") return;
        // The number sits 0.1 nearer on z than the enemy, while the bolt is exactly at its
        // position.
        EXPECT_EQ(o.position(), (engine::Vec3{1.5f, -2, -0.1f}));
        texts.push_back(o.findChild("text")->get<engine::WorldText>()->text);
    });
    // The lightning hit writes its damage as "-50". The plain skill hit also spawns a number but
    // leaves the template's text in place.
    EXPECT_EQ(texts, (std::vector<std::string>{"-50", "template"}));
}

TEST_F(CombatEnemyTest, HitsOnAnEnemyDestroyedThisFrameDoNothing) {
    EnemyParts e = enemy(1000);
    // Past the window behurt would normally land, so the unchanged health is due to the
    // destruction and not to the shield.
    pastHitWindow();
    // The attack pause is remembered because bingskill takes no health; an unchanged pause is how
    // its lack of effect is seen.
    float freeze = e.fsm->parameter.noattacktime;
    world.destroy(*e.root);

    e.fsm->behurt(300);
    e.fsm->skillbehurt(30);
    e.fsm->skill3behurt(50);
    e.fsm->bingskill();

    EXPECT_EQ(e.fsm->parameter.health, 1000);
    EXPECT_EQ(e.fsm->parameter.noattacktime, freeze);
}

}  // namespace
}  // namespace leafroad_test
