// npc_day: measures one game day of the beings' stepping (the catch-up at each period and 19 background calls between, as the time skip does) in kingdoms of 300 and 1,000 citizens whose adults serve every institution, on a bazaar day, so the whole decision chain runs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "bench/BenchRun.h"
#include "behaviour/ThinkNPC.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/GameDataFolder.h"
#include "testing/SmallKingdom.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/areas/LinkAreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

// The engine, the resource loader and the area tables for the whole run.
class Harness {
public:
    Harness()
    {
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        LinkAreaData::Setup();
    }

private:
    testing::GameDataFolder data{"kingdom-bench-npc-"};
    engine::Runtime runtime;
};

void BM_NpcDay(benchmark::State& state)
{
    static Harness harness;
    WorldData::Reset();
    SaveManager::Reset();
    testing::MakeFamilyKingdom(static_cast<int32_t>(state.range(0)), 4711);
    // Day 7 of next year, a bazaar day, just before its first period.
    const std::shared_ptr<GameDate>& start = WorldData::SaveData()->Today();
    start->Set(GameDate(start->ValueYear() + 1, 7, GameDate::Hour::Morning, GameDate::Koku::First).Value() - 1, 0.0f);
    testing::GiveEveryGroup();
    for (auto _ : state) {
        for (int32_t period = 0; period < 16; ++period) {
            const std::shared_ptr<GameDate>& today = WorldData::SaveData()->Today();
            today->Set(today->Value() + 1, 0.0f);
            ThinkNPC::ExecuteNPC();
            WorldData::SetIsSkipping(true);
            for (int32_t i = 0; i < 19; ++i) {
                ThinkNPC::BackgroundNPC();
            }
            WorldData::SetIsSkipping(false);
        }
    }
}

BENCHMARK(BM_NpcDay)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kingdom

int main(int argc, char** argv)
{
    return kingdom::bench::RunBenchmarks(argc, argv);
}
