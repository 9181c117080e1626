// Tests of the door plate visit: the residents of a single house, the house list of a complex and leaving it, the moving check and dialogs, and buying a house.
#include "ui/screens/life_town/houses/DoorPlatePanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "field/zones/ZoneDoorPlate.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "talk/TelopData.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/houses/HouseListPanel.h"
#include "ui/screens/life_town/houses/HouseMemberListPanel.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::door_plate_panel_test {
namespace {

using enum AreaName;
using Code = DoorPlatePanel::MovingErrorCode;

// A plate that names its houses outright, as the field's plates resolve them from their exits.
class NamedPlate : public ZoneDoorPlate {
public:
    // Sets the list and the resolved mark together, so the plate passes for one that has already
    // found its houses, though it has no exits to find them from.
    void Name(std::vector<AreaName> houses)
    {
        targetHouses = std::move(houses);
        resolved = true;
    }
};

class DoorPlatePanelTest : public testing::UiFixture {
protected:
    // Start of each test: the player lives in Suburb 1-1 and stands in area_suburb1, the entrance
    // hall of that house. Area data and cached texts are reset after the kingdom is made, so
    // nothing from an earlier test shows through.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16160);
        AreaData::Reset();
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->Familys()->ChangeHome(area_suburb1_1));
        // The area is set twice on purpose. The player's own area is what the tests check, while
        // the panel looks up the hall's exit from the area saved in WorldData. The false places
        // the player without the scene change that the panel asks for with true.
        player->ChangeCurrentArea(area_suburb1, false);
        WorldData::SaveCurrentAreaName(area_suburb1);
        // The purchase test compares its alert with the last telop message, so the telop has to be
        // running.
        WorldData::TelopMessages()->EnableTelop();
    }
    NamedPlate* Plate(std::vector<AreaName> houses)
    {
        auto* plate = engine::GameObject::Create("DoorPlate1")->AddComponent<NamedPlate>();
        plate->Name(std::move(houses));
        return plate;
    }
    // The suburb's own room list: its five homes.
    ZoneRoomList* Complex() { return engine::GameObject::Create("RoomList")->AddComponent<ZoneRoomList>(); }
    // Goes through the root's opener, as the game does, so Initialize has already run when the
    // panel is returned.
    DoorPlatePanel* Open(ZoneDoorPlate* plate)
    {
        engine::GameObject* object = root->AddDoorPlatePanel(plate);
        return object ? object->GetComponent<DoorPlatePanel>() : nullptr;
    }
    // Compares the text without its colour markup. A missing label gives a text of its own, so it
    // cannot be mistaken for an empty one.
    static std::string Text(const engine::UILabel* label) { return label ? label->PlainText() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    static bool Tap(SystemText id) { return testing::UiHelper::TapAlertButton(id); }
    static AlertPanel* Alert() { return testing::UiHelper::TopAlert(); }
    // The texts of the buttons that can be seen on the top alert, in slot order. Slots that are
    // hidden or have no label are left out, and with no alert the list is empty, so comparing
    // whole lists also proves that no further button is offered.
    static std::vector<std::string> Buttons()
    {
        std::vector<std::string> texts;
        AlertPanel* alert = Alert();
        for (int i = 0; alert && i < AlertPanel::buttonMax; ++i) {
            engine::GameObject* slot = alert->ButtonSlot(i);
            auto* label = slot ? slot->GetComponentInChildren<engine::UILabel>(true) : nullptr;
            if (slot && slot->ActiveInHierarchy() && label) {
                texts.push_back(label->PlainText());
            }
        }
        return texts;
    }
    static bool EtcPaused() { return WorldData::CheckPauseMode(WorldData::PauseMode::Etc); }

    HumanData* player = nullptr;
};

// Follows the shortest visit: one inhabited house opens its residents at once, and closing them
// calls back into the panel, which closes itself because there is no list to return to.
TEST_F(DoorPlatePanelTest, ASingleHouseWithResidentsShowsThemAndClosingThemEndsTheVisit)
{
    DoorPlatePanel* panel = Open(Plate({area_suburb1_1}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MaskCollider(), nullptr) << "the visit has no mask of its own";
    auto* members = root->FindPanel<HouseMemberListPanel>();
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->CellCount(), 1);
    EXPECT_EQ(members->Humans().front().get(), player);
    EXPECT_TRUE(EtcPaused());

    members->CloseButtonClick();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(EtcPaused());
    // Counts the panels still open under the root, so neither the visit nor the resident list may
    // be left behind.
    EXPECT_EQ(root->PanelCount(), 0);
}

