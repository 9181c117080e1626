// Scenario: the family road: in the kingdom of three generations the register's member panel opens a boy's family tree; re-centred on his mother the tree shows her parents, her son and her husband, re-centred on her father it shows him without parents beside his daughter and his wife.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/family/FamilyTreeButton.h"
#include "ui/screens/characters/family/FamilyTreePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::family_road_test {
namespace {

// One drawing of the tree: the person it is drawn around and, cell by cell, the people its name
// buttons stand for (a parent cell holds both parents).
struct Drawing {
    uint32_t centre = 0;
    std::vector<std::vector<uint32_t>> cells;
    bool operator==(const Drawing&) const = default;
};

Drawing Read(const FamilyTreePanel& tree)
{
    Drawing drawing;
    drawing.centre = tree.CentralProfile() ? tree.CentralProfile()->ProfileId() : 0;
    for (int32_t i = 0; i < tree.Cells(); ++i) {
        std::vector<uint32_t> people;
        if (const engine::GameObject* cell = tree.Cell(i)) {
            for (const engine::GameObject* child : cell->Children()) {
                const FamilyTreeButton* button = child ? child->GetComponent<FamilyTreeButton>() : nullptr;
                if (button && button->Data() && child->ActiveInHierarchy()) {
                    people.push_back(button->Data()->ProfileId());
                }
            }
        }
        drawing.cells.push_back(std::move(people));
    }
    return drawing;
}

uint32_t Id(const std::shared_ptr<ProfileData>& profile) { return profile ? profile->ProfileId() : 0; }

TEST(FamilyRoadTest, TheTreeRecentredOnTheMotherAndHerFatherShowsThreeGenerations)
{
    SCOPED_TRACE(testing::SeedAsRoad("family.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::vector<Drawing> drawings;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "family.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        const FamilyTreePanel* tree = root ? root->FindPanel<FamilyTreePanel>() : nullptr;
        if (!tree || tree->Cells() == 0) {
            return;
        }
        Drawing drawing = Read(*tree);
        if (drawings.empty() || !(drawings.back() == drawing)) {
            drawings.push_back(std::move(drawing));
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_EQ(drawings.size(), 3u) << "the boy's tree, then two re-centred trees";

    // The boy's tree: his parents' cell, then himself.
    const std::shared_ptr<ProfileData> boy = WorldData::FindProfile(drawings[0].centre);
    ASSERT_NE(boy, nullptr);
    const std::shared_ptr<ProfileData> mother = boy->Mother();
    const std::shared_ptr<ProfileData> father = boy->Father();
    ASSERT_NE(mother, nullptr);
    ASSERT_NE(father, nullptr);
    EXPECT_EQ(drawings[0].cells, (std::vector<std::vector<uint32_t>>{{Id(father), Id(mother)}, {Id(boy)}}));

    // Re-centred on his mother: her parents above her, then she, her son and her husband.
    ASSERT_EQ(drawings[1].centre, Id(mother));
    const std::shared_ptr<ProfileData> grandfather = mother->Father();
    const std::shared_ptr<ProfileData> grandmother = mother->Mother();
    ASSERT_NE(grandfather, nullptr) << "the mother was born into the old couple's household";
    ASSERT_NE(grandmother, nullptr);
    EXPECT_EQ(drawings[1].cells, (std::vector<std::vector<uint32_t>>{
                                     {Id(grandfather), Id(grandmother)}, {Id(mother)}, {Id(boy)}, {Id(father)}}));

    // Re-centred on her father: no parents, then he, his daughter and his wife.
    ASSERT_EQ(drawings[2].centre, Id(grandfather));
    EXPECT_EQ(grandfather->Parents(), std::nullopt);
    EXPECT_EQ(drawings[2].cells,
              (std::vector<std::vector<uint32_t>>{{Id(grandfather)}, {Id(mother)}, {Id(grandmother)}}));

    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindPanel<FamilyTreePanel>(), nullptr);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::family_road_test
