// Tests of the incubator: a slot's time left and progress on a set clock, the premium gate of an empty slot, choosing and confirming a seed, and harvesting into the bag or keeping the seed when the bag is full.
#include "ui/screens/life_town/farm/IncubatorPanel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/DateTime.h"
#include "core/util/StringExt.h"
#include "economy/IncubatorData.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/dialogs/CommonPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::incubator_panel_test {
namespace {

using Status = IncubatorPanel::IncubatorStatus;

// The two planted seeds differ so that one covers minutes and hours within a day and the other a
// wait longer than a day.
constexpr uint32_t QuickSeed = 7701; // 90 minutes
constexpr uint32_t SlowSeed = 7702;  // 30 hours
constexpr uint32_t Tomato = 7711;    // what both seeds give, two at a time
constexpr uint32_t FlowerSeed = 7703; // a seed the incubator refuses

// All times fall on 1 March 2026, so a test can tell the time left by subtracting one clock
// reading from another.
int64_t At(int hour, int minute, int second) { return DateTime(2026, 3, 1, hour, minute, second).Ticks(); }

// Each test starts from the same small kingdom, with the clock fixed at 10:00:00 and four empty
// slots. Tests plant either straight into the shared incubators record or through the panel, move
// the clock, let frames run and then read the bound labels and buttons.
class IncubatorPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16122);
        Master::Initialize();
        // The premium state is cached outside the fixture, so it is cleared before and after each
        // test; otherwise the membership set by Premium() could leak into the test that expects
        // the offer.
        PremiumData::CleanCache();
        // Seeds planted before the clock moves therefore have known ends: the quick one at
        // 11:30:00 the same day, the slow one at 16:00:00 the next day.
        engine::DeviceClock::SetFixed(At(10, 0, 0));
        // In a seed row effect_value names the crop and effect_value2 the growing time in minutes,
        // so 1800 for the slow seed makes 30 hours. The crop ids 21 and 22 must match the crops
        // added below.
        testing::AddBagItemRow(QuickSeed, {{"type", "Seed"}, {"name", "Quick seed"}, {"effect_value", "21"}, {"effect_value2", "90"}});
        testing::AddBagItemRow(SlowSeed, {{"type", "Seed"}, {"name", "Slow seed"}, {"effect_value", "21"}, {"effect_value2", "1800"}});
        // This seed differs from the others by its crop, 22, whose garden type is Garden instead
        // of Vegetable; that is what keeps it out of the seed list.
        testing::AddBagItemRow(FlowerSeed, {{"type", "Seed"}, {"name", "Rose seed"}, {"effect_value", "22"}, {"effect_value2", "60"}});
        testing::AddBagItemRow(Tomato, {{"type", "Food"}, {"name", "Tomato"}});
        // Lottery 41 has a single row, so a harvest has one possible outcome, two tomatoes, and
        // the tests can check exact counts.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::ItemLottery, {{"id", "1"}, {"lottery_id", "41"}, {"wait", "1"},
                                                                      {"item_id", std::to_string(Tomato)}, {"num", "2"}}));
        for (uint32_t stage = 1; stage <= 5; ++stage) {
            AddCrop(21, stage, "Vegetable");
            AddCrop(22, stage, "Garden");
        }
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        incubators = std::make_shared<IncubatorData>();
        // The fixture and the world share this one object, so what a test plants shows in the
        // panel, and what the panel plants or harvests can be read back here.
        WorldData::SetIncubatorDatas(incubators);
    }
    void TearDown() override
    {
        // The fixed clock is global state; left in place it would freeze time for whatever test
        // runs next.
        engine::DeviceClock::UseSystem();
        PremiumData::CleanCache();
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Adds one stage of a crop. Stages 1 to 4 point to the next one, and stage 5 ends the chain
    // with 0 and is the only one to name lottery 41, so only a fully grown crop yields anything.
    static void AddCrop(uint32_t crop, uint32_t stage, const char* kind)
    {
        Master::AddCropRecord(testing::ReadRow<MasterCrop>(
            {{"crop_id", std::to_string(crop)}, {"stage_id", std::to_string(stage)}, {"name", "crop"},
             {"garden_type", kind}, {"next_stage_id", std::to_string(stage < 5 ? stage + 1 : 0)},
             {"item_lottery_id", stage == 5 ? "41" : "0"}, {"fail_item_lottery_id", stage == 5 ? "41" : "0"},
             {"days", "3"}, {"care", "1"}, {"fatigue", "1"}, {"model_name", "crop" + std::to_string(stage)},
             {"date", "2024-01-01 00:00:00"}}));
    }
    // The end date lies far beyond the fixed clock, so membership cannot lapse during a test.
    static void Premium() { ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2999-01-01 00:00:00"}})); }
    // Runs one frame after adding the panel, so the slots have been updated once before a test
    // looks at them. Returns null when the panel could not be made, which callers assert on.
    IncubatorPanel* Open()
    {
        engine::GameObject* object = root->AddIncubatorPanel();
        Frames(1);
        return object ? object->GetComponent<IncubatorPanel>() : nullptr;
    }
    // A frame after the clock is set; the clock moves on by a second first so that a value set
    // while the slot was still drawn by its previous state is drawn again.
    void FrameAt(int64_t ticks)
    {
        // FrameAt(11:30:00), for example, draws one frame at 11:29:59 and a second at 11:30:00;
        // the checks see the second.
        engine::DeviceClock::SetFixed(ticks - engine::DeviceClock::TicksPerSecond);
        Frames(1);
        engine::DeviceClock::SetFixed(ticks);
        Frames(1);
    }
    static std::string Label(WidgetLayout::ViewModel* vm, const std::string& key)
    {
        engine::UILabel* label = vm ? vm->GetLabel(key) : nullptr;
        // A missing label gives a marker instead of an empty string, so a check for "" passes only
        // when the label is bound and really blank.
        return label ? label->PlainText() : "<unbound>";
    }
    // Builds the expected text from the same formats as the game, so the checks hold in any
    // language. The hours come as a string because the caller decides the padding, as in "01"; the
    // minutes are passed as a plain number.
    static std::string Left(const std::string& hours, int minutes)
    {
        const std::string h = StringExt::FormatText(SystemTextExt::Text(SystemText::CultureLeftHourFormat), {hours});
        const std::string m = StringExt::FormatText(SystemTextExt::Text(SystemText::CultureLeftMinuteFormat), {std::to_string(minutes)});
        return StringExt::FormatText(SystemTextExt::Text(SystemText::RemainTimeFormat), {h + m});
    }
    // False means either that no such button is bound or that the tap did not go through, so
    // ASSERT_TRUE on it catches both.
    static bool Tap(WidgetLayout::ViewModel* vm, const std::string& key)
    {
        engine::UIButton* button = vm ? vm->GetButton(key) : nullptr;
        return button && testing::UiHelper::TapObject(button->GetGameObject());
    }
    IncubatorPanel::IncubatorNodeData& Node(IncubatorPanel& panel, size_t slot) { return *panel.NodeDataList().at(slot); }
    // Panels that are closed but still found under the root are skipped, so the size of the result
    // is the number of dialogs the player faces.
    std::vector<CommonPanel*> OpenCommon() const
    {
        std::vector<CommonPanel*> open;
        for (CommonPanel* p : root->FindPanels<CommonPanel>()) {
            if (!p->IsClosed()) {
                open.push_back(p);
            }
        }
        return open;
    }
    // Searches two levels down, the grid's children and then their parts, for the name "ItemNode"
    // plus the id. Null means the seed is not offered, which is how the test proves that the rose
    // seed was left out.
    engine::UIButton* SeedButton(IncubatorPanel& panel, uint32_t id) const
    {
        engine::GameObject* grid = panel.Screen2Grid();
        for (engine::GameObject* node : grid ? grid->Children() : std::vector<engine::GameObject*>{}) {
            for (engine::GameObject* part : node->Children()) {
                if (part->Name() == "ItemNode" + std::to_string(id)) {
                    return part->GetComponent<engine::UIButton>();
                }
            }
        }
        return nullptr;
    }

    HumanData* player = nullptr;
    std::shared_ptr<IncubatorData> incubators;
};

TEST_F(IncubatorPanelTest, ASlotsTimeLeftAndProgressFollowTheClockUntilItIsFinished)
{
    ASSERT_TRUE(incubators->Plant(0, QuickSeed));
    IncubatorPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Map));
    ASSERT_EQ(panel->NodeDataList().size(), 4u);
    EXPECT_TRUE(panel->IsScreen1Active());
    EXPECT_FALSE(panel->IsScreen2Active());
    EXPECT_EQ(Label(panel->Layout(), "Header.Label"), SystemTextExt::Text(SystemText::CultivatingMachine));

    // One second in, 89 minutes and 59 seconds remain; rounded up to whole minutes that is 90,
    // shown as 01 hours and 30 minutes.
    FrameAt(At(10, 0, 1));
    IncubatorPanel::IncubatorNodeData& slot = Node(*panel, 0);
    EXPECT_EQ(slot.Status.Value(), Status::InUse);
    EXPECT_EQ(Label(slot.Vm(), "WaitTime"), Left("01", 30));
    EXPECT_EQ(Label(slot.Vm(), "Name"), "Quick seed");
    EXPECT_EQ(Label(slot.Vm(), "Start.Label"), SystemTextExt::Text(SystemText::CultureInProgress));
    EXPECT_FALSE(slot.Vm()->GetButton("Start")->IsEnabled());
    EXPECT_EQ(Label(Node(*panel, 1).Vm(), "Start.Label"), SystemTextExt::Text(SystemText::Culture));
    EXPECT_EQ(Label(Node(*panel, 1).Vm(), "WaitTime"), "");

    // 30 seconds remain, so the label says 1 minute. Of the 5400 seconds 5370 have passed, which
    // is 99.4 percent and gives a progress of 99.
    FrameAt(At(11, 29, 30));
    EXPECT_EQ(Label(slot.Vm(), "WaitTime"), Left("00", 1)) << "the minutes left round up";
    EXPECT_EQ(slot.Progress.Value(), 99) << "never 100 while growing";
    // The slider runs opposite to the progress, showing the share still to go: 1 - 0.99 = 0.01.
    EXPECT_NEAR(slot.Vm()->GetSlider("Slider")->Value(), 0.01f, 1e-5f);

    // Exactly 90 minutes after planting the slot already counts as finished; the end itself
    // belongs to the finished state.
    FrameAt(At(11, 30, 0));
    EXPECT_EQ(slot.Status.Value(), Status::Finished);
    EXPECT_EQ(Label(slot.Vm(), "Start.Label"), SystemTextExt::Text(SystemText::Harvest));
    EXPECT_TRUE(slot.Vm()->GetButton("Start")->IsEnabled());

    ASSERT_TRUE(Tap(panel->Layout(), "Footer.Center"));
    EXPECT_FALSE(panel->IsRunning());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Map));
}

