// Tests of the item details panel: the item pause it may hold, the weapon's animation layer, the attack motions in turn and an item without model or OK button.
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "field/Animal.h"
#include "field/actors/AnimatorListener.h"
#include "field/models/AnimalModel.h"
#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIWidget.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom::item_details_panel_test {
namespace {

// Opens the panel in a small generated kingdom with one food item and two weapons, and checks its
// widgets, layer, motions and pause. SetUp captures model requests, so a model is there only when
// a test lays in the one from StandIn and calls loaded itself. The weapon test follows that path
// from opening to the OK press; the item test covers the path without a model. Since the item
// pause is state of the whole world, each test has to leave it lifted at its end.
constexpr uint32_t Apple = 8001;
constexpr uint32_t Sword = 8002;   // one hand, slashing
constexpr uint32_t Pistols = 8003; // two weapons, shooting

class ItemDetailsTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18128);
        Master::Initialize();
        testing::AddBagItemRow(Apple, {{"type", "Food"}, {"name", "Apple"}});
        // One row per weapon: 8002 becomes "W8002" with one hand and slashing, which leads to
        // layer 1, and 8003 becomes "W8003" with two weapons and shooting, which leads to layer 9.
        for (auto [id, stance, attribute] : {std::tuple{Sword, "OneHand", "Slash"}, std::tuple{Pistols, "DuelWield", "Shoot"}}) {
            std::optional<MasterWeapon> row = MasterWeapon::FromJson({{"id", std::to_string(id)},
                                                                      {"name", "W" + std::to_string(id)},
                                                                      {"stance", stance},
                                                                      {"attribute", attribute}});
            // If a row cannot be read, SetUp ends here; googletest then skips the test body but
            // still runs TearDown.
            ASSERT_TRUE(row);
            Master::AddWeaponRecord(*row);
        }
        // The player's model is asked for and stays on the way until a test lays one in.
        AnimalModelTestAccess::Capture(requests);
        const HumanData* player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // The row is made for whatever costume and sex the generated player has, so the tests do
        // not depend on how the kingdom turns out.
        testing::AddBodyCostumeRow(player->WrapCostumeId(), player->IsMale() ? "AdultMale" : "AdultFemale");
        SystemTextExt::ClearCache();
    }
    void TearDown() override
    {
        // Ends the capture before the fixture, which owns the requests vector, is destroyed.
        AnimalModelTestAccess::Release();
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Takes the OK callback first, while the opener takes the close callback first. The null slot
    // makes the panel show the player's character. The result is null if no panel was made, so
    // tests assert on it before use.
    ItemDetailsPanel* Open(ArticleType type, uint32_t id, std::function<void()> ok = nullptr,
                           AbstractPanel::CloseDelegate closed = nullptr)
    {
        engine::GameObject* object = root->AddItemDetailsPanel(id, type, 1, "title", std::move(closed), std::move(ok), nullptr);
        return object ? object->GetComponent<ItemDetailsPanel>() : nullptr;
    }
    // A model whose animator has the weapon states on layers 0 to layer.
    static engine::GameObject* StandIn(int layer)
    {
        engine::GameObject* model = engine::GameObject::Create("Model");
        auto* animator = model->AddComponent<engine::Animator>();
        std::vector<engine::Animator::Layer> layers;
        // The bound is inclusive: StandIn(1) builds layers 0 and 1, so that the sword's layer 1
        // exists.
        for (int i = 0; i <= layer; ++i) {
            engine::Animator::Layer l;
            l.Name = "Layer" + std::to_string(i);
            l.DefaultState = "attack_stand";
            l.States.push_back({"attack_stand", 1.0f, true, "", {}, {}});
            for (const char* motion : {"attack_a", "attack_b", "attack_c"}) {
                // Each attack names attack_stand as the state that follows it; this is what makes
                // isIdle true again after a motion.
                l.States.push_back({motion, 1.0f, false, "attack_stand", {}, {}});
            }
            layers.push_back(std::move(l));
        }
        animator->SetLayers(std::move(layers));
        return model;
    }

    std::vector<AnimalModelTestAccess::Request> requests;
};

TEST_F(ItemDetailsTest, TheLayerFollowsStanceAndAttribute)
{
    struct Case {
        WeaponStance stance;
        WeaponAttribute attribute;
        int32_t layer;
    };
    // Two hands with Blow, for example, give 3 + 2 = 5. The last two cases cover the two ways to
    // layer 0: a stance without layers and an attribute out of range.
    for (const Case& c : {Case{WeaponStance::OneHand, WeaponAttribute::Slash, 1}, Case{WeaponStance::OneHand, WeaponAttribute::Shoot, 3},
                          Case{WeaponStance::TwoHand, WeaponAttribute::Blow, 5}, Case{WeaponStance::DuelWield, WeaponAttribute::Slash, 7},
                          Case{WeaponStance::DuelWield, WeaponAttribute::Shoot, 9}, Case{WeaponStance::None, WeaponAttribute::Slash, 0},
                          Case{WeaponStance::TwoHand, WeaponAttribute::None, 0}}) {
        EXPECT_EQ(ItemDetailsPanel::AnimationLayer(c.stance, c.attribute), c.layer)
            << static_cast<int>(c.stance) << "/" << static_cast<int>(c.attribute);
    }
    // The same rule through a real panel, with stance and attribute coming from the weapon's row.
    // No model is needed, since the layer is computed from the weapon alone.
    ItemDetailsPanel* panel = Open(ArticleType::Weapon, Pistols);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAnimationLayer(), 9) << "a dual-wield shooting weapon";
    // Closing gives back the item pause that opening the panel took.
    panel->Close();
}

