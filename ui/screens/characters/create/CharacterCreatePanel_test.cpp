// Tests of the character creation: the modes and their buttons, the name check on leaving the name screen, the start's single load, the choices and the kingdom going on with a new player.
#include "ui/screens/characters/create/CharacterCreatePanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "people/looks/AppearanceData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/MasterRows.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "testing/UiFixture.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::character_create_panel_test {
namespace {

using Modes = CharacterCreatePanel::Modes;
using Sex = ProfileData::SexCode;

// Opens a fresh creation panel for each test on a seeded random generator and a master table
// holding just the rows added here. The helpers read widgets by path from the panel's object, so
// the tests check what the player would see as well as the panel's own state.
class CharacterCreateTest : public testing::UiFixture {
protected:
    static constexpr int32_t Seed = 8301;

    void SetUp() override
    {
        UiFixture::SetUp();
        // Seeded before the panel is added, because the panel draws a random character and random
        // names as it opens.
        engine::Random::InitState(Seed);
        EngineUtility::SetEnableRandomAwake();
        Master::Initialize();
        // The ids come from the panel's constants, so the rows keep matching if those numbers
        // change. They are added before the panel is created.
        testing::AddCostumeRow(CharacterCreatePanel::maleCostumeID, "AdultMale");
        testing::AddCostumeRow(CharacterCreatePanel::femaleCostumeID, "AdultFemale");
        testing::AddAccessoryRow(CharacterCreatePanel::glassAccessoryID, "Glass");
        object = root->AddPlainPanel<CharacterCreatePanel>("CharacterCreatePanel");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use object
        // and panel without checking them again.
        ASSERT_NE(object, nullptr);
        panel = object->GetComponent<CharacterCreatePanel>();
        ASSERT_NE(panel, nullptr);
    }

    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }

    // Looks the path up below the panel's object. Field() and Label() use the result at once, so
    // they need a path that exists and carries the right widget.
    engine::GameObject* Part(std::string_view path) const { return object->FindChild(path); }
    engine::UIInput* Field(std::string_view path) const { return Part(path)->GetComponent<engine::UIInput>(); }
    std::string Label(std::string_view path) const { return Part(path)->GetComponent<engine::UILabel>()->Text(); }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

    // Closes the alerts the flow opened, as the player would.
    static void DismissAlerts()
    {
        // Ends when no alert is left on top, so it also clears several stacked alerts. It relies
        // on Close() taking the alert off the top at once.
        while (AlertPanel* alert = testing::UiHelper::TopAlert()) {
            alert->Close();
        }
    }

    engine::GameObject* object = nullptr;
    CharacterCreatePanel* panel = nullptr;
};

// Checks the state right after opening, which is why the alerts are not dismissed first as in the
// other tests.
TEST_F(CharacterCreateTest, ABrandNewGameCautionsOnceAndStartsOnTheSelectScreen)
{
    AlertPanel* caution = testing::UiHelper::TopAlert();
    ASSERT_NE(caution, nullptr);
    EXPECT_EQ(caution->MessageText(), Text(SystemText::CharacterCreateNoteOfCaution));
    EXPECT_EQ(panel->CurrentMode(), Modes::SelectMake);
    EXPECT_TRUE(Part("Modes/SelectMake")->ActiveSelf());
    EXPECT_FALSE(Part("Modes/Appearance")->ActiveSelf());
    EXPECT_FALSE(Part("CommonParts")->ActiveSelf());
    EXPECT_FALSE(Field("Modes/Name/NameInputField")->Value().empty()) << "random names are drawn at the start";
}

// Covers both ways into the flow: by hand, where the looks are the first screen and cannot be left
// backwards, and automatic, where the name screen still has the face screen behind it.
TEST_F(CharacterCreateTest, TheBackButtonIsHiddenOnTheLooksAndLeadsFromAutoNamesToTheFace)
{
    DismissAlerts();
    panel->ManualButtonClick();
    EXPECT_EQ(panel->CurrentMode(), Modes::Appearance);
    EXPECT_FALSE(Part("CommonParts/PrevButton")->ActiveSelf());
    panel->PrevButtonClick();
    EXPECT_EQ(panel->CurrentMode(), Modes::Appearance) << "never back to the select screen";

    panel->AutoButtonClick();
    // The automatic button only opens the question; the mode changes once an answer is tapped.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::AdultFemale));
    EXPECT_EQ(panel->CurrentMode(), Modes::Name);
    EXPECT_EQ(panel->inputSex(), Sex::Female);
    EXPECT_EQ(panel->currentBeard(), 0);
    EXPECT_TRUE(Part("CommonParts/PrevButton")->ActiveSelf());
    EXPECT_EQ(Label("CommonParts/PrevButton/Label"), Text(SystemText::Back));
    // Valid names are typed in so that the step back depends on the navigation alone and not on
    // what the random draw produced.
    Field("Modes/Name/NameInputField")->SetValue("Ada");
    Field("Modes/Name/FamilyInputField")->SetValue("Vale");
    panel->PrevButtonClick();
    EXPECT_EQ(panel->CurrentMode(), Modes::Face);
}

