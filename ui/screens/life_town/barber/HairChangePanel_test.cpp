// Tests of the hair change: who pays and when the decision is ready, the beard row, the preview's framing, the catalog styles with their shortage alert, shop and confirmation, and the barber's talk.
#include "ui/screens/life_town/barber/HairChangePanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "talk/TalkEffect.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/CharacterCustomizeList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::hair_change_panel_test {
namespace {

// Drives the hair change screen as a player would, by row steps and button taps, then checks what
// was spent, whose looks changed and whether the world is still paused. The fixture builds a small
// kingdom with a man, a woman and a child, and catches the requests for preview models so the
// tests can answer them themselves. Nearly all tests go through Open, which adds the panel,
// answers those requests and runs two frames before anything is tapped. The last test instead
// enters through a talk effect on a fresh root.
constexpr uint32_t Kit = HairChangePanel::BarberKitItemId;
constexpr uint32_t Catalog = HairChangePanel::HairCatalogItemId;

// Shared setup for the tests. GoogleTest builds a new fixture for each test, so the close counter
// starts at 0 each time, but within one test it adds up over all the panels opened with Open.
class HairChangeTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16165);
        // The master tables are initialized before the item and costume rows are added, because
        // initializing drops rows added earlier; the test without a costume row relies on that.
        Master::Initialize();
        // From here on model requests land in the fixture's vector, so a preview stays unloaded
        // until a test answers it. The vector has to live as long as the capture does, which is
        // why it is a member and TearDown releases the capture first.
        AnimalModelTestAccess::Capture(requests);
        testing::AddBagItemRow(Kit, {{"type", "Barber"}, {"name", "Barber Kit"}});
        testing::AddBagItemRow(Catalog, {{"name", "Hair Catalog"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // The tests depend on this: the stored character is made from the player, gets an
        // AdultMale body and must have a usable beard row.
        ASSERT_TRUE(player->IsMale() && player->IsAdult());
        woman = testing::AddKingdomCitizen("Berta", 30, ProfileData::SexCode::Female);
        man = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
        child = testing::AddKingdomCitizen("Kit", 5, ProfileData::SexCode::Male);
        *man->Appearance() = AppearanceData(2, 1, 12, 3, 5, 1);
        for (const HumanData* h : {player, woman.get(), man.get(), child.get()}) {
            // The age is tested before the sex, so the child gets the child body whatever its sex,
            // and only adults are split into male and female.
            AddBody(h->RoomCostumeId(), h->IsChild() ? "ChildMale" : h->IsMale() ? "AdultMale" : "AdultFemale");
        }
    }
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        Master::Initialize();
        // The base fixture goes last, after the capture is released and the added master rows are
        // dropped, so neither carries over into the next test.
        UiFixture::TearDown();
    }
    static void AddBody(uint32_t id, const char* target)
    {
        // People may share a costume id, and a slot's costume may match the player's, so a row
        // that is already there is kept and the call does nothing.
        if (Master::GetCostumeRecord(id)) {
            return;
        }
        std::optional<MasterCostume> row = MasterCostume::FromJson(
            {{"id", std::to_string(id)}, {"target", target}, {"licence", ""}, {"flags", "0"},
             {"model_name", "body_people"}, {"texture_name", "tex_people"}, {"permission", "0"}});
        ASSERT_TRUE(row);
        Master::AddCostumeRecord(*row);
    }
    // Puts the kits in the bag and one of them in the hand, since a styling spends the one in
    // hand. An ASSERT here ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void HoldKit(HumanData* who, int32_t count = 1)
    {
        ASSERT_GT(who->AddItem(Kit, count), 0);
        ASSERT_TRUE(who->SetHandItem(Kit, false));
    }
    HairChangePanel* Open(HumanData* user, HumanData* target, int32_t slotNo = 0)
    {
        // The close delegate captures the fixture and counts calls, which lets a test prove that
        // closing reports back exactly once.
        engine::GameObject* object = root->AddHairChangePanel(user, target, slotNo, [this] { ++closed; });
        HairChangePanel* panel = object ? object->GetComponent<HairChangePanel>() : nullptr;
        if (panel) {
            // The preview's model is answered by hand and two frames run, so the panel is past its
            // loading state when the caller gets it. If the panel could not be made, this is
            // skipped and null is returned for the caller to assert on.
            AnimalModelTestAccess::AnswerWithBody(requests);
            Frames(2);
        }
        return panel;
    }
    // A finger on the footer button; refused under an alert's mask.
    static bool Tap(FooterButton* b) { return b && testing::UiHelper::TapObject(b->GetGameObject()); }
    static bool TapChild(engine::Component& panel, const char* path)
    {
        engine::GameObject* o = panel.GetGameObject().FindChild(path);
        return o && testing::UiHelper::TapObject(*o);
    }
    // A missing footer button or a missing button component also reads as disabled, so a false
    // result says only that it cannot be pressed, not that it exists.
    static bool Enabled(FooterButton* b)
    {
        const engine::UIButton* button = b ? b->GetGameObject().GetComponent<engine::UIButton>() : nullptr;
        return button && button->IsEnabled();
    }
    static bool Paused() { return WorldData::CheckPauseMode(WorldData::PauseMode::Etc); }
    // Steps the hair style row from its start to the style.
    static void StepTo(HairChangePanel* panel, int32_t style)
    {
        // The row takes a relative step, not a style number: going from style 3 to 9 passes 6, and
        // going back from 9 to 2 passes -7. The assert catches a row that stopped somewhere else.
        panel->HairStyleChangeList()->Selected(style - panel->Appearance().HairStyle());
        ASSERT_EQ(panel->Appearance().HairStyle(), style);
    }

    std::vector<AnimalModelTestAccess::Request> requests;
    // Borrowed from the world data and not released by the fixture, while the three citizens below
    // are held by shared pointers for the length of the test.
    HumanData* player = nullptr;
    std::shared_ptr<HumanData> woman, man, child;
    int closed = 0;
};

