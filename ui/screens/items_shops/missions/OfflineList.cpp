// OfflineList: the caravan list and its cells, the order through the game server, the payment, its record and its recovery.
#include "ui/screens/items_shops/missions/OfflineList.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "economy/ArticleData.h"
#include "field/actors/Human.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"
#include "platform/widgets/UITexture.h"
#include "server/account/TovikKPI.h"
#include "server/features/BonusRequest.h"
#include "server/features/NotificateData.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/framework/root/RootServices.h"
#include "ui/screens/items_shops/common/OfflineUtility.h"
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/CoinEffect.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists the caravans on offer, orders one from the game server and takes its price. A tapped cell
// leads through OfflineSelect and its confirm panel to Decision, which plays the coins if there is
// gold to pay and then calls order; the server's answer ends in orderSucceeded or orderFailed.
// Success takes the payment, writes it to PlayerPrefs under the caravan keys and starts a server
// save, whose callbacks close the counter. RecoverCaravanPay can take a recorded payment again,
// and FinishCaravanPay erases the record. The counter is disabled from the order onwards, and a
// failed order enables it again.
const std::string OfflineList::keyCaravan = "#8395caravan-";
// Built from keyCaravan, so it has to stay below it: within one source file these strings are
// initialised from top to bottom. Renaming a key would orphan a payment already stored under the
// old name.
const std::string OfflineList::keyCaravanGold = keyCaravan + "gold";
const std::string OfflineList::keyCaravanItem1 = keyCaravan + "item1";
const std::string OfflineList::keyCaravanCount1 = keyCaravan + "count1";
const std::string OfflineList::keyCaravanItem2 = keyCaravan + "item2";
const std::string OfflineList::keyCaravanCount2 = keyCaravan + "count2";

namespace {

// Takes one material from the player and records it for recovery. For 3 pieces of item 7302 it
// adds -3 of that item and stores 7302 and 3. The record is written even when there is no player.
void payCaravanMaterial(HumanData* player, const ItemData& material, const std::string& itemKey, const std::string& countKey)
{
    if (!material.IsExist()) {
        // A caravan without this material must erase the keys, or recovery would take the material
        // of an earlier caravan.
        engine::PlayerPrefs::DeleteKey(itemKey);
        engine::PlayerPrefs::DeleteKey(countKey);
        return;
    }
    if (player) {
        player->AddItem(material.Id(), -material.Count());
    }
    engine::PlayerPrefs::SetInt(itemKey, static_cast<int32_t>(material.Id()));
    engine::PlayerPrefs::SetInt(countKey, material.Count());
}

void recoverCaravanMaterial(HumanData& player, const std::string& itemKey, const std::string& countKey)
{
    const int32_t item = engine::PlayerPrefs::GetInt(itemKey, 0);
    const int32_t count = engine::PlayerPrefs::GetInt(countKey, 0);
    // Missing keys read as 0, so a payment without this material, or no recorded payment at all,
    // takes nothing.
    if (item != 0 && count > 0) {
        player.AddItem(static_cast<uint32_t>(item), -count);
    }
}

template <class T>
T* offlineChild(const engine::GameObject& object, const std::string& path)
{
    engine::GameObject* child = path.empty() ? nullptr : object.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

void OfflineList::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "microWindow", microWindowPath);
    engine::Fields::Read(fields, "offlineListGrid", gridPath);
    engine::Fields::Read(fields, "coinEffect", coinEffectPath);
}

