// FixedAspect: scales a background sprite up, keeping its aspect ratio, until it covers a view area; it never scales it down.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class UISprite;
class UIWidget;
} // namespace engine

namespace kingdom {

class FixedAspect : public engine::Component {
public:
    std::string_view TypeName() const override { return "FixedAspect"; }
    // Fields: {"sprite": "<path of the sprite>", "viewArea": "<path of the widget to cover>"},
    // object paths from this object ("" is the object itself).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The size of the sprite's atlas entry; 0 without a sprite or entry.
    int width() const;
    int height() const;

protected:
    void Start() override;

private:
    engine::UISprite* sprite() const;
    engine::UIWidget* viewArea() const;

    std::string spritePath, viewAreaPath;
};

} // namespace kingdom
