// ItemSelectListPanel: set-up and layout, the list and its rows, choosing with or without a confirmation, the shop shortcuts and closing; the root's openers.
#include "ui/screens/items_shops/items/ItemSelectListPanel.h"

#include <cmath>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/GardenData.h"
#include "economy/GardenTypeExt.h"
#include "economy/ItemData.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "server/account/AccountData.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/controls/AtlasImage.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/items_shops/items/ItemSelectListCell.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lets the player pick one bag stack and hands it to a use delegate when the panel closes.
// Initialize stores the caller's choices, holds the item pause, binds pull-downs, grid and footer
// buttons and builds the list. A tapped row goes through nodeSet's callback to nodeSelect, which
// closes at once, asks for confirmation or shows details. The choice travels in toUseItem, which
// Close passes on, so it must be set before Close is called. The AbstractRoot functions at the end
// open this panel for particular kinds of item.
void ItemSelectListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "footerGrid", footerGridPath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterButtonPath);
    engine::Fields::Read(fields, "decisionFooterButton", decisionFooterButtonPath);
    engine::Fields::Read(fields, "shopFooterButton", shopFooterButtonPath);
    engine::Fields::Read(fields, "goMarketFooterButton", goMarketFooterButtonPath);
    engine::Fields::Read(fields, "messageLabel", messageLabelPath);
    engine::Fields::Read(fields, "filterObject", filterObjectPath);
    engine::Fields::Read(fields, "sortObject", sortObjectPath);
    engine::Fields::Read(fields, "sortAndFilterObject", sortAndFilterObjectPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
}

bool ItemSelectListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ItemSelectListPanel> table{
        {"goShopButtonClick", [](ItemSelectListPanel& p, const std::any&) { p.goShopButtonClick(); }},
    };
    // goShopButtonClick arrives by name from the alert that goMarketButtonClick opens; names not
    // in the table go to the base class.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::GameObject* ItemSelectListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* ItemSelectListPanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