TEST_F(IncubatorPanelTest, WithoutPremiumAnEmptySlotOffersMembershipAndStaysOnTheSlots)
{
    IncubatorPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Tap(Node(*panel, 2).Vm(), "Start"));
    EXPECT_NE(root->FindPanel<PremiumPanel>(), nullptr);
    EXPECT_TRUE(panel->IsScreen1Active());
    EXPECT_FALSE(panel->IsScreen2Active());
}

TEST_F(IncubatorPanelTest, APremiumPlayerPlantsAVegetableSeedAfterTheConfirmationWhichCountsWholeHours)
{
    Premium();
    // Two slow seeds, so that the one left after planting shows that exactly one was used up.
    player->AddItem(SlowSeed, 2);
    player->AddItem(QuickSeed, 1);
    player->AddItem(FlowerSeed, 1);
    IncubatorPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Tap(Node(*panel, 1).Vm(), "Start"));
    Frames(1);
    ASSERT_TRUE(panel->IsScreen2Active());
    EXPECT_FALSE(panel->IsScreen1Active());
    ASSERT_EQ(panel->ItemList().size(), 2u) << "the rose seed is no vegetable";
    ASSERT_NE(SeedButton(*panel, SlowSeed), nullptr);
    ASSERT_NE(SeedButton(*panel, QuickSeed), nullptr);
    EXPECT_EQ(SeedButton(*panel, FlowerSeed), nullptr);

    ASSERT_TRUE(testing::UiHelper::TapObject(SeedButton(*panel, SlowSeed)->GetGameObject()));
    std::vector<CommonPanel*> open = OpenCommon();
    ASSERT_EQ(open.size(), 1u);
    auto* confirm = open.front()->GetGameObject().GetComponentInChildren<WidgetLayout::ViewModel>();
    ASSERT_NE(confirm, nullptr);
    // 1800 minutes are spelled out as 30 hours and 0 minutes, not as a day and 6 hours.
    const std::string thirty = StringExt::FormatText(SystemTextExt::Text(SystemText::LeftHourFormat), {"30"}) +
                               StringExt::FormatText(SystemTextExt::Text(SystemText::LeftMinuteFormat), {"0"});
    EXPECT_EQ(Label(confirm, "Count"), StringExt::FormatText(SystemTextExt::Text(SystemText::RequirTimeFormat), {thirty}));
    EXPECT_EQ(Label(confirm, "Name"), "Slow seed");
    EXPECT_EQ(Label(confirm, "Warning"), SystemTextExt::Text(SystemText::CultureConfirm));

    // A second seed while the question is open changes nothing.
    panel->OnNodeButton("ItemNode" + std::to_string(QuickSeed));
    EXPECT_EQ(OpenCommon().size(), 1u);
    EXPECT_EQ(panel->ConfirmPanel(), &open.front()->GetGameObject());

    ASSERT_TRUE(Tap(confirm, "Right"));
    Frames(1);
    EXPECT_TRUE(panel->IsScreen1Active());
    EXPECT_EQ(player->CountItem(SlowSeed), 1);
    EXPECT_FALSE(incubators->IsEmpty(1));
    EXPECT_TRUE(incubators->IsChange());
    // 29 hours, 59 minutes and 59 seconds remain, which round up to 30 hours and 0 minutes.
    FrameAt(At(10, 0, 1));
    EXPECT_EQ(Label(Node(*panel, 1).Vm(), "WaitTime"), Left("30", 0)) << "the node counts whole hours too";
}

