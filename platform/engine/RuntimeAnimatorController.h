// RuntimeAnimatorController: an animation controller asset (layers of states) that an Animator plays once it is assigned.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/Object.h"

namespace engine {

// The JSON form is the Animator's: {"layers": [...]} (see Animator).
class RuntimeAnimatorController final : public Object {
public:
    RuntimeAnimatorController(std::string name, std::vector<Animator::Layer> layers)
        : name(std::move(name)), layers(std::move(layers))
    {
    }

    const std::string& Name() const { return name; }
    const std::vector<Animator::Layer>& Layers() const { return layers; }

    // A controller from its JSON form; null when the value holds no "layers" array.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(std::string name, const nlohmann::ordered_json& json);

private:
    std::string name;
    std::vector<Animator::Layer> layers;
};

} // namespace engine
