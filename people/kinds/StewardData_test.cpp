// Tests of the kinds' identities: stewards and their workplaces, the dragon and the beast, and the initial names of ladas and mofus.
#include "people/kinds/StewardData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "field/Animal.h"
#include "master/Master.h"
#include "master/MasterEnemyLottery.h"
#include "people/looks/AppearanceData.h"
#include "people/kinds/BeastData.h"
#include "people/kinds/DragonData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/MonsterData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "talk/TalkData.h"
#include "testing/AnimalTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"

namespace kingdom::steward_data_test {
namespace {

// Checks the kinds of beings through their public answers, on a world that the base fixture sets
// up. Make creates a being and adds it to the world, so that searches through WorldData can find
// it. The derived fixtures add what their tests need: StewardTest resets the master tables and
// starts the engine runtime, and EnemyKindsTest resets the tables and can produce a monster by way
// of a save record. Rows are added inside each test before the being that reads them is used.
class KindsTest : public testing::WorldFixture {
protected:
    template <class Kind, class... Args>
    std::shared_ptr<Kind> Make(Args... args)
    {
        auto mob = AnimalData::Create<Kind>(Info().Today().get(), args...);
        WorldData::AddAnimal(mob);
        return mob;
    }
};

// Compares a tavern, a library and a market street steward. The third has a workplace that gives
// no group, so she shows what the constructor does before any workplace setup.
TEST_F(KindsTest, AStewardIsSetUpByHerWorkplace)
{
    auto tavern = Make<StewardData>(AreaName::area_tavern1);
    EXPECT_EQ(tavern->Company(), StewardData::Group::Tavern);
    ASSERT_NE(tavern->Appearance(), nullptr);
    AppearanceData tavernLook = *tavern->Appearance();
    EXPECT_EQ(tavernLook.SkinColor(), static_cast<uint8_t>(AppearanceData::SkinColors::Brown));
    // Applies the tavern setup a second time to a copy. If the look already has everything the
    // setup gives, the copy stays equal, so the test needs no list of the single values. This
    // relies on SetupTavern giving the same result each time.
    AppearanceData expected = tavernLook;
    expected.SetupTavern();
    EXPECT_EQ(tavernLook, expected) << "the tavern look is in place";
    EXPECT_EQ(tavernLook.Eyes(), AppearanceData::TavernFace);
    EXPECT_EQ(tavern->BaseName(), "HumanAdultFemale");
    EXPECT_EQ(tavern->Sex(), ProfileData::SexCode::Female);
    EXPECT_TRUE(tavern->IsFemale());
    EXPECT_EQ(tavern->Isei(), ProfileData::SexCode::Unknown);
    EXPECT_EQ(tavern->limitFriendCount(), 4);
    EXPECT_EQ(tavern->GetFacePartsType(), ProfileData::FacePartsType::AdultFemale);
    EXPECT_EQ(tavern->GetFaceBaseType(), ProfileData::FaceBaseType::Normal);

    auto library = Make<StewardData>(AreaName::area_library);
    EXPECT_EQ(library->Company(), StewardData::Group::Library);
    EXPECT_EQ(library->Appearance()->SkinColor(), static_cast<uint8_t>(AppearanceData::SkinColors::Caucasian));
    EXPECT_EQ(library->Appearance()->Eyes(), AppearanceData::LibraryFace);

    auto street = Make<StewardData>(AreaName::area_marketstreet);
    EXPECT_EQ(street->Company(), StewardData::Group::Unknown);
    const AppearanceData& drawn = *street->Appearance();
    EXPECT_EQ(drawn.OriginalHairColor(), 2);
    EXPECT_EQ(drawn.HairStyle(), static_cast<uint8_t>(AppearanceData::HairType::HairStyle01));
    EXPECT_LT(drawn.Eyes(), AppearanceData::CountEyes) << "drawn looks, no staff face";

    // Each workplace names its steward; a name once read is kept.
    EXPECT_EQ(tavern->Name(), "Marta");
    EXPECT_EQ(library->FullName(), "Iris");
    EXPECT_FALSE(street->Name().has_value());
    // Cleaning takes away both the kept name and her place as the library's steward, so the search
    // below has to come back empty although she was added to the world.
    library->Clean();
    EXPECT_FALSE(library->Name().has_value()) << "forgotten with the tribe";
    EXPECT_EQ(WorldData::FindSteward(StewardData::Group::Library), nullptr);
    // A second library steward takes over the post. The search must return this new pointer and
    // not the cleaned steward made before her.
    library = Make<StewardData>(AreaName::area_library);

    EXPECT_EQ(WorldData::FindSteward(StewardData::Group::Library), library);
    EXPECT_EQ(WorldData::FindSteward(StewardData::Group::Tavern), tavern);
    // Her group is Unknown, so a search for Unknown could match her by group alone. Being cleaned
    // has to rule her out.
    street->Clean();
    EXPECT_EQ(WorldData::FindSteward(StewardData::Group::Unknown), nullptr) << "a cleaned being is no steward";
}

// Stewards dress and restyle with her own rules, and stay at their posts.
class StewardTest : public KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        // The tables are reset before and after each test, so rows added by one test don't reach
        // the next. TearDown undoes the steps in reverse, with the runtime ended first and the
        // base fixture last.
        Master::Initialize();
        runtime.emplace();
    }
    void TearDown() override
    {
        runtime.reset();
        Master::Initialize();
        KindsTest::TearDown();
    }
    // Held as an optional so that the runtime lives from SetUp to TearDown and not for the whole
    // life of the fixture object.
    std::optional<engine::Runtime> runtime;
};

