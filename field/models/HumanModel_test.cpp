// Tests of the citizen model: hair template before or after the body, a late older hair, hair override by head accessory, beard and body materials, the face, children's weapons and the bone anchors.
#include "field/models/HumanModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "core/util/UtilityComponents.h"
#include "field/FieldComponents.h"
#include "field/models/HairModelOverride.h"
#include "field/models/HumanFaceTexture.h"
#include "people/looks/AccessoryData.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Texture2D.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/MasterRows.h"
#include "devserver/AssetRoutes.h"

namespace kingdom::human_model_test {

namespace {

namespace fs = std::filesystem;
using FileType = AssetBundleManager::FileType;
using Kind = engine::AssetBundleAsset::Kind;
using Request = AnimalModelTestAccess::Request;
using Region = AnimalModel::Region;
using Ex = HumanData::Expression;

constexpr uint32_t Man = 901;         // hair styles 1 and 2 have templates, style 3 none
constexpr uint32_t Boy = 902;         // a child's costume on the same body
constexpr uint32_t RibbonItem = 9403; // head accessories of one override group
constexpr uint32_t BowItem = 9404;
constexpr uint32_t GlassItem = 9405; // a glass accessory, no override

nlohmann::ordered_json DevJson(const std::string& name)
{
    std::ifstream in(devserver::DevBundleSource() / name / (name + ".json"));
    return nlohmann::ordered_json::parse(in);
}

std::shared_ptr<engine::Object> JsonAsset(const std::string& name, const nlohmann::ordered_json& json)
{
    const std::string text = json.dump();
    return engine::AssetBundleAsset::Create(name, Kind::Json, std::vector<uint8_t>(text.begin(), text.end()));
}

// The shipped body with its body renderer's materials replaced.
std::shared_ptr<engine::Object> BodyWith(const std::vector<std::string>& materials)
{
    nlohmann::ordered_json body = DevJson("body_people_m");
    body["children"][0]["components"][0]["fields"]["materials"] = materials;
    return JsonAsset("body_people_m", body);
}

class HumanModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("kingdom_human_model_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        RegisterUtilityComponents();
        RegisterFieldComponents();
        AnimalModelTestAccess::Capture(requests);
        engine::GameObject* holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<ResourceLoad>();
        holder->AddComponent<FileSystem>();
        Master::Initialize();
        HairModelOverride::Reset();
        AppearanceData::ResetResource();
        HumanModel::ResetClassState();
        for (auto [id, target] : {std::pair{Man, "AdultMale"}, std::pair{Boy, "ChildMale"}}) {
            std::optional<MasterCostume> row = MasterCostume::FromJson(
                {{"id", std::to_string(id)}, {"target", target}, {"licence", ""}, {"flags", "0"},
                 {"model_name", "body_people_m"}, {"texture_name", "tex_people_m"},
                 {"hair_model_prefix", "hair_adultmale_"}, {"hair_texture_prefix", "hair_tex_adultmale_"},
                 {"hair_1", "1"}, {"hair_2", "2"}, {"hair_3", "0"}, {"permission", "0"}});
            ASSERT_TRUE(row);
            Master::AddCostumeRecord(*row);
        }
        for (auto [id, type, group] : {std::tuple{903u, "Head", "1"}, std::tuple{904u, "Head", "1"},
                                       std::tuple{905u, "Glass", "0"}}) {
            std::optional<MasterAccessory> row = MasterAccessory::FromJson(
                {{"id", std::to_string(id)}, {"type", type}, {"group_id", group}, {"model_name", "acc_" + std::to_string(id)}});
            ASSERT_TRUE(row);
            Master::AddAccessoryRecord(*row);
        }
        testing::AddBagItemRow(RibbonItem, {{"type", "Accessory"}, {"effect_value", "903"}});
        testing::AddBagItemRow(BowItem, {{"type", "Accessory"}, {"effect_value", "904"}});
        testing::AddBagItemRow(GlassItem, {{"type", "Accessory"}, {"effect_value", "905"}});
        owner = engine::GameObject::Create("Citizen");
        model = owner->AddComponent<HumanModel>();
    }
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        AnimalModel::ResetClassState();
        HumanModel::ResetClassState();
        HairModelOverride::Reset();
        Master::Initialize();
        engine::Material::ClearShared();
        engine::Application::SetPersistentDataPath("");
        fs::remove_all(folder);
    }

