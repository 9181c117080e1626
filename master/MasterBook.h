// MasterBook: one book of the library or another book kind, with its numbered chapters merged from several download rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "master/MasterJson.h"
#include "world/BookData.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

class MasterBook {
public:
    static constexpr std::string_view SerialTypeName = "MasterBook";

    class Chapter {
    public:
        Chapter() = default;
        Chapter(uint32_t chapId, std::string title, std::string message)
            : chapId(chapId), title(std::move(title)), message(std::move(message))
        {
        }
        uint32_t ChapterId() const { return chapId; }
        const std::string& Title() const { return title; }
        const std::string& Message() const { return message; }
        bool operator==(const Chapter&) const = default;

    private:
        friend class MasterBook;
        uint32_t chapId = 0;
        std::string title;
        std::string message;
    };

    MasterBook() = default;
    // "book_id", "type", "title" and "date" are required. A row with both "chapter_title" and
    // "chapter_message" carries that one chapter and then needs "chapter_id". nullopt when the row
    // is unreadable.
    static std::optional<MasterBook> FromJson(const engine::JsonValue& row);
    // Only a Book-type book keeps its chapters in the cache; they come back numbered 1 .. n.
    static MasterBook FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t BookId() const { return bookId; }
    BookData::BookType BookType() const { return bookType; }
    const std::string& Title() const { return title; }
    // The chapters in ascending chapter id; null when the book has no chapter list.
    const std::vector<Chapter>* ListChapter() const { return chapters ? &*chapters : nullptr; }
    const std::string& Date() const { return date; }

    // Merges the chapters of a later row of this book: a chapter of a known id replaces that
    // chapter, or deletes it when its title or message is empty; a new id is added as it is. A
    // later row without chapters leaves the book with none. Type, title and date stay.
    void UpdateBook(const MasterBook& add);
    // Orders the chapters by ascending id (ties keep their order).
    void SortChapter();

private:
    static const MasterRowReader<MasterBook>& reader();
    static const MasterRowReader<Chapter>& chapterReader();
    bool hasChapters() const { return chapters && !chapters->empty(); }

    uint32_t bookId = 0;
    BookData::BookType bookType = BookData::BookType::Unknown;
    std::string title;
    std::optional<std::vector<Chapter>> chapters;
    std::string date;
};

} // namespace kingdom
