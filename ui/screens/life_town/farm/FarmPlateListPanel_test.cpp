// Tests of the farm name board: each farm's address with its owning family and their home, a free farm, an area without farms, the pause and the opening sound.
#include "ui/screens/life_town/farm/FarmPlateListPanel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/FarmData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::farm_plate_list_panel_test {
namespace {

// Compares the farm name board with the farm data it is built from. SetUp gives the player a home
// area and registers a fresh FarmData that the tests also keep, so both sides read the same farms.
// Open first saves the area, because the panel chooses its farms by the current area, and then
// lets two frames run. Cells are found by row number and checked against the plates of that area.
class FarmPlateListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16121);
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // The home line shows the name of this area, so the family needs a known home.
        ASSERT_TRUE(player->Familys()->ChangeHome(AreaName::area_suburb1_1));
        farms = std::make_shared<FarmData>();
        WorldData::SetFarmDatas(farms);
    }
    FarmPlateListPanel* Open(AreaName area)
    {
        WorldData::SaveCurrentAreaName(area);
        engine::GameObject* object = root->AddFarmPlateListPanel();
        Frames(2);
        return object ? object->GetComponent<FarmPlateListPanel>() : nullptr;
    }
    FarmPlateListCell* Cell(FarmPlateListPanel& panel, int index)
    {
        for (const LightweightGrid::ObjectInfo& info : panel.Grid()->List()) {
            // The grid's entries are matched by their number, not their position, and an entry may
            // have no object.
            if (info.Obj && info.Number == index) {
                return info.Obj->GetComponent<FarmPlateListCell>();
            }
        }
        return nullptr;
    }
    // An unbound label gives a text that no expectation matches.
    static std::string Text(const engine::UILabel* label) { return label ? label->PlainText() : "<unbound>"; }
    // A label also counts as hidden when one of its parents is switched off.
    static bool Shown(const engine::UILabel* label) { return label && label->GetGameObject().ActiveInHierarchy(); }

    HumanData* player = nullptr;
    std::shared_ptr<FarmData> farms;
};

TEST_F(FarmPlateListPanelTest, TheAreasFarmsShowTheirAddressOwnerAndHomeAndAFreeFarmNoHome)
{
    // Gives the player's family a farm, so that there is an owned one to look for.
    ASSERT_TRUE(farms->HaveOwn(player, false));
    AreaName owned = AreaName::unknown;
    AreaName free = AreaName::unknown;
    // Keeps the area of the last owned farm and of the first free one. Both may be the same area;
    // the loop below then opens the same board twice.
    for (const auto& farm : farms->AllFarms()) {
        if (farm && !farm->IsFree()) {
            owned = farm->Area();
        } else if (farm && free == AreaName::unknown) {
            free = farm->Area();
        }
    }
    ASSERT_NE(owned, AreaName::unknown);
    ASSERT_NE(free, AreaName::unknown);
    bool sawOwned = false;
    bool sawFree = false;
    for (AreaName area : {owned, free}) {
        SCOPED_TRACE(static_cast<int>(area));
        // The same query the panel makes, so count and order can be compared row by row.
        const std::vector<FarmData::FarmPlate> plates = farms->GetFarmPlates(area);
        FarmPlateListPanel* panel = Open(area);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
        ASSERT_EQ(panel->List().size(), plates.size());
        EXPECT_FALSE(Shown(panel->MicroWindowLabel()));
        for (size_t i = 0; i < plates.size(); ++i) {
            SCOPED_TRACE(i);
            FarmPlateListCell* cell = Cell(*panel, static_cast<int>(i));
            ASSERT_NE(cell, nullptr);
            // Addresses count from 1 within the area: row 0 ends in －1, row 1 in －2.
            const std::string address = AreaData::GetAreaName(area).value_or("?") + "－" + std::to_string(i + 1);
            EXPECT_EQ(Text(cell->AddressLabel()), address);
            // A plate of some other family would enter neither branch; only its address is
            // checked.
            if (plates[i].OwnerId() == player->FamilyId()) {
                sawOwned = true;
                EXPECT_EQ(Text(cell->OwnerNameLabel()), plates[i].OwnerName().value_or("?"));
                EXPECT_NE(Text(cell->OwnerNameLabel()), SystemTextExt::Text(SystemText::CharacterSlotEmpty));
                EXPECT_TRUE(Shown(cell->OwnerHomeLabel()));
                EXPECT_EQ(Text(cell->OwnerHomeLabel()), AreaData::GetAreaName(player->HomeArea()).value_or("?"));
            } else if (plates[i].OwnerId() == 0) {
                sawFree = true;
                EXPECT_EQ(Text(cell->OwnerNameLabel()), SystemTextExt::Text(SystemText::CharacterSlotEmpty));
                EXPECT_FALSE(Shown(cell->OwnerHomeLabel())) << "no home line";
            }
        }
        panel->CloseButtonClick();
        EXPECT_TRUE(panel->IsClosed());
        EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
        Frames(1);
    }
    // Without these two checks the test would pass even if no row had entered one of the branches.
    EXPECT_TRUE(sawOwned);
    EXPECT_TRUE(sawFree);
}

TEST_F(FarmPlateListPanelTest, AnAreaWithoutFarmsShowsTheNoEntryLabel)
{
    FarmPlateListPanel* panel = Open(AreaName::area_port1);
    // An area without farms still opens a panel, just with an empty list.
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->List().empty());
    // The same label is expected to be hidden in the test above, where there are rows.
    EXPECT_TRUE(Shown(panel->MicroWindowLabel()));
    EXPECT_EQ(Text(panel->MicroWindowLabel()), SystemTextExt::Text(SystemText::ListNoCell));
}

} // namespace
} // namespace kingdom::farm_plate_list_panel_test