// The error alert's button reaches this object by message name, so the name in the table must
// match the string given in orderFailed. Names the table does not know go on to the base class.
bool OfflineList::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<OfflineList> table{
        {"errorAlertCloseButtonClick", [](OfflineList& l, const std::any&) { l.errorAlertCloseButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || engine::Component::HandleMessage(name, argument);
}

void OfflineList::Initialize(OfflineActionAndMissionListPanel* parent)
{
    microWindow = offlineChild<engine::UILabel>(GetGameObject(), microWindowPath);
    offlineListGrid = offlineChild<LightweightGrid>(GetGameObject(), gridPath);
    coinEffect = offlineChild<CoinEffect>(GetGameObject(), coinEffectPath);
    // Returning here leaves parentPanel unset, so IsEnableButtons stays false and no caravan can
    // be selected.
    if (!parent || !offlineListGrid || !microWindow || !coinEffect) {
        return;
    }
    parentPanel = parent;
    LightweightGrid* grid = offlineListGrid.Get();
    engine::GameObject& gridObject = grid->GetGameObject();
    // The scroll view and the widget are filled in only where the grid has none, so values it
    // already has are kept.
    if (!grid->scrollView && gridObject.Parent()) {
        grid->scrollView = gridObject.Parent()->GetComponent<engine::UIScrollView>();
    }
    if (!grid->widget) {
        grid->widget = gridObject.GetComponent<engine::UIWidget>();
    }
    grid->NonItemMessage = microWindow.Get();
    // The first child carrying an OfflineCell becomes the template for the rows and gives the cell
    // size. It is hidden because it is only a pattern and stands for no caravan.
    if (!grid->NodeObject()) {
        for (engine::GameObject* child : gridObject.Children()) {
            if (child->GetComponent<OfflineCell>()) {
                grid->SetNodeObject(child);
                if (const engine::UIWidget* size = child->GetComponent<engine::UIWidget>()) {
                    grid->SetCellSize(size->Width(), size->Height());
                }
                child->SetActive(false);
                break;
            }
        }
    }
    const engine::Ref<OfflineList> self(this);
    offlineListGrid->onInitializeItem = [self](engine::GameObject* row, int index) {
        OfflineList* list = self.Get();
        OfflineCell* cell = row ? row->GetComponent<OfflineCell>() : nullptr;
        if (!list || !cell) {
            return;
        }
        // An index outside the current list gives the cell a null caravan, which makes it hide its
        // contents. The cell uses the pointer only during this call; keeping it would be wrong,
        // because createOfflineCellList replaces the vector.
        const bool in = index >= 0 && static_cast<size_t>(index) < list->offlineList.size();
        cell->Initialize(list, in ? &list->offlineList[static_cast<size_t>(index)] : nullptr, index);
    };
    microWindow->SetText(SystemTextExt::Text(SystemText::ListNoCell));
}

// Filter 0 keeps every tab; any other number keeps only caravans with exactly that tab. Weapons
// and skills the player already has are left out, while other kinds are offered again. Without a
// player nothing counts as owned, and if ListALL returns no value the result is empty.
std::vector<OfflineData::OfflineInfo> OfflineList::OfferedCaravans(int32_t filterNumber)
{
    std::vector<OfflineData::OfflineInfo> list;
    const HumanData* player = WorldData::PlayerData();
    if (std::optional<std::vector<OfflineData::OfflineInfo>> all = OfflineData::ListALL()) {
        for (OfflineData::OfflineInfo& info : *all) {
            if (filterNumber != 0 && info.Tab() != filterNumber) {
                continue;
            }
            if (player && info.Kind() == ArticleType::Weapon && player->IsHaveWeapon(info.ItemId())) {
                continue;
            }
            if (player && info.Kind() == ArticleType::Skill && player->IsHaveSkill(info.ItemId())) {
                continue;
            }
            list.push_back(std::move(info));
        }
    }
    // Higher Sort comes first, and equal values go by lower id: ids 8, 4 and 6 with sorts 2, 2 and
    // 3 become 6, 4, 8.
    std::stable_sort(list.begin(), list.end(), [](const OfflineData::OfflineInfo& a, const OfflineData::OfflineInfo& b) {
        return a.Sort() != b.Sort() ? a.Sort() > b.Sort() : a.ID() < b.ID();
    });
    return list;
}

void OfflineList::createOfflineCellList(int32_t filterNumber)
{
    // The new list must be in place before the grid is set, because the row callback reads
    // offlineList by index.
    offlineList = OfferedCaravans(filterNumber);
    if (LightweightGrid* grid = offlineListGrid.Get()) {
        grid->Set(static_cast<int>(offlineList.size()), 0);
    }
}

bool OfflineList::IsEnableButtons() const
{
    const OfflineActionAndMissionListPanel* panel = parentPanel.Get();
    return panel && panel->IsEnableButtons();
}

// num is a position in the list as it stands now, not a caravan id. The call is ignored while a
// confirm panel is still referred to, while the buttons are disabled or when the position is out
// of range, so a second tap cannot open a second panel.
void OfflineList::OfflineSelect(int32_t num)
{
    AbstractRoot* root = AbstractRoot::Find();
    if (confirmPanel || !root || !IsEnableButtons() || num < 0 || static_cast<size_t>(num) >= offlineList.size()) {
        return;
    }
    const engine::Ref<OfflineList> self(this);
    confirmPanel = root->AddOfflineActionConfirmPanel(offlineList[static_cast<size_t>(num)],
                                                      [self](const OfflineData::OfflineInfo& info) {
                                                          if (OfflineList* list = self.Get()) {
                                                              list->Decision(info);
                                                          }
                                                      });
    AbstractWidget::playSE("se_winopen");
}

void OfflineList::Decision(const OfflineData::OfflineInfo& info)
{
    AbstractWidget::playSE("se_buy");
    CoinEffect* effect = coinEffect.Get();
    // With no gold to move, or no effect object to play it, the order goes out at once.
    if (info.Gold() == 0 || !effect) {
        order(info);
        return;
    }
    const engine::Ref<OfflineList> self(this);
    // The order waits for the effect's callback. The caravan is captured by value, since the list
    // it came from may have been rebuilt by then.
    effect->Add(info.Gold() < 0, [self, info] {
        if (OfflineList* list = self.Get()) {
            list->order(info);
        }
    });
}

void OfflineList::order(const OfflineData::OfflineInfo& info)
{
    // One order at a time: while a request is held, another call returns before it changes
    // anything.
    if (request) {
        return;
    }
    // Disabling hides both tabs and keeps the player from choosing again until the server has
    // answered.
    if (OfflineActionAndMissionListPanel* panel = parentPanel.Get()) {
        panel->SetPanelEnabled(false);
    }
    const engine::Ref<OfflineList> self(this);
    request = HttpRequest::Make<BonusRequest>(
        info.ID(), info.GetFinishedTime(),
        [self, info](HttpRequest*) {
            if (OfflineList* list = self.Get()) {
                list->request.reset();
                list->orderSucceeded(info);
            }
        },
        [self](HttpRequest*) {
            if (OfflineList* list = self.Get()) {
                // Cleared before the failure is handled, so that once the counter is enabled again
                // the check at the top of order lets a new attempt through.
                list->request.reset();
                list->orderFailed();
            }
        });
    AbstractWidget::playSE("se_ok");
}

void OfflineList::orderSucceeded(const OfflineData::OfflineInfo& info)
{
    // The price is taken only after the server has accepted the order, and before the save starts,
    // so the saved state already contains the payment.
    setCaravanPay(info);
    if (HumanData* player = WorldData::PlayerData()) {
        // The player's view object may be missing or of another type; the cast then gives null and
        // the hand item is left alone.
        if (auto* human = dynamic_cast<Human*>(player->ViewObject())) {
            human->UpdateHandItem();
        }
    }
    WorldData::CleanOfflineCache();
    TovikKPI::SendOrderCaravan(info.ID());
    NotificateData::AddFinishCaravan(info.Minutes());
    startServerSave();
}

// Nothing has been paid at this point, so there is nothing to give back. The counter stays
// disabled until the alert's button sends its message to this object; without a root there is no
// alert to press, so it is enabled directly.
void OfflineList::orderFailed()
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        errorAlertCloseButtonClick();
        return;
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::OfflineActionError),
                        AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(),
                                                std::string("errorAlertCloseButtonClick"), true,
                                                AtlasImage::button_foot_green, false, true),
                        std::nullopt, true);
}

