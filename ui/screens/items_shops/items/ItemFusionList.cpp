// ItemFusionList: its parts and menus, the place's rules and the rebuilt list of recipes.
#include "ui/screens/items_shops/items/ItemFusionList.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/SceneObjectExtensions.h"
#include "economy/KitchenData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/screens/items_shops/items/ItemFusionListCell.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds the recipe rows of one work place. Initialize prepares the menus and gives the grid a
// callback that fills a row from list by index; createList then gathers, filters and sorts the
// recipes, stores them in list and tells the grid how many there are. SetTab, SetFilter and
// SetSort each change one input and rebuild. Before a successful Initialize they only store their
// value, because createList returns early until initFlag is set.
void ItemFusionList::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "FilterObject", filterObjectPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
}

engine::GameObject* ItemFusionList::child(const std::string& path) const
{
    // Resolved again on each call, so the accessors built on it can return null and their results
    // are tested.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* ItemFusionList::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}
engine::UILabel* ItemFusionList::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
engine::UIPopupList* ItemFusionList::FilterPullDown() const
{
    engine::GameObject* o = child(filterPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}
engine::UIPopupList* ItemFusionList::SortPullDown() const
{
    engine::GameObject* o = child(sortPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}
engine::GameObject* ItemFusionList::FilterObject() const { return child(filterObjectPath); }

bool ItemFusionList::Initialize(AbstractPanel* panel, FusionPlace at, const Entries& filterEntries,
                                const Entries& sortEntries, bool readOnly, SelectCallback selectCallback)
{
    place = at;
    isReadOnly = readOnly;
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    engine::UIPopupList* filterPull = FilterPullDown();
    engine::UIPopupList* sortPull = SortPullDown();
    // On failure the place and mode are already stored, but initFlag is not set, so after a first
    // failed call createList still does nothing.
    if (!grid || !micro || !filterPull || !sortPull) {
        return false;
    }
    micro->SetText(SystemTextExt::Text(SystemText::ListNoCell));
    filterPopup = JoyPad::Popup::Create(filterPull, filterEntries);
    // On the first Initialize initFlag is still false here, so a SetFilter or SetSort call set off
    // by this selection would only store its function; the list is built once, at the end.
    if (JoyPad::Popup* pop = filterPopup.Get(); pop && !filterEntries.empty()) {
        pop->SetIndex(filterEntries.front().Label);
    }
    if (engine::GameObject* filterObject = FilterObject()) {
        // Only the filter is hidden in read-only mode; the sort menu stays.
        filterObject->SetActive(!isReadOnly);
    }
    sortPopup = JoyPad::Popup::Create(sortPull, sortEntries);
    if (JoyPad::Popup* pop = sortPopup.Get(); pop && !sortEntries.empty()) {
        pop->SetIndex(sortEntries.front().Label);
    }
    engine::GameObject* scrollObject = child(scrollObjectPath);
    // The scroll area is optional: without it the grid is not bound, yet Initialize still
    // succeeds.
    if (ScrollObject* scroll = scrollObject ? scrollObject->GetComponent<ScrollObject>() : nullptr) {
        ItemSelectList::BindGrid(*scroll, *grid, micro);
    }
    // The grid keeps the callback, so it holds a reference that can be tested rather than a bare
    // this.
    const engine::Ref<ItemFusionList> self(this);
    grid->onInitializeItem = [self, panel, selectCallback](engine::GameObject* row, int index) {
        ItemFusionList* l = self.Get();
        ItemFusionListCell* cell = row ? row->GetComponent<ItemFusionListCell>() : nullptr;
        if (!l || !cell) {
            return;
        }
        // The sign is tested before the cast, as a negative index would become a huge size_t. An
        // index outside the list passes a null recipe, which makes the cell hide its children.
        const bool inside = index >= 0 && static_cast<size_t>(index) < l->list.size();
        cell->Set(panel, inside ? l->list[static_cast<size_t>(index)] : nullptr, selectCallback);
    };
    // Must be set before createList, which would otherwise return at once and leave the grid
    // empty.
    initFlag = true;
    createList();
    return true;
}

void ItemFusionList::SetTab(bool enable, uint8_t num)
{
    // A call with enable false is ignored, so a tab being switched off neither changes currentTab
    // nor causes a rebuild.
    if (enable) {
        currentTab = num;
        createList();
    }
}

void ItemFusionList::SetFilter(Match predicate)
{
    filterMatch = std::move(predicate);
    createList();
}

void ItemFusionList::SetSort(Comparison comparison)
{
    sortFunc = std::move(comparison);
    createList();
}

bool ItemFusionList::listTypeMatch(const MasterItemFusion& recipe) const
{
    const HumanData* player = WorldData::PlayerData();
    if (place == FusionPlace::Kitchen) {
        // The tab counts in the kitchen only, in both modes. Read-only mode there skips the rank
        // test and also keeps recipes never made.
        if (recipe.Tab() != currentTab) {
            return false;
        }
        return isReadOnly || KitchenData::CheckRank(player, recipe.Rank(), FusionPlace::Kitchen);
    }
    if (isReadOnly) {
        const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
        // In other places the book lists only what was made; without achievement data nothing
        // matches.
        return achievement && achievement->IsCooked(recipe.FinishedItemId());
    }
    return KitchenData::CheckRank(player, recipe.Rank(), place);
}

void ItemFusionList::createList()
{
    if (!initFlag) {
        return;
    }
    removeList();
    std::vector<Recipe> kept;
    for (const Recipe& recipe : KitchenData::FindAll(place, WorldData::PlayerData())) {
        // The null test comes first because the later ones dereference the recipe. Recipes without
        // a product are dropped, as the row's drawer could not show them.
        if (recipe && (!filterMatch || filterMatch(*recipe)) && listTypeMatch(*recipe) && recipe->FinishedItem()) {
            kept.push_back(recipe);
        }
    }
    if (sortFunc) {
        // A negative result puts a before b. Recipes that compare equal keep the order FindAll
        // gave them, so ties do not shuffle between rebuilds.
        std::stable_sort(kept.begin(), kept.end(), [this](const Recipe& a, const Recipe& b) { return sortFunc(*a, *b) < 0; });
    }
    // Replaced before the grid is given its count, because the row callback reads list by index.
    list = std::move(kept);
    if (LightweightGrid* grid = Grid()) {
        grid->Set(static_cast<int>(list.size()));
    }
}

void ItemFusionList::removeList()
{
    if (LightweightGrid* grid = Grid()) {
        // Removes the row objects only; list keeps its recipes until createList replaces them.
        SceneObjectExtensions::DisableAndDestroyChildSceneObjects(&grid->GetGameObject(), true);
    }
}

} // namespace kingdom
