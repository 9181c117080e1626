// Tests of the user-table registry: the changed-row sets, re-marking, the equip repair, the repayment, the single-row records and the answers' rows.
#include "server/user/User.h"

#include <gtest/gtest.h>

#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "server/features/RankingData.h"
#include "server/user/UserDict.h"
#include "server/user/UserItem.h"
#include "server/user/UserRename.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "world/registry/WorldData.h"

namespace kingdom::user_test {
namespace {

// Checks how the user tables held by User react to changes, repairs, failures and server answers.
// A test installs lists with the Set methods, runs one operation, waits with Idle for the requests
// it started, and then compares the table and the received calls. The changed mark on a row
// decides whether it is written, so the row helpers build unmarked rows like those read from the
// server. The tables are reached through static methods, so steps within a test build on each
// other.
template <class Row>
User::List<Row> ListOf(std::vector<Row> rows)
{
    return std::make_shared<std::vector<Row>>(std::move(rows));
}

// Built from text values through FromJson, which leaves the row unmarked, while a directly
// constructed UserItem counts as changed. Null when FromJson rejects the row.
std::shared_ptr<UserItem> Item(uint32_t id, int32_t count, int32_t repayment = 0)
{
    auto row = UserItem::FromJson({{"item_id", std::to_string(id)}, {"count", std::to_string(count)},
                                   {"repayment", std::to_string(repayment)}});
    return row ? std::make_shared<UserItem>(*row) : nullptr;
}

// A weapon as the server holds it: unmarked.
WeaponData Weapon(uint32_t id, int32_t exp, uint8_t status)
{
    WeaponData weapon(id, exp, status);
    // Without this the constructor's own mark could add the row to a write and blur what a test
    // checks.
    weapon.ClearChanged();
    return weapon;
}

std::vector<std::string> Keys(const User::RowSet& rows)
{
    std::vector<std::string> keys;
    for (const auto& [key, row] : rows) {
        keys.push_back(key);
    }
    return keys;
}

class UserTest : public testing::UserServerFixture {};

TEST_F(UserTest, ChangedRowsGoByPositionAndAreUnmarked)
{
    std::vector<SkillData> skills;
    for (uint32_t id = 1; id <= 5; ++id) {
        SkillData skill(id, SkillSlot::None, 0);
        // Set explicitly both ways, so the result does not depend on the mark a new SkillData
        // carries.
        skill.SetIsChanged(id == 2 || id == 5);
        skills.push_back(skill);
    }
    User::SetSkill(ListOf(skills));
    const User::RowSet rows = User::SkillJson();
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"2", "5"}));
    // The text is compared whole: every value is a string, and the order of the fields is fixed.
    EXPECT_EQ(rows.at("5").dump(), R"({"skill_id":"5","slot":"0","exp":"0"})");
    for (const SkillData& skill : *User::Skill()) {
        EXPECT_FALSE(skill.IsChanged()) << skill.SkillId();
    }
    // The first collection unmarked the rows, so nothing is left for a second.
    EXPECT_TRUE(User::SkillJson().empty());

    // Here id and position differ: item 8 is the changed one, but its key is "2", its place in the
    // list.
    User::SetItem(ListOf<std::shared_ptr<UserItem>>({Item(7, 1), std::make_shared<UserItem>(8, 2)}));
    EXPECT_EQ(Keys(User::ItemJson()), (std::vector<std::string>{"2"}));
    EXPECT_FALSE((*User::Item())[1]->IsChanged());
    User::SetWeapon(nullptr);
    EXPECT_TRUE(User::WeaponJson().empty()) << "an absent list";
}

