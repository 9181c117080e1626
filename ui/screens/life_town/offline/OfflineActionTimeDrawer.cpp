// OfflineActionTimeDrawer: the gauge's parts shown or hidden, and the elapsed share of the trip, every half second.
#include "ui/screens/life_town/offline/OfflineActionTimeDrawer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "server/features/OfflineData.h"
#include "ui/framework/lists/AbstractGauge.h"

namespace kingdom {

// Keeps the caravan gauge on the field up to date by polling the caravan state. Update gathers
// frame time and calls UpdateInfo at intervals, and UpdateInfo reads the shared OfflineData state
// afresh and shows, hides or fills the parts. Each part is optional: one that the layout does not
// name is skipped.
void OfflineActionTimeDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "BackGround", backGroundPath);
    engine::Fields::Read(fields, "Button", buttonPath);
    engine::Fields::Read(fields, "TimeGauge", timeGaugePath);
}

engine::UISprite* OfflineActionTimeDrawer::BackGround() const
{
    engine::GameObject* o = backGroundPath.empty() ? nullptr : GetGameObject().FindChild(backGroundPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::UIButton* OfflineActionTimeDrawer::Button() const
{
    engine::GameObject* o = buttonPath.empty() ? nullptr : GetGameObject().FindChild(buttonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

AbstractGauge* OfflineActionTimeDrawer::TimeGauge() const
{
    engine::GameObject* o = timeGaugePath.empty() ? nullptr : GetGameObject().FindChild(timeGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

void OfflineActionTimeDrawer::Update()
{
    // The timer starts at its limit, so the first Update refreshes at once. After that, frames of
    // 0.2 seconds add up to 0.2, 0.4 and 0.6, and the refresh comes on the third; the excess is
    // dropped by the reset to zero.
    waitTimer += engine::Time::DeltaTime();
    if (waitTimer < waitTimerMax) {
        return;
    }
    waitTimer = 0.0f;
    UpdateInfo();
}

void OfflineActionTimeDrawer::UpdateInfo()
{
    const bool known = OfflineData::IsCheckEnable();
    if (engine::UIButton* button = Button()) {
        button->GetGameObject().SetActive(known);
    }
    if (engine::UISprite* back = BackGround()) {
        back->GetGameObject().SetActive(known);
    }
    AbstractGauge* gauge = TimeGauge();
    if (!gauge) {
        return;
    }
    // The gauge needs a caravan under way, while the button and background only need the state to
    // be known.
    const bool running = known && OfflineData::IsOfflineActive();
    gauge->GetGameObject().SetActive(running);
    if (!running) {
        return;
    }
    const double max = OfflineData::GetFinishMaxSex();
    // A trip without a positive length has no share to show, so the gauge is emptied instead of
    // being given a zero maximum.
    if (max <= 0.0) {
        gauge->Empty(false);
        return;
    }
    // The gauge fills as time passes: with a trip of 600 seconds and 150 left, it gets 450 of 600.
    gauge->SetValue(static_cast<float>(max - OfflineData::LeftFinishSec()), static_cast<float>(max), false);
}

} // namespace kingdom
