// ItemSelectListPanel: the bag item picker: the stacks that pass the caller's test, filter and sort pull-downs, shortcuts to the shop or the market street, and the chosen item handed back once on closing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "platform/engine/Object.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "world/areas/AreaName.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class FooterButton;
class LightweightGrid;
class ScrollObject;

class ItemSelectListPanel : public AbstractPanel {
public:
    using UseDelegate = std::function<void(const ItemData&)>;
    using Match = std::function<bool(const ItemData&)>;

    static constexpr AreaName goShopArea = AreaName::area_marketstreet;

    std::string_view TypeName() const override { return "ItemSelectListPanel"; }
    // Fields: those of AbstractPanel and "lightweightGrid", "microWindowLabel", "filterPullDown",
    // "sortPullDown", "footerGrid", "closeFooterButton", "decisionFooterButton", "shopFooterButton",
    // "goMarketFooterButton", "messageLabel", "filterObject", "sortObject", "sortAndFilterObject",
    // "scrollObject" (paths from the panel's object).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // Pauses the world for items. A missing part closes the panel at once (the use callback gets
    // the empty item). No filter or sort types: that pull-down hides and lists everything in bag
    // order.
    void Initialize(std::optional<std::vector<FilterType>> filterTypes, std::optional<std::vector<SortType>> sortTypes,
                    Match match, UseDelegate useDelegate, bool isConfirm, std::optional<std::string> title,
                    std::optional<std::string> message, uint32_t shopNo, CloseDelegate closeDelegate,
                    CloseDelegate shopCloseDelegate, bool autoResize, std::optional<std::string> useMessage,
                    std::optional<std::string> useButtonLabel);
    // The use callback once with the chosen item (the empty one when none), the pause resumed, then
    // the panel's own close.
    void Close() override;
    // Rebuilds the list; the grid returns to the top only when the number of entries changed.
    void createList();

    virtual void nodeSet(engine::GameObject* node, int index);
    virtual void nodeSelect(const ItemData& item);

    void goMarketButtonClick();
    void goShopButtonClick();
    void shopButtonClick();

    bool isShowShopButton() const { return shopNo != 0; }
    bool isNormalShop() const;
    const ItemData& ToUseItem() const { return toUseItem; }
    const std::vector<ItemData>& List() const { return list; }
    engine::GameObject* ConfirmPanel() const { return confirmPanel.Get(); }

    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const { return label(microWindowLabelPath); }
    engine::UILabel* MessageLabel() const { return label(messageLabelPath); }
    FooterButton* CloseFooterButton() const { return footer(closeFooterButtonPath); }
    FooterButton* DecisionFooterButton() const { return footer(decisionFooterButtonPath); }
    FooterButton* ShopFooterButton() const { return footer(shopFooterButtonPath); }
    FooterButton* GoMarketFooterButton() const { return footer(goMarketFooterButtonPath); }
    engine::GameObject* FilterObject() const { return child(filterObjectPath); }
    engine::GameObject* SortObject() const { return child(sortObjectPath); }
    engine::GameObject* SortAndFilterObject() const { return child(sortAndFilterObjectPath); }
    ScrollObject* Scroll() const;

    // Template units.
    float ScrollHeight = 1008;
    float ScrollOffsetY = 16;
    float SortObjectHeight = 100;

protected:
    void openConfirmPanel(const ItemData& item);
    void useItem(const ItemData& item);
    engine::GameObject* child(const std::string& path) const;

    ItemData toUseItem = ItemData::None();
    UseDelegate useDelegate;
    bool isConfirm = false;

private:
    engine::UILabel* label(const std::string& path) const;
    FooterButton* footer(const std::string& path) const;
    engine::UIPopupList* popup(const std::string& path) const;

    std::string gridPath, microWindowLabelPath, filterPullDownPath, sortPullDownPath, footerGridPath,
        closeFooterButtonPath, decisionFooterButtonPath, shopFooterButtonPath, goMarketFooterButtonPath,
        messageLabelPath, filterObjectPath, sortObjectPath, sortAndFilterObjectPath, scrollObjectPath;
    Match match;
    uint32_t shopNo = 0;
    CloseDelegate shopCloseDelegate;
    std::vector<ItemData> list;
    Filter filter;
    Sort sort;
    bool initOk = false;
    std::string useMessage;
    std::string useButtonLabel;
    engine::Ref<engine::GameObject> confirmPanel;
    WorldPauseHold pause;
};

} // namespace kingdom
