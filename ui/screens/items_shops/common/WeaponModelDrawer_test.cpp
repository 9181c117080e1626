// Tests of the weapon model view: the rig's points by stance and attribute, the event models, the layer and the framing, the empty weapon, and models that arrive for an earlier weapon or after the rig was removed.
#include "ui/screens/items_shops/common/WeaponModelDrawer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "platform/codec/Json.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/UiFixture.h"
#include "testing/UiUtilityTestAccess.h"
#include "ui/screens/characters/models/WidgetViewport.h"

namespace kingdom::weapon_model_drawer_test {
namespace {

// Each test decides for itself when models arrive: requests for them are captured instead of being
// answered at once. SetUp registers five weapons and builds a drawer with its viewport, Show
// starts a weapon and counts the delegate's calls in loaded, and Answer finishes one captured
// request with a small template. Both requests and loaded keep growing within a test, so an index
// into requests follows the order of the Show calls unless the test clears them.
class WeaponModelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Master::Initialize();
        // Weapons 1 and 3 ask for two models, 2 has no left model, 4 names two models but has the
        // stance "None", and 5 has an event model that is expected in place of "sword".
        Weapon(1, "OneHand", "Blow", "mace", "buckler");
        Weapon(2, "TwoHand", "Shoot", "rifle", "");
        Weapon(3, "DuelWield", "Slash", "dagger_r", "dagger_l");
        Weapon(4, "None", "Slash", "stick", "stone");
        Weapon(5, "OneHand", "Slash", "sword", "", "sword_event");
        // Has to come before the first Show, because the tests count the requests and finish them
        // by hand.
        UiUtilityTestAccess::Capture(requests);

        engine::GameObject* holder = engine::GameObject::Create("Drawer", &root->GetGameObject());
        engine::GameObject* view = engine::GameObject::Create("ModelViewport", holder);
        // The two corners span a square of 200 by 200 centred on the view.
        engine::GameObject::Create("TopLeft", view)->GetTransform().SetLocalPosition({-100, 100, 0});
        engine::GameObject::Create("BottomRight", view)->GetTransform().SetLocalPosition({100, -100, 0});
        viewport = view->AddComponent<WidgetViewport>();
        viewport->ReadFields(nlohmann::ordered_json{{"TopLeft", "TopLeft"}, {"BottomRight", "BottomRight"}});
        drawer = holder->AddComponent<WeaponModelDrawer>();
        drawer->ReadFields(nlohmann::ordered_json{{"ModelViewport", "ModelViewport"}});
    }
    void TearDown() override
    {
        // The capture fills the requests member, so it ends before the fixture that owns the
        // vector goes.
        UiUtilityTestAccess::Release();
        Master::Initialize();
        UiFixture::TearDown();
    }
    static void Weapon(uint32_t id, const char* stance, const char* attribute, const char* right, const char* left,
                       const char* eventRight = "")
    {
        // Every value is passed as a string, numbers included. A row that cannot be read fails the
        // assertion and leaves only this helper, so SetUp still goes on with the next weapon.
        std::optional<MasterWeapon> row = MasterWeapon::FromJson(
            {{"id", std::to_string(id)}, {"stance", stance}, {"attribute", attribute}, {"right_model_name", right},
             {"left_model_name", left}, {"event_right_model_name", eventRight}, {"level_max", "1"}});
        ASSERT_TRUE(row);
        Master::AddWeaponRecord(*row);
    }
    // Answers the request with a model template named after the file, its child tagged by a part.
    void Answer(size_t index)
    {
        const std::string name = requests.at(index).name;
        // For "mace" this is an object "mace" with one child "mace_grip"; the child lets a test
        // see whether the layer reaches the parts below the model.
        const std::string text = nlohmann::ordered_json{{"name", name}, {"children", {{{"name", name + "_grip"}}}}}.dump();
        requests.at(index).finish(engine::AssetBundleAsset::Create(
            name, engine::AssetBundleAsset::Kind::Json, std::vector<uint8_t>(text.begin(), text.end())));
    }
    void AnswerAll()
    {
        // Starts at the first request each time, so requests answered earlier would be finished
        // again; a test that shows several weapons in turn clears the vector first.
        for (size_t i = 0; i < requests.size(); ++i) {
            Answer(i);
        }
    }
    static std::string ParentName(const std::string& model)
    {
        engine::GameObject* o = engine::GameObject::Find(model);
        return o && o->Parent() ? o->Parent()->Name() : "<none>";
    }
    void Show(uint32_t weapon)
    {
        drawer->Initialize(WeaponData(weapon, 0, 0), [this](WeaponModelDrawer* d) {
            // A failed assertion leaves the lambda before the count, so a call with another drawer
            // is not counted.
            ASSERT_EQ(d, drawer);
            ++loaded;
        });
    }

    std::vector<UiUtilityTestAccess::Request> requests;
    WidgetViewport* viewport = nullptr;
    WeaponModelDrawer* drawer = nullptr;
    int loaded = 0;
};

