// UIRoot: fields and the fall-through tap.
#include "platform/widgets/UIRoot.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Reads the virtual screen size and passes a tap that hit no widget to one receiver, which is
// static and so shared by all roots.
void UIRoot::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "manualWidth", manualWidth);
    Fields::Read(fields, "manualHeight", manualHeight);
}

Ref<GameObject> UIRoot::fallThrough;

GameObject* UIRoot::FallThrough() { return fallThrough.Get(); }

void UIRoot::SetFallThrough(GameObject* object) { fallThrough = object; }

bool UIRoot::TapNothing()
{
    GameObject* receiver = fallThrough.Get();
    // Without a receiver no message is sent; otherwise the result is whatever SendMessage returns.
    return receiver && receiver->SendMessage("OnClick");
}

} // namespace engine