TEST_F(HairChangeTest, WhoPaysAndWhenTheDecisionIsReady)
{
    // A barber's work for someone else: no close, always ready, one kit spent even without a change.
    {
        // Two kits are given so that spending one leaves 1; this tells one kit spent apart from
        // the whole stack being taken.
        ASSERT_NO_FATAL_FAILURE(HoldKit(player, 2));
        HairChangePanel* panel = Open(player, man.get());
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(panel->IsClosed());
        EXPECT_TRUE(Paused());
        EXPECT_FALSE(Enabled(panel->CloseFooterButton()));
        EXPECT_TRUE(Enabled(panel->DecisionButton())) << "ready without a change";
        Tap(panel->DecisionButton());
        EXPECT_TRUE(panel->IsClosed());
        EXPECT_EQ(player->CountItem(Kit), 1);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Paused());
    }
    // A stored character: nothing spent, ready only once a row differs.
    {
        const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
        ASSERT_NE(save, nullptr);
        // The slot number must not be 0, since 0 means a citizen is styled. The target is null for
        // the same reason: the looks come from the save's slot.
        save->AddSlotPC(1, player->CreateSlotPC());
        AddBody(save->GetSlotCostumeId(1), "AdultMale");
        const int32_t style = save->GetSlotAppearance(1)->HairStyle();
        // The slot was created from the player, so his own style is noted here to show later that
        // saving the slot leaves him untouched.
        const int32_t playerStyle = player->Appearance()->HairStyle();
        HairChangePanel* panel = Open(player, nullptr, 1);
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(panel->IsClosed());
        EXPECT_TRUE(Enabled(panel->CloseFooterButton()));
        EXPECT_FALSE(Enabled(panel->DecisionButton()));
        panel->BeardChangeList()->Selected(1);
        EXPECT_TRUE(Enabled(panel->DecisionButton())) << "the beard alone is a change";
        // One step forward and one back gives the starting beard again. The button must go off, so
        // readiness compares the present looks with the original ones and does not remember that a
        // row was touched.
        panel->BeardChangeList()->Selected(-1);
        EXPECT_FALSE(Enabled(panel->DecisionButton()));
        // Picks a neighbouring style that surely differs and never goes below 0: style 0 gives 1,
        // style 5 gives 4.
        const int32_t next = style == 0 ? 1 : style - 1;
        ASSERT_NO_FATAL_FAILURE(StepTo(panel, next));
        EXPECT_TRUE(Enabled(panel->DecisionButton()));
        Tap(panel->DecisionButton());
        EXPECT_TRUE(panel->IsClosed());
        EXPECT_EQ(save->GetSlotAppearance(1)->HairStyle(), next);
        EXPECT_EQ(player->Appearance()->HairStyle(), playerStyle) << "the player keeps his hair";
        EXPECT_EQ(player->CountItem(Kit), 1) << "a slot's styling is free";
    }
}

