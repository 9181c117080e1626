// ItemFusionListPanel: the crafting screen of a work place: its recipe tabs with filter and sort menus, the craft through the confirmation, and at the handicraft place a tab that picks food for a table or a lunchbox.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "master/MasterItemFusion.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace kingdom {

class FooterButton;
class ItemFusionList;
class ItemSelectList;
class TabObject;

class ItemFusionListPanel : public AbstractPanel {
public:
    using UseCallback = std::function<void(const ItemData&)>;

    // One tab of a place: its label and what it shows (a recipe tab number, or none for the picker).
    struct TabInfo {
        SystemText label = SystemText::None;
        std::optional<uint8_t> recipeTab;
    };
    // What a place's screen shows: its title, its tabs and the guide offered on opening.
    struct PlaceInfo {
        std::string title;
        std::vector<TabInfo> tabs;
        std::optional<TutorialData::ID> tutorial;
    };

    std::string_view TypeName() const override { return "ItemFusionListPanel"; }
    // Fields: those of AbstractPanel and "tabObject", "closeFooterButton", "itemFusionList",
    // "itemSelectList" (paths from the panel's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Pauses the world for crafting; a missing part closes the panel through its close button.
    void Initialize(FusionPlace place, bool isReadOnly, bool isTableAction, UseCallback useCallback);
    // Resumes the pause, then the panel's own close.
    void Close() override;

    static PlaceInfo PlaceTable(FusionPlace place, bool isReadOnly, bool isTableAction);
    // "se_foodmake" at the kitchen ... "se_dressdo" at the handicraft place; empty elsewhere.
    static std::string_view CraftSound(FusionPlace place);
    // The sort menu entry: the products compared as one item each in that order.
    JoyPad::MenuButton::ButtonInfo makeMenuButton(SortType type);
    // The recipe's confirmation, crafting through fusion.
    void selectNode(const std::shared_ptr<MasterItemFusion>& recipe);
    // Crafts and plays the place's sound when the craft is made; closes in every case.
    void fusion(const std::shared_ptr<MasterItemFusion>& recipe, FusionPlace place, int32_t count);
    // The picker's choice asks before it is used.
    void itemSelect(const ItemData& item);
    static bool itemLunchMatch(const ItemData& item);
    static bool itemFoodMatch(const ItemData& item);

    FusionPlace Place() const { return place; }
    bool IsReadOnly() const { return isReadOnly; }
    bool IsTableAction() const { return isTableAction; }
    TabObject* Tabs() const;
    FooterButton* CloseFooterButton() const;
    ItemFusionList* FusionList() const;
    ItemSelectList* SelectList() const;

private:
    engine::GameObject* child(const std::string& path) const;
    void setTab(bool enable, uint8_t num);
    void setEnableSelectTab(bool enable);

    std::string tabObjectPath, closeFooterButtonPath, itemFusionListPath, itemSelectListPath;
    FusionPlace place = FusionPlace::None;
    bool isReadOnly = false;
    uint8_t currentTab = 0;
    UseCallback useCallback;
    bool isTableAction = false;
    WorldPauseHold pause;
};

} // namespace kingdom
