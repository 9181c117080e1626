// BookChapterListPanel: opening on a volume, its chapter rows, a chapter's choice and the opener.
#include "ui/screens/items_shops/items/BookChapterListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/BookChapterListCell.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/BookData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Lists the chapters of the book currently selected in the world's book state and opens one in the
// reader. Initialize shows the volume's item, binds the grid and ends in createList, which gives
// the grid its row count; the grid's callback then fills each row from list(). A row's tap comes
// back through SelectCell, which passes the same zero-based index to the details panel. Titles are
// not kept here: they are fetched from the book state each time, so every index is checked against
// the list of that moment.
void BookChapterListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "itemInfoDrawer", itemInfoDrawerPath);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "footerButton", footerButtonPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
}

engine::GameObject* BookChapterListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// Gives null both when the path is empty or finds nothing and when the object lacks the component;
// Initialize relies on this to detect a missing part.
ItemInfoDrawer* BookChapterListPanel::InfoDrawer() const
{
    engine::GameObject* o = child(itemInfoDrawerPath);
    return o ? o->GetComponent<ItemInfoDrawer>() : nullptr;
}

LightweightGrid* BookChapterListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

engine::UILabel* BookChapterListPanel::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

FooterButton* BookChapterListPanel::Footer() const
{
    engine::GameObject* o = child(footerButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

BookData& BookChapterListPanel::bookData() { return WorldData::BookData(); }

std::optional<std::vector<std::string>> BookChapterListPanel::list() { return bookData().CurrentChapterList(); }

void BookChapterListPanel::Initialize(const ItemData& volume)
{
    // The volume is kept because SelectCell needs it later to open the reader with the same item.
    itemData = volume;
    addCommonParts(SystemTextExt::Text(SystemText::TitleBookChapter), true, true);
    initialize();
    ItemInfoDrawer* drawer = InfoDrawer();
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    FooterButton* footer = Footer();
    engine::GameObject* scrollObject = child(scrollObjectPath);
    ScrollObject* scroll = scrollObject ? scrollObject->GetComponent<ScrollObject>() : nullptr;
    // All parts are looked up before the first one is filled, so the panel closes without a
    // half-filled list. The common parts have already been set up by then.
    if (!drawer || !grid || !micro || !footer || !scroll) {
        CloseButtonClick();
        return;
    }
    drawer->Initialize(itemData);
    micro->SetText(SystemTextExt::Text(SystemText::ItemListNoCell));
    // The label with the "no cell" text goes to BindGrid along with the scroll object and the
    // grid, so its text is set first.
    ItemSelectList::BindGrid(*scroll, *grid, micro);
    const engine::Ref<BookChapterListPanel> self(this);
    // The callback must be in place before createList sets the row count, or rows made by that
    // call would have nothing to fill them.
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        BookChapterListPanel* p = self.Get();
        BookChapterListCell* cell = row ? row->GetComponent<BookChapterListCell>() : nullptr;
        if (!p || !cell) {
            return;
        }
        const std::optional<std::vector<std::string>> titles = list();
        // The sign is tested before the cast, since a negative index cast to size_t would become a
        // huge number. With 3 titles, 0 to 2 are inside; index 3 or -1 gives an empty title, which
        // makes the cell hide its children.
        const bool inside = titles && index >= 0 && static_cast<size_t>(index) < titles->size();
        cell->Set(p, index, inside ? (*titles)[static_cast<size_t>(index)] : std::string(), false);
    };
    // The footer button closes the panel through the same handle, and does nothing once the panel
    // is gone.
    footer->SetButtonEvent(this, [self] {
        if (BookChapterListPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    createList();
}

void BookChapterListPanel::createList()
{
    if (LightweightGrid* grid = Grid()) {
        const std::optional<std::vector<std::string>> titles = list();
        // A book state without a chapter list counts as 0 rows.
        grid->Set(titles ? static_cast<int>(titles->size()) : 0, 0);
    }
}

void BookChapterListPanel::SelectCell(int32_t index)
{
    const std::optional<std::vector<std::string>> titles = list();
    // Checked again at the tap, because the list is read anew and may differ from the one the row
    // was filled from.
    if (!titles || index < 0 || static_cast<size_t>(index) >= titles->size()) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddBookDetailsPanel(bookData(), itemData, index);
    }
}

engine::GameObject* AbstractRoot::AddBookChapterListPanel(const ItemData& itemData)
{
    return AddPlainPanel<BookChapterListPanel>("BookChapterListPanel", itemData);
}

} // namespace kingdom
