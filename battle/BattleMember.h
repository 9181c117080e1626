// BattleMember: one fighter of a battle: its place, numbers and formulas, its combo and the attack flow that plays it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleData.h"
#include "battle/BattleScreen.h"
#include "battle/BattleStatusPlate.h"
#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "economy/ItemData.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace kingdom {

// Keeps a fighter's points, place, experience, chosen combo and step state in one record, and
// declares the calls that plan a combo and play it. The combo list and comboIndex give the current
// step; comboTargets holds the candidates, and attackTargets those the running step acts on. Play
// begins at StartCombo, and the timer fed by ProcAnimation, together with the hit events, carries
// it on. An attacker writes its judgement into the target's defenseResult, so fighters change one
// another's records. The links to battle, screen and other fighters are bare pointers that the
// record does not own.
class Animal;
class EnchantData;
class HumanData;
enum class SkillType : int32_t;
enum class SkillAttribute : int32_t;
enum class SkillRange : int32_t;

// Sources: BattleMember.cpp (record, place, saved form), BattleMemberFormulas.cpp (numbers and
// judgements), BattleMemberCombo.cpp (skills, combo list and the automatic builder),
// BattleMemberAttack.cpp (the attack flow and the start and end presentation).
class BattleMember {
public:
// Escape goes together with zero HP, since endAttack sets both. IsAlive alone therefore cannot
// tell a fled fighter from a fallen one; ask IsEscape as well.
#define KINGDOM_BATTLE_MEMBER_CONDITIONS(X) X(Normal, 0) X(Escape, 1)
    KINGDOM_ENUM_IN_CLASS(Conditions, uint8_t, KINGDOM_BATTLE_MEMBER_CONDITIONS)
#undef KINGDOM_BATTLE_MEMBER_CONDITIONS
#define KINGDOM_BATTLE_MEMBER_DEFENSE_RESULTS(X) X(None, 0) X(Hit, 1) X(Dodge, 2) X(Counter, 3) X(Scapegoat, 4)
    KINGDOM_ENUM_IN_CLASS(defenseResults, int32_t, KINGDOM_BATTLE_MEMBER_DEFENSE_RESULTS)
#undef KINGDOM_BATTLE_MEMBER_DEFENSE_RESULTS

    using Targets = std::vector<BattleMember*>;

    // startAttack waits this many seconds after the enemy rows have moved before it tries the step
    // again.
    static constexpr float UpdatePositionTime = 1.0f;
    // IsComboMax turns true at this length. comboBonusDefault has the same number of entries, so a
    // change to one calls for a look at the other.
    static constexpr int32_t ComboMax = 5;
    static constexpr size_t SkillSlotCount = 7;
    static constexpr float attackAnimationSpeedMin = 0.75f;
    static constexpr float attackAnimationSpeedMax = 1.5f;
    static constexpr std::array<int32_t, 5> comboBonusDefault{0, 2, 8, 15, 25};
    // Seconds a step may run when its skill gives none; a skipped step; a look-at turn.
    static constexpr float DefaultAttackTime = 10.0f;
    static constexpr float SkipAttackTime = 0.5f;
    static constexpr float LookAtTime = 0.5f;
    // The pause between two looks at the actor in waitStandAndPlay, and also the amount added to
    // its waited time: a step limit of 2 s allows about 20 looks.
    static constexpr float StandPollTime = 0.1f;
    // StartBattle moves the actor to this layer and EndBattle moves it to NormalLayer. Effects are
    // created on this layer too, so they share it with the fighters.
    static constexpr int32_t BattleLayer = 11;
    static constexpr int32_t NormalLayer = 15;

    // The amulet raises HP, CP is full, and the fighter is reset.
    BattleMember(BattleData* battle, uint32_t who, int32_t nowHP, int32_t maxHP, int32_t nowSP, int32_t maxSP,
                 int32_t agility, int32_t strength, int32_t spirit, int32_t location);
    // Zero-filled experience, empty combo, fresh targets; with isRewind the experience stays.
    void Reset(bool isRewind);

    // ---- Identity ----

