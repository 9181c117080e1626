// SelectListObject<T>: a virtualised list of elements with optional filter and sort pull-downs and a no-entry message.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/util/SceneObjectExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractWidget.h"

namespace kingdom {

// Keeps a full base list and derives from it the filtered, sorted list that a grid draws by index.
// initialize stores the elements, binds the pull-downs, settles the layout, hands the draw
// callback to the grid and only then raises initFlag, without which createList does nothing. Later
// SetFilter, SetSort and Refresh all go through createList, which starts from the base list again,
// so a looser filter brings elements back.
class AbstractPanel;

// Elements are copied from the base list into the shown list on every rebuild, so T must be
// copyable.
template <class T>
class SelectListObject : public engine::Component {
public:
    using Match = std::function<bool(const T&)>;
    using Comparison = std::function<int(const T&, const T&)>;
    using Entries = std::optional<std::vector<JoyPad::MenuButton::ButtonInfo>>;

    std::string_view TypeName() const override { return "SelectListObject"; }

    // Scene references.
    engine::Ref<LightweightGrid> lightweightGrid;
    engine::Ref<engine::UILabel> microWindowLabel;
    engine::Ref<engine::UIPopupList> filterPullDown;
    engine::Ref<engine::UIPopupList> sortPullDown;
    // Without this carrier no filter popup is made, and createList then ignores any filter that is
    // set.
    engine::Ref<engine::GameObject> filterObject;
    engine::Ref<engine::GameObject> sortObject;
    // Optional: without the bar the scroll area keeps its size and this object its position.
    engine::Ref<engine::GameObject> sortAndFilterObject;
    engine::Ref<ScrollObject> scrollObject;

    // Builds the list of the elements that pass match, with the pull-downs given entries (none:
    // that pull-down is hidden); false without the grid, the message label or the scroll area.
    bool initialize(AbstractPanel* panel, std::vector<T> list, Match matchTest, const Entries& filterArray,
                    const Entries& sortArray, LightweightGrid::InitializeItem updateNodeCallback,
                    const std::string& noListMessage)
    {
        (void)panel;
        baseList = std::move(list);
        // An empty test becomes one that accepts everything, so createList can call match without
        // checking it.
        match = matchTest ? std::move(matchTest) : Match([](const T&) { return true; });
        LightweightGrid* grid = lightweightGrid.Get();
        engine::UILabel* label = microWindowLabel.Get();
        ScrollObject* scroll = scrollObject.Get();
        if (!grid || !label || !scroll) {
            return false;
        }
        label->SetText(noListMessage);
        // Selecting the first entry can run its action at once and so reach SetFilter or SetSort.
        // On the first call initFlag is still false, so the function is stored and the list is
        // built once, below.
        filterPop = bindPullDown(filterObject.Get(), filterPullDown.Get(), filterArray);
        sorePop = bindPullDown(sortObject.Get(), sortPullDown.Get(), sortArray);
        if (engine::GameObject* bar = sortAndFilterObject.Get()) {
            bar->SetActive(filterArray.has_value() || sortArray.has_value());
            const float barHeight =
                engine::UIWidget::CalculateRelativeWidgetBounds(bar->GetTransform(), *bar, true).Size.y;
            engine::GameObject& scrollArea = scroll->GetGameObject();
            const float viewHeight =
                engine::UIWidget::CalculateRelativeWidgetBounds(scrollArea.GetTransform(), scrollArea).Size.y;
            // A hidden bar gives its height to the scroll area. Both heights are truncated before
            // adding, so 60.7 and 300.6 give 360, while the upward shift uses the untruncated
            // half, 30.35. The shift sets an absolute local position, so x and z become 0.
            if (!bar->ActiveSelf()) {
                scroll->Resize(static_cast<int>(scroll->ViewSize.x),
                               static_cast<int>(std::trunc(barHeight)) + static_cast<int>(std::trunc(viewHeight)),
                               scroll->BarWidth);
                GetTransform().SetLocalPosition({0, barHeight / 2.0f, 0});
            }
        }
        // The callback must be in place before createList, because setting the grid's count
        // already draws the first nodes.
        grid->onInitializeItem = std::move(updateNodeCallback);
        initFlag = true;
        createList();
        return true;
    }

