// PlayerMoveCursor: the marker that shows where the player was sent; it removes itself after DestroyTime seconds.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace kingdom {

// Fields: {"DestroyTime": 1.0}.
class PlayerMoveCursor : public engine::Component {
public:
    std::string_view TypeName() const override { return "PlayerMoveCursor"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    float DestroyTime = 1.0f;

    // Puts the marker at the world position, restarts its time and starts the first particle
    // effect on its object or below.
    void Initialize(const engine::Vector3& position);
    float Timer() const { return timer; }

protected:
    void Update() override;

private:
    float timer = 0;
};

} // namespace kingdom
