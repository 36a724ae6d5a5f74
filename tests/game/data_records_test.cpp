// The shared game records: their defaults, their field lists (the stored format) and their JSON.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/reader.h"
#include "engine/json/writer.h"
#include "game/data/EmptyItem.h"
#include "game/data/Item.h"
#include "game/data/Parameter.h"
#include "game/data/SkillItem.h"
#include "game/data/WeaponsItem.h"
#include "game/data/Weaponsinfo.h"
#include "game/data/playerParameter.h"

namespace {

using namespace leaf;
using engine::json::fromJson;
using engine::json::Tag;
using engine::json::toJson;

TEST(DataRecords, PlayerParameterStartsAtItsDefaultsAndZeroElsewhere) {
    playerParameter p;
    EXPECT_EQ(p.attack, 20);
    EXPECT_EQ(p.attackspeed, 100);
    EXPECT_EQ(p.lv, 1);
    EXPECT_EQ(p.damage, 1.0f);
    // These four names have non-zero defaults checked above. A field that gets a new non-zero
    // default must be added here, or the zero check below fails.
    const std::set<std::string_view> set = {"attack", "attackspeed", "lv", "damage"};
    // Each field entry pairs a stored name with a pointer to a member. M is that member's plain
    // type, so M{} is zero, false or an empty container as fits the field.
    auto expectZero = [&](const auto& f) {
        using M = std::decay_t<decltype(p.*(f.member))>;
        if (!set.count(f.name)) {
            EXPECT_TRUE(p.*(f.member) == M{}) << f.name;
        }
    };
    // The field list is a tuple. Unpacking it into the lambda checks each listed field, so a field
    // added to the list is covered without a change here.
    std::apply([&](const auto&... f) { (expectZero(f), ...); }, jsonFields(Tag<playerParameter>{}));
}

// The field list is the stored format: every member once, in declaration order.
template <class T>
void expectFieldList(size_t count, const char* name) {
    T record{};
    const char* previous = nullptr;
    size_t n = 0;
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    // Within one object a member declared later has a higher address, so rising
                    // addresses prove that the list follows the declaration order. The strict
                    // comparison also catches a field listed twice.
                    const char* at = reinterpret_cast<const char*>(&(record.*(f.member)));
                    EXPECT_TRUE(previous == nullptr || at > previous)
                        << name << "." << f.name << " is listed out of declaration order";
                    previous = at;
                    ++n;
                }(),
                ...);
        },
        jsonFields(Tag<T>{}));
    // The address check cannot notice a member left out of the list, so the number is compared as
    // well. Adding a stored field means raising the count in the test below.
    EXPECT_EQ(n, count) << name;
}

TEST(DataRecords, FieldListsHoldEveryMemberInDeclarationOrder) {
    expectFieldList<playerParameter>(52, "playerParameter");
    expectFieldList<Parameter>(14, "Parameter");
    expectFieldList<BossParameter>(14, "BossParameter");
    expectFieldList<WeaponsItem>(11, "WeaponsItem");
    expectFieldList<Weaponsinfo>(24, "Weaponsinfo");
    expectFieldList<playerweapons>(6, "playerweapons");
    expectFieldList<allequipData>(15, "allequipData");
    expectFieldList<SkillItem>(5, "SkillItem");
    expectFieldList<Item>(3, "Item");
    expectFieldList<EmptyItem>(8, "EmptyItem");
}

// The values are chosen to break a narrower path. Cut to 32 bits, the defence would come back as
// 9, and a reader going through double would round the largest value minus one. The top bit of
// targetLayer turns negative if it is read as a signed 32-bit number.
TEST(DataRecords, PlayerParameterRoundTripsWith64BitStats) {
    playerParameter p;
    p.attack = std::numeric_limits<int64_t>::max();
    p.Defensive = (int64_t{1} << 32) + 9;  // past the low word
    p.maxhealth = std::numeric_limits<int64_t>::max() - 1;
    p.health = std::numeric_limits<int64_t>::min();
    p.dogaddnumberpre = -(int64_t{1} << 40);
    p.killNumber.assign(500, 99);
    p.bowattack = 0.07f;
    p.damageFree = 0.8f;
    p.move = true;
    p.targetLayer = 0x80000001u;
    EXPECT_EQ(fromJson<playerParameter>(toJson(p), "PlayData"), p);
}

// The text is compared literally because the keys are the stored format. The spelling "shose" is
// one of them, so correcting it would make existing data unreadable.
TEST(DataRecords, EmptySlotsAreStoredAsNull) {
    playerweapons worn;
    EXPECT_EQ(toJson(worn),
              R"({"weapons":null,"shields":null,"helmets":null,"shose":null,"neck":null,)"
              R"("cuff":null})");
    // Filling one slot leaves the other five null, so the round trip covers both forms in one
    // record.
    worn.helmets = Weaponsinfo{};
    worn.helmets->itemName = "皮帽";
    worn.helmets->type = Weaponstype::Helmets;
    worn.helmets->Htype = Headtype::Missing;
    EXPECT_EQ(fromJson<playerweapons>(toJson(worn), "PlayData"), worn);
}

TEST(DataRecords, NewInventoryHasFullCapacityAndRoundTrips) {
    allequipData d = makeEquipData();
    // The lists are created full of default entries, so their size is the capacity and not the
    // number of items held. That number is kept apart in itemsNumber.
    EXPECT_EQ(d.Warehouse.size(), size_t{kWarehouseCapacity});
    for (const auto* house :
         {&d.Weaphouse, &d.Headhouse, &d.Shieldshouse, &d.Shoeshouse, &d.Neckhouse, &d.Cuffhouse})
        EXPECT_EQ(house->size(), size_t{kKindHouseCapacity});
    d.Warehouse[0].itemName = "魔剑";
    // Both fractions are exact in binary, 255/256 and 125/256, so the colour can be compared with
    // plain equality.
    d.Warehouse[0].color = {0.99609375f, 0.48828125f, 0, 1};
    d.Warehouse[0].Wtype = Wtype::Staff;
    d.Warehouse[0].Dtype = Dtype::Boss;
    d.itemsNumber = 1;
    d.playerWea.weapons = d.Warehouse[0];
    EXPECT_EQ(fromJson<allequipData>(toJson(d), "PlayData"), d);
}

TEST(DataRecords, EnumsAcceptTheirDeclaredValuesOnly) {
    struct Case {
        const char* field;
        int max;
    };
    const Case cases[] = {{"type", 6},  {"wtype", 4},    {"Htype", 5},   {"dtype", 5},
                          {"stype", 5}, {"necktype", 5}, {"cufftype", 5}};
    for (const Case& c : cases) {
        // Builds the text of a default item with one enum number replaced, which lets a test store
        // a number that the enum does not declare.
        auto row = [&](int value) {
            WeaponsItem item;
            std::string text = toJson(item);
            // The leading quote keeps "type" from matching inside "wtype". The search relies on
            // each listed field defaulting to 0; otherwise nothing is found and replace throws.
            std::string key = "\"" + std::string(c.field) + "\":0";
            text.replace(text.find(key), key.size(),
                         "\"" + std::string(c.field) + "\":" + std::to_string(value));
            return text;
        };
        // The largest declared value must load and the next one must fail. For type that means 6
        // is accepted and 7 is refused.
        EXPECT_NO_THROW(fromJson<WeaponsItem>(row(c.max), "t.json")) << c.field;
        EXPECT_THROW(fromJson<WeaponsItem>(row(c.max + 1), "t.json"), engine::DataError) << c.field;
    }
}

}  // namespace
