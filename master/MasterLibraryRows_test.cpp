// Tests of the download and cache forms of the guide, book, history, event, notice, distribution, fusion, gem, premium and gacha rows.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"

namespace kingdom::master_library_rows_test {
namespace {

// One row type: a full JSON row, its required keys, a text one past the width of each number key,
// and the cache entry's keys in order.
struct RowForm {
    // Holds only the pointer. Forms() passes string literals, which live as long as the program,
    // so copying a RowForm is fine.
    const char* name;
    // Each value here is JSON text, numbers included, because the row readers take text only. The
    // first test relies on that when it swaps each value in turn for a real number and expects the
    // row to fail.
    engine::JsonValue full;
    // Keys whose removal must stop the row from building. An empty list only skips that check; it
    // does not claim that the row type can do without its keys.
    std::vector<std::string> required;
    // Pairs of a key and a number text that no longer fits its column. The same keys are also
    // tried with "12x", so list number columns only.
    std::vector<std::pair<std::string, std::string>> overflow;
    // Compared as a whole list, so order and count matter. The names can differ from the JSON
    // ones: the gem row reads android_id but caches it as item_id, and the gacha row moves
    // gacha_id from first to last.
    std::vector<std::string> cacheKeys;
    // The row's cache entry built from a JSON row; nullopt when the row does not build.
    std::function<std::optional<engine::SerialObject>(const engine::JsonValue&)> fromJson;
    // The entry read back and written again.
    std::function<engine::SerialObject(const engine::SerialObject&)> roundTrip;
};

// Turns a literal into a JSON value. Text that does not parse is reported with its content, and
// the caller still gets an empty object, so the remaining forms are built too. The check is an
// EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
engine::JsonValue Parsed(const char* text)
{
    std::optional<engine::JsonValue> json = engine::Json::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    return json.value_or(engine::JsonValue::object());
}

// Hides the row type behind two lambdas, so rows of unrelated types can share one vector and one
// loop. Row has to offer static FromJson and FromCache and a GetObjectData that writes the cache
// entry.
template <class Row>
RowForm Form(const char* name, const char* full, std::vector<std::string> required,
             std::vector<std::pair<std::string, std::string>> overflow, std::vector<std::string> cacheKeys)
{
    return RowForm{name,
                   Parsed(full),
                   std::move(required),
                   std::move(overflow),
                   std::move(cacheKeys),
                   [](const engine::JsonValue& json) -> std::optional<engine::SerialObject> {
                       std::optional<Row> row = Row::FromJson(json);
                       // The explicit std::optional gives both branches of the conditional a
                       // common type; an entry and a bare nullopt have none.
                       return row ? std::optional(row->GetObjectData()) : std::nullopt;
                   },
                   [](const engine::SerialObject& entry) {
                       // Reading and writing again happen in one expression, so the temporary
                       // SerialInfo lives until the new entry is complete.
                       return Row::FromCache(engine::SerialInfo(entry)).GetObjectData();
                   }};
}

// One more than 4294967295, the largest unsigned 32-bit value. A reader that wrapped would turn it
// into 0 and let the row build, which the test would notice.
const char* const U32 = "4294967296";
const char* const U16 = "65536";
const char* const U8 = "256";
// One more than 2147483647, for the signed columns. It would still fit an unsigned 32-bit number,
// so it also shows up a signed column that is read as unsigned.
const char* const I32 = "2147483648";

// Builds the whole table anew on each call. A row type with a new column needs it in the full JSON
// and the cache keys, and in the required and overflow lists where they apply.
std::vector<RowForm> Forms()
{
    // Two entries show cache forms that depend on the data. History appears twice: with year and
    // day the entry has no mission key, and with a mission it has no year or day. The book row's
    // chapter_id of 1 is not cached under its own name; the entry has max_chapter and a title and
    // message key ending in 1.
    return {
        Form<MasterGuide>("guide",
                          R"({"id":"1","next_id":"2","character":"Wiala","message":"m","image":"i","date":"2024-01-01 00:00:00"})",
                          {}, {{"id", U32}, {"next_id", U32}}, {"id", "next_id", "character", "message", "image", "date"}),
        Form<MasterGuideBook>("guidebook",
                              R"({"id":"1","guide_id":"2","volume_id":"3","title":"t","finished_quest_id":"4","finished_achievement":"Talk","date":"2024-01-01 00:00:00"})",
                              {}, {{"id", U32}, {"guide_id", U32}, {"volume_id", U32}, {"finished_quest_id", U32}},
                              {"id", "guide_id", "volume_id", "title", "finished_quest_id", "finished_achievement", "date"}),
        Form<MasterBook>("book",
                         R"({"book_id":"4","type":"Book","title":"t","chapter_id":"1","chapter_title":"c","chapter_message":"m","date":"2024-01-01 00:00:00"})",
                         {"book_id", "type", "title", "date", "chapter_id"}, {{"book_id", U32}, {"chapter_id", U32}},
                         {"book_id", "type", "title", "max_chapter", "chapter_title1", "chapter_message1", "date"}),
        Form<MasterHistory>("history",
                            R"({"id":"1","category":"Fixed","year":"192","day":"3","msg":"m","date":"2024-01-01 00:00:00"})",
                            {}, {{"id", U32}, {"year", U16}, {"day", U16}},
                            {"id", "category", "msg", "date", "year", "day"}),
        Form<MasterHistory>("history mission",
                            R"({"id":"1","category":"Discover","mission":"212","msg":"{0}","date":"2024-01-01 00:00:00"})", {},
                            {{"mission", U32}}, {"id", "category", "msg", "date", "mission"}),
        Form<MasterLimitedEvent>(
            "limited event",
            R"({"event_id":"1","name":"n","type":"Dungeon","description":"d","beg_date":"2024-01-01 00:00:00","period_date":"2024-01-01 00:00:00","end_date":"2024-01-01 00:00:00","url":"u","banner":"b","date":"2024-01-01 00:00:00","url2":"u2","banner2":"b2","description2":"d2","end_date2":"2024-01-01 00:00:00"})",
            {"event_id", "name", "type", "description", "beg_date", "period_date", "end_date", "url", "banner", "date"},
            {{"event_id", U32}},
            {"event_id", "name", "type", "description", "beg_date", "period_date", "end_date", "url", "banner", "date",
             "url2", "banner2", "description2", "end_date2"}),
        Form<MasterLocalNotice>("notice",
                                R"({"notice_id":"1","msg":"m","beg_date":"2024-01-01 00:00:00","end_date":"2024-01-01 00:00:00","view_date":"2024-01-01 00:00:00","url":"u","banner":"b","guide_id":"10","date":"2024-01-01 00:00:00","category":"Shop2"})",
                                {}, {{"notice_id", U32}, {"guide_id", U32}},
                                {"notice_id", "msg", "beg_date", "end_date", "view_date", "url", "banner", "guide_id", "date",
                                 "category"}),
        Form<MasterDistribution>("distribution",
                                 R"({"id":"1","category_id":"2","article_type":"Weapon","article_id":"101","num":"1","date":"2024-01-01 00:00:00"})",
                                 {"id", "category_id", "article_type", "article_id", "num", "date"},
                                 {{"id", U32}, {"category_id", U32}, {"article_id", U32}, {"num", U16}},
                                 {"id", "category_id", "article_type", "article_id", "num", "date"}),
        Form<MasterItemFusion>(
            "item fusion",
            R"({"id":"1","finished_item_id":"2","material_item_id_1":"3","material_num_1":"4","material_item_id_2":"5","material_num_2":"6","tab":"7","place":"Loom","rank":"A","country_level":"-8","finished_quest_id":"9","season":"Winter","fatigue":"10","date":"2024-01-01 00:00:00"})",
            {},
            {{"id", U32}, {"finished_item_id", U32}, {"material_item_id_1", U32}, {"material_num_1", U16},
             {"material_item_id_2", U32}, {"material_num_2", U16}, {"tab", U8}, {"country_level", I32},
             {"finished_quest_id", U32}, {"fatigue", U8}},
            {"id", "finished_item_id", "material_item_id_1", "material_num_1", "material_item_id_2", "material_num_2",
             "tab", "place", "rank", "country_level", "finished_quest_id", "season", "fatigue", "date"}),
        Form<MasterGem>("gem",
                        R"({"id":"1","android_id":"p","price":"1.99","gem":"120","name":"n","description":"d","ver":"3","date":"2024-01-01 00:00:00"})",
                        {"id", "android_id", "price", "gem", "name", "description", "ver", "date"},
                        {{"id", U32}, {"gem", I32}, {"ver", I32}},
                        {"id", "item_id", "price", "gem", "name", "description", "ver", "date"}),
        Form<MasterPremium>("premium",
                            R"({"premium_id":"1","ticket_id":"4420","add_hour":"720","beg_active":"2024-01-01 00:00:00","end_active":"2024-01-01 00:00:00","date":"2024-01-01 00:00:00"})",
                            {}, {{"premium_id", U32}, {"ticket_id", U32}, {"add_hour", U32}},
                            {"premium_id", "ticket_id", "add_hour", "beg_active", "end_active", "date"}),
        Form<MasterGacha>("gacha",
                          R"({"gacha_id":"GachaTailor2","id":"1","item_id":"2","lottery_1_id":"3","lottery_2_id":"4","lottery_3_id":"5","beg_date":"2024-01-01 00:00:00","end_date":"2024-01-01 00:00:00","banner":"b","url":"u","sort":"-6","date":"2024-01-01 00:00:00"})",
                          {},
                          {{"id", U32}, {"item_id", U32}, {"lottery_1_id", U32}, {"lottery_2_id", U32},
                           {"lottery_3_id", U32}, {"sort", I32}},
                          {"id", "item_id", "lottery_1_id", "lottery_2_id", "lottery_3_id", "beg_date", "end_date", "banner",
                           "url", "sort", "date", "gacha_id"}),
    };
}

// Starts from a row known to build and spoils one thing at a time, so each expected failure has a
// single cause.
TEST(MasterLibraryRows, JsonFormsFailOnMissingRequiredKeysOverflowAndNonStrings)
{
    for (const RowForm& form : Forms()) {
        SCOPED_TRACE(form.name);
        // Without this baseline the failures expected below would prove nothing, since a row that
        // never builds passes them all.
        ASSERT_TRUE(form.fromJson(form.full).has_value());
        for (const std::string& key : form.required) {
            engine::JsonValue row = form.full;
            // Works on a fresh copy, so the key removed in the previous round is back.
            row.erase(key);
            EXPECT_FALSE(form.fromJson(row).has_value()) << "without " << key;
        }
        for (const auto& [key, text] : form.overflow) {
            engine::JsonValue row = form.full;
            row[key] = text;
            EXPECT_FALSE(form.fromJson(row).has_value()) << key << " = " << text;
            // Replaces the overflowing text in the same copy. Leading digits are not enough: "12x"
            // must fail the row instead of being read as 12.
            row[key] = "12x";
            EXPECT_FALSE(form.fromJson(row).has_value()) << key << " = 12x";
        }
        for (const auto& [key, value] : form.full.items()) {
            engine::JsonValue row = form.full;
            // The value 1 is in range for the number columns, so it is the JSON type that fails
            // the row. Text columns go through the same loop and must refuse it as well.
            row[key] = 1;
            EXPECT_FALSE(form.fromJson(row).has_value()) << key << " as a number";
        }
        // A root that is not an object has to give nullopt too.
        EXPECT_FALSE(form.fromJson(engine::JsonValue::array()).has_value());
    }
}

// Checks the entry's layout first and then that reading it back loses nothing.
TEST(MasterLibraryRows, CacheFormsKeepTheirKeyOrderAndReadBackEqual)
{
    for (const RowForm& form : Forms()) {
        SCOPED_TRACE(form.name);
        const std::optional<engine::SerialObject> entry = form.fromJson(form.full);
        // The loop below dereferences the entry, so a row that did not build has to end the test
        // here.
        ASSERT_TRUE(entry);
        std::vector<std::string> keys;
        for (const auto& [key, value] : entry->members) {
            keys.push_back(key);
            EXPECT_FALSE(value.IsNull()) << key; // every value of the full row survives
        }
        // Vector equality covers order, missing keys and extra keys in one check.
        EXPECT_EQ(keys, form.cacheKeys);
        // Compares values as well as keys, so a column that is written but not read back makes the
        // two entries differ.
        EXPECT_EQ(form.roundTrip(*entry).members, entry->members);
    }
}

} // namespace
} // namespace kingdom::master_library_rows_test
