// Tests of the player's action menu: the zone buttons and their table, the near buttons, the action key, and the description alert of a place the player cannot use.
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"

#include <gtest/gtest.h>

#include "field/Zone.h"
#include "field/actors/Lada.h"
#include "field/actors/PlayerNearCollider.h"
#include "master/Master.h"
#include "people/kinds/LadaData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "testing/HudPlatesFixture.h"
#include "testing/MasterRows.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::player_name_plate_cell_test {
namespace {

// The player's actor with the zone test and action of the zone work held in the test's hands.
class ZoneHuman : public Human {
public:
    // The zone rule is replaced by a flag, so a test decides whether a place can be used; null is
    // refused either way.
    bool IsCanZoneAction(Zone* zone) override { return zone && can; }
    bool ZoneAction(Zone* zone) override
    {
        // The press is only recorded and no real action runs, so a test can check which zone was
        // reached.
        acted.push_back(zone);
        return true;
    }
    bool can = true;
    std::vector<Zone*> acted;
};

constexpr float Step = 1.0f / 30.0f;

// Builds on the HUD fixture: the player gets a ZoneHuman as body and a near sensor, then the
// area's own plate is initialised with the player. A test puts the player into zones with StayIn,
// lets a frame rebuild the menu and reads it back with Menu.
class PlayerNamePlateCellTest : public testing::HudPlatesFixture {
protected:
    void SetUp() override
    {
        HudPlatesFixture::SetUp();
        me = Show<ZoneHuman>(*player);
        // Many places offer their button only to a standing player, so this is the starting
        // posture.
        player->SetIdle(AnimalData::IdleCode::Standing);
        engine::GameObject* sensorObject = engine::GameObject::Create("PlayerNearCollider");
        sensorObject->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        sensor = sensorObject->AddComponent<PlayerNearCollider>();
        sensor->Initialize();
        plate = area->PlayerNamePlate();
        ASSERT_NE(plate, nullptr);
        plate->GetGameObject().SetActive(true);
        plate->Initialize(player);
    }
    void TearDown() override
    {
        // The tables are read again from their files by the next test, without this test's rows.
        Master::Initialize();
        HudPlatesFixture::TearDown();
    }
    Zone* StayIn(const char* tag)
    {
        engine::GameObject* object = engine::GameObject::Create(std::string("zone_") + tag);
        object->SetTag(tag);
        Zone* zone = object->AddComponent<Zone>();
        // The order of the calls is the order of the actor's zones: the third zone added has index
        // 2.
        me->SetStayZone(zone);
        return zone;
    }
    // The shown buttons in the grid's order: their labels (zone buttons) or object names.
    std::vector<std::string> Menu() const
    {
        std::vector<std::string> shown;
        for (engine::GameObject* o : plate->EventMenuGrid()->GetChildList()) {
            const auto* label = o->GetComponentInChildren<engine::UILabel>(true);
            // Zone buttons are told by their handler, whose name starts with Zone, as in
            // ZoneActionButton1Click. Their label changes with the place, so it is what gets
            // listed; the near buttons are listed by handler name.
            const bool zoneButton = o->GetComponent<engine::UIButton>()->OnClick.front().MethodName.find("Zone") == 0;
            shown.push_back(zoneButton && label ? label->Text() : o->GetComponent<engine::UIButton>()->OnClick.front().MethodName);
        }
        return shown;
    }

