// Scenario: a new guest plays into the field and goes to the park, where the wedding desk's calendar lists the kingdom's next wedding days, none booked yet; it closes and no pause is left.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/UILabel.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/boards/WeddingReservationPanel.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom::wedding_list_road_test {
namespace {

TEST(WeddingListRoadTest, TheWeddingDeskListsTheNextFreeWeddingDays)
{
    SCOPED_TRACE(testing::SeedAsRoad("wedding-list.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // The rows the calendar showed: their count and the first row's date.
    std::optional<int> rows;
    std::optional<std::string> firstDate;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "wedding-list.txt", log, [&] {
        const AbstractRoot* root = AbstractRoot::Find();
        const WeddingReservationPanel* panel = root ? root->FindPanel<WeddingReservationPanel>() : nullptr;
        if (!panel || panel->CellCount() == 0) {
            return;
        }
        rows = panel->CellCount();
        const WeddingReservationCell* first = panel->Cell(0);
        if (first && first->DateLabel()) {
            firstDate = first->DateLabel()->Text();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    ASSERT_NE(weddings, nullptr);
    const WeddingData::InfoList days = weddings->ReservedList();
    ASSERT_FALSE(days.empty()) << "a year of wedding days";
    ASSERT_TRUE(rows.has_value()) << "the calendar showed rows";
    EXPECT_EQ(*rows, static_cast<int>(days.size())) << "a row a wedding day";
    ASSERT_TRUE(firstDate.has_value());
    EXPECT_EQ(*firstDate, days.front()->StrDate().value_or("?")) << "the next wedding day comes first";
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "the calendar released its pause: "
                                            << static_cast<int>(WorldData::CurrentPauseMode());
}

} // namespace
} // namespace kingdom::wedding_list_road_test
