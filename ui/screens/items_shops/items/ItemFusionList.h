// ItemFusionList: the recipes of one work place in a virtualised grid, narrowed by the place's rules, the chosen filter and the kitchen's tab, in the chosen order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterItemFusion.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/JoyPad.h"

namespace engine {
class GameObject;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class AbstractPanel;
class LightweightGrid;
class ScrollObject;

class ItemFusionList : public engine::Component {
public:
    using Recipe = std::shared_ptr<MasterItemFusion>;
    using Match = std::function<bool(const MasterItemFusion&)>;
    using Comparison = std::function<int(const MasterItemFusion&, const MasterItemFusion&)>;
    using SelectCallback = std::function<void(const Recipe&)>;
    using Entries = std::vector<JoyPad::MenuButton::ButtonInfo>;

    std::string_view TypeName() const override { return "ItemFusionList"; }
    // Fields (paths from the component's object): "lightweightGrid", "microWindowLabel",
    // "filterPullDown", "sortPullDown", "FilterObject", "scrollObject" (the scroll area whose view
    // and row template the grid uses).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // False without the grid, the empty label or a pull-down. The first entry of each menu is chosen.
    bool Initialize(AbstractPanel* panel, FusionPlace place, const Entries& filterEntries, const Entries& sortEntries,
                    bool isReadOnly, SelectCallback selectCallback);
    void SetTab(bool enable, uint8_t num);
    void SetFilter(Match predicate);
    void SetSort(Comparison comparison);
    void createList();
    void removeList();
    // The place's rules: the kitchen's tab and rank, else the rank, or in the book what was made.
    bool listTypeMatch(const MasterItemFusion& recipe) const;

    FusionPlace Place() const { return place; }
    bool IsReadOnly() const { return isReadOnly; }
    uint8_t CurrentTab() const { return currentTab; }
    const std::vector<Recipe>& List() const { return list; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    engine::UIPopupList* FilterPullDown() const;
    engine::UIPopupList* SortPullDown() const;
    engine::GameObject* FilterObject() const;
    JoyPad::Popup* FilterPopup() const { return filterPopup.Get(); }
    JoyPad::Popup* SortPopup() const { return sortPopup.Get(); }

protected:
    void OnDestroy() override { removeList(); }

private:
    engine::GameObject* child(const std::string& path) const;

    std::string gridPath, microWindowLabelPath, filterPullDownPath, sortPullDownPath, filterObjectPath, scrollObjectPath;
    FusionPlace place = FusionPlace::None;
    bool isReadOnly = false;
    engine::Ref<JoyPad::Popup> filterPopup;
    engine::Ref<JoyPad::Popup> sortPopup;
    Match filterMatch;
    Comparison sortFunc;
    bool initFlag = false;
    uint8_t currentTab = 1;
    std::vector<Recipe> list;
};

} // namespace kingdom
