// Tests of the face change: buttons wait for the model, the decision and close buttons follow the choices, taking a change back, applying only the moved parts for one item, slot mode, a missing item and the child framing.
#include "ui/screens/characters/looks/FaceChangePanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "field/models/HumanModel.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "talk/TalkEffect.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/CharacterCustomizeList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/characters/looks/PersonalityChangePanel.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::face_change_panel_test {
namespace {

using FileType = AssetBundleManager::FileType;

// Drives the face change screen through a real root while the model requests are caught in a list.
// The fixture builds a small kingdom with a player and one citizen of known looks; Open adds the
// panel and, unless told otherwise, answers the requests so that the buttons work. The tests then
// step the selectors, press the buttons and compare looks, item count, labels and pause. A second
// fixture swaps the root for an AreaRoot and opens the screens through talk effects instead.
constexpr uint32_t Makeup = FaceChangePanel::FaceChangeItemId;

// A model stays in its loading state until AnswerAll is called, which lets a test look at the
// panel while it waits.
class FaceChangeTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15105);
        Master::Initialize();
        // From here on model requests land in the requests member, so TearDown has to release the
        // capture while the fixture still exists.
        AnimalModelTestAccess::Capture(requests);
        // The panel takes its title from this row, and the same id is counted and spent in the
        // tests.
        testing::AddBagItemRow(Makeup, {{"name", "Magical Makeup"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // The tests count from these looks: eyebrow 3, eyes 12 and skin 1.
        citizen = testing::AddKingdomCitizen("Berta", 30, ProfileData::SexCode::Female);
        *citizen->Appearance() = AppearanceData(2, 1, 12, 3, 5, 1);
        // Both need a costume record, because the body texture's name is taken from it.
        for (const HumanData* man : {player, citizen.get()}) {
            AddBody(man->RoomCostumeId(), man->IsMale() ? "AdultMale" : "AdultFemale");
        }
    }
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        Master::Initialize();
        UiFixture::TearDown();
    }
    static void AddBody(uint32_t id, const char* target)
    {
        // An existing record is kept, which also covers two people who share a costume id.
        if (Master::GetCostumeRecord(id)) {
            return;
        }
        std::optional<MasterCostume> row = MasterCostume::FromJson(
            {{"id", std::to_string(id)}, {"target", target}, {"licence", ""}, {"flags", "0"},
             {"model_name", "body_people"}, {"texture_name", "tex_people"}, {"permission", "0"}});
        // A failed ASSERT leaves just this helper, not the SetUp or test that called it.
        ASSERT_TRUE(row);
        Master::AddCostumeRecord(*row);
    }
    // Answers the body with a small model and every other request with nothing.
    void AnswerAll() { AnimalModelTestAccess::AnswerWithBody(requests); }
    // With load set to false the requests stay unanswered and the model keeps loading. The result
    // is null when no panel came up, so callers assert on it first. It can also be a panel that
    // has already closed itself.
    FaceChangePanel* Open(HumanData* target, int32_t slotNo = 0, bool load = true)
    {
        engine::GameObject* object = root->AddFaceChangePanel(player, target, slotNo, [this] { ++closed; });
        FaceChangePanel* panel = object ? object->GetComponent<FaceChangePanel>() : nullptr;
        if (panel && load) {
            AnswerAll();
            // The answers take effect over the following frames, so the panel is not ready
            // straight after AnswerAll.
            Frames(2);
        }
        return panel;
    }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    // A missing button or label gives "<unbound>", which no expected label matches, so the
    // comparison fails instead of passing by accident.
    static std::string LabelOf(FooterButton* b) { return b && b->Label() ? b->Label()->Text() : "<unbound>"; }
    // Asks for the same pause mode that the panel holds while it is open.
    static bool Paused() { return WorldData::CheckPauseMode(WorldData::PauseMode::Etc); }
    // Reads the state of the widget itself, so it shows what updateButtons really set. A missing
    // button counts as disabled.
    static bool Enabled(FooterButton* b)
    {
        const engine::UIButton* button = b ? b->GetGameObject().GetComponent<engine::UIButton>() : nullptr;
        return button && button->IsEnabled();
    }
    bool Requested(FileType type, const std::string& name) const
    {
        for (const auto& r : requests) {
            if (r.type == type && r.name == name) {
                return true;
            }
        }
        return false;
    }

    std::vector<AnimalModelTestAccess::Request> requests;
    HumanData* player = nullptr;
    std::shared_ptr<HumanData> citizen;
    // Counts the runs of the close delegate; one closing must give exactly 1.
    int closed = 0;
};

