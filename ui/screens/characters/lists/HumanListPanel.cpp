// HumanListPanel: the kind and age pull-down lists, the visible list and its rows, and the plain list's way to a citizen's member panel.
#include "ui/screens/characters/lists/HumanListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"

namespace kingdom {

// Keeps the full list of citizens it was given and derives the visible rows from it on demand. The
// two pull-downs are read into stored enum values, and getHumanList filters and sorts by those
// values, not by the widgets' text. A change in a pull-down therefore has to update the stored
// value first and refresh the rows second. Each row holds its citizen and a reference back to the
// panel, through which a click reaches SelectCell.
void HumanListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "TypePullDown", typePullDownPath);
    engine::Fields::Read(fields, "SortPullDown", sortPullDownPath);
}

bool HumanListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static and shared by all instances, so the handlers take the panel as a
    // parameter. The base class is asked only when the table does not handle the name.
    static const engine::MessageTable<HumanListPanel> table{
        {"TypePullDownButtonClick", [](HumanListPanel& p, const std::any&) { p.TypePullDownButtonClick(); }},
        {"SortPullDownButtonClick", [](HumanListPanel& p, const std::any&) { p.SortPullDownButtonClick(); }},
        {"OnValueChangeTypePullDown", [](HumanListPanel& p, const std::any&) { p.OnValueChangeTypePullDown(); }},
        {"OnValueChangeSortPullDown", [](HumanListPanel& p, const std::any&) { p.OnValueChangeSortPullDown(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UIPopupList* HumanListPanel::TypePullDown() const
{
    engine::GameObject* o = typePullDownPath.empty() ? nullptr : GetGameObject().FindChild(typePullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

engine::UIPopupList* HumanListPanel::SortPullDown() const
{
    engine::GameObject* o = sortPullDownPath.empty() ? nullptr : GetGameObject().FindChild(sortPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

HumanListCell* HumanListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<HumanListCell>() : nullptr;
}

// The texts serve as the pull-down's items and are looked up again in updateTypeValue to find the
// category. Two categories with the same text would both resolve to the first of them.
std::string HumanListPanel::TypeText(TypePullDownCategory type)
{
    switch (type) {
    case TypePullDownCategory::All:
        return SystemTextExt::Text(SystemText::All);
    case TypePullDownCategory::Male:
        return SystemTextExt::Text(SystemText::AdultMale);
    case TypePullDownCategory::Female:
        return SystemTextExt::Text(SystemText::AdultFemale);
    case TypePullDownCategory::SingleMale:
        // The unmarried categories have no text of their own; theirs is joined from two system
        // texts without a separator.
        return SystemTextExt::Text(SystemText::Unmarried) + SystemTextExt::Text(SystemText::AdultMale);
    case TypePullDownCategory::SingleFemale:
        return SystemTextExt::Text(SystemText::Unmarried) + SystemTextExt::Text(SystemText::AdultFemale);
    case TypePullDownCategory::Migrant:
        return SystemTextExt::Text(SystemText::MigrantHuman);
    }
    return {};
}

// updateSortValue compares the pull-down's value with these texts, so they must be the same ones
// the items were filled with.
std::string HumanListPanel::SortText(SortPullDownCategory sort)
{
    switch (sort) {
    case SortPullDownCategory::None:
        return SystemTextExt::Text(SystemText::None);
    case SortPullDownCategory::AgeDescending:
        return SystemTextExt::Text(SystemText::HighAgeOrder);
    case SortPullDownCategory::AgeAscending:
        return SystemTextExt::Text(SystemText::LowAgeOrder);
    }
    return {};
}

// The id decides between equal ages, so the order is the same on each refresh. Ids 7 and 3, both
// aged 40, and id 5 aged 20 come out as 3, 7, 5.
bool HumanListPanel::AgeDescendingSortFunc(const HumanData& x, const HumanData& y)
{
    const int32_t byAge = HumanData::SortAgeDescendingOrder(x, y);
    return byAge != 0 ? byAge < 0 : x.ManId() < y.ManId();
}

bool HumanListPanel::AgeAscendingSortFunc(const HumanData& x, const HumanData& y)
{
    // Swapping the arguments reverses the age order only; ties still go by ascending id. The
    // citizens of the example above come out as 5, 3, 7.
    const int32_t byAge = HumanData::SortAgeDescendingOrder(y, x);
    return byAge != 0 ? byAge < 0 : x.ManId() < y.ManId();
}

// Works on one citizen and reads no panel state, so the filter can be applied outside a panel too.
bool HumanListPanel::IsKept(const HumanData& human, TypePullDownCategory type)
{
    switch (type) {
    case TypePullDownCategory::All:
        return true;
    case TypePullDownCategory::Male:
        return human.IsMale();
    case TypePullDownCategory::Female:
        return human.IsFemale();
    case TypePullDownCategory::SingleMale:
        return human.IsSingle() && human.IsAdult() && human.IsMale();
    case TypePullDownCategory::SingleFemale:
        return human.IsSingle() && human.IsAdult() && human.IsFemale();
    case TypePullDownCategory::Migrant:
        return human.IsMigrantFlag();
    }
    return true;
}

void HumanListPanel::Initialize(std::vector<std::shared_ptr<HumanData>> list, std::optional<std::string> title)
{
    humans = std::move(list);
    // Set even for an empty list: getHumanList can then tell "given no citizens" from "not given a
    // list yet".
    hasHumans = true;
    addCommonParts(std::move(title), true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::HumanListNoCell));
    // A second call on an open panel replaces the citizens and the title but leaves the pull-downs
    // alone, so the player's filter and order stay in force.
    if (IsInitialize()) {
        RefleshCellList();
        return;
    }
    // Both pull-downs are set up before the rows are created, because createCellList filters and
    // sorts by the values stored here.
    initializeTypePullDown();
    initializeSortPullDown();
    initialize();
    createCellList();
    resetScrollViewPosition();
}

void HumanListPanel::initializeTypePullDown()
{
    engine::UIPopupList* pullDown = TypePullDown();
    if (!pullDown) {
        return;
    }
    pullDown->Clear();
    // Items are added in enum order, so an item's index equals its category's number;
    // updateTypeValue relies on this. A new category needs typeCount raised as well, or it never
    // appears in the list.
    for (int i = 0; i < typeCount; ++i) {
        pullDown->AddItem(TypeText(static_cast<TypePullDownCategory>(i)));
    }
    // front() needs a non-empty list, which the loop above guarantees. The first item is All, so
    // the panel opens unfiltered.
    pullDown->SetValue(pullDown->Items().front());
    updateTypeValue();
}

void HumanListPanel::initializeSortPullDown()
{
    engine::UIPopupList* pullDown = SortPullDown();
    if (!pullDown) {
        return;
    }
    pullDown->Clear();
    for (int i = 0; i < sortCount; ++i) {
        pullDown->AddItem(SortText(static_cast<SortPullDownCategory>(i)));
    }
    // The first item is None, so the list opens in id order.
    pullDown->SetValue(pullDown->Items().front());
    updateSortValue();
}

void HumanListPanel::updateTypeValue()
{
    // Resetting first makes All the fallback for a missing pull-down, a missing value or an
    // unknown text.
    typePullDownValue = TypePullDownCategory::All;
    const engine::UIPopupList* pullDown = TypePullDown();
    if (!pullDown || !pullDown->Value()) {
        return;
    }
    const auto& items = pullDown->Items();
    const auto found = std::find(items.begin(), items.end(), *pullDown->Value());
    // The index is converted straight to the enum: the item at index 3 becomes SingleMale. The
    // bound keeps an extra item from producing a value outside the enum.
    if (found != items.end() && found - items.begin() < typeCount) {
        typePullDownValue = static_cast<TypePullDownCategory>(found - items.begin());
    }
}

void HumanListPanel::updateSortValue()
{
    sortPullDownValue = SortPullDownCategory::None;
    const engine::UIPopupList* pullDown = SortPullDown();
    if (!pullDown || !pullDown->Value()) {
        return;
    }
    // Unlike the kind, the order is found by comparing against SortText again, so it does not
    // depend on the position of the items. With no match None remains.
    for (int i = 0; i < sortCount; ++i) {
        if (SortText(static_cast<SortPullDownCategory>(i)) == *pullDown->Value()) {
            sortPullDownValue = static_cast<SortPullDownCategory>(i);
            return;
        }
    }
}

std::optional<std::vector<std::shared_ptr<HumanData>>> HumanListPanel::getHumanList() const
{
    if (!hasHumans) {
        return std::nullopt;
    }
    // Filtering and sorting work on a copy of the pointers, so the stored list keeps its members
    // and order, and a later change of filter can bring citizens back. Null entries are dropped
    // here, which lets the code below dereference freely.
    std::vector<std::shared_ptr<HumanData>> list;
    for (const auto& human : humans) {
        if (human) {
            list.push_back(human);
        }
    }
    if (list.empty()) {
        return list;
    }
    // The pull-down is optional; a panel without one shows every kind.
    if (TypePullDown() && typePullDownValue != TypePullDownCategory::All) {
        const TypePullDownCategory type = typePullDownValue;
        std::erase_if(list, [type](const auto& human) { return !IsKept(*human, type); });
    }
    // Without a sort pull-down the citizens stay in the order in which they were given; with one,
    // even None sorts, by id.
    if (SortPullDown()) {
        switch (sortPullDownValue) {
        case SortPullDownCategory::None:
            std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x->ManId() < y->ManId(); });
            break;
        case SortPullDownCategory::AgeDescending:
            std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return AgeDescendingSortFunc(*x, *y); });
            break;
        case SortPullDownCategory::AgeAscending:
            std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return AgeAscendingSortFunc(*x, *y); });
            break;
        }
    }
    return list;
}

