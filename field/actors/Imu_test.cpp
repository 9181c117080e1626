// Tests of the imu's actor and model: colour entries, the conversation faces, the shared face loaders, the missing colour table, and meals with droppings.
#include "field/actors/Imu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "economy/DropData.h"
#include "field/actors/ImuModel.h"
#include "field/zones/ZoneItemPlaces.h"
#include "master/Master.h"
#include "people/kinds/ImuData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "testing/CreatureActors.h"
#include "testing/FieldFixture.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"

namespace kingdom::imu_test {
namespace {

using Facial = ImuModel::FacialType;
constexpr uint32_t Berry = 7301;

// Clears the shared face loaders before and after each test, because they are static and would
// otherwise carry over. Its helpers build a model by hand and read its materials back.
class ImuTest : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        ImuModel::ResetClassState();
    }
    void TearDown() override
    {
        // One test points the resource root at a folder of its own, so the root is set again here
        // before the base is torn down.
        engine::Resources::SetRoot("");
        ImuModel::ResetClassState();
        FieldFixture::TearDown();
    }
    // A model whose root carries the face, body and paint materials.
    ImuModel* Model()
    {
        engine::GameObject* object = engine::GameObject::Create("imu");
        auto* model = object->AddComponent<ImuModel>();
        // The root lies below the model's object, with face and body as children that Material
        // finds by name.
        engine::GameObject* root = engine::GameObject::Create("imu_body", object);
        engine::GameObject::Create("face", root)->AddComponent<engine::SkinnedMeshRenderer>()->SetMaterials(
            {std::make_shared<engine::Material>("ImuFaceMaterial_a")});
        // The order matters to the tests: index 0 is the outline, 1 the body and 2 the paint. The
        // "_a" endings make sure that materials are matched by part of their name.
        engine::GameObject::Create("body", root)->AddComponent<engine::SkinnedMeshRenderer>()->SetMaterials(
            {std::make_shared<engine::Material>("outline"), std::make_shared<engine::Material>("ImuBodyMaterial_a"),
             std::make_shared<engine::Material>("ImuPaintMaterial_a")});
        // The root is handed over directly instead of through CreateModel, so the tests need no
        // model resource.
        model->SetRootModel(root);
        return model;
    }
    static std::shared_ptr<engine::Material> Material(ImuModel& model, const std::string& part, size_t index)
    {
        // Read from the renderer again on each call, since a face change puts a new material in
        // the slot and an older pointer would show the replaced one.
        return model.RootModel()->FindChild(part)->GetComponent<engine::SkinnedMeshRenderer>()->Materials()[index];
    }
};

TEST_F(ImuTest, ColoursZeroAndOneUseTheFirstEntry)
{
    const std::optional<MaterialColorTable> table = MaterialColorTable::Load();
    // Two entries are needed because colour 2, checked below, reads index 1.
    ASSERT_TRUE(table && table->imuColorDatas.size() >= 2);
    ImuModel* model = Model();
    for (uint8_t color : {uint8_t{0}, uint8_t{1}}) {
        ASSERT_TRUE(model->SetBodyColor(color));
        EXPECT_EQ(Material(*model, "body", 1)->GetColor("_BaseColor"), table->imuColorDatas[0].BaseColor);
        EXPECT_EQ(Material(*model, "face", 0)->GetColor("_LineColor"), table->imuColorDatas[0].LineColor);
    }
    ASSERT_TRUE(model->SetBodyColor(2));
    // Index 2 is the paint material, so together with the checks above each of the three coloured
    // materials is looked at once.
    EXPECT_EQ(Material(*model, "body", 2)->GetColor("_OptionColor"), table->imuColorDatas[1].OptionColor);
    EXPECT_EQ(Material(*model, "body", 0)->GetColor("_BaseColor"), engine::Color::Black()) << "other materials untouched";
    // The first colour outside the table: with 10 entries it would be 11, which gives index 10,
    // one past the last.
    EXPECT_FALSE(model->SetBodyColor(static_cast<uint8_t>(table->imuColorDatas.size() + 1)));
    // The refused number is stored all the same, because SetBodyColor keeps it before it looks at
    // the table.
    EXPECT_EQ(model->BodyColor(), table->imuColorDatas.size() + 1);
}

TEST_F(ImuTest, TheConversationFacesAndAnyOtherNumberNormal)
{
    EXPECT_EQ(ImuModel::FacialOfIndex(7), Facial::Satisfied);
    EXPECT_EQ(ImuModel::FacialOfIndex(2), Facial::Happy);
    EXPECT_EQ(ImuModel::FacialOfIndex(8), Facial::Anger);
    EXPECT_EQ(ImuModel::FacialOfIndex(13), Facial::Like);
    // 14 is one past the last conversation face and -1 lies below the first, so both ends of the
    // range are covered.
    EXPECT_EQ(ImuModel::FacialOfIndex(14), Facial::Normal);
    EXPECT_EQ(ImuModel::FacialOfIndex(-1), Facial::Normal);
    EXPECT_EQ(ImuModel::FaceTextureName(Facial::Satisfied), "Character/Images/AnimalFace/imu_face_satisfied");
}

