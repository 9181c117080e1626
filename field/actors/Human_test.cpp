// Tests of the citizen actor: speeds, the hand item through reloads and battles, a fighter's face, babies, explore weapons, stand-up moves, the piano, and a small area scene with the player and two citizens.
#include "field/actors/Human.h"

#include <gtest/gtest.h>

#include "battle/MatchData.h"
#include "field/actors/HumanFixture_test.h"
#include "field/effects/Effect.h"
#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "core/resources/ResourceLoad.h"
#include "field/models/HumanFaceTexture.h"
#include "people/kinds/MonsterData.h"
#include "talk/TalkData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"

namespace kingdom::human_test {
namespace {

using namespace humantest;

// A bearded man walks into the port: he shows his hair template, beard and composed face, and a
// second man with the same face gets it from the device's cached picture, not from the atlases.
TEST_F(HumanTest, ACitizenInThePortShowsHairBeardAndFaceAndTheSameFaceComesFromTheCachedPicture)
{
    auto hugo = Citizen("Hugo", 12, Sex::Male, {2, 0, -2});
    Dress_(*hugo, Plain);
    // The looks are overwritten in place through the record's own pointer. This has to happen
    // before Show, so that the first model is already built from them.
    std::shared_ptr<AppearanceData> looks = hugo->Appearance();
    *looks = AppearanceData(2, 1, 12, 3, 5, 1, 2, 1);
    Human* actor = Show(*hugo);
    ASSERT_NE(actor, nullptr);
    // The model is not complete right after Show; this time lets the loading finish before its
    // parts are read.
    Seconds(0.2f);
    ASSERT_TRUE(actor->IsInitialized());
    HumanModel* model = actor->humanModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->IsLoadedModel());
    ASSERT_NE(model->HairMesh(), nullptr);
    ASSERT_NE(model->HairMesh()->SharedMesh(), nullptr);
    EXPECT_EQ(model->HairMesh()->SharedMesh()->Name, "hair_adultmale_02_mesh");
    EXPECT_TRUE(model->HairMesh()->Enabled());
    std::shared_ptr<engine::Material> beard = model->getBodyMaterial(HumanModel::beardMaterialOffset);
    ASSERT_NE(beard, nullptr);
    EXPECT_NE(beard->GetTexture("_MaskTex"), nullptr);
    std::shared_ptr<engine::Material> face = model->getBodyMaterial(HumanModel::faceMaterialOffset);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->MainTexture(), nullptr) << face->Name();
    EXPECT_EQ(face->MainTexture()->Name(), "facebase_Normal_2");
    ASSERT_NE(face->GetTexture("_DecalTex"), nullptr);
    std::shared_ptr<engine::Material> body = model->getBodyMaterial(HumanModel::bodyMaterialOffset);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->MainTexture(), nullptr) << body->Name();
    EXPECT_EQ(body->MainTexture()->Name(), "tex_people_m_2");

    // The cached picture is replaced by one no atlas could give.
    const std::string cacheName = "f_0_3_12_5_0_0_0";
    FileSystem* files = FileSystem::Current();
    // The file must already exist here, which proves that showing the first man stored his face.
    // Its name carries the face values 3, 12 and 5. Otto's looks below share just those three with
    // Hugo's and differ in the other five, so both men lead to the same file.
    ASSERT_TRUE(files->IsFileExists(cacheName));
    engine::Texture2D marked(128, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            marked.SetPixel(x, y, engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
        }
    }
    // Overwritten before the second man is shown. From now on a face composed from the atlases and
    // one read from the file can be told apart.
    ASSERT_TRUE(files->WriteFile(cacheName, marked.EncodeToPNG()));

    auto otto = Citizen("Otto", 30, Sex::Male, {-2, 0, -2});
    Dress_(*otto, Plain);
    *otto->Appearance() = AppearanceData(3, 0, 12, 3, 5, 0, 3, 0);
    Human* second = Show(*otto);
    ASSERT_NE(second, nullptr);
    Seconds(0.2f);
    std::shared_ptr<engine::Material> secondFace = second->humanModel()->getBodyMaterial(HumanModel::faceMaterialOffset);
    ASSERT_NE(secondFace, nullptr);
    ASSERT_NE(secondFace->GetTexture("_DecalTex"), nullptr);
    // Whole pictures can be compared exactly because PNG stores pixels without loss. A face
    // composed anew would not be one flat colour.
    EXPECT_EQ(secondFace->GetTexture("_DecalTex")->Pixels(), marked.Pixels());
}

// In a fight a shown citizen shows the face the fight asks for, with the looks he is shown with;
// face 0, a fighter who is not shown and a monster change nothing.
TEST_F(HumanTest, AShownCitizenFighterTakesTheFaceTheFightAsksFor)
{
    auto hugo = Citizen("Hugo", 30, Sex::Male, {2, 0, -2});
    auto ida = Citizen("Ida", 30, Sex::Female, {-2, 0, -2}); // stays out of view
    Human* actor = Show(*hugo);
    ASSERT_NE(actor, nullptr);
    Seconds(0.2f);
    HumanModel* model = actor->humanModel();
    ASSERT_TRUE(model && model->FaceTexture());
    // The name of the composed face serves as its identity: it is the baseline that the refused
    // calls must leave alone and that the accepted call must change.
    const std::string normal = model->FaceTexture()->FileName();

    auto monster = AnimalData::Create<MonsterData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(monster);
    Animal* monsterActor = engine::GameObject::Create("Monster")->AddComponent<Animal>();
    monsterActor->UpdateAnimalData(monster.get());
    // The monster's actor is marked as initialised by hand so that its record counts as being in
    // view. Without this, its refusal below could come from being hidden, like Ida's, and would
    // prove nothing about monsters.
    AnimalTestAccess::SetInitialized(*monsterActor, true);
    ASSERT_TRUE(monster->IsView());

    BattleData battle(MatchData::Group::Monster, AreaName::area_port1, std::nullopt);
    const std::shared_ptr<BattleMember> fighter = battle.AddMember(hugo->AnimalId(), 100, 100, 0, 0, 10, 10, 10, 0);
    const std::shared_ptr<BattleMember> hidden = battle.AddMember(ida->AnimalId(), 100, 100, 0, 0, 10, 10, 10, 1);
    const std::shared_ptr<BattleMember> beast = battle.AddMember(monster.get(), 3);
    ASSERT_TRUE(fighter && hidden && beast);

    // All three refusals come before the one accepted call, so a single look at Hugo's unchanged
    // face afterwards is enough for his own refused call.
    EXPECT_FALSE(fighter->changeFace(0));
    EXPECT_FALSE(hidden->changeFace(13));
    EXPECT_FALSE(beast->changeFace(13));
    EXPECT_EQ(model->FaceTexture()->FileName(), normal) << "nothing changed";

    EXPECT_TRUE(fighter->changeFace(13));
    const TalkData::faceData* face = TalkData::getFaceData(13);
    ASSERT_NE(face, nullptr);
    // The expected name is built from the wrapped looks, the ones he is shown with, together with
    // the brow, eye and mouth of face row 13.
    const std::shared_ptr<AppearanceData> looks = hugo->WrapAppearance();
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(model->FaceTexture()->FileName(),
              HumanFaceTexture::CacheFileName(looks->EyeBrow(), looks->Eyes(), looks->Mouth(), hugo->WrapFacePartsType(),
                                              face->eyeBrow, face->eye, face->mouse));
    // Guards against a row 13 that equals the normal face; without this check the comparison above
    // could pass although nothing had changed.
    EXPECT_NE(model->FaceTexture()->FileName(), normal);
}

