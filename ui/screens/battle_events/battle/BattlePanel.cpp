// BattlePanel: opening, the turn flow in speed order, the forced result, the battle end with its result effect, automatic battle, the settings pause and closing; the root's opener.
#include "ui/screens/battle_events/battle/BattlePanel.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "battle/BattleEnemyAnalyze.h"
#include "battle/BattleMember.h"
#include "behaviour/AutoCollectionManager.h"
#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "core/util/BehaviourExtensions.h"
#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "field/cameras/BattleCamera.h"
#include "economy/ItemData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"
#include "talk/TalkData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/BattleSkillButtons.h"
#include "ui/screens/battle_events/battle/BattleStatusDrawer.h"
#include "ui/screens/battle_events/battle/DamageCell.h"
#include "ui/screens/title_hud/system/ConfigPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The emotion a resting fighter shows over its head.
constexpr int32_t restEmotion = 9;

} // namespace

// Stores only the paths of the screen's parts. The parts are looked up again through child on each
// use, so a missing one shows up as a null at the point of use rather than here.
void BattlePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "AttackMenuPanel", attackMenuPanelPath);
    engine::Fields::Read(fields, "SpecialSkillButton", specialSkillButtonPath);
    engine::Fields::Read(fields, "SPSkillDrawer", spSkillDrawerPath);
    engine::Fields::Read(fields, "SpecialSkillGauge", specialSkillGaugePath);
    engine::Fields::Read(fields, "ComboGauge", comboGaugePath);
    engine::Fields::Read(fields, "CpLabel", cpLabelPath);
    engine::Fields::Read(fields, "CommandSkillButtons", commandSkillButtonPaths);
    engine::Fields::Read(fields, "ComboSkillButtons", comboSkillButtonPaths);
    engine::Fields::Read(fields, "ComboBonusLabels", comboBonusLabelPaths);
    engine::Fields::Read(fields, "TweenPositions", tweenPositionPaths);
    engine::Fields::Read(fields, "ComboWindow", comboWindowPath);
    engine::Fields::Read(fields, "LockOnSight", lockOnSightPath);
    engine::Fields::Read(fields, "AutoBattlePanel", autoBattlePanelPath);
    engine::Fields::Read(fields, "AutoBattleButton", autoBattleButtonPath);
    engine::Fields::Read(fields, "TurnObject", turnObjectPath);
    engine::Fields::Read(fields, "TurnLabel", turnLabelPath);
    engine::Fields::Read(fields, "DamageCellsParent", damageCellsParentPath);
    engine::Fields::Read(fields, "AllyStatusDrawers", allyStatusDrawerPaths);
    engine::Fields::Read(fields, "StatusCellTemplate", statusCellTemplatePath);
    engine::Fields::Read(fields, "StatusCellsParent", statusCellsParentPath);
    engine::Fields::Read(fields, "AnnihilationButton", annihilationButtonPath);
    engine::Fields::Read(fields, "FadePanel", fadePanelPath);
    // The key number is one above the index: entry 0 is read from "Ally1DamageCellsParent" and
    // entry 2 from "Ally3DamageCellsParent". AddDamageCell indexes this list by the fighter's
    // location.
    allyDamageCellsParentPaths.assign(3, std::string());
    for (size_t i = 0; i < allyDamageCellsParentPaths.size(); ++i) {
        engine::Fields::Read(fields, "Ally" + std::to_string(i + 1) + "DamageCellsParent", allyDamageCellsParentPaths[i]);
    }
}

// Messages are matched by the text of their name, so renaming a method does not rename its
// message. EndCombo passes the same spelling "battleEnd" to Invoke.
bool BattlePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<BattlePanel> table{
        {"StartAutoBattleButtonClick", [](BattlePanel& p, const std::any&) { p.StartAutoBattleButtonClick(); }},
        {"EndAutoBattleButtonClick", [](BattlePanel& p, const std::any&) { p.EndAutoBattleButtonClick(); }},
        {"ConfigOpenButtonClick", [](BattlePanel& p, const std::any&) { p.ConfigOpenButtonClick(); }},
        {"SpecialSkillButtonClick", [](BattlePanel& p, const std::any&) { p.SpecialSkillButtonClick(); }},
        {"AnnihilationButtonClick", [](BattlePanel& p, const std::any&) { p.AnnihilationButtonClick(); }},
        {"EndFade", [](BattlePanel& p, const std::any&) { p.EndFade(); }},
        {"battleEnd", [](BattlePanel& p, const std::any&) { p.battleEnd(); }},
        {"startCombo", [](BattlePanel& p, const std::any&) { p.startCombo(); }},
    };
    // The base class sees only the messages that this table did not take.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// ---- Parts ----