TEST_F(StewardTest, SheWearsOnlyWomensCostumesAndTheAccessoriesOfHerSlots)
{
    // Items and costumes have separate ids: item 6051 leads to costume row 51 for adult women, and
    // item 6052 to row 52 for adult men. Item 6099 gets no row at all.
    testing::AddCostumeRow(51, "AdultFemale");
    testing::AddCostumeRow(52, "AdultMale");
    testing::AddCostumeItemRow(6051, 51, 0);
    testing::AddCostumeItemRow(6052, 52, 0);
    auto steward = Make<StewardData>(AreaName::area_tavern1);
    struct Case {
        uint32_t item;
        bool worn;
    };
    // The order matters, because each case starts from the costume the one before left. 6052 is
    // refused for its target and 6099 for its missing row; 6051 is put on, then refused as already
    // worn; 0 takes it off again.
    for (const Case c : {Case{6052, false}, Case{6099, false}, Case{6051, true}, Case{6051, false}, Case{0, true}}) {
        const uint32_t before = steward->CurrentCostumeItemId();
        // Clears the changed mark, so the check at the end of the round speaks for this one
        // SetCostume call.
        AnimalData::ChangeCancel(false);
        EXPECT_EQ(steward->SetCostume(c.item), c.worn) << c.item;
        EXPECT_EQ(steward->CurrentCostumeItemId(), c.worn ? c.item : before) << c.item;
        EXPECT_EQ(AnimalData::IsChanged(), c.worn) << c.item;
    }
    EXPECT_TRUE(steward->TestEquipCostume(0)) << "no costume is always allowed";
    EXPECT_FALSE(steward->TestEquipCostume(6052)) << "a costume for adult men";

    // The model name is reached in two steps: item 7003 has effect value 3, which picks accessory
    // row 3, whose model is acc_3. The Glass slot was given nothing and so has no model.
    testing::AddAccessoryRow(3, "Head");
    testing::AddBagItemRow(7003, {{"type", "Accessory"}, {"effect_value", "3"}});
    AnimalData::ChangeCancel(false);
    EXPECT_TRUE(steward->SetAccessory(AccessoryType::Head, 7003));
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_EQ(steward->AccessoryModelName(AccessoryType::Head), "acc_3");
    EXPECT_EQ(steward->AccessoryModelName(AccessoryType::Glass), std::nullopt);
    AnimalData::ChangeCancel(false);
    // SetEquip refuses the item because it isn't an accessory. The slot still reads 0, so
    // SetAccessory returns false and leaves the changed mark alone.
    EXPECT_FALSE(steward->SetAccessory(AccessoryType::Glass, 6051)) << "a costume is no accessory";
    EXPECT_FALSE(AnimalData::IsChanged());

    AnimalData::ChangeCancel(false);
    steward->ChangeHairColor(7);
    steward->ChangeHairStyle(3);
    steward->ChangeBeard(1);
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_EQ(steward->Appearance()->CustomHairColor(), 7);
    EXPECT_EQ(steward->Appearance()->HairStyle(), 3);
    EXPECT_EQ(steward->Appearance()->CurrentBeard(), 1);
    // Face 0 returns before TalkData is reached, while the next call does reach it with no talking
    // face on show. Neither has a result to compare; the test asks that both return normally.
    steward->ChangeFace(0);
    steward->ChangeFace(TalkData::FaceSmile1); // not shown: nothing to change
}

