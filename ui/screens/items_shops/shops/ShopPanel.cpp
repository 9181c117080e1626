// ShopPanel: opening a normal shop, its marks and guide, the tab sounds and the closing quick save; the root's opener.
#include "ui/screens/items_shops/shops/ShopPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/QuestData.h"
#include "economy/ShopData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/missions/ShopMissionList.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyListPanel.h"
#include "ui/screens/items_shops/shops/ShopSaleListPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs the screen of a normal shop and chooses which screen a shop id opens. AddShopPanel builds
// the ShopData and asks ShopPanelScreen for the kind of screen; for a normal shop, Initialize then
// holds the pause, keeps the shop and sets up the title parts, money, guide and marks before it
// wakes the pages already showing. Initialize also notes the player's bag-change counter, which
// Close compares to decide on a save before releasing the pause. Parts are looked up by path on
// each use and may be absent.
void ShopPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MoneyLabel", moneyLabelPath);
    engine::Fields::Read(fields, "BuyPanel", buyPanelPath);
    engine::Fields::Read(fields, "SalePanel", salePanelPath);
    engine::Fields::Read(fields, "MissionTabObject", missionTabPath);
    engine::Fields::Read(fields, "discountMark", discountMarkPaths);
    engine::Fields::Read(fields, "priceUpMark", priceUpMarkPaths);
}

