// Tests of the outfit notebook: its slots, change mark and saved form.
#include "people/CoordinateNoteData.h"

#include <vector>

#include <gtest/gtest.h>

#include "testing/RecordFileFixture.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;
using Type = CoordinateData::Type;
using View = CoordinateData::ViewType;

// Checks the notebook through real bytes: outfits are built by Outfit, saved into memory by
// SavedNotes, then compared with a hand-written layout or loaded back. The tests cover the change
// mark, the exact layout of filled and empty slots, a block with no slots, and blocks with short
// or surplus parts. Reader and writer are shared static state, so each open is followed by a Reset
// before the test ends, and written bytes are fetched before it.
std::shared_ptr<CoordinateData> Outfit(const std::string& name, uint32_t costume)
{
    auto outfit = std::make_shared<CoordinateData>(name);
    outfit->Set(Type::Costume, costume);
    outfit->Set(Type::Head, 2501);
    outfit->SetView(View::ViewCostume, 70000);
    outfit->SetView(View::SkinColor, 0x1FF); // only the low byte is kept
    return outfit;
}

Bytes SavedNotes(CoordinateNoteData& notes)
{
    SaveManagerTestAccess::OpenWrite();
    EXPECT_TRUE(notes.Save());
    Bytes out = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    return out;
}

TEST(CoordinateNoteData, SlotsAndTheChangeMark)
{
    CoordinateNoteData notes;
    EXPECT_EQ(notes.Max(), 20);
    EXPECT_FALSE(notes.IsUpdate());
    notes.Set(0, nullptr);
    EXPECT_FALSE(notes.IsUpdate()) << "empty into empty";
    // Index 20 is the first one past the end; the outfit is not null, so only the range check can
    // reject it.
    notes.Set(20, Outfit("x", 1));
    EXPECT_FALSE(notes.IsUpdate());
    EXPECT_EQ(notes.Get(-1), nullptr);
    EXPECT_FALSE(notes.Subject(3));

    notes.Set(3, Outfit("walk", 1001));
    EXPECT_TRUE(notes.IsUpdate());
    EXPECT_EQ(notes.Subject(3), "walk");
    // Called for its side effect: saving clears the mark, so the next Set starts from an unmarked
    // notebook.
    SavedNotes(notes);
    EXPECT_FALSE(notes.IsUpdate());
    notes.Set(3, Outfit("walk", 1001));
    EXPECT_FALSE(notes.IsUpdate()) << "an equal outfit";
    notes.Set(3, Outfit("stroll", 1001));
    EXPECT_TRUE(notes.IsUpdate()) << "only the name changed";
}

TEST(CoordinateNoteData, TwoFilledSlotsLayoutAndRoundTrip)
{
    CoordinateNoteData notes;
    notes.Set(0, Outfit("a", 1001));
    notes.Set(5, Outfit("b", 1002));
    notes.Set(7, std::make_shared<CoordinateData>("")); // no name: written as empty
    const Bytes bytes = SavedNotes(notes);

    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(static_cast<uint16_t>(5));
    // Items go out in type order: Head is the third value and Costume the fifth, with zeros for
    // types left unset.
    for (uint32_t v : {0u, 0u, 2501u, 0u, 1001u}) {
        SaveManager::Write(v);
    }
    SaveManager::Write(uint32_t{70000});
    SaveManager::Write(uint8_t{9});
    // Nine one-byte views follow the 32-bit one; the last is SkinColor, 0x1FF cut to 0xFF.
    for (uint8_t v : {0, 0, 0, 0, 0, 0, 0, 0, 0xFF}) {
        SaveManager::Write(v);
    }
    SaveManager::Write(std::string("a"));
    const Bytes slot0 = SaveManagerTestAccess::Written();
    SaveManager::Reset();

    // Must stop the test here if the block is too short, since the next comparison builds
    // iterators up to 1 + slot0.size().
    ASSERT_GT(bytes.size(), 1 + slot0.size());
    EXPECT_EQ(bytes[0], 20);
    EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.begin() + 1 + static_cast<long>(slot0.size())), slot0);
    // 1 + slot 0 + four empty slots + slot 5 (same size as slot 0) + fourteen empty slots.
    EXPECT_EQ(bytes.size(), 1 + slot0.size() + 4 * 2 + slot0.size() + 14 * 2);

    SaveManagerTestAccess::OpenRead(bytes);
    CoordinateNoteData back;
    EXPECT_TRUE(back.Load());
    SaveManager::Reset();
    ASSERT_NE(back.Get(5), nullptr);
    EXPECT_EQ(back.Get(5)->Get(Type::Costume), 1002u);
    EXPECT_EQ(back.Get(5)->GetView(View::SkinColor), 0xFFu);
    EXPECT_EQ(back.Get(7), nullptr);
    // A second save gives identical bytes, because the cut to one byte loses nothing more: 0xFF
    // stays 0xFF.
    EXPECT_EQ(SavedNotes(back), bytes);
}

