// Tests of the device settings object: defaults, clamped volumes, its enciphered file and persistence across a restart.
#include "core/system/LocalSaveData.h"

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "testing/StorageFixture.h"

namespace kingdom::local_save_data_test {
namespace {

using LocalSaveDataTest = testing::StorageFixture;

// Checks the settings object alone, through its enciphered file, and as the object held by a
// GameSystem. The fixture supplies the file system, raw access to the stored files and a restart,
// so the tests can tell a value held in memory from one that was written. The plain setters only
// change the object, while the vibration and cache-clear setters write the file themselves, and
// the last test depends on that difference.
TEST_F(LocalSaveDataTest, ANewObjectHoldsTheDefaults)
{
    const LocalSaveData data;
    EXPECT_EQ(data.Tutorlal(), -1);
    EXPECT_EQ(data.VolumeBGM(), 1.0f);
    EXPECT_EQ(data.VolumeSE(), 1.0f);
    EXPECT_TRUE(data.DailyServerSaveFlag());
    EXPECT_FALSE(data.WarpFlag());
    EXPECT_EQ(data.ExploreAnimationMode(), LocalSaveData::AnimationMode::Normal);
    EXPECT_EQ(data.BattleAnimationMode(), LocalSaveData::AnimationMode::Normal);
    EXPECT_EQ(data.AutoExploreVibration(), LocalSaveData::AutoExploreVibrationMode::AllMember);
    EXPECT_EQ(data.StartDate(), DateTime::MinValue());
    EXPECT_EQ(data.NamePlate(), LocalSaveData::NameType::FirstName);
    EXPECT_EQ(data.NamePlateCategory(), 0);
    EXPECT_FALSE(data.IsNeedCacheClear());
    EXPECT_FALSE(data.IsVibration());
}

TEST_F(LocalSaveDataTest, VolumeSettersClampAndWriteNothing)
{
    struct Case {
        float set;
        float read;
    };
    // Values outside the range move to the nearer bound (1.5 to 1, -0.2 to 0); the bounds
    // themselves and 0.25 pass unchanged.
    for (const Case c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.25f, 0.25f}, Case{0.0f, 0.0f}, Case{1.0f, 1.0f}}) {
        LocalSaveData data;
        data.SetVolumeBGM(c.set);
        data.SetVolumeSE(c.set);
        EXPECT_EQ(data.VolumeBGM(), c.read) << c.set;
        EXPECT_EQ(data.VolumeSE(), c.read) << c.set;
    }
    EXPECT_FALSE(Exists(std::string(LocalSaveData::Filename)));
}

TEST_F(LocalSaveDataTest, SettingsPersistAcrossARestart)
{
    EXPECT_EQ(LocalSaveData::ReadFile(*files), nullptr); // a new install: no file yet

    // Each value set below differs from its default, so a member lost on the way would break the
    // final comparison. The two volumes differ from each other, as do the two animation modes,
    // which would also expose swapped members.
    LocalSaveData data;
    data.SetTutorlal(7);
    data.SetVolumeBGM(0.25f);
    data.SetVolumeSE(0.75f);
    data.SetDailyServerSaveFlag(false);
    data.SetWarpFlag(true);
    data.SetExploreAnimationMode(LocalSaveData::AnimationMode::Skip);
    data.SetBattleAnimationMode(LocalSaveData::AnimationMode::High);
    data.SetAutoExploreVibration(LocalSaveData::AutoExploreVibrationMode::Disable);
    // A leap day with a time of day checks that the whole date survives. TryCreate is dereferenced
    // unchecked, so the date has to be a valid one.
    data.SetStartDate(*DateTime::TryCreate(2024, 2, 29, 23, 59, 58));
    data.SetNamePlate(LocalSaveData::NameType::JapFullName);
    data.SetNamePlateCategory(6);
    ASSERT_TRUE(LocalSaveData::WriteFile(*files, data));
    EXPECT_TRUE(Exists("sys_config")); // save root, no slot prefix
    EXPECT_EQ(ReadRaw("sys_config")->size() % 32, 0u);

    Restart();
    auto back = LocalSaveData::ReadFile(*files);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, data);
}

TEST_F(LocalSaveDataTest, ADamagedOrForeignFileReadsAsNull)
{
    // 64 is a multiple of 32, the same property the test above expects of a real file, so the
    // length alone does not give this one away.
    WriteRaw("sys_config", std::string(64, 'z'));
    EXPECT_EQ(LocalSaveData::ReadFile(*files), nullptr);

    // A valid object file of another type, or missing a member, is no settings object.
    engine::SerialObject other;
    other.type = "AccountData";
    ASSERT_TRUE(files->WriteCryptoObj("sys_config", engine::SerialValue(other)));
    EXPECT_EQ(LocalSaveData::ReadFile(*files), nullptr);

    engine::SerialValue full = LocalSaveData().ToSerial();
    // This copies the shared pointer, not the object, so the erase below also changes what full
    // holds. The type name stays right, which leaves the missing member as the reason for the
    // rejection.
    auto object = *full.Get<std::shared_ptr<engine::SerialObject>>();
    object->members.erase("seVolume");
    ASSERT_TRUE(files->WriteCryptoObj("sys_config", engine::SerialValue(object)));
    EXPECT_EQ(LocalSaveData::ReadFile(*files), nullptr);
}

TEST_F(LocalSaveDataTest, VibrationAndCacheClearWriteTheGameSystemsSettingsOnlyWhenChanged)
{
    GameSystem* system = holder->AddComponent<GameSystem>();
    ASSERT_EQ(GameSystem::Instance(), system);
    // The test has to work on the system's own object: the two writing setters save what the
    // GameSystem holds, not the object they are called on.
    LocalSaveData& data = *system->SaveDataInfo();
    data.SetVolumeBGM(0.5f); // stored, written with the next write

    // Both flags are false by default, so the setters return before they reach the write.
    data.SetIsVibration(false); // unchanged: nothing is written
    data.SetIsNeedCacheClear(false);
    EXPECT_FALSE(Exists("sys_config"));

    data.SetIsVibration(true);
    ASSERT_TRUE(Exists("sys_config"));
    auto written = LocalSaveData::ReadFile(*files);
    ASSERT_NE(written, nullptr);
    EXPECT_TRUE(written->IsVibration());
    // The write stores the whole object, so the volume set earlier goes to the file along with the
    // vibration flag.
    EXPECT_EQ(written->VolumeBGM(), 0.5f);
    EXPECT_FALSE(written->IsNeedCacheClear());

    // The flag must show both in the object and in the file straight after this call, with no
    // separate write.
    GameSystem::NeedReloadData();
    EXPECT_TRUE(data.IsNeedCacheClear());
    EXPECT_TRUE(LocalSaveData::ReadFile(*files)->IsNeedCacheClear());

    // A restart of the app reads them back.
    StopFileSystem();
    engine::PlayerPrefs::Reset();
    StartFileSystem();
    GameSystem* next = holder->AddComponent<GameSystem>();
    // From here the checks go through next, because data refers to the first component's object.
    // The settings are loaded explicitly before they are looked at.
    ASSERT_TRUE(next->LoadLocalSaveData());
    EXPECT_TRUE(next->SaveDataInfo()->IsVibration());
    EXPECT_TRUE(next->SaveDataInfo()->IsNeedCacheClear());
    EXPECT_EQ(next->SaveDataInfo()->VolumeBGM(), 0.5f);
}

} // namespace
} // namespace kingdom::local_save_data_test
