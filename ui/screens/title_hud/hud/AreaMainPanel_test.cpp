// Tests of the field HUD: its opening through the field root, the points displays, the paused world, the input gate, the bottom menu, the mission blink and the time skip's fade.
#include "ui/screens/title_hud/hud/AreaMainPanel.h"

#include <gtest/gtest.h>

#include "behaviour/AutoCollectionManager.h"
#include "economy/QuestData.h"
#include "field/AbstractController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/LabelMeasure.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "testing/AreaRootFixture.h"
#include "testing/MasterRows.h"
#include "testing/SoundProbe.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanelCutInAnimation.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"
#include "economy/ItemData.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"
#include "ui/screens/title_hud/hud/MainButton.h"
#include "ui/screens/title_hud/dialogs/MicroAlertPanel.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/zones/ZoneKinds.h"
#include "testing/AnimalTestAccess.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/screens/title_hud/widgets/ParamDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom::area_main_panel_test {
namespace {

// Runs the field HUD through the field root in frames of 0.125 s and reads the outcome from
// labels, sprites, sounds and active flags. The fixture opens a HUD for the player and adds a
// child citizen; EquipPanelTest builds on it with an actor and a fishing spot. Many expectations
// count frames, eight to the second, so an added or moved Frames call shifts the values after it.
// The world's pause, the bottom menu's state and the automatic gathering don't belong to one HUD,
// so tests that change them set them back.
class AreaMainPanelTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // One test makes her the player, which turns the points display from job points to school
        // points.
        child = testing::AddKingdomCitizen("Cara", 5, ProfileData::SexCode::Female);
        area->AddMainPanel();
        // A plain pointer: a test that destroys the HUD has to fetch the new one from the field
        // root before using hud again.
        hud = area->MainPanel();
        ASSERT_NE(hud, nullptr);
    }
    engine::GameObject* Find(const char* path) const { return hud->GetGameObject().FindChild(path); }
    // Label and Sprite dereference the result of Find, so they take only paths that the HUD
    // template contains.
    engine::UILabel* Label(const char* path) const { return Find(path)->GetComponent<engine::UILabel>(); }
    engine::UISprite* Sprite(const char* path) const { return Find(path)->GetComponent<engine::UISprite>(); }
    static bool Paused() { return WorldData::IsPauseWorld(); }

    AreaMainPanel* hud = nullptr;
    HumanData* player = nullptr;
    std::shared_ptr<HumanData> child;
};

TEST_F(AreaMainPanelTest, TheHudOpensOnceAndHidesWithTheFieldRoot)
{
    area->AddMainPanel();
    EXPECT_EQ(area->MainPanel(), hud) << "a second call keeps the first HUD";
    EXPECT_EQ(root->FindPanels<AreaMainPanel>().size(), 1u);
    EXPECT_EQ(hud->MaskCollider(), nullptr) << "the HUD puts no mask behind itself";

    area->ActivePanels(false);
    EXPECT_FALSE(hud->GetGameObject().ActiveSelf());
    area->ActivePanels(true);
    EXPECT_TRUE(hud->GetGameObject().ActiveSelf());

    EXPECT_TRUE(area->IsEnableVirtualJoystick());
    // Any further panel on the root is enough to switch the joystick off, so a plain event panel
    // does here.
    engine::GameObject* overlay = root->AddEventPanel();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(area->IsEnableVirtualJoystick()) << "a second panel is open";
    // Destroyed at once rather than at the end of a frame, because the next line already expects
    // the panel to be gone.
    engine::DestroyImmediate(overlay);
    EXPECT_TRUE(area->IsEnableVirtualJoystick());

    engine::DestroyImmediate(&hud->GetGameObject());
    EXPECT_EQ(area->MainPanel(), nullptr);
    EXPECT_FALSE(area->IsEnableVirtualJoystick());
    // With the HUD gone, the field root's calls that pass through it have to do nothing instead of
    // failing.
    area->ActivePanels(false);
    area->StartMisisonProgressAnimation(); // nothing to reach
}

