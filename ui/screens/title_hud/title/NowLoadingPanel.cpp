// NowLoadingPanel: its set-up with the template's own depths.
#include "ui/screens/title_hud/title/NowLoadingPanel.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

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
    SetIsInitializedDepth(true);
    initialize();
    SetMaskColliderColor(color);
    if (engine::GameObject* icon = Icon()) {
        icon->GetTransform().SetLocalPosition(iconPosition);
    }
}

} // namespace kingdom
