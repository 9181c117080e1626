// HumanFixture: a small field scene for the citizen actor's tests: costumes, hand items, bodies answered for every model request, and a controller that places the actors.
#pragma once

#include "field/actors/Human.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>
#include "behaviour/ActionData.h"
#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "field/AreaController.h"
#include "field/Zone.h"
#include "field/actors/AnimatorListener.h"
#include "field/models/HumanModel.h"
#include "field/zones/ZoneBgmTable.h"
#include "field/zones/ZoneChair.h"
#include "field/zones/ZoneKinds.h"
#include "master/Master.h"
#include "master/MasterEffect.h"
#include "master/MasterWeapon.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Texture2D.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/AnimalTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/HumanTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "devserver/AssetRoutes.h"
#include "world/GamePoint.h"

namespace kingdom::humantest {

using State = Animal::State;
using Region = AnimalModel::Region;
using Tag = WorldData::Tag;
using Request = AnimalModelTestAccess::Request;
using FileType = AssetBundleManager::FileType;
using Sex = ProfileData::SexCode;
using Kind = engine::AssetBundleAsset::Kind;
namespace fs = std::filesystem;

constexpr uint32_t Dress = 6001;      // costume rows 50 (men), 51 (women)
constexpr uint32_t Robe = 6002;       // costume rows 52 (men), 53 (women)
constexpr uint32_t Plain = 6003;      // costume rows 54 (men), 55 (women): the shipped human body with hair
constexpr uint32_t Apple = 7001;      // a small hand item
constexpr uint32_t AppleRed = 7002;   // the same picture and size
constexpr uint32_t Pumpkin = 7003;    // a large one
constexpr uint32_t Boots = 7101;      // move speed 1 walking, 3 running
constexpr uint32_t Score = 7201;      // a musical score of piano piece 1
// One frame at 30 frames per second, the time step used by Show and Seconds.
constexpr float Step = 1.0f / 30.0f;

// Two walkable squares meeting at z = 0.
inline nlohmann::ordered_json FieldScene()
{
    // Each polygon runs from x -20 to 20 and is 20 deep. Both list the corners (-20, 0, 0) and
    // (20, 0, 0), so they share a whole edge and together cover 40 by 40 units around the origin.
    return nlohmann::ordered_json::parse(R"({"objects": [
      {"name": "Ground", "components": [{"type": "NavMeshSurface", "fields": {
        "areas": [{"name": "Walkable", "index": 0}],
        "polygons": [
          {"area": 0, "points": [[-20, 0, -20], [20, 0, -20], [20, 0, 0], [-20, 0, 0]]},
          {"area": 0, "points": [[-20, 0, 0], [20, 0, 0], [20, 0, 20], [-20, 0, 20]]}]}}]}
    ]})");
}

// A human body with the hand, weapon anchors and the states the actor plays.
inline std::shared_ptr<engine::Object> Body(const std::string& name)
{
    // States marked as looping hold until something changes them; the others run out after their
    // length, so a test must let that time pass, for example 1.5 seconds for "getup". A test that
    // needs another state, hand or weapon anchor has to add it here.
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(R"({
      "components": [{"type": "Animator", "fields": {"layers": [{"name": "Base Layer", "default": "stand", "states": [
        {"name": "stand", "length": 2.0, "loop": true}, {"name": "sit_idle", "length": 2.0, "loop": true},
        {"name": "standup", "length": 0.8}, {"name": "getup", "length": 1.5}, {"name": "die", "length": 1.2},
        {"name": "die_idle", "length": 1.0, "loop": true}, {"name": "pvp_loser", "length": 2.5},
        {"name": "attack_stand", "length": 1.0, "loop": true}, {"name": "mining", "length": 2.5}]}]}}],
      "children": [
        {"name": "body", "components": [{"type": "SkinnedMeshRenderer", "fields": {"materials": ["bodyMaterial_h"]}}]},
        {"name": "R_hand", "position": [0.4, 1, 0], "children": [{"name": "ItemTarget"}]},
        {"name": "L_hand", "position": [-0.4, 1, 0]},
        {"name": "RightSlashTarget"}, {"name": "LeftSlashTarget"}, {"name": "BackSlashTarget"},
        {"name": "RightBlowTarget"}, {"name": "LeftBlowTarget"}, {"name": "BackBlowTarget"},
        {"name": "RightShootTarget"}, {"name": "LeftShootTarget"}, {"name": "BackShootTarget"}]})");
    // The name is set after parsing, so one template serves each requested model. The asset takes
    // bytes, which is why the object is written back to text.
    body["name"] = name;
    const std::string text = body.dump();
    return engine::AssetBundleAsset::Create(name, engine::AssetBundleAsset::Kind::Json,
                                            std::vector<uint8_t>(text.begin(), text.end()));
}