    uint32_t BattleId() const { return battleId; }
    uint32_t Who() const { return who; }
    BattleData* Battle() const;
    void SetBattle(BattleData* battle) { battleData = battle; }
    // The creature; null once it left the world.
    std::shared_ptr<AnimalData> Data() const;
    bool IsPlayer() const;
    bool IsHuman() const;
    bool IsMonster() const;
    HumanData* GetHuman() const;
    bool IsView() const;
    Animal* ViewObject() const;
    std::optional<std::string> FullName() const;
    bool IsWrapSlotPC() const;
    std::shared_ptr<EnchantData> Enchant() const;
    float enchantEffectValue(ItemType type) const;

    // Without a linked battle this test and the four below answer false instead of failing, so
    // false does not prove that a battle of another kind is running.
    bool isDungeon() const { return Battle() && Battle()->IsDungeon(); }
    bool isMatch() const { return Battle() && Battle()->IsMatch(); }
    bool isBoss() const { return Battle() && Battle()->IsBoss(); }
    bool isEvent() const { return Battle() && Battle()->IsEvent(); }
    bool isPvp() const { return Battle() && Battle()->IsPvp(); }
    bool isCollect() const;
    float pvpBoostValue() const;

    // ---- Place ----

    int32_t GetLocation() const { return location; }
    int32_t GetOriginalLocation() const { return originalLocation; }
    // Changes the number only. The actor stays where it stands until UpdatePosition is called.
    void SetLocation(int32_t value) { location = value; }
    // The side follows from the place and not from the kind of creature, so a change of location
    // can change the side.
    bool IsAlly() const { return BattleData::IsAllyLocation(location); }
    bool IsEnemy() const { return BattleData::IsEnemyLocation(location); }
    bool IsEnemyFront() const { return BattleData::IsEnemyFrontLocation(location); }
    bool IsEnemyMiddle() const { return BattleData::IsEnemyMiddleLocation(location); }
    bool IsEnemyBack() const { return BattleData::IsEnemyBackLocation(location); }
    // Zero is the only value that counts as dead; a negative number would read as alive. AddHP
    // goes through SetNowHP, and other changes should do the same.
    bool IsAlive() const { return nowHP != 0; }
    bool IsDead() const { return nowHP == 0; }
    bool IsEmptyHP() const { return nowHP == 0; }
    Conditions Condition() const { return condition; }
    bool IsEscape() const { return condition == Conditions::Escape; }
    // One row forward from the middle or back row.
    bool AdvanceLocation();
    engine::Vector3 GetPosition() const;
    void UpdatePosition(float duration);
    void initializeAngle();
    void EscapeAnimation();

    // ---- Parameters ----

    int32_t Agility() const { return agility; }
    int32_t Strength() const { return strength; }
    int32_t Spirit() const { return spirit; }
    int32_t TotalValue3S() const { return agility + strength + spirit; }
    // Integer division drops the remainder: 10 + 10 + 12 gives 32, and the average is 10.
    int32_t AverageValue3S() const { return TotalValue3S() / 3; }
    int32_t WeaponParamNow();
    // 1..384.
    int32_t getSkillAttributeParam(SkillAttribute attribute) const;
    int32_t GetSpeed() const { return speed; }
    void SetSpeed(int32_t value) { speed = value; }

    // ---- Weapon and amulet ----

    const WeaponData& Weapon();
    WeaponAttribute weaponAttribute();
    WeaponStance weaponStance();
    int32_t weaponHit();
    int32_t weaponCritical();
    int32_t weaponDodge();
    int32_t weaponRarity();
    int32_t weaponPower();
    int32_t weaponDefense();
    ItemData Amulet() const;
    float amuletEffect() const;
    bool RemoveAmulet();

    // ---- HP, CP, SP ----

    int32_t MaxHP() const;
    int32_t NowHP() const { return nowHP; }
    void SetNowHP(int32_t value);
    void AddHP(int32_t value) { SetNowHP(nowHP + value); }
    float nowHPPersentF() const;
    int32_t nowHPPersent() const;
    // The half is rounded down before the comparison. With a maximum of 101 the half is 50, so 50
    // HP counts as half and 51 does not.
    bool IsHalfHP() const { return MaxHP() / 2 >= nowHP; }
    bool IsFullHP() const { return nowHP >= MaxHP(); }
    int32_t MaxCP();
    int32_t NowCP() const { return nowCP; }
    void SetNowCP(int32_t value);
    void AddCP(int32_t value) { SetNowCP(nowCP + value); }
    bool IsFullCP() { return nowCP >= MaxCP(); }
    int32_t RecoveryCP();
    int32_t MaxSP() const { return maxSP; }
    int32_t NowSP() const { return nowSP; }
    void SetNowSP(int32_t value);
    void AddSP(int32_t value);
    bool IsMaxSP() const { return nowSP >= maxSP; }

