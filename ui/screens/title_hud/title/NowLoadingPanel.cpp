// NowLoadingPanel: its set-up with the template's own depths; the root's openers.
#include "ui/screens/title_hud/title/NowLoadingPanel.h"

#include <nlohmann/json.hpp>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Sets up the loading mask and lets the UI root open it once. The root's opener adds the panel,
// passes the colour and icon position to Initialize, and keeps the object in nowLoadingPanel.
// While that is set, a further call returns early and changes nothing.
void NowLoadingPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Icon", iconPath);
}

engine::GameObject* NowLoadingPanel::Icon() const
{
    return iconPath.empty() ? nullptr : GetGameObject().FindChild(iconPath);
}

void NowLoadingPanel::Initialize(const engine::Color& color, const engine::Vector3& iconPosition)
{
    // Set ahead of initialize(), so the flag is already in place when that runs.
    SetIsInitializedDepth(true);
    initialize();
    SetMaskColliderColor(color);
    if (engine::GameObject* icon = Icon()) {
        icon->GetTransform().SetLocalPosition(iconPosition);
    }
}

// Black at alpha 127 of 255, about half opaque.
void AbstractRoot::AddNowLoadingPanel() { AddNowLoadingPanel(EngineUtility::MakeColor(0, 0, 0, 127), engine::Vector3()); }

void AbstractRoot::AddNowLoadingPanel(const engine::Color& color, const engine::Vector3& iconPosition)
{
    if (nowLoadingPanel) {
        return;
    }
    if (engine::GameObject* object = AddPanel("NowLoadingPanel", false)) {
        if (NowLoadingPanel* panel = object->GetComponent<NowLoadingPanel>()) {
            panel->Initialize(color, iconPosition);
        }
        nowLoadingPanel = object;
    }
    // Reached even when no panel could be added, but not on the early return above.
    GameSystem::SetSleepEnabled(false);
}

} // namespace kingdom
