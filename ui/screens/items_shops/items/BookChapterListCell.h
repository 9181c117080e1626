// BookChapterListCell: one numbered row of a chapter list; a tap hands the row's index to a panel that selects cells.
#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/root/AbstractMainButton.h"

namespace engine {
class UILabel;
}

namespace kingdom {

// Fields: "button" (the base's), "IndexLabel", "ChapterLabel": paths from the cell.
class BookChapterListCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "BookChapterListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Shows the row numbered index + 1 with its label, highlighted when selected; an empty label
    // hides the row's parts. Without the panel, the button or a label nothing is shown.
    void Set(AbstractPanel* parentPanel, int32_t index, const std::string& label, bool selected);
    // The tap: the owning panel selects this row when it takes input and selects cells.
    void OnPress();

    int32_t Index() const { return index; }
    engine::UILabel* IndexLabel() const;
    engine::UILabel* ChapterLabel() const;

protected:
    void Start() override;

private:
    std::string indexLabelPath, chapterLabelPath;
    int32_t index = -1;
};

} // namespace kingdom
