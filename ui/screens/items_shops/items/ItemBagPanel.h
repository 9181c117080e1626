// ItemBagPanel: the player's bag: the stacks page by page with a filter and a sort, taking one into the hand or putting it back, the hand item panel, the costume preview, and the equipment with its removal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/items/ItemPageListPanel.h"

namespace engine {
class GameObject;
class TweenPosition;
class UIButton;
class UILabel;
class UIPopupList;
class UIToggle;
} // namespace engine

namespace kingdom {

class BagCostumeList;
class EquipItemListPanel;
class HandItemDrawer;
class HumanModelDrawer;
class ItemInfoDrawer;

class ItemBagPanel : public ItemPageListPanel {
public:
    std::string_view TypeName() const override { return "ItemBagPanel"; }
    // Fields: those of ItemPageListPanel and "bagCostumeList", "TypePulldownObject", "selectItemPanel",
    // "MoneyLabel", "GameModeTab" [paths], "CostumeTabs" [paths], "modelDrawer", "HandItemDrawer",
    // "EquipItemPanel", "EquipItemDetailsPanel", "EquipItemRemoveButton" (paths from the panel's
    // object), "closePosition", "normalPanelPosition", "previewPanelPosition" ([x, y, z]).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Opens the bag on the items tab, or on the costume tab; with allCloseFlag closing the bag also
    // closes the other open panels. Without the costume list or the mode tabs nothing is set up.
    void Initialize(bool costumeTabEnable, bool allCloseFlag, CloseDelegate closeDelegate);
    // Keeps the filter (outside interior mode) and the sort, resumes the world, shows the hand
    // item on the player, closes, and with allCloseFlag closes the other panels too.
    void Close() override;
    void CloseButtonClick() override;
    // The bag's stacks without costumes and worn accessories, filtered and sorted.
    std::optional<std::vector<ItemData>> getItemList() override;
    // A tap on a stack of the items or the costume tab: into the hand, or back when it is there.
    void SelectCell(ItemListCell* cell) override;

    void reflesh();
    void RefleshMoneyLabel();
    void filterOrSortChangeReflesh();
    void bagCostumeListReflesh();
    void itemPanelTween(const engine::Vector3& to);
    bool isRemoveEquipItem(const ItemData& item) const;
    void OpenEquipItemDetailsPanel(const ItemData& item);

    void FatigueRecoveryEquipButtonClick();
    void HandItemUseButtonClick();
    void HandItemRemoveButtonClick();
    // The item panel's put button: the put-down is a field action, so the bag closes once it has
    // started (after the question's Yes when the item asks first; No leaves the bag as it was).
    void HandItemPutButtonClick();
    void itemPanelClose();
    void EquipItemCloseButtonClock();
    void EquipItemRemoveButtonClick();
    void SelectItemPanelClose();

    static bool IsInteriorMode();
    bool isBagCostumeListActive() const;
    const Filter& FilterControl() const { return filter; }
    const Sort& SortControl() const { return sort; }
    BagCostumeList* CostumeList() const;
    HandItemDrawer* HandDrawer() const;
    EquipItemListPanel* EquipItemPanel() const;
    engine::GameObject* EquipItemDetailsPanel() const { return child(equipItemDetailsPanelPath); }
    engine::UIButton* EquipItemRemoveButton() const;
    engine::TweenPosition* SelectItemPanel() const;
    HumanModelDrawer* ModelDrawer() const;
    engine::UILabel* MoneyLabelWidget() const;
    std::vector<engine::UIToggle*> CostumeTabs() const;

    // The filter and sort the next bag starts with, as a new start of the program has them.
    static void ResetClassState();

    engine::Vector3 closePosition{0, 300, 0};
    engine::Vector3 normalPanelPosition{0, 0, 0};
    engine::Vector3 previewPanelPosition{0, -488, 0};

protected:
    void Start() override;
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void previewModel(const ItemData& item);

    std::string bagCostumeListPath, typePulldownObjectPath, selectItemPanelPath, moneyLabelPath, modelDrawerPath,
        handItemDrawerPath, equipItemPanelPath, equipItemDetailsPanelPath, equipItemRemoveButtonPath;
    std::vector<std::string> gameModeTabPaths, costumeTabPaths;
    bool isShowPanel = false;
    Filter filter;
    Sort sort;
    engine::Ref<engine::UIPopupList> FilterPull;
    engine::Ref<engine::UIPopupList> SortPull;
    bool allCloseFlag = false;
    bool opened = false;
    WorldPauseHold pause;

    static inline FilterType saveTypePullDownValue = FilterType::All;
    static inline SortType saveSortPullDownValue = SortType::None;
};

} // namespace kingdom
