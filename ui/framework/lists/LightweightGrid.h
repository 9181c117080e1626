// LightweightGrid: the virtualised list under a scroll view: a few recycled rows (dynamic) or one row per entry (static).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class UILabel;
class UIPanel;
class UIScrollView;
class UIWidget;
} // namespace engine

namespace kingdom {

class LightweightGrid : public engine::Component {
public:
    enum class Mode { Dynamic = 0, Static = 1 };

    // One row object and the entry index it shows now.
    class ObjectInfo {
    public:
        ObjectInfo(engine::GameObject* obj, int number) : Obj(obj), Number(number) {}
        void SetNumber(int num) { Number = num; }
        engine::Ref<engine::GameObject> Obj;
        int Number = 0;
        bool Busy = false;
    };

    using InitializeItem = std::function<void(engine::GameObject* row, int index)>;

    std::string_view TypeName() const override { return "LightweightGrid"; }

    // Scene references and settings.
    engine::Ref<engine::UIScrollView> scrollView;
    engine::Ref<engine::UIWidget> widget;
    engine::Ref<engine::UILabel> NonItemMessage;
    Mode ListMode = Mode::Dynamic;
    int ColumnLimit = 1;
    int brankNodeCount = 3;
    float allowance = 2.0f;
    // Fills a row for an entry; it also gets indices outside 0 .. Max - 1 and hides those rows.
    InitializeItem onInitializeItem;

    // Rebuilds for max entries and scrolls to entry row index (the start without one); carried
    // out on a later frame when the scroll view has no panel yet.
    void Set(int max, std::optional<int> index = std::nullopt);
    // Rebuilds and returns to the scroll offset the list had, limited to the new end.
    void SetAutoFocus(int max);
    // Re-fills every row for its current entry.
    void RefleshNode();
    // Scrolls so that entry row index is at the top, limited to the end of the list.
    void ResetScrollViewPosition(int index);
    void MoveRelative(float val);
    // The entry a row shows; -1 for none, a stranger or a name that is no number.
    int GetNodeIndex(const engine::GameObject* node) const;
    void SetCellSize(int width, int height);
    void SetNodeObject(engine::GameObject* obj) { nodeObj = obj; }
    // The scroll view the grid sits under (the one it has is kept without one) and the widget on
    // the grid's own object, which the grid sizes to its rows.
    void BindScrollView(engine::UIScrollView* view);
    // The row template: hidden, copied for the rows, its widget's size the cell size; nothing
    // without one.
    void SetCellTemplate(engine::GameObject* cell);
    engine::GameObject* NodeObject() const { return nodeObj.Get(); }

    int Max() const { return max; }
    void SetMax(int value) { max = value; }
    int Index() const;
    bool IsTop() const;
    bool IsBottom() const;
    float TopOutOfRange() const;
    float BottomOutOfRange() const;
    bool CanNotScroll() const;
    bool Validation() const;

    int CellHeight() const { return cellHeight; }
    int CellWidth() const { return cellWidth; }
    float ClipHeight() const { return clipHeight; }
    float ClipWidth() const { return clipWidth; }
    const engine::Vector3& Top() const { return top; }
    const std::vector<ObjectInfo>& List() const { return list; }
    std::optional<float> AutoFocus() const { return autoFocus; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::UIPanel* panel() const;
    void set(int count);
    void updateNode(engine::UIPanel& clip, bool forceReflesh);
    float scrollPosition(const engine::UIPanel* clip) const;
    // Content height minus the clip height, as the bottom tests read it.
    float scrollRange(const engine::UIPanel& clip) const;

    engine::Ref<engine::GameObject> nodeObj;
    std::vector<ObjectInfo> list;
    int cellHeight = 0;
    int cellWidth = 0;
    float clipHeight = 0;
    float clipWidth = 0;
    engine::Vector3 top;
    engine::Vector3 clipTop;
    int max = 0;
    bool autoFocusFlag = false;
    std::optional<float> autoFocus = 0.0f;
    std::optional<int> reservMaxCount;
    std::optional<int> reservIndex;
};

} // namespace kingdom