// Goes through three cases: a blank name refused on the way back, a bad family name refused on the
// way forward, and two good names let through.
TEST_F(CharacterCreateTest, LeavingTheNameScreenNeedsValidNamesInEitherDirection)
{
    DismissAlerts();
    panel->AutoMaleButtonClick();
    ASSERT_EQ(panel->CurrentMode(), Modes::Name);
    // Two spaces are not empty as typed. They are cleaned to an empty string first, and that gives
    // the empty-name error.
    Field("Modes/Name/NameInputField")->SetValue("  ");
    panel->PrevButtonClick();
    EXPECT_EQ(panel->CurrentMode(), Modes::Name);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Text(SystemText::NameInputErrorEmpty));
    EXPECT_EQ(Field("Modes/Name/NameInputField")->Value(), "") << "the field takes the cleaned text";
    DismissAlerts();

    // The leading space and the line break are stripped, leaving "Ada". That name passes below, so
    // the refusal here comes from the eleven-letter family name.
    Field("Modes/Name/NameInputField")->SetValue(" Ada\n");
    Field("Modes/Name/FamilyInputField")->SetValue("Abcdefghijk");
    panel->NextButtonClick();
    EXPECT_EQ(panel->CurrentMode(), Modes::Name);
    // The cleaned text is written back to the field even though the screen was not left.
    EXPECT_EQ(Field("Modes/Name/NameInputField")->Value(), "Ada");
    DismissAlerts();

    Field("Modes/Name/FamilyInputField")->SetValue("Vale");
    panel->NextButtonClick();
    ASSERT_EQ(panel->CurrentMode(), Modes::Confirm);
    EXPECT_EQ(Label("CommonParts/NextButton/Label"), Text(SystemText::Yes));
    EXPECT_EQ(Label("CommonParts/PrevButton/Label"), Text(SystemText::No));
    // The given name comes before the family name with one space between. The test searches for it
    // because the label may hold other words around it.
    EXPECT_NE(Label("Modes/Confirm/ConfirmNameLabel").find("Ada Vale"), std::string::npos);
}

// Guards against a double press: a second load would mean starting the game twice.
TEST_F(CharacterCreateTest, NextOnTheConfirmScreenStartsExactlyOneLoad)
{
    DismissAlerts();
    panel->AutoMaleButtonClick();
    Field("Modes/Name/NameInputField")->SetValue("Ada");
    Field("Modes/Name/FamilyInputField")->SetValue("Vale");
    panel->NextButtonClick();
    ASSERT_EQ(panel->CurrentMode(), Modes::Confirm);
    // Reaching the confirm screen must not start anything yet; only the next press does.
    EXPECT_FALSE(panel->IsStartLoading());
    panel->NextButtonClick();
    EXPECT_EQ(panel->CurrentMode(), Modes::StartGame);
    ASSERT_TRUE(panel->IsStartLoading());
    EXPECT_EQ(Label("Modes/StartGame/StartGameMessageLabel"), Text(SystemText::CommunicationWait));
    const LoadUserData* first = panel->StartLoad();
    // The mode is already StartGame here, so this press has to leave both the load object and the
    // mode alone.
    panel->NextButtonClick();
    EXPECT_EQ(panel->StartLoad(), first) << "a second press starts no second load";
    EXPECT_EQ(panel->CurrentMode(), Modes::StartGame);
}

// Starting values are random, so each part first steps until a known value is reached and then
// checks the edge from there.
TEST_F(CharacterCreateTest, ChoicesWrapAndKeepAWomanBeardless)
{
    DismissAlerts();
    panel->ManualButtonClick();
    // Hair colour never reaches white: 1 down gives 8, 8 up gives 1.
    while (panel->currentHairColor() != 1) {
        panel->HairColorDownButtonClick();
    }
    // From 1, one step down must skip 0 and land on 8.
    panel->HairColorDownButtonClick();
    EXPECT_EQ(panel->currentHairColor(), 8);
    panel->HairColorUpButtonClick();
    EXPECT_EQ(panel->currentHairColor(), 1);

    // A man with a beard becomes a woman and a man again: no beard, and her selector is hidden.
    if (!panel->isMale()) {
        panel->SexUpButtonClick();
    }
    // 3 is the highest of the four beards, 0 to 3, so the change of sex has a real beard to
    // remove.
    while (panel->currentBeard() != 3) {
        panel->BeardUpButtonClick();
    }
    panel->SexUpButtonClick();
    EXPECT_FALSE(panel->isMale());
    EXPECT_FALSE(Part("Modes/Appearance/BeardSelecter")->ActiveSelf());
    // Pressed although the selector is hidden, to show that the rule holds in the stored
    // appearance and not merely in the display.
    panel->BeardUpButtonClick();
    EXPECT_EQ(panel->Appearance()->CurrentBeard(), 0);
    panel->SexDownButtonClick();
    EXPECT_TRUE(panel->isMale());
    EXPECT_TRUE(Part("Modes/Appearance/BeardSelecter")->ActiveSelf());
    // The beard worn before is not brought back; the man starts again at 0.
    EXPECT_EQ(panel->currentBeard(), 0);

    // Personality rows wrap both ways; the row decides the traits.
    while (panel->DefaultRanksOffset() != 7) {
        panel->PersonalityUpButtonClick();
    }
    // Up from row 7 wraps to row 0, whose first column, positive, is Low. Down again returns to
    // row 7, whose last column, gentle, is High.
    panel->PersonalityUpButtonClick();
    EXPECT_EQ(panel->DefaultRanksOffset(), 0);
    EXPECT_EQ(panel->Personality()->positive(), PersonalityData::Rank::Low);
    panel->PersonalityDownButtonClick();
    EXPECT_EQ(panel->DefaultRanksOffset(), 7);
    EXPECT_EQ(panel->Personality()->gentle(), PersonalityData::Rank::High);

    // Face parts wrap at 0 and 29; the label shows value + 1.
    while (panel->currentEyes() != 0) {
        panel->EyesDownButtonClick();
    }
    // Down from 0 gives 29, and the label shows 29 + 1 = 30.
    panel->EyesDownButtonClick();
    EXPECT_EQ(panel->currentEyes(), 29);
    EXPECT_NE(Label("Modes/Face/EyesSelecter/Label").find("30"), std::string::npos);

    // Compared with the earlier value, so it holds whether the character starts with glasses or
    // without.
    const bool glass = panel->IsSetGlass();
    panel->GlassUpButtonClick();
    EXPECT_NE(panel->IsSetGlass(), glass);
}

