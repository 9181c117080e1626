// PremiumInfoDrawer: the days left, the decorations, the label and the gauge, refreshed every second.
#include "ui/screens/life_town/premium/PremiumInfoDrawer.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "ui/framework/lists/AbstractGauge.h"

namespace kingdom {

// Shows the remaining premium days on a label and a gauge and switches a set of decoration objects
// with them. Start makes the first call to updateInfo, which schedules its own next call by name
// through HandleMessage's table, so the check keeps repeating. cacheLeftDays holds the last count
// handled, and the widgets are touched only when the count differs from it.
void PremiumInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "PremiumObjects", premiumObjectPaths);
    engine::Fields::Read(fields, "DaysLabel", daysLabelPath);
    engine::Fields::Read(fields, "DaysGauge", daysGaugePath);
}

bool PremiumInfoDrawer::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<PremiumInfoDrawer> table{
        {"updateInfo", [](PremiumInfoDrawer& d, const std::any&) { d.updateInfo(); }},
    };
    return table.Dispatch(*this, name, argument) || engine::Component::HandleMessage(name, argument);
}

engine::UILabel* PremiumInfoDrawer::DaysLabel() const
{
    engine::GameObject* o = daysLabelPath.empty() ? nullptr : GetGameObject().FindChild(daysLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

AbstractGauge* PremiumInfoDrawer::DaysGauge() const
{
    engine::GameObject* o = daysGaugePath.empty() ? nullptr : GetGameObject().FindChild(daysGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

std::vector<engine::GameObject*> PremiumInfoDrawer::PremiumObjects() const
{
    std::vector<engine::GameObject*> objects;
    for (const std::string& path : premiumObjectPaths) {
        if (engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path)) {
            objects.push_back(o);
        }
    }
    return objects;
}

// With 45 whole days remaining and the membership running, this gives 46; on the last day 0 + 1
// still gives 1.
int32_t PremiumInfoDrawer::LeftDays() { return PremiumData::RemainTotalDays() + (PremiumData::IsPremium() ? 1 : 0); }

void PremiumInfoDrawer::Start() { updateInfo(); }

void PremiumInfoDrawer::updateInfo()
{
    const int32_t days = LeftDays();
    // The cache starts at -1, so a first count of 0 also differs and hides the decorations.
    if (days != cacheLeftDays) {
        cacheLeftDays = days;
        for (engine::GameObject* object : PremiumObjects()) {
            object->SetActive(days > 0);
        }
        // At zero days the label and gauge keep their last values.
        if (days > 0) {
            if (engine::UILabel* label = DaysLabel()) {
                label->SetText(std::to_string(days));
            }
            if (AbstractGauge* gauge = DaysGauge()) {
                // The value is capped at the gauge's maximum: 46 days give 30 of 30, 3 days give 3
                // of 30.
                gauge->SetValue(static_cast<float>(std::min(days, gaugeDays)), static_cast<float>(gaugeDays), false);
            }
        }
    }
    // Outside the comparison, so the next check is scheduled even when nothing changed.
    Invoke("updateInfo", updateWait);
}

} // namespace kingdom
