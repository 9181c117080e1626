// UIDragScrollView: the scroll view it drags.
#include "platform/widgets/UIDragScrollView.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/widgets/UIScrollView.h"

namespace engine {

// Finds the scroll view that a widget's drags belong to: ReadFields stores an object path, and
// ScrollView resolves it anew on each call.
void UIDragScrollView::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "scrollView", scrollViewPath);
}

UIScrollView* UIDragScrollView::ScrollView() const
{
    if (!scrollViewPath.empty()) {
        // A path that leads nowhere gives null; the parents are searched only when no path is set.
        GameObject* o = ObjectPath::Resolve(GetGameObject(), scrollViewPath);
        return o ? o->GetComponent<UIScrollView>() : nullptr;
    }
    return GetGameObject().GetComponentInParent<UIScrollView>();
}

} // namespace engine
