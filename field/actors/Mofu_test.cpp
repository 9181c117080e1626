// Tests of the fur and ranch animal actors: the shearing's refusal and staged sequence, the monster inside for the player and for others, the world stop, and a ranch animal's meal at its trough.
#include "field/actors/Mofu.h"

#include <gtest/gtest.h>

#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "field/zones/ZoneItemPlaces.h"
#include "field/Zone.h"
#include "field/actors/Human.h"
#include "field/actors/Lada.h"
#include "field/actors/MofuModel.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "world/AchievementData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "testing/CreatureActors.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"

namespace kingdom {

// Drives the fur animal's actor through whole shearings in a test world and checks parts, alphas,
// the world stop and the shearer's bag. The fixture puts the player and a woolly animal in view
// and gives the actor a hand-built model with the three named parts. Tests that need a monster set
// its bit in the record through the access class, then call StartShearing and EndShearing in that
// order. Time passes only through Seconds and Frame, so each check sits at a known point of the
// staged sequence. The last test uses the same world for a ranch animal and its trough.
class MofuDataTestAccess {
public:
    static void HideMonster(MofuData& mofu, bool inside)
    {
        // Changes the monster bit alone and keeps the other flags. The casts are needed because |
        // and & on uint8_t give an int.
        mofu.flgM = inside ? static_cast<uint8_t>(mofu.flgM | static_cast<uint8_t>(MofuData::flagMofu::Monster))
                           : static_cast<uint8_t>(mofu.flgM & ~static_cast<uint8_t>(MofuData::flagMofu::Monster));
    }
};

namespace {

using testing::ShowActor;
// Small enough to stop between the stages of the sequence, whose closest starts are 0.4 s apart.
constexpr float MofuStep = 0.05f;

class MofuTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // StartShearing refuses a shearer out of view, so the player needs an actor before any
        // test runs. Standing 3 units away also gives the fur a distance to fly.
        playerActor = ShowActor<Human>(*player, {0, 0, 3});
        for (const auto& [id, mob] : WorldData::DictAnimals()) {
            if (mob && mob->IsMofu()) {
                record = mob->GetMofu();
            }
        }
        // The animal comes from the world's own list; if that held no fur animal, each later line
        // would work on null, so the setup stops here.
        ASSERT_NE(record, nullptr);
        AnimalDataTestAccess::SetNowPoint(*record, std::make_shared<GamePoint>(AreaName::area_port1));
        // Every test starts without a monster, whatever the record was created with; those that
        // want one set it themselves.
        MofuDataTestAccess::HideMonster(*record, false);
        actor = ShowActor<Mofu>(*record, {0, 0, 0});
        // A model with the three parts, each drawn with a material of its own.
        engine::GameObject* model = engine::GameObject::Create("mofu_model");
        // The names must match those the actor looks up, and the parts must be direct children of
        // the model. Separate materials let the fur and the body fade independently.
        for (const char* part : {"mofu:mofu", "mofu:mofu_monster", "mofu:mofu_nakami"}) {
            engine::GameObject* child = engine::GameObject::Create(part, model);
            child->AddComponent<engine::SkinnedMeshRenderer>()->SetMaterials(
                {std::make_shared<engine::Material>(std::string(part) + "_material")});
        }
        // Called after the children exist, because the actor looks them up during this call and
        // not later.
        actor->setModel(model);
    }
    void TearDown() override
    {
        // The world stop is global state; a test that fails halfway through a monster's shearing
        // would otherwise pass it on to the next one.
        WorldData::SetStopWorldFlag(false);
        FieldFixture::TearDown();
    }
    void Seconds(float seconds)
    {
        // The margin absorbs the rounding of repeated addition: 0.45 s is meant to be nine frames,
        // and a sum just below 0.45 would otherwise run a tenth and reach the 0.5 s mark.
        for (float t = 0; t < seconds - 1e-4f; t += MofuStep) {
            Frame(MofuStep);
        }
    }
    static float Alpha(engine::GameObject* part)
    {
        return part->GetComponent<engine::Renderer>()->GetMaterial()->Color().a;
    }

    Human* playerActor = nullptr;
    MofuData* record = nullptr;
    Mofu* actor = nullptr;
};

