// ItemToAmberListPanel: the bag stacks worth amber, in pages of 30 with a filter and a sort; each trade removes the pieces at once and holds the amber back until the panel closes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/items/ItemPageListPanel.h"

namespace engine {
class GameObject;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class ItemDeliveryConfirmPanel;

class ItemToAmberListPanel : public ItemPageListPanel {
public:
    std::string_view TypeName() const override { return "ItemToAmberListPanel"; }
    // Fields: those of ItemPageListPanel and "CurrencyLabel" (path).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(uint32_t currencyId, CloseDelegate closeDelegate);
    // Adds the pending amber, reports it and saves on the server; nothing when nothing is pending.
    void Close() override;
    void RefleshCellList() override;
    std::optional<std::vector<ItemData>> getItemList() override;
    // Opens the trade confirmation with the most pieces the amber's room and the bag allow.
    void SelectCell(ItemListCell* cell) override;
    int cellLimit() const override { return 30; }
    void confirmDeliveryFinished(const ItemData& item);
    void itemGetFinished();

    int32_t currencyHaveCount() const;
    int32_t currencyCount() const { return currencyHaveCount() + getCurrency.count; }
    int32_t PendingCount() const { return getCurrency.count; }
    ItemDeliveryConfirmPanel* ConfirmPanel() const { return confirmPanel.Get(); }
    engine::UILabel* CurrencyLabel() const;
    engine::UIPopupList* FilterPull() const { return filterPull.Get(); }
    engine::UIPopupList* SortPull() const { return sortPull.Get(); }

protected:
    void Update() override;

private:
    void updateCurrencyInfo();

    std::string currencyLabelPath;
    engine::Ref<ItemDeliveryConfirmPanel> confirmPanel;
    ItemData exchangeItem;
    uint32_t currencyId = 0;
    ItemData getCurrency;
    Filter filter;
    engine::Ref<engine::UIPopupList> filterPull;
    Sort sort;
    engine::Ref<engine::UIPopupList> sortPull;
    WorldPauseHold pause;
    bool initFlag = false;
    bool openSoundPlayed = false;
};

} // namespace kingdom
