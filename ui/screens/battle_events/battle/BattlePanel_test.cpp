// Tests of the battle screen: the speed order, the turn limit, resting fighters, battles decided at opening, the settings pause, automatic battle, the attack menu and the annihilation item.
#include "ui/screens/battle_events/battle/BattlePanel.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleTestKit.h"
#include "battle/MatchData.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/CoreComponents.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "core/util/UtilityComponents.h"
#include "field/FieldComponents.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "field/Animal.h"
#include "field/cameras/BattleCamera.h"
#include "field/cameras/SkillCamera.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterShop.h"
#include "master/MasterSkill.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "server/user/User.h"
#include "testing/MasterRows.h"
#include "testing/SoundProbe.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/UiComponents.h"
#include "ui/screens/battle_events/battle/BattleSkillButtons.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/system/ConfigPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"

namespace kingdom::battle_panel_test {
namespace {

constexpr uint32_t Charm = 7801; // an amulet of effect value 25
constexpr int32_t Center = static_cast<int32_t>(BattleData::Location::AllyCenter);
constexpr int32_t Left = static_cast<int32_t>(BattleData::Location::AllyLeft);
constexpr int32_t Front = static_cast<int32_t>(BattleData::Location::EnemyFrontCenter);
constexpr int32_t FrontLeft = static_cast<int32_t>(BattleData::Location::EnemyFrontLeft);
// Seconds of game time per step. Seconds() divides by it, so 1 second is 20 steps.
constexpr float Frame = 0.05f;

// Gives each test its own engine runtime, UI root and sound probe on top of the battle kit. Open()
// shows the screen without running a frame, Begin() runs it up to its first turn or its end, and
// Frames() and Seconds() move time on from there.
class BattlePanelTest : public testing::BattleTest {
protected:
    void SetUp() override
    {
        runtime.emplace();
        engine::Screen::Reset();
        // The time scale is global, so it is set here and again in TearDown(); a test that ends
        // while the game is stopped would otherwise freeze the next one.
        engine::Time::SetTimeScale(1.0f);
        RegisterCoreComponents();
        RegisterUiComponents();
        RegisterUtilityComponents();
        RegisterFieldComponents();
        engine::GameObject::Create("Resources")->AddComponent<ResourceLoad>();
        sound.emplace();
        // The game-system object starts before the kingdom and its rows are made.
        runtime->Step(Frame);
        BattleTest::SetUp();
        root = testing::UiHelper::MakeRoot();
        // A fatal failure here keeps the test body from running, so the tests can use root without
        // a check.
        ASSERT_NE(root, nullptr);
        // Automatic battle is a global switch too. Left on, it would choose the skills itself and
        // the player's turn would not wait at the menu.
        GameSystem::SetDisableAutoBattle();
        GameSystem::SetDisableAutoExplore();
        testing::AddBagItemRow(Charm, {{"type", "Amulet"}, {"name", "Charm"}, {"effect_value", "25"}});
    }
    void TearDown() override
    {
        // Switches and skills held outside the fixture are put back first. The probe and the
        // runtime then go before the base class tears down, the reverse of the order in SetUp().
        GameSystem::SetDisableAutoBattle();
        GameSystem::SetDisableAutoExplore();
        User::SetSkill(nullptr);
        sound.reset();
        runtime.reset();
        engine::Time::SetTimeScale(1.0f);
        BattleTest::TearDown();
    }

    void Frames(int n, float dt = Frame)
    {
        for (int i = 0; i < n; ++i) {
            runtime->Step(dt);
        }
    }
    // The added half rounds to the nearest frame. 0.9 / 0.05 may come out just below 18 in
    // floating point, and plain truncation would then run 17 frames. 0.55 seconds gives 11.
    void Seconds(float s) { Frames(static_cast<int>(s / Frame + 0.5f)); }
    engine::Ref<BattlePanel> Open(const std::shared_ptr<BattleData>& battle)
    {
        engine::GameObject* object = root->AddBattlePanel(battle);
        return engine::Ref<BattlePanel>(object ? object->GetComponent<BattlePanel>() : nullptr);
    }
    // Opens the screen and runs the frames up to the first turn's start.
    engine::Ref<BattlePanel> Begin(const std::shared_ptr<BattleData>& battle)
    {
        engine::Ref<BattlePanel> panel = Open(battle);
        // Five frames at most, so a screen that does not start fails in the test's own checks
        // instead of looping on. The loop also ends when the panel has gone, which happens in
        // battles that close at once.
        for (int i = 0; i < 5 && panel && panel->CurrentState() != BattlePanel::State::InBattle &&
                        panel->CurrentState() != BattlePanel::State::EndBattle;
             ++i) {
            Frames(1);
        }
        return panel;
    }
    std::shared_ptr<HumanData> Hero(const std::vector<uint32_t>& skills, uint16_t value = 100)
    {
        // The knight is made without skills and registered as the player; the skills go into the
        // user's list below. A test calls this before joining the hero to a battle.
        auto hero = Knight("Hero", {}, value);
        Info().SetPlayerId(hero->AnimalId());
        // The player's skills are the user's.
        auto list = std::make_shared<std::vector<SkillData>>();
        // Counts the ordinary slots. The probe tells whether an id is a special skill, which takes
        // its own slot and does not advance the counter. The ids 1, 2, 3 and 6, all ordinary, land
        // in slots 1 to 4.
        uint8_t slot = 1;
        for (uint32_t id : skills) {
            const SkillData probe(id, SkillSlot::None, 0);
            list->emplace_back(id, probe.IsSpSkill() ? SkillSlot::SpSkill : static_cast<SkillSlot>(slot++), 0);
        }
        User::SetSkill(list);
        return hero;
    }
    // A reference that has become null counts as closed, since a closed panel may already have
    // been destroyed.
    static bool Closed(const engine::Ref<BattlePanel>& panel) { return !panel || panel->IsClosed(); }

