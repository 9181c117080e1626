// TweenPosition: tweens the local position of its object.
#pragma once

#include "platform/engine/Math.h"
#include "platform/tween/Tweener.h"

namespace engine {

// Fields: those of Tweener and {"from": [x, y, z], "to": [x, y, z]}.
class TweenPosition : public Tweener {
public:
    std::string_view TypeName() const override { return "TweenPosition"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    Vector3 From = Vector3::Zero();
    Vector3 To = Vector3::Zero();

protected:
    void OnUpdate(float t) override;
};

} // namespace engine
