// Tests of the floating numbers (the root's openers, the battle screen's stacking and marks, the party's flight to the plates, the on-screen clamps), of the fighters' status plates with the marks the fighters send them, and of the lock-on.
#include "ui/screens/battle_events/battle/DamageCell.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleTestKit.h"
#include "battle/MatchData.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/CoreComponents.h"
#include "core/system/GameSystem.h"
#include "core/util/UtilityComponents.h"
#include "field/Animal.h"
#include "field/FieldComponents.h"
#include "field/models/AnimalModel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/user/User.h"
#include "testing/SoundProbe.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/UiComponents.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/battle/BattleStatusDrawer.h"
#include "ui/framework/lists/AbstractGauge.h"

namespace kingdom::damage_cell_test {
namespace {

constexpr int32_t Center = static_cast<int32_t>(BattleData::Location::AllyCenter);
constexpr int32_t Front = static_cast<int32_t>(BattleData::Location::EnemyFrontCenter);
constexpr float Frame = 0.05f;

class DamageCellTest : public testing::BattleTest {
protected:
    void SetUp() override
    {
        runtime.emplace();
        engine::Screen::Reset();
        engine::Time::SetTimeScale(1.0f);
        RegisterCoreComponents();
        RegisterUiComponents();
        RegisterUtilityComponents();
        RegisterFieldComponents();
        engine::GameObject::Create("Resources")->AddComponent<ResourceLoad>();
        sound.emplace();
        runtime->Step(Frame);
        BattleTest::SetUp();
        root = testing::UiHelper::MakeRoot();
        ASSERT_NE(root, nullptr);
        GameSystem::SetDisableAutoBattle();
        GameSystem::SetDisableAutoExplore();
        engine::GameObject* eye = engine::GameObject::Create("FieldCamera");
        eye->GetTransform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->Aspect = 1.0f;
        root->SetMainCamera(camera);
        engine::Random::InitState(173);
    }
    void TearDown() override
    {
        GameSystem::SetDisableAutoBattle();
        User::SetSkill(nullptr);
        sound.reset();
        runtime.reset();
        engine::Time::SetTimeScale(1.0f);
        BattleTest::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            runtime->Step(Frame);
        }
    }
    // A plain anchor at that viewport point, 10 in front of the camera.
    engine::Transform* Anchor(const std::string& name, float vx, float vy, engine::GameObject* parent = nullptr)
    {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        o->GetTransform().SetPosition(camera->ViewportToWorldPoint({vx, vy, 10}));
        return &o->GetTransform();
    }
    // A goal anchor whose parent has that name.
    engine::Transform* Goal(const std::string& parentName)
    {
        engine::GameObject* holder = engine::GameObject::Create(parentName, &root->GetGameObject());
        return &engine::GameObject::Create("Goal", holder)->GetTransform();
    }
    static DamageCell* Cell(engine::GameObject* o) { return o ? o->GetComponent<DamageCell>() : nullptr; }
    // The fighter's model: an actor whose model has a centre anchor in the middle of the view.
    void GiveModel(AnimalData& data)
    {
        Animal* actor = engine::GameObject::Create(data.ViewObjectName())->AddComponent<Animal>();
        actor->initializeAnimalModel();
        engine::GameObject* body = engine::GameObject::Create("Body", &actor->GetGameObject());
        engine::GameObject* centre = engine::GameObject::Create("center", body);
        centre->GetTransform().SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, 10}));
        actor->GetGameObject().GetComponent<AnimalModel>()->SetRootModel(body);
        data.SetViewObject(actor);
    }
    // A player's battle of the hero at the centre against one monster, begun; a commanding hero has
    // Cut and his full CP, so his turn opens the attack menu.
    void BeginPlayerBattle(bool commanding = false)
    {
        if (commanding) {
            User::SetSkill(std::make_shared<std::vector<SkillData>>(std::vector<SkillData>{SkillData(1, SkillSlot::Skill_1, 0)}));
        }
        hero = Knight("Hero", {1}, 100);
        Info().SetPlayerId(hero->AnimalId());
        // Without skills the monster only rests, so the hero's HP stays as the tests set it.
        mob = Monster({}, 100);
        GiveModel(*hero);
        GiveModel(*mob);
        battle = NewBattle(MatchData::Group::Monster);
        Join(*battle, *hero, Center);
        Join(*battle, *mob, Front, 5000);
        if (commanding) {
            Fighter(*hero).SetNowCP(Fighter(*hero).MaxCP());
        }
        engine::GameObject* object = root->AddBattlePanel(battle);
        panel = engine::Ref<BattlePanel>(object ? object->GetComponent<BattlePanel>() : nullptr);
        for (int i = 0; i < 6 && panel && panel->CurrentState() == BattlePanel::State::InPreparation; ++i) {
            Frames(1);
        }
    }
    BattleMember& Fighter(const AnimalData& a) { return *battle->FindMember(a.AnimalId()); }
    DamageCell* LastCell() { return panel->DamageCells().empty() ? nullptr : Cell(panel->DamageCells().back().Get()); }

    std::optional<engine::Runtime> runtime;
    std::optional<testing::SoundProbe> sound;
    AbstractRoot* root = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<HumanData> hero;
    std::shared_ptr<MonsterData> mob;
    std::shared_ptr<BattleData> battle;
    engine::Ref<BattlePanel> panel;
};