    // Optional, so that SetUp() and TearDown() decide when the runtime starts and ends instead of
    // the fixture's construction and destruction.
    std::optional<engine::Runtime> runtime;
    AbstractRoot* root = nullptr;
    std::optional<testing::SoundProbe> sound;
};

// Each turn a fighter's speed is its agility, raised by its amulet's share, plus 1 to 50; the turn
// goes by speed, highest first, and equal speeds keep the fighters' order.
TEST_F(BattlePanelTest, SpeedIsAgilityRaisedByTheAmuletPlusARollAndTheTurnGoesFastestFirst)
{
    auto charmed = Knight("Charmed", {1}, 100);
    charmed->AddItem(Charm, 1);
    ASSERT_TRUE(charmed->SetHandItem(Charm, true));
    auto plain = Knight("Plain", {1}, 100);
    auto slow = Knight("Slow", {1}, 60);
    std::vector<int32_t> charmedSpeeds;
    std::vector<int32_t> plainSpeeds;
    // Each round opens a new battle with the same fighters, which gives twelve separate rolls for
    // each of them.
    for (int round = 0; round < 12; ++round) {
        auto battle = NewBattle(MatchData::Group::FreeBattle);
        Join(*battle, *charmed, Center);
        Join(*battle, *plain, Left);
        Join(*battle, *slow, static_cast<int32_t>(BattleData::Location::AllyRight));
        Join(*battle, *Monster({1}, 100), Front, 5000);
        engine::Ref<BattlePanel> panel = Begin(battle);
        ASSERT_TRUE(panel);
        // The three knights and the monster all take part in the order, so enemies and allies are
        // sorted together.
        ASSERT_EQ(panel->Attackers().size(), 4u) << "a turn has begun";
        charmedSpeeds.push_back(battle->FindMember(charmed->AnimalId())->GetSpeed());
        plainSpeeds.push_back(battle->FindMember(plain->AnimalId())->GetSpeed());
        const auto& order = panel->Attackers();
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            // Neighbours may be equal, because two rolls can bring fighters to the same speed.
            EXPECT_GE(order[i]->GetSpeed(), order[i + 1]->GetSpeed()) << "round " << round << ", place " << i;
        }
        // The battle is closed and removed before the next round, as the same knights join again.
        panel->Close();
        WorldData::RemoveBattle(battle->BattleId());
    }
    for (int32_t s : charmedSpeeds) {
        // The charm raises 100 by 25 percent to 125. A roll of 1 to 50 then gives 126 to 175.
        EXPECT_GE(s, 126);
        EXPECT_LE(s, 175);
    }
    for (int32_t s : plainSpeeds) {
        // Without an amulet the base stays 100, so the range is 101 to 150. It overlaps the
        // charmed one, which is why the order is checked by actual speed and not by name.
        EXPECT_GE(s, 101);
        EXPECT_LE(s, 150);
    }
    // The right side repeats the first speed twelve times. Equality would mean that the same roll
    // came up in each round.
    EXPECT_NE(charmedSpeeds, std::vector<int32_t>(charmedSpeeds.size(), charmedSpeeds.front())) << "the roll is drawn anew";
}

// A match past its sixth turn is decided by the shares of HP left, a tie for the allies, and the
// losing side is knocked out; monster, dungeon, mofu and dragon battles have no limit.
TEST_F(BattlePanelTest, PastTheTurnLimitTheHpSharesDecideAndUnlimitedBattlesPlayOn)
{
    // One battle: its group, the HP both sides start with, the turns already counted before the
    // screen opens, and the result expected after Begin().
    struct Case {
        const char* what;
        MatchData::Group group;
        int32_t allyHp;
        int32_t enemyHp;
        int32_t turnsBefore;
        BattleData::Result result;
    };
    // Six turns beforehand make the opening turn the seventh, the first past the limit. The groups
    // without a limit start from 49 and have the allies behind on HP, so a limit applied by
    // mistake would show as a loss.
    const Case cases[] = {
        {"a tie at the limit", MatchData::Group::KnightT, 100, 100, 6, BattleData::Result::Win},
        {"behind at the limit", MatchData::Group::KnightT, 80, 120, 6, BattleData::Result::Lose},
        {"field monsters", MatchData::Group::Monster, 80, 120, 49, BattleData::Result::None},
        {"a dungeon group", MatchData::Group::Dungeon, 80, 120, 49, BattleData::Result::None},
        {"mofu", MatchData::Group::Mofu, 80, 120, 49, BattleData::Result::None},
        {"the dragon", MatchData::Group::VsDragon, 80, 120, 49, BattleData::Result::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto battle = NewBattle(c.group);
        auto ally = Join(*battle, *Knight("Ally", {1}), Center);
        auto enemy = Join(*battle, *Knight("Enemy", {1}), Front);
        ally->SetNowHP(c.allyHp);
        enemy->SetNowHP(c.enemyHp);
        // The turns are counted on the battle data alone, without a screen, so no action changes
        // the HP set above.
        for (int i = 0; i < c.turnsBefore; ++i) {
            ASSERT_TRUE(battle->NextTurn());
        }
        engine::Ref<BattlePanel> panel = Begin(battle);
        EXPECT_EQ(battle->CurrentResult(), c.result);
        if (c.result == BattleData::Result::None) {
            // Without models every action ends at once, so a turn passes each frame.
            ASSERT_TRUE(panel);
            // The opening adds at least one turn to the 49 counted before. The check allows more,
            // as turns pass quickly here.
            EXPECT_GE(battle->Turn(), 50);
            EXPECT_NE(panel->CurrentState(), BattlePanel::State::EndBattle);
            EXPECT_GT(ally->NowHP(), 0);
            EXPECT_GT(enemy->NowHP(), 0);
            panel->Close();
        } else {
            EXPECT_TRUE(Closed(panel)) << "a battle without the player closes at its end";
            // Both directions are checked at once: the loser must stand at 0 and the winner must
            // not. For a win, the ally's HP is above 0 and the enemy's is 0.
            EXPECT_EQ(ally->NowHP() == 0, c.result == BattleData::Result::Lose);
            EXPECT_EQ(enemy->NowHP() == 0, c.result == BattleData::Result::Win);
        }
        WorldData::RemoveBattle(battle->BattleId());
    }
}

// A fighter without a usable skill rests: with full CP its turn passes in the same frame; with CP
// missing it refills and passes after a second.
TEST_F(BattlePanelTest, AFighterWithoutUsableSkillsRestsAndPassesAtOnceOrAfterASecond)
{
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full CP" : "CP missing");
        // The rester acts first and the player next, whose menu holds the turn.
        auto battle = NewBattle(MatchData::Group::Monster);
        // The agilities lie too far apart for the roll of 1 to 50 to change the order. The rester
        // reaches at least 601 against at most 350 for the player, and the player at least 301
        // against at most 100 for the monster.
        auto rester = Join(*battle, *Knight("Rester", {}, 600), Left);
        Join(*battle, *Hero({1}, 300), Center);
        Join(*battle, *Monster({1}, 50), Front, 5000);
        if (!full) {
            rester->SetNowCP(0);
        }
        // Read before the opening, because the refill already takes place in the frames that
        // Begin() runs.
        const int32_t before = rester->NowCP();
        engine::Ref<BattlePanel> panel = Begin(battle);
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->Attackers().front().get(), rester.get()) << "the fastest acts first";
        if (full) {
            // Index 1 is the player. The turn has passed the rester within Begin() and now waits
            // at the menu, so the index stays there to be read.
            EXPECT_EQ(panel->CurrentAttackerIndex(), 1);
            EXPECT_EQ(rester->NowCP(), before);
        } else {
            EXPECT_EQ(panel->CurrentAttackerIndex(), 0);
            EXPECT_GT(rester->NowCP(), before);
            // 18 frames keep the rest just short of its second. The 4 frames that follow bring it
            // to 1.1 seconds and past the end.
            Seconds(0.9f);
            EXPECT_EQ(panel->CurrentAttackerIndex(), 0);
            Seconds(0.2f);
            EXPECT_EQ(panel->CurrentAttackerIndex(), 1);
        }
        panel->Close();
        WorldData::RemoveBattle(battle->BattleId());
    }
}

