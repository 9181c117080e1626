// Tests of the gossip board: the hero panel without a cup winner and the cup year it names, the stat titles by the holder's sex, the detail labels, the record achievements on viewing, the fish master's weight and a row's profile.
#include "ui/screens/life_town/boards/GossipMemberListPanel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/DragonDropCup.h"
#include "battle/FishingCompetition.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "people/looks/CostumeData.h"
#include "testing/HumanTestAccess.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "ui/screens/life_town/boards/GossipHeroPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::gossip_member_list_panel_test {
namespace {

using Category = GossipMemberListPanel::Category;
using SubCategory = GossipMemberListPanel::SubCategory;
using L = AnimalInfoDrawer::Label;

// Checks the gossip board's hero panel and record lists by opening them through the UI root of a
// small kingdom built anew for each test. A test first arranges world data such as a cup winner, a
// stat or a fishing ranking, then opens the panel and lets frames run before it reads labels, rows
// and achievements. The arrangement has to come first, since the panels take their holders from
// the world when they are opened. Static helpers for titles and cup years are also called
// directly, without a panel.
std::string Text(SystemText id) { return SystemTextExt::Text(id); }

const std::string HeroPath = "/UI Root/GossipHeroPanel(Clone)";

class GossipBoardTest : public testing::UiFixture {
protected:
    // The base fixture is set up before the kingdom is made, and the date is set only once the
    // world exists. The assertion on the player is fatal, so a test body does not run without one.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16106);
        SystemTextExt::ClearCache();
        // A day of the game's first year, after its start.
        WorldData::SaveData()->Today()->Set((193 * 30 + 5) * 16, 0.0f);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    // Returns null if the root adds no object or the object lacks the component, so callers assert
    // on the result before using it. The two frames pass before a test sees the rows.
    GossipMemberListPanel* OpenList(Category category)
    {
        engine::GameObject* object = root->AddGossipMemberListPanel(category);
        Frames(2);
        return object ? object->GetComponent<GossipMemberListPanel>() : nullptr;
    }
    // Asks for activity in the whole hierarchy, so a label that is itself active under a hidden
    // parent counts as not shown. A null label counts as not shown too.
    static bool Shown(const engine::UILabel* label) { return label && label->GetGameObject().ActiveInHierarchy(); }

    // Borrowed from the world data and filled by SetUp after the kingdom is made.
    HumanData* player = nullptr;
};

TEST_F(GossipBoardTest, AKingdomWithoutACupWinnerShowsNobodyWithoutDetailsOrDescription)
{
    engine::GameObject* object = root->AddGossipHeroPanel();
    ASSERT_NE(object, nullptr);
    Frames(2);
    auto* panel = object->GetComponent<GossipHeroPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Hero(), nullptr);
    ASSERT_NE(panel->NameLabel(), nullptr);
    EXPECT_EQ(panel->NameLabel()->Text(), Text(SystemText::NonePerson));
    ASSERT_NE(panel->DetailsObject(), nullptr);
    // The details object is switched off itself, which is also why the profile button under its
    // path cannot be tapped below.
    EXPECT_FALSE(panel->DetailsObject()->ActiveSelf());
    ASSERT_NE(panel->DescriptionLabel(), nullptr);
    EXPECT_EQ(panel->DescriptionLabel()->Text(), "");
    EXPECT_EQ(GossipHeroPanel::GetCategoryTitle(), Text(SystemText::Hero)) << "nobody slew the dragon";
    EXPECT_FALSE(testing::UiHelper::Tap(HeroPath + "/Info/Details/ProfileButton")) << "no profile button without a hero";
    EXPECT_EQ(panel->ChildPanel(), nullptr);
}

