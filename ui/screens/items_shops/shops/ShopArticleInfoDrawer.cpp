// ShopArticleInfoDrawer: the redraw of a shop row for a number of sets and the buy rules that follow from it.
#include "ui/screens/items_shops/shops/ShopArticleInfoDrawer.h"

#include <algorithm>
#include <cmath>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "master/MasterItemLottery.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UITexture.h"
#include "server/account/TovikGem.h"
#include "server/features/AdManager.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace kingdom {

namespace {

// Draws one shop row for a number of sets and works out whether, and how many times, it can be
// bought. Initialize keeps the row and its material items and then calls SetBuyCount, the one path
// that redraws the price, balance, materials, presents and warning. The rules read the kept row
// and the kept count, so both have to be set before anything is drawn. Most sums and tests come
// from ShopData; this class picks which of them apply to the row's currency. A row without a
// currency is a trade, paid with its first material.
std::string shopDrawerComma(int64_t value)
{
    // CommaNumber3 takes 32 bits, so a larger value stops at the limit instead of wrapping:
    // 3,000,000,000 is shown as 2,147,483,647.
    return EngineUtility::CommaNumber3(static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)));
}

} // namespace

void ShopArticleInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    ArticleInfoDrawer::ReadFields(fields);
    engine::Fields::Read(fields, "PriceLabel", priceLabelPath);
    engine::Fields::Read(fields, "PriceTotalLabel", priceTotalLabelPath);
    engine::Fields::Read(fields, "HaveCountLabel", haveCountLabelPath);
    engine::Fields::Read(fields, "CurrencyBeforeTitleLabel", beforeTitlePath);
    engine::Fields::Read(fields, "CurrencyBeforeCountLabel", beforeCountPath);
    engine::Fields::Read(fields, "CurrencyAfterTitleLabel", afterTitlePath);
    engine::Fields::Read(fields, "CurrencyAfterCountLabel", afterCountPath);
    // The two materials have the same four paths each; drawMaterial reaches them by index, 1 or 2.
    engine::Fields::Read(fields, "Material1Icon", material1.icon);
    engine::Fields::Read(fields, "Material1NameLabel", material1.name);
    engine::Fields::Read(fields, "Material1CountLabel", material1.count);
    engine::Fields::Read(fields, "Material1NeedCountLabel", material1.need);
    engine::Fields::Read(fields, "Material2Icon", material2.icon);
    engine::Fields::Read(fields, "Material2NameLabel", material2.name);
    engine::Fields::Read(fields, "Material2CountLabel", material2.count);
    engine::Fields::Read(fields, "Material2NeedCountLabel", material2.need);
    engine::Fields::Read(fields, "WarningLabel", warningLabelPath);
    // A list of paths, unlike the single paths around it: all of its objects are switched
    // together.
    engine::Fields::Read(fields, "WarningObjects", warningObjectPaths);
    engine::Fields::Read(fields, "LimitDateLabel", limitDateLabelPath);
    engine::Fields::Read(fields, "AdDisableObject", adDisablePaths);
    engine::Fields::Read(fields, "NodeBg", nodeBgPath);
    engine::Fields::Read(fields, "SpecialPriceMark", specialPriceMarkPath);
    engine::Fields::Read(fields, "BonusMark", bonusMarkPath);
    engine::Fields::Read(fields, "PresentsInfo", presentsInfoPath);
    engine::Fields::Read(fields, "PresentsRoot", presentsRootPath);
    engine::Fields::Read(fields, "PresentNode", presentNodePath);
    engine::Fields::Read(fields, "Table", tablePath);
    // A setting and not a path: it decides whether the price is put into the currency's format.
    engine::Fields::Read(fields, "PriceHeaderLabelAddFlag", PriceHeaderLabelAddFlag);
}

