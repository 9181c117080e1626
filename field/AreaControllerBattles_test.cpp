// Tests of the field battles: the fighters and their starting values, the start with its actors and spectators, the end with achievements, experience and winners, the rewind rematch, and what ended events hand on.
#include "field/AreaController.h"

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/DragonDropCup.h"
#include "battle/MatchData.h"
#include "field/Animal.h"
#include "field/zones/ZoneMatch.h"
#include "master/Master.h"
#include "master/MasterEnemy.h"
#include "master/MasterEnemyGroup.h"
#include "master/MasterItem.h"
#include "core/resources/SystemTextExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/family/MarriageFamilyNameSelectPanel.h"
#include "ui/screens/characters/lists/VoteListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanySchool.h"
#include "society/FriendInfo.h"
#include "society/KingData.h"
#include "society/ParliamentaryData.h"
#include "testing/BattleScreenClose.h"
#include "testing/FieldFixture.h"
#include "testing/MatchPreparation.h"
#include "testing/WorldFixture.h"
#include <nlohmann/json.hpp>
#include "testing/SmallKingdom.h"
#include "world/AchievementData.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/life_town/houses/HouseSelectListPanel.h"
#include "ui/screens/life_town/parliament/PolicyApprovalOrDisapprovalPanel.h"
#include "ui/screens/life_town/parliament/PolicySelectPanel.h"
#include "field/cameras/AreaCamera.h"
#include "core/util/EnumUtility.h"
#include "world/registry/WorldData.h"

namespace kingdom::area_controller_battles_test {
namespace {

using Group = MatchData::Group;
using Location = BattleData::Location;
using State = AreaController::State;

// An area controller whose actors the tests can adopt and whose follow-up events are recorded.
class BattleController : public AreaController {
public:
    // Links the data to its actor and lists the actor among the controller's characters, as a
    // finished drawing would. A fighter who has neither an actor nor a drawing under way makes
    // CreateBattle give the battle up.
    void Adopt(AnimalData& data, Animal* actor)
    {
        data.SetViewObject(actor);
        characters.emplace_back(actor);
    }
    // The fighters' locations each time a start is tried.
    std::vector<std::vector<int32_t>> starts;
    // Notes the locations before the real start runs, because that start may drop the battle
    // again. A start that is tried several times leaves one entry for each try.
    void startBattle() override
    {
        if (const auto& battle = CurrentBattleData()) {
            std::vector<int32_t> at;
            for (const auto& member : battle->Members()) {
                at.push_back(member->GetLocation());
            }
            starts.push_back(at);
        }
        AreaController::startBattle();
    }
    std::vector<ScheduleSystem::EventLabel> events;
    // Filled together with events, so the pair at an index belongs to the label at the same index.
    // Both lists have to be cleared together.
    std::vector<std::pair<std::shared_ptr<HumanData>, std::shared_ptr<HumanData>>> owners;

protected:
    bool makeEventOf(ScheduleSystem::EventLabel label, const std::shared_ptr<HumanData>& owner1,
                     const std::shared_ptr<HumanData>& owner2) override
    {
        // The label is noted before the base class looks for a scene, so a follow-up shows up here
        // even when it has no scene to play.
        events.push_back(label);
        owners.emplace_back(owner1, owner2);
        return AreaController::makeEventOf(label, owner1, owner2);
    }
};

// Gives each test a bare field with a recording controller, the player and a rival. Actors are not
// created here: a test calls ActorOf for those who should count as drawn, and leaves it out to
// test the other case.
class FieldBattles : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        engine::PlayerPrefs::DeleteAll();
        // Derived fixtures place their objects here, before the controller's Initialize searches
        // the scene; anything added later would be missed by that search.
        BuildScene();
        controller = engine::GameObject::Create("AreaController")->AddComponent<BattleController>();
        controller->Initialize();
        Frame(0.1f); // the controller starts
        rival = testing::AddKingdomCitizen("Rival", 30, ProfileData::SexCode::Male);
        // The values are chosen so that the whole-number ratios differ: agility 10 against 30
        // gives 3, strength 20 against 10 gives 0. The experience tests work with both outcomes.
        SetParams(*player, 10, 20, 30);
        SetParams(*rival, 30, 10, 10);
    }
    void TearDown() override
    {
        FinishSaving();
        engine::PlayerPrefs::DeleteAll();
        FieldFixture::TearDown();
    }
    static void SetParams(AnimalData& a, uint16_t agility, uint16_t strength, uint16_t spirit)
    {
        // The array order must follow the parameter codes 0 to 2, because the loop index is cast
        // straight to a code.
        const uint16_t values[3] = {agility, strength, spirit};
        for (int i = 0; i < 3; ++i) {
            AnimalData::Param p{};
            p.Now = values[i];
            AnimalDataTestAccess::SetParam(a, static_cast<AnimalData::ParamCode>(i), p);
        }
    }
    // Makes an actor without a model or any animal data of its own, which is enough for a fighter.
    // Spectators need more and are made by Guest.
    Animal* ActorOf(AnimalData& data)
    {
        Animal* actor = engine::GameObject::Create(data.ViewObjectName())->AddComponent<Animal>();
        controller->Adopt(data, actor);
        return actor;
    }
    // Dereferences without a check, so a test has to assert first that there is a battle, and must
    // not use a reference from here after the battle has ended.
    BattleData& Battle() { return *controller->CurrentBattleData(); }
    // Scene objects that the controller's set-up is to find.
    virtual void BuildScene() {}

    BattleController* controller = nullptr;
    std::shared_ptr<HumanData> rival;
};

// The same three values give different maxima by group: 80 HP in a free battle but 235 in
// EventPvp, where 800 / 3.4 = 235.29 loses its fraction.
TEST_F(FieldBattles, StartingValuesFollowTheFormulas)
{
    EXPECT_EQ(controller->getMaxHP(player, 10, 20, 30, Group::FreeBattle), 80);
    EXPECT_EQ(controller->getMaxSP(player, 10, 20, 30, Group::FreeBattle), 56);
    EXPECT_EQ(controller->getMaxHP(player, 10, 20, 30, Group::EventPvp), 235) << "trunc(800 / 3.4) at boost 1";
    EXPECT_EQ(controller->getMaxSP(player, 10, 20, 30, Group::EventPvp), 156);
    // The stored SP counts under two conditions at once, the player and EventPvp. The checks below
    // change one condition at a time and expect 0, and the last one shows that the value lives in
    // the preferences.
    AreaController::SetPlayerNowSP(33);
    EXPECT_EQ(controller->getNowSP(player, Group::EventPvp), 33);
    EXPECT_EQ(controller->getNowSP(rival.get(), Group::EventPvp), 0);
    EXPECT_EQ(controller->getNowSP(player, Group::FreeBattle), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("player_now_sp"), 33);
}

TEST_F(FieldBattles, ExperienceAgainstAnOpponentByGroupAndArea)
{
    // The group comes from the current battle, so without one the method has nothing to go by and
    // returns 0.
    EXPECT_EQ(controller->getExpToVsNPC(10, 30), 0) << "no battle";
    ActorOf(*player);
    ActorOf(*rival);
    // Here ap is the fighter's own value and ep the opponent's. For KnightT the base 100 is
    // multiplied by the whole part of ep / ap: 10 against 30 gives 300, while 30 against 10 gives
    // 0 and is raised to 1. A zero on either side also ends at 1.
    struct Case {
        Group group;
        AreaName area;
        int32_t ap, ep, expected;
    };
    const Case cases[] = {
        {Group::KnightT, AreaName::area_port1, 30, 10, 1},   {Group::KnightT, AreaName::area_port1, 10, 30, 300},
        {Group::KnightT, AreaName::area_port1, 0, 30, 1},    {Group::KnightT, AreaName::area_port1, 30, 0, 1},
        {Group::Mofu, AreaName::area_port1, 1, 99, 40},      {Group::VsDragon, AreaName::area_port1, 99, 1, 5000},
        {Group::FreeBattle, AreaName::area_arena1, 10, 10, 100}, {Group::FreeBattle, AreaName::area_arena2, 10, 10, 100},
        {Group::FreeBattle, AreaName::area_arena3, 10, 10, 50}, {Group::FreeBattle, AreaName::area_port1, 10, 10, 10},
        {Group::Monster, AreaName::area_port1, 10, 10, 0},
    };
    for (const Case& c : cases) {
        // The battle of the case before is removed first, and the area is saved before the new one
        // is made, since the free battle's base depends on it: 100 in the first two arenas, 50 in
        // the third, 10 in the port.
        controller->RemoveBattle();
        WorldData::SaveCurrentAreaName(c.area);
        controller->CreateBattle(c.group, player, rival.get(), 0);
        ASSERT_NE(controller->CurrentBattleData(), nullptr);
        EXPECT_EQ(controller->getExpToVsNPC(c.ap, c.ep), c.expected)
            << EnumUtility::ToString(c.group) << " in " << EnumUtility::ToString(c.area) << " " << c.ap << "/" << c.ep;
    }
}

