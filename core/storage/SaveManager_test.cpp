// Tests of the record writer and reader: byte layout of every value, limits, and sticky errors.
#include "core/storage/SaveManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "people/citizen/HumanData.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::save_manager_test {

namespace {

using Bytes = std::vector<uint8_t>;
using Access = SaveManagerTestAccess;

// Runs a write callback against an in-memory writer and returns the bytes it produced. Most tests
// here pair it with Access::OpenRead, which opens a reader on given bytes, so no file is involved.
// The bytes are taken before Reset, which clears the static state for the next use. The callback
// only writes; it must not open or close the record itself.
Bytes WriteBytes(const std::function<void()>& write)
{
    Access::OpenWrite();
    write();
    Bytes bytes = Access::Written();
    SaveManager::Reset();
    return bytes;
}

// Joins the parts in order, so that an expected layout can be put together from header bytes and
// text.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// Each char becomes one unsigned byte, so '\xFF' turns into 255 even where char is signed.
Bytes TextBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

class SaveManagerTest : public ::testing::Test {
protected:
    // The open record and the error flag are static, so without this a test that stops early would
    // hand them to the next one.
    void TearDown() override { SaveManager::Reset(); }
};

// One value: how it is written, the exact bytes, and what reading those bytes gives back.
struct LayoutCase {
    const char* name;
    std::function<void()> write;
    Bytes bytes;
    // Runs on a reader opened on the expected bytes above, not on what was written, so a mistake
    // shared by writer and reader cannot cancel out.
    std::function<void()> checkRead;
};

TEST_F(SaveManagerTest, EveryValueHasItsExactBytesAndReadsBack)
{
    using DictOpt = std::optional<SaveManager::DictUintInt>;
    using IdList = std::optional<std::vector<std::optional<ManID>>>;
    // The table fixes the layout. Numbers go lowest byte first: 300 is 1 * 256 + 44, stored as 44,
    // 1, and -300 is 0xFED4, stored as 0xD4, 0xFE. Texts, lists and dictionaries start with a
    // presence byte, arrays do not, and element counts take two bytes.
    const std::vector<LayoutCase> cases = {
        {"text abc", [] { SaveManager::Write("abc"); }, {1, 3, 97, 98, 99},
         [] { EXPECT_EQ(SaveManager::ReadString(), "abc"); }},
        {"null text", [] { SaveManager::Write(static_cast<const char*>(nullptr)); }, {0},
         [] { EXPECT_EQ(SaveManager::ReadString(), ""); }},
        {"empty text", [] { SaveManager::Write(std::string()); }, {0},
         [] { EXPECT_EQ(SaveManager::ReadString(), ""); }},
        {"int 1", [] { SaveManager::Write(int32_t{1}); }, {1, 0, 0, 0},
         [] { EXPECT_EQ(SaveManager::ReadInt(), 1); }},
        {"int -2", [] { SaveManager::Write(int32_t{-2}); }, {254, 255, 255, 255},
         [] { EXPECT_EQ(SaveManager::ReadInt(), -2); }},
        {"uint max", [] { SaveManager::Write(uint32_t{0xFFFFFFFF}); }, {255, 255, 255, 255},
         [] { EXPECT_EQ(SaveManager::ReadUInt(), 0xFFFFFFFFu); }},
        {"ushort 300", [] { SaveManager::Write(uint16_t{300}); }, {44, 1},
         [] { EXPECT_EQ(SaveManager::ReadUShort(), 300); }},
        {"short -300", [] { SaveManager::Write(int16_t{-300}); }, {0xD4, 0xFE},
         [] { EXPECT_EQ(SaveManager::ReadShort(), -300); }},
        {"true", [] { SaveManager::Write(true); }, {1}, [] { EXPECT_TRUE(SaveManager::ReadBool()); }},
        {"false", [] { SaveManager::Write(false); }, {0}, [] { EXPECT_FALSE(SaveManager::ReadBool()); }},
        {"sbyte -1", [] { SaveManager::Write(int8_t{-1}); }, {255},
         [] { EXPECT_EQ(SaveManager::ReadSByte(), -1); }},
        {"long -2", [] { SaveManager::Write(int64_t{-2}); }, {254, 255, 255, 255, 255, 255, 255, 255},
         [] { EXPECT_EQ(SaveManager::ReadLong(), -2); }},
        {"ulong", [] { SaveManager::Write(uint64_t{0x0102030405060708}); }, {8, 7, 6, 5, 4, 3, 2, 1},
         [] { EXPECT_EQ(SaveManager::ReadULong(), 0x0102030405060708u); }},
        {"float 1.5", [] { SaveManager::Write(1.5f); }, {0, 0, 0xC0, 0x3F},
         [] { EXPECT_EQ(SaveManager::ReadFloat(), 1.5f); }},
        {"double -0.5", [] { SaveManager::Write(-0.5); }, {0, 0, 0, 0, 0, 0, 0xE0, 0xBF},
         [] { EXPECT_EQ(SaveManager::ReadDouble(), -0.5); }},
        {"ManID absent", [] { SaveManager::Write(std::optional<ManID>()); }, {0},
         [] { EXPECT_FALSE(SaveManager::ReadManID().has_value()); }},
        {"ManID 5", [] { SaveManager::Write(ManID(5)); }, {1, 5, 0, 0, 0},
         [] { EXPECT_EQ(SaveManager::ReadManID(), ManID(5)); }},
        {"ManID of nobody", [] { SaveManager::Write(ManID(0)); }, {1, 0, 0, 0, 0},
         [] { EXPECT_FALSE(SaveManager::ReadManID().has_value()); }},
        {"item stack", [] { SaveManager::Write(ItemData(700, -3)); }, {0xBC, 2, 0, 0, 0xFD, 255, 255, 255},
         [] { EXPECT_EQ(SaveManager::ReadItemData(), ItemData(700, -3)); }},
        {"empty dictionary", [] { SaveManager::Write(DictOpt(SaveManager::DictUintInt{})); }, {1, 0, 0},
         [] {
             auto dict = SaveManager::ReadDictUintInt();
             // The presence byte 1 is what keeps this apart from the null dictionary in the next
             // case. A fatal ASSERT in here leaves only the lambda, so the loop below still goes
             // on with the other cases.
             ASSERT_TRUE(dict.has_value());
             EXPECT_TRUE(dict->empty());
         }},
        {"null dictionary", [] { SaveManager::Write(DictOpt()); }, {0},
         [] { EXPECT_FALSE(SaveManager::ReadDictUintInt().has_value()); }},
        {"dictionary in insertion order",
         [] { SaveManager::Write(DictOpt(SaveManager::DictUintInt{{9, -1}, {2, 3}})); },
         {1, 2, 0, 9, 0, 0, 0, 255, 255, 255, 255, 2, 0, 0, 0, 3, 0, 0, 0},
         [] {
             auto dict = SaveManager::ReadDictUintInt();
             ASSERT_TRUE(dict.has_value());
             ASSERT_EQ(dict->size(), 2u);
             // 9 comes first although 2 is smaller, so the dictionary keeps the order of insertion
             // and does not sort.
             EXPECT_EQ(dict->begin()->first, 9u);
             EXPECT_EQ(dict->at(9), -1);
             EXPECT_EQ(dict->at(2), 3);
         }},
        {"null uint array", [] { SaveManager::Write(std::vector<uint32_t>()); }, {0, 0},
         [] { EXPECT_TRUE(SaveManager::ReadArrayUInt().empty()); }},
        {"int array", [] { SaveManager::Write(std::vector<int32_t>{-1, 2}); }, {2, 0, 255, 255, 255, 255, 2, 0, 0, 0},
         [] { EXPECT_EQ(SaveManager::ReadArrayInt(), (std::vector<int32_t>{-1, 2})); }},
        {"list of ManID with an absent entry",
         [] { SaveManager::Write(IdList(std::vector<std::optional<ManID>>{ManID(7), std::nullopt})); },
         {1, 2, 0, 1, 7, 0, 0, 0, 0},
         [] {
             auto list = SaveManager::ReadListManID();
             ASSERT_TRUE(list.has_value());
             ASSERT_EQ(list->size(), 2u);
             EXPECT_EQ((*list)[0], ManID(7));
             // Inside the list an absent entry is a single 0, while the present one takes five
             // bytes, so entries differ in size.
             EXPECT_FALSE((*list)[1].has_value());
         }},
        {"null list of ManID", [] { SaveManager::Write(IdList()); }, {0},
         [] { EXPECT_FALSE(SaveManager::ReadListManID().has_value()); }},
        {"list of uint", [] { SaveManager::Write(std::optional(std::vector<uint32_t>{5, 0})); },
         {1, 2, 0, 5, 0, 0, 0, 0, 0, 0, 0},
         [] { EXPECT_EQ(SaveManager::ReadListUInt(), (std::vector<uint32_t>{5, 0})); }},
        {"empty list of uint", [] { SaveManager::Write(std::optional(std::vector<uint32_t>{})); }, {1, 0, 0},
         [] { EXPECT_EQ(SaveManager::ReadListUInt(), std::vector<uint32_t>{}); }},
        {"list of ushort", [] { SaveManager::Write(std::optional(std::vector<uint16_t>{300})); }, {1, 1, 0, 44, 1},
         [] { EXPECT_EQ(SaveManager::ReadListUShort(), (std::vector<uint16_t>{300})); }},
        {"list of texts with an empty one",
         [] { SaveManager::Write(std::optional(std::vector<std::string>{"a", ""})); }, {1, 2, 0, 1, 1, 97, 0},
         [] { EXPECT_EQ(SaveManager::ReadListString(), (std::vector<std::string>{"a", ""})); }},
        {"list of citizens with a null entry",
         [] {
             using Citizens = std::vector<std::shared_ptr<HumanData>>;
             // This citizen is not registered with the world. The writer needs nothing but its id,
             // 5, and stores the null entry as id 0.
             SaveManager::Write(std::optional(Citizens{std::make_shared<HumanData>(5), nullptr}));
         },
         {1, 2, 0, 5, 0, 0, 0, 0, 0, 0, 0},
         [] {
             // Neither id is a citizen of the (empty) world: both entries are null, the length stays.
             auto list = SaveManager::ReadListHumanData();
             ASSERT_TRUE(list.has_value());
             ASSERT_EQ(list->size(), 2u);
             EXPECT_EQ((*list)[0], nullptr);
             EXPECT_EQ((*list)[1], nullptr);
         }},
        {"null list of citizens", [] { SaveManager::Write(std::optional<std::vector<std::shared_ptr<HumanData>>>()); },
         {0}, [] { EXPECT_FALSE(SaveManager::ReadListHumanData().has_value()); }},
        {"date and time", [] { SaveManager::Write(DateTime(2019, 12, 24, 9, 5, 7)); },
         Concat({{1, 19}, TextBytes("2019-12-24 09:05:07")}),
         [] { EXPECT_EQ(SaveManager::ReadDateTime(), DateTime(2019, 12, 24, 9, 5, 7)); }},
        {"citizen ids read as ids", [] { SaveManager::Write(std::optional(std::vector<uint32_t>{5, 0})); },
         {1, 2, 0, 5, 0, 0, 0, 0, 0, 0, 0},
         [] { EXPECT_EQ(SaveManager::ReadListHumanData2(), (std::vector<uint32_t>{5, 0})); }},
        {"raw bytes", [] { SaveManager::Write(std::span<const uint8_t>(Bytes{9, 8})); }, {9, 8},
         [] { EXPECT_EQ(SaveManager::ReadByteArray(2), (Bytes{9, 8})); }},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole byte string is compared, so an extra or missing byte fails as well as a wrong
        // one.
        EXPECT_EQ(WriteBytes(c.write), c.bytes);
        Access::OpenRead(c.bytes);
        c.checkRead();
        // Absent and empty values pass through here too: none of them may count as an error.
        EXPECT_FALSE(SaveManager::IsError());
        EXPECT_TRUE(SaveManager::Dispose());
    }
}

TEST_F(SaveManagerTest, WritesReportWhetherBytesWereAdded)
{
    Access::OpenWrite();
    EXPECT_FALSE(SaveManager::Write(std::span<const uint8_t>())) << "empty raw bytes add nothing";
    EXPECT_FALSE(SaveManager::IsError()) << "and are no error";
    EXPECT_FALSE(SaveManager::Write(std::optional<std::vector<std::string>>()))
        << "a null list reports false after its 0";
    EXPECT_TRUE(SaveManager::Write(std::optional<std::vector<uint32_t>>()))
        << "except the list of uint, which reports the byte's write";
    // One 0 for each of the two null lists, and nothing for the empty raw bytes.
    EXPECT_EQ(Access::Written(), (Bytes{0, 0}));

    // Reset closes the writer. After that a write is refused and a read gives its default.
    SaveManager::Reset();
    EXPECT_FALSE(SaveManager::Write(int32_t{1})) << "nothing is open";
    EXPECT_EQ(SaveManager::ReadInt(), 0);
}

TEST_F(SaveManagerTest, TextOf255BytesKeepsItsLengthByte)
{
    const std::string text(255, 'x');
    Bytes bytes = WriteBytes([&] { SaveManager::Write(text); });
    // 257 bytes in total: the presence byte, the length 255 and the text, with nothing cut.
    EXPECT_EQ(bytes, Concat({{1, 255}, TextBytes(text)}));
    Access::OpenRead(bytes);
    EXPECT_EQ(SaveManager::ReadString(), text);
    EXPECT_TRUE(SaveManager::Dispose());
}

TEST_F(SaveManagerTest, LongTextIsCutAtACharacterBoundary)
{
    const std::string eAcute = "\xC3\xA9";        // 2 bytes
    const std::string hiragana = "\xE3\x81\x82";  // 3 bytes
    const std::string emoji = "\xF0\x9F\x98\x80"; // 4 bytes, two UTF-16 units

    std::string twoByte;
    // 127 characters of two bytes make 254, leaving one free byte below the limit of 255. A 3-byte
    // character does not fit there, so the cut falls back to 254.
    for (int i = 0; i < 127; ++i) {
        twoByte += eAcute;
    }
    std::string fourByte;
    // 63 characters of four bytes make 252. One more would end at byte 256, so the stored text
    // stays at 252 and three possible bytes are left unused.
    for (int i = 0; i < 63; ++i) {
        fourByte += emoji;
    }
    struct Case {
        const char* name;
        std::string text;
        std::string stored;
    };
    // In each case the stored text is the longest run of whole characters that fits in 255 bytes.
    const std::vector<Case> cases = {
        {"256 ASCII bytes (the length would wrap to 0)", std::string(256, 'a'), std::string(255, 'a')},
        {"300 ASCII bytes", std::string(300, 'b'), std::string(255, 'b')},
        {"a 3-byte character across byte 255", twoByte + hiragana + "zz", twoByte},
        {"a 4-byte character across byte 255", fourByte + emoji, fourByte},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cutting a text is not a failure: the write still reports true.
        Bytes bytes = WriteBytes([&] { EXPECT_TRUE(SaveManager::Write(c.text)); });
        // The two header bytes are indexed next, so the test must stop here if they are missing.
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes[0], 1);
        EXPECT_EQ(bytes[1], c.stored.size());
        EXPECT_EQ(Bytes(bytes.begin() + 2, bytes.end()), TextBytes(c.stored));
        Access::OpenRead(bytes);
        EXPECT_EQ(SaveManager::ReadString(), c.stored);
        EXPECT_TRUE(SaveManager::Dispose());
    }
}

