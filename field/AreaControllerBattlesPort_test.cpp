// Scenarios in the shipped port scene: a practice fight that a talk starts is played turn by turn through the battle screen's stand-in to its experience, and through the battle screen itself with the player commanding; a knight match is prepared for, lost, turned back with the rewind item, prepared for again and fought again.
#include "field/AreaController.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/BattleTestKit.h"
#include "battle/MatchData.h"
#include "battle/TournamentData.h"
#include "core/resources/SystemTextExt.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterSkill.h"
#include "people/citizen/HumanData.h"
#include "battle/SkillData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/TouchData.h"
#include "server/user/User.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "talk/TalkEffect.h"
#include "testing/AnimalTestAccess.h"
#include "testing/BattleScreenClose.h"
#include "testing/FieldFixture.h"
#include "testing/MatchPreparation.h"
#include "app/UiHelper.h"
#include "testing/WorldFixture.h"
#include "devserver/AssetRoutes.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/contests/MatchPreparePanel.h"
#include "ui/screens/items_shops/missions/AchievementGetPanel.h"
#include "ui/screens/battle_events/battle/BattleSkillButtons.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::area_controller_battles_port_test {
namespace {

using State = AreaController::State;
using Result = BattleData::Result;
using ParamCode = AnimalData::ParamCode;
// One frame at thirty per second. The loop limit of 30 * 600 frames in the test played by the real
// screen therefore stands for 600 seconds of play.
constexpr float Step = 1.0f / 30.0f;
// The three skill constants must match the ids of the rows that SetUp adds to the master table;
// Fighter passes them on as they are.
constexpr uint32_t Cut = 1;
constexpr uint32_t Smash = 2;
constexpr uint32_t Block = 3;
constexpr uint32_t Hourglass = 7100;

// Builds the port from its JSON source, waits until the controller has left Init, and puts the
// player and a rival there as actors. A test then gives both men values and skills through Fighter
// and starts the battle its own way.
class PortBattles : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        std::ifstream in(devserver::DevBundleSource() / "area_port1" / "area_port1.scene.json");
        ASSERT_TRUE(in) << "the port scene's source";
        // With exceptions switched off the parser hands back a discarded value on bad JSON, so the
        // assertion below reports a broken scene instead of an exception ending the run.
        scene = nlohmann::ordered_json::parse(in, nullptr, false);
        ASSERT_FALSE(scene.is_discarded());
        sceneName = "area_port1";
        // The lambda reads the member when it is called, not a copy, so the parsed scene has to
        // stay in the fixture. Name and builder are set before the base SetUp runs.
        sceneBuilder = [this](engine::Scene&) { engine::SceneLoader::BuildScene(scene, "area_port1"); };
        testing::FieldFixture::SetUp();
        // Preferences can outlast a test. They are cleared before the controller is created, and
        // again in TearDown, so a value stored by one fight does not reach the next.
        engine::PlayerPrefs::DeleteAll();
        ASSERT_TRUE(gs->createAreaConrtoller(AreaName::area_port1, false));
        controller = AreaController::Instance();
        ASSERT_NE(controller, nullptr);
        // Gives the controller at most 60 frames, two seconds, to finish its set-up. The loop also
        // ends on a timeout, which is why the state is asserted afterwards.
        for (int frame = 0; frame < 60 && controller->CurrentState() == State::Init; ++frame) {
            Frame(Step);
        }
        ASSERT_EQ(controller->CurrentState(), State::Walking);
        // The game system has read its master tables; the fight's rows come after.
        skillRow({{"id", "1"}, {"type", "Attack"}, {"attribute", "Slash"}, {"cost", "6"}, {"range", "ShortSingle"},
                  {"effect_value", "10"}, {"end_time", "1"}});
        skillRow({{"id", "2"}, {"type", "Attack"}, {"attribute", "Blow"}, {"cost", "8"}, {"range", "ShortSingle"},
                  {"effect_value", "40"}, {"end_time", "1"}});
        skillRow({{"id", "3"}, {"type", "Guard"}, {"attribute", "Blow"}, {"cost", "2"}, {"range", "LongSingle"},
                  {"effect_value", "5"}, {"end_time", "1"}});
        // The row's type is what makes this item a rewind item, and its name is the text that the
        // match test later looks for in the alert.
        Master::AddItemRecord(MasterItem::FromJson({{"item_id", std::to_string(Hourglass)}, {"type", "Rewind"},
                                                    {"name", "Hourglass"}})
                                  .value());

