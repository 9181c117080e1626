// DamageCell: a floating damage, heal or miss number over a fighter; a party member's number bounces and then flies, shrinking, to its plate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
} // namespace engine

namespace kingdom {

class DamageCell : public AbstractWidget {
public:
    static constexpr float beginningTime = 0.8f;

    std::string_view TypeName() const override { return "DamageCell"; }
    // Fields (paths from the widget's object): "ValueLabel", "BackGround", "MissImage", "EffectImage".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // A negative value is damage (shown without sign), a positive one a heal, 0 a miss. Nothing
    // without a target. The number hangs under the parent; an ally's damage or heal flies to the
    // goal after its bounce. Marks left empty are not shown.
    void Initialize(engine::Transform* target, int32_t value, engine::GameObject* parent, float correctY,
                    engine::Transform* goal, bool ally, std::optional<AtlasImage> backGround,
                    std::optional<AtlasImage> missImage, float delay, std::optional<AtlasImage> effectImage);
    // Destroys the number; its tweens call it when they end.
    void Finished();

    engine::Transform* Target() const;
    float Timer() const { return timer; }
    bool IsBeginning() const { return timer < beginningTime; }
    float CorrectY() const { return correctY; }
    bool IsAllyTarget() const { return isAllyTarget; }
    float BounceWidth() const { return bounceWidth; }
    bool IsFlying() const { return flying; }
    // The anchor a party member's number flies to; null for none.
    engine::GameObject* Goal() const { return goalTarget.Get(); }

    engine::UILabel* ValueLabel() const;
    engine::UISprite* BackGround() const;
    engine::UISprite* MissImage() const;
    engine::UISprite* EffectImage() const;

    // The horizontal viewport range a number may take for a goal whose parent has that name.
    static engine::Vector2 HorizontalRange(std::string_view goalParentName);
    // The world point kept inside the camera's view (in front of it only); a clamp at the side the
    // number drifts towards stops its drift when it flies to one of the party's plates.
    engine::Vector3 DrawingPositionCorrection(const engine::Vector3& world);

protected:
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UISprite* sprite(const std::string& path) const;
    static void showMark(engine::UISprite* sprite, std::optional<AtlasImage> image);
    void updatePosition();
    void playDamageUiAbsorbToGoal();
    void updateFlight();

    engine::Ref<engine::GameObject> target;
    float timer = 0.0f;
    float correctY = 0.0f;
    bool isAllyTarget = false;
    float initialVelocity = 180.0f;
    float gravity = 280.0f;
    float bounceWidth = 0.0f;
    float bounceWidthMax = 120.0f;
    engine::Vector2 velocity;
    float startTime = 0.0f;
    engine::Ref<engine::GameObject> goalTarget;
    float delay = 0.58f;
    float moveDuration = 0.4f;
    float endScale = 0.7f;
    // The flight: scheduled, started (from where and at which scale) and its elapsed time.
    bool flightScheduled = false;
    bool flying = false;
    float flightElapsed = 0.0f;
    engine::Vector3 flightFrom;
    engine::Vector3 flightFromScale;

    std::string valueLabelPath;
    std::string backGroundPath;
    std::string missImagePath;
    std::string effectImagePath;
};

} // namespace kingdom