TEST_F(HairChangeTest, TheBeardRowIsOnlyForGrownMen)
{
    struct Case {
        const char* who;
        HumanData* target;
        bool beard;
    };
    // A woman and a child cover the two separate reasons for having no beard row, sex and age; the
    // man is the case where it must work.
    for (const Case& c : {Case{"a man", man.get(), true}, Case{"a woman", woman.get(), false},
                          Case{"a child", child.get(), false}}) {
        SCOPED_TRACE(c.who);
        HairChangePanel* panel = Open(player, c.target);
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(panel->IsClosed());
        EXPECT_EQ(panel->isEnableBeard(), c.beard);
        EXPECT_EQ(panel->BeardChangeList()->GetGameObject().ActiveSelf(), c.beard);
        if (c.beard) {
            // The row's caption parts its subject from the choice.
            const engine::GameObject* caption = panel->BeardChangeList()->GetGameObject().FindChild("Label");
            ASSERT_NE(caption, nullptr);
            const std::string shown = caption->GetComponent<engine::UILabel>()->Text();
            EXPECT_TRUE(shown == "Beard: No beard" || shown == "Beard: Moustache" || shown == "Beard: Chin beard" ||
                        shown == "Beard: Full beard")
                << shown;
        }
        const int32_t before = c.target->Appearance()->CurrentBeard();
        // The row is stepped directly even where its object is inactive. For the woman and the
        // child the beard must stay as it was, which shows that the choice itself is ignored and
        // not merely hidden.
        panel->BeardChangeList()->Selected(1);
        Tap(panel->DecisionButton());
        ASSERT_TRUE(panel->IsClosed());
        EXPECT_EQ(c.target->Appearance()->CurrentBeard() != before, c.beard);
        Frames(1);
    }
}

TEST_F(HairChangeTest, ThePreviewIsFramedByAgeWithANarrowDepth)
{
    struct Case {
        const char* who;
        HumanData* target;
        engine::Vector3 direction;
        float fieldOfView;
    };
    // Both cameras stand 7.6 away in depth, and the expected range of 5.6 to 9.6 reaches 2 units
    // to either side of that. Height and field of view change with age: the child's view is 5
    // degrees wide, the man's 15.5.
    for (const Case& c : {Case{"a child", child.get(), {0.0f, 1.2f, 7.6f}, 5.0f},
                          Case{"a man", man.get(), {0.0f, 1.3f, 7.6f}, 15.5f}}) {
        SCOPED_TRACE(c.who);
        HairChangePanel* panel = Open(player, c.target);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->Drawer(), nullptr);
        const WidgetViewport* viewport = panel->Drawer()->ModelViewport();
        ASSERT_NE(viewport, nullptr);
        EXPECT_EQ(viewport->CameraDirection, c.direction);
        EXPECT_FLOAT_EQ(viewport->CameraFieldOfView, c.fieldOfView);
        EXPECT_TRUE(viewport->NearFarSetting);
        EXPECT_FLOAT_EQ(viewport->Near, 5.6f);
        EXPECT_FLOAT_EQ(viewport->Far, 9.6f);
        // Nothing is decided in this test, so the panel is closed by a direct call, and a frame
        // runs before the next person's panel is opened.
        panel->Close();
        Frames(1);
    }
}

TEST_F(HairChangeTest, ACatalogStyleWithoutACatalogAsksForOneAndSteppingBackNeedsNone)
{
    ASSERT_NO_FATAL_FAILURE(HoldKit(player));
    HairChangePanel* panel = Open(player, player);
    ASSERT_NE(panel, nullptr);
    const int32_t start = panel->Appearance().HairStyle();
    // The start must be a basic style, below 8, or the step back further down could end on a style
    // that needs a catalog too.
    ASSERT_LT(start, HairChangePanel::CatalogHairStyle);
    // Style 9 is at or above the catalog limit of 8, and the bag holds no catalog, so the decision
    // must raise the alert.
    ASSERT_NO_FATAL_FAILURE(StepTo(panel, 9));
    Tap(panel->DecisionButton());
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::DontHaveFormat2), {std::string("Hair Catalog")}));
    EXPECT_EQ(panel->ConfirmPanel(), &alert->GetGameObject());
    EXPECT_FALSE(panel->Drawer()->Enabled()) << "the preview hides under the alert";
    Tap(panel->DecisionButton());
    EXPECT_FALSE(panel->IsClosed()) << "the decision waits while the alert is open";
    // No shop sells the catalog here: Shop acts as Back and the preview returns.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Shop));
    Frames(1);
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(panel->ConfirmPanel(), nullptr);
    EXPECT_TRUE(panel->Drawer()->Enabled());
    // Returns to a basic style next to the start. With a start of 3 this goes from 9 to 2, which
    // differs from the original and lies below 8, so the decision goes through without a catalog.
    ASSERT_NO_FATAL_FAILURE(StepTo(panel, start == 0 ? 1 : start - 1));
    Tap(panel->DecisionButton());
    EXPECT_TRUE(panel->IsClosed()) << "a basic style needs no catalog";
    EXPECT_EQ(player->Appearance()->HairStyle(), start == 0 ? 1 : start - 1);
    EXPECT_EQ(player->CountItem(Kit), 0);
}

