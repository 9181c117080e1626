// Tests of the hand item drawer on the field HUD and of the hand item's use: the buttons each kind of item shows, following the hand, the put-back button, and the uses that stop at an alert.
#include "ui/screens/items_shops/items/HandItemDrawer.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/ItemLabel.h"
#include "field/InteriorModeController.h"
#include "field/Zone.h"
#include "field/actors/Human.h"
#include "field/zones/ZoneKinds.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/AreaRootFixture.h"
#include "testing/CreatureActors.h"
#include "testing/MasterRows.h"
#include "testing/SoundProbe.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"

namespace kingdom::hand_item_drawer_test {
namespace {

// Runs the hand item drawer through the real field HUD. The fixture registers one master row per
// kind of item, shows the player's actor and keeps pointers to the HUD and its drawer. Each test
// that needs an item puts it into the hand through Hold, then either drives the drawer or calls
// UiUtility directly, and reads the result from the player's data, the buttons and the top alert.
// Frames has to run where the drawer follows a change of the hand, because it does not react
// within the same call.
constexpr uint32_t Apple = 7601;
constexpr uint32_t Coat = 7602;
constexpr uint32_t Ribbon = 7603;
constexpr uint32_t Chair = 7604;
constexpr uint32_t Tonic = 7605;
constexpr uint32_t HairCatalog = static_cast<uint32_t>(ItemLabel::HairCatalog);
constexpr uint32_t BarberKit = static_cast<uint32_t>(ItemLabel::BarberKit);
constexpr uint32_t LadaGrass = static_cast<uint32_t>(ItemLabel::LadaGrass);

class HandItemDrawerTest : public testing::AreaRootFixture {
protected:
    // The base fixture comes first, since the player and the area used below belong to its
    // kingdom. The rows are added after Master::Initialize and before any item is given. The actor
    // is shown before the main panel is added, and each pointer is asserted before the next one is
    // taken from it.
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        Master::Initialize();
        testing::AddBagItemRow(Apple, {{"type", "Food"}, {"name", "Apple"}});
        testing::AddCostumeItemRow(Coat, 1, 1);
        testing::AddBagItemRow(Ribbon, {{"type", "Accessory"}, {"effect_value", "1"}});
        testing::AddBagItemRow(Chair, {{"type", "Interior"}});
        testing::AddBagItemRow(Tonic, {{"type", "FatigueRecovery"}, {"effect_value", "10"}});
        testing::AddBagItemRow(HairCatalog, {{"type", "None"}});
        testing::AddBagItemRow(BarberKit, {{"type", "Barber"}});
        testing::AddBagItemRow(LadaGrass, {{"type", "Materials"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        actor = testing::ShowActor<Human>(*player, {0, 0, 0});
        area->AddMainPanel();
        hud = area->MainPanel();
        ASSERT_NE(hud, nullptr);
        drawer = hud->HandItemDrawerObject();
        ASSERT_NE(drawer, nullptr);
    }
    // Master is initialised again so that the rows added in SetUp do not reach the next test. The
    // actor is tested for null because SetUp may have stopped at an assertion before showing it.
    void TearDown() override
    {
        // The actor goes before the kingdom it shows.
        if (actor) {
            engine::DestroyImmediate(&actor->GetGameObject());
        }
        Master::Initialize();
        AreaRootFixture::TearDown();
    }
    // Gives the items first and then takes them into the hand. A failed ASSERT leaves only this
    // helper, not the calling test, so the id is printed to tell which item was refused.
    void Hold(uint32_t id, int32_t count = 1)
    {
        ASSERT_GT(player->AddItem(id, count), 0) << id;
        ASSERT_TRUE(player->SetHandItem(id, false)) << id;
    }
    // A missing button counts as not shown, so a false expectation also passes when the drawer has
    // no such button.
    static bool Shown(engine::UIButton* b) { return b && b->GetGameObject().ActiveSelf(); }

    HumanData* player = nullptr;
    Human* actor = nullptr;
    AreaMainPanel* hud = nullptr;
    HandItemDrawer* drawer = nullptr;
};

TEST_F(HandItemDrawerTest, EachKindOfHandItemShowsItsOwnButtons)
{
    struct Case {
        const char* what;
        uint32_t id;
        bool put, use, interior, fatigue;
    };
    const Case cases[] = {
        {"a food", Apple, true, true, false, false},
        {"a costume", Coat, false, true, false, false},
        {"an accessory", Ribbon, false, true, false, false},
        {"an interior item outside the interior mode", Chair, true, false, true, false},
        {"a fatigue recovery item", Tonic, true, true, false, true},
    };
    // Every pass must end with an empty hand and a hidden drawer, because the next case starts
    // from there with the same player and HUD.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(c.id);
        ASSERT_TRUE(hud->ShowHandItem());
        EXPECT_TRUE(hud->IsShowHandItem());
        EXPECT_EQ(Shown(drawer->PutButton()), c.put);
        // The use column is combined with the general rule for the use button. For the apple the
        // button must agree with that rule, while for the chair it must be hidden whatever the
        // rule says.
        EXPECT_EQ(Shown(drawer->UseButton()), c.use && UiUtility::IsEnableHandItemUseButton());
        EXPECT_EQ(drawer->InteriorModeButton()->ActiveSelf(), c.interior);
        EXPECT_EQ(Shown(drawer->FatigueRecoveryEquipButton()), c.fatigue);
        EXPECT_TRUE(Shown(drawer->RemoveButton()));
        // Adding the negative of the whole count removes the stack: one apple held becomes
        // AddItem(Apple, -1). Nothing tells the drawer directly, so the frames below let it notice
        // the loss and finish its slide.
        player->AddItem(c.id, -player->CountItem(c.id));
        Frames(4);
        EXPECT_FALSE(hud->IsShowHandItem()) << "the hand emptied itself, the drawer follows";
        EXPECT_FALSE(drawer->GetGameObject().ActiveSelf()) << "the slide out ends hidden";
    }
}

TEST_F(HandItemDrawerTest, TheDrawerFollowsTheHandsCountAndPutsTheItemBack)
{
    Hold(Apple, 2);
    ASSERT_TRUE(hud->ShowHandItem());
    EXPECT_EQ(drawer->Item().Count(), 2);
    // Two apples plus three give five under an unchanged id, so a drawer that compared ids alone
    // would go on showing 2.
    player->AddItem(Apple, 3);
    Frames(1);
    EXPECT_EQ(drawer->Item().Count(), 5) << "the same id with a new count is shown again";
    EXPECT_TRUE(hud->IsShowHandItem());

    testing::SoundProbe sounds;
    ASSERT_TRUE(testing::UiHelper::TapObject(drawer->RemoveButton()->GetGameObject()));
    EXPECT_EQ(sounds.Count("se_bagputaway"), 1u);
    EXPECT_FALSE(player->HandItem().IsExist());
    EXPECT_EQ(player->CountItem(Apple), 5) << "put back, not used";
    EXPECT_FALSE(hud->IsShowHandItem());
}

// HandItemUse returns true in both halves, even when it only raises an alert. True therefore does
// not mean that the item was used up, and the hand and the counts have to be checked separately.
TEST_F(HandItemDrawerTest, AHairCatalogueNeedsABarberKitWhichThenTakesTheHand)
{
    Hold(HairCatalog);
    engine::GameObject* opened = nullptr;
    EXPECT_TRUE(UiUtility::Item().HandItemUse(&drawer->GetGameObject(), opened, nullptr));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), SystemTextExt::Text(SystemText::NeedBarberKitError));
    EXPECT_EQ(player->HandItem().Id(), HairCatalog) << "the catalogue stays in the hand";
    // The alert is dismissed and given two frames before the second attempt, so that the first
    // question does not stand over it.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Back));
    Frames(2);

