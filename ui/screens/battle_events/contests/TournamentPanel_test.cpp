// Tests of the tournament bracket: the stand-in for a gone entrant, the winners' lines and the champion's, match days, empty and winners' cells, the dragon cup's seeded places and the ranking pause.
#include "ui/screens/battle_events/contests/TournamentPanel.h"

#include <gtest/gtest.h>

#include "battle/DragonDropCup.h"
#include "battle/TournamentData.h"
#include "battle/WinLossRecord.h"
#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::tournament_panel_test {
namespace {

using Index = TournamentData::Index;

class TournamentPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(17108);
        // The tests index fighters up to 5, so fewer than six would read past the end of the
        // vector.
        for (int i = 0; i < 6; ++i) {
            fighters.push_back(testing::AddKingdomCitizen("Knight" + std::to_string(i), 30, ProfileData::SexCode::Male));
        }
    }
    // Overwrites all three ids of the match; a null person clears the id, so nothing the kingdom
    // had scheduled there remains.
    static void Fill(TournamentData::tournamentSchedule& match, const std::shared_ptr<HumanData>& left,
                     const std::shared_ptr<HumanData>& right, const std::shared_ptr<HumanData>& win)
    {
        auto id = [](const std::shared_ptr<HumanData>& man) {
            return man ? std::optional<ManID>(ManID(man->ManId())) : std::nullopt;
        };
        match.left = id(left);
        match.right = id(right);
        match.win = id(win);
    }
    // Returns a reference into the live schedule, so what a test writes is what the panel later
    // reads. When no match has the index, the failure is recorded and the first match returned
    // just to have something to refer to, which needs a non-empty schedule.
    TournamentData::tournamentSchedule& Match(Index index)
    {
        TournamentData* bracket = WorldData::Companys()->Knights->getTournamentData(CompanyKnight::Category::Chivalric);
        for (auto& match : bracket->Schedules()) {
            if (match.CurrentGame() == index) {
                return match;
            }
        }
        ADD_FAILURE() << "no match " << static_cast<int>(index);
        return bracket->Schedules().front();
    }
    // Gives null when no object was created or it carries no TournamentPanel, hence the ASSERT_NE
    // after each call.
    TournamentPanel* Open(TournamentPanel::Mode mode)
    {
        engine::GameObject* object = root->AddTournamentPanel(mode);
        return object ? object->GetComponent<TournamentPanel>() : nullptr;
    }
    static TournamentCell* Cell(TournamentPanel* panel, const std::string& name)
    {
        engine::GameObject* o = panel->Cells() ? panel->Cells()->FindChildByName(name) : nullptr;
        return o ? o->GetComponent<TournamentCell>() : nullptr;
    }
    // Null at any missing step: no lines group, no such match, no such side or no sprite on it.
    static engine::UISprite* LineSide(TournamentPanel* panel, const std::string& match, const std::string& side)
    {
        engine::GameObject* line = panel->Lines() ? panel->Lines()->FindChildByName(match) : nullptr;
        engine::GameObject* o = line ? line->FindChildByName(side) : nullptr;
        return o ? o->GetComponent<engine::UISprite>() : nullptr;
    }
    static std::string Name(const std::shared_ptr<HumanData>& man) { return man->AutoNameLong().value_or("?"); }

    std::vector<std::shared_ptr<HumanData>> fighters;
};

