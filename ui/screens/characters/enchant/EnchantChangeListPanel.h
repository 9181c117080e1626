// EnchantChangeListPanel: the enchant screen of one character: the bag's enchants and spheres, the five slot cells, unlocking, smelting, releasing, and the revoke and decision of the edit transaction.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/characters/enchant/EnchantControl.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class AnimalData;
class EnchantData;
class EnchantEquipCell;
class FooterButton;
class LightweightGrid;
class MasterItem;

// Fields: those of AbstractPanel and "lightweightGrid", "ScrollView", "Cell", "microWindowLabel",
// "backFooterButton", "revokeFooterButton", "decisionFooterButton", "messageLabel" and
// "EquipCells": [5 paths] (paths from the panel's object). Alert handlers by name:
// "alertCloseButtonClick", "decisionButton", "addLimitShopButtonClick", "addLimitUseButtonClick",
// "sphereShopButtonClick".
class EnchantChangeListPanel : public AbstractPanel {
public:
    static constexpr int EquipCellCount = 5;
    // A slot of a stored character takes only items meant for adults.
    static constexpr int32_t SlotItemFlag = 256;

    EnchantChangeListPanel();
    ~EnchantChangeListPanel() override;

    std::string_view TypeName() const override { return "EnchantChangeListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // A layout missing one of its parts closes the panel at once.
    void Initialize(AnimalData* target, int32_t slotNo, CloseDelegate closeDelegate);

    bool IsEnchantDataValid() const { return enchantControl && enchantControl->IsValid(); }
    EnchantData* Enchant() const { return enchantControl ? enchantControl->Enchant() : nullptr; }
    const std::vector<ItemData>* bag() const { return enchantControl ? enchantControl->Bag() : nullptr; }
    EnchantControl* Control() const { return enchantControl.get(); }
    AnimalData* Target() const { return target; }
    int32_t SlotNo() const { return slotNo; }
    const std::vector<ItemData>& Rows() const { return list; }
    const ItemData& SmeltItem() const { return smeltItem; }

    // ---- Parts ----
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    FooterButton* BackFooterButton() const;
    FooterButton* RevokeFooterButton() const;
    FooterButton* DecisionFooterButton() const;
    engine::UILabel* MessageLabel() const;
    EnchantEquipCell* EquipCell(int index) const;

    // ---- What the cells ask ----
    void SelectCell(const ItemData& item);
    void SelectAddLimit(EnchantEquipCell* cell);
    void SelectRemove(EnchantEquipCell* cell);
    void SelectSmelt(EnchantEquipCell* cell);
    void SelectRelease(EnchantEquipCell* cell);
    // An enchant or a sphere this character may carry (a stored character: only adults' items).
    bool IsCanEquipItem(uint32_t itemId) const;
    // The working record's first entry of that item; the empty item when none.
    ItemData GetEquivalentEquipItemData(const ItemData& item) const;
    // An enchant whose stack has reached its limit.
    static bool IsEquipStackOver(const ItemData& item);
    bool IsCanSmelt(const ItemData& item);
    // The sphere a full stack of a stacking enchant is smelted into (count 1); else the empty item.
    ItemData convertEnchantItem(const ItemData& item);

    // ---- Rebuilding ----
    void createList();
    void equipList();
    void rebuild();

    // ---- Buttons and alert handlers ----
    void equipItem(const ItemData& item);
    void addLimitConfirm();
    void addLimitUseButtonClick();
    void addLimitShopButtonClick();
    void sphereShopButtonClick();
    // Opens the shop; what the player bought there is added to both bags when it closes.
    void shopButton(uint32_t shopId, uint32_t itemId);
    void revokeButtonClick();
    void decisionButtonClick();
    void decisionButton();

private:
    template <class T>
    T* part(const std::string& path) const;
    engine::GameObject* object(const std::string& path) const;
    bool isPartsMissing() const;
    void nodeSet(engine::GameObject* node, int index);
    // One alert button calling the panel's handler of that name.
    void openAlert(std::string message, std::vector<std::pair<std::string, std::pair<std::string, bool>>> buttons);

    std::string gridPath, scrollViewPath, cellPath, microWindowLabelPath, backFooterPath, revokeFooterPath,
        decisionFooterPath, messageLabelPath;
    std::array<std::string, EquipCellCount> equipCellPaths;
    std::unique_ptr<EnchantControl> enchantControl;
    AnimalData* target = nullptr;
    int32_t slotNo = 0;
    std::vector<ItemData> list;
    std::optional<std::vector<const MasterItem*>> sphereMasterList;
    ItemData smeltItem;
};

} // namespace kingdom
