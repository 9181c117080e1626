// BattlePanel: the battle screen: waits for the fighters, plays the turns in speed order, lets the player command through the attack menu, films the battle and ends with its result.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleData.h"
#include "battle/BattleScreen.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class TweenAlpha;
class Tweener;
class UIButton;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class AbstractGauge;
class BattleCamera;
class BattleComboSkillButton;
class BattleCommandSkillButton;
class BattleData;
class BattleEnemyAnalyze;
class BattleStatusDrawer;
class ConfigPanel;
class CutInSprite;
class FadePanel;
class ItemData;
class MasterItem;
class SkillCamera;
class SkillData;
class SkillInfoDrawer;

class BattlePanel : public AbstractPanel, public BattleScreen {
public:
    enum class State : int32_t { InPreparation = 0, InBattle = 1, EndTurn = 2, EndBattle = 3 };

    // The kinds of battle an annihilation item is made for.
    static constexpr int32_t annihilationTargetMonster = 1;
    static constexpr int32_t annihilationTargetBoss = 2;
    static constexpr int32_t annihilationTargetMatch = 3;
    static constexpr int32_t annihilationTargetPvp = 4;
    static constexpr int32_t commandButtonCount = 5;

    std::string_view TypeName() const override { return "BattlePanel"; }
    // Fields (paths from the panel's object): "AttackMenuPanel" (with its alpha tween),
    // "SpecialSkillButton", "SPSkillDrawer", "SpecialSkillGauge", "ComboGauge", "CpLabel",
    // "CommandSkillButtons" [5], "ComboSkillButtons" [5], "ComboBonusLabels" [...],
    // "TweenPositions" [...], "ComboWindow" (with its cut-in), "LockOnSight" (with its alpha tween),
    // "AutoBattlePanel", "AutoBattleButton", "TurnObject", "TurnLabel", "DamageCellsParent",
    // "Ally1DamageCellsParent" to "Ally3DamageCellsParent" (the party's number goals),
    // "AllyStatusDrawers" [3, by location], "StatusCellTemplate", "StatusCellsParent",
    // "AnnihilationButton" (with its ItemInfoDrawer), "FadePanel".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Also switches the attack menu's drawing and input.
    void setPanelEnabled(bool enabled) override;
    // The battle screen puts no mask behind itself.
    void addMaskCollider() override {}
    using AbstractPanel::addMaskCollider;
    // The fighters' end animations, the cameras back, the time scale back to normal, the battle
    // pause released, then the base close.
    void Close() override;

    // Opens the screen for the battle; it starts once every fighter's model is ready.
    void Initialize(const std::shared_ptr<BattleData>& battleData);

    // ---- Called by the fighters ----
    BattleMember* LockOnTarget() const override;
    bool IsLockOnTarget() const override { return lockOnTarget != nullptr; }
    // Sets the lock-on, or clears it for none or the locked fighter again.
    void SetLockOnTarget(BattleMember* target) override;
    void ResetLockOnTarget() override { SetLockOnTarget(nullptr); }
    bool isShowAttackMenu() const override { return showingAttackMenu; }
    void AddDamageCell(BattleMember& fighter, int32_t value, bool critical, DamageType damageType) override;
    void CreateSkillCamera(SkillCameraType type, BattleMember& target) override;
    void RemoveSkillCamera() override;
    bool HasBattleCamera() const override;
    void SetCameraTargetPosition(const engine::Vector3& position) override;
    void SetAttackState(int32_t attackerLocation, bool keepPattern) override;
    void StartShake(float intensity, float decay) override;
    void WaitSecondsAndRun(float seconds, std::function<void()> action) override;
    // The acting fighter's action is over: the next fighter, the turn's end or the battle's end.
    void EndCombo() override;
    // A tracking plate for the fighter, drawn above the plates of higher locations; null without
    // the plate template.
    BattleStatusDrawer* AddStatusCell(BattleMember& member, BattleData::Location location);
    // The party's fixed plate of that location; null beyond the three.
    BattleStatusDrawer* AllyStatusDrawer(int32_t location) const;
    // The tracking plates that can be locked on (gone ones read null).
    const std::vector<engine::Ref<BattleStatusDrawer>>& StatusDrawers() const { return statusDrawers; }
    // The target's side has the strictly higher share of its HP left.
    bool IsLeading(const BattleMember& target) const;

    // ---- Template handlers ----
    void StartAutoBattleButtonClick();
    void EndAutoBattleButtonClick();
    void ConfigOpenButtonClick();
    void SpecialSkillButtonClick();
    // Only while the attack menu shows and no fade runs: the annihilation item's confirmation.
    void AnnihilationButtonClick();
    // Hides the fade overlay.
    void EndFade();

    // ---- The annihilation item ----
    // The kind of annihilation item the battle takes (match, boss, monster or mofu, arena), 0 for none.
    int32_t annihilationTarget() const;
    // The first item row of type Annihilation made for the battle's kind; null without one.
    const MasterItem* annihilationItem() const;
    // The shop that sells the battle's annihilation item; 0 for none.
    uint32_t annihilationItemShopId() const;
    // Shown only in the player's battles while an item exists for the battle, with the owned count.
    void initializeAnnihilationButton();
    void annihilationConfirm();
    void annihilationShopClosed();
    // Spends one item and fades to white; the win follows the fade.
    void useAnnihilationItem(const ItemData& item);
    void fadeOutFinished();
    void fadeInFinished();
    engine::GameObject* AnnihilationButton() const { return child(annihilationButtonPath); }

