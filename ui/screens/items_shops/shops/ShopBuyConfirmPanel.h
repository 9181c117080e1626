// ShopBuyConfirmPanel: the one purchase dialog of every shop kind: the row drawn by its ShopArticleInfoDrawer, the number of sets, the buy button by currency, and the outcome.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/util/EnumTable.h"
#include "master/MasterShop.h"
#include "platform/engine/Object.h"
#include "ui/framework/observables/ActionPropaty.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class GemCountLabel;
class ShopArticleInfoDrawer;

class ShopBuyConfirmPanel : public AbstractPanel {
public:
    // NormalShop: paid in gold; ChargesShop: gems or an advert; TradeShop: a currency item.
#define KINGDOM_SHOP_BUY_CONFIRM_MODES(X) X(NormalShop, 0) X(ChargesShop, 1) X(TradeShop, 2)
    KINGDOM_ENUM_IN_CLASS(Modes, int32_t, KINGDOM_SHOP_BUY_CONFIRM_MODES)
#undef KINGDOM_SHOP_BUY_CONFIRM_MODES
    // Called once after a successful purchase.
    using BuyDelegate = std::function<void()>;
    // This article closes the dialog at once after its purchase, without the finished alert.
    static constexpr uint32_t SilentArticleId = 3203;

    std::string_view TypeName() const override { return "ShopBuyConfirmPanel"; }
    // Fields: those of AbstractPanel and (paths from the panel's object) "ModeOnlyObjects" [one
    // per mode], "BuyButton", "NumInputObject", "GemCountLabel", "TradeCurrencyBeforeCountLabel",
    // "TradeCurrencyAfterCountLabel"; the row is drawn by the ShopArticleInfoDrawer on or under
    // the panel.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // ---- Virtual operations, in slot order ----
    void alertCloseButtonClick() override;
    void Close() override;
    void CloseButtonClick() override;
    // The mode from the row's currency; the Shop pause when the world has none yet; the row, the
    // buy button and the number input. Nothing more without a row.
    virtual void Initialize(const MasterShop* row, CloseDelegate closeDelegate, BuyDelegate buyDelegate);
    // A sale that has ended refuses the purchase; gems that are short tell so; otherwise buys.
    virtual void BuyButtonClick();

    void NumInputButtonClick();
    void inputFinished(int32_t num);
    // The expiry alert's OK: closes.
    void alertOK();
    // The gem balance changed: the row is drawn again.
    void gemCountChanged();
    void updateButton();

    Modes Mode() const { return mode; }
    const MasterShop* Shop() const { return shop ? &*shop : nullptr; }
    ShopArticleInfoDrawer* InfoDrawer() const { return infoDrawer.Get(); }
    bool IsPauseStart() const { return isPauseStart; }
    // True while an alert or the number input of this dialog is open.
    ActionPropaty<bool>& SubPanelOpen() { return subPanelOpen; }
    engine::GameObject* SubPanel() const { return subPanelObj.Get(); }
    // True from a purchase that waits for its answer until the answer came.
    bool IsPurchasing() const { return purchasing; }

    int32_t buyNum() const;
    int32_t buyMax() const;
    bool isBuy() const;
    int32_t price() const;
    int32_t noDiscountPrice() const;
    float discountRate() const;

    engine::GameObject* ModeOnlyObject(Modes which) const;
    engine::UIButton* BuyButton() const;
    engine::GameObject* NumInputObject() const { return partAt(numInputObjectPath); }
    GemCountLabel* GemLabel() const;
    engine::UILabel* TradeCurrencyBeforeCountLabel() const { return label(tradeBeforePath); }
    engine::UILabel* TradeCurrencyAfterCountLabel() const { return label(tradeAfterPath); }

protected:
    void setSubPanel(engine::GameObject* panel);
    engine::GameObject* partAt(const std::string& path) const;
    engine::UILabel* label(const std::string& path) const;

    ActionPropaty<bool> subPanelOpen{false};

private:
    void initializeTradeShop();
    void buy();
    void buyCallback();
    std::string boughtArticleName() const;

    BuyDelegate buyDelegate;
    Modes mode = Modes::NormalShop;
    std::array<std::string, 3> modeOnlyObjectPaths;
    std::string buyButtonPath, numInputObjectPath, gemCountLabelPath, tradeBeforePath, tradeAfterPath;
    bool isPauseStart = false;
    WorldPauseHold pause;
    std::optional<MasterShop> shop;
    engine::Ref<ShopArticleInfoDrawer> infoDrawer;
    engine::Ref<engine::GameObject> subPanelObj;
    bool purchasing = false;
};

} // namespace kingdom
