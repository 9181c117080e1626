// MaterialTween: an eased change of a material's colour or alpha over a duration after a delay, with a completion callback.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/TransformTween.h"

namespace engine {

class Material;

// The tween lives on a host object (it ends with it) and holds the material it changes. The start
// value is read when the delay is over; scaled time drives it. The component is removed once it has
// finished or was killed, so a Ref to it reads null afterwards.
class MaterialTween : public Component {
public:
    std::string_view TypeName() const override { return "MaterialTween"; }

    // The colour property (the main colour "_Color" by default) to the colour.
    static MaterialTween* ToColor(GameObject& host, std::shared_ptr<Material> material, const engine::Color& to,
                                  float duration, float delay = 0.0f, Ease ease = Ease::Linear,
                                  std::function<void()> onComplete = nullptr, std::string property = "_Color");
    // Only the alpha of the main colour.
    static MaterialTween* Fade(GameObject& host, std::shared_ptr<Material> material, float alpha, float duration,
                               float delay = 0.0f, Ease ease = Ease::Linear, std::function<void()> onComplete = nullptr);

    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    bool IsComplete() const { return complete; }
    // Stops where it stands, without the callback.
    void Kill();

protected:
    void Update() override;

private:
    static MaterialTween* start(GameObject& host, std::shared_ptr<Material> material, float duration, float delay,
                                Ease ease, std::function<void()> onComplete);
    void apply(float k);

    std::shared_ptr<Material> material;
    std::string property = "_Color";
    bool alphaOnly = false;
    engine::Color from, to;
    Ease ease = Ease::Linear;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    bool started = false;
    bool complete = false;
    std::function<void()> onComplete;
};

} // namespace engine
