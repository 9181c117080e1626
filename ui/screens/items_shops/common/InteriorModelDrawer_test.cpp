// Tests of the interior model drawer: the camera by category, the piece on its stand's mount, figures framed from the front and sized, and a stand without the mount.
#include "ui/screens/items_shops/common/InteriorModelDrawer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/media/AssetBundleManager.h"
#include "core/util/EnumUtility.h"
#include "field/scenery/Turntable.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "testing/UiFixture.h"
#include "testing/UiUtilityTestAccess.h"
#include "ui/screens/characters/models/WidgetViewport.h"

namespace kingdom::interior_model_drawer_test {
namespace {

using Category = MasterInterior::Category;

// Checks the drawer from its camera choice to the removal of its model, with asset loads captured
// instead of carried out. Each test builds a drawer and its viewport on one object, calls
// Initialize with a row, then supplies the piece by one of two routes. Calling
// loadTemplateFinished directly skips the generation check and tests placement and framing alone.
// Answer goes through the captured request and its callback, so it also tests which answers are
// dropped.
class InteriorDrawerTest : public testing::UiFixture {
protected:
    // The viewport sits on the same object as the drawer because Initialize looks there for the
    // camera settings to change. The four camera values differ from the header's defaults, so a
    // test passes only if the drawer reads its fields. Each call also points the fixture's
    // viewport member at the newest one.
    InteriorModelDrawer* MakeDrawer()
    {
        engine::GameObject* holder = engine::GameObject::Create("Drawer", &root->GetGameObject());
        // The two corners span a square of 200 by 200 around the holder, and their names are the
        // paths given to ReadFields below.
        engine::GameObject::Create("TopLeft", holder)->GetTransform().SetLocalPosition({-100, 100, 0});
        engine::GameObject::Create("BottomRight", holder)->GetTransform().SetLocalPosition({100, -100, 0});
        viewport = holder->AddComponent<WidgetViewport>();
        viewport->ReadFields(nlohmann::ordered_json{{"TopLeft", "TopLeft"}, {"BottomRight", "BottomRight"}});
        auto* drawer = holder->AddComponent<InteriorModelDrawer>();
        drawer->SetModelViewport(viewport);
        drawer->PlantCameraDirection = {0, 0.5f, 3};
        drawer->PlantCameraAngle = {15, 180, 0};
        drawer->DefaultDirection = {0, 1, 6};
        drawer->DefaultCameraAngle = {5, 180, 0};
        return drawer;
    }
    // Returns the row by value. The drawer keeps only a pointer to it, so each test holds the row
    // in a local that lives as long as the drawer may read it.
    static MasterInterior Row(Category category, const std::string& prefab = "piece")
    {
        std::optional<MasterInterior> row = MasterInterior::FromJson({{"item_id", "7001"},
                                                                      {"prefab", prefab},
                                                                      {"category", std::string(EnumUtility::ToString(category))},
                                                                      {"date", "2024-01-01 00:00:00"}});
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; value_or then keeps a failed parse from dereferencing an empty
        // optional.
        EXPECT_TRUE(row);
        return row.value_or(MasterInterior());
    }
    // The piece has a child, "Leg", so a test can tell whether a layer reaches the descendants and
    // not just the top object.
    static std::shared_ptr<engine::Object> Piece(const std::string& name = "piece")
    {
        const std::string text = R"({"name": ")" + name + R"(", "children": [{"name": "Leg"}]})";
        return engine::AssetBundleAsset::Create(name, engine::AssetBundleAsset::Kind::Json,
                                                std::vector<uint8_t>(text.begin(), text.end()));
    }
    // The drawer's waiting load of that template answers with a piece of that name; false when no
    // such load waits.
    bool Answer(const std::string& name)
    {
        return UiUtilityTestAccess::Answer(requests, name, AssetBundleManager::FileType::InteriorPrefab, Piece(name));
    }
    // A piece of that template stands somewhere in the scene (on a mount it is a clone).
    static bool Made(const std::string& name)
    {
        // Both names are tried because the drawer builds pieces in two ways: "lamp" on a mount is
        // called "lamp(Clone)", while one made without a mount keeps its plain name.
        return engine::GameObject::Find(name) || engine::GameObject::Find(name + "(Clone)");
    }

