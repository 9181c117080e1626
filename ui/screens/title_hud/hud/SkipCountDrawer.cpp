// SkipCountDrawer: the once-a-second refresh of the skip gauges and their label.
#include "ui/screens/title_hud/hud/SkipCountDrawer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/account/AccountData.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the skips left against the full count on one gauge, the progress towards the next skip on
// another, and both numbers in a coloured label. Start makes the first pass, and updateGauge ends
// by invoking itself by name a second later, so one start keeps the display running. The parts are
// looked up again on each pass, and a missing one is skipped without stopping the others.
void SkipCountDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "SkipCountGauge", countGaugePath);
    engine::Fields::Read(fields, "SkipSecGauge", secGaugePath);
    engine::Fields::Read(fields, "SkipCountLabel", labelPath);
}

bool SkipCountDrawer::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<SkipCountDrawer> table{
        {"updateGauge", [](SkipCountDrawer& d, const std::any&) { d.updateGauge(); }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

// An empty path gives null here, not this object, so a gauge without a path is simply left out.
AbstractGauge* SkipCountDrawer::gauge(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

void SkipCountDrawer::Start() { updateGauge(); }

void SkipCountDrawer::updateGauge()
{
    const int32_t now = WorldData::GetLeftSkipCount();
    const int32_t full = AccountData::SkipCountFull;
    if (AbstractGauge* count = gauge(countGaugePath)) {
        count->SetValue(static_cast<float>(now), static_cast<float>(full), false);
    }
    if (AbstractGauge* sec = gauge(secGaugePath)) {
        // The source counts down but the gauge fills up: with an interval of 100 and 30 left it
        // gets 70 of 100.
        sec->SetValue(static_cast<float>(AccountData::RicoverIntervalSec - WorldData::GetLeftSkipSec()),
                      static_cast<float>(AccountData::RicoverIntervalSec), false);
    }
    engine::GameObject* o = labelPath.empty() ? nullptr : GetGameObject().FindChild(labelPath);
    if (engine::UILabel* label = o ? o->GetComponent<engine::UILabel>() : nullptr) {
        std::string text(AbstractRoot::DefaultTextColorHex);
        // Having exactly the full count keeps the default colour. With 7 of 5 the inner "[-]" ends
        // the warning colour after the 7, so "/5" is in the default colour again.
        if (now > full) {
            text += std::string(AbstractRoot::WarningTextColorHex) + std::to_string(now) + "[-]";
        } else {
            text += std::to_string(now);
        }
        text += "/" + std::to_string(full) + "[-]";
        label->SetText(text);
        label->SetColor(engine::Color::White());
    }
    // The string must match the key in HandleMessage's table. A second call from elsewhere would
    // schedule a further pass of its own.
    Invoke("updateGauge", 1.0f);
}

} // namespace kingdom