TEST_F(AreaMainPanelTest, PointsTurnToTheWarningColourAt99999)
{
    struct Case {
        int32_t points;
        bool warning;
    };
    int32_t shown = 0;
    // The threshold itself already warns: 99998 is the last value in the default colour. The
    // closing 120 shows that the colour also turns back.
    for (const Case& c : {Case{99998, false}, Case{99999, true}, Case{120, false}}) {
        SCOPED_TRACE(c.points);
        // AddPoint adds to what is there. Without the reset the second case would show 199997
        // instead of 99999.
        player->ExplorePoint()->ResetLocal();
        player->JobPoint()->ResetLocal();
        player->ExplorePoint()->AddPoint(c.points);
        player->JobPoint()->AddPoint(c.points);
        // The HUD picks the player's points up in its update, so one frame has to pass before the
        // labels are read.
        Frames(1);
        shown = c.points;
        const engine::Color expected = c.warning ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor;
        for (const char* path : {"Top/ExplorePointLabel", "Top/JobOrSchoolPointLabel"}) {
            SCOPED_TRACE(path);
            EXPECT_EQ(Label(path)->Text(), std::to_string(shown));
            EXPECT_EQ(Label(path)->Color(), expected);
        }
    }
}

TEST_F(AreaMainPanelTest, TheIconAndLabelFollowTheKindOfPointsInTheSameFrame)
{
    // Both citizens get the same amount on purpose: after the switch the number hasn't changed, so
    // only the change of kind can rewrite the label.
    child->SchoolPoint()->AddPoint(500);
    player->JobPoint()->AddPoint(500);
    // Kept for the way back, since the second half of the test makes the adult the player again.
    const uint32_t adultId = player->ManId();
    EXPECT_EQ(Sprite("Top/JobOrSchoolIcon")->SpriteName(), "main_job");

    // Nothing is told to the HUD itself; it has to notice the new player in its next update.
    HumanData::SetPlayerId(child->ManId());
    Frames(1);
    EXPECT_EQ(Sprite("Top/JobOrSchoolIcon")->SpriteName(), "main_school");
    EXPECT_EQ(Label("Top/JobOrSchoolPointLabel")->Text(), "500");

    // Equal numbers: the label is still written again for the new kind.
    Label("Top/JobOrSchoolPointLabel")->SetText("");
    HumanData::SetPlayerId(adultId);
    Frames(1);
    EXPECT_EQ(Sprite("Top/JobOrSchoolIcon")->SpriteName(), "main_job");
    EXPECT_EQ(Label("Top/JobOrSchoolPointLabel")->Text(), "500");
}

TEST_F(AreaMainPanelTest, APausedWorldHidesTheIndicatorsAndRefusesTheButtons)
{
    engine::GameObject* autoMove = Find("AutoMoveObject");
    engine::GameObject* dateMove = Find("DateMoveObject");
    engine::GameObject* autoCollect = Find("AutoCollectObject");
    // Switched on by hand, so that it is the paused frame that turns them off and not a state they
    // were already in.
    autoMove->SetActive(true);
    dateMove->SetActive(true);
    autoCollect->SetActive(true);
    constexpr int leftAlone = 12345;
    // A value unlike either setting the HUD writes when the world runs, so a write during the
    // pause would show.
    engine::Screen::SetSleepTimeout(leftAlone);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Config);
    ASSERT_TRUE(Paused());
    Frames(1);
    EXPECT_FALSE(autoMove->ActiveSelf());
    EXPECT_FALSE(dateMove->ActiveSelf());
    EXPECT_FALSE(autoCollect->ActiveSelf());
    EXPECT_EQ(engine::Screen::SleepTimeout(), leftAlone) << "sleep untouched while paused";
    EXPECT_FALSE(hud->IsEnableButtons());

    const bool expanded = AreaMainPanel::IsShowBottomMenuDetails();
    // This handler asks the same gate as the other buttons; the static flag shows whether the
    // click got through.
    hud->MenuDetailsButtonClick();
    EXPECT_EQ(AreaMainPanel::IsShowBottomMenuDetails(), expanded) << "refused while paused";

    WorldData::ResumeAllAnimals(WorldData::PauseMode::Config);
    ASSERT_FALSE(Paused());
    Frames(1);
    EXPECT_FALSE(dateMove->ActiveSelf());
    // Worked out from the player rather than fixed, because the test doesn't set whether he moves
    // by himself at this point.
    const bool autoMoving = !player->IsWorkingMotion() && !player->IsManual();
    EXPECT_EQ(autoMove->ActiveSelf(), autoMoving);
    // With the world running, the HUD keeps the screen awake while the player moves by himself and
    // otherwise returns to the system's setting.
    EXPECT_EQ(engine::Screen::SleepTimeout(),
              autoMoving ? engine::Screen::NeverSleep : engine::Screen::SystemSetting);
    EXPECT_TRUE(hud->IsEnableButtons());
    hud->MenuDetailsButtonClick();
    EXPECT_NE(AreaMainPanel::IsShowBottomMenuDetails(), expanded);
    // A second click restores the state, which is static and would reach the next test.
    hud->MenuDetailsButtonClick();
}

