// A seeded scenario: a kingdom of 100 citizens of every group lives one whole bazaar day through the stepping, and what they start is tallied by part of the day.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "behaviour/ActionData.h"
#include "behaviour/ThinkNPC.h"
#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "core/resources/ResourceLoad.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/areas/LinkAreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::citizen_day_test {
namespace {

using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;
using Group = HumanData::Group;

// The day's tally: the codes each citizen was seen doing, by part of the day.
struct Tally {
    std::map<Hour, std::map<Code, int32_t>> adults;
    std::map<Hour, std::map<Code, int32_t>> children;
    std::map<uint32_t, std::map<Hour, std::set<Code>>> byCitizen;
    size_t mostWares = 0;
    std::set<std::shared_ptr<DropData::DropInfo>> waresSeen;

    // How many of the citizens did any of the codes in that part of the day.
    int32_t Citizens(const std::vector<HumanData*>& who, std::initializer_list<Hour> hours,
                     std::initializer_list<Code> codes) const
    {
        int32_t n = 0;
        for (const HumanData* man : who) {
            const auto found = byCitizen.find(man->ManId());
            bool did = false;
            for (const Hour hour : hours) {
                for (const Code code : codes) {
                    did = did || (found != byCitizen.end() && found->second.count(hour) && found->second.at(hour).count(code));
                }
            }
            n += did ? 1 : 0;
        }
        return n;
    }

    int32_t Adults(Hour hour, std::initializer_list<Code> codes) const { return count(adults, hour, codes); }
    int32_t Children(Hour hour, std::initializer_list<Code> codes) const { return count(children, hour, codes); }

private:
    static int32_t count(const std::map<Hour, std::map<Code, int32_t>>& seen, Hour hour, std::initializer_list<Code> codes)
    {
        int32_t n = 0;
        const auto found = seen.find(hour);
        for (const Code code : codes) {
            if (found != seen.end() && found->second.count(code)) {
                n += found->second.at(code);
            }
        }
        return n;
    }
};

class CitizenDayTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kingdom-day-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataFolder = pattern;
        engine::Application::SetPersistentDataPath(dataFolder.string());
        runtime.emplace();
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        LinkAreaData::Setup();
        ThinkNPC::ResetClassState();
        ActionData::ResetClassState();
        testing::MakeFamilyKingdom(100, 93093);
        // Day 7 of next year is a bazaar day; the day begins before the first period of the morning.
        const std::shared_ptr<GameDate>& today = WorldData::SaveData()->Today();
        today->Set(GameDate(today->ValueYear() + 1, 7, Hour::Morning, GameDate::Koku::First).Value() - 1, 0);
        // The bazaar's default foods for everybody, and lunches for adults and for children.
        Master::Initialize();
        for (const uint32_t id : ItemLabel::DefaultFood) {
            testing::AddBagItemRow(id, {{"type", "Food"}, {"flags", "384"}, {"price", "40"}});
        }
        testing::AddBagItemRow(AdultLunch, {{"flags", "264"}, {"price", "30"}});
        testing::AddBagItemRow(ChildLunch, {{"flags", "136"}, {"price", "30"}});
        shopOwner = testing::GiveEveryGroup();
        ASSERT_NE(shopOwner, nullptr);
        for (const auto& [id, mob] : WorldData::DictAnimals()) {
            if (HumanData* man = mob->GetHuman()) {
                people.push_back(man);
                (man->IsAdult() ? adults : children).push_back(man);
                man->AddItem(man->IsAdult() ? AdultLunch : ChildLunch, 2);
                man->SetHungry(1);
            }
        }
    }
    void TearDown() override
    {
        WorldData::SetIsSkipping(false);
        ThinkNPC::ResetClassState();
        ActionData::ResetClassState();
        AreaData::Reset();
        LinkAreaData::Reset();
        Master::Initialize();
        WorldFixture::TearDown();
        runtime.reset();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(dataFolder);
    }

    void Look(Tally& tally, Hour hour) const
    {
        if (const std::shared_ptr<DropData>& drops = WorldData::DropData()) {
            const DropData::DropList wares = drops->GetListBazaar().value_or(DropData::DropList{});
            tally.mostWares = std::max(tally.mostWares, wares.size());
            tally.waresSeen.insert(wares.begin(), wares.end());
        }
        for (const HumanData* man : people) {
            if (man->IsPlayer() || !man->GetActionData()) {
                continue;
            }
            const Code code = man->GetActionData()->Action();
            ++(man->IsAdult() ? tally.adults : tally.children)[hour][code];
            tally.byCitizen[man->ManId()][hour].insert(code);
        }
    }

    // The whole day: the catch-up at each of the 16 periods and 19 skipped calls between.
    Tally LiveOneDay()
    {
        Tally tally;
        for (int32_t period = 0; period < 16; ++period) {
            const std::shared_ptr<GameDate>& today = WorldData::SaveData()->Today();
            today->Set(today->Value() + 1, 0.0f);
            const Hour hour = today->ValueHour();
            if (period == 4) {
                // The skipped morning fed everybody; by noon they are hungry again.
                for (HumanData* man : people) {
                    man->SetHungry(1);
                }
            }
            ThinkNPC::ExecuteNPC();
            Look(tally, hour);
            WorldData::SetIsSkipping(true);
            for (int32_t i = 0; i < 19; ++i) {
                ThinkNPC::BackgroundNPC();
                Look(tally, hour);
            }
            WorldData::SetIsSkipping(false);
        }
        return tally;
    }

    std::filesystem::path dataFolder;
    std::optional<engine::Runtime> runtime;
    static constexpr uint32_t AdultLunch = 5400;
    static constexpr uint32_t ChildLunch = 5401;
    std::vector<HumanData*> people;
    std::vector<HumanData*> adults;
    std::vector<HumanData*> children;
    HumanData* shopOwner = nullptr;
};