TEST_F(FaceChangeTest, ButtonsWaitForTheModelAndTheDecisionFollowsTheChoices)
{
    // Opened without answers, so the first half sees the panel before its model is there.
    FaceChangePanel* panel = Open(citizen.get(), 0, false);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->IsClosed());
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(panel->isEnableButtons()) << "the model is still loading";
    // The same step is repeated after loading, where it does count; here it has to be dropped
    // without moving the selector.
    panel->EyebrowChangeList()->Selected(1);
    EXPECT_FALSE(panel->isFaceChange()) << "a step waits for the model";
    AnswerAll();
    Frames(2);
    ASSERT_TRUE(panel->isEnableButtons());

    EXPECT_FALSE(Enabled(panel->DecisionButton()));
    EXPECT_FALSE(Enabled(panel->CloseFooterButton())) << "another citizen can only be changed";
    EXPECT_EQ(LabelOf(panel->CloseFooterButton()), Text(SystemText::Close));
    // Eyebrow 3 plus 1 gives 4.
    panel->EyebrowChangeList()->Selected(1);
    EXPECT_TRUE(panel->isFaceChange());
    EXPECT_EQ(panel->Appearance().EyeBrow(), 4);
    EXPECT_TRUE(Enabled(panel->DecisionButton()));
    EXPECT_EQ(LabelOf(panel->CloseFooterButton()), Text(SystemText::Revoke));
    panel->EyebrowChangeList()->Selected(-1);
    EXPECT_FALSE(Enabled(panel->DecisionButton())) << "moved and back is no change";
    EXPECT_EQ(LabelOf(panel->CloseFooterButton()), Text(SystemText::Close));
    // From 3, four steps back give -1, which wraps to 29, the last of the choices 0 to 29.
    panel->EyebrowChangeList()->Selected(-4);
    EXPECT_EQ(panel->Appearance().EyeBrow(), 29) << "the choices wrap";
}

TEST_F(FaceChangeTest, ASkinChoiceLoadsTheBodyTextureInThatColour)
{
    FaceChangePanel* panel = Open(citizen.get());
    ASSERT_NE(panel, nullptr);
    // Skin 1 plus 1 gives 2, while the texture's name ends in 3, one above the skin value.
    panel->SkinColorChangeList()->Selected(1);
    EXPECT_EQ(panel->Appearance().SkinColor(), 2);
    EXPECT_TRUE(Requested(FileType::CharacterTexture, "tex_people_3"));
}

TEST_F(FaceChangeTest, OpeningAndClosingSpendsAndChangesNothingAndRevokeComesFirst)
{
    // One item in the bag, so the count of 1 at the end proves that nothing was spent.
    player->AddItem(Makeup, 1);
    // A copy, not a reference, so it still holds the old values if the player's looks were changed
    // by mistake.
    const AppearanceData before = *player->Appearance();
    FaceChangePanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Enabled(panel->CloseFooterButton()));
    panel->MouthChangeList()->Selected(1);
    // The expression is moved as well, because taking the change back must also return it to
    // Normal.
    panel->ExpressionChangeButtonClick();
    EXPECT_EQ(panel->CurrentExpression(), HumanData::Expression::Positive);
    panel->CloseButtonClick();
    EXPECT_FALSE(panel->IsClosed()) << "the first press takes the change back";
    EXPECT_FALSE(panel->isFaceChange());
    EXPECT_EQ(panel->Appearance().Mouth(), before.Mouth());
    EXPECT_EQ(panel->CurrentExpression(), HumanData::Expression::Normal);
    EXPECT_EQ(LabelOf(panel->CloseFooterButton()), Text(SystemText::Close));
    // Nothing is pending any more, so this second press really closes, runs the delegate once and
    // ends the pause.
    panel->CloseButtonClick();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(player->CountItem(Makeup), 1);
    EXPECT_EQ(player->Appearance()->Mouth(), before.Mouth());
}

