// BilingualPositionSwitcher: an object that takes the position of the current language when created.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace kingdom {

// When created its object takes the position of the current language.
// Fields: {"Japanese": [x, y, z], "English": [x, y, z]}.
class BilingualPositionSwitcher : public engine::Component {
public:
    std::string_view TypeName() const override { return "BilingualPositionSwitcher"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    engine::Vector3 Japanese;
    engine::Vector3 English;

protected:
    void Awake() override;
};

} // namespace kingdom
