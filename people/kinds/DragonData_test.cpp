// Tests of the dragon: its strength for its challenger, parking it in its own file and restoring it, and its hiding from the field.
#include "people/kinds/DragonData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/storage/FileSystem.h"
#include "events/ScheduleSystem.h"
#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterEnemy.h"
#include "platform/engine/GameObject.h"
#include "testing/AnimalTestAccess.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/save/SaveInfo.h"

namespace kingdom::dragon_data_test {
namespace {

// Master rows are shared by the whole program, so this fixture fills the enemy table for each test
// and empties it afterwards.
class DragonDataStrengthTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        Enemy(10000, 11, 12, 13);
        Enemy(10100, 21, 22, 23);
        // Strength 300 is above the 255 an ability can hold, which lets the test see the clamp.
        Enemy(10200, 31, 300, 33);
        dragon = AnimalData::Create<DragonData>(Info().Today().get());
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }
    // Weapon and skill ids are derived from the row id, so an assertion can tell which row was
    // used: row 10200 carries weapon 10201, skill 10202 and special skill 10203.
    static void Enemy(uint32_t id, int32_t agility, int32_t strength, int32_t spirit)
    {
        Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", std::to_string(id)},
                                                      {"agility", std::to_string(agility)},
                                                      {"strength", std::to_string(strength)},
                                                      {"spirit", std::to_string(spirit)},
                                                      {"weapon_id", std::to_string(id + 1)},
                                                      {"skill_id_1", std::to_string(id + 2)},
                                                      {"sp_skill_id", std::to_string(id + 3)}})
                                   .value());
    }
    std::shared_ptr<DragonData> dragon;
};

TEST_F(DragonDataStrengthTest, TheChallengersAverageChoosesTheEnemyRow)
{
    struct Case {
        int32_t average;
        uint16_t agility;
    };
    // The averages lie directly on both sides of each bound, so a bound moved by one in either
    // direction fails.
    for (const Case c : {Case{164, 11}, Case{165, 21}, Case{199, 21}, Case{200, 31}}) {
        // Every round starts from nonzero values in all five fields; one that InitialyzeDragon
        // left standing would show in the comparison below.
        AnimalDataTestAccess::SetParam(*dragon, AnimalData::ParamCode::Agility, AnimalData::Param(99, 99, 5, 3, 7));
        dragon->InitialyzeDragon(c.average);
        EXPECT_EQ(dragon->AgilityNow(), c.agility) << c.average;
        EXPECT_EQ(dragon->GetParam(AnimalData::ParamCode::Agility), AnimalData::Param(c.agility, 0, 0, 0, 0))
            << "Max, Exp, Add and Timer start at 0";
    }
    // The loop ended with average 200, so this and the next three checks look at row 10200.
    EXPECT_EQ(dragon->StrengthNow(), 255) << "clamped to 255";
    EXPECT_EQ(dragon->WeaponId(), 10201u) << "the row's weapon in place of the former one";
    EXPECT_EQ(dragon->Skill1().SkillId(), 10202u);
    EXPECT_EQ(dragon->SpSkill().SkillId(), 10203u);
    // A null pointer constant does not convert to int32_t, so this call picks the overload that
    // takes a challenger.
    dragon->InitialyzeDragon(nullptr);
    EXPECT_EQ(dragon->AgilityNow(), 31) << "no challenger changes nothing";
    // Empties the enemy table, so that average 100 asks for row 10000 and finds none.
    Master::Initialize();
    dragon->InitialyzeDragon(100);
    EXPECT_EQ(dragon->AgilityNow(), 31) << "no row changes nothing";
}

// The kingdom's dragon with a file store under a folder of the test's own.
class DragonParkTest : public RecordFileFixture {
protected:
    // The dragon has to be created in the new kingdom before it can be fetched. The asserts stop
    // the setup early, as the lines below use the pointer.
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::StartEmptyKingdom(7301);
        ASSERT_TRUE(WorldData::SaveData()->CreateDragon());
        dragon = WorldData::SaveData()->DragonData();
        ASSERT_NE(dragon, nullptr);
        // No two fields within an ability are alike, and the abilities differ from each other, so
        // values swapped on the way through the file are noticed.
        AnimalDataTestAccess::SetParam(*dragon, AnimalData::ParamCode::Agility, AnimalData::Param(120, 150, 33, 4, 9));
        AnimalDataTestAccess::SetParam(*dragon, AnimalData::ParamCode::Strength, AnimalData::Param(130, 160, 44, 5, 8));
        AnimalDataTestAccess::SetParam(*dragon, AnimalData::ParamCode::Spirit, AnimalData::Param(140, 170, 55, 6, 7));
        ASSERT_TRUE(dragon->AddWeapon(501));
        // The experience of 12 is there to be lost: the restored skill is expected at 0. Only the
        // first and the last slot are filled, so the empty ones between are covered too.
        ASSERT_TRUE(dragon->AddSkill(601, SkillSlot::Skill_1, 12));
        ASSERT_TRUE(dragon->AddSkill(606, SkillSlot::SpSkill, 0));
    }
    // A save run commits the parked file.
    static void Commit()
    {
        // PushDragon leaves a pending file, and the save run makes it the stored one. An assert
        // that fails in here leaves only this helper, not the test that called it.
        FileSystem::Current()->CreateSaveTemp();
        ASSERT_TRUE(FileSystem::Current()->FinalyzeSaveTemp(false));
    }
    std::shared_ptr<DragonData> dragon;
};