// Builds a kingdom whose player has just ended, keeps that player's environment, then opens a
// second panel and starts the game from it.
TEST_F(CharacterCreateTest, AnEndedPlayerLineGoesOnInTheSameKingdom)
{
    DismissAlerts();
    EXPECT_TRUE(panel->isNewPlay()) << "no kingdom yet";

    // The player, a traveller, fell ill on the last day of the stay.
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    const std::shared_ptr<SaveInfo> kingdom = WorldData::SaveData();
    CompanyTraveler* travelers = WorldData::Companys()->Traveler.get();
    const std::vector<AreaName> homes = AreaData::TravelerHomes();
    ASSERT_FALSE(homes.empty());
    const std::shared_ptr<HumanData> old =
        WorldData::CreateTraveler(homes[0], Sex::Male, 9, nullptr, nullptr, "Old", "Hand", nullptr, nullptr);
    ASSERT_NE(old, nullptr);
    // The old traveller must be made the player first; otherwise there would be no player line to
    // end.
    HumanData::SetPlayerId(old->ManId());
    old->SetMoney(700);
    // With one day left, GoodBye() uses up the stay. The two assertions after it confirm that the
    // old man is in critical condition and no usable player remains.
    travelers->setLeftTravel(old, 1);
    travelers->GoodBye();
    ASSERT_TRUE(old->IsCriticalCondition());
    ASSERT_FALSE(HumanData::IsEnablePlayer());
    // The title keeps the ended player's environment before it asks for a new character.
    WorldData::PushOldPlayerEnv();
    ASSERT_TRUE(WorldData::TestOldPlayerEnv());

    object->SetActive(false);
    engine::GameObject* second = root->AddPlainPanel<CharacterCreatePanel>("CharacterCreatePanel");
    ASSERT_NE(second, nullptr);
    CharacterCreatePanel* next = second->GetComponent<CharacterCreatePanel>();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "no caution when the kingdom goes on";
    EXPECT_FALSE(next->isNewPlay());

    // Called directly, without the screens or the load request, so only the handover itself is
    // tested.
    next->gameStart();
    // Compares the save object itself: the same pointer means the kingdom was carried on and not
    // rebuilt.
    EXPECT_EQ(WorldData::SaveData(), kingdom) << "no new world";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->ManId(), old->ManId());
    EXPECT_TRUE(player->IsTraveler());
    EXPECT_FALSE(old->IsLiving()) << "the old player leaves the kingdom";
    EXPECT_EQ(player->Money(), 700) << "the new player takes over the belongings";
    // The kept environment is used up by the start, so it cannot be handed to yet another player.
    EXPECT_FALSE(WorldData::TestOldPlayerEnv());
}

// Checks one full round of the expressions, then eight random draws that may change the looks
// within their ranges but never the sex.
TEST_F(CharacterCreateTest, ExpressionsCycleAndRandomKeepsTheSex)
{
    DismissAlerts();
    const Sex sex = panel->inputSex();
    EXPECT_EQ(panel->CurrentExpression(), HumanData::Expression::Normal);
    for (const HumanData::Expression next :
         {HumanData::Expression::Positive, HumanData::Expression::Negative, HumanData::Expression::Normal}) {
        panel->ExpressionChangeButtonClick();
        EXPECT_EQ(panel->CurrentExpression(), next);
    }
    for (int i = 0; i < 8; ++i) {
        panel->RandomChangeButtonClick();
        EXPECT_EQ(panel->inputSex(), sex);
        EXPECT_GE(panel->currentHairColor(), 1);
        EXPECT_LE(panel->currentHairColor(), 8);
        EXPECT_LT(panel->currentHairStyle(), 8);
    }
}

} // namespace
} // namespace kingdom::character_create_panel_test
