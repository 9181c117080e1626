// MissionUtility: the report state, asker, title, sticker, guide message, limit and reward texts of a mission.
#include "ui/screens/items_shops/common/MissionUtility.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/controls/SystemTextLabel.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Turns one mission, accepted or merely offered, into the texts, tints and sprite visibility that
// a screen displays. The text methods compute plain strings from a MissionUtilityInfo, and most
// label methods wrap them, add an optional format and skip a null widget. With both a quest and a
// contractor, title, group, limits and rewards are looked up by quest id; otherwise they come from
// the master row. Being overdue is tested through one helper, which the report state, guide
// message and limit texts share. UiUtility holds the single MissionUtility object, built on first
// use.
std::string missionText(SystemText id) { return SystemTextExt::Text(id); }

// These are the modes for which NextResetInstant computes a reset. The two lists must agree: a
// mode added here alone would get the current time back and show it as its end.
bool isPeriodicMode(MasterQuest::Mode mode)
{
    return mode == MasterQuest::Mode::Daily || mode == MasterQuest::Mode::DayOfWeek || mode == MasterQuest::Mode::Weekly;
}

void setMissionLabel(engine::UILabel* label, std::string text)
{
    if (label) {
        label->SetText(std::move(text));
    }
}

void showMissionSprite(engine::UISprite* sprite, bool shown)
{
    if (sprite) {
        sprite->GetGameObject().SetActive(shown);
    }
}

} // namespace

// Owned here and empty until Mission() is first called.
std::unique_ptr<MissionUtility> UiUtility::mission;

// The reference stays valid until SetMission(nullptr) destroys the object, so callers should fetch
// it again rather than keep it across a reset.
MissionUtility& UiUtility::Mission()
{
    if (!mission) {
        mission = std::make_unique<MissionUtility>();
    }
    return *mission;
}

// Null drops the shared object, and the next Mission() call builds a new one with the default
// colours. A non-null argument changes nothing.
void UiUtility::SetMission(const MissionUtility* value)
{
    if (!value) {
        mission.reset();
    }
}

// Expects a non-empty date, as an empty one would still be wrapped in the format text; the callers
// in this file test for that first. Without a GameSystem instance the date is shown exactly as
// given.
std::string UiUtility::GetQuestRealEndDateFormat(std::string_view realEndDate)
{
    const GameSystem* system = GameSystem::Instance();
    const std::string shown = system ? system->ChangeFormatDateStringJST2EST(realEndDate, false) : std::string(realEndDate);
    return StringExt::FormatText(missionText(SystemText::QuestRealEndDateFormat), {shown});
}

// An empty text is still formatted, so a label with a format shows the surrounding words even when
// there is no value. OwnerLabel avoids this by testing the name beforehand.
std::string MissionUtility::applyFormat(std::string_view format, const std::string& text)
{
    if (format.empty()) {
        return text;
    }
    return StringExt::FormatText(SystemTextLabel::ParseText(format), {text});
}

// The accepted quest's id wins over the row's id; 0 means that the info holds neither.
uint32_t MissionUtility::missionId(const MissionUtilityInfo& info) const
{
    if (info.Quest) {
        return info.Quest->QuestID();
    }
    return info.MasterQuest ? info.MasterQuest->QuestId() : 0;
}

// Without a quest or a contractor the answer is false, so an offered mission never counts as
// overdue.
bool MissionUtility::isDaysOver(const MissionUtilityInfo& info) const
{
    return info.Quest && info.Contractor && info.Contractor->IsLeftDayOverQuest(info.Quest->QuestID());
}

bool MissionUtility::IsWaitReport(const MissionUtilityInfo& info) const
{
    // The overdue test comes before the achievement test, so a mission whose needs are met after
    // its days ran out is not reportable.
    if (!info.Quest || !info.Contractor || isDaysOver(info)) {
        return false;
    }
    return info.Contractor->TestAchievementQuest(info.Quest->QuestID());
}

bool MissionUtility::IsEnableButtonReport(const MissionUtilityInfo& info) const
{
    if (!info.Quest || info.Quest->Owner()) {
        return false;
    }
    return IsWaitReport(info);
}