TEST_F(IncubatorPanelTest, AFinishedSlotIsHarvestedIntoTheBagOrKeptWhenTheBagIsFull)
{
    ASSERT_TRUE(incubators->Plant(0, QuickSeed));
    ASSERT_TRUE(incubators->Plant(1, QuickSeed));
    // Both seeds were due at 11:30, so the panel opens on slots that are finished from the start.
    engine::DeviceClock::SetFixed(At(12, 0, 0));
    IncubatorPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(1);
    ASSERT_EQ(Node(*panel, 0).Status.Value(), Status::Finished);

    ASSERT_TRUE(Tap(Node(*panel, 0).Vm(), "Start"));
    EXPECT_EQ(player->CountItem(Tomato), 2);
    EXPECT_TRUE(incubators->IsEmpty(0));
    std::vector<CommonPanel*> open = OpenCommon();
    ASSERT_EQ(open.size(), 1u);
    auto* got = open.front()->GetGameObject().GetComponentInChildren<WidgetLayout::ViewModel>();
    EXPECT_EQ(Label(got, "Count"), "×2");
    ASSERT_TRUE(Tap(got, "Center"));
    Frames(2);
    EXPECT_TRUE(OpenCommon().empty());

    // The bag holds 2 tomatoes from the first harvest, so 996 are added to reach 998. The next
    // harvest of 2 would make 1000, which the bag refuses.
    player->AddItem(Tomato, 998 - player->CountItem(Tomato));
    ASSERT_TRUE(Tap(Node(*panel, 1).Vm(), "Start"));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), StringExt::FormatText(SystemTextExt::Text(SystemText::ItemLimitHave), {"Tomato"}));
    // The harvest is all or nothing: not even one of the two tomatoes goes into the bag, and the
    // slot remains finished so it can be harvested later.
    EXPECT_EQ(player->CountItem(Tomato), 998);
    EXPECT_FALSE(incubators->IsEmpty(1)) << "the seed stays";
    EXPECT_TRUE(incubators->IsFinished(1));
}

} // namespace
} // namespace kingdom::incubator_panel_test