FooterButton* ItemSelectListPanel::footer(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

engine::UIPopupList* ItemSelectListPanel::popup(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

LightweightGrid* ItemSelectListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

ScrollObject* ItemSelectListPanel::Scroll() const
{
    engine::GameObject* o = child(scrollObjectPath);
    return o ? o->GetComponent<ScrollObject>() : nullptr;
}

// Decides which shortcut the footer offers: the way to the market for a normal shop, or the shop
// panel opened directly for others.
bool ItemSelectListPanel::isNormalShop() const { return ShopData::IsNormalShop(shopNo); }

void ItemSelectListPanel::Initialize(std::optional<std::vector<FilterType>> filterTypes,
                                     std::optional<std::vector<SortType>> sortTypes, Match test, UseDelegate use,
                                     bool confirm, std::optional<std::string> title, std::optional<std::string> message,
                                     uint32_t shop, CloseDelegate closeDelegate, CloseDelegate shopClose, bool autoResize,
                                     std::optional<std::string> useMessageText,
                                     std::optional<std::string> useButtonText)
{
    // The pause is held before anything can fail, and Close releases it, so the early exit below
    // must go through Close as well.
    pause.Hold(WorldData::PauseMode::Item);
    match = test ? std::move(test) : Match([](const ItemData&) { return true; });
    useDelegate = std::move(use);
    isConfirm = confirm;
    shopNo = shop;
    SetCloseDelegate(std::move(closeDelegate));
    shopCloseDelegate = std::move(shopClose);
    // An absent text is stored as an empty string, so openConfirmPanel treats an empty text and no
    // text alike.
    useMessage = useMessageText.value_or("");
    useButtonLabel = useButtonText.value_or("");
    // Until a row is chosen this stays the empty item, which is what the use delegate receives if
    // the panel is closed without a choice.
    toUseItem = ItemData::None();

    addCommonParts(title ? std::move(title) : SystemTextExt::Text(SystemText::TitleItemSelect), true, true);
    initialize();

    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    engine::UIPopupList* sortPull = popup(sortPullDownPath);
    engine::UIPopupList* filterPull = popup(filterPullDownPath);
    engine::GameObject* footerGrid = child(footerGridPath);
    engine::GameObject* filterObj = FilterObject();
    engine::GameObject* sortObj = SortObject();
    engine::GameObject* bar = SortAndFilterObject();
    ScrollObject* scroll = Scroll();
    engine::UILabel* messageLabel = MessageLabel();
    FooterButton* closeFooter = CloseFooterButton();
    FooterButton* decisionFooter = DecisionFooterButton();
    // One of the two footer buttons is enough, but every other part listed is required. The use
    // delegate is already stored by now, so giving up here calls it with the empty item.
    if (!grid || !micro || !sortPull || !filterPull || !footerGrid || !filterObj || !sortObj || !bar || !scroll ||
        !messageLabel || (!closeFooter && !decisionFooter)) {
        Close();
        return;
    }
    micro->SetText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));

    // The callbacks below check this reference each time they run, so one that outlives the panel
    // does nothing.
    const engine::Ref<ItemSelectListPanel> self(this);
    auto refresh = [self] {
        if (ItemSelectListPanel* p = self.Get()) {
            p->createList();
        }
    };
    ItemSelectList::PullDowns pulls;
    pulls.filterPull = filterPull;
    // The type lists are copied rather than moved, because the layout step below still asks
    // whether they were given.
    pulls.filterTypes = filterTypes;
    pulls.sortPull = sortPull;
    pulls.sortTypes = sortTypes;
    pulls.filterObject = filterObj;
    pulls.sortObject = sortObj;
    pulls.bar = bar;
    ItemSelectList::BindPullDowns(filter, sort, pulls, refresh);

    const bool hasMessage = message && !message->empty();
    if (autoResize) {
        float height = ScrollHeight;
        float y = ScrollOffsetY;
        // The pull-downs and the message take the same room, subtracted once even when both are
        // present. If SortObjectHeight were 60, the height would shrink by 60 and y would drop by
        // 30; for an area placed by its centre this keeps the bottom edge still and frees the room
        // at the top.
        if (sortTypes || filterTypes || hasMessage) {
            y -= SortObjectHeight / 2.0f;
            height -= SortObjectHeight;
        }
        scroll->Resize(static_cast<int>(scroll->ViewSize.x), static_cast<int>(std::trunc(height)), scroll->BarWidth);
        scroll->GetTransform().SetLocalPosition({0, y, 0});
    }
    messageLabel->SetText(message.value_or(""));
    // The label is hidden for an empty message as well as for none, matching the test that
    // reserved its room.
    messageLabel->GetGameObject().SetActive(hasMessage);

    ItemSelectList::BindGrid(*scroll, *grid, micro);
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        if (ItemSelectListPanel* p = self.Get()) {
            p->nodeSet(row, index);
        }
    };
    // Both footer buttons share this action, so the decision button closes the panel just as the
    // close button does and chooses nothing by itself.
    auto closeClick = [self] {
        if (ItemSelectListPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    };
    if (closeFooter) {
        closeFooter->SetButtonEvent(this, closeClick);
    }
    if (decisionFooter) {
        decisionFooter->SetButtonEvent(this, closeClick);
    }
    if (FooterButton* market = GoMarketFooterButton()) {
        market->SetButtonEvent(this, [self] {
            if (ItemSelectListPanel* p = self.Get()) {
                p->goMarketButtonClick();
            }
        });
        // The market and shop buttons exclude each other: both need isShowShopButton(), and
        // isNormalShop() then picks one of them.
        market->SetActive(isShowShopButton() && isNormalShop());
    }
    if (FooterButton* shopButton = ShopFooterButton()) {
        shopButton->SetButtonEvent(this, [self] {
            if (ItemSelectListPanel* p = self.Get()) {
                p->shopButtonClick();
            }
        });
        shopButton->SetActive(isShowShopButton() && !isNormalShop());
    }
    // The layout runs after the optional buttons were shown or hidden, so it works from the final
    // set.
    if (auto* footerLayout = footerGrid->GetComponent<engine::UIGrid>()) {
        footerLayout->SetEnabled(true);
        footerLayout->Reposition();
    }
    // Set last, because the refresh action was handed to the pull-downs before the grid was ready
    // and createList must ignore calls until now.
    initOk = true;
    createList();
}

