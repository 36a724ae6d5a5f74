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
#include "game/data/SaveData.h"
#include "game/data/SkillItem.h"
#include "game/data/WeaponsItem.h"
#include "game/data/Weaponsinfo.h"
#include "game/data/balance.h"
#include "game/data/open_run.h"
#include "game/data/playerParameter.h"
#include "game/data/replay_file.h"
#include "game/data/run_history.h"
#include "game/home/CpetInfo.h"
#include "game/home/redemption.h"
#include "game/services/platform_config.h"
#include "tests/game/record_members.h"

namespace {

using namespace leaf;
using engine::json::fromJson;
using engine::json::Tag;
using engine::json::toJson;

// Four defaults are checked by value, then the field list is walked so that the other fields must
// equal a value-initialized member of their type. A field given a new non-zero default has to be
// added to the set of names below, or it fails here.
TEST(DataRecords, PlayerParameterStartsAtItsDefaultsAndZeroElsewhere) {
    playerParameter p;
    EXPECT_EQ(p.attack, 20);
    EXPECT_EQ(p.attackspeed, 100);
    EXPECT_EQ(p.lv, 1);
    EXPECT_EQ(p.damage, 1.0f);
    const std::set<std::string_view> set = {"attack", "attackspeed", "lv", "damage"};
    auto expectZero = [&](const auto& f) {
        using M = std::decay_t<decltype(p.*(f.member))>;
        if (!set.count(f.name)) {
            // Compared with == inside EXPECT_TRUE, so one lambda serves numbers, flags and lists
            // alike. The field's name is printed because the values aren't.
            EXPECT_TRUE(p.*(f.member) == M{}) << f.name;
        }
    };
    std::apply([&](const auto&... f) { (expectZero(f), ...); }, jsonFields(Tag<playerParameter>{}));
}

// A field list names every member: counted from the record itself, so one left out of the list
// fails here instead of vanishing from saves. Bases are the base classes, nested ones included,
// whose members the list names inline.
template <class T, class... Bases>
void expectEveryMemberListed(const char* name) {
    // Worked out at compile time but reported through EXPECT_TRUE, so a gap shows up as a failed
    // test with both counts and not as a build error.
    constexpr bool complete = record_check::listsEveryMember<T, Bases...>();
    EXPECT_TRUE(complete) << name << " declares " << record_check::memberCount<T>()
                          << " members (a base counts as one) but its field list names "
                          << record_check::fieldCount<T>();
}

// The field list is the stored format: every member once, in declaration order.
template <class T, class... Bases>
void expectFieldList(const char* name) {
    T record{};
    const char* previous = nullptr;
    // The comma fold calls the inner lambda once per field, from left to right, which is what lets
    // previous hold the address of the field listed just before.
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    const char* at = reinterpret_cast<const char*>(&(record.*(f.member)));
                    // The comparison is strict, so a field listed twice in a row fails as well as
                    // one listed too early. The null test lets the first field through.
                    EXPECT_TRUE(previous == nullptr || at > previous)
                        << name << "." << f.name << " is listed out of declaration order";
                    previous = at;
                }(),
                ...);
        },
        jsonFields(Tag<T>{}));
    // Rising addresses can't reveal a field that was left out, since the remaining ones still
    // rise. The count covers that case.
    expectEveryMemberListed<T, Bases...>(name);
}

