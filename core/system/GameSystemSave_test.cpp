// Tests of the save procedure: local runs over frames, refusals, a failing step, the quick save, the end of server runs and the gauge arithmetic.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "people/kinds/MofuData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Random.h"
#include "server/account/CreateRequest.h"
#include "server/features/BonusRequest.h"
#include "society/CompanyData.h"
#include "testing/GameFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/SaveGaugePanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeatherData.h"
#include "world/registry/WorldData.h"

namespace kingdom::game_system_save_test {
namespace {

// Runs the save procedure over real frames and checks what it leaves behind: slot files, callback
// counts, the progress fraction, the gauge and the alert. The local tests prepare a kingdom, mark
// or force a change, start a run and step frames until IsNowSaving turns false; some first put a
// directory where a temporary file belongs, to make a step fail. The server tests do the same
// against a development server with both clocks fixed, and look at the save condition and the gift
// check. The gauge arithmetic is tested without a game.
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

    // Collects only regular files with the two slot prefixes, so the tmp_ directories that some
    // tests create never appear in a comparison.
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

    // SlotNames returns a finished set, so nothing is deleted while the directory is still being
    // walked.
    void RemoveSlotFiles() const
    {
        for (const std::string& name : SlotNames()) {
            std::filesystem::remove(Root() / name);
        }
    }

    // The save routines clear nowSaving after their callbacks, so once this returns true the
    // counters are final. Failed runs clear it too, which is why the tests of failures can assert
    // this as well.
    bool RunToEnd() { return game.RunUntil([&] { return !System().IsNowSaving(); }, 200); }

    testing::GameFixture game;
    // Counters rather than flags, so that a callback called twice would show.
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
    // True before any frame has run: the routine goes on to its first wait inside StartSaveProc.
    EXPECT_TRUE(root->NowServerSaving()); // the root shows its overlay for the run
    engine::Ref<SaveGaugePanel> gauge(root->FindPanel<SaveGaugePanel>());
    ASSERT_TRUE(gauge) << "the gauge shows the run";
    game.RunFrames(1);
    EXPECT_TRUE(root->IsNowLoadingPanel());
    int refused = 0;
    // nowSaving is already set, so this call reaches only its error callback, at once, and leaves
    // the first run alone.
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
    // The last of the 23 steps leaves 22/23; only the successful end sets the fraction to 1.
    EXPECT_FLOAT_EQ(System().StepSaving(), 1.0f);
    EXPECT_FALSE(SaveManager::IsServerSave());
    std::set<std::string> expected;
    for (const std::string& name : WorldData::GetSaveFileNames(false)) {
        expected.insert("sv1_" + name + "_org");
    }
    EXPECT_EQ(SlotNames(), expected);

    // Nothing changed since: the success callback runs at once, no run starts, no gauge opens.
    System().StartSaveProc([&] { ++ok; }, [&] { ++ng; }, false, true);
    // IsNeedSave is false now, so the callback has run before StartSaveProc returns and no frame
    // is needed.
    EXPECT_EQ(ok, 2);
    EXPECT_FALSE(System().IsNowSaving());
    EXPECT_EQ(root->FindPanel<SaveGaugePanel>(), nullptr);
}

TEST_F(SaveProcedureTest, AStepFailingAtFarmStopsTheRunAtItsFraction)
{
    // A good save first gives the slot files that the failed run must leave as they are.
    ASSERT_TRUE(WorldData::Save());
    const std::set<std::string> before = SlotNames();
    WorldData::OnChangedSaveFolder(); // every step writes again
    // A directory under the temporary file's name keeps the file from being written, which makes
    // this one step fail while the earlier ones succeed.
    std::filesystem::create_directory(Root() / "tmp_ws_farms_org");

    System().StartSaveProc([&] { ++ok; }, [&] { ++ng; }, false, false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(ng, 1);
    // The fraction is stored before the result is tested, so the failing step 13 still counts:
    // 13/23, about 0.57. Inserting or moving a save step changes this number.
    EXPECT_FLOAT_EQ(System().StepSaving(), GameSystem::calcStep(13, 23));
    EXPECT_EQ(SlotNames(), before);
    EXPECT_FALSE(WorldData::IsAlreadySaved());
}

// A save that cannot write its files is logged as an error and shown to the player as the
// failed-save alert; the next save that commits clears the failure.
TEST_F(SaveProcedureTest, AFailedSaveIsLoggedAndShownAsTheFailedSaveAlert)
{
    engine::Ref<AbstractRoot> root = testing::UiHelper::MakeRoot();
    ASSERT_TRUE(root);
    root->GetGameObject().DontDestroyOnLoad();
    ASSERT_TRUE(WorldData::Save());
    WorldData::OnChangedSaveFolder();
    std::filesystem::create_directory(Root() / "tmp_ws_farms_org");
    // Read after the good save, so that the check below counts only the failure of this test.
    const uint32_t failedBefore = WorldData::FailedSaveCount();

    engine::Debug::Capture log;
    System().StartSaveProc([] {}, nullptr, false, false); // the HUD's save button asks so
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(WorldData::IsLastSaveFailed());
    EXPECT_EQ(WorldData::FailedSaveCount(), failedBefore + 1);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "world save: the save failed"));
    EXPECT_EQ(System().IsHttpFailed(), GameSystem::HttpErrorCode::WorldSaveFailed);
    // The alert is not opened by the save itself: Update finds the pending error in a later frame,
    // once no fade, jump guard or communication holds it back.
    game.RunFrames(2);
    const auto alerts = root->FindPanels<AlertPanel>();
    // Exactly one, although the error is still pending in the second frame: isViewFailed keeps
    // Update from opening another.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts.front()->MessageText().find("(2018)"), std::string::npos) << alerts.front()->MessageText();

