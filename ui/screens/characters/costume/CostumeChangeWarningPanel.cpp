// CostumeChangeWarningPanel: the notice's texts by wearer, the shop, and leaving for the costume change once premium; the root's opener.
#include "ui/screens/characters/costume/CostumeChangeWarningPanel.h"

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "economy/ShopData.h"
#include "people/being/AnimalData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "server/features/PremiumData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/FooterButton.h"

namespace kingdom {

// Drives the notice that stands between a player without premium and the costume change. The
// root's opener picks two ways out, one for an ordinary close and one for a player who has become
// premium, and Initialize stores both before it fills the widgets. The shop button hands control
// to the shop panel, whose closing calls back into shopClosed. There the premium state decides:
// without premium the notice stays as it was, otherwise it drops the ordinary close action, closes
// and runs the other one.
void CostumeChangeWarningPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Header", headerPath);
    engine::Fields::Read(fields, "Icon1", icon1Path);
    engine::Fields::Read(fields, "Icon1Bag", icon1BagPath);
    engine::Fields::Read(fields, "MessageLabel1", message1Path);
    engine::Fields::Read(fields, "Icon2", icon2Path);
    engine::Fields::Read(fields, "MessageLabel2", message2Path);
    engine::Fields::Read(fields, "CloseFooterButton", closePath);
    engine::Fields::Read(fields, "ShopFooterButton", shopPath);
}

// Looks the object up on each call and caches nothing. An empty path, an unknown child and a child
// without a T all give null, so callers have to check.
template <class T>
T* CostumeChangeWarningPanel::part(const std::string& path) const
{
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

engine::UILabel* CostumeChangeWarningPanel::Header() const { return part<engine::UILabel>(headerPath); }
engine::UISprite* CostumeChangeWarningPanel::Icon1() const { return part<engine::UISprite>(icon1Path); }
engine::UISprite* CostumeChangeWarningPanel::Icon1Bag() const { return part<engine::UISprite>(icon1BagPath); }
engine::UILabel* CostumeChangeWarningPanel::MessageLabel1() const { return part<engine::UILabel>(message1Path); }
engine::UITexture* CostumeChangeWarningPanel::Icon2() const { return part<engine::UITexture>(icon2Path); }
engine::UILabel* CostumeChangeWarningPanel::MessageLabel2() const { return part<engine::UILabel>(message2Path); }
FooterButton* CostumeChangeWarningPanel::CloseFooterButton() const { return part<FooterButton>(closePath); }
FooterButton* CostumeChangeWarningPanel::ShopFooterButton() const { return part<FooterButton>(shopPath); }

// Both delegates are stored before the parts are looked up, so the early exit through
// CloseButtonClick already has the close action in place.
void CostumeChangeWarningPanel::Initialize(bool pc, CloseDelegate closeDelegate, CloseDelegate discade)
{
    SetCloseDelegate(std::move(closeDelegate));
    discadeDelegate = std::move(discade);
    initialize();
    engine::UILabel* header = Header();
    engine::UISprite* icon1 = Icon1();
    engine::UISprite* icon1Bag = Icon1Bag();
    engine::UILabel* message1 = MessageLabel1();
    engine::UITexture* icon2 = Icon2();
    engine::UILabel* message2 = MessageLabel2();
    FooterButton* closeButton = CloseFooterButton();
    FooterButton* shopButton = ShopFooterButton();
    // Checked as a whole before any widget is touched, because the code below dereferences all
    // eight without another test.
    if (!header || !icon1 || !icon1Bag || !message1 || !icon2 || !message2 || !closeButton || !shopButton) {
        CloseButtonClick();
        return;
    }
    header->SetText(SystemTextExt::Text(SystemText::PremiumService));
    // Only the player's own character gets a new label here; otherwise the button keeps the one it
    // has.
    if (pc) {
        closeButton->SetLabel(SystemTextExt::Text(SystemText::Bag));
    }
    icon1->GetGameObject().SetActive(!pc);
    icon1Bag->GetGameObject().SetActive(pc);
    message1->SetText(SystemTextExt::Text(pc ? SystemText::CostumeChangeWarning01 : SystemText::CostumeChangeWarning02));
    message2->SetText(SystemTextExt::Text(SystemText::CostumeChangeWarning03));
    // Kept in a member so that OnDestroy can cancel the picture if the panel goes first.
    iconLoadInfo = UiUtility::Item().Icon(this, icon2, ItemData(PremiumTicketItemId, 1));
    const engine::Ref<CostumeChangeWarningPanel> self(this);
    closeButton->SetButtonEvent(this, [self] {
        if (CostumeChangeWarningPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    shopButton->SetButtonEvent(this, [self] {
        if (CostumeChangeWarningPanel* p = self.Get()) {
            p->shopButtonClick();
        }
    });
}

// Only starts the visit: the outcome arrives later through shopClosed. Without a root no shop
// opens and the warning stays up.
void CostumeChangeWarningPanel::shopButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    // The callback holds a Ref and tests it, so it does nothing if the warning is gone when the
    // shop closes.
    const engine::Ref<CostumeChangeWarningPanel> self(this);
    root->AddShopPanel(ShopData::PremiumTicketChargesShopId, [self] {
        if (CostumeChangeWarningPanel* p = self.Get()) {
            p->shopClosed();
        }
    });
}

void CostumeChangeWarningPanel::shopClosed()
{
    if (!PremiumData::IsPremium()) {
        return;
    }
    // Must come before Close, or the ordinary close action would run too, for example opening the
    // bag beside the costume change.
    SetCloseDelegate(nullptr);
    // Moved into a local so the call after Close needs no member of the closed panel, and a second
    // shopClosed finds nothing left to run.
    CloseDelegate next = std::move(discadeDelegate);
    discadeDelegate = nullptr;
    Close();
    if (next) {
        next();
    }
}

void CostumeChangeWarningPanel::OnDestroy()
{
    // Null when Initialize left early, before the icon was requested.
    if (iconLoadInfo) {
        iconLoadInfo->Cancel = true;
    }
}

engine::GameObject* AbstractRoot::AddCostumeChangeWarningPanel(AnimalData* target, AbstractPanel::CloseDelegate closeDelegate)
{
    if (PremiumData::IsPremium()) {
        return AddCostumeChangePanel(target, std::move(closeDelegate));
    }
    // A null target counts as another character, so it gets the second message and the caller's
    // own close action.
    const bool pc = target && target->IsPlayer();
    // Copied, not moved, since onPremium below passes the same delegate on to the costume change.
    AbstractPanel::CloseDelegate onClose = closeDelegate;
    if (pc) {
        // Replaces the caller's action for the player: an ordinary close opens the item bag, and
        // closeDelegate then runs only by way of the costume change.
        onClose = [] {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->AddItemBagPanel(true, true, nullptr);
            }
        };
    }
    // Left for the costume change once the player became premium in the shop.
    AbstractPanel::CloseDelegate onPremium = [target, closeDelegate] {
        if (PremiumData::IsPremium()) {
            if (AbstractRoot* root = AbstractRoot::Find()) {
                root->AddCostumeChangePanel(target, closeDelegate);
            }
        }
    };
    return AddPlainPanel<CostumeChangeWarningPanel>("CostumeChangeWarningPanel", pc, std::move(onClose), std::move(onPremium));
}

} // namespace kingdom
