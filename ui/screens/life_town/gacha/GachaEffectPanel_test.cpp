// Tests of the draw presentation: taps during the effect, the close button, the man and the woman by the costume's bars, the accessory's default costumes, models that cannot be made, no effect at all, and the panel's pause and light.
#include "ui/screens/life_town/gacha/GachaEffectPanel.h"

#include <gtest/gtest.h>

#include "field/effects/Effect.h"
#include "master/Master.h"
#include "master/MasterEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/widgets/UIButton.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "world/registry/WorldData.h"

namespace kingdom::gacha_effect_panel_test {
namespace {

constexpr uint32_t Ticket = 4800;
constexpr uint32_t Gown = 7701;     // a costume barred for women: costumes 21 and 20
constexpr uint32_t Suit = 7702;     // a costume for both: costumes 21 and 20
constexpr uint32_t Cape = 7703;     // a shoulder accessory
constexpr uint32_t Ribbon = 7704;   // an accessory only Imus wear
constexpr uint32_t Herb = 7705;     // an ordinary item
constexpr uint32_t Phantom = 7706;  // a costume without costume rows

class GachaEffectPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(20261231);
        Master::Initialize();
        // The costumes' models are asked for and stay on the way until a test says they came.
        AnimalModelTestAccess::Capture(requests);
        for (uint32_t id : {1u, 2u, 20u, 21u}) {
            testing::AddBodyCostumeRow(id, id % 2 == 0 ? "AdultFemale" : "AdultMale");
        }
        testing::AddBodyCostumeRow(GachaEffectPanel::ImuDefaultCostumeId, "Imu");
        testing::AddBagItemRow(Gown, {{"type", "Costume"}, {"effect_value", "21"}, {"effect_value2", "20"}, {"flags", "32768"}});
        testing::AddBagItemRow(Suit, {{"type", "Costume"}, {"effect_value", "21"}, {"effect_value2", "20"}});
        testing::AddBagItemRow(Phantom, {{"type", "Costume"}, {"effect_value", "91"}, {"effect_value2", "92"}});
        testing::AddBagItemRow(Cape, {{"type", "Accessory"}, {"effect_value", "2"}});
        testing::AddBagItemRow(Ribbon, {{"type", "Accessory"}, {"effect_value", "3"}, {"flags", "8192"}});
        testing::AddBagItemRow(Herb, {{"type", "Food"}, {"name", "Herb"}});
        engine::RenderSettings::AmbientLight = engine::Color{0.3f, 0.2f, 0.1f, 1.0f};
    }
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        engine::RenderSettings::Reset();
        Master::Initialize();
        UiFixture::TearDown();
    }
    static std::vector<ArticleData> Items(std::initializer_list<uint32_t> ids)
    {
        std::vector<ArticleData> list;
        for (uint32_t id : ids) {
            list.emplace_back(ArticleType::Item, id, 1);
        }
        return list;
    }
    GachaEffectPanel* Open(std::vector<ArticleData> articles, int* closed = nullptr)
    {
        engine::GameObject* object = root->AddGachaEffectPanel(ItemData(Ticket, 1), std::move(articles), std::string(), [closed] {
            if (closed) {
                ++*closed;
            }
        });
        return object ? object->GetComponent<GachaEffectPanel>() : nullptr;
    }
    // Ends the draw effect with a tap once it has run for a second and a half.
    void SkipEffect(GachaEffectPanel* panel)
    {
        Frames(12);
        panel->ScreenButtonClick();
        Frames(1);
    }
    static bool CloseShown(const GachaEffectPanel* panel)
    {
        return panel->CloseButton() && panel->CloseButton()->GetGameObject().ActiveSelf();
    }

    std::vector<AnimalModelTestAccess::Request> requests;
};

// A tap in the effect's first second is ignored, a later one ends it and the first article shows.
TEST_F(GachaEffectPanelTest, TheEffectIsSkippedOnlyAfterASecond)
{
    int closed = 0;
    GachaEffectPanel* panel = Open(Items({Herb, Herb}), &closed);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_EQ(engine::RenderSettings::AmbientLight, engine::Color::White());
    ASSERT_TRUE(panel->IsGachaEffect());
    EXPECT_FALSE(panel->PanelEnabled());
    Frames(4); // half a second
    panel->ScreenButtonClick();
    Frames(1);
    EXPECT_TRUE(panel->IsGachaEffect()) << "too early";
    EXPECT_NE(panel->GachaEffect(), nullptr);
    Frames(5);
    panel->ScreenButtonClick();
    Frames(1);
    EXPECT_FALSE(panel->IsGachaEffect());
    EXPECT_TRUE(panel->PanelEnabled());
    EXPECT_EQ(panel->Offset(), 0);
    EXPECT_TRUE(panel->IsIconShown());
    EXPECT_NE(panel->Particle(), nullptr);
    EXPECT_TRUE(CloseShown(panel));

    panel->ScreenButtonClick();
    EXPECT_EQ(panel->Offset(), 1);
    EXPECT_FALSE(CloseShown(panel)) << "the last article";
    panel->ScreenButtonClick();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_EQ(engine::RenderSettings::AmbientLight, (engine::Color{0.3f, 0.2f, 0.1f, 1.0f}));
}