TEST_F(UserTest, AFailedSetIsMarkedAgainButTheMedal)
{
    User::SetItem(ListOf<std::shared_ptr<UserItem>>({Item(7, 1), Item(UserItem::Medal, 1), Item(9, 1), Item(10, 1)}));
    User::RowSet failed;
    failed.insert_or_assign("1", engine::JsonValue{{"item_id", "7"}});
    failed.insert_or_assign("2", engine::JsonValue{{"item_id", "3201"}});
    failed.insert_or_assign("3", engine::JsonValue{{"item_id", "9"}});
    // This row has a fitting key but no item id. Item 10 stays unmarked, which shows that the id
    // inside the row is needed and the position alone does not match.
    failed.insert_or_assign("4", engine::JsonValue{{"count", "1"}});
    User::RetryItemSave(failed);
    const auto& items = *User::Item();
    EXPECT_TRUE(items[0]->IsChanged());
    // The medal row is in the failed set with its id and is still passed over.
    EXPECT_FALSE(items[1]->IsChanged()) << "the medal";
    EXPECT_TRUE(items[2]->IsChanged());
    EXPECT_FALSE(items[3]->IsChanged()) << "not in the set";

    User::SetWeapon(ListOf<WeaponData>({Weapon(101, 0, 0), Weapon(102, 0, 0)}));
    User::RowSet weapons;
    weapons.insert_or_assign("2", engine::JsonValue{{"weapon_id", "102"}});
    User::RetryWeaponSave(weapons);
    EXPECT_FALSE((*User::Weapon())[0].IsChanged());
    EXPECT_TRUE((*User::Weapon())[1].IsChanged());
}

TEST_F(UserTest, TheEquippedWeaponIsRepaired)
{
    // The second value is the rarity: 101 has 3, while 102 and 103 tie at 5, which the choice
    // among unequipped weapons needs below.
    AddWeaponRow(101, 3);
    AddWeaponRow(102, 5);
    AddWeaponRow(103, 5);
    const uint8_t equip = static_cast<uint8_t>(WeaponData::StatusFlag::Equip);

    // Two equipped: the first stays, the second is unmarked and written.
    User::SetWeapon(ListOf<WeaponData>({Weapon(101, 0, equip), Weapon(102, 0, equip | 2)}));
    // Reading the equipped weapon is what triggers the repair, so this call must come before the
    // checks on the list.
    EXPECT_EQ(User::EquippedWeapon().WeaponId(), 101u);
    EXPECT_FALSE((*User::Weapon())[1].IsEquipped());
    EXPECT_TRUE((*User::Weapon())[1].IsFavorite());
    ASSERT_TRUE(Idle());
    auto writes = Calls("write.php", "user_weapon");
    ASSERT_EQ(writes.size(), 1u);
    // The status was 1 | 2 = 3; removing the equip bit leaves 2, so the favorite mark survives the
    // repair.
    EXPECT_EQ(writes[0].params["2"], R"({"weapon_id":"102","exp":"0","equip_flag":"2"})");
    // The weapon that stays equipped did not change and is not sent.
    EXPECT_FALSE(writes[0].params.contains("1"));

    // None equipped: the rarest, then the most experienced, becomes equipped and is written.
    fixture.Server().ClearReceived();
    User::SetWeapon(ListOf<WeaponData>({Weapon(101, 50, 0), Weapon(102, 10, 0), Weapon(103, 20, 0)}));
    const WeaponData chosen = User::EquippedWeapon();
    // 101 has the most experience, 50, but only rarity 3. Between 102 and 103 at rarity 5, the
    // experience 20 beats 10.
    EXPECT_EQ(chosen.WeaponId(), 103u);
    EXPECT_TRUE(chosen.IsEquipped());
    ASSERT_TRUE(Idle());
    writes = Calls("write.php", "user_weapon");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].params["3"], R"({"weapon_id":"103","exp":"20","equip_flag":"1"})");
    ASSERT_TRUE(User::Weapon());
    // Counts over the whole list, so a repair that equipped a second weapon would show up.
    const auto equipped = std::count_if(User::Weapon()->begin(), User::Weapon()->end(),
                                        [](const WeaponData& w) { return w.IsEquipped(); });
    EXPECT_EQ(equipped, 1);

    // A sound list, an empty list or none: nothing written.
    fixture.Server().ClearReceived();
    // The earlier repair changed the stored list itself, so this read finds one equipped weapon
    // and has nothing to write.
    EXPECT_EQ(User::EquippedWeapon().WeaponId(), 103u);
    User::SetWeapon(ListOf<WeaponData>({}));
    // With no weapon to choose, the result is a WeaponData that does not exist, and no repair is
    // tried.
    EXPECT_FALSE(User::EquippedWeapon().IsExist());
    User::SetWeapon(nullptr);
    EXPECT_FALSE(User::EquippedWeapon().IsExist());
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Calls("write.php").empty());
}

