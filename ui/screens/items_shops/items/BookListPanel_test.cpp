// Tests of the bookshelf and a book's chapter list: which volumes stand on the shelf and how they are labelled, what each kind of book opens, the pause, and the numbered chapters that open the reader.
#include "ui/screens/items_shops/items/BookListPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterBook.h"
#include "master/MasterItem.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/HistoryListPanel.h"
#include "ui/screens/items_shops/items/BookChapterListCell.h"
#include "ui/screens/items_shops/items/BookChapterListPanel.h"
#include "ui/screens/items_shops/items/BookDetailsPanel.h"
#include "ui/screens/items_shops/items/BookListCell.h"
#include "ui/screens/items_shops/items/ItemDictionaryPanel.h"
#include "ui/screens/items_shops/items/ItemFusionListPanel.h"
#include "ui/screens/life_town/guides/GuideListPanel.h"
#include "world/BookData.h"
#include "world/registry/WorldData.h"

namespace kingdom::book_list_panel_test {
namespace {

// Builds a small shelf of books and volumes and drives it through the real panels, mostly by taps
// on object paths. SetUp fills the master tables with one book for each type, a book without
// chapters, and items that must stay off the shelf. The tests open the shelf, let some frames pass
// so that the rows are filled, and then read labels or look for the panels that a press has
// opened. Row numbers in the tests follow the order of the AddVolume calls in SetUp, so a new
// volume there can shift them.
constexpr const char* ListPath = "UI Root/BookListPanel(Clone)";
constexpr const char* ChaptersPath = "UI Root/BookChapterListPanel(Clone)";

// Adds one book row. A chapter above 0 also writes the chapter's number, title and text, so a book
// with several chapters takes several calls with the same id; chapter 0 leaves those columns out.
void AddBook(uint32_t id, const char* type, int chapter = 0, const std::string& title = "")
{
    engine::JsonValue row = {{"book_id", std::to_string(id)}, {"type", type}, {"title", "Book"}, {"date", "2024-01-01 00:00:00"}};
    if (chapter > 0) {
        row["chapter_id"] = std::to_string(chapter);
        row["chapter_title"] = title;
        row["chapter_message"] = "Text of " + title;
    }
    Master::AddBookRecord(testing::ReadRow<MasterBook>(row));
}

// Adds a bag item that stands for a volume: the first effect value names the book and the second
// the volume number, which must be 0 for the item to reach the shelf.
void AddVolume(uint32_t itemId, uint32_t book, int volume, const std::string& name)
{
    testing::AddBagItemRow(itemId, {{"type", "Book"},
                                    {"name", name},
                                    {"effect_value", std::to_string(book)},
                                    {"effect_value2", std::to_string(volume)},
                                    {"description", "About " + name}});
}

class BookListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18130);
        Master::Initialize();
        AddBook(1, "Dict");
        AddBook(2, "History");
        AddBook(3, "Recipe");
        // Chapter 2 is added before chapter 1 on purpose, so that the chapter test can tell an
        // order by number from the order of the rows.
        AddBook(4, "Book", 2, "Winter");
        AddBook(4, "Book", 1, "Settlers");
        AddBook(5, "Guide");
        AddBook(6, "Book");
        AddVolume(8104, 4, 0, "Founding");
        AddVolume(8101, 1, 0, "Dictionary");
        // This item shares book 4 with the founding volume but has volume number 3, so only the
        // second effect value keeps it off the shelf.
        AddVolume(8199, 4, 3, "Founding, guide volume 3");
        AddVolume(8102, 2, 0, "Chronicle");
        AddVolume(8103, 3, 0, "Recipes");
        AddVolume(8105, 5, 0, "Guide volume");
        AddVolume(8106, 6, 0, "Empty book");
        // No book row has the id 99, which makes this the volume whose type stays unknown.
        AddVolume(8107, 99, 0, "Lost book");
        // An item of another type, to show that the shelf filters by type as well.
        testing::AddBagItemRow(8200, {{"type", "Food"}, {"name", "Bread"}});
    }
    void TearDown() override
    {
        // The master tables are static and outlive the fixture, so they are initialized again
        // after the test's own rows.
        Master::Initialize();
        UiFixture::TearDown();
    }
    BookListPanel* Open()
    {
        engine::GameObject* o = root->AddBookListPanel();
        return o ? o->GetComponent<BookListPanel>() : nullptr;
    }
    // Gives the last panel of that type, or null when there is none, so tests can also use it to
    // check that a screen did not open.
    template <class T>
    T* Top() const
    {
        const std::vector<T*> panels = root->FindPanels<T>();
        return panels.empty() ? nullptr : panels.back();
    }
    // Builds the path of a part in a row, counted from 0: row 4 and "NameLabel" give the panel's
    // path followed by "/ScrollObject/Scroll/Grid/4/NameLabel".
    static std::string Row(const char* panel, int index, const char* part)
    {
        return std::string(panel) + "/ScrollObject/Scroll/Grid/" + std::to_string(index) + "/" + part;
    }
    static std::string LabelAt(const std::string& path)
    {
        engine::GameObject* o = engine::GameObject::Find(path);
        const auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
        // A missing object or label gives a text of its own, so it cannot be mistaken for a label
        // that is empty.
        return label ? label->Text() : "<none>";
    }
};