engine::GameObject* BattlePanel::child(const std::string& path) const
{
    // An empty path means the field was not set and counts as a missing part. Callers have to test
    // the result for null.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* BattlePanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::Tweener* BattlePanel::alphaTween(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::Tweener>() : nullptr;
}

engine::UILabel* BattlePanel::TurnLabel() const { return label(turnLabelPath); }
engine::UILabel* BattlePanel::CpLabel() const { return label(cpLabelPath); }

BattleEnemyAnalyze* BattlePanel::EnemyAnalyze() const { return GetGameObject().GetComponent<BattleEnemyAnalyze>(); }

// ---- Properties ----

int32_t BattlePanel::turn() const { return battleData ? battleData->Turn() : 0; }
int32_t BattlePanel::limitTurn() const { return battleData ? battleData->LimitTurn() : 0; }
// Without battle data both IsWin and IsLose are false, so a false IsWin alone does not mean the
// battle was lost.
bool BattlePanel::IsWin() const { return battleData && battleData->IsWin(); }
bool BattlePanel::IsLose() const { return battleData && battleData->IsLose(); }
bool BattlePanel::IsEvent() const { return battleData && battleData->IsEvent(); }
bool BattlePanel::isFreeBattle() const { return battleData && battleData->IsFreeBattle(); }

bool BattlePanel::isAnimationHighSpeed()
{
    const GameSystem* gs = GameSystem::Instance();
    return gs && gs->SaveDataInfo() && gs->SaveDataInfo()->BattleAnimationMode() == LocalSaveData::AnimationMode::High;
}

// Both switches are kept by GameSystem, not by this screen, so either may already be on when a
// battle opens. Turning automatic battle off therefore has to clear both.
bool BattlePanel::isAutoBattle() { return GameSystem::IsAutoBattle() || GameSystem::IsAutoExplore(); }

// Null stands for "nobody can act": the index is outside the turn's list, or the fighter there has
// fallen. Update answers a null by calling EndCombo, and changeAttacker by returning false, which
// is how a turn runs out.
BattleMember* BattlePanel::currentAttacker() const
{
    if (currentAttackerIndex < 0 || currentAttackerIndex >= static_cast<int32_t>(attackers.size())) {
        return nullptr;
    }
    BattleMember* m = attackers[static_cast<size_t>(currentAttackerIndex)].get();
    return m && m->IsAlive() ? m : nullptr;
}

// Update asks for this name every frame, so entering EndBattle is enough to change the music to
// silence.
std::string BattlePanel::bgmName() const
{
    if (currentState == State::EndBattle) {
        return "amb_silence";
    }
    return battleData ? battleData->BGMName() : std::string();
}

bool BattlePanel::IsShowTurn() const { return battleData && (battleData->IsMatch() || battleData->IsPvp()); }

// Compares the two sides' total HP shares. At equal shares neither side leads, and a target that
// is not among the allies is judged as an enemy.
bool BattlePanel::IsLeading(const BattleMember& target) const
{
    if (!battleData) {
        return false;
    }
    const float ally = battleData->AllyTotalHPPersent();
    const float enemy = battleData->EnemyTotalHPPersent();
    const BattleData::MemberList allies = battleData->AllyMembers();
    const bool isAlly = std::any_of(allies.begin(), allies.end(), [&](const auto& m) { return m.get() == &target; });
    return isAlly ? ally > enemy : enemy > ally;
}

// ---- Opening ----