// Undoes the disabling done in order. Enabling also rebuilds the current caravan tab.
void OfflineList::errorAlertCloseButtonClick()
{
    if (OfflineActionAndMissionListPanel* panel = parentPanel.Get()) {
        panel->SetPanelEnabled(true);
    }
}

void OfflineList::startServerSave()
{
    GameSystem* system = GameSystem::Instance();
    if (!AbstractRoot::Find() || !system) {
        return;
    }
    if (OfflineActionAndMissionListPanel* panel = parentPanel.Get()) {
        panel->SetPanelEnabled(false);
    }
    // The callbacks hold the panel itself and not this list, so closing does not depend on the
    // list still being there. Both outcomes close the counter, but only a successful save opens
    // the offline action list. Neither callback erases the payment record.
    const engine::Ref<OfflineActionAndMissionListPanel> panel(parentPanel.Get());
    system->StartSaveProc(
        [panel] {
            if (OfflineActionAndMissionListPanel* p = panel.Get()) {
                p->Close();
            }
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->OpenOfflineActionList(false);
            }
        },
        [panel] {
            if (OfflineActionAndMissionListPanel* p = panel.Get()) {
                p->Close();
            }
        },
        true, true);
}

// Takes the row callback off the grid and drops the shared OfflineUtility that the cells use for
// their labels and material icons.
void OfflineList::OnDestroy()
{
    if (LightweightGrid* grid = offlineListGrid.Get()) {
        grid->onInitializeItem = nullptr;
    }
    UiUtility::SetOffline(nullptr);
}

void OfflineCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "NodeButton", buttonPath);
    engine::Fields::Read(fields, "Name", namePath);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "Count", countPath);
    engine::Fields::Read(fields, "Price", pricePath);
    engine::Fields::Read(fields, "Icon1", icon1Path);
    engine::Fields::Read(fields, "Count1", count1Path);
    engine::Fields::Read(fields, "Icon2", icon2Path);
    engine::Fields::Read(fields, "Count2", count2Path);
}

// Switches the children and leaves the cell object itself active, so an unused cell is empty but
// can be filled again later.
void OfflineCell::showChildren(bool shown)
{
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(shown);
    }
}

// The load shares this object, so setting Cancel reaches a load still under way; resetting the
// pointer alone would only make the cell forget it.
void OfflineCell::iconCancel(std::shared_ptr<UiUtility::IconLoadInfo>& info)
{
    if (info) {
        info->Cancel = true;
    }
    info.reset();
}

// Called again whenever the grid gives the cell another row, so everything that depends on the
// caravan is set anew, while the child lookup is done once and remembered in bound.
void OfflineCell::Initialize(OfflineList* list, const OfflineData::OfflineInfo* info, int32_t index)
{
    if (!bound) {
        const engine::GameObject& o = GetGameObject();
        NodeButton = offlineChild<engine::UIButton>(o, buttonPath);
        Name = offlineChild<engine::UILabel>(o, namePath);
        Icon = offlineChild<engine::UITexture>(o, iconPath);
        Count = offlineChild<engine::UILabel>(o, countPath);
        Price = offlineChild<engine::UILabel>(o, pricePath);
        Icon1 = offlineChild<engine::UITexture>(o, icon1Path);
        Count1 = offlineChild<engine::UILabel>(o, count1Path);
        Icon2 = offlineChild<engine::UITexture>(o, icon2Path);
        Count2 = offlineChild<engine::UILabel>(o, count2Path);
        bound = true;
    }
    if (!list || !NodeButton || !Name || !Icon || !Count || !Price || !Icon1 || !Count1 || !Icon2 || !Count2) {
        return;
    }
    if (!info) {
        showChildren(false);
        return;
    }
    parent = list;
    number = index;
    showChildren(true);
    // Loads for the previous caravan are cancelled before new ones start; otherwise an icon
    // arriving late could replace the one that belongs to this row.
    iconCancel(iconLoad);
    iconCancel(icon1Load);
    iconCancel(icon2Load);

    const ArticleData article(info->Kind(), info->ItemId(), static_cast<int32_t>(info->Count()));
    // An article that does not exist, or one without a name, gives an empty label, so the previous
    // row's name does not remain.
    Name->SetText(article.IsExist() ? article.Name().value_or("") : std::string());
    iconLoad = UiUtility::ArticleIcon(this, Icon.Get(), article, false);
    OfflineUtility& offline = UiUtility::Offline();
    offline.RequirTimeLabel(Count.Get(), *info);
    offline.PriceLabel(Price.Get(), *info);
    icon1Load = offline.Material1Icon(this, Icon1.Get(), *info);
    offline.Material1NeedCountLabel(Count1.Get(), *info);
    icon2Load = offline.Material2Icon(this, Icon2.Get(), *info);
    offline.Material2NeedCountLabel(Count2.Get(), *info);

    const engine::Ref<OfflineCell> self(this);
    // The handler keeps only the cell. click reads parent and number at the moment of the tap, so
    // a reused cell selects the row it shows now.
    NodeButton->OnClick = {engine::WidgetHandler([self] {
        if (OfflineCell* cell = self.Get()) {
            cell->click();
        }
    })};
}