engine::GameObject* ShopArticleInfoDrawer::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* ShopArticleInfoDrawer::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UISprite* ShopArticleInfoDrawer::sprite(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

// Paths that lead to no object are left out, so callers may use each entry without a null test.
// The result can be shorter than the list, so its positions do not match the paths.
std::vector<engine::GameObject*> ShopArticleInfoDrawer::objects(const std::vector<std::string>& paths) const
{
    std::vector<engine::GameObject*> found;
    for (const std::string& path : paths) {
        if (engine::GameObject* o = child(path)) {
            found.push_back(o);
        }
    }
    return found;
}

engine::UITexture* ShopArticleInfoDrawer::MaterialIcon(int index) const
{
    engine::GameObject* o = child(material(index).icon);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

engine::UISprite* ShopArticleInfoDrawer::NodeBg() const { return sprite(nodeBgPath); }
engine::UISprite* ShopArticleInfoDrawer::SpecialPriceMark() const { return sprite(specialPriceMarkPath); }
engine::UISprite* ShopArticleInfoDrawer::BonusMark() const { return sprite(bonusMarkPath); }

engine::UIGrid* ShopArticleInfoDrawer::PresentsRoot() const
{
    engine::GameObject* o = child(presentsRootPath);
    return o ? o->GetComponent<engine::UIGrid>() : nullptr;
}

// ---- The buy rules ----

int32_t ShopArticleInfoDrawer::Price() const { return ShopData::GetBuyPriceDiscount(playerData(), Shop(), 1); }

// The price of one set before any discount; BuyMax multiplies it by the rate itself.
int32_t ShopArticleInfoDrawer::NoDiscountPrice() const { return ShopData::GetBuyPrice(playerData(), Shop(), 1); }

float ShopArticleInfoDrawer::DiscountRate() const { return ShopData::GetDiscountRate(Shop()); }

int32_t ShopArticleInfoDrawer::PriceTotal() const
{
    if (!shop) {
        return 0;
    }
    if (shop->Currency() == CurrencyUnit::None) {
        return shop->MaterialNum_1();
    }
    // The count goes into the price call, so any rounding is done there and not by multiplying a
    // rounded Price().
    return ShopData::GetBuyPriceDiscount(playerData(), Shop(), buyNum);
}

// Tests the room for one set only. With 10 pieces in a set and 3 sets chosen it asks for 10, while
// the trade branch of IsBuy asks for 30.
bool ShopArticleInfoDrawer::IsLimitBuy() const
{
    return shop && ShopData::IsLimitBuy(playerData(), Shop(), shop->Num());
}

bool ShopArticleInfoDrawer::IsBuy() const
{
    if (!shop) {
        return false;
    }
    const HumanData* player = playerData();
    // A priced row leaves the whole decision to ShopData; only a trade row is tested here, for
    // room and for its first material.
    if (shop->Currency() != CurrencyUnit::None) {
        return ShopData::IsBuy(player, Shop(), buyNum, true);
    }
    // The stack room for every piece of the sets, as the purchase itself tests it.
    return !ShopData::IsLimitBuy(player, Shop(), buyNum * shop->Num()) && ShopData::IsHaveMaterial_1(player, Shop(), buyNum);
}

// Differs from IsBuy in the last argument and in sending trade rows through ShopData::IsBuy as
// well.
bool ShopArticleInfoDrawer::IsCanBuy() const { return ShopData::IsBuy(playerData(), Shop(), buyNum, false); }

// Reads the sale's numbers at first use and keeps them, so the limit and the purchased count come
// from the same read. Both are filled with 0 when there is no row, which is why SpLimit and
// SpPurchased can dereference them without a test.
void ShopArticleInfoDrawer::loadSale() const
{
    if (spPurchased && spLimit) {
        return;
    }
    int32_t purchased = 0;
    int32_t limit = 0;
    if (shop) {
        shop->GetSpecialPurchasedAndLimit(purchased, limit);
    }
    spPurchased = purchased;
    spLimit = limit;
}

int32_t ShopArticleInfoDrawer::SpLimit() const
{
    loadSale();
    return *spLimit;
}

int32_t ShopArticleInfoDrawer::SpPurchased() const
{
    loadSale();
    return *spPurchased;
}

// The balance in the row's own unit: gold, gems, ad views left, or pieces of the first material
// for a trade. It is the "before" number that SetBuyCount shows and the budget that BuyMax
// divides.
int32_t ShopArticleInfoDrawer::currencyCount() const
{
    const HumanData* player = playerData();
    if (!shop) {
        return 0;
    }
    switch (shop->Currency()) {
    case CurrencyUnit::None:
        return ShopData::HaveMaterialNum_1(player, Shop());
    case CurrencyUnit::Gold:
        return player ? player->Money() : 0;
    case CurrencyUnit::Gem:
        return TovikGem::GetGemCount();
    case CurrencyUnit::Ad:
        return AdManager::LeftCount();
    }
    return 0;
}

// Gold and ad rows have no unit here, so a title made from it consists of its second part alone.
std::string ShopArticleInfoDrawer::currencyUnit() const
{
    if (!shop) {
        return {};
    }
    if (shop->Currency() == CurrencyUnit::Gem) {
        return SystemTextExt::Text(SystemText::Gem);
    }
    if (shop->Currency() == CurrencyUnit::None) {
        // The item is unset when its master row was not found; the name is then empty.
        return materialItem_1 ? materialItem_1->Name().value_or("") : std::string();
    }
    return {};
}

std::string ShopArticleInfoDrawer::priceFormat() const
{
    const CurrencyUnit currency = shop ? shop->Currency() : CurrencyUnit::None;
    if (currency == CurrencyUnit::Gold) {
        return SystemTextExt::Text(SystemText::MoneyFormat);
    }
    if (currency == CurrencyUnit::Gem) {
        return SystemTextExt::Text(SystemText::GemFormat);
    }
    // Leaves the number as it is, for trades, ads and a drawer without a row.
    return "{0}";
}

// The largest number of sets, not of pieces. It starts from the stack room and is then lowered by
// the sale limit, the money and each material, so the scarcest one decides.
int32_t ShopArticleInfoDrawer::BuyMax() const
{
    if (!shop || IsLimitBuy()) {
        return 0;
    }
    // These are bought one at a time; the money and the materials are not looked at here.
    if (shop->IsWeapon() || shop->IsSkill()) {
        return 1;
    }
    // A set without pieces ends here, which also keeps the division below from dividing by zero.
    if (!shop->IsItem() || shop->Num() <= 0) {
        return 0;
    }
    const HumanData* player = playerData();
    // Whole sets only: room for 95 pieces in sets of 10 gives 9.
    int32_t most = player ? player->RemainingStackItem(shop->ArticleId()) / shop->Num() : 0;
    const int32_t limit = SpLimit();
    const int32_t purchased = SpPurchased();
    // The sale caps the count only while some of it is left: a limit of 5 with 2 purchased allows
    // 3. With limit 0, or with the limit reached, the count is not lowered.
    if (limit != 0 && purchased < limit) {
        most = std::min(most, std::max(0, limit - purchased));
    }
    // Returns before the money and the materials, so neither lowers the count of such a row.
    if (shop->IsChargesPay()) {
        return most;
    }
    // A priced row is limited by the money even when none is left: no money buys no set.
    if (Price() > 0) {
        // The discounted price is kept as a fraction: 5 at a rate of 0.5 costs 2.5, so 10 in hand
        // allow 4 sets. A rounded unit price would give another count.
        const float unit = static_cast<float>(NoDiscountPrice()) * DiscountRate();
        // A rate of 0 would make the unit 0, and the division is skipped.
        if (unit > 0) {
            most = std::min(most, static_cast<int32_t>(std::floor(static_cast<double>(currencyCount()) / unit)));
        }
    }
    // The held pieces are divided by the need of one set: 25 held at 10 a set allow 2. The second
    // material below works alike.
    if (ShopData::IsNeedMaterial_1(Shop())) {
        most = std::min(most, ShopData::HaveMaterialNum_1(player, Shop()) / shop->MaterialNum_1());
    }
    if (ShopData::IsNeedMaterial_2(Shop())) {
        most = std::min(most, ShopData::HaveMaterialNum_2(player, Shop()) / shop->MaterialNum_2());
    }
    // Turns a negative result into 0, so callers can use it as a count.
    return std::max(0, most);
}

// ---- Showing ----

void ShopArticleInfoDrawer::Initialize(const MasterShop& row)
{
    // Kept first, because Shop() and the rules called below read it.
    shop = row;
    ArticleInfoDrawer::Initialize(row.ArticleType(), row.ArticleId(), row.Num());
    if (row.IsAdCurrency()) {
        for (engine::GameObject* o : AdDisableObject()) {
            o->SetActive(false);
        }
    }
    // Cleared before the lookup: a drawer that is used again would otherwise keep the last row's
    // material when the new row needs none or its item is not found.
    materialItem_1.reset();
    materialItem_2.reset();
    if (ShopData::IsNeedMaterial_1(Shop())) {
        if (const MasterItem* m = Master::GetItemRecord(row.MaterialItemId_1())) {
            materialItem_1 = *m;
        }
    }
    if (ShopData::IsNeedMaterial_2(Shop())) {
        if (const MasterItem* m = Master::GetItemRecord(row.MaterialItemId_2())) {
            materialItem_2 = *m;
        }
    }
    // Drawn only now, since the titles and the warning take the trade item's name from
    // materialItem_1.
    SetBuyCount(1, row.RatePrice());

    if (engine::UILabel* limitDate = LimitDateLabel()) {
        std::string text;
        const std::optional<std::string>& end = row.EndDate();
        if (end && !end->empty()) {
            const DateTime until = EngineUtility::TestLimitDate(*end, 1, 0, 0);
            // The largest date stands for no end, and the text stays empty.
            if (until != DateTime::MaxValue()) {
                const std::string written = GameSystem::Date2String(until);
                const GameSystem* system = GameSystem::Instance();
                text = StringExt::FormatText(SystemTextExt::Text(SystemText::SaleUntilFormat),
                                             {system ? system->ChangeFormatDateStringJST2EST(written, false) : written});
            }
        }
        // Set in every case, so that a row without an end wipes the date of the row before.
        limitDate->SetText(text);
    }
}

void ShopArticleInfoDrawer::RefleshHaveCount()
{
    engine::UILabel* have = HaveCountLabel();
    if (!have || !shop) {
        return;
    }
    const HumanData* player = playerData();
    // An item shows the pieces held, a weapon or skill 1 or 0. A row of another type shows 0.
    int32_t owned = 0;
    if (shop->IsItem()) {
        owned = player ? player->CountItem(shop->ArticleId()) : 0;
    } else if (shop->IsWeapon()) {
        owned = ShopData::IsHaveWeapon(player, Shop()) ? 1 : 0;
    } else if (shop->IsSkill()) {
        owned = ShopData::IsHaveSkill(player, Shop()) ? 1 : 0;
    }
    have->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveNumFormat), {std::to_string(owned)}));
}