TEST_F(AreaMainPanelTest, MenuButtonsAnswerOnlyWhileTheWorldRuns)
{
    // Counts the sounds played from here on; a button's sound tells whether its click was
    // accepted.
    testing::SoundProbe sounds;
    for (int i = 0; i < AreaMainPanel::MenuCount; ++i) {
        // The loop casts the index to Menu and uses it for MenuNames too, which holds only while
        // both keep the same order.
        EXPECT_NE(hud->MenuButton(static_cast<AreaMainPanel::Menu>(i)), nullptr) << AreaMainPanel::MenuNames[i];
    }
    MainButton* quest = hud->MenuButton(AreaMainPanel::Menu::Quest);
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(hud->MenuButton(AreaMainPanel::Menu::Warp)->GetGameObject().ActiveSelf())
        << "warping is locked before quest 212";
    EXPECT_FALSE(hud->MenuButton(AreaMainPanel::Menu::Event)->GetGameObject().ActiveSelf());

    WorldData::PauseAllAnimals(WorldData::PauseMode::Config);
    // The result of this tap isn't checked: what counts is that the handler behind it stays
    // silent.
    testing::UiHelper::TapObject(quest->GetGameObject());
    Frames(1);
    EXPECT_EQ(sounds.Count("se_ok"), 0u) << "refused while paused";
    // The same button is tapped again once the world runs, so the silence before came from the
    // pause and not from a button without a handler.
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Config);
    EXPECT_TRUE(testing::UiHelper::TapObject(quest->GetGameObject()));
    Frames(1);
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
}

TEST_F(AreaMainPanelTest, TheTemplateButtonsReachTheirHandlers)
{
    testing::SoundProbe sounds;
    EXPECT_TRUE(testing::UiHelper::TapObject(*Find("ZoomBackGround")));
    EXPECT_EQ(sounds.Count("se_zoom"), 1u);
    // The zoom state before the tap isn't fixed here, so the expected picture is chosen from the
    // state after it.
    EXPECT_EQ(Sprite("ZoomBackGround")->SpriteName(), AbstractController::IsZoom() ? "main_zoom_1" : "main_zoom_2");

    EXPECT_TRUE(testing::UiHelper::TapObject(*Find("AutoMoveObject")));
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
    EXPECT_FALSE(AutoCollectionManager::IsAuto());

    // Set to true so that a cancel would be seen. While paused the button may stop only gathering,
    // and the player isn't gathering, so the flag has to survive.
    AutoCollectionManager::SetIsAuto(true);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Config);
    testing::UiHelper::TapObject(*Find("AutoMoveObject"));
    // Still the one sound of the first tap, as the probe counts from the start of the test.
    EXPECT_EQ(sounds.Count("se_ok"), 1u) << "no sound without the gate";
    EXPECT_TRUE(AutoCollectionManager::IsAuto()) << "the player is not gathering";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Config);
    // The flag is static, so it is put back for the tests that follow.
    AutoCollectionManager::SetIsAuto(false);

    EXPECT_TRUE(testing::UiHelper::TapObject(*Find("BottomMenu/Arrow")));
    EXPECT_FALSE(AreaMainPanel::IsShowBottomMenuDetails());
    testing::UiHelper::TapObject(*Find("BottomMenu/Arrow"));
    EXPECT_TRUE(AreaMainPanel::IsShowBottomMenuDetails());
}

TEST_F(AreaMainPanelTest, ThePremiumButtonShowsTheMembershipToLookAt)
{
    testing::SoundProbe sounds;
    ASSERT_TRUE(testing::UiHelper::TapObject(*Find("PremiumButton")));
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    // The handler returns nothing, so the panel it opened is looked up on the root.
    PremiumPanel* panel = root->FindPanel<PremiumPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isInfo());
    panel->Close();
}

