// BookData: opening a book of the book table and stepping through its chapters.
#include "world/BookData.h"

#include <algorithm>

#include "master/Master.h"
#include "master/MasterBook.h"

namespace kingdom {

// Remembers which book is open and which chapter is shown. Selecting a book copies its table row
// and goes back to chapter 0; the other methods answer from that copy and give nullopt or Unknown
// when there is nothing to show.
BookData::BookData() = default;
BookData::~BookData() = default;

void BookData::SelectCurrentBookByID(uint32_t bId)
{
    const MasterBook* row = Master::GetBookRecord(bId);
    curBook = row ? std::make_shared<const MasterBook>(*row) : nullptr;
    // The chapter goes back to 0 even when no row was found, so an old index cannot carry over to
    // the next book.
    curChap = 0;
}

void BookData::SelectCurrentChapter(int32_t index)
{
    const std::vector<MasterBook::Chapter>* chapters = curBook ? curBook->ListChapter() : nullptr;
    // An empty list must leave here: the clamp's upper bound would be -1, below its lower bound.
    if (!chapters || chapters->empty()) {
        return;
    }
    // With three chapters, 7 becomes 2 and -1 becomes 0.
    curChap = std::clamp(index, 0, static_cast<int32_t>(chapters->size()) - 1);
}

BookData::BookType BookData::CurrentType() const
{
    return curBook ? curBook->BookType() : BookType::Unknown;
}

std::optional<std::vector<std::string>> BookData::CurrentChapterList() const
{
    const std::vector<MasterBook::Chapter>* chapters = curBook ? curBook->ListChapter() : nullptr;
    if (!chapters || chapters->empty()) {
        return std::nullopt;
    }
    std::vector<std::string> titles;
    titles.reserve(chapters->size());
    for (const MasterBook::Chapter& chapter : *chapters) {
        titles.push_back(chapter.Title());
    }
    return titles;
}

std::optional<std::string> BookData::CurrentMessage() const
{
    const std::vector<MasterBook::Chapter>* chapters = curBook ? curBook->ListChapter() : nullptr;
    if (!chapters || curChap < 0 || static_cast<size_t>(curChap) >= chapters->size()) {
        return std::nullopt;
    }
    return (*chapters)[static_cast<size_t>(curChap)].Message();
}

} // namespace kingdom
