// ScheduleData: the pattern match of a schedule row and its questions on the kingdom clock.
#include "events/schedule/ScheduleData.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "events/schedule/EventCheck.h"
#include "people/citizen/HumanData.h"
#include "people/being/ManID.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A decimal integer of 32 bits with an optional sign; none for anything else.
std::optional<int64_t> parseInt(std::string_view text)
{
    // from_chars accepts a leading minus but no plus, so the plus is cut off first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Three refusals: nothing to read, a value outside 32 bits, and text left over, as in "12x",
    // where end stops before the x.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The result has at least one part: "" gives one empty part, and "a,,b" gives three with an empty
// middle. The parts are views into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// "n=m" or "n!m" split at the separator: the truncated remainder of the value compared with m.
std::optional<bool> remainderTest(std::string_view test, char separator, std::string_view value)
{
    const std::vector<std::string_view> parts = split(test, separator);
    // None means that the text does not have this separator exactly once, so the caller may try
    // the other one. False, below, is a final answer. For "%4=1!2" the split at '=' gives "4" and
    // "1!2"; the latter is no number, so the result is false and '!' is not tried.
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const std::optional<int64_t> n = parseInt(parts[0]);
    const std::optional<int64_t> m = parseInt(parts[1]);
    const std::optional<int64_t> v = parseInt(value);
    if (!n || !m || !v || *n == 0) {
        return false;
    }
    // The remainder keeps the sign of the value: -7 % 4 is -3, so "%4=-3" matches -7 and "%4=1"
    // does not. The operands are 64 bits wide, so the smallest 32-bit value divided by -1 cannot
    // overflow.
    const bool equal = *v % *n == *m;
    return separator == '=' ? equal : !equal;
}

GameDate today()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save or without its clock, a default-constructed date stands in. The result is a
    // copy, so callers work on one fixed moment.
    return info && info->Today() ? GameDate(info->Today()->Value()) : GameDate();
}

template <class E>
std::string nameOf(E value)
{
    return std::string(EnumUtility::GetName(value));
}

// The name of the part of the day after today's ("Limit" after the night).
std::string nextHourName(GameDate::Hour hour)
{
    return nameOf(static_cast<GameDate::Hour>(static_cast<int32_t>(hour) + 1));
}

bool isPattern(std::string_view word) { return word == "*" || word.find(',') != std::string_view::npos; }

// Gives unknown both when nobody is named and when the ID leads to no person.
AreaName bedArea(const std::optional<ManID>& who)
{
    const std::shared_ptr<HumanData> man = who ? who->Data() : nullptr;
    return man ? man->BedArea() : AreaName::unknown;
}

} // namespace

bool ScheduleData::IsMatch(std::string_view fmt, std::string_view value)
{
    // Tested first, so "*" matches an empty value too.
    if (fmt == "*") {
        return true;
    }
    // The comma is split before '%' is looked at, so "%2=0,5" means an even number or 5. Items
    // hold no comma, so the recursion goes one level deep, and a "*" among them matches anything.
    const std::vector<std::string_view> items = split(fmt, ',');
    if (items.size() > 1) {
        for (std::string_view item : items) {
            if (!item.empty() && IsMatch(item, value)) {
                return true;
            }
        }
        return false;
    }
    if (fmt.empty()) {
        return false;
    }
    if (fmt.front() != '%') {
        // Plain text is compared exactly, including case: "Evening" does not match "evening".
        return fmt == value;
    }
    const std::string_view test = fmt.substr(1);
    if (const std::optional<bool> equal = remainderTest(test, '=', value)) {
        return *equal;
    }
    // A test with neither separator, such as "%4", arrives here as none and counts as no match.
    return remainderTest(test, '!', value).value_or(false);
}

// The number is turned into text so that years and days use the same patterns as names: 193
// becomes "193", which "%4=1" matches.
bool ScheduleData::IsMatch(CronIndex index, int32_t value) const { return IsMatch(index, std::to_string(value)); }

bool ScheduleData::IsMatch(CronIndex index, std::string_view str) const
{
    // Limit is the size of the word array, so it has to be ruled out before Word indexes with it.
    return index != CronIndex::Limit && IsMatch(Word(index), str);
}

bool ScheduleData::IsToday(const GameDate& date) const
{
    return TestCalendarYear(date.ValueYear()) && TestCalendarDay(date.ValueDay());
}

ScheduleSystem::EventLabel ScheduleData::TestEnable(const GameDate& date) const
{
    // The enumerators' names are what the words are matched against, so a row must spell them
    // exactly. The date's year and day are not examined here; that is IsToday's part.
    if (IsMatch(CronIndex::Hour, nameOf(date.ValueHour())) && IsMatch(CronIndex::Koku, nameOf(date.ValueKoku()))) {
        return GetLabel();
    }
    return ScheduleSystem::EventLabel::Unknown;
}

