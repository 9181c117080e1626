// OfflineActionTimeDrawer: the gauge and its button shown from the offline state learned from the server.
#include "ui/screens/life_town/OfflineActionTimeDrawer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "server/features/OfflineData.h"
#include "ui/framework/lists/AbstractGauge.h"

namespace kingdom {

// Keeps the caravan gauge in step with the offline state. Update counts down and calls updateInfo
// each time the wait runs out; updateInfo reads OfflineData afresh, shows the button and
// background once the state is known, and shows the gauge only during a trip. Widgets are looked
// up by path on every pass, and missing ones are skipped.
void OfflineActionTimeDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "Button", buttonPath);
    engine::Fields::Read(fields, "TimeGauge", timeGaugePath);
}

engine::GameObject* OfflineActionTimeDrawer::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

AbstractGauge* OfflineActionTimeDrawer::TimeGauge() const
{
    engine::GameObject* o = child(timeGaugePath);
    return o ? o->GetComponentInChildren<AbstractGauge>(true) : nullptr;
}

void OfflineActionTimeDrawer::Update()
{
    // The first pass waits for whatever the timer starts with; later ones come at least
    // waitTimerMax apart, as the overshoot isn't carried over.
    waitTimer -= engine::Time::DeltaTime();
    if (waitTimer > 0) {
        return;
    }
    waitTimer = waitTimerMax;
    updateInfo();
}

void OfflineActionTimeDrawer::updateInfo()
{
    const bool known = OfflineData::IsCheckEnable();
    for (engine::GameObject* object : {Button(), BackGround()}) {
        if (object) {
            object->SetActive(known);
        }
    }
    AbstractGauge* gauge = TimeGauge();
    if (!gauge) {
        return;
    }
    // OfflineData is asked about a running trip only once its state is known.
    const bool running = known && OfflineData::IsOfflineActive();
    gauge->GetGameObject().SetActive(running);
    if (running) {
        // A trip of no length shows an empty gauge rather than a division by zero.
        const float max = static_cast<float>(OfflineData::GetFinishMaxSex());
        // The gauge fills with time passed: a 7200 second trip with 1800 left shows 5400 of 7200.
        const float passed = max - static_cast<float>(OfflineData::LeftFinishSec());
        gauge->SetValue(max > 0 ? passed : 0, max > 0 ? max : 0, false);
    }
}

} // namespace kingdom