// A battle decided before its start shows its result effect in a battle of the player and closes
// with it; without the player it closes at once.
TEST_F(BattlePanelTest, ABattleDecidedAtOpeningEndsWithoutATurn)
{
    auto battle = NewBattle(MatchData::Group::Monster);
    Join(*battle, *Hero({1}), Center);
    // The only enemy is down before the screen opens, so the battle is already decided when the
    // panel first looks at it.
    Join(*battle, *Monster({1}), Front)->SetNowHP(0);
    engine::Ref<BattlePanel> panel = Begin(battle);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->CurrentState(), BattlePanel::State::EndBattle);
    EXPECT_EQ(battle->CurrentResult(), BattleData::Result::Win);
    // The turn count stays at 0: the end is found before a first turn is started.
    EXPECT_EQ(battle->Turn(), 0);
    EXPECT_EQ(sound->Count("se_battlewin"), 1u);
    SlideInEffectPanel* effect = root->FindPanel<SlideInEffectPanel>();
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(panel->GetBattleCamera(), nullptr) << "the camera is made for the end";
    // The panel waits for the result effect. It is still open here and closes by the click on the
    // effect below.
    EXPECT_FALSE(panel->IsClosed());
    Seconds(1.2f);
    effect->ScreenButtonClick();
    EXPECT_TRUE(panel->IsClosed()) << "the effect's close closes the screen";
    EXPECT_FALSE(WorldData::IsBattle5765());
    WorldData::RemoveBattle(battle->BattleId());

    auto others = NewBattle(MatchData::Group::Monster);
    // The only ally is an ordinary knight, so this battle is not the player's and ends without an
    // effect to wait for.
    Join(*others, *Knight("Other", {1}), Center);
    Join(*others, *Monster({1}), Front)->SetNowHP(0);
    panel = Begin(others);
    EXPECT_TRUE(Closed(panel));
    EXPECT_EQ(others->CurrentResult(), BattleData::Result::Win);
    EXPECT_EQ(root->FindPanel<SlideInEffectPanel>(), nullptr) << "no effect without the player";
}

// The scene's own camera, as an area scene carries it, which the battle camera stands in for.
engine::Camera* SceneCamera()
{
    engine::GameObject* object = engine::GameObject::Create("AreaCamera");
    // The tag marks this as the scene's main camera, the one that the root is to use after
    // ResetMainCamera().
    object->SetTag("MainCamera");
    return object->AddComponent<engine::Camera>();
}

// For the battle the root's main camera is the battle camera's own (doing no camera work of its own
// in mofu and monster battles); at the close the scene's camera is the main camera again, active,
// and the battle camera is gone.
TEST_F(BattlePanelTest, TheBattleCameraIsTheMainCameraUntilTheScreenCloses)
{
    // A battle group and whether the battle camera is expected to do camera work in it.
    struct Case {
        MatchData::Group group;
        bool cameraWork;
    };
    for (const Case& c : {Case{MatchData::Group::FreeBattle, true}, Case{MatchData::Group::Monster, false},
                          Case{MatchData::Group::Mofu, false}}) {
        SCOPED_TRACE(EnumUtility::ToString(c.group));
        engine::Camera* scene = SceneCamera();
        // Must come before the battle opens: createBattleCamera() takes over whatever main camera
        // the root has at that moment, and the checks below expect it to be the scene's.
        root->ResetMainCamera();
        auto battle = NewBattle(c.group);
        Join(*battle, *Hero({1}), Center);
        Join(*battle, *Monster({1}), Front);
        engine::Ref<BattlePanel> panel = Begin(battle);
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->CurrentState(), BattlePanel::State::InBattle);
        // Held as a reference instead of a plain pointer, so that the check after the close can
        // see that the object is gone.
        const engine::Ref<BattleCamera> camera(panel->GetBattleCamera());
        ASSERT_TRUE(camera);
        EXPECT_EQ(camera->MainCamera(), scene) << "the battle camera keeps the scene's";
        ASSERT_NE(camera->ComponentCamera(), nullptr);
        EXPECT_EQ(root->MainCamera(), camera->ComponentCamera());
        EXPECT_FALSE(scene->GetGameObject().ActiveSelf());
        // Monster and mofu battles leave createBattleCamera() early with the camera work off; the
        // free battle goes on to aim the camera.
        EXPECT_EQ(camera->CameraEnabled(), c.cameraWork);

        panel->Close();
        // One frame lets the destruction take effect before the reference is tested.
        Frames(1);
        EXPECT_EQ(root->MainCamera(), scene);
        EXPECT_TRUE(scene->GetGameObject().ActiveSelf());
        EXPECT_FALSE(camera) << "the battle camera is destroyed";
        WorldData::RemoveBattle(battle->BattleId());
        // The scene camera is removed as well, so the next case finds its own and not this one.
        engine::Destroy(&scene->GetGameObject());
        Frames(1);
    }
}

