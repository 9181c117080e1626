// RiverWater: the wave offsets of a river's shared material, following the time since the scene loaded.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Renderer;
}

namespace kingdom {

// Fields: {"waveSpeed": [x, y, z, w], "waveScale": 0.03, "testSpeed": 0}.
class RiverWater : public engine::Component {
public:
    std::string_view TypeName() const override { return "RiverWater"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The "_WaveOffset" vector at t seconds since the scene loaded.
    engine::Vector4 WaveOffset(double secondsSinceLoad) const;

protected:
    void Update() override;

private:
    engine::Vector4 _waveSpeed;
    float _waveScale = 0.03f;
    float _testSpeed = 0.0f;
    engine::Ref<engine::Renderer> renderer;
    bool rendererLooked = false;
};

} // namespace kingdom
