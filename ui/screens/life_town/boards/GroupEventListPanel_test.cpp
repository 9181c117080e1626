// The shipped texts of the institutions' event lists: every event a list shows has a title, a day text and a description in each language, and its day text names the days its schedule rows hold.
#include "ui/screens/life_town/boards/GroupEventListPanel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/util/EnumUtility.h"
#include "events/schedule/ScheduleData.h"
#include "platform/engine/GameObject.h"
#include "testing/UiFixture.h"
#include "world/calendar/GameDate.h"

namespace kingdom::group_event_list_panel_test {
namespace {

using Label = ScheduleSystem::EventLabel;
using G = HumanData::Group;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipSpaces(const std::string& text, size_t at)
{
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    return at;
}

int32_t ReadNumber(const std::string& text, size_t& at)
{
    int32_t n = 0;
    while (at < text.size() && IsDigit(text[at])) {
        n = n * 10 + (text[at] - '0');
        ++at;
    }
    return n;
}

// The bytes of a range mark at that place ("-", the full-width tilde or the wave dash); 0 for none.
size_t RangeMark(const std::string& text, size_t at)
{
    for (const std::string_view mark : {std::string_view("-"), std::string_view("\xEF\xBD\x9E"), std::string_view("\xE3\x80\x9C")}) {
        if (text.compare(at, mark.size(), mark) == 0) {
            return mark.size();
        }
    }
    return 0;
}

// The days a day text names: each number, and every day of each range "a-b" (or "a～b").
std::set<int32_t> NamedDays(const std::string& text)
{
    std::set<int32_t> days;
    size_t at = 0;
    while (at < text.size()) {
        if (!IsDigit(text[at])) {
            ++at;
            continue;
        }
        const int32_t first = ReadNumber(text, at);
        const size_t markAt = SkipSpaces(text, at);
        const size_t mark = RangeMark(text, markAt);
        const size_t lastAt = SkipSpaces(text, markAt + mark);
        if (mark > 0 && lastAt < text.size() && IsDigit(text[lastAt])) {
            at = lastAt;
            const int32_t last = ReadNumber(text, at);
            for (int32_t day = first; day <= last; ++day) {
                days.insert(day);
            }
            continue;
        }
        days.insert(first);
    }
    return days;
}

// Every event some list shows, in any year, in the order the lists first show them.
std::vector<Label> ListedEvents()
{
    std::vector<Label> labels;
    for (G group : {G::Knight, G::Striker, G::Gunner, G::Farmer, G::School}) {
        for (bool cupYear : {false, true}) {
            for (Label label : GroupEventListPanel::Events(group, cupYear)) {
                if (std::find(labels.begin(), labels.end(), label) == labels.end()) {
                    labels.push_back(label);
                }
            }
        }
    }
    return labels;
}

class ShippedEventListTexts : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        schedule = engine::GameObject::Create("GameSystem")->AddComponent<ScheduleSystem>();
    }

    // The 1-based days of the year on which some schedule row of the label is due, in any year.
    std::set<int32_t> ScheduledDays(Label label) const
    {
        std::set<int32_t> days;
        for (const auto& row : schedule->ListEventsAll().value_or(ScheduleSystem::RowList{})) {
            for (int32_t day = 0; row->GetLabel() == label && day < GameDate::LimitDay; ++day) {
                if (row->TestCalendarDay(day)) {
                    days.insert(day + 1);
                }
            }
        }
        return days;
    }

    ScheduleSystem* schedule = nullptr;
};

TEST_F(ShippedEventListTexts, EveryListedEventHasItsTitleDaysAndDescriptionInEachLanguage)
{
    const std::vector<Label> labels = ListedEvents();
    ASSERT_EQ(labels.size(), 20u) << "the lists show twenty events";
    for (Languages language : {Languages::English, Languages::Japanese}) {
        LanguageSettings::SetCurrentLanguage(language);
        schedule->initialLoad();
        const std::string file = LanguageSettings::GetResourceFileName("", "EventName", "");
        for (Label label : labels) {
            const std::string name(EnumUtility::GetName(label));
            for (const char* key : {"title", "day", "description"}) {
                const std::optional<std::string> text = schedule->getEventName(label, key);
                ASSERT_TRUE(text && !text->empty()) << file << ": " << name << " has no \"" << key << "\"";
            }
            const std::set<int32_t> scheduled = ScheduledDays(label);
            ASSERT_FALSE(scheduled.empty()) << name << " has no schedule row";
            const std::string day = schedule->GetDayString(label).value_or("");
            EXPECT_EQ(NamedDays(day), scheduled) << file << ": " << name << ".day \"" << day
                                                 << "\" names other days than its schedule rows";
        }
    }
}

} // namespace
} // namespace kingdom::group_event_list_panel_test
