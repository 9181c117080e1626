// DungeonController: the state machine, entering the dungeon, the party's view slots, walking step by step, automatic exploration and leaving.
#include "field/DungeonController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/BattleData.h"
#include "battle/DungeonData.h"
#include "battle/DungeonTrapAnalyze.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "core/util/BehaviourExtensions.h"
#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "field/DungeonScreen.h"
#include "field/cameras/AreaCamera.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/controls/Vibration.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Mode = LocalSaveData::AnimationMode;

// Callers here want the enum, while the public accessor hands out a plain int32_t, so the cast
// back is kept in one place.
Mode animationMode() { return static_cast<Mode>(DungeonController::exploreAnimationMode()); }

bool tutorialOpened(TutorialData::ID id) { return DungeonController::offerTutorial(static_cast<int32_t>(id)); }

// The battle location names of the ally slots; the Imu has its own marker.
constexpr std::array<std::string_view, 3> allyMarkers{"AllyCenter", "AllyLeft", "AllyRight"};

} // namespace

// Without a GameSystem or its local save data the answer is Normal, so callers can use the result
// without a check of their own.
int32_t DungeonController::exploreAnimationMode()
{
    GameSystem* gs = GameSystem::Instance();
    // Mixing the shared_ptr with nullptr in the conditional gives a temporary shared_ptr, and
    // binding it to the const reference keeps it alive until the function returns.
    const std::shared_ptr<LocalSaveData>& local = gs ? gs->SaveDataInfo() : nullptr;
    return static_cast<int32_t>(local ? local->ExploreAnimationMode() : Mode::Normal);
}

int32_t DungeonController::autoExploreVibration()
{
    GameSystem* gs = GameSystem::Instance();
    const std::shared_ptr<LocalSaveData>& local = gs ? gs->SaveDataInfo() : nullptr;
    return static_cast<int32_t>(local ? local->AutoExploreVibration() : LocalSaveData::AutoExploreVibrationMode::AllMember);
}

bool DungeonController::autoExploreFinished()
{
    GameSystem* gs = GameSystem::Instance();
    return gs && gs->AutoExploreFinish();
}

void DungeonController::setAutoExploreFinish(bool value)
{
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->SetAutoExploreFinish(value);
    }
}

// The id travels as int32_t and is cast back to TutorialData::ID here. Callers read true as "a
// panel was opened" and hold back further tutorials. Without tutorial data the answer is false.
bool DungeonController::offerTutorial(int32_t id)
{
    const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo();
    return tutorial && tutorial->Panel(WorldData::PlayerData(), static_cast<TutorialData::ID>(id), nullptr, true);
}

DungeonController::DungeonController() = default;
DungeonController::~DungeonController() = default;

// The dynamic_cast gives null when the current controller is of another type, so the result needs
// a check outside dungeon code.
DungeonController* DungeonController::Instance() { return dynamic_cast<DungeonController*>(GetInstance()); }

bool DungeonController::HandleMessage(std::string_view name, const std::any& argument)
{
    using Self = DungeonController;
    // Built once, on the first call, and shared by all instances. That works because each handler
    // gets its controller as a parameter and captures nothing.
    static const engine::MessageTable<Self> table{
        {"battleGetRewardOKButtonClick", [](Self& c, const std::any&) { c.battleGetRewardOKButtonClick(); }},
        {"bossConfirmBackButtonClick", [](Self& c, const std::any&) { c.bossConfirmBackButtonClick(); }},
        {"bossConfirmMoveOnButtonClick", [](Self& c, const std::any&) { c.bossConfirmMoveOnButtonClick(); }},
        {"rewindConfirmNoButtonClick", [](Self& c, const std::any&) { c.rewindConfirmNoButtonClick(); }},
        {"rewindConfirmShopButtonClick", [](Self& c, const std::any&) { c.rewindConfirmShopButtonClick(); }},
        {"useRewindItemButtonClick", [](Self& c, const std::any&) { c.useRewindItemButtonClick(); }},
        {"rewindWarningNoButtonClick", [](Self& c, const std::any&) { c.rewindWarningNoButtonClick(); }},
        {"rewindWarningYesButtonClick", [](Self& c, const std::any&) { c.rewindWarningYesButtonClick(); }},
        {"cannotExploreExitButtonClick", [](Self& c, const std::any&) { c.cannotExploreExitButtonClick(); }},
    };
    // The base class is asked only when the table did not handle the name, so an entry here takes
    // precedence over a base handler of the same name.
    return table.Dispatch(*this, name, argument) || AbstractController::HandleMessage(name, argument);
}

// ---- Reading ----

kingdom::DungeonData* DungeonController::DungeonData() const
{
    // The bound party wins. Until StartDungeon has bound one, the party is looked up by the
    // player's ManId instead, so this also answers during Init and MakeParty. Null is a normal
    // result and callers test for it.
    if (partyData) {
        return partyData->Data();
    }
    const HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    if (!player || !parties) {
        return nullptr;
    }
    const std::shared_ptr<PartyData> party = parties->Find(player->ManId());
    return party ? party->Data() : nullptr;
}

