// Tests of the skill widgets and the skill drawers: number formats, cost and level texts, sprites, the sums of a skill set, the empty skill, the icon loads and the level colour of a reused drawer.
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "server/user/User.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "testing/UiUtilityTestAccess.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/SkillUtility.h"

namespace kingdom::skill_info_drawer_test {
namespace {

// Skill ids of the fixture.
constexpr uint32_t Cut = 11;      // Attack 120, cost 2, ten levels of 10 experience, icon "i_cut"
constexpr uint32_t Slice = 12;    // another attack with the same icon
constexpr uint32_t Block = 13;    // Guard, cost 1, icon "i_block"
constexpr uint32_t Parry = 14;    // Counter 0.15
constexpr uint32_t Focus = 15;    // Percentage 0.5
constexpr uint32_t Mend = 16;     // Heal 1234.6
constexpr uint32_t Finale = 17;   // a special skill
constexpr uint32_t Jab = 18;      // Attack 1.9 rising 5 a level, cost 2
constexpr uint32_t Flat = 19;     // three levels on a curve without rows
constexpr uint32_t Step = 20;     // Dodge 1.0005

// SetUp gives this curve ten levels of 10 experience, so 24 experience means level 3 with 4 of 10
// gained, and 90 or more means level 10.
constexpr uint32_t TenLevels = 41;
// Gets no rows at all, so a skill on it has no experience need to measure against.
constexpr uint32_t NoCurve = 42;

// Expected once for each point of rarity, so Cut with rarity 3 shows three of them.
const std::string Star = "\xE2\x98\x85";

// Sets up a small kingdom with ten skills and collects icon loads in a list instead of letting
// them finish by themselves. A test decides when, and in which order, pictures arrive.
class SkillDrawerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        // The base goes first, since the widget helpers below attach their objects to its root.
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18160);
        // The experience and skill rows are added after this call, which sets up the master tables
        // they go into.
        Master::Initialize();
        for (int level = 1; level <= 10; ++level) {
            Master::AddExpRecord(*MasterExp::FromJson({{"id", std::to_string(TenLevels)}, {"level", std::to_string(level)},
                                                       {"next_exp", "10"}}));
        }
        Skill(Cut, {{"type", "Attack"}, {"effect_value", "120"}, {"cost", "2"}, {"icon", "i_cut"}, {"rarity", "3"},
                    {"range", "MiddleAll"}, {"weapon_attribute", "Slash"}});
        // Shares the normal icon name with Cut but has an event icon of its own, so the same pair
        // of skills can test both a skipped and a needed reload.
        Skill(Slice, {{"type", "Attack"}, {"effect_value", "80"}, {"icon", "i_cut"}, {"event_icon", "i_cut_event"}});
        Skill(Block, {{"type", "Guard"}, {"effect_value", "30"}, {"cost", "1"}, {"icon", "i_block"}});
        Skill(Parry, {{"type", "Counter"}, {"effect_value", "0.15"}});
        Skill(Focus, {{"type", "Percentage"}, {"effect_value", "0.5"}});
        Skill(Mend, {{"type", "Heal"}, {"effect_value", "1234.6"}});
        Skill(Finale, {{"type", "Attack"}, {"effect_value", "500"}, {"sp_flag", "1"}, {"cost", "9"}});
        // The fractional base and the rise make the base value and the level's value easy to tell
        // apart: 1.9 at level 1, 11.9 at level 3.
        Skill(Jab, {{"type", "Attack"}, {"effect_value", "1.9"}, {"rise_effect_value", "5"}, {"cost", "2"}});
        // Replaces the default maximum of ten levels and the default curve.
        Skill(Flat, {{"type", "Attack"}, {"level_max", "3"}, {"exp_id", std::to_string(NoCurve)}});
        Skill(Step, {{"type", "Dodge"}, {"effect_value", "1.0005"}});
        // Texts cached by an earlier test, perhaps in another language, must not reach the labels
        // here.
        SystemTextExt::ClearCache();
        // From here on an icon load becomes an entry in requests, and nothing arrives until a test
        // answers it.
        UiUtilityTestAccess::Capture(requests);
    }
    void TearDown() override
    {
        // Undone in roughly the reverse order of SetUp: the capture ends first and the base
        // fixture goes last.
        UiUtilityTestAccess::Release();
        // Needed for the equip drawer test, which gives the user weapons and skills.
        User::ResetUserData();
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Adds a master row made of defaults and the given fields. A failed assertion leaves only this
    // helper, so the calling test goes on without that skill.
    static void Skill(uint32_t id, engine::JsonValue fields)
    {
        engine::JsonValue row = {{"id", std::to_string(id)}, {"name", "Skill" + std::to_string(id)},
                                 {"level_max", "10"}, {"exp_id", std::to_string(TenLevels)}};
        // The given fields win over the defaults, which is how Flat gets its own maximum level and
        // curve.
        for (auto& [key, value] : fields.items()) {
            row[key] = value;
        }
        std::optional<MasterSkill> parsed = MasterSkill::FromJson(row);
        ASSERT_TRUE(parsed) << row.dump();
        Master::AddSkillRecord(*parsed);
    }
    engine::UILabel* NewLabel(const std::string& name = "Label")
    {
        return engine::GameObject::Create(name, &root->GetGameObject())->AddComponent<engine::UILabel>();
    }
    engine::UISprite* NewSprite(const std::string& name = "Sprite")
    {
        return engine::GameObject::Create(name, &root->GetGameObject())->AddComponent<engine::UISprite>();
    }
    // Describes a child object with a single component, in the form the scene loader reads.
    static nlohmann::ordered_json Widget(const std::string& name, const std::string& type)
    {
        return {{"name", name}, {"components", {{{"type", type}}}}};
    }
    // A drawer with every widget bound.
    template <class T = SkillInfoDrawer>
    T* FullDrawer(const std::string& type = "SkillInfoDrawer", nlohmann::ordered_json extra = nlohmann::ordered_json::object())
    {
        // "Missing" names no child on purpose, to show that such a path is skipped.
        nlohmann::ordered_json fields = {
            {"Icon", "Icon"},           {"NameLabel", "Name"},         {"RarityLabel", "Rarity"},
            {"LevelLabel", "Level"},    {"ExpLabel", "Exp"},           {"ExpGauge", "Gauge"},
            {"PowerTextLabel", "Title"}, {"PowerValueLabel", "Power"}, {"CostLabel", "Cost"},
            {"ReachIcon", "Reach"},     {"RangeIcon", "Range"},        {"ExistOnlyObjects", {"Frame", "Missing"}}};
        // Adds fields such as "Slot" or the flags, or replaces one of the bindings above.
        for (auto& [key, value] : extra.items()) {
            fields[key] = value;
        }
        nlohmann::ordered_json children = {Widget("Icon", "UITexture"), Widget("Name", "UILabel"),
                                           Widget("Rarity", "UILabel"), Widget("Level", "UILabel"),
                                           Widget("Exp", "UILabel"),    Widget("Title", "UILabel"),
                                           Widget("Power", "UILabel"),  Widget("Cost", "UILabel"),
                                           Widget("Reach", "UISprite"), Widget("Range", "UISprite"),
                                           {{"name", "Frame"}}};
        // The gauge needs two components on one object: the slider that is drawn and the
        // SliderGauge that the drawer finds as an AbstractGauge.
        children.push_back({{"name", "Gauge"}, {"components", {{{"type", "UISlider"}}, {{"type", "SliderGauge"}}}}});
        nlohmann::ordered_json description = {{"name", "Drawer"},
                                              {"components", {{{"type", type}, {"fields", fields}}}},
                                              {"children", children}};
        engine::GameObject* object = engine::SceneLoader::Create(description, &root->GetGameObject());
        // Gives null when the object could not be built, so tests check the drawer before using
        // it.
        return object ? object->GetComponent<T>() : nullptr;
    }
    // A label that was not found reads differently from a blank one, so a broken binding cannot
    // pass as an empty text.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    // Answers the request at index with a fresh picture and returns it.
    std::shared_ptr<engine::Texture2D> Answer(size_t index)
    {
        // A new texture for each answer lets a test tell by pointer which request filled the icon.
        auto picture = std::make_shared<engine::Texture2D>(2, 2);
        // Uses at(), so answering a request that was not made throws instead of reading past the
        // end.
        requests.at(index).finish(picture);
        return picture;
    }

    // Kept in the order of the loads, so index 0 is the first icon asked for.
    std::vector<UiUtilityTestAccess::Request> requests;
};