TEST_F(AreaMainPanelTest, TheQuestBadgeIsCheckedAtOnceThenEveryHalfSecond)
{
    // Goes through the member hud on each call, so the same lambda reads the badge of the HUD
    // opened at the end of the test.
    const auto badge = [this] {
        return hud->MenuButton(AreaMainPanel::Menu::Quest)->NewMarkSprite()->GetGameObject().ActiveSelf();
    };
    EXPECT_FALSE(badge());
    ASSERT_NE(player->Quests(), nullptr);
    auto& taken = player->Quests()->ListCurrent();
    // The list of current quests is optional and may not exist yet for a new player.
    if (!taken) {
        taken.emplace();
    }
    // An unread quest makes IsExistNewQuest true at once, while the badge waits for the next timed
    // check.
    taken->emplace_back(1, 5, 0, DateTime());
    EXPECT_TRUE(player->IsExistNewQuest());
    Frames(3); // 0.375 s
    EXPECT_FALSE(badge()) << "not before half a second";
    Frames(1);
    EXPECT_TRUE(badge());

    // Reading the quest works the same way: the player's answer changes at once, and the badge
    // stays on for the four frames up to the next check.
    taken->back().SetReaded();
    EXPECT_FALSE(player->IsExistNewQuest());
    Frames(3);
    EXPECT_TRUE(badge());
    Frames(1);
    EXPECT_FALSE(badge());

    // A new HUD checks in its first frame.
    taken->back() = QuestData::Current(2, 5, 0, DateTime());
    // The entry was just replaced by an unread quest while the old HUD's badge was off, so a badge
    // seen below comes from the new HUD's own check.
    engine::DestroyImmediate(&hud->GetGameObject());
    area->AddMainPanel();
    hud = area->MainPanel();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(badge());
}

TEST_F(AreaMainPanelTest, ACollapsedBottomMenuStaysCollapsedInTheNextHud)
{
    // The state outlives each HUD, so the test makes sure it starts expanded before it toggles
    // anything.
    ASSERT_TRUE(AreaMainPanel::IsShowBottomMenuDetails());
    EXPECT_EQ(Sprite("BottomMenu/Arrow")->SpriteName(), "button_bottom_arrow_down");
    hud->MenuDetailsButtonClick();
    EXPECT_FALSE(AreaMainPanel::IsShowBottomMenuDetails());
    EXPECT_EQ(Sprite("BottomMenu/Arrow")->SpriteName(), "button_bottom_arrow_up");

    // The next field scene's HUD.
    engine::DestroyImmediate(&hud->GetGameObject());
    area->AddMainPanel();
    hud = area->MainPanel();
    ASSERT_NE(hud, nullptr);
    // No click happened on this HUD: it took the collapsed state over while opening.
    EXPECT_EQ(Sprite("BottomMenu/Arrow")->SpriteName(), "button_bottom_arrow_up");
    // Expands the menu again for the tests that follow.
    hud->MenuDetailsButtonClick();
    EXPECT_TRUE(AreaMainPanel::IsShowBottomMenuDetails());
}

