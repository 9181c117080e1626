// Tests of the garden list: each plot's row and its action, the tending report, tend-all and harvest-all with their bag test and their premium gate.
#include "ui/screens/life_town/farm/GardenListPanel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "field/actors/Human.h"
#include "field/zones/ZoneGarden.h"
#include "master/Master.h"
#include "master/MasterCrop.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/features/PremiumData.h"
#include "testing/AreaRootFixture.h"
#include "testing/CreatureActors.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemGetPanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom::garden_list_panel_test {
namespace {

constexpr uint32_t Carrot = 7601; // the carrot crop's harvest, three at a time
constexpr uint32_t Grower = 7602; // ripens a vegetable at once
// Both test crops run through the same five stages; they differ only in the last one, where the
// carrot has a harvest lottery and this file's weed crop has none.
constexpr uint32_t CarrotCrop = 2;
constexpr uint32_t WeedCrop = 4; // ripens without any harvest

// Gives each test a player who owns a vegetable farm and stands in it, with one ZoneGarden per
// plot in `zones`. Tests prepare plots by index with Grow or Ripen, then call Open, which lists
// the first plots of `zones`.
class GardenListPanelTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        // Master data is reset before any row is added, so the rows below are not mixed with those
        // of an earlier test.
        Master::Initialize();
        // Tests begin without membership; those that need it call Premium() themselves.
        PremiumData::CleanCache();
        testing::AddBagItemRow(Carrot, {{"type", "Food"}, {"name", "Carrot"}});
        testing::AddBagItemRow(Grower, {{"type", "GrowFarm"}, {"effect_value", "2"}, {"name", "Grower"}});
        // One harvest draws this row and gives 3 carrots, so three plots give 9. The counts
        // expected in the tests rest on this.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::ItemLottery, {{"id", "1"}, {"lottery_id", "40"}, {"wait", "1"},
                                                                      {"item_id", std::to_string(Carrot)}, {"num", "3"}}));
        // Stages form a chain: stage 4 points to 5 with lottery 0, and stage 5 points to 0, the
        // end, with lottery 40 for the carrot. The weed keeps lottery 0 even at stage 5.
        for (uint32_t stage = 1; stage <= 5; ++stage) {
            AddCrop(CarrotCrop, stage, "Carrot", stage < 5 ? stage + 1 : 0, stage == 5 ? "40" : "0");
            AddCrop(WeedCrop, stage, "Weed", stage < 5 ? stage + 1 : 0, "0");
        }
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        farms = std::make_shared<FarmData>();
        WorldData::SetFarmDatas(farms);
        ASSERT_TRUE(farms->HaveOwn(player, false));
        // The search below finds a farm only if HaveOwn has just made the player an owner; the
        // assertion after it stops the setup otherwise.
        for (const auto& farm : farms->AllFarms()) {
            if (farm->TestOwner(player, GardenType::Vegetable)) {
                mine = farm.get();
            }
        }
        ASSERT_NE(mine, nullptr);
        // The player's position and the current area must both name the farm's area before the
        // actor is shown there.
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(mine->Area()));
        WorldData::SaveCurrentAreaName(mine->Area());
        actor = testing::ShowActor<Human>(*player, {0, 0, 0});
        // The player's data must lead to this very actor, since the capacity test asks `actor`
        // directly whether a plot can be harvested.
        ASSERT_EQ(player->HumanObject(), actor);
        const FarmData::GardenList* plots = mine->List(GardenType::Vegetable);
        ASSERT_NE(plots, nullptr);
        // Tests address plots 0 to 3, so fewer than four would make their indexing run past the
        // end of `zones`.
        ASSERT_GE(plots->size(), 4u);
        for (const auto& plot : *plots) {
            engine::GameObject* object = engine::GameObject::Create(std::to_string(plot->SoilNo()));
            auto* zone = object->AddComponent<ZoneGarden>();
            // The zone works on the farm's own plot data, so planting through the zone and
            // ForceHarvest on its data change the same plot.
            zone->Initialize(plot->BlockNo(), plot);
            zones.push_back(zone);
        }
    }
    void TearDown() override
    {
        // Setup may have stopped at an assertion before the actor existed, hence the null test.
        if (actor) {
            engine::DestroyImmediate(&actor->GetGameObject());
        }
        // Premium and master data are static and outlive the fixture, so they are reset for
        // whichever test runs next.
        PremiumData::CleanCache();
        Master::Initialize();
        AreaRootFixture::TearDown();
    }
    static void AddCrop(uint32_t crop, uint32_t stage, const std::string& name, uint32_t next, const char* lottery)
    {
        // The normal and the failed harvest share one lottery, so the carrot count does not depend
        // on how the harvest turns out.
        Master::AddCropRecord(testing::ReadRow<MasterCrop>(
            {{"crop_id", std::to_string(crop)}, {"stage_id", std::to_string(stage)}, {"name", name},
             {"garden_type", "Vegetable"}, {"next_stage_id", std::to_string(next)}, {"item_lottery_id", lottery},
             {"fail_item_lottery_id", lottery}, {"days", "3"}, {"care", "1"}, {"fatigue", "1"},
             {"model_name", "crop"}, {"date", "2024-01-01 00:00:00"}}));
    }
    // The expiry lies far in the future, so membership is active whatever day the tests run.
    static void Premium() { ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2999-01-01 00:00:00"}})); }
    // Plants the plot; tended today when asked.
    void Grow(size_t i, uint32_t crop, bool tended)
    {
        // A failed ASSERT here leaves only this helper, not the calling test, which goes on with
        // the plot as it is.
        ASSERT_TRUE(zones[i]->Plant(crop));
        if (tended) {
            ASSERT_TRUE(zones[i]->Care());
        }
    }
    void Ripen(size_t i, uint32_t crop)
    {
        ASSERT_TRUE(zones[i]->Plant(crop));
        // Jumps straight to the harvest stage without waiting out the crop's days or tending it.
        zones[i]->Data()->ForceHarvest();
    }
    GardenListPanel* Open(size_t count)
    {
        Frames(1);
        // `count` must not exceed the number of zones, or the end iterator lies past the vector.
        // Open(3) offers plots 0, 1 and 2.
        std::vector<ZoneGarden*> offered(zones.begin(), zones.begin() + static_cast<std::ptrdiff_t>(count));
        engine::GameObject* object =
            root->AddPlainPanel<GardenListPanel>("GardenListPanel", AbstractRoot::GardenList(offered, player), nullptr);
        Frames(2);
        // Null when the panel was not created, so callers assert the result before using it.
        return object ? object->GetComponent<GardenListPanel>() : nullptr;
    }
    // A label whose path finds nothing yields a text no row expects, so the test fails with a
    // readable message instead of crashing.
    static std::string Text(const engine::UILabel* label) { return label ? label->PlainText() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    // Looks at the whole parent chain, so a label under a hidden parent counts as hidden even if
    // its own object is active.
    static bool Shown(const engine::UILabel* label) { return label && label->GetGameObject().ActiveInHierarchy(); }
    // False when the button is missing or the tap does not land, so callers can assert that the
    // tap really happened.
    static bool TapFooter(FooterButton* button)
    {
        return button && button->Button() && testing::UiHelper::TapObject(button->Button()->GetGameObject());
    }
    static bool TapRow(GardenListCell* cell) { return cell && cell->Button() && testing::UiHelper::TapObject(cell->Button()->GetGameObject()); }
    // The labels of the top alert's shown buttons.
    static std::vector<std::string> AlertButtons()
    {
        std::vector<std::string> labels;
        AlertPanel* alert = testing::UiHelper::TopAlert();
        for (int i = 0; alert && i < AlertPanel::buttonMax; ++i) {
            engine::GameObject* slot = alert->ButtonSlot(i);
            // Inactive children are searched too; whether the slot is shown is decided separately
            // below. Labels come out in slot order, which the expected lists rely on.
            auto* label = slot ? slot->GetComponentInChildren<engine::UILabel>(true) : nullptr;
            if (slot && slot->ActiveInHierarchy() && label) {
                labels.push_back(label->PlainText());
            }
        }
        return labels;
    }
    std::vector<ItemGetPanel*> OpenGetPanels() const
    {
        std::vector<ItemGetPanel*> open;
        for (ItemGetPanel* p : root->FindPanels<ItemGetPanel>()) {
            // A closed panel can still be found for a while, so only those not yet closed count as
            // open.
            if (!p->IsClosed()) {
                open.push_back(p);
            }
        }
        return open;
    }

    HumanData* player = nullptr;
    Human* actor = nullptr;
    std::shared_ptr<FarmData> farms;
    // Points into a farm held by `farms`, so it is valid only as long as that is.
    const FarmData::FarmInfo* mine = nullptr;
    std::vector<ZoneGarden*> zones;
};

// Plot 0 stays empty, so the four rows cover an empty, an untended, a tended and a ripe plot.
TEST_F(GardenListPanelTest, EachRowShowsItsPlotsActionNameAndStickers)
{
    Grow(1, CarrotCrop, false);
    Grow(2, CarrotCrop, true);
    Ripen(3, CarrotCrop);
    GardenListPanel* panel = Open(4);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->List().size(), 4u);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Menu));

    struct Row {
        SystemText action;
        std::string name;
        bool sticker1;
        std::string sticker1Text;
        // Null for the row without a first sticker; it is dereferenced only when `sticker1` is
        // true.
        const engine::Color* colour;
        bool tended;
    };
    const std::string growing = System(SystemText::DuringCultivation);
    const std::string ripe = System(SystemText::Harvestable);
    const std::vector<Row> rows = {
        {SystemText::ActionPlant, System(SystemText::GardenEmpty), false, "", nullptr, false},
        {SystemText::ActionCare, "Carrot", true, growing, &AbstractRoot::GardenDuringCultivationColor, false},
        {SystemText::ActionCheck, "Carrot", true, growing, &AbstractRoot::GardenDuringCultivationColor, true},
        {SystemText::ActionHarvest, "Carrot", true, ripe, &AbstractRoot::GardenHarvestableColor, false},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& r = rows[i];
        GardenListCell* cell = panel->Cell(static_cast<int32_t>(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Text(cell->ButtonLabel()), System(r.action));
        EXPECT_EQ(Text(cell->NameLabel()), r.name);
        EXPECT_EQ(Shown(cell->StickerLabel1()), r.sticker1);
        EXPECT_EQ(Shown(cell->InfoLabel()), r.sticker1);
        if (r.sticker1) {
            EXPECT_EQ(Text(cell->StickerLabel1()), r.sticker1Text);
            EXPECT_EQ(cell->StickerSprite1()->Color(), *r.colour);
        }
        EXPECT_EQ(Shown(cell->StickerLabel2()), r.tended);
        // Text and colour of the second sticker are set in untended rows too; tending only changes
        // whether it is shown.
        EXPECT_EQ(Text(cell->StickerLabel2()), System(SystemText::TakenCare));
        EXPECT_EQ(cell->StickerSprite2()->Color(), AbstractRoot::GardenCareColor);
    }
    EXPECT_EQ(Text(panel->Cell(1)->InfoLabel()),
              StringExt::FormatText(System(SystemText::HarvestRemainDays), {std::to_string(zones[1]->HarvestRemainDays())}));
    EXPECT_EQ(Text(panel->Cell(3)->InfoLabel()), ripe);

    // Tending from the row turns it into a tended one in place.
    ASSERT_TRUE(TapRow(panel->Cell(1)));
    // No frame passes between the tap and this check, so the row must be refreshed within the
    // click itself.
    EXPECT_EQ(Text(panel->Cell(1)->ButtonLabel()), System(SystemText::ActionCheck));
    EXPECT_TRUE(Shown(panel->Cell(1)->StickerLabel2()));

    ASSERT_TRUE(TapFooter(panel->CloseFooterButton()));
    EXPECT_TRUE(panel->IsClosed());
    // The pause hold is released by the close itself, not in a later frame.
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Menu));
}

