// Tests of the strikers' league board: shared ranks, the rank's ordinal text, hidden slots, the match rows with a missing fighter, the loser's colour, a quiet match row and the board's pause.
#include "ui/screens/battle_events/contests/LeaguePanel.h"

#include <gtest/gtest.h>

#include "battle/LeagueData.h"
#include "battle/MatchInfo.h"
#include "battle/WinLossRecord.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::league_panel_test {
namespace {

// Opens the league board on a test UI root and compares its ranking slots and match rows with the
// world data the fixture prepared. A test that needs entrants makes them with Fighter, enters them
// through League and only then calls Open. The tests of shared ranks and of the rank's text call
// static functions and open no panel. Calendar, language and text cache are reached through static
// calls, so setup places the date and teardown puts the language back.
class LeaguePanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(17109);
        // A year after a cup year, on a morning before the first league match.
        WorldData::SaveData()->Today()->Set(GameDate(202, 1, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        // A fatal failure in SetUp keeps the test body from running, so a changed cup calendar
        // shows up here and not as puzzling league results later.
        ASSERT_FALSE(WorldData::SaveData()->Today()->IsDDCupYear());
    }
    void TearDown() override
    {
        // The ordinal test leaves Japanese selected. The language is restored first and the cache
        // cleared after it, so that later tests do not read texts kept from the other language.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        SystemTextExt::ClearCache();
        UiFixture::TearDown();
    }
    std::shared_ptr<HumanData> Fighter(const std::string& name, int wins, int losses)
    {
        auto man = testing::AddKingdomCitizen(name, 35, ProfileData::SexCode::Male);
        // The record's first value is the number of matches, derived from the other two: 5 wins
        // and 1 loss are stored as (6, 5, 1).
        HumanDataTestAccess::matchPointLocal(*man) = WinLossRecord(wins + losses, wins, losses);
        return man;
    }
    // Strikers' family heads entered in a new league, in entry order.
    void League(const std::vector<std::shared_ptr<HumanData>>& heads)
    {
        std::vector<CompanyStriker::strikerFamily> families;
        for (const auto& man : heads) {
            HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(HumanData::Group::Striker);
            families.emplace_back(man->ManId(), 0);
        }
        // Assignment replaces the whole list of entrants, so the league holds just these heads.
        // SetupLeague must follow it, or the league would be set up without them.
        WorldData::Companys()->Strikers->ListStrikerId() = families;
        WorldData::Companys()->Strikers->SetupLeague();
    }
    LeaguePanel* Open()
    {
        // Gives null both when the opener returns no object and when the object has no
        // LeaguePanel, so callers assert the result before using it.
        engine::GameObject* object = root->AddLeaguePanel();
        return object ? object->GetComponent<LeaguePanel>() : nullptr;
    }
};

TEST_F(LeaguePanelTest, EqualRecordsShareARankAndTheNextRecordTakesItsPosition)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> records;
        std::vector<int32_t> ranks;
    };
    // In the first case the second 5-1 shares rank 1 and 4-2 takes its position, 3, so rank 2 is
    // skipped. In the second case equal wins are not enough: the extra loss gives rank 2. In the
    // third, three fighters share rank 2 and the fifth gets 5, not 3.
    for (const Case& c : {Case{"5-1, 5-1, 4-2", {{5, 1}, {5, 1}, {4, 2}}, {1, 1, 3}},
                          Case{"5-1, 5-2", {{5, 1}, {5, 2}}, {1, 2}},
                          Case{"6-0, 5-1, 5-1, 5-1, 2-4", {{6, 0}, {5, 1}, {5, 1}, {5, 1}, {2, 4}}, {1, 2, 2, 2, 5}}}) {
        std::vector<std::shared_ptr<HumanData>> fighters;
        for (const auto& [w, l] : c.records) {
            fighters.push_back(Fighter("F", w, l));
        }
        EXPECT_EQ(LeaguePanel::LeagueRanks(fighters), c.ranks) << c.what;
    }
}

TEST_F(LeaguePanelTest, RanksReadWithAnEnglishOrdinalAndWithoutOneInJapanese)
{
    struct Case {
        int32_t rank;
        const char* english;
    };
    // 11 catches a suffix chosen from the last digit alone, which would read "11st"; 1000 checks
    // the separator and the suffix together.
    for (const Case& c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                          Case{1000, "1,000th"}}) {
        EXPECT_EQ(LeagueRankingCell::RankText(c.rank), c.english);
    }
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    SystemTextExt::ClearCache();
    for (int32_t rank : {1, 2, 3, 4}) {
        // The expected text comes from the language's own format with the bare number put in, so
        // an added suffix would make the two differ without the test having to spell out the
        // Japanese.
        const std::string plain = StringExt::FormatText(SystemTextExt::Text(SystemText::RankFormat), {std::to_string(rank)});
        EXPECT_EQ(LeagueRankingCell::RankText(rank), plain) << rank;
    }
}

