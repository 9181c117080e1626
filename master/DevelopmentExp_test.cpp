// Tests of the development server's experience curves: every level an ability, a skill, a weapon or the kingdom can hold has its row with a cost above 0, and no level of a curve costs less than the one below it.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "platform/codec/Json.h"
#include "testing/ShippedTables.h"
#include "testing/WorldFixture.h"

namespace kingdom::development_exp_test {
namespace {

// The highest level of an ability and of the kingdom: levels 0 .. 254 cost experience to leave.
constexpr int32_t TopLevel = 255;

// One stretch of a curve that must be paid level by level: levels first .. last (both included).
struct Climb {
    std::string who;
    uint32_t curve;
    int32_t first;
    int32_t last;
};

class DevelopmentExpTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        for (Master::Type type : {Master::Type::Exp, Master::Type::Skill, Master::Type::Weapon}) {
            ASSERT_GT(testing::LoadShippedTable(type), 0) << Master::GetName(type);
        }
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // The ids of a shipped table's rows under its id key.
    static std::vector<uint32_t> ShippedIds(Master::Type type, const char* key)
    {
        std::vector<uint32_t> ids;
        const engine::JsonValue rows = testing::ShippedRows(type);
        for (const auto& [name, row] : rows.items()) {
            if (const auto id = engine::Json::GetString(row, key)) {
                ids.push_back(static_cast<uint32_t>(std::stoul(*id)));
            }
        }
        return ids;
    }

    // Every stretch the rules climb: an ability from 0 to the top, the kingdom likewise, and each
    // skill and weapon from level 1 to its level_max on its own curve.
    static std::vector<Climb> Climbs()
    {
        std::vector<Climb> climbs = {{"the abilities", MasterExp::ParamId, 0, TopLevel - 1},
                                     {"the kingdom", MasterExp::CountoryLevelId, 0, TopLevel - 1}};
        for (uint32_t id : ShippedIds(Master::Type::Skill, "id")) {
            const MasterSkill* skill = Master::GetSkillRecord(id);
            EXPECT_NE(skill, nullptr) << "skill " << id;
            if (skill) {
                climbs.push_back({"skill " + std::to_string(id), skill->ExpId(), 1, skill->LevelMax() - 1});
            }
        }
        for (uint32_t id : ShippedIds(Master::Type::Weapon, "id")) {
            const MasterWeapon* weapon = Master::GetWeaponRecord(id);
            EXPECT_NE(weapon, nullptr) << "weapon " << id;
            if (weapon) {
                climbs.push_back({"weapon " + std::to_string(id), weapon->ExpId(), 1, weapon->LevelMax() - 1});
            }
        }
        return climbs;
    }
};

TEST_F(DevelopmentExpTest, EveryLevelAnAbilityASkillAWeaponOrTheKingdomCanLeaveHasACostAboveZero)
{
    const std::vector<Climb> climbs = Climbs();
    ASSERT_GT(climbs.size(), 2u) << "the skill and weapon tables name their curves";
    for (const Climb& climb : climbs) {
        SCOPED_TRACE(climb.who + " on curve " + std::to_string(climb.curve) + " of master_exp.json");
        EXPECT_GE(climb.last, climb.first) << "a level_max of at least 2";
        for (int32_t level = climb.first; level <= climb.last; ++level) {
            const MasterExp* row = Master::GetExpRecord(climb.curve, level);
            if (!row) {
                ADD_FAILURE() << "no row for level " << level;
                continue;
            }
            EXPECT_GT(row->NextExp(), 0) << "level " << level;
        }
    }
}

TEST_F(DevelopmentExpTest, TheTopOfEverySkillAndWeaponIsReachedAndNoLevelCostsLessThanTheOneBelow)
{
    for (const Climb& climb : Climbs()) {
        SCOPED_TRACE(climb.who + " on curve " + std::to_string(climb.curve) + " of master_exp.json");
        // The whole climb's experience reaches the top level and no further.
        const int32_t top = climb.last + 1;
        EXPECT_EQ(Master::GetLevelFromExp(climb.curve, Master::GetExpFromLevel(climb.curve, top), top), top);
        EXPECT_EQ(Master::GetLevelFromExp(climb.curve, Master::GetExpFromLevel(climb.curve, top) - 1, top), top - 1);
        for (int32_t level = climb.first + 1; level <= climb.last; ++level) {
            const MasterExp* below = Master::GetExpRecord(climb.curve, level - 1);
            const MasterExp* row = Master::GetExpRecord(climb.curve, level);
            if (below && row) {
                EXPECT_GE(row->NextExp(), below->NextExp()) << "level " << level;
            }
        }
    }
}

} // namespace
} // namespace kingdom::development_exp_test