// Cell 0 is the player's own home and cell 1 an empty one, which shows both faces of a cell: the
// info button with the household's name, and the moving button with the vacancy text.
TEST_F(DoorPlatePanelTest, AComplexListsItsHousesAndItsResidentsReturnToTheList)
{
    DoorPlatePanel* panel = Open(Complex());
    ASSERT_NE(panel, nullptr);
    auto* list = root->FindPanel<HouseListPanel>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->CellCount(), 5);
    EXPECT_EQ(list->MaskCollider() ? list->GetMaskColliderColor().a : 0.0f, 1.0f) << "an opaque mask";
    HouseListCell* home = list->Cell(0);
    HouseListCell* vacant = list->Cell(1);
    EXPECT_EQ(Text(home->NameLabel()), player->AutoNameLong().value_or("?"));
    EXPECT_EQ(Text(home->AreaNameLabel()), "Suburb 1-1");
    EXPECT_EQ(Text(home->InfoButtonLabel()), System(SystemText::HouseInfo));
    EXPECT_EQ(Text(vacant->NameLabel()), System(SystemText::VacantHouse));
    EXPECT_EQ(Text(vacant->InfoButtonLabel()), System(SystemText::Moving));

    home->InfoButtonClick();
    auto* members = root->FindPanel<HouseMemberListPanel>();
    ASSERT_NE(members, nullptr);
    members->CloseButtonClick();
    // With five houses the closed resident list must not end the visit, so the pause stays too.
    EXPECT_FALSE(panel->IsClosed()) << "back to the house list";
    EXPECT_FALSE(list->IsClosed());
    EXPECT_TRUE(EtcPaused());
}

// Closing the list leads the player from the hall area_suburb1 to its exit, area_suburbstreet. The
// second Close afterwards must not start another walk.
TEST_F(DoorPlatePanelTest, ClosingTheComplexListLeavesForTheEntrancesExit)
{
    Open(Complex());
    auto* list = root->FindPanel<HouseListPanel>();
    ASSERT_NE(list, nullptr);
    list->CloseButtonClick();
    EXPECT_EQ(player->NowArea(), area_suburbstreet);
    EXPECT_FALSE(EtcPaused());
    list->Close();
    EXPECT_EQ(player->NowArea(), area_suburbstreet) << "the close runs once";
}

TEST_F(DoorPlatePanelTest, WithoutAnExitClosingTheListEndsTheWholeVisit)
{
    // The port is no entrance hall, so there is no exit to lead to and the visit has to close by
    // itself. Both area settings are changed, or the exit of area_suburb1 would still be found.
    player->ChangeCurrentArea(area_port1, false);
    WorldData::SaveCurrentAreaName(area_port1);
    // Two houses are enough to count as a complex and open the list.
    DoorPlatePanel* panel = Open(Plate({area_suburb1_1, area_suburb1_2}));
    auto* list = root->FindPanel<HouseListPanel>();
    ASSERT_NE(list, nullptr);
    list->CloseButtonClick();
    EXPECT_TRUE(list->IsClosed());
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(EtcPaused());
    EXPECT_EQ(root->PanelCount(), 0);
    EXPECT_EQ(player->NowArea(), area_port1);
}