    player->AddItem(BarberKit, 1);
    EXPECT_TRUE(UiUtility::Item().HandItemUse(&drawer->GetGameObject(), opened, nullptr));
    EXPECT_EQ(player->HandItem().Id(), BarberKit);
    EXPECT_EQ(player->CountItem(HairCatalog), 1) << "the catalogue is not used up";
}

// Fatigue is cleared completely and the 80 percent check is asserted false, so the refusal comes
// from the fatigue state. Both tonics remain and no panel is handed back through opened.
TEST_F(HandItemDrawerTest, AFatigueItemBelowHalfFatigueAlertsAndStaysUnused)
{
    Hold(Tonic, 2);
    player->ClearFatigue();
    ASSERT_FALSE(player->IsFatigue80Per());
    engine::GameObject* opened = nullptr;
    EXPECT_TRUE(UiUtility::Item().HandItemUse(&drawer->GetGameObject(), opened, nullptr));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), SystemTextExt::Text(SystemText::ItemCanNotUse));
    EXPECT_EQ(player->CountItem(Tonic), 2);
    EXPECT_EQ(opened, nullptr);
}

TEST_F(HandItemDrawerTest, FodderGrassIsPutDownOnlyAtAFeedingPlace)
{
    Hold(LadaGrass);
    EXPECT_FALSE(UiUtility::IsEnableHandItemPutButton()) << "no feeding place here";
    engine::GameObject* place = engine::GameObject::Create("Feed");
    place->SetTag(WorldData::TagToString(WorldData::Tag::Feed));
    Zone* trough = ZoneKinds::Attach(*place, WorldData::Tag::Feed);
    ASSERT_NE(trough, nullptr);
    actor->SetStayZone(trough);
    // This equality would also hold if both sides were false, so the next expectation pins the
    // value to true.
    EXPECT_EQ(UiUtility::IsEnableHandItemPutButton(), actor->IsCanZoneAction(trough));
    EXPECT_TRUE(UiUtility::IsEnableHandItemPutButton()) << "an empty trough takes the grass";
    actor->RemoveStayZone(trough);

    // Removes the single stalk given by Hold, after the actor has left the trough, so the apple is
    // judged by the general put-down rule instead of the feeding rule.
    player->AddItem(LadaGrass, -1);
    Hold(Apple);
    EXPECT_EQ(UiUtility::IsEnableHandItemPutButton(), actor->IsCanPutItemAction());
    InteriorModeController::SetVirtualMode(true);
    EXPECT_FALSE(UiUtility::IsEnableHandItemPutButton()) << "never in the interior placement mode";
    // The interior mode is set through a static call and is not tied to this fixture, so it has to
    // be switched off again here. EXPECT does not end the test, so this line runs even after a
    // failure above.
    InteriorModeController::SetVirtualMode(false);
}

