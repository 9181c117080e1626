// Tests of the weapon drawer: the empty weapon, the top level, the icon loads that a newer weapon cancels, rarity stars, the favourite button and mark, and the player's equipped weapon.
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterWeapon.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "server/user/User.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "testing/UiUtilityTestAccess.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom::weapon_info_drawer_test {
namespace {

// Drives a drawer built from a scene description with a small set of weapon rows and checks what
// its widgets show. Asset loads are captured in a request list instead of being served, so each
// test decides when, in which order and with what result an icon arrives. The fixture fills the
// master tables before each test and clears up after it. A test then builds a drawer with
// FullDrawer, calls Initialize one or more times and finishes requests by their index, which is
// the order in which they were made.
constexpr uint32_t Sword = 101;  // rarity 3, three levels of 100 and 200 experience, icon "w_sword"
constexpr uint32_t Saber = 102;  // another weapon with the sword's icon
constexpr uint32_t Club = 301;   // rarity 0, icon "w_club"
constexpr uint32_t Plain = 302;  // no icon
constexpr uint32_t Curve = 7;

const std::string Star = "\xE2\x98\x85";

class WeaponDrawerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18180);
        Master::Initialize();
        for (int level = 1; level <= 3; ++level) {
            // Levels 1, 2 and 3 need 100, 200 and 300 experience. With level_max 3 the last row is
            // not used up: a weapon reaches the top at 100 + 200 = 300.
            Master::AddExpRecord(*MasterExp::FromJson({{"id", std::to_string(Curve)}, {"level", std::to_string(level)},
                                                       {"next_exp", std::to_string(100 * level)}}));
        }
        Weapon(Sword, {{"rarity", "3"}, {"icon", "w_sword"}, {"description", "A plain blade."}, {"power", "40"},
                       {"rise_power", "5"}, {"defense", "12"}, {"rise_defense", "2"}});
        Weapon(Saber, {{"icon", "w_sword"}});
        Weapon(Club, {{"rarity", "0"}, {"icon", "w_club"}});
        Weapon(Plain, {});
        SystemTextExt::ClearCache();
        // From here on a load only adds an entry to requests, and nothing arrives until a test
        // finishes that entry.
        UiUtilityTestAccess::Capture(requests);
    }
    void TearDown() override
    {
        // Released first, because the capture writes into this fixture's own vector, which goes
        // away with the fixture.
        UiUtilityTestAccess::Release();
        // Drops the weapon list that the equipped-weapon test stores, so that it does not reach
        // the next test.
        User::ResetUserData();
        Master::Initialize();
        UiFixture::TearDown();
    }
    static void Weapon(uint32_t id, engine::JsonValue fields)
    {
        engine::JsonValue row = {{"id", std::to_string(id)}, {"name", "Weapon" + std::to_string(id)},
                                 {"stance", "OneHand"}, {"attribute", "Slash"},
                                 {"level_max", "3"}, {"exp_id", std::to_string(Curve)}};
        for (auto& [key, value] : fields.items()) {
            // A given field replaces the default of the same key, and a new key is added, so each
            // weapon row states just what sets it apart.
            row[key] = value;
        }
        std::optional<MasterWeapon> parsed = MasterWeapon::FromJson(row);
        // ASSERT needs a function returning void and leaves just this helper, not the calling
        // test. The row is printed to show which weapon failed to parse.
        ASSERT_TRUE(parsed) << row.dump();
        Master::AddWeaponRecord(*parsed);
    }
    static nlohmann::ordered_json Widget(const std::string& name, const std::string& type)
    {
        return {{"name", name}, {"components", {{{"type", type}}}}};
    }
    // A drawer with every widget bound.
    template <class T = WeaponInfoDrawer>
    T* FullDrawer(const std::string& type = "WeaponInfoDrawer")
    {
        // The names on the right are those of the children built below. "Missing" has no child on
        // purpose, to show that an unmatched path in ExistOnlyObjects is left out.
        nlohmann::ordered_json fields = {
            {"Icon", "Icon"},         {"NameLabel", "Name"},   {"DescriptionLabel", "Description"},
            {"LevelLabel", "Level"},  {"RarityLabel", "Rarity"}, {"ExpLabel", "Exp"},
            {"ExpGauge", "Gauge"},    {"PowerLabel", "Power"}, {"DefenseLabel", "Defense"},
            {"favoriteMark", "Mark"}, {"ExistOnlyObjects", {"Frame", "Missing"}}, {"favoriteButton", "Favorite"}};
        nlohmann::ordered_json children = {Widget("Icon", "UITexture"),   Widget("Name", "UILabel"),
                                           Widget("Description", "UILabel"), Widget("Level", "UILabel"),
                                           Widget("Rarity", "UILabel"),  Widget("Exp", "UILabel"),
                                           Widget("Power", "UILabel"),   Widget("Defense", "UILabel"),
                                           Widget("Mark", "UISprite"),   Widget("Favorite", "UIButton"),
                                           {{"name", "Frame"}}};
        // Built by hand because it needs two components, the slider and the gauge beside it, while
        // Widget makes one. ExpGauge() asks for the base type AbstractGauge and finds the
        // SliderGauge.
        children.push_back({{"name", "Gauge"}, {"components", {{{"type", "UISlider"}}, {{"type", "SliderGauge"}}}}});
        nlohmann::ordered_json description = {{"name", "Drawer"},
                                              {"components", {{{"type", type}, {"fields", fields}}}},
                                              {"children", children}};
        engine::GameObject* object = engine::SceneLoader::Create(description, &root->GetGameObject());
        // Null when the object was not made or holds no component of type T, so the tests assert
        // on the result before using it.
        return object ? object->GetComponent<T>() : nullptr;
    }
    // An unbound label gives a text of its own, so a check for an empty text cannot pass merely
    // because the label was not found.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    std::shared_ptr<engine::Texture2D> Answer(size_t index)
    {
        auto picture = std::make_shared<engine::Texture2D>(2, 2);
        // Finished entries stay in the list, so later indices do not shift and a cancelled load
        // can still be answered late. An index out of range throws from at().
        requests.at(index).finish(picture);
        return picture;
    }

    std::vector<UiUtilityTestAccess::Request> requests;
};

