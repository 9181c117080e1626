// FaceIcon: the speaking actor's face in the event window: a posed copy of the actor's model, photographed far below the field and shown in a texture widget.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Texture2D;
class UITexture;
} // namespace engine

namespace kingdom {

class CaptureCamera;
class EventActor;

class FaceIcon : public engine::Component {
public:
    // Side of the picture taken, and the border cut off each side of it when shown.
    static constexpr int TextureSize = 128;
    static constexpr int Border = 4;
    // Copies stand this far apart along a row of this length, below the field at this height.
    static constexpr float OffsetStep = 50.0f;
    static constexpr float OffsetRow = 2000.0f;
    static constexpr float CopyHeight = -1000.0f;

    std::string_view TypeName() const override { return "FaceIcon"; }
    // Fields: {"faceIcon": "<path>"}: the texture widget, from the component's object (its own
    // object when empty).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Asks for the actor's face; none hides the picture at once. A request made while another
    // actor is being prepared waits until that one is photographed.
    void Set(EventActor* actor);

    engine::UITexture* Texture() const { return faceIcon.Get(); }
    // The actor asked for and not yet taken, and the one being prepared.
    EventActor* OrderActor() const { return orderActor.Get(); }
    EventActor* PreparingActor() const { return actor.Get(); }
    CaptureCamera* Capture() const { return captureCamera.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Copies, poses and places the prepared actor's model and starts the capture of its face.
    void photograph(EventActor& prepared, engine::GameObject& model);
    void hide();
    void delivered(std::shared_ptr<engine::Texture2D> picture);

    // Shared by every face icon, so that copies made one after another never meet.
    inline static float faceTmpOffset = 0.0f;

    std::string faceIconPath;
    engine::Ref<engine::UITexture> faceIcon;
    engine::Ref<EventActor> orderActor;
    engine::Ref<EventActor> actor;
    engine::Ref<CaptureCamera> captureCamera;
    // Tells a late end of a cancelled capture from the end of the current one.
    uint32_t captureSerial = 0;
};

} // namespace kingdom