// Relies on a row being set: SetBuyCount returns before this call when there is none. The presents
// are rebuilt at each change of the count, since their numbers grow with it.
void ShopArticleInfoDrawer::drawPresents()
{
    engine::GameObject* info = PresentsInfo();
    engine::UIGrid* grid = PresentsRoot();
    engine::GameObject* node = PresentNode();
    // All three parts are needed to draw. If only some are bound, the info object is hidden so
    // that no empty frame remains.
    if (!info || !grid || !node) {
        if (info) {
            info->SetActive(false);
        }
        return;
    }
    if (!shop->IsEnableBonus()) {
        info->SetActive(false);
        return;
    }
    info->SetActive(true);
    // The node is a template: it stays hidden itself, and each copy is switched on after cloning.
    node->SetActive(false);
    // Removes the copies of the last count. A template placed under the grid would go with them,
    // so it belongs outside.
    EngineUtility::DisableAndDestroyChild(&grid->GetGameObject());
    for (const auto& entry : Master::GetItemLotteryRecord(shop->BonusLotteryId(), true)) {
        // An entry with no pieces or with an unknown item would draw an empty cell, so it is
        // passed over.
        if (!entry || entry->Num() <= 0 || !Master::GetItemRecord(entry->ItemId())) {
            continue;
        }
        engine::GameObject* copy = engine::SceneLoader::Clone(*node, &grid->GetGameObject());
        if (!copy) {
            continue;
        }
        copy->SetActive(true);
        if (ItemInfoDrawer* present = copy->GetComponent<ItemInfoDrawer>()) {
            // The number is for all sets together: 2 a set and 3 sets show 6.
            present->Initialize(entry->ItemId(), entry->Num() * buyNum);
        } else {
            // A copy that cannot show an item is taken out again, so it leaves no blank cell.
            engine::Destroy(copy);
        }
    }
    // Laid out after the loop, when all copies are in place.
    grid->SetEnabled(true);
    grid->Reposition();
}