    // ---- Formulas ----

    int32_t getAttackPower(const SkillData& skill, int32_t comboCount);
    int32_t getDefensePower(const SkillData& skill, int32_t defenseParam);
    // The damage this fighter takes from one hit; returns it.
    int32_t Damage(int32_t attackPower, SkillAttribute attackAttribute, float criticalEnhance);
    // Takes an amount that is already worked out, with no attribute or critical part. The attack
    // flow uses it for Percentage and Destruct steps.
    int32_t Damage(int32_t damage);
    int32_t Heal(float skillValue);
    bool JudgeDodgeAttack(BattleMember& attacker);
    bool JudgeCounterAttack(BattleMember& attacker);
    bool isEnableDestruct();
    // startAttack divides the step's time by this and playStepAnimation hands it to the animator,
    // so both must see the same value and it must not be zero. A step of 3 s at speed 1.5 lasts 2
    // s.
    float attackAnimationSpeed();
    bool isInRange(SkillRange range, const BattleMember* target) const;
    // The result describes how this fighter met the latest attack on it. The attacker sets it in
    // startAttack and reads it again at each hit and in endAttack.
    defenseResults getDefenseResult() const { return defenseResult; }
    void setDefenseResult(defenseResults value) { defenseResult = value; }
    int32_t RandomPowerCorrect() const { return randomPowerCorrect; }
    void SetRandomPowerCorrect(int32_t value) { randomPowerCorrect = value; }

    // ---- Experience and face ----

    void SetParamExp(AnimalData::ParamCode code, int32_t value);
    int32_t GetParamExp(AnimalData::ParamCode code) const;
    void addSkillExp(SkillSlot slot, int32_t value);
    int32_t GetSkillExp(SkillSlot slot) const;
    bool changeFace(int32_t face);

    // ---- Skills and combo ----

    const std::vector<SkillData>& Skills();
    SkillData GetSkill(SkillSlot slot);
    bool IsAvailableSkill(const SkillData& skill);
    bool IsAvailableSpSkill();
    bool IsAvailableSkills();
    const std::vector<SkillData>& ComboList() const { return comboList; }
    int32_t ComboIndex() const { return comboIndex; }
    SkillData CurrentCombo() const;
    SkillData prevCombo() const;
    SkillType currentComboType() const;
    float currentComboValue() const;
    int32_t currentComboHitCount();
    bool isFirstCombo() const { return comboIndex == 0; }
    // The size is cast to a signed type so that it compares properly with the signed index.
    bool isNextCombo() const { return comboIndex + 1 < static_cast<int32_t>(comboList.size()); }
    // Also true for an empty list, as there is no next step then; isFirstCombo is true as well
    // while the index is 0. Check CurrentCombo().IsExist() before relying on either.
    bool isLastCombo() const { return !isNextCombo(); }
    int32_t ComboCount() const { return static_cast<int32_t>(comboList.size()); }
    bool IsComboMax() const { return ComboCount() >= ComboMax; }
    int32_t comboCost() const;
    bool AddCombo(const SkillData& skill);
    void RemoveCombo(int32_t index);
    int32_t GetComboBonus(int32_t comboCount, bool decay) const;
    void clearCombo();
    void initCombo();
    void PrepareCombo(bool isAuto);
    bool makeCombo();

    // ---- Targets ----

    void updateComboTarget();
    const Targets& ComboTargets() const { return comboTargets; }
    int32_t comboTargetCount() const { return static_cast<int32_t>(comboTargets.size()); }
    bool isExistComboTarget() const { return !comboTargets.empty(); }
    const Targets& AttackTargets() const { return attackTargets; }
    BattleMember* AimTarget() const { return aimTarget; }
    bool IsGuard() const { return isGuard; }
    void SetIsGuard(bool value);
    // Drops every link to a fighter that leaves the battle.
    void forget(const BattleMember* gone);

    // ---- Attack flow ----