void BattlePanel::Initialize(const std::shared_ptr<BattleData>& data)
{
    // Opening only prepares the screen. The state stays InPreparation, and Update repeats
    // checkStartBattle until the fighters can start.
    initialize();
    battleData = data;
    initializeFadePanel();
    initializeAnnihilationButton();
    currentState = State::InPreparation;
    // Nothing is drawn until battleStart enables the panel again.
    SetPanelEnabled(false);
    if (BattleEnemyAnalyze* analyze = EnemyAnalyze()) {
        analyze->Set(battleData);
    }
    if (battleData && battleData->IsMatch()) {
        // The scripted event that staged the contest releases this one when it ends.
        WorldData::PauseAllAnimals(WorldData::PauseMode::WaitBattle);
    }
    // This hold lasts for the whole life of the screen and is given back in Close, or in OnDestroy
    // when the screen is removed without closing.
    battlePause.Hold(WorldData::PauseMode::Battle);
    showingAttackMenu = false;
    for (const std::string* path : {&attackMenuPanelPath, &lockOnSightPath}) {
        // Rewinding alone may leave the old picture in place, so the tween is also sampled at 0 to
        // put the menu and the sight at their starting look at once.
        if (engine::Tweener* fade = alphaTween(*path)) {
            fade->ResetToBeginning();
            fade->Sample(0);
        }
    }
    if (engine::GameObject* autoButton = AutoBattleButton()) {
        autoButton->SetActive(battleData && battleData->IsPlayerBattle());
    }
    for (int32_t i = 0; i < commandButtonCount; ++i) {
        if (BattleComboSkillButton* combo = ComboSkillButton(i)) {
            combo->Initialize(this);
        }
    }
    if (engine::GameObject* turnObject = TurnObject()) {
        turnObject->SetActive(IsShowTurn());
    }
    refleshTurnLabel();
    checkStartBattle();
    // The count starts from the opening; ConfigOpenButtonClick ignores presses until it has
    // reached waitFrame.
    frameCount = 0;
    // Close turns the automatic loading display on again, so the two calls have to stay paired.
    if (AbstractRoot* root = Root()) {
        root->SetAutoNowLoading(false);
    }
}

// Tries to start the battle and simply returns when something is not ready, leaving the state
// unchanged so that the next Update tries again.
void BattlePanel::checkStartBattle()
{
    if (!battleData) {
        return;
    }
    bool loading = false;
    for (const std::shared_ptr<BattleMember>& m : battleData->Members()) {
        if (!m->Data()) {
            continue;
        }
        // A fighter without an actor is not shown and has nothing to wait for.
        if (Animal* actor = m->ViewObject()) {
            if (actor->IsInitialized()) {
                // Actors that are ready are hidden on each pass while the others still load, so
                // the fighters do not appear one by one.
                actor->SetEnableModel(false);
            } else {
                loading = true;
            }
        }
    }
    const GameSystem* gs = GameSystem::Instance();
    const bool saving = gs && gs->IsNowSaving();
    // A talk, an open guide or a running save postpones the start without the loading display. A
    // set firstCheck also uses up one pass, so the battle then starts on a later frame at the
    // earliest.
    if (WorldData::IsTalk() || WorldData::IsGuideView() || firstCheck || saving) {
        firstCheck = false;
        removeNowLoadingPanel();
        return;
    }
    if (loading) {
        addNowLoadingPanel();
        return;
    }
    removeNowLoadingPanel();
    // Reached only once every actor present is initialized. The fighters must have started before
    // the check below picks between a battle and an immediate end.
    for (const std::shared_ptr<BattleMember>& m : battleData->Members()) {
        m->StartBattle(this);
    }
    if (battleData->IsAliveAlly() && battleData->IsAliveEnemy()) {
        battleStart();
    } else {
        // One side has nobody alive, so no turn is played. The camera is still created first,
        // because battleEnd sets it to its win or lose state.
        createBattleCamera();
        battleEnd();
    }
}

// Sets up the camera, gauges and menus once, then leaves the state at EndTurn so that the next
// free Update begins the first turn.
void BattlePanel::battleStart()
{
    // StartAutoBattleButtonClick refuses any state but InBattle, so this must be set before the
    // automatic start further down.
    currentState = State::InBattle;
    SetPanelEnabled(true);
    if (isAutoBattle()) {
        // Only a dungeon carries automatic battle over from before and keeps the device awake for
        // it. Elsewhere the automatic battle switch is cleared, and AutoCollectionManager may turn
        // it on again below, so that check has to come after this one.
        if (battleData->IsDungeon()) {
            GameSystem::SetSleepEnabled(false);
        } else {
            GameSystem::SetDisableAutoBattle();
        }
    }
    createBattleCamera();
    createGauge();
    hideAttackMenu();
    disableSkillButton();
    if (AutoCollectionManager::IsAutoBattle(battleData.get())) {
        StartAutoBattleButtonClick();
    }
    currentState = State::EndTurn;
}

BattleStatusDrawer* BattlePanel::AllyStatusDrawer(int32_t location) const
{
    if (location < 0 || location >= static_cast<int32_t>(allyStatusDrawerPaths.size())) {
        return nullptr;
    }
    engine::GameObject* o = child(allyStatusDrawerPaths[static_cast<size_t>(location)]);
    return o ? o->GetComponent<BattleStatusDrawer>() : nullptr;
}