TEST_F(GardenListPanelTest, ATendedRowOpensTheReportWithARedShopButtonOrTheHeldGrowersUse)
{
    Grow(0, CarrotCrop, true);
    GardenListPanel* panel = Open(1);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(TapRow(panel->Cell(0)));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TitleText(), System(SystemText::GardenCareOver));
    EXPECT_EQ(AlertButtons(), (std::vector<std::string>{System(SystemText::Close), System(SystemText::Shop)}));
    // The report names the growing item even while the player holds none, as the shop button leads
    // to buying it.
    EXPECT_NE(alert->MessageText().find("Grower"), std::string::npos) << alert->MessageText();
    EXPECT_TRUE(zones[0]->IsCultivationStage()) << "not tended again";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    Frames(2);

    // Holding the item turns the second button from Shop to Use.
    player->AddItem(Grower, 2);
    ASSERT_TRUE(TapRow(panel->Cell(0)));
    EXPECT_EQ(AlertButtons(), (std::vector<std::string>{System(SystemText::Close), System(SystemText::Use)}));
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_NE(testing::UiHelper::TopAlert()->MessageText().find('2'), std::string::npos);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Use));
    Frames(2);
    // One of the two growers is spent, and the carrots come from a single harvest of 3.
    EXPECT_EQ(player->CountItem(Grower), 1);
    EXPECT_EQ(player->CountItem(Carrot), 3) << "ripened and harvested at once";
    EXPECT_EQ(OpenGetPanels().size(), 1u);
    EXPECT_EQ(Text(panel->Cell(0)->ButtonLabel()), System(SystemText::ActionPlant));
}

