// Tests of the login bonus rows: reading with the offline keys, article names and icons, the premium duration, the offline list and the cache form.
#include "master/MasterLoginbonus.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/DeviceClock.h"
#include "server/features/PremiumData.h"
#include "testing/GameFixture.h"
#include "testing/MasterRows.h"

namespace kingdom::master_loginbonus_test {
namespace {

using L = MasterLoginbonus;

// Every value is a JSON string, counts and dates included, because a bare number is refused on
// reading, as the "day" check further down shows. The eight keys are the ones a card row cannot do
// without, so a test can erase one of them and put the failure down to that key alone.
engine::JsonValue BonusJson(const char* id, const char* type, const char* kind, const char* what, const char* count)
{
    return {{"id", id},          {"day", "1"},      {"type", type},
            {"kind", kind},      {"what", what},    {"count", count},
            {"beg_date", "2024-01-01 00:00:00"}, {"end_date", "2099-01-01 00:00:00"}};
}

// Starts from BonusJson, so the row carries the common keys as well as the offline ones. The
// minutes are a parameter because the premium test varies them. The article, item 2411, is not
// among the fixture's rows, so an offline row has no article name unless a test adds that item.
engine::JsonValue OfflineJson(const char* id, const char* minutes)
{
    engine::JsonValue json = BonusJson(id, "Offline", "Item", "2411", "1");
    json.update({{"off_name", "Forest walk"}, {"off_minutes", minutes}, {"off_gold", "100"}, {"off_cond", "End3650"},
                 {"material_item_a_id", "2401"}, {"material_item_a_count", "2"}, {"material_item_b_id", "0"},
                 {"material_item_b_count", "0"}, {"license", "OnlyGunner"}, {"tab", "1"}, {"off_sort", "4"}});
    return json;
}

using testing::ReadRow;

// Each test starts with one article of each kind: item 2401, weapon 101 and skill 5. The ids
// differ, so a lookup in the wrong table misses instead of finding something by chance. The
// registry and the premium state are shared by all tests in the process, so both are cleared
// before and after each one.
class MasterLoginbonusRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        PremiumData::CleanCache();
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", "2401"}, {"name", "Glasses"}, {"picture", "item_glasses"}}));
        Master::AddWeaponRecord(ReadRow<MasterWeapon>({{"id", "101"}, {"name", "Sword"}, {"icon", "icon_sword"}}));
        Master::AddSkillRecord(ReadRow<MasterSkill>({{"id", "5"}, {"name", "Heal"}, {"icon", "icon_heal"}}));
    }
    void TearDown() override
    {
        PremiumData::CleanCache();
        Master::Initialize();
    }
};