// Nobody walks in an entrance hall, so a single house's visit that ends there without walking into
// the house leads out to the hall's way out, as the house list's close does; elsewhere the player stays.
TEST_F(DoorPlatePanelTest, ASingleHousesVisitEndedInAnEntranceHallLeadsOut)
{
    enum class Who { Traveller, Child, Buyer, Resident };
    // Each row names the place where the visit starts, who makes it, the house on the plate and
    // the place expected afterwards. The last row is the counter-example: a street is no hall, so
    // the visitor is still there when the visit ends.
    const struct {
        const char* what;
        AreaName here;
        Who who;
        AreaName house;
        AreaName after;
    } cases[] = {
        {"a traveller refused in Residence 1", area_residence1, Who::Traveller, area_residence1_1F, area_fountainpark},
        {"a child refused in Suburb 1", area_suburb1, Who::Child, area_suburb1_2, area_suburbstreet},
        {"a buyer who turns back in the Inn", area_tavern2, Who::Buyer, area_suburb1_2, area_marketstreet},
        {"a resident closing his house's residents in Suburb 1", area_suburb1, Who::Resident, area_suburb1_1,
         area_suburbstreet},
        {"a traveller refused in the street", area_suburbstreet, Who::Traveller, area_suburb1_2, area_suburbstreet},
    };
    // The rows change who the player is and which group he belongs to, so both are remembered here
    // and put back at the start of each round. Without that, the child's or the traveller's round
    // would spoil the next ones.
    const uint32_t playerId = player->ManId();
    const HumanData::Group group = player->Company();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HumanData::SetPlayerId(playerId);
        player->SetCompany(group);
        HumanData* visitor = player;
        // Declared outside the switch because visitor is a bare pointer to the child and is used
        // until the end of the round.
        std::shared_ptr<HumanData> child;
        switch (c.who) {
        case Who::Traveller:
            player->SetCompany(HumanData::Group::Traveler);
            break;
        case Who::Child:
            child = testing::AddKingdomCitizen("Tim", 5, ProfileData::SexCode::Male);
            // The child becomes the player for this round, so the panel checks the child's age,
            // and the walk out is looked for on the child too.
            HumanData::SetPlayerId(child->ManId());
            visitor = child.get();
            break;
        case Who::Buyer:
            // Adding the difference sets the money to exactly 20,000 whatever it was before. That
            // covers the price of 12,000, so the buyer is offered a move that he then turns down.
            player->AddMoney(20000 - player->Money());
            break;
        case Who::Resident:
            break;
        }
        visitor->ChangeCurrentArea(c.here, false);
        WorldData::SaveCurrentAreaName(c.here);
        DoorPlatePanel* panel = Open(Plate({c.house}));
        ASSERT_NE(panel, nullptr);
        // The resident's house is inhabited, so a resident list opens and is closed by its own
        // button. The other visitors see an empty house and leave the moving dialog with Back.
        if (c.who == Who::Resident) {
            auto* members = root->FindPanel<HouseMemberListPanel>();
            ASSERT_NE(members, nullptr);
            engine::GameObject* close = members->GetGameObject().FindChild("CloseButton");
            ASSERT_NE(close, nullptr);
            ASSERT_TRUE(testing::UiHelper::TapObject(*close));
        } else {
            ASSERT_NE(Alert(), nullptr) << "the moving dialog";
            // Only the buyer gets Moving beside Back; the traveller and the child are refused and
            // have Back alone.
            EXPECT_EQ(Buttons().size(), c.who == Who::Buyer ? 2u : 1u);
            ASSERT_TRUE(Tap(SystemText::Back));
        }
        EXPECT_TRUE(panel->IsClosed());
        EXPECT_FALSE(EtcPaused());
        // The main check of the table. It looks at the visitor and not at the player, since the
        // child has his own area.
        EXPECT_EQ(visitor->NowArea(), c.after) << EnumUtility::GetName(visitor->NowArea());
        EXPECT_EQ(root->PanelCount(), 0);
    }
}