    bool Start(uint32_t costume = Man, uint8_t hairStyle = 0, std::shared_ptr<AccessoryData> accessories = nullptr)
    {
        AppearanceData looks(1, 2, 12, 3, 5, hairStyle, 4, 0);
        return model->CreateModel(&looks, costume, std::move(accessories), ProfileData::FaceBaseType::Normal,
                                  ProfileData::FacePartsType::AdultMale,
                                  [this](engine::GameObject* root) { loaded.push_back(root); });
    }
    // Answers the oldest waiting request of that name; false when there is none.
    bool Answer(const std::string& name, const std::shared_ptr<engine::Object>& asset)
    {
        for (auto it = requests.begin(); it != requests.end(); ++it) {
            if (it->name == name) {
                Request request = std::move(*it);
                requests.erase(it);
                request.finish(asset);
                return true;
            }
        }
        return false;
    }
    // Answers every request: hair templates and the body from the development bundles, anything
    // else with a small object or nothing.
    void AnswerRest(const std::shared_ptr<engine::Object>& body = nullptr)
    {
        while (!requests.empty()) {
            Request request = std::move(requests.front());
            requests.erase(requests.begin());
            if (request.type == FileType::CharacterPrefab) {
                request.finish(body ? body : JsonAsset(request.name, DevJson(request.name)));
            } else if (request.type == FileType::HairPrefab) {
                request.finish(JsonAsset(request.name, DevJson(request.name)));
            } else if (request.type == FileType::WeaponPrefab || request.type == FileType::AccessoryPrefab) {
                request.finish(JsonAsset(request.name, {{"name", request.name}}));
            } else {
                request.finish(nullptr);
            }
        }
    }
    std::vector<std::string> Names(FileType type) const
    {
        std::vector<std::string> names;
        for (const Request& r : requests) {
            if (r.type == type) {
                names.push_back(r.name);
            }
        }
        return names;
    }
    std::string HairMeshName() const
    {
        engine::SkinnedMeshRenderer* hair = model->HairMesh();
        return hair && hair->SharedMesh() ? hair->SharedMesh()->Name : "";
    }
    void Frame() { runtime.Step(1.0f / 30.0f); }

    engine::Runtime runtime;
    fs::path folder;
    std::vector<Request> requests;
    engine::GameObject* owner = nullptr;
    HumanModel* model = nullptr;
    std::vector<engine::GameObject*> loaded;
};

TEST_F(HumanModelTest, AHairTemplateArrivingBeforeOrAfterTheBodyEndsOnTheHairMesh)
{
    for (bool hairFirst : {true, false}) {
        SCOPED_TRACE(hairFirst ? "hair first" : "body first");
        loaded.clear();
        ASSERT_TRUE(Start());
        EXPECT_EQ(Names(FileType::HairPrefab), std::vector<std::string>{"hair_adultmale_01"});
        if (hairFirst) {
            ASSERT_TRUE(Answer("hair_adultmale_01", JsonAsset("hair_adultmale_01", DevJson("hair_adultmale_01"))));
        }
        ASSERT_TRUE(Answer("body_people_m", JsonAsset("body_people_m", DevJson("body_people_m"))));
        EXPECT_EQ(HairMeshName(), hairFirst ? "hair_adultmale_01_mesh" : "hair_people_m");
        AnswerRest();
        Frame();
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(HairMeshName(), "hair_adultmale_01_mesh");
        engine::SkinnedMeshRenderer* hair = model->HairMesh();
        ASSERT_NE(hair, nullptr);
        EXPECT_TRUE(hair->Enabled()) << "the hair shows with the body";
        std::shared_ptr<engine::Material> material = hair->GetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->ShaderName(), "Custom/CharaHair");
        ASSERT_NE(material->GetTexture("_MaskTex"), nullptr);
        EXPECT_EQ(model->HairTextureName(), "hair_tex_adultmale_01");
        // Tinted with the colour set of hair colour 4, on the mesh's own copy.
        const std::shared_ptr<const HairColorData> set = AppearanceData::GetHairColorData(4);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(material->GetColor("_HairColor"), set->HairColor());
        model->SetEnableModel(false);
        EXPECT_FALSE(hair->Enabled());
    }
}

