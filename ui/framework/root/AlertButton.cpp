// AlertButton: the two ways to make an alert button and its press.
#include "ui/framework/root/AlertButton.h"

#include <utility>

#include "platform/engine/GameObject.h"

namespace kingdom {

// Builds an alert button around either a named handler on a target object or a callable, and runs
// the one that is set when the button is pressed. Each constructor leaves the other route's
// members at their defaults, which is how SendMessage tells the two apart.
AlertButton::AlertButton(std::string buttonText, engine::GameObject* methodObject, std::optional<std::string> methodName,
                         bool isClose, AtlasImage buttonImage, bool fourceAutoClose, bool buttonEnable)
    : ButtonText(std::move(buttonText)), MethodObject(methodObject), MethodName(std::move(methodName)),
      IsClose(isClose), ButtonImage(buttonImage), FourceAutoClose(fourceAutoClose), ButtonEnable(buttonEnable)
{
}

AlertButton::AlertButton(std::string buttonText, std::function<void()> callAction, bool isClose, AtlasImage buttonImage,
                         bool fourceAutoClose, bool buttonEnable)
    : ButtonText(std::move(buttonText)), IsClose(isClose), ButtonImage(buttonImage), CallAction(std::move(callAction)),
      FourceAutoClose(fourceAutoClose), ButtonEnable(buttonEnable)
{
}

void AlertButton::SendMessage() const
{
    if (MethodObject && MethodName) {
        MethodObject->SendMessage(*MethodName);
    } else if (CallAction) {
        // Tested for content first, since calling an empty std::function throws.
        CallAction();
    }
}

} // namespace kingdom