TEST_F(SaveManagerTest, MalformedUtf8IsStoredAndReadAsReplacementCharacters)
{
    Bytes bytes = WriteBytes([] { SaveManager::Write(std::string("a\xFF")); });
    // The single bad byte becomes the three bytes of U+FFFD, so the length byte is 4 and not 2: it
    // counts what is stored.
    EXPECT_EQ(bytes, (Bytes{1, 4, 'a', 0xEF, 0xBF, 0xBD}));

    Access::OpenRead({1, 2, 'b', 0x80});
    // The reader replaces bad bytes as well. The stored length 2 covers the raw bytes, and the
    // returned string is longer, four bytes.
    EXPECT_EQ(SaveManager::ReadString(), "b\xEF\xBF\xBD");
    EXPECT_TRUE(SaveManager::Dispose());
}

TEST_F(SaveManagerTest, MoreThan65535ElementsSetTheErrorInsteadOfWrapping)
{
    // 65,536, the first count that two bytes would wrap to 0.
    const size_t tooMany = SaveManager::MaxCount + 1;
    struct Case {
        const char* name;
        std::function<bool()> write;
    };
    const std::vector<Case> cases = {
        {"uint array", [&] { return SaveManager::Write(std::vector<uint32_t>(tooMany)); }},
        {"int array", [&] { return SaveManager::Write(std::vector<int32_t>(tooMany)); }},
        {"list of uint", [&] { return SaveManager::Write(std::optional(std::vector<uint32_t>(tooMany))); }},
        {"list of ushort", [&] { return SaveManager::Write(std::optional(std::vector<uint16_t>(tooMany))); }},
        {"list of texts", [&] { return SaveManager::Write(std::optional(std::vector<std::string>(tooMany))); }},
        {"list of ManID",
         [&] { return SaveManager::Write(std::optional(std::vector<std::optional<ManID>>(tooMany))); }},
        {"dictionary",
         [&] {
             SaveManager::DictUintInt dict;
             // The keys run from 0 to 65,535 without a repeat. Repeated keys would merge and bring
             // the size back under the limit.
             for (uint32_t k = 0; k < tooMany; ++k) {
                 dict.emplace(k, 0);
             }
             return SaveManager::Write(std::optional(std::move(dict)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Access::OpenWrite();
        // A byte written beforehand shows that the refused value leaves earlier content alone and
        // adds not even a presence byte or a count.
        SaveManager::Write(uint8_t{7});
        EXPECT_FALSE(c.write());
        EXPECT_TRUE(SaveManager::IsError());
        EXPECT_EQ(Access::Written(), (Bytes{7})) << "nothing of the value was written";
        EXPECT_FALSE(SaveManager::Write(uint8_t{8})) << "the error is sticky";
        // Dispose reports false because the error is still set.
        EXPECT_FALSE(SaveManager::Dispose());
    }

    // The largest count that fits is written whole.
    Bytes bytes = WriteBytes([] { EXPECT_TRUE(SaveManager::Write(std::vector<uint32_t>(SaveManager::MaxCount, 1))); });
    // Two count bytes and 65,535 elements of four bytes: 262,142 bytes. There is no presence byte,
    // since this is an array.
    ASSERT_EQ(bytes.size(), 2 + 4 * SaveManager::MaxCount);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFF);
}

TEST_F(SaveManagerTest, TextWithLengthZeroSetsAStickyError)
{
    // A present text of length 0, then an int, a text and a list that are all really there.
    Access::OpenRead({1, 0, 7, 0, 0, 0, 1, 1, 'a', 1, 0, 0});
    // The writer stores an empty text as a single 0, so a present text of length 0 can only be
    // damage.
    EXPECT_EQ(SaveManager::ReadString(), "");
    EXPECT_TRUE(SaveManager::IsError());
    // The bytes of the int 7 are there, but once the error is set reads return their defaults and
    // ignore the data.
    EXPECT_EQ(SaveManager::ReadInt(), 0);
    EXPECT_EQ(SaveManager::ReadString(), "");
    EXPECT_FALSE(SaveManager::ReadListUInt().has_value());
    EXPECT_FALSE(SaveManager::ReadBool());
    EXPECT_FALSE(SaveManager::Dispose());
    // A caller can therefore close the record first and ask for the error afterwards.
    EXPECT_TRUE(SaveManager::IsError()) << "the flag survives Dispose for the caller to test";
}

TEST_F(SaveManagerTest, DataEndingInsideAValue)
{
    // Inside an int: 0, no error; an older, shorter file reads with defaults.
    Access::OpenRead({1, 2});
    // Two of the four bytes are there. They are not turned into a partial number.
    EXPECT_EQ(SaveManager::ReadInt(), 0);
    EXPECT_FALSE(SaveManager::IsError());
    // The cut int has used up the rest: a position left at the start would give 1 here.
    EXPECT_EQ(SaveManager::ReadByte(), 0);
    EXPECT_FALSE(SaveManager::ReadManID().has_value()) << "a presence byte past the end is absent";
    EXPECT_FALSE(SaveManager::ReadListString().has_value());
    EXPECT_TRUE(SaveManager::Dispose());

    // Inside a text: an error.
    Access::OpenRead({1, 5, 'a', 'b'});
    // The text promises five bytes and two follow. A length that cannot be met is an error, unlike
    // a plain number cut short.
    EXPECT_EQ(SaveManager::ReadString(), "");
    EXPECT_TRUE(SaveManager::IsError());
    EXPECT_FALSE(SaveManager::Dispose());

    // A present text whose length byte is missing.
    Access::OpenRead({1});
    EXPECT_EQ(SaveManager::ReadString(), "");
    EXPECT_TRUE(SaveManager::IsError());

    // Inside a list's texts: the whole list is null.
    Access::OpenRead({1, 2, 0, 1, 1, 'a', 1, 9});
    // The second text promises nine bytes and none follow. The first text, "a", was complete but
    // is given up too, so a caller does not get half a list.
    EXPECT_FALSE(SaveManager::ReadListString().has_value());
    EXPECT_FALSE(SaveManager::Dispose());
}

// DisposeWhole tells a file read to its last byte from one cut short or with bytes left over;
// Dispose accepts all three.
TEST_F(SaveManagerTest, AFileThatMustBeReadWholeIsCutShortOrHasBytesLeft)
{
    struct Case {
        const char* what;
        Bytes bytes;
        // What DisposeWhole should answer after an int and a byte have been read.
        bool whole;
    };
    const Case cases[] = {
        {"read to its end", {2, 0, 0, 0, 9}, true},
        {"cut inside the int", {2, 0, 0}, false},
        {"a byte after the values", {2, 0, 0, 0, 9, 1}, false},
        {"nothing at all", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closing ends the read, so the bytes are opened and read again for each of the two ways
        // to close.
        for (const bool whole : {false, true}) {
            Access::OpenRead(c.bytes);
            // The two reads take 4 + 1 = 5 bytes: the first case ends exactly there, and the third
            // has one byte left over. In the others a read runs past the end, which leaves no
            // error but still counts as not whole.
            SaveManager::ReadInt();
            SaveManager::ReadByte();
            EXPECT_EQ(whole ? SaveManager::DisposeWhole() : SaveManager::Dispose(), whole ? c.whole : true);
        }
    }
    // A present text of length 0, which sets the error.
    Access::OpenRead({1, 0});
    SaveManager::ReadString();
    EXPECT_FALSE(SaveManager::DisposeWhole()) << "an error is never whole";
}

// A presence byte is 0 or 1; anything else is damage and fails the read of every value behind one.
TEST_F(SaveManagerTest, APresenceByteOtherThanZeroOrOneIsDamage)
{
    // Each reader tells whether a value came back, so the different value types can share one
    // loop.
    const std::vector<std::pair<const char*, std::function<bool()>>> readers{
        {"date", [] { return SaveManager::ReadGameDate() != nullptr; }},
        {"citizen", [] { return SaveManager::ReadManID().has_value(); }},
        {"text", [] { return !SaveManager::ReadString().empty(); }},
        {"list", [] { return SaveManager::ReadListUInt().has_value(); }},
    };
    for (const auto& [what, read] : readers) {
        SCOPED_TRACE(what);
        for (const uint8_t mark : {uint8_t{2}, uint8_t{0x7f}, uint8_t{0xff}}) {
            // The bytes behind the mark are enough for a citizen id or a one-letter text. If the
            // mark were taken as present, those readers would return a value, so the test depends
            // on the mark being refused.
            Access::OpenRead({mark, 1, 1, 0, 0, 0, 0, 0, 0});
            EXPECT_FALSE(read());
            EXPECT_TRUE(SaveManager::IsError()) << static_cast<int>(mark);
        }
        // A proper 0 gives the same empty result, but without the error; the flag is what
        // separates absence from damage.
        Access::OpenRead({0});
        EXPECT_FALSE(read());
        EXPECT_FALSE(SaveManager::IsError());
    }
    Access::OpenRead({2});
    // ReadBool takes a value other than 0 as true and does not go through the presence check.
    EXPECT_TRUE(SaveManager::ReadBool()) << "a plain bool is not a presence byte";
    EXPECT_FALSE(SaveManager::IsError());
}

TEST_F(SaveManagerTest, DateTimeOfAnAbsentOrUnreadableText)
{
    // One absent text, one present text of five letters that is no date, and then the end of the
    // data.
    Access::OpenRead(Concat({{0}, {1, 5}, TextBytes("soon!")}));
    EXPECT_EQ(SaveManager::ReadDateTime(), DateTime::MaxValue()) << "absent: the largest date";
    // An unreadable text is no error; it gives the fixed fallback date, which differs from the
    // date for an absent text.
    EXPECT_EQ(SaveManager::ReadDateTime(), DateTime(2001, 1, 1)) << "not a date";
    EXPECT_EQ(SaveManager::ReadDateTime(), DateTime::MaxValue()) << "past the end: absent";
    EXPECT_TRUE(SaveManager::Dispose());
}

TEST_F(SaveManagerTest, ByteArraysNeedEveryByte)
{
    Access::OpenRead({1, 2, 3});
    EXPECT_TRUE(SaveManager::ReadByteArray(0).empty());
    // A count of zero or less uses up nothing, so the next read still starts at the first byte.
    EXPECT_TRUE(SaveManager::ReadByteArray(-1).empty());
    EXPECT_EQ(SaveManager::ReadByteArray(2), (Bytes{1, 2}));
    // Two bytes are asked for and one is left: the result is empty and not the one remaining byte.
    EXPECT_TRUE(SaveManager::ReadByteArray(2).empty()) << "one byte left";
    EXPECT_TRUE(SaveManager::Dispose()) << "a short byte array is no error";
}

TEST_F(SaveManagerTest, ACountThatCannotFitInTheRestIsAFailedRead)
{
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<bool()> readGivesNothing;
    };
    // Each count asks for more than the rest can hold. Three uints need 12 bytes and 8 follow; two
    // pairs need 16 and 8 follow. Ids and texts vary in size, so they count as at least one byte
    // each: two entries cannot fit in one byte.
    const std::vector<Case> cases{
        {"array of uint: 3 elements, 8 bytes", {3, 0, 1, 0, 0, 0, 2, 0, 0, 0}, [] { return SaveManager::ReadArrayUInt().empty(); }},
        {"array of int: 65,535 elements, none there", {0xff, 0xff}, [] { return SaveManager::ReadArrayInt().empty(); }},
        {"dictionary: 2 pairs, 8 bytes", {1, 2, 0, 1, 0, 0, 0, 2, 0, 0, 0},
         [] { return !SaveManager::ReadDictUintInt().has_value(); }},
        {"list of ids: 2, one presence byte", {1, 2, 0, 0}, [] { return !SaveManager::ReadListManID().has_value(); }},
        {"list of uint: 65,535", {1, 0xff, 0xff, 1, 2, 3, 4}, [] { return !SaveManager::ReadListUInt().has_value(); }},
        {"list of ushort: 3, 4 bytes", {1, 3, 0, 1, 0, 2, 0}, [] { return !SaveManager::ReadListUShort().has_value(); }},
        {"list of texts: 2, one byte", {1, 2, 0, 0}, [] { return !SaveManager::ReadListString().has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Access::OpenRead(c.bytes);
        EXPECT_TRUE(c.readGivesNothing());
        // An impossible count is damage and sets the error, unlike a single number that is cut
        // short.
        EXPECT_TRUE(SaveManager::IsError());
        EXPECT_FALSE(SaveManager::Dispose());
    }

    // The helper itself: 0 always fits, a negative count never; elements of at least n bytes.
    Access::OpenRead(Bytes(10, 0));
    // 0 * 100 is 0 bytes, which fits whatever the element size.
    EXPECT_TRUE(SaveManager::CheckCount(0, 100));
    // 5 * 2 is exactly the 10 bytes left; the limit itself is allowed.
    EXPECT_TRUE(SaveManager::CheckCount(5, 2));
    EXPECT_TRUE(SaveManager::CheckCount(10, 1));
    EXPECT_FALSE(SaveManager::IsError());
    // The largest 32-bit int, far more than the 10 bytes left even at one byte each.
    EXPECT_FALSE(SaveManager::CheckCount(2147483647, 1));
    EXPECT_TRUE(SaveManager::IsError());
    // The failed check has set the sticky error, so a fresh open is needed for the next check to
    // show its own result.
    Access::OpenRead(Bytes(10, 0));
    EXPECT_FALSE(SaveManager::CheckCount(-1, 1));
    EXPECT_TRUE(SaveManager::IsError());
    Access::OpenRead(Bytes(10, 0));
    // 6 * 2 is 12, two more than there are.
    EXPECT_FALSE(SaveManager::CheckCount(6, 2));

    // A list that fits still reads, and a byte array longer than the rest allocates nothing.
    Access::OpenRead({1, 2, 0, 7, 0, 9, 0});
    // Two elements of two bytes match the four bytes behind the count exactly and use up the data.
    EXPECT_EQ(SaveManager::ReadListUShort(), (std::vector<uint16_t>{7, 9}));
    // Nothing is left, so even this huge request just comes back empty, and the Dispose below
    // shows that it set no error.
    EXPECT_TRUE(SaveManager::ReadByteArray(2147483647).empty());
    EXPECT_TRUE(SaveManager::Dispose());
}

TEST_F(SaveManagerTest, DictionaryKeyMetTwiceKeepsTheLaterValueInItsFirstPlace)
{
    // Three pairs: 4 with 1, 5 with 2, then 4 again with 3. The count in the data is 3, but only
    // two keys remain after reading.
    Access::OpenRead({1, 3, 0, 4, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0});
    auto dict = SaveManager::ReadDictUintInt();
    ASSERT_TRUE(dict.has_value());
    ASSERT_EQ(dict->size(), 2u);
    // Key 4 keeps its first place and takes the later value 3; the repeat is neither an error nor
    // moved to the end.
    EXPECT_EQ(dict->begin()->first, 4u);
    EXPECT_EQ(dict->at(4), 3);
    EXPECT_EQ(dict->at(5), 2);
}

} // namespace
} // namespace kingdom::save_manager_test