TEST(CoordinateNoteData, ABlockWithoutSlotsLeavesNoSlotArray)
{
    SaveManagerTestAccess::OpenRead({0x00});
    CoordinateNoteData notes;
    EXPECT_TRUE(notes.Load());
    SaveManager::Reset();
    EXPECT_FALSE(notes.IsValid());
    EXPECT_EQ(notes.Get(0), nullptr);
    SaveManagerTestAccess::OpenWrite();
    // Save is called directly because SavedNotes expects success, and here it must refuse and
    // write nothing.
    EXPECT_FALSE(notes.Save());
    EXPECT_TRUE(SaveManagerTestAccess::Written().empty());
    SaveManager::Reset();
}

TEST(CoordinateNoteData, ShortViewsAndExtraSlots)
{
    // 21 slots; slot 0 has three items and two view bytes; slot 20 is read and dropped.
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(uint8_t{21});
    SaveManager::Write(static_cast<uint16_t>(3));
    for (uint32_t v : {1u, 2u, 3u}) {
        SaveManager::Write(v);
    }
    // This is view value 0; the count of 2 below covers the values 4 and 5, which land in views 1
    // and 2.
    SaveManager::Write(uint32_t{9});
    SaveManager::Write(uint8_t{2});
    SaveManager::Write(uint8_t{4});
    SaveManager::Write(uint8_t{5});
    SaveManager::Write(std::string("short"));
    for (int i = 1; i < 20; ++i) {
        SaveManager::Write(static_cast<uint16_t>(0));
    }
    // The twenty-first slot, index 20, is filled on purpose: its item, views and name must all be
    // consumed though there is no place to keep them.
    SaveManager::Write(static_cast<uint16_t>(1));
    SaveManager::Write(uint32_t{77});
    SaveManager::Write(uint32_t{0});
    SaveManager::Write(uint8_t{0});
    SaveManager::Write(std::string("extra"));
    SaveManager::Write(uint8_t{0xAB}); // the next field of the enclosing record
    const Bytes bytes = SaveManagerTestAccess::Written();

    SaveManagerTestAccess::OpenRead(bytes);
    CoordinateNoteData notes;
    EXPECT_TRUE(notes.Load());
    // Has to be read before Reset, while the reader still stands right after the block. Had Load
    // skipped the extra slot, this would return a byte of its item count instead.
    EXPECT_EQ(SaveManager::ReadByte(), 0xAB) << "the extra slot was read through";
    SaveManager::Reset();
    const auto outfit = notes.Get(0);
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->Get(Type::Head), 3u);
    // Costume is the fifth item and only three were saved, so it reads as 0.
    EXPECT_EQ(outfit->Get(Type::Costume), 0u);
    EXPECT_EQ(outfit->GetView(View::BaseType), 4u);
    EXPECT_EQ(outfit->GetView(View::PartsType), 5u);
    EXPECT_EQ(outfit->GetView(View::HairColor), 0u);
}

} // namespace
} // namespace kingdom