// A skill camera takes the main camera from the battle camera, whose own camera rests while it runs;
// a second one replaces the first, and its removal gives the battle camera back; a removal without
// one changes nothing.
TEST_F(BattlePanelTest, ASkillCameraReplacesTheLastAndItsRemovalGivesTheBattleCameraBack)
{
    SceneCamera();
    auto battle = NewBattle(MatchData::Group::FreeBattle);
    auto hero = Hero({1});
    BattleMember& fighter = *Join(*battle, *hero, Center);
    Join(*battle, *Monster({1}), Front);
    engine::Ref<BattlePanel> panel = Begin(battle);
    ASSERT_TRUE(panel);
    // The skill camera aims at the fighter's scene actor.
    Animal* actor = engine::GameObject::Create(hero->ViewObjectName())->AddComponent<Animal>();
    // CreateSkillCamera() does nothing for a member without a scene actor, so the actor has to be
    // in place before the first call.
    hero->SetViewObject(actor);
    BattleCamera* camera = panel->GetBattleCamera();
    ASSERT_NE(camera, nullptr);
    engine::Camera* own = camera->ComponentCamera();
    ASSERT_NE(own, nullptr);

    // No skill camera exists yet, so the call must return early and leave both the root's main
    // camera and the battle camera's enabled state alone.
    panel->RemoveSkillCamera();
    EXPECT_EQ(panel->GetSkillCamera(), nullptr);
    EXPECT_EQ(root->MainCamera(), own);
    EXPECT_TRUE(own->Enabled());

    panel->CreateSkillCamera(SkillCameraType::Normal, fighter);
    // The reference outlives the camera, so the replacement below can be recognised by its
    // becoming null.
    const engine::Ref<SkillCamera> first(panel->GetSkillCamera());
    ASSERT_TRUE(first);
    EXPECT_EQ(root->MainCamera(), first->Camera());
    EXPECT_FALSE(own->Enabled()) << "the battle camera rests while the skill camera runs";

    // Creating the second camera first removes the first, which briefly switches the battle camera
    // on again. The checks below make sure that it ends up resting.
    panel->CreateSkillCamera(SkillCameraType::Normal, fighter);
    const engine::Ref<SkillCamera> second(panel->GetSkillCamera());
    ASSERT_TRUE(second);
    Frames(1);
    EXPECT_FALSE(first) << "the first skill camera is destroyed";
    EXPECT_EQ(root->MainCamera(), second->Camera());
    EXPECT_FALSE(own->Enabled());

    panel->RemoveSkillCamera();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(panel->GetSkillCamera(), nullptr);
    EXPECT_TRUE(own->Enabled());
    EXPECT_EQ(root->MainCamera(), own);
}

// The player's fighter dies in his own turn (as by a counter): however often the action's end is
// reported, the battle ends once with one effect.
TEST_F(BattlePanelTest, APlayerKilledInHisOwnTurnEndsTheBattleOnce)
{
    // The player's 400 against the monster's 100 puts him first whatever the rolls: at least 401
    // against at most 150.
    auto battle = NewBattle(MatchData::Group::Monster);
    auto hero = Join(*battle, *Hero({1}, 400), Center);
    Join(*battle, *Monster({1}, 100), Front, 5000);
    engine::Ref<BattlePanel> panel = Begin(battle);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->currentAttacker(), hero.get());
    ASSERT_TRUE(panel->IsShowAttackMenu());
    // The death is set by hand while the menu is open, in place of a counterattack. The two
    // reports of the action's end that follow stand for repeated calls from different ends of the
    // same action.
    hero->SetNowHP(0);
    panel->EndCombo();
    panel->EndCombo();
    // Leaves time for a delayed second ending to show itself before the sound and the effects are
    // counted.
    Seconds(1.0f);
    EXPECT_EQ(panel->CurrentState(), BattlePanel::State::EndBattle);
    EXPECT_FALSE(panel->IsShowAttackMenu()) << "the end closes the menu";
    EXPECT_EQ(battle->CurrentResult(), BattleData::Result::Lose);
    EXPECT_EQ(sound->Count("se_battlelose"), 1u);
    EXPECT_EQ(root->FindPanels<SlideInEffectPanel>().size(), 1u);
    panel->Close();
}

