// ItemPageListPanel: an item list shown in pages of a fixed number of cells, with previous and next buttons and a "{0}/{1}" page label.
#pragma once

#include <string>

#include "ui/screens/items_shops/items/ItemListPanel.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class ItemPageListPanel : public ItemListPanel {
public:
    std::string_view TypeName() const override { return "ItemPageListPanel"; }
    // Fields: those of ItemListPanel and "NextPageButton", "PrevPageButton", "PageLabel".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // A pull-down change starts again at the first page.
    void OnValueChangeTypePullDown() override;
    void OnValueChangeSortPullDown() override;
    // Cells a page.
    virtual int cellLimit() const { return 20; }

    void PageClear() { pageNow = 0; }
    void NextPageButtonClick();
    void PrevPageButtonClick();

    int PageNow() const { return pageNow; }
    int PageMax() const { return pageMax; }
    engine::UIButton* NextPageButton() const;
    engine::UIButton* PrevPageButton() const;
    engine::UILabel* PageLabel() const;

protected:
    void createCellList() override;
    // The base set-up with the base list's own pull-downs switched off; they are handed over to
    // the page's own filter and sort.
    void initializeTakingPullDowns(engine::Ref<engine::UIPopupList>& filterPull,
                                   engine::Ref<engine::UIPopupList>& sortPull);
    void updatePageButton();

    int pageNow = 0;
    int pageMax = 0;

private:
    std::string nextPageButtonPath, prevPageButtonPath, pageLabelPath;
};

} // namespace kingdom