std::array<const DungeonController::PartyMember*, 4> DungeonController::PartyMembers() const
{
    // The index is the slot number, and an empty slot stays null, so the array is not packed.
    std::array<const PartyMember*, 4> slots{};
    for (int32_t i = 0; i < 4; ++i) {
        slots[static_cast<size_t>(i)] = GetMember(i);
    }
    return slots;
}

const DungeonController::PartyMember* DungeonController::GetMember(int32_t offset) const { return memberAt(offset); }

// Slots store ids, not pointers, and the member is looked up in partyData on each call, so nothing
// has to be refreshed when the party changes. An offset outside 0 to 3, an unbound party or the id
// 0, which marks an empty slot, gives null.
DungeonController::PartyMember* DungeonController::memberAt(int32_t offset) const
{
    if (offset < 0 || offset > 3 || !partyData) {
        return nullptr;
    }
    const uint32_t id = memberIds[static_cast<size_t>(offset)];
    return id == 0 ? nullptr : partyData->FindMember(id);
}

// Gives the player only while the player is also the leader. When somebody else leads, the result
// is null even though the player may hold a slot.
const DungeonController::PartyMember* DungeonController::Player() const
{
    const PartyMember* leader = Leader();
    return leader && leader->IsPlayer() ? leader : nullptr;
}

// Follows slot, member, animal and view object, and gives null at the first missing link. A member
// may well have data but no view yet, because views are added separately by AddCharacter.
Animal* DungeonController::actorOf(int32_t offset) const
{
    const PartyMember* pm = GetMember(offset);
    const std::shared_ptr<AnimalData> ad = pm ? pm->GetAnimal() : nullptr;
    return ad ? ad->ViewObject() : nullptr;
}

// Takes a pointer to a member function so that startState can pick the animation. Nothing happens
// while MemberOffset4 is empty or has no view.
void DungeonController::imuAnimation(void (Animal::*animation)())
{
    if (Animal* imu = actorOf(MemberOffset4)) {
        (imu->*animation)();
    }
}

const MasterDungeonLottery* DungeonController::NextStageLotteryResult() const
{
    const kingdom::DungeonData* dd = DungeonData();
    return dd && partyData ? dd->GetNextStageLotteryResult(partyData.get()) : nullptr;
}

const DungeonController::PartyMember* DungeonController::findMember(uint32_t animalId) const
{
    for (int32_t i = 0; i < 4; ++i) {
        // Empty slots hold 0, so a search for 0 is refused instead of matching the first empty
        // slot.
        if (memberIds[static_cast<size_t>(i)] == animalId && animalId != 0) {
            return GetMember(i);
        }
    }
    return nullptr;
}

// Slots 0 to 2 share their numbers with the ally locations. Slot 3 and anything out of range map
// to Limit, which callers must treat as "no ally location".
int32_t DungeonController::offsetToAllyLocation(int32_t offset)
{
    return offset >= 0 && offset <= 2 ? offset : static_cast<int32_t>(BattleData::Location::Limit);
}

// Looks only at direct children of the marker parent and needs the exact name. The parent is set
// in initializeField, so before that every lookup gives null.
engine::GameObject* DungeonController::getMarker(std::string_view name) const
{
    engine::GameObject* parent = markerParent.Get();
    if (!parent) {
        return nullptr;
    }
    for (engine::GameObject* child : parent->Children()) {
        if (child->Name() == name) {
            return child;
        }
    }
    return nullptr;
}

bool DungeonController::isLoadingPartyMembers() const
{
    for (int32_t i = 0; i < 4; ++i) {
        const PartyMember* pm = GetMember(i);
        const std::shared_ptr<AnimalData> ad = pm ? pm->GetAnimal() : nullptr;
        // A slot without animal data is skipped, as there is nothing to load for it. With no party
        // bound the answer is therefore false, not true.
        if (!ad) {
            continue;
        }
        Animal* actor = ad->ViewObject();
        // Data without a view object also counts as loading, which covers the time between binding
        // the party and the arrival of its actors.
        if (!actor || !actor->IsLoadedModel()) {
            return true;
        }
    }
    return false;
}

// Input is held back until the party's models have loaded, no guide or alert is up and the main
// panel exists.
bool DungeonController::IsEnableButton() const
{
    return !isLoadingPartyMembers() && !WorldData::IsGuideView() && !WorldData::IsAlert() && root &&
           root->HasMainPanel();
}

// ---- Scene set-up ----

