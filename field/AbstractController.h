// AbstractController: the base of the scene controllers of field areas, interior mode and dungeons: the tagged objects, the field's looks, the world tick, the actor factory and the music.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "battle/MatchGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "world/areas/AreaName.h"
#include "world/calendar/WeatherData.h"
#include "world/registry/WorldData.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace kingdom {

class Animal;
class AnimalData;
class AreaCamera;
class BattleData;
class HumanData;
class LoginbonusData;
class MasterItem;
class RankingData;
class ZoneInterior;

// The game-system object adds one controller to the scene object "AreaController" of every area
// and dungeon scene and calls Initialize once, right after adding it. Sources: AbstractController.cpp
// (instance, set-up, tagged objects, looks, dialogs), AbstractControllerTick.cpp (the world tick),
// AbstractControllerActors.cpp (the actor factory and the music).
class AbstractController : public engine::Component {
public:
    // Which half-second background job runs next.
    enum class backNPC : int32_t { BusyArea = 0, Dungeon = 1 };

    // The name of the scene object that carries the controller.
    static constexpr std::string_view ControllerObjectName = "AreaController";
    // The tag of the field object of a scene.
    static constexpr std::string_view FieldTag = "Field";
    // The background jobs run every this many seconds of play.
    static constexpr float npcJobInterval = 0.5f;
    // Real seconds without a pause before the achievement and quest panels are offered.
    static constexpr float panelEnableDelay = 1.0f;

