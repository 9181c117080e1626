// KingdomField: a family kingdom on the field's frame loop, for the long runs of the tests and benchmarks: a data folder, the runtime with the game-system object, every area's scene as an empty field with a UI root, and the area controller.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/DayChangeAnswers.h"
#include "app/EventAnswers.h"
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
#include "events/scripts/EventData.h"
#include "field/AbstractController.h"
#include "field/AreaController.h"
#include "field/FieldComponents.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "testing/FreshFolder.h"
#include "testing/LoginBonusChecked.h"
#include "app/road/Waiting.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "ui/screens/UiComponents.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/calendar/DailyAngel.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/areas/MapPartsData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

// Registers the scene of every area that wanted accepts as an empty field with the controller's
// object and a UI root; the names registered, for Runtime::UnregisterScene.
inline std::vector<std::string> RegisterEmptyAreaScenes(const std::function<bool(const std::string&)>& wanted)
{
    std::vector<std::string> names;
    for (const EnumItem& item : KingdomEnumTable(AreaName{})) {
        const std::optional<std::string> scene = AreaData::GetSceneName(static_cast<AreaName>(item.value));
        if (!scene || scene->empty() || std::find(names.begin(), names.end(), *scene) != names.end() || !wanted(*scene)) {
            continue;
        }
        names.push_back(*scene);
        engine::Runtime::RegisterScene(*scene, [](engine::Scene&) {
            engine::GameObject::Create(std::string(AbstractController::ControllerObjectName));
            if (engine::GameObject* root = ResourceLoad::Etc("UIRoot")) {
                root->SetName("UI Root");
            }
        });
    }
    return names;
}

// One run's field; the kingdom of MakeFamilyKingdom (its playing husband in area_castletown_1),
// the clock on the start date. The game-system object outlives the scenes; each load of the
// area's scene (the day change loads it again) brings the controller's object and a UI root.
class KingdomField {
public:
    static constexpr int32_t PeriodsPerDay = 16;
    static constexpr AreaName Area = AreaName::area_castletown_1;
    // The app's usual frame step.
    static constexpr float EventFrameSeconds = 1.0f / 30.0f;