TEST_F(UserTest, EquippedSkillsOfOneAttribute)
{
    // Only skills 1 to 3 get master rows; skill 9 is left without one for the last check.
    for (const auto& [id, attribute] : {std::pair{1, "Slash"}, {2, "Blow"}, {3, "Slash"}}) {
        auto row = MasterSkill::FromJson({{"id", std::to_string(id)}, {"weapon_attribute", attribute}});
        ASSERT_TRUE(row);
        Master::AddSkillRecord(*row);
    }
    // For Slash, 3 and the last 1 pass. Skill 2 is Blow, the first 1 has no slot, and 9 has no
    // master row.
    User::SetSkill(ListOf<SkillData>({SkillData(3, SkillSlot::Skill_2, 0), SkillData(2, SkillSlot::Skill_1, 0),
                                      SkillData(1, SkillSlot::None, 0), SkillData(9, SkillSlot::Skill_1, 0),
                                      SkillData(1, SkillSlot::Skill_1, 0)}));
    std::vector<SkillData> slash = User::EquippedSkill(WeaponAttribute::Slash);
    ASSERT_EQ(slash.size(), 2u);
    // The result keeps the order of the list, not of the slots: the skill in Skill_2 comes before
    // the one in Skill_1.
    EXPECT_EQ(slash[0].SkillId(), 3u);
    EXPECT_EQ(slash[1].SkillId(), 1u);
    slash[0].SetSlot(SkillSlot::None);
    EXPECT_EQ((*User::Skill())[0].Slot(), SkillSlot::Skill_2) << "a new list";
    // Skill 9 is equipped but has no known attribute; it must not be taken for one with attribute
    // None.
    EXPECT_TRUE(User::EquippedSkill(WeaponAttribute::None).empty()) << "a skill without master row";
}

TEST_F(UserTest, RepaymentsAreFixedOrRolledBackWithTheRankingCall)
{
    // The limited event that runs now takes the ranking calls.
    Master::AddLimitedEventRecord(MasterLimitedEvent(42, "2000-01-01 00:00:00", "2099-01-01 00:00:00"));
    AddItemRow(10, {{"category", "Charges"}});

    // Without a list both calls stop early, so not even the ranking hears of them.
    EXPECT_FALSE(User::ResetRepaymentItem()) << "no item list";
    EXPECT_FALSE(User::RollbackRepaymentItem());
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Calls("rank.php").empty());

    User::SetItem(ListOf<std::shared_ptr<UserItem>>({Item(10, 2)}));
    // False means only that no row changed. The ranking call still goes out, as the checks below
    // show.
    EXPECT_FALSE(User::ResetRepaymentItem()) << "nothing to reset";
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Calls("write.php").empty());
    auto ranks = Calls("rank.php");
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].params["event_id"], "42");
    EXPECT_EQ(ranks[0].params["fixedPoint"], "fixedPoint");

    fixture.Server().ClearReceived();
    User::SetItem(ListOf<std::shared_ptr<UserItem>>({Item(10, 2, 3), Item(11, 4)}));
    EXPECT_TRUE(User::RollbackRepaymentItem());
    // Rolling back returns the repayment to the count: 2 + 3 = 5, and the repayment becomes 0.
    EXPECT_EQ((*User::Item())[0]->Count(), 5);
    ASSERT_TRUE(Idle());
    auto writes = Calls("write.php", "user_item");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].params["1"], R"({"item_id":"10","count":"5","repayment":"0"})");
    // Item 11 had no repayment, so it is unchanged and stays out of the write.
    EXPECT_FALSE(writes[0].params.contains("2"));
    ranks = Calls("rank.php");
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].params["rollback"], "rollback");
}