TEST_F(AreaMainPanelTest, TheMissionBlinkFadesInThenOut)
{
    engine::UISprite* highlight = Sprite("BottomMenu/MissionProgress");
    // The timer runs from 1 down to 0. The values below match 2 * (1 - timer) in the first half
    // and 2 * timer in the second: 0.875 gives 0.25, 0.5 gives 1 and 0.375 gives 0.75.
    area->StartMisisonProgressAnimation();
    EXPECT_FLOAT_EQ(highlight->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(hud->MissionProgressTimer(), 1.0f);
    // Timer after each 0.125 s frame: 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0.
    for (float expected : {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
        Frames(1);
        EXPECT_NEAR(highlight->Alpha(), expected, 1e-4);
    }
    EXPECT_FLOAT_EQ(hud->MissionProgressTimer(), 0.0f);
}

TEST_F(AreaMainPanelTest, TheTimeSkipFadeDarkensBrightensAndEnds)
{
    FadePanel* fade = hud->Fade();
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->GetGameObject().ActiveSelf()) << "inactive until a fade starts";
    ASSERT_NE(fade->MaskCollider(), nullptr);
    // The mask is full black from the start; the fades below change the panel's alpha.
    EXPECT_EQ(fade->GetMaskColliderColor(), engine::Color(0, 0, 0, 1));

    int darkened = 0;
    hud->ResetFadePanel();
    hud->StartFadeOut([&] { ++darkened; }, 1.0f);
    EXPECT_TRUE(fade->GetGameObject().ActiveSelf());
    // Ten frames are 1.25 s, a little more than the fade of 1 s. The count of exactly one shows
    // that the delegate isn't called again in the spare frames.
    Frames(10);
    EXPECT_EQ(darkened, 1);
    EXPECT_NEAR(fade->Alpha(), 1.0f, 1e-4);

    int brightened = 0;
    hud->StartFadeIn([&] { ++brightened; }, 1.5f);
    // 14 frames are 1.75 s for a fade of 1.5 s, again with time to spare after the end.
    Frames(14);
    EXPECT_EQ(brightened, 1);
    EXPECT_NEAR(fade->Alpha(), 0.0f, 1e-4);
    hud->EndFade();
    EXPECT_FALSE(fade->GetGameObject().ActiveSelf());
}

TEST_F(AreaMainPanelTest, TheToastShowsForTwoSecondsAndEachShowRestartsIt)
{
    engine::GameObject* object = Find("MicroAlertPanel");
    ASSERT_NE(object, nullptr);
    MicroAlertPanel* toast = object->GetComponent<MicroAlertPanel>();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(object->ActiveSelf());

    area->ShowMicroAlert("Hi");
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(Label("MicroAlertPanel/MessageLabel")->Text(), "Hi");
    EXPECT_EQ(toast->messageLabelWidth(), MicroAlertPanel::messageLabelWidthMin) << "a short text is widened";
    EXPECT_EQ(toast->messageLabelHeight(), MicroAlertPanel::messageLabelHeightMin);
    // The background is 32 wider than the label: 256 + 32 = 288.
    EXPECT_EQ(Sprite("MicroAlertPanel/BackGround")->Width(), MicroAlertPanel::messageLabelWidthMin + 32);
    EXPECT_EQ(Sprite("MicroAlertPanel/BackGround")->Height(), MicroAlertPanel::backGroundHeightMin);

    Frames(12); // 1.5 s: faded in and waited
    EXPECT_TRUE(object->ActiveSelf());
    area->ShowMicroAlert("Again");
    // Three seconds after the first show but only 1.5 s after the second, so the toast would be
    // gone by now if the second hadn't restarted it.
    Frames(12);
    EXPECT_TRUE(object->ActiveSelf()) << "the second show started over";
    // Brings the second show to 2.25 s, just past its two seconds.
    Frames(6);
    EXPECT_FALSE(object->ActiveSelf()) << "hidden after fading out";
}

// A long message keeps its label's own size, whose background grows with it; a short one is widened.
TEST_F(AreaMainPanelTest, TheToastLabelTakesTheTextsOwnSizeAboveTheMinimums)
{
    MicroAlertPanel* toast = Find("MicroAlertPanel")->GetComponent<MicroAlertPanel>();
    ASSERT_NE(toast, nullptr);
    const int fontSize = Label("MicroAlertPanel/MessageLabel")->FontSize();
    // Eight short lines make the text high; the row of 40 letters below makes it wide. Each text
    // thus exceeds one limit.
    const std::string tall = "The harvest\nis in\nand the\nbarn\nis full\nof grain\nfor the\nwinter";
    const std::string wide(40, 'w');
    int tallWidth = 0;
    int tallHeight = 0;
    // The natural size is measured at the label's own font size, so the expected numbers don't
    // depend on a certain font.
    engine::LabelMeasure::NaturalSize(tall, fontSize, tallWidth, tallHeight);
    int wideWidth = 0;
    int wideHeight = 0;
    engine::LabelMeasure::NaturalSize(wide, fontSize, wideWidth, wideHeight);
    // These two checks make sure the texts really exceed the Max constants; otherwise a label cut
    // to them would pass unnoticed.
    ASSERT_GT(tallHeight, MicroAlertPanel::messageLabelHeightMax) << "the lines reach above the old cap";
    ASSERT_GT(wideWidth, MicroAlertPanel::messageLabelWidthMax);
    struct Case {
        std::string message;
        int labelWidth, labelHeight, backWidth, backHeight;
    };
    // The label is at least 256 by 80 and the background 32 larger each way, so "Hi" gives 288 by
    // 112. The high text raises the height and the wide one the width, which stays above 80 high
    // only through its minimum.
    const Case cases[] = {
        {"Hi", 256, 80, 288, 112},
        {tall, std::max(tallWidth, 256), tallHeight, std::max(tallWidth, 256) + 32, tallHeight + 32},
        {wide, wideWidth, 80, wideWidth + 32, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        area->ShowMicroAlert(c.message);
        EXPECT_EQ(toast->messageLabelWidth(), c.labelWidth);
        EXPECT_EQ(toast->messageLabelHeight(), c.labelHeight);
        EXPECT_EQ(Sprite("MicroAlertPanel/BackGround")->Width(), c.backWidth);
        EXPECT_EQ(Sprite("MicroAlertPanel/BackGround")->Height(), c.backHeight);
    }
}

TEST_F(AreaMainPanelTest, TheItemGetStripShowsTheCountOnlyAboveOneAndSlidesInAgain)
{
    testing::SoundProbe sounds;
    engine::GameObject* strip = Find("ItemGetObject");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->ActiveSelf()) << "hidden at the start";
    engine::UISprite* sprite = strip->GetComponent<engine::UISprite>();
    // Taken before the first slide; the offsets expected below are all worked out from it.
    const int width = sprite->Width();
    Frames(1); // the first frame loads the master tables
    testing::AddBagItemRow(41, {{"name", "Apple"}});
    const ItemData apple(41, 1);
    ASSERT_TRUE(apple.IsExist());
    const std::string name = "Apple";

    // Item 0 is no item, so the count of 5 doesn't matter and the strip stays hidden.
    area->ShowItemGet(ItemData(0, 5));
    EXPECT_FALSE(strip->ActiveSelf()) << "no item, no strip";
    area->ShowItemGet(apple);
    EXPECT_TRUE(strip->ActiveSelf());
    // With a count of one the name stands alone; the 3 further down adds the count behind it.
    EXPECT_EQ(Label("ItemGetObject/NameLabel")->Text(), name);
    EXPECT_EQ(sprite->LeftAnchorOffset(), -width);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
    EXPECT_EQ(sounds.Count("se_miniget"), 1u);
    // The first frame draws at timer 0, so the fifth draws at 0.5 and reaches the end; the sixth
    // is to spare.
    Frames(6); // the frame at 0.5 s puts it in place
    EXPECT_EQ(sprite->LeftAnchorOffset(), 0);
    EXPECT_EQ(sprite->RightAnchorOffset(), width);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);

    // A second item within the second slides in again from the left.
    area->ShowItemGet(ItemData(41, 3));
    EXPECT_EQ(Label("ItemGetObject/NameLabel")->Text(), name + "\u00d73 pcs.");
    EXPECT_EQ(sprite->LeftAnchorOffset(), -width);
    Frames(2);
    // Cut to a whole number in the same way as in the animation, since a width that 4 doesn't
    // divide would otherwise be off by one.
    EXPECT_EQ(sprite->LeftAnchorOffset(), static_cast<int>(0.25f * width) - width);

    // Paused, the strip stays where it is and does not fade.
    Frames(13); // fading since 1.5 s
    const float alpha = sprite->Alpha();
    EXPECT_LT(alpha, 1.0f);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Config);
    // At 0.25 a frame these 20 frames would be far more than enough to finish the fade if the
    // pause didn't stop it.
    Frames(20);
    EXPECT_FLOAT_EQ(sprite->Alpha(), alpha);
    EXPECT_TRUE(strip->ActiveSelf());
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Config);
    Frames(3);
    EXPECT_FALSE(strip->ActiveSelf()) << "gone half a second after the fade began";
}

