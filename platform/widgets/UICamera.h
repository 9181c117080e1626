// UICamera: the widget kit's event camera: the drag threshold that tells a tap from a drag.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

// Fields: {"touchDragThreshold": 40}, in pixels.
class UICamera : public Component {
public:
    std::string_view TypeName() const override { return "UICamera"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    float TouchDragThreshold = 40.0f;

    // The first enabled UI camera of the loaded scenes, or null.
    static UICamera* First();
};

} // namespace engine