    KingdomField(int32_t population, uint32_t seed, std::string_view name)
        : folder(FreshTempFolder("kingdom-" + std::string(name) + "-"))
    {
        engine::Application::SetPersistentDataPath(folder.string());
        engine::PlayerPrefs::Reset();
        AppSettings::Load(AppSettings::DefaultPath());
        WorldData::Reset();
        AbstractController::ResetClassState();
        MapPartsData::Reset();
        DayChangeAnswers::Reset();
        RegisterCoreComponents();
        RegisterUiComponents();
        RegisterUtilityComponents();
        RegisterFieldComponents();
        runtime.emplace();
        engine::GameObject* holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<ResourceLoad>();
        holder->AddComponent<FileSystem>();
        holder->AddComponent<AudioSystem>();
        holder->AddComponent<ScheduleSystem>();
        GameSystem* gs = holder->AddComponent<GameSystem>();
        // No server answers this field: the daily saves stay local, as with the player's option for
        // daily server saves off (a failed server save ends in the alert that sends the game to the
        // title). The option is read from the file when the game-system object starts.
        gs->SaveDataInfo()->SetDailyServerSaveFlag(false);
        gs->WriteLocalSaveData();
        MakeFamilyKingdom(population, seed);
        // Nor does any server hand out today's bonuses: they count as asked for.
        MarkLoginBonusChecked();
        WorldData::SaveCurrentAreaName(Area);
        WorldData::SaveData()->Today()->Set(GameDate::beginDateValue, 0.0f);
        // Every area's scene is the same empty field: the player's own walks change the area.
        sceneNames = RegisterEmptyAreaScenes([](const std::string&) { return true; });
        runtime->LoadSceneNow(WorldData::StageSceneName().value_or(std::string()));
        if (engine::GameObject* controller = engine::GameObject::Find(AbstractController::ControllerObjectName)) {
            controller->AddComponent<AreaController>()->Initialize();
        }
    }
    ~KingdomField()
    {
        GameSystem::ResetServerSaveCondition();
        SaveManager::Reset();
        runtime.reset();
        for (const std::string& scene : sceneNames) {
            engine::Runtime::UnregisterScene(scene);
        }
        WorldData::Reset();
        AbstractController::ResetClassState();
        MapPartsData::Reset();
        DayChangeAnswers::Reset();
        engine::PlayerPrefs::Reset();
        engine::Application::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    KingdomField(const KingdomField&) = delete;
    KingdomField& operator=(const KingdomField&) = delete;

    // One frame of one period's length; the headless player then answers what the day change
    // shows, with beforeAnswer (when given) called before each answer.
    void Frame(const std::function<void()>& beforeAnswer = nullptr)
    {
        Step();
        AnswerDayChange(beforeAnswer);
    }
    // One frame of the given length (a period's by default), without answers.
    void Step(float seconds = GameDate::KokuSec) { runtime->Step(seconds); }
    // The headless player's answers to what the day change shows, with beforeAnswer (when given)
    // called before each answer.
    static void AnswerDayChange(const std::function<void()>& beforeAnswer = nullptr)
    {
        do {
            if (beforeAnswer) {
                beforeAnswer();
            }
        } while (DayChangeAnswers::Answer());
    }

    // What a run of whole days came to: the days lived and, when the clock stopped before they
    // had passed, what held it.
    struct Lived {
        int64_t days = 0;
        std::string hold;
        bool Stopped() const { return !hold.empty(); }
    };
    // Calls around the headless player's answers of each frame, for a benchmark that leaves the
    // answers out of its time.
    struct AnswerBrackets {
        std::function<void()> before;
        std::function<void()> after;
    };
    // Lives the given days on the frame loop, the headless player answering the day change, the
    // event scenes (a wedding plays as an event) and their announcements after each frame, until
    // the days have passed and the last day change has ended. A frame is one period long, except
    // while an event scene plays: its script counts its waits in seconds and ends a scene that
    // stands still for a second, so its frames are the app's usual ones. The clock stands still
    // while a day change, an event or a save runs; a run may take twenty periods' frames a period
    // (an event's frame costs a thirtieth of one) before it counts as stopped.
    Lived LiveDays(int32_t days, const AnswerBrackets& brackets = {})
    {
        const int64_t start = Today();
        const int64_t end = start + int64_t{days} * PeriodsPerDay;
        const auto done = [end] {
            const GameSystem* gs = GameSystem::Instance();
            return Today() >= end && !engine::GameObject::FindObjectOfType<DailyAngel>() && gs && !gs->IsNowSaving();
        };
        double budget = static_cast<double>(days) * PeriodsPerDay * 20.0;
        bool eventScene = false;
        while (budget > 0 && !done()) {
            Step(eventScene ? EventFrameSeconds : GameDate::KokuSec);
            budget -= eventScene ? EventFrameSeconds : 1.0;
            if (brackets.before) {
                brackets.before();
            }
            AnswerDayChange([] {
                EventAnswers::Answer();
                EventAnswers::AnswerAnnouncement();
            });
            eventScene = engine::GameObject::FindObjectOfType<EventData>() != nullptr;
            if (brackets.after) {
                brackets.after();
            }
        }
        Lived lived;
        lived.days = (std::min(Today(), end) - start) / PeriodsPerDay;
        if (!done()) {
            lived.hold = (lived.days < days ? "the clock stopped after " + std::to_string(lived.days) + " of " +
                                                  std::to_string(days) + " days: "
                                            : std::string("the last day change did not end: ")) +
                         Holds();
        }
        return lived;
    }

    // The clock's value, in periods.
    static int64_t Today() { return WorldData::SaveData()->Today()->Value(); }
    // The days since the start of the run.
    static int64_t DayIndex() { return Today() / PeriodsPerDay; }

    // What holds the field's clock: the game's pause, saving, fade or scene load, the world's pause
    // reasons, an event holding the time, the day change's phase and the open panels.
    static std::string Holds() { return road::Waiting::ClockHolds(); }

private:
    std::filesystem::path folder;
    std::vector<std::string> sceneNames;
    std::optional<engine::Runtime> runtime;
};

} // namespace kingdom::testing
