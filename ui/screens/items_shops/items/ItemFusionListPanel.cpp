// ItemFusionListPanel: the place table, the menus, the tabs, crafting and the handicraft picker; the root's opener.
#include "ui/screens/items_shops/items/ItemFusionListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/KitchenData.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemFusionList.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/widgets/TabObject.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs a work place's crafting screen from opening to the finished choice. Initialize takes the
// title, tabs and opening guide from PlaceTable, gives the two lists their menus and callbacks,
// and turns the first tab on. A tapped recipe goes through selectNode and a confirmation to
// fusion; a picked item goes through itemSelect and a confirmation to the caller's callback; both
// routes end in Close. The child parts are looked up by path at each use, so the four paths read
// here must be filled before Initialize runs.
void ItemFusionListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "tabObject", tabObjectPath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterButtonPath);
    engine::Fields::Read(fields, "itemFusionList", itemFusionListPath);
    engine::Fields::Read(fields, "itemSelectList", itemSelectListPath);
}

engine::GameObject* ItemFusionListPanel::child(const std::string& path) const
{
    // An empty path gives null without a search, so a field that was not set looks the same to
    // callers as a part that is not there.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Null means either that the path finds no object or that the object lacks the component. Nothing
// is cached, so callers test the result each time; the three lookups below work the same way.
TabObject* ItemFusionListPanel::Tabs() const
{
    engine::GameObject* o = child(tabObjectPath);
    return o ? o->GetComponent<TabObject>() : nullptr;
}
FooterButton* ItemFusionListPanel::CloseFooterButton() const
{
    engine::GameObject* o = child(closeFooterButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}
ItemFusionList* ItemFusionListPanel::FusionList() const
{
    engine::GameObject* o = child(itemFusionListPath);
    return o ? o->GetComponent<ItemFusionList>() : nullptr;
}
ItemSelectList* ItemFusionListPanel::SelectList() const
{
    engine::GameObject* o = child(itemSelectListPath);
    return o ? o->GetComponent<ItemSelectList>() : nullptr;
}

// In each tab a recipe number leads to setTab, while an absent number marks the picker and leads
// to setEnableSelectTab. A place outside the table gets an empty title, no tabs and no guide, and
// Initialize then turns no tab on.
ItemFusionListPanel::PlaceInfo ItemFusionListPanel::PlaceTable(FusionPlace place, bool isReadOnly, bool isTableAction)
{
    using ID = TutorialData::ID;
    auto text = [](SystemText id) { return SystemTextExt::Text(id); };
    // Places with a single recipe tab number it 1, and that number is what reaches
    // ItemFusionList::SetTab.
    auto recipes = [](SystemText label) { return std::vector<TabInfo>{{label, uint8_t{1}}}; };
    switch (place) {
    case FusionPlace::Kitchen:
        // Reading or cooking changes the title alone here; the same four tabs are offered in both
        // modes.
        return {text(isReadOnly ? SystemText::RecipeBook : SystemText::Recipe),
                {{SystemText::KitchenTab1, uint8_t{1}},
                 {SystemText::KitchenTab2, uint8_t{2}},
                 {SystemText::KitchenTab3, uint8_t{3}},
                 {SystemText::KitchenTab4, uint8_t{4}}},
                std::nullopt};
    case FusionPlace::Loom:
        return {text(SystemText::TitleLoom), recipes(SystemText::LoomTab), ID::UsedLoom};
    case FusionPlace::Craft:
        return {text(SystemText::TitleMakeCraft), recipes(SystemText::MakeCraftTab), ID::UseCraft};
    case FusionPlace::Medicine:
        return {text(SystemText::TitleMakeMedicine), recipes(SystemText::MakeMedicineTab), ID::UsedPharmacy};
    case FusionPlace::Cheese:
        return {text(SystemText::TitleMakeCheese), recipes(SystemText::MakeCheeseTab), ID::MakeCheese};
    case FusionPlace::Perfume:
        return {text(SystemText::TitleMakePerfume), recipes(SystemText::MakePerfumeTab), ID::MakeBottle};
    case FusionPlace::Handicraft: {
        // The picker's label serves as the second tab and as the second half of the title: at a
        // table the title is the Handicraft text, a slash and the Food text. Initialize later
        // finds the tab by this same text, so its choice between Food and Lunchbox must match this
        // one.
        const SystemText picker = isTableAction ? SystemText::Food : SystemText::Lunchbox;
        return {StringExt::FormatText("{0}/{1}", {text(SystemText::Handicraft), text(picker)}),
                {{SystemText::Make, uint8_t{1}}, {picker, std::nullopt}},
                std::nullopt};
    }
    default:
        return {};
    }
}

// The views point at string literals, so they stay valid after the call. A place without a sound
// gives an empty view.
std::string_view ItemFusionListPanel::CraftSound(FusionPlace place)
{
    switch (place) {
    case FusionPlace::Kitchen:
        return "se_foodmake";
    case FusionPlace::Loom:
        return "se_fabricmake";
    case FusionPlace::Craft:
        return "se_metalmake";
    case FusionPlace::Medicine:
        return "se_magicmake";
    case FusionPlace::Cheese:
        return "se_cheesemake";
    case FusionPlace::Perfume:
        return "se_perfumemake";
    case FusionPlace::Handicraft:
        return "se_dressdo";
    default:
        return {};
    }
}

JoyPad::MenuButton::ButtonInfo ItemFusionListPanel::makeMenuButton(SortType type)
{
    // The entry is kept by the menu and runs when chosen, so it holds a Ref and asks for the panel
    // and its list again at that time, doing nothing if either is missing.
    const engine::Ref<ItemFusionListPanel> self(this);
    return {SortTypeExt::GetLabelText(type), "", [self, type] {
                ItemFusionListPanel* p = self.Get();
                ItemFusionList* list = p ? p->FusionList() : nullptr;
                if (!list) {
                    return;
                }
                // SortCheck compares items, not recipes, so each product id is wrapped in an
                // ItemData of count 1. The comparator captures the sort type by value and needs
                // neither the panel nor this menu entry afterwards.
                list->SetSort([type](const MasterItemFusion& a, const MasterItemFusion& b) {
                    return Sort::SortCheck(type, ItemData(a.FinishedItemId(), 1), ItemData(b.FinishedItemId(), 1));
                });
            }};
}

// The player is tested before the flag lookup, so without a player nothing matches and the
// lunchbox picker stays empty.
bool ItemFusionListPanel::itemLunchMatch(const ItemData& item)
{
    const HumanData* player = WorldData::PlayerData();
    return item.IsExist() && item.IsLunch() && player && player->TestItemFlag(item.Id());
}

// IsCanEatTableFood takes the player by reference, so the null test has to come first; without a
// player no item matches.
bool ItemFusionListPanel::itemFoodMatch(const ItemData& item)
{
    const HumanData* player = WorldData::PlayerData();
    return player && item.IsCanEatTableFood(*player);
}

// The arguments are stored first because the menus, tabs and confirmations built later read them
// from the panel. After that the order is: find the parts, hold the pause, add the tabs,
// initialize both lists, and only then switch a tab on, since the tab handlers work on those
// lists.
void ItemFusionListPanel::Initialize(FusionPlace at, bool readOnly, bool tableAction, UseCallback use)
{
    place = at;
    isReadOnly = readOnly;
    useCallback = std::move(use);
    isTableAction = tableAction;
    TabObject* tabs = Tabs();
    FooterButton* closeFooter = CloseFooterButton();
    ItemFusionList* fusionList = FusionList();
    ItemSelectList* selectList = SelectList();
    // Tested before the pause is held, so a panel lacking one of these four parts closes without
    // having paused the world.
    if (!tabs || !closeFooter || !fusionList || !selectList) {
        CloseButtonClick();
        return;
    }
    pause.Hold(WorldData::PauseMode::ItemFusion);
    tabs->Initialization(this);

    const engine::Ref<ItemFusionListPanel> self(this);
    // The label becomes text at once, while the match is copied into the entry and handed to the
    // list when the entry is chosen. The locals of Initialize are gone by then, so everything the
    // inner function needs is captured by value.
    auto filterEntry = [self](SystemText label, ItemFusionList::Match match) {
        return JoyPad::MenuButton::ButtonInfo{SystemTextExt::Text(label), "", [self, match] {
                                                  ItemFusionListPanel* p = self.Get();
                                                  if (ItemFusionList* list = p ? p->FusionList() : nullptr) {
                                                      list->SetFilter(match);
                                                  }
                                              }};
    };
    auto product = [](const MasterItemFusion& f) { return ItemData(f.FinishedItemId(), 1); };
    ItemFusionList::Entries filters{filterEntry(SystemText::All, [](const MasterItemFusion&) { return true; })};
    // Both entries make the same test for one craft, the second negated, so a recipe passes
    // exactly one of them. The player and the materials are read when the filter runs, not when
    // the menu is built. A read-only screen crafts nothing and leaves both out.
    if (!isReadOnly) {
        filters.push_back(filterEntry(SystemText::ItemFusionSortOrderPossibleMake, [](const MasterItemFusion& f) {
            return KitchenData::TestCooking(WorldData::PlayerData(), &f, 1);
        }));
        filters.push_back(filterEntry(SystemText::ItemFusionSortOrderImpossibleMake, [](const MasterItemFusion& f) {
            return !KitchenData::TestCooking(WorldData::PlayerData(), &f, 1);
        }));
    }
    // These kinds are added outside the read-only test, so a read-only handicraft screen has them
    // next to All: four entries, against six when crafting is allowed.
    if (place == FusionPlace::Handicraft) {
        filters.push_back(filterEntry(SystemText::Costume, [product](const MasterItemFusion& f) { return product(f).IsCostume(); }));
        filters.push_back(filterEntry(SystemText::Equip, [product](const MasterItemFusion& f) { return product(f).IsEquipment(); }));
        filters.push_back(filterEntry(SystemText::Interior, [product](const MasterItemFusion& f) { return product(f).IsInterior(); }));
    }
    // Two price orders are offered everywhere; the handicraft place adds five more, seven in all.
    ItemFusionList::Entries sorts{makeMenuButton(SortType::Item_PriceAscending), makeMenuButton(SortType::Item_PriceDescending)};
    if (place == FusionPlace::Handicraft) {
        for (SortType type : {SortType::Item_TypeAscending, SortType::Item_TypeDescending, SortType::Item_NameAscending,
                              SortType::Item_NameDescending, SortType::Item_RecentlyObtained}) {
            sorts.push_back(makeMenuButton(type));
        }
    }

    const PlaceInfo info = PlaceTable(place, isReadOnly, isTableAction);
    for (const TabInfo& tab : info.tabs) {
        if (tab.recipeTab) {
            // The number is copied because info is a local of Initialize, while the tab handler
            // runs whenever the tab is switched.
            const uint8_t num = *tab.recipeTab;
            tabs->Add(SystemTextExt::Text(tab.label), [self, num](bool on) {
                if (ItemFusionListPanel* p = self.Get()) {
                    p->setTab(on, num);
                }
            });
        } else {
            tabs->Add(SystemTextExt::Text(tab.label), [self](bool on) {
                if (ItemFusionListPanel* p = self.Get()) {
                    p->setEnableSelectTab(on);
                }
            });
        }
    }
    // Chosen once on opening: food the player can eat at a table, or lunch items. itemSelect reads
    // the same flag for its wording, so what is listed and what is asked agree.
    const ItemSelectList::Match match = isTableAction ? ItemSelectList::Match(&ItemFusionListPanel::itemFoodMatch)
                                                      : ItemSelectList::Match(&ItemFusionListPanel::itemLunchMatch);

    addCommonParts(info.title, true, true);
    initialize();

    const bool listOk = fusionList->Initialize(this, place, filters, sorts, isReadOnly,
                                               [self](const std::shared_ptr<MasterItemFusion>& recipe) {
                                                   if (ItemFusionListPanel* p = self.Get()) {
                                                       p->selectNode(recipe);
                                                   }
                                               });
    // The && leaves the picker untouched when the recipe list has failed, and one test below
    // handles both failures.
    const bool selectOk = listOk && selectList->Initialize(this, match, Filter::FoodFilterArray(), Sort::FoodSortArray(),
                                                           [self](const ItemData& item) {
                                                               if (ItemFusionListPanel* p = self.Get()) {
                                                                   p->itemSelect(item);
                                                               }
                                                           });
    // The world is already paused at this point, and Close is where that hold is released, so
    // leaving early has to go through closing the panel.
    if (!listOk || !selectOk) {
        CloseButtonClick();
        return;
    }
    // The first tab starts on.
    if (!info.tabs.empty()) {
        if (info.tabs.front().recipeTab) {
            // Switches the lists directly instead of waiting for a tab handler. The kitchen, for
            // example, starts with setTab(true, 1), which shows the recipe list on tab 1.
            setTab(true, *info.tabs.front().recipeTab);
        } else {
            setEnableSelectTab(true);
        }
    }
    if (place == FusionPlace::Handicraft) {
        HumanData* player = WorldData::PlayerData();
        // Without a tool the picker's tab opens, in lunchbox mode as at a table.
        const bool tool = player && player->IsHaveHandicraftItem();
        // EnableTab finds a tab by its text, so this must be the very text given to Add. A player
        // without a tool at a table gets the Food text, which PlaceTable used for the picker's
        // tab; a missing player counts as having no tool.
        tabs->EnableTab(SystemTextExt::Text(tool ? SystemText::Make : (isTableAction ? SystemText::Food : SystemText::Lunchbox)));
    }
    // The kitchen and the handicraft place have no guide in PlaceTable, so nothing is offered
    // there; a missing tutorial state skips it as well.
    if (info.tutorial) {
        if (const auto& tutorial = WorldData::TutorialInfo()) {
            tutorial->Panel(WorldData::PlayerData(), *info.tutorial, nullptr, true);
        }
    }
    closeFooter->SetButtonEvent(this, [self] {
        if (ItemFusionListPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
}

// Switching off does nothing, because the tab that comes on swaps the lists itself. Going from
// Make to the picker, setTab(false, 1) returns at once and setEnableSelectTab(true) does the work,
// so the order of the two calls does not matter.
void ItemFusionListPanel::setTab(bool enable, uint8_t num)
{
    if (!enable) {
        return;
    }
    currentTab = num;
    if (ItemSelectList* select = SelectList()) {
        select->GetGameObject().SetActive(false);
    }
    if (ItemFusionList* list = FusionList()) {
        list->GetGameObject().SetActive(true);
        list->SetTab(true, num);
    }
}

// The counterpart of setTab: it hides the recipes and shows the picker. currentTab is left alone
// and keeps the last recipe tab's number.
void ItemFusionListPanel::setEnableSelectTab(bool enable)
{
    if (!enable) {
        return;
    }
    if (ItemFusionList* list = FusionList()) {
        list->GetGameObject().SetActive(false);
    }
    if (ItemSelectList* select = SelectList()) {
        select->GetGameObject().SetActive(true);
    }
}

// Materials are not checked here; whether the craft can be made is decided by KitchenData::Cooking
// in fusion. Without a root there is nowhere to open the confirmation, and the tap has no effect.
void ItemFusionListPanel::selectNode(const std::shared_ptr<MasterItemFusion>& recipe)
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    const engine::Ref<ItemFusionListPanel> self(this);
    root->AddItemFusionConfirmPanel(
        recipe,
        [self](const std::shared_ptr<MasterItemFusion>& made, FusionPlace at, int32_t count) {
            // The answer comes later than the tap; if the panel has gone in the meantime, the
            // craft is dropped.
            if (ItemFusionListPanel* p = self.Get()) {
                p->fusion(made, at, count);
            }
        },
        place, isReadOnly);
}

// The place comes from the confirmation's answer and picks both the sound and the guide. A null
// recipe or a refused craft skips both, yet the panel still closes.
void ItemFusionListPanel::fusion(const std::shared_ptr<MasterItemFusion>& recipe, FusionPlace at, int32_t count)
{
    if (recipe && KitchenData::Cooking(WorldData::PlayerData(), recipe.get(), count)) {
        playSE(CraftSound(at));
        // Cheese and perfume have a second guide for the finished product, shown only after a
        // successful craft; PlaceTable holds the one shown on opening.
        std::optional<TutorialData::ID> finished;
        if (at == FusionPlace::Cheese) {
            finished = TutorialData::ID::FinishedCheese;
        } else if (at == FusionPlace::Perfume) {
            finished = TutorialData::ID::FinishedBottle;
        }
        if (finished) {
            if (const auto& tutorial = WorldData::TutorialInfo()) {
                tutorial->Panel(WorldData::PlayerData(), *finished, nullptr, true);
            }
        }
    }
    Close();
}

// Nothing is used until the confirmation calls back. The use function holds a Ref, so an answer
// that arrives after the panel has gone does nothing.
void ItemFusionListPanel::itemSelect(const ItemData& item)
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    const engine::Ref<ItemFusionListPanel> self(this);
    auto use = [self](const ItemData& chosen) {
        ItemFusionListPanel* p = self.Get();
        if (!p) {
            return;
        }
        if (p->useCallback) {
            // Runs a copy, so the function being executed stays alive even if the panel's own
            // member changes during the call.
            UseCallback callback = p->useCallback;
            callback(chosen);
        }
        // Reached with or without a callback, so a confirmed choice ends the screen either way.
        p->Close();
    };
    // Both branches confirm with the same use function and differ only in wording: fixed texts for
    // putting food on a table, otherwise the item's own question and button.
    if (isTableAction) {
        root->AddItemUseConfirmPanel(item, use, SystemTextExt::Text(SystemText::ItemPlaceConfirm),
                                     SystemTextExt::Text(SystemText::ActionPutFood), std::nullopt, nullptr, std::nullopt,
                                     nullptr);
    } else {
        root->AddItemUseConfirmPanel(item, use, item.UseConfirmText(), item.UseButtonText(), std::nullopt, nullptr,
                                     std::nullopt, nullptr);
    }
}

// A second call returns at once, so the pause is released and the base close runs a single time
// even if several routes close the panel.
void ItemFusionListPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddItemFusionListPanel(FusionPlace place, bool isReadOnly, bool isTableAction,
                                                         ItemUseDelegate useCallback)
{
    // The arguments after the panel's name line up with those of ItemFusionListPanel::Initialize;
    // a change to one list has to be made in the other.
    return AddPlainPanel<ItemFusionListPanel>("ItemFusionListPanel", place, isReadOnly, isTableAction, std::move(useCallback));
}

} // namespace kingdom
