// TradeShopListPanel: the trade shop's title, guide, tabs and type pull-down, which rows are listed and opening one trade at a time; the root's opener.
#include "ui/screens/items_shops/shops/TradeShopListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterLocalNotice.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/shops/ShopOfferOrder.h"
#include "ui/screens/items_shops/shops/TradeShopListCell.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs a shop whose rows are paid with one currency item. AddTradeShopListPanel looks up the
// currency and its shop; Initialize derives title, guide and kind of shop from the currency id,
// then sets type and tab before it builds the cells. isListed reads that shared state for each
// row, so a change of type or tab needs the list built again. A tap comes back through SelectCell,
// whose callbacks refresh count and list after a purchase and clear the selection when the
// confirmation closes.
constexpr uint32_t AmberCurrencyId = 3200;
constexpr uint32_t MedalCurrencyId = 3201;
constexpr uint32_t RecycleCurrencyId = 3202;
constexpr uint32_t ZirconCurrencyId = 3203;

// Amber is the one currency here with two titles, told apart by the shop id; for the other
// currencies the shop id plays no part. An unknown currency gives no title, and Initialize passes
// that on as an empty optional.
std::optional<SystemText> tradeShopTitle(uint32_t currency, uint32_t shopId)
{
    switch (currency) {
    case AmberCurrencyId:
        return shopId == ShopData::TradeShopCostumeId ? SystemText::TradeShop1 : SystemText::TradeShopAmberToItem;
    case MedalCurrencyId:
        return SystemText::TradeShop2;
    case RecycleCurrencyId:
        return SystemText::TradeShop3;
    case ZirconCurrencyId:
        return SystemText::TradeShopZircon;
    default:
        return std::nullopt;
    }
}

// Zircon falls to the default, so its shop opens without a guide although it has a title.
std::optional<MasterLocalNotice::CategoryType> tradeShopGuide(uint32_t currency)
{
    switch (currency) {
    case AmberCurrencyId:
        return MasterLocalNotice::CategoryType::TradeShop1;
    case MedalCurrencyId:
        return MasterLocalNotice::CategoryType::TradeShop2;
    case RecycleCurrencyId:
        return MasterLocalNotice::CategoryType::TradeShop3;
    default:
        return std::nullopt;
    }
}

} // namespace

void TradeShopListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "CurrencyLabel", currencyLabelPath);
    engine::Fields::Read(fields, "MissionTabObject", missionTabPath);
    engine::Fields::Read(fields, "TypePullDown", typePullDownPath);
}