TEST_F(BookListPanelTest, TheShelfListsTheBookItemsOfVolumeZeroInTableOrderAndBracketsTheGuides)
{
    BookListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(WorldData::IsPauseWorld());
    Frames(2);
    std::vector<uint32_t> ids;
    for (const MasterItem* item : list->List()) {
        ids.push_back(item->Id());
    }
    // 8104 comes before 8101 because it was added first; sorting by id would fail here.
    EXPECT_EQ(ids, (std::vector<uint32_t>{8104, 8101, 8102, 8103, 8105, 8106, 8107})) << "no volume 3, no bread";
    EXPECT_EQ(LabelAt(Row(ListPath, 0, "NameLabel")), "Founding");
    EXPECT_EQ(LabelAt(Row(ListPath, 0, "DetailLabel")), "About Founding");
    // Row 4 is item 8105, whose own name is "Guide volume"; the shelf shows the bracketed word
    // instead.
    EXPECT_EQ(LabelAt(Row(ListPath, 4, "NameLabel")), "[Guide]");
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(ListPath) + "/Footer/CloseButton"));
    EXPECT_TRUE(list->IsClosed());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(BookListPanelTest, EachKindOfBookOpensItsOwnScreen)
{
    struct Case {
        int row;
        const char* opens;
        BookData::BookType type;
    };
    // The rows point into the shelf order: row 1 is the dictionary, row 0 the founding book and
    // row 6 the lost book. The lost book follows the guide, so its check also shows that the
    // former type is not kept.
    for (const Case& c : {Case{1, "ItemDictionaryPanel", BookData::BookType::Dict},
                          Case{2, "HistoryListPanel", BookData::BookType::History},
                          Case{3, "ItemFusionListPanel", BookData::BookType::Recipe},
                          Case{0, "BookChapterListPanel", BookData::BookType::Book},
                          Case{4, "GuideListPanel", BookData::BookType::Guide},
                          Case{6, "", BookData::BookType::Unknown}}) {
        BookListPanel* list = Open();
        ASSERT_NE(list, nullptr);
        Frames(2);
        // Counted after the shelf is open, so a press that opens one screen must give exactly one
        // more.
        const size_t before = root->FindPanels<AbstractPanel>().size();
        ASSERT_TRUE(testing::UiHelper::Tap(Row(ListPath, c.row, "Button"))) << c.opens;
        EXPECT_EQ(WorldData::BookData().CurrentType(), c.type) << c.opens;
        const std::vector<AbstractPanel*> panels = root->FindPanels<AbstractPanel>();
        if (*c.opens == 0) {
            EXPECT_EQ(panels.size(), before) << "an unknown book opens nothing";
        } else {
            ASSERT_EQ(panels.size(), before + 1) << c.opens;
            EXPECT_EQ(panels.back()->TypeName(), c.opens);
        }
        // For the other kinds of book Top gives null, so these checks run only in the recipe case.
        if (auto* recipes = Top<ItemFusionListPanel>()) {
            EXPECT_TRUE(recipes->IsReadOnly());
            EXPECT_FALSE(recipes->IsTableAction());
        }
        if (auto* chapters = Top<BookChapterListPanel>()) {
            EXPECT_EQ(chapters->Volume().Id(), 8104u);
            EXPECT_EQ(chapters->Volume().Count(), 1);
        }
        for (AbstractPanel* p : root->FindPanels<AbstractPanel>()) {
            // The area's main panel stays open; the shelf and the opened screen are closed so that
            // the next case starts from a fresh shelf.
            if (p->TypeName() != "AreaMainPanel") {
                p->Close();
            }
        }
        Frames(1);
    }
    // Each case opened a shelf with its own pause, so one hold left behind would show here.
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(BookListPanelTest, ChaptersAreNumberedFromOneAndOpenTheReader)
{
    BookListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    Frames(2);
    // Row 0 is the founding volume, whose book 4 has the two chapters.
    list->SelectVolume(0);
    BookChapterListPanel* chapters = Top<BookChapterListPanel>();
    ASSERT_NE(chapters, nullptr);
    Frames(2);
    EXPECT_EQ(LabelAt(std::string(ChaptersPath) + "/ItemInfo/NameLabel"), "Founding");
    EXPECT_EQ(LabelAt(Row(ChaptersPath, 0, "IndexLabel")), "1");
    EXPECT_EQ(LabelAt(Row(ChaptersPath, 0, "ChapterLabel")), "Settlers");
    EXPECT_EQ(LabelAt(Row(ChaptersPath, 1, "IndexLabel")), "2");
    EXPECT_EQ(LabelAt(Row(ChaptersPath, 1, "ChapterLabel")), "Winter");
    EXPECT_FALSE(chapters->MicroWindowLabel()->GetGameObject().ActiveSelf());
    // Cells count from 0, so 2 would be a third chapter and must be refused.
    chapters->SelectCell(2);
    EXPECT_EQ(Top<BookDetailsPanel>(), nullptr) << "no third chapter";
    ASSERT_TRUE(testing::UiHelper::Tap(Row(ChaptersPath, 1, "Button")));
    BookDetailsPanel* reader = Top<BookDetailsPanel>();
    ASSERT_NE(reader, nullptr);
    // The reader's index counts from 0 while the row's label counts from 1: the row labelled "2"
    // opens index 1.
    EXPECT_EQ(reader->Index(), 1);
    EXPECT_EQ(reader->ChapterLabel()->Text(), "Winter");
}

TEST_F(BookListPanelTest, ABookWithoutChaptersShowsTheEmptyListText)
{
    BookListPanel* list = Open();
    ASSERT_NE(list, nullptr);
    Frames(2);
    // The chapter panel is opened directly here, so the book must first be selected by hand, as
    // SelectVolume does on a press.
    WorldData::BookData().SelectCurrentBookByID(6);
    engine::GameObject* o = root->AddBookChapterListPanel(ItemData(8106, 1));
    BookChapterListPanel* chapters = o ? o->GetComponent<BookChapterListPanel>() : nullptr;
    ASSERT_NE(chapters, nullptr);
    Frames(2);
    EXPECT_EQ(chapters->MicroWindowLabel()->Text(), SystemTextExt::Text(SystemText::ItemListNoCell));
    EXPECT_TRUE(chapters->MicroWindowLabel()->GetGameObject().ActiveSelf());
    // Book 6 has a row but no chapter, so the grid has no rows and the text takes their place.
    EXPECT_EQ(chapters->Grid()->Max(), 0);
}

} // namespace
} // namespace kingdom::book_list_panel_test
