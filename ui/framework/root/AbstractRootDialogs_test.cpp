// Tests of the root's dialog flows: the two entry desks, putting the held item down, the arena out of period, the empty backlog and the refused caravan spend.
#include <functional>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "server/features/LoginbonusData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/UiComponents.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/ReportPanel.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::abstract_root_dialogs_test {
namespace {

using Alert = AbstractRoot::AlertType;
using testing::UiHelper;

// Checks which dialog the root opens for a given date, player and item, by reading the alert on
// top: its type, text and button count. The desk tests run tables of cases, each rebuilt with
// Fresh, moved to a date with SetDate and then adjusted by its own prepare step. Tests of a whole
// flow tap a button, run one frame and read both the world state and the next alert. The people
// made here and the player share age 20 and the People group, the state the "qualified" cases rely
// on.
std::shared_ptr<HumanData> adult(const std::string& name)
{
    auto man = testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Male);
    man->SetCompany(HumanData::Group::People);
    return man;
}

// Fresh is separate from SetUp because the table tests need a clean kingdom for each case, not
// just for each test.
class DialogsTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RegisterUiComponents();
        Fresh();
    }
    // A new kingdom with its player, and no dialog open.
    void Fresh()
    {
        // Alerts left from the previous case must go first: cases that expect no alert test
        // TopAlert for null, and a leftover would fail them.
        for (AlertPanel* alert : root->FindPanels<AlertPanel>()) {
            alert->Close();
        }
        Frames(1);
        // The order matters: the reset comes before the new kingdom, and the player can be named
        // by id only once the citizen exists.
        WorldData::Reset();
        testing::StartEmptyKingdom(3);
        player = testing::AddKingdomCitizen("Pia", 20, ProfileData::SexCode::Female);
        player->SetCompany(HumanData::Group::People);
        HumanData::SetPlayerId(player->ManId());
    }
    static void SetDate(int32_t year, int32_t day)
    {
        // The hour and koku are fixed, so cases differ only in year and day.
        WorldData::SaveData()->Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    std::shared_ptr<HumanData> player;
};

// One row of a desk table. The prepare step runs after the date is set and before the desk opens.
// When type is empty, message and buttons are fillers that are not compared.
struct DeskCase {
    const char* name;
    int32_t year;
    int32_t day;
    std::function<void(DialogsTest&, HumanData&)> prepare;
    std::optional<Alert> type; // none: no alert opens
    SystemText message;
    int buttons;
};

// The date decides first here: day 1 of 194 reaches the entry cases, day 10 does not. Both closed
// cases share one message, but year 193 shows it in a Large alert and 194 in a Normal one.
TEST_F(DialogsTest, TheKnightsDeskExplainsOrOffersTheEntry)
{
    const auto none = [](DialogsTest&, HumanData&) {};
    const DeskCase cases[] = {
        {"cup year", 193, 1, none, Alert::Large, SystemText::ReceiptKnightOutOfPeriodMessage, 1},
        {"out of period", 194, 10, none, Alert::Normal, SystemText::ReceiptKnightOutOfPeriodMessage, 1},
        {"entered", 194, 1,
         [](DialogsTest&, HumanData& p) {
             // A failed ASSERT inside this lambda leaves only the lambda, so the checks of the
             // case still run after it.
             ASSERT_TRUE(WorldData::Companys()->Knights->AddChoiceEntry(
                 std::static_pointer_cast<HumanData>(p.shared_from_this())));
         },
         Alert::Normal, SystemText::ReceiptKnightChoiceEntryMessage, 1},
        {"qualified", 194, 1, none, Alert::Large, SystemText::ReceiptKnightEntryMessage, 2},
        {"not qualified", 194, 1, [](DialogsTest&, HumanData& p) { p.SetCompany(HumanData::Group::Temple); },
         Alert::Large, SystemText::ReceiptKnightNotQualificationMessage, 1},
    };
    for (const DeskCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new kingdom the entry made by "entered" would still stand when "qualified"
        // expects the offer.
        Fresh();
        SetDate(c.year, c.day);
        c.prepare(*this, *player);
        ASSERT_NE(root->AddKnightReceiptPanel(), nullptr);
        AlertPanel* alert = UiHelper::TopAlert();
        ASSERT_NE(alert, nullptr);
        // Dereferencing type is valid because all rows of this table set it; the gunners' table
        // has empty ones and must test first.
        EXPECT_EQ(alert->AlertTypeValue(), static_cast<int32_t>(*c.type));
        EXPECT_EQ(alert->MessageText(), SystemTextExt::Text(c.message));
        EXPECT_EQ(alert->ButtonCount(), c.buttons);
    }
}