// An effect with a timed row ends by itself and counts its own time for the tap.
TEST_F(GachaEffectPanelTest, ATimedEffectEndsByItself)
{
    auto row = MasterEffect::FromJson({{"id", "9"}, {"name", "gacha_effect_1"}, {"duration", "2.0"}});
    ASSERT_TRUE(row);
    Master::AddEffectRecord(*row);
    GachaEffectPanel* panel = Open(Items({Herb}));
    ASSERT_NE(panel, nullptr);
    Frames(12);
    EXPECT_TRUE(panel->IsGachaEffect()) << "a second and a half of two";
    Frames(6);
    EXPECT_FALSE(panel->IsGachaEffect());
    EXPECT_TRUE(panel->IsIconShown());
    panel->Close();
}

// One article never offers the close button; a tap after it closes.
TEST_F(GachaEffectPanelTest, OneArticleNeverShowsTheCloseButton)
{
    int closed = 0;
    GachaEffectPanel* panel = Open(Items({Herb}), &closed);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(CloseShown(panel));
    SkipEffect(panel);
    EXPECT_FALSE(CloseShown(panel));
    panel->ScreenButtonClick();
    EXPECT_EQ(closed, 1);
}

// A costume barred for women shows the man alone at the centre, whose model ends the loading;
// with both asked for, the man alone does not.
TEST_F(GachaEffectPanelTest, TheModelsFollowTheCostumesBars)
{
    GachaEffectPanel* panel = Open(Items({Gown, Suit}));
    ASSERT_NE(panel, nullptr);
    const float maleX = panel->MaleDrawer()->GetGameObject().GetTransform().LocalPosition().x;
    ASSERT_NE(maleX, 0.0f);
    SkipEffect(panel);
    EXPECT_TRUE(panel->MaleRequested());
    EXPECT_FALSE(panel->FemaleRequested());
    EXPECT_EQ(panel->MaleCostumeId(), 21u);
    EXPECT_EQ(panel->MaleDrawer()->GetGameObject().GetTransform().LocalPosition().x, 0.0f) << "centred";
    EXPECT_FALSE(panel->IsIconShown());
    EXPECT_TRUE(panel->isNowLoading());
    panel->maleModelLoaded(panel->ArticleSerial());
    EXPECT_FALSE(panel->isNowLoading());

    panel->ScreenButtonClick();
    EXPECT_EQ(panel->MaleDrawer()->GetGameObject().GetTransform().LocalPosition().x, maleX) << "back at its place";
    EXPECT_TRUE(panel->MaleRequested());
    EXPECT_TRUE(panel->FemaleRequested());
    EXPECT_EQ(panel->FemaleCostumeId(), 20u);
    EXPECT_TRUE(panel->isNowLoading());
    panel->maleModelLoaded(panel->ArticleSerial() - 1);
    panel->maleModelLoaded(panel->ArticleSerial());
    EXPECT_TRUE(panel->isNowLoading()) << "the woman is still loading";
    panel->femaleModelLoaded(panel->ArticleSerial());
    EXPECT_FALSE(panel->isNowLoading());
}

// An accessory is worn over the default costumes, an Imu's over costume 266; a costume without
// rows shows as an icon without the loading overlay.
TEST_F(GachaEffectPanelTest, AccessoriesWearTheDefaultCostumes)
{
    GachaEffectPanel* panel = Open(Items({Cape, Ribbon, Phantom}));
    ASSERT_NE(panel, nullptr);
    SkipEffect(panel);
    EXPECT_EQ(panel->MaleCostumeId(), 1u);
    EXPECT_EQ(panel->FemaleCostumeId(), 2u);
    EXPECT_EQ(panel->AnimalCostumeId(), 0u);
    panel->ScreenButtonClick();
    EXPECT_EQ(panel->AnimalCostumeId(), GachaEffectPanel::ImuDefaultCostumeId);
    EXPECT_FALSE(panel->MaleRequested());
    EXPECT_FALSE(panel->FemaleRequested());
    EXPECT_TRUE(panel->isNowLoading());
    panel->ScreenButtonClick();
    EXPECT_FALSE(panel->MaleRequested());
    EXPECT_FALSE(panel->FemaleRequested());
    EXPECT_TRUE(panel->IsIconShown());
    EXPECT_FALSE(panel->isNowLoading()) << "nothing to wait for";
}

// Without a draw effect the first article shows at once on an enabled panel.
TEST_F(GachaEffectPanelTest, WithoutAnEffectTheFirstArticleShowsAtOnce)
{
    engine::GameObject* object = root->AddPanel("GachaEffectPanel", true);
    ASSERT_NE(object, nullptr);
    GachaEffectPanel* panel = object->GetComponent<GachaEffectPanel>();
    panel->Initialize(ItemData(Ticket, 1), Items({Herb, Herb}), std::string(), std::string(), nullptr);
    EXPECT_FALSE(panel->IsGachaEffect());
    EXPECT_TRUE(panel->PanelEnabled());
    EXPECT_EQ(panel->Offset(), 0);
    EXPECT_TRUE(panel->IsIconShown());
    panel->ScreenButtonClick();
    EXPECT_EQ(panel->Offset(), 1);
    panel->Close();
}

} // namespace
} // namespace kingdom::gacha_effect_panel_test
