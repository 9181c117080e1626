// DungeonController: the scene controller of the dungeon stages: the player's party walking a stage step by step, its events, fights, traps, treasure, stage clears and results.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/PartyManager.h"
#include "battle/MatchGroup.h"
#include "field/AbstractController.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace kingdom {

class DungeonData;
class DungeonScreen;
class DungeonTrapAnalyze;
class ItemData;
class MasterDungeonLottery;
class MasterItem;
class MasterTrap;

// Sources: DungeonController.cpp (states, entering, slots, walking, automatic exploration,
// leaving), DungeonControllerBattles.cpp (fights and the rewind), DungeonControllerTraps.cpp (traps,
// treasure, the health watch and healing items), DungeonControllerStages.cpp (stage clear, the next
// stage and the results).
class DungeonController : public AbstractController {
public:
    using PartyData = PartyManager::PartyData;
    using PartyMember = PartyData::PartyMember;

    enum class States : int32_t {
        Init = 0,
        MakeParty = 1,
        Wait = 2,
        Idle = 3,
        Walking = 4,
        Battle = 5,
        BattleEnd = 6,
        Dead = 7,
        Trap = 8,
        Heal = 9,
        Treasure = 10,
        StageClear = 11,
    };

    static constexpr int32_t MemberOffset1 = 0;
    static constexpr int32_t MemberOffset2 = 1;
    static constexpr int32_t MemberOffset3 = 2;
    static constexpr int32_t MemberOffset4 = 3;
    static constexpr float walkSpeed = 4.0f;
    // The shops opened from the rewind question and from the healing-item list.
    static constexpr uint32_t RewindShopId = 105;
    static constexpr uint32_t HealItemShopId = 107;

    DungeonController();
    ~DungeonController() override;