TEST_F(HumanModelTest, AStyleWithoutAHairTemplateRevealsTheModelWithoutWaiting)
{
    ASSERT_TRUE(Start(Man, 2));
    EXPECT_TRUE(Names(FileType::HairPrefab).empty());
    EXPECT_FALSE(model->IsLoadingHairPrefab());
    AnswerRest();
    Frame();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(HairMeshName(), "hair_people_m") << "the body's own hair stays";
}

TEST_F(HumanModelTest, AnOlderHairThatArrivesLateIsIgnoredAndTheModelWaitsForTheNewer)
{
    for (bool newerFirst : {true, false}) {
        SCOPED_TRACE(newerFirst ? "B then A" : "A then B");
        loaded.clear();
        ASSERT_TRUE(Start(Man, 0)); // A: hair_adultmale_01
        ASSERT_TRUE(Answer("body_people_m", JsonAsset("body_people_m", DevJson("body_people_m"))));
        model->LoadHairPrefab(Man, 1); // B: hair_adultmale_02
        std::vector<Request> hairs;
        for (auto it = requests.begin(); it != requests.end();) {
            if (it->type == FileType::HairPrefab) {
                hairs.push_back(std::move(*it));
                it = requests.erase(it);
            } else {
                ++it;
            }
        }
        AnswerRest();
        ASSERT_EQ(hairs.size(), 2u);
        ASSERT_EQ(hairs[0].name, "hair_adultmale_01");
        ASSERT_EQ(hairs[1].name, "hair_adultmale_02");
        Request& a = hairs[0];
        Request& b = hairs[1];
        if (newerFirst) {
            b.finish(JsonAsset(b.name, DevJson(b.name)));
            a.finish(JsonAsset(a.name, DevJson(a.name)));
        } else {
            a.finish(JsonAsset(a.name, DevJson(a.name)));
            Frame();
            EXPECT_TRUE(loaded.empty()) << "revealed before the newer hair";
            EXPECT_TRUE(model->IsLoadingHairPrefab());
            b.finish(JsonAsset(b.name, DevJson(b.name)));
        }
        EXPECT_EQ(HairMeshName(), "hair_adultmale_02_mesh");
        EXPECT_EQ(model->HairModelName(), "hair_adultmale_02");
        Frame();
        EXPECT_EQ(loaded.size(), 1u);
    }
}

TEST_F(HumanModelTest, AHeadAccessoryOfTheOverrideGroupTakesItsHairAndAnotherOfTheSameGroupReloadsNone)
{
    auto accessories = std::make_shared<AccessoryData>();
    accessories->SetEquip(AccessoryType::Head, RibbonItem);
    ASSERT_TRUE(Start(Man, 0, accessories));
    // The override's hair numbers are 2 for every style.
    EXPECT_EQ(model->HairModelName(), "hair_adultmale_02");
    ASSERT_TRUE(model->HairData().has_value());
    AnswerRest();
    Frame();
    EXPECT_EQ(model->HairTextureName(), "hair_tex_adultmale_02");

    auto same = std::make_shared<AccessoryData>();
    same->SetEquip(AccessoryType::Head, BowItem);
    model->LoadAccessoryModel(Master::GetCostumeRecord(Man), same);
    EXPECT_FALSE(model->IsOverrideHair());
    EXPECT_TRUE(Names(FileType::HairPrefab).empty());
    AnswerRest();

    auto none = std::make_shared<AccessoryData>();
    none->SetEquip(AccessoryType::Glass, GlassItem);
    model->LoadAccessoryModel(Master::GetCostumeRecord(Man), none);
    EXPECT_FALSE(model->HairData().has_value());
    EXPECT_EQ(Names(FileType::HairPrefab), std::vector<std::string>{"hair_adultmale_01"});
}