TEST_F(UserTest, RenamesDiscoveriesAndRightsAreWrittenOneRowEach)
{
    // Item 20 can be renamed, found for the dictionary and held as a right; item 21 can do none of
    // these and serves as the counterexample.
    AddItemRow(20, {{"flags", "1"}, {"dict_type", "Fish"}, {"category", "RightToUse"}});
    AddItemRow(21, {});

    EXPECT_TRUE(User::IsEnableRename(20));
    EXPECT_FALSE(User::IsEnableRename(21)) << "no rename flag";
    EXPECT_FALSE(User::IsEnableRename(99)) << "no master row";
    EXPECT_FALSE(User::ChangeItemName(0, "Nemo"));
    EXPECT_FALSE(User::ChangeItemName(20, ""));
    EXPECT_FALSE(User::ChangeItemName(20, std::nullopt));
    EXPECT_TRUE(User::ChangeItemName(20, "Nemo"));
    // A second name overwrites the first in the same row instead of adding one.
    EXPECT_TRUE(User::ChangeItemName(20, "Dory"));
    ASSERT_EQ(User::RenameItem()->size(), 1u);
    EXPECT_EQ(User::RenameItem()->front()->Name(), "Dory");
    // Once an item has a name it no longer counts as open for renaming, though ChangeItemName
    // itself still accepted the second name.
    EXPECT_FALSE(User::IsEnableRename(20));

    // A discovery records the finder's name and the current day, so a world must exist before the
    // calls below.
    testing::MakeSmallKingdom(20240615);
    const HumanData& player = *WorldData::PlayerData();
    EXPECT_TRUE(User::IsDictionaryItem(20));
    EXPECT_FALSE(User::DiscoverItem(player, 21)) << "no dictionary type";
    EXPECT_TRUE(User::DiscoverItem(player, 20));
    EXPECT_FALSE(User::DiscoverItem(player, 20)) << "only the first finder";

    EXPECT_FALSE(User::SetItemUseToRight(21, UserRight::Type::Item)) << "not a right";
    // The type selects where the id is looked up: 20 is an item but not a weapon.
    EXPECT_FALSE(User::SetItemUseToRight(20, UserRight::Type::Weapon)) << "no such weapon";
    EXPECT_TRUE(User::SetItemUseToRight(20, UserRight::Type::Item));
    EXPECT_FALSE(User::addRightRecord(20, UserRight::Type::Item)) << "held already";
    // A right is known by id and type together, so the same id under Skill is a new one.
    EXPECT_TRUE(User::addRightRecord(20, UserRight::Type::Skill));

    ASSERT_TRUE(Idle());
    const auto renames = Calls("write.php", "user_rename");
    // Both names were sent although the table holds one row, since each change starts its own
    // write. The second reuses key "1".
    ASSERT_EQ(renames.size(), 2u);
    EXPECT_EQ(renames[1].params["1"], R"({"item_id":"20","name":"Dory"})");
    const auto dicts = Calls("write.php", "user_dict");
    ASSERT_EQ(dicts.size(), 1u);
    EXPECT_EQ(dicts[0].params["1"], engine::Json::Dump({{"item_id", "20"},
                                                        {"name", *player.FullName()},
                                                        {"find_date", std::to_string(WorldData::SaveData()->Today()->Value())}}));
    // One for the Item right and one for the Skill right; the three refused calls sent nothing.
    EXPECT_EQ(Calls("write.php", "user_right").size(), 2u);
    for (const auto& call : Calls("write.php")) {
        EXPECT_TRUE(call.params.contains("zandaka")) << call.json;
    }
}