    // With the directory gone the step can write again, so this save commits and clears the
    // failure.
    std::filesystem::remove(Root() / "tmp_ws_farms_org");
    ASSERT_TRUE(WorldData::Save());
    EXPECT_FALSE(WorldData::IsLastSaveFailed());
}

// The quick save whose own file cannot be written commits nothing: the kingdom record it wrote
// before would stand beside an older quick save.
TEST_F(SaveProcedureTest, AQuickSaveWhoseFileFailsCommitsNothing)
{
    WorldData::SaveData()->Today()->Set(WorldData::SaveData()->Today()->Value() + 16, 0);
    ASSERT_TRUE(WorldData::Save());
    const std::set<std::string> before = SlotNames();
    // The names alone would not show a record written again under the same name, so its write time
    // is compared as well.
    const auto infoTime = std::filesystem::last_write_time(Root() / "sv1_ws_info_org");
    // Without a pending change StartLocalSavePcProc would return at once and the test would prove
    // nothing.
    WorldData::SaveData()->SetIsChanged(true);
    AnimalData::MarkChanged();
    std::filesystem::create_directory(Root() / "tmp_pc_autosave_d_org");

    System().StartLocalSavePcProc(false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(SlotNames(), before);
    EXPECT_EQ(std::filesystem::last_write_time(Root() / "sv1_ws_info_org"), infoTime) << "the kingdom record stays";
    // The change has to stay marked, or a later save would take the kingdom as already written.
    EXPECT_TRUE(WorldData::SaveData()->IsChanged());
    EXPECT_TRUE(WorldData::IsLastSaveFailed());
    std::filesystem::remove(Root() / "tmp_pc_autosave_d_org");
}

TEST_F(SaveProcedureTest, TheQuickSaveWritesThePlayersFileAndNoCreatureFile)
{
    WorldData::SaveData()->Today()->Set(WorldData::SaveData()->Today()->Value() + 16, 0);
    ASSERT_TRUE(WorldData::Save());
    // With the slots emptied, the files found afterwards are exactly those the quick save wrote.
    RemoveSlotFiles();
    // Makes a save necessary without touching family or profile data, a change of which would turn
    // the quick save into a full run. The quick run skips the steps from Animals0 to Active, so no
    // creature file may appear.
    AnimalData::MarkChanged();

    System().StartLocalSavePcProc(false);
    EXPECT_TRUE(System().IsNowSaving());
    ASSERT_TRUE(RunToEnd());
    EXPECT_FLOAT_EQ(System().StepSaving(), 1.0f);
    EXPECT_EQ(SlotNames(), std::set<std::string>{"sv1_pc_autosave_d_org"});

    // The frame-by-frame quick save of the world registry is this one.
    RemoveSlotFiles();
    // The call answers false although the file does get written: that happens over the frames that
    // follow.
    EXPECT_FALSE(WorldData::SavePC(false, false));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(SlotNames(), std::set<std::string>{"sv1_pc_autosave_d_org"});
}

// Save runs against the development server, on a clock that stands at noon on both sides.
class SaveRunEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        const DateTime noon(2026, 3, 5, 12, 0, 0);
        engine::DeviceClock::SetFixed(noon.Ticks());
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            // Ticks are 100 ns long, so dividing by ten million gives the seconds since 1970: one
            // day is 864,000,000,000 ticks, or 86,400 seconds.
            state.fixedClock = (noon.Ticks() - DateTime(1970, 1, 1).Ticks()) / 10'000'000;
            return 0;
        });
        ASSERT_TRUE(fixture.WaitTitleStarted());
        auto create = HttpRequest::Make<CreateRequest>("noon", "secret", nullptr, nullptr);
        // A finished request may still have failed, so the error is checked separately below.
        ASSERT_TRUE(fixture.RunUntil([&] { return create->IsFinished(); }));
        ASSERT_FALSE(create->IsError());
        testing::MakeSmallKingdom(20240616);
    }

    void TearDown() override
    {
        // The fixed time is shared by the whole process and would otherwise stay at noon for the
        // tests that run after this one.
        engine::DeviceClock::UseSystem();
        WeatherData::ResetResource();
    }

    testing::ServerGameFixture fixture;
};

