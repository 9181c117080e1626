// Tests of the wedding calendar: a booking with its couple, a booking called off by a death, the free days and the pause.
#include "ui/screens/life_town/boards/WeddingReservationPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::wedding_reservation_panel_test {
namespace {

// Opens the calendar through the root in a small generated kingdom and compares the cells' labels
// with the booking they came from. SetUp replaces the wedding schedule before each test, which
// matters because one test sets it to null. Open returns null when no panel came up, so the tests
// assert on it before reading cells.
class WeddingReservationPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16147);
        SystemTextExt::ClearCache();
        WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
    }
    WeddingReservationPanel* Open(AbstractPanel::CloseDelegate closed = nullptr)
    {
        engine::GameObject* object = root->AddWeddingReservationPanel(std::move(closed));
        return object ? object->GetComponent<WeddingReservationPanel>() : nullptr;
    }
    // A missing label reads "<unbound>", so the check for an empty bride label cannot pass just
    // because the label was not found.
    static std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
};

TEST_F(WeddingReservationPanelTest, ADeadGroomsBookingShowsTheStopTextWithBothNames)
{
    auto groom = testing::AddKingdomCitizen("Carl", 22, ProfileData::SexCode::Male);
    auto bride = testing::AddKingdomCitizen("Dora", 21, ProfileData::SexCode::Female);
    // The bride is passed first here and the groom first in the next test; the name checks below
    // expect him in the groom's label even so.
    const std::shared_ptr<WeddingData::Info> booking = WorldData::WeddingSchedules()->SetWedding(bride.get(), groom.get());
    ASSERT_NE(booking, nullptr);
    // He dies after the booking is made, so the calendar opens on an entry that still has both
    // partners, one of them no longer living.
    groom->Profile()->Kill(*WorldData::SaveData()->Today());
    ASSERT_FALSE(groom->IsLiving());

    int closes = 0;
    WeddingReservationPanel* panel = Open([&closes] { ++closes; });
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    // The expected count comes from the same list the panel reads, so it covers the booking and
    // the free days together.
    const size_t entries = WorldData::WeddingSchedules()->ReservedList().size();
    ASSERT_EQ(panel->CellCount(), static_cast<int>(entries));
    WeddingReservationCell* first = panel->Cell(0);
    EXPECT_EQ(Text(first->DateLabel()), booking->StrDate().value_or("?") + System(SystemText::WeddingReservationStop));
    EXPECT_EQ(Text(first->GroomNameLabel()), groom->AutoNameLong().value_or("?"));
    EXPECT_EQ(Text(first->BrideNameLabel()), bride->AutoNameLong().value_or("?"));
    EXPECT_TRUE(first->BridgeObject()->ActiveSelf());

    // The free wedding days follow the booking.
    ASSERT_GE(entries, 2u);
    // Cell 1 exists only because at least two entries were asserted above; it stands for the free
    // days, with no couple and a hidden bridge.
    WeddingReservationCell* free = panel->Cell(1);
    EXPECT_EQ(Text(free->GroomNameLabel()), System(SystemText::WeddingReservationUndecided));
    EXPECT_EQ(Text(free->BrideNameLabel()), "");
    EXPECT_FALSE(free->BridgeObject()->ActiveSelf());
    EXPECT_FALSE(Text(free->DateLabel()).empty());

    panel->CloseButtonClick();
    // One click must run the close delegate exactly once and also give back the Etc pause.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

TEST_F(WeddingReservationPanelTest, ALivingCoupleShowsItsDateAlone)
{
    auto groom = testing::AddKingdomCitizen("Carl", 22, ProfileData::SexCode::Male);
    auto bride = testing::AddKingdomCitizen("Dora", 21, ProfileData::SexCode::Female);
    const std::shared_ptr<WeddingData::Info> booking = WorldData::WeddingSchedules()->SetWedding(groom.get(), bride.get());
    ASSERT_NE(booking, nullptr);
    WeddingReservationPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The comparison is exact, so a stop text appended for a living couple would fail here.
    EXPECT_EQ(Text(panel->Cell(0)->DateLabel()), booking->StrDate().value_or("?"));
}

TEST_F(WeddingReservationPanelTest, WithoutACalendarTheListIsEmpty)
{
    // Without a schedule createCellList returns early, yet the panel itself must still open, with
    // 0 cells.
    WorldData::SetWeddingSchedules(nullptr);
    WeddingReservationPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CellCount(), 0);
}

} // namespace
} // namespace kingdom::wedding_reservation_panel_test
