// Tests of the log screens: the players log's unattended page, the chronicle log's newest 150 entries and its finger speed-up, and the chronicle book's rows.
#include "platform/codec/Json.h"
#include "ui/screens/characters/lists/PlayerLogPanel.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterHistory.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/controls/LongPressButton.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/HistoryListPanel.h"
#include "ui/screens/characters/lists/HistoryLogPanel.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::player_log_panel_test {
namespace {

// Drives the log screens in frames of 0.125 s, so that fades, scrolling and waits can be counted
// in frames. Each test adds its chronicle lines to the shared master data before it opens a panel,
// then reads the rows back from their labels. Because that data outlives a test, the fixture
// initializes it both before and after. The players log tests rely on the kingdom made in SetUp,
// with the date set to year 230.
class LogScreensTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Master::Initialize();
        testing::MakeSmallKingdom(17802);
        SetToday(230, 0);
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    static void SetToday(int32_t year, int32_t day)
    {
        WorldData::SaveData()->Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    // One fixed chronicle line per day from the first day of the game on; entry i is on day i.
    static void AddChronicle(int count, int linesPerDay = 1)
    {
        uint32_t id = 1;
        // Thirty entries fill a year: entry 0 is day 1 of the first year, entry 29 is day 30, and
        // entry 31 is day 2 of the second year.
        for (int i = 0; i < count; ++i) {
            for (int line = 0; line < linesPerDay; ++line) {
                // The id counts on across days and lines, so no two records share one. With three
                // lines a day, the first line of entry 2 gets id 7.
                auto row = MasterHistory::FromJson({{"id", std::to_string(id++)},
                                                    {"category", "Fixed"},
                                                    {"year", std::to_string(GameDate::BeginYear + i / 30)},
                                                    {"day", std::to_string(i % 30 + 1)},
                                                    {"msg", "event " + std::to_string(i) + "." + std::to_string(line)}});
                // A failed ASSERT returns from this helper only; the calling test goes on.
                ASSERT_TRUE(row);
                Master::AddHistoryRecord(*row);
            }
        }
    }
    template <class T>
    static std::vector<std::string> Rows(const T& panel, bool dates)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < panel.CellCount(); ++i) {
            // Row i is child i + 1 of the table: the first child is not counted as a row.
            engine::GameObject* cell = panel.ScrollViewTable()->Children()[static_cast<size_t>(i) + 1];
            const HistoryListCell* row = cell->GetComponent<HistoryListCell>();
            rows.push_back(dates ? row->DateLabel()->Text() : row->MessageLabel()->Text());
        }
        return rows;
    }
};

TEST_F(LogScreensTest, AGenerationThatFitsStaysTenSecondsAfterTheRevealThenTheLogCloses)
{
    WorldData::SaveData()->PlayersLog()->MakePlayerLog();
    // One generation only, so the end of its page is also the end of the log.
    ASSERT_EQ(WorldData::SaveData()->PlayersLog()->ListPlayersLog().size(), 1u);
    int closes = 0;
    engine::GameObject* object = root->AddPlayerLogPanel([&] { ++closes; });
    ASSERT_NE(object, nullptr);
    // A Ref is used because the panel may be destroyed once it has closed; the check after the
    // last fade allows for both states.
    const engine::Ref<PlayerLogPanel> panel = object->GetComponent<PlayerLogPanel>();
    EXPECT_EQ(panel->NameLabel()->Text(), WorldData::SaveData()->PlayersLog()->ListPlayersLog()[0]->fullName().value_or(""));
    ASSERT_NE(panel->Fade(), nullptr);
    EXPECT_TRUE(panel->Fade()->IsFade()) << "the page emerges from black";

    Frames(17, 0.125f); // the 2 s reveal
    EXPECT_FALSE(panel->Fade()->IsFade());
    EXPECT_FALSE(panel->Run().isScroll) << "the events fit the view";
    Frames(78, 0.125f); // 9.75 s of the wait
    EXPECT_FALSE(panel->Fade()->IsFade());
    EXPECT_FALSE(panel->IsClosed());
    // Together with the 78 frames before, at least 80 frames of 0.125 s have been waited, which is
    // 10 s. Step turns away only a smaller value, so the fade must have begun.
    Frames(2, 0.125f);
    EXPECT_TRUE(panel->Fade()->IsFade()) << "after 10 s the page goes black";
    // 17 frames are 2.125 s, enough for the 2 s fade to black and the call that finds no further
    // generation.
    Frames(17, 0.125f);
    EXPECT_TRUE(!panel || panel->IsClosed()) << "a single generation: the log ends";
    EXPECT_EQ(closes, 1);
}

