// Tests of the user-table rows: the count and repayment rules of the server-held items, and the JSON and serialized forms of every row kind.
#include "server/user/UserItem.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterSale.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "server/user/User.h"
#include "server/user/UserDict.h"
#include "server/user/UserRename.h"
#include "server/user/UserRight.h"
#include "server/user/UserSale.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::user_item_test {
namespace {

// The ids are free choices of the tests; SetUp gives each of the three a master row. The id 99,
// used further down, has none on purpose, so that the rules for an item without a master row are
// covered too.
constexpr uint32_t Target = 10;    // charged, given back after a restore
constexpr uint32_t NonTarget = 11; // charged, but a gacha ticket: never given back
constexpr uint32_t Right = 12;     // a right to use

// Goes through MasterItem::FromJson, so a row has to pass the same reading as real master data.
// The function returns void because ASSERT_TRUE needs that; a failed assertion leaves only this
// helper, and the calling SetUp goes on.
void AddItemRow(uint32_t id, const char* category, const char* type = "None")
{
    auto row = MasterItem::FromJson({{"item_id", std::to_string(id)}, {"category", category}, {"type", type}});
    ASSERT_TRUE(row);
    Master::AddItemRecord(*row);
}

class UserItemTest : public testing::WorldFixture {
protected:
    // The base fixture comes first and the item rows last, since they go into the tables that
    // Master::Initialize prepares. The medal gets the category "Charges" like Target, so where its
    // results differ from Target's, the cause is its id and not its master row.
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        User::ResetClassState();
        AddItemRow(Target, "Charges");
        AddItemRow(NonTarget, "Charges", "Gacha");
        AddItemRow(Right, "RightToUse");
        AddItemRow(UserItem::Medal, "Charges");
    }
    // Master and User keep static state that does not go away with the fixture object, so both are
    // reset here as well, in the reverse order of SetUp and before the base fixture is torn down.
    void TearDown() override
    {
        User::ResetClassState();
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // A row as a server answer gives it: unmarked.
    static UserItem Row(uint32_t id, int32_t count, int32_t repayment = 0)
    {
        auto row = UserItem::FromJson({{"item_id", std::to_string(id)}, {"count", std::to_string(count)},
                                       {"repayment", std::to_string(repayment)}});
        // EXPECT and not ASSERT, because the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(row);
        return *row;
    }
};

// Each case plays its steps on one row, so the repayment adds up. The first goes 5, 3, 2 and ends
// with 2 + 1 = 3; the second then rises from 2 to 4 with increases counted, which takes 2 off
// again and leaves 1. With counting off, the rise from 3 to 9 leaves the 2 alone. From 2 to 6 with
// nothing consumed before gives 0 - 4 = -4.
TEST_F(UserItemTest, CountChangesMoveTheRepaymentAndTheMark)
{
    struct Step {
        int32_t count;
        bool increases; // increases count against the repayment
    };
    struct Case {
        const char* what;
        uint32_t id;
        int32_t start;
        std::vector<Step> steps;
        int32_t repayment;
        bool changed;
    };
    const Case cases[] = {
        {"a rollback target consumed 2, then 1", Target, 5, {{3, false}, {2, false}}, 3, true},
        {"then a counted increase to 4", Target, 5, {{3, false}, {2, false}, {4, true}}, 1, true},
        {"an uncounted increase leaves it", Target, 5, {{3, false}, {9, false}}, 2, true},
        {"a counted increase can go below 0", Target, 2, {{6, true}}, -4, true},
        {"not a target: 0 after the first decrease", NonTarget, 5, {{3, false}, {2, false}}, 0, true},
        {"the medal rising stays unmarked", UserItem::Medal, 2, {{4, false}}, 0, false},
        {"the medal falling is marked", UserItem::Medal, 4, {{1, false}}, 0, true},
        {"an item without a master row keeps its repayment", 99, 5, {{3, false}}, 7, true},
    };
    for (const Case& c : cases) {
        // Only the row without a master row starts with a repayment. Its 7 has to survive the fall
        // from 5 to 3, which shows that SetCount neither adds to it nor clears it there.
        UserItem item = Row(c.id, c.start, c.id == 99 ? 7 : 0);
        for (const Step& step : c.steps) {
            // The switch is static and shared by all rows, so it is set before each step and not
            // once per case.
            UserItem::SetIsEnableIncrease(step.increases);
            item.SetCount(step.count);
        }
        // Switched off again so that neither the next case nor a later test counts increases by
        // accident.
        UserItem::SetIsEnableIncrease(false);
        EXPECT_EQ(item.Count(), c.steps.back().count) << c.what;
        EXPECT_EQ(item.RepaymentCount(), c.repayment) << c.what;
        EXPECT_EQ(item.IsChanged(), c.changed) << c.what;
    }
}

// A successful rollback sets the count to count + repayment and the repayment to 0: 2 + 3 = 5.
// With 1 and -3 the sum is -2 and the count becomes 0. A refused rollback has to leave count,
// repayment and mark as they were, so those cases expect their starting values back.
TEST_F(UserItemTest, RollbackGivesTheConsumptionBack)
{
    struct Case {
        const char* what;
        uint32_t id;
        int32_t count;
        int32_t repayment;
        bool result;
        int32_t countAfter;
        int32_t repaymentAfter;
        bool changed;
    };
    const Case cases[] = {
        {"more gained than consumed: the count floors at 0", Target, 1, -3, true, 0, 0, true},
        {"consumption comes back", Target, 2, 3, true, 5, 0, true},
        {"nothing to give back", Target, 2, 0, false, 2, 0, false},
        {"not a target", NonTarget, 2, 3, false, 2, 3, false},
        {"the medal never rolls back", UserItem::Medal, 2, 3, false, 2, 3, false},
        {"without a master row every item but 3201 and 3203", 99, 2, 3, true, 5, 0, true},
        {"3203 without a master row", UserItem::NoRollbackItem, 2, 3, false, 2, 3, false},
    };
    for (const Case& c : cases) {
        UserItem item = Row(c.id, c.count, c.repayment);
        EXPECT_EQ(item.RollbackRepaymentCount(), c.result) << c.what;
        EXPECT_EQ(item.Count(), c.countAfter) << c.what;
        EXPECT_EQ(item.RepaymentCount(), c.repaymentAfter) << c.what;
        EXPECT_EQ(item.IsChanged(), c.changed) << c.what;
    }
}

// The counterpart of the rollback: the repayment is dropped and the count stays, so nothing can be
// given back afterwards. The result tells whether there was a repayment to drop, and a row without
// one must not be marked, or it would be written for nothing.
TEST_F(UserItemTest, ResetMakesTheConsumptionFinal)
{
    UserItem consumed = Row(Target, 2, 3);
    EXPECT_TRUE(consumed.ResetRepaymentCount());
    EXPECT_EQ(consumed.RepaymentCount(), 0);
    EXPECT_TRUE(consumed.IsChanged());
    UserItem none = Row(Target, 2, 0);
    EXPECT_FALSE(none.ResetRepaymentCount());
    EXPECT_FALSE(none.IsChanged());
    // The sign decides for the medal: -3 stands for a net gain and leaves the row unmarked, while
    // 3 stands for medals spent and marks it. The result is true both times, so it does not tell
    // whether the row was marked.
    UserItem medalGained = Row(UserItem::Medal, 2, -3);
    EXPECT_TRUE(medalGained.ResetRepaymentCount());
    EXPECT_FALSE(medalGained.IsChanged()) << "the medal's gains are never written";
    UserItem medalSpent = Row(UserItem::Medal, 2, 3);
    EXPECT_TRUE(medalSpent.ResetRepaymentCount());
    EXPECT_TRUE(medalSpent.IsChanged());
}

// Each ticket case starts with 3 tickets. Using 1 leaves 2; using 3 or 5 leaves 0 and never a
// negative count. Using 0 empties the row too, so a caller must not pass 0 to mean that nothing
// was spent.
TEST_F(UserItemTest, TicketsAndMedalsAreSpentWithoutMarking)
{
    const struct {
        int32_t used;
        int32_t left;
    } tickets[] = {{3, 0}, {1, 2}, {0, 0}, {5, 0}};
    for (const auto& c : tickets) {
        UserItem ticket = Row(Target, 3, 2);
        ticket.UseGachaTicket(c.used);
        EXPECT_EQ(ticket.Count(), c.left) << c.used;
        // The repayment of 2 stays, so tickets spent this way do not come back in a rollback.
        EXPECT_EQ(ticket.RepaymentCount(), 2);
        EXPECT_FALSE(ticket.IsChanged());
    }
    UserItem medal = Row(UserItem::Medal, 4, 2);
    // Asking for 5 of 4 medals changes nothing at all: there is no partial spending, and the
    // repayment stays too.
    medal.UseMedal8267(5);
    EXPECT_EQ(medal.Count(), 4) << "not enough medals";
    EXPECT_EQ(medal.RepaymentCount(), 2);
    // A spending that goes through leaves 4 - 3 = 1 and sets the repayment to 0 instead of adding
    // the 3 to it.
    medal.UseMedal8267(3);
    EXPECT_EQ(medal.Count(), 1);
    EXPECT_EQ(medal.RepaymentCount(), 0);
    EXPECT_FALSE(medal.IsChanged());
    UserItem other = Row(Target, 4);
    // Any other item is left alone, even when its count would be enough.
    other.UseMedal8267(1);
    EXPECT_EQ(other.Count(), 4);
}

// The mark decides what gets written, so it is followed here through a row's life: made by the
// game, marked again after a failed write, and cleared by JsonValue().
TEST_F(UserItemTest, NewRowsAreMarkedButTheMedalAndRetriesSkipIt)
{
    EXPECT_TRUE(UserItem(Target, 1).IsChanged());
    UserItem medal(UserItem::Medal, 1);
    EXPECT_FALSE(medal.IsChanged());
    medal.RetrySaveMark();
    EXPECT_FALSE(medal.IsChanged());
    UserItem item = Row(Target, 1);
    item.RetrySaveMark();
    EXPECT_TRUE(item.IsChanged());
    // The text is compared as a whole, so the order of the keys and the quotes around the numbers
    // are part of what is checked.
    EXPECT_EQ(item.JsonValue().dump(), R"({"item_id":"10","count":"1","repayment":"0"})");
    EXPECT_FALSE(item.IsChanged()) << "the JSON form is what gets written";
}

TEST_F(UserItemTest, ARightItemIsUsableOnlyWithItsRight)
{
    // The item exists with a count of 1 and is still not usable: for a right, holding the item is
    // not enough.
    const UserItem right = Row(Right, 1);
    EXPECT_FALSE(right.IsRightToUse()) << "no rights list";
    User::SetRight(std::make_shared<std::vector<std::shared_ptr<UserRight>>>(
        std::vector<std::shared_ptr<UserRight>>{std::make_shared<UserRight>(Right, UserRight::Type::Weapon)}));
    // The same const row answers differently once the list is set, so IsRightToUse looks the
    // rights up on each call and keeps no result.
    EXPECT_TRUE(right.IsRightToUse()) << "a right of any type with that id";
    EXPECT_TRUE(Row(Target, 1).IsRightToUse());
    EXPECT_TRUE(Row(99, 1).IsRightToUse()) << "no master row";
}

TEST_F(UserItemTest, JsonRowsReadOnlyStringsOfNumbers)
{
    EXPECT_EQ(Row(Target, 2).RepaymentCount(), 0);
    // A missing "repayment" reads as 0. One that is present has to be a readable text, which is
    // why the row with the bare number 1 below fails.
    const auto noRepayment = UserItem::FromJson({{"item_id", "5"}, {"count", "2"}});
    ASSERT_TRUE(noRepayment);
    EXPECT_EQ(noRepayment->RepaymentCount(), 0);
    EXPECT_FALSE(noRepayment->IsChanged());
    const engine::JsonValue bad[] = {
        {{"item_id", "5"}, {"count", 2}},
        {{"item_id", "5"}},
        {{"item_id", "5"}, {"count", "two"}},
        {{"item_id", "-5"}, {"count", "2"}},
        {{"item_id", "5"}, {"count", "2"}, {"repayment", 1}},
        {{"item_id", "5"}, {"count", "99999999999"}},
    };
    // The rows fail for different reasons: a bare number, a missing key, a word, a sign on the
    // unsigned id, and a count of 99999999999, which is beyond the int32 limit of 2147483647.
    for (const auto& row : bad) {
        EXPECT_FALSE(UserItem::FromJson(row)) << row.dump();
    }
}

TEST_F(UserItemTest, TheOtherRowsReadTheirKeys)
{
    // Dictionary and rename rows: a null name is an absent name, a missing one fails the row.
    const auto dict = UserDict::FromJson({{"item_id", "7"}, {"name", nullptr}, {"find_date", "92200"}});
    ASSERT_TRUE(dict);
    EXPECT_FALSE(dict->Name());
    EXPECT_EQ(dict->FindDate()->Value(), 92200);
    // The same row without the "name" key is refused, so an answer has to say null outright for an
    // entry that has no name.
    EXPECT_FALSE(UserDict::FromJson({{"item_id", "7"}, {"find_date", "92200"}}));
    EXPECT_FALSE(UserDict::FromJson({{"item_id", "7"}, {"name", 3}, {"find_date", "92200"}}));
    EXPECT_FALSE(UserRename::FromJson({{"item_id", "7"}}));
    auto rename = UserRename::FromJson({{"item_id", "7"}, {"name", "Sword of Ann"}});
    ASSERT_TRUE(rename);
    EXPECT_FALSE(rename->IsChanged());
    EXPECT_EQ(rename->JsonValue().dump(), R"({"item_id":"7","name":"Sword of Ann"})");

    // A right never fails: an unknown type reads as Item, a missing key as (0, Item).
    const struct {
        // The last two rows name the type "Weapon" and still expect Item: when the id is missing
        // or does not read, the whole row falls back to (0, Item) and the readable type is not
        // kept.
        engine::JsonValue row;
        uint32_t id;
        UserRight::Type type;
    } rights[] = {
        {{{"item_id", "7"}, {"article_type", "Skill"}}, 7, UserRight::Type::Skill},
        {{{"item_id", "7"}, {"article_type", "Costume"}}, 7, UserRight::Type::Item},
        {{{"article_type", "Weapon"}}, 0, UserRight::Type::Item},
        {{{"item_id", "x"}, {"article_type", "Weapon"}}, 0, UserRight::Type::Item},
    };
    for (const auto& c : rights) {
        const UserRight right = UserRight::FromJson(c.row);
        EXPECT_EQ(right.ItemId(), c.id) << c.row.dump();
        EXPECT_EQ(right.ArticleType(), c.type) << c.row.dump();
    }
    EXPECT_EQ(UserRight(3, UserRight::Type::Weapon).JsonValue().dump(), R"({"item_id":"3","article_type":"Weapon"})");

    const auto sale = UserSale::FromJson({{"id", "4"}, {"sale_id", "20"}, {"buy_count", "2"}});
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->SaleId(), 20u);
    EXPECT_EQ(sale->BuyCount(), 2);
    // No sale with the id 20 is in the master tables, so the lookup gives null while the row
    // itself stays valid.
    EXPECT_FALSE(sale->MasterSale());
    EXPECT_FALSE(UserSale::FromJson({{"id", "4"}, {"sale_id", "20"}}));
    EXPECT_TRUE(UserSale(20, 1).IsChanged());
}

