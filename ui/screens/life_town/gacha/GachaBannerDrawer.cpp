// GachaBannerDrawer: the draw buttons by the row's lotteries, the ticket icon and banner picture from the bundles, and the banner's tap.
#include "ui/screens/life_town/gacha/GachaBannerDrawer.h"

#include "core/system/GameSystem.h"
#include "core/util/WidgetUtility.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/life_town/gacha/GachaPanel.h"

namespace kingdom {

// Shows one banner of the lottery counter and turns its taps into calls on the panel that owns it.
// The paths read here are resolved against the drawer's object whenever a part is needed, so the
// rest of the code tests for missing parts. Awake ties the draw buttons to gachaButton, while
// Initialize stores the panel and the row, decides which buttons show, requests the pictures and
// ties the banner's tap. Picture loads report through callbacks that reach the drawer by a Ref.
// Taps have no effect until Initialize has supplied a panel whose buttons are enabled.
void GachaBannerDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "banner", bannerPath);
    engine::Fields::Read(fields, "Button1", button1Path);
    engine::Fields::Read(fields, "Button5", button5Path);
    engine::Fields::Read(fields, "Button10", button10Path);
    engine::Fields::Read(fields, "Icon1", icon1Path);
    engine::Fields::Read(fields, "Icon5", icon5Path);
    engine::Fields::Read(fields, "Icon10", icon10Path);
    engine::Fields::Read(fields, "Count1", count1Path);
    engine::Fields::Read(fields, "Count5", count5Path);
    engine::Fields::Read(fields, "Count10", count10Path);
    engine::Fields::Read(fields, "Grid", gridPath);
}

// Searches again on each call and caches nothing. An empty path skips the search and gives null,
// just as a path with no object does, so callers must test the result.
template <class T>
T* GachaBannerDrawer::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// Takes the number of tickets, not an index: 5 gives the button at button5Path, while 2 matches no
// case and gives null.
engine::UIButton* GachaBannerDrawer::Button(int32_t count) const
{
    switch (count) {
    case ticketCount1:
        return part<engine::UIButton>(button1Path);
    case ticketCount2:
        return part<engine::UIButton>(button5Path);
    case ticketCount3:
        return part<engine::UIButton>(button10Path);
    default:
        return nullptr;
    }
}

engine::UITexture* GachaBannerDrawer::Banner() const { return part<engine::UITexture>(bannerPath); }

void GachaBannerDrawer::Awake()
{
    // The handlers hold a Ref and ask it for the drawer at tap time, so a tap that outlives the
    // drawer is ignored.
    const engine::Ref<GachaBannerDrawer> self(this);
    for (int32_t count : {ticketCount1, ticketCount2, ticketCount3}) {
        WidgetUtility::SetButtonEvent(Button(count), [self, count] {
            if (GachaBannerDrawer* d = self.Get()) {
                d->gachaButton(count);
            }
        });
    }
    setCount(part<engine::UILabel>(count1Path), ticketCount1);
    setCount(part<engine::UILabel>(count5Path), ticketCount2);
    setCount(part<engine::UILabel>(count10Path), ticketCount3);
}

// Takes back the handlers set in Awake; the banner's own handler is not touched here.
void GachaBannerDrawer::OnDestroy()
{
    for (int32_t count : {ticketCount1, ticketCount2, ticketCount3}) {
        WidgetUtility::SetButtonEvent(Button(count), nullptr);
    }
}

void GachaBannerDrawer::setCount(engine::UILabel* label, int32_t count)
{
    if (label) {
        label->SetText("x" + std::to_string(count));
    }
}

void GachaBannerDrawer::setIcon(engine::UITexture* icon) const
{
    // Does nothing until the icon asset has arrived, so iconImg has to be assigned before this is
    // called.
    if (icon && iconImg) {
        icon->SetMainTexture(engine::AssetBundleAsset::TextureOf(iconImg));
    }
}

void GachaBannerDrawer::enableButton(engine::UIButton* button, bool flag)
{
    if (button) {
        button->GetGameObject().SetActive(flag);
    }
}

// Also false before Initialize, when there is no panel yet. gachaButton relies on this to use the
// panel without a null test of its own.
bool GachaBannerDrawer::isEnableButtons() const
{
    const GachaPanel* panel = gachaPanel.Get();
    return panel && panel->IsEnableButtons();
}