// The root opens a number as a widget outside the panel stack, under the root unless told
// otherwise, and makes nothing without a target.
TEST_F(DamageCellTest, TheRootsOpenersMakeWidgetsUnderTheRootAndNothingWithoutATarget)
{
    const int32_t panels = root->PanelCount();
    engine::Transform* target = Anchor("Target", 0.5f, 0.5f);
    EXPECT_EQ(root->AddDamageCell(nullptr, -5, nullptr, 0, std::nullopt, AtlasImage::miss_mark, 0, std::nullopt), nullptr);
    EXPECT_EQ(root->AddAllyDamageCell(nullptr, -5, nullptr, 0, Goal("Ally1"), std::nullopt, AtlasImage::miss_mark, 0,
                                      std::nullopt),
              nullptr);
    DamageCell* plain = Cell(root->AddDamageCell(target, -5, nullptr, 0, std::nullopt, AtlasImage::miss_mark, 0, std::nullopt));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetGameObject().Parent(), &root->GetGameObject());
    EXPECT_FALSE(plain->IsAllyTarget());
    engine::GameObject* holder = engine::GameObject::Create("Holder", &root->GetGameObject());
    DamageCell* ally = Cell(root->AddAllyDamageCell(target, -5, holder, 0, Goal("Ally1"), std::nullopt,
                                                    AtlasImage::miss_mark, 0, std::nullopt));
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ally->GetGameObject().Parent(), holder);
    EXPECT_TRUE(ally->IsAllyTarget());
    EXPECT_EQ(root->PanelCount(), panels);
}

// Damage shows its amount without sign in the damage colours, a heal in the heal colours, a miss
// no digits but its miss mark; the number goes once its tweens end.
TEST_F(DamageCellTest, TextsAndColoursFollowDamageHealAndMiss)
{
    engine::Transform* target = Anchor("Target", 0.5f, 0.5f);
    DamageCell* hit = Cell(root->AddDamageCell(target, -42, nullptr, 0, std::nullopt, AtlasImage::miss_mark, 0, std::nullopt));
    DamageCell* heal = Cell(root->AddDamageCell(target, 17, nullptr, 0, std::nullopt, AtlasImage::miss_mark, 0, std::nullopt));
    DamageCell* miss = Cell(root->AddDamageCell(target, 0, nullptr, 0, std::nullopt, AtlasImage::miss_mark, 0, std::nullopt));
    ASSERT_TRUE(hit && heal && miss);
    EXPECT_EQ(hit->ValueLabel()->Text(), "42");
    EXPECT_EQ(hit->ValueLabel()->EffectColor(), EngineUtility::MakeColor(104, 26, 15, 255));
    EXPECT_EQ(hit->ValueLabel()->GradientTop(), EngineUtility::MakeColor(175, 0, 14, 255));
    EXPECT_EQ(hit->ValueLabel()->GradientBottom(), EngineUtility::MakeColor(255, 36, 67, 255));
    EXPECT_FALSE(hit->MissImage()->GetGameObject().ActiveSelf());
    EXPECT_EQ(heal->ValueLabel()->Text(), "17");
    EXPECT_EQ(heal->ValueLabel()->EffectColor(), EngineUtility::MakeColor(14, 88, 83, 255));
    EXPECT_EQ(heal->ValueLabel()->GradientTop(), EngineUtility::MakeColor(165, 232, 194, 255));
    EXPECT_EQ(heal->ValueLabel()->GradientBottom(), EngineUtility::MakeColor(0, 169, 157, 255));
    EXPECT_EQ(miss->ValueLabel()->Text(), "");
    ASSERT_TRUE(miss->MissImage()->GetGameObject().ActiveSelf());
    EXPECT_EQ(miss->MissImage()->SpriteName(), "miss_mark");
    engine::Ref<DamageCell> gone(hit);
    Frames(40);
    EXPECT_FALSE(gone) << "the fade's end destroys the number";
}

