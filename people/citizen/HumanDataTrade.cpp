// HumanData: buying at the bazaar and delivering the goods of a citizen's work.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "economy/DropData.h"
#include "master/ItemType.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Decides whether a citizen buys at the bazaar or delivers goods, and lists which goods a place
// takes from the bag. The buying and delivery decisions go through their refusals first and return
// true only when an action was started. While time is being skipped, delivery hands the goods over
// on the spot and returns false, as no action is needed. The list for general delivery picks goods
// by the same test that the delivery decision counts them by, so the two must change together.
bool HumanData::thinkBuyBazaar()
{
    const GameDate* now = WorldData::Today();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (now == nullptr || !now->IsBazaarDay() || !companys || !companys->Farmers) {
        return false;
    }
    const std::shared_ptr<HumanData> owner = companys->Farmers->ShopMan();
    if (!owner || owner.get() == this || companys->Farmers->IsShopMan(this)) {
        return false;
    }
    // A passive citizen buys only when at least as rich as the shop man: with 300 against 500 it
    // gives up, with 500 against 500 it goes on.
    if (IsPassive() && Money() < owner->Money()) {
        return false;
    }
    // Positive is tested first and wins over passive. The limit is a percentage: a draw of 45
    // passes for a positive citizen (45 < 50) but not for one with a limit of 40 or 30.
    const int32_t limit = IsPositive() ? 50 : (IsPassive() ? 30 : 40);
    if (EngineUtility::Random() % 100 >= limit) {
        return false;
    }
    const auto& drops = WorldData::DropData();
    const std::optional<DropData::DropList> articles = drops ? drops->GetListBazaar() : std::nullopt;
    if (!articles || articles->empty()) {
        return false;
    }
    // The sum is kept in 64 bits: many dear articles must not wrap around below the money.
    int64_t sum = 0;
    for (const std::shared_ptr<DropData::DropInfo>& article : *articles) {
        if (article && article->Item().IsExist()) {
            // A negative price counts as zero, so it cannot lower the total.
            sum += std::max(article->GetPrice(this), 0);
        }
    }
    // The money must cover all the articles together, though one purchase is started at most. Four
    // articles at 150 need 600: a buyer with 599 stops here, one with exactly 600 goes on.
    if (sum > Money()) {
        return false;
    }
    const bool hungry = IsHungry();
    for (const std::shared_ptr<DropData::DropInfo>& article : *articles) {
        if (!article || !article->Item().IsExist()) {
            continue;
        }
        // The article only settles which kind of purchase is tried; the start calls are not told
        // which article it was. A diligent citizen who is not hungry passes over food, and a
        // hungry one never starts on other goods. If a start fails, the loop tries the next
        // article.
        if (article->Item().IsCanEatTableFood(*this)) {
            if ((!IsDiligence() || hungry) && StartBuyFoodBazaar()) {
                return true;
            }
        } else if (!hungry && StartBuyItemBazaar()) {
            return true;
        }
    }
    return false;
}

bool HumanData::goDelivery()
{
    if (IsPlayer()) {
        return false;
    }
    int32_t stacks = 0;
    int32_t items = 0;
    for (const ItemData& item : bagItemList()) {
        if (item.IsExist() && item.IsDeliveryNPC()) {
            ++stacks;
            items += item.Count();
        }
    }
    // Small loads wait. Five stacks of one item each are enough, and so is one stack of 20, but
    // four stacks with 19 items in all are not.
    if (stacks == 0 || (stacks <= 4 && items <= 19)) {
        return false;
    }
    const bool skipping = WorldData::IsSkipping();
    // The trades are tried in this order, after the load test above, so special goods alone do not
    // send anyone off with a small load. A worker without the special goods of the trade falls
    // through to the normal delivery.
    if (IsStriker() && FindBagItem(ItemType::Mature).IsExist()) {
        if (skipping) {
            ItemDelivery(WorldData::Tag::BlastFurnace);
            return false;
        }
        return StartStockCraft();
    }
    if (IsTemple() && (FindBagItem(ItemType::Jar1).IsExist() || FindBagItem(ItemType::Jar2).IsExist())) {
        if (skipping) {
            ItemDelivery(WorldData::Tag::ExtractPerfume);
            return false;
        }
        return StartExtractPerfume();
    }
    if (IsFarmer() && (IsHaveItem(ItemLabel::Cheese1) || IsHaveItem(ItemLabel::Cheese2))) {
        if (skipping) {
            ItemDelivery(WorldData::Tag::MatureCheese);
            return false;
        }
        return StartMatureCheese();
    }
    if (skipping) {
        ItemDelivery(WorldData::Tag::Delivery);
        return false;
    }
    return StartNormalDelivery();
}

// Builds one stack for each listed id that the citizen holds, with the full count. Zero ids are
// skipped. An id listed twice would be counted twice, so lists must not repeat one. An empty
// result becomes nullopt, never an empty list.
std::optional<std::vector<ItemData>> HumanData::getHandIn(std::span<const uint32_t> ids) const
{
    std::vector<ItemData> stacks;
    for (uint32_t id : ids) {
        if (id == 0) {
            continue;
        }
        if (const int32_t count = CountItem(id); count > 0) {
            stacks.emplace_back(id, count);
        }
    }
    if (stacks.empty()) {
        return std::nullopt;
    }
    return stacks;
}

// Works in two ways. Places with a fixed id list get fresh stacks made from id and count through
// getHandIn; the perfume and general deliveries get copies of the bag's own stacks. Unknown tags
// and empty results both give nullopt.
std::optional<std::vector<ItemData>> HumanData::GetItemDeliveryList(WorldData::Tag tag) const
{
    using Tag = WorldData::Tag;
    std::vector<ItemData> stacks;
    switch (tag) {
    case Tag::MatureCheese:
        return getHandIn(listMatureCheeseIn);
    case Tag::Granary:
    case Tag::FarmTable:
        return getHandIn(ItemLabel::ListBarley);
    case Tag::BlastFurnace:
        return getHandIn(listBlastFurmaceIn);
    case Tag::StockApple:
        return getHandIn(listStockAppleIn);
    case Tag::ExtractPerfume:
        for (const ItemData& item : bagItemList()) {
            if (item.Count() > 0 && (item.Type() == ItemType::Jar1 || item.Type() == ItemType::Jar2)) {
                stacks.push_back(item);
            }
        }
        break;
    case Tag::Delivery:
        // For the player this tag yields nullopt, in line with goDelivery, which also refuses the
        // player.
        if (!IsPlayer()) {
            for (const ItemData& item : bagItemList()) {
                if (item.IsExist() && item.IsDeliveryNPC()) {
                    stacks.push_back(item);
                }
            }
        }
        break;
    default:
        break;
    }
    if (stacks.empty()) {
        return std::nullopt;
    }
    return stacks;
}

} // namespace kingdom