// ---- The skill widgets ----

TEST_F(SkillDrawerTest, ThePowerFollowsTheFormatOfTheSkillType)
{
    struct Case {
        uint32_t skill;
        std::string shown;
    };
    // Small factors keep their decimals, rounded to three: 1.0005 reads "1.001". A heal is rounded
    // to a whole number and grouped, so 1234.6 reads "1,235".
    for (const Case& c : {Case{Parry, "0.15"}, Case{Focus, "0.5"}, Case{Step, "1.001"}, Case{Mend, "1,235"},
                          Case{Cut, "120"}, Case{Block, "30"}}) {
        EXPECT_EQ(SkillUtility::PowerValueText(SkillData(c.skill, SkillSlot::None, 0)), c.shown) << c.skill;
    }
    // The third argument is experience. 20 points make level 3, which adds two rises of 5 to 1.9,
    // and 11.9 is rounded to "12".
    EXPECT_EQ(SkillUtility::PowerValueText(SkillData(Jab, SkillSlot::None, 20)), "12") << "the level's value: 11.9";

    engine::UILabel* label = NewLabel();
    SkillUtility& utility = UiUtility::Skill();
    utility.PowerValueLabel(label, SkillData(Cut, SkillSlot::None, 0), true);
    EXPECT_EQ(label->Text(), SystemTextExt::GetText(SystemText::SkillEffectValueAttack).value_or("?") + " 120");
    // The empty skill clears the label even with the title asked for, so no title is left without
    // a value.
    utility.PowerValueLabel(label, SkillData::None(), true);
    EXPECT_EQ(label->Text(), "");
}

