// CostumeChangeWarningPanel: the premium service notice shown before the costume change to a player without premium.
#pragma once

#include <memory>
#include <string>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace engine {
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace kingdom {

class FooterButton;

// Fields: those of AbstractPanel and the paths {"Header", "Icon1", "Icon1Bag", "MessageLabel1", "Icon2",
// "MessageLabel2", "CloseFooterButton", "ShopFooterButton"} from the panel's object; with any part
// missing the panel closes at once.
class CostumeChangeWarningPanel : public AbstractPanel {
public:
    // The item whose picture shows the premium ticket.
    static constexpr uint32_t PremiumTicketItemId = 4420;

    std::string_view TypeName() const override { return "CostumeChangeWarningPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // pc: the warning is about the player's own character (the close footer then reads Bag).
    // closeDelegate runs on an ordinary close; discadeDelegate instead once the player became
    // premium in the shop.
    void Initialize(bool pc, CloseDelegate closeDelegate, CloseDelegate discadeDelegate);
    // Opens the premium ticket shop.
    void shopButtonClick();
    // The shop closed: a player now premium leaves the warning for the costume change.
    void shopClosed();

    // ---- Properties ----
    engine::UILabel* Header() const;
    engine::UISprite* Icon1() const;
    engine::UISprite* Icon1Bag() const;
    engine::UILabel* MessageLabel1() const;
    engine::UITexture* Icon2() const;
    engine::UILabel* MessageLabel2() const;
    FooterButton* CloseFooterButton() const;
    FooterButton* ShopFooterButton() const;

protected:
    void OnDestroy() override;

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string headerPath, icon1Path, icon1BagPath, message1Path, icon2Path, message2Path, closePath, shopPath;
    CloseDelegate discadeDelegate;
    std::shared_ptr<UiUtility::IconLoadInfo> iconLoadInfo;
};

} // namespace kingdom