    void StartBattle(BattleScreen* screen);
    BattleScreen* Screen() const { return battlePanel; }
    // Null is allowed. The attack flow then goes on without the panel's waits, camera and damage
    // cells.
    void SetScreen(BattleScreen* screen) { battlePanel = screen; }
    // The fighter's status plate (null: none); the weakness and defence marks go to it while it exists.
    void SetStatusDrawer(BattleStatusPlate* drawer);
    BattleStatusPlate* StatusDrawer() const;
    void HideWeakness();
    void HideDefenseMark();
    void LockOn();
    void StartCombo();
    void ProcAnimation(float deltaTime);
    void HitAttackEvent();
    // Empty because a step ends by its timer in ProcAnimation, so the flow does not depend on an
    // end event from the animation.
    void EndAttackEvent() {}
    void ReplayAttackEvent() {}
    void SelfComboEffect(const std::string& effectName, int32_t targetNo);
    void TargetsComboEffect(const std::string& effectName, int32_t targetNo);
    void cancelAttack();
    bool isIdle() const;
    bool IsAttackTimer() const { return isAttackTimer; }
    int32_t HitAttackCount() const { return hitAttackCount; }
    void WinBattle();
    void EndBattle();
    // Battle animations are skipped (animation mode 2).
    static bool isAnimationSkip();

    void Save5792() const;
    // The record; its battle link is set by the battle that reads it.
    static std::shared_ptr<BattleMember> Load5792();

private:
    friend class BattleMemberTestAccess;
    // Leaves battleId, the location and the battle link at their defaults. It is private so that
    // ordinary callers get a filled record from the public constructor or from Load5792.
    BattleMember() = default;

    void startAttack();
    void updateAttackTargets();
    void startAttackAnimation();
    void attackAnimation();
    void waitStandAndPlay(float waited);
    void playStepAnimation();
    void skipAttackAnimation();
    void hitAttack();
    void hitOne(BattleMember& target, const SkillData& skill, int32_t attackPower);
    void endAttack();
    void endCombo();
    void dieAnimation();
    void createEffect(BattleMember& target, const std::string& effectName, int32_t targetNo);
    void lookAtEachOther(BattleMember& other);
    BattleMember* randomTarget(const Targets& list) const;
    float attributeFactor(SkillAttribute defense, SkillAttribute attack) const;
    void showWeakness(SkillAttribute attribute);

    uint32_t battleId = 0;
    BattleData* battleData = nullptr;
    uint32_t who = 0;
    // Weak, so the record does not keep the creature alive. It is mutable so that const methods
    // can renew the link.
    mutable std::weak_ptr<AnimalData> animalData;
    BattleScreen* battlePanel = nullptr;
    engine::Ref<engine::Object> statusDrawerHandle;
    // Read this through StatusDrawer, which returns it only while statusDrawerHandle still refers
    // to the plate's object. Set both together.
    BattleStatusPlate* statusDrawer = nullptr;
    Conditions condition = Conditions::Normal;
    int32_t agility = 0;
    int32_t strength = 0;
    int32_t spirit = 0;
    int32_t speed = 0;
    int32_t nowHP = 0;
    int32_t maxHP = 0;
    int32_t nowCP = 0;
    int32_t nowSP = 0;
    int32_t maxSP = 0;
    std::vector<int32_t> paramExps;
    int32_t originalLocation = 0;
    int32_t location = 0;
    std::optional<WeaponData> cacheWeapon;
    std::vector<int32_t> skillExps;
    // The optional keeps "not cached" apart from a cached list that is empty.
    std::optional<std::vector<SkillData>> cacheSkills;
    // While this is set, updateAttackTargets finds no targets and hitAttack does nothing, so a
    // guarding fighter cannot strike.
    bool isGuard = false;
    std::vector<SkillData> comboList;
    int32_t comboIndex = 0;
    Targets comboTargets;
    Targets attackTargets;
    // Remembers the target an ally chose, so later steps of the combo stay on it while it is in
    // reach. updateAttackTargets clears it when nothing is in reach or a new choice is needed.
    BattleMember* aimTarget = nullptr;
    defenseResults defenseResult = defenseResults::None;
    // Hits already dealt in the current step. endAttack deals the rest, so setting it to the full
    // count suppresses them.
    int32_t hitAttackCount = 0;
    int32_t randomPowerCorrect = 0;
    float attackTimerNow = 0;
    float attackTimerLimit = 0;
    // True while the step's timer runs. It stops a second startAttack and makes hit events outside
    // the step count for nothing.
    bool isAttackTimer = false;
    // The previous step's animation name, for the cross-fade choice.
    std::optional<std::string> lastAnimation;
};

} // namespace kingdom