    // An empty predicate means no filter. The sound plays on each call, even when the shown list
    // stays the same.
    void SetFilter(Match predicate)
    {
        filterMatch = std::move(predicate);
        AbstractWidget::playSE("se_input");
        createList();
    }
    // A negative result puts the first argument earlier; an empty comparison keeps the base order.
    void SetSort(Comparison comparison)
    {
        sortFunc = std::move(comparison);
        AbstractWidget::playSE("se_input");
        createList();
    }
    // Runs the stored tests and order again over the stored elements, for when their values have
    // changed.
    void Refresh() { createList(); }
    // Redraws the shown nodes without rebuilding.
    void RefreshNode()
    {
        // Membership and order stay as they are, so an element whose sort value changed moves only
        // at the next Refresh.
        if (LightweightGrid* grid = lightweightGrid.Get()) {
            grid->RefleshNode();
        }
    }
    void removeList()
    {
        if (LightweightGrid* grid = lightweightGrid.Get()) {
            SceneObjectExtensions::DisableAndDestroyChildSceneObjects(&grid->GetGameObject(), true);
        }
    }

    // The list is replaced on each rebuild, so references to its elements must not be kept across
    // one.
    const std::vector<T>& List() const { return list; }
    int ListCount() const { return static_cast<int>(list.size()); }
    JoyPad::Popup* FilterPop() const { return filterPop.Get(); }
    JoyPad::Popup* SortPop() const { return sorePop.Get(); }

protected:
    void OnDestroy() override { removeList(); }

private:
    // The pad popup of a carrier given entries: made, filled and set to the first entry; the
    // carrier shows exactly when entries are given.
    static JoyPad::Popup* bindPullDown(engine::GameObject* carrier, engine::UIPopupList* popupList, const Entries& entries)
    {
        if (!carrier) {
            return nullptr;
        }
        JoyPad::Popup* pop = nullptr;
        if (entries) {
            pop = JoyPad::Popup::Create(popupList, {});
            if (pop) {
                for (const auto& info : *entries) {
                    pop->Add(info);
                }
                // front() on an empty vector is undefined, hence the test. Entries that are
                // present but empty still show the carrier.
                if (!entries->empty()) {
                    pop->SetIndex(entries->front().Label);
                }
            }
        }
        carrier->SetActive(entries.has_value());
        return pop;
    }

    void createList()
    {
        if (!initFlag) {
            return;
        }
        removeList();
        std::vector<T> kept;
        for (const T& element : baseList) {
            // The fixed test comes first, and the chosen filter counts only when its popup exists.
            // With 0 to 499, a test that drops 13 and an even filter, 250 elements remain.
            if (match(element) && (!filterPop || !filterMatch || filterMatch(element))) {
                kept.push_back(element);
            }
        }
        if (sorePop && sortFunc) {
            // Comparing the result with 0 turns the three-way order into the strict "less" that
            // the sort needs. Being stable, it keeps equal elements in base order.
            std::stable_sort(kept.begin(), kept.end(), [this](const T& a, const T& b) { return sortFunc(a, b) < 0; });
        }
        list = std::move(kept);
        if (LightweightGrid* grid = lightweightGrid.Get()) {
            // The second argument sends the grid back to the first element after every rebuild.
            grid->Set(ListCount(), 0);
        }
    }

    std::vector<T> baseList;
    std::vector<T> list;
    engine::Ref<JoyPad::Popup> filterPop;
    engine::Ref<JoyPad::Popup> sorePop;
    Match match;
    Match filterMatch;
    Comparison sortFunc;
    // Raised by the first successful initialize and not lowered again.
    bool initFlag = false;
};

} // namespace kingdom
