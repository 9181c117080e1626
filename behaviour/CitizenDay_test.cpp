// A seeded scenario: a kingdom of 100 citizens of every group lives one whole bazaar day through the stepping, and what they start is tallied by part of the day.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "behaviour/ActionData.h"
#include "behaviour/ThinkNPC.h"
#include "core/resources/ResourceLoad.h"
#include "people/HumanData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/AreaData.h"
#include "world/GameDate.h"
#include "world/LinkAreaData.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {
namespace {

using Code = ActionData::ActionCode;
using Hour = GameDate::Hour;
using Group = HumanData::Group;

// The day's tally: the codes each citizen was seen doing, by part of the day.
struct Tally {
    std::map<Hour, std::map<Code, int32_t>> adults;
    std::map<Hour, std::map<Code, int32_t>> children;
    std::map<uint32_t, std::set<Code>> byCitizen;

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
        // Day 7 of the year is a bazaar day; the day begins before the first period of the morning.
        WorldData::SaveData()->Today()->Set(GameDate(2, 7, Hour::Morning, GameDate::Koku::First).Value() - 1, 0);
        shopOwner = testing::GiveEveryGroup();
        ASSERT_NE(shopOwner, nullptr);
        for (const auto& [id, mob] : WorldData::DictAnimals()) {
            if (HumanData* man = mob->GetHuman()) {
                people.push_back(man);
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
        WorldFixture::TearDown();
        runtime.reset();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(dataFolder);
    }

    void Look(Tally& tally, Hour hour) const
    {
        for (const HumanData* man : people) {
            if (man->IsPlayer() || !man->GetActionData()) {
                continue;
            }
            const Code code = man->GetActionData()->Action();
            ++(man->IsAdult() ? tally.adults : tally.children)[hour][code];
            tally.byCitizen[man->ManId()].insert(code);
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
    std::vector<HumanData*> people;
    HumanData* shopOwner = nullptr;
};

TEST_F(CitizenDayTest, AKingdomOfEveryGroupLivesItsBazaarDay)
{
    const Tally tally = LiveOneDay();
    for (const auto& [hour, codes] : tally.adults) {
        for (const auto& [code, n] : codes) {
            std::printf("adult %d %d %d\n", static_cast<int>(hour), static_cast<int>(code), n);
        }
    }
    for (const auto& [hour, codes] : tally.children) {
        for (const auto& [code, n] : codes) {
            std::printf("child %d %d %d\n", static_cast<int>(hour), static_cast<int>(code), n);
        }
    }
    int32_t atHome = 0;
    for (const HumanData* man : people) {
        atHome += man->IsArrivedHome() || man->NowArea() == man->BedArea() ? 1 : 0;
    }
    std::printf("home %d of %zu\n", atHome, people.size());
}

} // namespace
} // namespace kingdom