// Follows the offer through: Entry registers the player, the finished message replaces the
// question, and a later visit gets the one-button explanation instead of a second offer.
TEST_F(DialogsTest, TheKnightsEntryEntersAndConfirmsOnce)
{
    SetDate(194, 1);
    ASSERT_NE(root->AddKnightReceiptPanel(), nullptr);
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Entry));
    Frames(1);
    EXPECT_TRUE(WorldData::Companys()->Knights->IsChoiceEntry(player.get()));
    ASSERT_NE(UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(UiHelper::TopAlert()->MessageText(), SystemTextExt::Text(SystemText::ReceiptKnightEntryFinishedMessage));
    // A second visit finds the entry.
    ASSERT_NE(root->AddKnightReceiptPanel(), nullptr);
    EXPECT_EQ(UiHelper::TopAlert()->MessageText(), SystemTextExt::Text(SystemText::ReceiptKnightChoiceEntryMessage));
}

// The desk returns null in all these cases, so the alert is the only visible result. A candidate,
// a full list and a plain closed day open none; the closed day of cup year 193 does explain
// itself.
TEST_F(DialogsTest, TheGunnersDeskGoesToTheRankingOrExplains)
{
    const auto none = [](DialogsTest&, HumanData&) {};
    const DeskCase cases[] = {
        {"candidate", 194, 0,
         [](DialogsTest&, HumanData& p) {
             ASSERT_GE(WorldData::Companys()->Gunners->AddCandidate(
                           std::static_pointer_cast<HumanData>(p.shared_from_this()), false),
                       0);
         },
         std::nullopt, SystemText::OK, 0},
        {"full", 194, 0,
         [](DialogsTest&, HumanData&) {
             // Takes all the places with other people, "G0", "G1" and so on, so the player meets a
             // full list without being a candidate. A result of 0 or more counts as accepted.
             for (int i = 0; i < CompanyGunner::CountCandidate; ++i) {
                 ASSERT_GE(WorldData::Companys()->Gunners->AddCandidate(adult("G" + std::to_string(i)), false), 0);
             }
         },
         std::nullopt, SystemText::OK, 0},
        {"qualified", 194, 0, none, Alert::Normal, SystemText::ReceiptGunnerEntryMessage, 2},
        {"not qualified", 194, 0, [](DialogsTest&, HumanData& p) { p.SetCompany(HumanData::Group::Temple); },
         Alert::Large, SystemText::ReceiptGunnerNotQualificationMessage, 2},
        {"cup year out of period", 193, 5, none, Alert::Large, SystemText::ReceiptGunnerDDCupYearMessage, 1},
        {"out of period", 194, 5, none, std::nullopt, SystemText::OK, 0},
    };
    for (const DeskCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetDate(c.year, c.day);
        c.prepare(*this, *player);
        EXPECT_EQ(root->AddGunnerReceiptPanel(), nullptr) << "the desk returns nothing";
        AlertPanel* alert = UiHelper::TopAlert();
        if (!c.type) {
            EXPECT_EQ(alert, nullptr);
        } else {
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->AlertTypeValue(), static_cast<int32_t>(*c.type));
            EXPECT_EQ(alert->MessageText(), SystemTextExt::Text(c.message));
            EXPECT_EQ(alert->ButtonCount(), c.buttons);
        }
    }
}

// A refused candidacy is not confirmed: the desk explains again.
TEST_F(DialogsTest, ARefusedCandidacyShowsTheDeskAgain)
{
    // The question has to open on day 0, while entry is allowed; the later move to day 5 then
    // shows that the tap checks the period again.
    SetDate(194, 0);
    root->AddGunnerReceiptPanel();
    ASSERT_NE(UiHelper::TopAlert(), nullptr);
    SetDate(194, 5); // the period ended while the question was open
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Entry));
    Frames(1);
    // The candidate list is the firm result; the alert check after it accepts either no alert or
    // any text but the confirmation.
    EXPECT_FALSE(WorldData::Companys()->Gunners->IsCandidate(player.get()));
    AlertPanel* alert = UiHelper::TopAlert();
    EXPECT_TRUE(alert == nullptr || alert->MessageText() != SystemTextExt::Text(SystemText::ReceiptGunnerEntryFinishedMessage));
}

