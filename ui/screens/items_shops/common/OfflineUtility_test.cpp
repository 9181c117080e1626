// Tests of the caravan texts: empty and short materials with their colours, grouped prices, required times and the end date shown within a year.
#include "ui/screens/items_shops/common/OfflineUtility.h"

#include <array>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "server/features/PremiumData.h"
#include "testing/GameFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::offline_utility_test {
namespace {

// Checks what the offer widgets show against a clock fixed at noon on 2030-06-01 and a small
// kingdom with two material items. A test takes the base row, overrides the columns it cares
// about, turns it into an OfflineInfo and passes that to the shared utility. Expected texts are
// mostly built from the same system texts the utility uses, so the tests do not repeat their
// wording. Clock, master rows and utility instance are shared between tests, which is why TearDown
// resets them.
constexpr uint32_t Ore = 9101;
constexpr uint32_t Herb = 9102;

// The base row has both material ids at 0, so both slots are empty, and it ends in 2099, far
// beyond a year from the fixed clock. Tests that need materials, another price or a near end
// override just those columns.
engine::JsonValue CaravanRow(uint32_t id)
{
    return {{"id", std::to_string(id)},
            {"day", "0"},
            {"type", "Offline"},
            {"kind", "Item"},
            {"what", std::to_string(Herb)},
            {"count", "1"},
            {"beg_date", "2030-01-01 00:00:00"},
            {"end_date", "2099-01-01 00:00:00"},
            {"off_minutes", "90"},
            {"off_gold", "100"},
            {"off_cond", "None"},
            {"material_item_a_id", "0"},
            {"material_item_a_count", "0"},
            {"material_item_b_id", "0"},
            {"material_item_b_count", "0"},
            {"license", "None"}};
}

std::string Text(SystemText id) { return SystemTextExt::Text(id); }
std::string Format(SystemText id, std::initializer_list<std::optional<std::string>> args)
{
    return StringExt::FormatText(Text(id), args);
}

// Gives a test a booted game, a player, an owner component, three labels and one texture.
class OfflineUtilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion leaves SetUp at once, so the steps below can rely on a booted game.
        ASSERT_TRUE(game.Booted());
        Master::Initialize();
        // Without a fixed time the end date test would depend on the day it runs.
        engine::DeviceClock::SetFixed(now.Ticks());
        testing::MakeSmallKingdom(18140);
        testing::AddBagItemRow(Ore, {{"type", "Material"}, {"name", "Ore"}, {"price", "10"}});
        testing::AddBagItemRow(Herb, {{"type", "Material"}, {"name", "Herb"}, {"price", "10"}});
        // The tests dereference the player without a check of their own, so a missing one has to
        // stop them here.
        ASSERT_TRUE(WorldData::PlayerData());
        object = engine::GameObject::Create("Cell");
        // Serves only as the component that owns the icon load; its text is not looked at.
        owner = object->AddComponent<engine::UILabel>();
        for (engine::UILabel*& label : labels) {
            label = engine::GameObject::Create("Label")->AddComponent<engine::UILabel>();
        }
        texture = engine::GameObject::Create("Icon")->AddComponent<engine::UITexture>();
    }
    void TearDown() override
    {
        // Drops the shared utility, so the next test builds its own on the first Offline() call.
        UiUtility::SetOffline(nullptr);
        Master::Initialize();
        // The fixed time is global and would otherwise carry over into later tests.
        engine::DeviceClock::UseSystem();
    }
    static OfflineData::OfflineInfo Info(engine::JsonValue row)
    {
        return OfflineData::OfflineInfo(std::make_shared<const MasterLoginbonus>(testing::ReadRow<MasterLoginbonus>(row)));
    }

    testing::GameFixture game;
    const DateTime now = DateTime(2030, 6, 1, 12, 0, 0);
    engine::GameObject* object = nullptr;
    engine::UILabel* owner = nullptr;
    std::array<engine::UILabel*, 3> labels{};
    engine::UITexture* texture = nullptr;
};

TEST_F(OfflineUtilityTest, ACaravanWithoutMaterialsHidesBothSlots)
{
    const OfflineData::OfflineInfo info = Info(CaravanRow(1));
    OfflineUtility& offline = UiUtility::Offline();
    // Both slots run through the same checks, since they share helpers but pick their values by
    // separate methods.
    for (int slot = 1; slot <= 2; ++slot) {
        SCOPED_TRACE(slot);
        // Made opaque for each slot, so the alpha of 0 checked below must come from the call just
        // made.
        texture->SetAlpha(1.0f);
        const auto handle = slot == 1 ? offline.Material1Icon(owner, texture, info) : offline.Material2Icon(owner, texture, info);
        ASSERT_NE(handle, nullptr);
        EXPECT_FALSE(handle->Cancel);
        EXPECT_EQ(texture->Color().a, 0.0f);
        EXPECT_EQ(texture->MainTexture(), nullptr);
        for (engine::UILabel* label : labels) {
            // The old text and the white colour make a label that was not written stand out.
            label->SetText("old");
            label->SetColor(engine::Color::White());
        }
        if (slot == 1) {
            offline.Material1NameLabel(labels[0], info);
            offline.Material1NumLabel(labels[1], info);
            offline.Material1NeedCountLabel(labels[2], info);
        } else {
            offline.Material2NameLabel(labels[0], info);
            offline.Material2NumLabel(labels[1], info);
            offline.Material2NeedCountLabel(labels[2], info);
        }
        EXPECT_EQ(labels[0]->Text(), "-");
        EXPECT_EQ(labels[0]->Color(), AbstractRoot::DefaultTextColor);
        EXPECT_EQ(labels[1]->Text(), Text(SystemText::MaterialEmpty));
        EXPECT_EQ(labels[1]->Color(), AbstractRoot::DefaultTextColor);
        // No colour is checked here, because the count label of an empty slot keeps the one it
        // had.
        EXPECT_EQ(labels[2]->Text(), "");
    }
    EXPECT_NE(offline.Material1Icon(owner, nullptr, info), nullptr) << "a missing widget still answers a handle";
}