    ZoneHuman* me = nullptr;
    PlayerNearCollider* sensor = nullptr;
    PlayerNamePlateCell* plate = nullptr;
};

TEST_F(PlayerNamePlateCellTest, ZonesGiveOneButtonATagWithTheirActionName)
{
    StayIn("Herb");
    StayIn("Herb");
    StayIn("Mine");
    StayIn("Exit1");
    StayIn("Farm");
    Frames(1, Step);
    // Herb takes slot 0 and Mine slot 1. The grid sorts names downwards, so slot 1 with Dig comes
    // before slot 0 with Gather.
    EXPECT_EQ(Menu(), (std::vector<std::string>{"Dig", "Gather"})) << "two herb spots, one button; exits and farms none";
    EXPECT_EQ(plate->ZoneActionButton(0)->GetGameObject().Name(), "0");
    EXPECT_EQ(plate->ZoneIndex(0), 0);
    EXPECT_EQ(plate->ZoneIndex(1), 2) << "the mine is the third zone the actor stands in";
    EXPECT_EQ(plate->ZoneActionButton(0)->GetGameObject().GetComponent<engine::UISprite>()->SpriteName(), "action_1");

    // Sitting, the mine needs the player on its feet; the herb spot does not.
    player->SetIdle(AnimalData::IdleCode::Sitting);
    Frames(1, Step);
    EXPECT_EQ(Menu(), (std::vector<std::string>{"Gather"}));
    EXPECT_FALSE(plate->ZoneActionButton(1)->GetGameObject().ActiveSelf());
    EXPECT_EQ(plate->ZoneIndex(1), -1);
}

TEST_F(PlayerNamePlateCellTest, AnOccupiedBedAndAFightGachaWithoutItsItemOfferNothing)
{
    Master::Initialize();
    Zone* bed = StayIn("Bed");
    StayIn("FightGacha");
    Frames(1, Step);
    EXPECT_EQ(Menu(), (std::vector<std::string>{"Sleep"}));

    auto other = Citizen("Oda");
    // The occupant is placed 30 units off, away from the player's sensor, so no talk button joins
    // the menu.
    bed->SetStayCharacter(Show(*other, {30, 0, 0}));
    testing::AddBagItemRow(4810, {{"type", "Materials"}});
    Frames(1, Step);
    ASSERT_EQ(Menu().size(), 1u);
    // The bed, zone 0, is now skipped, so the first slot passes to zone 1.
    EXPECT_EQ(plate->ZoneIndex(0), 1) << "the fight lottery, now that its item exists";
}

TEST_F(PlayerNamePlateCellTest, NearButtonsFollowThePostureAndTheActionKeyPressesZoneButtonZero)
{
    auto lada = AnimalData::Create<LadaData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(lada);
    AnimalDataTestAccess::SetHappy(*lada, 2);
    auto friendly = Citizen("Tia");
    Show<Lada>(*lada, {0.5f, 0, 0});
    AnimalDataTestAccess::SetNowPoint(*lada, std::make_shared<GamePoint>(AreaName::area_ranch2));
    Show(*friendly, {1.0f, 0, 0});
    Frames(2, Step);
    ASSERT_NE(sensor->BrushingTarget(), nullptr);
    ASSERT_NE(sensor->TalkTarget(), nullptr);
    // The near buttons are numbered in enum order, milking 1, brushing 2, talk 3, and listed from
    // the highest down. Nothing here can be sheared, and a hidden button uses up no number.
    EXPECT_EQ(Menu(), (std::vector<std::string>{"TalkButtonClick", "BrushingButtonClick", "MilkingButtonClick"}));

    player->SetIdle(AnimalData::IdleCode::Sitting);
    Frames(1, Step);
    EXPECT_EQ(Menu(), (std::vector<std::string>{"TalkButtonClick"})) << "seated: no brushing, talk still";
    // Talk moves from 3 to 1, because only shown buttons are counted.
    EXPECT_EQ(plate->NearActionButton(PlayerNamePlateCell::NearActionType::Talk)->GetGameObject().Name(), "1");

    player->SetIdle(AnimalData::IdleCode::Standing);
    Zone* herb = StayIn("Herb");
    Frames(1, Step);
    // The herb patch has the name 0 and the near buttons start at 2, so it comes last.
    ASSERT_EQ(Menu().back(), "Gather");
    area->MainPanel()->ActionButtonClick();
    EXPECT_EQ(me->acted, std::vector<Zone*>{herb}) << "the action key presses zone button 0";

    // The paused world takes no presses.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Etc);
    plate->ZoneActionButton1Click();
    EXPECT_EQ(me->acted.size(), 1u);
    // The pause lives in WorldData and not in the plate, so the test lifts it itself.
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Etc);
}

TEST_F(PlayerNamePlateCellTest, APlaceThePlayerCannotUseShowsItsNameAndItsDescription)
{
    // Only the flag changes; the patch still gets its button, since isActiveZoneAction does not
    // ask IsCanZoneAction.
    me->can = false;
    StayIn("Herb");
    Frames(1, Step);
    EXPECT_EQ(Menu(), (std::vector<std::string>{"Herb Patch"}));
    EXPECT_EQ(plate->ZoneActionButton(0)->GetGameObject().GetComponent<engine::UISprite>()->SpriteName(), "action_2");

    plate->ZoneActionButton1Click();
    // The press ends in an alert and never reaches ZoneAction.
    EXPECT_TRUE(me->acted.empty());
    const std::vector<AlertPanel*> alerts = root->FindPanels<AlertPanel>();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->TitleText(), "Herb Patch");
    EXPECT_NE(alerts[0]->MessageText().find("herbs"), std::string::npos);
    EXPECT_EQ(alerts[0]->ButtonCount(), 1) << "Close only: the place has no charges";
}

} // namespace
} // namespace kingdom::player_name_plate_cell_test
