// EventData::ExpansionEvent: the one event camera and staging state shared by every event scene; so far the runner's flags, the scene's markers and their reset and release.
#pragma once

#include <vector>

#include "events/scripts/EventData.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace kingdom {

class EventData::ExpansionEvent {
public:
    // Clears the runner's flags at the start of a scene.
    void Initialize();
    // Keeps the cameras' start placement and field of view.
    void OriginalBackup(const std::vector<engine::Ref<engine::Camera>>& cameras);
    // At the end of an event: the scene's markers are destroyed and forgotten.
    void ReleaseList();

    // The per-frame steps of the camera in use, in this order.
    void UpdateCameraPosition(engine::Camera* camera);
    void UpdateShake(engine::Camera* camera);
    void CalcPosition(engine::Camera* camera);
    void UpdateSwing(engine::Camera* camera);
    void CalcFov(engine::Camera* camera);
    // Turns the actors toward their look targets.
    void CalcAllActorRotate(const std::vector<engine::Ref<EventActor>>& actors);
    // Puts every moving or turning actor at its goal at once.
    void SkipActorMoveRotate(const std::vector<engine::Ref<EventActor>>& actors);

    // While set, the stopped timeline does not count toward the event's end.
    bool IsSceneTimeIgnore = false;
    // While set, the runner's timeline stop check holds the current clip.
    bool IsSceneTimeStopping = false;
    // The chain skip: enabled by a block, started by a tap.
    bool ChainskipEnable = false;
    bool Chainskiping = false;
    // Stop reading blocks in this frame.
    bool ForceReadSkip = false;
    // The direct children of the event's root (its markers).
    std::vector<engine::Ref<engine::GameObject>> eventObj;
};

} // namespace kingdom
