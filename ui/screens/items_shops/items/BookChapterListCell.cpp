// BookChapterListCell: filling a numbered row and handing its tap to the panel.
#include "ui/screens/items_shops/items/BookChapterListCell.h"

#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/ISelectCell.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom {

// Fills one row of a chapter list and passes its tap on. Set stores the panel and the row's index,
// then writes the number and title; Start wires the button to OnPress, which hands the stored
// index to the panel's SelectCell. The widgets are looked up by path at each use, so a row without
// one of them is left as it was.
void BookChapterListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "IndexLabel", indexLabelPath);
    engine::Fields::Read(fields, "ChapterLabel", chapterLabelPath);
}

namespace {

engine::UILabel* chapterCellLabel(const engine::GameObject& cell, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : cell.FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

} // namespace

engine::UILabel* BookChapterListCell::IndexLabel() const { return chapterCellLabel(GetGameObject(), indexLabelPath); }
engine::UILabel* BookChapterListCell::ChapterLabel() const { return chapterCellLabel(GetGameObject(), chapterLabelPath); }

void BookChapterListCell::Start()
{
    if (engine::UIButton* button = Button()) {
        // The button's callback holds a Ref rather than this, so a tap that finds no cell behind
        // it does nothing.
        const engine::Ref<BookChapterListCell> self(this);
        WidgetUtility::SetButtonEvent(button, [self] {
            if (BookChapterListCell* cell = self.Get()) {
                cell->OnPress();
            }
        });
    }
}

void BookChapterListCell::Set(AbstractPanel* parentPanel, int32_t rowIndex, const std::string& label, bool selected)
{
    SetPanel(parentPanel);
    // Panel and index are stored before the widget check, so OnPress reports the right row even
    // when a label is missing.
    index = rowIndex;
    engine::UIButton* button = Button();
    engine::UILabel* number = IndexLabel();
    engine::UILabel* chapter = ChapterLabel();
    if (!parentPanel || !button || !number || !chapter) {
        return;
    }
    // Only the children are switched, the row's own object stays as it is. The same loop shows
    // them again when the row is later filled with a title.
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(!label.empty());
    }
    if (label.empty()) {
        return;
    }
    // Rows count from 0 and readers from 1: index 0 shows "1".
    number->SetText(std::to_string(rowIndex + 1));
    chapter->SetText(label);
    WidgetUtility::ButtonChangeColor(&button->GetGameObject(), selected ? AbstractRoot::SaleCellColor : engine::Color::White(),
                                     false);
}

void BookChapterListCell::OnPress()
{
    auto* selector = dynamic_cast<ISelectCell*>(Panel());
    // A panel that is not an ISelectCell makes the tap silent, with neither sound nor selection.
    if (!selector || !isEnableButtons()) {
        return;
    }
    playSE("se_node");
    selector->SelectCell(index);
}

} // namespace kingdom
