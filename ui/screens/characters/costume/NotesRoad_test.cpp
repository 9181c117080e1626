// Scenario: the notes road: a new member buys clothes and glasses, records them into the first coordinate note from the costume change, takes both off, dresses them back on from the note and wears them, and finds the list of lent items empty.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/looks/AccessoryData.h"
#include "people/looks/CoordinateData.h"
#include "people/looks/CoordinateNoteData.h"
#include "people/citizen/HumanData.h"
#include "server/features/PremiumData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/costume/CoordinateNotePanel.h"
#include "ui/screens/characters/costume/CostumeBackListPanel.h"
#include "ui/screens/characters/costume/CostumeChangePanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::notes_road_test {
namespace {

// Plays a scripted road against a game server fixture and checks that a coordinate note can record
// an outfit and put it back on. Some states exist only while the script runs, so a callback passed
// to PlayRoad samples them into locals when the matching panels are found. Each sample is latched
// by a flag, since later steps change the same values. Once the script is done, the saved note,
// the samples and the player's final outfit are compared.
constexpr uint32_t FestivalClothes = 6201;
constexpr uint32_t RoundGlasses = 2401;

TEST(NotesRoadTest, TheFirstNoteRecordsTheOutfitAndDressesItBackOn)
{
    SCOPED_TRACE(testing::SeedAsRoad("notes.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // What the costume change had chosen when the notes opened to dress up, and whether the lent list
    // showed rows.
    bool dressupSeen = false;
    // These start at 1, as does lentRows, because 0 is the expected result: a sample that was
    // never taken can't pass for an empty one.
    uint32_t costumeBeforeWear = 1;
    uint32_t glassBeforeWear = 1;
    bool lentListSeen = false;
    size_t lentRows = 1;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "notes.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return;
        }
        // Only the first sighting counts. Later the note has been worn, and the costume change
        // would show the clothes again instead of 0.
        if (!dressupSeen) {
            for (CoordinateNotePanel* notes : root->FindPanels<CoordinateNotePanel>()) {
                if (notes->GetMode() != CoordinateNotePanel::Mode::Dressup) {
                    continue;
                }
                std::vector<CostumeChangePanel*> changes = root->FindPanels<CostumeChangePanel>();
                // A failed ASSERT leaves only the callback, and the flag is still unset then, so
                // the next call tries again.
                ASSERT_EQ(changes.size(), 1u);
                dressupSeen = true;
                costumeBeforeWear = changes[0]->TmpCostumeItemId();
                // A missing working accessory is read as no glasses, the same 0 as an empty slot.
                glassBeforeWear = changes[0]->WorkingAccessory()
                                      ? changes[0]->WorkingAccessory()->GetCurrentEquip(AccessoryType::Glass)
                                      : 0;
            }
        }
        if (!lentListSeen) {
            for (CostumeBackListPanel* lent : root->FindPanels<CostumeBackListPanel>()) {
                lentListSeen = true;
                lentRows = lent->List().size();
            }
        }
    });
    // Stops here if the script didn't finish, since the checks below describe the state at its
    // end.
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(PremiumData::IsPremium()) << "the premium ticket bought in the gem shop";

    const CoordinateNoteData& note = *WorldData::SaveData()->Coordinate();
    // Slots count from 0 in code, so Get(0) is slot 1 and the null Get(1) further down shows that
    // no second note was written.
    const std::shared_ptr<CoordinateData> first = note.Get(0);
    ASSERT_NE(first, nullptr) << "slot 1 was recorded";
    EXPECT_EQ(first->Name(), "Festival Day");
    EXPECT_EQ(first->Get(CoordinateData::Type::Costume), FestivalClothes);
    EXPECT_EQ(first->Get(CoordinateData::Type::Glass), RoundGlasses);
    EXPECT_EQ(note.Get(1), nullptr);
    EXPECT_FALSE(note.IsUpdate()) << "the recorded note was saved";

    EXPECT_TRUE(dressupSeen);
    EXPECT_EQ(costumeBeforeWear, 0u) << "the clothes were taken off before the note was worn";
    EXPECT_EQ(glassBeforeWear, 0u) << "the glasses were taken off before the note was worn";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CurrentCostumeItemId(), FestivalClothes) << "the note's clothes were put on";
    EXPECT_EQ(player->Accessory()->GetCurrentEquip(AccessoryType::Glass), RoundGlasses);
    // A worn item isn't counted among the items carried, so 0 here together with the equip checks
    // above means the pieces are on the player, not in the bag.
    EXPECT_EQ(player->CountItem(FestivalClothes), 0);
    EXPECT_EQ(player->CountItem(RoundGlasses), 0);

    EXPECT_TRUE(lentListSeen);
    EXPECT_EQ(lentRows, 0u) << "nothing is lent";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::notes_road_test