// The settings are ignored on the first frame; while open they stop the game, and they resume at
// the configured action speed; a screen closed with them open leaves the game running at 1.
TEST_F(BattlePanelTest, TheSettingsStopTheGameWhileOpenAndClosingTheScreenResumesIt)
{
    // An animation mode and the time scale that closing the settings must bring back during the
    // battle.
    struct Case {
        LocalSaveData::AnimationMode mode;
        float after;
    };
    for (const Case& c : {Case{LocalSaveData::AnimationMode::Normal, 1.0f}, Case{LocalSaveData::AnimationMode::High, 2.0f}}) {
        GameSystem::Instance()->SaveDataInfo()->SetBattleAnimationMode(c.mode);
        auto battle = NewBattle(MatchData::Group::Monster);
        Join(*battle, *Hero({1}, 400), Center);
        Join(*battle, *Monster({1}, 100), Front, 5000);
        // Open() instead of Begin(), since the first click has to come before a frame has run.
        engine::Ref<BattlePanel> panel = Open(battle);
        ASSERT_TRUE(panel);
        panel->ConfigOpenButtonClick();
        EXPECT_EQ(panel->ConfigPanelObject(), nullptr) << "ignored on the first frame";
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        // After two frames the same click is accepted, which shows that just the start of the
        // screen ignores it.
        Frames(2);
        panel->ConfigOpenButtonClick();
        ConfigPanel* config = panel->ConfigPanelObject();
        ASSERT_NE(config, nullptr);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
        config->Close();
        EXPECT_EQ(panel->ConfigPanelObject(), nullptr);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.after);

        // The settings are opened a second time so that the screen can be closed underneath them.
        panel->ConfigOpenButtonClick();
        config = panel->ConfigPanelObject();
        ASSERT_NE(config, nullptr);
        panel->Close();
        // After the screen has gone the scale is 1 in both cases. With the high mode this differs
        // from the 2 that closing the settings alone gives, because the action speed belongs to
        // the battle.
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(config->IsClosed());
        WorldData::RemoveBattle(battle->BattleId());
        Frames(1);
    }
}

// Automatic battle switched on is switched off at the start of a field battle and kept in a dungeon.
TEST_F(BattlePanelTest, AutomaticBattleIsSwitchedOffAtTheStartOutsideADungeon)
{
    for (const MatchData::Group group : {MatchData::Group::Monster, MatchData::Group::Dungeon}) {
        // Switched on anew for each case, as the field battle switches it off.
        GameSystem::SetEnableAutoBattle();
        auto battle = NewBattle(group);
        Join(*battle, *Hero({1}, 400), Center);
        Join(*battle, *Monster({1}, 100), Front, 5000);
        engine::Ref<BattlePanel> panel = Begin(battle);
        ASSERT_TRUE(panel);
        EXPECT_EQ(GameSystem::IsAutoBattle(), group == MatchData::Group::Dungeon);
        // In the dungeon the switch survives, so the menu does not open for the player's turn. In
        // the field the player is asked as usual.
        EXPECT_EQ(panel->IsShowAttackMenu(), group != MatchData::Group::Dungeon) << "automatic battle commands itself";
        panel->Close();
        WorldData::RemoveBattle(battle->BattleId());
    }
}

class BattleMenuTest : public BattlePanelTest {
protected:
    // The player (skills Cut, Smash, Block, Hammer) against two monsters, at the attack menu.
    void SetUp() override
    {
        // The base setup comes first: it provides the runtime, the root and the master rows that
        // the fighters need.
        BattlePanelTest::SetUp();
        battle = NewBattle(MatchData::Group::Monster);
        hero = Join(*battle, *Hero({1, 2, 3, 6}, 400), Center);
        // Full CP lets the tests queue several skills without running out at the first ones.
        hero->SetNowCP(hero->MaxCP());
        Join(*battle, *Monster({1}, 100), Front, 5000);
        Join(*battle, *Monster({1}, 100), FrontLeft, 5000);
        panel = Begin(battle);
        ASSERT_TRUE(panel);
        // The tests act on the hero's own turn, so a change of speeds that lets a monster go first
        // is reported here and not as an odd failure later.
        ASSERT_EQ(panel->currentAttacker(), hero.get());
        ASSERT_TRUE(panel->IsShowAttackMenu());
    }
    void TearDown() override
    {
        // The panel is closed while the runtime still exists; the base class destroys the runtime.
        if (panel && !panel->IsClosed()) {
            panel->Close();
        }
        BattlePanelTest::TearDown();
    }
    // Takes a skill slot counted from 1, while the buttons count from 0. It expects the button to
    // exist and calls its click directly.
    void Tap(int32_t slot) { panel->CommandSkillButton(slot - 1)->OnClick(); }

    std::shared_ptr<BattleData> battle;
    std::shared_ptr<BattleMember> hero;
    engine::Ref<BattlePanel> panel;
};

