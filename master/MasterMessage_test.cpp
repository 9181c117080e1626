// Tests of the message rows: reading and conditions, the cache form, and the keyword index with its match.
#include "master/MasterMessage.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "talk/ConvertMessage.h"
#include "testing/GameFixture.h"

namespace kingdom::master_message_test {
namespace {

// Holds just the four required keys, so a test that adds nothing gets a row without conditions,
// motion or face. The tests set further keys on the returned object.
engine::JsonValue MessageJson(const char* id, const char* key, const char* msg)
{
    return {{"id", id}, {"key", key}, {"msg", msg}, {"date", "2024-01-01 00:00:00"}};
}

// For rows that are expected to be readable. A failure is reported together with the JSON, and a
// default row is returned so that the test can go on without touching an empty optional.
MasterMessage MessageRow(engine::JsonValue json)
{
    auto row = MasterMessage::FromJson(json);
    EXPECT_TRUE(row.has_value()) << json.dump();
    return row.value_or(MasterMessage());
}

// Each condition gets its own value other than None. Speaker and listener share one type, as do
// the two characters, so equal values would hide a mix-up between them.
TEST(MasterMessageRow, FieldsAndConditions)
{
    engine::JsonValue json = MessageJson("7", "greet", "Good morning");
    json["hour"] = "Morning";
    json["weather"] = "Rain";
    json["season"] = "Spring";
    json["speaker"] = "Elder";
    json["listener"] = "Child";
    json["character"] = "Gentle3";
    json["you_char"] = "Diligent0";
    json["motion"] = "wave";
    // The face is signed; a negative number must survive the reading.
    json["face"] = "-2";
    const MasterMessage row = MessageRow(json);
    EXPECT_EQ(row.Id(), 7u);
    EXPECT_EQ(row.Key(), "greet");
    EXPECT_EQ(row.Message(), "Good morning");
    EXPECT_EQ(row.Hour(), MsgHour::Morning);
    EXPECT_EQ(row.Weather(), MsgWeather::Rain);
    EXPECT_EQ(row.Season(), MsgSeason::Spring);
    EXPECT_EQ(row.Speaker(), MsgPerson::Elder);
    EXPECT_EQ(row.Listener(), MsgPerson::Child);
    EXPECT_EQ(row.Character(), MsgCharacter::Gentle3);
    EXPECT_EQ(row.YouCharacter(), MsgCharacter::Diligent0);
    EXPECT_EQ(row.MotionName(), std::optional<std::string>("wave"));
    EXPECT_EQ(row.FaceNumber(), -2);
    EXPECT_EQ(row.Date(), "2024-01-01 00:00:00");

    // The last members of the long lists.
    EXPECT_EQ(static_cast<int32_t>(MsgSeason::BothBD), 38);
    // Pinning the last value guards the whole list: a member inserted or dropped further up shifts
    // it, unless the value is written out.
    EXPECT_EQ(static_cast<int32_t>(MsgPerson::NewAdult), 82);
    EXPECT_EQ(static_cast<int32_t>(MsgCharacter::Diligent0), 14);
    EXPECT_EQ(static_cast<int32_t>(MsgWeather::CLV20), 11);
    EXPECT_EQ(static_cast<int32_t>(MsgHour::EveningAndNight), 7);
}

TEST(MasterMessageRow, EmptyConditionIsNoConditionAndNoEnumerationError)
{
    // The error flag is shared and stays set, so it is cleared first; otherwise an error left by
    // an earlier test would fail the check below.
    EnumUtility::ResetErrorForTests();
    engine::JsonValue json = MessageJson("1", "k", "m");
    json["hour"] = "";
    json["you_char"] = "";
    const MasterMessage row = MessageRow(json);
    EXPECT_EQ(row.Hour(), MsgHour::None);
    EXPECT_EQ(row.MotionName(), std::nullopt);
    EXPECT_EQ(row.FaceNumber(), 0);
    EXPECT_FALSE(EnumUtility::IsEnumError());

    // An unknown name accepts every talk but is reported.
    json["weather"] = "Sandstorm";
    EXPECT_EQ(MessageRow(json).Weather(), MsgWeather::None);
    EXPECT_TRUE(EnumUtility::IsEnumError());
    EnumUtility::ResetErrorForTests();
}

TEST(MasterMessageRow, UnreadableRowsFail)
{
    struct Case {
        const char* what;
        engine::JsonValue json;
    };
    // Each case copies this readable row and spoils one thing, so a refusal has one possible
    // cause.
    const engine::JsonValue good = MessageJson("3", "k", "m");
    std::vector<Case> cases;
    for (const char* key : {"id", "key", "msg", "date"}) {
        engine::JsonValue j = good;
        j.erase(key);
        cases.push_back({key, j});
    }
    engine::JsonValue badId = good;
    badId["id"] = "three";
    cases.push_back({"id text", badId});
    engine::JsonValue overflow = good;
    // One more than the largest uint32_t, 4294967295; it must be refused and not wrap to id 0.
    overflow["id"] = "4294967296";
    cases.push_back({"id overflow", overflow});
    engine::JsonValue badFace = good;
    badFace["face"] = "smile";
    cases.push_back({"face text", badFace});
    engine::JsonValue numberMsg = good;
    numberMsg["msg"] = 5;
    cases.push_back({"msg number", numberMsg});
    engine::JsonValue numberCondition = good;
    numberCondition["season"] = 2;
    cases.push_back({"condition number", numberCondition});
    // Calls FromJson directly, because MessageRow would itself report an unreadable row as a
    // failure.
    for (const Case& c : cases) {
        EXPECT_FALSE(MasterMessage::FromJson(c.json).has_value()) << c.what;
    }
    // An empty key is allowed.
    engine::JsonValue emptyKey = good;
    emptyKey["key"] = "";
    EXPECT_TRUE(MasterMessage::FromJson(emptyKey).has_value());
}

TEST(MasterMessageRow, GetStrJsonTreatsEmptyAsNone)
{
    // Covers the four outcomes: a text, an empty text, a value that is no string, and "d", which
    // is not there at all.
    const engine::JsonValue json{{"a", "x"}, {"b", ""}, {"c", 3}};
    EXPECT_EQ(MasterMessage::getStrJson("a", json), std::optional<std::string>("x"));
    EXPECT_EQ(MasterMessage::getStrJson("b", json), std::nullopt);
    EXPECT_EQ(MasterMessage::getStrJson("c", json), std::nullopt);
    EXPECT_EQ(MasterMessage::getStrJson("d", json), std::nullopt);
}

TEST(MasterMessageRow, CacheRoundTripAndOldCachesWithoutListenerCharacter)
{
    // A running game is needed because FromCache reports an outdated row to GameSystem, and the
    // test reads the resulting mark from its save data.
    testing::GameFixture game;
    game.RunFrames(1);
    engine::JsonValue json = MessageJson("9", "bye", "See you");
    json["speaker"] = "Lover";
    json["you_char"] = "Positive1";
    const MasterMessage row = MessageRow(json);
    engine::SerialObject entry = row.GetObjectData();
    EXPECT_EQ(entry.members.at("speaker"), engine::SerialValue("Lover"));
    // A missing motion is written as a null member and not left out; it reads back as nullopt
    // below.
    EXPECT_TRUE(entry.members.at("motion").IsNull());
    // The members keep the order in which they were inserted, so the cache starts with the id.
    EXPECT_EQ(entry.members.begin()->first, "id");
    const MasterMessage back = MasterMessage::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(back.Id(), 9u);
    EXPECT_EQ(back.Key(), "bye");
    EXPECT_EQ(back.Speaker(), MsgPerson::Lover);
    EXPECT_EQ(back.YouCharacter(), MsgCharacter::Positive1);
    EXPECT_EQ(back.MotionName(), std::nullopt);
    ASSERT_NE(GameSystem::Instance(), nullptr);
    // Has to be checked before the outdated entry is read: a complete row leaves the mark unset,
    // and only the next read sets it.
    EXPECT_FALSE(GameSystem::Instance()->SaveDataInfo()->IsNeedCacheClear());

    // Dropping this one key turns the entry into the older form; the other conditions must still
    // be read from it.
    entry.members.erase("you_char");
    const MasterMessage old = MasterMessage::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(old.YouCharacter(), MsgCharacter::None);
    EXPECT_EQ(old.Speaker(), MsgPerson::Lover);
    EXPECT_TRUE(GameSystem::Instance()->SaveDataInfo()->IsNeedCacheClear());
}

TEST(MasterMessageIndex, FirstFittingVariantInTableOrder)
{
    Master::Initialize();
    // Without speaker no row asking for a male speaker fits; the unconditioned row after it does.
    engine::JsonValue male = MessageJson("1", "greet", "Sir");
    male["speaker"] = "Male";
    Master::AddMessageRecord(MessageRow(male));
    Master::AddMessageRecord(MessageRow(MessageJson("2", "greet", "Hello")));
    Master::AddMessageRecord(MessageRow(MessageJson("3", "", "no keyword")));
    // A copy of the male row under its own keyword. It needs a new id as well, since a row with a
    // known id would replace row 1.
    engine::JsonValue onlyMale = male;
    onlyMale["id"] = "4";
    onlyMale["key"] = "sir";
    Master::AddMessageRecord(MessageRow(onlyMale));
    const ConvertMessage nobody(nullptr, nullptr);

    // Row 1 comes first in the table but asks for a male speaker, so the search passes over it and
    // takes row 2. This first search also builds the index, which the next line checks.
    EXPECT_EQ(Master::FindMatchMessage("greet", nobody)->Id(), 2u);
    EXPECT_TRUE(Master::IsMessageIndexBuilt());
    // Keywords are exact text.
    EXPECT_EQ(Master::FindMatchMessage("Greet", nobody), nullptr);
    // Row 3 has an empty keyword and is not indexed, so it can be reached by its id only.
    EXPECT_EQ(Master::FindMatchMessage("", nobody), nullptr);
    ASSERT_NE(Master::GetMessageRecord(3), nullptr);
    EXPECT_EQ(Master::GetMessageRecord(3)->Message(), "no keyword");
    // No fitting row.
    EXPECT_EQ(Master::FindMatchMessage("sir", nobody), nullptr);
    Master::Initialize();
}

TEST(MasterMessageIndex, AReplacedRowMovesBehindItsKeywordsOtherVariants)
{
    Master::Initialize();
    Master::AddMessageRecord(MessageRow(MessageJson("1", "hello", "first")));
    Master::AddMessageRecord(MessageRow(MessageJson("2", "hello", "second")));
    const ConvertMessage any(nullptr, nullptr);
    // Both variants fit, so the earlier row wins. The search builds the index that the replacement
    // below has to drop.
    EXPECT_EQ(Master::FindMatchMessage("hello", any)->Message(), "first");

    // The replacement takes the old row out and puts the new one at the end, so the order becomes
    // 2, 1 and "second" is now found first. The table still has two rows. The index is dropped and
    // not patched, and the next search builds it again.
    Master::AddMessageRecord(MessageRow(MessageJson("1", "hello", "first again")));
    EXPECT_FALSE(Master::IsMessageIndexBuilt());
    EXPECT_EQ(Master::FindMatchMessage("hello", any)->Message(), "second");
    EXPECT_EQ(Master::Message().size(), 2u);
    EXPECT_EQ(Master::GetMessageRecord(1)->Message(), "first again");

    // A replacement may also move a row to another keyword.
    Master::AddMessageRecord(MessageRow(MessageJson("2", "bye", "moved")));
    // With row 2 gone to "bye", row 1 is the only variant left for "hello".
    EXPECT_EQ(Master::FindMatchMessage("hello", any)->Message(), "first again");
    EXPECT_EQ(Master::FindMatchMessage("bye", any)->Message(), "moved");
    Master::Initialize();
}

TEST(MasterMessageIndex, ReloadFromTheCacheRebuildsTheIndex)
{
    testing::GameFixture game;
    game.RunFrames(1);
    Master::Initialize();
    Master::AddMessageRecord(MessageRow(MessageJson("5", "night", "Sleep well")));
    const ConvertMessage any(nullptr, nullptr);
    // Builds the index before the save, so the check after Initialize shows that it really was
    // dropped.
    ASSERT_NE(Master::FindMatchMessage("night", any), nullptr);
    ASSERT_TRUE(Master::SaveCash(Master::Type::Message));

    Master::Initialize();
    EXPECT_FALSE(Master::IsMessageIndexBuilt());
    // No row is added after Initialize. This one search has to load the table from the cache and
    // build the index before it can answer.
    const MasterMessage* row = Master::FindMatchMessage("night", any);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Id(), 5u);
    EXPECT_EQ(row->Message(), "Sleep well");
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_message_test