TEST_F(AreaMainPanelTest, TheRightCutInSlidesInFromTheRight)
{
    engine::GameObject* object = engine::GameObject::Create("Strip");
    engine::UISprite* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetWidth(200);
    // No fields are read, so the target path stays empty and the animation moves the sprite on its
    // own object.
    AreaMainPanelCutInAnimation* animation = object->AddComponent<AreaMainPanelCutInAnimation>();
    animation->StartAnimation(AreaMainPanelCutInAnimation::Type::Right);
    EXPECT_TRUE(animation->IsAnimation());
    EXPECT_EQ(sprite->LeftAnchorOffset(), 0);
    EXPECT_EQ(sprite->RightAnchorOffset(), 200);
    Frames(2); // the second frame slides by a quarter
    EXPECT_EQ(sprite->LeftAnchorOffset(), -50);
    EXPECT_EQ(sprite->RightAnchorOffset(), 150);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.5f);
    // The fade begins in frame 13 and ends in frame 16, so the strip is gone well before these 22
    // frames are over.
    Frames(20);
    EXPECT_FALSE(animation->IsAnimation());
    // The object isn't part of the HUD, so the test destroys it itself.
    engine::DestroyImmediate(object);
}

TEST_F(AreaMainPanelTest, TheBoostBannerSavesWhenInAndOffersTheJumpOnlyWithWarpingUnlocked)
{
    // The locked case has to come first, because the completed quest added for the second one
    // stays with the player.
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        if (unlocked) {
            player->Quests()->ListCompleted().emplace_back(212, DateTime(), 0, QuestData::Finished::WeekNone);
        }
        area->StartBoostAnimation();
        auto* banner = root->FindPanel<SlideInEffectPanel>();
        ASSERT_NE(banner, nullptr);
        // Searching backwards from position 0 tests for a prefix, so a suffix on the name of the
        // opened object does no harm.
        EXPECT_EQ(banner->GetGameObject().Name().rfind("BoostEffectPanel", 0), 0u) << banner->GetGameObject().Name();
        Frames(10);
        // The banner has to have finished sliding before its screen button is pressed below.
        ASSERT_FALSE(banner->IsAnimation());
        EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "no offer before the banner closes";
        banner->ScreenButtonClick();
        Frames(1);
        AlertPanel* offer = testing::UiHelper::TopAlert();
        if (!unlocked) {
            EXPECT_EQ(offer, nullptr);
            continue;
        }
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->MessageText(), SystemTextExt::GetText(SystemText::MoveAreaFomosConfirm).value_or("?"));
        // Created only now, so the sounds of the banner are not among those it counts.
        testing::SoundProbe sounds;
        // Answers No, as Yes would go on with the jump to the other area.
        EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
        EXPECT_EQ(sounds.Count("se_cancel"), 1u);
        Frames(2);
        EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    }
}