void BattlePanel::createGauge()
{
    // All fixed plates are hidden first and only those with an ally are shown again, so a location
    // without a fighter leaves no empty plate.
    for (const std::string& path : allyStatusDrawerPaths) {
        if (engine::GameObject* o = child(path)) {
            o->SetActive(false);
        }
    }
    statusDrawers.clear();
    const bool playerBattle = battleData->IsPlayerBattle();
    const bool allyTracking = IsShowTurn() || battleData->IsFreeBattle();
    for (const std::shared_ptr<BattleMember>& m : battleData->Members()) {
        const auto location = static_cast<BattleData::Location>(m->GetLocation());
        // In a player's battle an ally uses the fixed plate of its location, and gets a cloned
        // cell as well only when allyTracking is set. Every other fighter gets just the cloned
        // cell, and only those cells are kept in statusDrawers.
        if (playerBattle && m->IsAlly()) {
            if (BattleStatusDrawer* fixed = AllyStatusDrawer(m->GetLocation())) {
                fixed->GetGameObject().SetActive(true);
                fixed->Initialize(this, m.get(), false);
            }
            if (allyTracking) {
                AddStatusCell(*m, location);
            }
        } else if (BattleStatusDrawer* plate = AddStatusCell(*m, location)) {
            statusDrawers.emplace_back(plate);
        }
    }
    updateGauge(false);
}

BattleStatusDrawer* BattlePanel::AddStatusCell(BattleMember& member, BattleData::Location location)
{
    engine::GameObject* source = child(statusCellTemplatePath);
    if (!source) {
        return nullptr;
    }
    engine::GameObject* parent = child(statusCellsParentPath);
    engine::GameObject* copy = engine::SceneLoader::Clone(*source, parent ? parent : &GetGameObject());
    BattleStatusDrawer* plate = copy ? copy->GetComponent<BattleStatusDrawer>() : nullptr;
    if (!plate) {
        return nullptr;
    }
    copy->GetTransform().SetLocalScale(engine::Vector3::One());
    copy->SetActive(true);
    // Plates of lower locations draw above those of higher ones.
    const int32_t depthChange = 120 - 10 * static_cast<int32_t>(location);
    // Walks the whole copy with a stack and shifts each widget by the same amount, which keeps the
    // drawing order inside the plate. Location 0 is raised by 120 and location 3 by 90; plates
    // stay apart as long as one plate's own depths span less than 10.
    std::vector<engine::GameObject*> open{copy};
    while (!open.empty()) {
        engine::GameObject* o = open.back();
        open.pop_back();
        for (engine::UIWidget* w : o->GetComponents<engine::UIWidget>()) {
            w->SetDepth(w->Depth() + depthChange);
        }
        for (engine::GameObject* c : o->Children()) {
            open.push_back(c);
        }
    }
    plate->Initialize(this, &member, true);
    return plate;
}

// ---- The frame ----

void BattlePanel::Update()
{
    // Drives the screen by its state: preparation, then turns alternating between EndTurn and
    // InBattle, and finally EndBattle, where only the music and the automatic battle panel are
    // still kept up to date.
    AbstractPanel::Update();
    if (!battleData) {
        return;
    }
    if (GameSystem* gs = GameSystem::Instance()) {
        if (AudioSystem* audio = gs->AudioManager()) {
            audio->PlayBGM(bgmName());
        }
    }
    if (engine::GameObject* autoPanel = AutoBattlePanel()) {
        autoPanel->SetActive(isAutoBattle());
    }
    switch (currentState) {
    case State::InPreparation:
        checkStartBattle();
        break;
    case State::EndTurn: {
        const GameSystem* gs = GameSystem::Instance();
        // endTurn saves the battle, so the next turn is held back for as long as GameSystem
        // reports a save in progress.
        if (!gs || !gs->IsNowSaving()) {
            startTurn();
        }
        break;
    }
    case State::InBattle:
        updateLockOnTarget();
        // With nobody able to act, EndCombo moves on to the next fighter or ends the turn. It can
        // run on many frames in a row once the battle is decided, which is why it requests the end
        // only once.
        if (BattleMember* m = currentAttacker()) {
            m->ProcAnimation(engine::Time::DeltaTime());
        } else {
            EndCombo();
        }
        break;
    case State::EndBattle:
        break;
    }
    // Stops counting at waitFrame, so the number cannot grow through a long battle.
    if (frameCount < waitFrame) {
        ++frameCount;
    }
}

// ---- Turns ----