TEST_F(BattleMenuTest, TheButtonsShowTheSlotsSkillsAndTheBonusesOfTheComboPositions)
{
    for (int32_t i = 0; i < 3; ++i) {
        BattleCommandSkillButton* button = panel->CommandSkillButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(button->IsEnabled());
        // Cut, Smash and Block have the ids 1, 2 and 3 and keep the order in which the hero was
        // given them.
        EXPECT_EQ(button->Skill().SkillId(), std::vector<uint32_t>({1, 2, 3})[static_cast<size_t>(i)]);
    }
    // Hammer is not among the skills of a fighter without a Blow weapon, and slot 5 is empty.
    EXPECT_FALSE(panel->CommandSkillButton(3)->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(panel->CommandSkillButton(4)->GetGameObject().ActiveInHierarchy());
    // The bonus grows with the position: nothing for the first skill and 25 percent for the fifth.
    // The numbers stand ready before a skill is chosen.
    const char* bonuses[] = {"+0%", "+2%", "+8%", "+15%", "+25%"};
    for (int32_t i = 0; i < 5; ++i) {
        ASSERT_NE(panel->ComboBonusLabel(i), nullptr);
        EXPECT_EQ(panel->ComboBonusLabel(i)->Text(), bonuses[i]);
    }
    EXPECT_EQ(panel->CpLabel()->Text(), std::to_string(hero->NowCP()));
}

TEST_F(BattleMenuTest, AGuardSkillStartsTheComboAfterFourTenthsOfASecondWithCpLeft)
{
    // Slot 3 holds Block, a guard skill. It ends the choice by itself, although the combo has one
    // entry and CP is left for more.
    Tap(3);
    EXPECT_EQ(hero->ComboCount(), 1);
    EXPECT_GT(hero->NowCP(), 0);
    EXPECT_FALSE(panel->IsShowAttackMenu());
    EXPECT_EQ(sound->Count("se_skill"), 1u);
    // 6 frames make 0.3 seconds, short of the 0.4 that startCombo waits. The 4 frames further down
    // bring the total to 0.5.
    Seconds(0.3f);
    EXPECT_FALSE(hero->IsAttackTimer()) << "not started yet";
    EXPECT_EQ(battle->Turn(), 1);
    Seconds(0.2f);
    // Either sign will do, because a quick action may already be over and have moved the battle to
    // its next turn.
    EXPECT_TRUE(hero->IsAttackTimer() || battle->Turn() >= 2) << "the combo started";
}

TEST_F(BattleMenuTest, AFifthSkillStartsTheComboAndASixthIsRefused)
{
    // The same skill may be queued repeatedly. Four entries leave the menu open, and the fifth
    // fills the combo and closes it.
    for (int i = 0; i < 4; ++i) {
        Tap(1);
    }
    EXPECT_EQ(hero->ComboCount(), 4);
    EXPECT_TRUE(panel->IsShowAttackMenu());
    Tap(1);
    EXPECT_EQ(hero->ComboCount(), 5);
    EXPECT_FALSE(panel->IsShowAttackMenu());
    // Called on the panel directly, past the disabled buttons, so that the refusal comes from the
    // fighter's full combo.
    EXPECT_FALSE(panel->AddComboSkillMenu(hero->GetSkill(SkillSlot::Skill_1)));
    EXPECT_EQ(hero->ComboCount(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        // Each button holds the position that it was given when its skill was queued, from 0 to 4.
        EXPECT_EQ(panel->ComboSkillButton(i)->Index(), i);
        EXPECT_FALSE(panel->ComboSkillButton(i)->IsEnabled()) << "the buttons are disabled once the combo starts";
    }
}

TEST_F(BattleMenuTest, TakingBackAPositionMovesTheLaterSkillsDownAndRefundsItsCp)
{
    // The queue is now Cut, Smash, Cut on buttons 0, 1 and 2. Taking back button 1 moves the
    // second Cut down to it and empties button 2.
    Tap(1);
    Tap(2);
    Tap(1);
    // Read after all three skills are paid for, so the difference afterwards is exactly the refund
    // of one of them.
    const int32_t cp = hero->NowCP();
    panel->ComboSkillButton(1)->ComboButtonClick();
    EXPECT_EQ(hero->ComboCount(), 2);
    EXPECT_EQ(hero->NowCP(), cp + 8) << "Smash's cost comes back";
    EXPECT_EQ(panel->ComboSkillButton(0)->Skill().SkillId(), 1u);
    EXPECT_EQ(panel->ComboSkillButton(1)->Skill().SkillId(), 1u);
    // The moved skill takes on the index of the button that receives it, while the emptied button
    // goes back to -1.
    EXPECT_EQ(panel->ComboSkillButton(1)->Index(), 1);
    EXPECT_FALSE(panel->ComboSkillButton(2)->Skill().IsExist());
    EXPECT_EQ(panel->ComboSkillButton(2)->Index(), -1);
    EXPECT_EQ(sound->Count("se_skillcancel"), 1u);
    EXPECT_TRUE(panel->IsShowAttackMenu());
}

TEST_F(BattleMenuTest, ASkillTheModelRefusesPlaysNothingAndChangesNothing)
{
    // The CP is lowered after the menu has opened, to 5 against a cost of 8. The tap must
    // therefore be refused when the skill is added, whatever the button was showing.
    hero->SetNowCP(5);
    Tap(2);
    EXPECT_EQ(hero->ComboCount(), 0) << "Smash costs 8";
    EXPECT_EQ(hero->NowCP(), 5);
    EXPECT_EQ(sound->Count("se_skill"), 0u);
    EXPECT_TRUE(panel->IsShowAttackMenu());
}

TEST_F(BattleMenuTest, SwitchingOnAutomaticBattleTakesBackTheChosenSkillsAndLetsTheModelChoose)
{
    // One skill is queued by hand first, so that the switch to automatic battle has something to
    // take back.
    Tap(1);
    panel->StartAutoBattleButtonClick();
    EXPECT_TRUE(GameSystem::IsAutoBattle());
    EXPECT_FALSE(panel->IsShowAttackMenu());
    // The model's choice is not fixed, so the test asks just for a combo of at least one skill.
    EXPECT_GE(hero->ComboCount(), 1) << "the model built a combo";
    EXPECT_GE(sound->Count("se_ok"), 1u);
}

// ---- The annihilation item ----

class AnnihilationTest : public BattlePanelTest {
protected:
    static constexpr uint32_t MonsterBomb = 4601;
    static constexpr uint32_t BossBomb = 4602;
    static constexpr uint32_t MatchBomb = 4604;
    static constexpr uint32_t ArenaBomb = 4605;

    // Adds item rows whose effect value gives the kind of battle they work in, from 1 to 4. The
    // lookup goes by this value and by the item type.
    void SetUp() override
    {
        BattlePanelTest::SetUp();
        // A row of another kind first: only the first row of the battle's kind counts, its value truncated.
        Bomb(4600, "Cracker", "1", "Food");
        Bomb(MonsterBomb, "Monster bomb", "1");
        // Truncated to 2, this row serves boss battles. The next row has the same kind but comes
        // later, so it must not be chosen.
        Bomb(BossBomb, "Boss bomb", "2.9");
        Bomb(4603, "Second boss bomb", "2");
        Bomb(MatchBomb, "Match bomb", "3");
        Bomb(ArenaBomb, "Arena bomb", "4");
    }
    static void Bomb(uint32_t id, const char* name, const char* kind, const char* type = "Annihilation")
    {
        testing::AddBagItemRow(id, {{"type", type}, {"name", name}, {"effect_value", kind}});
    }
    // Gives a shop two articles selling the same item in amounts of 1 and 2. The row ids come from
    // the shop number: shop 111 gets 1111 and 1112.
    static void ShopRows(uint32_t shop, uint32_t item)
    {
        for (uint32_t row = 1; row <= 2; ++row) {
            Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", std::to_string(shop * 10 + row)},
                                                                {"shop_no", std::to_string(shop)},
                                                                {"article_type", "Item"},
                                                                {"article_id", std::to_string(item)},
                                                                {"num", std::to_string(row)},
                                                                {"price", "5"},
                                                                {"currency", "Gem"}}));
        }
    }
    // The player and his party member against a strong enemy, at the attack menu.
    engine::Ref<BattlePanel> Fight(MatchData::Group group, bool withPlayer = true)
    {
        // The fixture's fields are replaced by each call, so a test that fights twice closes the
        // panel and removes the battle in between.
        battle = NewBattle(group);
        hero = Join(*battle, withPlayer ? *Hero({1}, 400) : *Knight("Ally", {1}), Center);
        enemy = Join(*battle, *Monster({1}, 100), Front, 5000);
        return Begin(battle);
    }
    static ItemInfoDrawer* ButtonDrawer(BattlePanel& panel)
    {
        engine::GameObject* button = panel.AnnihilationButton();
        return button ? button->GetComponent<ItemInfoDrawer>() : nullptr;
    }
    // Also fails when the button is missing or hidden, so a successful tap proves that the player
    // could see it.
    bool TapButton(BattlePanel& panel)
    {
        engine::GameObject* button = panel.AnnihilationButton();
        return button && button->ActiveInHierarchy() && testing::UiHelper::TapObject(*button);
    }
    template <class T>
    T* Top() const
    {
        // The last panel found is taken as the top one. A closed panel counts as none, even if it
        // has not been destroyed yet.
        const std::vector<T*> panels = root->FindPanels<T>();
        return panels.empty() || panels.back()->IsClosed() ? nullptr : panels.back();
    }
    HumanData* Player() const { return WorldData::PlayerData(); }

    std::shared_ptr<BattleData> battle;
    std::shared_ptr<BattleMember> hero;
    std::shared_ptr<BattleMember> enemy;
};

