// Tests of the profile screen: who opens which layout, its texts, which buttons it shows, its pause, the one refresh after a screen above, and the return of lent costumes.
#include "ui/screens/characters/profile/ProfilePanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "people/looks/CostumeData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/Loan.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom::profile_panel_test {
namespace {

// Opens profiles through the UI root in a small generated kingdom, then checks what the panel
// shows: label texts, button states, the profile pause and the refresh count. The fixture adds two
// wearable items and takes the player from the world, Open wraps the root's call, and the small
// text helpers turn labels and system texts into comparable strings. World and master data are
// static, so people, marriages and items made in one step are still there for the next step of the
// same test. Each test closes the panels it opened, and the alert tests dismiss their alerts
// before that.
constexpr uint32_t Glasses = 7813;
constexpr uint32_t Hat = 7814;

using L = ProfilePanel::Label;

class ProfilePanelTest : public testing::UiFixture {
protected:
    // The item rows point at the accessory rows through effect_value: item 7813 names accessory
    // 7911 (Glass) and item 7814 names 7912 (Head). Both kinds are added after Master::Initialize,
    // on top of the tables it sets up.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18120);
        Master::Initialize();
        testing::AddAccessoryRow(7911, "Glass");
        testing::AddAccessoryRow(7912, "Head");
        testing::AddBagItemRow(Glasses, {{"type", "Accessory"}, {"name", "Glasses"}, {"effect_value", "7911"}});
        testing::AddBagItemRow(Hat, {{"type", "Accessory"}, {"name", "Hat"}, {"effect_value", "7912"}});
        player = WorldData::PlayerData();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use player
        // without checking it again.
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        // The rows added in SetUp went into static tables that outlive this fixture, so the tables
        // are initialised again before the next test.
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Opens on tab 0 without a family tree delegate. The result is null when the root refuses to
    // make a panel, so callers assert on it before use.
    ProfilePanel* Open(AnimalData* who, AbstractPanel::CloseDelegate closed = nullptr)
    {
        engine::GameObject* object = root->AddProfilePanel(who, std::move(closed), nullptr, 0);
        // No model arrives without bundles: the loading overlay would hold every tap back.
        root->RemoveNowLoadingPanel();
        return object ? object->GetComponent<ProfilePanel>() : nullptr;
    }
    // A label that cannot be found reads as "<unbound>" and not as "". A test that expects an
    // empty text therefore also proves that the layout really has the label.
    static std::string Text(const ProfilePanel& panel, L which)
    {
        engine::UILabel* label = panel.GetLabel(which);
        return label ? label->Text() : "<unbound>";
    }
    static std::string T(SystemText id) { return SystemTextExt::Text(id); }
    // A marriage is recorded in three places: the family itself, the family id in both profiles,
    // and the world's family list. All three are written here so that a lookup from a person or
    // from the list finds the same family. The returned pointer lets a caller add children.
    std::shared_ptr<FamilyData> Marry(HumanData& man, HumanData& wife)
    {
        auto family = FamilyData::CreateMarried("Weds", AreaName::area_castletown_1_1_1F, man.ManId(), wife.ManId(),
                                                WorldData::SaveData()->Today().get());
        man.Profile()->SetMarriage(family->FamilyId());
        wife.Profile()->SetMarriage(family->FamilyId());
        WorldData::ListFamilys().push_back(family);
        return family;
    }

