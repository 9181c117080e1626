// Tests of the caravans: the running caravan's state, the caravans offered now, their warnings and the remaining-time texts.
#include "server/features/OfflineData.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "server/features/PremiumData.h"
#include "server/user/User.h"
#include "testing/GameFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "ui/screens/title_hud/mail/MailData.h"
#include "world/registry/WorldData.h"

namespace kingdom::offline_data_test {
namespace {

using L = MasterLoginbonus;

// Builds offline rows as table data, adds them to the master tables and checks what OfflineData
// offers, warns about and reports as running. The defaults describe a caravan open from 2030 to
// 2099 that takes 90 minutes, costs 100 gold and needs no material or licence, so a test changes
// just the field it is about. A small kingdom supplies the player whose company, quests, skills,
// items and money decide the results. The clock is fixed at noon, which makes the period edges and
// remaining seconds exact.
engine::JsonValue Caravan(const char* id, const char* cond, const char* kind = "Item", const char* what = "2411")
{
    return {{"id", id},
            {"day", "0"},
            {"type", "Offline"},
            {"kind", kind},
            {"what", what},
            {"count", "1"},
            {"beg_date", "2030-01-01 00:00:00"},
            {"end_date", "2099-01-01 00:00:00"},
            {"off_minutes", "90"},
            {"off_gold", "100"},
            {"off_cond", cond},
            {"material_item_a_id", "0"},
            {"material_item_a_count", "0"},
            {"material_item_b_id", "0"},
            {"material_item_b_count", "0"},
            {"license", "None"}};
}

// The fallback differs from the empty string OfflineData uses, so a text missing from the
// resources makes a comparison fail instead of matching by accident.
std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("<missing>"); }

class OfflineDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        Master::Initialize();
        // The clock is fixed before the kingdom is made, so whatever the setup dates by it agrees
        // with the tests' now.
        engine::DeviceClock::SetFixed(now.Ticks());
        testing::MakeSmallKingdom(20240616);
        // Player() dereferences this pointer without a check of its own.
        ASSERT_TRUE(WorldData::PlayerData());
    }
    void TearDown() override { Master::Initialize(); }

    static void Add(engine::JsonValue row) { Master::AddLoginbonusRecord(testing::ReadRow<L>(row)); }
    // No list and an empty list look the same here, so the test for nothing offered calls ListALL
    // itself.
    static std::vector<uint32_t> Offered()
    {
        std::vector<uint32_t> ids;
        if (const auto list = OfflineData::ListALL()) {
            for (const OfflineData::OfflineInfo& info : *list) {
                ids.push_back(info.ID());
            }
        }
        return ids;
    }
    // Takes the row straight from the table, past the period and condition tests, and returns the
    // first with this id. The list must not be empty: after a failed search the front row is
    // returned just to have a value.
    static OfflineData::OfflineInfo Info(uint32_t id)
    {
        const auto rows = Master::OfflineList();
        for (const auto& row : *rows) {
            if (row->Id() == id) {
                return OfflineData::OfflineInfo(row);
            }
        }
        ADD_FAILURE() << "no row " << id;
        return OfflineData::OfflineInfo(rows->front());
    }
    HumanData& Player() { return *WorldData::PlayerData(); }

    testing::GameFixture game;
    const DateTime now = DateTime(2030, 6, 1, 12, 0, 0);
};

TEST_F(OfflineDataTest, LeftTimeTextsShowHoursAndMinutesOnlyWhenNotZero)
{
    // The expected texts are built from the same formats as the result, so the test holds whatever
    // their wording.
    const std::string hour = StringExt::FormatText(Text(SystemText::LeftHourFormat), {"1"});
    const std::string minute = StringExt::FormatText(Text(SystemText::LeftMinuteFormat), {"1"});
    const std::string minutes = StringExt::FormatText(Text(SystemText::LeftMinuteFormat), {"59"});
    EXPECT_EQ(OfflineData::MakeLeftTime(0), "");
    EXPECT_EQ(OfflineData::MakeLeftTime(59), minutes);
    EXPECT_EQ(OfflineData::MakeLeftTime(60), hour);
    EXPECT_EQ(OfflineData::MakeLeftTime(61), hour + minute);
}

