// Tests of the book reader: cutting a chapter at its image tags, the bound on pictures, scaling a picture to the column, the column's order and turning chapters.
#include "ui/screens/items_shops/items/BookDetailsPanel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/media/AssetBundleManager.h"
#include "master/Master.h"
#include "master/MasterBook.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UITexture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "testing/UiUtilityTestAccess.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/BookData.h"
#include "world/registry/WorldData.h"

namespace kingdom::book_details_panel_test {
namespace {

// Opens the reader on a small made-up book and checks the column it builds. Each test adds chapter
// records under this id, opens the panel through the root and reads the table's children back as
// name and text pairs. Picture loads are captured in requests instead of being answered at once,
// so a test decides with Answer when, in which order and at what size each one arrives. The item
// row made in SetUp carries the same id as its effect value, which ties the volume to the book.
constexpr uint32_t bookId = 70;

// Adds one chapter of the shared book; calls may come in any chapter order. An empty message makes
// a chapter without text.
void AddChapter(int chapter, const std::string& title, const std::string& message)
{
    Master::AddBookRecord(testing::ReadRow<MasterBook>({{"book_id", std::to_string(bookId)},
                                                        {"type", "Book"},
                                                        {"title", "Tales"},
                                                        {"chapter_id", std::to_string(chapter)},
                                                        {"chapter_title", title},
                                                        {"chapter_message", message},
                                                        {"date", "2024-01-01 00:00:00"}}));
}

class BookDetailsPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18131);
        Master::Initialize();
        testing::AddBagItemRow(7701, {{"type", "Book"}, {"name", "Tales"}, {"effect_value", std::to_string(bookId)}});
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    BookDetailsPanel* Open(int index)
    {
        // The book has to be selected before the panel opens, since the reader takes its chapters
        // from the book state's current book.
        WorldData::BookData().SelectCurrentBookByID(bookId);
        engine::GameObject* o = root->AddBookDetailsPanel(WorldData::BookData(), ItemData(7701, 1), index);
        return o ? o->GetComponent<BookDetailsPanel>() : nullptr;
    }
    // The picture load of that name, asked for by the reader, answers with a texture of that size;
    // false when no such load waits.
    bool Answer(const std::string& name, int32_t width, int32_t height)
    {
        return UiUtilityTestAccess::Answer(requests, name, AssetBundleManager::FileType::EtcTexture,
                                           std::make_shared<engine::Texture2D>(width, height));
    }
    // The shown blocks and pictures in the column's order: name and, for a text block, its text.
    static std::vector<std::pair<std::string, std::string>> Column(BookDetailsPanel& panel)
    {
        std::vector<std::pair<std::string, std::string>> column;
        for (engine::GameObject* o : panel.Table()->GetChildList()) {
            // A child without a label is reported as "picture", so one list can check the order of
            // both kinds.
            const auto* label = o->GetComponent<engine::UILabel>();
            column.emplace_back(o->Name(), label ? label->Text() : std::string("picture"));
        }
        return column;
    }
    static std::pair<int32_t, int32_t> Size(BookDetailsPanel& panel, const std::string& name)
    {
        engine::GameObject* o = panel.Table()->GetGameObject().FindChild(name);
        const auto* picture = o ? o->GetComponent<engine::UITexture>() : nullptr;
        // (-1, -1) stands for no such child, or one without a texture, and can't be mistaken for a
        // real size.
        return picture ? std::make_pair(picture->Width(), picture->Height()) : std::make_pair(-1, -1);
    }

    std::vector<UiUtilityTestAccess::Request> requests;
    // Declared after requests because it is built with a reference to it: members are constructed
    // in order and destroyed in reverse, so the list exists for as long as the capture does.
    UiUtilityTestAccess::Scope capture{requests};
};

TEST_F(BookDetailsPanelTest, AChapterIsCutAtItsImageTagsWhateverTheirCase)
{
    // Covers a tag with a further attribute and one in capitals. The text ends on a tag, so no
    // block 4 follows.
    AddChapter(1, "One", "Before the pass.<img src=\"pass\" width=\"3\">After the pass.<IMG SRC=\"river\">");
    BookDetailsPanel* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ChapterLabel()->Text(), "One");
    // The gap at 1 is expected: the number is reserved for a picture that has not been answered
    // yet.
    EXPECT_EQ(Column(*panel), (std::vector<std::pair<std::string, std::string>>{{"0", "Before the pass."}, {"2", "After the pass."}}));
    EXPECT_EQ(panel->PictureRequests(), (std::vector<std::pair<int32_t, std::string>>{{1, "pass"}, {3, "river"}}));
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "the reader does not pause";

    // The pictures arrive later and take their places between the blocks, the wide one scaled down.
    ASSERT_TRUE(Answer("river", 300, 200));
    // Answered after "river" although it stands earlier in the text, so the order below can only
    // come from the numbers, not from the arrival.
    ASSERT_TRUE(Answer("pass", 1200, 600));
    EXPECT_EQ(Column(*panel), (std::vector<std::pair<std::string, std::string>>{
                                  {"0", "Before the pass."}, {"1", "picture"}, {"2", "After the pass."}, {"3", "picture"}}));
    // The sizes below depend on this width: 1200 x 600 is halved to 600 x 300, while 300 x 200
    // already fits.
    ASSERT_EQ(panel->MessageWidth(), 600);
    auto* wide = panel->Table()->GetGameObject().FindChild("1")->GetComponent<engine::UITexture>();
    auto* small = panel->Table()->GetGameObject().FindChild("3")->GetComponent<engine::UITexture>();
    EXPECT_EQ(std::make_pair(wide->Width(), wide->Height()), std::make_pair(600, 300));
    EXPECT_EQ(std::make_pair(small->Width(), small->Height()), std::make_pair(300, 200)) << "a narrow picture keeps its size";
    EXPECT_EQ(wide->Alpha(), 1.0f);
}