TEST_F(SkillDrawerTest, TheCostReadsAllForASpecialSkillAndTakesTheCpFormat)
{
    engine::UILabel* label = NewLabel();
    SkillUtility& utility = UiUtility::Skill();
    struct Case {
        uint32_t skill;
        bool cp;
        Languages language;
        std::string shown;
    };
    // Finale has a cost of 9 in its row, yet reads "ALL" because it is a special skill. The last
    // case has no skill, so not even the CP format is shown.
    for (const Case& c : {Case{Finale, false, Languages::English, "ALL"}, Case{Finale, true, Languages::English, "CP: ALL"},
                          Case{Block, false, Languages::English, "1"}, Case{Block, true, Languages::English, "CP: 1"},
                          Case{Block, true, Languages::Japanese, "CP\xE2\x80\xA6" "1"},
                          Case{0, true, Languages::English, ""}}) {
        // Set anew for each case, because the CP format differs between the two languages.
        LanguageSettings::SetCurrentLanguage(c.language);
        utility.CostLabel(label, SkillData(c.skill, SkillSlot::None, 0), c.cp);
        EXPECT_EQ(label->Text(), c.shown) << c.skill << (c.cp ? " with CP" : "");
    }
    // No result to check: the call only has to cope with a missing label.
    utility.CostLabel(nullptr, SkillData(Block, SkillSlot::None, 0), true);
}

TEST_F(SkillDrawerTest, TheLevelSitsInsideTheLvFormatAndTheTopLevelTurnsTheLabelRed)
{
    engine::UILabel* label = NewLabel();
    // Differs from the warning colour, so a wrongly painted label shows.
    const engine::Color blue(0, 0, 1, 1);
    label->SetColor(blue);
    SkillUtility& utility = UiUtility::Skill();
    // 20 experience fills two levels of 10, which gives level 3.
    const SkillData third(Cut, SkillSlot::None, 20);
    utility.LevelLabel(label, third, false, "{0}/{1}");
    EXPECT_EQ(label->Text(), "3/10");
    utility.LevelLabel(label, third, true, "{0}/{1}");
    EXPECT_EQ(label->Text(), "Lv.: 3/10");
    LanguageSettings::SetCurrentLanguage(Languages::Japanese);
    utility.LevelLabel(label, third, true, "{0}/{1}");
    EXPECT_EQ(label->Text(), "Lv. \xE2\x80\xA6" "3/10");
    EXPECT_EQ(label->Color(), blue) << "below the top the colour is left alone";

    // 90 experience fills nine levels and reaches level 10, the first amount at which the warning
    // colour is due.
    utility.LevelLabel(label, SkillData(Cut, SkillSlot::None, 90), false, "{0}/{1}");
    EXPECT_EQ(label->Text(), "10/10");
    EXPECT_EQ(label->Color(), AbstractRoot::WarningTextColor);
    // The "Lv." format must not be left standing around an empty value.
    utility.LevelLabel(label, SkillData::None(), true, "{0}/{1}");
    EXPECT_EQ(label->Text(), "");
}