TEST_F(OfflineDataTest, TheOfferedCaravansFollowTheirPeriodAndCondition)
{
    Add(Caravan("1", "None"));
    Add(Caravan("2", "Gunner"));
    Add(Caravan("3", "End3600"));
    // Rows 4 and 5 test the two edges of the period: one ends exactly now and is out, the other
    // begins exactly now and is in.
    engine::JsonValue ended = Caravan("4", "None");
    ended["end_date"] = GameSystem::Date2String(now);
    Add(ended);
    engine::JsonValue begun = Caravan("5", "None");
    begun["beg_date"] = GameSystem::Date2String(now);
    Add(begun);
    Add(Caravan("6", "EndTutorial"));
    ASSERT_NE(Player().Company(), HumanData::Group::Gunner);
    EXPECT_EQ(Offered(), (std::vector<uint32_t>{1, 5, 6})) << "no gunner, quest 3600 open, row 4 ended now";

    ASSERT_TRUE(Player().Quests());
    // Completing quest 3600 opens row 3 and the change of company opens row 2; the list keeps
    // table order, so they return between 1 and 5.
    Player().Quests()->ListCompleted().emplace_back(3600, now, 0, 0);
    Player().SetCompany(HumanData::Group::Gunner);
    EXPECT_EQ(Offered(), (std::vector<uint32_t>{1, 2, 3, 5, 6}));

    // A step of 0 or more means the tutorial is still running, which takes away row 6 alone.
    game.System()->SaveDataInfo()->SetTutorlal(4);
    EXPECT_EQ(Offered(), (std::vector<uint32_t>{1, 2, 3, 5})) << "a tutorial step is pending";
}

TEST_F(OfflineDataTest, NoRowsOfferNothing)
{
    // The two ways to nothing are checked apart: first no row was added, then the one row is past
    // its period.
    EXPECT_FALSE(OfflineData::ListALL());
    engine::JsonValue ended = Caravan("1", "None");
    ended["end_date"] = "2030-01-02 00:00:00";
    Add(ended);
    EXPECT_FALSE(OfflineData::ListALL()) << "an empty list is none";
}

TEST_F(OfflineDataTest, PremiumMembersTakeHalfTheTime)
{
    Add(Caravan("1", "None"));
    EXPECT_EQ(Info(1).Minutes(), 90);
    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2031-01-01 00:00:00"}}));
    EXPECT_EQ(Info(1).Minutes(), 45);
    // Half of 90 minutes is 45, counted from the fixed noon.
    EXPECT_EQ(Info(1).GetFinishedTime(), "2030-06-01 12:45:00");
}

TEST_F(OfflineDataTest, ASkillWaitingInAMailWarnsBeforeTheGoldThenItIsHeld)
{
    Add(Caravan("1", "None", "Skill", "7"));
    // The caravan costs 100, so the gold check fails throughout; another warning can appear only
    // because it is tested earlier.
    Player().SetMoney(0);
    auto mail = MailData::Create(3, std::string("a\\nb"), 7, 1, ArticleType::Skill, false, "2030-01-01 00:00:00", "");
    User::SetMail(std::make_shared<std::vector<std::shared_ptr<MailData>>>(std::vector<std::shared_ptr<MailData>>{mail}));
    EXPECT_EQ(Info(1).WarningText(), Text(SystemText::WarningExistGift));
    EXPECT_FALSE(Info(1).IsBuy());

    mail->SetReaded();
    // Once read, the mail no longer counts as waiting, and the player does not hold skill 7 yet,
    // so the check falls through to the gold.
    EXPECT_EQ(Info(1).WarningText(), Text(SystemText::WarningMoneyShortage)) << "read, and the skill not taken yet";
    User::SetSkill(std::make_shared<std::vector<SkillData>>(std::vector<SkillData>{SkillData(7, SkillSlot::None, 0)}));
    EXPECT_EQ(Info(1).WarningText(), Text(SystemText::AlreadyHave));
}