TEST_F(BookDetailsPanelTest, AChapterShowsAtMostTwentySixPicturesAndNoTextAfterTheLast)
{
    std::string text;
    // One picture more than the reader shows. Text t0 gets number 0 and p0 number 1, and in
    // general t(i) gets 2i and p(i) gets 2i + 1.
    for (int i = 0; i < 27; ++i) {
        text += "t" + std::to_string(i) + "<img src=\"p" + std::to_string(i) + "\">";
    }
    text += "tail";
    AddChapter(1, "Many", text);
    BookDetailsPanel* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->PictureRequests().size(), 26u);
    // p25 gets 2 * 25 + 1 = 51. The text t26 would be number 52, past the bound of 50, so p26 is
    // never asked for.
    EXPECT_EQ(panel->PictureRequests().back(), (std::pair<int32_t, std::string>{51, "p25"}));
    // Every load is answered, so the column below is complete and no gap can hide a wrong order.
    for (int i = 0; i < 26; ++i) {
        ASSERT_TRUE(Answer("p" + std::to_string(i), 10, 10));
    }
    const auto column = Column(*panel);
    // 26 text blocks and 26 pictures, numbered 0 to 51.
    ASSERT_EQ(column.size(), 52u);
    for (size_t i = 0; i < column.size(); ++i) {
        // Sorting the names as plain text would put "10" before "2"; this loop fails in that case.
        EXPECT_EQ(column[i].first, std::to_string(i)) << "the column follows the numbers, 10 after 9";
    }
    EXPECT_EQ(column.back().second, "picture") << "neither t26 nor the tail is shown";
}

// A picture that answers after the reader turned to the next chapter belongs to no shown chapter
// and is dropped; the new chapter's own picture still lands at its number, scaled to the column.
TEST_F(BookDetailsPanelTest, APictureOfAChapterNoLongerShownIsDropped)
{
    AddChapter(1, "One", "Before.<img src=\"pass\">");
    AddChapter(2, "Two", "Second.<img src=\"river\">");
    BookDetailsPanel* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    // Turned while "pass" is still waiting, so its answer comes in for a chapter that has been
    // left.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/BookDetailsPanel(Clone)/NextButton"));
    ASSERT_EQ(panel->Index(), 1);
    // Both chapters have their picture at number 1, so a late "pass" would take the very place
    // meant for "river".
    EXPECT_EQ(panel->PictureRequests(), (std::vector<std::pair<int32_t, std::string>>{{1, "river"}}));
    // True here means the old load was still waiting and did get its answer; it is the reader that
    // drops the picture.
    ASSERT_TRUE(Answer("pass", 300, 200));
    EXPECT_EQ(Column(*panel), (std::vector<std::pair<std::string, std::string>>{{"0", "Second."}}))
        << "the first chapter's picture stays out";
    ASSERT_TRUE(Answer("river", 1200, 600));
    EXPECT_EQ(Column(*panel), (std::vector<std::pair<std::string, std::string>>{{"0", "Second."}, {"1", "picture"}}));
    EXPECT_EQ(Size(*panel, "1"), std::make_pair(600, 300));
}

TEST_F(BookDetailsPanelTest, TheButtonsTurnChaptersUntilTheFirstOrTheLast)
{
    // Added out of order on purpose: the checks for "Two" at index 1 hold only if chapters are
    // sorted by their id.
    AddChapter(2, "Two", "Second.");
    AddChapter(1, "One", "First.");
    AddChapter(3, "Three", "");
    BookDetailsPanel* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->PrevButton()->IsEnabled());
    EXPECT_TRUE(panel->NextButton()->IsEnabled());
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/BookDetailsPanel(Clone)/NextButton"));
    EXPECT_EQ(panel->Index(), 1);
    // The reader moves the shared book state along with its own index.
    EXPECT_EQ(WorldData::BookData().CurrentChapter(), 1);
    EXPECT_EQ(panel->ChapterLabel()->Text(), "Two");
    EXPECT_EQ(Column(*panel), (std::vector<std::pair<std::string, std::string>>{{"0", "Second."}})) << "the first chapter's blocks are gone";
    // Called directly rather than tapped, which exercises the handler's own path to the last
    // chapter.
    panel->NextButtonClick();
    EXPECT_EQ(panel->Index(), 2);
    EXPECT_TRUE(Column(*panel).empty()) << "a chapter without text shows no block";
    EXPECT_FALSE(panel->NextButton()->IsEnabled());
    EXPECT_TRUE(panel->PrevButton()->IsEnabled());
    // The button is disabled by now, so only the handler's bound check keeps the index at 2.
    panel->NextButtonClick();
    EXPECT_EQ(panel->Index(), 2) << "no chapter after the last";
    // Going back from the empty chapter shows that the previous button works again after the end
    // was reached.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/BookDetailsPanel(Clone)/PrevButton"));
    EXPECT_EQ(panel->ChapterLabel()->Text(), "Two");
}

} // namespace
} // namespace kingdom::book_details_panel_test
