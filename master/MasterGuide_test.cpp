// Tests of the guide pages and guide-book entries: speakers, picture sizes, line codes, unlock conditions and replacement by guide id.
#include "master/MasterGuide.h"

#include <gtest/gtest.h>

#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterGuideBook.h"
#include "platform/codec/Json.h"

namespace kingdom::master_guide_test {
namespace {

// Checks guide rows at two levels. The first test builds single rows from JSON and reads their
// derived values, without touching the registry. The second adds rows to the registry's shared
// tables, so it resets them at its start and end, and shows which row remains when two have the
// same key.
TEST(MasterGuideRow, SpeakerPictureAndText)
{
    struct Case {
        engine::JsonValue json;
        GuideCharacter chara;
    };
    // The cases separate an absent name, which gives None, from an empty or unknown one, which
    // gives Miala. R6 is the enum's last member.
    const Case cases[] = {
        {{{"id", "1"}}, GuideCharacter::None},
        {{{"id", "1"}, {"character", "Wiala"}}, GuideCharacter::Wiala},
        {{{"id", "1"}, {"character", ""}}, GuideCharacter::Miala},
        {{{"id", "1"}, {"character", "Nobody"}}, GuideCharacter::Miala},
        {{{"id", "1"}, {"character", "R6"}}, GuideCharacter::R6},
    };
    for (const Case& c : cases) {
        const auto row = MasterGuide::FromJson(c.json);
        ASSERT_TRUE(row) << c.json.dump();
        EXPECT_EQ(row->Character(), c.chara) << c.json.dump();
    }

    EXPECT_EQ(MasterGuide::GetImageSize(GuideCharacter::Miala), (MasterGuide::ImageSize{326, 558}));
    EXPECT_EQ(MasterGuide::GetImageSize(GuideCharacter::Shop6), (MasterGuide::ImageSize{567, 560}));
    EXPECT_EQ(MasterGuide::GetImageSize(GuideCharacter::Tailor2), (MasterGuide::ImageSize{278, 562}));
    EXPECT_EQ(MasterGuide::GetImageSize(GuideCharacter::None), std::nullopt);
    EXPECT_EQ(MasterGuide::GetImageSize(GuideCharacter::L1), std::nullopt);
    // Counting over the whole enum also catches a character wrongly placed on the left, which
    // single checks would miss. The six are Miala, Shop2, Tailor2, L1, L2 and L3.
    int32_t left = 0;
    for (const EnumItem& item : EnumUtility::Items<GuideCharacter>()) {
        left += MasterGuide::CheckLeftCharacter(static_cast<GuideCharacter>(static_cast<int32_t>(item.value))) ? 1 : 0;
    }
    EXPECT_EQ(left, 6);
    EXPECT_TRUE(MasterGuide::CheckLeftCharacter(GuideCharacter::Tailor2));
    EXPECT_FALSE(MasterGuide::CheckLeftCharacter(GuideCharacter::Wiala));

    // In the C++ literal the doubled backslash leaves a backslash and an n in the text, so eight
    // characters go in and seven come out, with a real line break in the middle.
    const auto page = MasterGuide::FromJson({{"id", "2"}, {"next_id", "3"}, {"message", "One\\nTwo"}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Message(), std::optional<std::string>("One\nTwo"));
    EXPECT_EQ(page->NextId(), 3u);
    // The row has no id and still reads, since keys are optional; its empty message then counts as
    // no message.
    EXPECT_EQ(MasterGuide::FromJson({{"message", ""}})->Message(), std::nullopt);
}

TEST(MasterGuideTables, LookupsAndReplacement)
{
    Master::Initialize();
    Master::AddGuideRecord(*MasterGuide::FromJson({{"id", "1"}, {"next_id", "2"}}));
    // The same id again: the later row replaces the earlier one, so the next page becomes 5 and
    // not 2.
    Master::AddGuideRecord(*MasterGuide::FromJson({{"id", "1"}, {"next_id", "5"}}));
    ASSERT_NE(Master::GetGuideRecord(1), nullptr);
    EXPECT_EQ(Master::GetGuideRecord(1)->NextId(), 5u);
    // Page 2 was only named as a following page, and that creates no record.
    EXPECT_EQ(Master::GetGuideRecord(2), nullptr);

    // Guide-book entries are keyed by their guide page: the later of two stays.
    Master::AddGuideBookRecord(*MasterGuideBook::FromJson({{"id", "1"}, {"guide_id", "10"}, {"title", "Old"}}));
    Master::AddGuideBookRecord(*MasterGuideBook::FromJson({{"id", "2"}, {"guide_id", "11"}}));
    Master::AddGuideBookRecord(*MasterGuideBook::FromJson(
        {{"id", "3"}, {"guide_id", "10"}, {"title", "New"}, {"finished_achievement", "FirstDungeon"}}));
    // Three entries were added, but two of them have guide page 10, which leaves pages 10 and 11.
    ASSERT_EQ(Master::GuideBook().size(), 2u);
    const MasterGuideBook* entry = Master::GetGuideBookRecord(10);
    ASSERT_NE(entry, nullptr);
    // The lookup takes the guide page, 10, while the entry's own id is 3, which shows that the
    // later entry was kept.
    EXPECT_EQ(entry->Id(), 3u);
    EXPECT_EQ(entry->Title(), std::optional<std::string>("New"));
    EXPECT_EQ(entry->FinishedAchievement(), AchievementData::Kind::FirstDungeon);
    EXPECT_EQ(Master::GetGuideBookRecord(11)->FinishedAchievement(), AchievementData::Kind::None);
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_guide_test
