// Turntable: turns its object 0.1 degrees about the up axis every frame, whatever the frame's length.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace kingdom {

// Fields: {"rot": [x, y, z]} (taken over from the object's angles at its start).
class Turntable : public engine::Component {
public:
    std::string_view TypeName() const override { return "Turntable"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    const engine::Vector3& Rot() const { return rot; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 rot;
};

// Turns its object by a fixed angle about its own up axis every physics step.
// Fields: {"rotateSpeed": degrees per step (0.01)}.
class objectRotator : public engine::Component {
public:
    std::string_view TypeName() const override { return "objectRotator"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

protected:
    void FixedUpdate() override;

private:
    float _rotateSpeed = 0.01f;
};

} // namespace kingdom