TEST_F(UserItemTest, ADiscoveryNamesItsFinderAndToday)
{
    // The finder's name and today's date come from the world data, so a kingdom has to exist
    // before the UserDict is made.
    testing::MakeSmallKingdom(Seed);
    UserDict dict(Target, *WorldData::PlayerData());
    EXPECT_TRUE(dict.IsChanged());
    EXPECT_EQ(dict.Name(), WorldData::PlayerData()->FullName());
    EXPECT_EQ(dict.FindDateValue(), WorldData::SaveData()->Today()->Value());
    // Taking the JSON form clears the mark here just as it does for UserItem, so the mark is
    // checked before and after this call.
    const engine::JsonValue json = dict.JsonValue();
    EXPECT_FALSE(dict.IsChanged());
    EXPECT_EQ(json["find_date"], std::to_string(dict.FindDateValue()));
}

TEST_F(UserItemTest, SerializedRowsComeBackUnmarked)
{
    UserItem item(Target, 4);
    // The fall from 4 to 2 leaves a repayment of 2 and a marked row. Count and repayment have to
    // survive the round trip, the mark must not.
    item.SetCount(2);
    const engine::SerialObject itemObject = item.GetObjectData();
    engine::SerialInfo itemInfo(itemObject);
    const auto itemBack = UserItem::FromSerial(itemInfo);
    ASSERT_TRUE(itemBack);
    EXPECT_EQ(itemBack->Count(), 2);
    EXPECT_EQ(itemBack->RepaymentCount(), 2);
    EXPECT_FALSE(itemBack->IsChanged());

    // An absent name has to come back as absent and not as an empty text.
    const UserRename rename(7, std::nullopt);
    const engine::SerialObject renameObject = rename.GetObjectData();
    engine::SerialInfo renameInfo(renameObject);
    const auto renameBack = UserRename::FromSerial(renameInfo);
    ASSERT_TRUE(renameBack);
    EXPECT_FALSE(renameBack->Name());

    const UserRight right(9, UserRight::Type::Skill);
    const engine::SerialObject rightObject = right.GetObjectData();
    engine::SerialInfo rightInfo(rightObject);
    const auto rightBack = UserRight::FromSerial(rightInfo);
    ASSERT_TRUE(rightBack);
    EXPECT_EQ(rightBack->ArticleType(), UserRight::Type::Skill);

    // Only "id" is present. The missing members have to give an empty result instead of a row
    // filled with zeros.
    engine::SerialObject missing{"UserSale", {}};
    missing.members.insert_or_assign("id", engine::SerialValue(uint32_t{1}));
    engine::SerialInfo saleInfo(missing);
    EXPECT_FALSE(UserSale::FromSerial(saleInfo));
}

} // namespace
} // namespace kingdom::user_item_test