TEST_F(OfflineUtilityTest, AShortMaterialTurnsTheWarningColour)
{
    engine::JsonValue row = CaravanRow(2);
    row["material_item_a_id"] = std::to_string(Ore);
    row["material_item_a_count"] = "3";
    row["material_item_b_id"] = std::to_string(Herb);
    row["material_item_b_count"] = "2";
    HumanData& player = *WorldData::PlayerData();
    struct Case {
        int32_t held;
        bool enough;
    };
    // Three are needed, so the two cases sit on either side of the limit: 2 is short and exactly 3
    // is enough.
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.held);
        // AddItem takes a difference. The second pass starts with 2 held and adds 1 to reach 3.
        player.AddItem(Ore, c.held - player.CountItem(Ore));
        // Built after the bag has changed, so it cannot carry over an answer from the previous
        // count.
        const OfflineData::OfflineInfo info = Info(row);
        const engine::Color& colour = c.enough ? AbstractRoot::DefaultTextColor : AbstractRoot::WarningTextColor;
        OfflineUtility& offline = UiUtility::Offline();
        offline.Material1NameLabel(labels[0], info);
        offline.Material1NumLabel(labels[1], info);
        offline.Material1NeedCountLabel(labels[2], info);
        EXPECT_EQ(labels[0]->Text(), "Ore");
        EXPECT_EQ(labels[1]->Text(), Format(SystemText::MaterialNumFormat, {std::to_string(c.held), "3"}));
        EXPECT_EQ(labels[2]->Text(), "3");
        for (engine::UILabel* label : labels) {
            EXPECT_EQ(label->Color(), colour);
        }
    }
}

TEST_F(OfflineUtilityTest, PricesAreGroupedAndTimesHalvedForPremiumMembers)
{
    engine::JsonValue row = CaravanRow(3);
    row["off_gold"] = "1234567";
    UiUtility::Offline().PriceLabel(labels[0], Info(row));
    EXPECT_EQ(labels[0]->Text(), Format(SystemText::MoneyFormat, {"1,234,567"}));

    // These build the expected time from its parts, so 150 minutes becomes the text for 2 hours
    // followed by the one for 30 minutes.
    const auto hours = [](int h) { return Format(SystemText::LeftHourFormat, {std::to_string(h)}); };
    const auto minutes = [](int m) { return Format(SystemText::LeftMinuteFormat, {std::to_string(m)}); };
    struct Case {
        const char* minutes;
        bool premium;
        std::string time;
    };
    // A full hour has no minute part. For premium members 150 minutes become 75, shown as 1 hour
    // 15, and 1 minute stays 1 instead of dropping to 0. The premium cases must come last, because
    // nothing in the loop ends the membership again.
    const Case cases[] = {{"150", false, hours(2) + minutes(30)}, {"60", false, hours(1)}, {"45", false, minutes(45)},
                          {"150", true, hours(1) + minutes(15)}, {"1", true, minutes(1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minutes) + (c.premium ? " premium" : ""));
        if (c.premium) {
            // The membership runs to 2031, past the fixed clock, so it is active when the time is
            // read.
            ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2031-01-01 00:00:00"}}));
        }
        row["off_minutes"] = c.minutes;
        UiUtility::Offline().RequirTimeLabel(labels[1], Info(row));
        EXPECT_EQ(labels[1]->Text(), Format(SystemText::RequirTimeFormat, {c.time}));
    }
}

TEST_F(OfflineUtilityTest, TheEndDateShowsOnlyWithinAYear)
{
    engine::JsonValue row = CaravanRow(4);
    // Proves that an end too far away clears the label instead of leaving it untouched.
    labels[0]->SetText("old");
    UiUtility::Offline().LimitDateLabel(labels[0], Info(row));
    EXPECT_EQ(labels[0]->Text(), "");
    // One month after the fixed clock, so within the year.
    row["end_date"] = "2030-07-01 00:00:00";
    UiUtility::Offline().LimitDateLabel(labels[0], Info(row));
    EXPECT_EQ(labels[0]->Text(), UiUtility::GetQuestRealEndDateFormat("2030-07-01 00:00:00"));
    // Keeps the comparison above from passing with two empty texts.
    EXPECT_NE(labels[0]->Text(), "");
}

TEST_F(OfflineUtilityTest, TheMoneyLabelShowsThePlayersMoneyGrouped)
{
    // Adds the difference to the current amount, so the total is 1234567 whatever the kingdom
    // started with.
    WorldData::PlayerData()->AddMoney(1234567 - WorldData::PlayerData()->Money());
    UiUtility::Offline().MoneyLabel(labels[0], Info(CaravanRow(5)));
    EXPECT_EQ(labels[0]->Text(),
              Format(SystemText::HaveMoneyFormat, {"1,234,567"}));
}

} // namespace
} // namespace kingdom::offline_utility_test