// Initialize returns before it opens anything or takes the pause, so the one panel counted is the
// visit itself.
TEST_F(DoorPlatePanelTest, APlateWithoutHousesStaysInert)
{
    DoorPlatePanel* panel = Open(Plate({}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(root->PanelCount(), 1);
    EXPECT_EQ(Alert(), nullptr);
    EXPECT_FALSE(EtcPaused());
}

// Both houses are empty, but only the second can be moved into, so the first cell hides its button
// instead of offering a move that would be refused.
TEST_F(DoorPlatePanelTest, AnEmptyHouseOfAnInstitutionHasNoInfoButton)
{
    Open(Plate({area_knightcaptain, area_suburb1_2}));
    auto* list = root->FindPanel<HouseListPanel>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->CellCount(), 2);
    ASSERT_NE(list->Cell(0)->InfoButton(), nullptr);
    EXPECT_FALSE(list->Cell(0)->InfoButton()->ActiveSelf());
    EXPECT_TRUE(list->Cell(1)->InfoButton()->ActiveSelf());
    EXPECT_EQ(Text(list->Cell(1)->InfoButtonLabel()), System(SystemText::Moving));
}

TEST_F(DoorPlatePanelTest, TheMovingCheckGivesItsReasonsInOrder)
{
    // The house chosen here is also locked for gunners, as the table below shows. A child asking
    // for it has two reasons against him, and the age must be the one reported.
    auto child = testing::AddKingdomCitizen("Tim", 5, ProfileData::SexCode::Male);
    EXPECT_EQ(DoorPlatePanel::checkMovingError(child.get(), area_oldtown1_1_1F), Code::Minor) << "before any other reason";
    EXPECT_EQ(DoorPlatePanel::MovingErrorText(Code::Minor), SystemText::MovingErrorMinor);
    EXPECT_EQ(DoorPlatePanel::MovingErrorText(Code::Gunner), SystemText::MovingErrorGunner);

    // Each row pairs a house with the error its lock gives and the achievement that lifts it.
    const struct {
        AreaName house;
        Code locked;
        AchievementData::Kind opens;
    } houses[] = {
        {area_castletown_1_2_1F, Code::Castle, AchievementData::Kind::Knight},
        {area_oldtown1_1_1F, Code::Gunner, AchievementData::Kind::Gunner},
        {area_farm1_1, Code::Farmer, AchievementData::Kind::Farmer},
        {area_fountain_1_1_1, Code::Fountain, AchievementData::Kind::Rich},
    };
    // Achievements count from the kingdom's first day on.
    WorldData::SaveData()->Today()->Set(GameDate(192, 3, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    EXPECT_EQ(DoorPlatePanel::checkMovingError(player, area_strikerhome2_1F), Code::OK) << "striker houses are never locked";
    EXPECT_EQ(DoorPlatePanel::checkMovingError(player, area_suburb1_2), Code::OK);
    for (const auto& h : houses) {
        // Checked before and after the achievement is set, so the row proves both that the lock
        // holds and that this achievement is the one that opens it. Achievements stay set for the
        // later rows, which still have to report their own lock first.
        EXPECT_EQ(DoorPlatePanel::checkMovingError(player, h.house), h.locked) << AreaData::GetAreaName(h.house).value_or("");
        WorldData::Achievement()->SetComplete(h.opens);
        EXPECT_EQ(DoorPlatePanel::checkMovingError(player, h.house), Code::OK) << AreaData::GetAreaName(h.house).value_or("");
    }
}

TEST_F(DoorPlatePanelTest, AChildSeesTheMinorReasonAndOnlyBack)
{
    auto child = testing::AddKingdomCitizen("Tim", 5, ProfileData::SexCode::Male);
    // The panel asks for the current player, so making the child the player is enough to open the
    // visit as a child.
    HumanData::SetPlayerId(child->ManId());
    DoorPlatePanel* panel = Open(Plate({area_suburb1_2}));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Text(Alert()->MessageLabelWidget()), System(SystemText::MovingErrorMinor));
    EXPECT_EQ(Buttons(), std::vector<std::string>{System(SystemText::Back)});
    ASSERT_TRUE(Tap(SystemText::Back));
    EXPECT_TRUE(panel->IsClosed()) << "a single house's visit ends with Back";
    EXPECT_FALSE(EtcPaused());
}

TEST_F(DoorPlatePanelTest, MoneyEqualToThePriceOffersMovingAndOneCoinLessShowsTheShortageInRed)
{
    // Sets the money to exactly the price, 12,000, the edge where the move is still allowed.
    // Taking one coin later gives 11,999, the first amount that is refused.
    player->AddMoney(12000 - player->Money());
    DoorPlatePanel* panel = Open(Plate({area_suburb1_2}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MovingArea(), area_suburb1_2);
    EXPECT_EQ(panel->MovingPrice(), 12000);
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Text(Alert()->TitleLabelWidget()), "Suburb 1-2");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{System(SystemText::Back), System(SystemText::Moving)}));
    EXPECT_NE(Text(Alert()->MessageLabelWidget()).find("12,000"), std::string::npos);
    // Looks in the raw text, because the plain text used in the line before has no markup and
    // could not show that the amount is uncoloured.
    EXPECT_EQ(Alert()->MessageLabelWidget()->Text().find("[ff0000]"), std::string::npos);
    // The first visit is ended here so that the alert found further down belongs to the second
    // one.
    ASSERT_TRUE(Tap(SystemText::Back));
    ASSERT_TRUE(panel->IsClosed());

    player->AddMoney(-1);
    Open(Plate({area_suburb1_2}));
    ASSERT_NE(Alert(), nullptr);
    ASSERT_NE(Alert()->MessageLabelWidget(), nullptr);
    const std::string message = Alert()->MessageLabelWidget()->Text();
    EXPECT_NE(message.find("[ff0000]11,999[-]"), std::string::npos) << message;
    EXPECT_NE(message.find(System(SystemText::WarningMoneyShortage)), std::string::npos);
    EXPECT_EQ(Buttons(), std::vector<std::string>{System(SystemText::Back)});
}

