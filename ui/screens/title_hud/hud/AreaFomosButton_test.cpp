// Tests of the HUD's summon button: refused with an hour of boost left and in the Fomos area, the chosen item lengthens the boost.
#include "ui/screens/title_hud/hud/AreaFomosButton.h"

#include <gtest/gtest.h>

#include "economy/ItemData.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "testing/AreaRootFixture.h"
#include "testing/MasterRows.h"
#include "testing/SoundProbe.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::area_fomos_button_test {
namespace {

// Presses the summon button inside a real main panel and checks the result by the "se_ok" count,
// the bag and the boost time. The set-up builds the area controller first, then the panel, and
// takes the button from it. Boost is given in seconds and read back in hours.
constexpr uint32_t summonId = 3401;

class AreaFomosButtonTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        // The controller has to exist before the main panel is added: without one the button
        // starts disabled, as the last test shows.
        engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        ASSERT_NE(AreaController::Instance(), nullptr);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        area->AddMainPanel();
        ASSERT_NE(area->MainPanel(), nullptr);
        engine::GameObject* object = area->MainPanel()->GetGameObject().FindChild("FomosButton");
        ASSERT_NE(object, nullptr);
        button = object->GetComponent<AreaFomosButton>();
        ASSERT_NE(button, nullptr);
        sound = std::make_unique<testing::SoundProbe>();
        Frames(1); // the first frame loads the master tables
        testing::AddBagItemRow(summonId, {{"type", "Summons"}, {"effect_value", "30"}});
    }
    void TearDown() override
    {
        // The probe is dropped before the fixture is torn down, while the world it was made in
        // still stands.
        sound.reset();
        AreaRootFixture::TearDown();
    }

    HumanData* player = nullptr;
    AreaFomosButton* button = nullptr;
    std::unique_ptr<testing::SoundProbe> sound;
};

TEST_F(AreaFomosButtonTest, FiftyNineMinutesLeftOpensTheSummonListAndAnHourRefuses)
{
    ASSERT_TRUE(button->Button()->IsEnabled());
    // 59 minutes are 3540 s, about 0.98 h, just under the limit of one hour.
    ASSERT_TRUE(WorldData::SaveData()->ResetBoost(59.0f * 60.0f, false));
    EXPECT_TRUE(button->isFomosButtonEnable());
    ASSERT_TRUE(button->Button()->Click());
    EXPECT_EQ(sound->Count("se_ok"), 1u);

    // The time is added to what is left: 3540 + 120 = 3660 s, about 1.02 h, so the button refuses.
    ASSERT_TRUE(WorldData::SaveData()->ResetBoost(120.0f, false));
    EXPECT_FALSE(button->isFomosButtonEnable());
    // The click itself still succeeds, because the refusal lies in the handler and not in the
    // widget; the unchanged sound count is what proves it.
    ASSERT_TRUE(button->Button()->Click());
    EXPECT_EQ(sound->Count("se_ok"), 1u) << "an hour or more left: nothing";
}

TEST_F(AreaFomosButtonTest, TheChosenSummonItemIsUsedAndLengthensTheBoost)
{
    ASSERT_TRUE(WorldData::SaveData()->ResetBoost(600.0f, false));
    const float before = SaveInfo::LeftBoost();
    EXPECT_NEAR(before, 600.0f / 3600.0f, 0.01f);
    player->AddItem(summonId, 2);
    ASSERT_EQ(player->CountItem(summonId), 2);

    button->boostItemUsed(ItemData::None());
    EXPECT_EQ(player->CountItem(summonId), 2) << "no item chosen: nothing used";

    button->boostItemUsed(ItemData(summonId, 2));
    EXPECT_EQ(player->CountItem(summonId), 1);
    // The item's effect value of 30 counts as minutes: 600 + 30 * 60 = 2400 s, about 0.67 h.
    EXPECT_NEAR(SaveInfo::LeftBoost(), 2400.0f / 3600.0f, 0.01f) << "30 more minutes";
}

TEST_F(AreaFomosButtonTest, TheFomosAreaShowsOnlyItsRefusal)
{
    player->SetNowArea(AreaName::area_fomos);
    ASSERT_TRUE(button->Button()->Click());
    // The press reaches the area check, which shows an alert and ends before the item list and its
    // sound.
    EXPECT_NE(root->FindPanel<AlertPanel>(), nullptr) << "the area's refusal";
    EXPECT_EQ(sound->Count("se_ok"), 0u);
}

using AreaFomosButtonWithoutControllerTest = testing::AreaRootFixture;

TEST_F(AreaFomosButtonWithoutControllerTest, IsDisabledFromTheStart)
{
    area->AddMainPanel();
    ASSERT_NE(area->MainPanel(), nullptr);
    auto* button = area->MainPanel()->GetGameObject().FindChild("FomosButton")->GetComponent<engine::UIButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsEnabled());
}

} // namespace
} // namespace kingdom::area_fomos_button_test
