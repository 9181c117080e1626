// ItemDeliveryListPanel: the bag stacks that may be delivered at the counter, in pages of 25 with a filter and a sort kept between openings, the player's job points and the point-up marks.
#pragma once

#include <cstdint>
#include <functional>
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

class ItemDeliveryListPanel : public ItemPageListPanel {
public:
    using DeliveryDelegate = std::function<void(const ItemData& item)>;

    std::string_view TypeName() const override { return "ItemDeliveryListPanel"; }
    // Fields: those of ItemPageListPanel and "JobPointLocalLabel", "JobPointTotalLabel" (paths),
    // "pointUpMark" (a list of paths).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(ItemPointType pointType, DeliveryDelegate deliveryDelegate);
    void Close() override;
    // Keeps the filter and sort for the next opening, then rebuilds the current page.
    void RefleshCellList() override;
    std::optional<std::vector<ItemData>> getItemList() override;
    // Opens the confirmation with the most units the job-point cap still takes; one at a time.
    void SelectCell(ItemListCell* cell) override;
    int cellLimit() const override { return 25; }
    void confirmDeliveryFinished(const ItemData& item);

    // The harvest-work policy raises the points of farm products.
    static bool pointUpMarkEnable();
    // The fewest units that reach the cap when all held would pass it, else all held; 0 at the cap.
    static int32_t SelectMax(float magnitude, int32_t point, int32_t held, int32_t totalMax);
    // The stored filter and sort, back to their start.
    static void ResetStoredTypes();

    ItemDeliveryConfirmPanel* ConfirmPanel() const { return confirmPanel.Get(); }
    engine::UILabel* JobPointLocalLabel() const;
    engine::UILabel* JobPointTotalLabel() const;
    engine::UIPopupList* FilterPull() const { return filterPull.Get(); }
    engine::UIPopupList* SortPull() const { return sortPull.Get(); }
    std::vector<engine::GameObject*> PointUpMarks() const;
    static FilterType StoredFilterType() { return filterType; }
    static SortType StoredSortType() { return sortType; }

protected:
    void Update() override;

private:
    std::string jobPointLocalLabelPath, jobPointTotalLabelPath;
    std::vector<std::string> pointUpMarkPaths;
    engine::Ref<ItemDeliveryConfirmPanel> confirmPanel;
    ItemPointType pointType = ItemPointType::None;
    DeliveryDelegate deliveryDelegate;
    Filter filter;
    engine::Ref<engine::UIPopupList> filterPull;
    Sort sort;
    engine::Ref<engine::UIPopupList> sortPull;
    WorldPauseHold pause;
    bool initFlag = false;
    bool openSoundPlayed = false;

    static inline FilterType filterType = FilterType::All;
    static inline SortType sortType = SortType::None;
};

} // namespace kingdom