// A living asker takes precedence over the row's owner type. The row is used when the quest has no
// owner object, and then just the shops listed below yield a name; owner type Human without an
// asker gives an empty string.
std::string MissionUtility::OwnerText(const MissionUtilityInfo& info) const
{
    if (info.Quest) {
        if (AnimalData* owner = info.Quest->Owner()) {
            // People are shown by their long name, so the cast has to come before the plain Name()
            // that serves other creatures.
            if (const auto* man = dynamic_cast<const HumanData*>(owner)) {
                return man->AutoNameLong().value_or("");
            }
            return owner->Name().value_or("");
        }
    }
    // For an accepted quest the row comes from the quest itself, so the result does not depend on
    // info.MasterQuest being set.
    const MasterQuest* row = info.Quest ? info.Quest->GetMaster() : info.MasterQuest;
    switch (row ? row->Owner() : MasterQuest::OwnerType::Unknown) {
    case MasterQuest::OwnerType::Shop2: return missionText(SystemText::Shop2);
    case MasterQuest::OwnerType::Shop3: return missionText(SystemText::Shop3);
    case MasterQuest::OwnerType::Shop4: return missionText(SystemText::Shop4);
    case MasterQuest::OwnerType::Shop5: return missionText(SystemText::Shop5);
    case MasterQuest::OwnerType::Shop6: return missionText(SystemText::Shop6);
    default: return std::string();
    }
}

void MissionUtility::OwnerLabel(engine::UILabel* label, const MissionUtilityInfo& info, std::string_view ownerFormat) const
{
    if (!label) {
        return;
    }
    const std::string name = OwnerText(info);
    // An empty name clears the label instead of leaving format words around nothing.
    label->SetText(name.empty() ? name : applyFormat(ownerFormat, name));
}

std::string MissionUtility::TitleText(const MissionUtilityInfo& info) const
{
    // TitleQuest takes just the id; the contractor is tested here because both pointers together
    // mark a mission as accepted.
    if (info.Quest && info.Contractor) {
        return HumanData::TitleQuest(info.Quest->QuestID()).value_or("");
    }
    return info.MasterQuest ? info.MasterQuest->Title() : std::string();
}

void MissionUtility::TitleLabel(engine::UILabel* label, const MissionUtilityInfo& info) const
{
    setMissionLabel(label, TitleText(info));
}

engine::Color MissionUtility::GroupColor(MasterQuest::ViewGroup group, const engine::Color& tutorial,
                                         const engine::Color& mission, const engine::Color& event)
{
    if (group == MasterQuest::ViewGroup::Tutorial) {
        return tutorial;
    }
    // Groups other than tutorial and event, Unknown included, get the mission tint.
    return group == MasterQuest::ViewGroup::Event ? event : mission;
}

void MissionUtility::GroupSticker(engine::UISprite* sprite, engine::UILabel* label, const MissionUtilityInfo& info) const
{
    MasterQuest::ViewGroup group = info.MasterQuest ? info.MasterQuest->Group() : MasterQuest::ViewGroup::Unknown;
    // For an accepted mission the group found by quest id replaces the one from the row.
    if (info.Quest && info.Contractor) {
        group = HumanData::GroupQuest(info.Quest->QuestID());
    }
    const std::string text = MasterQuest::GetViewGroupText(group).value_or("");
    // A null label hides the sprite as well, so no tinted sticker appears without its text. On
    // this path the label keeps whatever text it had before.
    if (!label || text.empty()) {
        showMissionSprite(sprite, false);
        return;
    }
    if (sprite) {
        sprite->SetColor(GroupColor(group, TutorialColor, MissionColor, EventColor));
    }
    label->SetText(text);
    showMissionSprite(sprite, true);
}

