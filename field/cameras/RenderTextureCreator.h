// RenderTextureCreator: gives its camera a 256 x 256 render texture, keeps one drawn frame in it and then goes.
#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class RenderTexture;
}

namespace kingdom {

class RenderTextureCreator : public engine::Component {
public:
    static constexpr int Size = 256;

    std::string_view TypeName() const override { return "RenderTextureCreator"; }

    // The texture stays with whoever took it after the object is gone.
    const std::shared_ptr<engine::RenderTexture>& Texture() const { return texture; }

protected:
    // Makes the texture, makes it the camera's target and removes the object after the camera's first frame.
    void Awake() override;

private:
    std::shared_ptr<engine::RenderTexture> texture;
};

} // namespace kingdom
