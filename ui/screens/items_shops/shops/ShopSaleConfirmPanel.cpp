// ShopSaleConfirmPanel: the sale limits by the money's room, the labels, the number input and handing the sale over once.
#include "ui/screens/items_shops/shops/ShopSaleConfirmPanel.h"

#include <algorithm>
#include <cmath>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ShopData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"

namespace kingdom {

// Lets the player choose how many pieces of one bag item to sell and hands that choice to a
// callback, without touching the bag or the money itself. The chosen number lives in the count of
// `item`: Initialize sets it to one, and the number input and the all button replace it. After
// each change updateConfirmPanel must run, as it redraws the labels and switches the buttons. The
// limit and the prices are not stored but worked out from the player on each call.
void ShopSaleConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "PriceLabel", priceLabelPath);
    engine::Fields::Read(fields, "NumLabel", numLabelPath);
    engine::Fields::Read(fields, "SaleButton", saleButtonPath);
    engine::Fields::Read(fields, "NumButtonObject", numButtonPath);
    engine::Fields::Read(fields, "AllButtonObject", allButtonPath);
    engine::Fields::Read(fields, "MoneyLabel", moneyLabelPath);
    engine::Fields::Read(fields, "AfterSaleMoneyLabel", afterSaleMoneyLabelPath);
    engine::Fields::Read(fields, "WarningLabel", warningLabelPath);
}

