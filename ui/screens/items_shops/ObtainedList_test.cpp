// Tests of the recently obtained list: order and maximum, ignored calls, its file's bytes and failures, the progress record's list and the world's delete and save.
#include "ui/screens/items_shops/ObtainedList.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "platform/engine/GameObject.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::obtained_list_test {
namespace {

using Type = ObtainedList::DataType;
using Bytes = std::vector<uint8_t>;

// Runs the list against a real file under the fixture's root folder: a test puts bytes there,
// calls Load, Add or Save, and compares the outcome with bytes built by FileBytes. The changed
// mark has no accessor, so the tests observe it through the file: they remove the file, call Save
// and look whether it is back. The last three tests reach the same file through a progress record
// and through the world's delete and save. The name below is what the list makes of its own
// pattern with the slot name filled in.
constexpr const char* listFile = "sv1_sys_obtained";

// The file form of a list: the count as 16 bits, then each key as 64 bits, all little-endian.
Bytes FileBytes(int16_t count, const std::vector<uint64_t>& keys)
{
    // The count goes through uint16_t before it is split, so a negative one keeps its bit pattern:
    // -1 becomes FF FF and 3 becomes 03 00. It is not taken from the number of keys, which lets a
    // test build a file whose count and keys disagree.
    Bytes bytes{static_cast<uint8_t>(static_cast<uint16_t>(count) & 0xFF), static_cast<uint8_t>(static_cast<uint16_t>(count) >> 8)};
    for (uint64_t key : keys) {
        for (int b = 0; b < 8; ++b) {
            // The lowest byte goes first: 0x0102030405060708 is stored as 08 07 06 05 04 03 02 01.
            bytes.push_back(static_cast<uint8_t>(key >> (8 * b)));
        }
    }
    return bytes;
}

// Both ends are included, and the first key stands in the newest place: Keys(1, 103) gives 103
// keys with 1 at position 0.
std::vector<uint64_t> Keys(uint64_t first, uint64_t last)
{
    std::vector<uint64_t> keys;
    for (uint64_t k = first; k <= last; ++k) {
        keys.push_back(k);
    }
    return keys;
}

class ObtainedListTest : public RecordFileFixture {
protected:
    bool HasListFile() const { return std::filesystem::exists(Root() / listFile); }
    // Removing a file that does not exist is no error here, so a test may call this whether or not
    // a Save has written.
    void RemoveListFile() const { std::filesystem::remove(Root() / listFile); }

    // A list read from a file holding the keys, so that its changed mark is clear.
    ObtainedList LoadedList(const std::vector<uint64_t>& keys)
    {
        WriteRootFile(listFile, FileBytes(static_cast<int16_t>(keys.size()), keys));
        ObtainedList list;
        // Load has to run while the file is there: with no file it returns early, and the new list
        // would keep the changed mark it starts with.
        list.Load();
        // With the file gone again, a later HasListFile tells only of what the test's own Save
        // did.
        RemoveListFile();
        return list;
    }
};

TEST_F(ObtainedListTest, NewestComesFirstAndARepeatMovesToTheFront)
{
    ObtainedList list;
    EXPECT_TRUE(list.isValid());
    EXPECT_EQ(list.Count(), 0);
    // An absent key gives the maximum plus one, 100 + 1 = 101, even on an empty list.
    EXPECT_EQ(list.GetIndex(Type::Item, 5), 101) << "a missing pair sorts after every recorded one";

    // Each Add inserts at the front, so the list grows as 5, then 7 5, then 9 7 5.
    for (uint64_t id : {5u, 7u, 9u}) {
        list.Add(Type::Item, id, 1, true);
    }
    EXPECT_EQ(list.GetIndex(Type::Item, 9), 0);
    EXPECT_EQ(list.GetIndex(Type::Item, 7), 1);
    EXPECT_EQ(list.GetIndex(Type::Item, 5), 2);

    // Key 5 is found at position 2, erased and put in front, which turns 9 7 5 into 5 9 7. The
    // count of 3 only has to be positive; it is not stored.
    list.Add(Type::Item, 5, 3, true);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.saveData(), FileBytes(3, {5, 9, 7}));
    EXPECT_EQ(list.GetIndex(Type::Item, 8), 101);
}