    WidgetViewport* viewport = nullptr;
    std::vector<UiUtilityTestAccess::Request> requests;
    // Declared after the vector it refers to: members are built in order and destroyed in reverse,
    // so the list exists for as long as the capture does.
    UiUtilityTestAccess::Scope capture{requests};
};

TEST_F(InteriorDrawerTest, PlantsAndTabletopPiecesTakeThePlantCamera)
{
    struct Case {
        Category category;
        bool plant;
    };
    InteriorModelDrawer* drawer = MakeDrawer();
    // One drawer serves all the cases, so the wall piece after the plant also shows that the
    // default camera comes back. FigureL expects the default angle here because the figure angle
    // is set only once the model arrives, and no load is answered in this test.
    for (const Case& c : {Case{Category::Tabletop, true}, Case{Category::Plant, true}, Case{Category::Wall, false},
                          Case{Category::FigureL, false}}) {
        const MasterInterior row = Row(c.category);
        drawer->Initialize(&row, nullptr);
        EXPECT_EQ(viewport->CameraDirection, c.plant ? drawer->PlantCameraDirection : drawer->DefaultDirection)
            << EnumUtility::ToString(c.category);
        EXPECT_EQ(viewport->CameraAngle, c.plant ? drawer->PlantCameraAngle : drawer->DefaultCameraAngle)
            << EnumUtility::ToString(c.category);
        ASSERT_NE(drawer->Display(), nullptr) << "the shipped stand";
        EXPECT_EQ(drawer->Display()->Layer(), InteriorModelDrawer::layer);
    }
}

TEST_F(InteriorDrawerTest, APieceSitsOnItsMountAndAFigureIsFramedFromTheFrontAndSized)
{
    struct Case {
        Category category;
        bool figure;
    };
    for (const Case& c : {Case{Category::Tabletop, false}, Case{Category::FigureM, true}}) {
        // A new drawer and viewport for each case, so the framing of one cannot pass for that of
        // the next.
        InteriorModelDrawer* drawer = MakeDrawer();
        const MasterInterior row = Row(c.category);
        int loaded = 0;
        // Adds one only when the callback is handed this very drawer, so the count of 1 checked
        // below covers both the argument and the number of calls.
        drawer->Initialize(&row, [&](InteriorModelDrawer* d) { loaded += d == drawer; });
        ASSERT_NE(drawer->Display(), nullptr);
        drawer->loadTemplateFinished(Piece());
        engine::GameObject* model = drawer->Model();
        ASSERT_NE(model, nullptr);
        engine::GameObject* mount = drawer->Display()->FindChildByName(std::string(EnumUtility::ToString(c.category)) + "Target");
        ASSERT_NE(mount, nullptr);
        EXPECT_EQ(model->Parent(), mount);
        EXPECT_EQ(model->GetTransform().Position(), mount->GetTransform().Position());
        EXPECT_EQ(model->GetTransform().LocalScale(), engine::Vector3::One());
        // The camera's target is the stand, not the piece, for figures and other pieces alike.
        EXPECT_EQ(viewport->CurrentTarget(), &drawer->Display()->GetTransform());
        EXPECT_EQ(viewport->Layer(), InteriorModelDrawer::layer);
        if (c.figure) {
            EXPECT_EQ(viewport->CameraAngle, InteriorModelDrawer::FigureCameraAngle);
            EXPECT_EQ(viewport->AutosizeModel(), model);
        } else {
            EXPECT_EQ(viewport->AutosizeModel(), nullptr);
            EXPECT_EQ(model->Layer(), InteriorModelDrawer::layer);
            EXPECT_EQ(model->FindChild("Leg")->Layer(), InteriorModelDrawer::layer);
        }
        EXPECT_EQ(loaded, 1);

        // Taken before RemoveModel, since Display() gives null afterwards. The stand is checked
        // for a requested destruction, not for being gone already.
        engine::GameObject* stand = drawer->Display();
        drawer->RemoveModel();
        EXPECT_EQ(drawer->Model(), nullptr);
        EXPECT_TRUE(stand->IsDestroyRequested());
    }
}

// A figure 4 high and 0.5 wide in the shop's preview: the viewport camera sees 2 units high at
// distance 1, so the figure is drawn at half its size, on the drawer's layer, turning.
TEST_F(InteriorDrawerTest, AFigureOnItsStandIsFittedToThePreviewAndTurns)
{
    InteriorModelDrawer* drawer = MakeDrawer();
    const MasterInterior row = Row(Category::FigureM);
    drawer->Initialize(&row, nullptr);
    // Centre 2 and size 4 put the body between 0 and 4 in height, which makes the height, not the
    // width of 0.5, the side that decides the fit.
    const std::string text = R"({"name": "figure", "children": [{"name": "Body", "components": [
        {"type": "MeshFilter", "fields": {"bounds": {"center": [0, 2, 0], "size": [0.5, 4, 0.5]}}},
        {"type": "MeshRenderer"}]}]})";
    drawer->loadTemplateFinished(engine::AssetBundleAsset::Create("figure", engine::AssetBundleAsset::Kind::Json,
                                                                  std::vector<uint8_t>(text.begin(), text.end())));
    engine::GameObject* figure = drawer->Model();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(viewport->CurrentCamera(), nullptr);
    // An orthographic size is half the visible height, so 1 means 2 units are seen; 2 divided by
    // the figure's 4 gives the scale of 0.5 expected below.
    ASSERT_FLOAT_EQ(viewport->CurrentCamera()->OrthographicSize, 1.0f) << "the shipped camera";
    // The size, the layer and the turning are checked only after a frame has run, as
    // loadTemplateFinished itself just hands the figure to the viewport.
    Frames(1);
    EXPECT_NEAR(figure->GetTransform().LocalScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(figure->GetTransform().LocalScale().y, 0.5f, 1e-5f);
    EXPECT_EQ(figure->FindChild("Body")->Layer(), InteriorModelDrawer::layer);
    EXPECT_TRUE(viewport->CurrentCamera()->Enabled());
    EXPECT_NE(figure->GetComponent<Turntable>(), nullptr);
}

