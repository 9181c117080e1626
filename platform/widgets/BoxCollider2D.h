// BoxCollider2D: a flat box that serves as a widget's touch area in 2D screens; switched off, touches go through.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Fields: {"size": [x, y]}.
class BoxCollider2D : public Component {
public:
    std::string_view TypeName() const override { return "BoxCollider2D"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    float Width = 1.0f;
    float Height = 1.0f;
};

} // namespace engine
