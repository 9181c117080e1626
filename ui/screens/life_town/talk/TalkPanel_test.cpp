// Tests of the conversation screen: the turns over a small table of lines, the log and its order, the choice slide, the closing work, the opening repair, the watch, the side controls, the root's opener and its hiding of the talk.
#include "ui/screens/life_town/talk/TalkPanel.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/actors/Human.h"
#include "master/Master.h"
#include "master/MasterCostume.h"
#include "master/MasterQuest.h"
#include "people/kinds/DragonData.h"
#include "people/looks/CostumeData.h"
#include "testing/HumanTestAccess.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "society/FriendInfo.h"
#include "talk/TalkData.h"
#include "testing/HudPlatesFixture.h"
#include "testing/MasterRows.h"
#include "app/UiHelper.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/life_town/talk/TalkButtonChoice.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::talk_panel_test {
namespace {

using Cond = TalkPanel::talkPanelCondition;
using Side = TalkPanel::TalkSide;

// One row of the small talk table. The answers are the ids that may follow this line; an empty
// list means the next turn finds nothing to say and the talk ends.
struct Line {
    int32_t id;
    std::vector<int32_t> answers;
    std::string text;
    std::string title;
    int32_t effect = 0;
};

// A citizen's actor that notes the postures it is put into.
class PostureSpy : public Human {
public:
    // Counts the call and passes it on, so the actor still behaves as a normal citizen. The other
    // overrides work the same way.
    void SitDown() override
    {
        ++sits;
        Human::SitDown();
    }
    void Sleep() override
    {
        ++sleeps;
        Human::Sleep();
    }
    void SetSwimming(bool swimming) override
    {
        lastSwimming = swimming;
        Human::SetSwimming(swimming);
    }
    int sits = 0;
    int sleeps = 0;
    // Empty until the first call, which tells "never set" apart from "set to false".
    std::optional<bool> lastSwimming;
};

// Opens talks through the area root, as the game does, between the fixture's player and one
// citizen. Each test first installs its own table of lines, because opening a talk picks the
// openers at once.
class TalkPanelTest : public testing::HudPlatesFixture {
protected:
    void SetUp() override
    {
        HudPlatesFixture::SetUp();
        // Both talkers need an actor in the world: the opener refuses a being that is not in view.
        Show(*player);
        partner = Citizen("Bea");
        Show(*partner, {1, 0, 0});
        // Achievements count from the kingdom's first day on.
        WorldData::SaveData()->Today()->Set(GameDate::beginDateValue + 16, 0);
        Frames(1);
    }
    // Installs the lines (ids from 1) with the openers of a talk.
    static void Table(const std::vector<Line>& lines, std::vector<int32_t> openers)
    {
        // Rows are found by id, so the table needs one more row than the highest id. Ids 1 and 2
        // give three rows, with row 0 left at its default, as is any gap between ids.
        int32_t top = 0;
        for (const Line& l : lines) {
            top = std::max(top, l.id);
        }
        std::vector<TalkData::msgData> rows(static_cast<size_t>(top) + 1);
        for (const Line& l : lines) {
            std::string answers;
            for (int32_t a : l.answers) {
                // Joins the ids with commas: {2, 3} becomes "2, 3", and no answers leaves the
                // braces empty.
                answers += (answers.empty() ? "" : ", ") + std::to_string(a);
            }
            // The row goes through the real parser in its text form. Text and title are put
            // between the quotes unescaped, so test lines should hold no double quotes.
            rows[static_cast<size_t>(l.id)] = TalkData::msgData::Parse(
                "{ " + std::to_string(l.id) + ", 1, { }, { " + answers + " }, 1, \"\", 0, " + std::to_string(l.effect) +
                ", 0, \"" + l.text + "\", \"" + l.title + "\" },");
        }
        TalkData::SetTables(std::move(rows), std::move(openers), {});
    }
    // Returns null when the opener refuses and no talk is open. If a talk is already open it
    // returns that one, so a test of a refusal must compare pointers. The first argument speaks
    // first.
    TalkPanel* Open(AnimalData* right, AnimalData* left)
    {
        area->AddTalkPanel(right, left);
        return area->GetTalkPanel();
    }
    // The indexes in stored order, which is newest first.
    static std::vector<int32_t> Indexes(const TalkPanel& talk)
    {
        std::vector<int32_t> out;
        for (const TalkHistory& h : talk.TalkHistoryList()) {
            out.push_back(h.Index);
        }
        return out;
    }
    static int ShownButtons(const TalkPanel& talk)
    {
        int n = 0;
        for (int i = 0; i < TalkPanel::choiceMax; ++i) {
            TalkButtonChoice* b = talk.ChoiceButton(i);
            // A missing button counts as hidden.
            n += b && b->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<HumanData> partner;
};

TEST_F(TalkPanelTest, ThePlayerWithOneOpenerSpeaksItAtOnceWithoutChoices)
{
    Table({{1, {2}, "Hello there.", ""}, {2, {}, "Hi.", ""}}, {1});
    TalkPanel* talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->talkCondition(), Cond::AnswerNPC);
    ASSERT_EQ(talk->TalkHistoryList().size(), 1u);
    EXPECT_EQ(talk->TalkHistoryList()[0].Message, "Hello there.");
    // Side 0 is the right, where the player was placed.
    EXPECT_EQ(talk->TalkHistoryList()[0].TalkSide, 0);
    EXPECT_EQ(talk->SpeakSide(), 1) << "the turn passed to the partner";
    EXPECT_FALSE(talk->WaitFlag());
    // Eight frames are the wait the next test gives a full slide, so a panel that had started to
    // rise would show it by now.
    Frames(8);
    EXPECT_EQ(talk->ChoicePanel()->GetTransform().LocalPosition().y, 0.0f) << "the choice panel never rose";
    EXPECT_TRUE(WorldData::IsTalk());
}

TEST_F(TalkPanelTest, CandidatesFillAtMostSixButtonsAndThePanelRisesARowEach)
{
    struct Case {
        int candidates;
        int buttons;
        float height;
    };
    // The height is 75 plus 72 a row: 3 rows give 75 + 216 = 291, and 6 rows give 75 + 432 = 507.
    // Seven candidates still fill six buttons, so the height stays 507.
    for (const Case& c : {Case{3, 3, 291.0f}, Case{6, 6, 507.0f}, Case{7, 6, 507.0f}}) {
        SCOPED_TRACE(c.candidates);
        std::vector<Line> lines;
        std::vector<int32_t> openers;
        for (int i = 1; i <= c.candidates; ++i) {
            // Ids count from 1 in opener order, which is why button i is expected to offer line i
            // + 1 below.
            lines.push_back({i, {}, "line " + std::to_string(i), ""});
            openers.push_back(i);
        }
        Table(lines, openers);
        TalkPanel* talk = Open(player, partner.get());
        ASSERT_NE(talk, nullptr);
        EXPECT_EQ(talk->talkCondition(), Cond::WaitChoice);
        EXPECT_EQ(ShownButtons(*talk), c.buttons);
        for (int i = 0; i < c.buttons; ++i) {
            EXPECT_EQ(talk->ChoiceButton(i)->Choice(), i + 1);
        }
        // In WaitChoice a tap on the log changes nothing.
        talk->ListBackGroundClick();
        EXPECT_EQ(talk->talkCondition(), Cond::WaitChoice);
        EXPECT_TRUE(talk->TalkHistoryList().empty());
        Frames(8);
        EXPECT_FLOAT_EQ(talk->ChoicePanel()->GetTransform().LocalPosition().y, c.height);
        area->RemoveTalkPanel();
        // Removal takes effect with the next frame. Without this step the following case would
        // still find the old talk open.
        Frames(1);
        EXPECT_EQ(area->GetTalkPanel(), nullptr);
    }
}

TEST_F(TalkPanelTest, AButtonOffersTheTitleOrElseTheTextAndTheLogShowsTheText)
{
    Table({{1, {}, "Plain words.", ""}, {2, {}, "The long words.", "Ask"}}, {1, 2});
    TalkPanel* talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->ChoiceButton(0)->Label()->Text(), "Plain words.");
    EXPECT_EQ(talk->ChoiceButton(1)->Label()->Text(), "Ask");
    Frames(8);
    ASSERT_TRUE(talk->ChoiceButton(1)->Button()->Click());
    ASSERT_EQ(talk->TalkHistoryList().size(), 1u);
    EXPECT_EQ(talk->TalkHistoryList()[0].Message, "The long words.");
    EXPECT_EQ(talk->talkCondition(), Cond::AnswerNPC);
    EXPECT_FALSE(talk->ChoiceButton(0)->Button()->IsEnabled()) << "the buttons are off while the panel slides out";
    Frames(8);
    EXPECT_FLOAT_EQ(talk->ChoicePanel()->GetTransform().LocalPosition().y, 0.0f);
}

TEST_F(TalkPanelTest, TurnsAlternateTheLogCountsUpNewestFirstAndTheLastTapCloses)
{
    Table({{1, {2}, "One.", ""}, {2, {3}, "Two.", ""}, {3, {}, "Three.", ""}}, {1});
    // A pause of another kind is set before the talk, so that the end of the test can tell
    // clearing the talk's own pause from clearing all pauses.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Etc);
    TalkPanel* talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    talk->ListBackGroundClick();
    EXPECT_EQ(talk->talkCondition(), Cond::AnswerPC);
    talk->ListBackGroundClick();
    EXPECT_EQ(talk->talkCondition(), Cond::AnswerNPC);
    // Three lines were spoken, and the newest is inserted at the front. Entry 1 is therefore the
    // middle line, spoken by side 1, the partner on the left.
    EXPECT_EQ(Indexes(*talk), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(talk->TalkHistoryList()[1].TalkSide, 1);
    EXPECT_EQ(talk->TalkHistoryList()[1].Message, "Two.");
    Frames(1);
    const std::vector<TalkListCell*> cells = talk->HistoryCells();
    ASSERT_EQ(cells.size(), 3u);
    // The cell name pads the index to two digits, so 3 becomes 03.
    EXPECT_EQ(cells[0]->GetGameObject().Name(), "history_03");
    // The tap icon marks the newest line; older cells must have lost theirs.
    EXPECT_TRUE(cells[0]->TapIcon()->ActiveSelf());
    EXPECT_FALSE(cells[1]->TapIcon()->ActiveSelf());
    EXPECT_FALSE(cells[2]->TapIcon()->ActiveSelf());
    // A greater y is higher on the screen, so the newest line stands above the one before it.
    EXPECT_GT(cells[0]->GetGameObject().GetTransform().LocalPosition().y,
              cells[1]->GetGameObject().GetTransform().LocalPosition().y);

    // A tap on an old cell goes on like one on the newest: no answer to line 3 ends the talk.
    cells[2]->OnClick();
    EXPECT_TRUE(talk->IsClosed());
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::Talk));
    EXPECT_FALSE(WorldData::IsTalk());
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc)) << "only the talk's own pause is cleared";
    Frames(1);
    EXPECT_EQ(area->GetTalkPanel(), nullptr);
}