void BattlePanel::startTurn()
{
    // Set before anything else because forceFinish below ends in battleEnd, which sets EndBattle;
    // setting InBattle after it would undo that.
    currentState = State::InBattle;
    if (!battleData->NextTurn()) {
        // When no further turn is granted, the side with the larger share of HP wins. A tie goes
        // to the allies: 60 percent against 60 percent is a win.
        const bool win = battleData->AllyTotalHPPersent() >= battleData->EnemyTotalHPPersent();
        forceFinish(static_cast<int32_t>(win ? BattleData::Result::Win : BattleData::Result::Lose), false);
        refleshTurnLabel();
        return;
    }
    attackers = battleData->Members();
    for (const std::shared_ptr<BattleMember>& m : attackers) {
        // Speed is drawn anew each turn. With agility 81 and an amulet effect of 25 the product is
        // 101.25, cut to 101 before the random part is added.
        float speed = static_cast<float>(m->Agility());
        if (const ItemData amulet = m->Amulet(); amulet.IsExist()) {
            speed = static_cast<float>(m->Agility()) * (1.0f + amulet.EffectValue() / 100.0f);
        }
        m->SetSpeed(static_cast<int32_t>(speed) + EngineUtility::RangeRandom(1, 51));
    }
    // The speeds are stored in the fighters beforehand so that they cannot change during the sort.
    // Fighters of equal speed keep their order from Members.
    std::stable_sort(attackers.begin(), attackers.end(),
                     [](const auto& a, const auto& b) { return a->GetSpeed() > b->GetSpeed(); });
    // The result of changeAttacker is not needed here. If the fastest fighter has already fallen,
    // the next Update finds no attacker and EndCombo skips ahead.
    currentAttackerIndex = 0;
    changeAttacker();
    refleshTurnLabel();
}

bool BattlePanel::changeAttacker()
{
    if (!currentAttacker()) {
        return false;
    }
    StartCoroutine(updateAttacker());
    return true;
}

// Plays the opening of one fighter's action: enemies move up, then the fighter rests, attacks by
// itself or gets the command menu. It runs across frames, so each wait lets other code of the
// screen run in between.
engine::Routine BattlePanel::updateAttacker()
{
    BattleMember* fighter = currentAttacker();
    if (!fighter) {
        co_return;
    }
    // The turn's list keeps the fighter alive while the routine waits.
    const std::shared_ptr<BattleMember> held = attackers[static_cast<size_t>(currentAttackerIndex)];
    // When the enemies changed places, the action waits a second for it to be seen.
    if (battleData->UpdateEnemyLocation()) {
        co_await engine::WaitSeconds{1.0f};
    }
    for (const std::shared_ptr<BattleMember>& m : battleData->Members()) {
        m->HideWeakness();
        m->HideDefenseMark();
    }
    // A fighter with no usable skill loses its action. If it also recovers no CP it is passed over
    // at once; otherwise the resting emotion is shown for a second first.
    if (!fighter->IsAvailableSkills()) {
        if (fighter->RecoveryCP() == 0) {
            EndCombo();
            co_return;
        }
        TalkData::AddEmotionEffect(fighter->Data().get(), restEmotion, false);
        co_await engine::WaitSeconds{1.0f};
        EndCombo();
        co_return;
    }
    if (isAutoBattle() || !fighter->IsPlayer()) {
        fighter->PrepareCombo(true);
        if (configPanelObject) {
            // startCombo calls resume, which closes an open settings panel. Waiting here keeps it
            // from shutting while the player is using it.
            co_await engine::WaitWhile{[this] { return configPanelObject.Get() != nullptr; }};
        }
        startCombo();
        co_return;
    }
    // For a player's manual action the routine finishes with the menu open. The combo begins later
    // through startCombo, once commands are chosen or automatic battle is switched on.
    battleData->EscapeAnimation();
    fighter->PrepareCombo(false);
    showAttackMenu();
    refleshSkillButton();
    updateGauge(false);
    if (BattleCamera* camera = battleCamera.Get()) {
        if (Animal* actor = fighter->ViewObject()) {
            camera->SetCameraTargetPosition(actor->GetTransform().Position());
        }
        camera->SetCommandState();
    }
}

void BattlePanel::startCombo()
{
    // A message can arrive when nobody is able to act, so it is dropped in that case.
    BattleMember* fighter = currentAttacker();
    if (!fighter) {
        return;
    }
    // Only the action itself runs at the chosen high speed; EndCombo returns to normal speed.
    resume(isAnimationHighSpeed());
    fighter->StartCombo();
}

