// UISlider: a widget part that shows a value from 0 to 1.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

// Fields: {"value": 0}. The value is kept within 0..1.
class UISlider : public Component {
public:
    std::string_view TypeName() const override { return "UISlider"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    float Value() const { return value; }
    void SetValue(float v);

private:
    float value = 0.0f;
};

} // namespace engine
