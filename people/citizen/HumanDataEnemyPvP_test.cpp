// Tests of arena opponents: a record reused for an opponent and filled from a stored character slot.
#include "people/citizen/HumanData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "economy/EnchantData.h"
#include "master/Master.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/family/BloodDataTestTree.h"
#include "people/looks/CostumeData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "platform/engine/Random.h"
#include "society/FriendInfo.h"
#include "testing/AreaTableFolder.h"
#include "testing/MasterRows.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_enemy_pv_p_test {
namespace {

using A = AreaName;
using G = HumanData::Group;
using Job = JobTitle::Index;
using Code = AnimalData::ParamCode;
using Param = AnimalData::Param;
using testing::ReadRow;

constexpr A Home = A::area_suburb1_1;

// Builds on the kin tree with a folder of tables and a master that gets just one weapon row and
// one skill row. An id outside those two, such as skill 999, therefore stands for an item the
// master does not know.
class EnemyPvPTest : public testing::KinTree {
protected:
    static constexpr uint32_t Sword = 101;
    static constexpr uint32_t Slash = 7;

    void SetUp() override
    {
        testing::KinTree::SetUp();
        folder.emplace("enemy_pvp_test_");
        for (const char* names : {"NameMale_en.txt", "NameFemale_en.txt", "NameFamily_en.txt", "HairColor.txt"}) {
            folder->CopyShipped(names);
        }
        folder->WriteAreas(R"({"area_suburb1_1": {"type": "Home", "keyword": "Residence", "price": "100"}})");
        Info().Today()->Set(GameDate(200, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        // Initialised before the rows are added and again in TearDown, so these two rows stay with
        // this fixture.
        Master::Initialize();
        Master::AddWeaponRecord(ReadRow<MasterWeapon>({{"id", std::to_string(Sword)}, {"stance", "OneHand"},
                                                    {"attribute", "Slash"}, {"level_max", "1"}}));
        Master::AddSkillRecord(ReadRow<MasterSkill>({{"id", std::to_string(Slash)}, {"name", "Slash"}}));
    }
    void TearDown() override
    {
        Master::Initialize();
        folder.reset();
        testing::KinTree::TearDown();
    }
    // The person and the household must carry the same id, here 100, and the household must be in
    // the world's list for the citizen to have a home.
    std::shared_ptr<HumanData> Citizen(const std::string& name)
    {
        auto man = Person(name, M, 20, 100);
        auto family = MakeFamily(100, name + "son", man->ManId());
        family->ChangeHome(Home);
        WorldData::ListFamilys().push_back(family);
        man->SetCompany(G::People);
        return man;
    }
    // The values are chosen to show what is dropped: ceilings of 200 differ from the levels 120,
    // 80 and 60, and the first ability has experience 9. Head item 4242 has no master row but is
    // still worn, because accessories from a slot are copied without a lookup. Costume 5000 is
    // expected to be refused as a licence.
    static std::shared_ptr<SlotPC> Slot(Job job)
    {
        SlotPC::ParamArray params{Param(120, 200, 9, 0, 0), Param(80, 200, 0, 0, 0), Param(60, 200, 0, 0, 0)};
        auto accessory = std::make_shared<AccessoryData>();
        accessory->SetEquip(AccessoryType::Head, 4242);
        return std::make_shared<SlotPC>(3, std::make_shared<JobTitle>(job), nullptr, params,
                                        std::make_shared<CostumeData>(5000), accessory, nullptr, nullptr,
                                        std::make_shared<EnchantData>(2));
    }

    // Optional, so the folder can be created after the kin tree is set up and removed before it is
    // torn down.
    std::optional<testing::AreaTableFolder> folder;
};

// The record is loaded with leftovers first (a weapon, two friends, 500 in money, marker 4), so
// the expectations show what recycling clears and what it keeps. The alone-check level of 3 is
// among the things kept.
TEST_F(EnemyPvPTest, ARecycledOpponentTakesTheGivenNameAndLooksAndStaysOutOfTheTravellers)
{
    auto man = Citizen("Oldname");
    AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(5, 0, 1));
    AnimalDataTestAccess::SetFriends(*man, std::vector<FriendInfo>(2));
    man->SetMoney(500);
    man->SetMarker(4);
    HumanDataTestAccess::aloneCheckLevel(*man) = 3;
    auto looks = std::make_shared<AppearanceData>(*man->Appearance());
    // A fixed seed makes whatever recycling draws at random repeatable.
    engine::Random::InitState(91);
    man->RecycleEnemyPvP(ProfileData::SexCode::Female, 4, Home, "Rina", looks);

    EXPECT_EQ(man->Name(), std::optional<std::string>("Rina"));
    EXPECT_TRUE(man->IsFemale());
    EXPECT_EQ(man->Profile()->Age(), 4);
    EXPECT_EQ(man->Marker(), 0);
    EXPECT_EQ(man->Money(), 0);
    EXPECT_FALSE(man->EquipWeapon().IsExist());
    EXPECT_EQ(man->Company(), G::People) << "not made a traveller";
    EXPECT_EQ(man->CurrentJob(), static_cast<uint8_t>(Job::People));
    EXPECT_EQ(HumanDataTestAccess::aloneCheckLevel(*man), 3) << "left alone";
    // The place where the opponent stands and its home are separate: it appears at the port while
    // the given area becomes its home.
    EXPECT_EQ(man->NowArea(), WorldData::NewPortArea());
    EXPECT_EQ(man->HomeArea(), Home);
}

// The three cases take the three branches for a form with a job: School for a minor, People by
// title whatever the age, and Traveler for an adult.
TEST_F(EnemyPvPTest, AnOpponentFromASlotTakesItsAbilitiesJobAndLooks)
{
    struct Case {
        const char* what;
        int32_t age;
        Job job;
        G group;
        bool graduated;
    };
    const Case cases[] = {
        {"a pupil's title at 4", 4, Job::Student, G::School, false},
        {"one of the people at 4", 4, Job::People, G::People, true},
        {"a knight's title grown up", 20, Job::KnightLight, G::Traveler, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto man = Citizen("Fighter");
        man->RecycleEnemyPvP(ProfileData::SexCode::Male, c.age, Home, "Rolf", nullptr);
        // Friends are given after recycling, so the count of zero below has to be the work of
        // ChangeToEnemyPvP.
        AnimalDataTestAccess::SetFriends(*man, std::vector<FriendInfo>(2));
        // Skill 7 has a master row and 999 has none. Both reach the form, and the filter in
        // changeToEnemyPvP lets only the first through.
        const std::map<SkillSlot, SkillData> skills{{SkillSlot::Skill_1, SkillData(Slash, SkillSlot::Skill_1, 0)},
                                                    {SkillSlot::Skill_2, SkillData(999, SkillSlot::Skill_2, 0)}};
        const auto slot = Slot(c.job);
        man->ChangeToEnemyPvP(*slot, WeaponData(Sword, 0, 1), &skills);

        EXPECT_TRUE(man->IsEnemyPvP());
        EXPECT_FALSE(man->IsHide());
        EXPECT_EQ(man->Company(), c.group);
        EXPECT_EQ(man->CurrentJob(), static_cast<uint8_t>(c.job));
        EXPECT_EQ(man->Profile()->IsGraduation(), c.graduated);
        for (Code code : AnimalData::ParamCodes) {
            // The levels must match the slot while the ceiling must not: for the first ability 120
            // is expected as both level and ceiling, not the slot's 200, and its experience of 9
            // has to become 0.
            EXPECT_EQ(man->GetParam(code).Now, slot->GetParam(code).Now);
            EXPECT_EQ(man->GetParam(code).Max, man->GetParam(code).Now) << "the ceiling is the level";
            EXPECT_EQ(man->GetParam(code).Exp, 0);
        }
        EXPECT_EQ(man->ListFriendsCount(), 0);
        EXPECT_EQ(man->CurrentCostumeItemId(), 0u) << "a licence is not worn";
        EXPECT_EQ(man->GetCurrentAccessory(AccessoryType::Head), 4242u);
        EXPECT_EQ(man->EquipWeapon().WeaponId(), Sword);
        EXPECT_TRUE(man->IsHaveSkill(Slash));
        EXPECT_FALSE(man->IsHaveSkill(999)) << "a skill without a master row";
        // Different pointers with the same limit of 2 show that the enchantment was copied by
        // value, so the opponent does not share the slot's object.
        ASSERT_NE(AnimalDataTestAccess::StoredEnchant(*man), nullptr);
        EXPECT_NE(AnimalDataTestAccess::StoredEnchant(*man), slot->EnchantRecord()) << "a copy";
        EXPECT_EQ(AnimalDataTestAccess::StoredEnchant(*man)->LimitEquip(), 2);

        man->ResetWrapSlotPC();
        EXPECT_EQ(man->WrapSlotNo(), 0);
    }
}

} // namespace
} // namespace kingdom::human_data_enemy_pv_p_test