// Picks the text by state, in this order: not accepted, ready to report, under way, overdue. The
// ready test must precede the under-way test, because a ready mission is also not overdue and
// would otherwise show its ordinary message.
std::string MissionUtility::MessageText(const MissionUtilityInfo& info) const
{
    const MasterQuest* row = info.MasterQuest;
    if (!info.Quest) {
        return row ? row->ReqTalk().value_or("") : std::string();
    }
    if (IsWaitReport(info)) {
        const std::string talk = row ? row->Talk().value_or("") : std::string();
        // The row's own talk is used for a mission not asked by a person. Otherwise a general text
        // is chosen by whether the report button applies: MissionWaitReport1 when it does,
        // MissionWaitReport2 when an asker exists.
        if ((row && row->Owner() == MasterQuest::OwnerType::Human) || talk.empty()) {
            return missionText(IsEnableButtonReport(info) ? SystemText::MissionWaitReport1 : SystemText::MissionWaitReport2);
        }
        return talk;
    }
    if (!isDaysOver(info)) {
        return row ? row->Message() : std::string();
    }
    // Reached for overdue quests. A null row is treated as Wiala, while a row with another
    // character gets the neutral text.
    switch (row ? row->Character() : MasterQuest::CharacterType::Wiala) {
    case MasterQuest::CharacterType::Miala: return missionText(SystemText::MissionLeftDayOverMiala);
    case MasterQuest::CharacterType::Wiala: return missionText(SystemText::MissionLeftDayOverWiala);
    default: return missionText(SystemText::MissionLeftDayOver);
    }
}

void MissionUtility::MessageLabel(engine::UILabel* label, const MissionUtilityInfo& info) const
{
    // The label is itself an argument of the line-breaking call, so the null test has to come
    // before the text is built.
    if (label) {
        label->SetText(AbstractWidget::GetKinsokuText(label, MessageText(info)).value_or(""));
    }
}

// An empty result means that the mode has no weekly or daily wording, or that the weekday is out
// of range. LimitDaysText relies on this to move on to the end date.
std::string MissionUtility::leftDailyOrWeekTextQuest(MasterQuest::Mode mode, MasterQuest::Daily day)
{
    switch (mode) {
    case MasterQuest::Mode::Weekly: return missionText(SystemText::UntilSunday);
    case MasterQuest::Mode::DayOfWeek: {
        // Indexed by the numeric value of the day, with Sunday at 0 and Saturday at 6. Reordering
        // this table or the enum would show the wrong weekday.
        static constexpr SystemText days[] = {SystemText::Sunday,   SystemText::Monday, SystemText::Tuesday,
                                              SystemText::Wednesday, SystemText::Thursday, SystemText::Friday,
                                              SystemText::Saturday};
        const auto index = static_cast<int32_t>(day);
        if (index < 0 || index > 6) {
            return std::string();
        }
        return missionText(days[index]) + missionText(SystemText::Limited);
    }
    case MasterQuest::Mode::Daily: return missionText(SystemText::Today) + missionText(SystemText::Limited);
    default: return std::string();
    }
}

// The last day counts as a full day, hence the minus one: 1 gives today and 3 gives the day after
// tomorrow. Without save data or a current day, the date is built from 0.
std::string MissionUtility::lastGameDayText(int32_t days)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    const GameDate last(today ? today->AddDay(days - 1) : 0);
    return StringExt::FormatText(missionText(SystemText::QuestLeftDayFormat), {last.YearDayString()});
}

// The first source that yields text wins: the periodic wording, then the real end date, then the
// game-day limit. A row is required even for an accepted mission, although its values are then
// read by id.
std::string MissionUtility::LimitDaysText(const MissionUtilityInfo& info) const
{
    const MasterQuest* row = info.MasterQuest;
    if (!row) {
        return std::string();
    }
    const bool accepted = info.Quest && info.Contractor;
    const uint32_t id = missionId(info);
    const MasterQuest::Mode mode = accepted ? QuestData::Mode(id) : row->QuestMode();
    const MasterQuest::Daily day = accepted ? QuestData::PreWeekDaily(id) : row->PreWeekDaily();
    if (std::string text = leftDailyOrWeekTextQuest(mode, day); !text.empty()) {
        return text;
    }
    const std::string end = accepted ? QuestData::PreEndDate(id).value_or("") : row->PreEndDate().value_or("");
    if (!end.empty()) {
        if (std::string text = UiUtility::GetQuestRealEndDateFormat(end); !text.empty()) {
            return text;
        }
    }
    if (accepted) {
        if (HumanData::IsIndefiniteQuest(id)) {
            return missionText(SystemText::IndefinitePeriod);
        }
        if (isDaysOver(info)) {
            return missionText(SystemText::Overdue);
        }
        return lastGameDayText(info.Contractor->LeftDayQuest(id));
    }
    // A row limit of 0 means no limit. It must not reach lastGameDayText, which would turn it into
    // yesterday.
    return row->LimitDays() != 0 ? lastGameDayText(row->LimitDays()) : missionText(SystemText::IndefinitePeriod);
}