TEST_F(FieldBattles, ThePlayerIsAlwaysTheAllyWithBoostedValuesAndVsExperience)
{
    ActorOf(*player);
    ActorOf(*rival);
    // The rival is given as ally and the player as enemy, the wrong way round on purpose.
    controller->CreateBattle(Group::FreeBattle, rival.get(), player, 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    const auto ally = Battle().FindMemberAt(static_cast<int32_t>(Location::AllyCenter));
    const auto enemy = Battle().FindMemberAt(static_cast<int32_t>(Location::EnemyFrontCenter));
    ASSERT_TRUE(ally && enemy);
    EXPECT_EQ(ally->Who(), player->AnimalId()) << "the player given as enemy is swapped";
    EXPECT_EQ(enemy->Who(), rival->AnimalId());
    // The expected HP is worked out from the boosted values, not the plain ones, by the same
    // formula method that the controller uses.
    EXPECT_EQ(ally->MaxHP(), controller->getMaxHP(player, player->WrapAgilityBoost(), player->WrapStrengthBoost(),
                                                  player->WrapSpiritBoost(), Group::FreeBattle));
    EXPECT_EQ(enemy->NowSP(), 0);
    // Player agility 10 against 30: 10 x 3; strength 20 against 10: 10 x 0 gives the minimum.
    EXPECT_EQ(ally->GetParamExp(AnimalData::ParamCode::Agility), 30);
    // The player's 20 against 10 has the whole-number ratio 10 / 20 = 0, so the product 10 x 0 is
    // lifted to 1. Agility is the opposite case with 30 / 10 = 3.
    EXPECT_EQ(ally->GetParamExp(AnimalData::ParamCode::Strength), 1);
    // Each side is measured against the other: for the rival the ratio is 20 / 10 = 2, and 10 x 2
    // makes 20.
    EXPECT_EQ(enemy->GetParamExp(AnimalData::ParamCode::Strength), 20) << "the rival's 10 against 20";
    EXPECT_EQ(controller->CurrentState(), State::Battle);
    EXPECT_TRUE(player->IsBattle());

    // Two citizens without the player keep their order.
    const std::shared_ptr<HumanData> third = testing::AddKingdomCitizen("Third", 30, ProfileData::SexCode::Male);
    ActorOf(*third);
    // The first battle has to be out of the way before a second can be made.
    controller->RemoveBattle();
    controller->CreateBattle(Group::FreeBattle, rival.get(), third.get(), 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    EXPECT_EQ(Battle().FindMemberAt(static_cast<int32_t>(Location::AllyCenter))->Who(), rival->AnimalId());
}

TEST_F(FieldBattles, AFighterWithoutActorGivesTheBattleUp)
{
    ActorOf(*player);
    controller->CreateBattle(Group::FreeBattle, player, rival.get(), 0);
    EXPECT_EQ(controller->CurrentBattleData(), nullptr) << "the rival is not drawn";
    EXPECT_EQ(controller->CurrentState(), State::Walking);
    // Giving up must also take the battle out of the world's list; clearing the controller's own
    // pointer would not be enough.
    EXPECT_TRUE(WorldData::ListBattles().empty());
}

TEST_F(FieldBattles, AFighterWhoseDrawingWaitsIsDrawnAndTheStartTriedAgain)
{
    ActorOf(*player);
    // Putting the rival in the port and then on the list of the area's animals makes his drawing
    // pending. That is the difference from the test above, where he has no actor and none is on
    // its way.
    rival->SetNowArea(AreaName::area_port1);
    WorldData::AppendCurrentAreaAnimals(rival);
    ASSERT_TRUE(WorldData::IsDelayDrawing(rival.get()));
    controller->CreateBattle(Group::FreeBattle, player, rival.get(), 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr) << "the rival's drawing is waited for";
    EXPECT_EQ(controller->CurrentState(), State::Battle);
    EXPECT_EQ(rival->ViewObject(), nullptr);
    // Once the player's save is done the world's tick draws him first; the start is tried again.
    FinishSaving();
    // The drawing and the next try at the start both happen in the course of frames, so two are
    // run before the actor is looked at.
    Frame(0.1f);
    Frame(0.1f);
    ASSERT_NE(rival->ViewObject(), nullptr);
    EXPECT_TRUE(rival->ViewObject()->IsBattle()) << "linked to his fighter";
    EXPECT_EQ(controller->CurrentState(), State::Battle);
    EXPECT_NE(controller->CurrentBattleData(), nullptr);
}

TEST_F(FieldBattles, AMonsterGroupFillsItsLocations)
{
    Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", "10000"}, {"name", "Slime"}}).value());
    engine::JsonValue group = {{"id", "900"}, {"reward_lottery_id", "0"}, {"exp", "120"}, {"date", "2024-01-01 00:00:00"}};
    for (int i = 1; i <= 9; ++i) {
        // Places 2 and 5 hold a slime and the other seven hold 0, which leaves them empty. The gap
        // shows that a monster keeps its own place and does not move up.
        group["enemy_id_" + std::to_string(i)] = i == 2 || i == 5 ? "10000" : "0";
    }
    Master::AddEnemyGroupRecord(MasterEnemyGroup::FromJson(group).value());
    std::vector<std::shared_ptr<GamePoint>> points;
    // Twelve points are numbered 0 to 11, enough for the ninth place of a group if it follows the
    // same shift as places 2 and 5: 9 + 2 = 11.
    for (int i = 0; i < 12; ++i) {
        points.push_back(std::make_shared<GamePoint>(AreaName::area_port1, engine::Vector3(float(i), 0, 0), engine::Vector3()));
    }
    // An id that has no row must end quietly without a battle. This is tried before the player has
    // an actor, so it also leaves no entry in starts.
    controller->CreateBattle(player, 12345, points);
    EXPECT_EQ(controller->CurrentBattleData(), nullptr) << "a group without a row makes no battle";

    ActorOf(*player);
    controller->CreateBattle(player, 900, points);
    ASSERT_EQ(controller->starts.size(), 1u);
    // Location 0 is the player in the centre. The group's places are shifted by two: place 2
    // stands at 2 + 2 = 4 and place 5 at 5 + 2 = 7.
    EXPECT_EQ(controller->starts.front(), (std::vector<int32_t>{0, 4, 7})) << "the ally and the group's places 2 and 5";
    EXPECT_NE(controller->CurrentBattleData(), nullptr) << "the monsters are drawn at their places: the battle starts";
    EXPECT_EQ(controller->CurrentState(), State::Battle);
}

TEST_F(FieldBattles, AFreeBattleSurvivedCompletesBothPracticeAchievementsLostOnlyTheFirst)
{
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    ASSERT_NE(achievement, nullptr);
    // In the first round the player is knocked out, in the second the rival. Each round starts
    // with a new achievement record, or the first practice of round one would still count in round
    // two.
    for (bool survive : {false, true}) {
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        ActorOf(*player);
        ActorOf(*rival);
        controller->CreateBattle(Group::FreeBattle, player, rival.get(), 0);
        ASSERT_NE(controller->CurrentBattleData(), nullptr);
        const auto me = Battle().FindMember(player->AnimalId());
        const auto you = Battle().FindMember(rival->AnimalId());
        (survive ? you : me)->SetNowHP(0);
        // Taken before EndBattle, which is what adds the fatigue. The player is held as a plain
        // pointer, so his shared owner is looked up to give both branches the same type.
        const int32_t fatigueBefore = (survive ? rival : WorldData::FindHuman(player->AnimalId()))->FatiguePoint();
        // Ends the battle directly, with no result set and no screen closed: who still has HP
        // decides who survived.
        controller->EndBattle();
        EXPECT_EQ(controller->CurrentBattleData(), nullptr);
        EXPECT_EQ(controller->CurrentState(), State::Walking);
        EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstPractice)) << survive;
        EXPECT_EQ(WorldData::Achievement()->IsCompleted(AchievementData::Kind::WinPractice), survive);
        const HumanData* loser = survive ? rival.get() : player;
        EXPECT_GT(loser->FatiguePoint(), fatigueBefore) << "the loser gets his full fatigue";
        // Completes the save before the next round makes new actors and a new battle.
        FinishSaving();
    }
}

