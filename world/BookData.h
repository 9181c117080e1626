// BookData: the book reader's state; so far the kinds of books, which the book table names.
#pragma once

#include <cstdint>

#include "core/util/EnumTable.h"

namespace kingdom {

class BookData {
public:
    // What a book item opens: the item dictionary, the chronicle, the recipe list, a book with
    // chapters or the guides.
#define KINGDOM_BOOK_DATA_BOOK_TYPE(X) X(Unknown, 0) X(Dict, 1) X(History, 2) X(Recipe, 3) X(Book, 4) X(Guide, 5)
    KINGDOM_ENUM_IN_CLASS(BookType, int32_t, KINGDOM_BOOK_DATA_BOOK_TYPE)
#undef KINGDOM_BOOK_DATA_BOOK_TYPE
};

} // namespace kingdom
