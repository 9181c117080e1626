// Tests of the news ticker: its limit, the off state, the report texts and the saved form.
#include "talk/TelopData.h"

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::telop_data_test {
namespace {

// The fixture adds a loaded resource component to the world, because the report tests need the
// real system texts. Each test then works on its own ticker, and the save test passes its bytes
// through the static SaveManager.
class TelopDataTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    }
    void TearDown() override
    {
        // Resources go before the world they were set up on, the reverse of SetUp.
        ResourceLoad::Unload();
        WorldFixture::TearDown();
    }

    // As a member it is built before SetUp runs and destroyed after TearDown.
    engine::Runtime runtime;
};

TEST_F(TelopDataTest, TwentyLinesWaitAtMost)
{
    TelopData telop;
    telop.EnableTelop();
    for (int i = 0; i < TelopData::limitCount; ++i) {
        ASSERT_TRUE(telop.Append("line " + std::to_string(i)));
    }
    EXPECT_FALSE(telop.Append("one too many"));
    EXPECT_EQ(telop.GetMessage(), "line 0");
    EXPECT_EQ(telop.GetLastMessage(), "line 19");
    ASSERT_TRUE(telop.Delete());
    EXPECT_TRUE(telop.Append("next"));
    EXPECT_EQ(telop.GetMessage(), "line 1");
    EXPECT_EQ(telop.GetLastMessage(), "next");
}

TEST_F(TelopDataTest, EmptyLinesAndTheOffTicker)
{
    TelopData telop;
    EXPECT_TRUE(telop.IsChanged()) << "a new ticker is to be written";
    EXPECT_FALSE(telop.Append("news"));
    EXPECT_EQ(telop.Count(), 0);
    EXPECT_FALSE(telop.Delete());
    EXPECT_FALSE(telop.DebugReport("debug"));
    EXPECT_EQ(telop.GetMessage(), std::nullopt);
    telop.EnableTelop();
    // A new ticker and a switched-on one both count as changed, so the flag is cleared to let the
    // refusals below show that they leave it alone.
    telop.SetIsChanged(false);
    EXPECT_FALSE(telop.Append(""));
    EXPECT_FALSE(telop.Append(std::nullopt));
    EXPECT_FALSE(telop.IsChanged()) << "a refused line changes nothing";
    EXPECT_FALSE(telop.Delete());
    telop.EnableTelop();
    EXPECT_FALSE(telop.IsChanged()) << "switching on twice does nothing";
    EXPECT_TRUE(telop.DebugReport("debug"));
    EXPECT_TRUE(telop.IsChanged());
}

TEST_F(TelopDataTest, ReportTexts)
{
    auto pc = testing::AddKingdomCitizen("Pia", 20, ProfileData::SexCode::Female);
    HumanData::SetPlayerId(pc->ManId());
    auto groom = testing::AddKingdomCitizen("Abe", 20, ProfileData::SexCode::Male);
    TelopData telop;
    telop.EnableTelop();
    ASSERT_TRUE(telop.ChangeMarryDate(200, 4));
    const std::string moved = telop.GetLastMessage().value_or("");
    EXPECT_NE(moved.find("Pia"), std::string::npos) << moved;
    EXPECT_NE(moved.find("200"), std::string::npos) << moved;
    // The day was passed as 4 and must appear as 5; the year 200 has no 5 that could satisfy this
    // by chance.
    EXPECT_NE(moved.find("5"), std::string::npos) << moved;
    // A brace left in the text would mean a place that was not filled.
    EXPECT_EQ(moved.find("{"), std::string::npos) << moved;
    ASSERT_TRUE(telop.MarriageReport(groom.get(), pc.get()));
    const std::string married = telop.GetLastMessage().value_or("");
    // The man's name comes first, whichever of the two is the player.
    EXPECT_LT(married.find("Abe"), married.find("Pia")) << married;
    ASSERT_TRUE(telop.CancelEventReport("The wedding"));
    EXPECT_EQ(telop.GetLastMessage(), "The wedding has been cancelled.");
}

TEST_F(TelopDataTest, SavedForm)
{
    TelopData telop;
    EXPECT_EQ(SavedRecord(telop), (std::vector<uint8_t>{0x00})) << "off";
    telop.EnableTelop();
    ASSERT_TRUE(telop.Append("Hi"));
    ASSERT_TRUE(telop.Append("Wed"));
    const std::vector<uint8_t> bytes = SavedRecord(telop);
    // 01 marks a present list and 02 00 is the count of two, low byte first. Each line follows as
    // a presence byte, its length and its characters: 01 02 "Hi", then 01 03 "Wed".
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x01, 0x02, 0x00, 0x01, 0x02, 0x48, 0x69, 0x01, 0x03, 0x57, 0x65, 0x64}));

    SaveManagerTestAccess::OpenRead(bytes);
    const std::shared_ptr<TelopData> back = TelopData::Load5792();
    // The reader is shared static state, so it is reset before the next bytes are opened.
    SaveManager::Reset();
    EXPECT_FALSE(back->IsChanged());
    EXPECT_EQ(back->Count(), 2);
    EXPECT_EQ(back->GetMessage(), "Hi");
    EXPECT_EQ(back->GetLastMessage(), "Wed");

    // The single zero byte must come back as off, not as an empty queue that would accept lines.
    SaveManagerTestAccess::OpenRead({0x00});
    const std::shared_ptr<TelopData> off = TelopData::Load5792();
    SaveManager::Reset();
    EXPECT_FALSE(off->IsEnable());
    EXPECT_FALSE(off->Append("news"));
}

} // namespace
} // namespace kingdom::telop_data_test
