// BookDetailsPanel: opening, turning chapters, cutting a chapter at its image tags and placing its text blocks and pictures.
#include "ui/screens/items_shops/items/BookDetailsPanel.h"

#include <optional>
#include <vector>

#include "core/media/AssetBundleManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/WidgetUtility.h"
#include "platform/codec/Regex.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "world/BookData.h"

namespace kingdom {

// Shows one chapter as a column of numbered text blocks and pictures. Initialize measures and
// hides the two templates, then changeChapter selects the chapter in the shared book state and has
// tag rebuild the column. The text is cut by splitTag: text blocks are cloned at once, while
// pictures are requested and cloned in imageLoaded when they arrive. The numbers serve as object
// names, so a late picture still finds its place, and tagGeneration keeps pictures of an earlier
// chapter out. The next and previous buttons go back through changeChapter.
void BookDetailsPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ChapterLabel", chapterLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "NextButton", nextButtonPath);
    engine::Fields::Read(fields, "PrevButton", prevButtonPath);
    engine::Fields::Read(fields, "table", tablePath);
    engine::Fields::Read(fields, "texture", texturePath);
}

bool BookDetailsPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The table is built once and shared by all panels, so its handlers take the panel as an
    // argument. Names it doesn't handle go on to the base class.
    static const engine::MessageTable<BookDetailsPanel> table{
        {"NextButtonClick", [](BookDetailsPanel& p, const std::any&) { p.NextButtonClick(); }},
        {"PrevButtonClick", [](BookDetailsPanel& p, const std::any&) { p.PrevButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::GameObject* BookDetailsPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

namespace {

template <class T>
T* bookDetailsPart(engine::GameObject* o)
{
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

engine::UILabel* BookDetailsPanel::ChapterLabel() const { return bookDetailsPart<engine::UILabel>(child(chapterLabelPath)); }
engine::UILabel* BookDetailsPanel::MessageLabel() const { return bookDetailsPart<engine::UILabel>(child(messageLabelPath)); }
engine::UIButton* BookDetailsPanel::NextButton() const { return bookDetailsPart<engine::UIButton>(child(nextButtonPath)); }
engine::UIButton* BookDetailsPanel::PrevButton() const { return bookDetailsPart<engine::UIButton>(child(prevButtonPath)); }
engine::UITable* BookDetailsPanel::Table() const { return bookDetailsPart<engine::UITable>(child(tablePath)); }
engine::UITexture* BookDetailsPanel::Texture() const { return bookDetailsPart<engine::UITexture>(child(texturePath)); }

// No book and no chapter list both count as 0, which also keeps the next button off.
int32_t BookDetailsPanel::chapterCount() const
{
    const std::optional<std::vector<std::string>> chapters = bookData ? bookData->CurrentChapterList() : std::nullopt;
    return chapters ? static_cast<int32_t>(chapters->size()) : 0;
}

void BookDetailsPanel::Initialize(::kingdom::BookData& book, const ItemData& itemData, int32_t chapter)
{
    // Only the address is kept: the panel doesn't own the book, which must outlive it.
    bookData = &book;
    engine::UILabel* message = MessageLabel();
    engine::UITexture* picture = Texture();
    if (!message || !Table() || !picture) {
        Close();
        return;
    }
    // The template's width becomes the column's width for text and pictures alike. It has to be
    // read before changeChapter, since createText and imageLoaded both use it.
    messageWidth = message->Width();
    // The templates are only cloned from, never shown themselves; each clone is switched on
    // separately.
    message->GetGameObject().SetActive(false);
    picture->GetGameObject().SetActive(false);
    if (auto* drawer = GetGameObject().GetComponent<ItemInfoDrawer>()) {
        drawer->Initialize(itemData);
    }
    addCommonParts(itemData.Name(), true, true);
    initialize();
    changeChapter(chapter);
}

// Moves to a chapter without checking its range: the button handlers do that before calling. An
// index outside the list shows an empty title.
void BookDetailsPanel::changeChapter(int32_t chapter)
{
    index = chapter;
    if (!bookData) {
        return;
    }
    // The selection comes first, because CurrentMessage below reads the text of the chapter
    // selected in the book.
    bookData->SelectCurrentChapter(index);
    if (engine::UILabel* label = ChapterLabel()) {
        const std::optional<std::vector<std::string>> chapters = bookData->CurrentChapterList();
        const bool inside = chapters && index >= 0 && static_cast<size_t>(index) < chapters->size();
        label->SetText(inside ? (*chapters)[static_cast<size_t>(index)] : std::string());
    }
    // A chapter without a message still passes through tag with an empty text, so the previous
    // chapter's blocks are cleared.
    tag(bookData->CurrentMessage().value_or(""));
    // With 3 chapters, index 0 enables only next, index 1 both and index 2 only previous.
    WidgetUtility::ButtonSetEnabled(NextButton(), index + 1 < chapterCount());
    WidgetUtility::ButtonSetEnabled(PrevButton(), index - 1 >= 0);
    refleshScrollView();
}

void BookDetailsPanel::tag(const std::string& inputText)
{
    if (engine::UITable* table = Table()) {
        SceneObjectExtensions::DisableAndDestroyChildSceneObjects(&table->GetGameObject(), true);
    }
    pictureRequests.clear();
    // Raised before the text is cut, since createImage copies the new value into its load
    // callbacks. Answers to loads from the earlier chapter then no longer match.
    ++tagGeneration;
    // IgnoreCase accepts <IMG SRC=...> as well, and Singleline lets a tag run across a line break.
    const engine::Regex regex(pattern, engine::Regex::Options::IgnoreCase | engine::Regex::Options::Singleline);
    splitTag(inputText, 0, regex.Match(inputText), 0);
}

// Walks the matches, giving even numbers to text and odd ones to pictures. "A<img src="x">B" gives
// text 0 "A", picture 1 "x" and text 2 "B". An empty stretch between two tags creates no block but
// still uses up its number, so the order holds.
void BookDetailsPanel::splitTag(const std::string& inputText, size_t from, engine::RegexMatch m, int32_t num)
{
    // The bound is tested on the text's number only. The last round runs with num 50 and asks for
    // picture 51; num is then 52 and the rest of the text is dropped.
    while (num <= maxBlockNumber) {
        if (!m.Success()) {
            // No further tag: what is left after the last one becomes the final block. A tag at
            // the very end leaves an empty string, which createText skips.
            createText(from < inputText.size() ? inputText.substr(from) : std::string(), num);
            return;
        }
        createText(m.Index() > from ? inputText.substr(from, m.Index() - from) : std::string(), num);
        createImage(m.Group("text").value_or(""), num + 1);
        // The next text starts right behind the whole tag, not behind its src value, so other
        // attributes never show up as text.
        from = m.Index() + m.Length();
        m = m.NextMatch();
        num += 2;
    }
}

void BookDetailsPanel::layout()
{
    if (engine::UITable* table = Table()) {
        table->Reposition();
    }
    resetScrollViewPosition();
}

void BookDetailsPanel::createText(const std::string& text, int32_t num)
{
    engine::UILabel* templateLabel = MessageLabel();
    if (!templateLabel || text.empty()) {
        return;
    }
    engine::GameObject* block = engine::SceneLoader::Clone(templateLabel->GetGameObject(),
                                                           templateLabel->GetGameObject().Parent());
    auto* label = block ? block->GetComponent<engine::UILabel>() : nullptr;
    if (!label) {
        return;
    }
    // The number as name is what the table sorts by.
    SceneObjectExtensions::Initialize(block, std::to_string(num));
    block->SetActive(true);
    label->SetText(GetKinsokuText(label, text).value_or(""));
    label->SetWidth(messageWidth);
    layout();
}

void BookDetailsPanel::createImage(const std::string& path, int32_t num)
{
    if (path.empty()) {
        return;
    }
    // Recorded before the load starts, so the list also holds pictures that arrive late or not at
    // all.
    pictureRequests.emplace_back(num, path);
    const engine::Ref<BookDetailsPanel> self(this);
    // Copied now, because the member may have moved on by the time the picture arrives.
    const uint32_t generation = tagGeneration;
    UiUtility::LoadAsset(
        path, AssetBundleManager::FileType::EtcTexture,
        [self, num, generation](const std::shared_ptr<engine::Object>& asset) {
            BookDetailsPanel* p = self.Get();
            // A picture of a chapter no longer shown would land in the new chapter's column.
            if (p && asset && p->tagGeneration == generation) {
                p->imageLoaded(engine::AssetBundleAsset::TextureOf(asset), num);
            }
        },
        this);
}

void BookDetailsPanel::imageLoaded(const std::shared_ptr<engine::Texture2D>& loaded, int32_t num)
{
    engine::UITexture* templatePicture = Texture();
    if (!templatePicture || !loaded) {
        return;
    }
    // Cloned only now that the picture is here, so no empty frame stands in the column while it
    // loads.
    engine::GameObject* picture = engine::SceneLoader::Clone(templatePicture->GetGameObject(),
                                                             templatePicture->GetGameObject().Parent());
    auto* texture = picture ? picture->GetComponent<engine::UITexture>() : nullptr;
    if (!texture) {
        return;
    }
    SceneObjectExtensions::Initialize(picture, std::to_string(num));
    picture->SetActive(true);
    texture->SetEnabled(true);
    texture->SetMainTexture(loaded);
    const int32_t width = loaded->Width();
    const int32_t height = loaded->Height();
    // The checks for zero also keep the division below from dividing by zero. Pictures no wider
    // than the column keep their size.
    if (width > 0 && height > 0 && width > messageWidth) {
        // Keeps the proportions, rounding down: 1200 x 600 in a column of 600 gives 600 * 600 /
        // 1200 = 300. The product is taken in 64 bits because height times width can exceed 32.
        const auto scaled = static_cast<int32_t>(static_cast<int64_t>(height) * messageWidth / width);
        texture->SetDimensions(messageWidth, scaled);
    } else {
        texture->SetDimensions(width, height);
    }
    texture->SetAlpha(1.0f);
    // Each arriving picture lays the column out again, which also resets the scroll position.
    layout();
}

void BookDetailsPanel::NextButtonClick()
{
    // The bound is checked here too, so a direct call at the last chapter changes nothing and
    // plays no sound.
    if (index + 1 < chapterCount()) {
        changeChapter(index + 1);
        playSE("se_switch");
    }
}

void BookDetailsPanel::PrevButtonClick()
{
    if (index - 1 >= 0) {
        changeChapter(index - 1);
        playSE("se_switch");
    }
}

engine::GameObject* AbstractRoot::AddBookDetailsPanel(::kingdom::BookData& bookData, const ItemData& itemData, int32_t index)
{
    return AddPlainPanel<BookDetailsPanel>("BookDetailsPanel", bookData, itemData, index);
}

} // namespace kingdom