// A citizen who became happy while his model loaded shows the rapture once it is attached; his
// smell shows one cloud at a time; asking again never doubles an effect.
TEST_F(HumanTest, LastingEffectsFollowTheCitizensConditionWithoutDoubling)
{
    uint32_t id = 100;
    for (const char* name : {"ef_rapture", "ef_nadir", "angel_1", "angel_2", "ef_smell_1", "ef_smell_2", "ef_smell_3"}) {
        // Gives the seven effects ids 101 to 107. Duration 0 means they don't end by themselves,
        // and flag 1 hangs them under the citizen, so only the citizen's condition can take them
        // away.
        std::optional<MasterEffect> row = MasterEffect::FromJson(
            {{"id", std::to_string(++id)}, {"name", name}, {"duration", "0"}, {"flag", "1"}});
        ASSERT_TRUE(row);
        Master::AddEffectRecord(*row);
    }
    auto hugo = Citizen("Hugo", 12, Sex::Male, {2, 0, -2});
    Dress_(*hugo, Plain);
    // Set before Show, so he is already happy while there is no model yet to carry the effect.
    hugo->SetHappy(AnimalData::MaxHappyValue);
    ASSERT_TRUE(hugo->IsHappy());
    Human* actor = Show(*hugo);
    ASSERT_NE(actor, nullptr);
    Seconds(0.2f);
    ASSERT_TRUE(actor->IsLoadedModel());
    engine::Transform* top = actor->TopTarget();
    engine::Transform* center = actor->CenterTarget();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(center, nullptr);
    // Counts children by name instead of only asking whether one exists, since a doubled effect
    // would pass a plain existence test. Children already marked for destruction are left out
    // because they are still in the list until they are really removed.
    const auto named = [](engine::Transform* target, const std::string& name) {
        int found = 0;
        for (engine::GameObject* child : target->GetGameObject().Children()) {
            found += child->Name() == name && !child->IsDestroyRequested() ? 1 : 0;
        }
        return found;
    };
    EXPECT_EQ(named(top, "ef_rapture"), 1);
    actor->UpdatePermanencyEffect();
    actor->UpdatePermanencyEffect();
    EXPECT_EQ(named(top, "ef_rapture"), 1);

    struct Case {
        HumanData::Smell smell;
        const char* shown;
    };
    // The empty name for None matches no cloud, so that case expects all three to be gone. Going
    // from Bad to Hell expects cloud 2 to leave in the same update that brings cloud 3.
    for (const Case& c : {Case{HumanData::Smell::Bad, "ef_smell_2"}, Case{HumanData::Smell::Hell, "ef_smell_3"},
                          Case{HumanData::Smell::None, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.smell));
        // Writes the stored value directly, so the test doesn't depend on how a citizen comes to
        // smell.
        HumanDataTestAccess::mySmell(*hugo) = static_cast<uint8_t>(c.smell);
        actor->UpdatePermanencyEffect();
        for (const char* cloud : {"ef_smell_1", "ef_smell_2", "ef_smell_3"}) {
            EXPECT_EQ(Animal::IsExistEffect(center, cloud), std::string(cloud) == c.shown) << cloud;
        }
        // Lets a frame pass so that clouds marked for removal are gone before the next smell is
        // set.
        Frame(Step);
    }
    actor->RemovePermanencyEffectAll();
    EXPECT_FALSE(Animal::IsExistEffect(top, "ef_rapture"));
    // A null target is a valid question and is answered with false.
    EXPECT_FALSE(Animal::IsExistEffect(nullptr, "ef_rapture"));
}

// A citizen shown in the port, his model loaded, for the effects shown on him.
class HumanEffectTest : public HumanTest {
protected:
    // Answers null unless the model has really loaded, so the check for null in each test covers a
    // failed load as well.
    Human* ShownCitizen()
    {
        hugo = Citizen("Hugo", 30, Sex::Male, {2, 0, -2});
        Dress_(*hugo, Plain);
        Human* actor = Show(*hugo);
        Seconds(0.2f);
        return actor && actor->IsLoadedModel() ? actor : nullptr;
    }

    // Kept in the fixture so that the record outlives ShownCitizen; the tests go on using the
    // actor after it has returned.
    std::shared_ptr<HumanData> hugo;
};

// The row gives 1.5 s and a sound without delay. The effect must exist at once, the sound must
// come within one frame, and the checks at 1.3 s and 0.3 s later lie on either side of the end.
TEST_F(HumanEffectTest, AnEffectWithASoundPlaysOnTheCitizenAndEndsOnTime)
{
    Human* actor = ShownCitizen();
    ASSERT_NE(actor, nullptr);
    std::optional<MasterEffect> row = MasterEffect::FromJson(
        {{"id", "190"}, {"name", "eff_heal"}, {"duration", "1.5"}, {"se", "se_get"}, {"se_delay", "0"}, {"flag", "1"}});
    ASSERT_TRUE(row);
    Master::AddEffectRecord(*row);
    ASSERT_NE(actor->TopTarget(), nullptr);
    // Loading may already have played sounds, so only growth beyond this count belongs to the
    // effect.
    const size_t before = Audio().PlayedSE().size();
    actor->AddEffectToTop("eff_heal");
    ASSERT_TRUE(Animal::IsExistEffect(actor->TopTarget(), "eff_heal"));
    Frame(Step);
    ASSERT_GT(Audio().PlayedSE().size(), before);
    EXPECT_EQ(Audio().PlayedSE().back(), "se_get");
    // One step and 1.3 s are still short of 1.5 s. The next 0.3 s pass it, since 1.3 + 0.3 = 1.6.
    Seconds(1.3f);
    EXPECT_TRUE(Animal::IsExistEffect(actor->TopTarget(), "eff_heal"));
    Seconds(0.3f);
    EXPECT_FALSE(Animal::IsExistEffect(actor->TopTarget(), "eff_heal")) << "gone after its 1.5 s";
}

