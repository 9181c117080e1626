// StandardAlert: the system screens' alerts of standard buttons (a system-text label, a handler by name on the opener's object, closing, green).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/resources/SystemTextExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom {

// One button: its label's system text and the handler's name (empty: no handler).
using StandardAlertButton = std::pair<SystemText, std::string>;

// Opens the alert on the scene's root; null without a root.
inline engine::GameObject* OpenStandardAlert(AbstractRoot::AlertType type, std::string message, engine::GameObject* target,
                                             const std::vector<StandardAlertButton>& buttons,
                                             std::optional<std::string> title = std::nullopt)
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return nullptr;
    }
    std::vector<AlertPanel::ButtonParam> params;
    for (const auto& [label, handler] : buttons) {
        params.emplace_back(SystemTextExt::GetText(label).value_or(""), target,
                            handler.empty() ? std::nullopt : std::optional<std::string>(handler), true,
                            AtlasImage::button_foot_green, false, true);
    }
    return root->AddAlertPanel(type, std::move(message), std::move(params), std::move(title), true);
}

} // namespace kingdom