TEST_F(ItemDetailsTest, AWeaponShowsTheModelAndOkAndAMotionPlaysOnlyFromTheStance)
{
    int ok = 0;
    int closed = 0;
    // The callbacks refer to the local counters, so the panel has to be closed before this test
    // returns; the tap on OK at the end does that.
    ItemDetailsPanel* panel = Open(ArticleType::Weapon, Sword, [&] { ++ok; }, [&] { ++closed; });
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsPauseStart());
    EXPECT_TRUE(panel->ViewPort()->ActiveSelf());
    EXPECT_TRUE(panel->OkButton()->ActiveSelf());
    EXPECT_EQ(panel->Frame()->Height(), ItemDetailsPanel::WeaponFrameHeight);
    EXPECT_EQ(panel->Frame()->GetGameObject().GetTransform().LocalPosition(), engine::Vector3(0, -6, 0));
    EXPECT_EQ(panel->Weapon().WeaponId(), Sword);
    EXPECT_FALSE(panel->Weapon().IsEquipped());
    ASSERT_EQ(panel->getAnimationLayer(), 1);

    HumanModelDrawer* drawer = panel->ModelDrawer();
    ASSERT_NE(drawer, nullptr);
    // The drawer already has its animal model here, although the root model inside it has not
    // arrived.
    ASSERT_NE(drawer->GetAnimalModel(), nullptr) << "the player's model is being made";
    EXPECT_TRUE(panel->isNowLoading()) << "the model is awaited";
    // The captured request is not answered by itself, so the root model is laid in first and
    // loaded is then called by hand, which needs the model for the listener and the stance.
    drawer->GetAnimalModel()->SetRootModel(StandIn(1));
    panel->loaded(drawer);
    EXPECT_FALSE(panel->isNowLoading());
    ASSERT_NE(drawer->Model(), nullptr);
    EXPECT_NE(drawer->Model()->GetComponent<AnimatorListener>(), nullptr);
    engine::Animator* animator = drawer->GetAnimalModel()->Animator();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("battle")) << "the battle stance";
    ASSERT_TRUE(panel->isIdle());

    panel->MotionButtonClick();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("attack_a"));
    // Layer 0 has the same states as layer 1, so a motion played on the wrong layer would show up
    // here.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack_a")) << "layer 0 stays";
    panel->MotionButtonClick();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("attack_a")) << "a press mid-attack does nothing";
    // Two presses but one step: the first moved the index from 0 to 1, the second was turned away
    // by isIdle.
    EXPECT_EQ(panel->MotionIndex(), 1);
    // Lets the attack run out and fall back to the stance; without this the next press would be
    // ignored like the last one.
    Frames(12);
    ASSERT_TRUE(panel->isIdle()) << "back in the stance";
    panel->MotionButtonClick();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("attack_b"));

    // Pressed through the UI rather than by a direct call, so the button's wiring is tested too.
    // One press must run both callbacks once and lift the pause.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemDetailsPanel(Clone)/Buttons/OkButton"));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::IsItemView());
}

TEST_F(ItemDetailsTest, AnItemShowsNoModelNoOkAndLeavesAnItemPauseItDidNotSet)
{
    // With the pause already in force, the panel must not take a hold of its own.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Item);
    int closed = 0;
    ItemDetailsPanel* panel = Open(ArticleType::Item, Apple, nullptr, [&] { ++closed; });
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsPauseStart());
    EXPECT_FALSE(panel->ViewPort()->ActiveSelf());
    EXPECT_FALSE(panel->OkButton()->ActiveSelf());
    EXPECT_FALSE(panel->Weapon().IsExist());
    EXPECT_EQ(panel->InfoDrawer()->NameLabel()->Text(), "Apple");
    // Without an animator isIdle is false, so the press neither plays a motion nor moves the
    // index.
    panel->MotionButtonClick();
    EXPECT_EQ(panel->MotionIndex(), 0);

    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemDetailsPanel(Clone)/Buttons/CloseButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(WorldData::IsItemView()) << "the list's pause stays";
    // The test set this pause itself and the panel left it alone, so the test has to lift it.
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Item);
}

} // namespace
} // namespace kingdom::item_details_panel_test
