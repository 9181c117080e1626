// AreaController: the four states, the resume of an unfinished save and the placing of actors whose model has loaded.
#include "field/AreaController.h"

#include "battle/BattleMember.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "economy/ShopData.h"
#include "field/Animal.h"
#include "field/actors/PlayerNearCollider.h"
#include "field/cameras/AreaCamera.h"
#include "field/zones/ZoneDoorPlate.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/OfflineList.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/PlayerNamePlateCell.h"
#include "world/areas/AreaData.h"
#include "world/GamePoint.h"

namespace kingdom {

// Runs an area as a state machine: changeState stores a state and runs its entry step through
// startState, and Update runs that state's step through stateProc on each frame. Init holds until
// fades, pauses and saving are over, then gives way to Battle or Walking; Battle gives way to
// BattleEnd once it has a result. Apart from the states, addCharacterFinished takes an actor whose
// model has loaded and ties it to the area's point, HUD, camera and battle.
void AreaController::Start() { changeState(State::Init); }

void AreaController::Update()
{
    stateProc();
    zonePlantDisplaySwitching();
}

// The state is stored before its entry step runs, because startState switches on currentState. The
// old state is not compared, so passing the current state again repeats its entry step.
void AreaController::changeState(State next)
{
    currentState = next;
    startState();
}

void AreaController::startState()
{
    switch (currentState) {
    case State::Init:
        startInit();
        break;
    case State::Walking:
        startWalking();
        break;
    case State::Battle:
        startBattle();
        break;
    case State::BattleEnd:
        startBattleEnd();
        break;
    }
}

void AreaController::stateProc()
{
    switch (currentState) {
    case State::Init:
        procInit();
        break;
    case State::Walking:
        playAreaBGM();
        // Only Walking passes the frame time to worldProc, so time spent waiting in Init is not
        // handed on to it.
        worldProc(engine::Time::DeltaTime());
        placeWaitingDrops();
        break;
    case State::Battle:
        procBattle();
        break;
    case State::BattleEnd:
        if (IsPvpArea()) {
            playAreaBGM();
        }
        break;
    }
}

void AreaController::startEntranceHall()
{
    ZoneDoorPlate* plate = nullptr;
    for (engine::GameObject* object : GetFieldObjects(WorldData::Tag::RoomList).value_or(std::vector<engine::GameObject*>{})) {
        // The assignment clears plate again on a miss, so after the loop it is null unless the
        // last object looked at has a door plate.
        if ((plate = object->GetComponent<ZoneDoorPlate>()) != nullptr) {
            break;
        }
    }
    if (!plate) {
        return;
    }
    HumanData* player = playerData();
    if (player && !player->IsManual()) {
        AreaName target = player->GoalArea();
        // A player sent to talk whose goal is this hall has no house to enter yet, so one of the
        // plate's houses is drawn at random.
        if (player->TalkYou() && target == CurrentArea()) {
            target = plate->GetRandomTargetHouses();
        }
        if (plate->IsContainTargetHouses(target)) {
            player->ChangeCurrentArea(target, true);
            return;
        }
        // The goal lies behind another door, so the action is dropped and the player is treated
        // below like one who came by hand.
        player->ResetAction();
    }
    // The household of a hall's one house goes on into it: nobody walks in a hall, and that house's
    // panel (its residents) has no way in, so it would keep him outside his own door. A court's list
    // lets its households in by their rows.
    const std::optional<std::vector<AreaName>>& houses = plate->TargetHouses();
    if (player && houses && houses->size() == 1 && houses->front() == player->HomeArea()) {
        player->ChangeCurrentArea(player->HomeArea(), true);
        return;
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddDoorPlatePanel(plate);
    }
}

void AreaController::startInit()
{
    // Cleared on each entry, so that only a login bonus seen during this stay in Init can hold it.
    initHeldByLoginBonus = false;
    // The hall and pvp branches return early, so neither the login bonus check nor the clearing of
    // fatigue runs for them.
    if (AreaData::IsEntranceArea(CurrentArea())) {
        startEntranceHall();
        return;
    }
    if (IsPvpArea()) {
        pvpInitialize();
        return;
    }
    checkLoginBonus();
    if (IsFomosArea()) {
        if (HumanData* player = playerData()) {
            player->ClearFatigue();
        }
    }
}

void AreaController::procInit()
{
    // Played before the waits below, so the music does not depend on the fade or the pause ending.
    playAreaBGM();
    const GameSystem* gs = GameSystem::Instance();
    // Once true the flag stays true for this stay in Init. If the bonus closes while 3 citizens
    // are still delayed, the check below goes on waiting until the count is 0.
    initHeldByLoginBonus = initHeldByLoginBonus || WorldData::IsLoginBonus();
    // Each return leaves the state at Init, and the next frame tries again. A pvp area stops here
    // each time and so gets neither to Battle nor to Walking from this method.
    if ((gs && gs->IsNowFade()) || WorldData::IsPauseWorld() || IsPvpArea()) {
        return;
    }
    // The clock waits for the citizens whose drawing the login bonus held back: the first steps
    // would send the ones not yet standing in the area on their way, their actors half made.
    if (initHeldByLoginBonus && WorldData::ListDelayViewCount() > 0) {
        return;
    }
    // Tested before the saving check: a waiting battle starts even while a save runs, and the
    // unfinished save is not resumed on that path.
    if (currentBattleData) {
        changeState(State::Battle);
        return;
    }
    if (gs && gs->IsNowSaving()) {
        return;
    }
    // Runs once per passage through Init, since the state changes right after it.
    resumeServerSave();
    changeState(State::Walking);
}

void AreaController::resumeServerSave()
{
    switch (GameSystem::GetServerSaveCondition()) {
    case ServerSaveCondition::AddPointStart:
        StartPointRequest();
        break;
    case ServerSaveCondition::ServerSaving:
        startServerSave();
        break;
    case ServerSaveCondition::LocalSaving:
        // The payments the interrupted save did not keep are made again first.
        OfflineList::RecoverCaravanPay();
        ShopData::RecoverSaveAmber();
        startServerSave();
        break;
    default:
        break;
    }
}

void AreaController::startWalking()
{
    // A fishing master is told when the fish bite where he arrives, unless a date of another
    // kind, or one bound elsewhere, brought him here.
    const HumanData* player = playerData();
    if (!player || !player->IsFishMaster()) {
        return;
    }
    const AreaName here = CurrentArea();
    // With a fishing date bound for area_port2, arriving in area_port1 gives false; without a date
    // the goal is not looked at.
    const bool free = !player->IsDate() || (player->DateMode() == HumanData::DateType::DateFishing && player->GoalArea() == here);
    if (free && AreaData::IsFishingSpot(here) && root) {
        root->ShowMicroAlert(SystemTextExt::Text(SystemText::FishMasterMessage));
    }
}

void AreaController::procBattle()
{
    // An open panel means the battle is still shown, so it is neither started again nor ended,
    // whatever its result.
    if (isExistBattlePanel()) {
        return;
    }
    if (!currentBattleData || currentBattleData->CurrentResult() == BattleData::Result::None) {
        startBattle(); // not started yet
        return;
    }
    changeState(State::BattleEnd);
}

void AreaController::addCharacterFinished(AnimalData* data)
{
    AbstractController::addCharacterFinished(data);
    if (data == nullptr || data->ViewObject() == nullptr) {
        return;
    }
    // The creature can move on while its model loads. Its view is then erased before it gets a
    // point, a name plate or the camera.
    if (data->NowArea() != CurrentArea()) {
        EraseAnimalView(data, true);
        return;
    }
    Animal* actor = data->ViewObject();
    const std::shared_ptr<GamePoint> point = data->InitializeCurrentPoint(CurrentArea());
    engine::Transform& transform = actor->GetTransform();
    transform.SetPosition(point ? point->Point() : engine::Vector3());
    transform.SetEulerAngles(point ? point->Angle() : engine::Vector3());
    if (data->IsPlayer()) {
        if (PlayerNamePlateCell* plate = root ? root->PlayerNamePlate() : nullptr) {
            plate->GetGameObject().SetActive(true);
            plate->Initialize(data);
        }
        if (AreaCamera* camera = areaCamera.Get()) {
            const GameSystem* gs = GameSystem::Instance();
            camera->SetTarget(&actor->GetGameObject(), gs && gs->IsEventWarpPlayerFlag());
        }
        if (engine::GameObject* sensor = ResourceLoad::Etc("PlayerNearCollider")) {
            PlayerNearCollider* near = sensor->GetComponent<PlayerNearCollider>();
            if (!near) {
                near = sensor->AddComponent<PlayerNearCollider>();
            }
            near->Initialize();
        }
        if (!WorldData::IsWarpEvent()) {
            if (TutorialData* tutorial = WorldData::TutorialInfo().get()) {
                tutorial->EnterArea(data->GetHuman());
            }
        }
    } else {
        if (AreaMainPanel* hud = root ? root->MainPanel() : nullptr) {
            hud->AddNamePlateCell(data);
        }
    }
    // The member is set before the state change below, so the actor enters its state with it. The
    // actor gets a bare pointer, and this local shared_ptr does not outlive the block.
    if (currentBattleData) {
        const std::shared_ptr<BattleMember> fighter = currentBattleData->FindMember(data->AnimalId());
        actor->SetBattleMember(fighter.get());
    }
    // The creature's own battle flag comes first, so a fighter enters Battle in a pvp area too;
    // None is for those there who are not fighting.
    if (data->IsBattle()) {
        actor->changeState(Animal::State::Battle);
    } else if (IsPvpArea()) {
        actor->changeState(Animal::State::None);
    } else {
        actor->changeState(Animal::State::Area);
    }
}

} // namespace kingdom
