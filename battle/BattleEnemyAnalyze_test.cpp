// Tests of the battle preloader: idle with the sound off, each skill effect and sound loaded once, each living enemy's loaded model analysed once, and a bundle effect scanned once it arrives.
#include "battle/BattleEnemyAnalyze.h"

#include <gtest/gtest.h>

#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "battle/SkillData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "testing/EffectTestAccess.h"
#include "field/actors/HumanFixture_test.h"
#include "master/MasterSkill.h"
#include "world/registry/WorldData.h"

namespace kingdom::battle_enemy_analyze_test {
namespace {

using namespace humantest;
using Location = BattleData::Location;

// Opens the per-frame step to the tests.
class TestAnalyze : public BattleEnemyAnalyze {
public:
    using BattleEnemyAnalyze::Update;
};

// Fixture with three effects, three skills that use them, a battle and the sound switched on.
// Tests add citizens as fighters, hand the battle to an analyser and step it by hand through
// Update.
class Preloader : public HumanTest {
protected:
    void SetUp() override
    {
        HumanTest::SetUp();
        // Effects 70 and 71 share se_cut on purpose, so a sound reached by two effects can be
        // shown to load once.
        for (const auto& [id, name, se] : {std::tuple{"70", "ef_cut", "se_cut"}, std::tuple{"71", "ef_hit", "se_cut"},
                                           std::tuple{"72", "ef_howl", "se_howl"}}) {
            auto row = MasterEffect::FromJson({{"id", id}, {"name", name}, {"se", se}});
            ASSERT_TRUE(row);
            Master::AddEffectRecord(*row);
        }
        // Cut shows ef_cut on its user and ef_hit on its target; Howl shows ef_howl, Jab reuses ef_cut.
        for (const auto& [id, self, target] : {std::tuple{"1", "70", "71"}, std::tuple{"2", "72", "0"}, std::tuple{"3", "0", "70"}}) {
            // An effect id of 0 leaves that side of the skill without an effect.
            auto row = MasterSkill::FromJson({{"id", id}, {"type", "Attack"}, {"cost", "4"}, {"range", "ShortSingle"},
                                              {"level_max", "1"}, {"count", "1"}, {"count_dual", "1"},
                                              {"self_effect_id", self}, {"target_effect_id", target}});
            ASSERT_TRUE(row);
            Master::AddSkillRecord(*row);
        }
        std::vector<std::shared_ptr<GamePoint>> points;
        // Twelve points cover the places 0 to 11, one for each spot a fighter can stand on.
        for (int i = 0; i < 12; ++i) {
            points.push_back(std::make_shared<GamePoint>(AreaName::area_port1, engine::Vector3(float(i), 0, 0), engine::Vector3()));
        }
        battle = WorldData::CreateBattle(MatchData::Group::FreeBattle, AreaName::area_port1, points);
        ASSERT_NE(battle, nullptr);
        // Set does nothing while the volume is 0, so the sound has to be on for the other tests.
        gs->SaveDataInfo()->SetVolumeSE(1.0f);
    }
    // A citizen with these skills, fighting at the location.
    std::shared_ptr<HumanData> Fighter(const std::string& name, std::vector<SkillData> skills, Location at)
    {
        auto man = Citizen(name, 30, Sex::Male, {float(static_cast<int>(at)), 0, 2});
        AnimalDataTestAccess::SetEquipSkills(*man, std::move(skills));
        // The place alone decides the side, so a citizen put on an enemy place serves as an enemy.
        // The fighter starts with 100 of 100 HP and therefore counts as alive.
        battle->AddMember(man->AnimalId(), 100, 100, 0, 0, 10, 10, 10, static_cast<int32_t>(at));
        return man;
    }
    TestAnalyze* Analyser()
    {
        // The component belongs to a new game object, so tests hold only a plain pointer to it.
        return engine::GameObject::Create("Analyser")->AddComponent<TestAnalyze>();
    }

