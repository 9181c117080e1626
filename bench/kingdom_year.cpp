// kingdom_year: a kingdom of 100, 300 or 1,000 citizens in families, and a tenth as many again single in pairs
// of old lovers, lives through 30 days of the field's frame loop, one period per frame (an event
// scene's frames are the app's usual ones), with every day-change message, alert and event scene (the
// weddings play as events) answered as the headless player does; the answers are left out of the time.
// Reports the time per day and, as counters, the births, weddings and deaths of the days lived and
// the citizens at their end. A run whose clock stops before the 30 days have passed fails, naming
// what held the clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "bench/BenchRun.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "testing/KingdomField.h"
#include "testing/SmallKingdom.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

constexpr int32_t Days = 30;

// What the kingdom's people look like at one moment.
struct Census {
    std::set<uint32_t> ids;
    std::set<uint32_t> married;
    int64_t living = 0;
    int64_t dead = 0;

    static Census Take()
    {
        Census census;
        for (const auto& [id, animal] : WorldData::DictAnimals()) {
            const HumanData* man = animal ? animal->GetHuman() : nullptr;
            if (!man || man->IsFetus()) {
                continue;
            }
            census.ids.insert(man->ManId());
            if (!man->IsLiving()) {
                ++census.dead;
                continue;
            }
            ++census.living;
            if (man->IsMarriaged()) {
                census.married.insert(man->ManId());
            }
        }
        return census;
    }
};

void BM_KingdomYear(benchmark::State& state)
{
    const auto population = static_cast<int32_t>(state.range(0));
    int64_t births = 0;
    int64_t weddings = 0;
    int64_t deaths = 0;
    int64_t citizens = 0;
    int64_t daysLived = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<testing::KingdomField> field;
        field.emplace(population, 4711, "bench-year");
        // Every adult of the family kingdom is married: the lovers are the month's weddings.
        testing::AddOldLovers(population / 20);
        const Census before = Census::Take();
        const int64_t startValue = WorldData::SaveData()->Today()->Value();
        state.ResumeTiming();
        const testing::KingdomField::Lived lived =
            field->LiveDays(Days, {[&state] { state.PauseTiming(); }, [&state] { state.ResumeTiming(); }});
        state.PauseTiming();
        if (lived.Stopped()) {
            state.SkipWithError(("kingdom of " + std::to_string(population) + ": " + lived.hold).c_str());
            break;
        }
        daysLived += lived.days;
        const Census after = Census::Take();
        for (const auto& [id, animal] : WorldData::DictAnimals()) {
            const HumanData* man = animal ? animal->GetHuman() : nullptr;
            if (man && !man->IsFetus() && !before.ids.count(man->ManId()) && man->Profile() && man->Profile()->BirthDay() &&
                man->Profile()->BirthDay()->Value() >= startValue) {
                ++births;
            }
        }
        // Those married now who were not at the start, two to a wedding.
        int64_t newlyMarried = 0;
        for (const uint32_t id : after.married) {
            newlyMarried += !before.married.count(id);
        }
        weddings += newlyMarried / 2;
        deaths += after.dead - before.dead;
        citizens += after.living;
        field.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["births"] = static_cast<double>(births) / runs;
    state.counters["weddings"] = static_cast<double>(weddings) / runs;
    state.counters["deaths"] = static_cast<double>(deaths) / runs;
    state.counters["citizens"] = static_cast<double>(citizens) / runs;
    state.counters["days"] = static_cast<double>(daysLived) / runs;
    state.counters["per_day"] =
        benchmark::Counter(static_cast<double>(std::max<int64_t>(daysLived, 1)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_KingdomYear)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kingdom

int main(int argc, char** argv)
{
    return kingdom::bench::RunBenchmarks(argc, argv);
}
