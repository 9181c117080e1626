// ShopBuyConfirmPanel: mode by currency, the shop pause, the buy button and number input rules, the purchase and its outcome alerts; the root's opener.
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"

#include <cmath>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ShopData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/account/TovikGem.h"
#include "server/features/AdManager.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/controls/GemCountLabel.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/ShopArticleInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/NumInputPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Only paths are stored here; the widgets are looked up by partAt at each use. ModeOnlyObjects is
// matched by position: entry i belongs to the Modes value i, so reordering either the enum or the
// field list shows the wrong objects. Surplus entries are ignored, and a short list leaves the
// remaining paths as they were.
void ShopBuyConfirmPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    std::vector<std::string> modes;
    engine::Fields::Read(fields, "ModeOnlyObjects", modes);
    for (size_t i = 0; i < modeOnlyObjectPaths.size() && i < modes.size(); ++i) {
        modeOnlyObjectPaths[i] = modes[i];
    }
    engine::Fields::Read(fields, "BuyButton", buyButtonPath);
    engine::Fields::Read(fields, "NumInputObject", numInputObjectPath);
    engine::Fields::Read(fields, "GemCountLabel", gemCountLabelPath);
    engine::Fields::Read(fields, "TradeCurrencyBeforeCountLabel", tradeBeforePath);
    engine::Fields::Read(fields, "TradeCurrencyAfterCountLabel", tradeAfterPath);
}