void DungeonController::Initialize()
{
    AbstractController::Initialize();
    setAutoExploreFinish(false);
    engine::GameObject* uiRoot = createUIRoot();
    if (!uiRoot) {
        return;
    }
    DungeonRoot* dungeonRoot = uiRoot->AddComponent<DungeonRoot>();
    dungeonRoot->SetDungeon(this);
    SetScreen(dungeonRoot);
    if (root) {
        root->SetMainCamera(areaCamera ? areaCamera->GetGameObject().GetComponent<engine::Camera>() : nullptr);
    }
    if (areaCamera) {
        if (engine::GameObject* center = getMarker("AllyCenter")) {
            areaCamera->SetTarget(center, false);
        }
    }
    HumanData* player = playerData();
    // When the player is not the dungeon leader, the leader decides the warp below. If none is
    // found, the player stays in that role.
    HumanData* leader = player;
    if (player && !player->IsDungeonLeader()) {
        if (const std::shared_ptr<HumanData> found = player->DungeonLeader()) {
            leader = found.get();
        }
    }
    // The warp needs a leader who is alive, in no event or critical condition, and who wants
    // exactly this area. Someone heading for another dungeon is left where they are.
    if (leader && leader->IsLiving() && !leader->DeadPlayer() && !leader->IsEvent() && !leader->IsCriticalCondition() &&
        leader->WantDungeon() == static_cast<uint16_t>(CurrentArea())) {
        leader->WarpTogetherDungeon();
    }
    dungeonTrapAnalyze = uiRoot->AddComponent<DungeonTrapAnalyze>();
    if (const MasterDungeon* dungeon = Master::GetDungeonRecord(CurrentArea())) {
        dungeonTrapAnalyze->Set(dungeon->Id());
    }
    // Runs the exit and entry steps by hand without assigning currentState. The argument of
    // startState is the previous state, while the case it runs is chosen by currentState.
    endState(States::Init);
    startState(States::Init);
}

void DungeonController::initializeField()
{
    AbstractController::initializeField();
    engine::GameObject* fieldObject = field.Get();
    if (!fieldObject) {
        return;
    }
    // The field is moved to the player's point before the children are read, so the marker
    // positions that createPartyMembers copies later already include this offset.
    if (HumanData* player = playerData(); player && player->NowPoint()) {
        fieldObject->GetTransform().SetPosition(player->NowPoint()->Point());
    }
    for (engine::GameObject* child : fieldObject->Children()) {
        if (child->Name() == "Markers") {
            markerParent = child;
        }
        // Any child with "stage" in its name becomes a floor tile, in child order. startWalk
        // relies on that order: it takes the front entry as the rearmost tile and moves it to the
        // far end.
        if (child->Name().find("stage") != std::string::npos) {
            backGrounds.emplace_back(child);
        }
    }
}

void DungeonController::addCharacterFinished(AnimalData* data)
{
    AbstractController::addCharacterFinished(data);
    Animal* actor = data ? data->ViewObject() : nullptr;
    if (!actor) {
        return;
    }
    // NowPoint is the source of the placement. createPartyMembers writes the marker position into
    // it before calling AddCharacter, and here it reaches the actor.
    if (const std::shared_ptr<GamePoint>& at = data->NowPoint()) {
        actor->GetGameObject().GetTransform().SetPosition(at->Point());
        actor->GetGameObject().GetTransform().SetEulerAngles(at->Angle());
    }
    // Only actors that hold a party slot get the wounded pose. Others find no member and skip this
    // block.
    if (const PartyMember* pm = findMember(data->AnimalId())) {
        actor->SetWoundedAnimation(pm->NowHPPersentF());
        if (pm->IsPlayer() && pm->IsEmptyHP()) {
            actor->DieAnimation(false, false);
        }
    }
    if (data->IsBattle()) {
        actor->changeState(Animal::State::Battle);
    } else {
        actor->ChangeDungeonState();
    }
}

// ---- State machine ----

void DungeonController::ChangeState(States state)
{
    // Requests to walk should come through here, since changeState does no cancel check. When the
    // check reports a cancel, it has already entered Idle and tried to show the alert, and Idle
    // then replaces the requested state.
    if (state == States::Walking && checkAutoExploreCancel()) {
        state = States::Idle;
    }
    changeState(state);
}

void DungeonController::changeState(States state)
{
    // The order matters: endState must still see the old currentState, and startState the new one.
    // Going from Walking to Trap, endState runs with currentState Walking and next Trap, then
    // startState runs with currentState Trap and prev Walking.
    endState(state);
    const States old = currentState;
    currentState = state;
    startState(old);
}

void DungeonController::changeIdleOrWalking()
{
    // Walking goes through ChangeState so that the cancel check runs before automatic exploration
    // carries on. Idle needs no such check.
    if (GameSystem::IsAutoExplore()) {
        ChangeState(States::Walking);
    } else {
        changeState(States::Idle);
    }
}

void DungeonController::endState(States next)
{
    // Cleared on each transition, so a cancel request made during one walk does not stop a later
    // one.
    isCancelWalk = false;
    // Trap, Heal and Treasure interrupt a walk only briefly, so the auto-explore display stays on
    // for them. Any other next state hides it, and entering Walking shows it again.
    if (currentState == States::Walking && GameSystem::IsAutoExplore() && next != States::Trap && next != States::Heal &&
        next != States::Treasure && root) {
        root->HideAutoExploreObject();
    }
    if (currentState == States::Idle && root) {
        root->TapIconEnabled(false);
    }
    const Mode mode = animationMode();
    // These four states are the ones that may run at double speed, so leaving them puts the time
    // scale back to 1. Without this, Idle or a battle after a fast walk would keep running at 2.
    if ((mode == Mode::High || mode == Mode::Skip) &&
        (currentState == States::Walking || currentState == States::Trap || currentState == States::Heal ||
         currentState == States::Treasure)) {
        engine::Time::SetTimeScale(1.0f);
    }
}

