// Tests of the whole master download of all tables over the development server's scripts and table files: check, loads, and a second run that loads nothing.
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/storage/FileSystem.h"
#include "master/MasterCheckRequest.h"
#include "master/MasterEffect.h"
#include "master/MasterExp.h"
#include "master/MasterRequest.h"
#include "master/MasterItem.h"
#include "master/MasterVersion.h"
#include "testing/GameFixture.h"
#include "devserver/MasterRoutes.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::master_download_test {
namespace {

const std::filesystem::path& DataFolder()
{
    static const std::filesystem::path folder = devserver::SampleMasterFolder();
    return folder;
}

// The title's sequence: one check, then one load per table that the check did not call current.
int RunDownload()
{
    MasterCheckRequest check;
    const auto answer = devserver::MasterCheckScript(DataFolder());
    EXPECT_TRUE(answer.IsOk());
    check.ApplyResult(answer.result, false);
    int loads = 0;
    for (int32_t i = 0; i < Master::TypeCount; ++i) {
        const auto type = static_cast<Master::Type>(i);
        if (!check.IsMasterLoad(type)) {
            continue;
        }
        ++loads;
        engine::JsonValue params = engine::JsonValue::object();
        for (const auto& [key, value] : MasterRequest::makeParam(Master::GetName(type), Master::GetCashDate(type))) {
            params[key] = value ? engine::JsonValue(*value) : engine::JsonValue();
        }
        const auto rows = devserver::MasterLoadScript(DataFolder(), params);
        EXPECT_TRUE(rows.IsOk()) << Master::GetName(type);
        MasterRequest::ApplyRows(type, rows.result);
    }
    return loads;
}

TEST(MasterDownload, TheSampleTablesLoadOnceAndThenComeFromTheCache)
{
    ASSERT_TRUE(std::filesystem::exists(DataFolder() / "master_exp.json")) << DataFolder();
    testing::GameFixture game;
    game.RunFrames(1);
    engine::DeviceClock::SetFixed(DateTime(2026, 1, 2, 3, 4, 5).Ticks());

    EXPECT_EQ(RunDownload(), Master::TypeCount); // nothing is current yet
    ASSERT_NE(Master::GetVersionRecord(), nullptr);
    EXPECT_EQ(Master::GetVersionRecord()->AssetBundleVersion(), 1);
    EXPECT_EQ(Master::GetLevelFromExp(MasterExp::CountoryLevelId, 100, 10), 2);
    EXPECT_EQ(Master::GetExpFromLevel(MasterExp::ParamId, 3), 20);
    EXPECT_EQ(Master::GetEffectName(2), std::optional<std::string>("eff_levelup"));
    EXPECT_TRUE(Master::GetEffectRecord(2)->IsChild());
    EXPECT_EQ(Master::GetCashDate(Master::Type::Exp), std::optional<std::string>("2026-01-02 03:04:05"));
    EXPECT_TRUE(FileSystem::Current()->IsFileExists("c_exp"));
    for (int32_t i = 0; i < Master::TypeCount; ++i) {
        const auto type = static_cast<Master::Type>(i);
        EXPECT_NE(Master::GetCashDate(type), std::optional<std::string>(Master::InitialDate)) << Master::GetName(type);
    }

    // The next start: every table has its cache and is current, so nothing is loaded again.
    Master::Initialize();
    EXPECT_FALSE(Master::IsTableLoaded(Master::Type::Effect));
    EXPECT_EQ(RunDownload(), 0);
    EXPECT_EQ(Master::GetEffectName(4), std::optional<std::string>("eff_sparkle"));
    EXPECT_EQ(Master::GetExpRecords(MasterExp::ParamId).size(), 255u);
    Master::Initialize();
}

// Over loopback as the title does it: one check, then all loads queued at once; the next check
// with the same cache skips the sample tables, and their loads are not asked for.
TEST(MasterDownload, CheckAndLoadsAgainstTheDevelopmentServer)
{
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    testing::GameFixture& game = fixture.Game();
    game.RunFrames(1);

    // Frames with a little real time between them, as the transfers need it.
    const auto runUntil = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            game.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    const auto runTitle = [&](std::vector<Master::Type>& skipped) {
        auto check = HttpRequest::Make<MasterCheckRequest>();
        EXPECT_TRUE(runUntil([&] { return check->IsFinished(); }));
        EXPECT_FALSE(check->IsError()) << check->ResultCode().value_or("");
        std::vector<std::shared_ptr<MasterRequest>> loads;
        for (int32_t i = 0; i < Master::TypeCount; ++i) {
            const auto type = static_cast<Master::Type>(i);
            if (check->IsMasterLoad(type)) {
                loads.push_back(HttpRequest::Make<MasterRequest>(type));
            }
        }
        EXPECT_TRUE(runUntil(
            [&] { return std::all_of(loads.begin(), loads.end(), [](const auto& r) { return r->IsFinished(); }); }));
        for (const auto& load : loads) {
            EXPECT_FALSE(load->IsError()) << Master::GetName(load->TableType());
        }
        skipped = check->MasterSkipList();
        return loads.size();
    };

    std::vector<Master::Type> skipped;
    EXPECT_EQ(runTitle(skipped), static_cast<size_t>(Master::TypeCount));
    EXPECT_TRUE(skipped.empty());
    EXPECT_EQ(Master::GetExpFromLevel(MasterExp::CountoryLevelId, 3), 350);
    EXPECT_EQ(Master::GetEffectName(1), std::optional<std::string>("eff_heal"));
    ASSERT_NE(Master::GetVersionRecord(), nullptr);

    ASSERT_NE(Master::GetCostumeRecord(1), nullptr);
    ASSERT_NE(Master::GetItemRecord(4420), nullptr);

    // The second check with the same cache dates loads nothing: every table is current.
    Master::Initialize();
    EXPECT_EQ(runTitle(skipped), 0u);
    EXPECT_EQ(skipped.size(), static_cast<size_t>(Master::TypeCount));
    for (Master::Type type : {Master::Type::Version, Master::Type::Exp, Master::Type::Effect, Master::Type::Quest}) {
        EXPECT_NE(std::find(skipped.begin(), skipped.end(), type), skipped.end()) << Master::GetName(type);
        EXPECT_FALSE(Master::IsTableLoaded(type)); // read from the cache only when first used
    }
    EXPECT_EQ(Master::GetEffectName(1), std::optional<std::string>("eff_heal"));
    ASSERT_NE(Master::GetCostumeRecord(1), nullptr);
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_download_test
