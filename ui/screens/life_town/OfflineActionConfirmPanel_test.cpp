// Tests of a caravan offer's terms and confirmation: the materials and money in the warning colour where the player falls short, the end date within a year, and the decision open only for an offer that can start.
#include "ui/screens/life_town/OfflineActionConfirmPanel.h"

#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterLoginbonus.h"
#include "people/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "testing/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/OfflineActionInfoDrawer.h"
#include "world/WorldData.h"

namespace kingdom::offline_action_confirm_panel_test {
namespace {

// Opens the confirmation panel through the UI root with offers made from a login bonus row, then
// reads back its labels, colours and decision button. SetUp prepares a small kingdom, two material
// items and the player; each test then sets the money and items it needs before it calls Offer and
// Open. The callback given by Open records the id of the chosen offer in the fixture, which is how
// the last test tells a decision from a mere closing.
constexpr uint32_t Herb = 7901;
constexpr uint32_t Ore = 7902;
// The path of the opened panel's object; the tests add a button's name to it to tap that button.
constexpr const char* Panel = "UI Root/OfflineActionConfirmPanel(Clone)";

// The fixture holds the player whose money and items the tests change, and the ids of the offers
// decided on.
class OfflineActionConfirmPanelTest : public testing::UiFixture {
protected:
    // The kingdom must exist before its player is fetched. If the player is missing, the fatal
    // assertion keeps the test body from running, so the tests use the pointer without a check.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16144);
        Master::Initialize();
        testing::AddBagItemRow(Herb, {{"type", "Food"}, {"name", "Herb"}, {"picture", "herb"}});
        testing::AddBagItemRow(Ore, {{"type", "Food"}, {"name", "Ore"}, {"picture", "ore"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    // Master is initialized again while the base fixture is still up, since the base class is torn
    // down last.
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    // A caravan giving one herb, for that gold and materials, offered until the end date.
    static OfflineData::OfflineInfo Offer(int32_t gold, uint32_t mat1, int32_t count1, uint32_t mat2, int32_t count2,
                                          const std::string& end = "2099-01-01 00:00:00")
    {
        // The values are given as strings. The id 300 and the 150 minutes are fixed here, and the
        // tests below expect exactly these. A material id and count of 0 leave that slot empty.
        const std::optional<MasterLoginbonus> row = MasterLoginbonus::FromJson(
            {{"id", "300"}, {"day", "0"}, {"type", "Offline"}, {"kind", "Item"}, {"what", std::to_string(Herb)},
             {"count", "1"}, {"beg_date", "2024-01-01 00:00:00"}, {"end_date", end}, {"off_minutes", "150"},
             {"off_gold", std::to_string(gold)}, {"off_cond", "None"}, {"material_item_a_id", std::to_string(mat1)},
             {"material_item_a_count", std::to_string(count1)}, {"material_item_b_id", std::to_string(mat2)},
             {"material_item_b_count", std::to_string(count2)}, {"license", "None"}});
        // A fatal assertion cannot be used in a function that returns a value, so a row that fails
        // to parse is reported here and a default row is returned in its place.
        EXPECT_TRUE(row);
        return OfflineData::OfflineInfo(std::make_shared<const MasterLoginbonus>(row.value_or(MasterLoginbonus())));
    }
    // Returns null when no object was made or it has no such component, so each test asserts the
    // result before using it. The callback holds the fixture's pointer and appends, so a second
    // call would show as a second id.
    OfflineActionConfirmPanel* Open(const OfflineData::OfflineInfo& offer)
    {
        engine::GameObject* object = root->AddOfflineActionConfirmPanel(offer, [this](const OfflineData::OfflineInfo& chosen) {
            decided.push_back(chosen.ID());
        });
        return object ? object->GetComponent<OfflineActionConfirmPanel>() : nullptr;
    }
    // A missing label gives "<unbound>" and not an empty text, so a check for "" fails when the
    // label is not there at all.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    // A missing label counts as not warned.
    static bool Warned(engine::UILabel* label) { return label && label->Color() == AbstractRoot::WarningTextColor; }

    HumanData* player = nullptr;
    std::vector<uint32_t> decided;
};

TEST_F(OfflineActionConfirmPanelTest, ACaravanWithoutMaterialsShowsEmptySlotsAndItsTerms)
{
    // The money covers the price, so no shortage gets in the way, and both amounts are long enough
    // to show the thousands separators.
    player->SetMoney(2000000);
    OfflineActionConfirmPanel* panel = Open(Offer(1234567, 0, 0, 0, 0));
    ASSERT_NE(panel, nullptr);
    OfflineActionInfoDrawer* drawer = panel->InfoDrawer();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(Text(drawer->NameLabel()), "Herb");
    EXPECT_EQ(Text(drawer->Label("PriceLabel")), StringExt::FormatText(System(SystemText::MoneyFormat), {"1,234,567"}));
    EXPECT_EQ(Text(drawer->Label("MoneyLabel")), StringExt::FormatText(System(SystemText::HaveMoneyFormat), {"2,000,000"}));
    EXPECT_EQ(Text(drawer->Label("RequirTimeLabel")),
              StringExt::FormatText(System(SystemText::RequirTimeFormat), {OfflineData::MakeLeftTime(150)}));
    // Both slots must look the same when empty: an invisible icon without a texture, a dash for
    // the name and no needed count.
    for (const char* slot : {"Material1", "Material2"}) {
        const std::string s(slot);
        engine::UITexture* icon = drawer->Texture(s + "Icon");
        ASSERT_NE(icon, nullptr) << slot;
        EXPECT_EQ(icon->Alpha(), 0.0f) << slot;
        EXPECT_EQ(icon->MainTexture(), nullptr) << slot;
        EXPECT_EQ(Text(drawer->Label(s + "NameLabel")), "-") << slot;
        EXPECT_EQ(Text(drawer->Label(s + "NumLabel")), System(SystemText::MaterialEmpty)) << slot;
        EXPECT_EQ(Text(drawer->Label(s + "NeedCountLabel")), "") << slot;
        EXPECT_FALSE(Warned(drawer->Label(s + "NameLabel"))) << slot;
        EXPECT_FALSE(Warned(drawer->Label(s + "NumLabel"))) << slot;
    }
    EXPECT_EQ(Text(drawer->Label("LimitDateLabel")), "") << "an offer that ends more than a year away shows no date";
    EXPECT_EQ(Text(drawer->Label("WarningLabel")), "");
    // The warning object itself must be inactive, not only its text empty.
    engine::GameObject* warning = panel->GetGameObject().FindChild("Warning");
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->ActiveSelf());
    ASSERT_NE(panel->DecisionButton(), nullptr);
    EXPECT_TRUE(panel->DecisionButton()->IsEnabled());
}

TEST_F(OfflineActionConfirmPanelTest, AMaterialOneShortTurnsTheWarningColourAndExactlyEnoughDoesNot)
{
    // The money equals the price of 100, so only the materials can stop the caravan.
    player->SetMoney(100);
    player->AddItem(Herb, 2);
    player->AddItem(Ore, 3);
    struct Case {
        int32_t herbs;
        bool shortOfHerbs;
    };
    // The player holds two herbs: three needed is one short, so the labels warn and the button is
    // off; two needed is exactly enough. The ores stay at three of three in both cases.
    for (const Case c : {Case{3, true}, Case{2, false}}) {
        OfflineActionConfirmPanel* panel = Open(Offer(100, Herb, c.herbs, Ore, 3));
        ASSERT_NE(panel, nullptr);
        OfflineActionInfoDrawer* drawer = panel->InfoDrawer();
        ASSERT_NE(drawer, nullptr);
        EXPECT_EQ(Text(drawer->Label("Material1NameLabel")), "Herb") << c.herbs;
        EXPECT_EQ(Text(drawer->Label("Material1NumLabel")),
                  StringExt::FormatText(System(SystemText::MaterialNumFormat), {"2", std::to_string(c.herbs)}))
            << c.herbs;
        EXPECT_EQ(Text(drawer->Label("Material1NeedCountLabel")), std::to_string(c.herbs)) << c.herbs;
        // The name, the held number and the needed count of a slot change colour together.
        for (const char* field : {"Material1NameLabel", "Material1NumLabel", "Material1NeedCountLabel"}) {
            EXPECT_EQ(Warned(drawer->Label(field)), c.shortOfHerbs) << field << " " << c.herbs;
        }
        EXPECT_FALSE(Warned(drawer->Label("Material2NumLabel"))) << "three ores held for three needed";
        EXPECT_EQ(panel->DecisionButton()->IsEnabled(), !c.shortOfHerbs) << c.herbs;
        EXPECT_EQ(Text(drawer->Label("WarningLabel")), c.shortOfHerbs ? System(SystemText::WarningMaterialShortage) : "");
        // Closed here so that the next case opens a panel of its own.
        panel->Close();
    }
}

TEST_F(OfflineActionConfirmPanelTest, AnOfferEndingNextMonthShowsItsDate)
{
    // Counted from the game's own clock and not a fixed date, so the end stays within a year
    // whenever the test runs.
    const std::string end = GameSystem::Date2String(GameSystem::CorrectedNow().AddDays(30));
    OfflineActionConfirmPanel* panel = Open(Offer(0, 0, 0, 0, 0, end));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->InfoDrawer()->Label("LimitDateLabel")), UiUtility::GetQuestRealEndDateFormat(end));
    // Without this check the comparison above would also pass if both texts were empty.
    EXPECT_NE(Text(panel->InfoDrawer()->Label("LimitDateLabel")), "");
}

TEST_F(OfflineActionConfirmPanelTest, TheDecisionHandsTheOfferBackOnceAndOnlyWhenItCanStart)
{
    // 50 against a price of 100: the money alone closes the decision, as the offer needs no
    // materials.
    player->SetMoney(50);
    OfflineActionConfirmPanel* poor = Open(Offer(100, 0, 0, 0, 0));
    ASSERT_NE(poor, nullptr);
    EXPECT_FALSE(poor->DecisionButton()->IsEnabled());
    EXPECT_EQ(Text(poor->InfoDrawer()->Label("WarningLabel")), System(SystemText::WarningMoneyShortage));
    EXPECT_TRUE(poor->GetGameObject().FindChild("Warning")->ActiveSelf());
    // The tap must fail on the disabled button, and the callback must not have run.
    EXPECT_FALSE(testing::UiHelper::Tap(std::string(Panel) + "/DecisionButton"));
    EXPECT_TRUE(decided.empty());
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(Panel) + "/CloseButton"));
    // Two frames pass before the search, so that the closed panel is gone by then.
    Frames(2);
    EXPECT_EQ(root->FindPanel<OfflineActionConfirmPanel>(), nullptr);
    EXPECT_TRUE(decided.empty()) << "closing is no decision";

    // Exactly the price is enough to open the decision.
    player->SetMoney(100);
    OfflineActionConfirmPanel* panel = Open(Offer(100, 0, 0, 0, 0));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(Panel) + "/DecisionButton"));
    Frames(2);
    // Comparing the whole list checks the id and that the callback ran just once, since the list
    // was still empty after the first panel.
    EXPECT_EQ(decided, std::vector<uint32_t>{300});
    EXPECT_EQ(root->FindPanel<OfflineActionConfirmPanel>(), nullptr);
}

} // namespace
} // namespace kingdom::offline_action_confirm_panel_test