TEST_F(LogScreensTest, TheChronicleLogShowsTheNewest150OldestFirst)
{
    struct Case {
        int entries;
        int rows;
        std::string first;
    };
    // 40 entries are under the limit and all show. Of 400 the newest 150 remain, so the first row
    // is entry 400 - 150 = 250 and the last is 399.
    for (const Case& c : {Case{40, 40, "event 0.0"}, Case{400, 150, "event 250.0"}}) {
        // Clears the lines of the case before, which would otherwise be counted in this one.
        Master::Initialize();
        AddChronicle(c.entries);
        engine::GameObject* object = root->AddHistoryLogPanel(nullptr);
        ASSERT_NE(object, nullptr);
        auto* panel = object->GetComponent<HistoryLogPanel>();
        ASSERT_EQ(panel->CellCount(), c.rows) << c.entries;
        const std::vector<std::string> rows = Rows(*panel, false);
        EXPECT_EQ(rows.front(), c.first);
        EXPECT_EQ(rows.back(), "event " + std::to_string(c.entries - 1) + ".0");
        EXPECT_EQ(panel->CommonParts(), nullptr) << "no header";
        panel->Close();
    }
}

TEST_F(LogScreensTest, AFingerDownScrollsTenTimesFasterUntilTheEnd)
{
    AddChronicle(60);
    int closes = 0;
    engine::GameObject* object = root->AddHistoryLogPanel([&] { ++closes; });
    ASSERT_NE(object, nullptr);
    const engine::Ref<HistoryLogPanel> panel = object->GetComponent<HistoryLogPanel>();
    Frames(17, 0.125f);
    ASSERT_TRUE(panel->Run().isScroll) << "60 rows are taller than the view";
    engine::UIScrollView* view = panel->ScrollView();
    // The distance for one frame: the speed 0.1 times the frame's 0.125 s times the view's own
    // step. ScrollSpeed itself is negative, while the offset measured below grows.
    const float step = 0.1f * 0.125f * view->ScrollStep();

    float before = view->Offset().y;
    Frames(1, 0.125f);
    EXPECT_NEAR(view->Offset().y - before, step, 0.01f);
    ASSERT_NE(panel->longPressButton(), nullptr);
    // The pressed state is set directly on the detector, which is all that the panel reads.
    panel->longPressButton()->OnPress(true);
    before = view->Offset().y;
    Frames(1, 0.125f);
    EXPECT_NEAR(view->Offset().y - before, 10 * step, 0.01f) << "held: ten times the speed";
    panel->longPressButton()->OnPress(false);
    before = view->Offset().y;
    Frames(1, 0.125f);
    EXPECT_NEAR(view->Offset().y - before, step, 0.01f) << "released: back to normal";

    // The bound of 400 frames keeps a scroll that does not end from hanging the test; the check
    // after the loop then reports it.
    for (int i = 0; i < 400 && panel->Run().isScroll; ++i) {
        Frames(1, 0.125f);
    }
    EXPECT_FALSE(panel->Run().isScroll) << "the end of the contents stops the scroll";
    EXPECT_FALSE(panel->IsClosed());
    // 100 frames are 12.5 s, which covers the 10 s wait and the 2 s fade with half a second to
    // spare.
    Frames(100, 0.125f);
    EXPECT_TRUE(!panel || panel->IsClosed()) << "10 s at the end, then the fade";
    EXPECT_EQ(closes, 1);
}

TEST_F(LogScreensTest, TheBookListsNewestFirstWithOneRowPerLineRepeatingTheDate)
{
    AddChronicle(3, 3);
    engine::GameObject* object = root->AddHistoryListPanel();
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<HistoryListPanel>();
    ASSERT_EQ(panel->CellCount(), 9);
    const std::vector<std::string> messages = Rows(*panel, false);
    const std::vector<std::string> dates = Rows(*panel, true);
    // Days run newest first, but the lines within a day keep their order: 2.0, 2.1, 2.2, then 1.0.
    EXPECT_EQ(messages[0], "event 2.0");
    EXPECT_EQ(messages[2], "event 2.2");
    EXPECT_EQ(messages[3], "event 1.0");
    EXPECT_EQ(dates[0], dates[1]);
    EXPECT_EQ(dates[1], dates[2]);
    EXPECT_NE(dates[2], dates[3]);
    // Entry 2 falls on day 2 % 30 + 1 = 3 of the first year.
    EXPECT_EQ(dates[0], "Year 192, Day 3");
}

} // namespace
} // namespace kingdom::player_log_panel_test
