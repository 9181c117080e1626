// BookListPanel: opening, the volume rows, a volume's screen by its book's type, closing and the opener.
#include "ui/screens/items_shops/items/BookListPanel.h"

#include <cmath>
#include <memory>

#include "core/resources/SystemTextExt.h"
#include "master/MasterItemFusion.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/BookListCell.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/BookData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows the book items as rows and opens the screen that fits the chosen book's type. Initialize
// pauses the world, connects the grid and the close button, and then has createCellList collect
// the volumes and give the grid their count. The grid calls back for each row to be filled, and a
// pressed cell returns its index to SelectVolume, so list must keep the order in which the rows
// were filled. The chosen book is kept in the shared BookData, and Close ends the pause.
void BookListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindow", microWindowPath);
    engine::Fields::Read(fields, "closeButton", closeButtonPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
}

engine::GameObject* BookListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* BookListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

engine::UILabel* BookListPanel::MicroWindow() const
{
    engine::GameObject* o = child(microWindowPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

FooterButton* BookListPanel::CloseFooter() const
{
    engine::GameObject* o = child(closeButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

BookData& BookListPanel::bookData() { return WorldData::BookData(); }

void BookListPanel::Initialize()
{
    // The pause is taken before the parts are checked, so it also holds for a panel left without
    // content, and Close is what ends it.
    pause.Hold(WorldData::PauseMode::Etc);
    addCommonParts(SystemTextExt::Text(SystemText::TitleBookList), true, true);
    initialize();
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindow();
    FooterButton* closeButton = CloseFooter();
    engine::GameObject* scrollObject = child(scrollObjectPath);
    ScrollObject* scroll = scrollObject ? scrollObject->GetComponent<ScrollObject>() : nullptr;
    if (!grid || !micro || !closeButton || !scroll) {
        return;
    }
    micro->SetText(SystemTextExt::Text(SystemText::ListNoCell));
    ItemSelectList::BindGrid(*scroll, *grid, micro);
    const engine::Ref<BookListPanel> self(this);
    // The row callback is set before createCellList gives the grid its count, so the grid already
    // knows how to fill rows by then.
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        BookListPanel* p = self.Get();
        BookListCell* cell = row ? row->GetComponent<BookListCell>() : nullptr;
        if (!p || !cell) {
            return;
        }
        // The grid may ask for an index outside the list; such a row gets a null volume, which
        // hides its parts.
        const bool inside = index >= 0 && static_cast<size_t>(index) < p->list.size();
        // The panel has to be set first, because SetVolume asks it for its type name when it
        // labels a guide.
        cell->SetPanel(p);
        cell->SetVolume(index, inside ? p->list[static_cast<size_t>(index)] : nullptr);
    };
    createCellList();
    closeButton->SetButtonEvent(this, [self] {
        if (BookListPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
}

void BookListPanel::Start()
{
    playSE("se_winopen");
}

void BookListPanel::createCellList()
{
    list.clear();
    for (const std::shared_ptr<MasterItem>& item : Master::Item()) {
        // Only volume 0 of a book stands on the shelf: an item with the effect values 4 and 0 is
        // listed, one with 4 and 3 is left out.
        if (item && item->Type() == ItemType::Book && item->EffectValue2() == 0) {
            // The list borrows raw pointers from the item table's shared ones, so it is valid only
            // as long as those records live.
            list.push_back(item.get());
        }
    }
    if (LightweightGrid* grid = Grid()) {
        grid->Set(static_cast<int>(list.size()));
    }
}

void BookListPanel::SelectVolume(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return;
    }
    const MasterItem* item = list[static_cast<size_t>(index)];
    BookData& book = bookData();
    // The choice goes into the shared BookData before a screen opens, since the switch below reads
    // the type from there.
    book.SelectCurrentBookByID(static_cast<uint32_t>(std::lround(item->EffectValue())));
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    switch (book.CurrentType()) {
    case BookData::BookType::Dict:
        root->AddItemDictionaryPanel();
        break;
    case BookData::BookType::History:
        root->AddHistoryListPanel();
        break;
    case BookData::BookType::Recipe:
        // Opened from a book, the recipe list is read-only and is no table action.
        root->AddItemFusionListPanel(FusionPlace::Kitchen, true, false, nullptr);
        break;
    case BookData::BookType::Book:
        // The chapter list is also given the volume itself, as one piece of the item, besides the
        // book selected above.
        root->AddBookChapterListPanel(ItemData(item->Id(), 1));
        break;
    case BookData::BookType::Guide:
        root->AddGuideListPanel();
        break;
    // A book id without a known record ends here: the press changes the selection but opens
    // nothing.
    case BookData::BookType::Unknown:
        break;
    }
}

void BookListPanel::Close()
{
    // A second call must not release the pause or run the base's closing again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddBookListPanel() { return AddPlainPanel<BookListPanel>("BookListPanel"); }

} // namespace kingdom