TEST_F(AnnihilationTest, EachKindOfBattleTakesItsOwnItemAndShop)
{
    // The groups fall into four kinds with an item and a shop each. The free battle has kind 0,
    // which stands for no item and no shop.
    const struct {
        MatchData::Group group;
        int32_t kind;
        uint32_t item;
        uint32_t shop;
    } cases[] = {
        {MatchData::Group::KnightT, 3, MatchBomb, 122},    {MatchData::Group::DDCup, 3, MatchBomb, 122},
        {MatchData::Group::DungeonBoss, 2, BossBomb, 121}, {MatchData::Group::Monster, 1, MonsterBomb, 111},
        {MatchData::Group::Mofu, 1, MonsterBomb, 111},     {MatchData::Group::Dungeon, 1, MonsterBomb, 111},
        {MatchData::Group::EventPvp, 4, ArenaBomb, 120},   {MatchData::Group::FreeBattle, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumUtility::GetName(c.group)));
        engine::Ref<BattlePanel> panel = Fight(c.group);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->annihilationTarget(), c.kind);
        EXPECT_EQ(panel->annihilationItemShopId(), c.shop);
        const MasterItem* item = panel->annihilationItem();
        // A missing item is compared as 0, the value that the table uses for a group without one.
        EXPECT_EQ(item ? item->Id() : 0u, c.item);
        ASSERT_NE(panel->AnnihilationButton(), nullptr);
        EXPECT_EQ(panel->AnnihilationButton()->ActiveSelf(), c.item != 0) << "shown exactly when an item exists";
        if (c.item != 0) {
            ASSERT_NE(ButtonDrawer(*panel), nullptr);
            EXPECT_EQ(ButtonDrawer(*panel)->Item().id, c.item);
            // The player owns none yet, and the button shows all the same; owning the item is not
            // a condition for it.
            EXPECT_EQ(ButtonDrawer(*panel)->Item().count, 0);
        }
        panel->Close();
        WorldData::RemoveBattle(battle->BattleId());
    }
}

TEST_F(AnnihilationTest, TheButtonIsHiddenOutsideThePlayersBattlesAndWithoutAnItemRow)
{
    engine::Ref<BattlePanel> panel = Fight(MatchData::Group::Monster, false);
    ASSERT_TRUE(panel);
    // The item row is found in this battle too, so the button is hidden for the player's absence
    // alone.
    EXPECT_NE(panel->annihilationItem(), nullptr);
    EXPECT_FALSE(panel->AnnihilationButton()->ActiveSelf()) << "not the player's battle";
    panel->Close();
    WorldData::RemoveBattle(battle->BattleId());

    // Takes away the item rows made in SetUp(). The player is in this battle, so now the missing
    // row is what hides the button.
    Master::Initialize();
    panel = Fight(MatchData::Group::Monster);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->annihilationItem(), nullptr);
    EXPECT_FALSE(panel->AnnihilationButton()->ActiveSelf());
    panel->Close();
}

TEST_F(AnnihilationTest, OwningNoneOpensTheShopOrElseSaysSo)
{
    // Rows are made for the monster item's shop 111 and not for the boss item's shop 121. That
    // difference leads to the shop in the first half and to the alert in the second.
    ShopRows(111, MonsterBomb);
    engine::Ref<BattlePanel> panel = Fight(MatchData::Group::Monster);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->IsShowAttackMenu());
    ASSERT_TRUE(TapButton(*panel));
    AbstractPanel* shop = Top<ChargesShopListPanel>();
    ASSERT_NE(shop, nullptr) << "the monster bomb's shop";
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    // Bought in the shop; its close shows the new count.
    Player()->AddItem(MonsterBomb, 2);
    // Adding the item to the player does not redraw the button by itself. The count is refreshed
    // when the shop closes.
    EXPECT_EQ(ButtonDrawer(*panel)->Item().count, 0);
    shop->Close();
    EXPECT_EQ(ButtonDrawer(*panel)->Item().count, 2);
    panel->Close();
    WorldData::RemoveBattle(battle->BattleId());

    // The boss bomb has no shop: the alert names it.
    panel = Fight(MatchData::Group::DungeonBoss);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(TapButton(*panel));
    EXPECT_EQ(Top<ChargesShopListPanel>(), nullptr);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::DontHaveFormat2), {std::string("Boss bomb")}));
    // With no item owned there is nothing to confirm, so the alert is the whole answer.
    EXPECT_EQ(Top<ItemUseConfirmPanel>(), nullptr);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    panel->Close();
}

