// EventData: the Mode key's stage directions for actors, cameras, the timeline and props, with the goal positions and objects they aim at.
#include <charconv>

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "events/scripts/EventData.h"
#include "events/scripts/ExpansionEvent.h"
#include "events/staging/EventActor.h"
#include "events/staging/EventObject.h"
#include "field/AbstractController.h"
#include "field/effects/Effect.h"
#include "field/zones/ZoneTable.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTween.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using engine::Quaternion;
using engine::Vector3;
using Keys = EventData::Keys;
using ObjType = EventData::EventObject::EventObjectType;

// A goal takes one of four forms: an actor with an optional part and lift, a marker name, a dinner
// table with its number, or three plain coordinates. The readers below test the prefixes in that
// order and treat whatever is left as numbers or as no object.
constexpr std::string_view ModeActorPrefix = "Actor";
constexpr std::string_view MarkerPrefix = "Marker";
constexpr std::string_view DinnerTablePrefix = "DinnerTable";
constexpr std::string_view HeadEffect = "HeadEffect";
constexpr std::string_view FacePart = "FaceTarget";
constexpr std::string_view CenterPart = "center";
// Added to the height of the head when a goal asks for HeadEffect, in place of the lift the goal
// could give as its third part.
constexpr float HeadEffectLift = 0.3f;
// Tables match their marks closer than this on every axis.
constexpr float ModeTableMatch = 0.001f;
// Shared by Effect and PreLoadEffect, so that preloading asks for the same layer as the later
// creation.
constexpr int EffectLayer = 14;
constexpr float EffectLife = 10.0f;
// An ActorMove turns the actor over this time whatever the length of the walk, even when the move
// itself is immediate.
constexpr float MoveTurnTime = 1.0f;

// A missing element reads as empty text, so callers can ask for optional parts without checking
// the count. The views point into the text that was split, which must outlive them.
std::string_view modeElement(const std::vector<std::string_view>& parts, size_t i)
{
    return i < parts.size() ? parts[i] : std::string_view();
}

// Unreadable or empty text counts as zero, so a mistyped number in a script does not stop the
// event; callers cannot tell it from a written zero.
float number(std::string_view text)
{
    float value = 0;
    return EngineUtility::TryParseFloat(text, value) ? value : 0.0f;
}

// Accepts only text that is an integer from end to end: "3" gives 3, while "3a", an empty text and
// a value too large for int give nothing. "-1" is accepted, so callers that use the result as an
// index check for negatives themselves.
std::optional<int> modeInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The facing from one point toward another in the ground plane.
Quaternion groundFacing(const Vector3& from, const Vector3& to)
{
    Vector3 toward = to - from;
    // Dropping the height difference keeps the actor upright when the goal lies above or below it.
    toward.y = 0;
    return Quaternion::LookRotation(toward, Vector3::Up());
}

// The default part of a cast creature: the head of a citizen, the middle of another creature.
std::string_view defaultPart(EventActor* slot)
{
    AnimalData* cast = slot->AnimalData();
    return cast && cast->IsHuman() ? FacePart : CenterPart;
}

// The part a goal names: "HeadEffect" is the head, none the creature's default part.
std::string partOf(EventActor* slot, std::string_view given)
{
    if (given == HeadEffect) {
        return std::string(FacePart);
    }
    return std::string(given.empty() ? defaultPart(slot) : given);
}

// The running tween has to be killed before the reference is dropped; resetting alone would leave
// it moving the object with nobody able to stop it.
void killTween(engine::Ref<engine::TransformTween>& tween)
{
    if (engine::TransformTween* running = tween.Get()) {
        running->Kill();
    }
    tween.Reset();
}

