// UIRoot: the widget tree's root with its fixed virtual screen size, and the receiver of taps that hit no widget.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;

// Fields: {"manualWidth": 640, "manualHeight": 1136}.
class UIRoot : public Component {
public:
    std::string_view TypeName() const override { return "UIRoot"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    int manualWidth = 640;
    int manualHeight = 1136;

    // The object that receives "OnClick" for a tap that hits no widget; none by default.
    static GameObject* FallThrough();
    static void SetFallThrough(GameObject* object);
    // A tap on nothing: sends "OnClick" to the fall-through receiver; false when there is none.
    static bool TapNothing();

private:
    static Ref<GameObject> fallThrough;
};

} // namespace engine