    std::string_view TypeName() const override { return "DungeonController"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The scene's controller when it is a dungeon controller, else null.
    static DungeonController* Instance();

    // ---- Overrides of the field controller ----

    void Initialize() override;
    void addCharacterFinished(AnimalData* data) override;
    void startBattle() override;
    void endBattle() override;
    void pointRequestOK() override;

    // ---- What the dungeon screens read ----

    // The dungeon root and main panel; the controller shows nothing without them.
    DungeonScreen* Screen() const { return root; }
    void SetScreen(DungeonScreen* screen) { root = screen; }

    States CurrentState() const { return currentState; }
    bool IsIdle() const { return currentState == States::Idle; }
    bool IsWalking() const { return walkLength > 0; }
    bool IsWalkEffect() const { return walkEffectFlag; }
    bool IsUserControlDisable() const { return isUserControlDisable; }
    void SetIsUserControlDisable(bool value) { isUserControlDisable = value; }

    const std::shared_ptr<PartyData>& PartyDataOf() const { return partyData; }
    // The bound party's run record; before a party is bound, the run of the player's party (null
    // without a player or a party).
    kingdom::DungeonData* DungeonData() const;
    // The view slots: 0 the player (the leader), 1 and 2 the other citizens, 3 the Imu.
    std::array<const PartyMember*, 4> PartyMembers() const;
    // Null outside 0..3 and for an empty slot.
    const PartyMember* GetMember(int32_t offset) const;
    const PartyMember* Leader() const { return GetMember(MemberOffset1); }
    const PartyMember* Player() const;
    const PartyMember* Imu() const { return GetMember(MemberOffset4); }
    const MasterDungeonLottery* NextStageLotteryResult() const;

    // The party panels call it when a party has been formed; ignored once a party is bound.
    void StartDungeon(const std::shared_ptr<PartyData>& pd);
    void ChangeState(States state);
    // While walking, stop at the end of the current step.
    void CancelWalk();
    void StartAutoExplore();
    void EndAutoExplore(bool rumble);
    bool IsEnableButton() const;
    bool isLoadingPartyMembers() const;
    void ReturnEntranceArea(bool sceneChange);
    void DeadEnd();
    const std::string& AutoExploreCancelMessage() const { return autoExploreCancelMessage; }

    // ---- Fights (DungeonControllerBattles.cpp) ----

    // The battle kind of the current dungeon area.
    static MatchGroup DungeonGroup(bool isBoss);
    bool CreateBattle(uint32_t enemyGroupId, bool isBoss);
    void StartBossBattle();
    void rewindConfirm();
    void startRewindRematch();
    // The alert handlers.
    void battleGetRewardOKButtonClick();
    void bossConfirmBackButtonClick();
    void bossConfirmMoveOnButtonClick();
    void rewindConfirmNoButtonClick();
    void rewindConfirmShopButtonClick();
    void useRewindItemButtonClick();
    void rewindWarningNoButtonClick();
    void rewindWarningYesButtonClick();
    void cannotExploreExitButtonClick();

    // ---- Traps, treasure and healing (DungeonControllerTraps.cpp) ----

    bool UseBoostItem(uint32_t itemId);
    void Trap(const MasterTrap* trap, int32_t guardCount);
    bool checkVergeOfDeath(bool setmsg);
    bool checkVergeOfDeathOrPoison();
    bool checkPoisonTrap(const MasterTrap* trap);
    void useHealItem(const ItemData& item);
    const MasterTrap* CurrentTrap() const { return currentTrap; }
    bool IsHitTrap() const { return isHitTrap; }

    // ---- Stage clear, next stage and results (DungeonControllerStages.cpp) ----

    bool IsFinish() const;
    void ChangeNextStage();
    void ResultFinished(int32_t totalPoint);
    // The next-stage screens' messages for a member; null without a message.
    const nlohmann::ordered_json* GetStageClearMessage(const PartyMember* pm, bool keep);
    const nlohmann::ordered_json* GetDungeonClearMessage(const PartyMember* pm);
    // The bucket key of a retire rate ("0", "1", "25", "50", "75", "100"); "100" only when the
    // member kind's table has it.
    static std::string RetireRateKey(int32_t rate, const nlohmann::ordered_json* kind);

    // The local settings and flags the run reads (AnimationMode and AutoExploreVibrationMode values).
    static int32_t exploreAnimationMode();
    static int32_t autoExploreVibration();
    static bool autoExploreFinished();
    static void setAutoExploreFinish(bool value);
    // Offers the tutorial of that TutorialData::ID to the player; true when it opened.
    static bool offerTutorial(int32_t id);

protected:
    void Update() override;
    void initializeField() override;

    // ---- The state machine ----
    void endState(States next);
    void startState(States prev);
    void stateProc();
    void changeState(States state);
    void changeIdleOrWalking();

    // ---- Entering and slots ----
    void createPartyMembers();
    void updateDeadEnd();
    void UpdatePartyMembers();
    void updateSaveEventId();
    void openMainPanel();
    void closeMainPanel();
    void updateStepGauge(bool isAnimation);
    void save();
    // The member whose creature has that id; null when none.
    const PartyMember* findMember(uint32_t animalId) const;
    // Mutable access to a slot's member inside the bound party.
    PartyMember* memberAt(int32_t offset) const;
    Animal* actorOf(int32_t offset) const;
    void imuAnimation(void (Animal::*animation)());
    static int32_t offsetToAllyLocation(int32_t offset);
    engine::GameObject* getMarker(std::string_view name) const;

    // ---- Walking ----
    void startWalk();
    void walkStep();
    void endWalk();
    void setWalkAnimation(bool flag);
    void characterWalk(float x, float y, float z);

    // ---- Automatic exploration ----
    void startAutoExplore();
    bool checkAutoExploreCancel();

    // ---- Events ----
    void enemyEvent();
    void startMonsterAppearEffect();
    void endMonsterAppearEffect();
    void startMonsterBattle();
    void endEnemyAvoidEffect();
    void startBossAppearEffect();
    void endBossAppearEffect();
    void startBattleEnd();
    void startDead();
    void trapEvent();
    void trapProc();
    void rewardEvent();
    void treasureProc();
    void openHealItemList();

    // ---- Stage clear ----
    void startStageClear();
    void stageClear();
    void addStageClearPanel();
    void startResults();
    void nextStageLoader(const std::optional<std::string>& previousScene);
    void nextStageTransition(const std::optional<std::string>& previousScene);
    const nlohmann::ordered_json* dungeonMessage();
    const nlohmann::ordered_json* clearMessage(std::string_view section, const PartyMember* pm);

    States currentState = States::Init;
    std::shared_ptr<PartyData> partyData;
    // The slots by creature id, 0 for an empty slot (the party's entries move when it grows).
    std::array<uint32_t, 4> memberIds{};
    DungeonScreen* root = nullptr;
    engine::Ref<DungeonTrapAnalyze> dungeonTrapAnalyze;
    engine::Ref<engine::GameObject> effectObject;
    engine::Ref<engine::GameObject> markerParent;
    std::vector<engine::Ref<engine::GameObject>> backGrounds;
    float walkLength = 0;
    std::unique_ptr<const nlohmann::ordered_json> _dungeonMessage; // null until loaded, or when missing
    bool dungeonMessageLoaded = false;
    bool isCancelWalk = false;
    std::string autoExploreCancelMessage;
    bool autoFlagInit = false;
    bool isUserControlDisable = false;
    const MasterTrap* currentTrap = nullptr;
    bool isHitTrap = false;
    bool walkEffectFlag = false;
    bool autoExploreFinishKeep = false;
};

} // namespace kingdom