TEST_F(FieldBattles, TheBattleEndDecidesOnTheResult)
{
    ActorOf(*player);
    ActorOf(*rival);
    controller->CreateBattle(Group::FreeBattle, player, rival.get(), 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    Frame(0.1f);
    // A frame without a result must not end anything: the controller stays in Battle and tries the
    // start again.
    EXPECT_EQ(controller->CurrentState(), State::Battle) << "no result yet: the start is tried again";
    Battle().SetCurrentResult(BattleData::Result::Win);
    // The real screen is closed so that it cannot play turns of its own over the result set by
    // hand. The next frame is the one in which the controller notices that result.
    testing::CloseBattleScreen();
    Frame(0.1f);
    EXPECT_EQ(controller->CurrentState(), State::BattleEnd) << "a won practice shows its experience result";
    ASSERT_TRUE(testing::CloseBattleResult());
    // Closing the result panel is noticed in the next frame, and the battle is ended then.
    Frame(0.1f);
    EXPECT_EQ(controller->CurrentBattleData(), nullptr) << "the result's close ends the battle";
    EXPECT_EQ(controller->CurrentState(), State::Walking);
}

TEST_F(FieldBattles, MatchWinnersAreRecordedAndADragonWithoutWinnerWins)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    ASSERT_TRUE(companys && companys->DDCup);
    // The cup's champion beats the dragon; in the next bout nobody is left standing.
    ASSERT_FALSE(companys->DDCup->Schedules().empty());
    // The dragon's opponent is the winner of the cup's last schedule, so that entry is filled
    // before his victory is reported.
    companys->DDCup->Schedules().back().win = ManID(rival);
    controller->endMatch(Group::VsDragon, rival);
    EXPECT_TRUE(companys->DDCup->DragonLose());
    // A null winner is a valid input here and means that the dragon won; it takes back the defeat
    // recorded just before.
    controller->endMatch(Group::VsDragon, nullptr);
    EXPECT_FALSE(companys->DDCup->DragonLose()) << "no winner: the dragon's win";
    // The closing event follows both bouts, whichever side won, so the same label stands there
    // twice.
    EXPECT_EQ(controller->events, (std::vector<ScheduleSystem::EventLabel>{ScheduleSystem::EventLabel::DragonBattle2,
                                                                           ScheduleSystem::EventLabel::DragonBattle2}));
    controller->events.clear();
    controller->endMatch(Group::FreeBattle, rival);
    EXPECT_TRUE(controller->events.empty()) << "no closing event outside the competitions";
}

