// Scenarios of a picnic's departure from the field: the chosen party leaves for the waterfall with the player first and the basket used once; a basket that names no picnic uses nothing and goes back to the choice.
#include <gtest/gtest.h>

#include "field/AreaController.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "society/FriendInfo.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/picnic/PicnicConfirmPanel.h"
#include "ui/screens/life_town/picnic/PicnicListPanel.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::picnic_departure_test {
namespace {

// Runs the choice and confirm screens from opening to departure and checks what is left behind:
// item uses, open screens, the waiting event and the player's area. Both scenarios start from
// ChooseBoth, whose callback counts uses in the fixture, so a dropped callback shows as a count of
// zero. The first goes through the buttons by taps, the second calls the click handlers directly.
constexpr uint32_t Basket = 7200;      // names the picnic at the waterfall
constexpr uint32_t EmptyBasket = 7201; // names a picnic the schedule does not hold
constexpr const char* ListPath = "UI Root/PicnicListPanel(Clone)";
constexpr const char* ConfirmPath = "UI Root/PicnicConfirmPanel(Clone)";

class PicnicDepartureTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // This frame has to pass before the basket rows are added, or they would be emptied out
        // with the tables.
        Frame(0.01f); // the game system empties the master tables on its first frame
        testing::AddBagItemRow(Basket, {{"type", "Picnic"}, {"name", "Picnic Basket"}, {"effect_value", "1"}});
        testing::AddBagItemRow(EmptyBasket, {{"type", "Picnic"}, {"name", "Odd Basket"}, {"effect_value", "99"}});
        // The confirm panel's departure asks for this instance and returns early without one.
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        ASSERT_EQ(AreaController::Instance(), controller);
        // The order matters: Greta becomes friends[0] and Hugo friends[1], and the party is later
        // compared by these positions.
        for (const char* name : {"Greta", "Hugo"}) {
            friends.push_back(testing::AddKingdomCitizen(name, 24, ProfileData::SexCode::Female));
            player->addFriend(FriendInfo(friends.back()->ManId()));
        }
        // Morning keeps the evening and night refusals of PicnicData out of these scenarios.
        Today().Set(GameDate(192, 10, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
    }
    void TearDown() override
    {
        // Resets the master tables to which SetUp added its rows, before the base fixture is torn
        // down.
        Master::Initialize();
        FieldFixture::TearDown();
    }
    // The player opens the choice with the basket in hand and invites both friends.
    PicnicListPanel* ChooseBoth(uint32_t basket)
    {
        // The callback is the close delegate of the choice screen and records both how often and
        // with which item it ran.
        engine::GameObject* object =
            AbstractRoot::Find()->AddPicnicListPanel(ItemData(basket, 1), [this](const ItemData& item) {
                ++used;
                usedItem = item.Id();
            });
        PicnicListPanel* list = object ? object->GetComponent<PicnicListPanel>() : nullptr;
        if (list) {
            for (const auto& f : friends) {
                // Passed as not yet chosen; the choice screen keeps the selection, which the
                // scenarios read back through SelectList.
                list->SelectedButton(PicnicData(f, false));
            }
        }
        return list;
    }

    AreaController* controller = nullptr;
    std::vector<std::shared_ptr<HumanData>> friends;
    int used = 0;
    uint32_t usedItem = 0;
};

TEST_F(PicnicDepartureTest, ThePartyLeavesForTheWaterfallWithThePlayerFirstAndTheBasketUsedOnce)
{
    PicnicListPanel* list = ChooseBoth(Basket);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->SelectList().size(), 2u);
    // This tap only opens the confirm panel; the party leaves on the second tap, made on that
    // panel.
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(ListPath) + "/Footer/DepartureButton"));
    PicnicConfirmPanel* confirm = AbstractRoot::Find()->FindPanel<PicnicConfirmPanel>();
    ASSERT_NE(confirm, nullptr) << "the departure asks for the confirmation first";
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(ConfirmPath) + "/Footer/DepartureButton"));

    // Two screens close in this departure, yet the item must be used a single time.
    EXPECT_EQ(used, 1);
    EXPECT_EQ(usedItem, Basket);
    EXPECT_TRUE(confirm->IsClosed());
    EXPECT_TRUE(list->IsClosed());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc)) << "the party leaves with the world running";
    const std::shared_ptr<ScheduleSystem::EventFormatPicnic>& picnic = AreaController::EventFormatPicnic();
    ASSERT_NE(picnic, nullptr) << "the picnic waits for the waterfall";
    EXPECT_EQ(picnic->Label, ScheduleSystem::EventLabel::Picnic1);
    EXPECT_EQ(picnic->ItemId, Basket);
    // The player plus the two invited friends make three. The player is not part of SelectList,
    // which held two; the confirm panel puts the player in front.
    ASSERT_EQ(picnic->ParticipantList.size(), 3u);
    EXPECT_EQ(picnic->ParticipantList[0].get(), player);
    EXPECT_EQ(picnic->ParticipantList[1], friends[0]);
    EXPECT_EQ(picnic->ParticipantList[2], friends[1]);
    EXPECT_EQ(player->NowArea(), AreaName::area_waterfall) << "the player is sent there";
}

// The item's event label comes out as Unknown, so the confirm panel takes its back route before
// any party is gathered.
TEST_F(PicnicDepartureTest, ABasketNamingNoPicnicUsesNothingAndReturnsToTheChoice)
{
    PicnicListPanel* list = ChooseBoth(EmptyBasket);
    ASSERT_NE(list, nullptr);
    list->DepartureButtonClick();
    PicnicConfirmPanel* confirm = AbstractRoot::Find()->FindPanel<PicnicConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    confirm->DepartureButtonClick();
    // Going back clears the confirm panel's close delegate before closing, so the use callback
    // does not run.
    EXPECT_EQ(used, 0);
    EXPECT_TRUE(confirm->IsClosed());
    EXPECT_FALSE(list->IsClosed()) << "back to the choice";
    // The selection survives the return, so the player need not invite both friends again.
    EXPECT_EQ(list->SelectList().size(), 2u);
    EXPECT_EQ(AreaController::EventFormatPicnic(), nullptr);
    // No event was set, so the player has not been sent anywhere.
    EXPECT_EQ(player->NowArea(), AreaName::area_port1);
}

} // namespace
} // namespace kingdom::picnic_departure_test
