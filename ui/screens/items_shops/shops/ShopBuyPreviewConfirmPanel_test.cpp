// Tests of the purchase dialog with a preview: the model's sex and age from the article's flags, the Imu's costume for Imu-only accessories, the views under the number input, and the ambient light given back.
#include "ui/screens/items_shops/shops/ShopBuyPreviewConfirmPanel.h"

#include <gtest/gtest.h>

#include "platform/engine/Light.h"
#include "platform/widgets/UIButton.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/items_shops/shops/ShopBuyTestFixture.h"

namespace kingdom::shop_buy_preview_confirm_panel_test {
namespace {

constexpr uint32_t Dress = 7621;     // a costume for both sexes, adult
constexpr uint32_t Armour = 7622;    // a costume men only wear
constexpr uint32_t Smock = 7623;     // a child's costume
constexpr uint32_t Cape = 7624;      // a costume for children and adults
constexpr uint32_t Collar = 7625;    // an accessory only Imus wear

class ShopBuyPreviewConfirmPanelTest : public testing::ShopBuyTestFixture {
protected:
    void SetUp() override
    {
        ShopBuyTestFixture::SetUp();
        for (uint32_t id : {1u, 2u, 3u, 4u, 20u, 21u}) {
            testing::AddCostumeRow(id, id == 3 || id == 4 ? "ChildMale" : (id % 2 == 0 ? "AdultFemale" : "AdultMale"));
        }
        testing::AddCostumeRow(ShopBuyPreviewConfirmPanel::ImuCostumeId, "Imu");
        costume(Dress, 0);
        costume(Armour, 32768);
        costume(Smock, 128);
        costume(Cape, 128 | 256);
        testing::AddBagItemRow(Collar, {{"type", "Accessory"}, {"flags", "8192"}});
        engine::RenderSettings::AmbientLight = engine::Color{0.3f, 0.2f, 0.1f, 1.0f};
    }
    void TearDown() override
    {
        engine::RenderSettings::Reset();
        ShopBuyTestFixture::TearDown();
    }
    static void costume(uint32_t id, int32_t flags)
    {
        testing::AddBagItemRow(id, {{"type", "Costume"}, {"effect_value", "21"}, {"effect_value2", "20"},
                                    {"flags", std::to_string(flags)}});
    }
    ShopBuyPreviewConfirmPanel* Preview(uint32_t item)
    {
        const MasterShop* row = AddRow(item, ShopData::FlowerShopId, "Item", item, 0, "Gold");
        engine::GameObject* object = root->AddShopBuyPreviewConfirmPanel(row, nullptr, nullptr);
        return object ? object->GetComponent<ShopBuyPreviewConfirmPanel>() : nullptr;
    }
};

// The model's sex follows the article's flags, and only an article for both sexes offers the switch.
TEST_F(ShopBuyPreviewConfirmPanelTest, TheSexFollowsTheArticlesFlags)
{
    ShopBuyPreviewConfirmPanel* both = Preview(Dress);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->Sex(), player->Sex());
    EXPECT_EQ(both->ViewPort(), ShopBuyPreviewConfirmPanel::ViewPortType::Human);
    ASSERT_NE(both->SexChangeButton(), nullptr);
    EXPECT_TRUE(both->SexChangeButton()->GetGameObject().ActiveSelf());
    EXPECT_NE(both->Appearance(), nullptr);
    both->Close();

    ShopBuyPreviewConfirmPanel* men = Preview(Armour);
    ASSERT_NE(men, nullptr);
    EXPECT_EQ(men->Sex(), ProfileData::SexCode::Male);
    EXPECT_FALSE(men->SexChangeButton()->GetGameObject().ActiveSelf());
    ASSERT_NE(men->costume(), nullptr);
    EXPECT_EQ(men->costume()->Id(), 21u);
}

// A child's costume shows a child even to an adult; one for children and adults an adult.
TEST_F(ShopBuyPreviewConfirmPanelTest, AChildsCostumeShowsAChild)
{
    ASSERT_TRUE(player->IsAdult());
    struct Case {
        uint32_t item;
        bool child;
    };
    for (const Case c : {Case{Smock, true}, Case{Cape, false}, Case{Dress, false}}) {
        SCOPED_TRACE(c.item);
        ShopBuyPreviewConfirmPanel* panel = Preview(c.item);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->IsChild(), c.child);
        panel->Close();
    }
    EXPECT_EQ(ShopBuyPreviewConfirmPanel::PeopleCostumeId(ProfileData::SexCode::Unknown, true), 4u);
    EXPECT_EQ(ShopBuyPreviewConfirmPanel::PeopleCostumeId(ProfileData::SexCode::Male, false), 1u);
}

// An Imu-only accessory is shown on the Imu's costume, with no person and no switch.
TEST_F(ShopBuyPreviewConfirmPanelTest, AnImuOnlyAccessoryIsShownOnTheImu)
{
    ShopBuyPreviewConfirmPanel* panel = Preview(Collar);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ViewPort(), ShopBuyPreviewConfirmPanel::ViewPortType::Animal);
    EXPECT_EQ(panel->Appearance(), nullptr);
    EXPECT_EQ(panel->Sex(), ProfileData::SexCode::Unknown);
    ASSERT_NE(panel->costume(), nullptr);
    EXPECT_EQ(panel->costume()->Id(), ShopBuyPreviewConfirmPanel::ImuCostumeId);
    EXPECT_FALSE(panel->SexChangeButton()->GetGameObject().ActiveSelf());
    ASSERT_NE(panel->AnimalDrawer(), nullptr);
    EXPECT_TRUE(panel->AnimalDrawer()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->HumanDrawer()->GetGameObject().ActiveSelf());
}

// The number input covers the models; its end shows them again. Closing gives back the light the
// scene had, however often the sex was switched.
TEST_F(ShopBuyPreviewConfirmPanelTest, TheModelsHideUnderTheInputAndTheLightComesBack)
{
    const engine::Color before = engine::RenderSettings::AmbientLight;
    ShopBuyPreviewConfirmPanel* panel = Preview(Dress);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::RenderSettings::AmbientLight, engine::Color::White());
    HumanModelDrawer* human = panel->HumanDrawer();
    ASSERT_NE(human, nullptr);
    EXPECT_TRUE(human->Enabled());
    panel->NumInputButtonClick();
    ASSERT_NE(panel->SubPanel(), nullptr);
    EXPECT_FALSE(human->Enabled());
    panel->inputFinished(1);
    EXPECT_TRUE(human->Enabled());

    const ProfileData::SexCode first = panel->Sex();
    panel->SexChangeButtonClick();
    EXPECT_NE(panel->Sex(), first);
    panel->SexChangeButtonClick();
    panel->SexChangeButtonClick();
    EXPECT_EQ(engine::RenderSettings::AmbientLight, engine::Color::White());
    panel->Close();
    EXPECT_EQ(engine::RenderSettings::AmbientLight, before);
}

} // namespace
} // namespace kingdom::shop_buy_preview_confirm_panel_test