TEST_F(ImuTest, TwoImusShareOneFaceLoaderAndShowTheFace)
{
    ImuModel* first = Model();
    ImuModel* second = Model();
    // Number 7 maps to Satisfied, which the second model asks for by its enum value. Both ways
    // must lead to the same loader.
    first->ChangeFacial(7);
    AnimalFaceTextureLoader* loader = ImuModel::FaceLoader(Facial::Satisfied);
    ASSERT_NE(loader, nullptr);
    second->ChangeFacial(Facial::Satisfied);
    EXPECT_EQ(ImuModel::FaceLoader(Facial::Satisfied), loader);
    // A loader exists only for an expression that was asked for.
    EXPECT_EQ(ImuModel::FaceLoader(Facial::Happy), nullptr);
    for (ImuModel* model : {first, second}) {
        // The test does not call Update, so the face has to be on by the time ChangeFacial
        // returns.
        EXPECT_FALSE(model->IsLoadWait());
        const std::shared_ptr<engine::Material> face = Material(*model, "face", 0);
        EXPECT_EQ(face->Name(), "ImuFaceMaterial_a");
        EXPECT_NE(face->GetTexture("_MaskTex"), nullptr);
        EXPECT_NE(face->GetColor("_BaseColor"), engine::Color::Black()) << "the colours follow the face";
    }
}

TEST_F(ImuTest, WithoutTheColourTableNoFaceIsWaitedForAndNoColourIsSet)
{
    // An existing folder with nothing in it, so the colour table cannot be found there.
    const std::filesystem::path empty = dataFolder / "no_resources";
    std::filesystem::create_directories(empty);
    engine::Resources::SetRoot(empty.string());
    ImuModel* model = Model();
    model->ChangeFacial(Facial::Happy);
    // ChangeFacial returns before it raises the flag when there is no table; otherwise the model
    // would count as loading with nothing to end the wait.
    EXPECT_FALSE(model->IsLoadWait());
    EXPECT_FALSE(model->IsLoadingModel());
    EXPECT_EQ(ImuModel::FaceLoader(Facial::Happy), nullptr);
    EXPECT_FALSE(model->SetBodyColor(1));
    EXPECT_EQ(Material(*model, "face", 0)->GetTexture("_MaskTex"), nullptr);
}

TEST_F(ImuTest, TheThirdMealLeavesDroppingsAndTheCountStartsAgain)
{
    testing::AddBagItemRow(Berry, {{"type", "Food"}});
    testing::AddBagItemRow(Imu::PooItemId, {{"type", "Materials"}});
    // Fresh drop data, so the lists checked below hold only what this test drops.
    WorldData::SetDropData(std::make_shared<DropData>());
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(imu);
    // EatItem takes the place of the droppings from this point, so they are looked for in the same
    // area.
    AnimalDataTestAccess::SetNowPoint(*imu, std::make_shared<GamePoint>(AreaName::area_port1, engine::Vector3(1, 0, 1),
                                                                        engine::Vector3::Zero()));
    Imu* actor = testing::ShowActor<Imu>(*imu, {1, 0, 1});
    for (int meal = 1; meal <= 3; ++meal) {
        // Each berry lies at its own place, x being 1, 2 and then 3.
        const GamePoint at(AreaName::area_port1, engine::Vector3(static_cast<float>(meal), 0, 4), engine::Vector3::Zero());
        std::shared_ptr<DropData::DropInfo> berry = drops->Drop(nullptr, &at, Berry, DropData::Kind::Normal);
        ASSERT_NE(berry, nullptr);
        ZoneDropItem* place = ZoneDropItem::Create(berry);
        ASSERT_NE(place, nullptr);
        // The actor is put into the zone by hand, as EatItem only looks at the zone the actor
        // stays in.
        actor->SetStayZone(place);
        actor->EatItem();
        EXPECT_FALSE(actor->IsStayZone(place));
        // The count runs 1, 2, 0 over the three meals, and the list of droppings 0, 0, 1.
        EXPECT_EQ(imu->CountFood(), meal < 3 ? meal : 0) << "meal " << meal;
        EXPECT_EQ(drops->ListPoo(AreaName::area_port1).size(), meal < 3 ? 0u : 1u) << "meal " << meal;
    }
    EXPECT_EQ(drops->ListPoo(AreaName::area_port1).front()->ItemId(), Imu::PooItemId);
    // Nothing to eat where it stands: nothing happens.
    actor->EatItem();
    // The last zone was let go after the third meal, so EatItem stops at its first check and the
    // count stays 0.
    EXPECT_EQ(imu->CountFood(), 0);
}

} // namespace
} // namespace kingdom::imu_test
