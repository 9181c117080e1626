// AreaSkipButton: the press and its refusals.
#include "ui/screens/title_hud/hud/AreaSkipButton.h"

#include <string>

#include "field/AreaController.h"
#include "server/account/TovikKPI.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Binds the button's press on waking and turns a press into at most one skip of the area
// controller, after the area, the date and the button input have been checked in that order.
void AreaSkipButton::Awake()
{
    AbstractMainButton::Awake();
    bindAreaPress([this] { OnPress(); });
}

void AreaSkipButton::OnPress()
{
    if (banFomosArea()) {
        return;
    }
    const auto& save = WorldData::SaveData();
    const GameDate* today = save ? save->Today().get() : nullptr;
    if (!today || !today->IsEnableSkip() || !isEnableButtons()) {
        return;
    }
    AreaController* controller = areaController();
    if (controller && controller->Skip(true)) {
        // Reported just for a skip that the controller accepted; the remaining count is read after
        // Skip returns.
        TovikKPI::SendCodeSingle(TovikKPI::ActionID::ButtonSkip, std::to_string(WorldData::GetLeftSkipCount()));
        playSE("se_timeskip");
        return;
    }
    // Reached without a controller or when Skip refuses: the press is still heard, but nothing is
    // reported.
    playSE("se_ok");
}

} // namespace kingdom