TEST_F(GardenListPanelTest, HarvestAllWaitsForEachItemGetPanelAndHoldsTheButtonsUntilTheLast)
{
    Premium();
    for (size_t i = 0; i < 3; ++i) {
        Ripen(i, CarrotCrop);
    }
    Grow(3, CarrotCrop, false);
    GardenListPanel* panel = Open(4);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(TapFooter(panel->AllHarvestFooterButton()));
    // The carrots go 3, 6, 9, one plot per round.
    for (int harvested = 1; harvested <= 3; ++harvested) {
        SCOPED_TRACE(harvested);
        // Three frames give the routine room to run ahead; were it not waiting for the open panel,
        // the count would already be higher.
        Frames(3);
        EXPECT_EQ(player->CountItem(Carrot), 3 * harvested) << "the next one waits for the panel";
        std::vector<ItemGetPanel*> open = OpenGetPanels();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_TRUE(panel->AutoHarvestFlag());
        EXPECT_FALSE(panel->IsEnableButtons());
        // The tap's result is ignored on purpose: plot 3 would be tended if the row answered, so
        // its still needing care is the proof.
        TapRow(panel->Cell(3));
        EXPECT_TRUE(zones[3]->IsCare()) << "no row answers meanwhile";
        // Closing the item panel is what lets the routine go on to the next plot.
        open.front()->Close();
        Frames(1);
    }
    Frames(3);
    EXPECT_FALSE(panel->AutoHarvestFlag());
    EXPECT_TRUE(panel->IsEnableButtons());
    EXPECT_TRUE(OpenGetPanels().empty());
    EXPECT_TRUE(zones[3]->IsCare()) << "the growing plot was left alone";
}