// An effect shown on a citizen again and again that would neither go under him nor end (no row, or
// a row that is not a child and has no duration) is never made, and the gap is told once; one that
// is not a child but ends is made at the scene's root each time and goes.
TEST_F(HumanEffectTest, AnEffectThatWouldNeitherFollowTheCitizenNorEndIsNotMade)
{
    Human* actor = ShownCitizen();
    ASSERT_NE(actor, nullptr);
    struct Case {
        const char* name;
        const char* duration; // null: no row
        int made;             // effects alive after three shows
    };
    // The second and third rows both have flag 0 and differ only in their duration. With 0 the
    // effect could never be removed and isn't made; with 1.0 each of the three calls makes one of
    // its own.
    const std::vector<Case> cases = {
        {"unlisted_mark", nullptr, 0}, {"placed_forever", "0", 0}, {"placed_briefly", "1.0", 3}};
    uint32_t id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.duration) {
            std::optional<MasterEffect> row =
                MasterEffect::FromJson({{"id", std::to_string(++id)}, {"name", c.name}, {"duration", c.duration}, {"flag", "0"}});
            ASSERT_TRUE(row);
            Master::AddEffectRecord(*row);
        }
        // A new capture for each case, so warnings from an earlier name are not counted again.
        const engine::Debug::Capture logged;
        for (int i = 0; i < 3; ++i) {
            actor->AddEffectToTop(c.name);
        }
        int alive = 0;
        // Searches the whole scene and not the citizen's children, because an effect with flag 0
        // is placed at the scene's root.
        for (const Effect* effect : engine::GameObject::FindObjectsOfType<Effect>(true)) {
            alive += effect->GetGameObject().Name() == c.name ? 1 : 0;
        }
        EXPECT_EQ(alive, c.made);
        int told = 0;
        for (const engine::Debug::Entry& entry : logged.Entries()) {
            told += entry.level == engine::Debug::Level::Warning &&
                            entry.text.find(std::string("'") + c.name + "' is not shown") != std::string::npos
                        ? 1
                        : 0;
        }
        // Three refused calls must give one warning, not three; an effect that is made gives none.
        EXPECT_EQ(told, c.made == 0 ? 1 : 0);
        // Longer than the 1.0 s of the third case, so its three effects have ended. For the other
        // two cases this confirms that nothing turned up late.
        Seconds(1.2f);
        for (const Effect* effect : engine::GameObject::FindObjectsOfType<Effect>(true)) {
            EXPECT_NE(effect->GetGameObject().Name(), c.name) << "ended";
        }
    }
}

// The player's gain shows its coin, except behind two panels open under the field's root while the
// root holds no open conversation.
TEST_F(HumanTest, TheCoinOfAGainHidesBehindTwoOpenPanelsUnlessATalkRuns)
{
    std::optional<MasterEffect> row =
        MasterEffect::FromJson({{"id", "191"}, {"name", "coin_1"}, {"duration", "0.5"}, {"flag", "1"}});
    ASSERT_TRUE(row);
    Master::AddEffectRecord(*row);
    PlaceAt(*player, {2, 0, -2});
    Dress_(*player, Plain);
    ASSERT_NE(Show(*player), nullptr);
    // The player's partner for the talk row, far enough not to come over for a talk herself.
    std::shared_ptr<HumanData> ada = Citizen("Ada", 30, Sex::Female, {-15, 0, 15});
    ASSERT_NE(Show(*ada), nullptr);
    Seconds(0.2f);
    Human* actor = player->HumanObject();
    ASSERT_NE(actor, nullptr);
    ASSERT_TRUE(actor->IsLoadedModel());
    // The field's root in place of the fixture's plain one.
    if (AbstractRoot* plain = AbstractRoot::Find(); plain && !AreaRoot::FindAreaRoot()) {
        // Destroyed at once and not at the end of the frame, so that the old root is gone before
        // the new one is made and searched for.
        engine::DestroyImmediate(&plain->GetGameObject());
        engine::GameObject* uiRoot = ResourceLoad::Widget("UI Root");
        ASSERT_NE(uiRoot, nullptr);
        uiRoot->SetName("UI Root");
        uiRoot->AddComponent<AreaRoot>();
    }
    AreaRoot* root = AreaRoot::FindAreaRoot();
    ASSERT_NE(root, nullptr);

    struct Case {
        int32_t panels;
        bool talk;
        bool coin;
    };
    // One panel never hides the coin and two do, but a conversation among them brings it back. The
    // last case shows that the rule holds for more than two as well.
    const std::vector<Case> cases = {{1, false, true}, {2, false, false}, {2, true, true}, {3, false, false}};
    std::vector<engine::GameObject*> opened;
    for (const Case& c : cases) {
        // Each case opens its panels anew: the conversation (one of the panels) first.
        for (engine::GameObject* panel : opened) {
            // The root must forget the panel before it is destroyed; otherwise its count for the
            // next case would be wrong.
            root->RemovePanel(panel);
            engine::DestroyImmediate(panel);
        }
        opened.clear();
        ASSERT_EQ(root->GetTalkPanel(), nullptr) << "Ada, far off, has not come to talk";
        if (c.talk) {
            // Empty tables are enough, since the test needs an open conversation and not its text.
            TalkData::SetTables({}, {}, {});
            root->AddTalkPanel(player, ada.get());
            ASSERT_NE(root->GetTalkPanel(), nullptr);
            opened.push_back(&root->GetTalkPanel()->GetGameObject());
        }
        // The conversation already counts as a panel, so the case with two panels and a talk adds
        // a single guide, while two panels without a talk need two guides.
        while (root->PanelCount() < c.panels) {
            engine::GameObject* guide = root->AddPanel("GuidePanel", true);
            ASSERT_NE(guide, nullptr);
            opened.push_back(guide);
        }
        ASSERT_EQ(root->PanelCount(), c.panels);
        // Money is given through the record; the coin must appear on the actor without the test
        // asking for the effect.
        player->AddMoney(100);
        EXPECT_EQ(Animal::IsExistEffect(actor->TopTarget(), "coin_1"), c.coin)
            << c.panels << " panels, talk " << c.talk;
        // Longer than the coin's 0.5 s, so a coin left from this case can't be taken for one in
        // the next.
        Seconds(0.7f);
        ASSERT_FALSE(Animal::IsExistEffect(actor->TopTarget(), "coin_1"));
    }
    // The talk tables belong to the class and would otherwise stay empty for the tests that
    // follow.
    TalkData::ResetClassState();
}

// The motion is set on the record and must arrive at the actor: the clip starts at once, and its
// length of 2.5 s becomes the waiting time.
TEST_F(HumanTest, AWorkingMotionPlaysItsClipAndItsLengthIsTheWait)
{
    auto anna = Citizen("Anna", 24, Sex::Female, {2, 0, -2});
    Human* actor = Show(*anna);
    ASSERT_NE(actor, nullptr);
    anna->SetWorkingMotion(AnimalData::WorkingMotions::Mining, {}, ActionData::ActionCode::None);
    EXPECT_TRUE(actor->AnimatorIsPlay("mining"));
    EXPECT_FLOAT_EQ(actor->AnimationWait(), 2.5f);

    // Lengths of 7 s or more, or of none, wait 7 s; while time skips nothing waits.
    for (auto [length, wait] : {std::pair{9.0f, 7.0f}, std::pair{7.0f, 7.0f}, std::pair{0.0f, 7.0f}, std::pair{6.9f, 6.9f}}) {
        // Writes the length directly so that the limits can be tested without clips of these
        // lengths: 9.0 is cut to 7.0, a length of 0 also gives 7.0, and 6.9 passes unchanged.
        AnimalTestAccess::SetAnimationWait(*actor, length);
        EXPECT_FLOAT_EQ(actor->AnimationWait(), wait) << length;
    }
    WorldData::SetIsSkipping(true);
    EXPECT_FLOAT_EQ(actor->AnimationWait(), 0.0f);
    // The flag is shared by the whole world and has to be put back for later tests.
    WorldData::SetIsSkipping(false);
}