TEST_F(HairChangeTest, ACatalogStyleWithACatalogIsConfirmedAndTakesOne)
{
    ASSERT_NO_FATAL_FAILURE(HoldKit(player));
    // Two catalogs are given so that the count can show both halves: still 2 after backing out,
    // and 1 after the use is confirmed.
    ASSERT_GT(player->AddItem(Catalog, 2), 0);
    HairChangePanel* panel = Open(player, player);
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(StepTo(panel, 10));
    Tap(panel->DecisionButton());
    ItemUseConfirmPanel* confirm = root->FindPanel<ItemUseConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Item().Id(), Catalog);
    // Backing out keeps the choice and shows the preview again.
    ASSERT_TRUE(TapChild(*confirm, "Buttons/CloseButton"));
    Frames(1);
    EXPECT_FALSE(panel->IsClosed());
    EXPECT_EQ(panel->Appearance().HairStyle(), 10);
    EXPECT_TRUE(panel->Drawer()->Enabled());
    EXPECT_EQ(player->CountItem(Catalog), 2);
    Tap(panel->DecisionButton());
    // The dialog is looked up again, since the first one was closed and its pointer must not be
    // used any more.
    confirm = root->FindPanel<ItemUseConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(TapChild(*confirm, "Buttons/UseButton"));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(player->Appearance()->HairStyle(), 10);
    EXPECT_EQ(player->CountItem(Catalog), 1);
    EXPECT_EQ(player->CountItem(Kit), 0);
}

// The player's own styling when his costume has no master row: no preview can be made, so the loading
// overlay goes at once and the screen works without one.
TEST_F(HairChangeTest, WithoutACostumeRowThePreviewIsSkippedAndTheScreenStillCloses)
{
    // Initializing again drops the costume rows that SetUp added, and the kit's row with them, so
    // the kit is put back. The catalog's row is left out because no catalog style is chosen here.
    Master::Initialize();
    testing::AddBagItemRow(Kit, {{"type", "Barber"}, {"name", "Barber Kit"}});
    ASSERT_EQ(Master::GetCostumeRecord(player->RoomCostumeId()), nullptr);
    ASSERT_NO_FATAL_FAILURE(HoldKit(player));
    HairChangePanel* panel = Open(player, player);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->IsClosed());
    EXPECT_FALSE(root->IsNowLoadingPanel());
    EXPECT_TRUE(panel->IsEnableButtons()) << "nothing is left to load";
    // The close button works because the player styles himself; when he works on someone else it
    // is disabled.
    ASSERT_TRUE(Tap(panel->CloseFooterButton()));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);
}

// A barber with the kit in hand styles the citizen he talks to.
TEST_F(HairChangeTest, TheBarbersTalkOpensTheScreenAndTheStylingSpendsTheKit)
{
    // The old root is destroyed at once, not at the end of the frame, so that it is gone before an
    // AreaRoot takes over its name.
    engine::DestroyImmediate(&root->GetGameObject());
    engine::GameObject* uiRoot = ResourceLoad::Widget("UI Root");
    ASSERT_NE(uiRoot, nullptr);
    uiRoot->SetName("UI Root");
    root = uiRoot->AddComponent<AreaRoot>();
    ASSERT_NO_FATAL_FAILURE(HoldKit(player));
    constexpr int32_t ChangeStyleEffect = 32;
    TalkEffect::Execute(ChangeStyleEffect, player, man.get(), 0);
    HairChangePanel* panel = root->FindPanel<HairChangePanel>();
    ASSERT_NE(panel, nullptr);
    // The talk opened the panel, not the Open helper, so the model request has to be answered here
    // and the close counter plays no part.
    AnimalModelTestAccess::AnswerWithBody(requests);
    Frames(2);
    const int32_t start = man->Appearance()->HairStyle();
    ASSERT_NO_FATAL_FAILURE(StepTo(panel, start == 0 ? 1 : start - 1));
    Tap(panel->DecisionButton());
    EXPECT_EQ(man->Appearance()->HairStyle(), start == 0 ? 1 : start - 1);
    EXPECT_EQ(player->CountItem(Kit), 0);
    EXPECT_FALSE(Paused());
}

} // namespace
} // namespace kingdom::hair_change_panel_test