// A turn of the slot object; at once when it takes no time.
void startTurn(EventActor& slot, const Quaternion& to, float seconds)
{
    // An earlier turn is stopped first, also for an immediate turn, or it would go on and
    // overwrite the new facing.
    killTween(slot.RotateTweener);
    if (seconds <= 0.0f) {
        slot.GetTransform().SetRotation(to);
        return;
    }
    slot.RotateTweener = engine::TransformTween::Rotate(slot.GetGameObject(), to, seconds, engine::Ease::Linear);
}

} // namespace

// ---- Reading a block ----

float EventData::getTimeVal(const Block& block)
{
    const std::string* time = keyValue(block, Keys::Time);
    return time ? number(*time) : 0.0f;
}

// Time wins over Wait, and Wait over the default: a block with only a Wait of 2 gives 2 seconds. A
// Time that is present but unreadable gives zero, not the default.
float EventData::durationOf(const Block& block, float byDefault)
{
    if (keyValue(block, Keys::Time)) {
        return getTimeVal(block);
    }
    if (const std::string* wait = keyValue(block, Keys::Wait)) {
        return number(*wait);
    }
    return byDefault;
}

std::string EventData::getGoalString(const Block& block)
{
    const std::string* goal = keyValue(block, Keys::Goal);
    return goal ? *goal : std::string();
}

// Counts from 1: with a goal of the two parts 2 and 60, number 1 is 2 and number 2 is 60, while
// number 3 gives zero, as does a missing goal.
float EventData::getGoalValue(const Block& block, int no)
{
    const std::string* goal = keyValue(block, Keys::Goal);
    if (!goal || goal->empty() || no < 1) {
        return 0.0f;
    }
    const std::vector<std::string_view> parts = splitList(*goal);
    return static_cast<size_t>(no) > parts.size() ? 0.0f : number(parts[static_cast<size_t>(no) - 1]);
}

// With setFlag the lookup also hands the goal to the camera state in ExpansionEvent; without it
// the position is only computed. No goal gives the origin.
Vector3 EventData::getGoalPosition(const Block& block, bool setFlag)
{
    const std::string* goal = keyValue(block, Keys::Goal);
    return goal ? getStringContentsPosition(*goal, setFlag) : Vector3::Zero();
}

bool EventData::isGoalDinnerTable(const Block& block)
{
    // Held in a local because the split parts are views into it; a temporary would be gone before
    // they are read.
    const std::string goal = getGoalString(block);
    const std::string_view first = modeElement(splitList(goal), 0);
    return first.starts_with(DinnerTablePrefix) && first.size() > 10;
}

// ---- Targets ----

std::vector<EventActor*> EventData::allActors() const
{
    std::vector<EventActor*> cast;
    for (const engine::Ref<EventActor>& ref : Actor3) {
        EventActor* slot = ref.Get();
        if (slot && slot->AnimalData()) {
            cast.push_back(slot);
        }
    }
    return cast;
}

// Without a Target the whole cast is meant. "System" means nobody, and a name that finds no slot
// also gives an empty list, so a wrong name does not move everyone.
std::vector<EventActor*> EventData::getTargetActor(const Block& block) const
{
    const std::string* target = keyValue(block, Keys::Target);
    if (!target) {
        return allActors();
    }
    if (*target == "System") {
        return {};
    }
    EventActor* slot = findViewActorObject(*target);
    return slot ? std::vector<EventActor*>{slot} : std::vector<EventActor*>{};
}

// Differs from getTargetActor in its fallback: when the goal finds no slot, the whole cast is
// returned. It also has a side effect, setting the camera's target marker to the default part of
// the slot it found.
std::vector<EventActor*> EventData::getGoalActor(const Block& block) const
{
    if (EventActor* slot = findViewActorObject(getGoalString(block))) {
        ExEvent().targetMarker = std::string(defaultPart(slot));
        return {slot};
    }
    return allActors();
}

// ---- Goals ----

engine::GameObject* EventData::findMarker(std::string_view name)
{
    for (const engine::Ref<engine::GameObject>& ref : ExEvent().eventObj) {
        engine::GameObject* marker = ref.Get();
        if (marker && marker->Name() == name) {
            return marker;
        }
    }
    return nullptr;
}