// The money is changed between the two dialogs to show that Quit builds the moving dialog again:
// 20,000 allows the move, while the 10,000 left after the deduction is below the price of 12,000
// and takes the Moving button away.
TEST_F(DoorPlatePanelTest, QuitInTheBuyConfirmationReopensTheMovingDialog)
{
    player->AddMoney(20000 - player->Money());
    DoorPlatePanel* panel = Open(Plate({area_suburb1_2}));
    ASSERT_TRUE(Tap(SystemText::Moving));
    ASSERT_NE(Alert(), nullptr);
    EXPECT_NE(Text(Alert()->MessageLabelWidget()).find("Suburb 1-1"), std::string::npos) << "the buy confirmation";
    // 20,000 − 12,000 = 8,000, the balance that the confirmation announces before anything is
    // paid.
    EXPECT_NE(Text(Alert()->MessageLabelWidget()).find("8,000"), std::string::npos) << "the money after paying";
    player->AddMoney(-10000);
    ASSERT_TRUE(Tap(SystemText::Quit));
    ASSERT_NE(Alert(), nullptr);
    EXPECT_EQ(Text(Alert()->TitleLabelWidget()), "Suburb 1-2");
    EXPECT_EQ(Buttons(), std::vector<std::string>{System(SystemText::Back)}) << "fresh values: the money is short now";
    EXPECT_FALSE(panel->IsClosed());
    // Going back must not have moved anyone: the home is still the one given in SetUp.
    EXPECT_EQ(player->HomeArea(), area_suburb1_1);
}

TEST_F(DoorPlatePanelTest, APurchaseMovesTheHouseholdTakesThePriceAndShowsTheNews)
{
    // 15,000 less the price of 12,000 leaves the 3,000 checked after the move.
    player->AddMoney(15000 - player->Money());
    DoorPlatePanel* panel = Open(Complex());
    auto* list = root->FindPanel<HouseListPanel>();
    ASSERT_NE(list, nullptr);
    // The second cell is the empty Suburb 1-2, so its button leads to the moving dialog and not to
    // a resident list.
    list->Cell(1)->InfoButtonClick();
    // Two taps on buttons with the same text: the first belongs to the moving dialog and opens the
    // confirmation, the second belongs to the confirmation.
    ASSERT_TRUE(Tap(SystemText::Moving));
    ASSERT_TRUE(Tap(SystemText::Moving)) << "the purchase starts the coin effect";
    // The move happens in the callback of the coin effect, some frames after the tap. The loop
    // stops as soon as the home has changed, and after 200 frames it gives up so that a move that
    // never comes fails the check below instead of hanging.
    for (int i = 0; i < 200 && player->HomeArea() != area_suburb1_2; ++i) {
        Frames(1);
    }
    EXPECT_EQ(player->HomeArea(), area_suburb1_2);
    EXPECT_EQ(player->Money(), 3000);
    ASSERT_NE(Alert(), nullptr);
    const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages();
    ASSERT_NE(telop, nullptr);
    EXPECT_EQ(Text(Alert()->MessageLabelWidget()), telop->GetLastMessage().value_or("<none>"));
    // OK on the news starts the walk into the bought house. That walk also ends the pause,
    // although the panel itself stays open.
    ASSERT_TRUE(Tap(SystemText::OK));
    EXPECT_EQ(player->NowArea(), area_suburb1_2) << "the player walks into the new home";
    EXPECT_FALSE(EtcPaused());
    EXPECT_FALSE(panel->IsClosed()) << "the scene change removes the visit";
}

} // namespace
} // namespace kingdom::door_plate_panel_test
