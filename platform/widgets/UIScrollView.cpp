// UIScrollView: the scroll bar reference and the position resets.
#include "platform/widgets/UIScrollView.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace engine {

void UIScrollView::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "verticalScrollBar", verticalScrollBarPath);
}

GameObject* UIScrollView::VerticalScrollBar() const
{
    if (!verticalScrollBar && !verticalScrollBarPath.empty()) {
        const_cast<UIScrollView*>(this)->verticalScrollBar = GetGameObject().FindChild(verticalScrollBarPath);
    }
    return verticalScrollBar.Get();
}

void UIScrollView::SetVerticalScrollBar(GameObject* bar)
{
    verticalScrollBar = bar;
    verticalScrollBarPath.clear();
}

void UIScrollView::ResetPosition()
{
    offset = Vector2();
    UpdateScrollbars();
}

void UIScrollView::UpdatePosition() { UpdateScrollbars(); }

void UIScrollView::UpdateScrollbars() { ++scrollbarUpdates; }

} // namespace engine