TEST_F(HumanModelTest, TheBeardTakesTheThirdMaterialUnlessTheOverlayHoldsIt)
{
    struct Case {
        const char* what;
        std::vector<std::string> materials;
        std::vector<std::string> after; // the names' starts
    };
    for (const Case& c : {Case{"four materials", {"bodyMaterial_h", "faceMaterial_h", "beardMaterial_h", "transparentMaterial_h"},
                                {"bodyMaterial_h", "faceMaterial_h", "beard_1", "transparentMaterial_h"}},
                           Case{"the overlay third", {"bodyMaterial_h", "faceMaterial_h", "transparentMaterial_h"},
                                {"bodyMaterial_h", "faceMaterial_h", "transparentMaterial_h"}},
                           Case{"two materials grow by one", {"bodyMaterial_h", "faceMaterial_h"},
                                {"bodyMaterial_h", "faceMaterial_h", "beard_1"}}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Start());
        AnswerRest(BodyWith(c.materials));
        Frame();
        model->SetBeard(1, 4);
        engine::SkinnedMeshRenderer* body = model->FindBodyRenderer();
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->Materials().size(), c.after.size());
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(body->Materials()[i]->Name().rfind(c.after[i], 0), 0u) << body->Materials()[i]->Name();
        }
    }
    // Each beard after the first is a copy of the cached material.
    std::shared_ptr<engine::Material> first = model->getBodyMaterial(HumanModel::beardMaterialOffset);
    model->SetBeard(1, 4);
    std::shared_ptr<engine::Material> second = model->getBodyMaterial(HumanModel::beardMaterialOffset);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTexture("_MaskTex"), second->GetTexture("_MaskTex"));
    EXPECT_EQ(second->GetColor("_HairColor"), AppearanceData::GetHairColorData(4)->HairColor());
    // A beard without a texture changes nothing.
    model->SetBeard(3, 4);
    EXPECT_EQ(model->getBodyMaterial(HumanModel::beardMaterialOffset), second);
    EXPECT_EQ(model->getBodyMaterial(4), nullptr);
    EXPECT_EQ(model->getBodyMaterial(-1), nullptr);
}

TEST_F(HumanModelTest, TheFaceIsComposedOnArrivalAndRebuiltOnlyWhenItsValuesChange)
{
    ASSERT_TRUE(Start());
    AnswerRest();
    Frame();
    std::shared_ptr<engine::Material> face = model->getBodyMaterial(HumanModel::faceMaterialOffset);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->MainTexture(), nullptr);
    EXPECT_EQ(face->MainTexture()->Name(), "facebase_Normal_3");
    const std::shared_ptr<engine::Texture2D> normal = face->GetTexture("_DecalTex");
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(model->FaceTexture()->FileName(), "f_0_3_12_5_0_0_0");

    const AppearanceData* looks = model->Appearance();
    model->SetFacePartsTexture(looks, ProfileData::FacePartsType::AdultMale, Ex::Normal, Ex::Normal, Ex::Normal);
    EXPECT_EQ(face->GetTexture("_DecalTex"), normal) << "the same values do nothing";
    model->SetFacePartsTexture(looks, ProfileData::FacePartsType::AdultMale, Ex::Normal, Ex::Positive, Ex::Normal);
    ASSERT_NE(face->GetTexture("_DecalTex"), normal);
    EXPECT_EQ(model->FaceTexture()->FileName(), "f_0_3_12_5_1_0_0");
    EXPECT_NE(face->GetTexture("_DecalTex")->Pixels(), normal->Pixels());
}

TEST_F(HumanModelTest, AChildsWeaponIsHalfSizeAndTheAnchorsFollowTheBones)
{
    for (auto [costume, scale] : {std::pair{Boy, 0.5f}, std::pair{Man, 1.0f}}) {
        SCOPED_TRACE(costume);
        ASSERT_TRUE(Start(costume));
        AnswerRest();
        Frame();
        model->AddWeaponModel(Region::RightHand, "sword");
        AnswerRest();
        engine::GameObject* weapon = model->RegionModel(Region::RightHand);
        ASSERT_NE(weapon, nullptr);
        EXPECT_FLOAT_EQ(weapon->GetTransform().LocalScale().y, scale);
        EXPECT_EQ(model->IsChild(), costume == Boy);
        EXPECT_EQ(model->IsAdult(), costume == Man);
    }
    ASSERT_NE(model->HeadTarget(), nullptr);
    EXPECT_EQ(model->HeadTarget()->GetGameObject().Parent()->Name(), "head");
    ASSERT_NE(model->ShoulderTarget(), nullptr);
    EXPECT_EQ(model->ShoulderTarget()->GetGameObject().Parent()->Name(), "torso");
    ASSERT_NE(model->HipTarget(), nullptr);
    EXPECT_EQ(model->HipTarget()->GetGameObject().Parent()->Name(), "pelvis");
    ASSERT_NE(model->GlassTarget(), nullptr);
    // A body without bones has no anchors and no hair mesh.
    nlohmann::ordered_json bare = {{"name", "bare"}, {"children", {{{"name", "HeadTarget"}}}}};
    ASSERT_TRUE(Start());
    AnswerRest(JsonAsset("bare", bare));
    Frame();
    EXPECT_EQ(model->HeadTarget(), nullptr);
    EXPECT_EQ(model->HairMesh(), nullptr);
    EXPECT_FALSE(model->SetHairColor(40));
    EXPECT_EQ(model->Appearance()->CustomHairColor(), 31);
}