// Each weapon row names ordinary and event models alike. The second case therefore also proves
// that an ordinary match ignores the event names although they are there.
TEST_F(HumanTest, BattleWeaponsHangInTheHandsWithTheEventModelsInEventMatches)
{
    struct Case {
        const char* what;
        MatchData::Group group;
        const char* left;
        std::string right, leftShown;
    };
    uint32_t id = 950;
    for (const Case& c : {Case{"right only", MatchData::Group::FreeBattle, "", "w_right", ""},
                          Case{"both hands", MatchData::Group::KnightT, "w_left", "w_right", "w_left"},
                          Case{"event match", MatchData::Group::EventPvp, "w_left", "ev_right", "ev_left"}}) {
        SCOPED_TRACE(c.what);
        // Each case gets its own weapon row and its own fighter, starting with 951, so no model
        // from the case before can be mistaken for the new one.
        ++id;
        std::optional<MasterWeapon> row = MasterWeapon::FromJson({{"id", std::to_string(id)},
                                                                  {"stance", "OneHand"},
                                                                  {"attribute", "Slash"},
                                                                  {"right_model_name", "w_right"},
                                                                  {"left_model_name", c.left},
                                                                  {"event_right_model_name", "ev_right"},
                                                                  {"event_left_model_name", c.left[0] ? "ev_left" : ""}});
        ASSERT_TRUE(row);
        Master::AddWeaponRecord(*row);
        auto man = Citizen("Fighter" + std::to_string(id), 28, Sex::Male, {0, 0, -4});
        AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(id, 0, 1));
        Human* actor = Show(*man);
        ASSERT_NE(actor, nullptr);
        actor->BattleStartAnimation(c.group);
        // The weapon models are looked for only after the waiting requests have been answered.
        AnswerAll();
        // A region without a model reads as an empty name, so an empty hand and a wrong model are
        // both caught by one comparison.
        const auto shown = [&](Region region) {
            engine::GameObject* model = actor->GetAnimalModel()->RegionModel(region);
            return model ? model->Name() : std::string();
        };
        EXPECT_EQ(shown(Region::RightHand), c.right);
        EXPECT_EQ(shown(Region::LeftHand), c.leftShown);
        actor->RemoveWeaponModel();
        EXPECT_EQ(shown(Region::RightHand), "");
    }
}

// Follows one citizen from the record to the finished actor: the state, the link back from the
// record, the body of her costume, the listener for animation events and the place for the hand
// item.
TEST_F(HumanTest, TheCitizenIsMadeFromTheBaseTemplateOfItsAgeAndSexWithItsCostumesBody)
{
    auto anna = Citizen("Anna", 24, Sex::Female, {2, 0, -2});
    Human* actor = Show(*anna);
    ASSERT_NE(actor, nullptr);
    EXPECT_TRUE(actor->IsInitialized());
    EXPECT_EQ(actor->CurrentState(), State::Area);
    EXPECT_EQ(anna->ViewObject(), actor);
    ASSERT_NE(actor->humanModel(), nullptr);
    EXPECT_EQ(actor->humanModel()->ModelName(), "body_dress");
    ASSERT_NE(actor->Model(), nullptr);
    EXPECT_NE(actor->Model()->GetComponent<AnimatorListener>(), nullptr);
    // The listener sits on the model and passes animation events to its target, so it has to point
    // at this actor.
    EXPECT_EQ(actor->Model()->GetComponent<AnimatorListener>()->Target(), actor);
    EXPECT_NE(actor->ItemTarget(), nullptr);
    // The number in the texture name is the index plus one, so index 2 gives c01_3. An empty base
    // name gives no texture name at all.
    EXPECT_EQ(HumanModel::GetBodyTextureName(std::string("c01"), 2), "c01_3");
    EXPECT_EQ(HumanModel::GetBodyTextureName(std::string(""), 2), std::nullopt);

    // Without a record there is no base template name: nothing is made.
    EXPECT_EQ(Human::Create(nullptr, {}, nullptr), nullptr);
}

// The cases build on each other and must keep their order: each changes only part of the player's
// state, and the rest stays from the case before.
TEST_F(HumanTest, WalkingSpeedsFollowThePlayerTheItemTheDateAndTheBase)
{
    PlaceAt(*player, {0, 0, -5});
    Dress_(*player, Dress);
    Human* self = Show(*player);
    ASSERT_NE(self, nullptr);
    auto child = Citizen("Kit", 5, Sex::Male, {3, 0, -5});
    Human* kit = Show(*child);
    ASSERT_NE(kit, nullptr);
    // Read from the citizen's own template, so the last two cases test the factor of 1.8 and not a
    // fixed speed.
    const float base = kit->AgentSpeedDefault();
    ASSERT_GT(base, 0.0f);

    // The pace follows from the area of the current action: one for the port makes the player
    // walk, one for the cave makes him run.
    const auto walking = [&] { AnimalDataTestAccess::SetActionData(*player, std::make_shared<ActionData>(AreaName::area_port1)); };
    const auto running = [&] { AnimalDataTestAccess::SetActionData(*player, std::make_shared<ActionData>(AreaName::area_cave1)); };
    struct Case {
        const char* what;
        std::function<void()> set;
        Human* actor;
        float expected;
    };
    // Both date flags together, used as a mask to clear them, so that following starts without the
    // leader flag still set.
    const uint32_t dateFlags =
        static_cast<uint32_t>(HumanData::humanFlags::DateLeader) | static_cast<uint32_t>(HumanData::humanFlags::DateChaser);
    const std::vector<Case> cases{
        {"player walking", walking, self, 5.0f},
        {"player running", running, self, 9.0f},
        {"walking with the item", [&] { walking(); player->AddItem(Boots, 1); player->SetMoveSpeedItem(Boots); }, self, 6.0f},
        {"running with the item", running, self, 12.0f},
        {"leading a date", [&] { HumanDataTestAccess::phFlags(*player) |= static_cast<uint32_t>(HumanData::humanFlags::DateLeader); }, self, 6.0f},
        {"following a date", [&] { HumanDataTestAccess::phFlags(*player) &= ~dateFlags;
                                   HumanDataTestAccess::phFlags(*player) |= static_cast<uint32_t>(HumanData::humanFlags::DateChaser); }, self, 7.0f},
        {"another citizen walking", [&] { HumanDataTestAccess::phFlags(*player) &= ~dateFlags; }, kit, base},
        {"another citizen running", [&] { AnimalDataTestAccess::SetActionData(*child, std::make_shared<ActionData>(ActionData::ActionCode::FreeRandom, AreaName::area_cave1)); }, kit, base * 1.8f},
    };
    // When the date cases come the player is still running with the boots, which gave 12. The
    // expected 6 and 7 thus also show that a date overrides both the running and the item.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_FLOAT_EQ(c.actor->agentSpeed(), c.expected);
    }
}