void BattlePanel::forceFinish(int32_t result, bool animation)
{
    const auto r = static_cast<BattleData::Result>(result);
    // None means that no result is forced, and the battle goes on untouched.
    if (r == BattleData::Result::None || !battleData) {
        return;
    }
    if (animation && (battleData->IsPvp() || battleData->IsBoss())) {
        battleData->ResetTurn();
    }
    const bool win = r == BattleData::Result::Win;
    const bool matchForm = battleData->IsMatch() || battleData->IsPvp() || battleData->IsFreeBattle();
    for (const std::shared_ptr<BattleMember>& m : battleData->Members()) {
        // A win fells the enemies and any other result fells the allies; the fighters of the other
        // side are skipped.
        if (win ? !m->IsEnemy() : !m->IsAlly()) {
            continue;
        }
        // battleEnd takes the outcome from the battle data, not from the result given here, so the
        // HP must be at zero before it is called. Fighters without a visible actor lose their HP
        // too, just without the animation.
        m->SetNowHP(0);
        if (Animal* actor = m->ViewObject(); animation && actor && m->IsView()) {
            actor->DieAnimation(true, matchForm);
        }
    }
    battleEnd();
}

// Closes one fighter's action and passes control on: to the delayed end of the battle if it is
// decided, to the next living fighter, or to endTurn.
void BattlePanel::EndCombo()
{
    resume(false);
    if (!battleData || currentState == State::EndBattle) {
        return;
    }
    if (IsWin() || IsLose()) {
        // The flag lets a single call be scheduled although Update may come here every frame
        // during the half second.
        if (!battleEndRequested) {
            battleEndRequested = true;
            Invoke("battleEnd", 0.5f);
        }
        return;
    }
    const auto count = static_cast<int32_t>(attackers.size());
    // Steps past fallen fighters. With four in the list, the second just done and the third
    // fallen, the index goes from 1 to 3. Running off the end makes changeAttacker fail, which
    // ends the turn.
    do {
        ++currentAttackerIndex;
    } while (currentAttackerIndex < count && !attackers[static_cast<size_t>(currentAttackerIndex)]->IsAlive());
    if (!changeAttacker()) {
        endTurn();
    }
}

void BattlePanel::endTurn()
{
    WorldData::SaveBattle();
    currentState = State::EndTurn;
    battleData->EscapeAnimation();
}

void BattlePanel::battleEnd()
{
    // The end can be reached by the delayed call, by forceFinish, by a message and from
    // checkStartBattle. Only the first one counts, so the result is set and its effect shown once.
    if (battleEnded || !battleData) {
        return;
    }
    battleEnded = true;
    battleEndRequested = true;
    resume(false);
    disableSkillButton();
    hideAttackMenu();
    currentState = State::EndBattle;
    if (isAutoBattle()) {
        GameSystem::SetSleepEnabled(true);
    }
    destroyDamageCells();
    const bool win = battleData->IsWin();
    // The result must be in the battle data before SaveBattle, so that the save is made with the
    // battle already decided.
    battleData->SetCurrentResult(win ? BattleData::Result::Win : BattleData::Result::Lose);
    WorldData::SaveBattle();
    battleData->EscapeAnimation();
    // A battle without the player has no result effect or sound and closes straight away.
    if (!battleData->IsPlayerBattle()) {
        Close();
        return;
    }
    AbstractRoot::SlideInEffectType effect = AbstractRoot::SlideInEffectType::BattleLose;
    if (win) {
        if (BattleCamera* camera = battleCamera.Get()) {
            camera->SetWin();
        }
        for (const std::shared_ptr<BattleMember>& m : battleData->Members()) {
            m->WinBattle();
        }
        effect = battleData->IsEscapeAllEnemy() ? AbstractRoot::SlideInEffectType::EnemyEscape
                                                : AbstractRoot::SlideInEffectType::BattleWin;
        playSE(battleData->IsBoss() ? "se_bosswin" : "se_battlewin");
    } else {
        if (BattleCamera* camera = battleCamera.Get()) {
            camera->SetLose();
        }
        playSE("se_battlelose");
    }
    SetPanelEnabled(false);
    // The effect finishes later and the screen may be gone by then. The callback therefore holds a
    // reference that turns null instead of the bare pointer.
    const engine::Ref<BattlePanel> self(this);
    AbstractRoot* root = Root();
    engine::GameObject* shown = root ? root->AddSlideInEffectPanel(effect, nullptr, [self] {
        if (BattlePanel* panel = self.Get()) {
            panel->resultEffectFinished();
        }
    }, false) : nullptr;
    // Without its effect the screen would wait for a close that never comes.
    if (!shown) {
        Close();
    }
}

void BattlePanel::resultEffectFinished() { Close(); }

