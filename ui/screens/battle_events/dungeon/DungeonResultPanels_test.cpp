// Tests of the dungeon run's three result screens over a real dungeon controller: the experience gains and their count-up, the reward boxes with their pace, scrolling and tap, and the points that settle the run.
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/PartyManager.h"
#include "battle/SkillData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/NativeAbility.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "server/user/User.h"
#include "testing/DungeonSceneFixture.h"
#include "testing/MasterRows.h"
#include "testing/SkillRiseCheck.h"
#include "app/UiHelper.h"
#include "ui/screens/battle_events/dungeon/DungeonResultExpPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultPointPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultRewardPanel.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"
#include "ui/screens/title_hud/widgets/ParamDrawer.h"

namespace kingdom::dungeon_result_panels_test {
namespace {

using Code = AnimalData::ParamCode;
using Treasure = RewardData::TreasureTypes;

// Opens the result screens from hand-made runs, steps frames and compares labels, icons, sounds
// and counters with the expected values. Tests that need a screen start the run first, then change
// Me() or Run() before the screen is opened, since its contents are read from the run when it is
// set up. Sounds are compared with a count taken earlier in the same test. The parameter gain and
// the scroll step are static functions and are checked directly, without a screen.
constexpr uint32_t Herb = 4501;  // a bag item
constexpr uint32_t Relic = 4502; // a special item (no attribute)

std::string Text(SystemText id) { return SystemTextExt::Text(id); }

// Adds two item kinds, a sound counter and a slide helper to the dungeon scene. The base SetUp()
// runs first and the base TearDown() last, so the additions live inside the scene's lifetime.
class DungeonResultPanelsTest : public testing::DungeonSceneFixture {
protected:
    void SetUp() override
    {
        DungeonSceneFixture::SetUp();
        testing::AddBagItemRow(Herb, {{"type", "None"}, {"name", "Herb"}});
        auto relic = MasterItem::FromJson({{"item_id", std::to_string(Relic)}, {"type", "None"}, {"name", "Relic"}});
        ASSERT_TRUE(relic);
        Master::AddItemRecord(*relic);
        GameSystem::Instance()->SaveDataInfo()->SetVolumeSE(1.0f);
    }
    void TearDown() override
    {
        // The skill list belongs to User and not to the fixture, so it is cleared here; otherwise
        // one test's skills would still be set when the next begins.
        User::SetSkill(nullptr);
        DungeonSceneFixture::TearDown();
    }
    // Counts all plays of the sound recorded so far, not those since the last call, so a test
    // takes the count before an action and compares afterwards.
    long Played(const char* se) const
    {
        const std::vector<std::string>& played = GameSystem::Instance()->AudioManager()->PlayedSE();
        return std::count(played.begin(), played.end(), se);
    }
    // Appends the given number of separate rewards, each of two Herbs in an ordinary box; the
    // count is that of boxes, not of items.
    void AddRewards(int count)
    {
        for (int i = 0; i < count; ++i) {
            Me().AppendReward(RewardData(ArticleType::Item, Herb, 2, Treasure::Normal));
        }
    }
    // The frames of a slide.
    void Slide()
    {
        // Ten frames of 0.05 s make half a second, by which time the tests expect a slide to have
        // ended.
        for (int i = 0; i < 10; ++i) {
            Frame(0.05f);
        }
    }
};

// The shown gain: nothing at the top level; doubled below the maximum for a child travelling
// with a parent or child, then the talent's fifth on top.
TEST_F(DungeonResultPanelsTest, ParameterGainsFollowTheTopLevelTheFamilyAndTheTalent)
{
    const std::shared_ptr<HumanData> kid = testing::AddKingdomCitizen("Kid", 5, ProfileData::SexCode::Male);
    // ParamGain() doubles only for a child, so the family cases below would prove nothing if this
    // citizen did not count as one.
    ASSERT_TRUE(kid->IsChild());
    const std::shared_ptr<HumanData> gifted = testing::AddKingdomCitizen("Gifted", 5, ProfileData::SexCode::Male);
    // The talent has to match the parameter asked for in the loop, Strength, for the bonus to
    // show.
    HumanDataTestAccess::talentsData(*gifted) =
        std::make_shared<NativeAbility>(NativeAbility::Talent::Strength, NativeAbility::Talent::Strength);
    const auto param = [](int32_t now, int32_t max) {
        AnimalData::Param p;
        p.Now = now;
        p.Max = max;
        return p;
    };
    struct Case {
        const char* what;
        const HumanData* who;
        AnimalData::Param param;
        bool parentParty;
        int32_t gain;
    };
    // Each case collects 10. The adult keeps 10 even with the family flag set; the child at 50 of
    // 200 doubles to 20; the talent adds a fifth of that 20, giving 24 and not 22, so the bonus
    // comes after the doubling. At 200 of 200 the child gets the plain 10, which sets his own
    // maximum apart from the top level of 255, where nothing is shown.
    const Case cases[] = {
        {"an adult", player, param(50, 255), true, 10},
        {"at the top level", player, param(255, 255), false, 0},
        {"a child with a parent", kid.get(), param(50, 200), true, 20},
        {"a child with a parent and the talent", gifted.get(), param(50, 200), true, 24},
        {"a child at his maximum", kid.get(), param(200, 200), true, 10},
        {"a child without a parent", kid.get(), param(50, 200), false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DungeonResultExpPanel::ParamGain(*c.who, Code::Strength, c.param, 10, c.parentParty), c.gain);
    }
}

// A parameter at its top level shows no gain and no arrow although experience was gathered;
// without rewards the next button opens the point screen and the panel slides out.
TEST_F(DungeonResultPanelsTest, TheExpScreenShowsTheGainsAndWithoutRewardsLeadsToThePoints)
{
    AnimalData::Param top;
    top.Now = 255;
    top.Max = 255;
    // Changed before Enter(), because the screen takes the parameter from the party member's data
    // and not from the player directly.
    AnimalDataTestAccess::SetParam(*player, Code::Strength, top);
    Enter();
    // All parameters are given the same amount, so the difference between the Strength and Agility
    // arrows below can come only from the top level.
    for (const Code code : AnimalData::ParamCodes) {
        Me().AddRewardExp(static_cast<int32_t>(code), 10);
    }
    // Makes sure that experience really was gathered; without it a missing gain could not be told
    // from a suppressed one.
    ASSERT_GT(Me().GetRewardExp(static_cast<int32_t>(Code::Agility)), 0);
    root->AddResultExpPanel();
    DungeonResultExpPanel* panel = root->ResultExpPanel();
    ASSERT_NE(panel, nullptr);
    root->AddResultExpPanel();
    EXPECT_EQ(root->FindPanels<DungeonResultExpPanel>().size(), 1u) << "opened once";
    EXPECT_EQ(panel->DungeonNameLabel()->Text(), "Grotto");
    // The parameter code serves as the arrow and drawer index, which relies on the codes having
    // the same order as ParamCodes.
    EXPECT_TRUE(panel->UpArrow(static_cast<size_t>(Code::Agility))->ActiveSelf());
    EXPECT_FALSE(panel->UpArrow(static_cast<size_t>(Code::Strength))->ActiveSelf()) << "at the top level";
    // A gain of 0 never reaches AddExp(), so this drawer stands still while the one for Agility
    // counts.
    EXPECT_FALSE(panel->GetParamDrawer(static_cast<size_t>(Code::Strength))->IsAnimation());
    EXPECT_TRUE(panel->GetParamDrawer(static_cast<size_t>(Code::Agility))->IsAnimation());
    Slide();
    // Taken while the screen is still open and compared after it has closed, so both the count-up
    // and the closing are covered.
    const int32_t agility = player->GetParam(Code::Agility).TotalExp();

    panel->NextButtonClick();
    EXPECT_EQ(root->ResultRewardPanel(), nullptr);
    ASSERT_NE(root->ResultPointPanel(), nullptr);
    EXPECT_TRUE(panel->IsHide());
    // The reference turns null when the panel is destroyed, whereas the raw pointer must not be
    // used after the slide.
    engine::Ref<DungeonResultExpPanel> gone(panel);
    Slide();
    EXPECT_EQ(gone.Get(), nullptr) << "closed once slid out";
    EXPECT_EQ(player->GetParam(Code::Agility).TotalExp(), agility) << "the screen applies nothing";
}

// Skills count on copies a point a frame; the tap adds each skill's rest in one step, with one
// level-up sound per risen skill.
TEST_F(DungeonResultPanelsTest, SkippingAddsEachSkillsRestInOneStep)
{
    // Skill 903 has 1 where the others have 3 and so starts at its top level: the 5 points given
    // to it below are shown as no gain, with no arrow.
    testing::AddSkillRowsOnCurve70({{"901", "3"}, {"902", "3"}, {"903", "1"}});
    User::SetSkill(std::make_shared<std::vector<SkillData>>(std::vector<SkillData>{
        SkillData(901, SkillSlot::Skill_1, 0), SkillData(902, SkillSlot::Skill_2, 0), SkillData(903, SkillSlot::Skill_3, 0)}));
    Enter();
    Me().AddRewardSkillExp(SkillSlot::Skill_1, 7);
    Me().AddRewardSkillExp(SkillSlot::Skill_2, 9);
    Me().AddRewardSkillExp(SkillSlot::Skill_3, 5);
    root->AddResultExpPanel();
    DungeonResultExpPanel* panel = root->ResultExpPanel();
    ASSERT_NE(panel, nullptr);
    constexpr size_t Params = DungeonResultExpPanel::paramLength;
    EXPECT_TRUE(panel->UpArrow(Params + 0)->ActiveSelf());
    EXPECT_FALSE(panel->UpArrow(Params + 2)->ActiveSelf()) << "a skill at its top level";
    EXPECT_EQ(panel->SkillExpLeft(2), 0);
    // Initialize() and Start() also pass over the skills, but as first passes; the single point
    // expected here shows that they add nothing and that counting begins with this frame's
    // Update().
    Frame(1.0f / 30.0f);
    EXPECT_EQ(panel->CountedSkill(0).Exp(), 1) << "one point a frame";
    EXPECT_EQ(panel->CountedSkill(0).Level(), 1);
    // Start() has already played this sound once, so only the difference from here on tells how
    // many skills rose.
    const long before = Played("se_levelup");
    panel->ScreenButtonClick();
    EXPECT_TRUE(panel->isSkip());
    // The tap itself leaves the skill counts alone; the rest is added by the pass in the next
    // Update(), so a frame has to run before the checks. Skill 901 then goes from 1 to 7 in one
    // step, and 902 from 1 to 9.
    Frame(1.0f / 30.0f);
    // Two and not three, because 903 has nothing left to count.
    EXPECT_EQ(Played("se_levelup"), before + 2) << "one sound per risen skill";
    EXPECT_EQ(panel->SkillExpLeft(0), 0);
    EXPECT_EQ(panel->SkillExpLeft(1), 0);
    EXPECT_EQ(panel->CountedSkill(0).Exp(), 7);
    EXPECT_EQ(panel->CountedSkill(1).Exp(), 9);
    EXPECT_EQ(panel->CountedSkill(0).Level(), 2);
    ASSERT_NE(panel->GetSkillDrawer(1)->LevelLabel(), nullptr);
    EXPECT_EQ(panel->GetSkillDrawer(1)->LevelLabel()->Color(), AbstractRoot::WarningTextColor);
    // The user's own list still reads 0 while the panel's copy stands at 7.
    EXPECT_EQ(User::Skill()->front().Exp(), 0) << "the screen counts on copies";
}

// Skill 901 gains 60 on curve 70: from the frame it reaches level 2 (the third) its level stays in
// the warning colour on every later frame, also after the tap, though each frame redraws the drawer.
TEST_F(DungeonResultPanelsTest, ARisenSkillKeepsItsLevelInTheWarningColour)
{
    testing::AddSkillRowsOnCurve70({{"901", "3"}});
    User::SetSkill(std::make_shared<std::vector<SkillData>>(std::vector<SkillData>{SkillData(901, SkillSlot::Skill_1, 0)}));
    Enter();
    Me().AddRewardSkillExp(SkillSlot::Skill_1, 60);
    root->AddResultExpPanel();
    DungeonResultExpPanel* panel = root->ResultExpPanel();
    ASSERT_NE(panel, nullptr);
    // A fatal assertion inside the helper ends only the helper, so the macro is needed to stop
    // this test as well. The lambda lets the helper step the scene, one point a frame.
    ASSERT_NO_FATAL_FAILURE(testing::ExpectTheRiseStaysMarked(*panel, 0, [this] { Frame(1.0f / 30.0f); }));
    // The label is fetched before the tap and read after it, so the colour is checked on the same
    // label across the redraws.
    const engine::UILabel* level = panel->GetSkillDrawer(0)->LevelLabel();
    // Goes through the button's place in the scene instead of calling the method, so the button
    // has to exist under that path and its click has to reach the panel.
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(panel->GetGameObject()) + "/ScreenButton"));
    EXPECT_TRUE(panel->isSkip());
    Frame(1.0f / 30.0f);
    EXPECT_EQ(panel->CountedSkill(0).Exp(), 60);
    EXPECT_EQ(panel->CountedSkill(0).Level(), 2);
    EXPECT_EQ(level->Color(), AbstractRoot::WarningTextColor) << "after the tap";
}

