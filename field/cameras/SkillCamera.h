// SkillCamera: the cut-in camera of a skill, standing at its target and turned a quarter to the left; EventTalkCamera: the half-screen camera beside a talking actor.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace kingdom {

class SkillCamera : public engine::Component {
public:
    enum class Types : int32_t { None = 0, Normal = 1 };

    std::string_view TypeName() const override { return "SkillCamera"; }

    void Initialize(Types type, engine::Transform* target);
    engine::Camera* Camera() const;

protected:
    void Update() override;

private:
    void place();

    Types type = Types::None;
    engine::Ref<engine::GameObject> target;
};

class EventTalkCamera : public engine::Component {
public:
    enum class Type : int32_t { Left = 0, Right = 1 };

    std::string_view TypeName() const override { return "EventTalkCamera"; }

    // Stores the actor and side and takes the left or right half of the main camera's viewport.
    void Init(engine::GameObject* target, Type type);

    engine::Vector3 direction{0.3f, 0.0f, 1.0f};
    engine::Vector3 distance{1.5f, 0.0f, 1.5f};

protected:
    void Update() override;

private:
    Type type = Type::Left;
    engine::Ref<engine::GameObject> target;
};

} // namespace kingdom
