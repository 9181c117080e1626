// A kingdom of 300 citizens lives through the 30 mornings of a year: wives conceive, at most one a day, singles pair up and old lovers get engaged.
#include "world/DailyAngel.h"

#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/BloodDataTestTree.h"
#include "people/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "society/FriendInfo.h"
#include "world/WeddingData.h"

namespace kingdom::daily_angel_year_test {
namespace {

using HumanPtr = std::shared_ptr<HumanData>;

// Runs the start-of-day pipeline for thirty days in a row over one growing population and then
// counts what came of it. Each morning gets its own pipeline object, which is updated and tapped
// until the world resumes; people, houses and engagements stay in the global world from one day to
// the next. The closing checks are bounds rather than exact numbers, since chance decides who
// pairs up.
class KingdomYear : public testing::KinTree {
protected:
    HumanPtr Citizen(const std::string& name, Sex sex, uint8_t age, uint32_t family)
    {
        HumanPtr man = Person(name, sex, age, family);
        // Ample life for the span: at one day a morning, thirty mornings leave 570.
        HumanDataTestAccess::life(*man) = 600;
        man->SetCompany(HumanData::Group::People);
        return man;
    }

    engine::Runtime runtime;
};

TEST_F(KingdomYear, ThirtyMorningsOfThreeHundredCitizens)
{
    // A fixed seed makes the random choices repeat from run to run.
    engine::Random::InitState(2024);
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>(8, AreaName::area_castletown_1_1_1F));
    uint32_t house = 0;
    // 50 couples with two children each, and 100 singles in homes of their own.
    for (int i = 0; i < 50; ++i) {
        ++house;
        HumanPtr husband = Citizen("H" + std::to_string(i), M, 9, 0);
        HumanPtr wife = Citizen("W" + std::to_string(i), F, 8, 0);
        // Children get the house number at birth, while the parents start with family 0 and join
        // the house through MarryInto below.
        HumanPtr a = Citizen("A" + std::to_string(i), M, 4, house);
        HumanPtr b = Citizen("B" + std::to_string(i), F, 2, house);
        House(house, Id(husband), Id(wife), {Id(a), Id(b)});
        MarryInto(husband, house);
        MarryInto(wife, house);
    }
    std::vector<HumanPtr> singles;
    for (int i = 0; i < 100; ++i) {
        // The sexes alternate, so singles[i] and singles[i + 1] with an even i are a man and a
        // woman.
        HumanPtr man = Citizen("S" + std::to_string(i), i % 2 ? F : M, static_cast<uint8_t>(10 + i % 3), 0);
        House(++house, Id(man));
        singles.push_back(man);
    }
    // Ten pairs of old lovers among them.
    for (size_t i = 0; i < 20; i += 2) {
        // A friend entry belongs to one person only, so the love is written once in each
        // direction.
        for (auto [from, to] : {std::pair{singles[i], singles[i + 1]}, std::pair{singles[i + 1], singles[i]}}) {
            FriendInfo info(to->ManId());
            info.setRank(FriendRank::OldLover);
            AnimalDataTestAccess::SetFriends(*from, std::vector<FriendInfo>{info});
        }
    }
    for (int32_t day = 0; day < 30; ++day) {
        SCOPED_TRACE(day);
        Info().Today()->Set(GameDate(200, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        DailyAngel* angel = engine::GameObject::Create("DailyAngel")->AddComponent<DailyAngel>();
        angel->Start();
        // The limit of 200 steps turns a morning that does not end into a failed check instead of
        // an endless loop.
        for (int step = 0; step < 200 && WorldData::IsDailyAngel(); ++step) {
            angel->Update();
            // Update may just have finished the morning, so the state is asked again before a tap
            // is given.
            if (WorldData::IsDailyAngel() && angel->PauseFlag()) {
                angel->angelOKButtonClick();
            }
        }
        ASSERT_FALSE(WorldData::IsDailyAngel()) << "the morning ended";
    }
    int32_t unborn = 0;
    int32_t inLove = 0;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        const auto* man = animal && animal->IsHuman() ? dynamic_cast<const HumanData*>(animal.get()) : nullptr;
        unborn += man && man->IsFetus();
        inLove += man && !man->IsMarriaged() && man->GetAllLover();
    }
    int32_t engaged = 0;
    for (size_t i = 0; i < 20; ++i) {
        // i ^ 1u flips the lowest bit and so finds the partner: 6 gives 7 and 7 gives 6. Persons
        // are counted, not pairs, so the sum can reach 20.
        engaged += singles[i]->IsMarriaged() || singles[i]->IsFiance(singles[i ^ 1u].get());
    }
    std::cout << "engaged or married old lovers " << engaged << ", unborn " << unborn << ", singles in love " << inLove << ", wedding bookings "
              << WorldData::WeddingSchedules()->Bookings().size() << "\n";
    EXPECT_GT(unborn, 0) << "wives conceived";
    EXPECT_LE(unborn, 30) << "one conception a day at most";
    EXPECT_GT(inLove, 0) << "singles became lovers";
    EXPECT_GT(engaged, 0) << "old lovers got engaged";
}

} // namespace
} // namespace kingdom::daily_angel_year_test