// Draws one material slot, also for a row that does not need it: the name becomes "-", the count
// the text for no material, and the need is blank. The warning colour appears only when the
// material is needed and too few are held.
void ShopArticleInfoDrawer::drawMaterial(int index, const MasterItem* row, bool needed, int32_t have, int32_t need, bool enough)
{
    const engine::Color& colour = !needed || enough ? AbstractRoot::DefaultTextColor : AbstractRoot::WarningTextColor;
    if (engine::UITexture* icon = MaterialIcon(index)) {
        // The old picture is hidden and dropped first, so a slot without a material or a picture
        // shows nothing of the previous row.
        icon->SetAlpha(0.0f);
        icon->SetMainTexture(nullptr);
        if (needed && row && row->PictureName()) {
            UiUtility::Icon(this, icon, *row->PictureName(), AssetBundleManager::FileType::ItemTexture, true);
        }
    }
    if (engine::UILabel* name = MaterialNameLabel(index)) {
        // A needed material whose item is not found has an empty name; "-" is kept for a slot that
        // is not needed.
        name->SetText(needed ? (row ? row->Name().value_or("") : std::string()) : std::string("-"));
        name->SetColor(colour);
    }
    if (engine::UILabel* count = MaterialCountLabel(index)) {
        count->SetText(needed ? StringExt::FormatText(SystemTextExt::Text(SystemText::MaterialNumFormat),
                                                      {std::to_string(have), std::to_string(need)})
                              : SystemTextExt::Text(SystemText::MaterialEmpty));
        count->SetColor(colour);
    }
    if (engine::UILabel* needLabel = MaterialNeedCountLabel(index)) {
        needLabel->SetText(needed ? std::to_string(need) : std::string());
        needLabel->SetColor(colour);
    }
}

