// Scenarios on the field's frame loop with the headless player's answers alone: a family kingdom of 100 citizens, three of them near their end, lives 60 days and the morning messages tell its births, deaths, arrivals and weddings; the player dies, the heir watches the funeral and the death ending goes to the title.
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DayChangeAnswers.h"
#include "app/EndingAnswers.h"
#include "app/EventAnswers.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "testing/KingdomField.h"
#include "ui/screens/life_town/talk/AngelPanel.h"
#include "world/calendar/DailyAngel.h"

namespace kingdom {
namespace {

constexpr uint32_t Seed = 4711;
constexpr int32_t Days = 60;

// A morning message's text as a pattern: the arguments match any text.
std::regex Pattern(SystemText id)
{
    static const std::regex special(R"([.^$|()\[\]*+?\\])");
    const std::string format = SystemTextExt::GetText(id).value_or("");
    const std::string escaped = std::regex_replace(format, special, R"(\$&)");
    return std::regex(std::regex_replace(escaped, std::regex(R"(\\?\{[0-9]\\?\})"), ".*"));
}

TEST(KingdomDays, SixtyMorningsTellBirthsDeathsArrivalsAndWeddings)
{
    testing::KingdomField field(100, Seed, "days-test");
    // Three citizens other than the player have a few days, two weeks and a month to live.
    std::vector<std::shared_ptr<HumanData>> dying;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        auto man = std::dynamic_pointer_cast<HumanData>(animal);
        if (man && man->IsLiving() && man->IsAdult() && !man->IsPlayer() && dying.size() < 3) {
            man->SetLife(static_cast<int16_t>(std::vector<int>{3, 14, 30}[dying.size()]));
            dying.push_back(man);
        }
    }
    ASSERT_EQ(dying.size(), 3u);
    std::vector<std::string> shown;
    const auto record = [&shown] {
        const DailyAngel* angel = engine::GameObject::FindObjectOfType<DailyAngel>();
        if (angel && angel->OpenAngelPanel() && angel->ShownMessage()) {
            shown.push_back(*angel->ShownMessage());
        }
        EventAnswers::Answer();
    };
    const int64_t start = testing::KingdomField::DayIndex();
    const int64_t frameCap = int64_t{Days} * testing::KingdomField::PeriodsPerDay * 20;
    for (int64_t frame = 0; frame < frameCap && testing::KingdomField::DayIndex() < start + Days; ++frame) {
        field.Frame(record);
    }
    for (int frame = 0; frame < 200 && engine::GameObject::FindObjectOfType<DailyAngel>(); ++frame) {
        field.Frame(record);
    }
    EXPECT_EQ(testing::KingdomField::DayIndex(), start + Days) << "random seed " << Seed << "; " << testing::KingdomField::Holds();
    EXPECT_EQ(engine::GameObject::FindObjectOfType<DailyAngel>(), nullptr) << "the last day change ended";

    const std::vector<std::pair<const char*, SystemText>> kinds = {
        {"arrivals", SystemText::DailyTravelCome},   {"departures", SystemText::DailyTravelGone},
        {"leavers", SystemText::DailyPeopleToTraveler}, {"weddings", SystemText::DailyReportMarry},
        {"births", SystemText::DailyReportBorn},     {"deaths", SystemText::DailyReportDead},
        {"new rulers", SystemText::DailyNewKing},     {"temple posts", SystemText::DailyNewTemple},
        {"strikers", SystemText::DailyNewStriker},
    };
    std::map<std::string, int32_t> counts;
    for (const auto& [name, id] : kinds) {
        const std::regex pattern = Pattern(id);
        for (const std::string& message : shown) {
            counts[name] += std::regex_match(message, pattern);
        }
        std::cout << name << " " << counts[name] << "\n";
    }
    std::cout << "messages " << shown.size() << "\n";
    EXPECT_GT(counts["births"], 0) << "random seed " << Seed;
    EXPECT_GT(counts["deaths"], 0) << "random seed " << Seed;
    EXPECT_GT(counts["arrivals"], 0) << "random seed " << Seed;
    EXPECT_GT(counts["weddings"], 0) << "random seed " << Seed;
    for (const std::shared_ptr<HumanData>& man : dying) {
        EXPECT_FALSE(man->IsLiving()) << man->FullName().value_or("");
    }
}

// The playing husband's life has run out: the morning before a workday makes him critically ill,
// that day's event takes his life and one of his children watches the funeral as the heir; then
// the death ending runs its screens (the end screen's save fails without a server) and goes to the title, where the headless answers take the road on (the title of a
// field without a server goes no further).
TEST(KingdomDays, ThePlayerDiesAndTheHeirSeesTheFuneralToTheTitle)
{
    testing::KingdomField field(8, Seed, "heir-test");
    const std::shared_ptr<HumanData> dying = WorldData::FindHuman(HumanData::PlayerId());
    ASSERT_NE(dying, nullptr);
    dying->SetLife(0);
    const int64_t start = testing::KingdomField::DayIndex();
    bool critical = false;
    uint32_t heirId = 0;
    bool ghost = false;
    bool toTitle = false;
    for (int64_t frame = 0; frame < 4 * testing::KingdomField::PeriodsPerDay * 20 && !toTitle; ++frame) {
        field.Frame([] {
            EventAnswers::Answer();
            EndingAnswers::Answer();
        });
        critical = critical || dying->IsCriticalCondition();
        if (const HumanData* player = WorldData::PlayerData(); player && player->ManId() != dying->ManId()) {
            heirId = player->ManId();
            ghost = ghost || player->IsDeadViewPC();
        }
        toTitle = GameSystem::Instance()->loadingSceneName().value_or("") == "Title";
    }
    EXPECT_TRUE(critical) << "the player fell critically ill";
    EXPECT_FALSE(dying->IsLiving()) << "the event took his life";
    ASSERT_TRUE(toTitle) << "random seed " << Seed << "; " << testing::KingdomField::Holds();
    EXPECT_LE(testing::KingdomField::DayIndex(), start + 3);
    EXPECT_TRUE(dying->IsChildren(heirId)) << "a child is the heir";
    EXPECT_TRUE(ghost) << "the heir watched the funeral";
    const HumanData* heir = WorldData::PlayerData();
    ASSERT_NE(heir, nullptr);
    EXPECT_EQ(heir->ManId(), heirId);
    EXPECT_TRUE(heir->IsLiving());
    EXPECT_TRUE(DayChangeAnswers::OnTheTitleRoad()) << "the headless answers play the title";
}

} // namespace
} // namespace kingdom