// Rebuilds the rows from the bag. It runs at the end of Initialize, on a pull-down change and when
// a shop opened from here reports back.
void ItemSelectListPanel::createList()
{
    if (!initOk) {
        return;
    }
    LightweightGrid* grid = Grid();
    const int previous = grid ? grid->Max() : 0;
    list = ItemSelectList::BagList(match, filter, sort);
    if (grid) {
        const int count = static_cast<int>(list.size());
        // A changed count passes 0 as the second argument and an unchanged one passes no value: 8
        // stacks becoming 9 gives 0, 8 staying 8 gives none.
        grid->Set(count, count != previous ? std::optional<int>(0) : std::nullopt);
    }
}

// Called by the grid for a row and its index. An index outside the list sends the empty item, so
// the cell hides its children instead of keeping an old stack.
void ItemSelectListPanel::nodeSet(engine::GameObject* node, int index)
{
    ItemSelectListCell* cell = node ? node->GetComponent<ItemSelectListCell>() : nullptr;
    if (!cell) {
        return;
    }
    const bool inside = index >= 0 && static_cast<size_t>(index) < list.size();
    const engine::Ref<ItemSelectListPanel> self(this);
    // The panel passes itself twice, once as the panel whose input state gates the tap and once as
    // the owner that must still exist.
    cell->Set(this, inside ? list[static_cast<size_t>(index)] : ItemData::None(), this, [self](const ItemData& item) {
        if (ItemSelectListPanel* p = self.Get()) {
            p->nodeSelect(item);
        }
    });
}

// The outcome depends on two settings. A delegate without confirmation takes the item and closes
// at once; a delegate with confirmation opens the confirm panel. With no delegate, confirmation on
// shows the item's details and confirmation off makes the tap do nothing.
void ItemSelectListPanel::nodeSelect(const ItemData& item)
{
    if (!item.IsExist()) {
        return;
    }
    if (useDelegate && !isConfirm) {
        // The item must be stored before Close, since Close is what passes it to the delegate.
        toUseItem = item;
        Close();
    } else if (useDelegate) {
        openConfirmPanel(item);
    } else if (isConfirm) {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            root->AddItemDetailsPanel(item.Id(), ArticleType::Item, item.Count(), std::string(), nullptr, nullptr, nullptr);
        }
    }
}

void ItemSelectListPanel::openConfirmPanel(const ItemData& item)
{
    // Further taps are ignored while a confirm panel is still open, so two of them cannot stack
    // up.
    if (confirmPanel.Get()) {
        return;
    }
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    const engine::Ref<ItemSelectListPanel> self(this);
    // The caller's message and button text win over the item's own, which are used when the stored
    // text is empty. The panel is kept in confirmPanel for the check above, and the list stays
    // open until the player agrees.
    confirmPanel = root->AddItemUseConfirmPanel(
        item,
        [self](const ItemData& chosen) {
            if (ItemSelectListPanel* p = self.Get()) {
                p->useItem(chosen);
            }
        },
        useMessage.empty() ? item.UseConfirmText() : std::optional<std::string>(useMessage),
        useButtonLabel.empty() ? item.UseButtonText() : std::optional<std::string>(useButtonLabel), std::nullopt,
        nullptr, std::nullopt, nullptr);
}

// Reached from the confirm panel. From here a confirmed choice takes the same path as an
// unconfirmed one: store the item, then close.
void ItemSelectListPanel::useItem(const ItemData& item)
{
    toUseItem = item;
    Close();
}

