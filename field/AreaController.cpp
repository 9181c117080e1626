// AreaController: the walking scene's set-up, its zones and plants, and the helpers other subsystems call.
#include "field/AreaController.h"

#include "behaviour/ActionData.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/BehaviourExtensions.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "events/scripts/EventData.h"
#include "field/Animal.h"
#include "field/cameras/AreaCamera.h"
#include "field/Zone.h"
#include "field/zones/ZoneAdsItem.h"
#include "field/zones/ZoneItemPlaces.h"
#include "field/zones/ZoneKinds.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MessageTable.h"
#include "server/features/UserArenaData.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "ui/framework/root/AbstractRoot.h"
#include "platform/widgets/BoxCollider.h"
#include "ui/screens/title_hud/dialogs/AnimatorPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// The cast gives null both for a controller of another kind and for none at all, so callers have
// one case to test.
AreaController* AreaController::Instance() { return dynamic_cast<AreaController*>(GetInstance()); }

bool AreaController::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once, on the first message, and shared by all later calls. That is why the handlers
    // take the controller as a parameter instead of capturing this. Each handler here ignores the
    // message's argument.
    static const engine::MessageTable<AreaController> table{
        {"rewindConfirmShopButtonClick", [](AreaController& c, const std::any&) { c.rewindConfirmShopButtonClick(); }},
        {"rewindConfirmNoButtonClick", [](AreaController& c, const std::any&) { c.rewindConfirmNoButtonClick(); }},
        {"rewindWarningYesButtonClick", [](AreaController& c, const std::any&) { c.rewindWarningYesButtonClick(); }},
        {"rewindWarningNoButtonClick", [](AreaController& c, const std::any&) { c.rewindWarningNoButtonClick(); }},
        {"useRewindItemButtonClick", [](AreaController& c, const std::any&) { c.useRewindItemButtonClick(); }},
        {"callDungeonCloseButtonClick", [](AreaController& c, const std::any&) { c.callDungeonCloseButtonClick(); }},
        {"pvpGoTitleAlertOKButtonClick", [](AreaController& c, const std::any&) { c.pvpGoTitleAlertOKButtonClick(); }},
    };
    // The base class is asked only when Dispatch returns false, so an entry in this table takes
    // precedence over a base handler of the same name.
    return table.Dispatch(*this, name, argument) || AbstractController::HandleMessage(name, argument);
}

// Gives None while there is no save or the save has no current day. None matches none of the four
// plant seasons, so zonePlantDisplaySwitching then hides each season child it finds.
GameDate::Season AreaController::nowSeason()
{
    const SaveInfo* info = WorldData::SaveData().get();
    return info && info->Today() ? info->Today()->ValueSeason4() : GameDate::Season::None;
}

void AreaController::Initialize()
{
    adsObject();
    AbstractController::Initialize();
    GameSystem::SetEnablePausePanel();
    // Has to exist before initializeDrops, because AddDropItem hangs each new item under this
    // node.
    dropItemsParent = engine::GameObject::Create("DropItems");
    initializeZone();
    engine::GameObject* uiRoot = createUIRoot();
    root = uiRoot ? uiRoot->AddComponent<AreaRoot>() : nullptr;
    if (!root) {
        return; // no HUD, no player and no creatures of the area
    }
    root->SetMainCamera(areaCamera ? areaCamera->GetGameObject().GetComponent<engine::Camera>() : nullptr);
    // Without a main panel, AddSpeakMessage drops its messages.
    if (!IsPvpArea()) {
        root->AddMainPanel();
    }
    WorldData::ClearChangeCompanyEffect();
    // The callback is stored and may be called after this controller has gone. The Ref then yields
    // null and the callback answers false, where a captured this would dangle.
    engine::Ref<AreaController> self(this);
    noneEventCallback = [self] {
        AreaController* controller = self.Get();
        return controller != nullptr && controller->changeCompanyEffect();
    };
    addPlayer();
    if (WorldData::AreaJumpPlayer(CurrentArea())) {
        FileSystem::AddReloadGift();
        WorldData::SavePC(false, true);
    }
    initializeDrops();
    makeEventPicnic();
}

ZoneDropItem* AreaController::AddDropItem(const std::shared_ptr<DropData::DropInfo>& info)
{
    ZoneDropItem* zone = ZoneDropItem::Create(info);
    if (zone) {
        zone->GetGameObject().SetParent(dropItemsParent.Get(), true);
    }
    return zone;
}