void MissionUtility::LimitDaysLabel(engine::UILabel* label, const MissionUtilityInfo& info, std::string_view leftDayFormat) const
{
    if (label) {
        label->SetText(applyFormat(leftDayFormat, LimitDaysText(info)));
    }
}

// The day switches at 17:00 while the shown minute is 16:59, so at 16:59:30 the result is still
// today's 16:59:00, slightly before now.
DateTime MissionUtility::NextResetInstant(MasterQuest::Mode mode, const DateTime& now)
{
    const DateTime today = now.Date();
    const bool afterReset = now.Hour() >= 17;
    int32_t days = 0;
    if (mode == MasterQuest::Mode::Weekly) {
        const auto weekday = static_cast<int32_t>(now.DayOfWeek());
        // Monday needs its own branch because the formula below gives 7 for it, which is right
        // after 17:00 but would skip today's reset before that hour.
        if (weekday == static_cast<int32_t>(DayOfWeek::Monday)) {
            days = afterReset ? 7 : 0;
        } else {
            // Days until the coming Monday, with Sunday as 0: Sunday gives 0 + 1 = 1, Wednesday
            // (3) gives 4 + 1 = 5, and Saturday (6) gives 1 + 1 = 2. The remainder keeps Sunday
            // from becoming 8.
            days = ((7 - weekday) % 7) + 1;
        }
    } else if (mode == MasterQuest::Mode::Daily || mode == MasterQuest::Mode::DayOfWeek) {
        days = afterReset ? 1 : 0;
    } else {
        return now;
    }
    return today.AddDays(days).AddHours(16).AddMinutes(59);
}

std::string MissionUtility::realLeftDayTextQuest(MasterQuest::Mode mode, std::string_view realEndDate, const DateTime& now)
{
    // Other modes have no reset to compare with, so their end date is passed on without being
    // checked.
    if (!isPeriodicMode(mode)) {
        return realEndDate.empty() ? std::string() : UiUtility::GetQuestRealEndDateFormat(realEndDate);
    }
    const DateTime reset = NextResetInstant(mode, now);
    if (!realEndDate.empty()) {
        const int32_t year = EngineUtility::ConvertServerDateYear(realEndDate);
        const int32_t month = EngineUtility::ConvertServerDateMonth(realEndDate);
        const int32_t day = EngineUtility::ConvertServerDateDay(realEndDate);
        const int32_t hour = EngineUtility::ConvertServerDateHour(realEndDate);
        const int32_t minute = EngineUtility::ConvertServerDateMinute(realEndDate);
        // The ranges are tested before a DateTime is built from them, and year and month before
        // DaysInMonth uses them. A date such as 31 February fails here, and the reset is shown
        // instead.
        const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60;
        // Seconds are dropped from the end date and the comparison is strict, so an end of
        // 16:59:30 on the reset day counts as 16:59:00 and the reset text is used. An end already
        // past is still earlier than the reset and is shown.
        if (valid && DateTime(year, month, day, hour, minute, 0) < reset) {
            return UiUtility::GetQuestRealEndDateFormat(realEndDate);
        }
    }
    return UiUtility::GetQuestRealEndDateFormat(GameSystem::Date2String(reset));
}

std::string MissionUtility::PreEndText(const MissionUtilityInfo& info) const
{
    const MasterQuest* row = info.MasterQuest;
    if (!row) {
        return std::string();
    }
    const DateTime now = GameSystem::CorrectedNow();
    if (!info.Quest || !info.Contractor) {
        return realLeftDayTextQuest(row->QuestMode(), row->PreEndDate().value_or(""), now);
    }
    // An overdue mission has no real end to show; the overdue wording comes from LimitDaysText and
    // GameLeftDayText.
    if (isDaysOver(info)) {
        return std::string();
    }
    const uint32_t id = info.Quest->QuestID();
    return realLeftDayTextQuest(QuestData::Mode(id), QuestData::PreEndDate(id).value_or(""), now);
}

void MissionUtility::PreEndLabel(engine::UILabel* label, const MissionUtilityInfo& info, std::string_view realLeftDayFormat) const
{
    if (label) {
        label->SetText(applyFormat(realLeftDayFormat, PreEndText(info)));
    }
}