bool ShopSaleConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ShopSaleConfirmPanel> table{
        {"NumButtonClick", [](ShopSaleConfirmPanel& p, const std::any&) { p.NumButtonClick(); }},
        {"AllButtonClick", [](ShopSaleConfirmPanel& p, const std::any&) { p.AllButtonClick(); }},
        {"SaleButtonClick", [](ShopSaleConfirmPanel& p, const std::any&) { p.SaleButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An unset path gives null, and so does label() for it. updateConfirmPanel tests each label and
// number button before using it, so a layout may leave some of them out.
engine::GameObject* ShopSaleConfirmPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* ShopSaleConfirmPanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* ShopSaleConfirmPanel::SaleButton() const
{
    engine::GameObject* o = child(saleButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

ItemInfoDrawer* ShopSaleConfirmPanel::drawer() const
{
    auto* own = GetGameObject().GetComponent<ItemInfoDrawer>();
    return own ? own : GetGameObject().GetComponentInChildren<ItemInfoDrawer>(true);
}

// Only the id of the stack is used: a stack of 7 still starts with one piece chosen, and saleMax()
// looks the owned count up in the bag.
void ShopSaleConfirmPanel::Initialize(const ItemData& stack, SaleDelegate sale)
{
    initialize();
    item = ItemData(stack.Id(), 1);
    saleDelegate = std::move(sale);
    updateConfirmPanel();
}

int32_t ShopSaleConfirmPanel::price() const { return ShopData::GetSalePrice(playerData(), item, 1); }

// The whole number is priced in one call rather than as a multiple of price(). Seven pieces priced
// 10 with a rate of 1.2 come to 84.
int32_t ShopSaleConfirmPanel::priceTotal() const { return ShopData::GetSalePrice(playerData(), item, saleNum()); }

int32_t ShopSaleConfirmPanel::saleMax() const
{
    const HumanData* player = playerData();
    if (!player || !item.IsExist()) {
        return 0;
    }
    const int32_t room = player->RemainingMaxMoney();
    const int32_t unit = price();
    // A unit price of zero has to leave here, before the division below. So does room for less
    // than one piece: room 3 at a price of 5 sells nothing.
    if (room <= 0 || unit <= 0 || room < unit) {
        return 0;
    }
    // With 7 pieces owned, room 10 and a price of 5, this is the smaller of 7 and 2, so 2 may be
    // sold.
    return std::min(player->FindBagItem(item.Id()).Count(), room / unit);
}

void ShopSaleConfirmPanel::updateConfirmPanel()
{
    const HumanData* player = playerData();
    const int32_t money = player ? player->Money() : 0;
    const int32_t most = saleMax();
    const bool none = saleNum() < 1 || most < 1;
    if (ItemInfoDrawer* d = drawer()) {
        d->Initialize(item);
    }
    if (engine::UILabel* l = NumLabel()) {
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::AmountFormat), {std::to_string(saleNum())}));
    }
    if (engine::UILabel* l = PriceLabel()) {
        l->SetText(none ? "-"
                        : StringExt::FormatText(SystemTextExt::Text(SystemText::MoneyFormat),
                                                {EngineUtility::CommaNumber3(priceTotal())}));
    }
    if (engine::UILabel* l = MoneyLabel()) {
        l->SetText(EngineUtility::CommaNumber3(money));
    }
    if (engine::UILabel* l = AfterSaleMoneyLabel()) {
        // The sum is made in 64 bits so that adding the price cannot overflow, and is held between
        // 0 and the money limit before it is narrowed again.
        const int64_t after = std::clamp<int64_t>(int64_t{money} + priceTotal(), 0, ShopData::LimitPrice);
        l->SetText(none ? "-" : EngineUtility::CommaNumber3(static_cast<int32_t>(after)));
    }
    // With the number at zero the warning label is left as it was. An item refused on opening
    // therefore keeps its reason on screen after the all button has set the number to 0.
    if (saleNum() != 0) {
        if (engine::UILabel* l = WarningLabel()) {
            // A priced item that cannot be sold is held back by the money's limit; an item without a
            // price is not bought by shops at all.
            std::string warning;
            if (!isSale()) {
                warning = SystemTextExt::Text(price() != 0 ? SystemText::WarningMoneyOver : SystemText::WarningNotSale);
            }
            l->SetText(warning);
        }
        WidgetUtility::ButtonSetEnabled(SaleButton(), isSale());
    } else {
        WidgetUtility::ButtonSetEnabled(SaleButton(), false);
    }
    for (engine::GameObject* o : {NumButtonObject(), AllButtonObject()}) {
        if (o) {
            o->SetActive(most > 0);
        }
    }
}

void ShopSaleConfirmPanel::NumButtonClick()
{
    AbstractRoot* root = Root();
    const HumanData* player = playerData();
    if (root && player) {
        const ItemData shown = item;
        // The number comes back later through a callback, by which time this panel may be gone.
        // The callback therefore holds a Ref and does nothing when it yields null.
        const engine::Ref<ShopSaleConfirmPanel> self(this);
        root->AddNumInputPanel(
            NumInputPanel::Mode::NormalShop, player->Money(), saleNum(), saleMax(),
            player->SaleMagnitude() * static_cast<float>(item.Price()), 0,
            [shown](float amount) { return static_cast<int32_t>(std::floor(ShopData::GetPriceUpRate(shown) * amount)); },
            [self](int32_t num) {
                if (ShopSaleConfirmPanel* p = self.Get()) {
                    p->inputFinished(num);
                }
            });
    }
    playSE("se_ok");
}

// Takes the number as given, without clamping it; the limit is the saleMax() passed to the number
// input.
void ShopSaleConfirmPanel::inputFinished(int32_t num)
{
    item = ItemData(item.Id(), num);
    updateConfirmPanel();
}

void ShopSaleConfirmPanel::AllButtonClick()
{
    // When nothing may be sold this sets the number to 0, which turns both price labels to "-" and
    // disables the sale button.
    item = ItemData(item.Id(), saleMax());
    updateConfirmPanel();
    playSE("se_ok");
}

void ShopSaleConfirmPanel::SaleButtonClick()
{
    // The limit is worked out afresh at the click. When it or the number is zero, the panel stays
    // open and keeps its callback.
    if (!item.IsExist() || saleNum() <= 0 || saleMax() <= 0) {
        return;
    }
    if (saleDelegate) {
        SaleDelegate call = std::move(saleDelegate);
        // A moved-from std::function has an unspecified state, so it is cleared explicitly. This
        // happens before the call, so that a second click, even one during the callback, finds
        // nothing to call.
        saleDelegate = nullptr;
        call(item);
    }
    Close();
}

} // namespace kingdom