TEST_F(MasterLoginbonusRows, OfflineKeysAreRequiredOfOfflineRowsOnly)
{
    // A card row that carries two offline keys with non-zero values. Both getters must still
    // answer 0, which shows that the keys are skipped for this type and not merely absent.
    engine::JsonValue monthly = BonusJson("1", "Monthly", "Money", "0", "500");
    monthly["tab"] = "3";
    monthly["off_minutes"] = "30";
    const L row = ReadRow<L>(monthly);
    EXPECT_EQ(row.Type(), L::TypeLogin::Monthly);
    EXPECT_EQ(row.Kind(), ArticleType::Money);
    EXPECT_EQ(row.Count(), 500u);
    EXPECT_EQ(row.Tab(), 0); // not read for a card row
    EXPECT_EQ(row.OfflineMinutes(), 0);
    // The monthly check covers two types, Monthly and Premium; Short is outside it.
    EXPECT_TRUE(row.IsMonthlyType());
    EXPECT_TRUE(ReadRow<L>(BonusJson("2", "Premium", "Item", "1", "1")).IsMonthlyType());
    EXPECT_FALSE(ReadRow<L>(BonusJson("3", "Short", "Item", "1", "1")).IsMonthlyType());

    const L offline = ReadRow<L>(OfflineJson("100", "60"));
    EXPECT_EQ(offline.OfflineName(), std::optional<std::string>("Forest walk"));
    EXPECT_EQ(offline.OfflineMinutes(), 60);
    EXPECT_EQ(offline.OfflineGold(), 100);
    EXPECT_EQ(offline.OfflineCondition(), L::Condition::End3650);
    // The number in an enumerator's name is not its value. The two are 3597 apart: End3650 is 53
    // and End3699 is 102. Code that casts a condition to an integer depends on this offset.
    EXPECT_EQ(static_cast<int32_t>(L::Condition::End3650), 3650 - 3597);
    EXPECT_EQ(static_cast<int32_t>(L::Condition::End3699), 102);
    EXPECT_EQ(offline.OfflineSort(), 4);
    EXPECT_EQ(offline.MaterialItemId1(), 2401u);
    EXPECT_EQ(offline.MaterialItemCount1(), 2);
    EXPECT_EQ(offline.License(), ShopLicense::OnlyGunner);
    EXPECT_EQ(offline.Tab(), 1);

    // Each round erases one key from a fresh, complete row, so a refusal can only come from that
    // key. Keys left out of the list, such as "off_name" and "tab", are not checked here.
    for (const char* key : {"off_minutes", "off_gold", "off_cond", "material_item_a_id", "material_item_b_count", "license"}) {
        engine::JsonValue json = OfflineJson("100", "60");
        json.erase(key);
        EXPECT_FALSE(L::FromJson(json).has_value()) << key;
    }
    for (const char* key : {"id", "day", "type", "kind", "what", "count", "beg_date", "end_date"}) {
        engine::JsonValue json = BonusJson("1", "Monthly", "Money", "0", "1");
        json.erase(key);
        EXPECT_FALSE(L::FromJson(json).has_value()) << key;
    }
    // 4294967296 is 2 to the power of 32, one more than a uint32_t holds. The row is refused; a
    // wrapped count would have read as 0.
    engine::JsonValue overflow = BonusJson("1", "Monthly", "Money", "0", "4294967296");
    EXPECT_FALSE(L::FromJson(overflow).has_value());
    // The same day as a bare number instead of a text: the value would fit, but the JSON type
    // makes the row unreadable.
    engine::JsonValue number = BonusJson("1", "Monthly", "Money", "0", "1");
    number["day"] = 1;
    EXPECT_FALSE(L::FromJson(number).has_value());

    // A card row has no licence text: asking for it reads None and reports the enumeration error.
    EnumUtility::ResetErrorForTests();
    EXPECT_EQ(row.License(), ShopLicense::None);
    EXPECT_TRUE(EnumUtility::IsEnumError());
    // The error flag stays set until it is reset, so leaving it would show up in later tests that
    // expect no enumeration error.
    EnumUtility::ResetErrorForTests();
}

