// WeaponListPanel: binding the grid, pull-downs and checkbox, the tab, filtering, sorting and refreshing the rows; WeaponListCell: filling a row and its two buttons.
#include "ui/screens/items_shops/weapons/WeaponListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ArticleData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIToggle.h"
#include "server/user/User.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"

namespace kingdom {

// Shows the user's weapons of one attribute as a scrolling list that can be filtered and sorted.
// initialize binds the widgets and forces the first createList, which gathers the weapons, filters
// and sorts them into list and tells the grid how many rows there are. The grid then calls nodeSet
// with a node and an index, and the WeaponListCell there fills itself from list. A change of
// pull-down, checkbox or tab comes back through RefleshCellList. Taps on a row travel the other
// way, from the cell to the panel's SelectCell.
WeaponListPanel::WeaponListPanel() = default;
WeaponListPanel::~WeaponListPanel() = default;

void WeaponListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "ScrollView", scrollViewPath);
    engine::Fields::Read(fields, "Cell", cellPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "FilterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "SortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "CheckboxFavorite", checkboxFavoritePath);
}

bool WeaponListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once, on the first call. A message it does not handle goes on to
    // AbstractPanel.
    static const engine::MessageTable<WeaponListPanel> table{
        {"Tab1ButtonClick", [](WeaponListPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](WeaponListPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
        {"Tab3ButtonClick", [](WeaponListPanel& p, const std::any&) { p.Tab3ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

template <class T>
T* WeaponListPanel::part(const std::string& path) const
{
    // Looked up anew on every call, nothing is cached. An empty path, a missing child or a missing
    // component gives null, so callers test the result.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

LightweightGrid* WeaponListPanel::Grid() const { return part<LightweightGrid>(gridPath); }
engine::UILabel* WeaponListPanel::MicroWindowLabel() const { return part<engine::UILabel>(microWindowLabelPath); }
engine::UIPopupList* WeaponListPanel::FilterPullDown() const { return part<engine::UIPopupList>(filterPullDownPath); }
engine::UIPopupList* WeaponListPanel::SortPullDown() const { return part<engine::UIPopupList>(sortPullDownPath); }
engine::UIToggle* WeaponListPanel::CheckboxFavorite() const { return part<engine::UIToggle>(checkboxFavoritePath); }

void WeaponListPanel::ResetClassState()
{
    baseFilterType = FilterType::All;
    baseSortType = SortType::Weapon_AttackOrder;
}

std::vector<FilterType> WeaponListPanel::filterArray() const
{
    return {FilterType::All, FilterType::Weapon_TwoHand, FilterType::Weapon_DuelWield,
            FilterType::Weapon_OneHandAndShield, FilterType::Weapon_OneHand};
}

// A tap does nothing in this class; WeaponListCell::nodeClick calls this with the row's weapon.
void WeaponListPanel::SelectCell(const WeaponData& /*data*/) {}

bool WeaponListPanel::WeaponDataEqu(const WeaponData& a, const WeaponData& b)
{
    // Just the id and the default mark count, so two copies that differ in the favourite flag are
    // still equal.
    return a.WeaponId() == b.WeaponId() && a.DefaultMark() == b.DefaultMark();
}

void WeaponListPanel::initialize()
{
    AbstractPanel::initialize();
    if (engine::UILabel* label = MicroWindowLabel()) {
        label->SetText(SystemTextExt::Text(SystemText::ListNoCell));
        label->GetGameObject().SetActive(false);
    }
    // The callbacks hold a Ref and test it when they run, so one that fires after the panel is
    // gone does nothing.
    const engine::Ref<WeaponListPanel> self(this);
    auto reflesh = [self] {
        if (WeaponListPanel* p = self.Get()) {
            p->RefleshCellList();
        }
    };
    if (engine::UIPopupList* pulldown = FilterPullDown()) {
        // Made only when the pull-down exists, which is why createList and filtering test filter
        // and sort for null.
        filter = std::make_unique<Filter>();
        const std::vector<FilterType> types = filterArray();
        filter->Initialize(reflesh, nullptr, JoyPad::Popup::Create(pulldown, {}), types, cacheFilterType());
    }
    if (engine::UIPopupList* pulldown = SortPullDown()) {
        sort = std::make_unique<Sort>();
        const std::vector<SortType> types = Sort::WeaponSortArray();
        sort->Initialize(reflesh, JoyPad::Popup::Create(pulldown, {}), types, cacheSortType());
    }
    WidgetUtility::SetToggle(CheckboxFavorite(), reflesh);
    if (LightweightGrid* grid = Grid()) {
        grid->BindScrollView(part<engine::UIScrollView>(scrollViewPath));
        grid->SetCellTemplate(cellPath.empty() ? nullptr : GetGameObject().FindChild(cellPath));
        // The template and this callback are set before createList below, because that hands the
        // grid its row count and nodeSet is what fills the rows.
        grid->onInitializeItem = [self](engine::GameObject* node, int index) {
            if (WeaponListPanel* p = self.Get()) {
                p->nodeSet(node, index);
            }
        };
    }
    // Forced, because initFlag is still false here. Until it is set, a callback from the filter,
    // sort or checkbox setup ends in createList without building anything.
    createList(true, 0);
    initFlag = true;
}

void WeaponListPanel::changeTab(WeaponAttribute attribute, bool isReflesh)
{
    if (ToggleController* toggles = toggleController()) {
        // Toggles count from 0 and attributes from 1, so the attribute with value 2 lights toggle
        // 1. This comes before the test below, so choosing the current tab again still sets its
        // toggle, but without a reload or a sound.
        toggles->SetActiveToggle(static_cast<int>(attribute) - 1);
    }
    if (attribute == currentAttribute) {
        return;
    }
    // Stored before the refresh, since getWeaponList picks weapons by currentAttribute. With
    // isReflesh false the old rows stay until something else refreshes the list.
    currentAttribute = attribute;
    if (isReflesh) {
        RefleshCellList();
    }
    playSE("se_tab");
}

std::vector<WeaponData> WeaponListPanel::getWeaponList()
{
    std::vector<WeaponData> weapons;
    // Without a weapon list the result is simply empty. The weapons are copied, so sorting and
    // filtering leave the user's own list alone.
    if (const User::WeaponList& all = User::Weapon()) {
        for (const WeaponData& weapon : *all) {
            if (!weapon.IsDelete() && weapon.Attribute() == currentAttribute) {
                weapons.push_back(weapon);
            }
        }
    }
    return filtering(std::move(weapons));
}

std::vector<WeaponData> WeaponListPanel::filtering(std::vector<WeaponData> weapons) const
{
    // Without a filter the weapons come back unchanged, and the favourites checkbox is not
    // consulted either.
    if (!filter || weapons.empty()) {
        return weapons;
    }
    const engine::UIToggle* checkbox = CheckboxFavorite();
    const bool favouritesOnly = checkbox && checkbox->Value();
    std::erase_if(weapons, [&](const WeaponData& weapon) {
        return !filter->ValidityCheck(weapon) || (favouritesOnly && !weapon.IsFavorite());
    });
    return weapons;
}

void WeaponListPanel::createList(bool force, int index)
{
    if (!force && !initFlag) {
        return;
    }
    // The types chosen now are the ones the next list of this class starts with.
    if (filter) {
        SetCacheFilterType(filter->GetFilterType());
    }
    if (sort) {
        SetCacheSortType(sort->GetSortType());
    }
    list = getWeaponList();
    if (sort && !list.empty()) {
        const Sort& order = *sort;
        // A negative SortCheck puts a before b. The stable sort keeps weapons that compare equal
        // in the order of the user's list, so they do not swap places between refreshes.
        std::stable_sort(list.begin(), list.end(),
                         [&](const WeaponData& a, const WeaponData& b) { return order.SortCheck(a, b) < 0; });
    }
    LightweightGrid* grid = Grid();
    if (!grid) {
        return;
    }
    const int count = static_cast<int>(list.size());
    // With an unchanged row count the nodes are just redrawn. Otherwise the grid is set up again
    // with the index capped at the count: going from 12 weapons to 4 while at index 9 passes 4.
    if (grid->Max() == count && !force) {
        grid->RefleshNode();
    } else {
        grid->Set(count, std::min(count, index));
    }
}

void WeaponListPanel::RefleshCellList()
{
    const LightweightGrid* grid = Grid();
    // Hands over the grid's present index, so a rebuilt list does not start again from the top.
    createList(false, grid ? grid->Index() : 0);
}

void WeaponListPanel::RefleshCell()
{
    // Filters the copies already held, without reading the user's weapons or sorting again, so
    // rows can drop out but none can come in. The grid keeps its old count; nodeSet gives indexes
    // past the shortened list an empty weapon.
    list = filtering(std::move(list));
    if (LightweightGrid* grid = Grid()) {
        grid->RefleshNode();
    }
}

void WeaponListPanel::nodeSet(engine::GameObject* node, int index)
{
    WeaponListCell* cell = node ? node->GetComponent<WeaponListCell>() : nullptr;
    if (!cell) {
        return;
    }
    // The index is checked from both sides before list is read, as the grid's count can be larger
    // than the list.
    const bool inside = index >= 0 && static_cast<size_t>(index) < list.size() &&
                        list[static_cast<size_t>(index)].IsExist();
    cell->Initialize(this, inside ? list[static_cast<size_t>(index)] : WeaponData::None());
}

// ---- WeaponListCell ----

void WeaponListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "infoDrawer", infoDrawerPath);
    engine::Fields::Read(fields, "nodeButton", nodeButtonPath);
    engine::Fields::Read(fields, "detailsButton", detailsButtonPath);
}

engine::GameObject* WeaponListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

WeaponInfoDrawer* WeaponListCell::InfoDrawer() const
{
    engine::GameObject* o = child(infoDrawerPath);
    return o ? o->GetComponent<WeaponInfoDrawer>() : nullptr;
}

engine::UIButton* WeaponListCell::NodeButton() const
{
    engine::GameObject* o = child(nodeButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

engine::UIButton* WeaponListCell::DetailsButton() const
{
    engine::GameObject* o = child(detailsButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

void WeaponListCell::Initialize(WeaponListPanel* parent, const WeaponData& weapon)
{
    const bool exists = weapon.IsExist();
    for (engine::GameObject* c : GetGameObject().Children()) {
        // Set in both directions, so a cell hidden for an empty weapon shows again when it is next
        // given a real one.
        c->SetActive(exists);
    }
    if (!exists) {
        // Leaves parentPanel and data as they were; the children that would use them have just
        // been hidden.
        return;
    }
    parentPanel = parent;
    data = weapon;
    if (WeaponInfoDrawer* drawer = InfoDrawer()) {
        drawer->Initialize(weapon);
    }
    const engine::Ref<WeaponListCell> self(this);
    if (engine::UIButton* button = NodeButton()) {
        // White is set explicitly for other weapons, otherwise a cell filled again would keep the
        // colour of a default weapon.
        const engine::Color color = weapon.DefaultMark() ? AbstractRoot::CharacterSlotCellColor : engine::Color(1, 1, 1, 1);
        WidgetUtility::ButtonChangeColor(&button->GetGameObject(), color, true);
        // The handler reads data at the moment of the tap, so it acts on the weapon of the latest
        // Initialize.
        WidgetUtility::SetButtonEvent(button, [self] {
            if (WeaponListCell* c = self.Get()) {
                c->nodeClick();
            }
        });
    }
    if (engine::UIButton* button = DetailsButton()) {
        WidgetUtility::SetButtonEvent(button, [self] {
            if (WeaponListCell* c = self.Get()) {
                c->detailsButtonClick();
            }
        });
    }
}

void WeaponListCell::nodeClick()
{
    playSE("se_ok");
    if (WeaponListPanel* parent = parentPanel.Get()) {
        parent->SelectCell(data);
    }
}

void WeaponListCell::detailsButtonClick()
{
    // While detailsPanel is set, a further tap opens no second panel and plays no sound.
    if (detailsPanel) {
        return;
    }
    AbstractRoot* root = Root();
    WeaponListPanel* parent = parentPanel.Get();
    if (!root) {
        return;
    }
    const engine::Ref<WeaponListCell> self(this);
    // The two words of the title, "Weapon" and "Details", read apart in English.
    const std::string title =
        SystemTextExt::Text(SystemText::Weapon) + " " + SystemTextExt::Text(SystemText::Description);
    detailsPanel = root->AddItemDetailsPanel(
        data.WeaponId(), ArticleType::Weapon, 1, title, nullptr,
        [self] {
            if (WeaponListCell* c = self.Get()) {
                c->nodeClick();
            }
        },
        parent ? parent->slotPC() : nullptr);
    playSE("se_ok");
}

} // namespace kingdom
