// ChargesShopListPanel: the paid-currency list's pause, tabs, rows by sort value, advert purchases and the gem shop guide.
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "master/MasterLocalNotice.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "server/account/TovikGem.h"
#include "ui/framework/controls/GemCountLabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/ChargesShopListCell.h"
#include "ui/screens/items_shops/shops/ShopOfferOrder.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists a paid-currency shop and starts a purchase from the row that was tapped. Initialize
// settles the pause and the shop data, finds the second cell template, picks the tab and only then
// builds the rows, since createCellList reads all of these. Each cell reports its tap to
// SelectCell, which buys advert rows directly and sends others through one confirmation panel.
// That panel answers through confirmPanelBuy and confirmPanelClosed, which work on currentCell and
// confirmPanel.
void ChargesShopListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "GemCountLabel", gemCountLabelPath);
}

bool ChargesShopListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is static and shared by every panel, so its handlers capture nothing and receive
    // the instance as an argument.
    static const engine::MessageTable<ChargesShopListPanel> table{
        {"ItemDetailsButtonClick", [](ChargesShopListPanel& p, const std::any&) { p.ItemDetailsButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || ShopTabListPanel::HandleMessage(name, argument);
}

GemCountLabel* ChargesShopListPanel::GemLabel() const
{
    engine::GameObject* o = gemCountLabelPath.empty() ? nullptr : GetGameObject().FindChild(gemCountLabelPath);
    return o ? o->GetComponent<GemCountLabel>() : nullptr;
}

void ChargesShopListPanel::Initialize(std::shared_ptr<ShopData> shop, CloseDelegate closeDelegate)
{
    // Over a screen that already paused for a shop that pause holds; only a list that set it resumes it.
    if (!WorldData::IsPauseShop()) {
        // isPauseStart records that this list took the hold, and Close releases it only then.
        // Opened over an existing Shop pause, the list leaves the flag false and that pause
        // outlives it.
        pause.Hold(WorldData::PauseMode::Shop);
        isPauseStart = true;
    }
    TovikGem::SetReady();
    SetCloseDelegate(std::move(closeDelegate));
    shopData = std::move(shop);
    addCommonParts(shopData ? shopData->ShopName() : std::nullopt, true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::ListNoCell));
    initialize();
    // The advert template sits in the table as an ordinary child, so it is hidden to keep it from
    // showing as a row. It must be found before createCellList, which otherwise draws advert rows
    // with the default template.
    if (IsInitialize()) {
        if (engine::GameObject* table = ScrollViewTable()) {
            if (engine::GameObject* second = table->FindChildByName("CellTemplate2")) {
                cellTemplate2 = second;
                second->SetActive(false);
            }
        }
    }
    // The tab is set before the rows are built because createCellList filters by currentTab.
    changeTab(1, false);
    createCellList();
    refleshScrollView();
    if (GemCountLabel* gems = GemLabel()) {
        const engine::Ref<ChargesShopListPanel> self(this);
        gems->Initialize(SystemTextExt::Text(SystemText::HaveGemFormat), [self] {
            if (ChargesShopListPanel* p = self.Get()) {
                p->gemCountChanged();
            }
        });
    }
    if (shopData && shopData->ShopId() == ShopData::DefaultChargesShopId) {
        addShopGuidePanel(static_cast<int32_t>(MasterLocalNotice::CategoryType::ShopCharges));
    }
}

ShopData::ShopList ChargesShopListPanel::SortedOffer(const ShopData* shop)
{
    // Every offer of two rows or more follows the rows' sort values, so two rows keep theirs too.
    return ShopOfferBySort(shop);
}

void ChargesShopListPanel::createCellList()
{
    for (const auto& row : SortedOffer(shopData.get())) {
        // Tab 2 lists every row, other tabs only their own. With rows on tabs 1, 0 and 2, tab 1
        // shows just the first and tab 2 shows all three.
        if (!row || (currentTab != 2 && row->Tab() != currentTab)) {
            continue;
        }
        engine::GameObject* object =
            row->IsAdCurrency() && cellTemplate2 ? createCell(cellTemplate2.Get(), ScrollViewTable()) : createCell();
        if (auto* cell = object ? object->GetComponent<ChargesShopListCell>() : nullptr) {
            // The cell copies the row, so it does not depend on the sorted list, which is gone
            // after the loop.
            cell->Initialize(this, *row);
        }
    }
    updateNoCellLabel();
}

std::vector<ChargesShopListCell*> ChargesShopListPanel::Cells() const { return listCells<ChargesShopListCell>(); }

void ChargesShopListPanel::SelectCell(ChargesShopListCell* cell)
{
    AbstractRoot* root = Root();
    const MasterShop* row = cell ? cell->Shop() : nullptr;
    if (!row || !root) {
        return;
    }
    // This branch comes before the confirmPanel check, so an open confirmation does not block an
    // advert row, and currentCell stays with the row being confirmed.
    if (row->IsAdCurrency()) {
        // The advert starts; its service grants the article once it has been watched.
        if (!ShopData::Buy(playerData(), row, 1, nullptr)) {
            root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CannotAdShow),
                                AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), nullptr, std::nullopt,
                                                        true, AtlasImage::button_foot_green, false, true),
                                std::nullopt, true);
            playSE("se_cancel");
        }
        return;
    }
    // A second tap while a confirmation is open is dropped. It must not reach the assignment
    // below, or confirmPanelBuy would redraw a different cell from the one confirmed.
    if (confirmPanel) {
        return;
    }
    currentCell = cell;
    const engine::Ref<ChargesShopListPanel> self(this);
    confirmPanel = root->AddShopBuyConfirmPanel(
        row,
        [self] {
            if (ChargesShopListPanel* p = self.Get()) {
                p->confirmPanelClosed();
            }
        },
        [self] {
            if (ChargesShopListPanel* p = self.Get()) {
                p->confirmPanelBuy();
            }
        });
}

void ChargesShopListPanel::confirmPanelBuy()
{
    ChargesShopListCell* cell = currentCell.Get();
    if (cell && cell->Shop()) {
        // Initialize assigns its argument into the cell's own stored row, so a separate copy is
        // passed instead of a reference into that same storage.
        const MasterShop row = *cell->Shop();
        cell->Initialize(this, row);
    }
}

// Clearing the pointer is what lets the next tap get past the check in SelectCell.
void ChargesShopListPanel::confirmPanelClosed() { confirmPanel = nullptr; }

void ChargesShopListPanel::ItemDetailsButtonClick()
{
    if (AbstractRoot* root = Root()) {
        root->AddWebPanel(GameSystem::URLType::ItemDetails, nullptr);
    }
    playSE("se_ok");
}

void ChargesShopListPanel::Close()
{
    // Returning early on a repeated call keeps the pause from being released twice.
    if (isClosed) {
        return;
    }
    if (isPauseStart) {
        pause.Release();
    }
    AbstractListPanel::Close();
}

} // namespace kingdom