// The horizontal range by the goal's parent; the vertical range is always 0.1 to 0.9.
TEST_F(DamageCellTest, TheViewportClampsFollowTheGoalsParentName)
{
    struct Case {
        std::optional<std::string> parent;
        float lower, upper;
    };
    const Case cases[] = {{"Ally1", 0.25f, 0.75f}, {"Ally2", 0.1f, 0.7f}, {"Ally3", 0.3f, 0.9f},
                          {"Other", 0.1f, 0.9f}, {std::nullopt, 0.1f, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent.value_or("no goal"));
        engine::Transform* target = Anchor("Target", 0.5f, 0.5f);
        engine::Transform* goal = c.parent ? Goal(*c.parent) : nullptr;
        DamageCell* cell =
            Cell(goal ? root->AddAllyDamageCell(target, 5, nullptr, 0, goal, std::nullopt, std::nullopt, 0, std::nullopt)
                      : root->AddDamageCell(target, 5, nullptr, 0, std::nullopt, std::nullopt, 0, std::nullopt));
        ASSERT_NE(cell, nullptr);
        const engine::Vector3 low = camera->WorldToViewportPoint(
            cell->DrawingPositionCorrection(camera->ViewportToWorldPoint({0.0f, 0.0f, 10})));
        const engine::Vector3 high = camera->WorldToViewportPoint(
            cell->DrawingPositionCorrection(camera->ViewportToWorldPoint({1.0f, 1.0f, 10})));
        EXPECT_NEAR(low.x, c.lower, 1e-4f);
        EXPECT_NEAR(high.x, c.upper, 1e-4f);
        EXPECT_NEAR(low.y, 0.1f, 1e-4f);
        EXPECT_NEAR(high.y, 0.9f, 1e-4f);
        const engine::Vector3 inside = camera->WorldToViewportPoint(
            cell->DrawingPositionCorrection(camera->ViewportToWorldPoint({0.5f, 0.4f, 10})));
        EXPECT_NEAR(inside.x, 0.5f, 1e-4f);
        EXPECT_NEAR(inside.y, 0.4f, 1e-4f);
    }
}

// A party member's damage drifting left stops drifting once it is clamped at the lower bound; a
// heal never drifts.
TEST_F(DamageCellTest, ANumberClampedWhileDriftingTowardsTheBoundStopsDrifting)
{
    bool drifted = false;
    for (int i = 0; i < 20 && !drifted; ++i) {
        DamageCell* cell = Cell(root->AddAllyDamageCell(Anchor("Target", 0.0f, 0.5f), -9, nullptr, 0, Goal("Ally2"),
                                                        std::nullopt, std::nullopt, 0, std::nullopt));
        ASSERT_NE(cell, nullptr);
        // The placement at opening already clamped it; a left drift is gone, a right one stays.
        EXPECT_GE(cell->BounceWidth(), 0.0f);
        drifted = cell->BounceWidth() > 0.0f;
    }
    EXPECT_TRUE(drifted) << "some numbers drift right and keep drifting";
    DamageCell* heal = Cell(root->AddAllyDamageCell(Anchor("Target", 0.5f, 0.5f), 9, nullptr, 0, Goal("Ally1"),
                                                    std::nullopt, std::nullopt, 0, std::nullopt));
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->BounceWidth(), 0.0f);
}

