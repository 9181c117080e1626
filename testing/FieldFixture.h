// FieldFixture: a field scene for tests: a small kingdom on a clock at the start date, a scene with the game-system object and a UI root, and helpers for weather and ghosts.
#pragma once

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/media/AudioSystem.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "core/system/CoreComponents.h"
#include "core/system/GameSystem.h"
#include "core/util/UtilityComponents.h"
#include "events/ScheduleSystem.h"
#include "field/AreaController.h"
#include "field/FieldComponents.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "testing/FreshFolder.h"
#include "testing/LoginBonusChecked.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "ui/screens/UiComponents.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/areas/MapPartsData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::testing {

// The player (standing in area_port1, the current area) and a fur animal; the scene "field_test"
// (or the one a test builds) holds the game-system object with its file store, audio and
// schedule, and a UI root. Each test's files stay in a folder of its own.
class FieldFixture : public ::testing::Test {
public:
    static constexpr uint32_t Seed = 48;

    void SetUp() override
    {
        dataFolder = FreshTempFolder("kingdom_field_");
        engine::Application::SetPersistentDataPath(dataFolder.string());
        WorldData::Reset();
        AreaController::ResetClassState();
        MapPartsData::Reset();
        RegisterCoreComponents();
        RegisterUiComponents();
        RegisterUtilityComponents();
        RegisterFieldComponents();
        runtime.emplace();
        engine::Runtime::RegisterScene(sceneName, sceneBuilder ? sceneBuilder : [](engine::Scene&) {});
        ASSERT_TRUE(runtime->LoadSceneNow(sceneName));
        engine::GameObject* holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<ResourceLoad>();
        holder->AddComponent<FileSystem>();
        holder->AddComponent<AudioSystem>();
        holder->AddComponent<ScheduleSystem>();
        gs = holder->AddComponent<GameSystem>();
        ASSERT_NE(UiHelper::MakeRoot(), nullptr);

        MakeSmallKingdom(Seed);
        MarkLoginBonusChecked();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        WorldData::SaveCurrentAreaName(AreaName::area_port1);
        Today().Set(GameDate::beginDateValue, 0.0f);
    }

    void TearDown() override
    {
        AreaData::eventBGM.reset();
        WorldData::InitBoostCom(std::nullopt);
        GameSystem::ResetServerSaveCondition();
        runtime.reset();
        engine::Runtime::UnregisterScene(sceneName);
        WorldData::Reset();
        AreaController::ResetClassState();
        MapPartsData::Reset();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(dataFolder);
        if (HasFailure()) {
            std::cout << "random seed " << Seed << "\n";
        }
    }

    static GameDate& Today() { return *WorldData::SaveData()->Today(); }
    void Frame(float seconds) { runtime->Step(seconds); }
    // Runs frames until a running save is over (at most 10 s).
    void FinishSaving()
    {
        for (int i = 0; gs && i < 300 && gs->IsNowSaving(); ++i) {
            Frame(1.0f / 30.0f);
        }
    }

    // A weather of the type, read back as the weather file stores it.
    static std::shared_ptr<WeatherData> Weather(WeatherData::WeatherType type)
    {
        SaveManagerTestAccess::OpenWrite();
        SaveManager::Write(static_cast<uint8_t>(type));
        const std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
        SaveManagerTestAccess::OpenRead(bytes);
        std::shared_ptr<WeatherData> weather = WeatherData::Load5792();
        SaveManager::Reset();
        return weather;
    }
    static void SetPlainWeather(WeatherData::WeatherType type)
    {
        WorldData::WeatherMap map;
        map.insert_or_assign(AreaData::WeatherZone::Plain, Weather(type));
        WorldData::SetWeathers(std::move(map));
    }
    // The player plays on after a dead player.
    void MakeGhost() { HumanDataTestAccess::deadPlayer(*player) = ManID(player->ManId() + 1000); }

    // Set before SetUp to build the scene from data.
    std::string sceneName = "field_test";
    std::function<void(engine::Scene&)> sceneBuilder;

    std::filesystem::path dataFolder;
    std::optional<engine::Runtime> runtime;
    GameSystem* gs = nullptr;
    HumanData* player = nullptr;
};

} // namespace kingdom::testing
