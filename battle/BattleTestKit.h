// BattleTestKit: what the battle tests share: a small kingdom with skill and weapon rows, fighters, and a stand-in battle screen that drives turns.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/BattleScreen.h"
#include "battle/MatchGroup.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "people/kinds/MonsterData.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/WorldFixture.h"
#include "world/GamePoint.h"

namespace kingdom::testing {

// Records what the fighters ask of the screen and runs the waits on its own clock.
class StandInScreen : public BattleScreen {
public:
    // One AddDamageCell call. It keeps the fighter's Who() and no pointer, so a test can still
    // read it after the fighter has left the battle. The value is negative for damage and 0 for a
    // dodge.
    struct Cell {
        uint32_t who;
        int32_t value;
        bool critical;
        DamageType type;
    };

    BattleMember* LockOnTarget() const override { return lockOn; }
    void SetLockOnTarget(BattleMember* fighter) override { lockOn = fighter; }
    void ResetLockOnTarget() override { lockOn = nullptr; }
    bool isShowAttackMenu() const override { return false; }
    void AddDamageCell(BattleMember& fighter, int32_t value, bool critical, DamageType damageType) override
    {
        cells.push_back({fighter.Who(), value, critical, damageType});
    }
    void CreateSkillCamera(SkillCameraType, BattleMember&) override {}
    void RemoveSkillCamera() override {}
    // The fighters are told there is no battle camera, and the camera calls around this do
    // nothing, so a combo plays without any view.
    bool HasBattleCamera() const override { return false; }
    void SetCameraTargetPosition(const engine::Vector3&) override {}
    void SetAttackState(int32_t, bool) override {}
    void StartShake(float, float) override {}
    void WaitSecondsAndRun(float seconds, std::function<void()> action) override
    {
        // Stores the time at which the action is due, not the delay: a wait of 0.5 s asked for at
        // 0.3 is due at 0.8. Even a wait of 0 is only queued here and runs in runDue.
        waits.emplace_back(now + seconds, std::move(action));
    }
    // Only raises a flag; PlayCombo's loop sees it and stops after the current step.
    void EndCombo() override { comboDone = true; }

    // Plays one fighter's combo to its end in steps of dt; false when it did not end in time.
    bool PlayCombo(BattleMember& fighter, float dt = 0.1f, int maxSteps = 5000)
    {
        // The flag is still true from the previous combo. It has to be cleared before StartCombo,
        // or the loop would not run at all.
        comboDone = false;
        fighter.SetScreen(this);
        fighter.StartCombo();
        for (int i = 0; i < maxSteps && !comboDone; ++i) {
            // The clock moves first, so waits that fall due in this step run before the fighter's
            // animation advances. With the defaults the loop gives up after 5000 steps of 0.1 s,
            // 500 s on this clock.
            now += dt;
            runDue();
            fighter.ProcAnimation(dt);
        }
        return comboDone;
    }

    // Turns until a side wins or the limit is passed: fighters act by SetSpeed (agility plus
    // 1..50), each builds its combo and plays it. A limited battle ends on the HP fractions, with
    // the losing side knocked out.
    BattleData::Result RunBattle(BattleData& battle, int maxTurns = 100)
    {
        for (const auto& m : battle.Members()) {
            m->StartBattle(this);
        }
        for (int t = 0; t < maxTurns; ++t) {
            // NextTurn refuses once the turn limit is passed. The remaining HP fractions then
            // decide, and >= gives a tie to the allies.
            if (!battle.NextTurn()) {
                return finish(battle, battle.AllyTotalHPPersent() >= battle.EnemyTotalHPPersent());
            }
            // A copy: sorting must not reorder the battle's own list, and the shared pointers keep
            // a fighter valid if it leaves the battle during the turn.
            std::vector<std::shared_ptr<BattleMember>> order = battle.Members();
            for (const auto& m : order) {
                // All speeds are drawn before the sort, because a comparison that drew random
                // numbers would give the sort no consistent order.
                m->SetSpeed(m->Agility() + EngineUtility::RangeRandom(1, 51));
            }
            // Highest speed first. The stable sort keeps fighters of equal speed in member order,
            // so a seeded battle plays out the same way each time.
            std::stable_sort(order.begin(), order.end(),
                             [](const auto& x, const auto& y) { return x->GetSpeed() > y->GetSpeed(); });
            for (const auto& m : order) {
                // The previous fighter's combo may have decided the battle, so this is checked
                // before each action.
                if (battle.IsWin() || battle.IsLose()) {
                    return finish(battle, battle.IsWin());
                }
                // The order was fixed at the start of the turn and can still hold fighters that
                // have since fallen or left the battle.
                if (!m->IsAlive() || !battle.FindMember(m->Who())) {
                    continue;
                }
                m->PrepareCombo(true);
                // A fighter with no step to play uses its action to recover CP, so it may be able
                // to pay for a skill on a later turn.
                if (m->ComboCount() == 0) {
                    m->RecoveryCP();
                    continue;
                }
                if (!PlayCombo(*m)) {
                    ADD_FAILURE() << "a combo did not end";
                    return BattleData::Result::None;
                }
            }
            // The check inside the loop does not run after the last fighter. Without this one, a
            // win on the final turn would reach NextTurn and be judged by HP fractions.
            if (battle.IsWin() || battle.IsLose()) {
                return finish(battle, battle.IsWin());
            }
        }
        ADD_FAILURE() << "the battle did not end";
        return BattleData::Result::None;
    }