// Only a server run that reached the server renews the gift checks of the day, and it does so
// before its success callback runs.
TEST_F(SaveRunEndTest, AServerRunThatSucceedsAsksForTheGiftsAgain)
{
    using Mode = BonusRequest::GiftMode;
    // One run each: server goes to StartSaveProc, withOk decides whether both callbacks are
    // passed, uploadFails replaces the server's upload handler, and checkNeeded is the expected
    // answer of the gift check afterwards.
    struct Case {
        const char* what;
        bool server;
        bool withOk;
        bool uploadFails;
        bool checkNeeded;
    };
    // The failing upload comes last: its handler stays in place.
    const Case cases[] = {
        {"server run with a success callback", true, true, false, true},
        {"server run without callbacks", true, false, false, true},
        {"local run", false, true, false, false},
        {"server run whose upload fails", true, true, true, false},
    };
    GameSystem* gs = GameSystem::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.uploadFails) {
            fixture.Server().Register("save2.php", devserver::ScriptAccess::User,
                                      [](const devserver::ScriptCall&, devserver::DevServerState&) {
                                          return devserver::ScriptReply::Error(devserver::ServerCode::StoreFailed);
                                      });
        }
        // Marked anew for each case, since a successful run before it leaves nothing to save; the
        // local case would then call back without any run.
        WorldData::SaveData()->SetIsChanged(true);
        // Records the check as done. As the clock stands still, only the save run can make it
        // needed again.
        WorldData::UpdateGiftCheckDate(Mode::MonthlyCheck);
        ASSERT_FALSE(WorldData::TestNeedGiftCheck(Mode::MonthlyCheck)) << "asked at noon today";

        int ok = 0;
        int ng = 0;
        // Taken inside the callback, because a look after the run could not tell whether the
        // renewal came before or after it.
        bool neededAtOk = false;
        ServerSaveCondition conditionAtOk = ServerSaveCondition::Unknown;
        GameSystem::SaveSuccessCB cbOK;
        if (c.withOk) {
            cbOK = [&] {
                ++ok;
                neededAtOk = WorldData::TestNeedGiftCheck(Mode::MonthlyCheck);
                conditionAtOk = GameSystem::GetServerSaveCondition();
            };
        }
        // The second case passes two empty callbacks: a run has to finish its work with nobody to
        // tell.
        gs->StartSaveProc(cbOK, c.withOk ? GameSystem::SaveErrorCB([&] { ++ng; }) : nullptr, c.server, false);
        ASSERT_TRUE(fixture.RunUntil([&] { return !gs->IsNowSaving(); }));

        EXPECT_EQ(WorldData::TestNeedGiftCheck(Mode::MonthlyCheck), c.checkNeeded);
        const bool succeeded = !c.uploadFails;
        // The condition groups as (withOk and succeeded) ? 1 : 0, so a run without callbacks
        // expects 0 even when it succeeds.
        EXPECT_EQ(ok, c.withOk && succeeded ? 1 : 0);
        EXPECT_EQ(ng, c.uploadFails ? 1 : 0);
        if (ok == 1) {
            EXPECT_EQ(neededAtOk, c.checkNeeded) << "renewed before the callback";
            if (c.server) {
                EXPECT_EQ(conditionAtOk, ServerSaveCondition::Finished);
            }
        }
        if (c.uploadFails) {
            // Only a successful end moves the condition on to Finished, so a failed upload leaves
            // it where the upload began.
            EXPECT_EQ(GameSystem::GetServerSaveCondition(), ServerSaveCondition::ServerSaving);
        }
    }
}

TEST(SaveGauge, StepsStopAtOne)
{
    // More steps than the count give 3/2 = 1.5, which is held at 1 so that the gauge cannot run
    // past its end.
    EXPECT_FLOAT_EQ(GameSystem::calcStep(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(GameSystem::calcStep(13, 23), 13.0f / 23.0f);
    // 0.95 + 0.1 would be 1.05 and is held at 1 in the same way.
    EXPECT_FLOAT_EQ(GameSystem::addStep(0.95f, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(GameSystem::addStep(0.5f, 0.01f), 0.51f);
}

} // namespace
} // namespace kingdom::game_system_save_test