TEST_F(TalkPanelTest, NoOpenerLeavesUnknownAndTheFirstTapCloses)
{
    // The table has a line but the opener list is empty, so the talk opens with nothing to say and
    // stays in Unknown, where the next turn closes it.
    Table({{1, {}, "Unused.", ""}}, {});
    TalkPanel* talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->talkCondition(), Cond::Unknown);
    EXPECT_TRUE(talk->TalkHistoryList().empty());
    Frames(1);
    talk->ListBackGroundClick();
    EXPECT_TRUE(talk->IsClosed());
}

TEST_F(TalkPanelTest, AnAbortingEffectClosesWithoutPlayingTheLine)
{
    // The last value is the line's effect, here one that aborts the talk.
    Table({{1, {}, "Go away.", "", 129}}, {1});
    // The partner is on the right and so speaks first; the line is fetched, and its effect run,
    // during the opening itself. The screen object is still there to be read because no frame has
    // passed since it closed.
    TalkPanel* talk = Open(partner.get(), player);
    ASSERT_NE(talk, nullptr);
    EXPECT_TRUE(talk->IsClosed());
    EXPECT_TRUE(talk->TalkHistoryList().empty());
    EXPECT_FALSE(WorldData::IsTalk());
}

TEST_F(TalkPanelTest, AHundredAndOneLinesKeepTheNewestOnTop)
{
    Table({{1, {}, "Only.", ""}}, {});
    TalkPanel* talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    // Past 99 the two-digit names grow to three digits. Sorted as text, history_101 would fall
    // between history_10 and history_11, so this catches an order taken from names instead of
    // indexes.
    for (int i = 0; i < 101; ++i) {
        talk->addHistory("line");
    }
    talk->reloadTalkHistory();
    Frames(1);
    // The top cell is found by its position on screen, not by its place in the returned list, so
    // the layout itself is tested.
    TalkListCell* top = nullptr;
    for (TalkListCell* c : talk->HistoryCells()) {
        if (!top || c->GetGameObject().GetTransform().LocalPosition().y > top->GetGameObject().GetTransform().LocalPosition().y) {
            top = c;
        }
    }
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Index(), 101);
    EXPECT_EQ(top->GetGameObject().Name(), "history_101");
}