        rival = testing::AddKingdomCitizen("Rival", 30, ProfileData::SexCode::Male);
        rival->SetCompany(HumanData::Group::People);
        // The rival's point lies in the port and he is marked as placed before his actor is made,
        // so he has a position of his own there when Stand hands him to the controller.
        AnimalDataTestAccess::SetNowPoint(*rival, std::make_shared<GamePoint>(AreaName::area_port1, engine::Vector3(2, 0, 3),
                                                                               engine::Vector3()));
        rival->SetIsAlreadyPos(true);
        playerActor = Stand(*player);
        rivalActor = Stand(*rival);
    }
    void TearDown() override
    {
        // The save is finished before the preferences are wiped. The skill table and the master
        // rows are reached through static calls and would carry over into the next test if they
        // were not reset here.
        FinishSaving();
        engine::PlayerPrefs::DeleteAll();
        User::SetSkill(nullptr);
        Master::Initialize();
        testing::FieldFixture::TearDown();
    }

    // Adds the columns that the three rows share, so that SetUp spells out just the differences.
    // It works on a copy because the argument is const.
    static void skillRow(const engine::JsonValue& json)
    {
        engine::JsonValue row = json;
        row["level_max"] = "1";
        row["count"] = "1";
        row["count_dual"] = "1";
        Master::AddSkillRecord(testing::SkillRow(row));
    }
    static void Fighter(AnimalData& a, uint16_t value, const std::vector<uint32_t>& skills)
    {
        for (ParamCode code : AnimalData::ParamCodes) {
            // The parameter starts from its defaults with just Now filled in, so calling Fighter
            // also resets the experience stored in it. Tests that compare experience must read
            // their starting value after this call.
            AnimalData::Param p{};
            p.Now = value;
            AnimalDataTestAccess::SetParam(a, code, p);
        }
        std::vector<SkillData> list;
        uint8_t slot = 1;
        for (uint32_t id : skills) {
            // Slots count from 1 in the order of the list: {Cut, Smash} puts Cut in slot 1 and
            // Smash in slot 2.
            list.emplace_back(id, static_cast<SkillSlot>(slot++), 0);
        }
        // The player's skills are the user's table.
        if (a.IsPlayer()) {
            User::SetSkill(std::make_shared<std::vector<SkillData>>(list));
        } else {
            AnimalDataTestAccess::SetEquipSkills(a, list);
        }
    }
    // The creature's actor in the port, placed by the controller as a loaded actor would be.
    Animal* Stand(HumanData& man)
    {
        engine::GameObject* object = engine::GameObject::Create(man.ViewObjectName(), controller->CharactersParent());
        if (man.IsPlayer()) {
            object->SetTag("PC");
        }
        Animal* actor = object->AddComponent<Animal>();
        actor->UpdateAnimalData(&man);
        // Marks the actor as initialised by hand, since no loading runs for it here. The
        // controller is told last, when the actor already has its data.
        AnimalTestAccess::SetInitialized(*actor, true);
        controller->addCharacterFinished(&man);
        return actor;
    }
    int32_t ParamExp(const AnimalData& a, ParamCode code) const { return a.GetParam(code).Exp; }
    // The battle screen's turns, played by the stand-in, then the frame in which the field sees
    // the result.
    Result Fight()
    {
        // Keeps a share in the battle for the whole method, because the frames below can make the
        // controller drop its own.
        const std::shared_ptr<BattleData> battle = controller->CurrentBattleData();
        EXPECT_NE(battle, nullptr);
        if (!battle) {
            // EXPECT_NE records the failure but goes on, so the null case has to leave here. The
            // None it returns fails the caller's check for Win or Lose.
            return Result::None;
        }
        // Frames pass while the screen plays; the field waits in Battle. The stand-in plays the
        // turns, so the real screen is closed before it can play one.
        for (int frame = 0; frame < 3; ++frame) {
            testing::CloseBattleScreen();
            Frame(Step);
            EXPECT_EQ(controller->CurrentState(), State::Battle);
        }
        testing::CloseBattleScreen();
        const Result result = screen.RunBattle(*battle);
        Frame(Step);
        // A won battle of the player waits for its experience result to be closed.
        if (testing::CloseBattleResult()) {
            // Closing the result does not itself finish the battle in the controller; this frame
            // does. When there is no result to close, the caller sees the state that followed the
            // first frame.
            Frame(Step);
        }
        return result;
    }

    nlohmann::ordered_json scene;
    AreaController* controller = nullptr;
    std::shared_ptr<HumanData> rival;
    Animal* playerActor = nullptr;
    Animal* rivalActor = nullptr;
    // Plays turns without any user interface through RunBattle and remembers in lockOn the member
    // that was last aimed at.
    testing::StandInScreen screen;
};