void GachaBannerDrawer::Initialize(GachaPanel* panel, const MasterGacha& data, std::string bannerHeader)
{
    gachaPanel = panel;
    gachaData = data;
    const engine::Ref<GachaBannerDrawer> self(this);
    if (!data.IsAmber()) {
        // A lottery id of 0 means no draw of that size: ids 7, 0 and 9 show the 1- and 10-ticket
        // buttons and hide the 5-ticket one.
        enableButton(Button(ticketCount1), data.Lottery1Id() != 0);
        enableButton(Button(ticketCount2), data.Lottery2Id() != 0);
        enableButton(Button(ticketCount3), data.Lottery3Id() != 0);
        const ItemData ticketItem(data.ItemId(), 1);
        const std::optional<std::string> picture = ticketItem.IsExist() ? ticketItem.PictureName() : std::nullopt;
        // Skipped once an icon is held, so calling Initialize again does not request it twice.
        if (!iconImg && picture && !picture->empty()) {
            UiUtility::LoadAsset(
                *picture, AssetBundleManager::FileType::EtcTexture,
                [self](const std::shared_ptr<engine::Object>& asset) {
                    GachaBannerDrawer* d = self.Get();
                    // Returning before the assignment keeps iconImg empty when the asset has no
                    // texture, which lets a later Initialize ask again.
                    if (!d || !engine::AssetBundleAsset::TextureOf(asset)) {
                        return;
                    }
                    d->iconImg = asset;
                    d->setIcon(d->part<engine::UITexture>(d->icon1Path));
                    d->setIcon(d->part<engine::UITexture>(d->icon5Path));
                    d->setIcon(d->part<engine::UITexture>(d->icon10Path));
                },
                this);
        }
    } else {
        // An amber row offers no draws here; its banner tap opens the trade shop list instead, and
        // no ticket icon is requested.
        enableButton(Button(ticketCount1), false);
        enableButton(Button(ticketCount2), false);
        enableButton(Button(ticketCount3), false);
    }
    if (engine::UITexture* banner = Banner()) {
        if (!bannerImg) {
            bannerName = bannerHeader + data.Banner().value_or("");
            UiUtility::LoadAsset(
                bannerName, AssetBundleManager::FileType::EtcTexture,
                [self](const std::shared_ptr<engine::Object>& asset) {
                    GachaBannerDrawer* d = self.Get();
                    if (!d || !engine::AssetBundleAsset::TextureOf(asset)) {
                        return;
                    }
                    d->bannerImg = asset;
                    // The banner is looked up anew because the pointer from the time of the
                    // request may no longer hold.
                    if (engine::UITexture* shown = d->Banner()) {
                        shown->SetMainTexture(engine::AssetBundleAsset::TextureOf(asset));
                    }
                },
                this);
        }
        // Set outside the picture test, so the tap works even when the picture is already held or
        // fails to load.
        WidgetUtility::SetButtonEvent(banner->GetGameObject().GetComponent<engine::UIButton>(), [self] {
            if (GachaBannerDrawer* d = self.Get()) {
                d->bannerButtonEvent();
            }
        });
    }
    // Runs after the buttons were switched on or off, so the grid is laid out from their final
    // state.
    if (engine::UIGrid* grid = part<engine::UIGrid>(gridPath)) {
        grid->Reposition();
    }
}

void GachaBannerDrawer::gachaButton(int32_t count)
{
    if (isEnableButtons()) {
        gachaPanel.Get()->GachaButtonClick(gachaData.Id(), count);
    }
}

void GachaBannerDrawer::bannerButtonEvent()
{
    if (!isEnableButtons()) {
        return;
    }
    // The row is fetched again by id, and the tap is dropped if the master no longer has it.
    const MasterGacha* row = Master::GetGachaRecord(gachaData.Id());
    AbstractRoot* root = AbstractRoot::Find();
    if (!row || !root) {
        return;
    }
    // Amber is tested first, so an amber row that also has a URL still opens the shop list. A row
    // with neither stays silent.
    if (row->IsAmber()) {
        AbstractWidget::playSE("se_ok");
        // The refresh captures the panel, not this drawer, so it does not depend on the drawer
        // still existing.
        const engine::Ref<GachaPanel> panel = gachaPanel;
        const auto refresh = [panel] {
            if (GachaPanel* p = panel.Get()) {
                p->UpdateItemInfo();
            }
        };
        root->AddTradeShopListPanel(row->ItemId(), refresh, row->Lottery1Id());
    } else if (row->Url() && !row->Url()->empty()) {
        AbstractWidget::playSE("se_ok");
        root->AddWebPanel(GameSystem::GetURLHeader(GameSystem::URLType::Regal) + *row->Url(), nullptr);
    }
}

} // namespace kingdom