    // Not owned. PlayCombo does not reset it, so a lock-on lasts into the next combo unless a
    // fighter changes it.
    BattleMember* lockOn = nullptr;
    std::vector<Cell> cells;
    bool comboDone = false;
    // Seconds since the screen was made; never set back between combos.
    float now = 0;

private:
    void runDue()
    {
        for (size_t i = 0; i < waits.size();) {
            if (waits[i].first <= now) {
                // The action is moved out and erased before it runs, because it may call
                // WaitSecondsAndRun and so change the vector. The scan then restarts at 0, as the
                // old index no longer means anything. Due waits run in the order they were queued,
                // not by due time.
                auto action = std::move(waits[i].second);
                waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(i));
                action();
                i = 0;
            } else {
                ++i;
            }
        }
    }
    // As the screen forces a result: the losing side is knocked out, then the result is written.
    static BattleData::Result finish(BattleData& battle, bool win)
    {
        for (const auto& m : battle.Members()) {
            // Picks the losing side: after a win it matches the enemies, after a loss the allies.
            if (m->IsEnemy() == win) {
                m->SetNowHP(0);
            }
        }
        const BattleData::Result r = win ? BattleData::Result::Win : BattleData::Result::Lose;
        battle.SetCurrentResult(r);
        return r;
    }

    // Due time and action. Waits still open when a combo ends stay here and run during a later
    // PlayCombo.
    std::vector<std::pair<float, std::function<void()>>> waits;
};

// A row that does not parse is reported as a test failure with its JSON, and an empty row is
// returned so that the test can go on.
inline MasterSkill SkillRow(const engine::JsonValue& json)
{
    auto row = MasterSkill::FromJson(json);
    EXPECT_TRUE(row.has_value()) << json.dump();
    return row.value_or(MasterSkill());
}