// Follows one hand item through a change of item, a change of size, a new body, a battle and an
// emptied hand, always on the same actor.
TEST_F(HumanTest, TheHandItemKeepsItsObjectSurvivesAReloadAndHidesInBattle)
{
    auto bob = Citizen("Bob", 30, Sex::Male, {0, 0, -3});
    Human* actor = Show(*bob);
    ASSERT_NE(actor, nullptr);
    HoldItem(*bob, Apple);
    engine::GameObject* shown = actor->HandItemObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform().Parent(), &ItemTargetOf(*actor)->GetTransform());
    // rfind with position 0 only tests the beginning of the name. The small template's name starts
    // with ItemS, the large one's with ItemL.
    EXPECT_EQ(shown->Name().rfind("ItemS", 0), 0u);
    EXPECT_TRUE(actor->AnimatorGetBool("haveItem"));
    EXPECT_EQ(HumanTestAccess::HandItemPictureName(*actor), "apple");

    // Another item of the same picture and size keeps the object.
    HoldItem(*bob, AppleRed);
    EXPECT_EQ(actor->HandItemObject(), shown);
    // A new size makes a new one.
    HoldItem(*bob, Pumpkin);
    ASSERT_NE(actor->HandItemObject(), nullptr);
    EXPECT_NE(actor->HandItemObject(), shown);
    EXPECT_EQ(actor->HandItemObject()->Name().rfind("ItemL", 0), 0u);

    // A costume change rebuilds the body; the item hangs on the new one.
    Dress_(*bob, Robe);
    actor->ReloadModel();
    Seconds(0.2f);
    // Confirms first that the body was really replaced; otherwise the check of the item's parent
    // would say nothing about a reload.
    ASSERT_EQ(actor->humanModel()->ModelName(), "body_robe");
    ASSERT_NE(actor->HandItemObject(), nullptr);
    // The item's place is asked for again, because the rebuilt body brings its own.
    EXPECT_EQ(actor->HandItemObject()->GetTransform().Parent(), &ItemTargetOf(*actor)->GetTransform());

    // A battle hides it; its end shows it again while the citizen stands and holds it.
    actor->changeState(State::Battle);
    // The hidden item is really removed, not just made invisible, and the animator is told that
    // the hand is free.
    EXPECT_EQ(actor->HandItemObject(), nullptr);
    EXPECT_FALSE(actor->AnimatorGetBool("haveItem"));
    actor->changeState(State::Area);
    EXPECT_NE(actor->HandItemObject(), nullptr);
    // Emptying the hand in the record removes the object, the remembered size stays.
    actor->RemoveHandItem();
    // The actor notices the emptied record in its own update, so a frame has to pass before the
    // object is gone.
    Frame(Step);
    EXPECT_EQ(actor->HandItemObject(), nullptr);
    EXPECT_EQ(HumanTestAccess::HandItemPictureName(*actor), std::nullopt);
    // L comes from the pumpkin, the last item held. The picture name is cleared with the object,
    // while the size is not.
    EXPECT_EQ(HumanTestAccess::HandItemPictureSize(*actor), MasterItem::ItemSize::L);
}

// Both men change costume in their records, but only the one the filter accepts may be rebuilt.
// Carl's model therefore stays behind his record, and that is expected.
TEST_F(HumanTest, AModelReloadRebuildsTheShownBeingsOfTheAreaThatTheFilterTakes)
{
    auto bob = Citizen("Bob", 30, Sex::Male, {0, 0, -3});
    auto carl = Citizen("Carl", 30, Sex::Male, {2, 0, -3});
    Human* bobActor = Show(*bob);
    Human* carlActor = Show(*carl);
    ASSERT_NE(bobActor, nullptr);
    ASSERT_NE(carlActor, nullptr);
    // The reload goes through the beings listed for the current area, so both actors must be
    // entered there; being shown isn't enough.
    WorldData::AppendCurrentAreaAnimals(bob);
    WorldData::AppendCurrentAreaAnimals(carl);
    // Remembered before the robe is put on, as this is the body that must still be there
    // afterwards.
    const std::optional<std::string> carlModel = carlActor->humanModel()->ModelName();
    Dress_(*bob, Robe);
    Dress_(*carl, Robe);

    WorldData::ModelReload([&bob](const AnimalData& mob) { return mob.AnimalId() == bob->AnimalId(); });
    Seconds(0.2f);
    EXPECT_EQ(bobActor->humanModel()->ModelName(), "body_robe");
    EXPECT_EQ(carlActor->humanModel()->ModelName(), carlModel) << "left out by the filter";
}

// The stopped world is a flag shared by everyone. Both ways out of a battle must clear it: the
// change of state, and the actor's destruction while still fighting.
TEST_F(HumanTest, ThePlayersBattleStopsTheWorldUntilItEndsOrTheActorGoes)
{
    PlaceAt(*player, {0, 0, -5});
    Dress_(*player, Dress);
    Human* self = Show(*player);
    ASSERT_NE(self, nullptr);
    self->changeState(State::Battle);
    EXPECT_TRUE(WorldData::StopWorldFlag());
    self->changeState(State::Area);
    EXPECT_FALSE(WorldData::StopWorldFlag());
    self->changeState(State::Battle);
    // Destroy takes effect with the next frame, so the flag is read only after one has passed.
    engine::Destroy(&self->GetGameObject());
    Frame(Step);
    EXPECT_FALSE(WorldData::StopWorldFlag()) << "a scene change in battle leaves the world running";
}

TEST_F(HumanTest, ABabyNeverSetsWalkingAndADyingCitizenLiesDown)
{
    auto baby = Citizen("Tiny", 0, Sex::Female, {1, 0, -1});
    Human* little = Show(*baby);
    ASSERT_NE(little, nullptr);
    // At age 0 the request to walk is simply ignored, and the animator keeps its value.
    little->setWalking(true);
    EXPECT_FALSE(little->AnimatorGetBool("walking"));

    auto bob = Citizen("Bob", 30, Sex::Male, {0, 0, -3});
    Human* actor = Show(*bob);
    ASSERT_NE(actor, nullptr);
    actor->setWalking(true);
    EXPECT_TRUE(actor->AnimatorGetBool("walking"));
    actor->setRunning(true);
    EXPECT_TRUE(actor->AnimatorGetBool("running"));

    // With these arguments the citizen really dies: the flag is set, the clip plays and the wait
    // is 1.2 s. With the values swapped below he only loses a match and plays another clip.
    actor->DieAnimation(true, false);
    EXPECT_TRUE(actor->AnimatorGetBool("die"));
    EXPECT_TRUE(actor->AnimatorIsPlay("die"));
    EXPECT_FLOAT_EQ(actor->AnimationWait(), 1.2f);
    actor->DieAnimation(false, true);
    EXPECT_TRUE(actor->AnimatorIsPlay("pvp_loser")) << "an adult loses a match standing";
    // Revival has to clear the flag as well as play the standing clip; the flag alone would still
    // mark him as dead.
    actor->RevivalAnimation();
    EXPECT_FALSE(actor->AnimatorGetBool("die"));
    EXPECT_TRUE(actor->AnimatorIsPlay("stand"));
}