HumanListCell* HumanListPanel::createCell(const std::shared_ptr<HumanData>& human)
{
    engine::GameObject* go = createCell();
    HumanListCell* cell = go ? go->GetComponent<HumanListCell>() : nullptr;
    // An object without a HumanListCell is left unfilled, and the caller gets null.
    if (cell) {
        cell->Initialize(this, human);
    }
    return cell;
}

void HumanListPanel::createCellList()
{
    // Having no list and having an empty one both give no rows. The label is updated afterwards in
    // either case, once the rows it depends on are in place.
    if (const auto list = getHumanList()) {
        for (const auto& human : *list) {
            createCell(human);
        }
    }
    updateNoCellLabel();
}

void HumanListPanel::OnValueChangeTypePullDown()
{
    // The first message is swallowed without a refresh or a sound. The flag is not set again by a
    // later Initialize, so this happens once per panel.
    if (isFirstValueChangeTypePullDown) {
        isFirstValueChangeTypePullDown = false;
        return;
    }
    // The stored value must change before the refresh, since getHumanList reads it and not the
    // widget.
    updateTypeValue();
    RefleshCellList();
    playSE("se_input");
}

void HumanListPanel::OnValueChangeSortPullDown()
{
    // This flag is separate from the one for the kind, so each pull-down swallows its own first
    // message.
    if (isFirstValueChangeSortPullDown) {
        isFirstValueChangeSortPullDown = false;
        return;
    }
    updateSortValue();
    RefleshCellList();
    playSE("se_input");
}

