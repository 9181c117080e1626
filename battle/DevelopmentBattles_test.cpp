// Tests of the development world's battles with its shipped skill, weapon and enemy rows: every monster fights with its weapon's skill, a new character and a Forest Wolf trade the intended figures, the first field group falls to a new character and the stronger groups beat him.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/BattleTestKit.h"
#include "battle/MatchGroup.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "master/MasterEnemy.h"
#include "master/MasterEnemyGroup.h"
#include "people/kinds/MonsterData.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/ShippedTables.h"
#include "testing/WorldFixture.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom::development_battles_test {
namespace {

using Location = BattleData::Location;
using testing::StandInScreen;

constexpr uint32_t ForestWolf = 20003;
constexpr uint32_t Slash = 1;
constexpr uint32_t ShortSword = 101;

// The battle tables as the development server ships them, in a small kingdom whose battles skip
// their animations.
class DevelopmentBattleTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        for (Master::Type type :
             {Master::Type::Skill, Master::Type::Weapon, Master::Type::Enemy, Master::Type::EnemyGroup, Master::Type::Exp}) {
            ASSERT_GT(testing::LoadShippedTable(type), 0) << Master::GetName(type);
        }
        runtime.emplace();
        holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<GameSystem>()->SaveDataInfo()->SetBattleAnimationMode(LocalSaveData::AnimationMode::Skip);
    }
    void TearDown() override
    {
        engine::DestroyImmediate(holder);
        runtime.reset();
        WorldData::Reset();
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // A new character as the title makes one: the starting sword and Slash in its first slot, and
    // the parameters of the seed-7 new guest (agility 100, strength 107, spirit 97).
    std::shared_ptr<HumanData> NewCharacter()
    {
        auto man = AddCitizen("Benedikt");
        const uint16_t values[] = {100, 107, 97};
        for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
            AnimalData::Param p{};
            p.Now = values[static_cast<size_t>(code)];
            AnimalDataTestAccess::SetParam(*man, code, p);
        }
        EXPECT_TRUE(man->AddWeapon(ShortSword));
        EXPECT_TRUE(man->AddSkill(Slash, SkillSlot::Skill_1, 0));
        return man;
    }

    std::shared_ptr<BattleData> NewBattle(MatchGroup group)
    {
        std::vector<std::shared_ptr<GamePoint>> points;
        for (int i = 0; i < 12; ++i) {
            points.push_back(std::make_shared<GamePoint>(AreaName::area_forest_m, engine::Vector3{float(i), 0, 0},
                                                         engine::Vector3{}));
        }
        return WorldData::CreateBattle(group, AreaName::area_forest_m, points);
    }

    // The character at the allies' centre with the HP a field battle gives it.
    static std::shared_ptr<BattleMember> JoinCharacter(BattleData& battle, const HumanData& man)
    {
        const int32_t hp = (man.AgilityNow() + man.SpiritNow() + 3 * man.StrengthNow()) * 4 / 5;
        return battle.AddMember(man.AnimalId(), hp, hp, 0, 0, man.AgilityNow(), man.StrengthNow(), man.SpiritNow(),
                                static_cast<int32_t>(Location::AllyCenter));
    }

    // A monster of the enemy row, made and placed as a battle makes it.
    std::shared_ptr<BattleMember> JoinMonster(BattleData& battle, uint32_t enemyId, int32_t location)
    {
        const std::shared_ptr<MonsterData> monster =
            MonsterData::GetNewMonster(enemyId, Info().Today().get(), battle.GetPoint(location));
        if (!monster) {
            return nullptr;
        }
        WorldData::AddAnimal(monster);
        return battle.AddMember(monster.get(), location);
    }

    // The enemy group in its places, as a battle sets it up.
    void JoinGroup(BattleData& battle, uint32_t groupId)
    {
        const MasterEnemyGroup* group = Master::GetEnemyGroupRecord(groupId);
        ASSERT_NE(group, nullptr) << groupId;
        for (int32_t place = 0; place < MasterEnemyGroup::EnemyNumLimit; ++place) {
            if (const uint32_t enemy = group->GetEnemyId(place); enemy != 0) {
                ASSERT_NE(JoinMonster(battle, enemy, place + static_cast<int32_t>(Location::EnemyFrontLeft)), nullptr);
            }
        }
    }

    std::optional<engine::Runtime> runtime;
    engine::GameObject* holder = nullptr;
};

