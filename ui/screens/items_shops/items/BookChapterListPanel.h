// BookChapterListPanel: the chapters of the open book under the volume's item box; a chapter opens in the reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "ui/framework/lists/ISelectCell.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class BookData;
class FooterButton;
class ItemInfoDrawer;
class LightweightGrid;
class ScrollObject;

// Fields: those of AbstractPanel and "itemInfoDrawer", "lightweightGrid", "microWindowLabel",
// "footerButton", "scrollObject" (paths from the panel). The world is not paused.
class BookChapterListPanel : public AbstractPanel, public ISelectCell {
public:
    std::string_view TypeName() const override { return "BookChapterListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the volume and the chapters of the book open in the book state; a missing part closes
    // the panel.
    void Initialize(const ItemData& itemData);
    // Opens the reader at that chapter; nothing outside the chapters.
    void SelectCell(int32_t index) override;
    void createList();

    static ::kingdom::BookData& bookData();
    // The open book's chapter titles; none without a book or chapters.
    static std::optional<std::vector<std::string>> list();

    const ItemData& Volume() const { return itemData; }
    ItemInfoDrawer* InfoDrawer() const;
    LightweightGrid* Grid() const;
    engine::UILabel* MicroWindowLabel() const;
    FooterButton* Footer() const;

private:
    engine::GameObject* child(const std::string& path) const;

    std::string itemInfoDrawerPath, gridPath, microWindowLabelPath, footerButtonPath, scrollObjectPath;
    ItemData itemData;
};

} // namespace kingdom