TEST_F(FaceChangeTest, TheDecisionAppliesOnlyTheMovedPartsForOneItem)
{
    // Two items, so the one left at the end shows that a decision with several selectors touched
    // costs a single item.
    player->AddItem(Makeup, 2);
    FaceChangePanel* panel = Open(citizen.get());
    ASSERT_NE(panel, nullptr);
    panel->EyesChangeList()->Selected(2);
    panel->SkinColorChangeList()->Selected(1);
    EXPECT_FALSE(panel->isEnableButtons()) << "the new body texture is awaited";
    // The skin step set off a new load, and a further step is dropped until that is answered.
    AnswerAll();
    Frames(1);
    panel->SkinColorChangeList()->Selected(-1);
    ASSERT_FALSE(panel->SkinColorChangeList()->IsChange());
    // Another change of the skin from elsewhere must survive: only moved parts are written.
    citizen->ChangeSkinColor(0);
    // Eyes go from 12 to 14 and are written. The skin selector is back at its start, so the 0 set
    // above must stay and the panel's own 1 must not be written. The eyebrow never moved and stays
    // 3.
    panel->DecisionButtonClick();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(citizen->Appearance()->Eyes(), 14);
    EXPECT_EQ(citizen->Appearance()->SkinColor(), 0);
    EXPECT_EQ(citizen->Appearance()->EyeBrow(), 3);
    EXPECT_EQ(player->CountItem(Makeup), 1);
    EXPECT_FALSE(Paused());
}

TEST_F(FaceChangeTest, WithoutTheItemNothingIsAppliedAndThePanelCloses)
{
    // No item is added in this test, so the decision finds a count of 0. It must still close and
    // run the delegate, but leave the eyes at 12.
    FaceChangePanel* panel = Open(citizen.get());
    ASSERT_NE(panel, nullptr);
    panel->EyesChangeList()->Selected(1);
    panel->DecisionButtonClick();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(citizen->Appearance()->Eyes(), 12);
    EXPECT_EQ(closed, 1);
}

TEST_F(FaceChangeTest, SlotModeEditsTheStoredCharacterAndLeavesThePlayer)
{
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    ASSERT_NE(save, nullptr);
    // The slot is made from the player, so both start with the same mouth and a difference at the
    // end can come just from the panel.
    save->AddSlotPC(1, player->CreateSlotPC());
    ASSERT_NE(save->GetSlotAppearance(1), nullptr);
    AddBody(save->GetSlotCostumeId(1), "AdultMale");
    player->AddItem(Makeup, 1);
    // Taken by value before the change, as the base for both checks below.
    const uint8_t mouth = player->Appearance()->Mouth();
    // The player is passed as target too, because the panel needs one even in slot mode; slot
    // number 1 sends the change to the stored record.
    FaceChangePanel* panel = Open(player, 1);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->IsClosed());
    panel->MouthChangeList()->Selected(1);
    panel->DecisionButtonClick();
    // The remainder covers a player who starts on the last mouth, where one step forward wraps to
    // 0.
    EXPECT_EQ(save->GetSlotAppearance(1)->Mouth(), (mouth + 1) % AppearanceData::CountMouth);
    EXPECT_EQ(player->Appearance()->Mouth(), mouth) << "the player keeps his face";
    EXPECT_EQ(player->CountItem(Makeup), 0);
}