// Stance and attribute together choose where a weapon hangs. The right weapon goes to a place for
// its attribute, or to the back when it is two-handed; the left one goes to the left hand unless
// both are wielded.
TEST_F(HumanTest, ExploreWeaponsHangOnTheRegionsOfTheirStanceAndAttribute)
{
    struct Case {
        const char* what;
        const char* stance;
        const char* attribute;
        bool eventDungeon;
        std::vector<std::pair<Region, std::string>> expected;
    };
    // The first and fourth rows differ in attribute and area only, which separates the choice of
    // the region from the choice of event models. Without a stance nothing is hung, although the
    // row names models for both sides.
    const std::vector<Case> cases{
        {"one-handed shooter", "OneHand", "Shoot", false, {{Region::RightShoot, "w_right"}, {Region::LeftHand, "w_left"}}},
        {"dual-wielded blows", "DuelWield", "Blow", false, {{Region::RightBlow, "w_right"}, {Region::LeftBlow, "w_left"}}},
        {"two-handed slash", "TwoHand", "Slash", false, {{Region::BackSlash, "w_right"}, {Region::LeftHand, "w_left"}}},
        {"event dungeon", "OneHand", "Slash", true, {{Region::RightSlash, "ev_right"}, {Region::LeftHand, "ev_left"}}},
        {"no stance", "None", "Slash", false, {}},
    };
    uint32_t id = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        std::optional<MasterWeapon> row = MasterWeapon::FromJson({{"id", std::to_string(id)},
                                                                  {"stance", c.stance},
                                                                  {"attribute", c.attribute},
                                                                  {"right_model_name", "w_right"},
                                                                  {"left_model_name", "w_left"},
                                                                  {"event_right_model_name", "ev_right"},
                                                                  {"event_left_model_name", "ev_left"}});
        ASSERT_TRUE(row);
        Master::AddWeaponRecord(*row);
        auto man = Citizen("Rex" + std::to_string(id), 28, Sex::Male, {0, 0, -4});
        AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(id, 0, 1));
        Human* actor = Show(*man);
        ASSERT_NE(actor, nullptr);
        // The area must be set before the change of state, because entering the dungeon state is
        // when the ordinary or the event models are chosen.
        WorldData::SaveCurrentAreaName(c.eventDungeon ? AreaName::dungeon_event_1 : AreaName::area_port1);
        actor->changeState(State::Dungeon);
        AnswerAll();
        // Goes through all regions, not just the expected ones, so a weapon that also hangs in a
        // wrong place fails the test.
        for (int r = 0; r < AnimalModel::RegionCount; ++r) {
            const auto region = static_cast<Region>(r);
            engine::GameObject* model = actor->GetAnimalModel()->RegionModel(region);
            std::string expected;
            for (const auto& [at, name] : c.expected) {
                if (at == region) {
                    expected = name;
                }
            }
            EXPECT_EQ(model ? model->Name() : std::string(), expected) << "region " << r;
        }
        actor->changeState(State::Area);
        // The area name is shared by the world, so it goes back to the port before the next case
        // and the next test.
        WorldData::SaveCurrentAreaName(AreaName::area_port1);
    }
}

// Stands up twice: first without a seat, where there is nothing to move away from, then from a
// chair with a marker while the world is paused.
TEST_F(HumanTest, StandingUpWithoutAHeldSeatFinishesAtOnceAndAPausedWorldStartsNoWalk)
{
    auto eve = Citizen("Eve", 26, Sex::Female, {0, 0, -2});
    Human* actor = Show(*eve);
    ASSERT_NE(actor, nullptr);
    // Only the record says she is sitting; no zone holds her. That is what makes standing up
    // finish at once.
    eve->SetIdle(AnimalData::IdleCode::Sitting);
    actor->StandUp({0, 0, 5});
    EXPECT_FALSE(actor->IsStandingAnimation());
    EXPECT_TRUE(eve->IsStanding());
    EXPECT_TRUE(actor->Agent()->HasPath()) << "walks to the destination at once";

    // A seat with its marker: the eased move, then the walk; while paused, no walk.
    const engine::Vector3 marker{3, 0, -2};
    Zone* chair = Seat(Tag::Chair, {2, 0, -2}, &marker);
    // Drops the walk begun above. Otherwise the path found at the end could be the old one, and
    // the check for no walk would mean nothing.
    actor->CancelDestination();
    chair->SetStayCharacter(actor);
    eve->SetIdle(AnimalData::IdleCode::Sitting);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Etc);
    actor->StandUp({0, 0, 5});
    EXPECT_TRUE(actor->IsStandingAnimation());
    // The chair is free as soon as the move begins, not when it ends, so someone else may take it
    // meanwhile.
    EXPECT_FALSE(chair->IsStayCharacter());
    // The agent is off while she is eased to the marker, and must be on again afterwards so that
    // she can walk.
    EXPECT_FALSE(actor->AgentEnabled());
    EXPECT_TRUE(actor->AnimatorIsPlay("standup"));
    Seconds(0.4f);
    EXPECT_TRUE(actor->IsStandingAnimation());
    // The move is still running after 0.4 s and over after 0.9 s, and it goes on although the
    // world is paused.
    Seconds(0.5f);
    EXPECT_FALSE(actor->IsStandingAnimation());
    EXPECT_NEAR(engine::Vector3::Distance(actor->GetTransform().Position(), marker), 0.0f, 1e-3f);
    EXPECT_NEAR(actor->GetTransform().EulerAngles().y, 95.0f, 0.05f);
    EXPECT_TRUE(actor->AgentEnabled());
    EXPECT_FALSE(actor->Agent()->HasPath()) << "the world is paused";
    // The pause is shared by the world and would otherwise hold back the tests that follow.
    WorldData::ResumeAllAnimals(WorldData::PauseMode::None);
}

// Getting up from a bed is checked on both sides of 1.5 s, at 1.4 and at 1.6. It takes longer than
// standing up from a chair, which is over within 0.9 s.
TEST_F(HumanTest, GettingUpTakesASecondAndAHalf)
{
    auto eve = Citizen("Eve", 26, Sex::Female, {0, 0, -2});
    Human* actor = Show(*eve);
    ASSERT_NE(actor, nullptr);
    const engine::Vector3 marker{-2, 0, -2};
    Zone* bed = Seat(Tag::Bed, {-3, 0, -2}, &marker);
    bed->SetStayCharacter(actor);
    eve->SetIdle(AnimalData::IdleCode::Sleeping);
    actor->GetUp({0, 0, 4});
    EXPECT_TRUE(actor->AnimatorIsPlay("getup"));
    Seconds(1.4f);
    EXPECT_TRUE(actor->IsStandingAnimation());
    Seconds(0.2f);
    EXPECT_FALSE(actor->IsStandingAnimation());
    // The world isn't paused here, so the walk to the remembered destination begins once the move
    // has ended.
    EXPECT_TRUE(actor->Agent()->HasPath());
    EXPECT_EQ(HumanTestAccess::StandingDestination(*actor), (engine::Vector3{0, 0, 4}));
}