void BattlePanel::refleshTurnLabel()
{
    engine::UILabel* turnLabel = TurnLabel();
    if (!turnLabel || !IsShowTurn()) {
        return;
    }
    // Shows the turns left: with a limit of 10, turn 3 gives 7. Past the limit it stays at 0.
    turnLabel->SetText(std::to_string(std::max(0, limitTurn() - turn())));
}

void BattlePanel::WaitSecondsAndRun(float seconds, std::function<void()> action)
{
    BehaviourExtensions::WaitFewSecondsAndRun(this, seconds, std::move(action));
}

// ---- Automatic battle and settings ----

void BattlePanel::StartAutoBattleButtonClick()
{
    // Refused outside InBattle, so a press between turns or after the end changes nothing.
    if (!AutoBattlePanel() || !battleData || !battleData->IsPlayerBattle() || currentState != State::InBattle) {
        return;
    }
    GameSystem::SetEnableAutoBattle();
    GameSystem::SetSleepEnabled(false);
    // Only an open command menu has to be taken over here. If another fighter is acting, the
    // switch is enough, because updateAttacker reads it for the next one.
    if (showingAttackMenu) {
        hideAttackMenu();
        if (BattleMember* fighter = currentAttacker()) {
            // Goes from the last command to the first so that the remaining indexes stay valid.
            // The player's picks must be gone before PrepareCombo builds its own.
            for (int32_t i = fighter->ComboCount() - 1; i >= 0; --i) {
                fighter->RemoveCombo(i);
            }
            fighter->PrepareCombo(true);
            startCombo();
        }
    }
    playSE("se_ok");
}

void BattlePanel::EndAutoBattleButtonClick()
{
    if (!AutoBattlePanel() || !battleData || !battleData->IsPlayerBattle()) {
        return;
    }
    // Both switches are cleared because isAutoBattle is true with either one. A combo already
    // running goes on; manual commands return with the next fighter that updateAttacker handles.
    GameSystem::SetDisableAutoBattle();
    GameSystem::SetDisableAutoExplore();
    GameSystem::SetSleepEnabled(true);
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->SetAutoExploreFinish(false);
    }
    playSE("se_ok");
}

void BattlePanel::ConfigOpenButtonClick()
{
    if (frameCount < waitFrame) {
        return;
    }
    // Time stands still while the settings are open. configClosed or resume has to set it going
    // again.
    setTimeScale(0);
    if (AbstractRoot* root = Root()) {
        const engine::Ref<BattlePanel> self(this);
        configPanelObject = root->AddBattleConfigPanel([self] {
            if (BattlePanel* panel = self.Get()) {
                panel->configClosed();
            }
        });
    }
    playSE("se_ok");
}

void BattlePanel::configClosed()
{
    // Cleared before resume, which would otherwise find the closing panel and close it a second
    // time. It also ends the wait in updateAttacker.
    configPanelObject.Reset();
    resume(isAnimationHighSpeed());
}

// Sets the game running at double or normal speed and shuts any open settings panel, since that
// panel goes with stopped time.
void BattlePanel::resume(bool isHighSpeed)
{
    if (ConfigPanel* config = configPanelObject.Get()) {
        // The reference and the close callback are dropped before Close, so closing cannot come
        // back through configClosed and set a different speed.
        configPanelObject.Reset();
        config->SetCloseDelegate(nullptr);
        config->Close();
    }
    setTimeScale(isHighSpeed ? 2.0f : 1.0f);
}

void BattlePanel::setTimeScale(float value)
{
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->SetTimeScale(value);
    } else if (engine::Time::TimeScale() != value) {
        engine::Time::SetTimeScale(value);
    }
}

// ---- Drawing and closing ----

void BattlePanel::setPanelEnabled(bool enabled)
{
    AbstractPanel::setPanelEnabled(enabled);
    // The attack menu has a UIPanel of its own, so it is switched together with the screen's.
    if (engine::GameObject* menu = AttackMenuPanel()) {
        if (engine::UIPanel* p = menu->GetComponent<engine::UIPanel>()) {
            p->SetEnabled(enabled);
        }
    }
}

