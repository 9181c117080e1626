// MofuModel: the fur animal's model, whose fur, shorn body and monster are meshes of their own.
#pragma once

#include <string_view>

#include "field/models/AnimalModel.h"

namespace kingdom {

class MofuModel : public AnimalModel {
public:
    std::string_view TypeName() const override { return "MofuModel"; }

    // The base, then every skinned mesh under the root model to the same state.
    void SetEnableModel(bool enabled) override;
    void headAccessoryOverride(engine::GameObject* /*model*/, AccessoryType /*type*/) override {}
};

} // namespace kingdom