TEST_F(StewardTest, AStewardStoppedAwayFromHerWorkplaceHeadsHome)
{
    auto steward = Make<StewardData>(AreaName::area_tavern1);
    // She has to be away from the tavern, or the step would count her as arrived and leave her
    // stopped.
    MoveTo(*steward, AreaName::area_marketstreet);
    Animal* actor = engine::GameObject::Create("steward")->AddComponent<Animal>();
    // The actor is put by hand into the initialized state and the Area state, since this test
    // doesn't run the steps that would normally bring it there.
    AnimalTestAccess::SetInitialized(*actor, true);
    AnimalTestAccess::SetState(*actor, Animal::State::Area);
    // Links record and actor. Through this link, stopping the actor shows as IsStoppedWalk on the
    // record, which the assertion below confirms before the step is run.
    steward->SetViewObject(actor);
    actor->StopWalk();
    ASSERT_TRUE(steward->IsStoppedWalk());

    steward->UpdateActionNPC(false);
    EXPECT_FALSE(actor->IsStoppedWalk()) << "she walks on";
    ASSERT_NE(steward->GetActionData(), nullptr);
    // The target comes from setActionData(HomeArea()), so it is the workplace given at creation
    // and not the street she stands in.
    EXPECT_EQ(steward->GetActionData()->StoredTargetArea(), AreaName::area_tavern1);
}

// The dragon is made without a workplace and names its own home area, while the beast reports the
// area it was given. Both differ from the stewards in sex, models or number of relations.
TEST_F(KindsTest, TheDragonAndTheBeast)
{
    auto dragon = Make<DragonData>();
    EXPECT_EQ(dragon->HomeArea(), AreaName::area_arena2);
    EXPECT_TRUE(dragon->IsMale());
    EXPECT_EQ(dragon->Sex(), ProfileData::SexCode::Male);
    EXPECT_EQ(dragon->Isei(), ProfileData::SexCode::Unknown);
    EXPECT_EQ(dragon->limitFriendCount(), 4);
    EXPECT_EQ(dragon->ModelName(), "dragon");
    EXPECT_EQ(dragon->GetScaleSize(), AnimalData::ScaleSize::M);
    EXPECT_FALSE(dragon->SetLover(nullptr));

    auto beast = Make<BeastData>(AreaName::area_trail);
    EXPECT_EQ(beast->limitFriendCount(), 0) << "the beast keeps no relations";
    EXPECT_EQ(beast->HomeArea(), AreaName::area_trail);
    // An exact float comparison works here because the expected value is a constant of the same
    // type and not the result of a calculation.
    EXPECT_EQ(beast->ArrivedGoalDistance(), 0.6f);
    EXPECT_EQ(beast->BaseName(), "SacredBeast");
    EXPECT_EQ(beast->ModelName(), "sacred_beast");
    EXPECT_EQ(beast->FullName(), "Aurel");
    beast->Clean();
    EXPECT_FALSE(beast->Name().has_value()) << "a cleaned being has no tribe entry to name it from";
}

TEST_F(KindsTest, FarmAnimalsTakeTheirKindsNamesInTurn)
{
    // A resource of four names per kind, in a folder of the test's own.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kingdom_names_" + std::to_string(::getpid()));
    // The process id in the folder name keeps test runs side by side from sharing files. The Text
    // folder must exist first, because an ofstream creates a file but no folders.
    std::filesystem::create_directories(root / "Text");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, and the
    // file is complete before the names are read.
    std::ofstream(root / "Text" / "ProfileHelp_en.txt")
        << R"({"Mofu":{"name00":"M0","name01":"M1","name02":"M2","name03":"M3"},)"
        << R"("Lada":{"name00":"L0","name01":"L1","name02":"L2","name03":"L3"}})";
    // The shipped resources come back however the test ends.
    struct Restore {
        // Holds its own copy of the path for the removal. The destructor runs on an early return
        // or an exception too, which plain statements at the end of the test would not.
        std::filesystem::path root;
        ~Restore()
        {
            engine::Resources::SetRoot("");
            AnimalData::ResetProfileHelp();
            std::filesystem::remove_all(root);
        }
    } restore{root};
    engine::Resources::SetRoot(root.string());
    // Comes after SetRoot, so that the names are read anew from the test's folder.
    AnimalData::ResetProfileHelp();

    std::vector<std::string> mofus;
    // Ten mofus share four names, so the expected name is the index modulo 4: index 4 starts again
    // at M0 and index 9 gets M1.
    for (int i = 0; i < 10; ++i) {
        mofus.push_back(Make<MofuData>(AreaName::area_gatepark)->Name().value_or("-"));
        // The lada is made between the second and third mofu. With a shared counter she would take
        // a number out of the mofus' row, and the list below would no longer match.
        if (i == 1) {
            EXPECT_EQ(Make<LadaData>(AreaName::area_ranch2)->Name(), "L0") << "ladas keep their own counter";
        }
    }
    EXPECT_EQ(mofus, (std::vector<std::string>{"M0", "M1", "M2", "M3", "M0", "M1", "M2", "M3", "M0", "M1"}));
    // Ten mofus later the second lada still gets L1, the next name of her own kind.
    EXPECT_EQ(Make<LadaData>(AreaName::area_ranch2)->Name(), "L1");
}