// Goes from number to table by way of a mark: the field's child of that name gives a position, and
// the table standing there is the answer. The text must begin with the table prefix. No number, a
// negative one, no mark or no matching table gives null.
engine::GameObject* EventData::findDinnerTable(std::string_view first)
{
    const std::optional<int> n = modeInteger(first.substr(DinnerTablePrefix.size()));
    AbstractController* controller = AbstractController::GetInstance();
    if (!n || *n < 0 || !controller) {
        return nullptr;
    }
    engine::GameObject* field = controller->GetFieldObject(WorldData::Tag::Field);
    engine::GameObject* mark = nullptr;
    // The name is rebuilt from the parsed number, so leading zeros are lost: "DinnerTable07" looks
    // for the child "DinnerTable7".
    const std::string markName = std::string(DinnerTablePrefix) + std::to_string(*n);
    for (engine::GameObject* child : field ? field->Children() : std::vector<engine::GameObject*>()) {
        if (child->Name() == markName) {
            mark = child;
            break;
        }
    }
    const std::optional<std::vector<engine::GameObject*>> tables = controller->GetFieldObjects(WorldData::Tag::Table);
    if (!mark || !tables) {
        return nullptr;
    }
    const Vector3 at = mark->GetTransform().Position();
    for (engine::GameObject* table : *tables) {
        const Vector3 p = table->GetTransform().Position();
        // All three axes must agree, and the object needs a ZoneTable, since callers go on to ask
        // it for the item marker. Another tagged object at the same place is passed over.
        if (std::fabs(p.x - at.x) < ModeTableMatch && std::fabs(p.y - at.y) < ModeTableMatch && std::fabs(p.z - at.z) < ModeTableMatch &&
            table->GetComponent<ZoneTable>()) {
            return table;
        }
    }
    return nullptr;
}

// Turns a goal text into a world position and, with setFlag, makes it the camera's target too. An
// actor or marker that cannot be found does not fail: control drops to the last line, where the
// name reads as zero for x.
Vector3 EventData::getStringContentsPosition(const std::string& text, bool setFlag)
{
    const std::vector<std::string_view> parts = splitList(text);
    const std::string_view first = modeElement(parts, 0);
    ExpansionEvent& ex = ExEvent();
    if (first.starts_with(ModeActorPrefix)) {
        if (EventActor* slot = findViewActorObject(first)) {
            const std::string part = partOf(slot, modeElement(parts, 1));
            // HeadEffect has its fixed lift and ignores a third part. Otherwise the third part is
            // the lift: a goal of Actor2, center and 1.5 gives a point 1.5 above that part, and
            // without a third part the lift is zero.
            const float lift = modeElement(parts, 1) == HeadEffect ? HeadEffectLift : number(modeElement(parts, 2));
            engine::GameObject* found = ExpansionEvent::FindDeep(slot, part, false);
            // If the creature has no such part, the slot's own position stands in for it, and the
            // stored part name is emptied below to match.
            const Vector3 at = (found ? found->GetTransform().Position() : slot->GetTransform().Position()) + Vector3(0, lift, 0);
            if (setFlag) {
                ex.targetMarker = found ? part : std::string();
                ex.SetTargetActor(slot, true);
                ex.actorSet = true;
                ex.positionAdjustY = lift;
            }
            return at;
        }
    }
    if (first.starts_with(MarkerPrefix)) {
        if (engine::GameObject* marker = findMarker(first)) {
            if (setFlag) {
                ex.targetMarker.clear();
                ex.SetTargetMarker(marker, true);
                ex.positionAdjustY = 0;
            }
            return marker->GetTransform().Position();
        }
    }
    // A table goal returns from here in either case and leaves the camera target as it was, even
    // with setFlag. A table that is not found, or has no item marker, gives the origin.
    if (first.starts_with(DinnerTablePrefix) && first.size() > 10) {
        engine::GameObject* table = findDinnerTable(first);
        ZoneTable* zone = table ? table->GetComponent<ZoneTable>() : nullptr;
        engine::GameObject* itemMarker = zone ? zone->ItemMarker() : nullptr;
        return itemMarker ? itemMarker->GetTransform().Position() : Vector3::Zero();
    }
    // Plain coordinates have no object to follow, so the marker target is taken away.
    if (setFlag) {
        ex.SetTargetMarker(nullptr, true);
    }
    return {number(modeElement(parts, 0)), number(modeElement(parts, 1)), number(modeElement(parts, 2))};
}