// The panel's own messages are tried first, and a name the table does not know goes on to
// AbstractPanel. "alertOK" is also the string BuyButtonClick hands to the expiry alert's button,
// so the two spellings must stay the same.
bool ShopBuyConfirmPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<ShopBuyConfirmPanel> table{
        {"BuyButtonClick", [](ShopBuyConfirmPanel& p, const std::any&) { p.BuyButtonClick(); }},
        {"NumInputButtonClick", [](ShopBuyConfirmPanel& p, const std::any&) { p.NumInputButtonClick(); }},
        {"alertOK", [](ShopBuyConfirmPanel& p, const std::any&) { p.alertOK(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path means that the layout has no such part and gives null, so the callers test the
// result before using it.
engine::GameObject* ShopBuyConfirmPanel::partAt(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* ShopBuyConfirmPanel::label(const std::string& path) const
{
    engine::GameObject* o = partAt(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// The numeric value of the mode is the index into the path list; the bound check turns a value
// without an entry into null.
engine::GameObject* ShopBuyConfirmPanel::ModeOnlyObject(Modes which) const
{
    const auto index = static_cast<size_t>(which);
    return index < modeOnlyObjectPaths.size() ? partAt(modeOnlyObjectPaths[index]) : nullptr;
}

engine::UIButton* ShopBuyConfirmPanel::BuyButton() const
{
    engine::GameObject* o = partAt(buyButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

GemCountLabel* ShopBuyConfirmPanel::GemLabel() const
{
    engine::GameObject* o = partAt(gemCountLabelPath);
    return o ? o->GetComponent<GemCountLabel>() : nullptr;
}

// These forwards let the dialog work without a drawer: the count is then 0, which keeps the buy
// button off in updateButton, and the discount rate is 1, which leaves a price unchanged.
int32_t ShopBuyConfirmPanel::buyNum() const { return infoDrawer ? infoDrawer->BuyNum() : 0; }
int32_t ShopBuyConfirmPanel::buyMax() const { return infoDrawer ? infoDrawer->BuyMax() : 0; }
bool ShopBuyConfirmPanel::isBuy() const { return infoDrawer && infoDrawer->IsBuy(); }
int32_t ShopBuyConfirmPanel::price() const { return infoDrawer ? infoDrawer->Price() : 0; }
int32_t ShopBuyConfirmPanel::noDiscountPrice() const { return infoDrawer ? infoDrawer->NoDiscountPrice() : 0; }
float ShopBuyConfirmPanel::discountRate() const { return infoDrawer ? infoDrawer->DiscountRate() : 1.0f; }

// The pointer and the open flag change together here. Passing null records that no sub-panel is
// open, which is also the result when an opener returned null.
void ShopBuyConfirmPanel::setSubPanel(engine::GameObject* panel)
{
    subPanelObj = panel;
    subPanelOpen.SetValue(panel != nullptr);
}

// With a null row only the base set-up and the two delegates take effect; shop stays empty, and
// the methods that need a row return early on it. Otherwise the mode must be settled before the
// mode objects, the button and the trade labels, which all depend on it.
void ShopBuyConfirmPanel::Initialize(const MasterShop* row, CloseDelegate closeDelegate, BuyDelegate buy)
{
    initialize();
    SetCloseDelegate(std::move(closeDelegate));
    buyDelegate = std::move(buy);
    if (!row) {
        return;
    }
    // The row is copied, so the dialog does not depend on the caller's pointer after this call.
    shop = *row;
    // The currency alone picks the mode, and adverts share the gem mode. Code that must tell the
    // two apart asks IsAdCurrency as well.
    switch (shop->Currency()) {
    case CurrencyUnit::Gold:
        mode = Modes::NormalShop;
        break;
    case CurrencyUnit::Gem:
    case CurrencyUnit::Ad:
        mode = Modes::ChargesShop;
        break;
    case CurrencyUnit::None:
        mode = Modes::TradeShop;
        break;
    }
    // Over a shop screen the screen's own pause holds; only a dialog that set it resumes it.
    if (!WorldData::IsPauseShop()) {
        pause.Hold(WorldData::PauseMode::Shop);
        isPauseStart = true;
    }
    TovikGem::SetReady();
    if (GemCountLabel* gems = GemLabel()) {
        // The gem callback can arrive after the panel is gone, so it holds a reference and checks
        // it instead of capturing this.
        const engine::Ref<ShopBuyConfirmPanel> self(this);
        gems->Initialize(std::nullopt, [self] {
            if (ShopBuyConfirmPanel* p = self.Get()) {
                p->gemCountChanged();
            }
        });
    }
    for (const Modes each : {Modes::NormalShop, Modes::ChargesShop, Modes::TradeShop}) {
        if (engine::GameObject* o = ModeOnlyObject(each)) {
            o->SetActive(each == mode);
        }
    }
    // A drawer on the panel's own object takes precedence over one further down.
    infoDrawer = GetGameObject().GetComponent<ShopArticleInfoDrawer>();
    if (!infoDrawer) {
        infoDrawer = GetGameObject().GetComponentInChildren<ShopArticleInfoDrawer>(true);
    }
    if (infoDrawer) {
        // The drawer has to be filled before updateButton, which reads the count, the buy maximum
        // and the buy rules from it.
        infoDrawer->Initialize(*shop);
    }
    updateButton();
    if (mode == Modes::TradeShop) {
        initializeTradeShop();
    } else if (mode == Modes::NormalShop) {
        if (const auto& tutorial = WorldData::TutorialInfo()) {
            tutorial->Panel(playerData(), TutorialData::ID::SellNode, nullptr, true);
        }
    }
}

// Works out again whether the buy button can be pressed and whether the number input is offered.
// It must run after each change of the count or of the held gems, since it keeps no result of its
// own. Gold and trade rows need the full IsBuy: three sets costing 288 with 287 in hand turn the
// button off.
void ShopBuyConfirmPanel::updateButton()
{
    if (!shop) {
        return;
    }
    const HumanData* player = playerData();
    if (engine::UIButton* button = BuyButton()) {
        bool enabled = false;
        // Adverts are tested before the mode because they run in ChargesShop too and would
        // otherwise get the gem button and its rule.
        if (shop->IsAdCurrency()) {
            if (auto* sprite = button->GetGameObject().GetComponent<engine::UISprite>()) {
                sprite->SetSpriteName(AtlasImageExt::GetName(AtlasImage::button_foot_blue).value_or(""));
            }
            if (auto* text = button->GetGameObject().GetComponentInChildren<SystemTextLabel>(true)) {
                text->SetEnabled(false);
                text->SetTextDirect(SystemTextExt::Text(SystemText::AdShow));
            } else if (auto* caption = button->GetGameObject().GetComponentInChildren<engine::UILabel>(true)) {
                caption->SetText(SystemTextExt::Text(SystemText::AdShow));
            }
            // An advert purchase needs at least one advert left and room for the article; no price
            // is compared.
            enabled = AdManager::LeftCount() >= 1 && !ShopData::IsLimitBuy(player, Shop(), buyNum());
        } else if (mode == Modes::ChargesShop) {
            if (auto* sprite = button->GetGameObject().GetComponent<engine::UISprite>()) {
                sprite->SetSpriteName(AtlasImageExt::GetName(AtlasImage::button_foot_red).value_or(""));
            }
            // A gem shortage is told when the button is pressed.
            enabled = infoDrawer && infoDrawer->IsCanBuy();
        } else {
            enabled = isBuy();
        }
        // A count of 0 turns the button off in every mode, whatever the rule above decided.
        WidgetUtility::ButtonSetEnabled(button, enabled && buyNum() != 0);
    }
    if (engine::GameObject* input = NumInputObject()) {
        // Trades, adverts, articles other than items and a full stack never offer a number. For
        // the rest the input appears only if there is a choice: money for two sets shows it, money
        // for one or none hides it.
        const bool hidden = mode == Modes::TradeShop || !shop->IsItem() || (infoDrawer && infoDrawer->IsLimitBuy()) ||
                            shop->IsAdCurrency();
        input->SetActive(!hidden && buyMax() > 1);
    }
}

// The balance is worked out for a single set, as trades have no number input. Holding 12 with 5
// needed shows 12 and 7; holding 3 shows 3 and 3, because AfterPurchase leaves a sum that is too
// small as it is.
void ShopBuyConfirmPanel::initializeTradeShop()
{
    const int32_t have = ShopData::HaveMaterialNum_1(playerData(), Shop());
    if (engine::UILabel* before = TradeCurrencyBeforeCountLabel()) {
        before->SetText(std::to_string(have));
    }
    if (engine::UILabel* after = TradeCurrencyAfterCountLabel()) {
        after->SetText(std::to_string(ShopArticleInfoDrawer::AfterPurchase(have, shop->MaterialNum_1())));
    }
}

void ShopBuyConfirmPanel::NumInputButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!shop || !shop->IsItem() || !root || mode == Modes::TradeShop) {
        return;
    }
    // The input answers later, when this panel may no longer exist, hence the checked reference.
    const engine::Ref<ShopBuyConfirmPanel> self(this);
    const auto finished = [self](int32_t num) {
        if (ShopBuyConfirmPanel* p = self.Get()) {
            p->inputFinished(num);
        }
    };
    engine::GameObject* input = nullptr;
    // Both branches pass the undiscounted price. Gems go without a price function, while the gold
    // branch supplies one that applies the discount, so passing the discounted price there would
    // take the discount twice.
    if (mode == Modes::ChargesShop) {
        input = root->AddNumInputPanel(NumInputPanel::Mode::ChargesShop, TovikGem::GetGemCount(), buyNum(), buyMax(),
                                       static_cast<float>(noDiscountPrice()), 0, nullptr, finished);
    } else {
        const HumanData* player = playerData();
        const float rate = discountRate();
        input = root->AddNumInputPanel(NumInputPanel::Mode::NormalShop, player ? player->Money() : 0, buyNum(), buyMax(),
                                       static_cast<float>(noDiscountPrice()), 0,
                                       [rate](float amount) { return static_cast<int32_t>(std::ceil(rate * amount)); },
                                       finished);
    }
    setSubPanel(input);
}

// The drawer takes the new count first, because updateButton reads it back from there. The sale
// discount is passed along so that the redraw keeps its mark.
void ShopBuyConfirmPanel::inputFinished(int32_t num)
{
    if (infoDrawer && shop) {
        infoDrawer->SetBuyCount(num, shop->RatePrice());
    }
    updateButton();
    setSubPanel(nullptr);
}

void ShopBuyConfirmPanel::BuyButtonClick()
{
    // One purchase at a time: a second press while the first waits for its answer is ignored.
    if (!shop || purchasing) {
        return;
    }
    AbstractRoot* root = Root();
    engine::GameObject* self = &GetGameObject();
    // The sale period is checked again at the press, since it can run out while the dialog is
    // open. A row without a range has no end. The alert's button sends alertOK, which closes this
    // dialog.
    if (const RealRange* range = shop->Range(); range && !range->IsEnable()) {
        SetEnabled(false);
        if (root) {
            setSubPanel(root->AddSmallAlertPanel(
                SystemTextExt::Text(SystemText::PurchaseExpired),
                AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), self, std::string("alertOK"), true,
                                        AtlasImage::button_foot_green, false, true)));
        }
        return;
    }
    // In this mode the button stays active when gems are short, so the shortage has to be caught
    // here, before buy.
    if (mode == Modes::ChargesShop && !isBuy()) {
        if (root) {
            setSubPanel(root->AddAlertPanel(
                AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::ShopGemShortageMessage),
                AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Back), self, std::string("alertCloseButtonClick"),
                                        true, AtlasImage::button_foot_green, false, true),
                SystemTextExt::Text(SystemText::ShopGemShortageTitle), true));
        }
        playSE("se_ok");
        return;
    }
    buy();
}

void ShopBuyConfirmPanel::buy()
{
    const engine::Ref<ShopBuyConfirmPanel> self(this);
    // Set before the call, because the answer may come while Buy is still running and buyCallback
    // clears the flag.
    purchasing = true;
    const bool bought = ShopData::Buy(playerData(), Shop(), buyNum(), [self] {
        if (ShopBuyConfirmPanel* p = self.Get()) {
            p->buyCallback();
        }
    });
    // The answer may already have closed the panel by now, so the reference is asked again before
    // any member is touched.
    ShopBuyConfirmPanel* still = self.Get();
    if (!still) {
        return;
    }
    // A refused purchase clears the flag, otherwise every later press would be ignored.
    if (!bought) {
        still->purchasing = false;
        return;
    }
    if (!still->shop->IsAdCurrency()) {
        playSE("se_buy");
    }
}

// The buyer's delegate runs before the closed check, so a purchase answered after the dialog was
// closed still reaches it. Gold rows then close at once, while gem and trade rows stay open behind
// an alert whose button sends CloseButtonClick.
void ShopBuyConfirmPanel::buyCallback()
{
    purchasing = false;
    if (buyDelegate) {
        // The delegate is moved out and cleared before it runs, so one dialog calls it at most
        // once, even if the call leads back here.
        BuyDelegate call = std::move(buyDelegate);
        buyDelegate = nullptr;
        call();
    }
    if (isClosed || !shop) {
        return;
    }
    // An advert grants its article once watched, with its own notice: the dialog has done its part.
    if (shop->ArticleId() == SilentArticleId || shop->IsAdCurrency()) {
        Close();
        return;
    }
    if (mode == Modes::NormalShop) {
        if (const auto& tutorial = WorldData::TutorialInfo()) {
            tutorial->Panel(playerData(), TutorialData::ID::BuyItem, nullptr, true);
        }
        Close();
        return;
    }
    if (AbstractRoot* root = Root()) {
        setSubPanel(root->AddAlertPanel(
            AbstractRoot::AlertType::Normal,
            StringExt::FormatText(SystemTextExt::Text(SystemText::ShopBuyFinished), {boughtArticleName(), std::to_string(buyNum())}),
            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Close), &GetGameObject(), std::string("CloseButtonClick"),
                                    true, AtlasImage::button_foot_green, false, true),
            std::nullopt, true));
    }
}