TEST_F(SkillDrawerTest, EachRangeHasItsReachAndItsTargetSprite)
{
    struct Case {
        const char* range;
        const char* reach;
        const char* target;
    };
    engine::UISprite* reach = NewSprite("Reach");
    engine::UISprite* target = NewSprite("Target");
    SkillUtility& utility = UiUtility::Skill();
    // Counted up before use, so the extra skills take the ids from 31 on and do not meet those of
    // the fixture, which end at 20.
    uint32_t id = 30;
    for (const Case& c : {Case{"ShortSingle", "icon_skill_short", "icon_skill_single"},
                          Case{"MiddleSingle", "icon_skill_middle", "icon_skill_single"},
                          Case{"LongSingle", "icon_skill_long", "icon_skill_single"},
                          Case{"ShortAll", "icon_skill_short", "icon_skill_multi"},
                          Case{"MiddleAll", "icon_skill_middle", "icon_skill_multi"},
                          Case{"LongAll", "icon_skill_long", "icon_skill_multi"}}) {
        Skill(++id, {{"type", "Attack"}, {"range", c.range}});
        // Hidden before each case, so an active sprite proves that the call switched it on.
        reach->GetGameObject().SetActive(false);
        utility.ReachIcon(reach, SkillData(id, SkillSlot::None, 0));
        utility.RangeIcon(target, SkillData(id, SkillSlot::None, 0));
        EXPECT_EQ(reach->SpriteName(), c.reach) << c.range;
        EXPECT_EQ(target->SpriteName(), c.target) << c.range;
        EXPECT_TRUE(reach->GetGameObject().ActiveSelf()) << c.range;
    }
    // Both sprites were visible after the last case, so the empty skill is what hides them.
    utility.ReachIcon(reach, SkillData::None());
    utility.RangeIcon(target, SkillData::None());
    EXPECT_FALSE(reach->GetGameObject().ActiveSelf());
    EXPECT_FALSE(target->GetGameObject().ActiveSelf());
}

TEST_F(SkillDrawerTest, TheSlotFrameAndTheAttributeTitle)
{
    engine::UISprite* frame = NewSprite();
    SkillUtility& utility = UiUtility::Skill();
    struct Case {
        SkillSlot slot;
        bool flag;
        const char* sprite;
    };
    // The flag picks the "_e" sprite for both kinds of slot. Without it the special slot has an
    // "_off" sprite, while a normal slot uses the plain frame.
    for (const Case& c : {Case{SkillSlot::Skill_3, false, "skill_frame"}, Case{SkillSlot::Skill_1, true, "skill_frame_e"},
                          Case{SkillSlot::SpSkill, false, "skill_frame_sp_off"},
                          Case{SkillSlot::SpSkill, true, "skill_frame_sp_e"}}) {
        utility.SelectedSkillSlot(frame, c.slot, c.flag);
        EXPECT_EQ(frame->SpriteName(), c.sprite);
    }
    engine::UILabel* label = NewLabel();
    utility.AttributeLabel(label, WeaponAttribute::Blow);
    EXPECT_EQ(label->Text(), SystemTextExt::GetText(SystemText::WeaponBlow).value_or("?") +
                                 SystemTextExt::GetText(SystemText::EquippedSkill).value_or("?"));
    // The literal text backs up the check above, which would also pass if both system texts were
    // missing and read "?".
    EXPECT_EQ(label->Text(), "Blow skills");
}