TEST_F(FieldBattles, ALostMatchIsReplayedWithARewindItem)
{
    Master::AddItemRecord(MasterItem::FromJson({{"item_id", "7100"}, {"type", "Rewind"}, {"name", "Hourglass"}}).value());
    ASSERT_NE(AreaController::RewindItem(), nullptr);
    // Two items are needed: the first rewind uses one up, and the second loss is offered a rewind
    // again just because another is left.
    player->AddItem(7100, 2);
    ActorOf(*player);
    ActorOf(*rival);
    controller->CreateBattle(Group::KnightT, player, rival.get(), 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    const auto me = Battle().FindMember(player->AnimalId());
    const auto you = Battle().FindMember(rival->AnimalId());
    // The enemy is left damaged and with some SP so that the rematch can show which of the two is
    // kept. With full HP and no SP a reset and no reset would look alike.
    you->SetNowHP(you->MaxHP() - 5);
    you->SetNowSP(20);
    me->SetNowHP(0);
    Battle().SetCurrentResult(BattleData::Result::Lose);
    testing::CloseBattleScreen();
    // The controller sees the loss in this frame and stops in BattleEnd, keeping the battle so
    // that it can be rewound.
    Frame(0.1f);
    ASSERT_EQ(controller->CurrentState(), State::BattleEnd) << "the rewind is asked first";
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    // Button handlers are reached by name through the controller's object, the way a press in the
    // alert would reach them.
    ASSERT_TRUE(controller->GetGameObject().SendMessage("useRewindItemButtonClick"));
    EXPECT_EQ(controller->CurrentState(), State::BattleEnd) << "the match preparation comes first";
    // Answering the offer costs nothing yet. The item is taken when the preparation is decided,
    // where the count drops from 2 to 1.
    EXPECT_EQ(player->FindBagItem(7100).Count(), 2);
    ASSERT_TRUE(testing::DecideMatchPreparation());
    EXPECT_EQ(controller->CurrentState(), State::Battle);
    EXPECT_EQ(Battle().CurrentResult(), BattleData::Result::None);
    // Turn and result both go back to their starting values; a Lose left standing would end the
    // rematch in its first frame.
    EXPECT_EQ(Battle().Turn(), 0);
    EXPECT_EQ(you->NowHP(), you->MaxHP() - 5) << "the enemy keeps its damage";
    EXPECT_EQ(you->NowSP(), 0) << "but loses its SP";
    EXPECT_EQ(me->NowHP(), me->MaxHP()) << "the ally is full again";
    EXPECT_EQ(player->FindBagItem(7100).Count(), 1) << "one item gone";

    // Declining and confirming the warning lets the loss stand.
    me->SetNowHP(0);
    Battle().SetCurrentResult(BattleData::Result::Lose);
    testing::CloseBattleScreen();
    Frame(0.1f);
    ASSERT_EQ(controller->CurrentState(), State::BattleEnd);
    // Giving up takes two steps, the No to the offer and the Yes to the warning. The battle is
    // ended after the second one.
    ASSERT_TRUE(controller->GetGameObject().SendMessage("rewindConfirmNoButtonClick"));
    ASSERT_TRUE(controller->GetGameObject().SendMessage("rewindWarningYesButtonClick"));
    EXPECT_EQ(controller->CurrentBattleData(), nullptr);
    EXPECT_EQ(controller->CurrentState(), State::Walking);
    // There is a single entry although the match was lost twice: the loss that was turned back
    // must not trigger the closing event.
    EXPECT_EQ(controller->events, std::vector<ScheduleSystem::EventLabel>{ScheduleSystem::EventLabel::KnightCup2});
}

TEST_F(FieldBattles, SpectatorsTakeTheSeatsBelowTheGuestsNode)
{
    engine::GameObject* match = engine::GameObject::Create("match");
    match->SetTag("Match");
    engine::GameObject* guests = engine::GameObject::Create("guests");
    guests->SetParent(match, false);
    guests->GetTransform().SetPosition({100, 0, 0});
    engine::GameObject* seat = engine::GameObject::Create("seat1");
    seat->SetParent(guests, false);
    seat->GetTransform().SetPosition({7, 0, 3});
    engine::GameObject* hidden = engine::GameObject::Create("seat2");
    hidden->SetParent(guests, false);
    // An inactive seat is not offered as a marker, so a scene can switch seats off without
    // removing them.
    hidden->SetActive(false);
    ZoneMatch* zone = match->AddComponent<ZoneMatch>();
    const std::vector<engine::GameObject*> markers = zone->GuestMarkers();
    ASSERT_EQ(markers.size(), 2u) << "the group node and its active seat";
    // The group node comes first in the list although it is no seat. Whoever hands out the seats
    // has to leave it out, as the match test below checks.
    EXPECT_EQ(markers.front(), guests);
}

// A match place that the controller's set-up finds.
class MatchPlace : public FieldBattles {
protected:
    void BuildScene() override
    {
        engine::GameObject* match = engine::GameObject::Create("match");
        match->SetTag("Match");
        // The markers are matched to the fighters' locations by these names, so they have to be
        // spelled like the locations.
        engine::GameObject::Create("AllyCenter", match)->GetTransform().SetPosition({1, 0, 1});
        engine::GameObject::Create("EnemyFrontCenter", match)->GetTransform().SetPosition({1, 0, 5});
        guests = engine::GameObject::Create("guests", match);
        guests->GetTransform().SetPosition({100, 0, 0});
        seat = engine::GameObject::Create("seat1", guests);
        seat->GetTransform().SetPosition({7, 0, 3});
        // This seat hangs below another seat, not directly below the guests node, to show that the
        // search goes down more than one level.
        inner = engine::GameObject::Create("seat2", seat);
        inner->GetTransform().SetPosition({8, 0, 3});
        // With the third seat switched off two usable ones remain, one fewer than the spectators
        // in the test.
        engine::GameObject::Create("seat3", guests)->SetActive(false);
    }
    // A citizen watching at the point, with a loaded model.
    Animal* Guest(const std::string& name, const engine::Vector3& at)
    {
        const std::shared_ptr<HumanData> guest = testing::AddKingdomCitizen(name, 30, ProfileData::SexCode::Female);
        // The stored point equals the position the actor is given further down. It is also the
        // place she has to return to after the match.
        AnimalDataTestAccess::SetNowPoint(*guest, std::make_shared<GamePoint>(AreaName::area_port1, at, engine::Vector3()));
        Animal* actor = ActorOf(*guest);
        actor->UpdateAnimalData(guest.get());
        // The model is set up here, unlike for the fighters, because a spectator has to count as
        // loaded to be seated.
        actor->initializeAnimalModel();
        actor->GetTransform().SetPosition(at);
        // Layer 15 is the starting value against which the test sees the change to 11 on a seat
        // and the way back afterwards.
        actor->GetGameObject().SetLayer(15);
        return actor;
    }
    engine::GameObject* guests = nullptr;
    engine::GameObject* seat = nullptr;
    engine::GameObject* inner = nullptr;
};

TEST_F(MatchPlace, TheFightersTakeTheMarkersAndSpectatorsTheSeatsBelowTheGuestsNode)
{
    // The fighters keep the actors the controller drew for them.
    for (HumanData* fighter : {player, rival.get()}) {
        // The controller's set-up may have drawn a fighter already; a second actor for the same
        // man would replace the link to the first.
        if (!fighter->ViewObject()) {
            ActorOf(*fighter);
        }
    }
    ASSERT_NE(controller->findZoneMatch(), nullptr);
    // The kingdom's fur animal, drawn at set-up, is the first actor that watches.
    Animal* mofu = nullptr;
    for (Animal* actor : controller->Characters()) {
        // Searching from position 0 and comparing with 0 tests for a prefix, so the rest of the
        // name does not matter.
        if (actor->GetGameObject().Name().rfind("Mofu_", 0) == 0) {
            mofu = actor;
        }
    }
    ASSERT_TRUE(mofu && mofu->IsLoadedModel());
    // The order of creation decides the seating. The fur animal takes the first seat, this guest
    // the nested one, and the guest after her finds none left.
    Animal* first = Guest("First", {3, 0, 3});
    Animal* second = Guest("Second", {4, 0, 4});
    controller->CreateBattle(Group::KnightT, player, rival.get(), 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    // The battle takes the positions of the named markers, not the points where the actors
    // happened to stand.
    EXPECT_EQ(Battle().GetPoint(static_cast<int32_t>(Location::AllyCenter))->Point(), engine::Vector3(1, 0, 1));
    EXPECT_EQ(Battle().GetPoint(static_cast<int32_t>(Location::EnemyFrontCenter))->Point(), engine::Vector3(1, 0, 5));

    EXPECT_EQ(mofu->GetTransform().Position(), seat->GetTransform().Position()) << "not on the guests node";
    EXPECT_EQ(first->GetTransform().Position(), inner->GetTransform().Position()) << "a seat below a seat counts";
    EXPECT_EQ(first->GetGameObject().Layer(), 11);
    EXPECT_EQ(second->GetTransform().Position(), engine::Vector3(4, 0, 4)) << "the active seats ran out";
    // A spectator who got no seat is left alone in both position and layer.
    EXPECT_EQ(second->GetGameObject().Layer(), 15);

    // The rival's HP and the battle's result are set to agree, because no turns are played that
    // would bring them into line.
    Battle().FindMember(rival->AnimalId())->SetNowHP(0);
    Battle().SetCurrentResult(BattleData::Result::Win);
    testing::CloseBattleScreen();
    Frame(0.1f);
    testing::CloseBattleResult();
    Frame(0.1f);
    EXPECT_EQ(controller->CurrentState(), State::Walking);
    // Position and layer are both put back at the end, so the field goes on as if she had never
    // been seated.
    EXPECT_EQ(first->GetTransform().Position(), engine::Vector3(3, 0, 3)) << "back at her own point";
    EXPECT_EQ(first->GetGameObject().Layer(), 15);
    EXPECT_EQ(controller->events, std::vector<ScheduleSystem::EventLabel>{ScheduleSystem::EventLabel::KnightCup2});
}

// ---- Event outcomes ----

using Label = ScheduleSystem::EventLabel;

// Adds a field object and with it the field camera, whose state the tests use to tell whether the
// field has been given back. Each test calls Playing to get a running event and then reports its
// end with the panel and label to be tried.
class EventOutcomes : public FieldBattles {
protected:
    void SetUp() override
    {
        FieldBattles::SetUp();
        field = engine::GameObject::Create("field");
        field->SetTag("Field");
        // The field camera comes with a scene that has a field.
        engine::Destroy(&controller->GetGameObject());
        // The controller from the base SetUp was made without a field. It has to be gone before
        // its replacement is created, so a frame runs between the two.
        Frame(0.1f);
        controller = engine::GameObject::Create("AreaController")->AddComponent<BattleController>();
        controller->Initialize();
        Frame(0.1f);
        ASSERT_NE(controller->Camera(), nullptr);
    }
    // An event plays: its panel exists and the camera is off.
    void Playing()
    {
        Frame(0.1f); // the scene of the event before is gone
        // Playing needs an event that really exists, since the camera goes off and IsEvent turns
        // true when its scene is made.
        ASSERT_TRUE(controller->MakeEvent("evtTest", nullptr, nullptr));
        ASSERT_TRUE(controller->IsEvent());
        for (engine::GameObject* child : controller->GetGameObject().Children()) {
            if (child->Name() == "evtTest(Clone)") {
                engine::Destroy(child); // its script would end it the same way
            }
        }
        // Starting the event can leave entries of its own. Clearing both lists here means that a
        // test finds just what its EndEvent call brought about.
        controller->events.clear();
        controller->owners.clear();
    }
    engine::GameObject* field = nullptr;
};

TEST_F(EventOutcomes, ANonLeaderAtTheApprovalVoteSeesThePartCNextAndAMissingTemplateGivesTheFieldBack)
{
    // The chairperson's election hands a non-leader on to its second part, which has no scene.
    Playing();
    ASSERT_FALSE(controller->Camera()->CameraEnabled());
    controller->EndEvent(Label::President, "vote", "", nullptr, nullptr);
    // The label is recorded although nothing can be played for it. The controller then has to
    // notice the missing scene, or the camera would stay off for good.
    EXPECT_EQ(controller->events, std::vector<Label>{Label::PresidentPartB});
    EXPECT_FALSE(controller->IsEvent());
    EXPECT_TRUE(controller->Camera()->CameraEnabled()) << "the chain's next scene does not exist: the camera comes back";

    // The assembly's part C has a scene: it plays next.
    Playing();
    controller->EndEvent(Label::AssemblyPartB, "vote", "", nullptr, nullptr);
    EXPECT_EQ(controller->events, std::vector<Label>{Label::AssemblyPartC});
    EXPECT_TRUE(controller->IsEvent());
    EXPECT_FALSE(controller->Camera()->CameraEnabled());
}

TEST_F(EventOutcomes, TheAssemblyChainAndThePresidentsVoteHandOnForNonLeaders)
{
    // Each pair names the part that ends and the part that must follow when the player has no
    // vote. The loop starts a new event for each, so no pair builds on the one before.
    const std::pair<Label, Label> chain[] = {{Label::Assembly, Label::AssemblyPartB},
                                             {Label::AssemblyPartC, Label::AssemblyPartD},
                                             {Label::President, Label::PresidentPartB},
                                             {Label::GunnerElection, Label::GunnerElectionPartB}};
    for (const auto& [ended, next] : chain) {
        Playing();
        controller->EndEvent(ended, "vote", "", nullptr, nullptr);
        EXPECT_EQ(controller->events, std::vector<Label>{next}) << EnumUtility::ToString(ended);
    }
    Playing();
    // The same panel name with a label outside the chain must lead to no follow-up and give the
    // camera back.
    controller->EndEvent(Label::Dinner, "vote", "", nullptr, nullptr);
    EXPECT_TRUE(controller->events.empty());
    EXPECT_TRUE(controller->Camera()->CameraEnabled());
}

TEST_F(EventOutcomes, ThePresidentsVoteCountsOnlyOnTheYearsLastDay)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    ASSERT_TRUE(companys && companys->Leaders);
    const std::shared_ptr<HumanData> before = companys->Leaders->Leader();
    // A date value counts 30 days to a year and 16 steps to a day: (192 * 30 + 28) * 16 = 92608 is
    // the start of day 28 in year 192.
    Today().Set((192 * 30 + 28) * 16, 0.0f);
    controller->endVotePcPresident();
    EXPECT_EQ(companys->Leaders->Leader(), before) << "day 28 changes nothing";
}

TEST_F(EventOutcomes, AWeddingOfTwoOtherCitizensMarriesThemAndPlaysTheReception)
{
    const std::shared_ptr<HumanData> bride = testing::AddKingdomCitizen("Bride", 24, ProfileData::SexCode::Female);
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    ASSERT_NE(weddings, nullptr);
    // The registry picks the day of the wedding. The clock is then moved to the booking's own year
    // and day, because the ending of the event looks for a wedding booked for today.
    const std::shared_ptr<WeddingData::Info> booking = weddings->SetWedding(rival.get(), bride.get());
    ASSERT_NE(booking, nullptr);
    Today().Set((booking->Year() * 30 + booking->Day()) * 16, 0.0f);
    ASSERT_EQ(weddings->Today(), booking);
    Playing();
    controller->EndEvent(Label::MarriagePartA, "marriage", "", nullptr, nullptr);
    EXPECT_TRUE(rival->IsMarriaged());
    EXPECT_TRUE(bride->IsMarriaged());
    ASSERT_EQ(controller->events, std::vector<Label>{Label::MarriagePartB});
    // EndEvent was called without owners, so this couple can only have come from the booking:
    // first the groom, then the bride.
    EXPECT_EQ(controller->owners.front().first, rival);
    EXPECT_EQ(controller->owners.front().second, bride);
}

// The player's wedding: after the house choice the family name is asked, and the couple carries
// the name picked; a spouse whose name takes priority (the queen) decides it without a question.
class PlayersWedding : public EventOutcomes {
protected:
    // Books the player's wedding with a new bride for today and plays its first part to the end.
    std::shared_ptr<HumanData> Wed(bool queen)
    {
        std::shared_ptr<HumanData> bride = testing::AddKingdomCitizen("Bride", 24, ProfileData::SexCode::Female);
        if (queen) {
            // Making the bride the next generation of the royal line is what gives her family name
            // priority; the following check confirms it before the wedding relies on it.
            EXPECT_TRUE(WorldData::SaveData()->KingData()->Chain().NewGeneration(bride->ManId()));
            EXPECT_TRUE(bride->IsPriorityFamilyName());
        }
        // Kept before the wedding, because the marriage may change what she is called. The two
        // names must differ, or the test could not tell which one was picked.
        brideName = bride->FamilyName();
        EXPECT_NE(brideName, player->FamilyName());
        const std::shared_ptr<WeddingData::Info> booking = WorldData::WeddingSchedules()->SetWedding(player, bride.get());
        EXPECT_NE(booking, nullptr);
        // The method returns a value, so a fatal assertion cannot be used in it. The failure is
        // recorded above and the null booking is stepped around here.
        if (booking) {
            Today().Set((booking->Year() * 30 + booking->Day()) * 16, 0.0f);
        }
        Playing();
        controller->EndEvent(Label::MarriagePartA, "marriage", "", nullptr, nullptr);
        return bride;
    }
    // Gives null when the question is not open, which the tests use as a check of its own. It
    // needs a root to be there.
    static MarriageFamilyNameSelectPanel* Panel() { return AbstractRoot::Find()->FindPanel<MarriageFamilyNameSelectPanel>(); }
    std::string brideName;
};

TEST_F(PlayersWedding, TheFamilyNameIsAskedAndTheCoupleCarriesThePickedOne)
{
    const std::shared_ptr<HumanData> bride = Wed(false);
    // The house choice comes first; closed without a pick, the couple keeps its homes.
    auto* choice = AbstractRoot::Find()->FindPanel<HouseSelectListPanel>();
    ASSERT_NE(choice, nullptr);
    // Closing the choice without a pick still counts as an answer: the chosen home stays unknown
    // and the name is asked next.
    choice->CloseButtonClick();
    EXPECT_EQ(controller->SelectPcNewHouse(), AreaName::unknown);
    MarriageFamilyNameSelectPanel* panel = Panel();
    ASSERT_NE(panel, nullptr) << "the family name is asked";
    // The marriage is not carried out while the question is open. The camera is already back on by
    // then, so the field shows behind the panel.
    EXPECT_FALSE(player->IsMarriaged()) << "the wedding waits for the name";
    EXPECT_TRUE(controller->Camera()->CameraEnabled());
    // The pick alone changes nothing yet; the Yes to the confirmation carries out the marriage and
    // renames the groom.
    panel->FemaleFamilyNameButtonClick();
    AlertPanel* confirm = testing::UiHelper::TopAlert();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->PressButton(SystemTextExt::Text(SystemText::Yes)));
    EXPECT_TRUE(player->IsMarriaged());
    EXPECT_TRUE(bride->IsMarriaged());
    EXPECT_EQ(player->FamilyName(), brideName);
    EXPECT_EQ(bride->FamilyName(), brideName);
    EXPECT_EQ(controller->events, std::vector<Label>{Label::MarriagePartB});
}