// The first two cases copy the player's rank to the partner, upward and downward, and the
// impression falls to 0. The others keep rank and impression: a lover's rank on either side is not
// touched, and equal ranks need no repair.
TEST_F(TalkPanelTest, TheOpeningRepairGivesThePartnerThePlayersRankUpToBestFriend)
{
    struct Case {
        FriendRank mine;
        FriendRank theirs;
        FriendRank after;
        int16_t impression;
    };
    const Case cases[] = {
        {FriendRank::GoodFriend, FriendRank::Friends, FriendRank::GoodFriend, 0},
        {FriendRank::Friends, FriendRank::BestFriend, FriendRank::Friends, 0},
        {FriendRank::FreshLover, FriendRank::Friends, FriendRank::Friends, 40},
        {FriendRank::Friends, FriendRank::HandLover, FriendRank::HandLover, 40},
        {FriendRank::Friends, FriendRank::Friends, FriendRank::Friends, 40},
    };
    Table({{1, {}, "x", ""}}, {});
    for (const Case& c : cases) {
        // Puts both ranks into one number so that a failure names its case.
        SCOPED_TRACE(static_cast<int>(c.mine) * 100 + static_cast<int>(c.theirs));
        FriendInfo mine(partner->ManId());
        mine.setRank(c.mine);
        AnimalDataTestAccess::SetFriends(*player, std::vector<FriendInfo>{mine});
        FriendInfo theirs(player->ManId());
        theirs.setRank(c.theirs);
        // A nonzero impression shows whether the entry was rewritten: 40 survives if the repair
        // left it alone, and 0 means the rank was set anew.
        theirs.AddImpression(40);
        AnimalDataTestAccess::SetFriends(*partner, std::vector<FriendInfo>{theirs});
        // The repair is part of opening, so each case needs a fresh talk, and no turn has to be
        // played.
        ASSERT_NE(Open(player, partner.get()), nullptr);
        const FriendInfo after = partner->FindFriend(player->ManId());
        EXPECT_EQ(after.Rank(), c.after);
        EXPECT_EQ(after.Impression(), c.impression);
        area->RemoveTalkPanel();
        Frames(1);
    }
}

