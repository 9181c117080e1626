// Scenario: the family road: a new guest talks to a grown-up citizen, opens the citizen's profile from the talk and the family tree from the profile; the tree's name opens the member panel, whose re-centre draws the tree anew around that member, and everything closes with the world running.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/family/FamilyTreePanel.h"
#include "ui/screens/characters/family/FamilyTreeProfilePanel.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::family_road_test {
namespace {

TEST(FamilyRoadTest, TheTalksProfileOpensTheTreeAndTheMemberPanelRecentresIt)
{
    SCOPED_TRACE(testing::SeedAsRoad("family.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::shared_ptr<ProfileData> partner;
    engine::Ref<engine::GameObject> firstCell;
    bool memberOpened = false;
    bool redrawn = false;
    std::shared_ptr<ProfileData> centreAfter;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "family.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return;
        }
        if (const TalkPanel* talk = root->FindPanel<TalkPanel>(); talk && !partner) {
            const AnimalData* left = talk->Member(TalkPanel::TalkSide::Left);
            const HumanData* man = left ? left->GetHuman() : nullptr;
            partner = man ? man->Profile() : nullptr;
        }
        const FamilyTreePanel* tree = root->FindPanel<FamilyTreePanel>();
        if (!tree) {
            return;
        }
        engine::GameObject* cell = tree->GetGameObject().FindChild("Scroll/Table/cell_0");
        if (!firstCell && !memberOpened && cell) {
            firstCell = cell;
        }
        if (root->FindPanel<FamilyTreeProfilePanel>()) {
            memberOpened = true;
        } else if (memberOpened && !redrawn && cell) {
            // The member panel has gone with the re-centre: the tree's cells are new ones.
            redrawn = !firstCell;
            centreAfter = tree->CentralProfile();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_NE(partner, nullptr) << "the talk was with a citizen";
    EXPECT_TRUE(partner->IsAdult()) << "a grown-up";
    EXPECT_TRUE(memberOpened) << "the tree's name opened the member panel";
    EXPECT_TRUE(redrawn) << "re-centring built the tree's cells anew";
    EXPECT_EQ(centreAfter, partner) << "the tree is drawn around the member the panel showed";
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindPanel<FamilyTreePanel>(), nullptr);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::family_road_test