TEST_F(PlayersWedding, ASpouseWhoseNameTakesPriorityIsNotAsked)
{
    const std::shared_ptr<HumanData> bride = Wed(true);
    // With the queen as bride the wedding runs through inside Wed, so by now both are married and
    // the second part has been asked for.
    EXPECT_EQ(Panel(), nullptr) << "nothing is asked";
    EXPECT_TRUE(player->IsMarriaged());
    EXPECT_TRUE(bride->IsMarriaged());
    EXPECT_EQ(controller->events, std::vector<Label>{Label::MarriagePartB});
}

// A couple with homes of their own is first asked where to live: the home picked is kept for the
// couple and the family name is asked next.
TEST_F(PlayersWedding, OnTheWeddingDayThePlayerPicksTheCouplesHomeBeforeTheName)
{
    // He needs a home of his own before the wedding is played, because Wed already opens the
    // choice of homes.
    ASSERT_TRUE(player->Familys()->ChangeHome(AreaName::area_suburb1_1));
    Wed(false);
    auto* choice = AbstractRoot::Find()->FindPanel<HouseSelectListPanel>();
    ASSERT_NE(choice, nullptr) << "the home is asked first";
    // The two questions must not be open together; the name waits until the home is settled.
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_GT(choice->CellCount(), 0);
    EXPECT_EQ(choice->MessageLabel() ? choice->MessageLabel()->PlainText() : "",
              SystemTextExt::Text(SystemText::HouseSelectMarriageMessage));
    EXPECT_EQ(choice->MyData(), player);
    // Read before the click and its confirmation, which close the list.
    const AreaName picked = choice->Cell(0)->House();
    choice->Cell(0)->OnClick();
    AlertPanel* confirm = testing::UiHelper::TopAlert();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->PressButton(SystemTextExt::Text(SystemText::Yes)));
    EXPECT_TRUE(choice->IsClosed());
    EXPECT_EQ(controller->SelectPcNewHouse(), picked);
    EXPECT_NE(Panel(), nullptr) << "then the family name";
}