TEST_F(GardenListPanelTest, HarvestAllRefusesAHarvestWithoutItemsOrOneOverTheStackLimit)
{
    Premium();
    Ripen(0, WeedCrop);
    GardenListPanel* panel = Open(1);
    ASSERT_NE(panel, nullptr);
    GardenListCell* weeds = panel->Cell(0);
    ASSERT_NE(weeds, nullptr);
    // A ripe crop without a lottery gets the removal action instead of the harvest one, though its
    // sticker still says harvestable.
    EXPECT_EQ(Text(weeds->ButtonLabel()), System(SystemText::ActionHarvestRemove));
    EXPECT_EQ(Text(weeds->NameLabel()), "Weed");
    EXPECT_EQ(Text(weeds->StickerLabel1()), System(SystemText::Harvestable));
    EXPECT_EQ(weeds->StickerSprite1()->Color(), AbstractRoot::GardenHarvestableColor);
    // The expected harvest is empty here, and checkCapacity returns false for that, so the same
    // warning appears as for a full bag.
    ASSERT_TRUE(TapFooter(panel->AllHarvestFooterButton()));
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), System(SystemText::AllHarvestWarningMessage));
    EXPECT_TRUE(zones[0]->IsHarvestStage()) << "nothing harvested";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    Frames(2);
    // The row clears it without the bag test.
    ASSERT_TRUE(TapRow(panel->Cell(0)));
    Frames(1);
    EXPECT_TRUE(zones[0]->IsSowingStage());
    panel->Close();
    Frames(1);

    // Each of three carrot plots fits alone, their nine carrots together do not.
    for (size_t i = 1; i < 4; ++i) {
        Ripen(i, CarrotCrop);
    }
    // One plot brings the stack to 994, all three to 1000. The test needs a stack limit that
    // admits the first and refuses the second.
    player->AddItem(Carrot, 991);
    Frames(1);
    for (size_t i = 1; i < 4; ++i) {
        ASSERT_TRUE(actor->CanBeHarvested(zones[i]));
    }
    // Plot 0 is empty again by now, so it is listed but adds nothing to the summed harvest.
    panel = Open(4);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(TapFooter(panel->AllHarvestFooterButton()));
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), System(SystemText::AllHarvestWarningMessage));
    // Frames pass so that a wrongly started harvest routine would have changed the count by now.
    Frames(3);
    EXPECT_EQ(player->CountItem(Carrot), 991);
    EXPECT_FALSE(panel->AutoHarvestFlag());
}