// Skills by id: 1 Cut (attack, cost 6, short single), 2 Smash (attack, cost 8, larger), 3 Block
// (guard, cost 2), 4 Finale (special), 5 Sweep (attack, long all), 6 Hammer (needs a Blow weapon),
// 7 Cover (scapegoat), 8 Parry (counter), 9 Slice (a Slash weapon's attack), 10 Flee (escape).
class BattleTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // Takes the JSON by value so it can fill in fields. The level limit is always set to 1;
        // the two hit counts become 1 only when the row has no count of its own.
        const auto add = [](engine::JsonValue json) {
            json["level_max"] = "1";
            if (!json.contains("count")) {
                json["count"] = "1";
                json["count_dual"] = "1";
            }
            Master::AddSkillRecord(SkillRow(json));
        };
        add({{"id", "1"}, {"type", "Attack"}, {"attribute", "Slash"}, {"cost", "6"}, {"range", "ShortSingle"},
             {"effect_value", "10"}, {"end_time", "1"}});
        add({{"id", "2"}, {"type", "Attack"}, {"attribute", "Blow"}, {"cost", "8"}, {"range", "ShortSingle"},
             {"effect_value", "40"}, {"end_time", "1"}});
        add({{"id", "3"}, {"type", "Guard"}, {"attribute", "Blow"}, {"cost", "2"}, {"range", "LongSingle"},
             {"effect_value", "5"}, {"end_time", "1"}});
        add({{"id", "4"}, {"type", "Attack"}, {"attribute", "Shoot"}, {"cost", "0"}, {"range", "LongAll"},
             {"effect_value", "60"}, {"sp_flag", "1"}, {"end_time", "1"}});
        add({{"id", "5"}, {"type", "Attack"}, {"attribute", "Shoot"}, {"cost", "10"}, {"range", "LongAll"},
             {"effect_value", "20"}, {"end_time", "1"}});
        add({{"id", "6"}, {"type", "Attack"}, {"attribute", "Blow"}, {"cost", "4"}, {"range", "ShortSingle"},
             {"weapon_attribute", "Blow"}, {"effect_value", "10"}});
        add({{"id", "7"}, {"type", "Scapegoat"}, {"cost", "2"}, {"range", "LongSingle"}, {"effect_value", "5"}});
        add({{"id", "8"}, {"type", "Counter"}, {"cost", "2"}, {"range", "LongSingle"}, {"effect_value", "5"}});
        add({{"id", "9"}, {"type", "Attack"}, {"attribute", "Slash"}, {"cost", "4"}, {"range", "ShortSingle"},
             {"weapon_attribute", "Slash"}, {"effect_value", "10"}});
        add({{"id", "10"}, {"type", "Escape"}, {"cost", "0"}, {"range", "LongSingle"}, {"effect_value", "1"}});
        Master::AddWeaponRecord(*MasterWeapon::FromJson({{"id", "50"}, {"attribute", "Slash"}}));
    }
    void TearDown() override
    {
        // Undoes SetUp from the top down: the world with its battles first, then the master
        // tables, then the base fixture.
        WorldData::Reset();
        Master::Initialize();
        WorldFixture::TearDown();
    }

    static void SetParams(AnimalData& a, uint16_t value)
    {
        for (auto code : AnimalData::ParamCodes) {
            AnimalData::Param p{};
            p.Now = value;
            AnimalDataTestAccess::SetParam(a, code, p);
        }
    }
    // Equips the skills, slot 1 upwards; a special skill goes to the special slot.
    static void Equip(AnimalData& a, const std::vector<uint32_t>& ids)
    {
        std::vector<SkillData> list;
        uint8_t slot = 1;
        for (uint32_t id : ids) {
            // The probe exists only to ask the skill's row whether it is special, so the row must
            // already be registered. For the ids 1, 3, 4 the result is Skill_1, Skill_2 and
            // SpSkill; a special skill does not use up a numbered slot.
            const SkillData probe(id, SkillSlot::None, 0);
            list.emplace_back(id, probe.IsSpSkill() ? SkillSlot::SpSkill : static_cast<SkillSlot>(slot++), 0);
        }
        AnimalDataTestAccess::SetEquipSkills(a, list);
    }

    std::shared_ptr<HumanData> Knight(const std::string& name, const std::vector<uint32_t>& skills = {1},
                                      uint16_t value = 100)
    {
        auto man = AddCitizen(name);
        SetParams(*man, value);
        Equip(*man, skills);
        return man;
    }
    std::shared_ptr<MonsterData> Monster(const std::vector<uint32_t>& skills = {1}, uint16_t value = 100)
    {
        auto mob = AddBeing<MonsterData>();
        SetParams(*mob, value);
        Equip(*mob, skills);
        return mob;
    }

    // Twelve points, one for each index a battle location can take in these tests. Each differs in
    // position and angle: point 10 is at (10, 0, 1), turned by 100.
    static std::vector<std::shared_ptr<GamePoint>> Points()
    {
        std::vector<std::shared_ptr<GamePoint>> points;
        for (int i = 0; i < 12; ++i) {
            points.push_back(std::make_shared<GamePoint>(AreaName::area_port1, engine::Vector3{float(i), 0, float(i % 3)},
                                                         engine::Vector3{0, float(i * 10), 0}));
        }
        return points;
    }
    std::shared_ptr<BattleData> NewBattle(MatchGroup group = MatchGroup::Monster)
    {
        return WorldData::CreateBattle(group, AreaName::area_port1, Points());
    }
    // The HP given is both the current and the maximum value. The parameters are read from the
    // being at this moment, so SetParams has to come first. The tests place allies at 0 to 2 and
    // enemies from 3 upwards.
    static std::shared_ptr<BattleMember> Join(BattleData& battle, const AnimalData& a, int32_t location,
                                              int32_t hp = 200, int32_t sp = 0, int32_t maxSp = 0)
    {
        return battle.AddMember(a.AnimalId(), hp, hp, sp, maxSp, a.AgilityNow(), a.StrengthNow(), a.SpiritNow(),
                                location);
    }
};

// The same with the local configuration's battle animation mode set to skip.
class SkipBattleTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        // The engine runtime has to exist before the GameObject that carries the GameSystem can be
        // created.
        runtime.emplace();
        holder = engine::GameObject::Create("GameSystem");
        system = holder->AddComponent<GameSystem>();
        system->SaveDataInfo()->SetBattleAnimationMode(LocalSaveData::AnimationMode::Skip);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the object is destroyed while the runtime is still there, and
        // the world is reset last.
        engine::DestroyImmediate(holder);
        runtime.reset();
        BattleTest::TearDown();
    }
    std::optional<engine::Runtime> runtime;
    engine::GameObject* holder = nullptr;
    // A component of holder, destroyed together with it.
    GameSystem* system = nullptr;
};

} // namespace kingdom::testing
