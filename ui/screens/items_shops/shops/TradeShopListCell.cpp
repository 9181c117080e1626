// TradeShopListCell: drawing one trade row and passing its tap to the list.
#include "ui/screens/items_shops/shops/TradeShopListCell.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/MasterItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/shops/TradeShopListPanel.h"

namespace kingdom {

// Keeps its own copy of a shop row and a reference back to the panel that listed it, both set by
// Initialize. The article goes to the ArticleInfoDrawer on the same object, and the price to a
// label found by the path ReadFields stored. The currency and its count are asked of the panel on
// each call, and a tap ends in the panel's SelectCell.
void TradeShopListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "NeedCurrencyLabel", needCurrencyLabelPath);
}

engine::UILabel* TradeShopListCell::NeedCurrencyLabel() const
{
    engine::GameObject* o = needCurrencyLabelPath.empty() ? nullptr : GetGameObject().FindChild(needCurrencyLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

ArticleInfoDrawer* TradeShopListCell::Drawer() const { return GetGameObject().GetComponent<ArticleInfoDrawer>(); }

const MasterItem* TradeShopListCell::CurrencyItem() const
{
    const TradeShopListPanel* panel = parentPanel.Get();
    return panel ? panel->CurrencyItem() : nullptr;
}

int32_t TradeShopListCell::CurrencyCount() const
{
    const TradeShopListPanel* panel = parentPanel.Get();
    return panel ? panel->CurrencyCount() : 0;
}

void TradeShopListCell::Initialize(TradeShopListPanel* panel, const MasterShop& row)
{
    parentPanel = panel;
    shop = row;
    // Panel and row are already stored here, so a row without a currency item, or with a count of
    // 0 or less, still answers Shop() and can be tapped.
    if (row.MaterialItemId_1() == 0 || row.MaterialNum_1() <= 0) {
        return;
    }
    if (ArticleInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(row.ArticleType(), row.ArticleId(), row.Num());
    }
    if (engine::UILabel* label = NeedCurrencyLabel()) {
        const MasterItem* currency = CurrencyItem();
        // A currency named Zircon and a need of 2 read "Zircon x2"; without a currency the name is
        // blank.
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::NeedCurrencyFormat),
                                             {currency ? currency->Name().value_or("") : std::string(),
                                              std::to_string(row.MaterialNum_1())}));
    }
}

void TradeShopListCell::OnClick()
{
    AbstractListCell::OnClick();
    if (TradeShopListPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

} // namespace kingdom
