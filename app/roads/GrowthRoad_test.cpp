// Scenario: the growth road: a new guest wins three fights in the south woods, each result screen shows his Agility's experience against a cost above 0, the third fight raises Agility a level and its level-up effect plays on him; then a day passes, and the citizens who fight in a dungeon that day gain ability experience toward levels that cost more than 0.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/Animal.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "society/CompanyData.h"
#include "testing/ReportedRoad.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::growth_road_test {
namespace {

using Code = AnimalData::ParamCode;

constexpr std::array<const char*, 3> LevelUpEffects{"upagi", "upstr", "upspr"};

// The level-up effect of an ability where it shows for the player: on his model's top anchor, or,
// for an effect whose row does not hang it on its being, as an object of its own in the scene.
bool ShowsLevelUpEffect(const HumanData& player, Code code)
{
    const char* name = LevelUpEffects[static_cast<size_t>(code)];
    const Animal* actor = player.ViewObject();
    if (actor && Animal::IsExistEffect(actor->TopTarget(), name)) {
        return true;
    }
    const engine::GameObject* loose = engine::GameObject::Find(name);
    return loose && !loose->IsDestroyRequested();
}

// What one citizen held before the day: his experience in each ability; and whether he went into
// a dungeon during the day.
struct Before {
    std::array<int32_t, 3> totalExp{};
    bool inDungeon = false;
};

std::map<uint32_t, Before> SnapshotCitizens()
{
    std::map<uint32_t, Before> citizens;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return citizens;
    }
    for (const auto& [id, man] : companys->dictHumansData) {
        if (!man || man->IsPlayer() || !man->IsAdult() || !man->IsLiving()) {
            continue;
        }
        Before before;
        for (const Code code : AnimalData::ParamCodes) {
            before.totalExp[static_cast<size_t>(code)] = man->GetParam(code).TotalExp();
        }
        citizens.emplace(man->ManId(), before);
    }
    return citizens;
}

TEST(GrowthRoadTest, ThreeWonFightsRaiseANewCharactersAgilityAndADayInTheDungeonsGrowsTheCitizens)
{
    SCOPED_TRACE(testing::SeedAsRoad("growth.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> told;

    // Frame by frame from the first battle on (the character of the title is made by then): the
    // player's Agility as it goes, the frame it rises and whether its level-up effect shows then (and
    // not before).
    bool fought = false;
    size_t read = 0;
    int32_t agilityAtStart = -1;
    int32_t agilityNow = -1;
    int32_t rises = 0;
    bool effectBeforeRise = false;
    bool effectAtRise = false;
    bool otherEffect = false;
    std::map<uint32_t, Before> beforeDay;
    const testing::ScriptPlayer::Status status = testing::PlayReportedRoad(fixture, "growth.txt", told, [&] {
        for (; read < told.size(); ++read) {
            fought = fought || told[read].starts_with("battle: begins ");
        }
        const HumanData* player = WorldData::PlayerData();
        if (!player || !fought) {
            return;
        }
        const int32_t agility = player->GetParam(Code::Agility).Now;
        if (agilityAtStart < 0) {
            agilityAtStart = agility;
        } else if (agility > agilityNow) {
            ++rises;
            effectAtRise = effectAtRise || ShowsLevelUpEffect(*player, Code::Agility);
        }
        if (agility == agilityAtStart && ShowsLevelUpEffect(*player, Code::Agility)) {
            effectBeforeRise = true;
        }
        otherEffect = otherEffect || ShowsLevelUpEffect(*player, Code::Strength) || ShowsLevelUpEffect(*player, Code::Spirit);
        agilityNow = agility;
        // The day begins with the road's days step: the citizens as the morning before it left them.
        if (!told.empty() && told.back().starts_with("step ") && told.back().find(": status: ok") != std::string::npos &&
            beforeDay.empty()) {
            beforeDay = SnapshotCitizens();
        }
        for (auto& [id, before] : beforeDay) {
            const std::shared_ptr<HumanData> man = WorldData::FindHuman(id);
            before.inDungeon = before.inDungeon || (man && AreaData::IsDungeon(man->NowArea()));
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(told);

    // Three won fights, each as the result screens told it; the road's see steps read 15/40, 30/40
    // and then Lv.101 with 5/44 there.
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const std::string& l) { return l.starts_with("battle: ends: won; "); }),
              3)
        << ::testing::PrintToString(told);
    EXPECT_EQ(agilityAtStart, 100) << "the seed-7 guest";
    EXPECT_EQ(agilityNow, 101);
    EXPECT_EQ(rises, 1) << "one level, on the third fight";
    EXPECT_TRUE(effectAtRise) << "the Agility's level-up effect shows as the level rises";
    EXPECT_FALSE(effectBeforeRise);
    EXPECT_FALSE(otherEffect) << "Strength and Spirit did not rise";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetParam(Code::Agility).Exp, 5);
    EXPECT_EQ(player->GetParam(Code::Agility).NextExp(), 44);

    // The day: a citizen's ability experience comes from fights (a day's work gives job points, and
    // a gatherer or a shopper may well spend the whole day without a fight). Every citizen who went
    // into a dungeon that day gained ability experience there, and each ability he gained in costs
    // more than 0 to its next level.
    ASSERT_FALSE(beforeDay.empty()) << "the citizens before the day";
    int32_t fighters = 0;
    for (const auto& [id, before] : beforeDay) {
        const std::shared_ptr<HumanData> man = WorldData::FindHuman(id);
        if (!man || !before.inDungeon) {
            continue;
        }
        ++fighters;
        SCOPED_TRACE(man->Name().value_or("") + " (" + std::to_string(id) + ")");
        bool grew = false;
        for (const Code code : AnimalData::ParamCodes) {
            const AnimalData::Param p = man->GetParam(code);
            if (p.TotalExp() > before.totalExp[static_cast<size_t>(code)]) {
                grew = true;
                EXPECT_GT(p.NextExp(), 0) << AnimalData::GetParamText(code).value_or("");
                EXPECT_LT(p.Exp, p.NextExp()) << AnimalData::GetParamText(code).value_or("");
            }
        }
        EXPECT_TRUE(grew) << "a day in the dungeons gives experience";
    }
    EXPECT_GT(fighters, 0) << "citizens went into the dungeons that day";
}

} // namespace
} // namespace kingdom::growth_road_test
