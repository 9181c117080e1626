// Light: a light's colour and intensity, and the scene's ambient light.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Fields: {"color": [r, g, b, a], "intensity": 1}.
class Light : public Component {
public:
    std::string_view TypeName() const override { return "Light"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    Color LightColor = Color::White();
    float Intensity = 1.0f;
};

// The ambient light every scene shares.
class RenderSettings {
public:
    static inline Color AmbientLight{0.2f, 0.2f, 0.2f, 1.0f};
    static inline float AmbientIntensity = 1.0f;
    // Back to the start values (tests).
    static void Reset();
};

// A full-screen image effect on a camera object (vignette and the like); headless it is only switched.
class ImageEffect : public Component {
public:
    std::string_view TypeName() const override { return "ImageEffect"; }
};

} // namespace engine