bool ShopPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ShopPanel> table{
        {"Tab1ButtonClick", [](ShopPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](ShopPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* ShopPanel::child(const std::string& path) const
{
    // An unset path means the part is absent; it is not passed on to the search.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

std::vector<engine::GameObject*> ShopPanel::objects(const std::vector<std::string>& paths) const
{
    // Paths that find nothing are left out, so the result may be shorter than the list of paths,
    // but it holds no null and the mark loops need no test.
    std::vector<engine::GameObject*> found;
    for (const std::string& path : paths) {
        if (engine::GameObject* o = child(path)) {
            found.push_back(o);
        }
    }
    return found;
}

engine::UILabel* ShopPanel::MoneyLabel() const
{
    engine::GameObject* o = child(moneyLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

ShopBuyListPanel* ShopPanel::BuyPanel() const
{
    engine::GameObject* o = child(buyPanelPath);
    return o ? o->GetComponent<ShopBuyListPanel>() : nullptr;
}

ShopSaleListPanel* ShopPanel::SalePanel() const
{
    engine::GameObject* o = child(salePanelPath);
    return o ? o->GetComponent<ShopSaleListPanel>() : nullptr;
}

engine::GameObject* ShopPanel::MissionTabObject() const { return child(missionTabPath); }

void ShopPanel::Initialize(std::shared_ptr<ShopData> shop, CloseDelegate closeDelegate)
{
    // Without a shop nothing is set up: the pause is not held and the close delegate is not kept.
    // shopData stays null, which Close takes as no reason to save.
    if (!shop) {
        return;
    }
    pause.Hold(WorldData::PauseMode::Shop);
    SetCloseDelegate(std::move(closeDelegate));
    shopData = std::move(shop);
    // The mission list is an optional component on the panel's own object. It gets shopData, so it
    // has to come after the assignment above.
    if (auto* board = GetGameObject().GetComponent<ShopMissionList>()) {
        board->Initialized(Root(), this, shopData, nullptr);
    }
    addCommonParts(shopData->ShopName(), true, true);
    initialize();
    RefleshMoneyLabel();
    const HumanData* player = playerData();
    // The starting mark for Close. If the counter reads 7 here and 8 at closing, the bag changed
    // and the game is saved; if it still reads 7, no save is made.
    changeBag = player ? player->GetChangeBagChecker() : 0;
    const uint32_t id = shopData->ShopId();
    // The guide needs both the finished unlock quest and a shop id inside this range. The category
    // is the id plus 5, so shop 1 asks for 6 and shop 5 for 10.
    if (player && player->IsCompletedQuest(QuestData::UnlockShopGuideQuestId) && id >= ShopData::WialaShopId &&
        id <= ShopData::FlowerShopId) {
        if (AbstractRoot* root = Root()) {
            // The guides of shops 1 to 5 are the local-notice categories Shop1 to Shop5.
            root->AddShopGuidePanel(static_cast<int32_t>(id) + 5);
        }
    }
    // The rate is a factor on the price: 0.8 shows the marks, 1.0 hides them. SetActive runs in
    // both cases, so a mark left on in the layout is turned off too.
    const bool discount = ShopData::GetDiscountRate(id) < 1.0f;
    for (engine::GameObject* mark : DiscountMarks()) {
        mark->SetActive(discount);
    }
    const SaveInfo* info = WorldData::SaveData().get();
    // Either condition is enough; without save data the marks stay hidden.
    const bool priceUp = info && (info->IsWorkHarvest() || info->IsPromoteProcessed());
    for (engine::GameObject* mark : PriceUpMarks()) {
        mark->SetActive(priceUp);
    }
    if (engine::GameObject* tab = MissionTabObject()) {
        // The tab shows only for a shop whose id maps to a quest owner, since no missions could be
        // listed under Unknown.
        tab->SetActive(UiUtility::ShopIdToQuestOwnerType(id) != MasterQuest::OwnerType::Unknown);
    }
    // A page that showed before the shop was known sets itself up now.
    if (ShopBuyListPanel* buy = BuyPanel(); buy && buy->GetGameObject().ActiveInHierarchy()) {
        buy->Activated();
    }
    // Both page checks stand last, once the shop, money label and marks are in place. A page that
    // is inactive, itself or through a parent, is passed over.
    if (ShopSaleListPanel* sale = SalePanel(); sale && sale->GetGameObject().ActiveInHierarchy()) {
        sale->Activated();
    }
}

void ShopPanel::Start()
{
    AbstractPanel::Start();
    playSE("se_winopen");
}

void ShopPanel::RefleshMoneyLabel()
{
    const HumanData* player = playerData();
    // The label holds plain text and doesn't follow the money by itself, so this has to be called
    // again after each change while the shop is open. Without a label or a player the old text
    // stays.
    if (engine::UILabel* label = MoneyLabel(); label && player) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveMoneyFormat),
                                             {EngineUtility::CommaNumber3(player->Money())}));
    }
}

// Only the sound is handled here, and likewise for the second tab; neither handler changes a page.
void ShopPanel::Tab1ButtonClick() { playSE("se_tab"); }

void ShopPanel::Tab2ButtonClick() { playSE("se_tab"); }

void ShopPanel::Close()
{
    // Keeps a repeated Close from comparing the counter and saving a second time.
    if (isClosed) {
        return;
    }
    const HumanData* player = playerData();
    // Any difference counts, not only a rise. Without a shop or a player there is nothing to
    // compare and no save is made.
    if (shopData && player && player->GetChangeBagChecker() != changeBag) {
        WorldData::SavePC(false, true);
    }
    pause.Release();
    AbstractPanel::Close();
}

AbstractRoot::ShopScreen AbstractRoot::ShopPanelScreen(const ShopData& shop)
{
    // Normal shops are tested first, whatever the size of their offer. For a charges shop the
    // count decides: one row goes straight to the purchase dialog, while none or several open the
    // list.
    if (ShopData::IsNormalShop(shop.ShopId())) {
        return ShopScreen::Shop;
    }
    if (ShopData::IsChargesShop(shop.ShopId())) {
        return shop.Count() == 1 ? ShopScreen::BuyConfirm : ShopScreen::ChargesList;
    }
    return ShopScreen::Nothing;
}

engine::GameObject* AbstractRoot::AddShopPanel(uint32_t shopId, AbstractPanel::CloseDelegate closeDelegate)
{
    // Made afresh for the current player on each call and shared with the panel, which keeps it
    // alive after this function returns.
    const auto shop = std::make_shared<ShopData>(shopId, WorldData::PlayerData());
    switch (ShopPanelScreen(*shop)) {
    case ShopScreen::Shop: {
        engine::GameObject* object = AddPlainPanel<ShopPanel>("ShopPanel", shop, std::move(closeDelegate));
        // The tutorial step comes after the panel has been added, and only when tutorial data
        // exists.
        if (const auto& tutorial = WorldData::TutorialInfo()) {
            tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::SellShop, nullptr, true);
        }
        return object;
    }
    case ShopScreen::BuyConfirm:
        // Taking front() relies on ShopPanelScreen choosing BuyConfirm only at a count of 1; on an
        // empty list it would be undefined. The dialog gets the caller's close delegate but no buy
        // delegate.
        return AddShopBuyConfirmPanel(shop->ListShop()->front().get(), std::move(closeDelegate), nullptr);
    case ShopScreen::ChargesList:
        return AddPlainPanel<ChargesShopListPanel>("ChargesShopListPanel", shop, std::move(closeDelegate));
    case ShopScreen::Nothing:
        // An id that is neither a normal nor a charges shop opens nothing. The caller gets null
        // and its close delegate is dropped without being called.
        break;
    }
    return nullptr;
}

} // namespace kingdom
