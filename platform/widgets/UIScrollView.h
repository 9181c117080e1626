// UIScrollView: a clipped, draggable view over its contents, reduced to what screens ask of it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// Fields: {"verticalScrollBar": "<path from this object>", "scrollStep": 1000}. The view's contents are its
// children; its own drawing panel is the UIPanel on its object.
class UIScrollView : public Component {
public:
    std::string_view TypeName() const override { return "UIScrollView"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The object of the vertical scroll bar; null without one.
    GameObject* VerticalScrollBar() const;
    void SetVerticalScrollBar(GameObject* bar);

    // Back to the start of the contents: with a clipping panel the top of the contents' bounds
    // meets the top of the clip region; otherwise the moves made so far are undone. The scroll
    // bars follow.
    void ResetPosition();
    // Keeps the position and recomputes the contents' bounds.
    void UpdatePosition();
    void UpdateScrollbars();
    // Moves the contents by rel (the object moves, its panel's clip offset the other way, so the
    // region stays in place on screen) and tells the panel's clip-move handler.
    void MoveRelative(const Vector3& rel);

    // True when the contents are taller than the clip region (false without a clipping panel).
    bool ShouldMoveVertically() const;
    // The move that would bring the contents back inside the clip region: y is not zero once the
    // contents' end has passed the region's bottom or their start the region's top (zero without
    // a clipping panel).
    Vector2 CalculateConstrainOffset() const;
    // One scroll step: a negative delta moves toward the end of the contents by -delta * scrollStep
    // pixels.
    void Scroll(float delta);
    float ScrollStep() const { return scrollStep; }

    // The moves made since the last reset (y grows toward the end) and how often the bars were
    // refreshed.
    const Vector2& Offset() const { return offset; }
    int ScrollbarUpdates() const { return scrollbarUpdates; }

private:
    std::string verticalScrollBarPath;
    Ref<GameObject> verticalScrollBar;
    Vector2 offset;
    int scrollbarUpdates = 0;
    float scrollStep = 1000.0f;
};

} // namespace engine
