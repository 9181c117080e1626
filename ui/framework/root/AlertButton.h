// AlertButton: one button of an alert (AlertPanel::ButtonParam): its label and what a press does, apart from the panel so that the root's seam can name it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/controls/AtlasImage.h"

namespace engine {
class GameObject;
} // namespace engine

namespace kingdom {

// Its label and what a press does: a handler called by name on a target object, or a callable
// when there is no target and name.
struct AlertButton {
    std::string ButtonText;
    engine::Ref<engine::GameObject> MethodObject;
    std::optional<std::string> MethodName;
    bool IsClose = false;
    AtlasImage ButtonImage = AtlasImage::None;
    std::function<void()> CallAction;
    bool FourceAutoClose = false;
    bool ButtonEnable = true;

    AlertButton() = default;
    AlertButton(std::string buttonText, engine::GameObject* methodObject, std::optional<std::string> methodName,
                bool isClose, AtlasImage buttonImage, bool fourceAutoClose, bool buttonEnable);
    AlertButton(std::string buttonText, std::function<void()> callAction, bool isClose, AtlasImage buttonImage,
                bool fourceAutoClose, bool buttonEnable);

    bool IsExist() const { return !ButtonText.empty(); }
    // Runs the handler: by name on the target's components, else the callable, else nothing.
    void SendMessage() const;
};

} // namespace kingdom