void BattlePanel::AddDamageCell(BattleMember& fighter, int32_t value, bool critical, DamageType damageType)
{
    AbstractRoot* root = Root();
    Animal* actor = fighter.ViewObject();
    if (!root || !actor || !fighter.IsView()) {
        return;
    }
    // Cells can vanish on their own, so dead references are dropped before each new one to keep
    // the list short.
    std::erase_if(damageCells, [](const engine::Ref<engine::GameObject>& cell) { return cell.Get() == nullptr; });
    engine::Transform* anchor = actor->CenterTarget();
    engine::Transform* goal = nullptr;
    // Only allies in a player's battle have a goal for their numbers, the parent object of their
    // location. For everyone else it stays null.
    if (battleData && battleData->IsPlayerBattle() && fighter.IsAlly()) {
        const int32_t location = fighter.GetLocation();
        if (location >= 0 && location < static_cast<int32_t>(allyDamageCellsParentPaths.size())) {
            if (engine::GameObject* o = child(allyDamageCellsParentPaths[static_cast<size_t>(location)])) {
                goal = &o->GetTransform();
            }
        }
    }
    // Counts the cells still at their beginning over the same fighter, so that quick hits do not
    // cover each other. With two of them the new cell is offset by 140.
    int32_t stacked = 0;
    for (const engine::Ref<engine::GameObject>& cell : damageCells) {
        const DamageCell* shown = cell.Get() ? cell.Get()->GetComponent<DamageCell>() : nullptr;
        if (shown && anchor && shown->Target() == anchor && shown->IsBeginning()) {
            ++stacked;
        }
    }
    const float correctY = 70.0f * static_cast<float>(stacked);
    const std::optional<AtlasImage> background =
        critical ? std::optional<AtlasImage>(AtlasImage::critical_mark) : std::nullopt;
    std::optional<AtlasImage> effect;
    switch (damageType) {
    case DamageType::Break:
        effect = AtlasImage::break_mark;
        break;
    case DamageType::Counter:
        effect = AtlasImage::counter_mark;
        break;
    case DamageType::CounterBreak:
        effect = AtlasImage::cbreak_mark;
        break;
    case DamageType::None:
        break;
    }
    engine::GameObject* parent = DamageCellsParent();
    // A value of zero uses the plain cell even for an ally with a goal; the ally cell needs both a
    // goal and a value.
    engine::GameObject* created =
        value == 0 || !goal
            ? root->AddDamageCell(anchor, value, parent, correctY, background, AtlasImage::miss_mark, 0.0f, effect)
            : root->AddAllyDamageCell(anchor, value, parent, correctY, goal, background, AtlasImage::miss_mark, 0.0f,
                                      effect);
    if (created) {
        damageCells.emplace_back(created);
    }
}

void BattlePanel::destroyDamageCells()
{
    for (const engine::Ref<engine::GameObject>& cell : damageCells) {
        if (engine::GameObject* o = cell.Get()) {
            engine::Destroy(o);
        }
    }
    damageCells.clear();
}

void BattlePanel::Close()
{
    // Closing can be asked for from several places, and a second call must not end the fighters'
    // battle again.
    if (isClosed) {
        return;
    }
    if (battleData) {
        for (const std::shared_ptr<BattleMember>& m : battleData->Members()) {
            m->EndBattle();
            // The fighters outlive the screen; none of them may call back into it.
            if (m->Screen() == this) {
                m->SetScreen(nullptr);
            }
        }
    }
    destroyDamageCells();
    restoreMainCamera();
    // A screen closed from outside (a scene change, closing every panel) must not leave the game
    // stopped for the settings or at the double speed of an action.
    resume(false);
    // Drops a battleEnd still waiting in Invoke and the routine of the current fighter, which
    // would otherwise go on working on a closed screen.
    CancelInvoke();
    StopAllCoroutines();
    if (AbstractRoot* root = Root()) {
        root->SetAutoNowLoading(true);
    }
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->ExecResourceUnload();
    }
    battlePause.Release();
    AbstractPanel::Close();
}

void BattlePanel::OnDestroy()
{
    // A screen removed without its close (a scene change) still gives the scene its camera back.
    if (BattleCamera* camera = battleCamera.Get()) {
        // The camera is told to forget the screen before the main camera is restored, as it must
        // not keep using a panel that is being destroyed.
        camera->ForgetScreen();
    }
    restoreMainCamera();
    // After a regular Close the fighters are already detached, so this is needed only when the
    // screen goes without one. EndBattle is not called on this path.
    if (battleData && !isClosed) {
        for (const std::shared_ptr<BattleMember>& m : battleData->Members()) {
            if (m->Screen() == this) {
                m->SetScreen(nullptr);
            }
        }
    }
    // This also runs after Close has released the hold, so Release has to accept being called
    // twice.
    battlePause.Release();
    AbstractPanel::OnDestroy();
}

// The screen is found by path under this name, as "UI Root(Clone)/BattlePanel(Clone)", so changing
// it breaks such lookups.
engine::GameObject* AbstractRoot::AddBattlePanel(const std::shared_ptr<BattleData>& battleData)
{
    return AddPlainPanel<BattlePanel>("BattlePanel", battleData);
}

} // namespace kingdom
