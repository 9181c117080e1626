// CharacterSlotCostumeChangePanel: the bag list on which a stored character's costume, one kind of accessory or hair dye is tried on a preview and handed to the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/PanelArguments.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"

namespace engine {
class UIButton;
}

namespace kingdom {

class AccessoryData;
class AppearanceData;
class HumanModelDrawer;
class SlotPC;
enum class AccessoryType : uint8_t;

// Fields: those of ItemListPanel and "DecisionButton" (a path from the panel's object); the
// HumanModelDrawer of the preview sits on the panel's own object.
class CharacterSlotCostumeChangePanel : public ItemListPanel {
public:
    using Modes = CharacterSlotCostumeChangeModes;

    // Takes the chosen item (the empty item for the remove row).
    using UseDelegate = std::function<void(const ItemData&)>;

    std::string_view TypeName() const override { return "CharacterSlotCostumeChangePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // defaultItem is not used: what the record wears is the opening selection.
    void Initialize(Modes mode, std::shared_ptr<SlotPC> slotPC, const ItemData& defaultItem, UseDelegate useDelegate,
                    CloseDelegate closeDelegate);

    // The remove row first (but for hair dyes), then the bag's stacks.
    std::optional<std::vector<ItemData>> getItemList() override;
    // A tap on another row tries it on the preview's working copies.
    void SelectCell(ItemListCell* cell) override;
    // The selected row, the empty remove row included.
    bool IsSelected(const ItemData& item) const override;

    // Whether the item is what the record wears now in this mode.
    bool isEquip(const ItemData& item) const;
    // A row is selected and it is not what the record wears.
    bool isChanged() const;
    // The costume row the preview shows: the tried costume item's for the record's sex, else the
    // record's default costume.
    uint32_t costumeId() const;
    // Whether the bag's stack may be listed in this mode.
    bool testListItem(const ItemData& item) const;

    void DecisionButtonClick();
    void decisionConfirmNoButtonClick();
    void decisionConfirmYesButtonClick();
    void Close() override;

    Modes Mode() const { return mode; }
    const std::shared_ptr<SlotPC>& Slot() const { return slotPC; }
    uint32_t CostumeItemId() const { return costumeItemId; }
    const std::shared_ptr<AccessoryData>& Accessory() const { return accessory; }
    const std::shared_ptr<AppearanceData>& Appearance() const { return appearance; }
    engine::UIButton* DecisionButton() const;
    HumanModelDrawer* modelDrawer();

    // The accessory slot of an accessory mode; None for the others.
    static AccessoryType accessoryType(Modes mode);

protected:
    void Update() override;

private:
    void loadModel();
    void reloadModel();
    void reloadAccessory();
    void setModelEnabled(bool enabled);
    void updateDecisionButton();

    std::string decisionButtonPath;
    Modes mode = Modes::Costume;
    UseDelegate useDelegate;
    std::shared_ptr<SlotPC> slotPC;
    uint32_t costumeItemId = 0;
    std::shared_ptr<AccessoryData> accessory;
    std::shared_ptr<AppearanceData> appearance;
    std::vector<ItemData> bagList;
    engine::Ref<HumanModelDrawer> cacheModelDrawer;
    bool modelDrawerLooked = false;
    WorldPauseHold pause;
};

// A row of the slot dressing list: the base row, named "Remove" for the empty item.
class CharacterSlotCostumeChangeListCell : public ItemListCell {
public:
    std::string_view TypeName() const override { return "CharacterSlotCostumeChangeListCell"; }
    void Initialize(ItemListPanel* parentPanel, const ItemData& item) override;
};

} // namespace kingdom