TEST_F(DragonParkTest, ParkedStateComesBackWholeAndTheMarkClears)
{
    // A copy taken before parking, so the changes made to the dragon later do not reach it.
    const std::array<AnimalData::Param, 3> parked = dragon->GetParams();
    // Resets the shared changed flag, so that the check below proves the push itself set it.
    AnimalData::ChangeCancel(false);
    ASSERT_TRUE(DragonData::PushDragon());
    EXPECT_TRUE(dragon->IsEnemyPvP());
    EXPECT_TRUE(AnimalData::IsChanged());
    Commit();

    // Serving as an opponent: other abilities, and here its arms lost as well.
    for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
        AnimalDataTestAccess::SetParam(*dragon, code, AnimalData::Param(9, 0, 0, 0, 0));
    }
    // With weapon and skills gone, the ids found after PopDragon can only have come from the file.
    dragon->RemoveWeaponAll();
    dragon->RemoveSkillAll();
    // The changes above set the flag as well; it is reset so that only PopDragon can raise it
    // again.
    AnimalData::ChangeCancel(false);

    ASSERT_TRUE(DragonData::PopDragon());
    EXPECT_EQ(dragon->GetParams(), parked) << "all five fields of each ability";
    EXPECT_EQ(dragon->WeaponId(), 501u);
    EXPECT_EQ(dragon->Skill1().SkillId(), 601u);
    EXPECT_EQ(dragon->Skill1().Exp(), 0) << "restored skills start without experience";
    EXPECT_EQ(dragon->SpSkill().SkillId(), 606u);
    EXPECT_EQ(dragon->Skill2().SkillId(), 0u);
    EXPECT_FALSE(dragon->IsEnemyPvP());
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_FALSE(DragonData::PopDragon()) << "restored once";
}

TEST_F(DragonParkTest, ASecondPushKeepsTheFirstFile)
{
    const std::filesystem::path pending = Root() / "tmp_ps_dragon_org";
    ASSERT_TRUE(DragonData::PushDragon());
    ASSERT_TRUE(std::filesystem::exists(pending));
    // The pending file is taken away while the mark stays, so a second write would betray itself
    // by bringing it back.
    std::filesystem::remove(pending);
    // Makes the dragon differ from what was parked, as it would while serving as an opponent.
    AnimalDataTestAccess::SetParam(*dragon, AnimalData::ParamCode::Agility, AnimalData::Param(1, 0, 0, 0, 0));
    EXPECT_TRUE(DragonData::PushDragon());
    EXPECT_FALSE(std::filesystem::exists(pending)) << "nothing written the second time";
    EXPECT_TRUE(dragon->IsEnemyPvP());
}

TEST_F(DragonParkTest, PopRefusesAnUnmarkedDragonAndKeepsTheMarkWhenTheFileIsMissing)
{
    const std::array<AnimalData::Param, 3> before = dragon->GetParams();
    // The abilities and the flag are both watched, since a refused PopDragon must neither change
    // the dragon nor ask for a save.
    AnimalData::ChangeCancel(false);
    EXPECT_FALSE(DragonData::PopDragon()) << "not parked";
    EXPECT_EQ(dragon->GetParams(), before);
    EXPECT_FALSE(AnimalData::IsChanged());

    dragon->SetIsEnemyPvP(true); // marked, but no file was ever written
    AnimalData::ChangeCancel(false);
    EXPECT_FALSE(DragonData::PopDragon());
    EXPECT_TRUE(dragon->IsEnemyPvP()) << "the next load tries again";
    EXPECT_EQ(dragon->GetParams(), before);
    EXPECT_FALSE(AnimalData::IsChanged());

    // A file that holds something else is no parked dragon either.
    ASSERT_TRUE(FileSystem::Current()->WriteCompressObj<std::string>(std::string(DragonData::dragonsFilename), "dragon"));
    // Committed, so that PopDragon gets past the missing file and is refused by readParked, which
    // finds a text where it wants an object.
    Commit();
    EXPECT_FALSE(DragonData::PopDragon());
    EXPECT_TRUE(dragon->IsEnemyPvP());
}

TEST_F(DragonParkTest, WithoutADragonNothingIsParked)
{
    // A save record is present but holds no dragon, so both calls get past the test for the record
    // and stop at the dragon.
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    EXPECT_FALSE(DragonData::PushDragon());
    EXPECT_FALSE(DragonData::PopDragon());
    EXPECT_FALSE(std::filesystem::exists(Root() / "tmp_ps_dragon_org"));
}

TEST_F(DragonParkTest, TheDragonNeverWalksTheField)
{
    // No actor exists yet, so the call skips the erase and goes directly to hiding.
    EXPECT_FALSE(dragon->UpdateActionNPC(false));
    EXPECT_TRUE(dragon->IsHide()) << "hidden out of view too";

    Animal* actor = engine::GameObject::Create("dragon")->AddComponent<Animal>();
    AnimalTestAccess::SetInitialized(*actor, true);
    dragon->SetViewObject(actor);
    // Undoes the hiding of the first call; otherwise the check that the event leaves the dragon
    // visible would mean nothing.
    dragon->SetIsHide(false);
    dragon->SetcurEvent(ScheduleSystem::EventLabel::DragonSlayer);
    EXPECT_TRUE(dragon->UpdateActionNPC(false)) << "shown at an event it stays";
    EXPECT_FALSE(dragon->IsHide());
    EXPECT_TRUE(dragon->IsView());

    // Only the event ends, the actor is still attached, so this call runs through both the erase
    // and the hiding.
    dragon->SetcurEvent(ScheduleSystem::EventLabel::Unknown);
    EXPECT_FALSE(dragon->UpdateActionNPC(false));
    EXPECT_TRUE(dragon->IsHide()) << "shown outside an event it is taken off the field";
}

} // namespace
} // namespace kingdom::dragon_data_test