TEST_F(AnnihilationTest, TapsWhileTheMenuIsHiddenOrDuringTheFadeDoNothing)
{
    engine::Ref<BattlePanel> panel = Fight(MatchData::Group::Monster);
    ASSERT_TRUE(panel);
    Player()->AddItem(MonsterBomb, 2);
    // The item is owned and the click is called directly, so the hidden menu is the one reason
    // left for nothing to open.
    panel->hideAttackMenu();
    panel->AnnihilationButtonClick();
    EXPECT_EQ(Top<ItemUseConfirmPanel>(), nullptr);
    panel->showAttackMenu();
    panel->AnnihilationButtonClick();
    ItemUseConfirmPanel* confirm = Top<ItemUseConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Item().id, MonsterBomb);
    EXPECT_EQ(confirm->Item().count, 2);
    ASSERT_NE(confirm->WarningLabel(), nullptr);
    // The question is searched for within the label, which may hold more text than this sentence.
    EXPECT_NE(confirm->WarningLabel()->Text().find(
                  StringExt::FormatText(SystemTextExt::Text(SystemText::AnnihilationConfirm), {std::string("Monster bomb")})),
              std::string::npos)
        << confirm->WarningLabel()->Text();
    confirm->UseButtonClick();
    EXPECT_TRUE(panel->IsFadePanel());
    // One item is still left at this point, so the refusal comes from the running fade and not
    // from an empty bag.
    panel->AnnihilationButtonClick();
    EXPECT_EQ(Top<ItemUseConfirmPanel>(), nullptr) << "no second confirmation during the fade";
    EXPECT_EQ(Player()->CountItem(MonsterBomb), 1);
    panel->Close();
}

TEST_F(AnnihilationTest, AUseInABossBattleResetsTheTurnsKillsTheEnemiesAndWins)
{
    // Set up by hand and not through Fight(), because the battle needs a second enemy and some
    // turns counted before the screen opens.
    battle = NewBattle(MatchData::Group::DungeonBoss);
    hero = Join(*battle, *Hero({1}, 400), Center);
    enemy = Join(*battle, *Monster({1}, 100), Front, 5000);
    auto second = Join(*battle, *Monster({1}, 100), FrontLeft, 5000);
    // Three turns in advance make the return to 0 visible further down.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(battle->NextTurn());
    }
    // Added before the screen opens, so that the button shows a count of 1 from the start.
    Player()->AddItem(BossBomb, 1);
    engine::Ref<BattlePanel> panel = Begin(battle);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->IsShowAttackMenu());
    EXPECT_EQ(ButtonDrawer(*panel)->Item().count, 1);
    ASSERT_GT(battle->Turn(), 0);
    ASSERT_TRUE(TapButton(*panel));
    ItemUseConfirmPanel* confirm = Top<ItemUseConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->WarningLabel()->Text().find(
                  StringExt::FormatText(SystemTextExt::Text(SystemText::AnnihilationConfirm), {std::string("Boss bomb")})),
              std::string::npos);
    confirm->UseButtonClick();
    EXPECT_EQ(Player()->CountItem(BossBomb), 0) << "one item spent";
    EXPECT_EQ(ButtonDrawer(*panel)->Item().count, 0) << "the button shows what is left";
    // The loading overlay is held back while the fade covers the screen, and the end of the test
    // checks that it is allowed again.
    EXPECT_FALSE(root->AutoNowLoading());
    EXPECT_EQ(sound->Count("se_firebreath"), 1u);
    EXPECT_TRUE(panel->IsFadePanel());
    EXPECT_GT(enemy->NowHP(), 0) << "the enemies fall when the screen is white";

    // 11 frames take the fade to the point where the effect has struck: both enemies are at 0
    // while the hero lives.
    Seconds(0.55f);
    EXPECT_EQ(battle->Turn(), 0) << "a boss battle's turns start over";
    EXPECT_EQ(enemy->NowHP(), 0);
    EXPECT_EQ(second->NowHP(), 0);
    EXPECT_GT(hero->NowHP(), 0);
    EXPECT_EQ(battle->CurrentResult(), BattleData::Result::Win);
    Seconds(0.3f);
    // The win may already have closed and destroyed the panel. A null reference therefore passes
    // as well as a panel without a fade.
    EXPECT_FALSE(panel && panel->IsFadePanel()) << "the screen has cleared";
    EXPECT_TRUE(root->AutoNowLoading()) << "the loading overlay works again after the fade";
    if (panel && !panel->IsClosed()) {
        panel->Close();
    }
}

TEST_F(AnnihilationTest, MatchesAndArenaBattlesAskWithTheirOwnWords)
{
    // One group of kind 3 and one of kind 4. Both use the match wording, unlike the monster and
    // boss battles above.
    for (MatchData::Group group : {MatchData::Group::KnightT, MatchData::Group::EventPvp}) {
        engine::Ref<BattlePanel> panel = Fight(group);
        ASSERT_TRUE(panel);
        const MasterItem* item = panel->annihilationItem();
        ASSERT_NE(item, nullptr);
        Player()->AddItem(item->Id(), 1);
        // The click is ignored while the menu is hidden, so the menu is opened explicitly before
        // it.
        panel->showAttackMenu();
        panel->AnnihilationButtonClick();
        ItemUseConfirmPanel* confirm = Top<ItemUseConfirmPanel>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_NE(confirm->WarningLabel()->Text().find(StringExt::FormatText(
                      SystemTextExt::Text(SystemText::AnnihilationConfirmMatch), {item->Name().value_or("")})),
                  std::string::npos)
            << confirm->WarningLabel()->Text();
        // Closing the confirmation counts as a No: the item stays in the bag and no fade begins.
        confirm->CloseButtonClick();
        EXPECT_EQ(Player()->CountItem(item->Id()), 1) << "No spends nothing";
        EXPECT_FALSE(panel->IsFadePanel());
        panel->Close();
        WorldData::RemoveBattle(battle->BattleId());
    }
}

} // namespace
} // namespace kingdom::battle_panel_test