TEST_F(FaceChangeTest, AChildIsFramedCloser)
{
    std::shared_ptr<HumanData> child = testing::AddKingdomCitizen("Kit", 5, ProfileData::SexCode::Male);
    ASSERT_TRUE(child->IsChild());
    // The child needs a body of its own kind; the fixture added costumes for the player and the
    // adult citizen alone.
    AddBody(child->RoomCostumeId(), "ChildMale");
    FaceChangePanel* panel = Open(child.get());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Drawer(), nullptr);
    const WidgetViewport* viewport = panel->Drawer()->ModelViewport();
    ASSERT_NE(viewport, nullptr);
    // Exact comparison works here because the panel assigns these same constants without
    // calculating.
    EXPECT_EQ(viewport->CameraDirection, engine::Vector3(0.0f, 1.2f, 7.6f));
    EXPECT_FLOAT_EQ(viewport->CameraFieldOfView, 5.0f);
}

// The conversation's effects open the screens on the field's root for the player holding the item.
class LooksByTalk : public FaceChangeTest {
protected:
    void SetUp() override
    {
        FaceChangeTest::SetUp();
        // Destroyed at once, so the old root is gone before the new one is built. Until root is
        // assigned again below, it must not be used.
        engine::DestroyImmediate(&root->GetGameObject());
        engine::GameObject* uiRoot = ResourceLoad::Widget("UI Root");
        ASSERT_NE(uiRoot, nullptr);
        uiRoot->SetName("UI Root");
        root = uiRoot->AddComponent<AreaRoot>();
        testing::AddBagItemRow(Tonic, {{"type", "Personality"}, {"name", "Tonic"}});
    }
    // The ASSERTs leave just this helper, so the tests call it inside ASSERT_NO_FATAL_FAILURE. The
    // item is added first, as the hand takes something the player already has.
    void Hold(uint32_t item)
    {
        ASSERT_GT(player->AddItem(item, 1), 0);
        ASSERT_TRUE(player->SetHandItem(item, false));
    }
    static constexpr uint32_t Tonic = 7440;
    // The numbers passed to TalkEffect::Execute: 110 has to open the personality panel and 113 the
    // face panel.
    static constexpr int32_t ChangePersonalityEffect = 110;
    static constexpr int32_t ChangeFaceEffect = 113;
};

TEST_F(LooksByTalk, TheFaceEffectOpensTheScreenAndTheDecisionChangesTheCitizenForTheItem)
{
    ASSERT_NO_FATAL_FAILURE(Hold(Makeup));
    TalkEffect::Execute(ChangeFaceEffect, player, citizen.get(), 0);
    // The effect returns no panel, so it is looked up on the root. The requests are answered by
    // hand below because Open was not used.
    FaceChangePanel* panel = root->FindPanel<FaceChangePanel>();
    ASSERT_NE(panel, nullptr);
    AnswerAll();
    Frames(2);
    panel->EyebrowChangeList()->Selected(1);
    panel->DecisionButtonClick();
    EXPECT_EQ(citizen->Appearance()->EyeBrow(), 4);
    EXPECT_EQ(player->CountItem(Makeup), 0);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

// Unlike the face panel, the decision here asks first, so the change and the payment are checked
// after Yes has been tapped.
TEST_F(LooksByTalk, ThePersonalityEffectOpensTheScreenForTheHeldItem)
{
    ASSERT_NO_FATAL_FAILURE(Hold(Tonic));
    TalkEffect::Execute(ChangePersonalityEffect, player, citizen.get(), 0);
    PersonalityChangePanel* panel = root->FindPanel<PersonalityChangePanel>();
    ASSERT_NE(panel, nullptr);
    // Taken as text before the step, because the personality itself is what changes.
    const std::string before = citizen->Personality() ? citizen->Personality()->ToString() : "";
    panel->PersonalityUpButtonClick();
    panel->DecisionButtonClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    ASSERT_NE(citizen->Personality(), nullptr);
    EXPECT_NE(citizen->Personality()->ToString(), before);
    EXPECT_EQ(player->CountItem(Tonic), 0);
}

} // namespace
} // namespace kingdom::face_change_panel_test
