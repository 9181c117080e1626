// TweenColor: tweens the colour of the widget on its object from one colour to another.
#pragma once

#include "platform/engine/Math.h"
#include "platform/tween/Tweener.h"

namespace engine {

// Fields: those of Tweener and {"from": [r, g, b, a], "to": [r, g, b, a]}.
class TweenColor : public Tweener {
public:
    std::string_view TypeName() const override { return "TweenColor"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    Color From = Color::White();
    Color To = Color::White();

    // The colour at the current factor.
    Color Value() const { return value; }

protected:
    void OnUpdate(float t) override;

private:
    Color value = Color::White();
};

} // namespace engine