TEST_F(AreaMainPanelTest, DrawersThatAreNotInTheTemplateShowNothing)
{
    testing::SoundProbe sounds;
    EXPECT_FALSE(hud->ShowSimpleProfile(nullptr));
    EXPECT_FALSE(hud->ShowHandItem());
    EXPECT_FALSE(hud->IsShowHandItem());
    // The click is not refused by the gate, as the world runs; it stays silent because no drawer
    // could be shown.
    hud->HandItemButtonClick();
    EXPECT_EQ(sounds.Count("se_ok"), 0u) << "nothing shown, no sound";
}

TEST_F(AreaMainPanelTest, TheLevelUpGaugesCatchUpEveryTwoSecondsAndTheBattleResultShowsNoCutIn)
{
    testing::SoundProbe sounds;
    using Code = AnimalData::ParamCode;
    engine::GameObject* strip = Find("LevelUpObject");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->ActiveSelf()) << "hidden at the start";
    ParamDrawer* agility = hud->LevelUpDrawer(Code::Agility);
    ParamDrawer* strength = hud->LevelUpDrawer(Code::Strength);
    ASSERT_NE(agility, nullptr);
    ASSERT_NE(strength, nullptr);
    // The gauges are filled when the HUD opens, before any comparison has run.
    EXPECT_EQ(agility->Param().TotalExp(), player->GetParam(Code::Agility).TotalExp());

    // 16 frames are exactly 2 s and also line the test up with the timer, so that the next
    // comparison falls on the 16th frame after this.
    Frames(16); // the first comparison at 2 s finds nothing
    EXPECT_FALSE(strip->ActiveSelf());
    player->AddParamExp(Code::Agility, 30);
    Frames(15);
    EXPECT_FALSE(strip->ActiveSelf()) << "compared only every 2 s";
    Frames(1);
    EXPECT_TRUE(strip->ActiveSelf()) << "slides in from the right";
    EXPECT_EQ(sounds.Count("se_gaugeup"), 1u);
    EXPECT_EQ(agility->Param().TotalExp(), player->GetParam(Code::Agility).TotalExp());
    // These 3 s outlast the cut-in and contain another comparison. It has to find the gauges
    // level, or the strip would start again.
    Frames(24);
    EXPECT_FALSE(strip->ActiveSelf()) << "faded out";

    // The battle result updates the gauges without the cut-in; the next comparison finds nothing left.
    player->AddParamExp(Code::Strength, 12);
    // Brings the gauges level at once and without the strip, which leaves the next timed
    // comparison no difference to show.
    hud->UpdateLevelUp(false);
    EXPECT_EQ(strength->Param().TotalExp(), player->GetParam(Code::Strength).TotalExp());
    EXPECT_FALSE(strip->ActiveSelf());
    // A full interval, so a comparison falls in it wherever the timer stands now.
    Frames(16);
    EXPECT_FALSE(strip->ActiveSelf());
    EXPECT_EQ(sounds.Count("se_gaugeup"), 1u);
}