TEST_F(WeaponModelTest, EachModelHangsAtThePointOfItsStanceAndAttribute)
{
    struct Case {
        uint32_t weapon;
        std::vector<std::pair<std::string, std::string>> placed; // model, point
    };
    for (const Case& c : {Case{1, {{"mace", "RightBlowTarget"}, {"buckler", "LeftHandTarget"}}},
                          Case{2, {{"rifle", "BackShootTarget"}}},
                          Case{3, {{"dagger_r", "RightSlashTarget"}, {"dagger_l", "LeftSlashTarget"}}},
                          Case{5, {{"sword_event", "RightSlashTarget"}}}}) {
        // Without this, AnswerAll would also finish the previous weapon's requests, and the counts
        // below would cover more than one weapon.
        requests.clear();
        loaded = 0;
        Show(c.weapon);
        // One request per expected model: weapon 2 makes one because its left name is empty, and
        // weapon 5 makes one because the event model replaces the ordinary one.
        ASSERT_EQ(requests.size(), c.placed.size()) << c.weapon;
        AnswerAll();
        EXPECT_EQ(loaded, static_cast<int>(c.placed.size())) << c.weapon << ": once per model";
        for (const auto& [model, point] : c.placed) {
            EXPECT_EQ(ParentName(model), point) << c.weapon;
            EXPECT_EQ(requests.front().type, AssetBundleManager::FileType::WeaponPrefab);
            engine::GameObject* placed = engine::GameObject::Find(model);
            ASSERT_NE(placed, nullptr);
            EXPECT_EQ(placed->Layer(), WeaponModelDrawer::layer);
            EXPECT_EQ(placed->FindChild(model + "_grip")->Layer(), WeaponModelDrawer::layer) << "with its parts";
            // The chain is model, point, rig, so the point must be a direct child of the rig.
            EXPECT_EQ(placed->Parent()->Parent(), drawer->display());
        }
        ASSERT_NE(drawer->model(), nullptr);
        // The drawer remembers a single model although two may hang on the rig; for weapon 1 that
        // is "buckler".
        EXPECT_EQ(drawer->model()->Name(), c.placed.back().first) << "the model placed last";
        EXPECT_EQ(viewport->CurrentTarget(), &drawer->model()->GetTransform());
        ASSERT_NE(viewport->CurrentCamera(), nullptr);
        // The mask has only bit 16 set, so the camera draws the weapon layer and nothing else.
        EXPECT_EQ(viewport->CurrentCamera()->CullingMask, 1u << WeaponModelDrawer::layer);
        EXPECT_EQ(drawer->display()->Layer(), WeaponModelDrawer::layer);
        Frames(1);
    }
}

TEST_F(WeaponModelTest, AWeaponWithoutAStanceShowsNothingAndTheEmptyWeaponKeepsTheModel)
{
    // Both hands have a model name here, so it is the missing region, not an empty name, that
    // prevents the requests.
    Show(4);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(drawer->model(), nullptr);
    EXPECT_EQ(loaded, 0);

    Show(2);
    AnswerAll();
    engine::GameObject* rifle = drawer->model();
    ASSERT_NE(rifle, nullptr);
    drawer->Initialize(WeaponData::None(), nullptr);
    Frames(1);
    // Compares the object itself, not its name, so reloading the same rifle would fail too.
    EXPECT_EQ(drawer->model(), rifle);
    EXPECT_EQ(ParentName("rifle"), "BackShootTarget");
}

TEST_F(WeaponModelTest, OnlyTheModelsOfTheLastWeaponAreShown)
{
    Show(1);
    Show(3);
    // Nothing has been answered yet: requests 0 and 1 belong to weapon 1, and 2 and 3 to weapon 3.
    // Answering all four must count only the last two.
    ASSERT_EQ(requests.size(), 4u);
    AnswerAll();
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("mace"), nullptr) << "the first weapon's models arrived too late";
    EXPECT_EQ(engine::GameObject::Find("buckler"), nullptr);
    EXPECT_EQ(ParentName("dagger_r"), "RightSlashTarget");
    EXPECT_EQ(ParentName("dagger_l"), "LeftSlashTarget");
    EXPECT_EQ(loaded, 2);

    // After the rig is removed nothing more is hung.
    Show(2);
    drawer->RemoveModel();
    // Index 4 is the rifle, after the four requests above; it is answered only once RemoveModel
    // has made its load outdated.
    Answer(4);
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("rifle"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("dagger_r"), nullptr) << "the rig and its models are gone";
    EXPECT_EQ(engine::GameObject::Find(std::string(WeaponModelDrawer::displayResourceName)), nullptr);
    EXPECT_EQ(drawer->model(), nullptr);
    EXPECT_EQ(drawer->display(), nullptr);
    EXPECT_EQ(loaded, 2);
}

} // namespace
} // namespace kingdom::weapon_model_drawer_test