void DungeonController::startState(States prev)
{
    if (currentState != States::Walking) {
        GameSystem::SetSleepEnabled(true);
    }
    switch (currentState) {
    case States::Init:
        checkLoginBonus();
        break;
    case States::MakeParty: {
        // The callback runs a second later, when the controller may be gone, so it holds a Ref and
        // asks it again instead of using this. The UI root is also looked up at that time.
        engine::Ref<DungeonController> self(this);
        BehaviourExtensions::WaitFewSecondsAndRun(this, 1.0f, [self] {
            DungeonController* c = self.Get();
            AbstractRoot* ui = AbstractRoot::Find();
            if (!c || !ui) {
                return;
            }
            // A normal dungeon goes straight to its party panel. An event dungeon shows the portal
            // first, and its party panel follows only when the portal is closed without quitting.
            if (!IsEventDungeon()) {
                ui->AddDungeonPartyPanel();
                return;
            }
            // A portal that cannot open counts as given up, so the player is not left in the entrance.
            engine::GameObject* portal = ui->AddLimitedEventPortalPanel(kingdom::DungeonData::LimitedEvent(), [self](bool isQuit) {
                DungeonController* again = self.Get();
                if (!again) {
                    return;
                }
                if (isQuit) {
                    again->ReturnEntranceArea(true);
                } else if (AbstractRoot* r = AbstractRoot::Find()) {
                    r->AddLimitedEventDungeonPartyPanel();
                }
            });
            if (!portal) {
                c->ReturnEntranceArea(true);
            }
        });
        break;
    }
    case States::Wait:
        break;
    case States::Idle: {
        currentTrap = nullptr;
        isHitTrap = false;
        autoExploreCancelMessage.clear();
        openMainPanel();
        if (root) {
            root->TapIconEnabled(true);
        }
        // This break skips the rest of the entry, the tutorials as well as the event check further
        // down.
        if (prev == States::StageClear || WorldData::IsGuideView()) {
            break;
        }
        // At most one tutorial is offered per entry. Each one that opens ends the case, so two
        // panels do not pile up.
        if (tutorialOpened(TutorialData::ID::BegExplore)) {
            break;
        }
        bool opened = false;
        for (int32_t i = 0; i < 4 && !opened; ++i) {
            const PartyMember* pm = GetMember(i);
            // Picks humans who are still standing with no more than a third of their HP, in whole
            // numbers. With MaxHP 100, 33 HP gives 99 and qualifies, while 34 gives 102 and does
            // not.
            if (!pm || !pm->IsHuman() || pm->NowHP() < 1 || 3 * pm->NowHP() > pm->MaxHP()) {
                continue;
            }
            // The player's own low HP leads to RecoverHP. For another human, RecoverTeam is
            // offered only when the party belongs to the player.
            if (pm->IsPlayer()) {
                opened = tutorialOpened(TutorialData::ID::RecoverHP);
            } else if (partyData && partyData->IsPlayersParty()) {
                opened = tutorialOpened(TutorialData::ID::RecoverTeam);
            }
        }
        if (opened) {
            break;
        }
        kingdom::DungeonData* dd = DungeonData();
        // The event is checked only when the dungeon is entered or resumed, not on each return to
        // Idle. After MakeParty the event id is saved before the comparison below.
        if (partyData && dd && (prev == States::Init || prev == States::MakeParty)) {
            if (prev == States::MakeParty) {
                updateSaveEventId();
            }
            if (dd->IsEventDungeon()) {
                const MasterLimitedEvent* ev = kingdom::DungeonData::LimitedEvent();
                const uint32_t stored = WorldData::EventDungeonId5488();
                // The expedition ends unless the stored id matches the running event. Stored 12
                // with event 12 goes on. If the event has gone, its side counts as 0, so 12 no
                // longer matches and DeadEnd is called.
                if (stored == 0 || stored != (ev ? ev->EventId() : 0)) {
                    DeadEnd();
                }
            }
        }
        break;
    }
    case States::Walking:
        currentTrap = nullptr;
        isHitTrap = false;
        openMainPanel();
        if (GameSystem::IsAutoExplore() && root) {
            root->ShowAutoExploreObject();
        }
        startWalk();
        break;
    case States::Battle:
        closeMainPanel();
        startBattle();
        tutorialOpened(TutorialData::ID::Battle1st);
        break;
    case States::BattleEnd:
        startBattleEnd();
        break;
    case States::Dead:
        closeMainPanel();
        break;
    case States::Trap:
    case States::Heal:
    case States::Treasure: {
        const Mode mode = animationMode();
        // Skip has no walking animation to speed up, but it still plays these scenes, so here it
        // shares the double speed of High. endState resets the scale.
        engine::Time::SetTimeScale(mode == Mode::High || mode == Mode::Skip ? 2.0f : 1.0f);
        if (currentState == States::Trap) {
            imuAnimation(&Animal::SurprisedAnimation);
        } else if (currentState == States::Treasure) {
            imuAnimation(&Animal::HappyAnimation);
        }
        break;
    }
    case States::StageClear:
        startStageClear();
        break;
    }
}

