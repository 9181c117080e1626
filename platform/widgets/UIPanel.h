// UIPanel: a drawing panel of widgets: its depth among panels, its alpha and whether it draws.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class GameObject;

// Fields: {"depth": 0, "alpha": 1}. Widgets draw in the order of their nearest panel's depth
// first; a disabled panel draws nothing.
class UIPanel : public Component {
public:
    std::string_view TypeName() const override { return "UIPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    // The panel an object draws in: its own or its nearest ancestor's; null when none.
    static UIPanel* Of(const GameObject& object);
    // That panel's depth, 0 without one.
    static int DepthOf(const GameObject& object);

private:
    int depth = 0;
    float alpha = 1.0f;
};

} // namespace engine