// The object counterpart of getGoalPosition, with the same prefixes. An actor without the named
// part gives the slot object itself; coordinates and names that are not found give null, which
// callers must expect.
engine::GameObject* EventData::getGoalTransform(const Block& block)
{
    const std::string goal = getGoalString(block);
    const std::vector<std::string_view> parts = splitList(goal);
    const std::string_view first = modeElement(parts, 0);
    if (first.starts_with(ModeActorPrefix)) {
        if (EventActor* slot = findViewActorObject(first)) {
            engine::GameObject* found = ExpansionEvent::FindDeep(slot, partOf(slot, modeElement(parts, 1)), false);
            return found ? found : &slot->GetGameObject();
        }
    }
    if (first.starts_with(MarkerPrefix)) {
        if (engine::GameObject* marker = findMarker(first)) {
            return marker;
        }
    }
    if (first.starts_with(DinnerTablePrefix) && first.size() > 10) {
        return findDinnerTable(first);
    }
    return nullptr;
}

// Sets what the actor keeps looking at and returns where that is. A block without a goal is the
// way to end the looking: it switches the keeping off and clears the target.
Vector3 EventData::getGoalLook(EventActor& actor, const Block& block)
{
    const std::string* goal = keyValue(block, Keys::Goal);
    if (!goal) {
        actor.SetIsLookingKeep(false);
        actor.SetLookTarget(nullptr);
        return Vector3::Zero();
    }
    const std::vector<std::string_view> parts = splitList(*goal);
    const std::string_view first = modeElement(parts, 0);
    actor.SetIsLookingKeep(true);
    if (first.starts_with(ModeActorPrefix)) {
        if (EventActor* slot = findViewActorObject(first)) {
            const std::string_view given = modeElement(parts, 1);
            const std::string part(given.empty() ? defaultPart(slot) : given);
            engine::GameObject* found = ExpansionEvent::FindDeep(slot, part, false);
            // The slot object is the fallback when the part is missing, so a found actor still
            // gives a target.
            actor.SetLookTarget(found ? found : &slot->GetGameObject());
            return actor.GetLookTargetPosition();
        }
    }
    if (first.starts_with(MarkerPrefix)) {
        if (engine::GameObject* marker = findMarker(first)) {
            actor.SetLookTarget(marker);
            return marker->GetTransform().Position();
        }
    }
    actor.SetLookTarget(nullptr);
    return {number(modeElement(parts, 0)), number(modeElement(parts, 1)), number(modeElement(parts, 2))};
}

// ---- Props ----

EventData::EventObject* EventData::getEventObject(const std::string& key) const
{
    if (!eObj) {
        return nullptr;
    }
    auto it = eObj->find(key);
    return it == eObj->end() ? nullptr : it->second.get();
}

void EventData::setEventObject(const std::string& key, std::shared_ptr<EventObject> prop)
{
    if (!eObj) {
        eObj.emplace();
    }
    // A prop set under a key already in use takes the place of the old entry, so later ObjLookAt
    // and ObjDelete commands reach the new one.
    eObj->insert_or_assign(key, std::move(prop));
}