// Three hits on one fighter within 0.8 s stack at 0, 70 and 140; a fourth after 0.8 s at 0.
TEST_F(DamageCellTest, HitsOnOneFighterStackWhileTheEarlierOnesAreStillBeginning)
{
    BeginPlayerBattle();
    ASSERT_TRUE(panel);
    BattleMember& enemy = Fighter(*mob);
    std::vector<float> offsets;
    for (int i = 0; i < 3; ++i) {
        panel->AddDamageCell(enemy, -10, false, BattleScreen::DamageType::None);
        ASSERT_NE(LastCell(), nullptr);
        offsets.push_back(LastCell()->CorrectY());
        Frames(2);
    }
    EXPECT_EQ(offsets, (std::vector<float>{0.0f, 70.0f, 140.0f}));
    Frames(17);
    panel->AddDamageCell(enemy, -10, false, BattleScreen::DamageType::None);
    ASSERT_NE(LastCell(), nullptr);
    EXPECT_EQ(LastCell()->CorrectY(), 0.0f);
}

// A critical hit carries the critical background; the damage types their effect marks; a miss
// shows only its miss mark and never flies, also for the party.
TEST_F(DamageCellTest, MarksFollowTheHitAndAMissNeverFlies)
{
    BeginPlayerBattle();
    ASSERT_TRUE(panel);
    struct Case {
        bool critical;
        BattleScreen::DamageType type;
        std::optional<std::string> background, effect;
    };
    const Case cases[] = {{true, BattleScreen::DamageType::None, "critical_mark", std::nullopt},
                          {false, BattleScreen::DamageType::Break, std::nullopt, "break_mark"},
                          {false, BattleScreen::DamageType::Counter, std::nullopt, "counter_mark"},
                          {false, BattleScreen::DamageType::CounterBreak, std::nullopt, "cbreak_mark"}};
    for (const Case& c : cases) {
        panel->AddDamageCell(Fighter(*mob), -10, c.critical, c.type);
        DamageCell* cell = LastCell();
        ASSERT_NE(cell, nullptr);
        const bool hasBackground = cell->BackGround()->GetGameObject().ActiveSelf();
        EXPECT_EQ(hasBackground, c.background.has_value());
        if (c.background) {
            EXPECT_EQ(cell->BackGround()->SpriteName(), *c.background);
        }
        EXPECT_EQ(cell->EffectImage()->GetGameObject().ActiveSelf(), c.effect.has_value());
        if (c.effect) {
            EXPECT_EQ(cell->EffectImage()->SpriteName(), *c.effect);
        }
        EXPECT_FALSE(cell->MissImage()->GetGameObject().ActiveSelf());
    }
    panel->AddDamageCell(Fighter(*hero), 0, false, BattleScreen::DamageType::None);
    DamageCell* miss = LastCell();
    ASSERT_NE(miss, nullptr);
    EXPECT_FALSE(miss->IsAllyTarget());
    EXPECT_EQ(miss->ValueLabel()->Text(), "");
    EXPECT_EQ(miss->MissImage()->SpriteName(), "miss_mark");
    Frames(14);
    EXPECT_FALSE(miss->IsFlying());
}