// Checks what setModel chose in the fixture, with no shearing begun.
TEST_F(MofuTest, AWoollyAnimalShowsItsFurOnly)
{
    EXPECT_TRUE(actor->Kegawa()->ActiveSelf());
    EXPECT_FALSE(actor->Nakami()->ActiveSelf());
    EXPECT_FALSE(actor->Monster()->ActiveSelf());
}

TEST_F(MofuTest, AShornAnimalIsRefusedAndChangesNothing)
{
    // Marks the record directly, so both calls meet a shorn animal without a sequence having run.
    record->SetNaked();
    EXPECT_FALSE(actor->StartShearing(player));
    EXPECT_FALSE(actor->IsShearing());
    EXPECT_FALSE(actor->EndShearing(player)) << "a second end gives nothing";
}

// Stops between the stages: 0.45 s is before the rise, 0.8 s after it, 1.5 s inside both fades,
// 1.7 s before the flight and 2.7 s after its end at 2.5 s.
TEST_F(MofuTest, TheShearingSequenceRunsOnItsTimetableAndTheFurGoesToTheShearer)
{
    ASSERT_TRUE(actor->StartShearing(player));
    EXPECT_TRUE(actor->IsShearing());
    EXPECT_TRUE(actor->Nakami()->ActiveSelf());
    const float startY = actor->Kegawa()->GetTransform().Position().y;
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(actor->Kegawa()->GetTransform().Position().y, startY) << "nothing moves before 0.5 s";
    Seconds(0.35f); // 0.8 s: the fur has risen
    EXPECT_NEAR(actor->Kegawa()->GetTransform().Position().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Alpha(actor->Nakami()), 1.0f);
    Seconds(0.7f); // 1.5 s: both fade
    // At 1.5 s both fades have run for 0.1 s, out of 0.4 s for the body and 0.5 s for the fur, so
    // each alpha is below 1 but not yet 0.
    EXPECT_LT(Alpha(actor->Nakami()), 1.0f);
    EXPECT_LT(Alpha(actor->Kegawa()), 1.0f);
    const engine::Vector3 goal = playerActor->GetTransform().Position() + engine::Vector3(0, 0.5f, 0);
    Seconds(0.2f); // 1.7 s: not yet on its way
    // The fur still hangs at a height of 1 over the animal, about 3 units from the goal, so a
    // limit of 1 tells waiting from flying clearly.
    EXPECT_GT(engine::Vector3::Distance(actor->Kegawa()->GetTransform().Position(), goal), 1.0f);
    Seconds(1.0f); // 2.7 s
    EXPECT_NEAR(engine::Vector3::Distance(actor->Kegawa()->GetTransform().Position(), goal), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Alpha(actor->Kegawa()), 0.0f);

    // The fur needs its item row before EndShearing hands it over, so the row is added first.
    testing::AddBagItemRow(ItemLabel::MofuFur, {{"type", "Materials"}});
    ASSERT_TRUE(actor->EndShearing(player));
    EXPECT_FALSE(actor->IsShearing());
    EXPECT_FALSE(WorldData::StopWorldFlag());
    EXPECT_TRUE(player->IsHaveItem(ItemLabel::MofuFur)) << "the shearer gets the fur";
    ASSERT_NE(WorldData::Achievement(), nullptr);
    EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Shear), 1);
}

TEST_F(MofuTest, AnotherCitizenShearingAMonsterGetsNoBattleAndNoFur)
{
    MofuDataTestAccess::HideMonster(*record, true);
    auto shearer = testing::AddKingdomCitizen("Shep", 30, ProfileData::SexCode::Male);
    // Without an actor this citizen would be out of view and StartShearing would return false.
    ShowActor<Human>(*shearer, {2, 0, 0});
    ASSERT_TRUE(actor->StartShearing(shearer.get()));
    EXPECT_FALSE(WorldData::StopWorldFlag());
    EXPECT_TRUE(actor->Monster()->ActiveSelf());
    // Taken before the end of the shearing, so the comparison below shows that the end itself
    // added nothing to the bag.
    const int32_t kinds = shearer->BagItemsCount();
    ASSERT_TRUE(actor->EndShearing(shearer.get()));
    EXPECT_FALSE(WorldData::StopWorldFlag());
    EXPECT_EQ(shearer->BagItemsCount(), kinds);
}

