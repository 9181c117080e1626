// kingdom_year: a kingdom of 100 or 300 citizens lives through 30 days of the field's frame loop, one
// period per frame, with every day-change message and alert answered as the headless player does.
// Reports the time per day and, as counters, the births, weddings and deaths of the run, the
// citizens at its end and the days lived (fewer than 30 when the clock stopped early).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/DayChangeAnswers.h"
#include "core/media/AudioSystem.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/AppSettings.h"
#include "core/system/CoreComponents.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumTable.h"
#include "core/util/UtilityComponents.h"
#include "events/ScheduleSystem.h"
#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "field/FieldComponents.h"
#include "people/HumanData.h"
#include "people/ProfileData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "world/AreaData.h"
#include "testing/SmallKingdom.h"
#include "world/GameDate.h"
#include "world/MapPartsData.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {
namespace {

constexpr int32_t Days = 30;
constexpr int32_t PeriodsPerDay = 16;
constexpr int32_t FrameCap = Days * PeriodsPerDay * 20;
constexpr AreaName Area = AreaName::area_castletown_1;

// One run's field: a data folder, the runtime on an empty scene with the game-system object (file
// store, audio, schedule), a UI root, the kingdom and the area controller.
class Field {
public:
    Field(int32_t population, uint32_t seed)
        : folder(std::filesystem::temp_directory_path() / ("kingdom-bench-year-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::PlayerPrefs::Reset();
        AppSettings::Load(AppSettings::DefaultPath());
        WorldData::Reset();
        AbstractController::ResetClassState();
        MapPartsData::Reset();
        RegisterCoreComponents();
        RegisterUtilityComponents();
        RegisterFieldComponents();
        runtime.emplace();
        // The game-system object outlives the scenes; each load of the area's scene (the day change
        // loads it again) brings the controller's object and a UI root.
        engine::GameObject* holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<ResourceLoad>();
        holder->AddComponent<FileSystem>();
        holder->AddComponent<AudioSystem>();
        holder->AddComponent<ScheduleSystem>();
        holder->AddComponent<GameSystem>();
        testing::MakeFamilyKingdom(population, seed);
        WorldData::SaveCurrentAreaName(Area);
        WorldData::SaveData()->Today()->Set(GameDate::beginDateValue, 0.0f);
        // Every area's scene is the same empty field: the player's own walks change the area.
        for (const EnumItem& item : KingdomEnumTable(AreaName{})) {
            const std::optional<std::string> name = AreaData::GetSceneName(static_cast<AreaName>(item.value));
            if (!name || name->empty() || std::find(sceneNames.begin(), sceneNames.end(), *name) != sceneNames.end()) {
                continue;
            }
            sceneNames.push_back(*name);
            engine::Runtime::RegisterScene(*name, [](engine::Scene&) {
                engine::GameObject::Create(std::string(AbstractController::ControllerObjectName));
                if (engine::GameObject* root = ResourceLoad::Etc("UIRoot")) {
                    root->SetName("UI Root");
                }
            });
        }
        const std::string sceneName = WorldData::StageSceneName().value_or(std::string());
        runtime->LoadSceneNow(sceneName);
        if (engine::GameObject* controller = engine::GameObject::Find(AbstractController::ControllerObjectName)) {
            controller->AddComponent<AreaController>()->Initialize();
        }
    }
    ~Field()
    {
        GameSystem::ResetServerSaveCondition();
        SaveManager::Reset();
        runtime.reset();
        for (const std::string& name : sceneNames) {
            engine::Runtime::UnregisterScene(name);
        }
        WorldData::Reset();
        AbstractController::ResetClassState();
        MapPartsData::Reset();
        engine::PlayerPrefs::Reset();
        engine::Application::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // One frame of one period's length; the headless player then answers what the day change shows.
    void Frame()
    {
        runtime->Step(GameDate::KokuSec);
        while (DayChangeAnswers::Answer()) {
        }
    }

private:
    std::filesystem::path folder;
    std::vector<std::string> sceneNames;
    std::optional<engine::Runtime> runtime;
};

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
        std::optional<Field> field;
        field.emplace(population, 4711);
        const Census before = Census::Take();
        const int64_t startValue = WorldData::SaveData()->Today()->Value();
        state.ResumeTiming();
        // The clock stands still while a day change or a save runs, so frames go on until the days
        // have passed; a run that stops advancing ends at the cap.
        const int64_t endValue = startValue + int64_t{Days} * PeriodsPerDay;
        for (int32_t frame = 0; frame < FrameCap && WorldData::SaveData()->Today()->Value() < endValue; ++frame) {
            field->Frame();
        }
        state.PauseTiming();
        // A run whose clock stopped early counts the days it lived; the timing stays per day lived.
        const int64_t reached = std::min<int64_t>(WorldData::SaveData()->Today()->Value(), endValue);
        daysLived += (reached - startValue) / PeriodsPerDay;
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
    const double runs = static_cast<double>(state.iterations());
    state.counters["births"] = static_cast<double>(births) / runs;
    state.counters["weddings"] = static_cast<double>(weddings) / runs;
    state.counters["deaths"] = static_cast<double>(deaths) / runs;
    state.counters["citizens"] = static_cast<double>(citizens) / runs;
    state.counters["days"] = static_cast<double>(daysLived) / runs;
    state.counters["per_day"] =
        benchmark::Counter(static_cast<double>(std::max<int64_t>(daysLived, 1)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_KingdomYear)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kingdom

BENCHMARK_MAIN();
