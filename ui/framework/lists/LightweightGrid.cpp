// LightweightGrid: rebuilds, row recycling on every clip move, scrolling to an entry and the reserved rebuild.
#include "ui/framework/lists/LightweightGrid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"

namespace kingdom {

namespace {

// The nearest integer, halves to the even one.
float rounded(float v) { return std::nearbyint(v); }

// Shows a long list through rows cloned from one template. In static mode there is a row per
// entry; otherwise just enough rows to cover the clip area are made, and updateNode moves and
// refills them as the clip moves. Set rebuilds and then scrolls, or, while the scroll view or its
// panel is absent, reserves the request for Update. Row positions are in the grid's local space,
// where y falls as the index rises, and each row's name carries its entry index.
void destroyRow(engine::GameObject* obj)
{
    if (obj) {
        // Hidden first, so the row is out of sight even if its destruction is carried out later.
        obj->SetActive(false);
        engine::Destroy(obj);
    }
}

} // namespace

engine::UIPanel* LightweightGrid::panel() const
{
    engine::UIScrollView* view = scrollView.Get();
    return view ? view->GetGameObject().GetComponent<engine::UIPanel>() : nullptr;
}

bool LightweightGrid::Validation() const { return scrollView && widget && nodeObj && panel(); }

float LightweightGrid::scrollPosition(const engine::UIPanel* clip) const
{
    if (!clip) {
        return 0.0f;
    }
    // Scrolling down sinks the clip in grid space: with clipTop.y at 300 and the corner now at 50,
    // the position is 250.
    const engine::Vector3 corner = GetTransform().InverseTransformPoint(clip->WorldCorners()[2]);
    return rounded(clipTop.y) - rounded(corner.y);
}

float LightweightGrid::scrollRange(const engine::UIPanel& clip) const
{
    const engine::UIScrollView& view = *scrollView;
    const engine::Bounds box = engine::UIWidget::CalculateRelativeWidgetBounds(view.GetTransform(), view.GetGameObject());
    // The farthest scroll offset: content 1000 high in a clip of 400 gives 600, and content that
    // fits gives zero or less.
    return box.Size.y - clip.BaseClipRegion().height;
}

void LightweightGrid::BindScrollView(engine::UIScrollView* view)
{
    if (view) {
        scrollView = view;
    }
    // Looked up again even when view is null, in which case the earlier scroll view stays.
    widget = GetGameObject().GetComponent<engine::UIWidget>();
}

void LightweightGrid::SetCellTemplate(engine::GameObject* cell)
{
    if (!cell) {
        return;
    }
    SetNodeObject(cell);
    cell->SetActive(false);
    if (const auto* size = cell->GetComponent<engine::UIWidget>()) {
        SetCellSize(size->Width(), size->Height());
    }
}

void LightweightGrid::SetCellSize(int width, int height)
{
    cellHeight = height;
    cellWidth = width;
    if (engine::UIWidget* w = widget.Get()) {
        // Worked out in 64 bits because count times cell height can exceed an int. A count of 0 is
        // taken as 1, so an empty list still has a height.
        const int64_t columns = std::max(ColumnLimit, 1);
        const int64_t total = (std::max<int64_t>(max, 1) * cellHeight + columns - 1) / columns;
        w->SetHeight(static_cast<int>(std::clamp<int64_t>(total, 0, INT32_MAX)));
        // Centre of the first row, measured from the middle of the widget: ten rows of 50 make
        // 500, so top.y is 225 and the last row lies at -225.
        top = w->Height() > cellHeight
                  ? engine::Vector3(0, static_cast<float>(w->Height() - cellHeight) / 2.0f, 0)
                  : engine::Vector3();
    }
}

void LightweightGrid::set(int count)
{
    // Drops a waiting request, so Update does not rebuild again.
    reservMaxCount.reset();
    engine::UIPanel* clip = panel();
    if (!Validation() || cellHeight < 1) {
        return;
    }
    // Detached first, because the position reset below moves the clip while the rows are being
    // replaced.
    clip->OnClipMove = nullptr;
    max = count;
    if (autoFocusFlag) {
        // The first automatic rebuild starts at 0; later ones remember the offset. It must be read
        // before the layout changes.
        autoFocus = autoFocus ? scrollPosition(clip) : 0.0f;
    }
    for (ObjectInfo& info : list) {
        destroyRow(info.Obj.Get());
    }
    list.clear();
    if (ColumnLimit < 2) {
        ColumnLimit = 1;
    }
    engine::GameObject& templ = *nodeObj;
    templ.SetActive(true);
    const engine::Bounds box = engine::UIWidget::CalculateRelativeWidgetBounds(templ.GetTransform(), templ);
    // A side that measures zero keeps the earlier cell size.
    if (box.Size.y > 0) {
        cellHeight = static_cast<int>(rounded(box.Size.y));
    }
    if (box.Size.x > 0) {
        cellWidth = static_cast<int>(rounded(box.Size.x));
    }
    templ.SetActive(false);
    // Has to follow the new max and the measured size, and precede the scroll reset and the rows,
    // which depend on the widget's height and on top.
    SetCellSize(cellWidth, cellHeight);

    engine::UIScrollView& view = *scrollView;
    view.ResetPosition();
    view.UpdatePosition();
    const auto corners = clip->WorldCorners();
    const engine::Vector3 bottomLeft = GetTransform().InverseTransformPoint(corners[0]);
    const engine::Vector3 topRight = GetTransform().InverseTransformPoint(corners[2]);
    clipHeight = topRight.y - bottomLeft.y;
    clipWidth = topRight.x - bottomLeft.x;

    auto makeRow = [&](int i, const engine::Vector3& position) {
        engine::GameObject* row = engine::SceneLoader::Clone(templ, &GetGameObject());
        if (!row) {
            return;
        }
        row->GetTransform().SetLocalPosition(position);
        row->SetActive(true);
        list.emplace_back(row, i);
        row->SetName(std::to_string(i));
        // Called last, so the callback sees a row that is already placed, active and named.
        if (onInitializeItem) {
            onInitializeItem(row, i);
        }
    };
    if (ListMode == Mode::Static) {
        // Centre of the first column: a clip 600 wide with cells of 200 gives -300 + 100 = -200,
        // so three columns stand at -200, 0 and 200.
        const float a = ColumnLimit == 1 ? 0.0f : -clipWidth / 2.0f + static_cast<float>(cellWidth / 2);
        for (int i = 0; i < count; ++i) {
            makeRow(i, {a + top.x + static_cast<float>(cellWidth * (i % ColumnLimit)),
                        top.y - static_cast<float>(i / ColumnLimit) * static_cast<float>(cellHeight), 0});
        }
    } else if (clipHeight >= static_cast<float>(cellHeight)) {
        // Noted right after the reset, which makes this the zero point of scrollPosition.
        clipTop = topRight;
        // Rounds up and adds the spare rows: a clip of 450 with cells of 100 needs (450 - 1 + 100)
        // / 100 = 5. count plays no part, so onInitializeItem must cope with numbers at or past
        // it.
        const int rows = brankNodeCount + (static_cast<int>(rounded(clipHeight)) - 1 + cellHeight) / cellHeight;
        for (int i = 0; i < rows; ++i) {
            makeRow(i, {top.x, top.y - static_cast<float>(i) * static_cast<float>(cellHeight), 0});
        }
        engine::Ref<LightweightGrid> self(this);
        clip->OnClipMove = [self](engine::UIPanel& p) {
            if (LightweightGrid* grid = self.Get()) {
                grid->updateNode(p, false);
            }
        };
    }
    if (engine::UILabel* message = NonItemMessage.Get()) {
        message->GetGameObject().SetActive(max == 0);
    }
}

void LightweightGrid::updateNode(engine::UIPanel& clip, bool forceReflesh)
{
    const float p = scrollPosition(&clip);
    const int n = static_cast<int>(list.size());
    if (n == 0) {
        return;
    }
    // Truncates towards zero, so pulling less than one cell above the top keeps entry 0 first.
    const int first = cellHeight >= 1 ? static_cast<int>(std::trunc(p / static_cast<float>(cellHeight))) : 0;
    for (int i = 0; i < n; ++i) {
        const int e = i + first;
        // Reuses rows in a ring: with 7 rows and first at 3, entry 7 takes slot 0, whose row has
        // left the top. Adding n keeps the slot valid for negative entries: -1 gives slot 6.
        const int slot = ((e % n) + n) % n;
        ObjectInfo& info = list[static_cast<size_t>(slot)];
        engine::GameObject* row = info.Obj.Get();
        if (!row) {
            continue;
        }
        row->SetName(std::to_string(e));
        row->GetTransform().SetLocalPosition(
            {top.x, top.y - static_cast<float>(e) * static_cast<float>(cellHeight), 0});
        // A row is refilled only when its entry changes, which keeps small clip moves cheap;
        // forceReflesh refills it regardless.
        if (onInitializeItem && (info.Number != e || forceReflesh)) {
            onInitializeItem(row, e);
            info.SetNumber(e);
        }
    }
}

void LightweightGrid::Set(int count, std::optional<int> index)
{
    if (scrollView && panel()) {
        set(count);
        ResetScrollViewPosition(index.value_or(0));
        return;
    }
    if (engine::GameObject* templ = nodeObj.Get()) {
        // Keeps the bare template and the empty message from showing until the rebuild can run.
        templ->SetActive(false);
    }
    if (engine::UILabel* message = NonItemMessage.Get()) {
        message->GetGameObject().SetActive(false);
    }
    reservMaxCount = count;
    reservIndex = index;
}

void LightweightGrid::Update()
{
    if (reservMaxCount && scrollView && panel()) {
        // Copied out first, since set clears reservMaxCount.
        const int count = *reservMaxCount;
        const int index = reservIndex.value_or(0);
        set(count);
        ResetScrollViewPosition(index);
        reservMaxCount.reset();
        reservIndex.reset();
    }
}

void LightweightGrid::SetAutoFocus(int count)
{
    // Stays raised after this call, so later rebuilds also keep the offset and ignore a requested
    // index.
    autoFocusFlag = true;
    Set(count, std::nullopt);
}

void LightweightGrid::RefleshNode()
{
    if (Validation()) {
        updateNode(*panel(), true);
    }
}

void LightweightGrid::ResetScrollViewPosition(int index)
{
    engine::UIPanel* clip = panel();
    if (!scrollView || !clip || !Validation()) {
        return;
    }
    engine::UIScrollView& view = *scrollView;
    const float widgetHeight = static_cast<float>(widget->Height());
    if (!autoFocusFlag || !autoFocus) {
        view.ResetPosition();
        if (index > 0 && clipHeight <= widgetHeight) {
            const float want = static_cast<float>(static_cast<int64_t>(index) * cellHeight);
            // Stops at the end of the content: entry 8 at 100 each wants 800, but a widget of 1000
            // in a clip of 450 allows 550.
            view.MoveRelative({0, std::min(want, widgetHeight - clipHeight), 0});
        }
    } else {
        // The remembered offset may lie past the end of a list that has shrunk, so it is cut to
        // the new limit, or to 0 when everything fits.
        if (clipHeight >= widgetHeight) {
            autoFocus = 0.0f;
        } else if (*autoFocus > widgetHeight - clipHeight) {
            autoFocus = widgetHeight - clipHeight;
        }
        view.ResetPosition();
        view.MoveRelative({0, *autoFocus, 0});
    }
    view.UpdateScrollbars();
}

void LightweightGrid::MoveRelative(float val)
{
    if (Validation()) {
        scrollView->MoveRelative({0, val, 0});
        scrollView->UpdateScrollbars();
    }
}

int LightweightGrid::GetNodeIndex(const engine::GameObject* node) const
{
    if (!node) {
        return -1;
    }
    // A number as a name is not enough; the object must be one of this grid's rows.
    const bool ours = std::any_of(list.begin(), list.end(), [node](const ObjectInfo& info) { return info.Obj.Get() == node; });
    if (!ours) {
        return -1;
    }
    const std::string& name = node->Name();
    int value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be a number, so "12a" gives -1.
    if (ec != std::errc() || end != name.data() + name.size() || name.empty()) {
        return -1;
    }
    return value;
}

int LightweightGrid::Index() const
{
    engine::UIPanel* clip = panel();
    if (!scrollView || !clip || cellHeight <= 0) {
        return 0;
    }
    // Truncates as updateNode does: offset 250 with cells of 100 gives entry 2.
    return static_cast<int>(std::trunc(scrollPosition(clip) / static_cast<float>(cellHeight)));
}

bool LightweightGrid::IsTop() const
{
    engine::UIPanel* clip = panel();
    // Without a view or panel the grid counts as being at the top, and IsBottom answers false.
    return !scrollView || !clip || scrollPosition(clip) <= allowance;
}

bool LightweightGrid::IsBottom() const
{
    engine::UIPanel* clip = panel();
    if (!scrollView || !clip) {
        return false;
    }
    const float h = scrollRange(*clip);
    // Content that fits has no bottom to reach. With a range of 600 and an allowance of 5,
    // position 596 already counts.
    return h > 0 && h < scrollPosition(clip) + allowance;
}

float LightweightGrid::TopOutOfRange() const
{
    const float p = scrollPosition(panel());
    // Negative while the list is pulled past its top; BottomOutOfRange gives a positive overshoot
    // at the other end.
    return p < 0 ? p : 0.0f;
}

float LightweightGrid::BottomOutOfRange() const
{
    engine::UIPanel* clip = panel();
    if (!scrollView || !clip) {
        return 0.0f;
    }
    const float h = scrollRange(*clip);
    const float over = scrollPosition(clip) - h;
    return h > 0 && over > 0 ? over : 0.0f;
}

bool LightweightGrid::CanNotScroll() const
{
    // Uses the clip height noted at the last rebuild, not the present one.
    return widget && clipHeight >= static_cast<float>(widget->Height());
}

void LightweightGrid::OnDestroy()
{
    if (engine::UIPanel* clip = panel()) {
        clip->OnClipMove = nullptr;
    }
    // Releases whatever the callback has captured.
    onInitializeItem = nullptr;
}

} // namespace kingdom