TEST_F(MasterLoginbonusRows, ArticleNamesAndIcons)
{
    struct Case {
        const char* kind;
        const char* what;
        const char* count;
        std::optional<std::string> name;
        std::optional<std::string> icon;
    };
    // The count is appended to item names only, and only above 1: three of item 2401 read
    // "Glassesx3", while one or zero read "Glasses" and three swords stay "Sword". The kind picks
    // the table for the id, so skill 101 finds nothing although weapon 101 exists, and money has
    // neither name nor icon even with an item's id.
    const Case cases[] = {
        {"Item", "2401", "3", "Glassesx3", "item_glasses"},
        {"Item", "2401", "2", "Glassesx2", "item_glasses"},
        {"Item", "2401", "1", "Glasses", "item_glasses"},
        {"Item", "2401", "0", "Glasses", "item_glasses"},
        {"Item", "9999", "3", std::nullopt, std::nullopt},
        {"Weapon", "101", "3", "Sword", "icon_sword"},
        {"Skill", "5", "2", "Heal", "icon_heal"},
        {"Skill", "101", "1", std::nullopt, std::nullopt},
        {"Money", "2401", "500", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new row for each case, because a row keeps the article it has once found.
        const L row = ReadRow<L>(BonusJson("1", "Monthly", c.kind, c.what, c.count));
        EXPECT_EQ(row.ItemName(), c.name) << c.kind << " " << c.what << " x" << c.count;
        EXPECT_EQ(row.IconName(), c.icon) << c.kind << " " << c.what;
    }
    const L weapon = ReadRow<L>(BonusJson("1", "Monthly", "Weapon", "101", "1"));
    // A weapon row answers through weapon() alone; the other two accessors stay null.
    EXPECT_EQ(weapon.item(), nullptr);
    EXPECT_EQ(weapon.skill(), nullptr);
    ASSERT_NE(weapon.weapon(), nullptr);
}

// The article is looked up when it is asked for, not when the row is read. A miss is not
// remembered, so the same row finds item 3000 once it has been added. A hit is stored in the row
// and outlives the item table.
TEST_F(MasterLoginbonusRows, AMissedArticleIsLookedUpAgainAndAFoundOneKept)
{
    const L row = ReadRow<L>(BonusJson("1", "Monthly", "Item", "3000", "1"));
    EXPECT_EQ(row.item(), nullptr);
    Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", "3000"}, {"name", "Apple"}}));
    ASSERT_NE(row.item(), nullptr);
    EXPECT_EQ(row.ItemName(), std::optional<std::string>("Apple"));
    Master::Initialize(); // the item table is gone; the row keeps its copy
    EXPECT_EQ(Master::GetItemRecord(3000), nullptr);
    EXPECT_EQ(row.ItemName(), std::optional<std::string>("Apple"));
}

TEST(MasterLoginbonusPremium, OfflineMinutesHalveForPremiumPlayers)
{
    testing::GameFixture game;
    // The date lies before the premium end of 2024-04-01 used below, so the player counts as
    // premium whatever the real date is.
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 10).Ticks());
    PremiumData::CleanCache();
    struct Case {
        const char* minutes;
        int32_t plain, premium;
    };
    // Premium halves the minutes and rounds down, so 7 becomes 3, but a positive duration never
    // falls to 0: 1 stays 1. Zero and negative minutes come back unchanged, as 0 and -4 show.
    for (const Case c : {Case{"1", 1, 1}, Case{"7", 7, 3}, Case{"0", 0, 0}, Case{"2", 2, 1}, Case{"-4", -4, -4}}) {
        const L row = ReadRow<L>(OfflineJson("100", c.minutes));
        // Without this, the premium state set in the previous round would still hold and the plain
        // check would see halved minutes, 3 instead of 7 in the second case.
        PremiumData::CleanCache();
        EXPECT_EQ(row.OfflineMinutes(), c.plain) << c.minutes;
        ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2024-04-01 00:00:00"}}));
        ASSERT_TRUE(PremiumData::IsPremium());
        // The same row object as in the plain check. The halving therefore happens on each read,
        // and the row itself keeps the full minutes.
        EXPECT_EQ(row.OfflineMinutes(), c.premium) << c.minutes;
    }
    PremiumData::CleanCache();
}

