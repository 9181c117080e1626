// HandItemTexture: on the model of a held item, loads the item's picture once and puts it on the model's first mesh renderer, then removes itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Object;
}

namespace kingdom {

class HandItemTexture : public engine::Component {
public:
    std::string_view TypeName() const override { return "HandItemTexture"; }

    // Remembers the picture to load on the next frame.
    void Set(std::string_view name) { textureName = std::string(name); }
    const std::optional<std::string>& TextureName() const { return textureName; }

protected:
    void Update() override;

private:
    void loaded(const std::shared_ptr<engine::Object>& asset);

    std::optional<std::string> textureName;
};

} // namespace kingdom
