// CommonPanel: set-up through the caller, and closing with its sound.
#include "ui/screens/title_hud/dialogs/CommonPanel.h"

#include "platform/engine/GameObject.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "world/registry/WorldData.h"

namespace kingdom {

void CommonPanel::Initialize(const SetupCallback& callback)
{
    initialize();
    pause.Hold(WorldData::PauseMode::Alert);
    if (callback) {
        callback(this, GetGameObject().GetComponentInChildren<WidgetLayout::ViewModel>());
    }
}

void CommonPanel::Close(std::string_view se)
{
    if (isClosed || !isEnableButtons()) {
        return;
    }
    pause.Release();
    playSE(se);
    AbstractPanel::Close();
}

void CommonPanel::Close() { Close("se_cancel"); }

void CommonPanel::OnDestroy()
{
    // Gone without its close (a scene change): the world must not stay paused for it.
    pause.Release();
}

} // namespace kingdom
