// VirtualJoyStick: the field's on-screen stick, shown where the finger goes down, reporting a deflection of -1 to 1 per axis.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TouchData.h"
#include "platform/widgets/UISprite.h"

namespace engine {
class Camera;
} // namespace engine

namespace kingdom {

// Fields: {"JoyStickBackGround": "<path>", "JoyStickForeGround": "<path>"} (the knob a child of the base).
class VirtualJoyStick : public engine::Component {
public:
    static constexpr float maxRadiusRate = 0.55f;

    std::string_view TypeName() const override { return "VirtualJoyStick"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // One touch sample in screen pixels.
    void TouchEvent(const engine::Vector2& touchPosition, engine::TouchPhase touchPhase);
    void Hide();
    const engine::Vector2& Position() const { return position; }
    bool IsActive() const;
    bool IsMoving() const { return position.x != 0.0f && position.y != 0.0f; }
    float MaxRadius() const { return maxRadius; }
    static float calcRadian(const engine::Vector2& from, const engine::Vector2& to);

protected:
    void Awake() override;

private:
    engine::UISprite* background() const;
    engine::UISprite* foreground() const;

    std::string backgroundPath;
    std::string foregroundPath;
    engine::Ref<engine::UISprite> JoyStickBackGround;
    engine::Ref<engine::UISprite> JoyStickForeGround;
    engine::Ref<engine::Camera> guiCamera;
    engine::Vector2 position;
    float maxRadius = 0;
};

} // namespace kingdom