// Sorts the area's drops into three groups. For example, of a Food drop, a Normal drop at a fixed
// point and a Poo drop at a random point, the first is skipped, the second gets its object now and
// the third goes into waitDropList for placeWaitingDrops.
void AreaController::initializeDrops()
{
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!drops) {
        return;
    }
    const DropData::DropList list = drops->List(CurrentArea(), false);
    if (!list.empty()) {
        waitDropList.reset();
    }
    for (const std::shared_ptr<DropData::DropInfo>& drop : list) {
        switch (drop->DropKind()) {
        case DropData::Kind::Feed:
        case DropData::Kind::Food:
        case DropData::Kind::Bazaar:
        case DropData::Kind::Seed:
        case DropData::Kind::Delivery:
        case DropData::Kind::Interior:
            continue; // their zones show them
        case DropData::Kind::Normal:
        case DropData::Kind::Poo:
            break;
        }
        // A drop without a point counts as fixed and goes straight to AddDropItem.
        if (drop->Point() && drop->Point()->IsRandomPoint()) {
            // The list is made only for the first random drop, so an empty optional means that
            // nothing waits, and placeWaitingDrops can return at once.
            if (!waitDropList) {
                waitDropList.emplace();
            }
            waitDropList->push_back(drop);
        } else {
            AddDropItem(drop);
        }
    }
}

// Can be called again and again: until the player has an actor with its agent enabled it returns
// and keeps the list. The random spots are asked for with the player, so they cannot be drawn
// earlier, during Initialize.
void AreaController::placeWaitingDrops()
{
    HumanData* player = playerData();
    Animal* actor = player ? player->ViewObject() : nullptr;
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    if (!waitDropList || !actor || !actor->AgentEnabled() || !drops) {
        return;
    }
    for (const std::shared_ptr<DropData::DropInfo>& drop : *waitDropList) {
        if (!drop->Point() || !drop->Point()->IsRandomPoint()) {
            continue;
        }
        // A reference to the drop's present point. The new point takes its area and angle from
        // here, so it must be complete before ChangePoint replaces the old one, and nothing may
        // read this reference afterwards.
        const GamePoint& was = *drop->Point();
        if (drop->DropKind() == DropData::Kind::Poo) {
            // Up to five random spots are tried until one is not yet occupied by a drop. If all
            // five are taken, the drop keeps its random point and gets no object in this pass.
            for (int attempt = 0; attempt < 5; ++attempt) {
                const GamePoint spot(was.Area(), ActionData::GetRandomNavMesh(player, 0.5f), was.Angle());
                if (!drops->IsDropped(&spot)) {
                    drop->ChangePoint(spot);
                    // Comes after ChangePoint, so that the item is created from the final spot and
                    // not from the random placeholder.
                    AddDropItem(drop);
                    break;
                }
            }
        } else {
            // Other kinds take the first spot drawn, without asking whether a drop already lies
            // there.
            drop->ChangePoint(GamePoint(was.Area(), ActionData::GetRandomNavMesh(player, 0.0f), was.Angle()));
            AddDropItem(drop);
        }
    }
    // Ends the waiting for the whole list, so later calls do not place the same drops twice.
    waitDropList.reset();
}

void AreaController::initializeField()
{
    // The base class runs first because the lookup below reads field. If the collision object, its
    // filter or its mesh is absent, the current area bounds stay as they were.
    AbstractController::initializeField();
    engine::GameObject* collision = field ? field->FindChild("area_collision") : nullptr;
    const engine::MeshFilter* filter = collision ? collision->GetComponent<engine::MeshFilter>() : nullptr;
    if (filter && filter->SharedMesh()) {
        WorldData::SetCurrentAreaBounds(filter->SharedMesh()->Bounds);
    }
}

void AreaController::adsObject()
{
    ZoneAdsItem::Initialize();
    ZoneAdsItem::CheckLeftCount();
    const std::optional<engine::Vector3> position = ZoneAdsItem::GetPosition();
    if (!position) {
        return;
    }
    engine::GameObject* object = engine::GameObject::Create("ZoneAdsItem");
    object->GetTransform().SetPosition(*position);
    object->SetTag(std::string(WorldData::TagToString(WorldData::Tag::AdsItem)));
    object->SetLayer(static_cast<int>(WorldData::Layer::IgnoreRaycast));
    auto* box = object->AddComponent<engine::BoxCollider>();
    // Without its collider the object is removed again, so no half-made item stays in the scene.
    if (!box) {
        engine::Destroy(object);
        return;
    }
    box->SetSize({1, 1, 1});
}