inline std::shared_ptr<engine::Object> Weapon(const std::string& name)
{
    // The name goes into the JSON text as it is, so it must hold no quotes or backslashes.
    const std::string text = R"({"name": ")" + name + R"("})";
    return engine::AssetBundleAsset::Create(name, engine::AssetBundleAsset::Kind::Json,
                                            std::vector<uint8_t>(text.begin(), text.end()));
}

inline std::shared_ptr<engine::Object> DevAsset(const fs::path& file, const std::string& name, engine::AssetBundleAsset::Kind kind)
{
    // Binary mode keeps image bytes unchanged on platforms that translate line ends. A file that
    // cannot be opened gives an asset without bytes, so AnswerAll tests that the path exists
    // before it calls this.
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::AssetBundleAsset::Create(name, kind, std::move(bytes));
}

class HumanTest : public testing::FieldFixture {
protected:
    HumanTest()
    {
        // Set in the constructor because the test framework runs SetUp only afterwards, so the
        // builder is in place when FieldFixture::SetUp starts.
        sceneBuilder = [](engine::Scene&) { engine::SceneLoader::BuildScene(FieldScene(), "human_test"); };
    }
    void SetUp() override
    {
        FieldFixture::SetUp();
        // From here on, model requests collect in the vector until AnswerAll finishes them. The
        // capture must be in place before the first actor is shown.
        AnimalModelTestAccess::Capture(requests);
        CostumeData::ResetResource();
        // The game system reads the master tables on its first frame; our rows come after.
        Frame(Step);
        // Runs before the first test row is added; TearDown calls it again when the test is over.
        Master::Initialize();
        addCostume(Dress, 50, 51, "body_dress");
        addCostume(Robe, 52, 53, "body_robe");
        testing::AddCostumeItemRow(Plain, 54, 55);
        // These rows carry hair fields that addCostume does not write, so they are built by hand.
        // Row 54 and row 55 differ only in id and target: both use the same body, texture and hair
        // prefixes.
        for (auto [id, target] : {std::pair{54u, "AdultMale"}, std::pair{55u, "AdultFemale"}}) {
            std::optional<MasterCostume> row = MasterCostume::FromJson(
                {{"id", std::to_string(id)}, {"target", target}, {"licence", ""}, {"flags", "0"},
                 {"model_name", "body_people_m"}, {"texture_name", "tex_people_m"},
                 {"hair_model_prefix", "hair_adultmale_"}, {"hair_texture_prefix", "hair_tex_adultmale_"},
                 {"hair_1", "1"}, {"hair_2", "2"}, {"permission", "0"}});
            // FromJson gives an optional, and a row it could not read stops the setup here instead
            // of failing later as a missing costume.
            ASSERT_TRUE(row);
            Master::AddCostumeRecord(*row);
        }
        testing::AddBagItemRow(Apple, {{"type", "Food"}, {"picture", "apple"}, {"size", "S"}});
        testing::AddBagItemRow(AppleRed, {{"type", "Food"}, {"picture", "apple"}, {"size", "S"}});
        testing::AddBagItemRow(Pumpkin, {{"type", "Food"}, {"picture", "pumpkin"}, {"size", "L"}});
        testing::AddBagItemRow(Boots, {{"type", "MoveSpeed"}, {"effect_value", "1"}, {"effect_value2", "3"}});
        testing::AddBagItemRow(Score, {{"type", "MusicalScore"}, {"effect_value", "1"}});
        // The player's bag holds as many kinds as the item table has rows.
        for (uint32_t filler = 8000; filler < 8100; ++filler) {
            // Adds 100 rows, ids 8000 to 8099, clear of the item ids named at the top, so the bag
            // has room for what the tests put in.
            testing::AddBagItemRow(filler, {{"type", "Food"}});
        }
        // The controller comes last, when the costume and item rows are in place. Show depends on
        // it to create actors.
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
    }
    void TearDown() override
    {
        // The capture is released first and the base fixture is torn down last, the reverse of
        // SetUp, so what this class changed is put back while the field still stands.
        AnimalModelTestAccess::Release();
        ZoneBgmTable::Reset();
        CostumeData::ResetResource();
        Master::Initialize();
        FieldFixture::TearDown();
    }