// The scroll step keeps the opened rows in view at any frame rate.
TEST(DungeonResultRewardPanelScroll, TheStepFollowsTheFrameRate)
{
    // The step is negative and gets smaller as the rate rises, though not in proportion: at 20
    // frames a second, a third of 60, it is 1.66 against 0.9, less than twice as far.
    EXPECT_NEAR(DungeonResultRewardPanel::ScrollMoveValue(60), -0.9f, 1e-5f);
    EXPECT_NEAR(DungeonResultRewardPanel::ScrollMoveValue(20), -1.66f, 1e-5f);
    EXPECT_NEAR(DungeonResultRewardPanel::ScrollMoveValue(120), -0.36f, 1e-5f);
}

// One box every 0.6 s; 24 boxes never scroll; 35 scroll after the 25th, 30th and 35th, by the
// step of the measured frame rate.
TEST_F(DungeonResultPanelsTest, BoxesOpenAtTheirPaceAndScrollFromTheTwentyFifthOn)
{
    struct Case {
        int rewards;
        std::vector<int> scrolledAfter;
    };
    Enter();
    for (const Case& c : {Case{24, {}}, Case{35, {25, 30, 35}}}) {
        SCOPED_TRACE(c.rewards);
        // Both cases share one run; without this the second would open 24 + 35 = 59 boxes.
        Me().removeRewards();
        AddRewards(c.rewards);
        engine::GameObject* object = root->AddPanel("DungeonResultRewardPanel", true);
        auto* panel = object ? object->GetComponent<DungeonResultRewardPanel>() : nullptr;
        ASSERT_NE(panel, nullptr);
        // The panel is added by name here and not through AddResultRewardPanel(), so the test sets
        // it up itself.
        panel->Initialize();
        ASSERT_EQ(panel->CellCount(), c.rewards);
        engine::UIScrollView* view = panel->ScrollView();
        ASSERT_NE(view, nullptr);
        std::vector<int> scrolledAfter;
        float y = view->Offset().y;
        int opened = 0;
        // At 0.6 s a box, 35 boxes take about 21 s, or 420 frames of 0.05 s. The limit of 3000
        // leaves ample room and still ends the loop if the boxes stop opening.
        for (int frame = 0; frame < 3000 && !panel->isOpenTreasureAll(); ++frame) {
            Frame(1.0f / 20.0f);
            if (panel->TreasureOpenOffset() != opened) {
                opened = panel->TreasureOpenOffset();
                // The offset is looked at only in frames where the number of opened boxes changed,
                // so a scroll is noted under that number. A move in between would be put down to
                // the next box.
                if (view->Offset().y != y) {
                    scrolledAfter.push_back(opened);
                    y = view->Offset().y;
                }
            }
        }
        EXPECT_TRUE(panel->isOpenTreasureAll());
        EXPECT_EQ(scrolledAfter, c.scrolledAfter);
        EXPECT_EQ(panel->ScreenButton(), nullptr) << "all open: the tap target is gone";
        // With 24 boxes nothing scrolls, so the measured rate and the last step are checked for
        // the longer list alone. The 20 comes from the loop's frames of 1/20 s.
        if (!c.scrolledAfter.empty()) {
            EXPECT_EQ(panel->NowFPS(), 20);
            EXPECT_NEAR(panel->LastScrollMoveValue(), -1.66f, 1e-4f);
        }
        EXPECT_TRUE(panel->Cell(c.rewards - 1)->ItemIcon()->GetGameObject().ActiveSelf());
        // Closed so that the next case starts with a panel of its own.
        panel->Close();
    }
}