// In a player's battle the party member's heal bounces without drift and then flies, shrinking to
// 0.7, to the goal of its location; the screen's close takes every number with it.
TEST_F(DamageCellTest, APartyMembersHealFliesToItsPlateAndClosingDestroysTheNumbers)
{
    BeginPlayerBattle();
    ASSERT_TRUE(panel);
    panel->AddDamageCell(Fighter(*hero), 25, false, BattleScreen::DamageType::None);
    engine::Ref<DamageCell> heal(LastCell());
    ASSERT_TRUE(heal);
    EXPECT_TRUE(heal->IsAllyTarget());
    EXPECT_EQ(heal->BounceWidth(), 0.0f);
    Frames(11);
    EXPECT_FALSE(heal->IsFlying()) << "still bouncing before 0.58 s";
    Frames(10);
    ASSERT_TRUE(heal);
    EXPECT_TRUE(heal->IsFlying());
    EXPECT_NEAR(heal->GetGameObject().GetTransform().LocalScale().x, 0.7f, 1e-4f);
    engine::GameObject* goal = panel->GetGameObject().FindChild("AllyPlates/Ally1/Goal");
    ASSERT_NE(goal, nullptr);
    engine::Vector3 landing = goal->GetTransform().LocalPosition();
    landing.y += 35.0f;
    const engine::Vector3 expected = goal->GetTransform().Parent()->TransformPoint(landing);
    const engine::Vector3 at = heal->GetGameObject().GetTransform().Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    panel->AddDamageCell(Fighter(*mob), -3, false, BattleScreen::DamageType::None);
    engine::Ref<DamageCell> hit(LastCell());
    ASSERT_TRUE(hit);
    panel->Close();
    Frames(1);
    EXPECT_FALSE(hit);
}

// ---- Status plates ----

// A name is clamped to 160..240 wide and its window is 48 wider and 36 taller than the label.
TEST_F(DamageCellTest, ThePlatesNameIsClampedAndItsWindowFitsAroundIt)
{
    BeginPlayerBattle();
    ASSERT_TRUE(panel);
    BattleStatusDrawer* plate = panel->AllyStatusDrawer(Center);
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(plate->GetGameObject().ActiveSelf());
    EXPECT_EQ(plate->Target(), &Fighter(*hero));
    engine::UILabel* name = plate->NameLabel();
    ASSERT_NE(name, nullptr);
    name->SetFontSize(20);
    struct Case {
        int chars;
        int width;
    };
    for (const Case c : {Case{15, 240}, Case{5, 160}, Case{10, 200}}) {
        name->SetText(std::string(static_cast<size_t>(c.chars), 'W'));
        Frames(1);
        EXPECT_EQ(name->Width(), c.width) << c.chars * 20 << " wide";
        EXPECT_EQ(plate->NameWindowSprite()->Width(), c.width + 48);
        EXPECT_EQ(plate->NameWindowSprite()->Height(), name->Height() + 36);
    }
}

// HP that drops moves the HP bar at once and the trailing bar 0.8 s later; HP that rises animates.
TEST_F(DamageCellTest, AnHpLossJumpsAndTrailsAndAGainAnimates)
{
    BeginPlayerBattle();
    ASSERT_TRUE(panel);
    BattleMember& me = Fighter(*hero);
    BattleStatusDrawer* plate = panel->AllyStatusDrawer(Center);
    ASSERT_NE(plate, nullptr);
    me.SetNowHP(50);
    Frames(20);
    ASSERT_EQ(plate->HpDamageGauge()->NowValue(), 50.0f);
    me.SetNowHP(20);
    Frames(1);
    EXPECT_EQ(plate->HpGauge()->NowValue(), 20.0f);
    EXPECT_FALSE(plate->HpGauge()->IsAnimation()) << "a loss jumps";
    EXPECT_EQ(plate->HpDamageGauge()->NowValue(), 50.0f);
    Frames(12);
    EXPECT_EQ(plate->HpDamageGauge()->NowValue(), 50.0f) << "still waiting at 0.65 s";
    Frames(4);
    EXPECT_EQ(plate->HpDamageGauge()->NowValue(), 20.0f) << "caught up after 0.8 s";
    me.SetNowHP(50);
    Frames(1);
    EXPECT_EQ(plate->HpGauge()->NowValue(), 50.0f);
    EXPECT_TRUE(plate->HpGauge()->IsAnimation()) << "a gain animates";
}