TEST_F(GardenListPanelTest, TendAllTendsEveryPlotNeedingCareAndReportsOnce)
{
    Premium();
    Grow(0, CarrotCrop, true);
    GardenListPanel* panel = Open(1);
    ASSERT_NE(panel, nullptr);
    // Called directly, because the footer button is disabled when no plot needs care, as the end
    // of this test shows.
    panel->allCare();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "nothing needed care";
    EXPECT_EQ(panel->CareCount(), 0);
    panel->Close();
    Frames(1);

    Grow(1, CarrotCrop, false);
    Grow(2, CarrotCrop, false);
    panel = Open(3);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->AllCareFooterButton()->Button()->IsEnabled());
    ASSERT_TRUE(TapFooter(panel->AllCareFooterButton()));
    // Plot 0 was tended before, so of the three listed plots only two are counted.
    EXPECT_EQ(panel->CareCount(), 2);
    EXPECT_FALSE(zones[1]->IsCare());
    EXPECT_FALSE(zones[2]->IsCare());
    ASSERT_NE(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), System(SystemText::AllTendedMessage));
    // Two plots were tended, yet a single alert reports them.
    EXPECT_EQ(root->FindPanels<AlertPanel>().size(), 1u);
    EXPECT_FALSE(panel->AllCareFooterButton()->Button()->IsEnabled()) << "no plot needs care any more";
}

TEST_F(GardenListPanelTest, WithoutPremiumTheAllButtonsOfferMembershipAndLookPlainOnceBought)
{
    Grow(0, CarrotCrop, false);
    Ripen(1, CarrotCrop);
    GardenListPanel* panel = Open(2);
    ASSERT_NE(panel, nullptr);
    const auto sprite = [](FooterButton* b) {
        auto* s = b->Button()->GetGameObject().GetComponent<engine::UISprite>();
        return s ? s->SpriteName() : std::string();
    };
    EXPECT_EQ(sprite(panel->AllCareFooterButton()), "button_foot_red");
    EXPECT_EQ(sprite(panel->AllHarvestFooterButton()), "button_foot_red");
    // The button stays tappable without membership, but the tap opens the offer in place of
    // tending.
    ASSERT_TRUE(TapFooter(panel->AllCareFooterButton()));
    PremiumPanel* offer = root->FindPanel<PremiumPanel>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(zones[0]->IsCare()) << "nothing tended";
    // Membership begins while the offer is still open, so the list can only notice it when the
    // offer closes.
    Premium();
    offer->Close();
    // No frame is run after the close, so the footer must be redrawn as part of closing the offer.
    EXPECT_EQ(sprite(panel->AllCareFooterButton()), "button_foot_green");
    EXPECT_EQ(sprite(panel->AllHarvestFooterButton()), "button_foot_green");
}

} // namespace
} // namespace kingdom::garden_list_panel_test
