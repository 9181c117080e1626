// Scenario: the skills road: a new guest plays into the port and receives the welcome gifts with the Blow skill Smash and five training medals; the equipment menu's skill set puts Smash into the Blow board's first slot, and the skill training spends one medal on the Slash skill.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "server/user/UserTableWriteRequest.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/items_shops/skills/SkillTrainingConfirmPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::skills_road_test {
namespace {

// Plays a scripted road through the whole game and then compares its end state on the device and
// on the server. The test gives no input of its own: the script must reach Done before anything is
// checked. The same experience and medal count are expected on both sides, so a change that was
// shown but not written is noticed.
constexpr uint32_t Slash = 1;
constexpr uint32_t Smash = 2;
constexpr uint32_t Medal = SkillTrainingConfirmPanel::trainingMedalId;

// Adds up all rows with the medal's id, skipping null rows; without an item list the result is 0.
int32_t DeviceMedals()
{
    int32_t held = 0;
    if (const User::ItemList& items = User::Item()) {
        for (const auto& row : *items) {
            held += row && row->ItemId() == Medal ? row->Count() : 0;
        }
    }
    return held;
}

TEST(SkillsRoadTest, SmashIsSetIntoTheBlowBoardAndTheSlashSkillIsTrainedWithOneMedal)
{
    SCOPED_TRACE(testing::SeedAsRoad("skills.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "skills.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    fixture.RunUntil([] { return false; }, 5);

    const MasterItem* medalRow = Master::GetItemRecord(Medal);
    ASSERT_NE(medalRow, nullptr);
    // The cast drops a fraction of the rate, so a rate of 10.5 would be expected as 10 experience
    // for the one medal.
    const int32_t perMedal = static_cast<int32_t>(medalRow->EffectValue2());
    ASSERT_GT(perMedal, 0);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsHaveSkill(Smash)) << "the welcome gifts' skill";
    // A new character's Slash starts untrained: the one medal's experience is all it has.
    int32_t slashExp = -1;
    // The start value -1 survives if the skill is not held, which keeps a missing skill apart from
    // an untrained one with 0.
    for (const SkillData& s : *User::Skill()) {
        slashExp = s.SkillId() == Slash ? s.Exp() : slashExp;
    }
    EXPECT_EQ(slashExp, perMedal);
    EXPECT_EQ(DeviceMedals(), 4) << "five from the welcome gifts, one spent";
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "the training list's pause is gone";
    const uint32_t account = WorldData::MyAccountNumber();
    // Copies the account's tables out of the server's state, so the checks below read one fixed
    // snapshot.
    const auto tables = fixture.Server().WithState([&](devserver::DevServerState& state) {
        return state.FindById(account)->tables;
    });
    bool smashInFirst = false;
    int32_t serverSlashExp = -1;
    const engine::JsonValue skills = tables.value("user_skill", engine::JsonValue::object());
    for (const auto& [key, row] : skills.items()) {
        const std::string id = row.value("skill_id", std::string());
        // Once true it stays true, so rows that follow cannot undo the find. Ids and slots are
        // strings in the table and are compared as such.
        smashInFirst = smashInFirst || (id == std::to_string(Smash) && row.value("slot", std::string()) == "1");
        if (id == std::to_string(Slash)) {
            serverSlashExp = std::stoi(row.value("exp", std::string("-1")));
        }
    }
    EXPECT_TRUE(smashInFirst) << "Smash sits in the Blow board's first slot on the server";
    EXPECT_EQ(serverSlashExp, perMedal);
    // As with the experience, -1 means that no medal row was found, while 0 would mean that all
    // were spent.
    int32_t serverMedals = -1;
    const engine::JsonValue items = tables.value("user_item", engine::JsonValue::object());
    for (const auto& [key, row] : items.items()) {
        if (row.value("item_id", std::string()) == std::to_string(Medal)) {
            serverMedals = std::stoi(row.value("count", std::string("-1")));
        }
    }
    EXPECT_EQ(serverMedals, 4);
}

} // namespace
} // namespace kingdom::skills_road_test