TEST(DataRecords, FieldListsHoldEveryMemberInDeclarationOrder) {
    // The fighters' records end with the fields their shared template adds to their own stats.
    expectFieldList<playerParameter, HeroStats>("playerParameter");
    expectFieldList<Parameter, EnemyStats>("Parameter");
    // Both the direct base and the base of that base are named, because the list holds the members
    // of both inline.
    expectFieldList<BossParameter, Parameter, EnemyStats>("BossParameter");
    // The run save stores the talents of its base between two of its own members.
    expectEveryMemberListed<SaveData, RunTalents>("SaveData");
    expectFieldList<WeaponsItem>("WeaponsItem");
    expectFieldList<WeaponsItemManager>("WeaponsItemManager");
    expectFieldList<Weaponsinfo>("Weaponsinfo");
    expectFieldList<playerweapons>("playerweapons");
    expectFieldList<allequipData>("allequipData");
    expectFieldList<SkillItem>("SkillItem");
    expectFieldList<shopitemManager>("shopitemManager");
    expectFieldList<Item>("Item");
    expectFieldList<ItemManager>("ItemManager");
    expectFieldList<EmptyItem>("EmptyItem");
    expectFieldList<emptyitemmanager>("emptyitemmanager");
    expectFieldList<CpetInfo>("CpetInfo");
    expectFieldList<petinfoTable>("petinfoTable");
    expectFieldList<RedemptionCode>("RedemptionCode");
    expectFieldList<RedemptionConfig>("RedemptionConfig");
    expectFieldList<AdConfig>("AdConfig");
    expectFieldList<AccountSettings>("AccountSettings");
    expectFieldList<ShareConfig>("ShareConfig");
    expectFieldList<PlayTimeConfig>("PlayTimeConfig");
    expectFieldList<PlatformConfig>("PlatformConfig");
}

// The check looks at the fields of the named type and doesn't descend into them, so a record held
// inside another, such as a press in a run, needs a line of its own.
TEST(DataRecords, HistoryFieldListsHoldEveryMember) {
    expectFieldList<StoredValue>("StoredValue");
    expectFieldList<RecordedPress>("RecordedPress");
    expectFieldList<SpeedChange>("SpeedChange");
    expectFieldList<RunHistoryRecord>("RunHistoryRecord");
    expectFieldList<OpenRunPiece>("OpenRunPiece");
    expectFieldList<KeptRun>("KeptRun");
    expectFieldList<RunIndex>("RunIndex");
    expectFieldList<ReplayFile>("ReplayFile");
}

// A new table or row type in the balance needs its own line here, for both the table and the type
// of its entries.
TEST(DataRecords, BalanceFieldListsHoldEveryMember) {
    expectFieldList<LevelUpBalance>("LevelUpBalance");
    expectFieldList<BookRoll>("BookRoll");
    expectFieldList<BooksBalance>("BooksBalance");
    expectFieldList<WaveGrowth>("WaveGrowth");
    expectFieldList<WavesBalance>("WavesBalance");
    expectFieldList<BossFactor>("BossFactor");
    expectFieldList<BossesBalance>("BossesBalance");
    expectFieldList<LeafFactor>("LeafFactor");
    expectFieldList<SettlementBalance>("SettlementBalance");
    expectFieldList<TalentAmounts>("TalentAmounts");
    expectFieldList<TalentPrice>("TalentPrice");
    expectFieldList<TalentsBalance>("TalentsBalance");
    expectFieldList<PetsBalance>("PetsBalance");
    expectFieldList<SkillsBalance>("SkillsBalance");
    expectFieldList<WheelPrizeEntry>("WheelPrizeEntry");
    expectFieldList<WheelBalance>("WheelBalance");
    expectFieldList<Balance>("Balance");
}

TEST(DataRecords, PlayerParameterRoundTripsWith64BitStats) {
    playerParameter p;
    // The largest 64-bit value is lost if the number passes through a double on the way, because
    // 2^63 - 1 rounds up to 2^63.
    p.attack = std::numeric_limits<int64_t>::max();
    // This is 4294967305. Cut to 32 bits it would come back as 9.
    p.Defensive = (int64_t{1} << 32) + 9;  // past the low word
    p.maxhealth = std::numeric_limits<int64_t>::max() - 1;
    // The smallest value has a magnitude one above the largest, so a reader that parses the digits
    // first and negates afterwards would overflow on it.
    p.health = std::numeric_limits<int64_t>::min();
    p.dogaddnumberpre = -(int64_t{1} << 40);
    p.killNumber.assign(500, 99);
    // 0.07 has no exact binary form, so the text needs enough digits to lead back to the same
    // float.
    p.bowattack = 0.07f;
    p.damageFree = 0.8f;
    p.move = true;
    // 2147483649 is one step past what a signed 32-bit reader can hold, and the top bit has to
    // survive.
    p.targetLayer = 0x80000001u;
    EXPECT_EQ(fromJson<playerParameter>(toJson(p), "PlayData"), p);
}

