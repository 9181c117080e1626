// AreaController: the scene controller of the walking scenes: its start-up, its four states, the placing of loaded actors, the seasonal plants and the institution change effect.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "field/AbstractController.h"
#include "economy/DropData.h"
#include "events/ScheduleSystem.h"
#include "platform/engine/Object.h"
#include "world/GameDate.h"

namespace kingdom {

class AreaRoot;
class ZoneDropItem;

// Sources: AreaController.cpp (set-up, zones, plants, helpers), AreaControllerStates.cpp (the
// states, the save resume and the placing of loaded actors).
class AreaController : public AbstractController {
public:
    enum class State : int32_t { Init = 0, Walking = 1, Battle = 2, BattleEnd = 3 };

    // The names of the plant zones' season children, in season order.
    static constexpr std::string_view SeasonChildNames[4] = {"Spring", "Summer", "Autumn", "Winter"};

    std::string_view TypeName() const override { return "AreaController"; }

    // The scene's controller when it is an area controller, else null.
    static AreaController* Instance();

    // The set-up in its fixed order (see the source); it ends early when the UI root cannot be made.
    void Initialize() override;
    void addCharacterFinished(AnimalData* data) override;

    State CurrentState() const { return currentState; }
    AreaRoot* Root() const { return root.Get(); }
    engine::GameObject* DropItemsParent() const { return dropItemsParent.Get(); }
    // The drop's item object under the drops node; null when none was made.
    ZoneDropItem* AddDropItem(const std::shared_ptr<DropData::DropInfo>& info);
    // A scripted event's panel is open.
    bool IsEvent() const { return static_cast<bool>(eventPanel); }
    // Makes the event scene of the template "Event/" + evtName under the controller, once, and
    // records it as running; false when the template is missing.
    bool MakeEvent(const std::string& evtName, const std::shared_ptr<HumanData>& owner1,
                   const std::shared_ptr<HumanData>& owner2);
    // The running event scene ended: its panel goes and its outcome (panel keyword) or the
    // follow-up event next runs; nothing without an event panel.
    void EndEvent(ScheduleSystem::EventLabel oldEvent, const std::string& panel, const std::string& next,
                  const std::shared_ptr<HumanData>& hOwn1, const std::shared_ptr<HumanData>& hOwn2);
    // The last ended event.
    ScheduleSystem::EventLabel PrevEvent() const { return prevEvent; }
    // The dead player's line ends: the ending screens, then the title.
    void PlayerDeadEnding();
    // The season of today (Spring, Summer, Autumn or Winter).
    static GameDate::Season nowSeason();

    // Enters the state and runs its entry action.
    void changeState(State next);
    // The player's arena boost for the player's creature, 1 for any other.
    float GetPvpBoostValue(const AnimalData* /*ad*/) const
    {
        // pending: the arena state's boost value
        return 1.0f;
    }

    // Offers the player the house choice between the present home and the job's new house; false
    // when the house already is the player's home.
    bool SelectJobHousePanel(AreaName newJobHouse);
    // Calls the player to the dungeon his party's leader wants.
    void CallDungeonPC();

    // A speech balloon over the citizen through the HUD; nothing without the HUD's main panel.
    void AddSpeakMessage(uint32_t who, uint32_t talkId);
    // A guide panel through the root; null without a root.
    engine::GameObject* AddGuidePanel(uint32_t guideId, std::function<void()> closeDelegate);
    // Reloads the actor's model and runs the action once that is done; without an actor the action
    // runs at once.
    void WaitReload(Animal* actor, std::function<void()> action);
    // The institution change effect, asked before the achievement and quest panels; true when it
    // opened its screen.
    bool changeCompanyEffect();

    // Shows exactly the season's child of every plant zone when the season changed.
    void zonePlantDisplaySwitching();
    static void zonePlantDisplaySwitching(engine::GameObject& zone);

protected:
    void Start() override;
    void Update() override;
    void initializeField() override;

private:
    void startState();
    void stateProc();
    // The entry action of Init: door plate, arena flow or login bonus.
    void startInit();
    // Init's frame: music, then wait; then battle, or the save resume and Walking.
    void procInit();
    // The last save ended unfinished: resume it by its condition, then Walking.
    void resumeServerSave();
    void startWalking();
    void procBattle();
    // Every zone tag's objects get their zone component.
    void initializeZone();
    // The area's drops that no zone shows: fixed ones now, random ones once the player walks.
    void initializeDrops();
    // In an entrance hall: a player walking on his own goes on to his house, else the plate's panel.
    void startEntranceHall();
    void placeWaitingDrops();
    // The advert reward item's object, made before the tagged objects are gathered.
    void adsObject();

    // Neighbours that come with their own Parts.
    void pvpInitialize();
    void checkLoginBonus();
    void StartPointRequest();
    void startServerSave();
    void makeEventPicnic();
    void pvpArenaEndEventFinished();
    void pvpStartBattle();
    // Back from event mode: the field camera on with its light renewed, the screen may sleep.
    void endEventMode();

    State currentState = State::Init;
    engine::Ref<AreaRoot> root;
    engine::Ref<engine::GameObject> eventPanel;
    ScheduleSystem::EventLabel prevEvent = ScheduleSystem::EventLabel::Unknown;
    AreaName selectPcNewHouse = AreaName::unknown;
    engine::Ref<engine::GameObject> dropItemsParent;
    // Drops at random spots waiting for the player's actor; none when none wait.
    std::optional<DropData::DropList> waitDropList;
    GameDate::Season oldSeason = GameDate::Season::None;
};

} // namespace kingdom