    std::shared_ptr<BattleData> battle;
};

TEST_F(Preloader, WithTheSoundOffNothingIsLoaded)
{
    auto enemy = Fighter("Enemy", {SkillData(1, SkillSlot::Skill_1, 0)}, Location::EnemyFrontCenter);
    ASSERT_NE(Show(*enemy), nullptr);
    Seconds(0.2f);
    // The enemy has a skill and a loaded model, so the volume is the only thing left that can keep
    // the analyser idle.
    ASSERT_TRUE(enemy->ViewObject()->IsLoadedModel());
    gs->SaveDataInfo()->SetVolumeSE(0.0f);
    TestAnalyze* analyser = Analyser();
    analyser->Set(battle);
    EXPECT_FALSE(analyser->SkillCheckFlag());
    EXPECT_FALSE(analyser->ModelCheckFlag());
    // With both flags down an update has to leave the effects, the sounds and the enemy list
    // empty.
    analyser->Update();
    EXPECT_TRUE(analyser->EffectCheck().empty());
    EXPECT_TRUE(analyser->Cache().empty());
    EXPECT_TRUE(analyser->EnemyObject().empty());
}

// Cut is owned by both fighters and twice by one of them with different experience; Jab shares ef_cut.
TEST_F(Preloader, EachSkillEffectAndSoundIsLoadedOnce)
{
    Fighter("Ally", {SkillData(1, SkillSlot::Skill_1, 0), SkillData(1, SkillSlot::Skill_2, 5), SkillData(3, SkillSlot::Skill_3, 0)},
            Location::AllyCenter);
    Fighter("Enemy", {SkillData(1, SkillSlot::Skill_1, 0), SkillData(2, SkillSlot::Skill_2, 0)}, Location::EnemyFrontCenter);
    TestAnalyze* analyser = Analyser();
    analyser->Set(battle);
    ASSERT_TRUE(analyser->SkillCheckFlag());
    analyser->Update();
    EXPECT_FALSE(analyser->SkillCheckFlag()) << "the skills are analysed once";
    // The order follows the fighters, allies first: Cut gives ef_cut and ef_hit, Jab repeats
    // ef_cut, and the enemy's Howl adds ef_howl.
    EXPECT_EQ(analyser->EffectCheck(), (std::vector<std::string>{"ef_cut", "ef_hit", "ef_howl"}));
    std::vector<std::string> sounds;
    for (const auto& [name, loaded] : analyser->Cache()) {
        sounds.push_back(name);
    }
    // The effects ef_cut and ef_hit both name se_cut, which still appears only once.
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_cut", "se_howl"}));
}

// The dead enemy is skipped; an enemy whose actor appears later is taken when its model has loaded.
TEST_F(Preloader, OnlyLivingEnemiesWithLoadedModelsAreAnalysedOnce)
{
    auto alive = Fighter("Alive", {}, Location::EnemyFrontLeft);
    auto dead = Fighter("Dead", {}, Location::EnemyFrontCenter);
    auto late = Fighter("Late", {}, Location::EnemyFrontRight);
    auto ally = Fighter("Ally", {}, Location::AllyCenter);
    // Late is left out here, so it has no actor during the first updates.
    for (HumanData* man : {alive.get(), dead.get(), ally.get()}) {
        ASSERT_NE(Show(*man), nullptr);
    }
    // Gives the models time to load, which the next two lines confirm.
    Seconds(0.2f);
    ASSERT_TRUE(alive->ViewObject()->IsLoadedModel());
    ASSERT_TRUE(dead->ViewObject()->IsLoadedModel());
    // Its model has already loaded, so having no HP is the only reason for the analyser to pass it
    // over.
    battle->FindMember(dead->AnimalId())->SetNowHP(0);

    TestAnalyze* analyser = Analyser();
    analyser->Set(battle);
    analyser->Update();
    // The ally also has a loaded model but is missing here, since only the enemy side is analysed.
    EXPECT_EQ(analyser->EnemyObject(), (std::vector<uint32_t>{alive->AnimalId()}));
    analyser->Update();
    EXPECT_EQ(analyser->EnemyObject().size(), 1u) << "an analysed enemy is not taken again";

    ASSERT_NE(Show(*late), nullptr);
    Seconds(0.2f);
    ASSERT_TRUE(late->ViewObject()->IsLoadedModel());
    analyser->Update();
    // The flag is still raised after several passes, and that is what lets the late enemy be
    // found.
    EXPECT_TRUE(analyser->ModelCheckFlag());
    EXPECT_EQ(analyser->EnemyObject(), (std::vector<uint32_t>{alive->AnimalId(), late->AnimalId()}));
}

// A bundle effect is scanned when its template arrives: its clip plays a sound twice and calls
// itself, and each is loaded once; a template that arrives after the preloader went makes nothing.
TEST_F(Preloader, ABundleEffectThatCallsItselfIsScannedOnceWhenItArrives)
{
    auto row = MasterEffect::FromJson({{"id", "73"}, {"name", "ef_storm"}, {"se", "se_wind"}});
    ASSERT_TRUE(row);
    Master::AddEffectRecord(*row);
    std::vector<EffectTestAccess::Request> requests;
    // Effect requests are collected in the list from here on, so the test decides when each
    // template arrives.
    EffectTestAccess::Capture(requests);
    // Ends the capture even when a failed ASSERT leaves the test early. It is declared after the
    // list, so it is destroyed first and the capture ends while the list still exists.
    struct Released {
        ~Released() { EffectTestAccess::Release(); }
    } released;
    // The clip names se_boom twice and its own effect once, which are the repeats that the scan
    // has to drop.
    const std::string text = R"({"name": "ef_storm", "components": [{"type": "Animation", "fields": {"clips": [
        {"name": "storm", "length": 1.0, "events": [{"time": 0.1, "function": "playSEEvent", "parameter": "se_boom"},
                                                    {"time": 0.2, "function": "selfEffectEvent", "parameter": "ef_storm"},
                                                    {"time": 0.3, "function": "playSEEvent", "parameter": "se_boom"}]}]}}]})";
    const std::shared_ptr<engine::AssetBundleAsset> storm =
        engine::AssetBundleAsset::Create("ef_storm", engine::AssetBundleAsset::Kind::Json, std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_NE(storm, nullptr);

    TestAnalyze* analyser = Analyser();
    analyser->effectLoad("ef_storm");
    // Effect 73 is ef_storm, so this second call must not create another request.
    analyser->effectLoad(73);
    ASSERT_EQ(requests.size(), 1u) << "by name and by id it is one effect";
    EXPECT_EQ(requests.front().name, "ef_storm");
    // Delivers the template, and the scan of its events takes place during this call.
    requests.front().finish(storm);
    EXPECT_EQ(requests.size(), 1u) << "the effect calling itself is not asked for again";
    EXPECT_EQ(analyser->EffectCheck(), (std::vector<std::string>{"ef_storm"}));
    std::vector<std::string> sounds;
    for (const auto& [name, clip] : analyser->Cache()) {
        sounds.push_back(name);
    }
    // The sound from the effect's own row comes first, followed by the one found in the clip.
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_wind", "se_boom"}));
    // Lets some frames pass so that the copy made for the scan can be destroyed.
    Seconds(0.1f);
    EXPECT_EQ(engine::GameObject::Find("ef_storm"), nullptr) << "the scanned copy is gone";

    auto late = MasterEffect::FromJson({{"id", "74"}, {"name", "ef_late"}, {"se", ""}});
    ASSERT_TRUE(late);
    Master::AddEffectRecord(*late);
    analyser->effectLoad("ef_late");
    ASSERT_EQ(requests.size(), 2u);
    // The preloader is destroyed while its request for ef_late is still open.
    engine::Destroy(&analyser->GetGameObject());
    Seconds(0.1f);
    // The answer reuses the storm template, so a copy made by mistake would carry the name
    // ef_storm, which is why the check looks for that name.
    requests.back().finish(storm);
    Seconds(0.1f);
    EXPECT_EQ(engine::GameObject::Find("ef_storm"), nullptr) << "nothing is made for a preloader that went";
}

} // namespace
} // namespace kingdom::battle_enemy_analyze_test