    HumanData* player = nullptr;
};

TEST_F(ProfilePanelTest, TheTextsOfMatchesTalentsAndTheMissingLover)
{
    auto man = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    // Three wins and one loss give two different numbers, so swapped counts would show up as "1W
    // 3L".
    for (int i = 0; i < 3; ++i) {
        man->IncWin();
    }
    man->IncLose();
    ProfilePanel* panel = Open(man.get());
    ASSERT_NE(panel, nullptr);
    const std::string record = "3" + T(SystemText::Win) + "1" + T(SystemText::Lose);
    // Pins the actual wording, because the record above is built from the same system texts the
    // panel uses. The match also shows that the win text carries its own trailing space.
    EXPECT_EQ(record, "3W 1L");
    struct Case {
        std::string got;
        std::string want;
    };
    // The year and total labels expect the same record, since the man's only matches are the four
    // counted above. The lover's title stays even without a lover, and only the name reads None.
    // In the talent arrays the position picks the word: true at 0 and 4 gives "Agility,Luck", and
    // true at 5 gives "Farming".
    const Case cases[] = {
        {Text(*panel, L::MatchPointLocalLabel), StringExt::FormatText(T(SystemText::YearMatchLabelFormat), {record})},
        {Text(*panel, L::MatchPointTotalLabel), StringExt::FormatText(T(SystemText::TotalMatchLabelFormat), {record})},
        {Text(*panel, L::LoversTitleLabel), T(SystemText::FriendRankFreshLover)},
        {Text(*panel, L::LoversNameLabel), T(SystemText::None)},
        {Text(*panel, L::RepresentativeFightLabel), T(SystemText::RepresentativeFightNone)},
        {Text(*panel, L::StatusTiredLabel), ""},
        {ProfilePanel::TalentsText({}), T(SystemText::None)},
        {ProfilePanel::TalentsText({true, false, false, false, true, false}), "Agility,Luck"},
        {ProfilePanel::TalentsText({false, false, false, false, false, true}), "Farming"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
    panel->Close();
}

TEST_F(ProfilePanelTest, AStewardOpensNothingAndAnImuItsOwnLayoutWithEmptyTexts)
{
    auto steward = AnimalData::Create<StewardData>(WorldData::SaveData()->Today().get());
    EXPECT_EQ(root->AddProfilePanel(steward.get(), nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(root->AddProfilePanel(nullptr, nullptr, nullptr, 0), nullptr);
    // Checks that the two refused calls left no panel behind, which the null results alone would
    // not show.
    EXPECT_EQ(root->PanelCount(), 0);

    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(imu);
    engine::GameObject* object = root->AddProfilePanel(imu.get(), nullptr, nullptr, 0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "AnimalProfilePanel(Clone)");
    ProfilePanel* panel = object->GetComponent<ProfilePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Profile(), nullptr);
    EXPECT_EQ(Text(*panel, L::LoversTitleLabel), T(SystemText::FriendRankFreshLover));
    EXPECT_EQ(Text(*panel, L::LoversNameLabel), T(SystemText::None));
    for (L empty : {L::RepresentativeFightLabel, L::RepresentativeOtherLabel, L::MatchPointLocalLabel, L::StatusDateLabel,
                    L::TalentsLabel, L::PetLabel}) {
        // The label's number is streamed because a scoped enum does not print by itself, and the
        // loop would otherwise not tell which label failed.
        EXPECT_EQ(Text(*panel, empty), "") << static_cast<int>(empty);
    }
    EXPECT_EQ(panel->FamilyTreeButton(), nullptr) << "the Imu layout has none";
    ASSERT_NE(panel->EnchantButton(), nullptr);
    ASSERT_NE(panel->EnchantButton()->Button(), nullptr);
    EXPECT_FALSE(panel->EnchantButton()->Button()->IsEnabled());
    panel->Close();
}

// The cases share one kingdom and must run in this order: the third marries the player, who has to
// be unmarried for the first. Each person comes from a function called inside the loop, so that
// the wedding does not happen while the table is being built.
TEST_F(ProfilePanelTest, TheFamilyTreeButtonAndTheReturnButtonFollowWhoIsShown)
{
    auto other = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    struct Case {
        const char* what;
        std::function<AnimalData*()> make;
        bool treeButton;
        bool returnShown;
    };
    const Case cases[] = {
        {"a first-generation unmarried player", [&]() -> AnimalData* { return player; }, false, false},
        {"another citizen", [&]() -> AnimalData* { return other.get(); }, true, true},
        {"a married player", [&]() -> AnimalData* {
             auto wife = testing::AddKingdomCitizen("Ida", 20, ProfileData::SexCode::Female);
             Marry(*player, *wife);
             return player;
         }, true, false},
    };
    for (const Case& c : cases) {
        AnimalData* who = c.make();
        ProfilePanel* panel = Open(who);
        ASSERT_NE(panel, nullptr) << c.what;
        ASSERT_NE(panel->FamilyTreeButton(), nullptr);
        EXPECT_EQ(panel->FamilyTreeButton()->ActiveSelf(), c.treeButton) << c.what;
        FooterButton* giveBack = panel->CostumeReturnButton();
        ASSERT_NE(giveBack, nullptr);
        EXPECT_EQ(giveBack->GetGameObject().ActiveSelf(), c.returnShown) << c.what;
        if (c.returnShown) {
            // For another citizen the return button is visible but disabled while nothing is lent;
            // for the player it is hidden altogether.
            EXPECT_FALSE(giveBack->Button()->IsEnabled()) << c.what << ": nothing lent";
        }
        panel->Close();
    }

    // A player born into a household of two parents has the button too.
    testing::StartEmptyKingdom(18121);
    // The fixture's player was taken from the kingdom before this one, so from here on the test
    // uses only people it creates itself.
    auto father = testing::AddKingdomCitizen("Abe", 50, ProfileData::SexCode::Male);
    auto mother = testing::AddKingdomCitizen("Bea", 48, ProfileData::SexCode::Female);
    auto family = Marry(*father, *mother);
    // The link is made from both sides: the son is created with the family's id, and the family
    // lists him as a child. He is unmarried, so his parents are what sets him apart from the first
    // case, where the button is hidden.
    auto son = testing::AddKingdomCitizen("Cy", 20, ProfileData::SexCode::Male, family->FamilyId());
    ASSERT_TRUE(family->AddChild(son->ManId()));
    HumanData::SetPlayerId(son->ManId());
    ProfilePanel* panel = Open(son.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->FamilyTreeButton()->ActiveSelf()) << "a player with parents";
    panel->Close();
}

// The pause belongs to the panel that set it. The second panel finds it already set and holds
// nothing, so closing it first must leave the pause in place until the first one closes.
TEST_F(ProfilePanelTest, ASecondProfileNeitherSetsNorClearsTheProfilePause)
{
    auto other = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    ProfilePanel* first = Open(player);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(WorldData::IsProfile());
    EXPECT_TRUE(first->IsPauseStart());
    ProfilePanel* second = Open(other.get());
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsPauseStart());
    second->Close();
    EXPECT_TRUE(WorldData::IsProfile()) << "the first profile still holds it";
    first->Close();
    EXPECT_FALSE(WorldData::IsProfile());
}

TEST_F(ProfilePanelTest, AnAlertOpenedAndClosedAboveGivesExactlyOneFullRefresh)
{
    ProfilePanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    Frames(3);
    // Opening must not count as a refresh, so the count is still 0 after a few frames and the
    // later 1 can only come from the alert.
    EXPECT_EQ(panel->FullRefreshCount(), 0);
    engine::GameObject* alert = root->AddAlertPanel(
        AbstractRoot::AlertType::Normal, "above",
        AlertPanel::ButtonParam("OK", std::function<void()>([] {}), true, AtlasImage::button_foot_green, false, true),
        std::nullopt, false);
    ASSERT_NE(alert, nullptr);
    Frames(3);
    EXPECT_EQ(panel->FullRefreshCount(), 0) << "nothing while the alert covers the profile";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    // Several frames run after the alert is gone, so a panel that refreshed on every frame would
    // be caught by the exact count of 1.
    Frames(5);
    EXPECT_EQ(panel->FullRefreshCount(), 1);
    panel->Close();
}

TEST_F(ProfilePanelTest, ReturningLentGlassesFromACitizenWhoKeepsItsOwnHatReadsAsAllReturned)
{
    auto man = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
    player->AddItem(Glasses, 1);
    // The glasses are put on with the player as giver and then flagged as given, which makes them
    // a loan. The hat goes on through the overload without a giver, from the man's own items. Only
    // the glasses should come back.
    ASSERT_TRUE(man->SetAccessory(player, AccessoryType::Glass, Glasses, false));
    man->SetIsGaveGlass(true);
    man->AddItem(Hat, 1);
    ASSERT_TRUE(man->SetAccessory(AccessoryType::Head, Hat, false));

    ProfilePanel* panel = Open(man.get());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->CostumeReturnButton()->Button()->IsEnabled()) << "the glasses are lent";
    panel->costumeReturn();
    AlertPanel* ask = testing::UiHelper::TopAlert();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->MessageLabelWidget()->PlainText(), T(SystemText::AllRentalCostumeReturnConfirmation));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    // The answer replaces the question with a result alert; a frame passes before the top alert is
    // read again.
    Frames(1);
    AlertPanel* result = testing::UiHelper::TopAlert();
    ASSERT_NE(result, nullptr);
    // The hat he still wears must not make the result read as a partial return.
    EXPECT_EQ(result->MessageLabelWidget()->PlainText(), T(SystemText::AllRentalCostumeReturnResult));
    EXPECT_EQ(player->CountItem(Glasses), 1);
    EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Head), Hat) << "its own hat stays on";
    // The same open panel has to notice that nothing is lent any more, without being reopened.
    EXPECT_FALSE(panel->CostumeReturnButton()->Button()->IsEnabled());
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    panel->Close();
}

} // namespace
} // namespace kingdom::profile_panel_test