TEST_F(UserTest, AnswersReplaceOrMergeTheirTables)
{
    User::SetItem(ListOf<std::shared_ptr<UserItem>>({Item(5, 1, 2), Item(6, 1)}));
    const engine::JsonValue items = {{"a", {{"item_id", "5"}, {"count", "2"}}},
                                     {"b", {{"item_id", "5"}, {"count", "7"}}},
                                     {"c", {{"item_id", "8"}, {"count", 3}}},
                                     {"d", "not a row"},
                                     {"e", {{"item_id", "9"}, {"count", "1"}}}};
    // Items are merged even though this is marked as a read. Held item 5 is replaced, and 6,
    // absent from the answer, stays first.
    User::ApplyAnswer(User::Type::Item, &items, false);
    ASSERT_EQ(User::Item()->size(), 3u);
    EXPECT_EQ((*User::Item())[0]->ItemId(), 6u);
    EXPECT_EQ((*User::Item())[1]->ItemId(), 5u);
    // Rows "a" and "b" share id 5 and the later one wins, so the count is 7, not 2.
    EXPECT_EQ((*User::Item())[1]->Count(), 7);
    // The held row had a repayment of 2; the answer names none, which reads as 0 and is not
    // carried over.
    EXPECT_EQ((*User::Item())[1]->RepaymentCount(), 0);
    EXPECT_EQ((*User::Item())[2]->ItemId(), 9u) << "a JSON number or a text is no row";

    const engine::JsonValue skills = {{"1", {{"skill_id", "3"}, {"slot", "1"}, {"exp", "0"}}}};
    User::SetSkill(ListOf<SkillData>({SkillData(2, SkillSlot::None, 0)}));
    User::ApplyAnswer(User::Type::Skill, &skills, false);
    // Skill 2 is missing from the answer and is gone, unlike item 6 above.
    ASSERT_EQ(User::Skill()->size(), 1u) << "a read replaces the skills";
    User::ApplyAnswer(User::Type::Skill, &skills, true);
    // The answered skill 3 takes the place of the held 3 and is not added beside it.
    EXPECT_EQ(User::Skill()->size(), 1u) << "a write answer merges them";

    const engine::JsonValue weapons = {{"1", {{"weapon_id", "0"}, {"exp", "0"}, {"equip_flag", "0"}}},
                                       {"2", {{"weapon_id", "102"}, {"exp", "0"}, {"equip_flag", "0"}, {"delete_flag", "1"}}}};
    User::SetWeapon(ListOf<WeaponData>({Weapon(0, 0, 0), Weapon(101, 0, 0), Weapon(102, 0, 0)}));
    User::ApplyAnswer(User::Type::Weapon, &weapons, true);
    // The held 0 and 101 stay, 102 is removed by its delete flag, and the answered id-0 row is
    // added: three in all.
    ASSERT_EQ(User::Weapon()->size(), 3u) << "an id-0 answer row replaces nothing; the deleted one goes";
    EXPECT_EQ((*User::Weapon())[1].WeaponId(), 101u);

    const engine::JsonValue rights = {{"1", {{"item_id", "4"}}}, {"2", {{"item_id", "5"}, {"article_type", "Skill"}}}};
    User::ApplyAnswer(User::Type::Right, &rights, true);
    // The first right lacks its article type but is kept as a row, so two answered rows give two
    // rights.
    ASSERT_EQ(User::Right()->size(), 2u);
    EXPECT_EQ((*User::Right())[0]->ItemId(), 0u) << "a malformed right is (0, Item)";
    User::ApplyAnswer(User::Type::Right, &rights, true);
    // Merging could have left more rows; even as a write answer the new list takes the place of
    // the old.
    EXPECT_EQ(User::Right()->size(), 2u) << "rights are replaced";
}

TEST_F(UserTest, ResetDropsEveryTableAndAbsentTablesAnswerEmpty)
{
    User::SetItem(ListOf<std::shared_ptr<UserItem>>({Item(5, 1)}));
    User::SetSkill(ListOf<SkillData>({}));
    User::SetReadedCount(3);
    User::ResetUserData();
    EXPECT_FALSE(User::Item());
    EXPECT_FALSE(User::Skill());
    // The read count is not one of the dropped tables and survives the reset.
    EXPECT_EQ(User::ReadedCount(), 3);
    EXPECT_EQ(User::CountSale(1), 0);
    EXPECT_EQ(User::GetName(User::Type::Sale), "user_sale");
    // A value without a table gives an empty name.
    EXPECT_EQ(User::GetName(static_cast<User::Type>(8)), "");
    // The reset removed the rename list, so the first new name has to create it.
    EXPECT_TRUE(User::ChangeItemName(5, "Mine")) << "an absent list is made";
    EXPECT_EQ(User::RenameItem()->size(), 1u);
}

} // namespace
} // namespace kingdom::user_test