// Picks one text by rank: full stack, then licence, money and materials. The sale's text comes
// last and only if none of these gave one.
std::string ShopArticleInfoDrawer::warningText(int32_t rate) const
{
    const HumanData* player = playerData();
    const MasterShop* row = Shop();
    std::string text;
    // Both materials are tested for the chosen number of sets, whereas the stack test below is for
    // one set.
    const bool materials = ShopData::IsHaveMaterial_1(player, row, buyNum) && ShopData::IsHaveMaterial_2(player, row, buyNum);
    if (IsLimitBuy()) {
        text = SystemTextExt::Text(SystemText::WarningItemLimit);
    } else if (materials && ShopData::IsHaveMoney(player, row, buyNum)) {
        // The licence is looked at only when materials and money suffice, so a missing licence
        // stays behind a shortage. No warning for the licence gives an empty text.
        text = ShopLicenseExt::GetWarningText(ShopData::TestLicense(player, row->License())).value_or("");
    } else if (materials) {
        // Materials suffice and money does not. A currency other than gold or gems leaves the text
        // empty, and the sale's text may take its place.
        if (row->Currency() == CurrencyUnit::Gold) {
            text = SystemTextExt::Text(SystemText::WarningMoneyShortage);
        } else if (row->Currency() == CurrencyUnit::Gem) {
            text = SystemTextExt::Text(SystemText::WarningGemShortage);
        }
    } else if (row->Currency() != CurrencyUnit::None) {
        text = SystemTextExt::Text(SystemText::WarningMaterialShortage);
    } else {
        // In a trade the material is the currency, so the warning names the item.
        text = StringExt::FormatText(SystemTextExt::Text(SystemText::WarningCurrencyShortage),
                                     {materialItem_1 ? materialItem_1->Name() : std::nullopt});
    }
    // For 20 percent off with 2 of 5 purchased, the format gets "20", "2" and "5".
    if (text.empty() && SpLimit() != 0) {
        text = StringExt::FormatText(SystemTextExt::Text(SystemText::SpecialPrice),
                                     {std::to_string(rate), std::to_string(SpPurchased()), std::to_string(SpLimit())});
    }
    return text;
}