// Handing in a notice and withdrawing it, each asked first.
TEST_F(DialogsTest, ResignationAsksThenHandsInOrWithdrawsTheNotice)
{
    SetDate(194, 5);
    player->SetCompany(HumanData::Group::Farmer);
    // Checked up front so that a refused resignation stops the test here, not later at a missing
    // question.
    ASSERT_EQ(player->GetResignError(), "") << "a farmer on day 5 may resign";
    ASSERT_NE(root->AddResignationPanel(player.get()), nullptr);
    ASSERT_NE(UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(UiHelper::TopAlert()->ButtonCount(), 2);
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Yes));
    Frames(1);
    EXPECT_TRUE(player->IsResignationNotices());
    EXPECT_EQ(UiHelper::TopAlert()->MessageText(), SystemTextExt::Text(SystemText::SubmittedResignationRequest));
    // The confirmation is closed before the next visit, so the next tap meets the new question.
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Close));
    Frames(1);
    // The same opener now asks about withdrawal, because a notice is already in. No must leave it
    // standing, so the visit after that can still withdraw it with Yes.
    ASSERT_NE(root->AddResignationPanel(player.get()), nullptr);
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::No));
    Frames(1);
    EXPECT_TRUE(player->IsResignationNotices()) << "No changes nothing";
    ASSERT_NE(root->AddResignationPanel(player.get()), nullptr);
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Yes));
    Frames(1);
    EXPECT_FALSE(player->IsResignationNotices());
    EXPECT_EQ(UiHelper::TopAlert()->MessageText(), SystemTextExt::Text(SystemText::ResignationRequestCancelled));
}

// An item asks when it is free or carries at least 1 Amber point. Price 30 with Amber 1 asks,
// while Amber 0 or 5 Delivery points do not. The Charges row shows that being free is not enough
// for an item of that category.
TEST_F(DialogsTest, OnlyAFreeOrAmberWorthyBagItemAsksBeforeItIsPutDown)
{
    struct Case {
        const char* name;
        engine::JsonValue fields;
        bool asks;
    };
    const Case cases[] = {
        {"free", {{"price", "0"}}, true},
        {"amber points", {{"price", "30"}, {"point_type", "Amber"}, {"point", "1"}}, true},
        {"priced, no amber", {{"price", "30"}, {"point_type", "Delivery"}, {"point", "5"}}, false},
        {"priced, amber 0", {{"price", "30"}, {"point_type", "Amber"}, {"point", "0"}}, false},
        {"free but a category", {{"price", "0"}, {"category", "Charges"}}, false},
    };
    uint32_t id = 5300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The id rises before use, so the rows get 5301 to 5305 and no case reads the item of
        // another.
        testing::AddBagItemRow(++id, c.fields);
        EXPECT_EQ(AbstractRoot::IsAskHandItemPut(ItemData(id, 1)), c.asks);
    }
}

TEST_F(DialogsTest, TheArenaOutOfPeriodClosesItsCallerOnce)
{
    int closed = 0;
    ASSERT_NE(root->AddPvpPreparePanel(nullptr, nullptr, [&] { ++closed; }), nullptr);
    EXPECT_TRUE(root->HasOutOfPvPClose());
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::OK));
    // Calls the handler directly on top of the tap. The count must still be 1, which requires the
    // stored callback to be dropped once it has run.
    root->outOfLimitPvP();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(root->HasOutOfPvPClose());
}

TEST_F(DialogsTest, AnEmptyBacklogAlertsAndOpensNoReport)
{
    // No message list is given, so the alert is expected in place of a report.
    ASSERT_NE(root->AddBackLogPanel("Day 1", AbstractRoot::DefaultTextColor, "", ""), nullptr);
    ASSERT_NE(UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(UiHelper::TopAlert()->MessageText(), SystemTextExt::Text(SystemText::NoTopic));
    EXPECT_EQ(root->FindPanel<ReportPanel>(), nullptr);
    // The blank line follows each entry, the last one too, so the joined text ends with two line
    // breaks.
    EXPECT_EQ(AbstractRoot::JoinBackLog({"a", "b"}), "a\n\nb\n\n");
    EXPECT_EQ(AbstractRoot::JoinBackLog({}), "");
}

TEST_F(DialogsTest, ACaravanWhoseGemsCannotBeSpentGoesOn)
{
    // A bonus record left at its defaults has nothing to spend. It must give the same false as a
    // null record, without a crash.
    auto data = std::make_shared<LoginbonusData>();
    EXPECT_FALSE(root->forceEndDelegate(data)) << "nothing to spend is a refusal";
    EXPECT_FALSE(root->forceEndDelegate(nullptr));
}

} // namespace
} // namespace kingdom::abstract_root_dialogs_test
