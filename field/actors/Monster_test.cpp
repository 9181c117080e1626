// Tests of the monster and steward actors: fades around battles and a fade-out cut short, the death cries by enemy type, and the steward's fixed speed and citizen look.
#include "field/actors/Monster.h"

#include <gtest/gtest.h>

#include "battle/MatchData.h"
#include "field/AreaController.h"
#include "field/actors/Human.h"
#include "field/actors/Steward.h"
#include "field/models/AnimalModel.h"
#include "field/models/HumanModel.h"
#include "master/MasterEnemy.h"
#include "people/kinds/MonsterData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/tween/MaterialTween.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/CreatureActors.h"
#include "testing/FieldFixture.h"
#include "testing/WorldFixture.h"

namespace kingdom::monster_test {
namespace {

// Checks the monster's fades by stepping time in fixed frames and reading the alpha, collider,
// tween handle and record view. The fixture builds a monster with a hand-made body, so the fades
// have a renderer and a material to work on. Each fade test begins with BattleEndAnimation and
// then either lets the 2 s run out or cuts in with another call. The death cries and the steward
// are checked without any fade.
constexpr float Step = 0.1f;

class MonsterTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // Comes before any actor is made, so model requests land in this list and the tests supply
        // the body themselves.
        AnimalModelTestAccess::Capture(requests);
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
        record = AnimalData::Create<MonsterData>(WorldData::SaveData()->Today().get());
        AnimalDataTestAccess::SetNowPoint(*record, std::make_shared<GamePoint>(AreaName::area_port1));
        WorldData::AddAnimal(record);
        actor = testing::ShowActor<Monster>(*record, {0, 0, 0});
        actor->initializeAnimalModel();
        engine::GameObject* root = engine::GameObject::Create("monster_body");
        body = engine::GameObject::Create("body", root)->AddComponent<engine::SkinnedMeshRenderer>();
        body->SetMaterials({std::make_shared<engine::Material>("bodyMaterial_m")});
        // The root has to be known to the animal model first: setModel asks it for the body
        // renderer to remember the original material, and both fades ask it for the root.
        actor->GetAnimalModel()->SetRootModel(root);
        root->SetParent(&actor->GetGameObject(), false);
        actor->setModel(root);
    }
    void TearDown() override
    {
        // Undoes the capture from SetUp while the fixture's world still stands.
        AnimalModelTestAccess::Release();
        FieldFixture::TearDown();
    }
    void Seconds(float seconds)
    {
        // The margin keeps rounding from adding a frame: 1.0 s is ten frames of 0.1 s.
        for (float t = 0; t < seconds - 1e-4f; t += Step) {
            Frame(Step);
        }
    }
    // Asks the renderer anew each time, because a fade-in may put a different material into the
    // first slot.
    float Alpha() const { return body->GetMaterial()->Color().a; }
    bool ColliderOn() const { return actor->Collider()->Enabled(); }

    std::vector<AnimalModelTestAccess::Request> requests;
    AreaController* controller = nullptr;
    std::shared_ptr<MonsterData> record;
    Monster* actor = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
};

TEST_F(MonsterTest, ACompletedFadeOutErasesItsView)
{
    actor->BattleEndAnimation();
    EXPECT_TRUE(actor->IsFadeOut());
    EXPECT_FALSE(ColliderOn());
    ASSERT_NE(actor->FadeOutTween(), nullptr);
    Seconds(1.0f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_EQ(record->ViewObject(), actor);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(actor->FadeOutTween(), nullptr);
    EXPECT_EQ(record->ViewObject(), nullptr);
}

// The fade-out is cut at 1.0 s. Another 1.3 s brings the total to 2.3 s, past the 2 s at which it
// would have erased the view, and also past the 1 s fade-in, so alpha is back at 1.
TEST_F(MonsterTest, AFadeOutStillRunningAtTheNextBattleStartIsStoppedAndFadedIn)
{
    actor->BattleEndAnimation();
    Seconds(1.0f);
    actor->BattleStartAnimation(MatchData::Group::Monster);
    EXPECT_FALSE(actor->IsFadeOut());
    EXPECT_EQ(actor->FadeOutTween(), nullptr);
    EXPECT_TRUE(ColliderOn());
    Seconds(1.3f); // past the end the cut fade-out would have had
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(record->ViewObject(), actor) << "it stays in the world";
}

TEST_F(MonsterTest, ASecondFadeOutOnlyForgetsTheHandle)
{
    actor->BattleEndAnimation();
    actor->BattleEndAnimation();
    EXPECT_TRUE(actor->IsFadeOut());
    EXPECT_EQ(actor->FadeOutTween(), nullptr);
    // The second call stops at the isFadeOut check and adds no tween of its own; a count of two
    // would mean two completions erasing the view.
    EXPECT_EQ(actor->GetGameObject().GetComponents<engine::MaterialTween>().size(), 1u);
    Seconds(2.2f);
    EXPECT_EQ(record->ViewObject(), nullptr) << "the first fade still ends";
}

// Covers the four types with a cry and two that fall through to the default case, where the result
// is empty rather than an empty name.
TEST_F(MonsterTest, DeathCriesByEnemyType)
{
    EXPECT_EQ(Monster::DeathCry(static_cast<int32_t>(EnemyType::Beast)), "se_beastdeath");
    EXPECT_EQ(Monster::DeathCry(static_cast<int32_t>(EnemyType::Plant)), "se_plantdeath");
    EXPECT_EQ(Monster::DeathCry(static_cast<int32_t>(EnemyType::Robot)), "se_robodeath");
    EXPECT_EQ(Monster::DeathCry(static_cast<int32_t>(EnemyType::Deamon)), "se_daemondeath");
    EXPECT_EQ(Monster::DeathCry(static_cast<int32_t>(EnemyType::Human)), std::nullopt);
    EXPECT_EQ(Monster::DeathCry(static_cast<int32_t>(EnemyType::Unknown)), std::nullopt);
}

TEST_F(MonsterTest, AStewardWalksAtItsOwnSpeedWithACitizensModel)
{
    auto steward = AnimalData::Create<StewardData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(steward);
    // This local hides the fixture's monster of the same name, so the checks below concern the
    // steward alone.
    Steward* actor = Steward::Create(steward.get(), {0, 0, 0}, nullptr);
    ASSERT_NE(actor, nullptr);
    EXPECT_FLOAT_EQ(actor->agentSpeed(), Steward::Speed);
    EXPECT_NE(actor->HumanModel(), nullptr);
    // The citizen actor is looked for only after a frame has passed, which gives a delayed removal
    // time to happen.
    Frame(Step);
    EXPECT_EQ(actor->GetGameObject().GetComponent<Human>(), nullptr) << "the template's citizen actor is gone";
    // A lookup by the base type must give the steward itself; a leftover citizen actor could be
    // returned in its place.
    EXPECT_EQ(actor->GetGameObject().GetComponent<Animal>(), actor);
}

} // namespace
} // namespace kingdom::monster_test
