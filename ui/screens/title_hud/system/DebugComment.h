// DebugComment: a debugging text that blinks with a period of 2 s and removes its object after 5 s.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class DebugComment : public engine::Component {
public:
    static constexpr float lifeTime = 5.0f;

    std::string_view TypeName() const override { return "DebugComment"; }
    // Fields: {"uILabel": "<object path of the label>" ("" is this object)}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void SetComment(const std::string& comment);
    void SetPosition(const engine::Vector3& pos);
    engine::UILabel* uILabel() const;

protected:
    void Start() override;
    void Update() override;

private:
    std::string labelPath;
    float t = 0;
};

} // namespace kingdom
