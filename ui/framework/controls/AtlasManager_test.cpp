// Tests of the atlas names and hand-set sizes, the per-language atlas and font slots, the glyph check and the switchers.
#include "ui/framework/controls/AtlasManager.h"

#include <gtest/gtest.h>

#include "platform/widgets/BitmapFont.h"
#include "platform/widgets/SpriteAtlas.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "testing/UiFixture.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/controls/AtlasSwitcher.h"
#include "ui/framework/controls/BilingualPositionSwitcher.h"
#include "ui/framework/controls/FontSwitcher.h"

namespace kingdom::atlas_manager_test {
namespace {

// Checks the hand-set sprite sizes, the atlas and font slots and the switcher components against
// the UI root that the fixture provides. The expectations start with English values, and a test
// that needs Japanese switches the language midway, which shows that lookups follow the language
// at the time of the call. The switchers differ: they act in a frame or on activation, so their
// test has to step frames or activate the object first.
class AtlasTest : public testing::UiFixture {
protected:
    AtlasManager* manager() { return root->GetAtlasManager(); }
};

TEST_F(AtlasTest, NamesSizesAndOffsetsFollowTheLanguage)
{
    EXPECT_EQ(AtlasImageExt::GetName(AtlasImage::None), "None");
    EXPECT_EQ(AtlasImageExt::GetName(AtlasImage::icon_ons_38), "icon_ons_38");
    // The members' values run from 0 to 151, so 152 is the first one past the end.
    EXPECT_EQ(AtlasImageExt::GetName(static_cast<AtlasImage>(152)), std::nullopt);
    EXPECT_EQ(AtlasImageExt::GetName(static_cast<AtlasImage>(-1)), std::nullopt);
    EXPECT_EQ(AtlasImageExt::GetWidth(AtlasImage::menu_shop), 53);
    EXPECT_EQ(AtlasImageExt::GetHeight(AtlasImage::menu_shop), 62);
    EXPECT_EQ(AtlasImageExt::GetOffset(AtlasImage::menu_shop).x, 4.0f);
    EXPECT_EQ(AtlasImageExt::GetWidth(AtlasImage::NP_Lover), 204);
    // NP_Lover has a width but no entry in the height table, so 0 is the expected answer.
    EXPECT_EQ(AtlasImageExt::GetHeight(AtlasImage::NP_Lover), 0);
    // icon_ons_29 opens the second of the two value runs, which checks that the range test covers
    // its lower end.
    EXPECT_EQ(AtlasImageExt::GetWidth(AtlasImage::icon_ons_29), 40);
    EXPECT_EQ(AtlasImageExt::GetWidth(AtlasImage::button_on), 0);
    EXPECT_EQ(AtlasImageExt::GetOffset(AtlasImage::button_on).y, 0.0f);
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    EXPECT_EQ(AtlasImageExt::GetWidth(AtlasImage::menu_shop), 62);
    EXPECT_EQ(AtlasImageExt::GetOffset(AtlasImage::menu_shop).x, 2.0f);
    EXPECT_EQ(AtlasImageExt::GetHeight(AtlasImage::fishing_alert), 40);
}

// Guards the link between enum and art: the member names serve as sprite names, so renaming a
// member or dropping a sprite from either atlas fails here.
TEST_F(AtlasTest, EveryAtlasImageIsASpriteOfBothLanguagesAtlases)
{
    for (const char* atlasName : {"Main_jp", "Main_en"}) {
        const engine::SpriteAtlas* atlas = engine::SpriteAtlas::Find(atlasName);
        ASSERT_NE(atlas, nullptr) << atlasName;
        // The bound is written out, so it must grow with AtlasImage, or new members go unchecked.
        for (int32_t v = 0; v < 152; ++v) {
            const auto name = AtlasImageExt::GetName(static_cast<AtlasImage>(v));
            ASSERT_TRUE(name.has_value());
            EXPECT_NE(atlas->GetSprite(*name), nullptr) << atlasName << " lacks " << *name;
        }
    }
}

TEST_F(AtlasTest, SlotsAndTheGlyphCheck)
{
    ASSERT_NE(manager(), nullptr);
    ASSERT_NE(manager()->GetFont(FontType::Name), nullptr);
    EXPECT_EQ(manager()->GetFont(FontType::Name)->Name(), "Name_en");
    EXPECT_EQ(manager()->GetAtlas(AtlasType::Sub1)->Name(), "Sub1_en");
    EXPECT_EQ(manager()->GetFont(static_cast<FontType>(-1)), nullptr);
    // AtlasType has the slots 0 and 1, so 2 is the first index outside the list.
    EXPECT_EQ(manager()->GetAtlas(static_cast<AtlasType>(2)), nullptr);
    EXPECT_TRUE(manager()->CheckBmFontId("", FontType::Figure));
    EXPECT_TRUE(manager()->CheckBmFontId("1,234", FontType::Figure));
    EXPECT_FALSE(manager()->CheckBmFontId("12a", FontType::Figure)); // the last one lacks a glyph
    // The same text passes below once the language is Japanese, because the Name slot then leads
    // to a different font.
    EXPECT_FALSE(manager()->CheckBmFontId("アンナ", FontType::Name));
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    EXPECT_EQ(manager()->GetFont(FontType::Name)->Name(), "Name_jp");
    EXPECT_TRUE(manager()->CheckBmFontId("アンナ", FontType::Name));
    // Index 3 is the value of FontType::Name. The Japanese list is the one in use here, so GetFont
    // finds nothing and the check passes without looking at glyphs.
    manager()->FontJp[3] = "NoSuchFont"; // a missing font draws anything
    EXPECT_TRUE(manager()->CheckBmFontId("\xE2\x98\x83", FontType::Name));
}

TEST_F(AtlasTest, SwitchersActOnceOnTheirWidgets)
{
    engine::GameObject* o = engine::GameObject::Create("Icon");
    auto* sprite = o->AddComponent<engine::UISprite>();
    sprite->SetSpriteName("menu_shop");
    // A size unlike the one in the atlas, so that a resize, or its absence, can be seen.
    sprite->SetDimensions(10, 10);
    auto* switcher = o->AddComponent<AtlasSwitcher>();
    switcher->ResizeFlag = true;
    engine::GameObject* missing = engine::GameObject::Create("Missing");
    auto* other = missing->AddComponent<engine::UISprite>();
    other->SetSpriteName("no_such_sprite");
    other->SetDimensions(10, 10);
    missing->AddComponent<AtlasSwitcher>()->ResizeFlag = true;
    engine::GameObject* text = engine::GameObject::Create("Text");
    text->AddComponent<engine::UILabel>();
    text->AddComponent<FontSwitcher>()->Font = FontType::Date;
    // The switchers work in Start, so their fields must be set before this first frame runs.
    Frames(1);
    EXPECT_EQ(sprite->AtlasName(), "Main_en");
    // The 80 comes from the atlas entry; AtlasImageExt::GetWidth would give 53 for menu_shop in
    // English.
    EXPECT_EQ(sprite->Width(), 80); // its size in the atlas
    EXPECT_EQ(other->Width(), 10);   // not in the atlas: the size stays
    EXPECT_EQ(text->GetComponent<engine::UILabel>()->FontName(), "Date_en");

    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    // The object is inactive while the component is added, which holds Awake back until both
    // positions are set; SetActive(true) then runs it.
    placed->SetActive(false);
    auto* position = placed->AddComponent<BilingualPositionSwitcher>();
    position->Japanese = engine::Vector3(1, 2, 0);
    position->English = engine::Vector3(3, 4, 0);
    placed->SetActive(true);
    EXPECT_EQ(placed->GetTransform().LocalPosition().x, 1.0f);
}

} // namespace
} // namespace kingdom::atlas_manager_test
