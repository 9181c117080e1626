// UIScrollView: the scroll bar reference and the position resets.
#include "platform/widgets/UIScrollView.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"

namespace engine {

// Scrolls by moving the view's own object and shifting its panel's clip offset by the opposite
// amount. Scroll and ResetPosition both work through MoveRelative, which keeps the transform, the
// clip offset and the running move total in step. The limit checks compare the contents' bounds
// with the clip region in the view's local space.
void UIScrollView::ReadFields(const nlohmann::ordered_json& fields)
{
    Fields::Read(fields, "verticalScrollBar", verticalScrollBarPath);
    Fields::Read(fields, "scrollStep", scrollStep);
}

GameObject* UIScrollView::VerticalScrollBar() const
{
    if (!verticalScrollBar && !verticalScrollBarPath.empty()) {
        // Looked up on first use and kept; while nothing is found, each call searches again.
        const_cast<UIScrollView*>(this)->verticalScrollBar = GetGameObject().FindChild(verticalScrollBarPath);
    }
    return verticalScrollBar.Get();
}

void UIScrollView::SetVerticalScrollBar(GameObject* bar)
{
    verticalScrollBar = bar;
    // Drops the path so that a null bar stays null instead of being found again.
    verticalScrollBarPath.clear();
}

void UIScrollView::ResetPosition()
{
    UIPanel* panel = GetGameObject().GetComponent<UIPanel>();
    if (panel && panel->HasClipping()) {
        const Bounds box = UIWidget::CalculateRelativeWidgetBounds(GetTransform(), GetGameObject());
        const UIPanel::Region& r = panel->BaseClipRegion();
        // The region's y is its centre, so half the height gives the top edge. With y 0, height
        // 100 and clip offset -300 the top is -250; contents reaching up to 500 then need a move
        // of -750.
        const float clipTop = r.y + panel->ClipOffset().y + r.height / 2.0f;
        const float dy = clipTop - box.Max().y;
        if (dy != 0.0f) {
            MoveRelative({0, dy, 0});
        }
    } else if (offset.x != 0.0f || offset.y != 0.0f) {
        MoveRelative({-offset.x, -offset.y, 0});
    }
    // MoveRelative has just added the reset's own move to the total, so it is cleared only
    // afterwards.
    offset = Vector2();
    UpdateScrollbars();
}

void UIScrollView::MoveRelative(const Vector3& rel)
{
    Transform& t = GetTransform();
    // The whole of rel moves the object, but only x and y enter the total and the clip offset.
    t.SetLocalPosition(t.LocalPosition() + rel);
    offset = offset + Vector2(rel.x, rel.y);
    if (UIPanel* panel = GetGameObject().GetComponent<UIPanel>()) {
        panel->SetClipOffset(panel->ClipOffset() - Vector2(rel.x, rel.y));
        if (panel->OnClipMove) {
            // Calls a copy, so a handler that replaces or clears OnClipMove does not destroy the
            // function while it runs. Position and clip offset are both updated by then.
            auto handler = panel->OnClipMove;
            handler(*panel);
        }
    }
    UpdateScrollbars();
}

bool UIScrollView::ShouldMoveVertically() const
{
    const UIPanel* panel = GetGameObject().GetComponent<UIPanel>();
    if (!panel || !panel->HasClipping()) {
        return false;
    }
    const Bounds box = UIWidget::CalculateRelativeWidgetBounds(GetTransform(), GetGameObject());
    // Contents exactly as tall as the region do not count as needing to move.
    return box.Max().y - box.Min().y > panel->BaseClipRegion().height;
}

Vector2 UIScrollView::CalculateConstrainOffset() const
{
    const UIPanel* panel = GetGameObject().GetComponent<UIPanel>();
    if (!panel || !panel->HasClipping()) {
        return Vector2();
    }
    const Bounds box = UIWidget::CalculateRelativeWidgetBounds(GetTransform(), GetGameObject());
    const UIPanel::Region& r = panel->BaseClipRegion();
    const float clipTop = r.y + panel->ClipOffset().y + r.height / 2.0f;
    const float clipBottom = clipTop - r.height;
    if (box.Max().y < clipTop) {
        return Vector2(0, box.Max().y - clipTop);
    }
    // The height check leaves out contents that fit the region, whose lower end may lie above the
    // region's bottom while their top is in place.
    if (box.Min().y > clipBottom && box.Max().y - box.Min().y > r.height) {
        return Vector2(0, box.Min().y - clipBottom);
    }
    return Vector2();
}

void UIScrollView::Scroll(float delta)
{
    if (delta != 0.0f) {
        // With the default step of 1000, a delta of -0.1 moves the contents up by 100.
        MoveRelative({0, -delta * scrollStep, 0});
    }
}

void UIScrollView::UpdatePosition() { UpdateScrollbars(); }

void UIScrollView::UpdateScrollbars() { ++scrollbarUpdates; }

} // namespace engine