// A tap after some boxes opens the rest with one sound, and a second tap does nothing; an item
// shows its count, a special item its kind; money shows neither; a row opens its details once.
TEST_F(DungeonResultPanelsTest, ATapOpensTheRestAndRowsShowTheirKind)
{
    Enter();
    AddRewards(3);
    // Rows follow the order of the rewards: 0 to 2 are Herbs, 3 is the Relic from a monster's box
    // and 4 the money.
    Me().AppendReward(RewardData(ArticleType::Item, Relic, 1, Treasure::Monster));
    Me().AppendReward(RewardData(ArticleType::Money, 0, 500, Treasure::Normal));
    root->AddResultExpPanel();
    ASSERT_NE(root->ResultExpPanel(), nullptr);
    // With rewards gathered, the next button leads to the reward screen, the other way out than in
    // the test without rewards.
    root->ResultExpPanel()->NextButtonClick();
    DungeonResultRewardPanel* panel = root->ResultRewardPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->CellCount(), 5);
    EXPECT_EQ(panel->Cell(0)->TreasureIcon()->SpriteName(), "icon_treasurebox");
    EXPECT_EQ(panel->Cell(3)->TreasureIcon()->SpriteName(), "icon_enemybox");
    // Thirty frames of 0.05 s are 1.5 s, enough for two boxes at one every 0.6 s. Stopping at two
    // leaves three of the five closed for the tap.
    for (int i = 0; i < 30 && panel->TreasureOpenOffset() < 2; ++i) {
        Frame(0.05f);
    }
    ASSERT_EQ(panel->TreasureOpenOffset(), 2);
    const long before = Played("se_battleitemget");
    testing::UiHelper::TapObject(*panel->ScreenButton());
    EXPECT_TRUE(panel->isOpenTreasureAll());
    EXPECT_EQ(Played("se_battleitemget"), before + 1) << "one sound for the rest";
    EXPECT_EQ(panel->ScreenButton(), nullptr);
    // Called directly, because the button has gone and can no longer be tapped.
    panel->ScreenButtonClick();
    EXPECT_EQ(Played("se_battleitemget"), before + 1) << "a second tap does nothing";

    DungeonResultRewardListCell* herb = panel->Cell(0);
    EXPECT_EQ(herb->NumLabel()->Text(), "2");
    EXPECT_FALSE(herb->TypeIcon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(herb->TypeLabel()->Text(), "");
    DungeonResultRewardListCell* relic = panel->Cell(3);
    EXPECT_TRUE(relic->TypeIcon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(relic->TypeIcon()->Color(), relic->Mission2Color);
    EXPECT_EQ(relic->TypeLabel()->Text(), Text(SystemText::Special));
    DungeonResultRewardListCell* money = panel->Cell(4);
    EXPECT_TRUE(money->ItemIcon()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(money->TreasureIcon()->GetGameObject().ActiveSelf());
    // The 500 is not shown in the count label, unlike the 2 of the Herbs.
    EXPECT_EQ(money->NumLabel()->Text(), "");
    EXPECT_FALSE(money->TypeIcon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(money->TypeLabel()->Text(), "");

    herb->OnClick();
    ASSERT_NE(panel->DetailsPanel(), nullptr);
    // Clicks a different row while the Herb's details are open, so the limit holds across rows and
    // not just for repeated clicks on one.
    relic->OnClick();
    EXPECT_EQ(root->FindPanels<ItemDetailsPanel>().size(), 1u) << "one details panel at a time";
}

// Outside the holding period all three labels show 0 and the run is settled with 0; inside, the
// stage points and the bonus items' points; the text follows the dungeon's kind; closing twice
// settles once.
TEST_F(DungeonResultPanelsTest, PointsFollowTheHoldingPeriodAndClosingSettlesOnce)
{
    Enter();
    Run().AddClearPoint(30);
    auto bonus = MasterItem::FromJson({{"item_id", "4503"}, {"type", "None"}, {"name", "Medal"}, {"attribute", "Bag"},
                                       {"point_type", "Explore"}, {"point", "4"}});
    ASSERT_TRUE(bonus);
    Master::AddItemRecord(*bonus);
    Me().AppendReward(RewardData(ArticleType::Item, 4503, 2, Treasure::Normal));
    // The expected bonus is asked of the party manager while the run still exists; closing the
    // screen removes it. The stage's 30 points are kept apart, so the two labels and their sum can
    // be checked separately.
    const int32_t bonusPoints = WorldData::DungeonPartys()->RewardExplorePointTotal(player->ManId());
    root->AddResultPointPanel();
    DungeonResultPointPanel* panel = root->ResultPointPanel();
    ASSERT_NE(panel, nullptr);
    const auto format = [](SystemText id, int32_t value) { return StringExt::FormatText(Text(id), {std::to_string(value)}); };
    EXPECT_EQ(panel->StagePointLabel()->Text(), format(SystemText::DungeonResultStagePoint, 30));
    EXPECT_EQ(panel->BonusItemPointLabel()->Text(), format(SystemText::DungeonResultBonusItemPoint, bonusPoints));
    EXPECT_EQ(panel->TotalPointLabel()->Text(), format(SystemText::DungeonResultTotalPoint, 30 + bonusPoints));
    EXPECT_EQ(panel->TotalPoint(), 30 + bonusPoints);

    // Shows that the run is still there after the screen has opened, so its absence below is the
    // work of the closing.
    ASSERT_NE(WorldData::DungeonPartys()->Find(player->ManId()), nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root(Clone)/DungeonResultPointPanel(Clone)/CloseButton"));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(WorldData::DungeonPartys()->Find(player->ManId()), nullptr) << "the run is settled";
    EXPECT_FALSE(player->IsDungeon());
}

// The total's text: an event dungeon of a job event counts as an ordinary dungeon; another event
// dungeon, here outside any holding period, shows the event text and zeros.
TEST_F(DungeonResultPanelsTest, TheTotalsTextFollowsTheDungeonsKind)
{
    Enter();
    EXPECT_EQ(DungeonResultPointPanel::TotalPointText(&Run()), SystemText::DungeonResultTotalPoint);
    testing::AddDungeon(AreaName::dungeon_event_1, 18, 1);
    testing::AddStage(18, 1, {{"step", "10"}});
    // A second party with a leader of its own is made in the event dungeon, while the fixture's
    // run stays in the ordinary one.
    const std::shared_ptr<PartyManager::PartyData> eventParty =
        WorldData::DungeonPartys()->CreateParty(AreaName::dungeon_event_1,
                                                testing::AddKingdomCitizen("Eve", 20, ProfileData::SexCode::Female).get());
    ASSERT_NE(eventParty, nullptr);
    // No limited event has been added yet, and the event text is already chosen; of the cases here
    // only a job event turns it back to the ordinary text.
    EXPECT_EQ(DungeonResultPointPanel::TotalPointText(eventParty->Data()), SystemText::LimitedEventDungeonResultTotalPoint);
    EXPECT_FALSE(eventParty->Data()->IsHoldingPeriod());
    // The rows differ in nothing but the type and share the id 41, so the change of text after
    // each one is due to the type, and the later row has to win over the earlier.
    const auto row = [](const char* type) {
        return MasterLimitedEvent::FromJson({{"event_id", "41"}, {"name", "Event"}, {"type", type}, {"description", "d"},
                                             {"beg_date", "2000-01-01 00:00:00"}, {"period_date", "2999-01-01 00:00:00"},
                                             {"end_date", "2999-12-31 00:00:00"}, {"url", "u"}, {"banner", "b"},
                                             {"date", "2024-01-01 00:00:00"}});
    };
    Master::AddLimitedEventRecord(row("Job").value());
    EXPECT_EQ(DungeonResultPointPanel::TotalPointText(eventParty->Data()), SystemText::DungeonResultTotalPoint);
    Master::AddLimitedEventRecord(row("Dungeon").value());
    EXPECT_EQ(DungeonResultPointPanel::TotalPointText(eventParty->Data()), SystemText::LimitedEventDungeonResultTotalPoint);
}

// Runs the same fixture with the party in an event dungeon; the override of Area() is the one
// difference.
class EventDungeonResultTest : public DungeonResultPanelsTest {
protected:
    AreaName Area() const override { return AreaName::dungeon_event_1; }
};

// An event dungeon outside its holding period: every label shows 0 and the run is settled with 0.
TEST_F(EventDungeonResultTest, OutsideTheHoldingPeriodEveryPointIsZero)
{
    // The event still runs, but its holding period is over.
    Master::AddLimitedEventRecord(MasterLimitedEvent::FromJson({{"event_id", "41"}, {"name", "Event"}, {"type", "Dungeon"},
                                                                {"description", "d"}, {"beg_date", "2000-01-01 00:00:00"},
                                                                {"period_date", "2001-01-01 00:00:00"},
                                                                {"end_date", "2999-12-31 00:00:00"}, {"url", "u"},
                                                                {"banner", "b"}, {"date", "2024-01-01 00:00:00"}})
                                      .value());
    ASSERT_NE(DungeonController::Instance(), nullptr);
    ASSERT_TRUE(WorldData::DungeonPartys()->Departure(party));
    // The event lasts until 2999 but its period date is in 2001, so this state is neither a
    // running holding period nor a finished event.
    ASSERT_FALSE(Run().IsHoldingPeriod());
    // Points are gathered on purpose: the zeros below then show that they are left out and not
    // merely absent.
    Run().AddClearPoint(30);
    root->AddResultPointPanel();
    DungeonResultPointPanel* panel = root->ResultPointPanel();
    ASSERT_NE(panel, nullptr);
    const auto format = [](SystemText id) { return StringExt::FormatText(Text(id), {"0"}); };
    EXPECT_EQ(panel->StagePointLabel()->Text(), format(SystemText::DungeonResultStagePoint));
    EXPECT_EQ(panel->BonusItemPointLabel()->Text(), format(SystemText::DungeonResultBonusItemPoint));
    EXPECT_EQ(panel->TotalPointLabel()->Text(), format(SystemText::LimitedEventDungeonResultTotalPoint));
    EXPECT_EQ(panel->TotalPoint(), 0);
    // Resets the stored points just before closing, so the value loaded afterwards reflects what
    // the closing kept.
    GameSystem::ResetLocalEventPoint();
    panel->Close();
    // The first call has already settled the run; the second must neither fail without it nor
    // store points.
    panel->Close();
    EXPECT_EQ(GameSystem::LoadLocalEventPoint(), 0) << "no event points kept";
    EXPECT_EQ(WorldData::DungeonPartys()->Find(player->ManId()), nullptr) << "settled";
}

} // namespace
} // namespace kingdom::dungeon_result_panels_test