void AreaController::initializeZone()
{
    // Goes through all values of the Tag enum and lets IsZoneTag choose, so a new zone tag needs
    // no change here. A tag without objects gives an empty list.
    for (const EnumItem& item : EnumUtility::Items<WorldData::Tag>()) {
        const auto tag = static_cast<WorldData::Tag>(item.value);
        if (!WorldData::IsZoneTag(tag)) {
            continue;
        }
        for (engine::GameObject* object : GetFieldObjects(tag).value_or(std::vector<engine::GameObject*>{})) {
            // Plants get their season's look at once, but oldSeason is not set here. The first
            // zonePlantDisplaySwitching() with a known season therefore goes over them once more,
            // with the same result if the season is unchanged.
            if (tag == WorldData::Tag::Plant) {
                zonePlantDisplaySwitching(*object);
            }
            ZoneKinds::Attach(*object, tag);
        }
    }
}

void AreaController::zonePlantDisplaySwitching(engine::GameObject& zone)
{
    const GameDate::Season now = nowSeason();
    // Must stay in the same order as SeasonChildNames, since one index reads both arrays. In
    // summer, index 0 hides "Spring", index 1 shows "Summer", and 2 and 3 hide the rest.
    const GameDate::Season seasons[4] = {GameDate::Season::Spring, GameDate::Season::Summer,
                                         GameDate::Season::Autumn, GameDate::Season::Winter};
    for (size_t i = 0; i < 4; ++i) {
        for (engine::GameObject* child : zone.Children()) {
            if (child->Name() == SeasonChildNames[i]) {
                child->SetActive(seasons[i] == now);
                // Only the first child of each name is switched; children with other names keep
                // their state.
                break;
            }
        }
    }
}

void AreaController::zonePlantDisplaySwitching()
{
    const GameDate::Season now = nowSeason();
    // Makes repeated calls within one season cheap: the plants are gathered and switched only when
    // the season differs from the last one applied.
    if (now == oldSeason) {
        return;
    }
    for (engine::GameObject* plant : GetFieldObjects(WorldData::Tag::Plant).value_or(std::vector<engine::GameObject*>{})) {
        zonePlantDisplaySwitching(*plant);
    }
    oldSeason = now;
}

void AreaController::AddSpeakMessage(uint32_t who, uint32_t talkId)
{
    if (AreaMainPanel* hud = root ? root->MainPanel() : nullptr) {
        hud->AddSpeakMessage(who, static_cast<int32_t>(talkId));
    }
}

engine::GameObject* AreaController::AddGuidePanel(uint32_t guideId, std::function<void()> closeDelegate)
{
    // Without a root the close delegate is dropped uncalled, so a caller that waits for it must
    // check for the null result.
    return root ? root->AddGuidePanel(guideId, std::move(closeDelegate)) : nullptr;
}

void AreaController::WaitReload(Animal* actor, std::function<void()> action)
{
    if (actor) {
        // The reload is started before the wait is registered, so that the action waits for the
        // new model.
        actor->ReloadModel();
        actor->WaitReload(std::move(action));
    } else if (action) {
        action();
    }
}

bool AreaController::changeCompanyEffect()
{
    // These checks come before anything is opened, so a false result leaves the screen untouched.
    if (!playerData() || WorldData::IsPauseWorld() || !WorldData::IsChangeCompanyEffect()) {
        return false;
    }
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return false;
    }
    std::vector<AbstractRoot::AnimatorCallback> callbacks;
    // Screen white: the panels beneath stop drawing, and the animation goes on a second later.
    callbacks.emplace_back([](engine::GameObject* panel) {
        AbstractRoot* at = AbstractRoot::Find();
        if (!at) {
            // Each path through both callbacks leads to Resume, at once or after a wait, because
            // the animation stands still until then.
            AnimatorPanel::Resume(engine::Ref<engine::GameObject>(panel));
            return;
        }
        at->PausePanelRendering(panel);
        // The panel may be destroyed during the wait, so the delayed call holds a Ref and not the
        // raw pointer.
        BehaviourExtensions::WaitFewSecondsAndRun(at, 1.0f,
                                                  [held = engine::Ref<engine::GameObject>(panel)] { AnimatorPanel::Resume(held); });
    });
    // The player's new looks, and the animation goes on once the model is there.
    callbacks.emplace_back([](engine::GameObject* panel) {
        AbstractRoot::playSE("se_changecostume");
        engine::Ref<engine::GameObject> held(panel);
        if (HumanData* player = playerData()) {
            player->WaitReload([held] { AnimatorPanel::Resume(held); });
        } else {
            AnimatorPanel::Resume(held);
        }
    });
    root->AddAnimatorPanel(
        AbstractRoot::AnimatorType::WhiteOut,
        [] {
            // Counterpart of PausePanelRendering in the first callback: the panels beneath draw
            // again two seconds after this runs. The root is looked up anew at each stage, since
            // it may have gone in the meantime.
            if (AbstractRoot* at = AbstractRoot::Find()) {
                BehaviourExtensions::WaitFewSecondsAndRun(at, 2.0f, [] {
                    if (AbstractRoot* last = AbstractRoot::Find()) {
                        last->ResumePanelRendering();
                    }
                });
            }
        },
        std::move(callbacks));
    return true;
}