TEST_F(SkillDrawerTest, AttackPointsAndTotalsTakeTheMasterRowsBaseValues)
{
    SkillUtility& utility = UiUtility::Skill();
    EXPECT_EQ(utility.AttackPoint(SkillData(Block, SkillSlot::None, 0)), 0) << "a guard does not attack";
    // 50 experience is level 6, worth 1.9 plus five rises of 5, or 26.9. The attack point still
    // uses the base value and cuts 1.9 down to 1.
    EXPECT_EQ(utility.AttackPoint(SkillData(Jab, SkillSlot::None, 50)), 1) << "the base 1.9, not the level's 26.9";
    EXPECT_EQ(utility.AttackPoint(SkillData::None()), 0);

    engine::UILabel* cost = NewLabel("Cost");
    engine::UILabel* power = NewLabel("Power");
    // Shows that an empty set writes "0" instead of leaving the labels alone.
    cost->SetText("x");
    power->SetText("x");
    utility.TotalCostAndTotalPower(cost, power, {});
    EXPECT_EQ(cost->Text(), "0");
    EXPECT_EQ(power->Text(), "0");
    // The cost is 2 for Jab plus 1 for Block. The power is 1 for Jab alone, as a guard adds none,
    // and the empty skill in between counts for nothing.
    utility.TotalCostAndTotalPower(cost, power, {SkillData(Jab, SkillSlot::Skill_1, 50), SkillData::None(),
                                                 SkillData(Block, SkillSlot::Skill_2, 0)});
    EXPECT_EQ(cost->Text(), "3");
    EXPECT_EQ(power->Text(), "1");
    // A missing cost label must not keep the power from being written.
    utility.TotalCostAndTotalPower(nullptr, power, {SkillData(Cut, SkillSlot::Skill_1, 0)});
    EXPECT_EQ(power->Text(), "120");
}

TEST_F(SkillDrawerTest, TheSliderShowsTheShareOfTheLevelAndHidesAtTheTop)
{
    auto* slider = engine::GameObject::Create("Slider", &root->GetGameObject())->AddComponent<engine::UISlider>();
    SkillUtility& utility = UiUtility::Skill();
    // 24 experience is 4 of 10 into level 3, so the slider stands at 0.4.
    utility.ExpGauge(slider, SkillData(Cut, SkillSlot::None, 24));
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
    EXPECT_TRUE(slider->GetGameObject().ActiveSelf());
    // Without curve rows there is no need to divide by, and the share has to come out as 0.
    utility.ExpGauge(slider, SkillData(Flat, SkillSlot::None, 5));
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "a level without a need";
    // 95 experience is past the 90 that reach the top level, so there is no next level to fill
    // towards.
    utility.ExpGauge(slider, SkillData(Cut, SkillSlot::None, 95));
    EXPECT_FALSE(slider->GetGameObject().ActiveSelf());
    // Shown again by hand, because the check before left it hidden and the empty skill could not
    // prove anything.
    slider->GetGameObject().SetActive(true);
    utility.ExpGauge(slider, SkillData::None());
    EXPECT_FALSE(slider->GetGameObject().ActiveSelf());
}

// ---- The drawer ----