// Monsters and mofus read the enemy tables.
class EnemyKindsTest : public KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        Master::Initialize();
    }
    void TearDown() override
    {
        Master::Initialize();
        KindsTest::TearDown();
    }
    // A monster read from a record that names the enemy row.
    static std::shared_ptr<MonsterData> MonsterOf(uint32_t enemyId)
    {
        // Made through Create and not Make, so this base monster isn't added to the world. It
        // serves to give a valid record to edit.
        auto base = AnimalData::Create<MonsterData>(nullptr);
        SaveManagerTestAccess::OpenWrite();
        base->Save5792();
        std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
        // The same record with the wanted enemy id in its last four bytes.
        for (int i = 0; i < 4; ++i) {
            // Writes the id lowest byte first: 10100 is 0x2774, so the bytes become 0x74, 0x27, 0
            // and 0. The enemy id must stay the last field of the monster's record; a field saved
            // after it would be overwritten here instead.
            bytes[bytes.size() - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(enemyId >> (8 * i));
        }
        SaveManagerTestAccess::OpenRead(bytes);
        // Loads through the general entry, so the record is read from its tribe byte on, as for
        // any other being.
        std::shared_ptr<AnimalData> mob = AnimalData::Load5792();
        SaveManager::Reset();
        // The result shares ownership with mob but points at its MonsterData, so the being lives
        // as long as the caller holds the monster. A failed load gives null.
        return mob ? std::shared_ptr<MonsterData>(mob, mob->GetMonster()) : nullptr;
    }
};

TEST_F(EnemyKindsTest, AMonsterTellsItsEnemyRow)
{
    // This row fills each value the test asks for. The texture name joins two of them, model slime
    // and texture id 3, into slime_3.
    Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", "10100"}, {"name", "Slime"}, {"type", "Plant"}, {"hp", "40"},
                                                  {"sp", "7"}, {"model_name", "slime"}, {"texture_id", "3"},
                                                  {"color", "5"}, {"size", "L"}})
                               .value());
    // Leaves out the texture id, so the monster has a model but no texture name.
    Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", "10200"}, {"name", "Bat"}, {"model_name", "bat"}}).value());
    auto slime = MonsterOf(10100);
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->EnemyId(), 10100u);
    EXPECT_EQ(slime->Name(), "Slime");
    EXPECT_EQ(slime->MaxHP(), 40);
    EXPECT_EQ(slime->MaxSP(), 7);
    EXPECT_EQ(slime->ModelName(), "slime");
    EXPECT_EQ(slime->TextureName(), "slime_3");
    EXPECT_EQ(slime->BodyColor(), 5);
    EXPECT_EQ(slime->GetScaleSize(), AnimalData::ScaleSize::L);
    EXPECT_EQ(slime->EnemyType(), EnemyType::Plant);
    EXPECT_EQ(MonsterOf(10200)->TextureName(), std::nullopt) << "no texture id";
    // No row has id 4242. The record still loads, and the missing row shows as no name and 0 hit
    // points.
    auto unknown = MonsterOf(4242);
    EXPECT_EQ(unknown->Name(), std::nullopt);
    EXPECT_EQ(unknown->MaxHP(), 0);
    EXPECT_EQ(unknown->limitFriendCount(), 0);
}

TEST_F(EnemyKindsTest, AMofuHidesAMonsterWhenTheLotteryNamesAGroup)
{
    // Builds a lottery row for the mofus' lottery that differs from test to test just in id and
    // enemy group. As the sole row in the lottery, it is the one that gets drawn.
    auto row = [](uint32_t id, uint32_t group) {
        return MasterEnemyLottery::FromJson({{"id", std::to_string(id)},
                                             {"lottery_id", std::to_string(MofuData::monsterLotteryId)},
                                             {"wait", "1"},
                                             {"enemy_group_id", std::to_string(group)},
                                             {"season", "None"}})
            .value();
    };
    Master::AddEnemyLotteryRecord(row(1, 900));
    auto hiding = Make<MofuData>(AreaName::area_gatepark);
    EXPECT_TRUE(hiding->IsInMonster());
    EXPECT_FALSE(hiding->IsNaked());
    // Uses id 1 again, so this row takes the place of the one with group 900. If both stayed in
    // the lottery, the flag could still come up.
    Master::AddEnemyLotteryRecord(row(1, 0));
    // The flags were drawn from the earlier row, so they have to be drawn again before the new row
    // can show.
    hiding->initFlag();
    EXPECT_EQ(hiding->flags(), 0) << "a row without a group hides nothing";
}

} // namespace
} // namespace kingdom::steward_data_test
