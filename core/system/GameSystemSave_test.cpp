// Tests of the save procedure: local runs over frames, refusals, a failing step, the quick save and the gauge arithmetic.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "people/HumanData.h"
#include "people/MofuData.h"
#include "people/ProfileData.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "testing/GameFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/UiHelper.h"
#include "ui/screens/title_hud/SaveGaugePanel.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WeatherData.h"
#include "world/WorldData.h"

namespace kingdom::game_system_save_test {
namespace {

class SaveProcedureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        testing::MakeSmallKingdom(20240615);
    }

    void TearDown() override { WeatherData::ResetResource(); }

    GameSystem& System() { return *game.System(); }
    std::filesystem::path Root() const { return game.DataFolder() / "Contents"; }

    std::set<std::string> SlotNames() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Root())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && (name.rfind("sv1_ws", 0) == 0 || name.rfind("sv1_pc", 0) == 0)) {
                names.insert(name);
            }
        }
        return names;
    }

    void RemoveSlotFiles() const
    {
        for (const std::string& name : SlotNames()) {
            std::filesystem::remove(Root() / name);
        }
    }

    bool RunToEnd() { return game.RunUntil([&] { return !System().IsNowSaving(); }, 200); }

    testing::GameFixture game;
    int ok = 0;
    int ng = 0;
};

TEST_F(SaveProcedureTest, ALocalRunWritesEveryFileOverFramesAndRefusesASecondStart)
{
    engine::Ref<AbstractRoot> root = testing::UiHelper::MakeRoot();
    ASSERT_TRUE(root);
    root->GetGameObject().DontDestroyOnLoad(); // the boot scene gives way to the title meanwhile
    System().StartSaveProc([&] { ++ok; }, [&] { ++ng; }, false, true);
    EXPECT_TRUE(System().IsNowSaving());
    EXPECT_TRUE(root->NowServerSaving()); // the root shows its overlay for the run
    engine::Ref<SaveGaugePanel> gauge(root->FindPanel<SaveGaugePanel>());
    ASSERT_TRUE(gauge) << "the gauge shows the run";
    game.RunFrames(1);
    EXPECT_TRUE(root->IsNowLoadingPanel());
    int refused = 0;
    System().StartSaveProc(nullptr, [&] { ++refused; }, false, false);
    EXPECT_EQ(refused, 1);

    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(ng, 0);
    EXPECT_FALSE(root->NowServerSaving());
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->State(), SaveGaugePanel::SavingState::Finishing) << "told that the run ended";
    game.RunUntil([&] { return !gauge; }, 60);
    EXPECT_FALSE(gauge) << "slid away and closed";
    EXPECT_FLOAT_EQ(System().StepSaving(), 1.0f);
    EXPECT_FALSE(SaveManager::IsServerSave());
    std::set<std::string> expected;
    for (const std::string& name : WorldData::GetSaveFileNames(false)) {
        expected.insert("sv1_" + name + "_org");
    }
    EXPECT_EQ(SlotNames(), expected);

    // Nothing changed since: the success callback runs at once, no run starts, no gauge opens.
    System().StartSaveProc([&] { ++ok; }, [&] { ++ng; }, false, true);
    EXPECT_EQ(ok, 2);
    EXPECT_FALSE(System().IsNowSaving());
    EXPECT_EQ(root->FindPanel<SaveGaugePanel>(), nullptr);
}

TEST_F(SaveProcedureTest, AStepFailingAtFarmStopsTheRunAtItsFraction)
{
    ASSERT_TRUE(WorldData::Save());
    const std::set<std::string> before = SlotNames();
    WorldData::OnChangedSaveFolder(); // every step writes again
    std::filesystem::create_directory(Root() / "tmp_ws_farms_org");

    System().StartSaveProc([&] { ++ok; }, [&] { ++ng; }, false, false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(ng, 1);
    EXPECT_FLOAT_EQ(System().StepSaving(), GameSystem::calcStep(13, 23));
    EXPECT_EQ(SlotNames(), before);
    EXPECT_FALSE(WorldData::IsAlreadySaved());
}

TEST_F(SaveProcedureTest, TheQuickSaveWritesThePlayersFileAndNoCreatureFile)
{
    WorldData::SaveData()->Today()->Set(WorldData::SaveData()->Today()->Value() + 16, 0);
    ASSERT_TRUE(WorldData::Save());
    RemoveSlotFiles();
    AnimalData::MarkChanged();

    System().StartLocalSavePcProc(false);
    EXPECT_TRUE(System().IsNowSaving());
    ASSERT_TRUE(RunToEnd());
    EXPECT_FLOAT_EQ(System().StepSaving(), 1.0f);
    EXPECT_EQ(SlotNames(), std::set<std::string>{"sv1_pc_autosave_d_org"});

    // The frame-by-frame quick save of the world registry is this one.
    RemoveSlotFiles();
    EXPECT_FALSE(WorldData::SavePC(false, false));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(SlotNames(), std::set<std::string>{"sv1_pc_autosave_d_org"});
}

TEST(SaveGauge, StepsStopAtOne)
{
    EXPECT_FLOAT_EQ(GameSystem::calcStep(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(GameSystem::calcStep(13, 23), 13.0f / 23.0f);
    EXPECT_FLOAT_EQ(GameSystem::addStep(0.95f, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(GameSystem::addStep(0.5f, 0.01f), 0.51f);
}

} // namespace
} // namespace kingdom::game_system_save_test
