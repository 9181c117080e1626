// BookData: the book reader's state between the reading screens: the open book of the book table and the shown chapter.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"

namespace kingdom {

class MasterBook;

class BookData {
public:
    // What a book item opens: the item dictionary, the chronicle, the recipe list, a book with
    // chapters or the guides.
#define KINGDOM_BOOK_DATA_BOOK_TYPE(X) X(Unknown, 0) X(Dict, 1) X(History, 2) X(Recipe, 3) X(Book, 4) X(Guide, 5)
    KINGDOM_ENUM_IN_CLASS(BookType, int32_t, KINGDOM_BOOK_DATA_BOOK_TYPE)
#undef KINGDOM_BOOK_DATA_BOOK_TYPE

    // No book, chapter 0.
    BookData();
    ~BookData();

    // Opens the book of that id (none when no book has it) at chapter 0. The reader keeps its
    // own copy of the row, so a reloaded book table cannot pull it away.
    void SelectCurrentBookByID(uint32_t bId);
    // With an open book that has chapters: the index clamped to the chapters; nothing otherwise.
    void SelectCurrentChapter(int32_t index);

    // The open book's type; Unknown without a book.
    BookType CurrentType() const;
    // The titles of the open book's chapters; none without a book or chapters.
    std::optional<std::vector<std::string>> CurrentChapterList() const;
    // The text of the shown chapter; none without a book, chapters, or with the index outside them.
    std::optional<std::string> CurrentMessage() const;
    int32_t CurrentChapter() const { return curChap; }

private:
    std::shared_ptr<const MasterBook> curBook;
    int32_t curChap = 0;
};

} // namespace kingdom