// The strong player, 120 against 40, has to win, so the test can follow one practice from the talk
// through the tap on the rival to the experience, the fatigue and the clock running on.
TEST_F(PortBattles, APracticeFightFromATalkIsPlayedToItsExperience)
{
    // A fixed seed makes the fight's random draws repeat from run to run.
    engine::Random::InitState(3);
    Fighter(*player, 120, {Cut, Smash});
    Fighter(*rival, 40, {Cut});
    // Read after Fighter, which has just reset the parameter, so that the sum checked after the
    // fight starts from the right value.
    const int32_t agilityExp = ParamExp(*player, ParamCode::Agility);
    // A fresh record makes sure that neither practice achievement is already complete, which would
    // hide whether this fight completes them.
    WorldData::SetAchievement(std::make_shared<AchievementData>());

    // The rival is passed first and the player second, yet the player must come out as the ally in
    // the centre.
    TalkEffect::exeBattle(rival.get(), player, 0);
    ASSERT_NE(controller->CurrentBattleData(), nullptr);
    EXPECT_EQ(controller->CurrentState(), State::Battle);
    const std::shared_ptr<BattleMember> me = controller->CurrentBattleData()->FindMember(player->AnimalId());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->GetLocation(), static_cast<int32_t>(BattleData::Location::AllyCenter)) << "the player is the ally";
    EXPECT_EQ(playerActor->CurrentState(), Animal::State::Battle);
    EXPECT_EQ(rivalActor->CurrentState(), Animal::State::Battle);
    // A tap on the rival aims the battle at him; one on the player's own actor does not.
    const std::shared_ptr<BattleMember> you = controller->CurrentBattleData()->FindMember(rival->AnimalId());
    ASSERT_NE(you, nullptr);
    me->SetScreen(&screen);
    you->SetScreen(&screen);
    const engine::TouchData tap{{100, 100}, engine::TouchPhase::Began, {}};
    playerActor->GetGameObject().SendMessage("touchEvent", tap);
    EXPECT_EQ(screen.lockOn, nullptr);
    rivalActor->GetGameObject().SendMessage("touchEvent", tap);
    EXPECT_EQ(screen.lockOn, you.get());
    // The amount is fixed when the battle starts. The ratio is cut to a whole number: 40 / 120
    // gives 0, 10 x 0 gives 0, and that is raised to the minimum of 1. The end of the battle adds
    // just this amount.
    const int32_t earned = me->GetParamExp(ParamCode::Agility);
    EXPECT_EQ(earned, 1) << "practice in the port: 10 x (40 / 120) gives the minimum";

    ASSERT_EQ(Fight(), Result::Win);
    EXPECT_EQ(controller->CurrentBattleData(), nullptr) << "the experience result's close ends the battle";
    EXPECT_EQ(controller->CurrentState(), State::Walking);
    EXPECT_TRUE(WorldData::ListBattles().empty());
    EXPECT_EQ(ParamExp(*player, ParamCode::Agility), agilityExp + earned);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FirstPractice));
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::WinPractice));
    EXPECT_EQ(rival->FatiguePoint(), rival->MaxFatigue()) << "the loser is worn out";
    EXPECT_EQ(playerActor->CurrentState(), Animal::State::Area);
    EXPECT_EQ(rivalActor->CurrentState(), Animal::State::Area);
    EXPECT_FALSE(controller->ForceIsZoom());

    // The field goes on: the clock runs again once the player has closed the announcements of the
    // first practice and the first practice won.
    const int32_t koku = Today().Value();
    int announced = 0;
    // Runs at most 200 frames of half a second and stops as soon as the date value moves. An
    // announcement left open would keep the clock standing, so each pass closes those it finds.
    for (int frame = 0; frame < 200 && Today().Value() == koku; ++frame) {
        for (engine::GameObject* object : engine::Runtime::Current()->ActiveScene().Roots()) {
            for (AbstractRoot* root : object->GetComponents<AbstractRoot>()) {
                for (AchievementGetPanel* panel : root->FindPanels<AchievementGetPanel>()) {
                    // Skipping panels that are closed already keeps the count honest: one for the
                    // first practice and one for the first win make 2.
                    if (!panel->IsClosed()) {
                        panel->CloseButtonClick();
                        ++announced;
                    }
                }
            }
        }
        Frame(0.5f);
    }
    EXPECT_GT(Today().Value(), koku);
    EXPECT_EQ(announced, 2);
}

