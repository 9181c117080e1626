// ChargesShopListPanel: a paid-currency shop (ids 100-199): its gem and advert rows by tab with the gem balance; a gem row opens the buy confirmation, an advert row is bought at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/ShopData.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/shops/ShopTabListPanel.h"

namespace engine {
class GameObject;
} // namespace engine

namespace kingdom {

class ChargesShopListCell;
class GemCountLabel;

class ChargesShopListPanel : public ShopTabListPanel {
public:
    std::string_view TypeName() const override { return "ChargesShopListPanel"; }
    // Fields: those of AbstractListPanel and "GemCountLabel" (path from the panel's object); the
    // advert rows' cell template is the child "CellTemplate2" of the scroll view's table.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The Shop pause when the world has none yet, the gem service made ready, the first tab.
    void Initialize(std::shared_ptr<ShopData> shop, CloseDelegate closeDelegate);
    // An advert row is bought at once; any other row opens its confirmation unless one is open.
    void SelectCell(ChargesShopListCell* cell);
    void confirmPanelBuy();
    void confirmPanelClosed();
    void gemCountChanged() {}
    void ItemDetailsButtonClick();
    // Resumes only the pause this list set.
    void Close() override;

    // The offer in listing order: by sort value, then id.
    static ShopData::ShopList SortedOffer(const ShopData* shop);

    const std::shared_ptr<ShopData>& Shop() const { return shopData; }
    bool IsPauseStart() const { return isPauseStart; }
    engine::GameObject* CellTemplate2() const { return cellTemplate2.Get(); }
    GemCountLabel* GemLabel() const;
    std::vector<ChargesShopListCell*> Cells() const;

protected:
    void createCellList() override;

private:
    std::string gemCountLabelPath;
    std::shared_ptr<ShopData> shopData;
    bool isPauseStart = false;
    engine::Ref<engine::GameObject> cellTemplate2;
    engine::Ref<ChargesShopListCell> currentCell;
    WorldPauseHold pause;
};

} // namespace kingdom
