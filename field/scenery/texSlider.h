// texSlider: scrolls its object's main texture every physics step; texSlider_Plus scrolls the bump map with it.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Material;
}

namespace kingdom {

// A speed of 0 or less does not scroll in that direction.
// Fields: {"scrollSpeedU": 0.01, "scrollSpeedV": 0.01}.
class texSlider : public engine::Component {
public:
    std::string_view TypeName() const override { return "texSlider"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    // The offset after this step's scroll; false without a material.
    bool nextOffset(engine::Vector2& offset) const;
    std::shared_ptr<engine::Material> material() const;

    float _scrollSpeedU = 0.01f;
    float _scrollSpeedV = 0.01f;
};

class texSlider_Plus : public texSlider {
public:
    std::string_view TypeName() const override { return "texSlider_Plus"; }

protected:
    void FixedUpdate() override;
};

} // namespace kingdom
