// ServerSavePendingMark: follows the pending server save once a frame.
#include "ui/screens/title_hud/hud/ServerSavePendingMark.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/world/ServerSaveRetry.h"

namespace kingdom {

// Reads the label's path, writes the pending text into the label at Start and then switches the
// label's object on or off as ServerSaveRetry::IsPending changes.
void ServerSavePendingMark::ReadFields(const nlohmann::ordered_json& fields) { engine::Fields::Read(fields, "label", labelPath); }

void ServerSavePendingMark::Start()
{
    if (engine::GameObject* o = labelPath.empty() ? nullptr : GetGameObject().FindChild(labelPath)) {
        if (auto* label = o->GetComponent<engine::UILabel>()) {
            label->SetText(SystemTextExt::GetText(SystemText::ServerSavePending).value_or(""));
        }
    }
    // Called without comparing, because the template may have left the label active while shown
    // starts as false.
    show(ServerSaveRetry::IsPending());
}

void ServerSavePendingMark::Update()
{
    const bool pending = ServerSaveRetry::IsPending();
    // Only a change looks up the label again.
    if (pending != shown) {
        show(pending);
    }
}

void ServerSavePendingMark::show(bool value)
{
    // Kept even without a label, so IsShown still follows.
    shown = value;
    if (engine::GameObject* o = labelPath.empty() ? nullptr : GetGameObject().FindChild(labelPath)) {
        o->SetActive(value);
    }
}

} // namespace kingdom