TEST_F(MasterLoginbonusRows, OfflineListAndLookups)
{
    // With no login bonus rows at all the list is nullopt; with rows but no offline one it is an
    // empty list. Callers have to tell the two apart.
    EXPECT_FALSE(Master::OfflineList().has_value());
    Master::AddLoginbonusRecord(ReadRow<L>(BonusJson("1", "Monthly", "Money", "0", "500")));
    ASSERT_TRUE(Master::OfflineList().has_value());
    EXPECT_TRUE(Master::OfflineList()->empty());
    Master::AddLoginbonusRecord(ReadRow<L>(OfflineJson("101", "7")));
    Master::AddLoginbonusRecord(ReadRow<L>(BonusJson("2", "Short", "Money", "0", "5")));
    Master::AddLoginbonusRecord(ReadRow<L>(OfflineJson("100", "60")));
    const auto offline = Master::OfflineList();
    ASSERT_TRUE(offline.has_value());
    ASSERT_EQ(offline->size(), 2u);
    // The list follows the order in which the rows were added, not their ids: 101 was added before
    // 100. Both rows have the same "off_sort", so it plays no part here.
    EXPECT_EQ(offline->at(0)->Id(), 101u);
    EXPECT_EQ(offline->at(1)->Id(), 100u);
    EXPECT_EQ(Master::GetLoginBonusRecord(2)->Type(), L::TypeLogin::Short);
    EXPECT_EQ(Master::GetLoginBonusRecord(3), nullptr);
    // A row with a known id replaces the old one. Row 101 is now a Monthly row, so the offline
    // list shrinks from two to one, and the replacement stands at the end of the table, behind row
    // 100.
    Master::AddLoginbonusRecord(ReadRow<L>(BonusJson("101", "Monthly", "Money", "0", "1")));
    EXPECT_EQ(Master::OfflineList()->size(), 1u);
    EXPECT_EQ(Master::Loginbonus().back()->Id(), 101u);
}

TEST_F(MasterLoginbonusRows, TheCacheKeepsResolvedArticles)
{
    testing::GameFixture game;
    game.RunFrames(1);
    // The fixture's own SetUp ran before the game was started. Running it again puts the registry
    // and the premium state back to their known contents, whatever the frame did to them.
    SetUp();
    Master::AddLoginbonusRecord(ReadRow<L>(BonusJson("1", "Monthly", "Item", "2401", "3")));
    Master::AddLoginbonusRecord(ReadRow<L>(BonusJson("2", "Monthly", "Weapon", "101", "1")));
    Master::AddLoginbonusRecord(ReadRow<L>(OfflineJson("100", "60")));
    // These two calls make the rows resolve and store their articles. The cache holds an article
    // only once it has been resolved, so they must come before the save. Row 100 is left unasked
    // and comes back without a name.
    ASSERT_NE(Master::GetLoginBonusRecord(1)->item(), nullptr);
    ASSERT_NE(Master::GetLoginBonusRecord(2)->weapon(), nullptr);
    const engine::SerialObject entry = Master::GetLoginBonusRecord(1)->GetObjectData();
    // The resolved item is written as a member of its own next to its id, and the slot of a kind
    // the row does not have is written as null.
    EXPECT_FALSE(entry.members.at("_item").IsNull());
    EXPECT_TRUE(entry.members.at("_weapon").IsNull());
    EXPECT_EQ(entry.members.at("itemId"), engine::SerialValue(uint32_t{2401}));
    ASSERT_TRUE(Master::SaveCash(Master::Type::Loginbonus));

    // Reloaded without the article tables: the resolved rows come back from the cache.
    Master::Initialize();
    // No load is called and no row is added after Initialize; the lookup itself brings the table
    // back from the cache.
    const MasterLoginbonus* item = Master::GetLoginBonusRecord(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemName(), std::optional<std::string>("Glassesx3"));
    EXPECT_EQ(Master::GetLoginBonusRecord(2)->IconName(), std::optional<std::string>("icon_sword"));
    const MasterLoginbonus* offline = Master::GetLoginBonusRecord(100);
    ASSERT_NE(offline, nullptr);
    // The full 60 minutes, because SetUp cleared the premium state and the getter does not halve
    // them.
    EXPECT_EQ(offline->OfflineMinutes(), 60);
    EXPECT_EQ(offline->OfflineCondition(), L::Condition::End3650);
    EXPECT_EQ(offline->License(), ShopLicense::OnlyGunner);
    EXPECT_EQ(offline->MaterialItemCount1(), 2);
    EXPECT_EQ(offline->Tab(), 1);
    EXPECT_EQ(offline->ItemName(), std::nullopt); // item 2411 was never resolved
}

} // namespace
} // namespace kingdom::master_loginbonus_test