// The player at the piano: the music fades under the piece and comes back.
class HumanPianoTest : public HumanTest {
protected:
    // Prepares what startProcPiano needs: a table of pieces, a known music volume to fade from,
    // and the player holding the piano's seat.
    void SetUp() override
    {
        HumanTest::SetUp();
        auto table = std::make_shared<ZoneBgmTable::Table>();
        // Short sounds stand in for the pieces, so that a performance can end within the half
        // second that the first test allows.
        table->PianoDatas = {{"se_cancel"}, {"se_ok"}};
        ZoneBgmTable::SetTable(table);
        // The start of the fade. The expected values in the tests, such as the floor of 0.3,
        // follow from this 0.9.
        GameSystem::Instance()->SaveDataInfo()->SetVolumeBGM(0.9f);
        GameSystem::Instance()->SaveDataInfo()->SetVolumeSE(1.0f);
        PlaceAt(*player, {0, 0, -5});
        Dress_(*player, Dress);
        self = Show(*player);
        ASSERT_NE(self, nullptr);
        piano = Seat(Tag::Piano, {0, 0, -5}, nullptr);
        // Without the seat the performance is refused; a later test takes it away to show this.
        piano->SetStayCharacter(self);
    }
    Human* self = nullptr;
    Zone* piano = nullptr;
};

// From 0.9 the volume goes to 0.8, 0.7, 0.6, 0.5, 0.4 and 0.3, the last being a third of where it
// began. The seventh frame must stay at 0.3 and not fall further.
TEST_F(HumanPianoTest, TheMusicFallsATenthAFrameToAThirdAndRisesBackAfterThePiece)
{
    player->AddItem(Score, 1);
    ASSERT_TRUE(player->SetHandItem(Score, false));
    ASSERT_TRUE(self->startProcPiano(player->HandItem()));
    EXPECT_TRUE(player->IsPlayPiano());
    // The piece may still be loading right after the start, so either state counts as a
    // performance under way.
    EXPECT_TRUE(Audio().IsPlayingPiano() || Audio().IsLoadingPiano());
    // The actor keeps the volume from before the piece; it is both the base for the floor and the
    // value to go back to.
    ASSERT_FLOAT_EQ(*HumanTestAccess::PianoVol(*self), 0.9f);
    std::vector<float> volumes;
    // Ends when the performance is over, or after 60 frames of 1/120 s, half a second, so a piece
    // that never ends fails the test instead of hanging it.
    for (int i = 0; i < 60 && self->IsPlayPiano(); ++i) {
        Frame(1.0f / 120.0f);
        volumes.push_back(MusicVolume());
    }
    // Makes sure the indexes up to 6 exist, and that the performance went on for at least one
    // frame after the floor was checked.
    ASSERT_GE(volumes.size(), 8u);
    EXPECT_NEAR(volumes[0], 0.8f, 1e-5f);
    EXPECT_NEAR(volumes[1], 0.7f, 1e-5f);
    EXPECT_NEAR(volumes[6], 0.3f, 1e-5f) << "floored at a third of 0.9";
    EXPECT_TRUE(self->AnimatorGetBool("play piano") || !self->IsPlayPiano());
    EXPECT_FALSE(self->IsPlayPiano()) << "the piece ended and the music came back";
    EXPECT_NEAR(MusicVolume(), 0.9f, 1e-5f);
    EXPECT_FALSE(self->AnimatorGetBool("play piano"));
}

TEST_F(HumanPianoTest, TheSeatedPlayerIsOfferedThePianoUntilHePlays)
{
    auto* seat = dynamic_cast<ZoneChair*>(piano);
    ASSERT_NE(seat, nullptr);
    EXPECT_TRUE(seat->IsPianoZone());
    // The seat offers the piano only to a player who is already sitting at it; the record is set
    // directly so that no movement is needed.
    player->SetIdle(AnimalData::IdleCode::Sitting);
    EXPECT_EQ(seat->GetActionType(player), ZoneChair::ActionType::Piano);
    player->AddItem(Score, 1);
    ASSERT_TRUE(player->SetHandItem(Score, false));
    ASSERT_TRUE(self->startProcPiano(player->HandItem()));
    // None makes isCanChairAction refuse, so the player can't start a second piece over the first.
    EXPECT_EQ(seat->GetActionType(player), ZoneChair::ActionType::None) << "while he plays";
}

TEST_F(HumanPianoTest, APanelThatPausesTheWorldStopsThePerformanceAndRestoresTheMusic)
{
    // Playing without a score in hand is allowed too; an empty item also starts a piece.
    ASSERT_TRUE(self->startProcPiano(ItemData::None()));
    Frame(1.0f / 120.0f);
    Frame(1.0f / 120.0f);
    // The fade must have begun, or the restored volume below would prove nothing.
    ASSERT_LT(MusicVolume(), 0.9f);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Etc);
    Frame(1.0f / 120.0f);
    EXPECT_FALSE(self->IsPlayPiano());
    // The saved volume is dropped once it has been put back. An old value left here could
    // otherwise be restored later over a new setting.
    EXPECT_FALSE(HumanTestAccess::PianoVol(*self).has_value());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.9f);
    EXPECT_FALSE(Audio().IsPlayingPiano());
    WorldData::ResumeAllAnimals(WorldData::PauseMode::None);

    // Away from the piano it does not start; the record forwards to the actor.
    piano->SetStayCharacter(nullptr);
    // Both sides are undone: the piano no longer holds the player, and the player no longer counts
    // the piano as a zone he stays in.
    self->RemoveStayZone(piano);
    EXPECT_FALSE(self->startProcPiano(ItemData::None()));
    EXPECT_FALSE(player->IsPlayPiano());
    piano->SetStayCharacter(self);

    // A citizen leaving the area while the player plays leaves the piece alone.
    ASSERT_TRUE(self->startProcPiano(ItemData::None()));
    auto bob = Citizen("Bob", 30, Sex::Male, {4, 0, -5});
    Human* other = Show(*bob);
    ASSERT_NE(other, nullptr);
    Frame(1.0f / 120.0f);
    // Bob's own leaving must not stop the music, since the performance belongs to the player's
    // actor alone.
    other->changeState(State::None);
    EXPECT_TRUE(Audio().IsPlayingPiano());
    EXPECT_TRUE(self->IsPlayPiano());
    // The player's actor going away mid-piece puts the saved volume back.
    const float lowered = MusicVolume();
    EXPECT_LT(lowered, 0.9f);
    engine::Destroy(&self->GetGameObject());
    // The destruction is carried out in this frame, and the volume has to be restored as part of
    // it, as no later update of the actor will come.
    Frame(1.0f / 120.0f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.9f);
}

} // namespace
} // namespace kingdom::human_test