// Uses the game-day limit alone, ignoring mode and real end date. Unlike LimitDaysText it accepts
// a null row, which reads as an indefinite period.
std::string MissionUtility::GameLeftDayText(const MissionUtilityInfo& info) const
{
    const MasterQuest* row = info.MasterQuest;
    if (info.Quest && info.Contractor) {
        const uint32_t id = info.Quest->QuestID();
        if (isDaysOver(info)) {
            return missionText(SystemText::Overdue);
        }
        if (HumanData::IsIndefiniteQuest(id)) {
            return missionText(SystemText::IndefinitePeriod);
        }
        return lastGameDayText(info.Contractor->LeftDayQuest(id));
    }
    if (row && row->LimitDays() != 0) {
        return lastGameDayText(row->LimitDays());
    }
    return missionText(SystemText::IndefinitePeriod);
}

void MissionUtility::GameLeftDayLabel(engine::UILabel* label, const MissionUtilityInfo& info,
                                      std::string_view gameLeftDayFormat) const
{
    if (label) {
        label->SetText(applyFormat(gameLeftDayFormat, GameLeftDayText(info)));
    }
}

void MissionUtility::NewSticker(engine::UISprite* sprite, engine::UILabel* label, const MissionUtilityInfo& info) const
{
    const bool shown = info.Quest && info.Quest->IsNew();
    // The label is written just when the sticker appears; when hidden, it keeps its old text.
    if (shown) {
        setMissionLabel(label, "New");
    }
    showMissionSprite(sprite, shown);
}

void MissionUtility::ReportSticker(engine::UISprite* sprite, engine::UILabel* label, const MissionUtilityInfo& info) const
{
    // Same condition as IsWaitReport. The asker plays no part, so the sticker also marks missions
    // whose report button is disabled.
    const bool shown = info.Quest && info.Contractor && !isDaysOver(info) &&
                       info.Contractor->TestAchievementQuest(info.Quest->QuestID());
    if (shown) {
        setMissionLabel(label, missionText(SystemText::Report));
    }
    showMissionSprite(sprite, shown);
}

// Lines come in a fixed order: items, money, job points, explore points, school points, then the
// parameters in ParamCodes order. Amounts of 0 or less are left out.
std::vector<std::string> MissionUtility::RewardTexts(const MissionUtilityInfo& info) const
{
    // Stays empty when an offered mission has no row or no reward list, which leads to the single
    // None line at the end.
    std::optional<QuestData::QuestArg> rewards;
    if (info.Quest && info.Contractor) {
        rewards = HumanData::GetRewardInfoQuest(info.Quest->QuestID());
    } else if (info.MasterQuest && info.MasterQuest->ListRewards()) {
        rewards.emplace(*info.MasterQuest->ListRewards(), std::nullopt);
    }
    std::vector<std::string> lines;
    const std::string format = missionText(SystemText::MissionRewardFormat);
    const auto add = [&](std::optional<std::string> name, int32_t amount) {
        lines.push_back(StringExt::FormatText(format, {std::move(name), std::to_string(amount)}));
    };
    if (rewards) {
        // value_or returns a vector by value, and the loop keeps that copy alive while item refers
        // into it.
        for (const ItemData& item : rewards->Items().value_or(std::vector<ItemData>())) {
            if (item.Count() > 0) {
                add(item.Name(), item.Count());
            }
        }
        if (rewards->Gold() > 0) {
            add(missionText(SystemText::Money), rewards->Gold());
        }
        if (rewards->JobPoint() > 0) {
            // The test uses the reward's raw points, but the line shows what AddJobPoint returns
            // for this contractor. The line can therefore read 0, as it does without a contractor.
            add(missionText(SystemText::JobP), info.Contractor ? info.Contractor->AddJobPoint(rewards->JobPoint(), true) : 0);
        }
        if (rewards->ExplorePoint() > 0) {
            add(missionText(SystemText::ExploreP), rewards->ExplorePoint());
        }
        if (rewards->SchoolPoint() > 0) {
            add(missionText(SystemText::SchoolP), rewards->SchoolPoint());
        }
        for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
            if (const int32_t amount = rewards->Param3S(static_cast<int32_t>(code)); amount > 0) {
                add(AnimalData::GetParamText(code), amount);
            }
        }
    }
    if (lines.empty()) {
        lines.push_back(missionText(SystemText::None));
    }
    return lines;
}

} // namespace kingdom
