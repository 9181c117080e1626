// DropItemBuyPanel: price by the day's rule, the warnings, the buy button and the shop pause; the root's opener.
#include "ui/screens/items_shops/shops/DropItemBuyPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows one laid-out item with its price and hands the decision to buy to a callback. Initialize
// accepts only bazaar and seed drops, pauses the world, asks DropData for the price at the drop's
// point and fills the labels. The warning found on the way decides whether the buy button is
// enabled. BuyButtonClick passes the panel to the callback, which is responsible for closing it,
// and Close lifts the Shop pause.
void DropItemBuyPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "PriceLabel", priceLabelPath);
    engine::Fields::Read(fields, "CountLabel", countLabelPath);
    engine::Fields::Read(fields, "WarningLabel", warningLabelPath);
    engine::Fields::Read(fields, "BuyButton", buyButtonPath);
}

bool DropItemBuyPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<DropItemBuyPanel> table{
        {"BuyButtonClick", [](DropItemBuyPanel& p, const std::any&) { p.BuyButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path or a missing object gives null, so callers test the result before setting text.
engine::UILabel* DropItemBuyPanel::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIButton* DropItemBuyPanel::BuyButton() const
{
    engine::GameObject* o = buyButtonPath.empty() ? nullptr : GetGameObject().FindChild(buyButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

ItemInfoDrawer* DropItemBuyPanel::Drawer() const { return GetGameObject().GetComponentInChildren<ItemInfoDrawer>(true); }

void DropItemBuyPanel::Initialize(const std::shared_ptr<DropData::DropInfo>& drop, BuyDelegate func)
{
    initialize();
    // A drop of another kind leaves the panel open but unfilled: no pause, no info and no
    // callback, so the buy button merely closes it.
    if (!drop || (drop->DropKind() != DropData::Kind::Bazaar && drop->DropKind() != DropData::Kind::Seed)) {
        return;
    }
    info = drop;
    WorldData::PauseAllAnimals(WorldData::PauseMode::Shop);
    buyDelegate = std::move(func);

    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    const bool plantingDay = save && save->Today() && save->Today()->IsWheatPlantDay();
    // The value stays -1 when there is no drop registry to ask.
    price = -1;
    if (drops) {
        // The rule follows the calendar day, not the kind of drop: on the planting day even bazaar
        // goods go through BuyWheatSeed. The lookup is by point, and only the returned price is
        // used here.
        price = plantingDay ? drops->BuyWheatSeed(player, info->Point().get(), false)
                            : drops->BuyBazaar(player, info->Point().get(), false);
    }

    if (ItemInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(info->Item());
    }
    if (engine::UILabel* priceLabel = PriceLabel()) {
        priceLabel->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::MoneyFormat), {EngineUtility::CommaNumber3(price)}));
    }
    bool warned = false;
    if (engine::UILabel* warning = WarningLabel()) {
        // The bag is checked before the money, so a player short of both sees the bag warning. The
        // 1 is the single item on offer.
        if (player && player->IsLimitStackItem(info->ItemId(), 1)) {
            warning->SetText(SystemTextExt::Text(SystemText::WarningItemLimit));
            warned = true;
        } else if (player && player->Money() < price) {
            warning->SetText(SystemTextExt::Text(SystemText::WarningMoneyShortage));
            warned = true;
        } else {
            warning->SetText("");
        }
    }
    if (engine::UILabel* count = CountLabel()) {
        count->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::AmountFormat), {std::to_string(1)}));
    }
    if (engine::UIButton* buy = BuyButton()) {
        buy->SetIsEnabled(!warned);
    }
}

void DropItemBuyPanel::BuyButtonClick()
{
    if (!buyDelegate) {
        Close();
        return;
    }
    // The callback is moved to a local and the member cleared before the call, so a second click
    // finds none and closes the panel. The explicit nullptr matters because a moved-from
    // std::function is not guaranteed to be empty.
    BuyDelegate buy = std::move(buyDelegate);
    buyDelegate = nullptr;
    buy(this);
}

void DropItemBuyPanel::Close()
{
    // Without this check a repeated Close would resume a Shop pause that another screen may have
    // set in the meantime.
    if (isClosed) {
        return;
    }
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Shop);
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddDropItemBuyPanel(const std::shared_ptr<DropData::DropInfo>& info,
                                                      DropItemBuyPanel::BuyDelegate func)
{
    return AddPlainPanel<DropItemBuyPanel>("DropItemBuyPanel", info, std::move(func));
}

} // namespace kingdom