    // Makes one costume item with a row for each sex. addCostume(Dress, 50, 51, "body_dress")
    // gives item 6001 row 50 for adult men and row 51 for adult women, both with the same model.
    static void addCostume(uint32_t item, uint32_t male, uint32_t female, const std::string& model)
    {
        testing::AddCostumeItemRow(item, male, female);
        for (auto [id, target] : {std::pair{male, "AdultMale"}, std::pair{female, "AdultFemale"}}) {
            std::optional<MasterCostume> row = MasterCostume::FromJson({{"id", std::to_string(id)},
                                                                        {"target", target},
                                                                        {"licence", ""},
                                                                        {"flags", "0"},
                                                                        {"texture_name", ""},
                                                                        {"model_name", model},
                                                                        {"permission", "1"}});
            ASSERT_TRUE(row);
            Master::AddCostumeRecord(*row);
        }
    }

    // Answers every waiting request of a kind: the shipped human body, hair templates and body
    // textures from the development bundles, other bodies with a body of their name, weapons with
    // a small object; other kinds with nothing.
    void AnswerAll()
    {
        // Finishing a request can lead to new ones, such as hair after a body, so the loop runs
        // until the list is empty. The request is moved out and erased before finish is called,
        // because a new request may change the vector during that call.
        while (!requests.empty()) {
            Request request = std::move(requests.front());
            requests.erase(requests.begin());
            // Each development bundle is a folder of the request's name with a file of the same
            // name inside: body_people_m/body_people_m.json.
            const fs::path dev = devserver::DevBundleSource() / request.name;
            // This test must come before the general one for character bodies, or body_people_m
            // would get the simple stand-up body from Body(). If its file is absent it is answered
            // with null, not with that simple body.
            if ((request.name == "body_people_m" && request.type == FileType::CharacterPrefab) ||
                request.type == FileType::HairPrefab) {
                request.finish(fs::exists(dev / (request.name + ".json"))
                                   ? DevAsset(dev / (request.name + ".json"), request.name, Kind::Json)
                                   : nullptr);
            } else if (request.type == FileType::CharacterTexture && fs::exists(dev / (request.name + ".png"))) {
                request.finish(DevAsset(dev / (request.name + ".png"), request.name, Kind::Texture));
            } else if (request.type == FileType::CharacterPrefab) {
                request.finish(Body(request.name));
            } else if (request.type == FileType::WeaponPrefab) {
                request.finish(Weapon(request.name));
            } else {
                request.finish(nullptr);
            }
        }
    }
    // Lists only requests still waiting. AnswerAll empties the list, and Show and Seconds call it,
    // so a test must read the names before those run.
    std::vector<std::string> RequestNames(FileType type) const
    {
        std::vector<std::string> names;
        for (const Request& r : requests) {
            if (r.type == type) {
                names.push_back(r.name);
            }
        }
        return names;
    }

