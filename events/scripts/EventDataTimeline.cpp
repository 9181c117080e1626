// EventData: the timeline (the clip-end notification, playing, skipping and stopping clips, the Scene gate), the camera switch, the lines, the music and the sounds.
#include <algorithm>
#include <charconv>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "events/scripts/EventData.h"
#include "events/scripts/ExpansionEvent.h"
#include "events/staging/EventObject.h"
#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "field/cameras/LookAtCamera.h"
#include "field/zones/ZoneItemPlaces.h"
#include "field/zones/ZoneTable.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "talk/DinnerMessage.h"
#include "talk/EventMessage.h"
#include "people/citizen/HumanData.h"
#include "ui/framework/root/RootServices.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

engine::Animation* EventData::AnimationData() const { return animationData.Get(); }

// Clears currentScene only when the clip that ended is the current one. If "b" has already
// replaced "a", a late end notice for "a" leaves "b" running, though stoppedTimer is reset in
// either case. stoppedScene keeps the name of the ended clip after currentScene is emptied.
void EventData::AnimEndEvent(const std::string& endScene)
{
    stoppedTimer = 0;
    if (!currentScene.empty() && currentScene == endScene) {
        currentScene.clear();
        stoppedScene = endScene;
    }
}

// Has three outcomes: a clip already running is left alone, a listed clip starts from its
// beginning, and an empty or unlisted name sends every clip to its end.
void EventData::playScene(const std::string& scene)
{
    engine::Animation* animation = animationData.Get();
    if (!animation) {
        return;
    }
    // Asking again for a running clip must not rewind it. currentScene is filled in only when
    // empty, so another name already held there stays.
    if (!scene.empty() && animation->IsPlaying(scene)) {
        if (currentScene.empty()) {
            currentScene = scene;
        }
        return;
    }
    if (!scene.empty() && listAnimations &&
        std::find(listAnimations->begin(), listAnimations->end(), scene) != listAnimations->end()) {
        currentScene = scene;
        if (engine::AnimationState* state = animation->GetState(scene)) {
            state->Time = 0;
        }
        animation->Play(scene);
        return;
    }
    // Reached for an empty name, an unlisted one or when there is no list. Each state jumps to its
    // own length, so a 4 second clip gets Time 4. currentScene is not touched here.
    for (engine::AnimationState* state : animation->States()) {
        state->Time = state->Length();
    }
}

// Follows the list order: with "a", "b", "c", asking for "a" gives "b", while "c" or an unknown
// name gives an empty string. A name listed twice is found at its first place only.
std::string EventData::scanNextScene(const std::string& scene) const
{
    if (!listAnimations) {
        return {};
    }
    auto it = std::find(listAnimations->begin(), listAnimations->end(), scene);
    if (it == listAnimations->end() || std::next(it) == listAnimations->end()) {
        return {};
    }
    return *std::next(it);
}

// The binary search needs a sorted list, which addDisableScene keeps by sorting after each
// insertion. Code that fills disableScenes another way must keep that order too.
bool EventData::testDisableScene(const std::string& scene) const
{
    return disableScenes && std::binary_search(disableScenes->begin(), disableScenes->end(), scene);
}

// A block without a Scene key passes at any time. With the key, it passes only while that clip is
// current and not disabled.
bool EventData::analyzeScene(const Block& block) const
{
    auto it = block.find(Keys::Scene);
    if (it == block.end()) {
        return true;
    }
    return !testDisableScene(it->second) && it->second == currentScene;
}

// The result says that the block has a Play key, not that a clip started: it is true even when
// there is no animation component.
bool EventData::analyzePlay(const Block& block)
{
    auto it = block.find(Keys::Play);
    if (it == block.end()) {
        return false;
    }
    playScene(it->second);
    return true;
}

bool EventData::analyzeDisable(const Block& block)
{
    auto it = block.find(Keys::Disable);
    if (it == block.end()) {
        return false;
    }
    addDisableScene(it->second);
    return true;
}

