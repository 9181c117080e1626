// Scenarios on the field's frame loop with the headless player's answers alone: a family kingdom of 100 citizens lives 60 days and each kind of morning message is told, births and deaths among them; the player dies and the heir lives the next morning.
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/EventAnswers.h"
#include "core/resources/SystemTextExt.h"
#include "people/HumanData.h"
#include "people/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "testing/KingdomField.h"
#include "ui/screens/life_town/AngelPanel.h"
#include "world/DailyAngel.h"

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

TEST(KingdomDays, SixtyMorningsTellEachKindOfMessage)
{
    testing::KingdomField field(100, Seed, "days-test");
    std::vector<std::string> shown;
    const auto record = [&shown] {
        const DailyAngel* angel = engine::GameObject::FindObjectOfType<DailyAngel>();
        if (angel && angel->OpenAngelPanel() && angel->ShownMessage()) {
            shown.push_back(*angel->ShownMessage());
        }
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
    EXPECT_GT(counts["departures"], 0) << "random seed " << Seed;
}

// The playing husband's life has run out: on the next morning that is followed by a workday he
// falls critically ill, that day's event takes his life, one of his children plays on, and the
// mornings go on.
TEST(KingdomDays, ThePlayerDiesAndTheHeirLivesTheNextMorning)
{
    testing::KingdomField field(8, Seed, "heir-test");
    const std::shared_ptr<HumanData> dying = WorldData::FindHuman(HumanData::PlayerId());
    ASSERT_NE(dying, nullptr);
    dying->SetLife(0);
    const int64_t start = testing::KingdomField::DayIndex();
    bool critical = false;
    const auto frames = [&](int64_t days) {
        for (int64_t frame = 0; frame < days * testing::KingdomField::PeriodsPerDay * 20 &&
                                (testing::KingdomField::DayIndex() < start + days ||
                                 engine::GameObject::FindObjectOfType<DailyAngel>());
             ++frame) {
            field.Frame([] { EventAnswers::Answer(); });
            critical = critical || dying->IsCriticalCondition();
        }
    };
    // Day 3 is a holiday: the choice of the dying waits for its morning, before workday 4.
    frames(1);
    EXPECT_FALSE(critical) << "no one falls ill before a holiday";
    frames(2);
    EXPECT_TRUE(critical) << "the player fell critically ill";
    frames(4);
    EXPECT_EQ(testing::KingdomField::DayIndex(), start + 4) << "random seed " << Seed << "; " << testing::KingdomField::Holds();
    EXPECT_EQ(engine::GameObject::FindObjectOfType<DailyAngel>(), nullptr) << "the last morning ended";
    EXPECT_FALSE(dying->IsLiving()) << "the event took his life";
    const HumanData* heir = WorldData::PlayerData();
    ASSERT_NE(heir, nullptr);
    EXPECT_NE(heir->ManId(), dying->ManId());
    EXPECT_TRUE(dying->IsChildren(heir->ManId())) << "a child is the heir";
    EXPECT_TRUE(heir->IsLiving());
    EXPECT_TRUE(heir->IsDeadViewPC()) << "the heir plays on after the dead player";
}

} // namespace
} // namespace kingdom