namespace kingdom::human_test {
namespace {

// Animation events are sent to the model's object, and the listener on it passes them to the
// actor. The sound count shows whether one arrived.
TEST_F(HumanTest, AnimationEventsReachTheActorOnlyThroughATarget)
{
    auto bob = Citizen("Bob", 30, Sex::Male, {0, 0, -3});
    Human* actor = Show(*bob);
    ASSERT_NE(actor, nullptr);
    auto* listener = actor->Model()->GetComponent<AnimatorListener>();
    ASSERT_NE(listener, nullptr);
    GameSystem::Instance()->SaveDataInfo()->SetVolumeSE(1.0f);
    const size_t before = Audio().PlayedSE().size();
    actor->Model()->SendMessage("playSEEvent", std::string("se_ok"));
    ASSERT_EQ(Audio().PlayedSE().size(), before + 1);
    EXPECT_EQ(Audio().PlayedSE().back(), "se_ok");
    // Attack events in the field have no fighter to reach; without a target nothing is relayed.
    actor->Model()->SendMessage("hitAttackEvent", std::string());
    listener->SetTarget(nullptr);
    actor->Model()->SendMessage("playSEEvent", std::string("se_cancel"));
    // Still only one more than at the start. This covers two events: the attack event made no
    // sound, and the second sound was not passed on after the target was removed.
    EXPECT_EQ(Audio().PlayedSE().size(), before + 1);
}

TEST(ZoneBgmTable, PianoNamesWrapToTheFirstEntryAndANegativeIndexHasNone)
{
    auto table = std::make_shared<ZoneBgmTable::Table>();
    table->PianoDatas = {{"p0"}, {"p1"}, {"p2"}};
    ZoneBgmTable::SetTable(table);
    EXPECT_EQ(ZoneBgmTable::GetBgmName(2), "p2");
    // An index past the end gives the first entry and not the remainder: 7 modulo 3 would be p1,
    // but p0 is expected.
    EXPECT_EQ(ZoneBgmTable::GetBgmName(7), "p0");
    EXPECT_EQ(ZoneBgmTable::GetBgmName(-1), "");
    // A fixed seed makes the draws the same in every run.
    engine::Random::InitState(5);
    // One entry may name several tunes separated by a comma, and each call picks one of them. Ten
    // draws check that the whole text a,b never comes back unsplit.
    const ZoneBgmTable::ZoneBgmData pair{"a,b"};
    for (int i = 0; i < 10; ++i) {
        const std::string name = pair.BgmName();
        EXPECT_TRUE(name == "a" || name == "b") << name;
    }
    ZoneBgmTable::SetTable(std::make_shared<ZoneBgmTable::Table>());
    EXPECT_EQ(ZoneBgmTable::GetBgmName(0), "") << "an empty list";
    // The table belongs to the class, so it is cleared for the tests that follow.
    ZoneBgmTable::Reset();
}

// The player and two citizens in the port: they walk at their own speeds, one sits and stands up,
// the player keeps the apple in hand through a change of costume and plays the piano until a panel
// opens.
TEST_F(HumanPianoTest, APlayerAndTwoCitizensLiveAnAfternoonInThePort)
{
    auto anna = Citizen("Anna", 24, Sex::Female, {-6, 0, -6});
    auto bob = Citizen("Bob", 30, Sex::Male, {6, 0, -6});
    Human* annaActor = Show(*anna);
    Human* bobActor = Show(*bob);
    ASSERT_NE(annaActor, nullptr);
    ASSERT_NE(bobActor, nullptr);
    // Both get an action in the port, the area they are in, so they walk; an action for another
    // area would make them run.
    AnimalDataTestAccess::SetActionData(*anna, std::make_shared<ActionData>(ActionData::ActionCode::FreeRandom, AreaName::area_port1));
    AnimalDataTestAccess::SetActionData(*bob, std::make_shared<ActionData>(ActionData::ActionCode::FreeRandom, AreaName::area_port1));
    // Their own steps would choose idle places to walk to: held in an event, they walk where told.
    anna->SetcurEvent(ScheduleSystem::EventLabel::Critical);
    bob->SetcurEvent(ScheduleSystem::EventLabel::Critical);

    // Both walk four metres; the citizens go at the template's speed.
    ASSERT_TRUE(annaActor->SetDestination({-6, 0, 6}));
    ASSERT_TRUE(bobActor->SetDestination({6, 0, 6}));
    Seconds(1.0f);
    // She started at z = -6, so adding 6 gives the distance covered. After one second this is
    // about her speed, with 0.5 left for getting up to it.
    const float annaWalked = annaActor->GetTransform().Position().z + 6.0f;
    EXPECT_NEAR(annaWalked, annaActor->AgentSpeedDefault(), 0.5f);
    EXPECT_NEAR(bobActor->GetTransform().Position().z + 6.0f, annaWalked, 0.3f);

    // Anna sits down at a chair and stands up off its marker.
    const engine::Vector3 off{-5, 0, 0};
    Zone* chair = Seat(Tag::Chair, {-6, 0, 0}, &off);
    // The chair has to hold Anna before she sits down; standing up later uses this link to find
    // the marker and to free the chair.
    chair->SetStayCharacter(annaActor);
    annaActor->SitDown();
    EXPECT_TRUE(anna->IsSitting());
    EXPECT_TRUE(annaActor->AnimatorIsPlay("sit_idle"));
    // The destination is accepted although she can't walk yet. It is kept while she stands up, and
    // the walk follows after the move.
    EXPECT_TRUE(annaActor->SetDestination({-6, 0, 8})) << "a seated citizen stands up first";
    EXPECT_TRUE(annaActor->IsStandingAnimation());
    // Longer than the move away from a chair, so by now she stands and the chair is free.
    Seconds(1.0f);
    EXPECT_FALSE(annaActor->IsStandingAnimation());
    EXPECT_TRUE(anna->IsStanding());
    EXPECT_FALSE(chair->IsStayCharacter());
    Seconds(0.5f);
    // Chair and marker both lie at z = 0, so a z above 0.5 can only come from walking on towards z
    // = 8.
    EXPECT_GT(annaActor->GetTransform().Position().z, 0.5f) << "walking on after the move";

    // The player holds an apple through a change of costume.
    HoldItem(*player, Apple);
    ASSERT_NE(self->HandItemObject(), nullptr);
    player->AddItem(Robe, 1);
    Dress_(*player, Robe);
    self->ReloadModel();
    Seconds(0.2f);
    EXPECT_EQ(self->humanModel()->ModelName(), "body_robe");
    ASSERT_NE(self->HandItemObject(), nullptr);
    // The apple must hang on the place of the new body, which is asked for after the reload.
    EXPECT_EQ(self->HandItemObject()->GetTransform().Parent(), self->ItemTarget());

    // At the piano the music sinks under the piece until a panel holds the world.
    ASSERT_TRUE(self->startProcPiano(ItemData::None()));
    // Three frames lower the music by about 0.3, well above its floor, so the pause comes in the
    // middle of the fade.
    for (int i = 0; i < 3; ++i) {
        Frame(1.0f / 120.0f);
    }
    EXPECT_TRUE(player->IsPlayPiano());
    EXPECT_LT(MusicVolume(), 0.9f);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Etc);
    Frame(1.0f / 120.0f);
    // Read from the record this time: the pause must end the performance there as well as on the
    // actor.
    EXPECT_FALSE(player->IsPlayPiano());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.9f);
    WorldData::ResumeAllAnimals(WorldData::PauseMode::None);
}

} // namespace
} // namespace kingdom::human_test