// Builds a prop from the parts of the command: its name second, its key third and, optionally, a
// look goal fourth. For example ObjSetItem, Bread, dish1 puts Bread at the block's goal and files
// it under dish1. A missing name is passed over silently, a missing key is logged.
void EventData::createEventObject(const std::vector<std::string_view>& parts, const Block& block, int32_t kind)
{
    const std::string name(modeElement(parts, 1));
    if (name.empty()) {
        return;
    }
    if (parts.size() < 3) {
        engine::Debug::LogWarning("EventData: " + std::string(modeElement(parts, 0)) + " without a key");
        return;
    }
    Vector3 position = Vector3::Zero();
    // On a dinner table the prop takes the place of the item marker. If no table is found the
    // position stays at the origin.
    if (isGoalDinnerTable(block)) {
        if (engine::GameObject* table = getGoalTransform(block)) {
            if (ZoneTable* zone = table->GetComponent<ZoneTable>()) {
                engine::GameObject* marker = zone->ItemMarker();
                const std::shared_ptr<DropData>& drops = WorldData::DropData();
                // Only a marker with food on it is hidden, and it is remembered in the list that
                // eventEnd switches back on. Its position can still be read afterwards for the
                // prop.
                if (marker && drops && drops->IsPutFood(zone->ItemPoint())) {
                    // The dish on the table stays; its own marker shows again when the event ends.
                    marker->SetActive(false);
                    temporaryActiveOffObj.emplace_back(marker);
                }
                position = marker ? marker->GetTransform().Position() : Vector3::Zero();
            } else {
                position = getGoalPosition(block, false);
            }
        }
    } else {
        position = getGoalPosition(block, false);
    }
    // Without a fourth part the look point equals the position, and the last argument below
    // becomes false, telling the prop that it has no separate point to face.
    const Vector3 look = parts.size() > 3 ? getStringContentsPosition(std::string(parts[3]), false) : position;
    setEventObject(std::string(parts[2]),
                   std::make_shared<EventObject>(static_cast<ObjType>(kind), name, &GetTransform(), position, look, !(look == position)));
}

// ---- The commands ----

std::optional<std::string> EventData::malformedGoal(const Block& block, std::string_view command)
{
    const std::string* goal = keyValue(block, Keys::Goal);
    const std::vector<std::string_view> parts = goal ? splitList(*goal) : std::vector<std::string_view>();
    const std::string_view first = modeElement(parts, 0);
    if (first.starts_with(ModeActorPrefix) && !modeInteger(first.substr(ModeActorPrefix.size()))) {
        return "the goal '" + std::string(first) + "' names no slot number";
    }
    // The least number of goal parts the command reads. Only the count is checked; a part that is
    // no number passes here and later reads as zero.
    size_t numbers = 0;
    if (command == "ActorRotate") {
        numbers = 1;
    } else if (command == "CameraShake" || command == "CameraSwing" || command == "FovSet" || command == "CameraCopy") {
        numbers = 2;
    }
    if (parts.size() < numbers) {
        return "the goal holds fewer than " + std::to_string(numbers) + " numbers";
    }
    return std::nullopt;
}

