// A kingdom of 300 citizens lives through the 30 mornings of a year: wives conceive, at most one a day, singles pair up and old lovers get engaged; and, with the shipped schedule checked at every period, children are born, weddings held and the dying die.
#include "world/calendar/DailyAngel.h"

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "events/ScheduleSystem.h"
#include "field/AreaController.h"
#include "field/FieldComponents.h"
#include "people/family/BloodDataTestTree.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "society/FriendInfo.h"
#include "world/calendar/WeddingData.h"

namespace kingdom::daily_angel_year_test {
namespace {

using HumanPtr = std::shared_ptr<HumanData>;

class KingdomYear : public testing::KinTree {
protected:
    HumanPtr Citizen(const std::string& name, Sex sex, uint8_t age, uint32_t family)
    {
        HumanPtr man = Person(name, sex, age, family);
        HumanDataTestAccess::life(*man) = 600;
        man->SetCompany(HumanData::Group::People);
        return man;
    }

    // 50 couples with two children each, and 100 singles in homes of their own, the first ten
    // pairs of them old lovers; the singles.
    std::vector<HumanPtr> MakeKingdom()
    {
        WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>(8, AreaName::area_castletown_1_1_1F));
        for (int i = 0; i < 50; ++i) {
            ++house;
            HumanPtr husband = Citizen("H" + std::to_string(i), M, 9, 0);
            HumanPtr wife = Citizen("W" + std::to_string(i), F, 8, 0);
            HumanPtr a = Citizen("A" + std::to_string(i), M, 4, house);
            HumanPtr b = Citizen("B" + std::to_string(i), F, 2, house);
            House(house, Id(husband), Id(wife), {Id(a), Id(b)});
            MarryInto(husband, house);
            MarryInto(wife, house);
        }
        std::vector<HumanPtr> singles;
        for (int i = 0; i < 100; ++i) {
            singles.push_back(Single("S" + std::to_string(i), i % 2 ? F : M, static_cast<uint8_t>(10 + i % 3)));
        }
        for (size_t i = 0; i < 20; i += 2) {
            for (auto [from, to] : {std::pair{singles[i], singles[i + 1]}, std::pair{singles[i + 1], singles[i]}}) {
                FriendInfo info(to->ManId());
                info.setRank(FriendRank::OldLover);
                AnimalDataTestAccess::SetFriends(*from, std::vector<FriendInfo>{info});
            }
        }
        return singles;
    }

    // A single in a home of its own.
    HumanPtr Single(const std::string& name, Sex sex, uint8_t age)
    {
        HumanPtr man = Citizen(name, sex, age, 0);
        House(++house, Id(man));
        return man;
    }

