// A new guest's first days in the port, played as the app plays them: the citizens around him fish, work and talk, the effects they show end, and the effects alive and the frame's updaters each morning stay near the first morning's instead of growing day by day.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/effects/Effect.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::kingdom_days_effects_test {
namespace {

constexpr int32_t Seed = 7;
constexpr int32_t Days = 3;

// What one morning holds: the effects alive and the components the frame's update pass calls.
struct Morning {
    size_t effects = 0;
    size_t updaters = 0;
};

TEST(KingdomDaysInThePort, TheEffectsOfItsDaysEndAndNeitherEffectsNorUpdatersPileUp)
{
    engine::Random::InitState(Seed);
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> lines{"include arrival.txt"};
    lines.insert(lines.end(), Days, "days 1");
    std::vector<std::string> log;
    std::vector<Morning> mornings;
    // Every effect seen alive, by its object's id, with its name: the effects the days showed.
    std::map<uint64_t, std::string> seen;
    std::map<std::string, int32_t> shown;
    // The citizens seen fishing in the player's area.
    std::set<uint32_t> fishers;
    const auto afterFrame = [&] {
        for (const Effect* effect : engine::GameObject::FindObjectsOfType<Effect>(true)) {
            if (seen.emplace(effect->GetGameObject().InstanceId(), effect->GetGameObject().Name()).second) {
                ++shown[effect->GetGameObject().Name()];
            }
        }
        for (const auto& [id, animal] : WorldData::DictAnimals()) {
            const HumanData* man = animal ? animal->GetHuman() : nullptr;
            if (man && man->IsView() && man->IsActionFishing()) {
                fishers.insert(man->ManId());
            }
        }
    };
    // The watcher also runs after frames: each day's line is taken once, as it is told.
    size_t read = 0;
    const auto afterStep = [&] {
        for (; read < log.size(); ++read) {
            if (log[read].find(": days 1: ok") != std::string::npos) {
                mornings.push_back({engine::GameObject::FindObjectsOfType<Effect>(true).size(),
                                    fixture.Game().Runtime().UpdaterCount()});
            }
        }
    };
    fixture.Game().AsFirstStart();
    testing::StartRoadClock(fixture);
    const testing::ScriptPlayer::Status status =
        testing::PlayLines(fixture, lines, 0, log, afterFrame, afterStep);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << "random seed " << Seed << "; " << testing::RoadEnd(log);
    ASSERT_EQ(mornings.size(), static_cast<size_t>(Days));
    std::string counted;
    for (const Morning& morning : mornings) {
        counted += " " + std::to_string(morning.effects) + "/" + std::to_string(morning.updaters);
    }

    std::string told;
    for (const auto& [name, count] : shown) {
        told += " " + name + " " + std::to_string(count);
    }
    SCOPED_TRACE("random seed " + std::to_string(Seed) + "; effects shown:" + told + "; effects/updaters each morning:" + counted);
    // Citizens fished; they gained job points (their work and their casts), grew tired and talked
    // among themselves.
    EXPECT_FALSE(fishers.empty());
    EXPECT_GE(shown["uppoint"], 5);
    EXPECT_GE(shown["area_emotion_6"], 2);
    EXPECT_GE(shown["area_emotion_13"], 5);
    // About ten effects a day that never ended would stand here, each with its updaters.
    for (size_t day = 1; day < mornings.size(); ++day) {
        SCOPED_TRACE("morning " + std::to_string(day + 1));
        EXPECT_LE(mornings[day].effects, mornings[0].effects + 5);
        EXPECT_LE(mornings[day].updaters, mornings[0].updaters + 12);
    }
}

} // namespace
} // namespace kingdom::kingdom_days_effects_test