// The same practice played by the battle screen itself: the player taps his first command on each
// of his turns, the win's slide-in is closed by a tap, and the experience result ends the battle.
TEST_F(PortBattles, APracticeFightFromATalkIsPlayedThroughTheBattleScreen)
{
    // Seed, values and skills are those of the test before, so the two differ in who plays the
    // turns and not in the fighters.
    engine::Random::InitState(3);
    Fighter(*player, 120, {Cut, Smash});
    Fighter(*rival, 40, {Cut});
    TalkEffect::exeBattle(rival.get(), player, 0);
    const std::shared_ptr<BattleData> battle = controller->CurrentBattleData();
    ASSERT_NE(battle, nullptr);
    bool opened = false;
    int taps = 0;
    bool won = false;
    // The loop normally ends when the controller leaves Battle. The frame limit stops a fight that
    // never gets a result, and the checks below then fail.
    for (int frame = 0; frame < 30 * 600 && controller->CurrentState() == State::Battle; ++frame) {
        Frame(Step);
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            continue;
        }
        const std::vector<BattlePanel*> screens = root->FindPanels<BattlePanel>();
        BattlePanel* screen = screens.empty() ? nullptr : screens.front();
        // The panel is looked up anew each frame and may be gone by the end, so its appearance is
        // remembered here.
        opened = opened || screen != nullptr;
        if (screen && screen->IsShowAttackMenu()) {
            BattleCommandSkillButton* first = screen->CommandSkillButton(0);
            // The menu being shown is not enough: the button itself must be enabled and visible
            // before it is pressed, as a real tap would need.
            if (first && first->IsEnabled() && first->GetGameObject().ActiveInHierarchy()) {
                first->OnClick();
                ++taps;
            }
        }
        for (SlideInEffectPanel* slide : root->FindPanels<SlideInEffectPanel>()) {
            if (!slide->IsClosed() && !slide->IsAnimation()) {
                // A slide-in is tapped after its animation has ended. Its name is read before the
                // click that dismisses it, and the suffix is the one an instantiated template
                // carries.
                won = won || slide->GetGameObject().Name() == "BattleWinEffectPanel(Clone)";
                slide->ScreenButtonClick();
            }
        }
    }
    EXPECT_TRUE(opened) << "the battle screen played the fight";
    EXPECT_GT(taps, 0) << "the player commanded";
    EXPECT_TRUE(won) << "the win's slide-in";
    EXPECT_EQ(battle->CurrentResult(), Result::Win);
    EXPECT_EQ(controller->CurrentState(), State::BattleEnd) << "a won practice shows its experience";
    ASSERT_TRUE(testing::CloseBattleResult());
    Frame(Step);
    EXPECT_EQ(rival->FatiguePoint(), rival->MaxFatigue()) << "the loser is worn out";
    EXPECT_EQ(controller->CurrentState(), State::Walking);
    EXPECT_EQ(controller->CurrentBattleData(), nullptr);
    EXPECT_TRUE(WorldData::ListBattles().empty());
    EXPECT_EQ(playerActor->CurrentState(), Animal::State::Area);
    EXPECT_EQ(rivalActor->CurrentState(), Animal::State::Area);
}