    std::string_view TypeName() const override { return "AbstractController"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The cached controller; when none is cached (or it went with its scene), the controller on
    // the active scene object "AreaController", cached from then on. Null when neither exists.
    static AbstractController* GetInstance();

    // ---- Virtual operations ----

    // Sets the controller up for its scene: suppresses the pause alert, sets up the field, makes
    // the area's ambient sounds and the "Characters" node, and adopts a battle of this area.
    virtual void Initialize();
    // Called by an actor once its model has loaded; the area controller places it.
    virtual void addCharacterFinished(AnimalData* data);
    // Takes the held and available amulets of the citizen fighters and opens the battle panel.
    virtual void startBattle();
    // Removes the battle; monsters leave the world, the other actors go back to their walking state.
    virtual void endBattle();
    // The kept points were taken: they are reset.
    virtual void pointRequestOK();

    // ---- Queries of the current area ----

    static AreaName CurrentArea() { return WorldData::LoadCurrentAreaName(); }
    static std::optional<std::string> CurrentAreaName();
    static bool IsDungeon();
    static bool IsEventDungeon();
    static bool IsPvpArea();
    static bool IsFomosArea();
    static bool IsPremiumArea();
    // The first neighbour of the current area, unknown when it has none.
    static AreaName LinkArea() { return GetLinkAreaName(CurrentArea()); }
    static std::optional<std::string> LinkAreaName();
    static AreaName GetLinkAreaName(AreaName area);
    static HumanData* playerData();

    // ---- Field, camera and actors ----

    // The player's zoom choice, kept for the life of the program.
    static bool IsZoom() { return isCameraZoom; }
    // The field camera; null when the scene has no field.
    AreaCamera* Camera() const { return areaCamera.Get(); }
    engine::GameObject* Field() const { return field.Get(); }
    std::vector<engine::GameObject*> mapParts() const;
    engine::GameObject* CharactersParent() const { return charactersParent.Get(); }
    int32_t CharactersCount() const { return static_cast<int32_t>(characters.size()); }
    // The actors of this scene in the order made (destroyed ones left out).
    std::vector<Animal*> Characters() const;
    const std::shared_ptr<BattleData>& CurrentBattleData() const { return currentBattleData; }
    // The rewind item a lost fight may be taken again with: the first item row of type Rewind; null
    // when the item table has none.
    static const MasterItem* RewindItem();
    // A screen that has closed counts as gone, though its object lasts to the frame's end.
    bool isExistBattlePanel() const;
    // The empty text when no gramophone music is chosen.
    const std::string& OverwriteBgmGramophone() const { return mOverwriteBgmGramophone; }
    void SetOverwriteBgmGramophone(std::string value) { mOverwriteBgmGramophone = std::move(value); }
    WeatherData::Background CurrentFieldBG() const { return currentFieldBG; }
    backNPC BackMode() const { return backMode; }
    float NpcSec() const { return npcSec; }
    float PanelEnableTimer() const { return panelEnableTimer; }
    bool IsAlreadyBoost() const { return isAlreadyBoost; }

    // ---- Tagged objects ----

    // The scene's objects that carry the tag, as gathered at the field's set-up (destroyed ones
    // left out; empty for a tag without objects); none before the registry is built.
    std::optional<std::vector<engine::GameObject*>> GetFieldObjects(WorldData::Tag tag) const;
    // The first of them; null when there is none.
    engine::GameObject* GetFieldObject(WorldData::Tag tag) const;
    // The furniture zones of the scene, gathered on the first call.
    const std::vector<ZoneInterior*>& GetZoneInteriorNowArea();

    // ---- The world tick ----

    // Advances the clock by sec seconds of play and steps the simulation and the area's creatures.
    void worldProc(float sec);
    // Steps each creature of the list from the last one down, checking isPaused before each; the
    // steps may add creatures (first stepped on the next call) or remove any, and nobody is
    // skipped or stepped twice.
    static void stepAreaAnimals(const WorldData::AnimalList& list, const std::function<bool()>& isPaused,
                                const std::function<void(AnimalData&)>& step);
    void ResetDelayTimerAchievementPanel() { panelEnableTimer = 0; }

    // ---- Actors ----

    // Makes the record's actor by its tribe, under "Characters"; null for a tribe without a kind
    // or when the kind made none.
    Animal* AddCharacter(AnimalData* data);
    // The player's actor, when there is a player.
    void addPlayer();
    // Forgets the record's actor (destroyed after its delay with destroyFlag); a record without
    // an actor leaves the drawing queue.
    void EraseAnimalView(AnimalData* data, bool destroyFlag);

    // ---- Music and sound ----

    // The music of the moment in this area.
    std::string CurrentAreaBGM() const;
    void playAreaBGM();
    static void playSE(std::string_view fileName);

    // ---- Field looks and camera ----

    void ReloadMapParts();
    void updateField();
    void ToggleZoom();
    void RefleshZoom();
    bool ForceIsZoom() const;
    void SetForceIsZoom(bool value);
    // A copy of the widget template "UI Root"; null when it cannot be made.
    engine::GameObject* createUIRoot();
    // Moves the player to the current area's first neighbour.
    void changeLinkArea(bool sceneChange);

    // ---- Dialog handlers (also reached by name) ----

    void alertOKButtonClick();
    void alertCloseButtonClick();
    void goTitle();
    void expelAreaFomosOKButtonClick();

    // ---- Battles and quest guides ----

    // Adopts a battle that the world holds for this area; true when a battle is held afterwards.
    bool ScanBattleData();
    // Forgets the current battle and takes it out of the world.
    void RemoveBattle();
    // ---- Quest guides, saves and points (AbstractControllerQuests.cpp) ----

    // A reported quest whose guides are to be offered, listed once (the list is made on first use).
    static void AddQuestList(uint32_t qid)
    {
        if (!questList) {
            questList.emplace();
        }
        if (std::find(questList->begin(), questList->end(), qid) == questList->end()) {
            questList->push_back(qid);
        }
    }
    // The quests waiting to be guided; none before the first report or after a reset.
    static const std::optional<std::vector<uint32_t>>& QuestList() { return questList; }
    // The list becomes absent (a return to the title).
    static void ResetQuestList() { questList.reset(); }
    // The head of the list; 0 when the list is absent or empty.
    static uint32_t currentQuestId();
    static void removeCurrentQuest();
    // Moves a listed id from behind the head to the head; otherwise nothing.
    static void changeCurrentQuest(uint32_t curQ);
    // Offers the current quest's guide, else its details, unless something holds it back.
    void nextmissionPanel();
    bool openMissionGuidePanel();
    bool openMissionDetailsPanel();
    void closeMissionPanel();
    void closeMissionGuidePanel();
    void closeMissionDetailsPanel();
    bool IsOpenMissionPanel() const;

    // The full save with server upload and gauge; a failure opens the retry alert.
    void startServerSave();
    void serverSaveOK() {}
    void serverSaveNG();
    void saveRetryOKButtonClick();
    // Asks whether points may be added, then sends the kept points. The controller holds the call
    // until the next one.
    std::shared_ptr<RankingData> StartEnablePointRequest();
    // Sends the kept limited-event points; null without the game-system object or points. The
    // controller holds the call until the next one.
    std::shared_ptr<RankingData> StartPointRequest();
    void pointRequestNG();
    void enablePointRequestNG();
    void pointRetryOKButtonClick();
    void eventPointRetryOKButtonClick();
    // Opens the login bonus panel.
    void checkLoginBonus();
    // After the login bonus: the first active unread notice of the info category, then recorded as read.
    void loginBonusFinished(const std::shared_ptr<LoginbonusData>& loginbonusData);

    // The class-wide state back to its start (tests).
    static void ResetClassState()
    {
        isCameraZoom = false;
        questList.reset();
    }

protected:
    // Adopts the battle when none is held and it belongs to this area; fighters whose creature
    // is gone are dropped.
    void setCurrentBattleData(const std::shared_ptr<BattleData>& battle);
    // A new battle of the group in this area when none is held; the current battle either way.
    std::shared_ptr<BattleData> createBattle(MatchGroup match,
                                             std::optional<std::vector<std::shared_ptr<GamePoint>>> points);
    // Sets the held battle up for its rematch after a rewind: the turns restart, enemies keep their
    // damage without SP, allies are full, and every fighter stands up again.
    void resetBattleForRewind();

    // Builds the tagged-object registry and, in a scene with a field, its camera and looks.
    virtual void initializeField();

    // Gathers every scene object that carries one of the world's tag names, by tag name.
    void initFieldObjects();
    // Opens a one-button alert (OK, green, closing) whose button calls the handler on this
    // controller's object; null without a UI root.
    engine::GameObject* openOneButtonAlert(std::string message, std::string_view handlerName);

    static inline engine::Ref<AbstractController> instance;
    backNPC backMode = backNPC::BusyArea;
    float npcSec = 0;
    engine::Ref<AreaCamera> areaCamera;
    static inline bool isCameraZoom = false;
    std::string mOverwriteBgmGramophone;
    float panelEnableTimer = 0;
    bool isAlreadyBoost = false;
    // Asked before the achievement and quest panels are offered; true when it opened a screen of
    // its own.
    std::function<bool()> noneEventCallback;
    engine::Ref<engine::GameObject> field;
    WeatherData::Background currentFieldBG = WeatherData::Background::Unknown;
    std::optional<tsl::ordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>>> fieldObjects;
    int32_t currentCountryLevel = -1;
    int32_t currentDay = -1;
    engine::Ref<engine::GameObject> charactersParent;
    std::vector<engine::Ref<Animal>> characters;
    engine::Ref<engine::GameObject> battlePanel;
    std::shared_ptr<BattleData> currentBattleData;
    static inline std::optional<std::vector<uint32_t>> questList;
    engine::Ref<engine::GameObject> missionPanel;
    std::optional<std::vector<ZoneInterior*>> interiorList;

private:
    // The event-point calls awaiting their answers: a call answers only while someone holds it.
    // Two, as the check's answer starts the sending while the check still runs.
    std::shared_ptr<RankingData> enablePointCall;
    std::shared_ptr<RankingData> pointCall;

    // The steps of a completed period (step 12 of the tick).
    void completeKoku(bool wasBeforeStart);
    // One half-second job or one background citizen (step 13).
    void stepBackground(float sec);
    // The achievement and quest panels once the world has run a second without a pause; true
    // when the tick is to end (the game got paused).
    bool panelGate(HumanData* player);
};

} // namespace kingdom