// Category None asks for "NoneTarget", which the stand does not have, so the piece is created
// without a parent and keeps the position it was made with.
TEST_F(InteriorDrawerTest, AStandWithoutTheMountLeavesThePieceWhereItWasMade)
{
    InteriorModelDrawer* drawer = MakeDrawer();
    const MasterInterior row = Row(Category::None);
    drawer->Initialize(&row, nullptr);
    ASSERT_NE(drawer->Display(), nullptr);
    ASSERT_EQ(drawer->Display()->FindChildByName("NoneTarget"), nullptr);
    drawer->loadTemplateFinished(Piece());
    ASSERT_NE(drawer->Model(), nullptr);
    EXPECT_EQ(drawer->Model()->Parent(), nullptr);
    EXPECT_EQ(drawer->Model()->GetTransform().Position(), engine::Vector3::Zero());
    EXPECT_EQ(viewport->CurrentTarget(), &drawer->Display()->GetTransform()) << "the stand is still framed";
    // A null asset fails the first check of loadTemplateFinished and returns before anything is
    // touched; the test only needs the call to come back.
    drawer->loadTemplateFinished(nullptr);
}

// A chair, then a lamp asked for: whatever order the answers come in, only the lamp is made, on
// the tabletop mount, and the loaded callback runs once; a chair answering after RemoveModel makes
// nothing anywhere.
TEST_F(InteriorDrawerTest, OnlyThePieceLastAskedForIsMadeAndNoneAfterTheRemoval)
{
    InteriorModelDrawer* drawer = MakeDrawer();
    const MasterInterior chair = Row(Category::Wall, "chair");
    const MasterInterior lamp = Row(Category::Tabletop, "lamp");
    int loaded = 0;
    drawer->Initialize(&chair, [&loaded](InteriorModelDrawer*) { ++loaded; });
    drawer->Initialize(&lamp, [&loaded](InteriorModelDrawer*) { ++loaded; });
    // The chair's request carries generation 2 and the lamp's 4, so the chair's answer is
    // delivered but builds nothing.
    ASSERT_TRUE(Answer("chair"));
    EXPECT_EQ(drawer->Model(), nullptr) << "the chair is no longer asked for";
    ASSERT_TRUE(Answer("lamp"));
    ASSERT_NE(drawer->Model(), nullptr);
    EXPECT_EQ(drawer->Model()->Name(), "lamp(Clone)");
    EXPECT_EQ(drawer->Model()->Parent(), drawer->Display()->FindChildByName("TabletopTarget"));
    EXPECT_FALSE(Made("chair"));
    EXPECT_EQ(loaded, 1);

    // This request captures generation 6 and RemoveModel raises the counter to 7, so the late
    // answer no longer matches. The stand is gone by then as well, and a piece built anyway would
    // have no mount and land at the scene root, which is why Made searches by plain name too.
    drawer->Initialize(&chair, [&loaded](InteriorModelDrawer*) { ++loaded; });
    drawer->RemoveModel();
    Frames(1);
    ASSERT_TRUE(Answer("chair"));
    EXPECT_EQ(drawer->Model(), nullptr);
    EXPECT_FALSE(Made("chair")) << "nothing made at the scene root";
    EXPECT_EQ(loaded, 1);
}

} // namespace
} // namespace kingdom::interior_model_drawer_test
