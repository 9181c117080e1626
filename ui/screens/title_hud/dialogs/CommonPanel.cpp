// CommonPanel: set-up through the caller, and closing with its sound; the root's opener.
#include "ui/screens/title_hud/dialogs/CommonPanel.h"

#include "platform/engine/GameObject.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/framework/root/AbstractRoot.h"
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

engine::GameObject* AbstractRoot::AddCommonItemInformationPanel(const std::string& panelName,
                                                                const CommonPanel::SetupCallback& callback)
{
    return AddPlainPanel<CommonPanel>("Common/" + panelName, callback);
}

} // namespace kingdom