// The single place where the use delegate runs, so it is called on closing without a choice too
// and has to cope with the empty item.
void ItemSelectListPanel::Close()
{
    if (isClosed) {
        return;
    }
    if (useDelegate) {
        // The delegate is moved to a local and the member cleared before the call, so a Close
        // reached from inside the delegate does not run it a second time.
        UseDelegate use = std::move(useDelegate);
        useDelegate = nullptr;
        use(toUseItem);
    }
    // The pause is let go only after the delegate returns, so the item is used while the pause is
    // still held.
    pause.Release();
    AbstractPanel::Close();
}

// Asks before sending the player off. Nothing moves and this panel stays open until the answer
// comes back as a message.
void ItemSelectListPanel::goMarketButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    // An area without a name leaves its place in the text empty.
    const std::string message = StringExt::FormatText(SystemTextExt::Text(SystemText::AutoMoveConfirmFormat),
                                                      {AreaData::GetAreaName(goShopArea).value_or("")});
    std::vector<AlertPanel::ButtonParam> buttons;
    // The alert buttons name their action as text sent to this object. The Yes name must match the
    // entry in the HandleMessage table, or the answer never reaches goShopButtonClick; the No name
    // is not in that table and goes to the base class.
    buttons.emplace_back(SystemTextExt::Text(SystemText::No), &GetGameObject(), std::string("alertCloseButtonClick"),
                         true, AtlasImage::button_foot_green, false, true);
    buttons.emplace_back(SystemTextExt::Text(SystemText::Yes), &GetGameObject(), std::string("goShopButtonClick"),
                         true, AtlasImage::button_foot_green, false, true);
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, message, std::move(buttons), std::nullopt, true);
}

// Runs after Yes: starts the walk to the shop area, closes this panel and then tells the opener.
// The use delegate gets the empty item from Close, as nothing was chosen.
void ItemSelectListPanel::goShopButtonClick()
{
    playSE("se_ok");
    if (HumanData* player = WorldData::PlayerData()) {
        player->StartAutoMove(goShopArea);
    }
    // Taken into a local first, so the call after Close does not depend on the panel's members. It
    // runs only on this path; an ordinary close does not call it.
    CloseDelegate shopClose = std::move(shopCloseDelegate);
    shopCloseDelegate = nullptr;
    Close();
    if (shopClose) {
        shopClose();
    }
}

// Opens the shop while this list stays open. The callback given to the shop rebuilds the list, so
// newly bought stacks can appear without reopening the picker.
void ItemSelectListPanel::shopButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = AbstractRoot::Find()) {
        const engine::Ref<ItemSelectListPanel> self(this);
        root->AddShopPanel(shopNo, [self] {
            if (ItemSelectListPanel* p = self.Get()) {
                p->createList();
            }
        });
    }
}

// General opener. It passes no close delegate and no shop-close delegate and always asks for
// automatic sizing; openers that need a delegate of either kind call AddPlainPanel themselves.
engine::GameObject* AbstractRoot::AddItemSelectListPanel(std::vector<FilterType> filters, std::vector<SortType> sorts,
                                                         ItemMatch match, ItemUseDelegate useDelegate, bool isConfirm,
                                                         std::optional<std::string> title,
                                                         std::optional<std::string> message, uint32_t shopNo,
                                                         std::optional<std::string> useMessage,
                                                         std::optional<std::string> useButtonLabel)
{
    // An empty list of types is no list: that pull-down hides.
    std::optional<std::vector<FilterType>> filterTypes;
    if (!filters.empty()) {
        filterTypes = std::move(filters);
    }
    std::optional<std::vector<SortType>> sortTypes;
    if (!sorts.empty()) {
        sortTypes = std::move(sorts);
    }
    return AddPlainPanel<ItemSelectListPanel>("ItemSelectListPanel", std::move(filterTypes), std::move(sortTypes),
                                              std::move(match), std::move(useDelegate), isConfirm, std::move(title),
                                              std::move(message), shopNo, nullptr, nullptr, true, std::move(useMessage),
                                              std::move(useButtonLabel));
}

