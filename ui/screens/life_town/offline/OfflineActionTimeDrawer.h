// OfflineActionTimeDrawer: the field's caravan gauge: how much of the running caravan's trip has passed, shown once the caravan state is known.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class UIButton;
class UISprite;
} // namespace engine

namespace kingdom {

class AbstractGauge;

class OfflineActionTimeDrawer : public engine::Component {
public:
    static constexpr float waitTimerMax = 0.5f;

    std::string_view TypeName() const override { return "OfflineActionTimeDrawer"; }
    // Fields: "BackGround", "Button", "TimeGauge" (paths from the drawer's object); the button's
    // handler is the layout's.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the parts by what is known of the caravan now.
    void UpdateInfo();

    engine::UISprite* BackGround() const;
    engine::UIButton* Button() const;
    AbstractGauge* TimeGauge() const;

protected:
    void Update() override;

private:
    std::string backGroundPath, buttonPath, timeGaugePath;
    float waitTimer = waitTimerMax;
};

} // namespace kingdom