TEST_F(LeaguePanelTest, FourFightersFillFourSlotsAndTheMatchesShowTheirFighters)
{
    std::vector<std::shared_ptr<HumanData>> heads{Fighter("Ann", 0, 0), Fighter("Bob", 0, 0), Fighter("Cid", 0, 0),
                                                  Fighter("Dan", 0, 0)};
    League(heads);
    const std::vector<MatchInfo> matches = WorldData::Companys()->Strikers->LeagueInformation();
    // An empty list would let the row loop below pass without checking a single row.
    ASSERT_FALSE(matches.empty());
    LeaguePanel* panel = Open();
    ASSERT_NE(panel, nullptr);

    for (int i = 0; i < LeaguePanel::rankingSlots; ++i) {
        LeagueRankingCell* slot = panel->RankingCell(i);
        ASSERT_NE(slot, nullptr) << i;
        // Unused slots stay in place but inactive: with four fighters, indices 0 to 3 are shown
        // and 4 and 5 are hidden.
        EXPECT_EQ(slot->GetGameObject().ActiveSelf(), i < 4) << "slot " << i + 1;
    }
    EXPECT_EQ(panel->RankingCell(0)->RankLabel()->Text(), "1st") << "no record yet: every fighter shares the first rank";
    EXPECT_EQ(panel->RankingCell(3)->RankLabel()->Text(), "1st");
    EXPECT_EQ(panel->RankingCell(0)->WinLoseLabel()->Text(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::WinLoseFormat), {"0", "0"}));

    ASSERT_EQ(panel->CellCount(), static_cast<int>(matches.size()));
    int missing = 0;
    for (int i = 0; i < panel->CellCount(); ++i) {
        const MatchInfo& match = matches[static_cast<size_t>(i)];
        // Match rows begin at the table's second child, so match 0 is child 1.
        engine::GameObject* row = panel->ScrollViewTable()->Children()[static_cast<size_t>(i) + 1];
        LeagueCell* cell = row->GetComponent<LeagueCell>();
        ASSERT_NE(cell, nullptr);
        const std::string left = match.Left() ? match.Left()->AutoNameLong().value_or("") : "None";
        EXPECT_EQ(cell->LeftFighterLabel()->Text(), left) << i;
        // Day() counts from zero and the label from one: day 0 reads "Day 1".
        EXPECT_EQ(cell->DateLabel()->Text(), "Day " + std::to_string(match.Day() + 1)) << i;
        // Adds at most one for a row, even when both of its fighters are missing.
        missing += !match.Left() || !match.Right();
        EXPECT_FALSE(cell->LeftWinMark()->ActiveSelf());
        EXPECT_FALSE(cell->RightWinMark()->ActiveSelf());
    }
    EXPECT_GT(missing, 0) << "the fifth and sixth places have no fighter";
}

TEST_F(LeaguePanelTest, TheLoserTakesTheLoseColourAndTappingAMatchDoesNothing)
{
    std::vector<std::shared_ptr<HumanData>> heads;
    for (const char* name : {"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"}) {
        heads.push_back(Fighter(name, 0, 0));
    }
    // Six heads fill the six places, so the first match has a real fighter on both sides.
    League(heads);
    // The first match's day, decided for its left fighter.
    const MatchInfo first = WorldData::Companys()->Strikers->LeagueInformation().front();
    // SetWinner is given a fighter but no match or day, and the row's today mark is checked below,
    // so the calendar has to stand on the match's day before either.
    WorldData::SaveData()->Today()->Set(GameDate(202, first.Day(), GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    ASSERT_TRUE(WorldData::Companys()->Strikers->SetWinner(first.Left()));
    LeaguePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->RankingCell(0)->Data(), first.Left().get()) << "the winner leads the board";
    EXPECT_EQ(panel->RankingCell(1)->Data(), first.Right().get()) << "the loser comes next";
    EXPECT_EQ(panel->RankingCell(1)->RankLabel()->Text(), "2nd");
    // The loser at 0-1 is second. The next fighter, at 0-0, has a different loss count and takes
    // position 3; the other three equal him and share that rank, so the last slot also reads
    // "3rd".
    for (int i = 2; i < LeaguePanel::rankingSlots; ++i) {
        EXPECT_EQ(panel->RankingCell(i)->RankLabel()->Text(), "3rd") << "0-0 after 0-1: a new rank, then shared " << i;
    }

    LeagueCell* cell = panel->ScrollViewTable()->Children()[1]->GetComponent<LeagueCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->TodayMark()->ActiveSelf());
    EXPECT_TRUE(cell->LeftWinMark()->ActiveSelf());
    EXPECT_FALSE(cell->RightWinMark()->ActiveSelf());
    EXPECT_EQ(cell->RightFighterLabel()->Color(), LeagueCell::loseColor);
    // Checking the winner as well catches a row that paints both names in the loser's colour.
    EXPECT_NE(cell->LeftFighterLabel()->Color(), LeagueCell::loseColor);

    // Created after the board has opened, so the opening sound does not count against the tap.
    testing::SoundProbe sounds;
    cell->OnClick();
    EXPECT_TRUE(sounds.Played().empty()) << "a match row makes no sound";
    EXPECT_EQ(root->PanelCount(), 1);
}

TEST_F(LeaguePanelTest, TheBoardHoldsItsPauseUntilClosedOnce)
{
    // Here the probe has to exist before Open, because the opening sound is what it counts.
    testing::SoundProbe sounds;
    LeaguePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(1);
    EXPECT_EQ(sounds.Count("se_winopen"), 1u);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_FALSE(panel->RankingCell(0)->GetGameObject().ActiveSelf()) << "no fighters entered";
    // League was not called, yet the board still lists matches; their rows must show the "None"
    // text on both sides.
    ASSERT_GT(panel->CellCount(), 0);
    for (int i = 0; i < panel->CellCount(); ++i) {
        LeagueCell* cell = panel->ScrollViewTable()->Children()[static_cast<size_t>(i) + 1]->GetComponent<LeagueCell>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->LeftFighterLabel()->Text(), SystemTextExt::Text(SystemText::None)) << i;
        EXPECT_EQ(cell->RightFighterLabel()->Text(), SystemTextExt::Text(SystemText::None)) << i;
    }
    panel->Close();
    // The second call must change nothing: the world stays unpaused and the panel count stays at
    // zero.
    panel->Close();
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_EQ(root->PanelCount(), 0);
}

} // namespace
} // namespace kingdom::league_panel_test
