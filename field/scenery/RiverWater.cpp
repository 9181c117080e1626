// RiverWater: its fields and the per-frame wave offset.
#include "field/scenery/RiverWater.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"

namespace kingdom {

namespace {

// The IEEE remainder by 1: v minus the nearest integer (ties to even), in -0.5 to 0.5.
float wrap(float v) { return std::remainder(v, 1.0f); }

} // namespace

void RiverWater::ReadFields(const nlohmann::ordered_json& fields)
{
    std::vector<float> speed;
    // A list shorter than four leaves the speed as it was; entries after the fourth are ignored.
    if (engine::Fields::Read(fields, "waveSpeed", speed) && speed.size() >= 4) {
        _waveSpeed = {speed[0], speed[1], speed[2], speed[3]};
    }
    engine::Fields::Read(fields, "waveScale", _waveScale);
    engine::Fields::Read(fields, "testSpeed", _testSpeed);
}

engine::Vector4 RiverWater::WaveOffset(double secondsSinceLoad) const
{
    // The division is done in double and only the result is narrowed. At 6 seconds t is 0.3; with
    // scale 0.5 and speed 8 the product is 1.2, which wraps to 0.2.
    const float t = static_cast<float>(secondsSinceLoad / 20.0);
    const float s = _waveScale;
    // The test speed is added after the wrap, so y and z can leave the range of -0.5 to 0.5 while
    // x and w cannot.
    return {wrap(t * s * _waveSpeed.x), wrap(t * s * _waveSpeed.y) + _testSpeed,
            wrap(t * s * 0.4f * _waveSpeed.z) + _testSpeed, wrap(t * s * 0.45f * _waveSpeed.w)};
}

void RiverWater::Update()
{
    if (!rendererLooked) {
        // One search only, even if it finds no renderer.
        rendererLooked = true;
        renderer = GetGameObject().GetComponent<engine::Renderer>();
    }
    const engine::Renderer* r = renderer.Get();
    const std::shared_ptr<engine::Material> material = r ? r->SharedMaterial() : nullptr;
    if (material) {
        material->SetVector("_WaveOffset", WaveOffset(engine::Time::TimeSinceLevelLoad()));
    }
}

} // namespace kingdom