// Redraws everything that depends on the number of sets. The rate serves the discount mark and the
// sale text only; the prices come from ShopData.
void ShopArticleInfoDrawer::SetBuyCount(int32_t count, int32_t rate)
{
    // Stored before all else, even without a row, because PriceTotal, IsBuy and the presents read
    // it.
    buyNum = count;
    if (!shop) {
        return;
    }
    const CurrencyUnit currency = shop->Currency();
    const bool special = shop->IsSpecialPrice();
    if (engine::UISprite* bg = NodeBg()) {
        // White takes back the sale colour when the drawer showed a special row before.
        bg->SetColor(special ? AbstractRoot::SaleCellColor : engine::Color::White());
    }
    if (engine::UISprite* mark = SpecialPriceMark()) {
        mark->GetGameObject().SetActive(special);
    }
    if (engine::UISprite* bonus = BonusMark()) {
        bonus->GetGameObject().SetActive(shop->IsEnableBonus());
        // The tween may have stopped at a faded value, so the mark is made opaque again. It blinks
        // only when the row has both a bonus and a special price.
        bonus->SetAlpha(1.0f);
        if (engine::TweenAlpha* tween = bonus->GetGameObject().GetComponent<engine::TweenAlpha>()) {
            tween->SetEnabled(shop->IsEnableBonus() && special);
        }
    }
    drawPresents();
    // Laid out after the marks and the presents, which switch objects on and off and so change the
    // space they take.
    if (engine::GameObject* table = child(tablePath)) {
        if (engine::UITable* layout = table->GetComponent<engine::UITable>()) {
            layout->SetEnabled(true);
            layout->Reposition();
        }
    }

    if (engine::UILabel* price = PriceLabel()) {
        // A trade row's price is its currency item (its gold price is none).
        std::string text = EngineUtility::CommaNumber3(currency == CurrencyUnit::None ? PriceTotal() : Price());
        // The format is applied before the discount mark is added, so its place takes the number
        // alone.
        if (PriceHeaderLabelAddFlag) {
            text = StringExt::FormatText(priceFormat(), {text});
        }
        // The mark follows the price in red, "(20%OFF)" for a rate of 20; "[-]" ends the colour.
        if (rate > 0) {
            text += StringExt::FormatText("[FF0000]({0:D}%OFF)[-]", {std::to_string(rate)});
        }
        price->SetText(text);
    }
    if (engine::UILabel* total = PriceTotalLabel()) {
        total->SetText(EngineUtility::CommaNumber3(PriceTotal()));
    }
    if (engine::UILabel* countLabel = CountLabel()) {
        countLabel->SetText(std::to_string(buyNum));
    }

    // Worked out once, so the balance's colour and the warning objects below cannot disagree.
    const bool buyable = IsBuy();
    const engine::Color& afterColour = buyable ? AbstractRoot::DefaultTextColor : AbstractRoot::WarningTextColor;
    const int32_t before = currencyCount();
    if (engine::UILabel* title = CurrencyBeforeTitleLabel()) {
        if (currency == CurrencyUnit::Ad) {
            title->SetText(currencyUnit() + SystemTextExt::Text(SystemText::AdShowCount));
        } else if (currency == CurrencyUnit::Gold) {
            title->SetText("");
        } else if (currency == CurrencyUnit::Gem) {
            // The gem unit is a suffix (" gems"): the held gems read as the number input names them.
            title->SetText(SystemTextExt::Text(SystemText::Possession) + currencyUnit());
        } else {
            title->SetText(currencyUnit() + SystemTextExt::Text(SystemText::HaveNum));
        }
    }
    if (engine::UILabel* beforeLabel = CurrencyBeforeCountLabel()) {
        // Gold rows leave all four balance labels without text.
        beforeLabel->SetText(currency == CurrencyUnit::Gold ? std::string() : EngineUtility::CommaNumber3(before));
    }
    if (engine::UILabel* title = CurrencyAfterTitleLabel()) {
        if (currency == CurrencyUnit::Gold) {
            title->SetText("");
        } else {
            // An ad row has no title here, but its count after the purchase is still shown below.
            title->SetText(currency == CurrencyUnit::Ad ? std::string() : SystemTextExt::Text(SystemText::AfterPurchaseBalance));
            title->SetColor(afterColour);
        }
    }
    if (engine::UILabel* after = CurrencyAfterCountLabel()) {
        if (currency == CurrencyUnit::Gold) {
            after->SetText("");
        } else {
            // The balance after a purchase goes through the clamping helper, while the one before
            // is already a 32-bit number.
            after->SetText(shopDrawerComma(AfterPurchase(before, PriceTotal())));
            after->SetColor(afterColour);
        }
    }
    RefleshHaveCount();

    const HumanData* player = playerData();
    // Both slots are drawn at each call, needed or not, so nothing of an earlier row or count
    // stays in them.
    drawMaterial(1, MaterialItem_1(), ShopData::IsNeedMaterial_1(Shop()), ShopData::HaveMaterialNum_1(player, Shop()),
                 ShopData::NeedMaterialNum_1(Shop(), buyNum), ShopData::IsHaveMaterial_1(player, Shop(), buyNum));
    drawMaterial(2, MaterialItem_2(), ShopData::IsNeedMaterial_2(Shop()), ShopData::HaveMaterialNum_2(player, Shop()),
                 ShopData::NeedMaterialNum_2(Shop(), buyNum), ShopData::IsHaveMaterial_2(player, Shop(), buyNum));

    // With no set chosen there is nothing to warn of: the warning label and its objects stay as
    // they were.
    if (buyNum == 0) {
        return;
    }
    if (engine::UILabel* warning = WarningLabel()) {
        // The label can have text even when the row can be bought, as the sale's numbers are shown
        // here too.
        warning->SetText(warningText(rate));
    }
    for (engine::GameObject* o : WarningObjects()) {
        // Shown exactly when the chosen number of sets cannot be bought.
        o->SetActive(!buyable);
    }
}

} // namespace kingdom
