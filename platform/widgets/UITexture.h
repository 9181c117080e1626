// UITexture: a widget that draws a whole texture, held by the widget.
#pragma once

#include <memory>

#include "platform/widgets/UIWidget.h"

namespace engine {

class Texture2D;

class UITexture : public UIWidget {
public:
    std::string_view TypeName() const override { return "UITexture"; }

    const std::shared_ptr<Texture2D>& MainTexture() const { return mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture = std::move(texture); }

private:
    std::shared_ptr<Texture2D> mainTexture;
};

} // namespace engine