TEST_F(DevelopmentBattleTest, EveryMonsterOfTheEnemyTableFightsWithItsWeaponsSkillAtFullCP)
{
    const engine::JsonValue rows = testing::ShippedRows(Master::Type::Enemy);
    ASSERT_FALSE(rows.empty());
    for (const auto& [index, row] : rows.items()) {
        const std::string id = engine::Json::GetString(row, "id").value_or("");
        SCOPED_TRACE("master_enemy.json row " + id);
        auto battle = NewBattle(MatchGroup::Monster);
        const std::shared_ptr<BattleMember> monster =
            JoinMonster(*battle, static_cast<uint32_t>(std::stoul(id)), static_cast<int32_t>(Location::EnemyFrontCenter));
        ASSERT_NE(monster, nullptr);
        JoinCharacter(*battle, *NewCharacter());
        ASSERT_TRUE(monster->Weapon().IsExist()) << "its weapon row";
        EXPECT_EQ(monster->NowCP(), monster->MaxCP());
        ASSERT_TRUE(monster->IsAvailableSkills()) << "a monster without a usable skill only rests";
        for (const SkillData& skill : monster->Skills()) {
            EXPECT_EQ(skill.WeaponAttribute(), monster->Weapon().Attribute()) << "skill " << skill.SkillId();
        }
        monster->PrepareCombo(true);
        EXPECT_GT(monster->ComboCount(), 0) << "it attacks on its turn";
    }
}

// The worked example beside the data: Slash with the Short Sword, the random power term at 0.
TEST_F(DevelopmentBattleTest, ANewCharacterAndAForestWolfTradeTheWorkedExampleFigures)
{
    auto battle = NewBattle(MatchGroup::Monster);
    const std::shared_ptr<BattleMember> hero = JoinCharacter(*battle, *NewCharacter());
    const std::shared_ptr<BattleMember> wolf = JoinMonster(*battle, ForestWolf, static_cast<int32_t>(Location::EnemyFrontCenter));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(hero->MaxHP(), 414);
    EXPECT_EQ(wolf->MaxHP(), 60);
    const SkillData heroSlash = hero->GetSkill(SkillSlot::Skill_1);
    const SkillData wolfSlash = wolf->GetSkill(SkillSlot::Skill_1);
    ASSERT_EQ(heroSlash.SkillId(), Slash);
    ASSERT_EQ(wolfSlash.SkillId(), Slash);
    hero->SetRandomPowerCorrect(0);
    wolf->SetRandomPowerCorrect(0);

    // The character's first and fifth Slash of a combo on the wolf.
    EXPECT_EQ(hero->getAttackPower(heroSlash, 0), 12);
    EXPECT_EQ(hero->getAttackPower(heroSlash, 4), 16);
    EXPECT_EQ(wolf->Damage(12, heroSlash.Attribute(), 0), 17);
    EXPECT_EQ(wolf->Damage(16, heroSlash.Attribute(), 0), 23);
    EXPECT_EQ(wolf->NowHP(), 60 - 17 - 23);
    // The wolf's first Slash on the character: a few per cent of its HP.
    EXPECT_EQ(wolf->getAttackPower(wolfSlash, 0), 9);
    EXPECT_EQ(hero->Damage(9, wolfSlash.Attribute(), 0), 9);
    EXPECT_EQ(hero->NowHP(), 405);
}