TEST_F(ObtainedListTest, TheMaskedIdIsTheKey)
{
    ObtainedList list;
    // The mask applies in Add and GetIndex alike: 0x1234 and 0x5634 both reduce to 0x34, while
    // 0x35 stays a different key. Only the masked value reaches the file, so the upper bits of the
    // id are lost.
    list.SetMask(0xFF);
    list.Add(Type::Item, 0x1234, 1, true);
    EXPECT_EQ(list.saveData(), FileBytes(1, {0x34}));
    EXPECT_EQ(list.GetIndex(Type::Item, 0x5634), 0) << "ids equal under the mask share a key";
    EXPECT_EQ(list.GetIndex(Type::Item, 0x35), 101);
}

TEST_F(ObtainedListTest, AtTheMaximumTheOldestKeyGoesOnePerAdd)
{
    ObtainedList list;
    // The 101st Add brings the size to 101, above the maximum of 100, so the last key, id 1, is
    // dropped. Id 2 is then the oldest, at position 99.
    for (uint64_t id = 1; id <= 101; ++id) {
        list.Add(Type::Item, id, 1, true);
    }
    EXPECT_EQ(list.Count(), 100);
    EXPECT_EQ(list.GetIndex(Type::Item, 1), 101) << "the 101st id pushes the oldest out";
    EXPECT_EQ(list.GetIndex(Type::Item, 2), 99);
    EXPECT_EQ(list.GetIndex(Type::Item, 101), 0);

    // A file may hold more than the maximum: each later Add drops only the last key.
    ObtainedList loaded = LoadedList(Keys(1, 103));
    // Load does not cut the list to the maximum.
    EXPECT_EQ(loaded.Count(), 103);
    // Key 500 makes 104 keys and one is dropped, the last, 103. Every older key has moved back by
    // one, so key 102 now stands at position 102, beyond the 101 that stands for an absent key.
    loaded.Add(Type::Item, 500, 1, true);
    EXPECT_EQ(loaded.Count(), 103);
    EXPECT_EQ(loaded.GetIndex(Type::Item, 103), 101);
    EXPECT_EQ(loaded.GetIndex(Type::Item, 102), 102) << "a position beyond the maximum is still reported";
    // Erasing 50 leaves 102 keys, inserting it makes 103 again, and the drop of the last key
    // brings the list to 102.
    loaded.Add(Type::Item, 50, 1, true); // already held: moves to the front, the list shrinks by one
    EXPECT_EQ(loaded.Count(), 102);
    EXPECT_EQ(loaded.GetIndex(Type::Item, 50), 0);
}

