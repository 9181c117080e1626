// Tests of the fishing competition's standings: ranks, names and weights with the player's row in red, the player's line and its word.
#include "ui/screens/life_town/fishing/FishingRankingListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::fishing_ranking_list_panel_test {
namespace {

// Checks the standings panel against rankings written straight into the competition. SetUp gives
// each test a new, empty competition; a test fills it through Ranking, opens the panel through the
// root as the game does, and compares the label texts with ones built from the same system texts.
// The ranking has to be filled before Open, since the cells are created while the panel opens.
class FishingRankingListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16124);
        SystemTextExt::ClearCache();
        if (!WorldData::Companys()) {
            // The competition hangs on the company, so a company is made if the small kingdom came
            // without one.
            WorldData::SetCompanys(std::make_shared<CompanyData>());
        }
        // Replaced for each test, so entries of an earlier one cannot add rows or give the player
        // a ranked catch.
        WorldData::Companys()->FishCompe = std::make_shared<FishingCompetition>();
        player = WorldData::FindHuman(HumanData::PlayerId());
        ASSERT_NE(player, nullptr);
    }
    FishingRankingListPanel* Open(const FishingCompetition::FishInfo& info)
    {
        engine::GameObject* object = root->AddFishingRankingListPanel(info);
        return object ? object->GetComponent<FishingRankingListPanel>() : nullptr;
    }
    // A reference into the competition itself: assigning to it changes what the panel will read.
    static std::vector<FishingCompetition::FishInfo>& Ranking() { return WorldData::Companys()->FishCompe->FishRanking(); }
    static FishingCompetition::FishInfo Entry(const std::shared_ptr<HumanData>& man, int32_t weight)
    {
        return FishingCompetition::FishInfo{ManID(man), weight};
    }
    // A missing label turns into a text that matches no expected one, so the check fails readably
    // instead of reading through null.
    static std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::Text(id); }
    // Built with the game's own format and words, so the expectation does not depend on their
    // wording.
    static std::string Weight(SystemText word, int32_t weight)
    {
        return StringExt::FormatText(System(SystemText::FishWaitFormat), {System(word), std::to_string(weight)});
    }

    std::shared_ptr<HumanData> player;
};

// The player stands in the middle, so a row coloured by position, such as the first or last, would
// be noticed.
TEST_F(FishingRankingListPanelTest, ThreeEntriesWithThePlayerSecondShowRanksAndARedSecondRow)
{
    auto first = testing::AddKingdomCitizen("Bert", 30, ProfileData::SexCode::Male);
    auto third = testing::AddKingdomCitizen("Cora", 25, ProfileData::SexCode::Female);
    // Listed from heaviest to lightest by hand, because the panel shows the order it is given.
    Ranking() = {Entry(first, 900), Entry(player, 700), Entry(third, 500)};

    FishingRankingListPanel* panel = Open(Entry(player, 700));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Fishing));
    ASSERT_EQ(panel->CellCount(), 3);
    const std::shared_ptr<HumanData> men[] = {first, player, third};
    const int32_t weights[] = {900, 700, 500};
    const engine::Color red = EngineUtility::MakeColor(255, 0, 0, 255);
    for (int i = 0; i < 3; ++i) {
        FishingRankingListCell* cell = panel->Cell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Text(cell->RankLabel()),
                  StringExt::FormatText(System(SystemText::RankFormat), {std::to_string(i + 1)}));
        // The cell writes an empty text for a missing name while this expects a question mark, so
        // a lost name fails instead of matching.
        EXPECT_EQ(Text(cell->NameLabel()), men[i]->FullName().value_or("?"));
        EXPECT_EQ(Text(cell->WeightLabel()), Weight(SystemText::Record, weights[i]));
        for (const engine::UILabel* label : {cell->RankLabel(), cell->NameLabel(), cell->WeightLabel()}) {
            // Checks both ways: the three labels of row 1 must be red, and those of rows 0 and 2
            // must not be.
            EXPECT_EQ(label->Color() == red, i == 1) << "row " << i;
        }
    }
    // The catch is the player's standing entry: the line tells of the new record.
    EXPECT_EQ(Text(panel->PlayerFishWaitLabel()), Weight(SystemText::FishingRankingUpdateRecord, 700));

    // Closing by the button has to lift the pause that opening put on the world.
    panel->CloseButtonClick();
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Fishing));
}

// The new competition has no entry for the player, so the catch of 320 has nothing to match and
// gets the record word, while the list has no cells.
TEST_F(FishingRankingListPanelTest, AnEmptyRankingStillShowsThePlayersLine)
{
    FishingRankingListPanel* panel = Open(Entry(player, 320));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CellCount(), 0);
    EXPECT_EQ(Text(panel->PlayerFishWaitLabel()), Weight(SystemText::Record, 320));
}

// The word is chosen by a static function, so the cases run without opening a panel.
TEST_F(FishingRankingListPanelTest, TheWordOfThePlayersLine)
{
    struct Case {
        const char* what;
        std::optional<int32_t> ranked;
        int32_t caught;
        SystemText word;
    };
    const Case cases[] = {
        {"the catch is the standing entry", 450, 450, SystemText::FishingRankingUpdateRecord},
        {"an older, heavier entry stands", 800, 450, SystemText::Record},
        {"not ranked", std::nullopt, 450, SystemText::Record},
    };
    for (const Case& c : cases) {
        // An empty case value becomes an empty entry, which stands for a player who is not in the
        // ranking; otherwise only the weight differs between the cases.
        const std::optional<FishingCompetition::FishInfo> ranked =
            c.ranked ? std::optional(Entry(player, *c.ranked)) : std::nullopt;
        EXPECT_EQ(FishingRankingListPanel::PlayerRecordWord(ranked, c.caught), System(c.word)) << c.what;
    }
}

} // namespace
} // namespace kingdom::fishing_ranking_list_panel_test