TEST(DataRecords, EmptySlotsAreStoredAsNull) {
    playerweapons worn;
    // The exact text is compared, so the order of the keys and the spelling of the names are fixed
    // here as well as the nulls.
    EXPECT_EQ(toJson(worn),
              R"({"weapons":null,"shields":null,"helmets":null,"shose":null,"neck":null,)"
              R"("cuff":null})");
    worn.helmets = Weaponsinfo{};
    worn.helmets->itemName = "皮帽";
    worn.helmets->type = Weaponstype::Helmets;
    worn.helmets->Htype = Headtype::Missing;
    // One filled slot among five empty ones: null must be read back as an empty slot, not as an
    // item with default values.
    EXPECT_EQ(fromJson<playerweapons>(toJson(worn), "PlayData"), worn);
}

TEST(DataRecords, NewInventoryHasFullCapacityAndRoundTrips) {
    allequipData d = makeEquipData();
    EXPECT_EQ(d.Warehouse.size(), size_t{kWarehouseCapacity});
    for (const auto* house :
         {&d.Weaphouse, &d.Headhouse, &d.Shieldshouse, &d.Shoeshouse, &d.Neckhouse, &d.Cuffhouse})
        EXPECT_EQ(house->size(), size_t{kKindHouseCapacity});
    d.Warehouse[0].itemName = "魔剑";
    // 255/256 and 125/256 are exact in binary, so equality after the round trip doesn't depend on
    // rounding.
    d.Warehouse[0].color = {0.99609375f, 0.48828125f, 0, 1};
    d.Warehouse[0].Wtype = Wtype::Staff;
    d.Warehouse[0].Dtype = Dtype::Boss;
    d.itemsNumber = 1;
    // Set after the slot has been filled, so the same name, color and kinds are stored twice, once
    // in the warehouse and once as worn, and both must come back.
    d.playerWea.weapons = d.Warehouse[0];
    EXPECT_EQ(fromJson<allequipData>(toJson(d), "PlayData"), d);
}

TEST(DataRecords, EnumsAcceptTheirDeclaredValuesOnly) {
    struct Case {
        const char* field;
        int max;
    };
    // The largest value each field accepts. An enum that gains a value needs its number raised
    // here, since the test also expects the next number to be refused.
    const Case cases[] = {{"type", 6},  {"wtype", 4},    {"Htype", 5},   {"dtype", 5},
                          {"stype", 5}, {"necktype", 5}, {"cufftype", 5}};
    for (const Case& c : cases) {
        // Builds the row by editing text, so the number reaches the reader exactly as a damaged
        // save would hold it.
        auto row = [&](int value) {
            WeaponsItem item;
            std::string text = toJson(item);
            // A default item stores 0 in these fields, which makes the fragment findable. The
            // opening quote keeps "type" from matching inside "wtype" or "necktype". If the
            // fragment were absent, replace would throw out_of_range.
            std::string key = "\"" + std::string(c.field) + "\":0";
            text.replace(text.find(key), key.size(),
                         "\"" + std::string(c.field) + "\":" + std::to_string(value));
            return text;
        };
        EXPECT_NO_THROW(fromJson<WeaponsItem>(row(c.max), "t.json")) << c.field;
        // One past the limit, so type accepts 6 and refuses 7.
        EXPECT_THROW(fromJson<WeaponsItem>(row(c.max + 1), "t.json"), engine::DataError) << c.field;
    }
}

}  // namespace
