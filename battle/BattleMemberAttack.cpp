// BattleMember: the attack flow (targets, judgements, hits, counters, deaths, escapes, the next step) and the fighter's start and end presentation.
#include <algorithm>

#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "field/effects/Effect.h"
#include "master/MasterSkill.h"
#include "people/citizen/HumanData.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "server/account/TovikKPI.h"
#include "world/GamePoint.h"
#include "field/AreaController.h"

namespace kingdom {

namespace {

// Plays a fighter's combo step by step. StartCombo leads to startAttack, which picks targets,
// judges each and starts the animation or, in skip mode, a short wait. Hit events deal damage
// through hitAttack while the timer runs. endAttack then deals the hits still owed, settles
// counters and deaths, and either moves comboIndex on and calls startAttack again or finishes in
// endCombo. These methods are tied together by isAttackTimer, hitAttackCount, attackTargets and
// the defenseResult kept on each target. Actor and panel may be null, and the rules still run
// without them.
bool percent(int32_t t)
{
    return EngineUtility::Random() % 100 < t;
}

// These are the steps a GuardBreak can break. Counter is left out because CounterBreak deals with
// it.
bool isGuardStep(SkillType type)
{
    return type == SkillType::Guard || type == SkillType::AttackGuard;
}

} // namespace

bool BattleMember::isAnimationSkip()
{
    // Without a game system or save data the answer is false, so animations play.
    const GameSystem* system = GameSystem::Instance();
    return system && system->SaveDataInfo() &&
           system->SaveDataInfo()->BattleAnimationMode() == LocalSaveData::AnimationMode::Skip;
}

BattleMember* BattleMember::randomTarget(const Targets& list) const
{
    if (list.empty()) {
        return nullptr;
    }
    // The upper bound of RangeRandom is exclusive here: with three targets the index is 0, 1 or 2.
    // An empty list has returned null above.
    return list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
}

void BattleMember::SetStatusDrawer(BattleStatusPlate* drawer)
{
    statusDrawer = drawer;
    // The handle follows the plate's engine object, so StatusDrawer can return null once that
    // object is gone, although the bare pointer is still set.
    statusDrawerHandle = drawer ? engine::Ref<engine::Object>(&drawer->PlateObject()) : engine::Ref<engine::Object>();
}

BattleStatusPlate* BattleMember::StatusDrawer() const { return statusDrawerHandle ? statusDrawer : nullptr; }

void BattleMember::showWeakness(SkillAttribute attribute)
{
    if (BattleStatusPlate* plate = StatusDrawer()) {
        plate->ShowWeakness(attribute);
    }
}

void BattleMember::HideWeakness()
{
    if (BattleStatusPlate* plate = StatusDrawer()) {
        plate->HideWeakness();
    }
}

void BattleMember::HideDefenseMark()
{
    if (BattleStatusPlate* plate = StatusDrawer()) {
        // The plate has no separate call for hiding here; showing the empty skill clears the mark.
        plate->ShowDefenseMark(SkillData::None());
    }
}

void BattleMember::createEffect(BattleMember& target, const std::string& effectName, int32_t targetNo)
{
    Animal* actor = target.ViewObject();
    if (effectName.empty() || actor == nullptr) {
        return;
    }
    std::vector<engine::Transform*> anchors = actor->GetEffectTargets(targetNo);
    // An actor with no anchor for this number still gets the effect, at its root transform.
    if (anchors.empty()) {
        anchors.push_back(&actor->GetTransform());
    }
    for (engine::Transform* anchor : anchors) {
        Effect* effect = Effect::Create(effectName, BattleLayer, anchor, true);
        // An effect that is not a child of the anchor does not take its place from it, so position
        // and angles are copied once.
        if (effect && !effect->IsChild()) {
            effect->GetTransform().SetPosition(anchor->Position());
            effect->GetTransform().SetEulerAngles(anchor->EulerAngles());
        }
    }
}

void BattleMember::lookAtEachOther(BattleMember& other)
{
    Animal* mine = ViewObject();
    Animal* theirs = other.ViewObject();
    if (mine == nullptr || theirs == nullptr) {
        return;
    }
    // The 0.5 s turn is a tween; the actors end facing each other.
    const engine::Vector3 a = mine->GetTransform().Position();
    const engine::Vector3 b = theirs->GetTransform().Position();
    mine->GetTransform().LookAt(b);
    theirs->GetTransform().LookAt(a);
}

// ---- Presentation at the start and end ----

void BattleMember::StartBattle(BattleScreen* screen)
{
    battlePanel = screen;
    const SkillType step = currentComboType();
    // The guard is raised before the actor is looked up, so a fighter without an actor guards too.
    // An AttackGuard step therefore guards from the start of the battle, and endCombo raises the
    // guard again after the attack.
    if (IsAlive() && (CurrentCombo().IsGuard() || step == SkillType::AttackGuard)) {
        SetIsGuard(true);
    }
    Animal* actor = ViewObject();
    if (actor == nullptr) {
        return;
    }
    const BattleData* battle = Battle();
    const MatchData::Group group = battle ? battle->MatchGroup() : MatchData::Group::FreeBattle;
    const bool matchForm = isMatch() || isPvp() || (battle && battle->IsFreeBattle());
    if (IsAlive()) {
        actor->SetEnableModel(true);
        actor->BattleStartAnimation(group);
    } else if (IsMonster()) {
        actor->SetEnableModel(false);
        actor->DieAnimation(false, matchForm);
        actor->GetGameObject().SetActive(false);
    } else {
        actor->SetEnableModel(true);
        actor->DieAnimation(false, matchForm);
    }
    // Duration 0 puts the actor in place at once, before its angle is set.
    UpdatePosition(0);
    initializeAngle();
    EngineUtility::SetLayer(&actor->GetGameObject(), BattleLayer);
}

void BattleMember::WinBattle()
{
    Animal* actor = ViewObject();
    if (actor == nullptr || !IsAlive()) {
        return;
    }
    if (!isAnimationSkip() && !isMatch()) {
        actor->SetWoundedAnimation(nowHPPersentF());
        actor->BattleEndAnimation();
        if (IsHuman()) {
            isBoss() ? actor->BossVictoryAnimation() : actor->VictoryAnimation();
        }
    }
    if (!isMatch()) {
        // Below 36 percent HP the face is 9, otherwise 2: 35 gives 9 and 36 gives 2. A boss battle
        // gives 2 at any HP, and a match leaves the face alone. This runs in skip mode too.
        changeFace(isBoss() ? 2 : (nowHPPersent() < 36 ? 9 : 2));
    }
}

void BattleMember::EndBattle()
{
    Animal* actor = ViewObject();
    if (actor == nullptr) {
        return;
    }
    if (!isDungeon()) {
        // Testing for the player keeps the other fighters of a PvP battle from sending the same
        // report. Enemy id and turn fall back to 0 when their source is missing.
        if (IsPlayer() && isPvp()) {
            const AreaController* controller = AreaController::Instance();
            const std::shared_ptr<UserArenaData> arena = controller ? controller->ArenaData() : nullptr;
            TovikKPI::SendArena(arena ? arena->EnemyId() : 0, Battle() ? Battle()->Turn() : 0);
        }
        actor->SetWoundedAnimation(1.0f);
        actor->BattleEndAnimation();
    } else if (isAnimationSkip()) {
        actor->BattleEndAnimation();
    }
    actor->RemoveWeapon();
    changeFace(1);
    EngineUtility::SetLayer(&actor->GetGameObject(), NormalLayer);
}

void BattleMember::LockOn()
{
    if (battlePanel == nullptr || !IsAlive()) {
        return;
    }
    // Works as a switch: choosing another fighter moves the lock, and choosing the locked one
    // again releases it, but only while the attack menu is shown.
    if (battlePanel->LockOnTarget() != this) {
        battlePanel->SetLockOnTarget(this);
    } else if (battlePanel->isShowAttackMenu()) {
        battlePanel->ResetLockOnTarget();
    }
}

// ---- The step cycle ----

void BattleMember::StartCombo()
{
    if (CurrentCombo().IsExist() && !comboTargets.empty()) {
        startAttack();
    } else {
        // With no step or no targets the flow still goes through endAttack, so that endCombo can
        // tell the panel this fighter is done.
        endAttack();
    }
}

void BattleMember::startAttack()
{
    // A step whose timer is running must not be started again, since that would reset its time and
    // hit count.
    if (isAttackTimer) {
        return;
    }
    BattleData* battle = Battle();
    if (IsAlly() && battle && battle->UpdateEnemyLocation()) {
        // The enemies glide forward first; the step begins once they stand.
        if (battlePanel) {
            // The whole method runs again after the wait, so the rows are checked once more and
            // may cause another wait. The callback holds a bare this, so the fighter must still
            // exist when it runs. Without a panel the step goes on at once.
            battlePanel->WaitSecondsAndRun(UpdatePositionTime, [this] { startAttack(); });
            return;
        }
    }
    const SkillData skill = CurrentCombo();
    attackTimerNow = 0;
    hitAttackCount = 0;
    const float limit = skill.EndTime() / attackAnimationSpeed();
    // A skill without an end time gets 10 s, which is not divided by the speed. A skill of 3 s at
    // speed 1.5 gets 2 s.
    attackTimerLimit = limit > 0 ? limit : DefaultAttackTime;
    if (skill.IsGuard()) {
        SetIsGuard(true);
    }
    // Must come after SetIsGuard, because a guarding fighter gets an empty target list, and the
    // branch below relies on that to play a guard step.
    updateAttackTargets();
    const bool disabledDestruct = skill.Type() == SkillType::Destruct && !isEnableDestruct();
    if (attackTargets.empty() || disabledDestruct) {
        if (isGuard && !disabledDestruct) {
            initializeAngle();
            startAttackAnimation();
        } else {
            // Marks all hits as dealt, so endAttack adds none. This matters for a Destruct that is
            // not enabled, whose target list may be filled.
            hitAttackCount = currentComboHitCount();
            endAttack();
        }
        return;
    }
    if (isFirstCombo()) {
        // Drawn once on the first step and kept for the whole combo. The upper bound is exclusive,
        // so the range is -10 to 9, or -30 to 29 in PvP.
        randomPowerCorrect = isPvp() ? EngineUtility::RangeRandom(-30, 30) : EngineUtility::RangeRandom(-10, 10);
    }
    // The loop takes a reference to the list entry, because a scapegoat replaces the target inside
    // attackTargets itself. A counter is judged before a dodge, so a fighter that passes the first
    // test is not asked the second.
    for (BattleMember*& target : attackTargets) {
        if (target->JudgeCounterAttack(*this)) {
            target->defenseResult = defenseResults::Counter;
        } else if (target->JudgeDodgeAttack(*this)) {
            target->defenseResult = defenseResults::Dodge;
        } else {
            target->defenseResult = defenseResults::Hit;
            if (skill.IsSingleRange() && battle) {
                // Keeps the fighter first aimed at, since target is overwritten in the loop below.
                // Only a single-range attack that would hit can be drawn away, and only by a
                // living fighter on the same side whose current step is Scapegoat.
                BattleMember* covered = target;
                for (const auto& m : battle->Members()) {
                    if (m.get() == covered || !m->IsAlive() || m->IsAlly() != covered->IsAlly() ||
                        m->currentComboType() != SkillType::Scapegoat) {
                        continue;
                    }
                    target = m.get();
                    m->defenseResult = defenseResults::Scapegoat;
                    if (Animal* actor = m->ViewObject(); actor && covered->ViewObject()) {
                        const engine::Transform& t = covered->ViewObject()->GetTransform();
                        // Places the scapegoat one unit in front of the fighter it covers;
                        // endAttack sends it back to its own place.
                        actor->GetTransform().SetPosition(t.Position() + t.Forward().Normalized());
                    }
                }
                if (target != covered) {
                    // The covered fighter is no longer in attackTargets, so its result is reset
                    // from Hit to None.
                    covered->defenseResult = defenseResults::None;
                }
            }
        }
    }
    BattleMember& first = *attackTargets.front();
    lookAtEachOther(first);
    if (isFirstCombo() && battlePanel && battlePanel->HasBattleCamera()) {
        const engine::Vector3 mine = GetPosition();
        // The camera normally aims halfway between the two. When an ally is attacked it aims 80
        // percent of the way towards the ally centre, if someone stands there: with the attacker
        // at 10 and the centre at 0 on an axis, the point is 2.
        engine::Vector3 point = (mine + first.GetPosition()) * 0.5f;
        if (first.IsAlly()) {
            engine::Vector3 theirs = first.GetPosition();
            if (first.GetLocation() != static_cast<int32_t>(BattleData::Location::AllyCenter) && battle) {
                if (const auto center = battle->FindMemberAt(static_cast<int32_t>(BattleData::Location::AllyCenter))) {
                    theirs = center->GetPosition();
                }
            }
            point = mine * 0.2f + theirs * 0.8f;
        }
        battlePanel->SetCameraTargetPosition(point);
        battlePanel->SetAttackState(location, false);
    }
    startAttackAnimation();
}

void BattleMember::updateAttackTargets()
{
    attackTargets.clear();
    const SkillData skill = CurrentCombo();
    Targets reached;
    // A guard leaves the list empty on purpose. The candidates come from comboTargets, so that
    // list must be up to date before a step starts.
    if (!isGuard && skill.IsExist()) {
        std::copy_if(comboTargets.begin(), comboTargets.end(), std::back_inserter(reached),
                     [this, &skill](const BattleMember* t) { return isInRange(skill.Range(), t); });
    }
    if (reached.empty()) {
        aimTarget = nullptr;
        return;
    }
    if (skill.IsAllRange()) {
        attackTargets = reached;
        return;
    }
    const auto isReached = [&reached](const BattleMember* m) {
        return m && std::find(reached.begin(), reached.end(), m) != reached.end();
    };
    // Enemies choose at random for each step. The locked and remembered targets below serve allies
    // only.
    if (IsEnemy()) {
        attackTargets.push_back(randomTarget(reached));
        return;
    }
    // The player's lock comes before the remembered aim, but only when the locked fighter is in
    // reach. isReached compares pointers and reads nothing through them.
    if (BattleMember* lock = battlePanel ? battlePanel->LockOnTarget() : nullptr; isReached(lock)) {
        attackTargets.push_back(lock);
        return;
    }
    if (isReached(aimTarget)) {
        attackTargets.push_back(aimTarget);
        return;
    }
    aimTarget = nullptr;
    Targets wounded;
    std::copy_if(reached.begin(), reached.end(), std::back_inserter(wounded),
                 [](const BattleMember* m) { return !m->IsFullHP(); });
    BattleMember* chosen = nullptr;
    // A single wounded target is always chosen, and with none wounded the choice is random among
    // all in reach. Only two or more bring diligence into play.
    if (wounded.size() == 1) {
        chosen = wounded.front();
    } else if (wounded.empty()) {
        chosen = randomTarget(reached);
    } else {
        // The chance to pick the weakest is 30, 50 or 70 percent for diligence 0, 1 and 2, and
        // certain for other values. Without a human or a personality it stays 0, so the choice is
        // random among the wounded.
        int32_t b = 0;
        bool always = false;
        if (HumanData* hd = GetHuman()) {
            if (const std::shared_ptr<PersonalityData> p = hd->WrapPersonality()) {
                switch (static_cast<int32_t>(p->diligence())) {
                case 0: b = 30; break;
                case 1: b = 50; break;
                case 2: b = 70; break;
                default: always = true; break;
                }
            }
        }
        if (always || percent(b)) {
            // Compares percent and not points: 30 of 100 HP goes before 20 of 40 HP, as 30 percent
            // is less than 50. On a tie the first in the list wins.
            chosen = *std::min_element(wounded.begin(), wounded.end(), [](const BattleMember* x, const BattleMember* y) {
                return x->nowHPPersent() < y->nowHPPersent();
            });
        } else {
            chosen = randomTarget(wounded);
        }
    }
    aimTarget = chosen;
    attackTargets.push_back(chosen);
}

void BattleMember::startAttackAnimation()
{
    if (isAnimationSkip()) {
        skipAttackAnimation();
    } else {
        attackAnimation();
    }
}

void BattleMember::attackAnimation()
{
    if (isGuard) {
        // A guard has no animation of its own here; the timer alone gives the step its length.
        isAttackTimer = true;
        return;
    }
    waitStandAndPlay(0);
}

void BattleMember::waitStandAndPlay(float waited)
{
    // The wait ends without a loaded actor and gives up after the step's time: an actor that never
    // returns to its stand pose would hold the battle for ever.
    Animal* actor = ViewObject();
    // The step's timer is not running during this wait, so the wait does not use up the step's
    // time. Without a panel there is nothing to schedule the next look, and the step plays at
    // once.
    if (actor && actor->IsLoadedModel() && !actor->IsPlayingAnimation("attack_stand") && waited < attackTimerLimit &&
        battlePanel) {
        battlePanel->WaitSecondsAndRun(StandPollTime, [this, waited] { waitStandAndPlay(waited + StandPollTime); });
        return;
    }
    playStepAnimation();
}

void BattleMember::playStepAnimation()
{
    const SkillData skill = CurrentCombo();
    Animal* actor = ViewObject();
    if (actor) {
        if (skill.CameraType() != SkillCameraType::None && !isCollect() && battlePanel) {
            battlePanel->CreateSkillCamera(skill.CameraType(), *this);
        }
        const std::string name = skill.AnimationName().value_or(std::string());
        const int32_t layer = actor->GetAnimationLayer();
        if (isFirstCombo()) {
            actor->AnimatorCrossFade(name, 0.3f, layer);
        } else if (lastAnimation && *lastAnimation == name) {
            actor->AnimatorPlay(name, layer);
        } else {
            actor->AnimatorCrossFade(name, 0.2f, layer);
        }
        lastAnimation = name;
        actor->SetAnimatorSpeed(attackAnimationSpeed());
    }
    // Set without an actor too. The step then gets no hit events, but it still ends on time and
    // endAttack deals its hits.
    isAttackTimer = true;
}

void BattleMember::skipAttackAnimation()
{
    // The timer stays off in skip mode, so hit events are ignored and endAttack deals all the hits
    // at once after the wait.
    if (battlePanel) {
        battlePanel->WaitSecondsAndRun(SkipAttackTime, [this] { endAttack(); });
    } else {
        endAttack();
    }
}

void BattleMember::ProcAnimation(float deltaTime)
{
    if (!isAttackTimer) {
        return;
    }
    attackTimerNow += deltaTime;
    if (attackTimerNow >= attackTimerLimit) {
        endAttack();
    }
}

void BattleMember::HitAttackEvent()
{
    if (isAttackTimer) {
        hitAttack();
    }
}

void BattleMember::cancelAttack()
{
    // A full count keeps endAttack from dealing the remaining hits. The rest of endAttack still
    // runs, so the next step of the combo can follow.
    hitAttackCount = currentComboHitCount();
    endAttack();
}

bool BattleMember::isIdle() const
{
    Animal* actor = ViewObject();
    return actor && actor->IsPlayingAnimation("attack_stand");
}

void BattleMember::SelfComboEffect(const std::string& effectName, int32_t targetNo)
{
    const SkillData step = CurrentCombo();
    if (!step.IsExist()) {
        return;
    }
    createEffect(*this, effectName.empty() ? step.SelfEffectName().value_or(std::string()) : effectName, targetNo);
}

void BattleMember::TargetsComboEffect(const std::string& effectName, int32_t targetNo)
{
    const SkillData step = CurrentCombo();
    if (!step.IsExist()) {
        return;
    }
    const std::string name = effectName.empty() ? step.TargetEffectName().value_or(std::string()) : effectName;
    // Walks a copy, so a change to attackTargets during the calls cannot break the loop.
    for (BattleMember* target : Targets(attackTargets)) {
        if (!target->IsAlive()) {
            continue;
        }
        const defenseResults r = target->defenseResult;
        if (Animal* actor = target->ViewObject();
            actor && (r == defenseResults::Hit || r == defenseResults::Scapegoat)) {
            actor->AnimatorSetTrigger("damage");
        }
        createEffect(*target, name, targetNo);
    }
}

// ---- Hits ----

void BattleMember::hitAttack()
{
    if (isGuard || hitAttackCount >= currentComboHitCount()) {
        return;
    }
    // Counted before the hit is worked out, so an event beyond the skill's hit count finds the
    // limit reached and does nothing.
    ++hitAttackCount;
    const SkillData skill = CurrentCombo();
    if (skill.IsAttack()) {
        // One power is worked out for each hit and shared by all targets; their own defence enters
        // later, in Damage.
        const int32_t power = getAttackPower(skill, comboIndex);
        for (BattleMember* target : Targets(attackTargets)) {
            switch (target->defenseResult) {
            case defenseResults::Hit:
            case defenseResults::Scapegoat:
                hitOne(*target, skill, power);
                break;
            case defenseResults::Dodge:
                if (battlePanel) {
                    battlePanel->AddDamageCell(*target, 0, false, BattleScreen::DamageType::None);
                }
                if (Animal* actor = target->ViewObject()) {
                    actor->AnimatorSetTrigger("dodge");
                }
                break;
            case defenseResults::Counter:
                if (target->isGuard) {
                    // This fighter's own result could still be Counter from an earlier exchange,
                    // and endAttack would then leave early without settling this one.
                    defenseResult = defenseResults::Hit;
                }
                if (Animal* actor = target->ViewObject(); actor && !isAnimationSkip()) {
                    const std::string name = target->CurrentCombo().AnimationName().value_or(std::string());
                    actor->AnimatorPlay(name, actor->GetAnimationLayer());
                }
                // The countering fighter now points at its attacker, so its effects land there.
                // Lowering its guard lets it act; the damage of the counter itself is dealt in
                // endAttack.
                target->attackTargets = {this};
                target->SetIsGuard(false);
                break;
            default:
                break;
            }
        }
        return;
    }
    if (skill.IsHeal()) {
        const float value = currentComboValue();
        const auto show = [this](BattleMember& m, int32_t amount) {
            if (battlePanel) {
                battlePanel->AddDamageCell(m, amount, false, BattleScreen::DamageType::None);
            }
        };
        if (skill.IsSingleRange()) {
            show(*this, Heal(value));
            return;
        }
        const BattleData* battle = Battle();
        if (battle == nullptr) {
            return;
        }
        // Enemy places are grouped in threes: 3 to 5 is row 0, 6 to 8 is row 1 and 9 to 11 is row
        // 2. Lower numbers count as row 0.
        const auto row = [](int32_t l) { return l < 3 ? 0 : (l - 3) / 3; };
        for (const auto& m : battle->Members()) {
            if (!m->IsAlive() || m->IsAlly() != IsAlly()) {
                continue;
            }
            if (IsEnemy()) {
                const int32_t mine = row(location);
                const int32_t theirs = row(m->location);
                if (skill.IsShortRange() && theirs != mine) {
                    continue;
                }
                // A middle-range heal reaches the healer's own row and the middle one: row 0 heals
                // rows 0 and 1, row 2 heals rows 1 and 2. From row 1 it reaches all rows. Allies
                // skip these tests and heal their whole side.
                if (skill.IsMiddleRange() && mine != 1 && theirs != mine && theirs != 1) {
                    continue;
                }
            }
            show(*m, m->Heal(value));
        }
    }
}

void BattleMember::hitOne(BattleMember& target, const SkillData& skill, int32_t attackPower)
{
    const bool critical =
        skill.IsEnableCritical() && EngineUtility::RangeRandom(0, 100) < skill.Critical() + weaponCritical();
    BattleScreen::DamageType type = BattleScreen::DamageType::None;
    int32_t dealt = 0;
    if (skill.Type() == SkillType::Percentage) {
        // Takes a share of the HP the target has now, so repeated hits shrink: 0.25 of 200 is 50,
        // and 0.25 of the 150 then left is about 37.
        dealt = target.Damage(EngineUtility::FloatToInt(skill.EffectValue() * static_cast<float>(target.nowHP)));
    } else if (skill.Type() == SkillType::Destruct) {
        dealt = target.Damage(attackPower);
    } else {
        dealt = target.Damage(attackPower, skill.Attribute(), critical ? skill.EffectValue2() : 0.0f);
        const SkillType guardStep = target.currentComboType();
        // Both breaks need a critical hit, a raised guard and the matching guard step. The step is
        // read before clearCombo, which would take it away.
        if (skill.Type() == SkillType::CounterBreak && critical && target.isGuard && guardStep == SkillType::Counter) {
            target.clearCombo();
            target.defenseResult = defenseResults::Hit;
            type = BattleScreen::DamageType::CounterBreak;
        } else if (skill.Type() == SkillType::GuardBreak && critical && target.isGuard && isGuardStep(guardStep)) {
            target.clearCombo();
            target.defenseResult = defenseResults::Hit;
            type = BattleScreen::DamageType::Break;
        } else if (skill.Type() == SkillType::Drain) {
            // EffectValue2 is the share of the damage that comes back: 0.5 of 40 dealt heals 20.
            // For other attacks the same value is the critical bonus.
            const int32_t healed = Heal(skill.EffectValue2() * static_cast<float>(dealt));
            if (healed >= 1 && battlePanel) {
                battlePanel->AddDamageCell(*this, healed, false, BattleScreen::DamageType::None);
            }
        }
    }
    if (battlePanel) {
        // Losses are shown as negative amounts and healing as positive ones.
        battlePanel->AddDamageCell(target, -dealt, critical, type);
        if (critical && !isAnimationSkip()) {
            battlePanel->StartShake(0.05f, 0.002f);
        }
    }
}

// ---- End of a step and of the combo ----

void BattleMember::endAttack()
{
    // Cleared first, so that late hit events are ignored and the startAttack call at the end of
    // this method is not turned away.
    isAttackTimer = false;
    // A fighter whose own last result is Counter stops here: its combo is dropped, and neither the
    // settling below nor endCombo runs.
    if (defenseResult == defenseResults::Counter) {
        clearCombo();
        return;
    }
    // Copied before the hits, because the code below can clear the combo and still needs to know
    // which skill was played.
    const SkillData skill = CurrentCombo();
    if (!attackTargets.empty()) {
        // Deals the hits no event delivered, so the total does not depend on the animation: a step
        // of three hits with one event seen gets two more here.
        for (int32_t n = hitAttackCount, all = currentComboHitCount(); n < all; ++n) {
            hitAttack();
        }
    }
    if (Animal* actor = ViewObject()) {
        actor->SetAnimatorSpeed(1.0f);
    }
    if (battlePanel) {
        battlePanel->RemoveSkillCamera();
    }
    if (skill.IsExist() && !attackTargets.empty()) {
        bool countered = false;
        for (BattleMember* target : Targets(attackTargets)) {
            if (target->defenseResult == defenseResults::Scapegoat) {
                target->UpdatePosition(0);
                target->initializeAngle();
            } else if (target->defenseResult == defenseResults::Counter) {
                countered = true;
                // The attacker suffers its own blow: its attack power and attribute without a
                // critical, or for Percentage a share of its own HP, such as 0.25 of 120 for 30.
                // Every countering target adds such a blow.
                const int32_t dealt =
                    skill.Type() == SkillType::Percentage
                        ? Damage(EngineUtility::FloatToInt(skill.EffectValue() * static_cast<float>(nowHP)))
                        : Damage(getAttackPower(skill, comboIndex), skill.Attribute(), 0.0f);
                if (battlePanel) {
                    battlePanel->AddDamageCell(*this, -dealt, false, BattleScreen::DamageType::Counter);
                }
            }
        }
        if (skill.Type() == SkillType::Destruct && isEnableDestruct()) {
            // Destruct costs the user all the HP it has left, after its hits have landed.
            const int32_t dealt = Damage(nowHP);
            if (battlePanel) {
                battlePanel->AddDamageCell(*this, -dealt, false, BattleScreen::DamageType::None);
            }
            clearCombo();
        }
        // The combo is cleared only after the loop, which still reads comboIndex for the attack
        // power.
        if (countered) {
            clearCombo();
        }
    }
    // Deaths are played from the old list, before updateComboTarget renews it.
    for (BattleMember* m : Targets(comboTargets)) {
        if (m->nowHP == 0) {
            m->dieAnimation();
        }
    }
    if (nowHP == 0) {
        dieAnimation();
    }
    updateComboTarget();
    // Read again because the combo may have been cleared above. If so, no step exists and the flow
    // goes straight to endCombo.
    const SkillData step = CurrentCombo();
    if (step.IsExist()) {
        // EffectValue is the chance of fleeing, so 0.3 succeeds about three times in ten. Zero HP
        // takes the monster out of the fight, and as the death check is already past, no death
        // animation is played here.
        if (IsMonster() && step.Type() == SkillType::Escape && !IsEscape() &&
            step.EffectValue() >= engine::Random::Value()) {
            SetNowHP(0);
            condition = Conditions::Escape;
            BattleData::SetIsChanged(true);
        }
        addSkillExp(step.Slot(), weaponRarity());
        if (IsAlive() && isNextCombo() && !comboTargets.empty() && !isGuard) {
            // Each pass raises the index, so the calls between endAttack and startAttack stop at
            // the last step even when every step ends at once.
            ++comboIndex;
            BattleData::SetIsChanged(true);
            startAttack();
            return;
        }
    }
    endCombo();
}

void BattleMember::endCombo()
{
    RecoveryCP();
    if (const int32_t cost = comboCost(); cost > 0) {
        // Gives back 15 percent of the combo's cost as SP: a cost of 40 returns 6.
        AddSP(EngineUtility::FloatToInt(0.15f * static_cast<float>(cost)));
    }
    if (currentComboType() == SkillType::AttackGuard) {
        SetIsGuard(true);
    }
    if (battlePanel) {
        // Told last, when recovery and guard are already settled.
        battlePanel->EndCombo();
    }
}

void BattleMember::dieAnimation()
{
    Animal* actor = ViewObject();
    if (actor == nullptr) {
        return;
    }
    if (IsAlly() && isDungeon()) {
        if (const std::shared_ptr<AnimalData> ad = Data(); ad && ad->NowPoint()) {
            // A fallen ally in a dungeon is turned back to the angle of the point it is on, since
            // the fight may have turned it towards an opponent.
            actor->GetTransform().SetEulerAngles(ad->NowPoint()->Angle());
        }
    }
    const BattleData* battle = Battle();
    actor->DieAnimation(true, isMatch() || isPvp() || (battle && battle->IsFreeBattle()));
}

} // namespace kingdom
