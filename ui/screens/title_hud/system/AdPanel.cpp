// AdPanel: asking for the advert and closing when it is gone.
#include "ui/screens/title_hud/system/AdPanel.h"

#include "core/system/GameSystem.h"

namespace kingdom {

void AdPanel::Initialize(Modes value, CloseDelegate closeDelegate)
{
    mode = value;
    SetCloseDelegate(std::move(closeDelegate));
    if (mode == Modes::CutIn) {
        GameSystem::AdCutIn();
    } else {
        GameSystem::AdListView();
    }
}

void AdPanel::Update()
{
    AbstractPanel::Update();
    const bool shown = mode == Modes::CutIn ? GameSystem::IsAdCutInFlg() : GameSystem::IsAdListFlg();
    if (!shown && !IsClosed()) {
        Close();
    }
}

} // namespace kingdom
