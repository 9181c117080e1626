// CostumeBackListPanel: every costume and accessory the player lent, with its wearer, to take back one by one or all at once; CostumeBackCell: one lent item.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/lists/SortType.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "ui/screens/items_shops/Loan.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

namespace engine {
class UIButton;
class UILabel;
class UIPopupList;
} // namespace engine

namespace kingdom {

class FooterButton;
class LightweightGrid;

// Fields: those of AbstractPanel and {"microWindow", "lightweightGrid", "CloseButton",
// "AllRemoveButton", "SkipButton", "filterPullDown", "sortPullDown", "filterObject",
// "sortObject", "sortAndFilterObject", "scrollObject": "<path>"}. The world stays paused (Item) while it is open.
class CostumeBackListPanel : public AbstractPanel {
public:
    static constexpr FilterType filterTypeArray[] = {
        FilterType::All,           FilterType::Costume_Adult, FilterType::Costume_Child, FilterType::Costume_Baby,
        FilterType::Costume_Imu,   FilterType::Costume_Head,  FilterType::Costume_Face,  FilterType::Costume_Back,
        FilterType::Costume_Hip,   FilterType::Costume_Wedding};
    static constexpr SortType sortTypeArray[] = {SortType::Item_NameAscending, SortType::Item_NameDescending,
                                                 SortType::Item_RareAscending, SortType::Item_RareDescending};

    std::string_view TypeName() const override { return "CostumeBackListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Nothing when a listed part is missing.
    void Initialize();
    void Close() override;
    // Asks before taking one item back; false while the buttons are disabled.
    bool Select(const Loan& loan);
    // The wearer's profile on its costume tab; always false.
    bool DetailsButton(const Loan& loan);
    // Asks before taking everything back.
    void All();
    void RefleshCellList();
    // Rebuilds the shown entries; the grid is reset when its size changed or force is set, else
    // only its shown nodes are refreshed.
    void createList(bool force, int index);
    void createList();

    const std::vector<Loan>& List() const { return list; }
    Filter& FilterObject() { return filter; }
    Sort& SortObject() { return sort; }
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindow() const;
    FooterButton* AllRemoveButton() const;
    FooterButton* CloseButton() const;
    engine::UIPopupList* FilterPullDown() const;
    engine::UIPopupList* SortPullDown() const;
    bool IsInitialized() const { return initOk; }

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void confirm(const std::string& confirmText, const std::string& resultText, std::function<bool()> action);

    std::string microWindowPath, gridPath, closeButtonPath, allRemoveButtonPath, skipButtonPath, filterPullDownPath,
        sortPullDownPath, filterObjectPath, sortObjectPath, sortAndFilterObjectPath, scrollObjectPath;
    std::vector<Loan> list;
    Filter filter;
    Sort sort;
    bool initOk = false;
    WorldPauseHold pause;
};

// Fields: those of ItemInfoDrawer and {"button", "nameLabel", "detailsButton": "<path>"}.
class CostumeBackCell : public ItemInfoDrawer {
public:
    std::string_view TypeName() const override { return "CostumeBackCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Without an entry, button or panel every child is hidden.
    void Set(const Loan* loan, CostumeBackListPanel* parentPanel);
    void playSE(const std::string& name);

    engine::UIButton* CellButton() const;
    engine::UILabel* NameLabelOfWearer() const;
    FooterButton* DetailsFooter() const;
    const std::optional<Loan>& LoanData() const { return loanData; }

protected:
    void OnDestroy() override;

private:
    std::string buttonPath, nameLabelPath, detailsButtonPath;
    engine::Ref<CostumeBackListPanel> panel;
    std::optional<Loan> loanData;
    bool bound = false;
};

} // namespace kingdom