TEST_F(CitizenDayTest, AKingdomOfEveryGroupLivesItsBazaarDay)
{
    const Tally tally = LiveOneDay();
    const auto all = {Hour::Morning, Hour::Afternoon, Hour::Evening, Hour::Night};
    const auto working = {Hour::Morning, Hour::Afternoon};
    const auto work = {Code::Fishing, Code::Mine, Code::Herb, Code::PickFree, Code::Wheat, Code::Vegetable,
                       Code::Fodder, Code::MakePerfume, Code::Tropical, Code::MakeCraft, Code::MakeMedicine,
                       Code::Kitchen, Code::SaleBazaar, Code::FarmTable, Code::Granary};
    const auto play = {Code::RiverCollect, Code::PickFree, Code::Mine, Code::Herb, Code::Fishing};
    const int32_t grown = static_cast<int32_t>(adults.size()) - 1; // the player does not step
    const int32_t young = static_cast<int32_t>(children.size());

    // Adults work in their hours, walk about, and sleep at night.
    EXPECT_GE(tally.Citizens(adults, working, work), grown / 2);
    EXPECT_GT(tally.Adults(Hour::Afternoon, work), tally.Adults(Hour::Night, work));
    EXPECT_GE(tally.Citizens(adults, all, {Code::FreeRandom}), grown / 2);
    EXPECT_GE(tally.Citizens(adults, {Hour::Night}, {Code::Sleep}), grown * 9 / 10);
    // Children play in the day, talk to their families and go to bed.
    EXPECT_GE(tally.Citizens(children, working, play), young / 2);
    EXPECT_GE(tally.Citizens(children, all, {Code::Talk}), young / 2);
    EXPECT_GE(tally.Citizens(children, {Hour::Night}, {Code::Sleep}), young * 9 / 10);
    // The bazaar day: the shop owner lays out its wares and sells.
    EXPECT_EQ(tally.Citizens({shopOwner}, working, {Code::SaleBazaar}), 1);
    EXPECT_GT(tally.mostWares, 0u) << "wares on the stalls";
    std::vector<HumanData*> others;
    std::copy_if(people.begin(), people.end(), std::back_inserter(others), [this](HumanData* man) { return man != shopOwner; });
    EXPECT_GE(tally.Citizens(others, all, {Code::BuyFoodBazaar, Code::BuyItemBazaar}), 1) << "a buyer at the bazaar";
    // A ware that left the stalls before the bazaar's end was bought.
    ASSERT_TRUE(WorldData::DropData());
    const DropData::DropList left = WorldData::DropData()->GetListBazaar().value_or(DropData::DropList{});
    const auto bought = std::count_if(tally.waresSeen.begin(), tally.waresSeen.end(), [&left](const auto& ware) {
        return std::find(left.begin(), left.end(), ware) == left.end();
    });
    EXPECT_GE(bought, 1) << "wares bought";
    // Lunches are eaten out of view, and everybody ends the day at home.
    int32_t eaten = 0;
    int32_t atHome = 0;
    for (const HumanData* man : people) {
        if (!man->IsPlayer()) {
            eaten += 2 - man->CountItem(man->IsAdult() ? AdultLunch : ChildLunch);
        }
        atHome += man->IsArrivedHome() || man->NowArea() == man->BedArea() ? 1 : 0;
    }
    EXPECT_GE(eaten, grown / 4);
    EXPECT_EQ(atHome, static_cast<int32_t>(people.size()));
}

} // namespace
} // namespace kingdom::citizen_day_test