void EventData::addDisableScene(const std::string& name)
{
    if (!disableScenes) {
        disableScenes.emplace();
    }
    if (std::find(disableScenes->begin(), disableScenes->end(), name) == disableScenes->end()) {
        disableScenes->push_back(name);
        std::sort(disableScenes->begin(), disableScenes->end());
    }
}

// Compares the pause flag with what the animation is doing and acts only when the two disagree, so
// repeated calls are harmless while the state is unchanged.
void EventData::sceneStopCheck()
{
    engine::Animation* animation = animationData.Get();
    if (!animation) {
        return;
    }
    engine::AnimationState* current = currentScene.empty() ? nullptr : animation->GetState(currentScene);
    if (animation->IsPlaying()) {
        // The time is saved before Stop, so the position survives whatever Stop does to the state.
        // A clip stopped at 1.5 resumes at 1.5 in the branch below, provided currentScene still
        // names it.
        if (ExEvent().IsSceneTimeStopping && current) {
            pauseSceneTime = current->Time;
            animation->Stop(currentScene);
        }
    } else if (!ExEvent().IsSceneTimeStopping && current) {
        current->Speed = 1;
        current->Time = pauseSceneTime;
        animation->Play(currentScene);
    }
}

bool EventData::analyzeCamera(const Block& block)
{
    const std::string* value = keyValue(block, Keys::Camera);
    if (!value) {
        return false;
    }
    int n = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), n);
    // The whole value must be a number: "3" passes, while "3a" stops at the "a" and is rejected,
    // as are " 3" and "+3".
    if (value->empty() || error != std::errc() || end != value->data() + value->size()) {
        engine::Debug::LogWarning("EventData: Camera '" + *value + "' is no camera number");
        return false;
    }
    // A negative cameraType means the offset has not been looked up yet. Once it is zero or more,
    // later switches reuse it without asking for the area again.
    if (cameraType < 0) {
        cameraType = AreaData::GetEventCameraType(CurrentArea());
    }
    // The block's number counts from the area's offset: number 2 with offset 3 selects Cameras[5].
    // An index outside the list returns before any camera is changed.
    const int index = n + cameraType;
    if (index < 0 || static_cast<size_t>(index) >= Cameras.size()) {
        return false;
    }
    ExpansionEvent& ex = ExEvent();
    for (size_t i = 0; i < Cameras.size(); ++i) {
        engine::Camera* camera = Cameras[i].Get();
        if (!camera) {
            continue;
        }
        if (static_cast<int>(i) == index) {
            camera->SetEnabled(true);
            // The previous camera is read before currentCamera is overwritten, because the shake
            // and swing calls below need it. Selecting the same camera again keeps its look-at
            // position and move velocity.
            engine::Camera* previous = currentCamera.Get();
            if (camera != previous) {
                ex.CalcLookAtPosition(camera);
                ex.ResetCameraMoveVelocity();
            }
            currentCamera = camera;
            if (ex.shaking) {
                ex.NoneShakeCurrentCamera(previous);
            }
            if (ex.swinging) {
                ex.NoneSwingCurrentCamera(previous);
            }
            ex.CurrentCameraNo = index;
            turnBillboards(camera);
            continue;
        }
        // A camera switched off in mid-move is put at its end position and its move is ended. Both
        // lists may be shorter than Cameras, hence the separate bounds checks.
        if (i < ex.cameraMoving.size() && ex.cameraMoving[i]) {
            if (i < ex.endCameraPosition.size()) {
                camera->GetTransform().SetPosition(ex.endCameraPosition[i]);
            }
            ex.cameraMoving[i] = false;
        }
        camera->SetEnabled(false);
    }
    return true;
}

