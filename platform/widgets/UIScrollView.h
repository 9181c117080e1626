// UIScrollView: a clipped, draggable view over its contents, reduced to what screens ask of it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class GameObject;

// Fields: {"verticalScrollBar": "<path from this object>"}. The view's contents are its
// children; its own drawing panel is the UIPanel on its object.
class UIScrollView : public Component {
public:
    std::string_view TypeName() const override { return "UIScrollView"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // The object of the vertical scroll bar; null without one.
    GameObject* VerticalScrollBar() const;
    void SetVerticalScrollBar(GameObject* bar);

    // Back to the start of the contents; the scroll bars follow.
    void ResetPosition();
    // Keeps the position and recomputes the contents' bounds.
    void UpdatePosition();
    void UpdateScrollbars();

    // The scroll offset (0 at the start) and how often the bars were refreshed.
    const Vector2& Offset() const { return offset; }
    void SetOffset(const Vector2& value) { offset = value; }
    int ScrollbarUpdates() const { return scrollbarUpdates; }

private:
    std::string verticalScrollBarPath;
    Ref<GameObject> verticalScrollBar;
    Vector2 offset;
    int scrollbarUpdates = 0;
};

} // namespace engine