TEST_F(HumanModelTest, AnAccessorysHairMaterialFollowsTheHairColourAndItsParticlesPlayWhileTheBodyShows)
{
    auto accessories = std::make_shared<AccessoryData>();
    accessories->SetEquip(AccessoryType::Head, RibbonItem);
    ASSERT_TRUE(Start(Man, 0, accessories));
    ASSERT_TRUE(Answer("acc_903", JsonAsset("acc_903", nlohmann::ordered_json::parse(R"({"name": "ribbon", "children": [
        {"name": "bow", "components": [{"type": "MeshRenderer", "fields": {"materials": [
          {"name": "ribbon_hair", "shader": "Custom/CharaHair", "colors": {"_HairColor": [0, 0, 0, 1]}},
          {"name": "ribbon_plain", "colors": {"_HairColor": [0, 0, 0, 1]}}]}}]},
        {"name": "sparkle", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": true}}]}]})"))));
    AnswerRest();
    Frame();
    ASSERT_EQ(loaded.size(), 1u);
    engine::Transform* anchor = model->HeadTarget();
    ASSERT_NE(anchor, nullptr);
    engine::GameObject* bow = anchor->GetGameObject().FindChild("ribbon(Clone)/bow");
    if (!bow) {
        bow = anchor->GetGameObject().FindChildByName("bow");
    }
    ASSERT_NE(bow, nullptr);
    auto* renderer = bow->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    model->SetHairColor(6);
    const std::shared_ptr<const HairColorData> set = AppearanceData::GetHairColorData(6);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(renderer->Materials()[0]->GetColor("_HairColor"), set->HairColor());
    EXPECT_EQ(renderer->Materials()[1]->GetColor("_HairColor"), engine::Color(0, 0, 0, 1)) << "not a hair material";

    auto* sparkle = anchor->GetGameObject().FindChildByName("sparkle")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(sparkle, nullptr);
    Frame();
    EXPECT_TRUE(sparkle->IsPlaying());
    model->FindBodyRenderer()->SetEnabled(false);
    Frame();
    EXPECT_FALSE(sparkle->IsPlaying());
    model->FindBodyRenderer()->SetEnabled(true);
    Frame();
    EXPECT_TRUE(sparkle->IsPlaying());
}

TEST(HairModelOverrideTest, LinesReadWithoutBlanksAndShortOrZeroLinesAreSkipped)
{
    const std::optional<HairModelOverride::HairData> read = HairModelOverride::ParseLine(
        "7,\t3, AdultFemale, hair_x_, hair_tex_x_, 4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19\r");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Id, 7u);
    EXPECT_EQ(read->GroupId, 3u);
    EXPECT_EQ(read->CostumeTarget, CostumeTarget::AdultFemale);
    EXPECT_EQ(read->GetHairModelName(AppearanceData::HairType::HairStyle01), "hair_x_04");
    EXPECT_EQ(read->GetHairModelName(AppearanceData::HairType::HairStyle02), "hair_x_05");
    EXPECT_EQ(read->GetHairTextureName(AppearanceData::HairType::HairStyle16), "hair_tex_x_19");
    EXPECT_EQ(read->GetHairModelName(static_cast<AppearanceData::HairType>(40)), "hair_x_04");
    EXPECT_FALSE(HairModelOverride::ParseLine("7,3,AdultFemale,hair_x_,hair_tex_x_,4,5"));
    EXPECT_FALSE(HairModelOverride::ParseLine("0,3,AdultFemale,a,b,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"));
    EXPECT_FALSE(HairModelOverride::ParseLine(""));
}

} // namespace

} // namespace kingdom::human_model_test