void HumanListPanel::SelectCell(HumanListCell* cell)
{
    // A null cell, a cell without a citizen or a missing root makes the click do nothing further.
    // The method is virtual, so a derived list can give a click another meaning.
    HumanData* human = cell ? cell->Human() : nullptr;
    AbstractRoot* root = Root();
    if (human && root) {
        root->AddFamilyTreeProfilePanel(human->Profile(), nullptr);
    }
}

// ---- HumanListCell ----

AnimalInfoDrawer* HumanListCell::InfoDrawer() const { return GetGameObject().GetComponent<AnimalInfoDrawer>(); }

void HumanListCell::Initialize(HumanListPanel* panel, const std::shared_ptr<HumanData>& citizen)
{
    parentPanel = panel;
    // The cell shares ownership of the citizen, so the raw pointer given to the drawer stays valid
    // as long as the cell holds it.
    human = citizen;
    if (AnimalInfoDrawer* drawer = InfoDrawer()) {
        drawer->Initialize(human.get());
    }
}

void HumanListCell::OnClick()
{
    AbstractListCell::OnClick();
    // The panel is held through a reference that may yield null, so it is checked on each click
    // before use.
    if (HumanListPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

engine::GameObject* AbstractRoot::AddHumanListPanel(std::vector<std::shared_ptr<HumanData>> humans, std::optional<std::string> title)
{
    return AddPlainPanel<HumanListPanel>("HumanListPanel", std::move(humans), std::move(title));
}

} // namespace kingdom