TEST_F(PortBattles, ALostKnightMatchIsTurnedBackAndFoughtAgain)
{
    // Fixed so that both bouts of the match draw the same numbers in each run.
    engine::Random::InitState(7);
    // The knights' final on day 22 of a year without the dragon cup: the player against the rival.
    Today().Set(GameDate(200, 22, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    CompanyKnight* knights = WorldData::Companys()->Knights.get();
    ASSERT_NE(knights, nullptr);
    // Bound by reference, so naming the two fighters changes the schedule itself. IsTodayFighter
    // below depends on this entry together with the date set above.
    auto& final = knights->getTournamentData(CompanyKnight::Category::Chivalric)->Schedules().back();
    final.left = ManID(player->ManId());
    final.right = ManID(rival->ManId());
    ASSERT_TRUE(knights->IsTodayFighter(player, CompanyKnight::Category::Chivalric));
    // Exactly one item: it has to be there for the offer after the loss and gone once the rematch
    // has started.
    player->AddItem(Hourglass, 1);
    // Only guarding, the player loses on the turn limit.
    Fighter(*player, 100, {Block});
    Fighter(*rival, 100, {Cut});

    // The cup's opening scene ends with its match.
    ASSERT_TRUE(controller->MakeEvent("evtTest", nullptr, nullptr));
    for (engine::GameObject* child : controller->GetGameObject().Children()) {
        if (child->Name() == "evtTest(Clone)") {
            engine::Destroy(child);
        }
    }
    // Lets the removal of the event's scene object take effect before its end is reported to the
    // controller.
    Frame(Step);
    controller->EndEvent(ScheduleSystem::EventLabel::KnightCup1, "match", "", nullptr, nullptr);
    // The player who fights today prepares first.
    EXPECT_EQ(controller->CurrentBattleData(), nullptr);
    ASSERT_TRUE(testing::DecideMatchPreparation()) << "the match preparation opened";
    ASSERT_NE(controller->CurrentBattleData(), nullptr) << "the player's match is fought in the field";
    EXPECT_EQ(controller->CurrentBattleData()->MatchGroup(), MatchData::Group::KnightT);
    EXPECT_EQ(controller->CurrentState(), State::Battle);

    ASSERT_EQ(Fight(), Result::Lose);
    ASSERT_EQ(controller->CurrentState(), State::BattleEnd) << "the rewind is offered first";
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(alert->MessageText().find("Hourglass"), std::string::npos) << alert->MessageText();
    // These pointers are used on both sides of the rewind. The rematch resets the same members
    // instead of making new ones, which is what the HP and SP checks further down rely on.
    const std::shared_ptr<BattleMember> me = controller->CurrentBattleData()->FindMember(player->AnimalId());
    const std::shared_ptr<BattleMember> you = controller->CurrentBattleData()->FindMember(rival->AnimalId());
    ASSERT_TRUE(me && you);
    EXPECT_EQ(me->NowHP(), 0) << "knocked out on the turn limit";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    // The player prepares for the rematch; its decision starts it.
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    // All panels of this kind are fetched, not just the first, to show that the rewind opened a
    // single preparation.
    const std::vector<MatchPreparePanel*> preparations = root->FindPanels<MatchPreparePanel>();
    ASSERT_EQ(preparations.size(), 1u) << "the match preparation opened";
    EXPECT_FALSE(preparations.front()->IsDungeonMode());
    EXPECT_EQ(controller->CurrentState(), State::BattleEnd);
    EXPECT_EQ(player->FindBagItem(Hourglass).Count(), 1) << "taken when the rematch starts";
    ASSERT_TRUE(testing::DecideMatchPreparation());
    EXPECT_EQ(controller->CurrentState(), State::Battle) << "the match is fought again";
    EXPECT_EQ(controller->CurrentBattleData()->CurrentResult(), Result::None);
    EXPECT_EQ(me->NowHP(), me->MaxHP());
    // Rewinding is not a full reset for the enemy: he loses his SP, whereas the player gets his HP
    // back.
    EXPECT_EQ(you->NowSP(), 0);
    EXPECT_EQ(player->FindBagItem(Hourglass).Count(), 0);

    // Before the second bout the player takes his attacks.
    Fighter(*player, 100, {Smash, Cut});
    ASSERT_EQ(Fight(), Result::Win);
    EXPECT_EQ(controller->CurrentBattleData(), nullptr);
    EXPECT_EQ(controller->CurrentState(), State::Walking);
    EXPECT_EQ(knights->GetTournamentWinner(CompanyKnight::Category::Chivalric).get(), player) << "the winner is recorded";
    EXPECT_EQ(rival->FatiguePoint(), rival->MaxFatigue());
    EXPECT_EQ(controller->PrevEvent(), ScheduleSystem::EventLabel::KnightCup1);
    // After a win no rewind is offered, so no alert may be left standing.
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
}

} // namespace
} // namespace kingdom::area_controller_battles_port_test