// Follows the stop across three calls: set by StartShearing, kept by EndShearing because the
// battle is still to come, and released by endBattleState.
TEST_F(MofuTest, ThePlayersMonsterStopsTheWorldUntilItsBattleEnds)
{
    MofuDataTestAccess::HideMonster(*record, true);
    ASSERT_TRUE(actor->StartShearing(player));
    EXPECT_TRUE(WorldData::StopWorldFlag());
    ASSERT_TRUE(actor->EndShearing(player));
    EXPECT_TRUE(WorldData::StopWorldFlag()) << "the battle comes next";
    actor->ReturnBattle();
    EXPECT_TRUE(actor->Monster()->ActiveSelf());
    EXPECT_FALSE(actor->Nakami()->ActiveSelf());
    actor->endBattleState(Animal::State::Area);
    EXPECT_FALSE(WorldData::StopWorldFlag());
}

TEST_F(MofuTest, AnActorGoneBeforeTheBattleReleasesTheWorldStop)
{
    MofuDataTestAccess::HideMonster(*record, true);
    ASSERT_TRUE(actor->StartShearing(player));
    ASSERT_TRUE(WorldData::StopWorldFlag());
    // Destroys the actor at once, so OnDestroy has run by the next line and no frame is needed in
    // between.
    engine::DestroyImmediate(&actor->GetGameObject());
    EXPECT_FALSE(WorldData::StopWorldFlag());
}

// Two meshes side by side show that the switch reaches beyond the first one found; off and then on
// covers both directions.
TEST_F(MofuTest, TheFurModelSwitchesEveryMesh)
{
    engine::GameObject* object = engine::GameObject::Create("m");
    auto* model = object->AddComponent<MofuModel>();
    engine::GameObject* root = engine::GameObject::Create("root", object);
    auto* a = engine::GameObject::Create("a", root)->AddComponent<engine::SkinnedMeshRenderer>();
    auto* b = engine::GameObject::Create("b", root)->AddComponent<engine::SkinnedMeshRenderer>();
    model->SetRootModel(root);
    model->SetEnableModel(false);
    EXPECT_FALSE(a->Enabled());
    EXPECT_FALSE(b->Enabled());
    model->SetEnableModel(true);
    EXPECT_TRUE(a->Enabled() && b->Enabled());
}

// A ranch animal at a trough with feed: it eats, leaves the trough standing and shows no feed there.
TEST_F(MofuTest, ARanchAnimalThatAteLeavesTheTroughEmpty)
{
    auto lada = AnimalData::Create<LadaData>(WorldData::SaveData()->Today().get());
    AnimalDataTestAccess::SetNowPoint(*lada, std::make_shared<GamePoint>(AreaName::area_ranch2));
    WorldData::AddAnimal(lada);
    Lada* ladaActor = ShowActor<Lada>(*lada, {5, 0, 0});
    engine::GameObject* troughObject = engine::GameObject::Create("trough");
    troughObject->SetTag("Feed");
    troughObject->GetTransform().SetPosition({5, 0, 0.5f});
    Zone* trough = troughObject->AddComponent<ZoneFeed>();
    const GamePoint at(AreaName::area_ranch2, troughObject->GetTransform().Position(), troughObject->GetTransform().EulerAngles());
    // A fresh drop store leaves the feed below as its only entry, so the search at the end cannot
    // find another one.
    WorldData::SetDropData(std::make_shared<DropData>());
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    std::shared_ptr<DropData::DropInfo> feed = drops->Drop(nullptr, &at, ItemLabel::LadaGrass, DropData::Kind::Feed);
    ASSERT_NE(feed, nullptr);
    trough->SetInfo(feed);
    // EatItem works on the trough the animal is staying at, so the stay is set up by hand instead
    // of letting it walk there.
    ladaActor->SetStayZone(trough);
    ladaActor->EatItem();
    EXPECT_FALSE(trough->IsExistInfo());
    EXPECT_FALSE(ladaActor->IsStayZone(trough));
    // One frame lets any delayed destruction take effect; without it a trough marked for removal
    // could still pass the next check.
    Frame(MofuStep);
    EXPECT_NE(troughObject->GetComponent<Zone>(), nullptr) << "the trough stays";
    EXPECT_EQ(drops->Find(&at, DropData::Kind::Feed), nullptr);
}

} // namespace
} // namespace kingdom