TEST_F(EventOutcomes, ABabyOfAnotherMotherGoesStraightToTheWelcome)
{
    const std::shared_ptr<HumanData> mother = testing::AddKingdomCitizen("Mother", 26, ProfileData::SexCode::Female);
    // The mother is registered as today's, but she has no link to the player, so the naming is
    // skipped and the welcome follows at once.
    WorldData::SaveData()->SetTodayBorn(ManID(mother->ManId()));
    Playing();
    controller->EndEvent(Label::Born, "babyName", "", nullptr, nullptr);
    EXPECT_EQ(controller->events, std::vector<Label>{Label::BornPartB});
    EXPECT_EQ(AreaController::getTodayBaby(), nullptr) << "she has no baby today";
}

// The Mr and Miss contest: the men's ballots are cast after its first part and the women's after
// its second; the player in the arena, who cannot vote yet, sees the next part, elsewhere the
// field comes back.
TEST_F(EventOutcomes, TheContestCastsItsBallotsAndGoesOnOnlyWithThePlayerInTheArena)
{
    // A case holds the part that ends, the player's area and the labels expected next. An empty
    // list means that the contest goes on without him and the field returns.
    struct Case {
        Label ended;
        AreaName where;
        std::vector<Label> next;
    };
    const Case cases[] = {
        {Label::Contest, AreaName::area_arena1, {Label::ContestPartB}},
        {Label::ContestPartB, AreaName::area_arena1, {Label::ContestPartC}},
        {Label::Contest, AreaName::area_port1, {}},
        {Label::ContestPartB, AreaName::area_port1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumUtility::ToString(c.ended)) + " in " + std::string(EnumUtility::ToString(c.where)));
        const bool men = c.ended == Label::Contest;
        // The same rival votes in each of the cases, so both marks are cleared first; otherwise a
        // ballot from an earlier case would pass for a new one.
        rival->SetIsFinishedVoteM(false);
        rival->SetIsFinishedVoteF(false);
        Playing();
        player->SetNowArea(c.where);
        ASSERT_EQ(player->NowArea(), c.where);
        controller->EndEvent(c.ended, "voskcon", "", nullptr, nullptr);
        // Exactly one of the two marks may change for each part, so the pair of checks also
        // catches ballots cast for the wrong list.
        EXPECT_EQ(rival->IsFinishedVoteM(), men) << "the men's ballots";
        EXPECT_EQ(rival->IsFinishedVoteF(), !men) << "the women's ballots";
        EXPECT_EQ(controller->events, c.next);
        if (c.next.empty()) {
            EXPECT_FALSE(controller->IsEvent());
            EXPECT_TRUE(controller->Camera()->CameraEnabled()) << "the field comes back";
        }
    }
}

// Contest day: the player in the arena who is no contestant gets the men's list; the vote reaches
// the contest's count and closing the list starts the women's part.
TEST_F(EventOutcomes, TheContestsMenListTakesThePlayersVoteAndItsClosingStartsTheSecondPart)
{
    Today().Set(GameDate(GameDate::BeginYear + 1, 19, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    // Three men and three women of 21 give both lists enough people to choose from.
    for (const char* name : {"Max", "Ned", "Oli"}) {
        testing::AddKingdomCitizen(name, 21, ProfileData::SexCode::Male);
    }
    for (const char* name : {"Pia", "Rue", "Sue"}) {
        testing::AddKingdomCitizen(name, 21, ProfileData::SexCode::Female);
    }
    // A married player is no contestant.
    const std::shared_ptr<HumanData> wife = testing::AddKingdomCitizen("Wyn", 21, ProfileData::SexCode::Female);
    // The marriage takes three steps: the family is made, both profiles point to it, and it joins
    // the world's families. Leaving one out would give a half-married player.
    auto home = FamilyData::CreateMarried("Wyns", AreaName::area_castletown_1_1_1F, player->ManId(), wife->ManId(),
                                          WorldData::SaveData()->Today().get());
    player->Profile()->SetMarriage(home->FamilyId());
    wife->Profile()->SetMarriage(home->FamilyId());
    WorldData::ListFamilys().push_back(home);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Draws up the contestants for the day. It must run after the citizens and the marriage exist,
    // since it picks from those it finds.
    ASSERT_TRUE(info->InitVoskCon20th());
    const std::vector<std::shared_ptr<HumanData>> men = info->ListVoskMembersMale();
    ASSERT_FALSE(men.empty());
    ASSERT_FALSE(info->IsVoskconMember(player));
    Playing();
    player->SetNowArea(AreaName::area_arena1);
    controller->EndEvent(Label::Contest, "voskcon", "", nullptr, nullptr);
    // While the list is open no next part is asked for; the vote below is what sets it going.
    EXPECT_TRUE(controller->events.empty()) << "the list stands open";
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    std::vector<VoteListPanel*> lists = root->FindPanels<VoteListPanel>();
    ASSERT_EQ(lists.size(), 1u);
    VoteListPanel* list = lists.front();
    // The list must hold the contest's men and nobody else, so its length is compared here and the
    // sex of each entry in the loop.
    ASSERT_EQ(list->CellCount(), static_cast<int>(men.size()));
    for (int i = 0; i < list->CellCount(); ++i) {
        EXPECT_TRUE(list->Cell(i)->Human()->IsMale());
    }
    // The mark is cleared just before the vote, so that it can only have been set by the list's
    // vote.
    player->SetIsFinishedVoteM(false);
    list->Vote(list->Cell(0)->Human());
    EXPECT_TRUE(player->IsFinishedVoteM()) << "the vote reached the contest";
    // Voting also closes the list, and that starts the second part without another call from the
    // test.
    EXPECT_EQ(controller->events, std::vector<Label>{Label::ContestPartB});
}

// The school's first and last days: the schedule admits or graduates, and the player is offered
// the new student or adult of his line only when there is one.
TEST_F(EventOutcomes, TheSchoolsDaysReachTheScheduleAndOfferASwapOnlyForANewcomer)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    ASSERT_TRUE(companys && companys->School);
    CompanySchool& school = *companys->School;
    // Year 193 on the day of admission. The same date serves the graduation cases, as the label
    // passed to EndEvent picks the branch.
    Today().Set((193 * 30 + GameDate::AdmissionDay) * 16, 0.0f);
    const std::shared_ptr<HumanData> child = testing::AddKingdomCitizen("Kid", 3, ProfileData::SexCode::Female);
    // Collects the texts of the alerts that are still open. Closed ones may still be found under
    // the root and would spoil the count.
    const auto openAlerts = [this] {
        std::vector<std::string> texts;
        for (AlertPanel* alert : controller->Root()->FindPanels<AlertPanel>()) {
            if (!alert->IsClosed()) {
                texts.push_back(alert->MessageText());
            }
        }
        return texts;
    };
    struct Case {
        const char* panel;
        bool newcomer;
        SystemText offer;
    };
    // The four cases cross both school days with and without a newcomer. Without one no alert is
    // expected, hence the None as its text.
    for (const Case& c : {Case{"swapStudent", true, SystemText::SwapPlayerAdmission}, Case{"swapStudent", false, SystemText::None},
                          Case{"swapAdult", true, SystemText::SwapPlayerGraduation}, Case{"swapAdult", false, SystemText::None}}) {
        SCOPED_TRACE(std::string(c.panel) + (c.newcomer ? " with a newcomer" : " without"));
        const bool student = std::string_view(c.panel) == "swapStudent";
        // A first grade the admission replaces, a third grader of age whom the graduation lets go.
        const std::shared_ptr<HumanData> graduate = testing::AddKingdomCitizen("Grad", ProfileData::AgeAdult, ProfileData::SexCode::Male);
        // The same graduate is put in both grades. Admission has to remove him from the first and
        // leave him in the third, so the check can tell the two operations apart.
        school.FirstGrader() = std::vector<std::optional<ManID>>{ManID(graduate)};
        school.ThirdGrader() = std::vector<std::optional<ManID>>{ManID(graduate)};
        const std::optional<ManID> newcomer = c.newcomer ? std::optional<ManID>(ManID(child)) : std::nullopt;
        // Both values are written in each round, one of them with nothing, so a newcomer from the
        // round before cannot cause an offer.
        WorldData::SaveData()->SetTodayStudent(student ? newcomer : std::nullopt);
        WorldData::SaveData()->SetTodayAdult(student ? std::nullopt : newcomer);
        Playing();
        controller->EndEvent(student ? Label::Admission : Label::Graduation, c.panel, "", nullptr, nullptr);
        // The grade itself and each of its entries may be missing, so both are tested before an id
        // is compared.
        const auto listed = [&graduate](const CompanySchool::RefList& grade) {
            return grade && std::any_of(grade->begin(), grade->end(),
                                        [&graduate](const std::optional<ManID>& r) { return r && r->Who() == graduate->ManId(); });
        };
        if (student) {
            EXPECT_FALSE(listed(school.FirstGrader())) << "the admission made a new first grade";
            EXPECT_TRUE(listed(school.ThirdGrader()));
        } else {
            EXPECT_FALSE(listed(school.ThirdGrader())) << "the graduation let the third grader go";
        }
        const std::vector<std::string> alerts = openAlerts();
        if (c.newcomer) {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts.front(), SystemTextExt::Text(c.offer));
            // The offer also remembers whom the player would become, here the child registered for
            // today.
            EXPECT_EQ(controller->Root()->SwapPlayerNewPC(), child);
        } else {
            EXPECT_TRUE(alerts.empty());
        }
        for (AlertPanel* alert : controller->Root()->FindPanels<AlertPanel>()) {
            alert->Close();
        }
        // Closes the round: the open offers are gone, the pause is lifted, and a frame runs, so
        // the next case starts with a moving world.
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Config);
        Frame(0.1f);
    }
}

