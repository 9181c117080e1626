// RandomAnimatorParameter: on decorative animated objects, fires one trigger chosen at random each time an animation event asks for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace kingdom {

// Fields: {"parameterNames": ["Random0", ...], "StopRandomAnimator": false}.
class RandomAnimatorParameter : public engine::Component {
public:
    std::string_view TypeName() const override { return "RandomAnimatorParameter"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Requests the next trigger (bound to animation events).
    void SetRandomParameter() { randomFlag = true; }
    bool RandomFlag() const { return randomFlag; }
    bool StopRandomAnimator() const { return stopRandomAnimator; }
    void SetStopRandomAnimator(bool value) { stopRandomAnimator = value; }
    const std::vector<std::string>& ParameterNames() const { return parameterNames; }
    void SetParameterNames(std::vector<std::string> names) { parameterNames = std::move(names); }
    // The animation controller of the object, looked up on first use.
    engine::Animator* GetAnimator();

protected:
    // Enables the object's animation controller; an object without one is destroyed.
    void Awake() override;
    void Update() override;

private:
    std::vector<std::string> parameterNames{"Random0", "Random1", "Random2"};
    engine::Ref<engine::Animator> animator;
    bool animatorLooked = false;
    bool stopRandomAnimator = false;
    bool randomFlag = false;
};

} // namespace kingdom