    engine::Runtime runtime;
    uint32_t house = 0;
};

TEST_F(KingdomYear, ThirtyMorningsOfThreeHundredCitizens)
{
    engine::Random::InitState(2024);
    const std::vector<HumanPtr> singles = MakeKingdom();
    for (int32_t day = 0; day < 30; ++day) {
        SCOPED_TRACE(day);
        Info().Today()->Set(GameDate(200, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        DailyAngel* angel = engine::GameObject::Create("DailyAngel")->AddComponent<DailyAngel>();
        angel->Start();
        for (int step = 0; step < 200 && WorldData::IsDailyAngel(); ++step) {
            angel->Update();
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
        engaged += singles[i]->IsMarriaged() || singles[i]->IsFiance(singles[i ^ 1u].get());
    }
    std::cout << "engaged or married old lovers " << engaged << ", unborn " << unborn << ", singles in love " << inLove << ", wedding bookings "
              << WorldData::WeddingSchedules()->Bookings().size() << "\n";
    EXPECT_GT(unborn, 0) << "wives conceived";
    EXPECT_LE(unborn, 30) << "one conception a day at most";
    EXPECT_GT(inLove, 0) << "singles became lovers";
    EXPECT_GT(engaged, 0) << "old lovers got engaged";
}

// The same kind of kingdom with the shipped schedule checked at every period of the day, as the
// world tick does: the day change is the schedule's own event, played by the area controller and
// answered as the headless player answers (each message tapped, each alert's first button), and
// births, weddings and deaths come from the schedule's silent outcomes.
class SeededYear : public KingdomYear {
protected:
    void SetUp() override
    {
        KingdomYear::SetUp();
        engine::Resources::SetRoot("");
        engine::SceneLoader::ClearTemplateCache();
        RegisterFieldComponents();
        engine::GameObject* holder = engine::GameObject::Create("Schedule");
        holder->AddComponent<ResourceLoad>();
        schedule = holder->AddComponent<ScheduleSystem>();
        controller = engine::GameObject::Create(std::string(AbstractController::ControllerObjectName))->AddComponent<AreaController>();
    }

    // Answers what the running day change waits for; true when it answered.
    static bool Answer(DailyAngel& angel)
    {
        if (!angel.PauseFlag() || angel.WaitSave()) {
            return false;
        }
        switch (angel.IndexFunc()) {
        case DailyAngel::DailyFuncs::NewQuest: angel.missionOKButtonClick(); return true;
        case DailyAngel::DailyFuncs::TutorialGuide: angel.serverSaveOKButtonClick(); return true;
        default: angel.angelOKButtonClick(); return true;
        }
    }

    void TearDown() override
    {
        engine::SceneLoader::ClearTemplateCache();
        KingdomYear::TearDown();
    }

    ScheduleSystem* schedule = nullptr;
    AreaController* controller = nullptr;
};

TEST_F(SeededYear, ThroughTheScheduleChildrenAreBornCouplesWedAndTheDyingDie)
{
    constexpr uint32_t seed = 2025;
    engine::Random::InitState(seed);
    // The kingdom of the mornings above, with three old singles near their end.
    MakeKingdom();
    std::vector<HumanPtr> dying;
    for (int i = 0; i < 3; ++i) {
        HumanPtr old = Single("O" + std::to_string(i), M, 18);
        HumanDataTestAccess::life(*old) = static_cast<int16_t>(2 + 6 * i);
        dying.push_back(old);
    }
    // The player lives alone at home.
    HumanPtr player = Single("Pc", M, 10);
    HumanData::SetPlayerId(Id(player));
    const AreaName playerHome = player->HomeArea();
    MoveTo(*player, playerHome);

    const int32_t start = GameDate(200, 0, GameDate::Hour::Morning, GameDate::Koku::First).Value();
    // The wedding bookings seen, by couple, with their day.
    std::map<std::pair<uint32_t, uint32_t>, int32_t> booked;
    std::set<uint32_t> known;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        known.insert(id);
    }
    // Newborns out in the world on the morning of their birth: the birth's own event shows them.
    std::set<uint32_t> shownOnTheirDay;
    int32_t dayChanges = 0;
    for (int32_t koku = 0; koku < 30 * 16; ++koku) {
        SCOPED_TRACE(koku);
        for (int32_t frame = 0; frame < 3 && schedule->IsSkipTimeEvent(); ++frame) {
            MoveTo(*player, schedule->HeldEvent()->GetArea());
            schedule->DelayEventPC();
        }
        ASSERT_FALSE(schedule->IsSkipTimeEvent());
        MoveTo(*player, playerHome);
        Info().Today()->Set(start + koku, 0);
        schedule->Check(*Info().Today());
        if (engine::GameObject::FindObjectOfType<DailyAngel>()) {
            ++dayChanges;
            for (int32_t frame = 0; frame < 400 && engine::GameObject::FindObjectOfType<DailyAngel>(); ++frame) {
                runtime.Step(0.1f);
                if (DailyAngel* running = engine::GameObject::FindObjectOfType<DailyAngel>()) {
                    Answer(*running);
                }
            }
            ASSERT_EQ(engine::GameObject::FindObjectOfType<DailyAngel>(), nullptr) << "the day change ended";
            ASSERT_FALSE(WorldData::IsDailyAngel());
            // At most one child conceived a day.
            int32_t conceived = 0;
            for (const auto& [id, animal] : WorldData::DictAnimals()) {
                conceived += known.insert(id).second && animal && animal->IsHuman() &&
                             dynamic_cast<const HumanData*>(animal.get())->IsFetus();
            }
            EXPECT_LE(conceived, 1) << "day " << koku / 16;
        }
        for (const auto& [id, animal] : WorldData::DictAnimals()) {
            const auto* man = animal && animal->IsHuman() ? dynamic_cast<const HumanData*>(animal.get()) : nullptr;
            const std::shared_ptr<GameDate> birth = man ? man->BirthDay() : nullptr;
            if (man && man->IsBaby() && !man->IsHide() && birth && birth->Value() / 16 == (start + koku) / 16) {
                shownOnTheirDay.insert(id);
            }
        }
        for (const auto& booking : WorldData::WeddingSchedules()->Bookings()) {
            booked.emplace(std::pair{booking->Male() ? Id(booking->Male()) : 0, booking->Female() ? Id(booking->Female()) : 0},
                           booking->Day());
        }
    }
    EXPECT_EQ(dayChanges, 30);

    const auto births = static_cast<int32_t>(shownOnTheirDay.size());
    int32_t weddings = 0;
    for (const auto& [couple, day] : booked) {
        const HumanPtr groom = WorldData::FindHuman(couple.first);
        const HumanPtr bride = WorldData::FindHuman(couple.second);
        const HumanPtr husband = bride ? bride->GetHusband() : nullptr;
        weddings += day < 29 && groom && husband && husband == groom && groom->IsMarriaged() && bride->IsMarriaged();
    }
    int32_t deaths = 0;
    for (const HumanPtr& man : dying) {
        deaths += !man->IsLiving();
    }
    std::cout << "births " << births << ", weddings " << weddings << " of " << booked.size() << " booked, deaths " << deaths << "\n";
    EXPECT_GT(births, 0) << "random seed " << seed;
    EXPECT_GT(weddings, 0) << "random seed " << seed;
    EXPECT_GT(deaths, 0) << "random seed " << seed;
}

} // namespace
} // namespace kingdom::daily_angel_year_test
