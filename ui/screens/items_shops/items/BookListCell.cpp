// BookListCell: filling a volume row, its icon load and its press.
#include "ui/screens/items_shops/items/BookListCell.h"

#include <cmath>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterBook.h"
#include "master/MasterItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/screens/items_shops/items/BookListPanel.h"
#include "ui/screens/life_town/guides/GuideListPanel.h"

namespace kingdom {

namespace {

// Fills one row with a volume's icon, name and description, and passes a press on to the panel
// that holds the row. ReadFields stores only paths, and each part is looked up afresh when it is
// used, so a missing part comes back as null. Start connects the button to OnPress. SetVolume
// keeps the row number that OnPress later hands to the panel, so both the panel and the volume
// must be set before a press has an effect. A pending icon load is shared state that a refill or
// the cell's end cancels.
template <class T>
T* bookCellPart(const engine::GameObject& cell, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : cell.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

void BookListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "NameLabel", namePath);
    engine::Fields::Read(fields, "DetailLabel", detailPath);
}

engine::UITexture* BookListCell::Icon() const { return bookCellPart<engine::UITexture>(GetGameObject(), iconPath); }
engine::UILabel* BookListCell::NameLabel() const { return bookCellPart<engine::UILabel>(GetGameObject(), namePath); }
engine::UILabel* BookListCell::DetailLabel() const { return bookCellPart<engine::UILabel>(GetGameObject(), detailPath); }

void BookListCell::Start()
{
    engine::UIButton* button = Button();
    // A row that lacks one of its four parts gets no press handler here.
    if (!button || !Icon() || !NameLabel() || !DetailLabel()) {
        return;
    }
    WidgetUtility::ButtonSetEnabled(button, true);
    const engine::Ref<BookListCell> self(this);
    WidgetUtility::SetButtonEvent(button, [self] {
        // The handler keeps a Ref and asks it at press time, so a press that finds no cell does
        // nothing.
        if (BookListCell* cell = self.Get()) {
            cell->OnPress();
        }
    });
}

void BookListCell::OnDestroy()
{
    IconLoadCancel();
    AbstractMainButton::OnDestroy();
}

void BookListCell::IconLoadCancel()
{
    if (iconLoadInfo) {
        // The flag is set before the pointer is dropped, because another holder of the same load
        // info can learn of the cancel only through it.
        iconLoadInfo->Cancel = true;
        iconLoadInfo.reset();
    }
}

void BookListCell::SetVolume(int32_t nodeNumber, const MasterItem* item)
{
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(item != nullptr);
    }
    if (!item) {
        return;
    }
    // Until the first fill the index is -1, which OnPress refuses.
    index = nodeNumber;
    if (engine::UITexture* icon = Icon()) {
        // A refilled row may still be loading its former volume's icon, which could otherwise
        // arrive late and replace the new one.
        IconLoadCancel();
        iconLoadInfo = UiUtility::Item().Icon(this, icon, ItemData(item->Id(), 0));
    }
    if (engine::UILabel* name = NameLabel()) {
        // The effect value holds the book's id; lround takes the nearest whole number, so 3.9999
        // would give book 4 where a plain cast gives 3.
        const MasterBook* book = Master::GetBookRecord(static_cast<uint32_t>(std::lround(item->EffectValue())));
        const AbstractPanel* owner = Panel();
        // The bracketed guide label is for the bookshelf alone. In another panel, or when no book
        // record is found, the item's own name is shown.
        if (owner && owner->TypeName() == "BookListPanel" && book && book->BookType() == BookData::BookType::Guide) {
            name->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::Brackets1),
                                                {SystemTextExt::Text(SystemText::Guide)}));
        } else {
            name->SetText(item->Name().value_or(""));
        }
    }
    if (engine::UILabel* detail = DetailLabel()) {
        detail->SetText(item->Description().value_or(""));
    }
}

void BookListCell::OnPress()
{
    if (!isEnableButtons() || index < 0) {
        return;
    }
    if (auto* guides = dynamic_cast<GuideListPanel*>(Panel())) {
        playSE("se_node");
        guides->SelectVolume(index);
        return;
    }
    if (auto* books = dynamic_cast<BookListPanel*>(Panel())) {
        playSE("se_node");
        books->SelectVolume(index);
    }
}

} // namespace kingdom
