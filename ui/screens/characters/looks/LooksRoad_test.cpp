// Scenario: the looks road: a new guest buys the magical makeup and a personality potion, uses each from the bag's hand drawer on the player (one eyebrow step, one personality step) and finds the new personality on the profile; both changes are in the saved world.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/looks/AppearanceData.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/looks/FaceChangePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::looks_road_test {
namespace {

constexpr uint32_t Makeup = 2501;
constexpr uint32_t Potion = 2601;

struct Looks {
    int32_t eyebrow = -1;
    int32_t positive = -1;
    int32_t diligence = -1;
    int32_t gentle = -1;
};

Looks LooksOf(const HumanData& man)
{
    const PersonalityData& p = *man.Personality();
    return {man.Appearance()->EyeBrow(), p.PositiveValue(), p.DiligenceValue(), p.GentleValue()};
}

TEST(LooksRoadTest, TheBagsMakeupAndPotionChangeTheFaceAndPersonalityOfThePlayerAndTheWorldIsSaved)
{
    SCOPED_TRACE(testing::SeedAsRoad("looks.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    bool opened = false;
    bool closeEnabled = false;
    Looks before;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "looks.txt", log, [&] {
        AbstractRoot* root = opened ? nullptr : AbstractRoot::Find();
        const FaceChangePanel* panel = root ? root->FindPanel<FaceChangePanel>() : nullptr;
        if (!panel) {
            return;
        }
        opened = true;
        const HumanData* player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->CountItem(Makeup), 1) << "the makeup bought is still in the bag while the face is chosen";
        EXPECT_EQ(player->CountItem(Potion), 1);
        before = LooksOf(*player);
        engine::GameObject* close = panel->GetGameObject().FindChild("Footer/Close");
        const engine::UIButton* button = close ? close->GetComponent<engine::UIButton>() : nullptr;
        closeEnabled = button && button->IsEnabled();
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(opened) << "the makeup's use opens the face change";
    EXPECT_TRUE(closeEnabled) << "the player may leave their own face change without a change";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(Makeup), 0) << "the face change took the makeup";
    EXPECT_EQ(player->CountItem(Potion), 0) << "the personality change took the potion";
    const Looks after = LooksOf(*player);
    EXPECT_EQ(after.eyebrow, (before.eyebrow + 1) % AppearanceData::CountEyeBrow);
    // One step on in the list ordered by positive, diligence, gentle: 22 becomes 23.
    EXPECT_EQ(before.positive * 16 + before.diligence * 4 + before.gentle, 21);
    EXPECT_EQ(after.positive * 16 + after.diligence * 4 + after.gentle, 22);
    EXPECT_FALSE(WorldData::IsPauseWorld());

    // The world read back from the device holds both changes.
    ASSERT_TRUE(WorldData::Load(false));
    const HumanData* saved = WorldData::PlayerData();
    ASSERT_NE(saved, nullptr);
    const Looks kept = LooksOf(*saved);
    EXPECT_EQ(kept.eyebrow, after.eyebrow);
    EXPECT_EQ(kept.positive, after.positive);
    EXPECT_EQ(kept.diligence, after.diligence);
    EXPECT_EQ(kept.gentle, after.gentle);
}

} // namespace
} // namespace kingdom::looks_road_test