TEST_F(TournamentPanelTest, AGoneLeftEntrantIsShownAsTheWinnerWhenTheRightOneLost)
{
    Fill(Match(Index::FirstMatch1), nullptr, fighters[1], fighters[0]);
    // Fill can only write ids of people it is given, so the dangling id is set by hand, and after
    // Fill, which would otherwise clear it.
    Match(Index::FirstMatch1).left = ManID(999999); // an entrant who no longer exists
    TournamentPanel* panel = Open(TournamentPanel::Mode::KnightsChivalric);
    ASSERT_NE(panel, nullptr);

    TournamentCell* left = Cell(panel, "FirstMatch1Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Data(), fighters[0].get());
    EXPECT_EQ(left->Label()->Text(), Name(fighters[0]));
    EXPECT_EQ(Cell(panel, "FirstMatch1Right")->Data(), fighters[1].get());

    engine::UISprite* won = LineSide(panel, "FirstMatch1", "Left");
    engine::UISprite* lost = LineSide(panel, "FirstMatch1", "Right");
    ASSERT_NE(won, nullptr);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(won->Color(), TournamentPanel::winLineColor);
    // The panel adds one to the sprite's own depth, so this equality also relies on both sides
    // having the same depth in the template.
    EXPECT_EQ(won->Depth(), lost->Depth() + 1) << "the winner's line is drawn one step higher";
    EXPECT_NE(lost->Color(), TournamentPanel::winLineColor);
}

TEST_F(TournamentPanelTest, TheRescueRuleOnlyStandsInForAMissingEntrantWhoseOpponentLost)
{
    const auto& a = fighters[0];
    const auto& b = fighters[1];
    EXPECT_EQ(TournamentPanel::rescue4031(nullptr, b, a), a);
    EXPECT_EQ(TournamentPanel::rescue4031(nullptr, b, b), nullptr) << "the opponent won: nobody stands in";
    EXPECT_EQ(TournamentPanel::rescue4031(nullptr, b, nullptr), nullptr) << "no winner yet";
    EXPECT_EQ(TournamentPanel::rescue4031(nullptr, nullptr, a), nullptr) << "no opponent";
    EXPECT_EQ(TournamentPanel::rescue4031(b, a, a), b) << "a present entrant is kept";
}

TEST_F(TournamentPanelTest, AnUnfoughtMatchColoursNothingAndShowsItsDay)
{
    Fill(Match(Index::FirstMatch2), fighters[2], fighters[3], nullptr);
    // The final is filled without a winner too, so that the check on the champion's line below
    // doesn't depend on what the kingdom generated.
    Fill(Match(Index::FinalMatch), fighters[2], fighters[3], nullptr);
    TournamentPanel* panel = Open(TournamentPanel::Mode::KnightsChivalric);
    ASSERT_NE(panel, nullptr);
    for (const char* side : {"Left", "Right"}) {
        EXPECT_NE(LineSide(panel, "FirstMatch2", side)->Color(), TournamentPanel::winLineColor) << side;
    }
    engine::GameObject* date = panel->Dates()->FindChildByName("FirstMatch2");
    ASSERT_NE(date, nullptr);
    // The day is read from the schedule rather than fixed, as the kingdom decides it; a stored 0
    // must read "Day 1".
    const int day = Match(Index::FirstMatch2).Day();
    EXPECT_EQ(date->GetComponent<engine::UILabel>()->Text(), "Day " + std::to_string(day + 1));
    engine::GameObject* champion = panel->Lines()->FindChildByName("Champion");
    EXPECT_NE(champion->GetComponent<engine::UISprite>()->Color(), TournamentPanel::winLineColor);
}

TEST_F(TournamentPanelTest, TheFinalsWinnerColoursTheChampionLine)
{
    // The right entrant wins here, which exercises the branch where the left one isn't the winner.
    Fill(Match(Index::FinalMatch), fighters[2], fighters[3], fighters[3]);
    TournamentPanel* panel = Open(TournamentPanel::Mode::KnightsChivalric);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LineSide(panel, "FinalMatch", "Right")->Color(), TournamentPanel::winLineColor);
    EXPECT_EQ(panel->Lines()->FindChildByName("Champion")->GetComponent<engine::UISprite>()->Color(),
              TournamentPanel::winLineColor);
}

