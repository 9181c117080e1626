// GachaPanel: the lottery counter: four tabs of banner lists, the ticket check and confirmation, the server's draw and the prizes shown.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "economy/ArticleData.h"
#include "economy/ItemData.h"
#include "master/MasterGacha.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/PanelArguments.h"

namespace engine {
class UIGrid;
class UILabel;
class UIToggle;
} // namespace engine

namespace kingdom {

class AbstractRoot;
class FooterButton;
class GachaData;
class GachaList;

class GachaPanel : public AbstractPanel {
public:
    using Mode = GachaPanelMode;

    static constexpr int32_t TabCount = 4;
    // The shops that sell the tickets of the costume, weapon and interior draws.
    static constexpr uint32_t CostumeTicketShopId = 114;
    static constexpr uint32_t WeaponTicketShopId = 119;
    static constexpr uint32_t InteriorTicketShopId = 124;
    // The currency item of the weapon trade post.
    static constexpr uint32_t LunarorbItemId = 3202;

    // Raised by every successful draw until the mail box is next read; lives for the app's run.
    static bool GachaReciveFlag;

    std::string_view TypeName() const override { return "GachaPanel"; }
    // Fields: those of AbstractPanel and "Title", "CloseFooterButton", "TabCostume", "TabAmber",
    // "TabWeapon", "TabInterior", "TabGrid", "Costume", "Amber", "Weapon", "Interior" (paths from
    // the panel's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The first argument is not used.
    void Initialize(CloseDelegate closeDelegate, Mode selectedTab);
    // A banner's draw button: the row's ticket check, then the ticket shop or the confirmation.
    void GachaButtonClick(uint32_t id, int32_t count);
    // Refreshes the counts every list shows.
    void UpdateItemInfo();
    void ExchangeForAmberClick();
    void LunarorbTradingPostClick();
    void ExchangeForLunarorbClick();
    // The confirmation's yes: sends the draw.
    void startGacha();
    void gachaSuccess(std::vector<ArticleData> list);
    void gachaError();
    bool isEnableButtons() const override;
    bool isHaveTicket() const;
    void Close() override;

    engine::UILabel* Title() const;
    FooterButton* CloseFooterButton() const;
    engine::UIToggle* Tab(Mode mode) const;
    GachaList* List(Mode mode) const;
    const MasterGacha* SelectGacha() const { return selectGacha ? &*selectGacha : nullptr; }
    const ItemData& Ticket() const { return ticket; }
    bool IsDrawing() const { return gacha != nullptr; }

    // The player's count of an item: the bag's and the account store's (tickets are paid items).
    static int32_t HeldCount(uint32_t itemId);
    // The tab's gacha types, guide category and title.
    static std::vector<MasterGacha::GachaType> TabTypes(Mode mode);
    static int32_t TabGuideCategory(Mode mode);
    static std::string TabTitle(Mode mode);

private:
    template <class T>
    T* part(const std::string& path) const;
    void tabChanged(Mode mode);
    // The end of a draw that showed its prizes (or could not): the buttons work again.
    void drawEnded();
    void showPrizeList(std::vector<ArticleData> list);
    CloseDelegate updateItemInfoDelegate();
    // The root for an exchange button's panel, after its sound; null while the buttons are off.
    AbstractRoot* exchangeRoot();

    std::string titlePath;
    std::string footerPath;
    std::array<std::string, TabCount> tabPaths;
    std::string tabGridPath;
    std::array<std::string, TabCount> listPaths;
    std::optional<MasterGacha> selectGacha;
    ItemData ticket;
    std::shared_ptr<GachaData> gacha;
};

} // namespace kingdom
