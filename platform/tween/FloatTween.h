// FloatTween: one float from a start to an end value over a time, handed to a setter each frame; a handle stops it.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

// Each tween lives on its own object kept across scene changes and goes away when it completes or
// is killed. The setter runs in the frame updates (game time), the last time with the end value,
// then onComplete.
class FloatTween : public Component {
public:
    std::string_view TypeName() const override { return "FloatTween"; }

    static FloatTween* To(float from, float to, float duration, std::function<void(float)> setter,
                          std::function<void()> onComplete = {});
    // Stops without applying the end value or running onComplete.
    void Kill();

protected:
    void Update() override;

private:
    float from = 0.0f, to = 0.0f, duration = 0.0f, elapsed = 0.0f;
    bool done = false;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
};

} // namespace engine