TEST_F(TournamentPanelTest, AnEmptyPlaceIsADisabledButtonAndAWinnerTakesTheRedName)
{
    Fill(Match(Index::FirstMatch3), nullptr, fighters[4], nullptr);
    // The match record is optional and must be created before the next line dereferences it. The
    // FirstWin result is what makes this fighter count as a match winner for the cell.
    HumanDataTestAccess::matchPointLocal(*fighters[4]).emplace();
    HumanDataTestAccess::matchPointLocal(*fighters[4])->SetResult(WinLossRecord::ResultCode::FirstWin);
    TournamentPanel* panel = Open(TournamentPanel::Mode::KnightsChivalric);
    ASSERT_NE(panel, nullptr);

    TournamentCell* empty = Cell(panel, "FirstMatch3Left");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Data(), nullptr);
    EXPECT_EQ(empty->Label()->Text(), "");
    EXPECT_FALSE(empty->Button()->IsEnabled());

    TournamentCell* winner = Cell(panel, "FirstMatch3Right");
    // Contrast to the empty place of the same match: an entrant leaves the button enabled.
    EXPECT_TRUE(winner->Button()->IsEnabled());
    EXPECT_EQ(winner->GetGameObject().GetComponent<engine::UISprite>()->SpriteName(), "button_name_red");
    // A cell from a match this test leaves alone shows that the red name isn't given to everyone.
    EXPECT_NE(Cell(panel, "FirstMatch1Left")->GetGameObject().GetComponent<engine::UISprite>()->SpriteName(),
              "button_name_red");
}

TEST_F(TournamentPanelTest, TheDragonCupsSecondRoundFillsOnlyItsRightPlace)
{
    DragonDropCup* cup = WorldData::Companys()->DDCup.get();
    ASSERT_NE(cup, nullptr);
    // Both places are filled on purpose: fighter 5 on the right must appear, fighter 0 on the left
    // must not. If the index were missing from the schedule, the check on the right cell would
    // fail.
    for (auto& match : cup->Schedules()) {
        if (match.curGame == DragonDropCup::Index::SecondMatch1) {
            match.left = ManID(fighters[0]->ManId());
            match.right = ManID(fighters[5]->ManId());
        }
    }
    TournamentPanel* panel = Open(TournamentPanel::Mode::DDCup);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Cell(panel, "SecondMatch1Right")->Data(), fighters[5].get());
    // Every direct child is searched, not just "SecondMatch1Left", so the left fighter can't turn
    // up under another name unnoticed. Children without a TournamentCell pass, since the null test
    // comes first.
    for (engine::GameObject* child : panel->Cells()->Children()) {
        const TournamentCell* cell = child->GetComponent<TournamentCell>();
        EXPECT_FALSE(cell && cell->Data() == fighters[0].get())
            << child->Name() << ": the left fighter of a second-round match comes through the first round";
    }
}

TEST_F(TournamentPanelTest, EachModeTakesItsTitleAndThePauseLastsUntilTheClose)
{
    testing::SoundProbe sounds;
    struct Case {
        TournamentPanel::Mode mode;
        SystemText title;
    };
    for (const Case& c : {Case{TournamentPanel::Mode::KnightsChivalric, SystemText::KnightsChivalricTournament},
                          Case{TournamentPanel::Mode::KnightsChoose, SystemText::KnightsChooseTournament},
                          Case{TournamentPanel::Mode::DDCup, SystemText::DDCupTournament}}) {
        // The probe lives through all three modes and its count adds up, so each round compares
        // with the count just before its own opening: 0 to 1, then 1 to 2, then 2 to 3 if nothing
        // else plays the sound.
        const size_t opened = sounds.Count("se_winopen");
        TournamentPanel* panel = Open(c.mode);
        ASSERT_NE(panel, nullptr);
        // The sound is played in Start and not in Initialize, so a frame is run before counting.
        Frames(1);
        EXPECT_EQ(sounds.Count("se_winopen"), opened + 1) << "the bracket appears with its sound";
        engine::GameObject* title = panel->CommonParts()->FindChildByName("TitleLabel");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetComponent<engine::UILabel>()->Text(), SystemTextExt::Text(c.title));
        EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Ranking));
        panel->Close();
        // The second call must do nothing, which the isClosed check ensures. The next round then
        // starts with no panel open and the world running, as the two lines below confirm.
        panel->Close();
        EXPECT_FALSE(WorldData::IsPauseWorld());
        EXPECT_EQ(root->PanelCount(), 0);
    }
}

} // namespace
} // namespace kingdom::tournament_panel_test