// A proposal ends in an engagement of the event's two owners with their wedding booked.
TEST_F(EventOutcomes, AProposalEngagesTheTwoOwners)
{
    const std::shared_ptr<HumanData> bride = testing::AddKingdomCitizen("Bride", 24, ProfileData::SexCode::Female);
    // Sets the feeling in one direction and replaces the whole friend list of the first person. It
    // is therefore called twice, since both have to love each other before a proposal can succeed.
    const auto love = [](HumanData& of, const HumanData& to) {
        FriendInfo info(to.ManId());
        info.setRank(FriendRank::KissLover);
        AnimalDataTestAccess::SetFriends(of, std::vector<FriendInfo>{info});
    };
    love(*rival, *bride);
    love(*bride, *rival);
    rival->SetCompany(HumanData::Group::People);
    bride->SetCompany(HumanData::Group::People);
    Playing();
    // Here the owners are passed in, unlike in the wedding tests. The panel name decides the
    // outcome, whatever the label says.
    controller->EndEvent(Label::evtTest, "propose", "", rival, bride);
    EXPECT_TRUE(rival->IsFiance(bride.get()));
    EXPECT_TRUE(bride->IsFiance(rival.get()));
    const std::shared_ptr<WeddingData::Info> booking = WorldData::WeddingSchedules()->Find(rival.get());
    ASSERT_NE(booking, nullptr);
    // The booking is found through the groom and must also name the bride, which shows that it is
    // one wedding for both.
    EXPECT_TRUE(booking->Check(bride.get()));
    EXPECT_TRUE(controller->Camera()->CameraEnabled());
}

// A player outside the gunners does not vote: the chief is drawn among the candidates, from the
// seeded source, and the election's second part follows.
TEST_F(EventOutcomes, TheGunnerElectionWithoutThePlayerDrawsTheChiefAndGoesOn)
{
    ASSERT_NE(player->Company(), HumanData::Group::Gunner);
    CompanyGunner& gunners = *WorldData::Companys()->Gunners;
    std::vector<std::shared_ptr<HumanData>> candidates;
    for (const char* name : {"Gun1", "Gun2", "Gun3", "Gun4"}) {
        candidates.push_back(testing::AddKingdomCitizen(name, 25, ProfileData::SexCode::Male));
        candidates.back()->SetCompany(HumanData::Group::Gunner);
    }
    // Assigned through the returned reference, which replaces the gunners' own list. Its order
    // matters, as the drawn number is an index into it.
    gunners.ListVoteMember() = candidates;
    constexpr uint32_t seed = 1234;
    engine::Random::InitState(seed);
    // The expected draw is made first and the seed set again after it, so the election repeats the
    // same number. This holds as long as Playing draws nothing from the source. The upper bound is
    // left out: four candidates give an index from 0 to 3.
    const auto drawn = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())));
    engine::Random::InitState(seed);
    Playing();
    controller->EndEvent(Label::GunnerElection, "vote", "", nullptr, nullptr);
    ASSERT_TRUE(gunners.NextChiefId().has_value()) << "seed " << seed;
    EXPECT_EQ(gunners.NextChiefId()->Who(), candidates[drawn]->ManId()) << "seed " << seed;
    EXPECT_EQ(controller->events, std::vector<Label>{Label::GunnerElectionPartB});
}

// The assembly's third part with a king who is not the player: the king chooses and the day's
// discussion is decided before the last part; without a king only the last part follows.
TEST_F(EventOutcomes, TheKingDecidesTheAssemblyBeforeItsLastPart)
{
    using Policy = ParliamentaryData::Policy;
    // The value is (193 * 30 + 2) * 16 = 92672 for the start of day 2 in year 193, and 4 steps
    // more for the afternoon, 92676.
    Today().Set((193 * 30 + 2) * 16 + 4, 0.0f); // the emphasis assembly, in the afternoon
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    ASSERT_EQ(info->KingData()->Data(), nullptr);
    Playing();
    // The discussion is set up after the event has started and before its end is reported, as that
    // end is what decides it.
    info->InitDiscussion();
    ASSERT_TRUE(info->DiscussionTitle().has_value()) << "the day holds an assembly";
    const Policy standing = info->CurrentPolicy();
    controller->EndEvent(Label::AssemblyPartC, "vote", "", nullptr, nullptr);
    EXPECT_EQ(controller->events, std::vector<Label>{Label::AssemblyPartD});
    // The follow-up is asked for in either case, so the label alone would not show whether a
    // decision was made. Target and current policy have to be checked as well.
    EXPECT_EQ(info->TargetPolicy(), Policy::Unknown) << "without a king nobody chose";
    EXPECT_EQ(info->CurrentPolicy(), standing) << "and nothing was decided";

    info->KingData()->Chain().NewGeneration(rival->ManId());
    ASSERT_EQ(info->KingData()->Data(), rival);
    Playing();
    info->InitDiscussion();
    // The proposal keeps the standing policy; the king goes the other way.
    const std::shared_ptr<HumanData> proposer = testing::AddKingdomCitizen("Proposer", 40, ProfileData::SexCode::Female);
    // The proposer backs the policy in force. If the king merely followed her, nothing would
    // change, so the different result below proves a choice of his own.
    ASSERT_EQ(info->SelectPolicy(proposer.get(), standing), standing);
    controller->EndEvent(Label::AssemblyPartC, "vote", "", nullptr, nullptr);
    EXPECT_TRUE(info->Parliament()->IsSelected(rival.get())) << "the king chose";
    const Policy decided = info->TargetPolicy();
    EXPECT_NE(decided, Policy::Unknown);
    EXPECT_NE(decided, standing);
    EXPECT_EQ(info->CurrentPolicy(), decided) << "and the discussion was decided";
    const auto& discussions = info->Parliament()->DiscussionData();
    // The discussions are kept by the day on which a policy is debated, so the entry is found
    // through the decided policy's own day.
    const auto day = discussions.find(ParliamentaryData::GetPolicyDay(decided));
    ASSERT_NE(day, discussions.end());
    EXPECT_EQ(day->second->CurrentPolicy(), decided);
    EXPECT_EQ(controller->events, std::vector<Label>{Label::AssemblyPartD});
}

