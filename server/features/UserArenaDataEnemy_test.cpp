// Tests of the arena opponent in the world: the name split, the opponent citizen made once per opponent and reused, and its retirement.
#include "server/features/UserArenaData.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "world/areas/AreaName.h"
#include "world/areas/AreaNameExt.h"
#include "world/registry/WorldData.h"

namespace kingdom::user_arena_data_enemy_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

// A name of four or more words gives its last two to the family name, so "A B C D E" becomes "A B
// C" and "D E". With two or three words only the last one goes there. A single word leaves the
// family name empty, and so does a trailing separator.
TEST(UserArenaDataNames, TheOpponentsNameSplitsIntoFirstAndFamilyName)
{
    struct Case {
        std::string name;
        std::string first;
        std::string family;
    };
    const Case cases[] = {
        {"Ann Marie Van Dyke", "Ann Marie", "Van Dyke"},
        {"Ann Marie Dyke", "Ann Marie", "Dyke"},
        {"Ann Dyke", "Ann", "Dyke"},
        {"Ann", "Ann", ""},
        {"Ann ", "Ann", ""},
        {"A B C D E", "A B C", "D E"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserArenaData::SplitEnemyName(c.name, " "), std::make_pair(c.first, c.family)) << c.name;
    }
}

class UserArenaEnemyTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        // Tickets and the opponent's citizen are reached through static methods, so their state
        // outlives an arena object. It is reset here and again in TearDown so that no test starts
        // with another's leftovers.
        UserArenaData::ResetClassState();
        testing::MakeSmallKingdom(20261228);
        ASSERT_NE(WorldData::PlayerData(), nullptr);
        const std::shared_ptr<FamilyData> family = WorldData::PlayerData()->Familys();
        ASSERT_NE(family, nullptr);
        // The opponent tests need a home area that is enabled. The family moves only when the
        // generated kingdom has put it somewhere else.
        if (!AreaNameExt::IsEnable(WorldData::PlayerData()->HomeArea())) {
            family->ChangeHome(AreaName::area_castletown_1_1_1F);
        }
    }
    void TearDown() override
    {
        UserArenaData::ResetClassState();
        UserServerFixture::TearDown();
    }
    // pvp.php answers with this opponent.
    void Opponent(const std::string& who, const std::string& name, const std::string& sex, const std::string& age,
                  const std::string& job)
    {
        // Numbers travel as strings, as in the other pvp.php answers here. Only the name, sex, age
        // and job vary, so the spirit of 60 can be checked as a constant below.
        const engine::JsonValue enemy{{"who", who},         {"name", name},   {"speed", "40"},   {"stamina", "50"},
                                      {"spirit", "60"},     {"power", "99"},  {"costume", "0"},  {"age", age},
                                      {"sex", sex},         {"glass", "0"},   {"shoulder", "0"}, {"job", job}};
        // The handler runs after this function has returned, so it holds its own copy of the
        // opponent. Calling Opponent again for the same script puts a new answer in place of the
        // old one.
        fixture.Server().Register("pvp.php", ScriptAccess::User, [enemy](const ScriptCall&, devserver::DevServerState&) {
            return ScriptReply::Ok({{"enemyData", enemy}, {"status", "Unknown"}});
        });
    }
};

TEST_F(UserArenaEnemyTest, TheOpponentBecomesACitizenOfTheArenaOnceAndIsRetiredAfterwards)
{
    UserArenaData empty(0, nullptr, nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(empty.EnemyHumanData(), nullptr) << "no opponent";

    Opponent("501", "Ann Marie Van Dyke", "Female", "4", "39");
    UserArenaData arena(0, nullptr, nullptr);
    // The constructor only queues its request. Before Idle has let the answer arrive, there is no
    // opponent to read.
    ASSERT_TRUE(Idle());
    ASSERT_EQ(arena.EnemyId(), 501u);
    ASSERT_EQ(arena.EnemySex(), ProfileData::SexCode::Female);
    ASSERT_TRUE(AreaNameExt::IsEnable(WorldData::PlayerData()->HomeArea()));
    const std::shared_ptr<HumanData> enemy = arena.EnemyHumanData();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(arena.EnemyHumanData(), enemy) << "kept for the battle";
    EXPECT_EQ(enemy->Name(), std::optional<std::string>("Ann Marie"));
    EXPECT_EQ(enemy->FamilyName(), "Van Dyke");
    EXPECT_TRUE(enemy->IsEnemyPvP());
    EXPECT_TRUE(enemy->IsFemale());
    EXPECT_EQ(enemy->Profile()->Age(), 4);
    // Age 4 with job 39 gives a pupil who has not graduated. The second opponent, age 30 with job
    // 38, covers the other side: group People and graduated.
    EXPECT_EQ(enemy->Company(), HumanData::Group::School) << "a pupil's title under age";
    EXPECT_FALSE(enemy->Profile()->IsGraduation());
    EXPECT_EQ(enemy->GetParam(AnimalData::ParamCode::Spirit).Now, 60);
    EXPECT_EQ(enemy->GetParam(AnimalData::ParamCode::Spirit).Max, 60);
    EXPECT_EQ(enemy->NowArea(), AreaName::area_pvp_arena);
    EXPECT_EQ(WorldData::FindHuman(enemy->ManId()), enemy);

    // The next opponent takes over the same citizen.
    Opponent("502", "Bo", "Male", "30", "38");
    // The same arena object is kept, and the answer to this command brings in opponent 502. The
    // old pointer stays held in enemy so that the two ids can be compared.
    ASSERT_TRUE(arena.StartEntry(0, UserArenaData::UserArenaPlayer(WorldData::PlayerData(), std::nullopt), nullptr, nullptr));
    ASSERT_TRUE(Idle());
    const std::shared_ptr<HumanData> next = arena.EnemyHumanData();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->ManId(), enemy->ManId());
    EXPECT_EQ(next->Name(), std::optional<std::string>("Bo"));
    EXPECT_EQ(next->Company(), HumanData::Group::People);
    EXPECT_TRUE(next->Profile()->IsGraduation());

    // Retirement is static and needs no arena object. The test still holds the citizen through
    // next, so its hidden state, empty weapon and wrap slot 0 can be read afterwards.
    UserArenaData::FinishdEnemy();
    EXPECT_TRUE(next->IsHide());
    EXPECT_FALSE(next->EquipWeapon().IsExist());
    EXPECT_EQ(next->WrapSlotNo(), 0);
}

TEST_F(UserArenaEnemyTest, AnOpponentOfUnknownSexStaysOutOfTheWorld)
{
    Opponent("503", "Nobody", "Unknown", "20", "38");
    UserArenaData arena(0, nullptr, nullptr);
    ASSERT_TRUE(Idle());
    // The count is taken after the answer but before the citizen is asked for. A citizen that was
    // registered and then not returned would still show up as a difference.
    const size_t before = WorldData::DictAnimals().size();
    EXPECT_EQ(arena.EnemyHumanData(), nullptr);
    EXPECT_EQ(WorldData::DictAnimals().size(), before);
}

} // namespace
} // namespace kingdom::user_arena_data_enemy_test