// ---- Neighbours that come with their own Parts ----

float AreaController::GetPvpBoostValue(const AnimalData* ad) const
{
    return ad && ad->IsPlayer() && arenaData ? static_cast<float>(arenaData->BoostValue()) : 1.0f;
}

bool AreaController::MakeEvent(const std::string& evtName, const std::shared_ptr<HumanData>& owner1,
                               const std::shared_ptr<HumanData>& owner2)
{
    // An instantiated template carries the suffix "(Clone)", so for "Picnic1" the child
    // "Picnic1(Clone)" is looked for. If it is there, the call succeeds without entering event
    // mode or recording the event again.
    if (GetGameObject().FindChildByName(evtName + "(Clone)")) {
        return true;
    }
    engine::GameObject* scene = engine::SceneLoader::Instantiate("Prefab/Event/" + evtName, &GetGameObject());
    if (!scene) {
        engine::Debug::LogWarning("AreaController: no event template " + evtName);
        return false;
    }
    EventData* runner = scene->GetComponent<EventData>();
    // A scene without an EventData component still counts as made, but it opens no event panel and
    // is not recorded in the save.
    if (!runner) {
        return true;
    }
    // Event mode is entered before the runner is initialised, so the HUD is hidden and the panel
    // requested by the time the event starts.
    enterEventMode();
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->AddEventList(evtName, owner1, owner2);
    }
    // The runner is initialised only with a first owner; the second may be null.
    if (owner1) {
        runner->Initialyze(owner1, owner2);
    }
    return true;
}

void AreaController::EndEvent(ScheduleSystem::EventLabel oldEvent, const std::string& panel, const std::string& next,
                              const std::shared_ptr<HumanData>& hOwn1, const std::shared_ptr<HumanData>& hOwn2)
{
    if (!eventPanel) {
        return;
    }
    engine::Destroy(eventPanel.Get());
    // Cleared before the outcome is applied: enterEventMode does nothing while a panel is held, so
    // a follow-up event could not open its own. It also makes a second EndEvent call return at the
    // top.
    eventPanel.Reset();
    prevEvent = oldEvent;
    if (root) {
        root->ActivePanels(true);
    }
    if (HumanData* player = playerData()) {
        if (player->ViewObject()) {
            player->SetCurrentEvent(ScheduleSystem::EventLabel::Unknown);
        }
    }
    // After ArenaEnd the usual outcome handling still follows. ArenaBegin goes over to the battle
    // and returns, so this method does not call endEventMode for it.
    if (oldEvent == ScheduleSystem::EventLabel::ArenaEnd) {
        pvpArenaEndEventFinished();
    } else if (oldEvent == ScheduleSystem::EventLabel::ArenaBegin) {
        pvpStartBattle();
        return;
    }
    // The camera stays off when the outcome hands over to a next event or a flow of its own.
    if (!applyOutcome(oldEvent, panel, next, hOwn1, hOwn2)) {
        endEventMode();
    }
}

void AreaController::enterEventMode()
{
    // A nested call changes nothing. Without a root the camera and the sleep setting stay
    // untouched too.
    if (eventPanel || !root) {
        return;
    }
    root->ActivePanels(false);
    eventPanel = root->AddEventPanel();
    if (areaCamera) {
        areaCamera->SetCameraEnabled(false);
    }
    GameSystem::SetSleepEnabled(false);
}

// Undoes only the camera and sleep half of enterEventMode. The HUD and the event panel are
// restored by EndEvent itself, before the outcome is known.
void AreaController::endEventMode()
{
    if (areaCamera) {
        areaCamera->SetCameraEnabled(true);
        areaCamera->UpdateLightSetting(areaCamera->CurrentType(), false, true);
    }
    GameSystem::SetSleepEnabled(true);
}

} // namespace kingdom