// The dragon cup's final of year 197 is won by a knight whose cup costume has no master row: no model
// can be made, so the hero panel drops its loading overlay and works without a portrait.
TEST_F(GossipBoardTest, ACupWinnerWhoseCostumeHasNoRowIsShownWithoutAModelAndTheBoardCloses)
{
    const std::shared_ptr<HumanData> knight = testing::AddKingdomCitizen("Kurt", 30, ProfileData::SexCode::Male);
    const std::shared_ptr<HumanData> striker = testing::AddKingdomCitizen("Sven", 30, ProfileData::SexCode::Male);
    // Dressed by the built-in costume table, as every citizen of a new world is.
    HumanDataTestAccess::costumeData(*knight) = std::make_shared<CostumeData>(0);
    // The group is stored as a single byte, hence the cast from the enum.
    HumanDataTestAccess::hcg(*knight) = static_cast<uint8_t>(HumanData::Group::Knight);
    DragonDropCup& cup = *WorldData::Companys()->DDCup;
    // The clock is moved twice: the cup is set up at the start of year 197, and the winner is
    // declared only after the date has gone on to 17 in the same year.
    WorldData::SaveData()->Today()->Set(GameDate(197, 0, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    ASSERT_TRUE(cup.Setup());
    // Must be a reference: the two finalists are written into the cup's own schedule, and a copy
    // would leave the cup without them.
    auto& final = cup.Schedules().back();
    final.left = ManID(knight);
    final.right = ManID(striker);
    WorldData::SaveData()->Today()->Set(GameDate(197, 17, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    ASSERT_TRUE(cup.SetWinner(knight));
    // These three checks pin the case under test: the knight is the hero, he wears a costume with
    // a nonzero id, and that id has no record. If a record existed, the test would no longer cover
    // the failed model.
    ASSERT_EQ(WorldData::GetGossipHero(), knight);
    ASSERT_NE(knight->ViewCostumeId(), 0u);
    ASSERT_EQ(Master::GetCostumeRecord(knight->ViewCostumeId()), nullptr);

    engine::GameObject* object = root->AddGossipHeroPanel();
    ASSERT_NE(object, nullptr);
    // Checked before any frame runs, because a single frame is enough for the overlay to go away.
    EXPECT_TRUE(root->IsNowLoadingPanel()) << "the overlay shows while the model is asked for";
    Frames(1);
    EXPECT_FALSE(root->IsNowLoadingPanel()) << "a model that cannot be made counts as loaded";
    auto* panel = object->GetComponent<GossipHeroPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->NameLabel()->Text(), "Kurt Kurts");
    ASSERT_TRUE(testing::UiHelper::Tap(HeroPath + "/CloseButton"));
    Frames(2);
    EXPECT_EQ(root->FindPanel<GossipHeroPanel>(), nullptr);
}

TEST_F(GossipBoardTest, TheHerosDescriptionNamesThisCupYearOrTheLastOneBefore)
{
    // Pairs of year and expected cup year. The values fit cups four years apart, with 193, 197 and
    // 201 naming themselves: 200 lies three years after 197 and still gives 197, and 196 gives
    // 193.
    const std::pair<int32_t, int32_t> years[] = {{197, 197}, {198, 197}, {200, 197}, {201, 201}, {193, 193}, {196, 193}};
    for (const auto& [year, cup] : years) {
        EXPECT_EQ(GossipHeroPanel::CupYear(year), cup) << year;
    }
}

TEST_F(GossipBoardTest, TheStatRecordsTakeTheHoldersSexAsSuffixAndAVacantOneTheMale)
{
    const std::shared_ptr<HumanData> woman = testing::AddKingdomCitizen("Gerda", 30, ProfileData::SexCode::Female);
    EXPECT_EQ(GossipMemberListPanel::GetSubCategoryTitle(woman.get(), SubCategory::StrengthMax),
              Text(SystemText::Power) + Text(SystemText::GossipQueen));
    EXPECT_EQ(GossipMemberListPanel::GetSubCategoryTitle(player, SubCategory::SpiritMax),
              Text(SystemText::Soul) + Text(SystemText::GossipKing));
    // Without a holder there is no sex to read, so the title falls back to the king's suffix
    // instead of failing on the null pointer.
    EXPECT_EQ(GossipMemberListPanel::GetSubCategoryTitle(nullptr, SubCategory::AgilityMax),
              Text(SystemText::Speed) + Text(SystemText::GossipKing));
    EXPECT_EQ(GossipMemberListPanel::GetSubCategoryTitle(woman.get(), SubCategory::MoneyMax), Text(SystemText::Millionaire))
        << "only the four stat records take a suffix";

    // The strongest citizen is the woman: her row reads the queen's title and shows only her strength.
    AnimalData::Param strong{};
    strong.Now = 200;
    // Set before the list opens, so that the strength row made then finds her as the holder.
    AnimalDataTestAccess::SetParam(*woman, AnimalData::ParamCode::Strength, strong);
    GossipMemberListPanel* panel = OpenList(Category::RecordOfPeople);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CellCount(), 4);
    // Rows follow the category's order of records, with strength at index 1. The check of the
    // sub-category below guards this index against a change of order.
    GossipMemberListCell* strength = panel->Cell(1);
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->GetSubCategory(), SubCategory::StrengthMax);
    EXPECT_EQ(strength->GetHumanData(), woman.get());
    ASSERT_NE(strength->SubCategoryLabel(), nullptr);
    EXPECT_EQ(strength->SubCategoryLabel()->Text(), Text(SystemText::Power) + Text(SystemText::GossipQueen));
    AnimalInfoDrawer* drawer = strength->InfoDrawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(Shown(drawer->GetLabel(L::StrengthLabel)));
    // The row keeps one stat label and hides those of the other records, although all of them
    // belong to the same drawer.
    for (L hidden : {L::AgilityLabel, L::SpiritLabel, L::TotalValue3SLabel, L::MoneyLabel, L::BrokenHeartLabel, L::SexDetailsLabel}) {
        EXPECT_FALSE(Shown(drawer->GetLabel(hidden))) << static_cast<int>(hidden);
    }
}

TEST_F(GossipBoardTest, ViewingTheKingdomsRecordsCompletesThePlayersLongevityAndAVacantRecordNamesNobody)
{
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    ASSERT_NE(achievement, nullptr);
    // Establishes that the achievement is still open, so its completion further down can only come
    // from opening the list.
    ASSERT_FALSE(achievement->IsCompleted(AchievementData::Kind::Longevity));
    GossipMemberListPanel* panel = OpenList(Category::RecordOfKingdom);
    ASSERT_NE(panel, nullptr);
    // The oldest citizen is row 0 and the heartbreak record row 1; the third row is only counted
    // here.
    ASSERT_EQ(panel->CellCount(), 3);
    EXPECT_EQ(panel->CategoryLabel()->Text(), Text(SystemText::RecordOfKingdom));
    GossipMemberListCell* oldest = panel->Cell(0);
    ASSERT_NE(oldest, nullptr);
    ASSERT_EQ(oldest->GetHumanData(), player) << "the player is the only adult";
    EXPECT_TRUE(achievement->IsCompleted(AchievementData::Kind::Longevity)) << "merely viewing the list completes it";
    EXPECT_TRUE(Shown(oldest->InfoDrawer()->GetLabel(L::SexDetailsLabel)));
    EXPECT_TRUE(oldest->ExistOnlyObject()->ActiveSelf());
    GossipMemberListCell* heartbreak = panel->Cell(1);
    ASSERT_NE(heartbreak, nullptr);
    ASSERT_EQ(heartbreak->GetHumanData(), nullptr) << "nobody's heart was broken yet";
    // The object for existing holders is off while the name label below is still visible in the
    // hierarchy, so that label must not be placed under this object.
    EXPECT_FALSE(heartbreak->ExistOnlyObject()->ActiveSelf());
    EXPECT_TRUE(Shown(heartbreak->InfoDrawer()->GetLabel(L::NameLabel)));
    EXPECT_EQ(heartbreak->InfoDrawer()->GetLabel(L::NameLabel)->Text(), Text(SystemText::NonePerson));
    // A vacant record completes nothing: viewing the heartbreak row leaves its achievement open,
    // unlike the longevity row that the player holds.
    EXPECT_FALSE(achievement->IsCompleted(AchievementData::Kind::LostLove));
    // The path is taken from the live object, so the tap does not depend on the name the panel got
    // when it was created.
    EXPECT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(panel->GetGameObject()) + "/CloseButton"));
    Frames(2);
    EXPECT_EQ(root->FindPanel<GossipMemberListPanel>(), nullptr) << "the footer closes the list";
}

