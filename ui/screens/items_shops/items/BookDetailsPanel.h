// BookDetailsPanel: the reader: one chapter of the open book as a column of text blocks and pictures cut at its image tags, with the next and previous chapter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/ItemData.h"
#include "ui/framework/lists/AbstractListPanel.h"

namespace engine {
class RegexMatch;
class Texture2D;
class UIButton;
class UILabel;
class UITable;
class UITexture;
} // namespace engine

namespace kingdom {

class BookData;

// Fields: those of AbstractListPanel and "ChapterLabel", "MessageLabel", "NextButton", "PrevButton",
// "table", "texture" (paths from the panel); the panel's object carries the ItemInfoDrawer of the
// volume. Text blocks and pictures are named by their place in the chapter, which the table sorts
// by. The world is not paused.
class BookDetailsPanel : public AbstractListPanel {
public:
    // Blocks and pictures are numbered while the number is at most this, so a chapter shows at
    // most 26 pictures.
    static constexpr int32_t maxBlockNumber = 50;

    std::string_view TypeName() const override { return "BookDetailsPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // A missing text template, table or picture template closes the panel.
    void Initialize(BookData& bookData, const ItemData& itemData, int32_t index);
    void changeChapter(int32_t index);
    // Replaces the column by the blocks and pictures of the text.
    void tag(const std::string& inputText);
    void splitTag(const std::string& inputText, size_t index, engine::RegexMatch m, int32_t num);
    void createText(const std::string& text, int32_t num);
    void createImage(const std::string& path, int32_t num);
    // A loaded picture placed as block num, scaled down to the column's width.
    void imageLoaded(const std::shared_ptr<engine::Texture2D>& loaded, int32_t num);

    void NextButtonClick();
    void PrevButtonClick();

    ::kingdom::BookData* BookData() const { return bookData; }
    int32_t Index() const { return index; }
    int32_t MessageWidth() const { return messageWidth; }
    const std::string& Pattern() const { return pattern; }
    // The pictures the shown chapter asked for, by number and name, in the chapter's order.
    const std::vector<std::pair<int32_t, std::string>>& PictureRequests() const { return pictureRequests; }
    engine::UILabel* ChapterLabel() const;
    engine::UILabel* MessageLabel() const;
    engine::UIButton* NextButton() const;
    engine::UIButton* PrevButton() const;
    engine::UITable* Table() const;
    engine::UITexture* Texture() const;

private:
    engine::GameObject* child(const std::string& path) const;
    int32_t chapterCount() const;
    void layout();

    std::string chapterLabelPath, messageLabelPath, nextButtonPath, prevButtonPath, tablePath, texturePath;
    ::kingdom::BookData* bookData = nullptr;
    int32_t index = 0;
    int32_t messageWidth = 0;
    std::string pattern = "<img src=\"(?<text>.*?)\".*?>";
    std::vector<std::pair<int32_t, std::string>> pictureRequests;
    // Raised by each chapter's layout; a picture asked for by an earlier one is dropped.
    uint32_t tagGeneration = 0;
};

} // namespace kingdom