// Carries out one stage direction. True means the block had a Mode key, not that something
// happened: a refused goal and an unknown command also give true. Only a block without the key
// gives false.
bool EventData::analyzeMode(const Block& block)
{
    const std::string* mode = keyValue(block, Keys::Mode);
    if (!mode) {
        return false;
    }
    const std::vector<std::string_view> parts = splitList(*mode);
    const std::string_view command = modeElement(parts, 0);
    const std::string_view option = modeElement(parts, 1);
    ExpansionEvent& ex = ExEvent();
    // Checked before the first command, so a refused block changes nothing.
    if (const std::optional<std::string> fault = malformedGoal(block, command)) {
        engine::Debug::LogWarning("EventData: " + std::string(command) + " ignored: " + *fault);
        return true;
    }

    if (command == "ActorMove") {
        // Worked out once before the loop, so several targets are all sent to the same point.
        const Vector3 goal = getGoalPosition(block, false);
        const float seconds = durationOf(block, 0.0f);
        // "fix" keeps the actor's facing during the move, "notSkip" marks the move as one that may
        // not be skipped, and "fixAndnotSkip" does both.
        const bool fix = option == "fix" || option == "fixAndnotSkip";
        const bool notSkip = option == "notSkip" || option == "fixAndnotSkip";
        for (EventActor* slot : getTargetActor(block)) {
            engine::Transform& t = slot->GetTransform();
            if (!fix) {
                slot->SetIsLookingKeep(false);
                slot->SetEndLookAtPosition(goal);
                // The facing must be taken before the position changes: an immediate move puts the
                // actor on the goal itself, and no direction would be left.
                const Quaternion facing = groundFacing(t.Position(), goal);
                slot->SetBeginEndRotate(t.Rotation(), facing);
                startTurn(*slot, facing, MoveTurnTime);
            }
            slot->SetIsMoveSkipEnable(!notSkip);
            slot->SetEndMovePosition(goal);
            // The old move is stopped even when the new one is immediate, or it would pull the
            // actor away from the goal again.
            killTween(slot->moveTweener);
            if (seconds <= 0.0f) {
                t.SetPosition(goal);
            } else {
                slot->moveTweener = engine::TransformTween::Move(slot->GetGameObject(), goal, seconds, engine::Ease::InOutSine);
            }
        }
    } else if (command == "ActorLookAt") {
        const Vector3 goal = getGoalPosition(block, false);
        // Wait serves as the duration when Time is missing; with neither, the turn takes 0.2
        // seconds.
        const float seconds = durationOf(block, 0.2f);
        for (EventActor* slot : getTargetActor(block)) {
            slot->SetIsLookingKeep(false);
            slot->SetEndLookAtPosition(goal);
            const Quaternion facing = groundFacing(slot->GetTransform().Position(), goal);
            slot->SetBeginEndRotate(slot->endRotetionVal, facing);
            startTurn(*slot, facing, seconds);
        }
    } else if (command == "ActorLookKeep") {
        // Here Wait is not consulted: without a Time the value is 0.5. ActorRotate reads its
        // duration in the same way.
        const float share = keyValue(block, Keys::Time) ? getTimeVal(block) : 0.5f;
        for (EventActor* slot : getTargetActor(block)) {
            getGoalLook(*slot, block);
            slot->rotateTime = share;
        }
    } else if (command == "ActorRotate") {
        const float angle = getGoalValue(block, 1);
        const float seconds = keyValue(block, Keys::Time) ? getTimeVal(block) : 0.5f;
        for (EventActor* slot : getTargetActor(block)) {
            engine::Transform& t = slot->GetTransform();
            const Quaternion begin = t.Rotation();
            // A turn still under way is added to from its end, not from where the actor stands
            // now: a turn of 90 given during another turn of 90 ends 180 from the first start. The
            // motion itself still begins at the current rotation.
            const Quaternion base = slot->IsRotating() ? slot->endRotetionVal : begin;
            slot->SetBeginEndRotate(begin, Quaternion::AngleAxis(angle, t.Up()) * base);
            slot->maxRotateTime = seconds;
            // The elapsed time starts again, so the combined turn gets the full new duration.
            slot->nowRotateTime = 0;
            slot->SetIsRotating(true);
            slot->SetIsLookingKeep(false);
        }
    } else if (command == "ActorOn" || command == "ActorOff") {
        // These two read the Goal key, not Target. A goal that finds no slot therefore switches
        // the whole cast.
        for (EventActor* slot : getGoalActor(block)) {
            slot->GetGameObject().SetActive(command == "ActorOn");
        }
    } else if (command == "CameraLookAt") {
        // Only the word "false" turns the second argument off; a missing option counts as true.
        // The target is a fixed point, as setFlag is false.
        ex.SetTargetPosition(getGoalPosition(block, false), option != "false");
        ex.smoothCameraFollowTime = getTimeVal(block);
        ex.IsCameraLookKeepEnable = false;
    } else if (command == "CameraLookKeep") {
        // Passing true also stores the actor or marker behind the goal, which a camera that keeps
        // looking needs in order to follow it.
        ex.SetTargetFirstPosition(getGoalPosition(block, true), option != "false");
        ex.smoothCameraFollowTime = getTimeVal(block);
        ex.IsCameraLookKeepEnable = true;
    } else if (command == "CameraLookFreeze") {
        ex.IsAutoLookEnable = false;
        ex.IsCameraLookKeepEnable = false;
    } else if (command == "CameraMove") {
        const std::string* camera = keyValue(block, Keys::Camera);
        const std::optional<int> n = camera ? modeInteger(*camera) : std::nullopt;
        // The number becomes an index, so a missing, unreadable, negative or too large one is
        // refused. The result is still true because the block has been dealt with.
        if (!n || *n < 0 || static_cast<size_t>(*n) >= ex.cameraMoving.size()) {
            engine::Debug::LogWarning("EventData: CameraMove names no camera of the scene");
            return true;
        }
        const float seconds = getTimeVal(block);
        ex.SetEndCameraPosiiton(*n, getGoalPosition(block, false));
        ex.smoothCameraMoveTime = seconds;
        ex.cameraMoving[static_cast<size_t>(*n)] = true;
        // A missing Time is zero too and takes this path, where velocity left from an earlier move
        // is cleared.
        if (seconds == 0.0f) {
            ex.ResetCameraMoveVelocity();
            ex.ForceReadSkip = true;
        }
    } else if (command == "CameraInit") {
        const std::optional<int> n = modeInteger(getGoalString(block));
        engine::Camera* camera = n ? cameraAt(*n) : nullptr;
        // The number is used only when a camera was found, which implies that it was readable.
        if (engine::Transform* start = camera ? ex.GetInitCameraTransform(*n) : nullptr) {
            camera->GetTransform().SetPosition(start->Position());
            camera->GetTransform().SetRotation(start->Rotation());
            camera->GetTransform().SetLocalScale(start->LocalScale());
            camera->FieldOfView = ex.GetInitCameraFov(*n);
        }
    } else if (command == "CameraCopy") {
        // The first part is the source, the second the destination. Fractions are cut off, so 1.9
        // means camera 1. If either is out of range, neither is touched.
        engine::Camera* from = cameraAt(static_cast<int>(getGoalValue(block, 1)));
        engine::Camera* to = cameraAt(static_cast<int>(getGoalValue(block, 2)));
        if (from && to) {
            to->GetTransform().SetPosition(from->GetTransform().Position());
            to->GetTransform().SetRotation(from->GetTransform().Rotation());
            to->GetTransform().SetLocalScale(from->GetTransform().LocalScale());
            to->FieldOfView = from->FieldOfView;
        }
    } else if (command == "CameraVelocityReset") {
        ex.ResetCameraMoveVelocity();
    } else if (command == "CameraShake") {
        ex.SetShakeState(getGoalValue(block, 1), getGoalValue(block, 2), getTimeVal(block));
    } else if (command == "CameraSwing") {
        ex.SetSwingState(getGoalValue(block, 1), getGoalValue(block, 2), getTimeVal(block));
    } else if (command == "FovSet") {
        const int n = static_cast<int>(getGoalValue(block, 1));
        // Two lists are indexed by the same number, so both ranges are tested; cameraAt also turns
        // away negatives.
        if (cameraAt(n) && static_cast<size_t>(n) < ex.ExFov.size()) {
            ex.ExFov[static_cast<size_t>(n)].SetFov(getGoalValue(block, 2));
            ex.ExFov[static_cast<size_t>(n)].SetChangeTime(getTimeVal(block));
        }
    } else if (command == "FovInit") {
        const std::optional<int> n = modeInteger(getGoalString(block));
        if (n && cameraAt(*n) && static_cast<size_t>(*n) < ex.ExFov.size()) {
            // Goes back to the initial angle through the same change over time as FovSet, whereas
            // CameraInit writes it to the camera at once.
            ex.ExFov[static_cast<size_t>(*n)].SetFov(ex.GetInitCameraFov(*n));
            ex.ExFov[static_cast<size_t>(*n)].SetChangeTime(getTimeVal(block));
        }
    } else if (command == "SceneTimeStop") {
        ex.IsSceneTimeStopping = true;
    } else if (command == "SceneTimeRestart") {
        ex.IsSceneTimeStopping = false;
        // Without a Time the scene restarts from zero. SceneTimeSet instead leaves the scene where
        // it is when the key is missing.
        setSceneTime(getTimeVal(block));
    } else if (command == "SceneTimeSet") {
        if (keyValue(block, Keys::Time)) {
            setSceneTime(getTimeVal(block));
        }
    } else if (command == "SceneTimeIgnore" || command == "SceneTimeConform") {
        ex.IsSceneTimeIgnore = command == "SceneTimeIgnore";
    } else if (command == "ObjSetItem") {
        createEventObject(parts, block, static_cast<int32_t>(ObjType::Item));
    } else if (command == "ObjSetHandItem") {
        createEventObject(parts, block, static_cast<int32_t>(ObjType::HandItem));
    } else if (command == "ObjSetInterior") {
        createEventObject(parts, block, static_cast<int32_t>(ObjType::Interior));
    } else if (command == "ObjSetPrefab") {
        createEventObject(parts, block, static_cast<int32_t>(ObjType::Prefab));
    } else if (command == "ObjLookAt") {
        EventObject* prop = getEventObject(std::string(option));
        // An entry may exist without a live object, and then there is nothing to turn.
        if (prop && prop->Obj) {
            prop->setlookPosition(getGoalPosition(block, false));
        }
    } else if (command == "ObjDelete") {
        if (eObj) {
            auto it = eObj->find(std::string(option));
            if (it != eObj->end()) {
                // The object is destroyed before its entry goes, since the entry is what leads to
                // it. An entry whose object has already gone is still removed, which frees the
                // key.
                if (engine::GameObject* o = it->second ? it->second->Obj.Get() : nullptr) {
                    engine::Destroy(o);
                }
                eObj->erase(it);
            }
        }
    } else if (command == "Effect") {
        if (Effect* effect = Effect::Create(std::string(option), EffectLayer, nullptr, false)) {
            engine::GameObject& o = effect->GetGameObject();
            o.SetParent(&GetGameObject(), false);
            // The position is set after the parent, so that the goal is what finally decides where
            // the effect stands.
            o.GetTransform().SetPosition(getGoalPosition(block, false));
            engine::Destroy(&o, EffectLife);
        }
    } else if (command == "PreLoadEffect") {
        Effect::PreLoad(std::string(option), EffectLayer);
    } else if (command == "PreLoadSE") {
        GameSystem* gs = GameSystem::Instance();
        if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr) {
            audio->PreLoadSE(option);
        }
    } else if (command == "MessageDelete") {
        removeEventMessage();
    }
    return true;
}

// The one range check for camera numbers: negatives, numbers past the end and cameras that no
// longer exist give null, so callers need test only the pointer.
engine::Camera* EventData::cameraAt(int n) const
{
    return n >= 0 && static_cast<size_t>(n) < Cameras.size() ? Cameras[static_cast<size_t>(n)].Get() : nullptr;
}

// Moves the current scene's animation to the given second. It does nothing when no scene is named
// or the animation is gone, which includes the time after eventEnd has dropped the reference.
void EventData::setSceneTime(float seconds)
{
    engine::Animation* animation = animationData.Get();
    if (engine::AnimationState* state = animation && !currentScene.empty() ? animation->GetState(currentScene) : nullptr) {
        state->Time = seconds;
    }
}

} // namespace kingdom