TEST_F(GossipBoardTest, TheFishMastersRowShowsTheRankedWeightAndATapOpensTheHoldersProfile)
{
    // A fresh competition with a single ranked catch replaces the world's own before the list
    // opens, which makes the player the one possible fish master.
    auto compe = std::make_shared<FishingCompetition>();
    FishingCompetition::FishInfo catchOf;
    catchOf.who = ManID(player->ManId());
    catchOf.weight = 1200;
    compe->FishRanking().push_back(catchOf);
    WorldData::Companys()->FishCompe = compe;
    GossipMemberListPanel* panel = OpenList(Category::FishMaster);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CellCount(), 1);
    GossipMemberListCell* cell = panel->Cell(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->GetHumanData(), player);
    ASSERT_TRUE(Shown(cell->FishWeight()));
    // Looks for the digits anywhere, so the text around the weight may vary.
    EXPECT_NE(cell->FishWeight()->Text().find("1200"), std::string::npos) << cell->FishWeight()->Text();
    // A reverse search limited to position 0 is a test for a prefix: the text has to begin with
    // the word for a record, and finding it later does not count.
    EXPECT_EQ(cell->FishWeight()->Text().rfind(Text(SystemText::Record), 0), 0u) << cell->FishWeight()->Text();

    // Calls the row's handler directly instead of tapping through the UI, so this covers what the
    // click does and not whether the row can be hit.
    cell->OnClick();
    Frames(2);
    ASSERT_NE(panel->ChildPanel(), nullptr) << "the holder's profile opens as the child panel";
    // Only the start of the name is compared, as an instance can carry a suffix such as the
    // "(Clone)" in the hero panel's path.
    EXPECT_EQ(panel->ChildPanel()->Name().rfind("ProfilePanel", 0), 0u) << panel->ChildPanel()->Name();
}

TEST_F(GossipBoardTest, AnUnknownCategoryListsNothingAndTheMenuTitlesAreTheCategories)
{
    // The value 9 names no category. The panel still opens, with no rows, and can be closed like
    // the others.
    GossipMemberListPanel* panel = OpenList(static_cast<Category>(9));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CellCount(), 0);
    EXPECT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(panel->GetGameObject()) + "/CloseButton"));
    Frames(2);
    EXPECT_EQ(root->FindPanel<GossipMemberListPanel>(), nullptr) << "the footer closes the list";
    // An unknown category gives no value at all, which differs from an empty title.
    EXPECT_FALSE(GossipMemberListPanel::GetCategoryTitle(static_cast<Category>(9)).has_value());
    EXPECT_EQ(GossipMemberListPanel::GetCategoryTitle(Category::Voskcon), Text(SystemText::VoskChild));
}

} // namespace
} // namespace kingdom::gossip_member_list_panel_test
