// Consistency of the shipped "Schedule" and "EventName" resources: rows name labels, display classes and places, every label has a title in each language, and the rows of each day of the year are as planned.
#include "events/ScheduleSystem.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EnumUtility.h"
#include "events/schedule/ScheduleData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "world/calendar/GameDate.h"

namespace kingdom::schedule_shipped_test {
namespace {

using Index = ScheduleData::CronIndex;
using Label = ScheduleSystem::EventLabel;

// The match is exact and case-sensitive against the enum's own name table, so a number or a
// differently cased word is no member. The tests use it to check raw words from the resources
// before trusting any converted value.
template <NamedEnum E>
bool IsMemberName(std::string_view word)
{
    for (const EnumItem& item : EnumUtility::Items<E>()) {
        if (item.name == word) {
            return true;
        }
    }
    return false;
}

// Each item of a comma list is "*" or a member other than Limit.
template <NamedEnum E>
bool IsMemberList(const std::string& word)
{
    // Traced for "Morning,*": the comma is at 7, so the first item is "Morning" and start becomes
    // 8; the next search finds no comma, "*" is the last item and the result is true. An empty
    // word or a trailing comma still yields one empty item, which is looked up like the others.
    size_t start = 0;
    while (true) {
        const size_t comma = word.find(',', start);
        const std::string item = word.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item != "*" && (item == "Limit" || !IsMemberName<E>(item))) {
            return false;
        }
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

// Loads the shipped resources into a new schedule for each test. The raw schedule pointer is the
// component made in SetUp; the fixture doesn't delete it.
class ShippedSchedule : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Resources::SetRoot("");
        // The language must be set before initialLoad, because the name of the title resource ends
        // in the current language's footer.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        engine::GameObject* holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<ResourceLoad>();
        schedule = holder->AddComponent<ScheduleSystem>();
        // Called directly, since the fixture never steps the runtime.
        schedule->initialLoad();
    }
    void TearDown() override
    {
        // The language and the recorded enum error are static and outlive the test; the title
        // test, for one, ends in Japanese.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        EnumUtility::ResetErrorForTests();
    }

    // The row's line in the resource, for failure messages.
    static std::string Line(const ScheduleData& row)
    {
        std::string line;
        for (const std::string& word : row.Schedule()) {
            line += (line.empty() ? "" : " ") + word;
        }
        return "Schedule: \"" + line + "\"";
    }

