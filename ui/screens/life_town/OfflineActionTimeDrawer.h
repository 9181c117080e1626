// OfflineActionTimeDrawer: the field screen's caravan gauge: how much of the running caravan's trip has passed, checked every half second.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
} // namespace engine

namespace kingdom {

class AbstractGauge;

class OfflineActionTimeDrawer : public engine::Component {
public:
    static constexpr float waitTimerMax = 0.5f;

    std::string_view TypeName() const override { return "OfflineActionTimeDrawer"; }
    // Fields (paths from the drawer): {"BackGround", "Button", "TimeGauge"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    engine::GameObject* BackGround() const { return child(backGroundPath); }
    engine::GameObject* Button() const { return child(buttonPath); }
    AbstractGauge* TimeGauge() const;

protected:
    void Start() override { updateInfo(); }
    void Update() override;

private:
    void updateInfo();
    engine::GameObject* child(const std::string& path) const;

    std::string backGroundPath;
    std::string buttonPath;
    std::string timeGaugePath;
    float waitTimer = waitTimerMax;
};

} // namespace kingdom