bool TradeShopListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once and shared by all panels of this type, so its handlers take the
    // panel as an argument and capture nothing. A name it does not handle goes on to the base,
    // which has the tab clicks.
    static const engine::MessageTable<TradeShopListPanel> table{
        {"TypePullDownButtonClick", [](TradeShopListPanel& p, const std::any&) { p.TypePullDownButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || ShopTabListPanel::HandleMessage(name, argument);
}

engine::UILabel* TradeShopListPanel::CurrencyLabel() const
{
    engine::GameObject* o = currencyLabelPath.empty() ? nullptr : GetGameObject().FindChild(currencyLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* TradeShopListPanel::MissionTabObject() const
{
    return missionTabPath.empty() ? nullptr : GetGameObject().FindChild(missionTabPath);
}

engine::UIPopupList* TradeShopListPanel::TypePullDown() const
{
    engine::GameObject* o = typePullDownPath.empty() ? nullptr : GetGameObject().FindChild(typePullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

// Looked up in the player's bag on each call, so it follows a purchase without being told; 0
// without a player or a currency.
int32_t TradeShopListPanel::CurrencyCount() const
{
    const HumanData* player = playerData();
    return currencyItem && player ? player->FindBagItem(currencyItem->Id()).Count() : 0;
}

// The order matters: the kind of shop decides the type entries, and the chosen type and tab decide
// which rows isListed lets through, so these are set before createCellList. On a new panel a null
// currency counts as id 0: no title, no guide, and the rules of an item trade shop.
void TradeShopListPanel::Initialize(const MasterItem* currency, std::shared_ptr<ShopData> offer, CloseDelegate closeDelegate)
{
    pause.Hold(WorldData::PauseMode::Shop);
    if (currency) {
        currencyItem = *currency;
    }
    shop = std::move(offer);
    SetCloseDelegate(std::move(closeDelegate));
    const uint32_t currencyId = currencyItem ? currencyItem->Id() : 0;
    // Medal and recycle shops filter by weapon attribute with typePullDownCategory; the others
    // filter by ItemSortFlags. typePullDownValue holds a number from one set or the other, so it
    // has a meaning only together with this flag.
    isWeaponSkillShop = currencyId == MedalCurrencyId || currencyId == RecycleCurrencyId;
    updateCurrencyLabel();
    const uint32_t shopId = shop ? shop->ShopId() : 0;
    const std::optional<SystemText> title = tradeShopTitle(currencyId, shopId);
    addCommonParts(title ? std::optional<std::string>(SystemTextExt::Text(*title)) : std::nullopt, true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::ListNoCell));
    initialize();
    initializeTypePullDown();
    // No refresh is asked for, because the rows are built just below; asking for one would build
    // them twice.
    changeTab(1, false);
    createCellList();
    refleshScrollView();
    if (const auto guide = tradeShopGuide(currencyId)) {
        addShopGuidePanel(static_cast<int32_t>(*guide));
    }
    if (engine::GameObject* tab = MissionTabObject()) {
        tab->SetActive(UiUtility::ShopIdToQuestOwnerType(shopId) != MasterQuest::OwnerType::Unknown);
    }
}

void TradeShopListPanel::updateCurrencyLabel()
{
    engine::UILabel* label = CurrencyLabel();
    if (!label) {
        return;
    }
    label->SetText(currencyItem ? StringExt::FormatText(SystemTextExt::Text(SystemText::HaveCurrencyFormat),
                                                        {currencyItem->Name().value_or(""), std::to_string(CurrencyCount())})
                                : std::string());
}

// A weapon and skill shop has four fixed entries. An item shop offers a type only if an item in
// its offer carries it, in the order of the enum table: a seed and a gift give All, Seed, Gift.
// Rows are counted whatever their tab, so the entries stay the same when the tab changes.
std::vector<std::pair<std::string, int32_t>> TradeShopListPanel::TypeEntries() const
{
    std::vector<std::pair<std::string, int32_t>> entries;
    if (isWeaponSkillShop) {
        for (const auto& [text, value] : {std::pair{SystemText::All, typePullDownCategory::All},
                                          std::pair{SystemText::WeaponSlash, typePullDownCategory::WeaponAttributeSlash},
                                          std::pair{SystemText::WeaponBlow, typePullDownCategory::WeaponAttributeBlow},
                                          std::pair{SystemText::WeaponShoot, typePullDownCategory::WeaponAttributeShoot}}) {
            entries.emplace_back(SystemTextExt::Text(text), static_cast<int32_t>(value));
        }
        return entries;
    }
    for (const EnumItem& e : KingdomEnumTable(ItemSortFlags{})) {
        const auto flag = static_cast<ItemSortFlags>(e.value);
        bool carried = false;
        if (shop && shop->ListShop()) {
            for (const auto& row : *shop->ListShop()) {
                const MasterItem* item = row && row->IsItem() ? row->Item() : nullptr;
                carried = carried || (item && item->TestSortFlag(flag));
            }
        }
        if (carried) {
            entries.emplace_back(ItemSortFlagsExt::GetLabelText(flag).value_or(""), e.value);
        }
    }
    return entries;
}

void TradeShopListPanel::initializeTypePullDown()
{
    engine::UIPopupList* pulldown = TypePullDown();
    if (!pulldown) {
        return;
    }
    // Guards against a second handler if this runs again, which would rebuild the list twice for
    // one choice. The handler holds a Ref, not a bare pointer, since the pull-down's callback
    // could be called after the panel is gone.
    if (!watched) {
        watched = true;
        const engine::Ref<TradeShopListPanel> self(this);
        pulldown->OnChange.emplace_back([self] {
            if (TradeShopListPanel* p = self.Get()) {
                p->OnValueChangeTypePullDown();
            }
        });
    }
    pulldown->Clear();
    pulldown->ResetValue();
    const auto entries = TypeEntries();
    for (const auto& entry : entries) {
        pulldown->AddItem(entry.first);
    }
    // An offer without item rows has no entry: it shows All, which lists every row.
    pulldown->SetValue(entries.empty() ? SystemTextExt::Text(SystemText::All) : entries.front().first);
    // Read directly, because OnValueChangeTypePullDown ignores its first call and the first list
    // needs the value at once.
    updateTypePullDownValue();
}

// Turns the caption back into a number by comparing it with the labels of TypeEntries; the first
// equal label wins. The value stays 0 when nothing matches, as with the All caption of an offer
// that has no entries.
void TradeShopListPanel::updateTypePullDownValue()
{
    typePullDownValue = 0;
    const engine::UIPopupList* pulldown = TypePullDown();
    if (!pulldown || !pulldown->Value()) {
        return;
    }
    for (const auto& [text, value] : TypeEntries()) {
        if (text == *pulldown->Value()) {
            typePullDownValue = value;
            return;
        }
    }
}

void TradeShopListPanel::OnValueChangeTypePullDown()
{
    // The first change comes from the value set while the panel opens, not from the player;
    // without this skip, opening the shop would build the list again and play the input sound.
    if (isFirstValueChangeTypePullDown) {
        isFirstValueChangeTypePullDown = false;
        return;
    }
    updateTypePullDownValue();
    RefleshCellList();
    playSE("se_input");
}

void TradeShopListPanel::TypePullDownButtonClick() { playSE("se_node"); }

// Tests the tab first, then the type by the rules of the shop's kind. Tab 2 turns no row away for
// its tab, while otherwise only rows of tab 1 pass. Article types other than item, weapon and
// skill are never listed.
bool TradeShopListPanel::isListed(const MasterShop& row) const
{
    if (currentTab != 2 && row.Tab() != 1) {
        return false;
    }
    const HumanData* player = playerData();
    switch (row.ArticleType()) {
    case ArticleType::Item: {
        // Items have no weapon attribute, so in a weapon and skill shop they show only under All.
        if (isWeaponSkillShop) {
            return typePullDownValue == static_cast<int32_t>(typePullDownCategory::All);
        }
        const MasterItem* item = row.Item();
        return item && item->TestSortFlag(static_cast<ItemSortFlags>(typePullDownValue));
    }
    case ArticleType::Weapon:
    case ArticleType::Skill: {
        if (!isWeaponSkillShop) {
            return typePullDownValue == static_cast<int32_t>(ItemSortFlags::All) ||
                   typePullDownValue == static_cast<int32_t>(ItemSortFlags::Etc);
        }
        const bool weapon = row.ArticleType() == ArticleType::Weapon;
        // Owned weapons and skills are left out even under All, which is why confirmBuyDelegate
        // rebuilds the list after one is bought.
        if (weapon ? ShopData::IsHaveWeapon(player, &row) : ShopData::IsHaveSkill(player, &row)) {
            return false;
        }
        if (typePullDownValue == static_cast<int32_t>(typePullDownCategory::All)) {
            return true;
        }
        const MasterWeapon* w = weapon ? row.Weapon() : nullptr;
        const MasterSkill* s = weapon ? nullptr : row.Skill();
        // With Blow chosen the value is 2, so a Blow weapon or skill passes and a Slash one, 1,
        // does not. A row whose master record is not found gets -1, which equals none of the four
        // types, and so shows only under All.
        const int32_t attribute = w ? static_cast<int32_t>(w->Attribute()) : (s ? static_cast<int32_t>(s->WeaponAttribute()) : -1);
        return attribute == typePullDownValue;
    }
    default:
        return false;
    }
}

void TradeShopListPanel::createCellList()
{
    // Rows come by sort value, then by id: ids 12, 1 and 10 with sorts 5, 6 and 5 are listed as
    // 10, 12, 1.
    for (const auto& row : ShopOfferBySort(shop.get())) {
        if (!row || !isListed(*row)) {
            continue;
        }
        engine::GameObject* object = createCell();
        if (auto* cell = object ? object->GetComponent<TradeShopListCell>() : nullptr) {
            cell->Initialize(this, *row);
        }
    }
    // Comes after the loop because the label depends on whether any cell was made.
    updateNoCellLabel();
}

std::vector<TradeShopListCell*> TradeShopListPanel::Cells() const { return listCells<TradeShopListCell>(); }

// An open confirmation blocks further taps, so selectedCell keeps naming the row being bought
// until confirmPanelClosed clears both. The callbacks hold a Ref and do nothing if the list is
// gone by then.
void TradeShopListPanel::SelectCell(TradeShopListCell* cell)
{
    AbstractRoot* root = Root();
    if (confirmPanel || !cell || !cell->Shop() || !root) {
        return;
    }
    selectedCell = cell;
    const engine::Ref<TradeShopListPanel> self(this);
    auto closed = [self] {
        if (TradeShopListPanel* p = self.Get()) {
            p->confirmPanelClosed();
        }
    };
    auto bought = [self] {
        if (TradeShopListPanel* p = self.Get()) {
            p->confirmBuyDelegate();
        }
    };
    const MasterShop* row = cell->Shop();
    const MasterItem* item = row->IsItem() ? row->Item() : nullptr;
    // Costumes and accessories get the confirmation with a preview; weapons, skills and other
    // items get the plain one.
    confirmPanel = item && (item->IsCostume() || item->IsAccessory())
                       ? root->AddShopBuyPreviewConfirmPanel(row, closed, bought)
                       : root->AddShopBuyConfirmPanel(row, closed, bought);
}

// Needs selectedCell, so it has to run before confirmPanelClosed, or a bought weapon would stay
// listed. An item row does not depend on what the player owns, so a new count on the label is
// enough: 20 medals less 1 for a seed leaves 19.
void TradeShopListPanel::confirmBuyDelegate()
{
    updateCurrencyLabel();
    const TradeShopListCell* cell = selectedCell.Get();
    const MasterShop* row = cell ? cell->Shop() : nullptr;
    if (row && (row->IsWeapon() || row->IsSkill())) {
        RefleshCellList();
    }
}

void TradeShopListPanel::confirmPanelClosed()
{
    confirmPanel = nullptr;
    selectedCell = nullptr;
}

void TradeShopListPanel::Close()
{
    if (isClosed) {
        return;
    }
    // Released before the base closes, so whatever runs during that close no longer finds this
    // panel holding the shop pause. The check above keeps a repeated call from doing either again.
    pause.Release();
    AbstractListPanel::Close();
}

engine::GameObject* AbstractRoot::AddTradeShopListPanel(uint32_t currency, AbstractPanel::CloseDelegate closeDelegate,
                                                        std::optional<uint32_t> fourceShopId)
{
    const MasterItem* row = Master::GetItemRecord(currency);
    if (!row) {
        return nullptr;
    }
    // Unless the caller forces a shop id, the currency's effect value names the shop: a medal row
    // with 201 opens shop 201. An unknown currency has already returned null, with no panel added.
    const uint32_t shopId = fourceShopId.value_or(static_cast<uint32_t>(EngineUtility::FloatToInt(row->EffectValue())));
    return AddPlainPanel<TradeShopListPanel>("TradeShopListPanel", row, std::make_shared<ShopData>(shopId, WorldData::PlayerData()),
                                             std::move(closeDelegate));
}

} // namespace kingdom