// The defence mark follows the skill's type; the weakness shown again with the same attribute
// changes nothing.
TEST_F(DamageCellTest, DefenceMarksFollowTheSkillTypeAndTheSameWeaknessChangesNothing)
{
    BeginPlayerBattle();
    ASSERT_TRUE(panel);
    BattleStatusDrawer* plate = panel->AllyStatusDrawer(Center);
    ASSERT_NE(plate, nullptr);
    struct Case {
        uint32_t skill;
        std::optional<std::string> mark;
    };
    const Case cases[] = {{3, "mark_guard"}, {7, "mark_cover"}, {8, "mark_counter"}, {1, std::nullopt}, {0, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        plate->ShowDefenseMark(c.skill ? SkillData(c.skill, SkillSlot::Skill_1, 0) : SkillData::None());
        EXPECT_EQ(plate->MarkDefense()->GetGameObject().ActiveSelf(), c.mark.has_value());
        if (c.mark) {
            EXPECT_EQ(plate->MarkDefense()->SpriteName(), *c.mark);
        }
    }
    plate->ShowWeakness(SkillAttribute::Slash);
    ASSERT_TRUE(plate->WeaknessObject()->ActiveSelf());
    EXPECT_EQ(plate->WeaknessIcon()->SpriteName(), "mark_sword");
    plate->WeaknessLabel()->SetText("kept");
    plate->ShowWeakness(SkillAttribute::Slash);
    EXPECT_EQ(plate->WeaknessLabel()->Text(), "kept");
    plate->ShowWeakness(SkillAttribute::Blow);
    EXPECT_EQ(plate->WeaknessIcon()->SpriteName(), "mark_axe");
    EXPECT_NE(plate->WeaknessLabel()->Text(), "kept");
    plate->HideWeakness();
    EXPECT_FALSE(plate->WeaknessObject()->ActiveSelf());
}

// In a player's match the ally sits on its fixed plate and also gets a tracking plate that cannot
// be locked on; the enemy's tracking plate goes when it dies.
TEST_F(DamageCellTest, InAMatchTheAllyHasBothPlatesAndATrackingPlateGoesWithItsFighter)
{
    hero = Knight("Hero", {1}, 100);
    Info().SetPlayerId(hero->AnimalId());
    auto rival = Knight("Rival", {1}, 100);
    GiveModel(*hero);
    GiveModel(*rival);
    battle = NewBattle(MatchData::Group::KnightT);
    Join(*battle, *hero, Center);
    Join(*battle, *rival, Front, 5000);
    engine::GameObject* object = root->AddBattlePanel(battle);
    panel = engine::Ref<BattlePanel>(object ? object->GetComponent<BattlePanel>() : nullptr);
    for (int i = 0; i < 6 && panel && panel->CurrentState() == BattlePanel::State::InPreparation; ++i) {
        Frames(1);
    }
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->IsShowTurn());
    ASSERT_NE(panel->AllyStatusDrawer(Center), nullptr);
    EXPECT_TRUE(panel->AllyStatusDrawer(Center)->GetGameObject().ActiveSelf());
    ASSERT_EQ(panel->StatusDrawers().size(), 1u) << "only the enemy can be locked on";
    engine::Ref<BattleStatusDrawer> enemyPlate = panel->StatusDrawers().front();
    ASSERT_TRUE(enemyPlate);
    EXPECT_EQ(enemyPlate->Target(), &Fighter(*rival));
    EXPECT_TRUE(enemyPlate->IsTraceTarget());
    int allyTracking = 0;
    for (engine::GameObject* o : panel->GetGameObject().FindChild("StatusCells")->Children()) {
        const BattleStatusDrawer* plate = o->GetComponent<BattleStatusDrawer>();
        allyTracking += plate && plate->Target() == &Fighter(*hero) && plate->IsTraceTarget() ? 1 : 0;
    }
    EXPECT_EQ(allyTracking, 1);
    Fighter(*rival).SetNowHP(0);
    Frames(2);
    ASSERT_TRUE(panel && !panel->IsClosed()) << "the screen itself is still there";
    EXPECT_FALSE(enemyPlate);
}