// The drawer hides as soon as the question opens, before any answer. No has to bring it back with
// the apple still in the hand.
TEST_F(HandItemDrawerTest, ACancelledPutDownShowsTheDrawerAgain)
{
    Hold(Apple);
    ASSERT_TRUE(hud->ShowHandItem());
    ASSERT_TRUE(UiUtility::IsEnableHandItemPutButton());
    ASSERT_TRUE(testing::UiHelper::TapObject(drawer->PutButton()->GetGameObject()));
    EXPECT_FALSE(drawer->IsShow()) << "the drawer makes way for the question";
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), SystemTextExt::Text(SystemText::PutHandItemSure));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    EXPECT_TRUE(drawer->IsShow());
    EXPECT_EQ(player->HandItem().Id(), Apple);
}

// With nothing held, HandItemUse returns false instead of raising an alert, and a null parent
// object is accepted on that path.
TEST_F(HandItemDrawerTest, NothingInHandDisablesEveryHandButton)
{
    EXPECT_FALSE(UiUtility::IsEnableHandItemRemoveButton());
    EXPECT_FALSE(UiUtility::IsEnableHandItemUseButton());
    engine::GameObject* opened = nullptr;
    EXPECT_FALSE(UiUtility::Item().HandItemUse(nullptr, opened, nullptr));
    EXPECT_FALSE(UiUtility::Item().HandItemRemove());
    EXPECT_FALSE(hud->ShowHandItem());
}

} // namespace
} // namespace kingdom::hand_item_drawer_test