ScheduleSystem::EventLabel ScheduleData::TestReserve() const
{
    const GameDate now = today();
    // This case adds to the one below and does not replace it: at Morning/First a "Morning" row is
    // due here and an "Afternoon" row by the next test.
    if (now.ValueHour() == GameDate::Hour::Morning && now.ValueKoku() == GameDate::Koku::First &&
        IsMatch(CronIndex::Hour, "Morning")) {
        return GetLabel();
    }
    if (IsMatch(CronIndex::Hour, nextHourName(now.ValueHour()))) {
        return GetLabel();
    }
    return ScheduleSystem::EventLabel::Unknown;
}

bool ScheduleData::TestGayaTime() const
{
    const GameDate now = today();
    if (!IsToday(now)) {
        return false;
    }
    if (IsMatch(CronIndex::Hour, nameOf(now.ValueHour()))) {
        // Walks the koku before the current one. For a row at Second, the Third koku tries First
        // and Second and opens the window; at Second only First is tried and it stays shut.
        for (int32_t koku = 0; koku < static_cast<int32_t>(now.ValueKoku()); ++koku) {
            if (IsMatch(CronIndex::Koku, nameOf(static_cast<GameDate::Koku>(koku)))) {
                return true;
            }
        }
        // A row that matches the current part of the day is decided by its koku alone; the look
        // ahead below is for rows that do not match it.
        return false;
    }
    return IsMatch(CronIndex::Hour, nextHourName(now.ValueHour())) && now.ValueKoku() == GameDate::Koku::Fourth;
}

bool ScheduleData::TestArea() const
{
    const HumanData* player = WorldData::PlayerData();
    // For a "*" row GetArea returns the player's current area, so the names agree wherever the
    // player is.
    return player && IsMatch(nameOf(GetArea()), nameOf(player->NowArea()));
}

bool ScheduleData::TestBeforeEvent(const GameDate& date) const
{
    const auto hour = static_cast<int32_t>(date.ValueHour());
    const auto rowHour = static_cast<int32_t>(GetHour());
    // The part of the day decides first and the koku only breaks a tie. A row whose Hour is a
    // pattern has Hour::Limit, which lies after Night, so each real part of the day counts as
    // before it.
    return hour < rowHour || (hour == rowHour && static_cast<int32_t>(date.ValueKoku()) < static_cast<int32_t>(GetKoku()));
}

ScheduleData::Display ScheduleData::Category() const { return EnumUtility::Parse<Display>(Word(CronIndex::Display)); }

AreaName ScheduleData::GetArea() const
{
    const std::string& word = Word(CronIndex::Area);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // A special word whose person is missing names no area; it is not parsed as one, which would
    // record a parse error for an ordinary day.
    if (word == "$KITOKUHOME$") {
        return info ? bedArea(info->TomorrowDead()) : AreaName::unknown;
    }
    if (word == "$BORNHOME$") {
        return info ? bedArea(info->TodayBorn()) : AreaName::unknown;
    }
    // Both words need the player and give unknown without one. "*" follows where the player is
    // now, "$PCHOME$" where the player sleeps.
    if (word == "$PCHOME$" || word == "*") {
        const HumanData* player = WorldData::PlayerData();
        if (!player) {
            return AreaName::unknown;
        }
        return word == "*" ? player->NowArea() : player->BedArea();
    }
    // Caught before Parse, since an empty word is allowed and must not be recorded as a parse
    // error.
    if (word.empty()) {
        return AreaName::unknown;
    }
    return EnumUtility::Parse<AreaName>(word);
}

ScheduleSystem::EventLabel ScheduleData::GetLabel() const
{
    return EnumUtility::Parse<ScheduleSystem::EventLabel>(Word(CronIndex::Name));
}

// A pattern ("*" or a list) names no single part of the day or koku; it is not parsed as a name.
GameDate::Hour ScheduleData::GetHour() const
{
    const std::string& word = Word(CronIndex::Hour);
    return isPattern(word) ? GameDate::Hour::Limit : GameDate::String2Hour(word);
}

GameDate::Koku ScheduleData::GetKoku() const
{
    const std::string& word = Word(CronIndex::Koku);
    return isPattern(word) ? GameDate::Koku::Limit : GameDate::String2Koku(word);
}

std::optional<std::vector<std::shared_ptr<HumanData>>> ScheduleData::TestEnvironment(int32_t year, int32_t day) const
{
    const std::shared_ptr<EventCheck> check = EventCheck::CheckEnvironment(GetLabel(), year, day);
    // The cast is asked for only after the check has accepted the event on that day.
    return check->IsEnable() ? check->ListHumans() : std::nullopt;
}

} // namespace kingdom