void OfflineCell::click()
{
    OfflineList* list = parent.Get();
    if (list && list->IsEnableButtons()) {
        list->OfflineSelect(number);
    }
}

// Takes the price and records it in one go. A price of 100 adds -100 to the player's money and
// stores 100 as the gold. Each key is written or deleted on every call, so nothing from an earlier
// caravan is mixed in, and the single Save at the end writes them together.
void OfflineList::setCaravanPay(const OfflineData::OfflineInfo& info)
{
    HumanData* player = WorldData::PlayerData();
    if (player) {
        player->AddMoney(-info.Gold());
    }
    engine::PlayerPrefs::SetInt(keyCaravanGold, info.Gold());
    payCaravanMaterial(player, info.MaterialItem1(), keyCaravanItem1, keyCaravanCount1);
    payCaravanMaterial(player, info.MaterialItem2(), keyCaravanItem2, keyCaravanCount2);
    engine::PlayerPrefs::Save();
}

// Takes the recorded payment once more, so it must run on player data that does not contain it
// yet. The keys are left in place: each further call charges again until FinishCaravanPay deletes
// them.
void OfflineList::RecoverCaravanPay()
{
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return;
    }
    const int32_t gold = engine::PlayerPrefs::GetInt(keyCaravanGold, 0);
    // A missing, zero or negative gold record leaves the money as it is; a stored 100 takes 100.
    if (gold > 0) {
        player->AddMoney(-gold);
    }
    recoverCaravanMaterial(*player, keyCaravanItem1, keyCaravanCount1);
    recoverCaravanMaterial(*player, keyCaravanItem2, keyCaravanCount2);
}

// Ends the record by deleting all five keys; after that RecoverCaravanPay reads zeros and takes
// nothing. A key added to the record must be added here too.
void OfflineList::FinishCaravanPay()
{
    for (const std::string* key : {&keyCaravanGold, &keyCaravanItem1, &keyCaravanCount1, &keyCaravanItem2, &keyCaravanCount2}) {
        engine::PlayerPrefs::DeleteKey(*key);
    }
    engine::PlayerPrefs::Save();
}

void RootServices::FinishCaravanPay() { OfflineList::FinishCaravanPay(); }

} // namespace kingdom