// Every case trips one condition of the guard at the top of Add. The starting list must be
// unmarked, or the Save at the end would write whatever Add did.
TEST_F(ObtainedListTest, IgnoredCallsChangeNothingAndLeaveTheListUnmarked)
{
    struct Case {
        const char* what;
        uint64_t id;
        int32_t count;
        bool flag;
        bool notRecord;
    };
    const Case cases[] = {
        {"id 0", 0, 1, true, false},
        {"count 0", 8, 0, true, false},
        {"a removal", 8, -4, true, false},
        {"not to be recorded", 8, 1, false, false},
        {"recording off", 8, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A list of its own for each case, so that neither the keys nor the recording flag carry
        // over.
        ObtainedList list = LoadedList({3, 4});
        list.SetNotRecord(c.notRecord);
        list.Add(Type::Item, c.id, c.count, c.flag);
        EXPECT_EQ(list.saveData(), FileBytes(2, {3, 4}));
        // Equal keys alone would not show that the mark stayed clear; a Save that writes nothing
        // does.
        list.Save();
        EXPECT_FALSE(HasListFile()) << "an unmarked list is not written";
    }

    ObtainedList list = LoadedList({3, 4});
    list.SetNotRecord(true);
    // This call is dropped, not kept for later: key 8 enters the list only with the Add after the
    // flag is cleared.
    list.Add(Type::Item, 8, 1, true);
    list.SetNotRecord(false);
    list.Add(Type::Item, 8, 1, true);
    EXPECT_EQ(list.saveData(), FileBytes(3, {8, 3, 4})) << "recording resumes once the flag is cleared";
}

TEST_F(ObtainedListTest, TheFileHoldsTheCountAndTheKeysLittleEndian)
{
    ObtainedList list;
    // An empty list still has a file form, the two bytes of a zero count.
    EXPECT_EQ(list.saveData(), (Bytes{0x00, 0x00}));
    list.Add(Type::Item, 7, 1, true);
    list.Add(Type::Item, 5, 1, true);
    // Two bytes of count and two keys of eight bytes make 18 bytes, with the newest key, 5, ahead
    // of 7.
    const Bytes expected{0x02, 0x00, 0x05, 0, 0, 0, 0, 0, 0, 0, 0x07, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(list.saveData(), expected);

    list.Save();
    EXPECT_EQ(ReadRootFile(listFile), expected);

    // The second key has eight different bytes, so a wrong byte order on reading would give
    // another key.
    WriteRootFile(listFile, FileBytes(2, {5, 0x0102030405060708ull}));
    ObtainedList back;
    back.Add(Type::Item, 99, 1, true); // replaced by the file's keys
    back.Load();
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back.GetIndex(Type::Item, 5), 0);
    EXPECT_EQ(back.GetIndex(Type::Item, 0x0102030405060708ull), 1);
    EXPECT_EQ(back.GetIndex(Type::Item, 99), 101);
}

TEST_F(ObtainedListTest, SaveAndLoadRoundTripAndSaveWritesOnlyAfterAChange)
{
    ObtainedList list;
    // Nothing was added, yet this writes: a list starts out marked as changed.
    list.Save();
    EXPECT_EQ(ReadRootFile(listFile), (Bytes{0x00, 0x00})) << "a new list is marked changed";
    // The list goes through 40, then 3000 40, then 4700 3000 40; the repeated 40 moves to the
    // front and leaves 40 4700 3000.
    for (uint64_t id : {40u, 3000u, 4700u, 40u}) {
        list.Add(Type::Item, id, 2, true);
    }
    list.Save();
    const Bytes written = ReadRootFile(listFile);
    EXPECT_EQ(written, FileBytes(3, {40, 4700, 3000}));

    // Save leaves an existing file in place when it has nothing to write, so only removing the
    // file first makes a second write visible.
    RemoveListFile();
    list.Save();
    EXPECT_FALSE(HasListFile()) << "the second Save in a row writes nothing";

    WriteRootFile(listFile, written);
    ObtainedList back;
    back.Load();
    EXPECT_EQ(back.saveData(), written);
    RemoveListFile();
    back.Save();
    EXPECT_FALSE(HasListFile()) << "a list just read is unmarked";
    back.Clear();
    EXPECT_EQ(back.Count(), 0);
    back.Save();
    EXPECT_EQ(ReadRootFile(listFile), (Bytes{0x00, 0x00})) << "Clear marks the list changed";
}

TEST_F(ObtainedListTest, DamagedFilesAreReadAsFarAsTheyGo)
{
    // The first buffer is what Load reads, the second what saveData must give afterwards.
    struct Case {
        const char* what;
        Bytes file;
        Bytes list;
    };
    Bytes cut = FileBytes(3, {11, 12, 13});
    // Three keys take 2 + 3 * 8 = 26 bytes. Without the last 3 there are 23, and (23 - 2) / 8
    // leaves two whole keys; the five bytes of the third are ignored.
    cut.resize(cut.size() - 3);
    const Case cases[] = {
        {"an empty file", {}, FileBytes(0, {})},
        {"half a count", {0x02}, FileBytes(0, {})},
        {"a count of 0 before keys", FileBytes(0, {11}), FileBytes(0, {})},
        {"a negative count", FileBytes(-1, {11}), FileBytes(0, {})},
        {"an interrupted write", cut, FileBytes(2, {11, 12})},
        {"extra bytes after the keys", FileBytes(1, {11, 12}), FileBytes(1, {11})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRootFile(listFile, c.file);
        ObtainedList list;
        // Key 99 must vanish even when the file yields no keys. It also marks the list, so the
        // Save below proves that Load cleared the mark.
        list.Add(Type::Item, 99, 1, true);
        list.Load();
        EXPECT_EQ(list.saveData(), c.list);
        RemoveListFile();
        list.Save();
        EXPECT_FALSE(HasListFile()) << "the damaged file counts as read";
    }
}

TEST_F(ObtainedListTest, AMissingFileOrFileStoreChangesNothing)
{
    ObtainedList list;
    list.Add(Type::Item, 99, 1, true);
    list.Load();
    EXPECT_EQ(list.saveData(), FileBytes(1, {99})) << "no file: the list stays";
    ObtainedList::Delete(); // nothing to delete

    // From here on there is no current file store: Add still works in memory, while Load, Save and
    // Delete return early.
    DropGameSystem();
    list.Add(Type::Item, 98, 1, true);
    list.Load();
    list.Save();
    ObtainedList::Delete();
    EXPECT_FALSE(HasListFile());

    // The mark survives a Save without a file store: the next store gets the list.
    engine::GameObject* again = engine::GameObject::Create("Files");
    ASSERT_NE(again->AddComponent<FileSystem>(), nullptr);
    // The earlier Save returned before it reached the line that clears the mark, so this one still
    // writes, with key 98 added in between.
    list.Save();
    EXPECT_EQ(ReadRootFile(listFile), FileBytes(2, {98, 99}));
    engine::DestroyImmediate(again);
}

TEST_F(ObtainedListTest, DeleteRemovesTheFileOnly)
{
    ObtainedList list;
    list.Add(Type::Item, 5, 1, true);
    list.Save();
    ASSERT_TRUE(HasListFile());
    // Delete is static and cannot reach any list object, so the keys stay in memory. The mark
    // stays clear as well: a Save without a further change would not bring the file back.
    ObtainedList::Delete();
    EXPECT_FALSE(HasListFile());
    EXPECT_EQ(list.Count(), 1);
}

// The progress record makes its list on first use and reads the file at once.
TEST_F(ObtainedListTest, TheProgressRecordLoadsItsListOnFirstUse)
{
    // The file has to be in place before the first ObtainedList() call, because that call reads
    // it.
    WriteRootFile(listFile, FileBytes(2, {21, 22}));
    SaveInfo info;
    info.SetIsChanged(false);
    const std::shared_ptr<ObtainedList>& list = info.ObtainedList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetIndex(Type::Item, 22), 1);
    EXPECT_EQ(info.ObtainedList().get(), list.get()) << "made once";

    auto other = std::make_shared<ObtainedList>();
    info.SetObtainedList(other);
    EXPECT_EQ(info.ObtainedList(), other);
    EXPECT_FALSE(info.IsChanged()) << "setting the list does not mark the record";
}

TEST_F(ObtainedListTest, TheWorldDeleteRemovesTheFileAndEmptiesTheRecordsList)
{
    // No list object exists to be emptied yet, and the call must cope with that.
    WorldData::ObtainedListDelete(); // without a progress record: only the file
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    // The pointer shares the record's own list, so the emptying done by the world's delete shows
    // through it.
    std::shared_ptr<ObtainedList> list = WorldData::SaveData()->ObtainedList();
    list->Add(Type::Item, 5, 1, true);
    list->Save();
    ASSERT_TRUE(HasListFile());

    WorldData::ObtainedListDelete();
    EXPECT_FALSE(HasListFile());
    EXPECT_EQ(list->Count(), 0);
    list->Save();
    EXPECT_EQ(ReadRootFile(listFile), (Bytes{0x00, 0x00})) << "the emptied list is written by the next save";
}

// The world save writes the list right after the progress record, and only with that record.
TEST_F(ObtainedListTest, TheWorldSaveWritesTheListWithTheProgressRecord)
{
    testing::StartEmptyKingdom(20240613);
    std::shared_ptr<HumanData> player = testing::AddKingdomCitizen("Alan", 20, ProfileData::SexCode::Male);
    HumanData::SetPlayerId(player->ManId());
    SaveInfo& info = *WorldData::SaveData();
    info.ObtainedList()->Add(Type::Item, 12, 1, true);
    ASSERT_TRUE(WorldData::Save());
    EXPECT_EQ(ReadRootFile(listFile), FileBytes(1, {12}));

    RemoveListFile();
    // This marks the list but not the progress record, and the world save looks at the record's
    // mark before it comes to the list.
    info.ObtainedList()->Add(Type::Item, 13, 1, true);
    ASSERT_FALSE(WorldData::IsNeedSave());
    ASSERT_TRUE(WorldData::Save());
    EXPECT_FALSE(HasListFile()) << "an unchanged progress record skips its step";

    // Key 13 was not lost by the skipped step: the list kept both the key and its mark, so marking
    // the record is enough to get 13 and 12 written.
    info.SetIsChanged(true);
    ASSERT_TRUE(WorldData::Save());
    EXPECT_EQ(ReadRootFile(listFile), FileBytes(2, {13, 12}));
}

} // namespace
} // namespace kingdom::obtained_list_test