TEST_F(OfflineDataTest, WarningsComeInTheirOrder)
{
    // The row fails on licence, material and gold at once, and the test then removes one obstacle
    // at a time to uncover the next warning.
    engine::JsonValue row = Caravan("1", "None");
    row["license"] = "OnlyKnight";
    row["material_item_a_id"] = "2411";
    row["material_item_a_count"] = "2";
    Add(row);
    Master::AddItemRecord(testing::ReadRow<MasterItem>({{"item_id", "2411"}, {"name", "Herb"}}));
    Player().SetMoney(0);
    const OfflineData::OfflineInfo info = Info(1);
    ASSERT_NE(info.TestLicense(), ShopLicense::None);
    ASSERT_TRUE(info.WarningText()) << "a failing licence always stops the order";
    EXPECT_EQ(*info.WarningText(), ShopLicenseExt::GetWarningText(info.TestLicense()).value_or(""));
    EXPECT_EQ(info.HaveMaterialNum1(), 0);
    EXPECT_FALSE(info.IsHaveMaterialItem1());
    EXPECT_TRUE(info.IsHaveMaterialItem2()) << "no second material";

    // The table is emptied because Info returns the first row with id 1, which would still be the
    // one with the licence. The item record goes with it and has to be added again.
    Master::Initialize();
    row["license"] = "None";
    Add(row);
    Master::AddItemRecord(testing::ReadRow<MasterItem>({{"item_id", "2411"}, {"name", "Herb"}}));
    EXPECT_EQ(Info(1).WarningText(), Text(SystemText::WarningMaterialShortage));
    // Exactly the required two pieces are enough, and below exactly the price of 100 gold is too.
    Player().AddItem(2411, 2);
    EXPECT_EQ(Info(1).HaveMaterialNum1(), 2);
    EXPECT_EQ(Info(1).WarningText(), Text(SystemText::WarningMoneyShortage));
    Player().SetMoney(100);
    EXPECT_EQ(Info(1).WarningText(), std::nullopt);
    EXPECT_TRUE(Info(1).IsBuy());
}

TEST_F(OfflineDataTest, TheRunningCaravanIsFoundByItsRowId)
{
    Add(Caravan("40", "None"));
    EXPECT_FALSE(OfflineData::IsCheckEnable());
    OfflineData::UpdateOfflineChecked(40, "2030-06-01 12:30:30");
    EXPECT_TRUE(OfflineData::IsCheckEnable());
    EXPECT_TRUE(OfflineData::IsOfflineActive());
    // From 12:00:00 to 12:30:30 is 30 minutes and 30 seconds, 1830 seconds.
    EXPECT_DOUBLE_EQ(OfflineData::LeftFinishSec(), 1830.0);
    EXPECT_DOUBLE_EQ(OfflineData::GetFinishMaxSex(), 90 * 60.0) << "the gauge takes the row's length";

    // Id 0 with no finish time is the answer that nothing runs, and it must undo the running state
    // recorded above.
    OfflineData::UpdateOfflineChecked(0, {});
    EXPECT_FALSE(OfflineData::IsOfflineActive());
    EXPECT_EQ(OfflineData::LeftFinishSec(), 0);
    EXPECT_EQ(OfflineData::GetFinishMaxSex(), 0);

    // The text is not empty, so a caravan still counts as active; with the finish falling back to
    // now, no time is left.
    OfflineData::UpdateOfflineChecked(40, "soon");
    EXPECT_EQ(OfflineData::FinishDate(), now) << "an unreadable finish is now";
    EXPECT_EQ(OfflineData::LeftFinishSec(), 0);
}

} // namespace
} // namespace kingdom::offline_data_test