// The player's actor standing at a fishing spot, with or without bait.
class EquipPanelTest : public AreaMainPanelTest {
protected:
    static constexpr uint32_t baitId = 401;
    void SetUp() override
    {
        AreaMainPanelTest::SetUp();
        // Lets the first frame load the master tables before the bait row is added to them.
        Frames(1);
        testing::AddBagItemRow(baitId, {{"name", "Worm"}, {"type", "FishingBait"}});
        engine::GameObject* body = engine::GameObject::Create(player->ViewObjectName());
        body->SetTag("PC");
        actor = body->AddComponent<Animal>();
        actor->UpdateAnimalData(player);
        // Marks the actor as initialised by hand, so the test needn't run its regular start.
        AnimalTestAccess::SetInitialized(*actor, true);
        // The player's data must lead to this actor, because the spot he stands at is set on the
        // actor.
        ASSERT_EQ(player->ViewObject(), actor);
        engine::GameObject* spot = engine::GameObject::Create("Fishing");
        spot->SetTag("Fishing");
        fishing = ZoneKinds::Attach(*spot, WorldData::Tag::Fishing);
        ASSERT_NE(fishing, nullptr);
    }
    void TearDown() override
    {
        // The actor goes before the kingdom it shows.
        engine::DestroyImmediate(&actor->GetGameObject());
        engine::DestroyImmediate(&fishing->GetGameObject());
        // Comes last, since the base fixture takes down the kingdom that the actor and the spot
        // were made for.
        AreaMainPanelTest::TearDown();
    }
    bool PanelShown() const { return Find("FishingPanel")->ActiveSelf(); }
    std::string Count() const { return Label("FishingPanel/NumLabel")->Text(); }

    Animal* actor = nullptr;
    Zone* fishing = nullptr;
};

TEST_F(EquipPanelTest, AtAFishingSpotTheBaitShowsAndFollowsItsCount)
{
    EXPECT_FALSE(PanelShown()) << "hidden at the start";
    actor->SetStayZone(fishing);
    Frames(1);
    EXPECT_FALSE(PanelShown()) << "no bait equipped";
    // Standing at a spot isn't enough: without bait the zone stays Untagged, which means no panel.
    EXPECT_EQ(hud->equipPanelZone.Value(), WorldData::Tag::Untagged);

    player->AddItem(baitId, 3);
    // Owning the bait and choosing it are two steps, and the panel needs both.
    player->SetFishingBaitItem(baitId);
    Frames(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(hud->equipPanelZone.Value(), WorldData::Tag::Fishing);
    EXPECT_EQ(Label("FishingPanel/Header")->Text(), "Bait");
    EXPECT_EQ(Label("FishingPanel/NameLabel")->Text(), "Worm");
    EXPECT_EQ(Label("FishingPanel/ChangeButton/Label")->Text(), "Change") << "the button that opens the bait list";
    EXPECT_EQ(Count(), "3");
    // After one frame the panel is already active but still far below its place.
    EXPECT_LT(Find("FishingPanel")->GetTransform().LocalPosition().y, -100.0f) << "slides in from below";
    // Together with the frame before this makes 0.5 s, more than the slide of 0.3 s needs.
    Frames(3);
    EXPECT_FLOAT_EQ(Find("FishingPanel")->GetTransform().LocalPosition().y, 0.0f) << "in place after 0.3 s";

    player->AddItem(baitId, 2);
    Frames(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Count(), "5") << "more bait shows without leaving the spot";

    // Takes exactly what is left, 3 + 2 - 5 = 0, and the panel closes although the player hasn't
    // left the spot.
    player->AddItem(baitId, -5);
    Frames(1);
    EXPECT_FALSE(PanelShown()) << "the bait used up";
}

TEST_F(EquipPanelTest, TheChoiceOfTheListBecomesTheEquippedBait)
{
    player->AddItem(baitId, 2);
    player->SetFishingBaitItem(baitId);
    actor->SetStayZone(fishing);
    Frames(1);
    ASSERT_TRUE(PanelShown());

    const uint32_t other = baitId + 1;
    // The second bait has the same type as the first, so it is a valid choice at a fishing spot.
    testing::AddBagItemRow(other, {{"name", "Fly"}, {"type", "FishingBait"}});
    player->AddItem(other, 4);
    // The count in the choice decides: 0 is ignored even though the player owns four of this bait.
    hud->EquipPanelItemSelected(ItemData(other, 0));
    EXPECT_EQ(player->FishingBaitItemId(), baitId) << "a choice of none is ignored";
    hud->EquipPanelItemSelected(ItemData(other, 4));
    EXPECT_EQ(player->FishingBaitItemId(), other);
    // No frame has run since the choice, so the call itself has to refresh the drawer.
    EXPECT_EQ(Label("FishingPanel/NameLabel")->Text(), "Fly");
}

} // namespace
} // namespace kingdom::area_main_panel_test