// Fills the widgets first and blanks them afterwards, so that each empty value is a change and not
// just the starting state.
TEST_F(WeaponDrawerTest, TheEmptyWeaponBlanksTheDrawerButKeepsTheFavouriteButton)
{
    WeaponInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    // Of 150 experience, 100 completes level 1 and 50 of the next 200 remain, hence level 2 and
    // "50/200". One level gained gives power 40 + 5 = 45 and defence 12 + 2 = 14. Status 2 makes
    // it a favourite.
    drawer->Initialize(WeaponData(Sword, 150, 2));
    ASSERT_EQ(requests.size(), 1u);
    Answer(0);
    EXPECT_EQ(Text(drawer->NameLabel()), "Weapon101");
    EXPECT_EQ(Text(drawer->DescriptionLabel()), "A plain blade.");
    EXPECT_EQ(Text(drawer->LevelLabel()), "Lv. 2/3");
    EXPECT_EQ(drawer->LevelLabel()->Color(), AbstractRoot::DefaultTextColor);
    EXPECT_EQ(Text(drawer->ExpLabel()), "50/200");
    EXPECT_FLOAT_EQ(drawer->ExpGauge()->NowValue(), 50.0f);
    EXPECT_EQ(Text(drawer->PowerLabel()), "Power: 45");
    EXPECT_EQ(Text(drawer->DefenseLabel()), "Defence: 14");
    EXPECT_TRUE(drawer->favoriteMark()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(drawer->EnableFavoriteMark());
    ASSERT_EQ(drawer->ExistOnlyObjects().size(), 1u);
    EXPECT_TRUE(drawer->ExistOnlyObjects().front()->ActiveSelf());
    EXPECT_TRUE(drawer->Icon()->Enabled());

    drawer->Initialize(WeaponData::None());
    EXPECT_EQ(Text(drawer->NameLabel()), SystemTextExt::GetText(SystemText::EquipNone).value_or("?"));
    for (engine::UILabel* label : {drawer->DescriptionLabel(), drawer->LevelLabel(), drawer->RarityLabel(),
                                   drawer->ExpLabel(), drawer->PowerLabel(), drawer->DefenseLabel()}) {
        EXPECT_EQ(Text(label), "") << label->GetGameObject().Name();
    }
    EXPECT_FALSE(drawer->ExistOnlyObjects().front()->ActiveSelf());
    EXPECT_FALSE(drawer->ExpGauge()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(drawer->Icon()->Enabled());
    EXPECT_EQ(drawer->Icon()->MainTexture(), nullptr);
    EXPECT_FALSE(drawer->favoriteMark()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(drawer->EnableFavoriteMark());
    EXPECT_TRUE(drawer->favoriteButton()->GetGameObject().ActiveSelf()) << "the empty weapon is no default weapon";
}

TEST_F(WeaponDrawerTest, AtTheTopLevelTheLevelTurnsRedAndTheGaugeHides)
{
    WeaponInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    // 300 experience is 100 + 200, exactly what level 3 needs, so the weapon is at the top. Two
    // levels gained give power 40 + 2 * 5 = 50.
    drawer->Initialize(WeaponData(Sword, 300, 0));
    EXPECT_EQ(Text(drawer->LevelLabel()), "Lv. 3/3");
    EXPECT_EQ(drawer->LevelLabel()->Color(), AbstractRoot::WarningTextColor);
    EXPECT_FALSE(drawer->ExpGauge()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(drawer->ExpLabel()), "");
    EXPECT_EQ(Text(drawer->PowerLabel()), "Power: 50");

    // Going back to a low level on the same drawer proves that the colour and the gauge are
    // restored and do not stay as the top level left them.
    drawer->Initialize(WeaponData(Sword, 0, 0));
    EXPECT_EQ(drawer->LevelLabel()->Color(), AbstractRoot::DefaultTextColor);
    EXPECT_TRUE(drawer->ExpGauge()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(drawer->ExpLabel()), "0/100");
}

TEST_F(WeaponDrawerTest, RarityIsShownAsStars)
{
    WeaponInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    drawer->Initialize(WeaponData(Sword, 0, 0));
    EXPECT_EQ(Text(drawer->RarityLabel()), Star + Star + Star);
    // Rarity 0 after rarity 3 also shows that the stars are built afresh and not added to the old
    // ones.
    drawer->Initialize(WeaponData(Club, 0, 0));
    EXPECT_EQ(Text(drawer->RarityLabel()), "");
}

TEST_F(WeaponDrawerTest, AnEqualIconNameIsNeitherReloadedNorBlanked)
{
    WeaponInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    drawer->Initialize(WeaponData(Sword, 0, 0));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "w_sword");
    EXPECT_EQ(requests[0].type, AssetBundleManager::FileType::WeaponTexture);
    const auto picture = Answer(0);
    EXPECT_EQ(drawer->weaponIcon(), nullptr) << "the arrived load is forgotten";

    // Saber is another weapon with the same icon name, and Sword follows with a different level.
    // Neither changes the name, so the count stays at one request and the picture stays in place.
    drawer->Initialize(WeaponData(Saber, 0, 0));
    drawer->Initialize(WeaponData(Sword, 100, 0));
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(drawer->Icon()->MainTexture(), picture);
    EXPECT_TRUE(drawer->Icon()->Enabled());

    // This weapon exists but has no icon name, so the icon is blanked as for the empty weapon,
    // without a request.
    drawer->Initialize(WeaponData(Plain, 0, 0));
    EXPECT_EQ(requests.size(), 1u) << "no icon to load";
    EXPECT_FALSE(drawer->Icon()->Enabled());
    EXPECT_EQ(drawer->Icon()->MainTexture(), nullptr);
}

TEST_F(WeaponDrawerTest, AnIconStillLoadingForAnEarlierWeaponNeverLands)
{
    WeaponInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    // The empty weapon while the sword's icon loads: the icon stays off when it arrives.
    drawer->Initialize(WeaponData(Sword, 0, 0));
    drawer->Initialize(WeaponData::None());
    Answer(0);
    EXPECT_FALSE(drawer->Icon()->Enabled());
    EXPECT_EQ(drawer->Icon()->MainTexture(), nullptr);

    // Another weapon: only its own icon is shown.
    drawer->Initialize(WeaponData(Sword, 0, 0));
    drawer->Initialize(WeaponData(Club, 0, 0));
    ASSERT_EQ(requests.size(), 3u);
    // The newer load is answered first and the older one after it. If the older were still live,
    // it would overwrite the club's picture here.
    const auto club = Answer(2);
    Answer(1);
    EXPECT_EQ(drawer->Icon()->MainTexture(), club);

    // A failed load leaves the icon as it is.
    drawer->Initialize(WeaponData(Sword, 0, 0));
    ASSERT_EQ(requests.size(), 4u);
    requests[3].finish(nullptr);
    // The icon was switched off when this load began, and a null asset does not switch it on
    // again.
    EXPECT_FALSE(drawer->Icon()->Enabled());
    EXPECT_EQ(drawer->weaponIcon(), nullptr);

    // A drawer that is gone ignores its late icon.
    drawer->Initialize(WeaponData(Club, 0, 0));
    ASSERT_EQ(requests.size(), 5u);
    engine::DestroyImmediate(&drawer->GetGameObject());
    // There is nothing left to check afterwards; the point is that the late answer runs without
    // touching the destroyed drawer.
    Answer(4);
}

TEST_F(WeaponDrawerTest, ADefaultWeaponHidesTheFavouriteButtonAndTheMarkFollowsTheFlag)
{
    WeaponInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    struct Case {
        bool defaultWeapon;
        uint8_t status;
        bool button;
        bool mark;
    };
    // The button follows the default mark and the favourite mark follows the status, each without
    // regard to the other. Status 2 and 3 show the mark and 0 does not; the last case has the mark
    // on while the button is hidden.
    for (const Case& c : {Case{false, 0, true, false}, Case{false, 2, true, true}, Case{true, 0, false, false},
                          Case{true, 3, false, true}}) {
        WeaponData weapon(Club, 0, c.status);
        weapon.SetDefaultMark(c.defaultWeapon);
        drawer->Initialize(weapon);
        EXPECT_EQ(drawer->favoriteButton()->GetGameObject().ActiveSelf(), c.button) << int(c.status) << c.defaultWeapon;
        EXPECT_EQ(drawer->favoriteMark()->GetGameObject().ActiveSelf(), c.mark) << int(c.status) << c.defaultWeapon;
    }
}

TEST_F(WeaponDrawerTest, TheEquipDrawerShowsThePlayersWeaponBeforeItsFirstFrame)
{
    // Two weapons are owned, and the second, with status 1, is the one expected as equipped.
    // Taking the first entry of the list would show Club and fail.
    User::SetWeapon(std::make_shared<std::vector<WeaponData>>(
        std::vector<WeaponData>{WeaponData(Club, 0, 0), WeaponData(Sword, 120, 1)}));
    auto* drawer = FullDrawer<EquipWeaponInfoDrawer>("EquipWeaponInfoDrawer");
    ASSERT_NE(drawer, nullptr);
    // Creating the drawer does not yet run Start, so it still holds the empty weapon; the single
    // frame below runs Start and through it Reflesh.
    EXPECT_FALSE(drawer->Data().IsExist());
    Frames(1);
    EXPECT_EQ(drawer->Data().WeaponId(), Sword);
    EXPECT_EQ(Text(drawer->NameLabel()), "Weapon101");
    // Of 120 experience, 100 completes level 1, leaving 20 of 200.
    EXPECT_EQ(Text(drawer->ExpLabel()), "20/200");
}

} // namespace
} // namespace kingdom::weapon_info_drawer_test