void DungeonController::Update() { stateProc(); }

void DungeonController::stateProc()
{
    // The battle is polled: once no battle panel exists, the state moves on, so startBattle has to
    // have its panel up before the next Update. The early return also keeps playAreaBGM from
    // running during a battle.
    if (currentState == States::Battle) {
        if (!isExistBattlePanel()) {
            changeState(States::BattleEnd);
        }
        return;
    }
    playAreaBGM();
    switch (currentState) {
    case States::Init: {
        // While the world is paused Init simply waits, and the next Update tries again.
        if (WorldData::IsPauseWorld()) {
            return;
        }
        const HumanData* player = playerData();
        const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
        const std::shared_ptr<PartyData> party = player && parties ? parties->Find(player->ManId()) : nullptr;
        if (party) {
            for (const PartyMember* pm : party->ActiveMember()) {
                if (!pm->IsDungeon()) {
                    party->DeadEnd(pm->Who());
                }
            }
            // An unfinished party is taken up again, and the return skips the reset to MakeParty
            // below.
            if (!party->IsFinished()) {
                autoFlagInit = GameSystem::IsAutoExplore();
                StartDungeon(party);
                return;
            }
            // Reached when a party was found but is already finished. It is cleaned away before a
            // new one can be formed.
            parties->CleanPartys();
        }
        autoFlagInit = false;
        GameSystem::SetDisableAutoExplore();
        GameSystem::SetSleepEnabled(true);
        setAutoExploreFinish(false);
        changeState(States::MakeParty);
        break;
    }
    case States::Idle:
        if (!WorldData::IsPauseShop() && autoFlagInit && IsEnableButton()) {
            autoFlagInit = false;
            StartAutoExplore();
        }
        break;
    case States::Walking:
        walkStep();
        break;
    case States::Trap:
    case States::Heal:
        trapProc();
        break;
    case States::Treasure:
        treasureProc();
        break;
    default:
        break;
    }
}

// ---- Binding the party ----

void DungeonController::StartDungeon(const std::shared_ptr<PartyData>& pd)
{
    // Binds once. While a party is set, further calls do nothing, and a null party is ignored.
    if (partyData || !pd) {
        return;
    }
    partyData = pd;
    if (const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys()) {
        for (const PartyMember* pm : pd->ActiveMember()) {
            const uint32_t who = pm->Who();
            for (const std::shared_ptr<PartyData>& other : parties->FindAll(who)) {
                // Ends a member's part in parties of other areas, so nobody explores two dungeons
                // at once. This party and others in the same area are left alone.
                if (other != pd && other->DungeonArea() != CurrentArea()) {
                    other->DeadEnd(who);
                }
            }
        }
    }
    // The slots must be filled before the state changes below, because entering Idle reads them
    // through GetMember for the HP tutorials.
    createPartyMembers();
    if (root) {
        root->AddMainPanel();
        if (const kingdom::DungeonData* dd = DungeonData()) {
            root->SetTitleLabelText(dd->StageName());
        }
    }
    updateStepGauge(false);
    kingdom::DungeonData* dd = DungeonData();
    const PartyMember* player = Player();
    // The first match decides where the party continues. A battle found by ScanBattleData comes
    // before the check for empty HP, that before the end of the stage, and Idle is what remains.
    if (ScanBattleData()) {
        changeState(States::Battle);
    } else if (player && player->IsEmptyHP()) {
        changeState(States::Dead);
        startDead();
    } else if (dd && dd->IsStepMax()) {
        // At the last step a waiting boss keeps the party in Idle with the appearance effect
        // started on top. Without one the stage counts as cleared.
        if (dd->NextEvent() == kingdom::DungeonData::Event::Boss) {
            changeState(States::Idle);
            startBossAppearEffect();
        } else {
            changeState(States::StageClear);
        }
    } else {
        changeState(States::Idle);
    }
}

void DungeonController::createPartyMembers()
{
    memberIds = {};
    if (!partyData) {
        return;
    }
    // The player takes MemberOffset1, a non-human MemberOffset4, and there is room for two more
    // humans in between. Ids 5 (player), 8 and 9 (humans) and 3 (not human) land in MemberOffset1
    // to MemberOffset4 in that order, whatever order the list has.
    for (const PartyMember* pm : partyData->ActiveMember()) {
        int32_t slot = -1;
        if (pm->IsPlayer()) {
            slot = MemberOffset1;
        } else if (!pm->IsHuman()) {
            slot = MemberOffset4;
        } else if (memberIds[MemberOffset2] == 0) {
            slot = MemberOffset2;
        } else {
            slot = MemberOffset3;
        }
        memberIds[static_cast<size_t>(slot)] = pm->Who();
    }
    for (int32_t i = 0; i < 4; ++i) {
        const PartyMember* pm = GetMember(i);
        const std::shared_ptr<AnimalData> ad = pm ? pm->GetAnimal() : nullptr;
        if (!ad) {
            continue;
        }
        std::string_view markerName = "Imu";
        if (pm->IsHuman()) {
            markerName = i < 3 ? allyMarkers[static_cast<size_t>(i)] : std::string_view("Limit");
        }
        // The marker is written to the data, not to an actor, which may not exist yet. This has to
        // come before AddCharacter, as addCharacterFinished places the actor from NowPoint.
        if (engine::GameObject* marker = getMarker(markerName); marker && ad->NowPoint()) {
            ad->NowPoint()->SetPoint(marker->GetTransform().Position());
            ad->NowPoint()->SetAngle(marker->GetTransform().EulerAngles());
        }
        // A member who already has a view is not added a second time.
        if (!ad->ViewObject()) {
            AddCharacter(ad.get());
        }
    }
}