// Turns map items, tables, dropped items and the event's own item props towards the new camera.
// Each source is optional, and a missing one does not stop the others.
void EventData::turnBillboards(engine::Camera* camera)
{
    AbstractController* controller = AbstractController::GetInstance();
    if (controller) {
        if (const auto items = controller->GetFieldObjects(WorldData::Tag::MapItem)) {
            for (engine::GameObject* item : *items) {
                if (auto* billboard = item->GetComponent<LookAtCamera>()) {
                    billboard->SetTarget(camera);
                }
            }
        }
        if (const auto tables = controller->GetFieldObjects(WorldData::Tag::Table)) {
            for (engine::GameObject* table : *tables) {
                if (auto* zone = table->GetComponent<ZoneTable>()) {
                    zone->LookAtCamera(camera);
                }
            }
        }
    }
    AreaController* area = AreaController::Instance();
    if (engine::GameObject* drops = area ? area->DropItemsParent() : nullptr) {
        for (engine::GameObject* child : drops->Children()) {
            if (auto* zone = child->GetComponent<ZoneDropItem>()) {
                zone->LookAtCamera(camera);
            }
        }
    }
    if (eObj) {
        for (auto& [key, prop] : *eObj) {
            engine::GameObject* o = prop ? prop->Obj.Get() : nullptr;
            if (o && prop->objType == EventObject::EventObjectType::Item) {
                if (auto* billboard = o->GetComponentInChildren<LookAtCamera>(true)) {
                    billboard->SetTarget(camera);
                }
            }
        }
    }
}

// Unlike the Play or Camera steps, a missing key returns true here. False means that a Speak key
// was present but its text was empty or became empty in conversion.
bool EventData::analyzeSpeak(const Block& block)
{
    const std::string* text = keyValue(block, Keys::Speak);
    if (!text) {
        return true;
    }
    if (text->empty()) {
        return false;
    }
    AnimalData* target = TmpTarget();
    std::optional<std::string> message = *text;
    // Dinner lines pass through the dinner converter first, and its result then goes through
    // EventMessage like any other line. The converter is created at the first dinner line and
    // reused.
    if (EventID == ScheduleSystem::EventLabel::Dinner) {
        if (!dinnerMessage) {
            dinnerMessage = std::make_shared<DinnerMessage>(this);
        }
        message = dinnerMessage->Convert(target ? target->GetHuman() : nullptr, message);
        if (!message || message->empty()) {
            return false;
        }
    }
    message = EventMessage::Convert(*message, target, this);
    if (!message || message->empty()) {
        return false;
    }
    std::string title;
    EventActor* actor = nullptr;
    const std::string* speaker = keyValue(block, Keys::Target);
    // Without a Target, or with "System", the line has no title and no actor. Humans are titled by
    // AutoNameLong, others by Name.
    if (speaker && *speaker != "System") {
        AnimalData* who = getActors(*speaker);
        if (HumanData* man = who ? who->GetHuman() : nullptr) {
            title = man->AutoNameLong().value_or("");
        } else if (who) {
            title = who->Name().value_or("");
        }
        actor = findViewActorObject(*speaker);
    }
    setEventMessage(title, *message, actor);
    return true;
}

void EventData::setEventMessage(const std::string& title, const std::string& message, EventActor* actor)
{
    RootServices::EventPanelSetMessage(eventPanel(), title, message, actor);
}

void EventData::removeEventMessage()
{
    RootServices::EventPanelRemoveMessage(eventPanel());
}

// Only stores the music name in AreaData; nothing is played at this point.
bool EventData::analyzeBGM(const Block& block)
{
    const std::string* music = keyValue(block, Keys::BGM);
    if (!music) {
        return false;
    }
    AreaData::eventBGM = *music;
    return true;
}

// Returns true whenever the block names a sound, even if no audio manager exists to play it.
bool EventData::analyzeSE(const Block& block)
{
    const std::string* sound = keyValue(block, Keys::SE);
    if (!sound) {
        return false;
    }
    GameSystem* gs = GameSystem::Instance();
    if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr) {
        audio->PlaySE(*sound);
    }
    return true;
}

engine::Camera* EventData::CurrentCamera() const { return currentCamera.Get(); }

} // namespace kingdom