TEST_F(TalkPanelTest, APartnerLeavingTheAreaClosesTheScreenTheNextFrame)
{
    Table({{1, {}, "Bye.", ""}}, {1});
    TalkPanel* talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    // This frame shows that the screen stays open while both talkers are in place, so the close
    // below comes from the move and not merely from an update.
    Frames(1);
    EXPECT_FALSE(talk->IsClosed());
    // Changes the partner's data alone; no call tells the panel, which has to notice during its
    // own update.
    AnimalDataTestAccess::SetNowPoint(*partner, std::make_shared<GamePoint>(AreaName::area_port2));
    Frames(1);
    EXPECT_EQ(area->GetTalkPanel(), nullptr);
    EXPECT_FALSE(WorldData::IsTalk());
}

TEST_F(TalkPanelTest, SideControlsFollowWhoTalksAndChildPanelsSwitchThePortraits)
{
    Table({{1, {}, "x", ""}}, {});
    // A stranger (disliked, no kin): profile and marker but no costume button; the player's side
    // has none of them.
    WorldData::FindFamily(partner->Profile()->CurrentFamilyId())->ChangeHome(AreaName::area_port3);
    FriendInfo disliked(partner->ManId());
    disliked.setRank(FriendRank::DontLike);
    AnimalDataTestAccess::SetFriends(*player, std::vector<FriendInfo>{disliked});
    TalkPanel* talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    // The right side is the player, for whom the three buttons are hidden.
    EXPECT_FALSE(talk->ProfileButton(Side::Right)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(talk->MarkerSelectButton(Side::Right)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(talk->CostumeButton(Side::Right)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(talk->ProfileButton(Side::Left)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(talk->MarkerSelectButton(Side::Left)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(talk->CostumeButton(Side::Left)->GetGameObject().ActiveSelf());
    area->RemoveTalkPanel();
    Frames(1);

    // A friend with a living profile gets the costume button, disabled once a given costume is on.
    FriendInfo mine(partner->ManId());
    mine.setRank(FriendRank::Friends);
    AnimalDataTestAccess::SetFriends(*player, std::vector<FriendInfo>{mine});
    talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    engine::UIButton* costume = talk->CostumeButton(Side::Left);
    EXPECT_TRUE(costume->GetGameObject().ActiveSelf());
    // The enabled state follows the talker's flag during the update, so a frame must pass before
    // each check.
    Frames(1);
    EXPECT_TRUE(costume->IsEnabled());
    partner->SetIsTalkCostumeButtonEnable(false);
    Frames(1);
    // The flag greys the button but does not hide it: visibility was settled when the talk opened.
    EXPECT_TRUE(costume->GetGameObject().ActiveSelf());
    EXPECT_FALSE(costume->IsEnabled());

    // A child panel over the talk switches both portraits off, and on again when it goes.
    engine::GameObject* child = engine::GameObject::Create("child");
    // An empty object is enough, since the portraits depend on whether a child panel is set and
    // not on what it is.
    talk->SetChildPanel(child);
    EXPECT_FALSE(talk->ModelViewport(Side::Right)->Enabled());
    EXPECT_FALSE(talk->ModelViewport(Side::Left)->Enabled());
    talk->SetChildPanel(nullptr);
    EXPECT_TRUE(talk->ModelViewport(Side::Right)->Enabled());
    EXPECT_TRUE(talk->ModelViewport(Side::Left)->Enabled());
    engine::DestroyImmediate(child);
    area->RemoveTalkPanel();
    Frames(1);
    EXPECT_TRUE(partner->IsTalkCostumeButtonEnable()) << "the flag comes back when the screen is gone";
}

TEST_F(TalkPanelTest, TheOpenerRefusesASecondTalkTheSameBeingAndOneOutOfView)
{
    Table({{1, {}, "x", ""}}, {});
    // One being on both sides is refused, even though it is in view.
    area->AddTalkPanel(player, player);
    EXPECT_EQ(area->GetTalkPanel(), nullptr);
    // Created but not shown, so this citizen has data and no actor in the world.
    std::shared_ptr<HumanData> hidden = Citizen("Hid");
    area->AddTalkPanel(player, hidden.get());
    EXPECT_EQ(area->GetTalkPanel(), nullptr);
    TalkPanel* first = Open(player, partner.get());
    ASSERT_NE(first, nullptr);
    // The same pair with sides swapped must not replace or restart the open talk, hence the
    // comparison with the first pointer.
    area->AddTalkPanel(partner.get(), player);
    EXPECT_EQ(area->GetTalkPanel(), first);
}

// The field root hides and shows the open talk with the HUD (a scripted event or a battle
// starting and ending); with no talk open only the HUD changes.
TEST_F(TalkPanelTest, TheRootHidesAndShowsTheOpenTalkWithTheHud)
{
    Table({{1, {}, "x", ""}}, {});
    engine::GameObject& hudObject = hud->GetGameObject();
    // With no talk open this call must cope with a missing panel and still switch the HUD.
    area->ActivePanels(false);
    EXPECT_FALSE(hudObject.ActiveSelf());
    area->ActivePanels(true);
    EXPECT_TRUE(hudObject.ActiveSelf());

    TalkPanel* talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    area->ActivePanels(false);
    EXPECT_FALSE(hudObject.ActiveSelf());
    EXPECT_FALSE(talk->GetGameObject().ActiveSelf());
    area->ActivePanels(true);
    EXPECT_TRUE(hudObject.ActiveSelf());
    EXPECT_TRUE(talk->GetGameObject().ActiveSelf());
}

// A player in a costume that stops talk cannot be spoken to: a citizen who tries walks home
// instead, another creature does nothing; a player at the piano, on either side, opens nothing.
TEST_F(TalkPanelTest, TheOpenerSendsACitizenHomeFromAPlayerWhoCannotTalkAndLeavesAPianistAlone)
{
    constexpr uint32_t ghost = 7501;
    // Restores the master tables in its destructor, so the added costume does not reach later
    // tests even when an ASSERT leaves this one early.
    struct Rows {
        Rows() { Master::Initialize(); }
        ~Rows()
        {
            Master::Initialize();
            CostumeData::ResetResource();
        }
    } rows;
    // Item 7501 leads to costume row 75, and that row carries the flag that stops talk. Both rows
    // must exist before the player's costume data is built from the item.
    testing::AddCostumeItemRow(ghost, 75, 75);
    testing::AddCostumeRow(75, "AdultMale", "", 0, static_cast<int32_t>(MasterCostume::Flags::StopTalkGhost));
    Table({{1, {}, "x", ""}}, {});
    HumanDataTestAccess::costumeData(*player) = std::make_shared<CostumeData>(ghost);
    ASSERT_FALSE(player->IsEnableTalk());
    // If the partner were already in the home area, a walk home could not be told from staying
    // put.
    ASSERT_NE(partner->HomeArea(), partner->NowArea());

    area->AddTalkPanel(partner.get(), player);
    EXPECT_EQ(area->GetTalkPanel(), nullptr);
    ASSERT_NE(partner->GetActionData(), nullptr);
    EXPECT_EQ(partner->GetActionData()->StoredTargetArea(), partner->HomeArea()) << "the walk home";

    ASSERT_TRUE(WorldData::SaveData()->CreateDragon());
    const std::shared_ptr<DragonData> dragon = WorldData::SaveData()->DragonData();
    Show<Animal>(*dragon, {2, 0, 0});
    // The dragon's action is compared by pointer, so even a new action of the same kind would fail
    // the test.
    const std::shared_ptr<ActionData> before = dragon->GetActionData();
    area->AddTalkPanel(dragon.get(), player);
    EXPECT_EQ(area->GetTalkPanel(), nullptr);
    EXPECT_EQ(dragon->GetActionData(), before) << "a creature is not sent anywhere";

    // The costume is taken off first, so that the refusals below can come from the piano alone.
    HumanDataTestAccess::costumeData(*player).reset();
    ASSERT_TRUE(player->IsEnableTalk());
    HumanTestAccess::SetPlayPiano(*player->HumanObject(), true);
    // The pianist is tried as first and as second talker, because the check has to cover both
    // sides.
    area->AddTalkPanel(player, partner.get());
    EXPECT_EQ(area->GetTalkPanel(), nullptr);
    area->AddTalkPanel(partner.get(), player);
    EXPECT_EQ(area->GetTalkPanel(), nullptr);
    HumanTestAccess::SetPlayPiano(*player->HumanObject(), false);
    EXPECT_NE(Open(partner.get(), player), nullptr) << "the same talk once the piece is over";
}

TEST_F(TalkPanelTest, AfterTheTalkASitterSitsASleeperSleepsAndAStanderStands)
{
    Table({{1, {}, "x", ""}}, {});
    struct Case {
        AnimalData::IdleCode idle;
        int sits;
        int sleeps;
    };
    // Each case gives the idle state and how often the actor should be told to sit or sleep. A
    // stander expects neither.
    const Case cases[] = {{AnimalData::IdleCode::Sitting, 1, 0},
                          {AnimalData::IdleCode::Sleeping, 0, 1},
                          {AnimalData::IdleCode::Standing, 0, 0}};
    // Each man stands one unit further along, at x = 2, 3 and 4, clear of the partner at 1.
    float x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.idle));
        std::shared_ptr<HumanData> man = Citizen("Sid");
        auto* spy = Show<PostureSpy>(*man, {x, 0, 0});
        x += 1;
        Frames(1);
        man->SetIdle(c.idle);
        ASSERT_NE(Open(player, man.get()), nullptr);
        EXPECT_EQ(spy->lastSwimming, std::optional<bool>(false)) << "the talk stance swims no more";
        area->RemoveTalkPanel();
        // Checked before the next frame, so the posture must be restored by the closing itself and
        // not by the later destruction. A count of exactly 1 also shows that the opening did not
        // call it.
        EXPECT_EQ(spy->sits, c.sits);
        EXPECT_EQ(spy->sleeps, c.sleeps);
        EXPECT_EQ(spy->lastSwimming, std::optional<bool>(false)) << "no bath zone: no swimming";
        Frames(1);
    }
}

TEST_F(TalkPanelTest, OnlyAQuestACitizenGaveDuringTheTalkHasItsDetailsShown)
{
    // Two quests that differ in owner: 9901 belongs to a human and 9902 to the tavern. The same
    // giver is used for both below, so the owner type alone separates them.
    for (const auto& [id, owner] : {std::pair<const char*, const char*>{"9901", "Human"}, {"9902", "Tavern"}}) {
        std::optional<MasterQuest> row = MasterQuest::FromJson({{"quest_id", id}, {"owner", owner}, {"title", "t"}, {"message", "m"}});
        ASSERT_TRUE(row.has_value());
        Master::AddQuestRecord(*row);
    }
    const uint32_t giver = partner->ManId();
    const auto quest = [](uint32_t id, uint32_t owner) { return QuestData::Current(id, 3, owner, DateTime::MinValue()); };
    struct Case {
        const char* what;
        std::vector<QuestData::Current> current;
        std::optional<std::vector<uint32_t>> remembered;
        uint32_t shown;
    };
    // In the third case 9902 was remembered and is passed over, so the search goes on to 9901. A
    // stop at the first quest in the list would show nothing. An expected 0 stands for no quest.
    const Case cases[] = {
        {"taken in the talk, none held before", {quest(9901, giver)}, std::nullopt, 9901},
        {"already held when the talk opened", {quest(9901, giver)}, std::vector<uint32_t>{9901}, 0},
        {"a new one after an old one", {quest(9902, giver), quest(9901, giver)}, std::vector<uint32_t>{9902}, 9901},
        {"a tavern's quest is not a citizen's", {quest(9902, giver)}, std::nullopt, 0},
        {"no giver", {quest(9901, 0)}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QuestData::Current> shown = TalkPanel::QuestTakenInTalk(c.current, c.remembered);
        EXPECT_EQ(shown ? shown->QuestID() : 0u, c.shown);
    }
}

TEST_F(TalkPanelTest, AWearableItemInThePlayersHandMakesTheCostumeButtonOnlyWarn)
{
    // The item and its accessory row have separate ids; the item's effect_value points to the row
    // that makes it wearable on the head.
    constexpr uint32_t hatRow = 9951;
    constexpr uint32_t hat = 9952;
    testing::AddAccessoryRow(hatRow, "Head");
    testing::AddBagItemRow(hat, {{"type", "Accessory"}, {"name", "Hat"}, {"effect_value", std::to_string(hatRow)}});
    Table({{1, {}, "x", ""}}, {});
    FriendInfo mine(partner->ManId());
    // Friendship is needed for the costume button to be shown at all, and the test clicks it.
    mine.setRank(FriendRank::Friends);
    AnimalDataTestAccess::SetFriends(*player, std::vector<FriendInfo>{mine});
    player->AddItem(hat, 1, false, false);
    ASSERT_TRUE(player->SetHandItem(hat, false));
    TalkPanel* talk = Open(player, partner.get());
    ASSERT_NE(talk, nullptr);
    ASSERT_TRUE(talk->CostumeButton(Side::Left)->GetGameObject().ActiveSelf());
    // Calls the handler directly. The hat in hand must stop it before any costume panel is made,
    // which the null panel object below confirms.
    talk->CostumeLeftButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), "You are holding Hat. Put it away before you choose an outfit for them.");
    EXPECT_EQ(talk->CostumePanelObject(), nullptr);
    EXPECT_TRUE(talk->ModelViewport(Side::Left)->Enabled()) << "a warning leaves the portraits on";
    // Drops the rows added above so that later tests start from the plain tables.
    Master::Initialize();
}

} // namespace
} // namespace kingdom::talk_panel_test