void DungeonController::updateDeadEnd()
{
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    for (int32_t i = 0; i < 4 && parties; ++i) {
        const PartyMember* pm = GetMember(i);
        if (pm && pm->IsActive() && pm->IsEmptyHP()) {
            parties->DeadEnd(pm->Who());
        }
    }
    // Has to come last: it frees the slots of members who are no longer active, which the DeadEnd
    // calls above decide.
    UpdatePartyMembers();
}

void DungeonController::UpdatePartyMembers()
{
    // Starts at 1, so the first slot is kept even when its member is no longer active. Slots that
    // are empty or hold an active member are passed over.
    for (int32_t i = 1; i < 4; ++i) {
        const PartyMember* pm = GetMember(i);
        if (memberIds[static_cast<size_t>(i)] == 0 || (pm && pm->IsActive())) {
            continue;
        }
        const std::shared_ptr<AnimalData> ad = pm ? pm->GetAnimal() : nullptr;
        if (ad && ad->ViewObject()) {
            EraseAnimalView(ad.get(), true);
        }
        // From here on memberAt gives null for this slot, so the view is erased first.
        memberIds[static_cast<size_t>(i)] = 0;
    }
}

void DungeonController::updateSaveEventId()
{
    // The clean-up comes before the write, so it cannot remove the id stored below. Outside a
    // running event nothing new is written, but Save still runs.
    WorldData::CleanDungeonId5591(false);
    const kingdom::DungeonData* dd = DungeonData();
    if (dd && dd->IsEventDungeon() && dd->IsHoldingPeriod()) {
        if (const MasterLimitedEvent* ev = kingdom::DungeonData::LimitedEvent()) {
            engine::PlayerPrefs::SetString(std::string(WorldData::KeySaveDungeonId), std::to_string(ev->EventId()));
        }
    }
    engine::PlayerPrefs::Save();
}

void DungeonController::openMainPanel()
{
    if (!root) {
        return;
    }
    // Status and boosts are redrawn on each opening, since HP may have changed while the panel was
    // hidden.
    root->ShowMainPanel();
    root->InitializeStatusDrawer();
    root->UpdateBoostDrawers();
}

void DungeonController::closeMainPanel()
{
    if (root) {
        root->HideMainPanel();
    }
}

void DungeonController::updateStepGauge(bool isAnimation)
{
    const kingdom::DungeonData* dd = DungeonData();
    if (root && dd) {
        root->SetStepGauge(dd->Step(), dd->StepMax(), isAnimation);
    }
}

void DungeonController::save()
{
    // The parties are marked as changed before the save. endWalk also sets this mark on each step,
    // but writes the save only when the walk stops or the stage is cleared.
    if (const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys()) {
        parties->SetIsChanged(true);
    }
    WorldData::SaveDungeon();
}

// ---- Walking ----

void DungeonController::startWalk()
{
    setAutoExploreFinish(false);
    const Mode mode = animationMode();
    // Skip moves no tiles and plays no animation. walkStep sees the same mode and ends the step on
    // the next Update.
    if (mode == Mode::Skip) {
        return;
    }
    engine::Time::SetTimeScale(mode == Mode::High ? 2.0f : 1.0f);
    // Tiles that no longer exist are dropped first, because front() is used without a check below
    // and the tile count sets the distance of the jump.
    backGrounds.erase(std::remove_if(backGrounds.begin(), backGrounds.end(),
                                     [](const engine::Ref<engine::GameObject>& g) { return !g.Get(); }),
                      backGrounds.end());
    if (backGrounds.empty()) {
        return;
    }
    engine::GameObject* tile = backGrounds.front().Get();
    engine::MeshFilter* filter = tile->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        // The mesh may sit on the tile itself or on a child named "base". If neither has one, no
        // distance is set and walkStep ends the step as soon as walkLength is 0.
        engine::GameObject* base = tile->FindChildByName("base");
        filter = base ? base->GetComponent<engine::MeshFilter>() : nullptr;
    }
    if (!filter || !filter->SharedMesh()) {
        return;
    }
    // Extents are half the size, so 2 * e is one tile length. With e = 5 and three tiles at 0, 10
    // and 20, the front tile moves 30 ahead to 30, right behind the last one, and the party then
    // walks 10.
    const float e = filter->SharedMesh()->Bounds.Extents().z;
    tile->GetTransform().Translate({0, 0, 2 * e * static_cast<float>(backGrounds.size())});
    // The moved tile is now the farthest, so it goes to the back of the list and the next walk
    // takes the new rearmost one.
    std::rotate(backGrounds.begin(), backGrounds.begin() + 1, backGrounds.end());
    setWalkAnimation(true);
    walkLength = 2 * e;
}

