// BoostBar: a slider showing the time left of the active boost as a share of one hour.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace kingdom {

class BoostBar : public engine::Component {
public:
    std::string_view TypeName() const override { return "BoostBar"; }
    // Fields: {"slider": "<path from this object; empty: this object>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

protected:
    void Update() override;

private:
    std::string sliderPath;
};

} // namespace kingdom