    // Constructed with the fixture, so the engine exists before SetUp creates its game object.
    engine::Runtime runtime;
    ScheduleSystem* schedule = nullptr;
};

TEST_F(ShippedSchedule, EveryLineIsARowOfKnownWords)
{
    const auto lines = ResourceLoad::Textlines("Schedule");
    ASSERT_TRUE(lines.has_value()) << "Schedule is not shipped";
    size_t rows = 0;
    for (const std::string& line : *lines) {
        // The bool adds 1 or 0: empty lines and lines starting with '#' are not expected to become
        // rows.
        rows += !line.empty() && line.front() != '#';
    }
    ASSERT_TRUE(schedule->ListEventsAll().has_value());
    EXPECT_EQ(schedule->ListEventsAll()->size(), rows) << "a line of the schedule is not a row of 7 words";

    const std::set<std::string> specialAreas{"$KITOKUHOME$", "$BORNHOME$", "$PCHOME$", "*"};
    for (const auto& row : *schedule->ListEventsAll()) {
        SCOPED_TRACE(Line(*row));
        EXPECT_TRUE(IsMemberName<Label>(row->Word(Index::Name)));
        // Needed beside the name check, because Unknown is itself a member of the enum.
        EXPECT_NE(row->GetLabel(), Label::Unknown);
        EXPECT_TRUE(IsMemberName<ScheduleData::Display>(row->Word(Index::Display)));
        const std::string& area = row->Word(Index::Area);
        EXPECT_TRUE(specialAreas.contains(area) || (IsMemberName<AreaName>(area) && area != "unknown"));
        EXPECT_TRUE(IsMemberList<GameDate::Hour>(row->Word(Index::Hour)));
        EXPECT_TRUE(IsMemberList<GameDate::Koku>(row->Word(Index::Koku)));
        bool someDay = false;
        // Days are 0-based here, 0 to 29. One matching day is enough; the exact days are checked
        // by the last test.
        for (int32_t day = 0; day < 30; ++day) {
            someDay = someDay || row->TestCalendarDay(day);
        }
        EXPECT_TRUE(someDay) << "the day word matches no day";
        bool someYear = false;
        // Four years in a row, 192 to 195, cover each remainder of a division by four, so a row
        // that recurs every second or fourth year matches at least once.
        for (int32_t year = 192; year < 196; ++year) {
            someYear = someYear || row->TestCalendarYear(year);
        }
        EXPECT_TRUE(someYear) << "the year word matches no year";
    }
    // Read once after the loop, so an enum error from any row fails here, outside the row traces.
    EXPECT_FALSE(EnumUtility::IsEnumError()) << EnumUtility::ErrorEnum();
}

TEST_F(ShippedSchedule, EveryLabelHasATitleInEveryLanguage)
{
    for (Languages language : {Languages::English, Languages::Japanese}) {
        LanguageSettings::SetCurrentLanguage(language);
        const std::string file = "EventName" + std::string(LanguageSettings::ResourceFooter());
        SCOPED_TRACE(file);
        const auto table = ResourceLoad::Json(file);
        ASSERT_TRUE(table.has_value()) << "not shipped or no JSON object";
        // Loads again so that the schedule's titles come from the language just set, not from the
        // previous one.
        schedule->initialLoad();
        for (const EnumItem& item : EnumUtility::Items<Label>()) {
            const auto label = static_cast<Label>(item.value);
            const std::string name(item.name);
            ASSERT_TRUE(table->contains(name)) << name << " has no entry";
            const nlohmann::ordered_json& entry = table->at(name);
            ASSERT_TRUE(entry.is_object()) << name;
            for (const auto& [key, value] : entry.items()) {
                EXPECT_TRUE(value.is_string()) << name << "." << key << " is no text";
            }
            const std::optional<std::string> title = schedule->getEventName(label, "title");
            EXPECT_TRUE(title && !title->empty()) << name << " has no title";
            for (const char* key : {"spectator", "cancel"}) {
                // These keys are optional, but a present one must be the text "true" or "false"; a
                // JSON boolean already fails the text check above.
                if (const auto word = schedule->getEventName(label, key)) {
                    EXPECT_TRUE(*word == "true" || *word == "false") << name << "." << key;
                }
            }
            if (const auto area = schedule->getEventName(label, "area")) {
                EXPECT_TRUE(IsMemberName<AreaName>(*area)) << name << ".area";
            }
            if (const auto prefab = schedule->GetPrefabName(label)) {
                // A label without a prefab passes; only a named one must load.
                EXPECT_NE(ResourceLoad::Prefab("Event/" + *prefab), nullptr) << name << ".prefab names no template";
            }
        }
        // Each label was found above, so a larger table means an extra entry.
        EXPECT_EQ(table->size(), static_cast<size_t>(EnumUtility::Length<Label>())) << "an entry names no label";
    }
    // A refused event that announces its cancellation every day would fill the ticker.
    for (Label daily : {Label::DailyAngel, Label::Critical, Label::Funeral, Label::Born, Label::Coronation,
                        Label::MarriagePartA, Label::School}) {
        // The schedule still holds the Japanese load here, the last one of the loop.
        EXPECT_FALSE(schedule->IsEnableCancel(daily)) << EnumUtility::GetName(daily);
    }
}

TEST_F(ShippedSchedule, EachDayOfTheYearHasItsRows)
{
    // Rows of each 1-based day: five every day (day change, birth, funeral, coronation, deathbed),
    // weddings, school, assemblies, the farmers' and festival days, new year and year end, and the
    // fifteen match days of the tournaments and the league, or of the dragon drop cup in a cup year.
    const int32_t cupYear[30] = {12, 6, 7, 6, 9, 8, 8, 8, 8, 7, 8, 6, 7, 8, 8, 6, 8, 7, 8, 7, 9, 8, 7, 6, 8, 6, 7, 6, 6, 10};
    // Index 0 is day 1. Day 23, at index 22, has 7 rows in a cup year and 13 otherwise.
    const int32_t otherYear[30] = {12, 6, 7, 6, 11, 10, 10, 8, 10, 9, 10, 6, 9, 10, 10, 6, 10, 9, 10, 7, 10, 11, 13, 6, 8, 6, 7, 6, 7, 10};
    // std::pair stores each array as a pointer, which gives both pairs one type but drops the
    // length; the day loop must stay below 30.
    for (const auto& [year, expected] : {std::pair{193, cupYear}, std::pair{195, otherYear}}) {
        for (int32_t day = 0; day < 30; ++day) {
            // The list has to be rebuilt for each date, as rows left from the day before would
            // raise the count.
            schedule->createTodayList(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First));
            ASSERT_TRUE(schedule->ListTodays().has_value());
            EXPECT_EQ(static_cast<int32_t>(schedule->ListTodays()->size()), expected[day])
                << "year " << year << ", day " << day + 1;
        }
    }
    // The day change comes first on every day.
    schedule->createTodayList(GameDate(194, 11, GameDate::Hour::Morning, GameDate::Koku::First));
    // Day 11 is 0-based, the twelfth day, in a year the loop above doesn't cover. The first row
    // must also be enabled at the first koku of the morning.
    EXPECT_EQ(schedule->ListTodays()->front()->GetLabel(), Label::DailyAngel);
    EXPECT_EQ(schedule->ListTodays()->front()->TestEnable(GameDate(194, 11, GameDate::Hour::Morning, GameDate::Koku::First)),
              Label::DailyAngel);
}

} // namespace
} // namespace kingdom::schedule_shipped_test