void DungeonController::walkStep()
{
    if (WorldData::IsPauseWorld() || walkEffectFlag) {
        return;
    }
    // A step without a distance is finished at once, so exploration still advances when no tile
    // could be measured.
    if (animationMode() == Mode::Skip || walkLength <= 0) {
        endWalk();
        return;
    }
    // Capped at what is left, so the party does not overshoot. With 0.3 left and a frame worth 0.5
    // it moves 0.3, and the next Update finds 0 and ends the step.
    const float d = std::min(walkLength, engine::Time::DeltaTime() * walkSpeed);
    walkLength -= d;
    if (engine::GameObject* fieldObject = field.Get()) {
        fieldObject->GetTransform().Translate({0, 0, d});
    }
    // The tiles are children of the field, so moving them back by d offsets the field's advance.
    // The floor stays put while the markers travel on with the party.
    for (const engine::Ref<engine::GameObject>& tile : backGrounds) {
        if (engine::GameObject* g = tile.Get()) {
            g->GetTransform().Translate({0, 0, -d});
        }
    }
    characterWalk(0, 0, d);
}

void DungeonController::setWalkAnimation(bool flag)
{
    for (int32_t i = 0; i < 4; ++i) {
        if (Animal* actor = actorOf(i)) {
            actor->DungeonWalkAnimation(flag);
        }
    }
}

void DungeonController::characterWalk(float x, float y, float z)
{
    for (int32_t i = 0; i < 4; ++i) {
        if (Animal* actor = actorOf(i)) {
            actor->GetGameObject().GetTransform().Translate({x, y, z});
        }
    }
}

void DungeonController::endWalk()
{
    walkLength = 0;
    kingdom::DungeonData* dd = DungeonData();
    if (!dd) {
        changeState(States::Idle);
        return;
    }
    // This may be the step that reaches the maximum. The second IsStepMax test further down sees
    // the new value and takes the end-of-stage path.
    if (!dd->IsStepMax()) {
        dd->IncStep();
    }
    if (const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys()) {
        parties->SetIsChanged(true);
    }
    updateStepGauge(true);
    const bool regenerate = dd->IsRegenerate();
    const float effect = regenerate ? dd->GetBoostValue(ItemType::Regenerate) : 0.0f;
    for (int32_t i = 0; i < 4; ++i) {
        PartyMember* pm = memberAt(i);
        if (!pm) {
            continue;
        }
        Animal* actor = actorOf(i);
        if (actor) {
            if (const std::shared_ptr<AnimalData> ad = pm->GetAnimal(); ad && ad->NowPoint()) {
                // characterWalk moved only the actor, so its final position is copied back into
                // the data here.
                ad->NowPoint()->SetPoint(actor->GetGameObject().GetTransform().Position());
            }
            actor->DungeonWalkAnimation(false);
        }
        // Regeneration applies to humans only. Stopping the walk animation above is for all
        // members, which is why this test comes after it.
        if (!regenerate || !pm->IsHuman()) {
            continue;
        }
        // The boost is a percentage of MaxHP and may be negative. A value of 5 with MaxHP 240
        // gives 12. With -10, MaxHP 200 and 15 HP left, -20 is limited below to -14, leaving 1.
        int32_t v = EngineUtility::FloatToInt(effect * static_cast<float>(pm->MaxHP()) / 100.0f);
        if (v < 0) {
            // Poison never takes the last point of HP.
            v = std::max(v, 1 - pm->NowHP());
            // For a member at 0 HP the limit above works out as 1, which would turn poison into
            // healing. This brings it back to 0, and no change is applied.
            v = std::min(v, 0);
        }
        if (v != 0) {
            pm->AddHP(v);
            if (root) {
                root->AddDamageCell(actor ? actor->CenterTarget() : nullptr, v, i, AtlasImage::None, 0.0f);
            }
        }
    }
    if (!dd->IsStepMax()) {
        if (dd->IsArrivalEventStep()) {
            // The event is read before LotteryNextEvent draws the following one, so the handler
            // acts on the event that belongs to this step.
            const kingdom::DungeonData::Event event = dd->NextEvent();
            bool fired = true;
            dd->LotteryNextEvent();
            switch (event) {
            case kingdom::DungeonData::Event::Trap:
                trapEvent();
                break;
            case kingdom::DungeonData::Event::Reward:
                rewardEvent();
                break;
            case kingdom::DungeonData::Event::Enemy:
                enemyEvent();
                break;
            default:
                // Any other event value counts as no event, and the walk goes on.
                fired = false;
                break;
            }
            // When an event fired, its handler takes over, so no further step is started here.
            if (fired) {
                return;
            }
        }
        // A cancel takes effect only here, once the step is complete, so the party does not stop
        // between two tiles.
        if (isCancelWalk) {
            changeState(States::Idle);
            save();
        } else {
            // The next step starts without a state change, so neither endState nor the
            // auto-explore cancel check runs between plain steps.
            startWalk();
        }
        return;
    }
    setAutoExploreFinish(GameSystem::IsAutoExplore());
    // EndAutoExplore clears the finish flag, so it is kept aside and put back. With auto-explore
    // on it goes true, false, true. With it off it stays false.
    const bool keepFinish = autoExploreFinished();
    EndAutoExplore(false);
    setAutoExploreFinish(keepFinish);
    if (dd->IsExistBoss()) {
        startBossAppearEffect();
    } else {
        changeState(States::StageClear);
        save();
    }
}

