// TweenAlpha: tweens the alpha of the panel or widget on its object.
#pragma once

#include "platform/tween/Tweener.h"

namespace engine {

// Fields: those of Tweener and {"from": 1, "to": 1}. A UIPanel on the object takes the alpha,
// else its widget.
class TweenAlpha : public Tweener {
public:
    std::string_view TypeName() const override { return "TweenAlpha"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    float From = 1.0f;
    float To = 1.0f;
    float Value() const { return value; }

protected:
    void OnUpdate(float t) override;

private:
    float value = 1.0f;
};

} // namespace engine
