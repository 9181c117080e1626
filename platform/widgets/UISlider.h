// UISlider: a widget part that shows a value from 0 to 1.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/WidgetHandler.h"

namespace engine {

// Fields: {"value": 0, "onChange": [{"target", "method"}]}. The value is kept within 0..1.
class UISlider : public Component {
public:
    std::string_view TypeName() const override { return "UISlider"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    float Value() const { return value; }
    // Sets the value without announcing it.
    void SetValue(float v);
    // The player's drag: sets the value and, when it changed, runs the change list with this
    // slider as Current() meanwhile.
    void Slide(float v);
    // The slider announcing a change right now; null outside an announcement.
    static UISlider* Current() { return current; }

    std::vector<WidgetHandler> OnChange;

private:
    float value = 0.0f;
    static UISlider* current;
};

} // namespace engine