// Money has no article name: the finished alert names the sum bought instead of leaving a blank.
std::string ShopBuyConfirmPanel::boughtArticleName() const
{
    if (std::optional<std::string> name = shop->Name(); name && !name->empty()) {
        return *name;
    }
    if (shop->ArticleType() == ArticleType::Money) {
        // Num() is the sum in one set; the number of sets is the alert's separate second value.
        return StringExt::FormatText(SystemTextExt::Text(SystemText::MoneyFormat), {std::to_string(shop->Num())});
    }
    return {};
}

// Adds to the base handling that the sub-panel is forgotten, so that the open flag does not stay
// set after the alert.
void ShopBuyConfirmPanel::alertCloseButtonClick()
{
    AbstractPanel::alertCloseButtonClick();
    setSubPanel(nullptr);
}

void ShopBuyConfirmPanel::CloseButtonClick()
{
    AbstractPanel::CloseButtonClick();
    setSubPanel(nullptr);
}

void ShopBuyConfirmPanel::alertOK()
{
    Close();
    playSE("se_ok");
    setSubPanel(nullptr);
}

// A new gem count changes the buy maximum, the balance and the warning, so the drawer is filled
// again before the button. Initialize shows the row for one set, so a larger number chosen earlier
// is dropped.
void ShopBuyConfirmPanel::gemCountChanged()
{
    if (infoDrawer && shop) {
        infoDrawer->Initialize(*shop);
    }
    updateButton();
    setSubPanel(nullptr);
}

// Several paths lead here, among them the purchase answer and the expiry alert; the guard lets a
// repeated call pass without releasing the pause again.
void ShopBuyConfirmPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddShopBuyConfirmPanel(const MasterShop* shop, AbstractPanel::CloseDelegate closeDelegate,
                                                         std::function<void()> buyDelegate)
{
    // The arguments after the name follow the order of ShopBuyConfirmPanel::Initialize; a change
    // to one signature needs the other changed too.
    return AddPlainPanel<ShopBuyConfirmPanel>("ShopBuyConfirmPanel", shop, std::move(closeDelegate), std::move(buyDelegate));
}

} // namespace kingdom