// The player chairs the council: at the end of the assembly he proposes a change of policy, at the
// end of its second part he votes for it and the other members' votes are counted, then the third
// part follows.
TEST_F(EventOutcomes, ACouncilMemberProposesAtTheAssemblyAndVotesAtItsSecondPart)
{
    using Policy = ParliamentaryData::Policy;
    Today().Set((193 * 30 + 2) * 16 + 4, 0.0f); // the emphasis assembly, in the afternoon
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Leading the council makes the player a member. That is the difference from the tests above,
    // where the parts are handed on without asking him.
    WorldData::Companys()->Leaders->SetLeader(WorldData::FindHuman(player->ManId()));
    ASSERT_TRUE(WorldData::Companys()->Leaders->IsMember(player));
    info->InitDiscussion();
    ASSERT_NE(info->CurrentPolicy(), Policy::Unknown);
    ASSERT_FALSE(info->OtherPolicys().empty());
    // The first policy that is not in force. The proposal panel must offer the same one in its
    // second cell, which is compared before the cell is clicked.
    const Policy change = info->OtherPolicys().front();
    // Answers false when no alert is open, so a missing confirmation fails the assertion around it
    // instead of dereferencing null.
    const auto press = [](SystemText button) {
        AlertPanel* alert = testing::UiHelper::TopAlert();
        return alert && alert->PressButton(SystemTextExt::Text(button));
    };
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);

    Playing();
    controller->EndEvent(Label::Assembly, "vote", "", nullptr, nullptr);
    EXPECT_TRUE(controller->events.empty()) << "the proposal stands open";
    PolicySelectPanel* proposal = root->FindPanel<PolicySelectPanel>();
    ASSERT_NE(proposal, nullptr);
    ASSERT_EQ(proposal->Cell(1)->GetPolicy(), change);
    proposal->Cell(1)->OnClick();
    Frame(0.1f);
    ASSERT_TRUE(press(SystemText::Proposal));
    Frame(0.1f);
    // The proposal is a target and not yet the policy in force; the votes of the next part are
    // cast on it.
    EXPECT_EQ(info->TargetPolicy(), change);
    EXPECT_EQ(controller->events, std::vector<Label>{Label::AssemblyPartB});

    Playing();
    // Builds on the first half: the target set by the player's proposal is what this vote is
    // about, so the two halves cannot be swapped.
    controller->EndEvent(Label::AssemblyPartB, "vote", "", nullptr, nullptr);
    EXPECT_TRUE(controller->events.empty()) << "the vote stands open";
    ASSERT_NE(root->FindPanel<PolicyApprovalOrDisapprovalPanel>(), nullptr);
    ASSERT_TRUE(press(SystemText::Approval));
    Frame(0.1f);
    ASSERT_TRUE(press(SystemText::OK));
    Frame(0.1f);
    const auto& votes = info->Parliament()->TargetCount();
    ASSERT_TRUE(votes.contains(player->ManId()));
    // The votes are kept by voter, and the value is the person whose proposal was backed. The
    // player approves his own, so his id stands on both sides.
    EXPECT_EQ(votes.at(player->ManId()), player->ManId()) << "the player's approval";
    EXPECT_EQ(controller->events, std::vector<Label>{Label::AssemblyPartC});
    EXPECT_EQ(root->FindPanel<PolicyApprovalOrDisapprovalPanel>(), nullptr);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc)) << "the vote released its pause";
}

TEST_F(EventOutcomes, APicnicInAnotherAreaWarpsThePlayerAndIsTakenOnceAtTheNextSetUp)
{
    const std::shared_ptr<HumanData> friendOne = testing::AddKingdomCitizen("Friend", 20, ProfileData::SexCode::Female);
    // The item's effect value is appended to form the event's name: 1 leads to Picnic1, while 99
    // asks for a label that does not exist.
    Master::AddItemRecord(MasterItem::FromJson({{"item_id", "7200"}, {"type", "Lunch"}, {"effect_value", "1"}}).value());
    Master::AddItemRecord(MasterItem::FromJson({{"item_id", "7201"}, {"type", "Lunch"}, {"effect_value", "99"}}).value());
    EXPECT_EQ(controller->SetPicnicEvent(Master::GetItemRecord(7201), {friendOne}), Label::Unknown) << "no label Picnic99";
    EXPECT_EQ(controller->SetPicnicEvent(Master::GetItemRecord(7200), {}), Label::Unknown) << "nobody comes";
    // Neither of the two refused requests may leave a waiting picnic behind, or the next set-up
    // would take it up.
    EXPECT_EQ(AreaController::EventFormatPicnic(), nullptr);

    // The current area is not the waterfall, so the request is kept in static data, where it
    // outlives this controller, and the player is sent on his way.
    EXPECT_EQ(controller->SetPicnicEvent(Master::GetItemRecord(7200), {friendOne}), Label::Picnic1);
    ASSERT_NE(AreaController::EventFormatPicnic(), nullptr) << "it waits for the picnic's area";
    EXPECT_EQ(AreaController::EventFormatPicnic()->ItemId, 7200u);
    EXPECT_TRUE(gs->IsEventWarpPlayerFlag());
    EXPECT_EQ(player->NowArea(), AreaName::area_waterfall) << "the player is sent there";

    // The waterfall's scene is set up: its controller takes the picnic.
    WorldData::SaveCurrentAreaName(AreaName::area_waterfall);
    engine::Destroy(&controller->GetGameObject());
    // The old controller has to be gone before the new one is initialised; its set-up then takes
    // the waiting picnic.
    Frame(0.1f);
    controller = engine::GameObject::Create("AreaController")->AddComponent<BattleController>();
    controller->Initialize();
    // The request is cleared by being taken, so coming back to the waterfall later does not start
    // the picnic again.
    EXPECT_EQ(AreaController::EventFormatPicnic(), nullptr) << "taken once";

    // Requested in its own area, the picnic is staged at once.
    EXPECT_EQ(controller->SetPicnicEvent(Master::GetItemRecord(7200), {friendOne}), Label::Picnic1);
    // With the player already in the right area nothing needs to wait, so no request is stored at
    // any point that the test can see.
    EXPECT_EQ(AreaController::EventFormatPicnic(), nullptr);

    // One that waits for the waterfall is dropped by a set-up elsewhere.
    WorldData::SaveCurrentAreaName(AreaName::area_port1);
    EXPECT_EQ(controller->SetPicnicEvent(Master::GetItemRecord(7200), {friendOne}), Label::Picnic1);
    // After the saved area has changed back to the port the same call waits again, which shows
    // that the current area decides between staging and waiting.
    ASSERT_NE(AreaController::EventFormatPicnic(), nullptr);
    engine::Destroy(&controller->GetGameObject());
    Frame(0.1f);
    controller = engine::GameObject::Create("AreaController")->AddComponent<BattleController>();
    controller->Initialize();
    // A set-up in the wrong area also clears the request. The picnic is lost and not kept for a
    // later visit.
    EXPECT_EQ(AreaController::EventFormatPicnic(), nullptr);
}

} // namespace
} // namespace kingdom::area_controller_battles_test
