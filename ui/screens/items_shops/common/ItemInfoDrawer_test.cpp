// Tests of the item drawer and the item widgets: count formats settled at the first fill, the name with its count, the enchant line's colour, the costume part, the equipped mark, the icon and a dictionary entry.
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace kingdom::item_info_drawer_test {
namespace {

// Builds small widget trees under a test root, runs the drawer or the item utility on them and
// compares the texts, colours and active states that result. The fixture makes a small world, adds
// five item rows to the master data and fetches the player; a test then creates its drawer through
// Drawer() or calls UiUtility::Item() directly. The ids below get their meaning from the rows
// added in SetUp, so an expected text has to be changed together with its row. Several tests
// refill one drawer on purpose, and there the order of the fills matters, because the drawer keeps
// its format and colour from the first one.
constexpr uint32_t Vase = 7501;   // a plain item with a picture
constexpr uint32_t Stone = 7502;  // an enchant stone that stacks to 11
constexpr uint32_t Sphere = 7503; // an enchant sphere
constexpr uint32_t Gown = 7504;   // a costume without a costume row: nobody may wear it
constexpr uint32_t Bait = 7505;   // a fishing bait

nlohmann::ordered_json Label(const std::string& name, const std::string& text = "")
{
    // The braces decide the JSON shape: a list of pairs that start with a string becomes an
    // object, and the extra pair around the component makes "components" an array of one.
    return {{"name", name}, {"components", {{{"type", "UILabel"}, {"fields", {{"text", text}}}}}}};
}

// GoogleTest makes a new fixture object for each test, so the player pointer is fetched again
// every time, after the world has been built.
class ItemDrawerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18102);
        Master::Initialize();
        // The only one of the five rows with a picture, points and a description; the expected
        // "12", "+1.5" and "A blue vase." come from here.
        testing::AddBagItemRow(Vase, {{"type", "Interior"}, {"name", "Vase"}, {"picture", "vase"}, {"point", "12"},
                                      {"effect_value", "1.5"}, {"description", "A blue vase."}});
        for (auto [id, attribute, name] : {std::tuple{Stone, "Enchant", "Stone"}, std::tuple{Sphere, "Sphere", "Orb"}}) {
            std::optional<MasterItem> row = MasterItem::FromJson({{"item_id", std::to_string(id)}, {"attribute", attribute},
                                                                  {"type", "Materials"}, {"name", name},
                                                                  {"effect_value2", "1"}});
            // Checked before the dereference below. A fatal failure in SetUp also keeps the test
            // body from running.
            ASSERT_TRUE(row);
            Master::AddItemRecord(*row);
        }
        testing::AddBagItemRow(Gown, {{"type", "Costume"}, {"name", "Gown"}});
        testing::AddBagItemRow(Bait, {{"type", "FishingBait"}, {"name", "Worm"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        // The tests use the player without a check of their own, so a missing one has to stop them
        // here.
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    // A drawer under the root with the labels named, bound by the fields.
    template <class T = ItemInfoDrawer>
    T* Drawer(const std::string& type, nlohmann::ordered_json fields, nlohmann::ordered_json children)
    {
        // The widgets become children of the drawer's object because the field paths are resolved
        // from there.
        nlohmann::ordered_json description = {{"name", "Drawer"},
                                              {"components", {{{"type", type}, {"fields", std::move(fields)}}}},
                                              {"children", std::move(children)}};
        engine::GameObject* object = engine::SceneLoader::Create(description, &root->GetGameObject());
        // Null when the scene object could not be created; the tests assert on the result before
        // using it.
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The marker separates a label that was not found from one whose text is empty, which matters
    // where "" is the expected value.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }

    HumanData* player = nullptr;
};

TEST_F(ItemDrawerTest, TheCountFormatIsSettledAtTheFirstFillAndKept)
{
    struct Case {
        const char* what;
        std::string templateText;
        std::string numFormat;
        std::string shown;
    };
    // Each case gets a new drawer, since a drawer settles its format only once. The last case has
    // both a usable template text and a format name, and the name wins.
    for (const Case& c : {Case{"a template format", "x{0}", "", "x5"},
                          Case{"a template text without a place for the count", "Count", "", "5"},
                          Case{"a system text format", "x{0}", "AmountFormat", "5 pcs."}}) {
        ItemInfoDrawer* drawer = Drawer("ItemInfoDrawer", {{"NumLabel", "Num"}, {"NumFormat", c.numFormat}},
                                        {Label("Num", c.templateText)});
        ASSERT_NE(drawer, nullptr) << c.what;
        drawer->Initialize(Vase, 5);
        EXPECT_EQ(Text(drawer->NumLabel()), c.shown) << c.what;
        // A later change of the format name does not change a reused drawer.
        drawer->NumFormat = "MoneyFormat";
        // By now the label reads "x5" in the first case, without any "{0}". Deriving the format
        // again from the label would give a bare "5", so this fill proves that the stored one is
        // used.
        drawer->Initialize(Vase, 5);
        EXPECT_EQ(Text(drawer->NumLabel()), c.shown) << c.what << ": kept";
        drawer->Initialize(ItemData::None());
        EXPECT_EQ(Text(drawer->NumLabel()), "") << c.what << ": no item";
    }
}

TEST_F(ItemDrawerTest, AMissingItemEmptiesTheTextsAndHidesTheObjectsThatNeedOne)
{
    ItemInfoDrawer* drawer = Drawer(
        "ItemInfoDrawer",
        {{"NameLabel", "Name"}, {"DescriptionLabel", "Description"}, {"EffectValueLabel", "Effect"},
         {"EffectValueLabelFormat", "+{0}"}, {"PointLabel", "Point"}, {"ExistOnlyObjects", {"Frame", "Missing"}}},
        {Label("Name"), Label("Description"), Label("Effect"), Label("Point"), {{"name", "Frame"}}});
    ASSERT_NE(drawer, nullptr);
    // The existing item comes first, so that the empty texts checked later show real clearing and
    // not just labels that were never filled.
    drawer->Initialize(Vase, 1);
    EXPECT_EQ(Text(drawer->NameLabel()), "Vase");
    EXPECT_EQ(Text(drawer->DescriptionLabel()), "A blue vase.");
    EXPECT_EQ(Text(drawer->EffectValueLabel()), "+1.5");
    EXPECT_EQ(Text(drawer->PointLabel()), "12");
    // Fatal, because the lines below call front(), which needs at least one object.
    ASSERT_EQ(drawer->ExistOnlyObjects().size(), 1u) << "a path that names nothing is skipped";
    EXPECT_TRUE(drawer->ExistOnlyObjects().front()->ActiveSelf());

    // Two ways to be missing: the explicit none value, and an id for which the fixture adds no
    // row. Both have to give the same result.
    for (const ItemData& missing : {ItemData::None(), ItemData(9999, 1)}) {
        drawer->Initialize(missing);
        EXPECT_EQ(Text(drawer->NameLabel()), "");
        EXPECT_EQ(Text(drawer->DescriptionLabel()), "");
        // Unlike the other labels this one applies its format to an empty value, so the plus sign
        // of "+{0}" remains.
        EXPECT_EQ(Text(drawer->EffectValueLabel()), "+");
        EXPECT_EQ(Text(drawer->PointLabel()), "");
        EXPECT_FALSE(drawer->ExistOnlyObjects().front()->ActiveSelf());
    }
}

TEST_F(ItemDrawerTest, TheNameCarriesTheCountOnlyWithACountLabel)
{
    ItemInfoDrawer* both = Drawer("ItemInfoDrawer", {{"NameLabel", "Name"}, {"NumLabel", "Num"}, {"NameAndNumFlag", true}},
                                  {Label("Name"), Label("Num")});
    ItemInfoDrawer* nameOnly = Drawer("ItemInfoDrawer", {{"NameLabel", "Name"}, {"NameAndNumFlag", true}}, {Label("Name")});
    ASSERT_NE(both, nullptr);
    ASSERT_NE(nameOnly, nullptr);
    both->Initialize(Vase, 4);
    nameOnly->Initialize(Vase, 4);
    EXPECT_EQ(Text(both->NameLabel()), "Vase: 4");
    // The flag is looked at only inside the count label's branch of Initialize, so a drawer
    // without that label passes no count to the name.
    EXPECT_EQ(Text(nameOnly->NameLabel()), "Vase");
    both->Initialize(ItemData::None());
    EXPECT_EQ(Text(both->NameLabel()), "") << "no count for a missing item";
}

TEST_F(ItemDrawerTest, AReusedDrawerKeepsTheEnchantLabelsTemplateColour)
{
    nlohmann::ordered_json enchant = Label("Enchant");
    // Label() takes only a name and a text, so the colour is added to the description of its
    // single component before the scene is built.
    enchant["components"][0]["fields"]["color"] = {1.0, 0.0, 0.0, 1.0};
    ItemInfoDrawer* drawer = Drawer("ItemInfoDrawer", {{"EnchantNameLabel", "Enchant"}}, {enchant});
    ASSERT_NE(drawer, nullptr);
    ASSERT_EQ(drawer->EnchantNameLabel()->Color(), engine::Color(1, 0, 0, 1)) << "the template's colour";

    // The vase is no enchant item: the label gets back the red saved at the start of this fill,
    // with an empty text.
    drawer->Initialize(Vase, 1);
    EXPECT_EQ(drawer->EnchantNameLabel()->Color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Text(drawer->EnchantNameLabel()), "");
    // Three stones read as the first plus two more, and the saved red becomes the "ff0000" of the
    // mark-up.
    drawer->Initialize(Stone, 3);
    EXPECT_EQ(drawer->EnchantNameLabel()->Color(), engine::Color::White()) << "the colour moves into the mark-up";
    EXPECT_EQ(Text(drawer->EnchantNameLabel()), "[ff0000]Stone+2[-]");
    // The label itself is white at this point, so the red can come only from the colour saved at
    // the first fill.
    drawer->Initialize(Stone, 2);
    EXPECT_EQ(Text(drawer->EnchantNameLabel()), "[ff0000]Stone+1[-]") << "not the white the label now has";
}

TEST_F(ItemDrawerTest, TheEquippedMarkFollowsThePlayersEquipment)
{
    ItemInfoDrawer* drawer = Drawer("ItemInfoDrawer", {{"EquipmentMark", "Mark"}}, {{{"name", "Mark"}}});
    ASSERT_NE(drawer, nullptr);
    player->AddItem(Bait, 1);
    // Having the bait in the bag is not enough for the mark; it must also be the one in use.
    drawer->Initialize(Bait, 1);
    EXPECT_FALSE(drawer->EquipmentMark()->ActiveSelf());
    player->SetFishingBaitItem(Bait);
    // The mark is worked out during the fill, so a change of equipment shows only after another
    // one.
    drawer->Initialize(Bait, 1);
    EXPECT_TRUE(drawer->EquipmentMark()->ActiveSelf());
    player->SetFishingBaitItem(0);
    drawer->Initialize(ItemData::None());
    EXPECT_FALSE(drawer->EquipmentMark()->ActiveSelf()) << "an empty slot does not mark the missing item";
}

TEST_F(ItemDrawerTest, TheIconHidesUntilItsPictureArrivesAndALaterFillCancelsTheLoad)
{
    ItemInfoDrawer* drawer = Drawer(
        "ItemInfoDrawer", {{"Icon", "Icon"}},
        {{{"name", "Icon"}, {"components", {{{"type", "UITexture"}}}}}});
    ASSERT_NE(drawer, nullptr);
    engine::UITexture* icon = drawer->Icon();
    ASSERT_NE(icon, nullptr);
    drawer->Initialize(Vase, 1);
    EXPECT_EQ(icon->Alpha(), 0.0f) << "hidden while the picture loads";
    // The icon is hidden through its alpha, so the component itself stays enabled.
    EXPECT_TRUE(icon->Enabled());

    // Made visible by hand, as a finished load would do, so that a zero after the next fill proves
    // that this fill hid it.
    icon->SetAlpha(1.0f);
    drawer->Initialize(Stone, 1);
    EXPECT_EQ(icon->Alpha(), 0.0f) << "an item without a picture shows none";
    EXPECT_EQ(icon->MainTexture(), nullptr);
    EXPECT_EQ(UiUtility::Item().Icon(drawer, nullptr, ItemData(Vase, 1)), nullptr) << "no texture, no load";
}

TEST_F(ItemDrawerTest, ADictionaryEntryShowsOneOfTheItemAndItsDiscoverer)
{
    // Seven are owned, so the "1" expected below cannot have come from the bag.
    player->AddItem(Vase, 7);
    auto* drawer = Drawer<UserDictInfoDrawer>(
        "UserDictInfoDrawer", {{"NumLabel", "Num"}, {"DiscoveryNameLabel", "Finder"}, {"DiscoveryDateLabel", "Date"}},
        {Label("Num"), Label("Finder"), Label("Date")});
    ASSERT_NE(drawer, nullptr);
    const UserDict entry(Vase, *player);
    drawer->Initialize(entry);
    EXPECT_EQ(drawer->Item(), ItemData(Vase, 1));
    EXPECT_EQ(Text(drawer->NumLabel()), "1") << "whatever the player owns";
    ASSERT_TRUE(drawer->Dict());
    EXPECT_EQ(drawer->Dict()->ItemId(), Vase);
    const std::string finder = Text(drawer->GetGameObject().FindChild("Finder")->GetComponent<engine::UILabel>());
    // Only the name is searched for, since the words around it come from a system text. The "?"
    // matters for an entry without a name: an empty string is found in every text, and the check
    // would then pass for nothing.
    EXPECT_NE(finder.find(entry.Name().value_or("?")), std::string::npos) << finder;
    EXPECT_FALSE(Text(drawer->GetGameObject().FindChild("Date")->GetComponent<engine::UILabel>()).empty());
}

// ---- The item widgets ----

TEST_F(ItemDrawerTest, TheNameWithACountUsesTheLanguagesSeparator)
{
    engine::UILabel* label = engine::GameObject::Create("Name", &root->GetGameObject())->AddComponent<engine::UILabel>();
    ItemUtility& utility = UiUtility::Item();
    // The count comes from the third argument, not from the item, which is why 3 shows up even for
    // no item and for a stack of one.
    utility.NameLabel(label, ItemData::None(), 3u);
    EXPECT_EQ(label->Text(), ": 3") << "a missing item keeps the separator and the count";
    utility.NameLabel(label, ItemData(Vase, 1), 3u);
    EXPECT_EQ(label->Text(), "Vase: 3");
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    utility.NameLabel(label, ItemData::None(), 3u);
    // The literal is in two pieces because a hex escape swallows all hex digits that follow it;
    // joined, the 3 would become part of the escape.
    EXPECT_EQ(label->Text(), "\xE2\x80\xA6" "3");
    // Has no expectation: the test passes this line if a null label is simply ignored.
    utility.NameLabel(nullptr, ItemData(Vase, 1), 3u);
}

TEST_F(ItemDrawerTest, EnchantStonesShowTheirCountUpToTheLimitAndSpheresTheirColour)
{
    engine::UILabel* label = engine::GameObject::Create("Enchant", &root->GetGameObject())->AddComponent<engine::UILabel>();
    ItemUtility& utility = UiUtility::Item();
    const engine::Color blue(0, 0, 1, 1);
    const std::string warning = ItemUtility::GetTextColor(AbstractRoot::WarningTextColor);
    struct Case {
        uint32_t item;
        int32_t count;
        std::string shown;
    };
    // With a limit of 11, a single stone has no suffix, 3 give +2, 10 give +9 and 11 switch to the
    // Max text in the warning colour. The sphere ignores both its count of 5 and the blue passed
    // in.
    for (const Case& c : {Case{Stone, 1, "[0000ff]Stone"}, Case{Stone, 3, "[0000ff]Stone+2[-]"},
                          Case{Stone, 10, "[0000ff]Stone+9[-]"}, Case{Stone, 11, "[" + warning + "]Stone Max[-]"},
                          Case{Sphere, 5, "[" + ItemUtility::GetTextColor(AbstractRoot::EnchantSphereColor) + "]Orb"}}) {
        utility.EnchantNameLabel(label, ItemData(c.item, c.count), blue);
        EXPECT_EQ(label->Text(), c.shown) << c.item << " x" << c.count;
        EXPECT_EQ(label->Color(), engine::Color::White());
    }
    // 0.5 times 255 is 127.5, which rounds to 128, or 80 in hex.
    EXPECT_EQ(ItemUtility::GetTextColor(engine::Color(1.0f, 0.5f, 0.0f, 0.2f)), "ff8000") << "alpha left out";
    // 2.0 is cut to 1 and gives ff, -1.0 is raised to 0 and gives 00, and 0.2 times 255 is 51, or
    // 33 in hex.
    EXPECT_EQ(ItemUtility::GetTextColor(engine::Color(2.0f, -1.0f, 0.2f)), "ff0033") << "clamped";
}

TEST_F(ItemDrawerTest, TheCostumePartAndTheWearingWarningShowOnlyForCostumes)
{
    engine::GameObject* holder = engine::GameObject::Create("Holder", &root->GetGameObject());
    // The two labels sit on separate objects, because TypeLabel switches the whole object of its
    // label on or off.
    engine::UILabel* type = engine::GameObject::Create("Type", holder)->AddComponent<engine::UILabel>();
    engine::UILabel* warning = engine::GameObject::Create("Warning", holder)->AddComponent<engine::UILabel>();
    ItemUtility& utility = UiUtility::Item();
    utility.TypeLabel(type, ItemData(Gown, 1));
    EXPECT_TRUE(type->GetGameObject().ActiveSelf());
    // A missing system text would leave the label empty, and the "?" then makes the comparison
    // fail instead of matching two empty strings.
    EXPECT_EQ(type->Text(), SystemTextExt::GetText(SystemText::Costume).value_or("?"));
    utility.WarningLabel(warning, ItemData(Gown, 1));
    EXPECT_EQ(warning->Text(), SystemTextExt::GetText(SystemText::ItemCostumeWarning).value_or("?"))
        << "a costume nobody may wear";

    // The labels are reused from the gown, so this checks that the part is hidden again and the
    // warning cleared.
    utility.TypeLabel(type, ItemData(Vase, 1));
    EXPECT_FALSE(type->GetGameObject().ActiveSelf());
    utility.WarningLabel(warning, ItemData(Vase, 1));
    EXPECT_EQ(warning->Text(), "");
}

} // namespace
} // namespace kingdom::item_info_drawer_test