// Each fighter sends its marks to its own plate; the turn of the next fighter hides them all, and a
// plate that has gone takes nothing.
TEST_F(DamageCellTest, TheFightersMarksGoToTheirPlatesAndTheNextTurnHidesThem)
{
    BeginPlayerBattle(true);
    ASSERT_TRUE(panel);
    BattleMember& me = Fighter(*hero);
    BattleMember& enemy = Fighter(*mob);
    ASSERT_EQ(me.StatusDrawer(), panel->AllyStatusDrawer(Center));
    ASSERT_EQ(panel->StatusDrawers().size(), 1u);
    engine::Ref<BattleStatusDrawer> enemyPlate = panel->StatusDrawers().front();
    ASSERT_EQ(enemy.StatusDrawer(), enemyPlate.Get());
    for (int i = 0; i < 40 && !panel->IsShowAttackMenu(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(panel->IsShowAttackMenu()) << "the hero's turn";
    const SkillData guard(3, SkillSlot::Skill_1, 0);
    for (BattleStatusDrawer* plate : {panel->AllyStatusDrawer(Center), enemyPlate.Get()}) {
        plate->ShowWeakness(SkillAttribute::Slash);
        plate->ShowDefenseMark(guard);
    }
    me.HideWeakness();
    me.HideDefenseMark();
    EXPECT_FALSE(panel->AllyStatusDrawer(Center)->WeaknessObject()->ActiveSelf());
    EXPECT_FALSE(panel->AllyStatusDrawer(Center)->MarkDefense()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(enemyPlate->WeaknessObject()->ActiveSelf()) << "the other fighter's plate keeps its marks";
    EXPECT_TRUE(enemyPlate->MarkDefense()->GetGameObject().ActiveSelf());

    // The hero's combo without a skill ends his turn; the next fighter's turn hides every mark.
    Frames(3);
    ASSERT_TRUE(enemyPlate->WeaknessObject()->ActiveSelf()) << "the menu waits for the hero";
    panel->startCombo();
    for (int i = 0; i < 60 && enemyPlate->WeaknessObject()->ActiveSelf(); ++i) {
        Frames(1);
    }
    EXPECT_FALSE(enemyPlate->WeaknessObject()->ActiveSelf());
    EXPECT_FALSE(enemyPlate->MarkDefense()->GetGameObject().ActiveSelf());

    engine::Destroy(&enemyPlate->GetGameObject());
    Frames(1);
    EXPECT_EQ(enemy.StatusDrawer(), nullptr);
    enemy.HideWeakness();
    enemy.HideDefenseMark();
}

// A tap on an enemy locks it on while the menu is shown; the locked enemy tapped again clears it
// with the menu shown and changes nothing with the menu hidden; a dead target reads none at once
// and the lock-on is cleared in the next frame.
TEST_F(DamageCellTest, TheLockOnFollowsTheTapsWhileTheMenuIsShownAndADeadTargetIsCleared)
{
    BeginPlayerBattle(true);
    ASSERT_TRUE(panel);
    for (int i = 0; i < 40 && !panel->IsShowAttackMenu(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(panel->IsShowAttackMenu());
    BattleMember& enemy = Fighter(*mob);
    engine::Ref<BattleStatusDrawer> plate = panel->StatusDrawers().front();
    ASSERT_TRUE(plate);

    enemy.LockOn();
    EXPECT_EQ(panel->LockOnTarget(), &enemy);
    EXPECT_EQ(sound->Count("se_liquiddo"), 1u);
    EXPECT_TRUE(plate->ForeGround()->GetGameObject().ActiveSelf()) << "the target's plate is highlighted";

    panel->hideAttackMenu();
    enemy.LockOn();
    EXPECT_EQ(panel->LockOnTarget(), &enemy) << "with the menu hidden the tap changes nothing";
    EXPECT_EQ(sound->Count("se_dodge"), 0u);

    panel->showAttackMenu();
    enemy.LockOn();
    EXPECT_EQ(panel->LockOnTarget(), nullptr);
    EXPECT_FALSE(panel->IsLockOnTarget());
    EXPECT_EQ(sound->Count("se_dodge"), 1u);
    EXPECT_FALSE(plate->ForeGround()->GetGameObject().ActiveSelf());

    enemy.LockOn();
    ASSERT_EQ(panel->LockOnTarget(), &enemy);
    enemy.SetNowHP(0);
    EXPECT_EQ(panel->LockOnTarget(), nullptr) << "a dead target reads none at once";
    EXPECT_TRUE(panel->IsLockOnTarget());
    Frames(1);
    EXPECT_FALSE(panel->IsLockOnTarget()) << "the follow step clears it";
}

} // namespace
} // namespace kingdom::damage_cell_test