// Only leaves a request that endWalk picks up. In other states it is ignored.
void DungeonController::CancelWalk()
{
    if (currentState == States::Walking) {
        isCancelWalk = true;
    }
}

// ---- Automatic exploration ----

void DungeonController::StartAutoExplore()
{
    if (!GameSystem::IsAutoExplore()) {
        startAutoExplore();
    }
}

void DungeonController::startAutoExplore()
{
    autoExploreCancelMessage.clear();
    if (checkVergeOfDeath(true)) {
        if (root) {
            root->HideAutoExploreObject();
        }
    } else {
        GameSystem::SetEnableAutoExplore();
        if (root) {
            root->ShowAutoExploreObject();
        }
    }
    setAutoExploreFinish(false);
    GameSystem::SetSleepEnabled(false);
    // Walking is started only from Idle. In any other state just the switch is set, and
    // changeIdleOrWalking goes on from there.
    if (currentState == States::Idle) {
        ChangeState(States::Walking);
    }
}

bool DungeonController::checkAutoExploreCancel()
{
    bool cancelled = false;
    if (GameSystem::IsAutoExplore()) {
        // A message that is already set is kept as the reason. Otherwise checkVergeOfDeath may
        // supply one, and a message that is still empty afterwards means exploration may go on.
        if (autoExploreCancelMessage.empty()) {
            checkVergeOfDeath(true);
        }
        if (!autoExploreCancelMessage.empty()) {
            // Entering Idle empties the message, so the alert keeps its own copy.
            const std::string message = autoExploreCancelMessage;
            changeState(States::Idle);
            save();
            EndAutoExplore(true);
            // Without a UI root the run is cancelled all the same, only without the alert.
            if (AbstractRoot* ui = AbstractRoot::Find()) {
                engine::Ref<DungeonController> self(this);
                AlertPanel::ButtonParam close(SystemTextExt::Text(SystemText::Close), nullptr, true, AtlasImage::button_foot_green,
                                              true, true);
                AlertPanel::ButtonParam heal(
                    SystemTextExt::Text(SystemText::DungeonHealItem),
                    [self] {
                        if (DungeonController* c = self.Get()) {
                            c->openHealItemList();
                        }
                    },
                    true, AtlasImage::button_foot_green, true, true);
                ui->AddAlertPanel(AbstractRoot::AlertType::Small, message, {close, heal}, std::nullopt,
                                  true);
            }
            cancelled = true;
        }
    }
    // Cleared on both paths, so an old reason cannot stop a later run.
    autoExploreCancelMessage.clear();
    return cancelled;
}

void DungeonController::EndAutoExplore(bool rumble)
{
    // Does nothing when auto-explore is off, so the vibration plays only when a run really stops,
    // and the finish flag is left as it is.
    if (!GameSystem::IsAutoExplore()) {
        return;
    }
    if (rumble) {
        Vibration::Play();
    }
    GameSystem::SetDisableAutoExplore();
    GameSystem::SetSleepEnabled(true);
    setAutoExploreFinish(false);
    if (root) {
        root->HideAutoExploreObject();
    }
}

// ---- Leaving ----

void DungeonController::ReturnEntranceArea(bool sceneChange)
{
    // Stops a running auto-explore without vibration, since leaving is not an interruption the
    // player has to be alerted to.
    EndAutoExplore(false);
    if (HumanData* player = playerData()) {
        player->SetDungeonFlag(false);
        player->ResetAction();
        changeLinkArea(sceneChange);
        // A dead player is sent home only after the area change has been requested. The two calls
        // at the end run even when there is no player.
        if (player->DeadPlayer()) {
            player->GoHome();
        }
    }
    WorldData::FinishdAllEnemyPvP();
    WorldData::SetDisableSimleSavePC();
}

void DungeonController::DeadEnd()
{
    if (const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys()) {
        if (const HumanData* player = playerData()) {
            parties->DeadEnd(player->ManId());
        }
    }
    // The ended party is saved before the area is left.
    save();
    ReturnEntranceArea(true);
}

void DungeonController::cannotExploreExitButtonClick()
{
    playSE("se_ok");
    if (partyData) {
        // The ids are gathered in a list of their own before the first DeadEnd, so ending a member
        // cannot disturb the loop over ActiveMember. Unlike DeadEnd above, this ends the
        // expedition for each active member, not just the player.
        for (const uint32_t who : [&] {
                 std::vector<uint32_t> ids;
                 for (const PartyMember* pm : partyData->ActiveMember()) {
                     ids.push_back(pm->Who());
                 }
                 return ids;
             }()) {
            partyData->DeadEnd(who);
        }
    }
    ReturnEntranceArea(true);
}

} // namespace kingdom