TEST_F(SkillDrawerTest, TheEmptySkillBlanksTheDrawer)
{
    SkillInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    // Fills the widgets first, so that the blanks checked later must come from the empty skill. 24
    // experience reads as level 3 with 4 of 10.
    drawer->Initialize(SkillData(Cut, SkillSlot::Skill_1, 24), false);
    ASSERT_EQ(requests.size(), 1u);
    // The picture has to arrive here, or the icon would have nothing to lose further down.
    Answer(0);
    EXPECT_EQ(Text(drawer->NameLabel()), "Skill11");
    EXPECT_EQ(Text(drawer->RarityLabel()), Star + Star + Star);
    EXPECT_EQ(Text(drawer->PowerTextLabel()), SystemTextExt::GetText(SystemText::SkillEffectValueAttack).value_or("?"));
    EXPECT_EQ(Text(drawer->PowerValueLabel()), "120");
    EXPECT_EQ(Text(drawer->CostLabel()), "2");
    EXPECT_EQ(Text(drawer->LevelLabel()), "3/10");
    EXPECT_EQ(Text(drawer->ExpLabel()), "4/10");
    // The drawer's gauge holds the experience gained, 4, and not the share of 0.4 that the plain
    // slider shows.
    EXPECT_FLOAT_EQ(drawer->ExpGauge()->NowValue(), 4.0f);
    EXPECT_EQ(drawer->ReachIcon()->SpriteName(), "icon_skill_middle");
    ASSERT_EQ(drawer->ExistOnlyObjects().size(), 1u) << "a path naming nothing is skipped";
    EXPECT_TRUE(drawer->ExistOnlyObjects().front()->ActiveSelf());
    EXPECT_TRUE(drawer->Icon()->Enabled());
    EXPECT_NE(drawer->Icon()->MainTexture(), nullptr);

    drawer->Initialize(SkillData::None(), false);
    // The name is the one label that gets a text for the empty skill; the labels below it go
    // blank.
    EXPECT_EQ(Text(drawer->NameLabel()), SystemTextExt::GetText(SystemText::SkillEmpty).value_or("?"));
    for (engine::UILabel* label : {drawer->RarityLabel(), drawer->PowerTextLabel(), drawer->PowerValueLabel(),
                                   drawer->CostLabel(), drawer->LevelLabel(), drawer->ExpLabel()}) {
        EXPECT_EQ(Text(label), "") << label->GetGameObject().Name();
    }
    EXPECT_FALSE(drawer->ReachIcon()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(drawer->RangeIcon()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(drawer->ExpGauge()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(drawer->ExistOnlyObjects().front()->ActiveSelf());
    EXPECT_FALSE(drawer->Icon()->Enabled());
    // The old picture is let go as well as hidden, so it cannot come back with the next skill.
    EXPECT_EQ(drawer->Icon()->MainTexture(), nullptr);
    EXPECT_FALSE(drawer->Data().IsExist());
}

TEST_F(SkillDrawerTest, TheFlagsPutTheTitleBeforeThePowerAndTheLvAndCpFormatsAround)
{
    SkillInfoDrawer* drawer = FullDrawer(
        "SkillInfoDrawer", {{"AddPowerLabelFkag", true}, {"AddLevelLabelFlag", true}, {"AddCpLabelFlag", true}});
    ASSERT_NE(drawer, nullptr);
    // Gives the title label a text to lose, since the drawer must clear it when the title moves
    // into the power label.
    drawer->PowerTextLabel()->SetText("template");
    drawer->Initialize(SkillData(Cut, SkillSlot::Skill_1, 0), false);
    EXPECT_EQ(Text(drawer->PowerTextLabel()), "");
    EXPECT_EQ(Text(drawer->PowerValueLabel()),
              SystemTextExt::GetText(SystemText::SkillEffectValueAttack).value_or("?") + " 120");
    EXPECT_EQ(Text(drawer->LevelLabel()), "Lv.: 1/10");
    EXPECT_EQ(Text(drawer->CostLabel()), "CP: 2");
}

TEST_F(SkillDrawerTest, AnEqualIconNameIsNeitherReloadedNorBlanked)
{
    SkillInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    drawer->Initialize(SkillData(Cut, SkillSlot::Skill_1, 0), false);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "i_cut");
    EXPECT_EQ(requests[0].type, AssetBundleManager::FileType::SkillTexture);
    const auto picture = Answer(0);

    // First the same skill with more experience, then another skill with the same icon name:
    // neither may ask for a new picture.
    drawer->Initialize(SkillData(Cut, SkillSlot::Skill_1, 30), false);
    drawer->Initialize(SkillData(Slice, SkillSlot::Skill_2, 0), false);
    EXPECT_EQ(requests.size(), 1u) << "the same icon name";
    EXPECT_EQ(drawer->Icon()->MainTexture(), picture);
    EXPECT_TRUE(drawer->Icon()->Enabled());

    // The previous skill's name is taken with the same flag: Cut has no event icon of its own.
    drawer->Initialize(SkillData(Cut, SkillSlot::Skill_1, 0), false);
    // With the event flag Cut still answers "i_cut" while Slice answers "i_cut_event", so the
    // names differ and a second load starts.
    drawer->Initialize(SkillData(Slice, SkillSlot::Skill_2, 0), true);
    ASSERT_EQ(requests.size(), 2u) << "the event icon";
    EXPECT_EQ(requests[1].name, "i_cut_event");
    EXPECT_FALSE(drawer->Icon()->Enabled()) << "hidden until the other icon arrives";
}

TEST_F(SkillDrawerTest, ALateIconOfAnEarlierSkillIsDropped)
{
    SkillInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    drawer->Initialize(SkillData(Cut, SkillSlot::Skill_1, 0), false);
    drawer->Initialize(SkillData(Block, SkillSlot::Skill_2, 0), false);
    ASSERT_EQ(requests.size(), 2u);
    // The newer request is answered first and the older one after it, the order in which a late
    // picture could overwrite the right one.
    const auto block = Answer(1);
    Answer(0);
    EXPECT_EQ(drawer->Icon()->MainTexture(), block) << "the newer icon stays";

    // An icon still loading when the skill is taken away does not fill the empty drawer.
    drawer->Initialize(SkillData(Cut, SkillSlot::Skill_1, 0), false);
    ASSERT_EQ(requests.size(), 3u);
    // Taking the skill away has to cancel the load that is still open, so the answer below finds
    // nobody to fill.
    drawer->Initialize(SkillData::None(), false);
    Answer(2);
    EXPECT_FALSE(drawer->Icon()->Enabled());
    EXPECT_EQ(drawer->Icon()->MainTexture(), nullptr);

    // Nor does it reach a drawer that is gone.
    drawer->Initialize(SkillData(Block, SkillSlot::Skill_1, 0), false);
    ASSERT_EQ(requests.size(), 4u);
    // Destroying the object runs OnDestroy, which cancels the open load before it is answered.
    engine::DestroyImmediate(&drawer->GetGameObject());
    Answer(3);
}

TEST_F(SkillDrawerTest, AReusedDrawerGivesTheLevelLabelItsColourBackBelowTheTop)
{
    SkillInfoDrawer* drawer = FullDrawer();
    ASSERT_NE(drawer, nullptr);
    const engine::Color ink(0.2f, 0.3f, 0.4f, 1.0f);
    // Set before the first Initialize, because the drawer saves the label's colour when it first
    // shows an existing skill.
    drawer->LevelLabel()->SetColor(ink);
    // Starts at the top level on purpose: the template's colour must be saved before the warning
    // colour covers it.
    drawer->Initialize(SkillData(Cut, SkillSlot::Skill_1, 95), false);
    EXPECT_EQ(Text(drawer->LevelLabel()), "10/10");
    EXPECT_EQ(drawer->LevelLabel()->Color(), AbstractRoot::WarningTextColor);
    EXPECT_EQ(Text(drawer->ExpLabel()), "");
    EXPECT_FALSE(drawer->ExpGauge()->GetGameObject().ActiveSelf());

    // 15 experience is level 2 with 5 of 10, so the colour comes back and the hidden gauge appears
    // again.
    drawer->Initialize(SkillData(Block, SkillSlot::Skill_2, 15), false);
    EXPECT_EQ(Text(drawer->LevelLabel()), "2/10");
    EXPECT_EQ(drawer->LevelLabel()->Color(), ink) << "the template's colour, not the warning colour";
    EXPECT_EQ(Text(drawer->ExpLabel()), "5/10");
    EXPECT_TRUE(drawer->ExpGauge()->GetGameObject().ActiveSelf());

    // Enters through the smaller refresh, which has to handle the top level and store the skill
    // just as Initialize does.
    drawer->InitializeLevelAndExp(SkillData(Block, SkillSlot::Skill_2, 90));
    EXPECT_EQ(drawer->LevelLabel()->Color(), AbstractRoot::WarningTextColor);
    EXPECT_EQ(drawer->Data().Exp(), 90);
    EXPECT_EQ(Text(drawer->PowerValueLabel()), "30") << "only the level and the experience change";
}

TEST_F(SkillDrawerTest, TheEquipDrawerShowsThePlayersSkillOfItsSlotAtItsFirstFrame)
{
    std::optional<MasterWeapon> sword = MasterWeapon::FromJson({{"id", "101"}, {"name", "Sword"}, {"stance", "OneHand"},
                                                                {"attribute", "Slash"}, {"level_max", "3"}});
    ASSERT_TRUE(sword);
    Master::AddWeaponRecord(*sword);
    User::SetWeapon(std::make_shared<std::vector<WeaponData>>(std::vector<WeaponData>{WeaponData(101, 0, 1)}));
    // Both skills sit in the same slot and Block comes first, so choosing by slot alone could give
    // the wrong one. Only Cut carries the sword's attribute, Slash.
    User::SetSkill(std::make_shared<std::vector<SkillData>>(
        std::vector<SkillData>{SkillData(Block, SkillSlot::Skill_2, 0), SkillData(Cut, SkillSlot::Skill_2, 30)}));

    // The slot name arrives as a field and is parsed while the drawer is created, before its first
    // frame.
    auto* drawer = FullDrawer<EquipSkillInfoDrawer>("EquipSkillInfoDrawer", {{"Slot", "Skill_2"}});
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->Slot, SkillSlot::Skill_2);
    // One frame runs Start, which calls Reflesh; the test makes no call of its own to fill the
    // drawer.
    Frames(1);
    EXPECT_EQ(drawer->Data().SkillId(), Cut) << "the slot's skill of the sword's attribute";
    EXPECT_EQ(drawer->Data().Exp(), 30);
    EXPECT_EQ(Text(drawer->NameLabel()), "Skill11");
}

} // namespace
} // namespace kingdom::skill_info_drawer_test
