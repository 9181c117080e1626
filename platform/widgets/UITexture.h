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

    // The part of the texture drawn, 0..1 from the bottom left (the whole texture by default).
    struct Rect {
        float x = 0, y = 0, width = 1, height = 1;
        constexpr bool operator==(const Rect&) const = default;
    };
    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value) { uvRect = value; }

private:
    std::shared_ptr<Texture2D> mainTexture;
    Rect uvRect;
};

} // namespace engine