    // ---- The fade overlay ----
    void initializeFadePanel();
    // The screen turns white, and clears again.
    void StartFadeOut(FadeFinishDelegate fadeFinishDelegate, float duration);
    void StartFadeIn(FadeFinishDelegate fadeFinishDelegate, float duration);
    FadePanel* Fade() const;
    bool IsFadePanel() const;

    // ---- The attack menu ----
    bool IsShowAttackMenu() const { return showingAttackMenu; }
    void showAttackMenu();
    void hideAttackMenu();
    // Refreshes every button; the number of usable command buttons.
    int32_t refleshSkillButton();
    void disableSkillButton();
    // Queues the skill in the current fighter's combo; false when the model refuses it.
    bool AddComboSkillMenu(const SkillData& skill);
    // Takes back the skill at that combo position.
    void RemoveComboSkillMenu(int32_t index);
    void updateGauge(bool isAnimation);
    // Starts the current fighter's combo at the action's speed.
    void startCombo();

    // ---- Properties ----
    State CurrentState() const { return currentState; }
    const std::shared_ptr<BattleData>& Battle() const { return battleData; }
    int32_t turn() const;
    int32_t limitTurn() const;
    bool IsWin() const;
    bool IsLose() const;
    bool IsEvent() const;
    bool isFreeBattle() const;
    static bool isAnimationHighSpeed();
    static bool isAutoBattle();
    // The fighter whose turn it is while it lives; null otherwise.
    BattleMember* currentAttacker() const;
    const std::vector<std::shared_ptr<BattleMember>>& Attackers() const { return attackers; }
    int32_t CurrentAttackerIndex() const { return currentAttackerIndex; }
    std::string bgmName() const;
    bool IsShowTurn() const;
    BattleCamera* GetBattleCamera() const { return battleCamera.Get(); }
    SkillCamera* GetSkillCamera() const { return skillCamera.Get(); }
    ConfigPanel* ConfigPanelObject() const { return configPanelObject.Get(); }
    engine::UISprite* LockOnSight() const;
    engine::UILabel* TurnLabel() const;
    engine::GameObject* TurnObject() const { return child(turnObjectPath); }
    engine::GameObject* AutoBattlePanel() const { return child(autoBattlePanelPath); }
    engine::GameObject* AutoBattleButton() const { return child(autoBattleButtonPath); }
    engine::GameObject* AttackMenuPanel() const { return child(attackMenuPanelPath); }
    engine::UIButton* SpecialSkillButton() const;
    SkillInfoDrawer* SPSkillDrawer() const;
    AbstractGauge* ComboGauge() const;
    AbstractGauge* SpecialSkillGauge() const;
    engine::UILabel* CpLabel() const;
    BattleCommandSkillButton* CommandSkillButton(int32_t index) const;
    BattleComboSkillButton* ComboSkillButton(int32_t index) const;
    engine::UILabel* ComboBonusLabel(int32_t index) const;
    BattleEnemyAnalyze* EnemyAnalyze() const;
    bool IsBattleEndRequested() const { return battleEndRequested; }
    engine::GameObject* DamageCellsParent() const { return child(damageCellsParentPath); }
    // The numbers still shown (gone ones read null).
    const std::vector<engine::Ref<engine::GameObject>>& DamageCells() const { return damageCells; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;
    engine::Tweener* alphaTween(const std::string& path) const;

    // Steps of the battle.
    void checkStartBattle();
    void battleStart();
    void startTurn();
    bool changeAttacker();
    engine::Routine updateAttacker();
    void forceFinish(int32_t result, bool animation);
    void endTurn();
    void battleEnd();
    void resultEffectFinished();
    void refleshTurnLabel();
    void resume(bool isHighSpeed);
    void configClosed();
    void setTimeScale(float value);

    // Cameras and lock-on.
    void createBattleCamera();
    void updateLockOnTarget();
    void clearLockOn();
    void restoreMainCamera();

    void createGauge();
    void destroyDamageCells();

    State currentState = State::InPreparation;
    std::shared_ptr<BattleData> battleData;
    std::vector<engine::Ref<BattleStatusDrawer>> statusDrawers;
    std::vector<std::shared_ptr<BattleMember>> attackers;
    int32_t currentAttackerIndex = 0;
    engine::Ref<BattleCamera> battleCamera;
    int32_t frameCount = 0;
    int32_t waitFrame = 1;
    bool firstCheck = true;
    bool showingAttackMenu = false;
    BattleMember* lockOnTarget = nullptr;
    engine::Ref<ConfigPanel> configPanelObject;
    std::vector<engine::Ref<engine::GameObject>> damageCells;
    engine::Ref<SkillCamera> skillCamera;
    bool battleEndRequested = false;
    bool battleEnded = false;
    WorldPauseHold battlePause;

    std::string attackMenuPanelPath;
    std::string specialSkillButtonPath;
    std::string spSkillDrawerPath;
    std::string specialSkillGaugePath;
    std::string comboGaugePath;
    std::string cpLabelPath;
    std::vector<std::string> commandSkillButtonPaths;
    std::vector<std::string> comboSkillButtonPaths;
    std::vector<std::string> comboBonusLabelPaths;
    std::vector<std::string> tweenPositionPaths;
    std::string comboWindowPath;
    std::string lockOnSightPath;
    std::string autoBattlePanelPath;
    std::string autoBattleButtonPath;
    std::string turnObjectPath;
    std::string turnLabelPath;
    std::string damageCellsParentPath;
    std::vector<std::string> allyDamageCellsParentPaths;
    std::vector<std::string> allyStatusDrawerPaths;
    std::string statusCellTemplatePath;
    std::string statusCellsParentPath;
    std::string annihilationButtonPath;
    std::string fadePanelPath;
};

} // namespace kingdom