// With both type lists empty the filter and sort bar hides. Confirmation is on, and the equip
// wording given here replaces each item's own use text.
engine::GameObject* AbstractRoot::AddEquipFatigueRecoverySelectListPanel(ItemUseDelegate useDelegate)
{
    return AddItemSelectListPanel({}, {}, [](const ItemData& item) { return item.IsFatigueRecovery(); },
                                  std::move(useDelegate), true, SystemTextExt::Text(SystemText::ChooseItemUse), std::nullopt, 0,
                                  SystemTextExt::Text(SystemText::ItemEquipConfirm), SystemTextExt::Text(SystemText::Equip));
}

// Returns a test that accepts seeds whose crop can grow in the given kind of garden. The type is
// first reduced to its kind, which the returned function keeps by value, so it can outlive this
// call.
AbstractRoot::ItemMatch AbstractRoot::SeedItemMatch(GardenType t)
{
    const GardenType kind = GardenTypeExt::Kind(t);
    return [kind](const ItemData& item) {
        if (item.Type() != ItemType::Seed) {
            return false;
        }
        // A seed's effect value is a float that carries its crop id: 12.0 is looked up as crop 12.
        // A seed with no such crop record does not match.
        const MasterCrop* crop = Master::GetCropRecord(static_cast<uint32_t>(EngineUtility::FloatToInt(item.EffectValue())), 1);
        return crop && GardenData::IsPlantType(crop->GardenType(), kind);
    };
}

// Opens the seed picker with confirmation, tied to the work shop. The title follows the garden's
// kind, as the match does. The delegate passed on is the shop-close one, so it runs only when the
// player leaves for the shop through this panel.
engine::GameObject* AbstractRoot::AddSeedItemListPanel(GardenType t, ItemUseDelegate useDelegate,
                                                       AbstractPanel::CloseDelegate shopCloseDelegate)
{
    const std::string title = SystemTextExt::Text(GardenTypeExt::Kind(t) == GardenType::Garden
                                                      ? SystemText::GardenSeedSelectTitle
                                                      : SystemText::TitleSeedSelect);
    return AddPlainPanel<ItemSelectListPanel>("ItemSelectListPanel", std::nullopt, std::nullopt, SeedItemMatch(t),
                                              std::move(useDelegate), true, title, std::nullopt,
                                              ShopData::WorkShopId, nullptr, std::move(shopCloseDelegate), true,
                                              std::nullopt, std::nullopt);
}

// Fills the recovery interval from AccountData into the text, so the message follows that value
// when it changes.
std::string AbstractRoot::SkipItemListMessage()
{
    return StringExt::FormatText(SystemTextExt::Text(SystemText::SkipItemListMessage), {std::to_string(AccountData::RicoverIntervalMin)});
}

// Opens the list of skip items with a message above it. Here the caller's delegate is the ordinary
// close delegate, and use is handled by the local function below instead of by the caller.
engine::GameObject* AbstractRoot::AddSkipItemListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    const ItemMatch match = [](const ItemData& item) { return item.Type() == ItemType::Skip; };
    ItemUseDelegate use = [](const ItemData& item) {
        // The list hands over the empty item when nothing was chosen.
        HumanData* player = WorldData::PlayerData();
        // Both checks are needed: there may be no player, and closing without a choice must not
        // use anything.
        if (player && item.IsExist()) {
            player->UseItem(item.Item(), true);
        }
    };
    AddPlainPanel<ItemSelectListPanel>("ItemSelectListPanel", std::nullopt, std::nullopt, match, std::move(use), true,
                                       SystemTextExt::Text(SystemText::TitleSkipCharge), SkipItemListMessage(),
                                       ShopData::SkipChargesShopId, std::move(closeDelegate), nullptr, true, std::nullopt,
                                       std::nullopt);
    // The tutorial step is raised after the panel has been added, and skipped when there is no
    // tutorial data.
    if (const auto& tutorial = WorldData::TutorialInfo()) {
        tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::RecoverSkip, nullptr, true);
    }
    return nullptr;
}

} // namespace kingdom
