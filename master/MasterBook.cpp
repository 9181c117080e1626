// MasterBook: the book row's download and cache forms and the merge of its chapters.
#include "master/MasterBook.h"

#include <algorithm>

#include "master/MasterRowReader.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom {

namespace {

constexpr std::string_view keyMaxChapter = "max_chapter";
constexpr std::string_view keyChapterTitle = "chapter_title";
constexpr std::string_view keyChapterMessage = "chapter_message";

// Chapter keys in the cache carry their position: "chapter_title" with 2 gives "chapter_title2".
std::string Numbered(std::string_view key, int32_t n)
{
    return std::string(key) + std::to_string(n);
}

} // namespace

const MasterRowReader<MasterBook>& MasterBook::reader()
{
    using R = MasterRowReader<MasterBook>;
    // The chapters are absent from this list because their number varies; FromJson, FromCache and
    // GetObjectData handle them separately.
    static const R table{
        R::Field<&MasterBook::bookId>("book_id", R::Required),
        R::Field<&MasterBook::bookType>("type", R::Required),
        R::Field<&MasterBook::title>("title", R::Required),
        R::Field<&MasterBook::date>("date", R::Required),
    };
    return table;
}

const MasterRowReader<MasterBook::Chapter>& MasterBook::chapterReader()
{
    using R = MasterRowReader<Chapter>;
    static const R table{
        R::Field<&Chapter::chapId>("chapter_id", R::Required),
        R::Field<&Chapter::title>(keyChapterTitle, R::Required),
        R::Field<&Chapter::message>(keyChapterMessage, R::Required),
    };
    return table;
}

std::optional<MasterBook> MasterBook::FromJson(const engine::JsonValue& row)
{
    MasterBook book;
    if (!reader().ReadJson(row, book)) {
        return std::nullopt;
    }
    // The keys' presence decides, not their content: a chapter with an empty message still becomes
    // a chapter, which UpdateBook needs to see as a deletion.
    if (engine::Json::Find(row, keyChapterTitle) && engine::Json::Find(row, keyChapterMessage)) {
        Chapter chapter;
        if (!chapterReader().ReadJson(row, chapter)) {
            return std::nullopt;
        }
        // Makes a list of exactly one chapter.
        book.chapters.emplace(1, std::move(chapter));
    }
    return book;
}

MasterBook MasterBook::FromCache(const engine::SerialInfo& entry)
{
    MasterBook book;
    reader().ReadCache(entry, book);
    // Other kinds return with a null chapter list, matching what GetObjectData writes for them.
    if (book.bookType != BookData::BookType::Book) {
        return book;
    }
    int32_t count = 0;
    if (const engine::SerialValue* max = entry.Find(keyMaxChapter)) {
        count = max->ToInt32().value_or(0);
    }
    // The list is created even when the count is 0, so a cached Book has an empty list and not a
    // null one.
    book.chapters.emplace();
    for (int32_t n = 1; n <= count; ++n) {
        Chapter chapter;
        // The cache holds no chapter ids, so the position becomes the id: chapters saved as 1, 3,
        // 4 come back as 1, 2, 3, and later merges match on those numbers.
        chapter.chapId = static_cast<uint32_t>(n);
        if (const engine::SerialValue* v = entry.Find(Numbered(keyChapterTitle, n))) {
            chapter.title = v->ToString().value_or(std::string());
        }
        if (const engine::SerialValue* v = entry.Find(Numbered(keyChapterMessage, n))) {
            chapter.message = v->ToString().value_or(std::string());
        }
        book.chapters->push_back(std::move(chapter));
    }
    return book;
}

engine::SerialObject MasterBook::GetObjectData() const
{
    engine::SerialObject entry = reader().WriteCache(*this, SerialTypeName);
    // The chapters go between the title and the date.
    engine::SerialValue dateValue = entry.members.at("date");
    // Members keep their insertion order, so the date is taken out here and put back last, behind
    // the chapters.
    entry.members.erase("date");
    if (bookType == BookData::BookType::Book) {
        const int32_t count = chapters ? static_cast<int32_t>(chapters->size()) : 0;
        entry.members.insert_or_assign(std::string(keyMaxChapter), engine::SerialValue(count));
        for (int32_t n = 1; n <= count; ++n) {
            // Keys count from 1 while the list counts from 0.
            const Chapter& chapter = (*chapters)[static_cast<size_t>(n - 1)];
            entry.members.insert_or_assign(Numbered(keyChapterTitle, n), engine::SerialValue(chapter.title));
            entry.members.insert_or_assign(Numbered(keyChapterMessage, n), engine::SerialValue(chapter.message));
        }
    }
    entry.members.insert_or_assign("date", std::move(dateValue));
    return entry;
}

void MasterBook::UpdateBook(const MasterBook& add)
{
    // A null list and an empty one count alike as having no chapters.
    if (hasChapters()) {
        if (!add.hasChapters()) {
            chapters.reset();
        } else {
            for (const Chapter& c : *add.chapters) {
                // The old chapter is erased first, and the number removed tells a known id from a
                // new one. For a known chapter 2, an empty message leaves it erased; for a new
                // chapter 5, an empty title is no obstacle and it is added.
                const size_t removed =
                    std::erase_if(*chapters, [&](const Chapter& own) { return own.chapId == c.chapId; });
                if (removed == 0 || (!c.title.empty() && !c.message.empty())) {
                    chapters->push_back(c);
                }
            }
        }
    } else if (add.hasChapters()) {
        // With nothing to merge into, the whole list is copied, including chapters with empty
        // texts.
        chapters = add.chapters;
    }
    // Merged chapters were appended at the end, so the ascending order must be restored here.
    SortChapter();
}

void MasterBook::SortChapter()
{
    if (chapters && chapters->size() >= 2) {
        std::stable_sort(chapters->begin(), chapters->end(),
                         [](const Chapter& a, const Chapter& b) { return a.chapId < b.chapId; });
    }
}

} // namespace kingdom