// A turn each, played: every hit that lands is above the floor and in the band the data is made
// for.
TEST_F(DevelopmentBattleTest, ANewCharacterAndAForestWolfHitEachOtherAboveTheFloor)
{
    engine::Random::InitState(Seed);
    auto battle = NewBattle(MatchGroup::Monster);
    const std::shared_ptr<BattleMember> hero = JoinCharacter(*battle, *NewCharacter());
    const std::shared_ptr<BattleMember> wolf = JoinMonster(*battle, ForestWolf, static_cast<int32_t>(Location::EnemyFrontCenter));
    ASSERT_NE(wolf, nullptr);
    StandInScreen screen;
    for (const auto& m : battle->Members()) {
        m->StartBattle(&screen);
    }
    const auto landed = [&screen](const BattleMember& target) {
        std::vector<int32_t> hits;
        for (const StandInScreen::Cell& cell : screen.cells) {
            if (cell.who == target.Who() && cell.value != 0) {
                hits.push_back(-cell.value);
            }
        }
        screen.cells.clear();
        return hits;
    };

    wolf->PrepareCombo(true);
    ASSERT_GT(wolf->ComboCount(), 0);
    ASSERT_TRUE(screen.PlayCombo(*wolf));
    const std::vector<int32_t> taken = landed(*hero);
    ASSERT_FALSE(taken.empty()) << "the wolf's Slashes land";
    for (int32_t hit : taken) {
        EXPECT_GE(hit, 414 / 100) << "at least 1 per cent of the character's HP";
        EXPECT_LE(hit, 414 * 5 / 100) << "at most 5 per cent";
    }

    hero->PrepareCombo(true);
    ASSERT_EQ(hero->ComboCount(), 5) << "five Slashes";
    ASSERT_TRUE(screen.PlayCombo(*hero));
    const std::vector<int32_t> dealt = landed(*wolf);
    ASSERT_FALSE(dealt.empty());
    for (int32_t hit : dealt) {
        EXPECT_GE(hit, 15);
        EXPECT_LE(hit, 30);
    }
    EXPECT_TRUE(wolf->IsDead()) << "a combo fells a Forest Wolf";
}

struct Matchup {
    uint32_t group;
    MatchGroup kind;
    BattleData::Result result;
    // A won fight leaves the character hurt, with more than half of his HP.
    bool hurt;
    const char* what;
};

// A new character alone against each group: the first field and dungeon groups fall to him, the
// Old City's groups, the dungeon masters and the Young Dragon beat him.
TEST_F(DevelopmentBattleTest, TheFirstGroupsFallToANewCharacterAndTheStrongerOnesBeatHim)
{
    const Matchup matchups[] = {
        {3, MatchGroup::Monster, BattleData::Result::Win, true, "three Forest Wolves at the south woods' herbs"},
        {1, MatchGroup::Dungeon, BattleData::Result::Win, false, "a Slime in North Forest Depths 1"},
        {11, MatchGroup::DungeonBoss, BattleData::Result::Win, true, "the Cave Bat, North Forest Depths 1's master"},
        {4, MatchGroup::Dungeon, BattleData::Result::Lose, false, "the Old City's goblins"},
        {6, MatchGroup::Dungeon, BattleData::Result::Lose, false, "the Old City's wraiths"},
        {8, MatchGroup::DungeonBoss, BattleData::Result::Lose, false, "the golems and the Old Guardian"},
        {9, MatchGroup::DungeonBoss, BattleData::Result::Lose, false, "the Tower Champion"},
        {10, MatchGroup::Monster, BattleData::Result::Lose, false, "the Young Dragon"},
    };
    for (const Matchup& m : matchups) {
        SCOPED_TRACE(m.what);
        engine::Random::InitState(Seed);
        auto battle = NewBattle(m.kind);
        const std::shared_ptr<BattleMember> hero = JoinCharacter(*battle, *NewCharacter());
        JoinGroup(*battle, m.group);
        StandInScreen screen;
        EXPECT_EQ(screen.RunBattle(*battle), m.result);
        if (m.hurt) {
            EXPECT_LT(hero->NowHP(), hero->MaxHP()) << "the monsters' hits show";
            EXPECT_GT(hero->NowHP(), hero->MaxHP() / 2);
        }
        WorldData::RemoveBattle(battle->BattleId());
    }
}

} // namespace
} // namespace kingdom::development_battles_test