    // Changes the record only. Call it before Show, since the controller places the actor from the
    // record.
    static void PlaceAt(AnimalData& mob, const engine::Vector3& at)
    {
        AnimalDataTestAccess::SetNowPoint(mob, std::make_shared<GamePoint>(AreaName::area_port1, at, engine::Vector3::Zero()));
        // A settled spot, so that the area controller puts the actor there.
        mob.SetIsAlreadyPos(true);
    }
    // A group already chosen by the test is kept; only an unknown one becomes People. The costume
    // is written straight into the record, so no bag item is needed for it.
    static void Dress_(HumanData& man, uint32_t item)
    {
        if (man.Company() == HumanData::Group::Unknown) {
            man.SetCompany(HumanData::Group::People);
        }
        HumanDataTestAccess::costumeData(man) = std::make_shared<CostumeData>(item);
    }
    // Creates the record only, in the plain Dress costume. No actor exists until the test passes
    // the record to Show.
    std::shared_ptr<HumanData> Citizen(const std::string& name, uint8_t age, Sex sex, const engine::Vector3& at)
    {
        auto man = testing::AddKingdomCitizen(name, age, sex);
        man->SetCompany(HumanData::Group::People);
        Dress_(*man, Dress);
        PlaceAt(*man, at);
        return man;
    }
    // The actor of the record, its body answered, placed in the area by the controller.
    Human* Show(HumanData& record)
    {
        // The cast is unchecked, so the controller must have made a Human for this record.
        Human* actor = static_cast<Human*>(controller->AddCharacter(&record));
        EXPECT_NE(record.WrapCostumeId(), 0u) << "the record shows a costume of the test";
        // A model can ask for its parts in stages, so up to five rounds of answers and frames are
        // given. The actor is returned even if it is still not ready, and may be null, so callers
        // check both.
        for (int i = 0; i < 5 && actor && !actor->IsInitialized(); ++i) {
            AnswerAll();
            Frame(Step);
        }
        return actor;
    }
    // Requests are answered before each frame, so models asked for in one frame arrive before the
    // next. Seconds(0.2f) runs about six frames; zero runs none.
    void Seconds(float seconds)
    {
        for (float t = 0; t < seconds; t += Step) {
            AnswerAll();
            Frame(Step);
        }
    }
    static AudioSystem& Audio() { return *GameSystem::Instance()->AudioManager(); }
    // Take this count before an action and pass it to PlayedSince as the mark.
    static size_t Sounds() { return Audio().PlayedSE().size(); }
    // The sound was played since the mark.
    static bool PlayedSince(size_t mark, std::string_view name)
    {
        const std::vector<std::string>& played = Audio().PlayedSE();
        // The mark is clamped to the list's size, so a list that has become shorter gives "not
        // found" instead of a start beyond its end. With mark 3 and five sounds played, only the
        // fourth and fifth are searched.
        return std::find(played.begin() + static_cast<std::ptrdiff_t>(std::min(mark, played.size())), played.end(),
                         name) != played.end();
    }
    static float MusicVolume() { return GameSystem::Instance()->SaveDataInfo()->VolumeBGM(); }
    // The item goes into the bag first and is then taken in hand from there. A refusal fails the
    // test at once.
    static void HoldItem(HumanData& man, uint32_t item)
    {
        man.AddItem(item, 1);
        ASSERT_TRUE(man.SetHandItem(item, true));
    }
    // A seat of the tag with its stand-up marker (child "2") where given.
    Zone* Seat(Tag tag, const engine::Vector3& at, const engine::Vector3* standUp)
    {
        engine::GameObject* seat = engine::GameObject::Create(std::string(WorldData::TagToString(tag)));
        seat->SetTag(WorldData::TagToString(tag));
        seat->GetTransform().SetPosition(at);
        // A null position means a seat without a marker, for tests of standing up where none is
        // given.
        if (standUp) {
            engine::GameObject* marker = engine::GameObject::Create("2");
            marker->SetParent(seat, false);
            marker->GetTransform().SetPosition(*standUp);
            marker->GetTransform().SetEulerAngles({0, 90, 0});
        }
        // Attached last, so the zone is made on an object that already has its tag, place and
        // marker.
        return ZoneKinds::Attach(*seat, tag);
    }
    // Gives null when the actor has no item target, so a test can compare the result directly.
    static engine::GameObject* ItemTargetOf(Human& actor)
    {
        engine::Transform* target = actor.ItemTarget();
        return target ? &target->GetGameObject() : nullptr;
    }

    // The capture writes into this vector from SetUp until TearDown releases it, so it must stay
    // alive for that whole time.
    std::vector<Request> requests;
    AreaController* controller = nullptr;
};

} // namespace kingdom::humantest
