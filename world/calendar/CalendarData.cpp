// CalendarData: the entries of the coming days from the schedule rows and the world's people, their texts and icons, and the fixed days' titles.
#include "world/calendar/CalendarData.h"

#include <algorithm>
#include <sstream>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "events/ScheduleSystem.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/being/ManID.h"
#include "people/profile/ProfileData.h"
#include "battle/DragonDropCup.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using HumanPtr = CalendarData::HumanPtr;
using HumanList = CalendarData::HumanList;
using Label = ScheduleSystem::EventLabel;
using Display = ScheduleData::Display;

// ---- The query table ----

// The institutions of the world, or none before they exist.
const std::shared_ptr<CompanyData>& companys() { return WorldData::Companys(); }

// Each function looks up the institutions when it is called and keeps none of them, so the table
// can be filled before a world exists and goes on working after the world is replaced. A missing
// institution answers with no list or no person.
void installDefaults(CalendarData::Queries& q)
{
    q.DragonDropCupPairFighter = [](int32_t day, bool all) -> std::optional<HumanList> {
        const std::shared_ptr<CompanyData>& data = companys();
        return data && data->DDCup ? data->DDCup->GetPairFighter(day, all) : std::nullopt;
    };
    q.KnightPairFighter = [](CompanyKnight::Category category, int32_t day) -> std::optional<HumanList> {
        const std::shared_ptr<CompanyData>& data = companys();
        return data && data->Knights ? data->Knights->GetPairFighter(category, day) : std::nullopt;
    };
    q.StrikerPairFighter = [](int32_t day) -> std::optional<HumanList> {
        const std::shared_ptr<CompanyData>& data = companys();
        return data && data->Strikers ? data->Strikers->GetPairFighter(day) : std::nullopt;
    };
    q.DayTeacher = [](int32_t day) -> HumanPtr {
        const std::shared_ptr<CompanyData>& data = companys();
        return data && data->School ? data->School->GetDayTeacher(day) : nullptr;
    };
    q.JudgeB = [](int32_t day) { return WorldData::ViewJudgeB(day); };
    q.JudgeC = [](int32_t day) { return WorldData::ViewJudgeC(day); };
}

// One table for the whole process, filled on the first call; a function put in its place stays in
// use until ResetQueries.
CalendarData::Queries& queryState()
{
    static CalendarData::Queries queries = [] {
        CalendarData::Queries q;
        installDefaults(q);
        return q;
    }();
    return queries;
}

// ---- Small readers ----

bool isPlayer(const HumanData* man)
{
    // People are compared by id and not by address, and a missing person or player counts as no
    // match.
    const HumanData* pc = WorldData::PlayerData();
    return man && pc && man->ManId() == pc->ManId();
}

// A missing list and an empty one both answer false.
bool holdsPlayer(const std::optional<HumanList>& list)
{
    return list && std::any_of(list->begin(), list->end(), [](const HumanPtr& man) { return isPlayer(man.get()); });
}

// False as long as the institutions or the temples are missing, or the post has no holder.
bool isPriestMaster()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Temples && isPlayer(companys->Temples->GetPriestMaster().get());
}

// The day's fighters of a fight label, and its judge or officiant, as the calendar reads them.
std::optional<HumanList> pairOf(Label label, int32_t day)
{
    // Goes through the replaceable table, so the calendar can be asked about pairings without the
    // real institutions. The opening event and the first cup of a kind share one query.
    const CalendarData::Queries& q = CalendarData::Query();
    switch (label) {
    case Label::DragonDropCup1:
        return q.DragonDropCupPairFighter(day, false);
    case Label::OpenKnight:
    case Label::KnightCup1:
        return q.KnightPairFighter(CompanyKnight::Category::Chivalric, day);
    case Label::OpenChoose:
    case Label::ChooseCup1:
        return q.KnightPairFighter(CompanyKnight::Category::Choose, day);
    case Label::OpenStrikersLeague:
    case Label::StrikersLeague1:
        return q.StrikerPairFighter(day);
    default:
        return std::nullopt;
    }
}

// Three posts are tested: the priest master for the dragon drop and knight cups, whatever the day,
// and the judges of that day for the choose cup and the strikers' league.
bool isOfficial(Label label, int32_t day)
{
    const CalendarData::Queries& q = CalendarData::Query();
    switch (label) {
    case Label::DragonDropCup1:
    case Label::OpenKnight:
    case Label::KnightCup1:
        return isPriestMaster();
    case Label::OpenChoose:
    case Label::ChooseCup1:
        return isPlayer(q.JudgeB(day).get());
    case Label::OpenStrikersLeague:
    case Label::StrikersLeague1:
        return isPlayer(q.JudgeC(day).get());
    default:
        return false;
    }
}

// The words of a row made by the calendar, separated by single spaces.
ScheduleData::Words splitRow(const std::string& text)
{
    ScheduleData::Words words;
    std::istringstream in(text);
    // The size is tested before the read, so words beyond the last slot are dropped and never
    // written past the end; slots without a word stay empty.
    for (size_t i = 0; i < words.size() && std::getline(in, words[i], ' '); ++i) {
    }
    return words;
}

std::string nameOf(const HumanPtr& man)
{
    return man ? man->Name().value_or("") : "";
}

} // namespace

CalendarData::Queries& CalendarData::Query() { return queryState(); }

// Refills the existing table in place, so a reference taken earlier from Query stays valid and
// sees the defaults again.
void CalendarData::ResetQueries() { installDefaults(queryState()); }


// ---- CalendarInfo ----

CalendarData::CalendarInfo::CalendarInfo(int32_t year, int32_t day, std::shared_ptr<ScheduleData> row,
                                         std::optional<HumanList> who, bool other)
    : year(year), day(day), orgSchedule(std::move(row)), listWho(std::move(who)), other(other), personConcerned(!other)
{
    // An entry that is not other people's business concerns the player by default, but a public
    // one does so only if the player is among its people; a festival without a list therefore
    // doesn't.
    if (!other && orgSchedule && orgSchedule->Category() == Display::Public) {
        personConcerned = holdsPlayer(listWho);
    }
}

ScheduleSystem::EventLabel CalendarData::CalendarInfo::Label() const
{
    return orgSchedule ? orgSchedule->GetLabel() : EventLabel::Unknown;
}

AreaName CalendarData::CalendarInfo::Area() const { return orgSchedule ? orgSchedule->GetArea() : AreaName::unknown; }

// Asks the schedule for the label's title; without a running game or schedule it falls back to the
// general word for an event, and to an empty text if even that is missing.
std::string CalendarData::CalendarInfo::Name() const
{
    GameSystem* gs = GameSystem::Instance();
    if (ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr) {
        return schedule->GetTitle(Label());
    }
    return SystemTextExt::GetText(SystemText::Event).value_or("");
}

std::optional<std::string> CalendarData::CalendarInfo::IconName() const
{
    // This label has its icon fixed here, so it gets one even when no schedule is running.
    if (Label() == EventLabel::Critical) {
        return "ico_general";
    }
    GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    return schedule ? schedule->GetIcon(Label()) : std::nullopt;
}

int32_t CalendarData::CalendarInfo::IconSortLevel() const
{
    const std::optional<std::string> icon = IconName();
    if (!icon || icon->empty()) {
        return 999;
    }
    // The level is the value of the enum item whose name equals the icon's name, so renaming an
    // item changes the sort. No icon, an empty one and an unlisted one all give 999.
    for (const EnumItem& item : EnumUtility::Items<iconLevel>()) {
        if (item.name == *icon) {
            return static_cast<int32_t>(item.value);
        }
    }
    return 999;
}

int32_t CalendarData::CalendarInfo::Hour() const
{
    // Without a row the hour is the enum's limit, not a real part of the day.
    return orgSchedule ? static_cast<int32_t>(orgSchedule->GetHour()) : static_cast<int32_t>(GameDate::Hour::Limit);
}

std::optional<std::string> CalendarData::CalendarInfo::GetStrTime() const
{
    if (!orgSchedule) {
        return std::nullopt;
    }
    // The row does have an hour, but for this label it is withheld.
    if (Label() == EventLabel::Critical) {
        return "---";
    }
    return GameDate::HourKokuString(orgSchedule->GetHour(), orgSchedule->GetKoku());
}

std::optional<std::string> CalendarData::CalendarInfo::addNameDescription(SystemText text,
                                                                         std::vector<std::optional<std::string>> names) const
{
    const std::optional<std::string> format = SystemTextExt::GetText(text);
    if (!format) {
        return std::nullopt;
    }
    // The title goes in after the given names, so its place in the format depends on their number:
    // without names it is {0}, after one it is {1}, after a wedding's two it is {2}.
    names.emplace_back(Name());
    // Pads with missing values so that the three reads below exist; a fourth value would be cut
    // off, so callers may pass at most two names.
    names.resize(3);
    return StringExt::FormatText(*format, {names[0], names[1], names[2]});
}

// Tries the most personal wording first: the player's own part in a fight, then the people of the
// entry, then the bare title. Each step falls back to the title when its text is missing.
std::string CalendarData::CalendarInfo::makeDescription() const
{
    const Display display = orgSchedule ? orgSchedule->Category() : Display::None;
    const EventLabel label = Label();
    if (!other && (display == Display::Personal || display == Display::Family || display == Display::Public)) {
        switch (label) {
        case EventLabel::DragonDropCup1:
        case EventLabel::OpenKnight:
        case EventLabel::KnightCup1:
        case EventLabel::OpenChoose:
        case EventLabel::ChooseCup1:
        case EventLabel::OpenStrikersLeague:
        case EventLabel::StrikersLeague1:
            // Fighting is tested before officiating, so a player who does both on one day is
            // described as a fighter.
            if (holdsPlayer(pairOf(label, day))) {
                return addNameDescription(SystemText::Participation, {}).value_or(Name());
            }
            if (isOfficial(label, day)) {
                return addNameDescription(SystemText::Participate, {}).value_or(Name());
            }
            // A player without a part in the fight goes on to the wording by people below.
            break;
        default:
            break;
        }
    }
    if (listWho && !listWho->empty()) {
        const HumanPtr& first = listWho->front();
        // The player's own event needs no name and shows the title alone; anyone else's is put
        // with that person's name.
        const auto byFirst = [&]() -> std::string {
            if (isPlayer(first.get())) {
                return Name();
            }
            return addNameDescription(SystemText::CalendarDescriptionFormat2, {nameOf(first)}).value_or(Name());
        };
        switch (label) {
        case EventLabel::MarriagePartA:
            // The names appear in the order of the list, which the builder arranges so that the
            // partner tied to the player comes first. With a single person it is worded like a
            // birthday.
            if (listWho->size() >= 2) {
                return addNameDescription(SystemText::WeddingLabel, {nameOf(first), nameOf((*listWho)[1])}).value_or(Name());
            }
            return byFirst();
        // Unlike a birthday, this names the person even when it is the player.
        case EventLabel::Critical:
            return addNameDescription(SystemText::CriticalEventStartFormat2, {nameOf(first)}).value_or(Name());
        case EventLabel::Funeral:
        case EventLabel::Born:
        case EventLabel::Birthday:
        case EventLabel::WeddingAniv:
            return byFirst();
        case EventLabel::LoverDate:
            return addNameDescription(SystemText::CalendarDescriptionFormat1, {nameOf(first)}).value_or(Name());
        default:
            break;
        }
    }
    return Name();
}

// ---- Building the list ----

class CalendarData::Builder {
public:
    // Takes today, tomorrow, the player and the kin once, and all later tests compare against
    // these, so a builder serves a single listing. Without a clock the dates stay at 0.
    Builder()
    {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        if (info && info->Today()) {
            const GameDate& today = *info->Today();
            yy = today.ValueYear();
            dd = today.ValueDay();
            morning = today.IsMorning();
            // Tomorrow is worked out by the date itself and not as the day plus one, so that the
            // step past the last day also carries the year.
            const GameDate next(today.AddDay(1));
            tomorrowYear = next.ValueYear();
            tomorrowDay = next.ValueDay();
        }
        pc = WorldData::PlayerData();
        // Must follow the line above, because the kin are gathered from the player.
        makeKin();
    }

    // Goes through the schedule rows first and then adds the entries that have no row: birthdays
    // and expected births, dates, the wedding anniversary. The result stands in that order and is
    // not sorted by day.
    CalendarList Build(const ScheduleSystem::RowList& rows)
    {
        for (const std::shared_ptr<ScheduleData>& row : rows) {
            if (!row) {
                continue;
            }
            int32_t year = yy;
            int32_t first = dd;
            // This year wins: a row that fits it is followed from today on, and only a row that
            // doesn't fit it is tried for the next year, from day 0. With today at day 12, a row
            // for this year is tested from 12 and one for next year alone from 0; a row that fits
            // both gets this year's days only.
            if (row->TestCalendarYear(yy)) {
            } else if (row->TestCalendarYear(yy + 1)) {
                year = yy + 1;
                first = 0;
            } else {
                continue;
            }
            for (int32_t day = first; day < GameDate::LimitDay; ++day) {
                if (row->TestCalendarDay(day)) {
                    visit(row, year, day);
                }
            }
        }
        listBirthdays();
        listDates();
        listAnniversary();
        // Hands the member over without a copy and leaves the builder empty, so Build is meant to
        // run once.
        return std::move(list);
    }

private:
    bool isToday(int32_t year, int32_t day) const { return year == yy && day == dd; }
    bool isTomorrow(int32_t year, int32_t day) const { return year == tomorrowYear && day == tomorrowDay; }

    // Collects the ids of the player, the spouse, parents, siblings and children. An id of 0
    // stands for nobody and is left out, and each id goes in once. Without a player the list stays
    // empty and nobody is kin.
    void makeKin()
    {
        if (!pc) {
            return;
        }
        const auto add = [this](uint32_t id) {
            if (id != 0 && std::find(kin.begin(), kin.end(), id) == kin.end()) {
                kin.push_back(id);
            }
        };
        add(pc->ManId());
        if (const std::shared_ptr<ProfileData>& prof = pc->Profile()) {
            add(prof->HusbandID());
            for (const auto& ids : {prof->Parents(), prof->AllBrothers(), prof->Children()}) {
                for (uint32_t id : ids.value_or(std::vector<uint32_t>{})) {
                    add(id);
                }
            }
        }
    }

    bool isKin(const HumanData* man) const
    {
        return man && std::find(kin.begin(), kin.end(), man->ManId()) != kin.end();
    }

    // Compares the home areas, so people who are not related to the player count as well.
    bool sharesHome(const HumanData* man) const
    {
        return man && pc && AreaNameExt::IsEqual(man->HomeArea(), pc->HomeArea());
    }

    // The player when female, else the player's wife.
    bool isPlayersSide(const HumanData* woman) const
    {
        if (!woman || !pc) {
            return false;
        }
        if (pc->IsFemale()) {
            return isPlayer(woman);
        }
        // The same call serves both sexes as the spouse, so for a male player it gives the wife.
        const HumanPtr wife = pc->GetHusband();
        return wife && wife->ManId() == woman->ManId();
    }

    // No ids or no institutions give no list at all, while ids that lead to nobody living give an
    // empty one. The order of the ids is kept and a repeated person goes in once.
    static std::optional<HumanList> makeHumanList(const std::optional<std::vector<uint32_t>>& ids)
    {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        if (!ids || ids->empty() || !companys) {
            return std::nullopt;
        }
        HumanList people;
        for (uint32_t id : *ids) {
            HumanPtr man = companys->FindHuman(id);
            if (man && man->IsLiving() && std::find(people.begin(), people.end(), man) == people.end()) {
                people.push_back(std::move(man));
            }
        }
        return people;
    }

    // The one place where entries join the list, so its rule holds for schedule rows and made-up
    // rows alike.
    void addCalendars(int32_t year, int32_t day, bool other, const std::shared_ptr<ScheduleData>& row,
                      std::optional<HumanList> people)
    {
        // Other people's business is worth showing only on the two nearest days; the player's own
        // passes for any day.
        if (other && !isToday(year, day) && !isTomorrow(year, day)) {
            return;
        }
        list.emplace_back(year, day, row, std::move(people), other);
    }

    bool checkParticipation(const ScheduleData& row, int32_t year, int32_t day) const
    {
        // The row itself names the people of that day, and the player takes part when among them.
        return holdsPlayer(row.TestEnvironment(year, day));
    }

    // Decides by the row's category whose business the day is. Group categories compare the
    // player's own group, while personal, public and family rows need the label as well and go to
    // their own methods.
    void visit(const std::shared_ptr<ScheduleData>& row, int32_t year, int32_t day)
    {
        const Label label = row->GetLabel();
        switch (row->Category()) {
        case Display::None:
            return;
        case Display::Personal:
            personal(row, label, year, day);
            return;
        case Display::Public:
            publicEntry(row, label, year, day);
            return;
        case Display::School: {
            // School days belong to members of the school and also to whoever teaches on that day,
            // so the teacher is looked up day by day.
            bool other = !(pc && pc->Company() == HumanData::Group::School);
            if (other && pc && isPlayer(CalendarData::Query().DayTeacher(day).get())) {
                other = false;
            }
            addCalendars(year, day, other, row, std::nullopt);
            return;
        }
        case Display::Leaders: {
            const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
            // The king counts as a leader even when not listed as a member.
            const bool member = pc && ((companys && companys->Leaders && companys->Leaders->IsMember(pc)) || pc->IsKing());
            addCalendars(year, day, !member, row, std::nullopt);
            return;
        }
        case Display::Gunner:
        case Display::Farm:
        case Display::Knight:
        case Display::Striker:
            addCalendars(year, day, !inGroup(companyOf(row->Category())), row, std::nullopt);
            return;
        case Display::Family:
            family(row, label, year, day);
            return;
        }
        // Every named category has returned by now; a value outside them is taken as the player's
        // own.
        addCalendars(year, day, false, row, std::nullopt);
    }

    bool inGroup(HumanData::Group group) const { return pc && pc->Company() == group; }

    // Called only for the four working groups, so the unknown group is not reached from visit.
    static HumanData::Group companyOf(Display display)
    {
        switch (display) {
        case Display::Gunner:
            return HumanData::Group::Gunner;
        case Display::Farm:
            return HumanData::Group::Farmer;
        case Display::Knight:
            return HumanData::Group::Knight;
        case Display::Striker:
            return HumanData::Group::Striker;
        default:
            return HumanData::Group::Unknown;
        }
    }

    void personal(const std::shared_ptr<ScheduleData>& row, Label label, int32_t year, int32_t day)
    {
        // The pairings asked for below go by the day alone, so an entry for next year would be
        // judged by this year's fighters.
        if (year != yy) {
            return;
        }
        bool takesPart = false;
        switch (label) {
        case Label::DragonDropCup1:
        case Label::KnightCup1:
        case Label::ChooseCup1:
        case Label::StrikersLeague1:
            // For the cups, fighting or officiating counts; the opening events below ask the row
            // for its people instead.
            takesPart = pc && (holdsPlayer(pairOf(label, day)) || isOfficial(label, day));
            break;
        case Label::OpenKnight:
        case Label::OpenChoose:
        case Label::OpenStrikersLeague:
            takesPart = pc && checkParticipation(*row, yy, day);
            break;
        default:
            // Other personal labels make no entry here; dates and the wedding anniversary get
            // their rows from the calendar itself.
            return;
        }
        addCalendars(year, day, !takesPart, row, std::nullopt);
    }

    void publicEntry(const std::shared_ptr<ScheduleData>& row, Label label, int32_t year, int32_t day)
    {
        switch (label) {
        case Label::Coronation: {
            // Announced only on the day itself, and only while it is still morning.
            if (!isToday(year, day) || !morning) {
                return;
            }
            std::optional<HumanList> people = row->TestEnvironment(year, day);
            if (people && !people->empty()) {
                addCalendars(year, day, false, row, std::move(people));
            }
            return;
        }
        case Label::Festival1:
            // Needs no people, so it is listed on each day its row fits.
            addCalendars(year, day, false, row, std::nullopt);
            return;
        case Label::DragonDropCup1:
            // Listed even when the pair is not known yet, unlike the default case; next year's cup
            // is left out.
            if (year == yy) {
                addCalendars(year, day, false, row, row->TestEnvironment(year, day));
            }
            return;
        default: {
            std::optional<HumanList> people = row->TestEnvironment(year, day);
            // Tested before the list is moved into the entry; a public event without people is not
            // shown.
            if (people && !people->empty()) {
                addCalendars(year, day, false, row, std::move(people));
            }
            return;
        }
        }
    }

    // Other people's business unless the citizen shares the player's home or is kin.
    bool isOtherFamily(const HumanData* man) const { return !(sharesHome(man) || isKin(man)); }

    // Family rows only say that such a day may exist. The wedding, death or birth behind it comes
    // from the world's records, and without one the day gets no entry.
    void family(const std::shared_ptr<ScheduleData>& row, Label label, int32_t year, int32_t day)
    {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        switch (label) {
        case Label::MarriagePartA: {
            const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
            const std::shared_ptr<WeddingData::Info> wedding = weddings ? weddings->TestMarryDay(year, day) : nullptr;
            const HumanPtr groom = wedding ? wedding->Male() : nullptr;
            const HumanPtr bride = wedding ? wedding->Female() : nullptr;
            if (!groom || !bride) {
                return;
            }
            const uint32_t w = testFamilyMarriage(groom.get(), bride.get());
            // The partner who ties the wedding to the player goes first, since the description
            // names people in this order. The groom leads otherwise, also at a stranger's wedding,
            // where w is 0 and the entry counts as other people's.
            HumanList people = w != 0 && w == bride->ManId() ? HumanList{bride, groom} : HumanList{groom, bride};
            addCalendars(year, day, w == 0, row, std::move(people));
            return;
        }
        case Label::Critical: {
            // Shown today for the person recorded for tomorrow's death, which is why that person
            // must still be living below.
            if (!isToday(year, day) || !info || !info->TomorrowDead()) {
                return;
            }
            const HumanPtr man = WorldData::Companys() ? WorldData::Companys()->FindHuman(info->TomorrowDead()->Who()) : nullptr;
            if (man && man->IsLiving()) {
                addCalendars(year, day, isOtherFamily(man.get()), row, HumanList{man});
            }
            return;
        }
        case Label::Funeral: {
            if (!info) {
                return;
            }
            // Today's funeral reads today's record and tomorrow's reads tomorrow's; for any other
            // day there is no record to look at.
            const std::optional<ManID>* record = isToday(year, day)      ? &info->TodayDead()
                                                 : isTomorrow(year, day) ? &info->TomorrowDead()
                                                                         : nullptr;
            const HumanPtr man = record && *record ? (*record)->Data() : nullptr;
            // The reverse of the test for the critical state: a person recorded for tomorrow but
            // still alive appears there today and gets no funeral yet.
            if (man && !man->IsLiving()) {
                addCalendars(year, day, isOtherFamily(man.get()), row, HumanList{man});
            }
            return;
        }
        case Label::Born: {
            if (!isToday(year, day) || !info || !info->TodayBorn()) {
                return;
            }
            // The record leads to the mother, who becomes the person of the entry. The birth is
            // the player's business if she is the player or the player's wife.
            const HumanPtr mother = info->TodayBorn()->Data();
            if (mother) {
                addCalendars(year, day, !isPlayersSide(mother.get()), row, HumanList{mother});
            }
            return;
        }
        default:
            return;
        }
    }

    // The partner through whom the wedding is the player's family's business; 0 when it is not.
    uint32_t testFamilyMarriage(const HumanData* male, const HumanData* female) const
    {
        if (!male || !female) {
            return 0;
        }
        // The player comes first, so at the player's own wedding the player's id is returned even
        // if both partners share the home; after that the man's home is asked before the woman's.
        if (pc && (isPlayer(male) || isPlayer(female))) {
            return pc->ManId();
        }
        if (sharesHome(male)) {
            return male->ManId();
        }
        if (sharesHome(female)) {
            return female->ManId();
        }
        return 0;
    }

    // Builds a schedule row from a text with the year, day and home filled in and adds it with one
    // person, so these entries take the same path as rows from the schedule.
    void getBirthdayString(uint32_t who, const char* form, int32_t year, int32_t day, bool other, AreaName home)
    {
        const std::string text = StringExt::FormatText(
            form, {std::to_string(year), std::to_string(day), std::string(EnumUtility::GetName(home))});
        ScheduleData::Words words = splitRow(text);
        const std::string& name = words[static_cast<size_t>(ScheduleData::CronIndex::Name)];
        // These two have no time or place to show, so "Night First area" is blanked and only the
        // year, day, name and category remain. A birth keeps its hour and its home. The blanking
        // has to follow the split, or the later words would move up.
        if (name == "Birthday" || name == "WeddingAniv") {
            for (size_t i = 2; i <= 4; ++i) {
                words[i].clear();
            }
        }
        addCalendars(year, day, other, std::make_shared<ScheduleData>(std::move(words)),
                     makeHumanList(std::vector<uint32_t>{who}));
    }

    // One pass over all people makes two kinds of entry: birthdays of those who live with the
    // player or are kin, and the expected births of pregnant wives. Nothing is listed without a
    // player.
    void listBirthdays()
    {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        if (!companys || !pc) {
            return;
        }
        for (const auto& [id, man] : companys->dictHumansData) {
            // An unborn child is also among the people; its birth day lies ahead and is handled
            // through the mother below.
            if (!man || !man->IsLiving() || man->IsFetus()) {
                continue;
            }
            const std::shared_ptr<GameDate> birth = man->BirthDay();
            // The last part leaves out a child of age 0 whose birth day is today's, so that a
            // newborn doesn't get a birthday on the day of birth.
            if (birth && (sharesHome(man.get()) || isKin(man.get())) && !man->IsEnemyPvP() &&
                !(birth->ValueDay() == dd && man->Age() == 0)) {
                getBirthdayString(man->ManId(), "{0} {1} Night First {2} Birthday Family", yy, birth->ValueDay(), false,
                                  man->HomeArea());
            }
            if (!man->IsFemale() || !man->IsMarriaged() || !man->IsPregnancy()) {
                continue;
            }
            const std::shared_ptr<ProfileData>& prof = man->Profile();
            const std::shared_ptr<AnimalData> child = prof ? WorldData::FindAnimal(prof->LastChild()) : nullptr;
            // The lookup covers every kind of being, so the cast keeps only a human child; the
            // shared pointer above keeps it alive while this plain pointer is in use.
            const auto* baby = dynamic_cast<const HumanData*>(child.get());
            // For a child not yet born the birth day is the due date; a last child already born
            // gives none.
            const std::shared_ptr<GameDate> due = baby && baby->IsFetus() ? baby->BirthDay() : nullptr;
            if (!due) {
                continue;
            }
            const int32_t year = due->ValueYear();
            const int32_t day = due->ValueDay();
            if (isPlayersSide(man.get())) {
                // Today's birth comes from the schedule's birth row, so adding it here would list
                // it twice.
                if (!isToday(year, day)) {
                    getBirthdayString(man->ManId(), "{0} {1} Night First {2} Born Family", year, day, false, man->HomeArea());
                }
            } else if (isTomorrow(year, day)) {
                getBirthdayString(man->ManId(), "{0} {1} Night First {2} Born Family", year, day, true, man->HomeArea());
            }
        }
    }

    void listDates()
    {
        if (!pc) {
            return;
        }
        // The stars fit any year and day, so one text serves both dates; the real day is given to
        // the entry beside the row.
        static const char* const dateRow = "* * Afternoon First area_gatepark LoverDate Personal";
        const auto dateEntry = [this](const std::shared_ptr<CoupleDate>& date, int32_t year, int32_t day) {
            if (!date) {
                return;
            }
            addCalendars(year, day, false, std::make_shared<ScheduleData>(splitRow(dateRow)),
                         makeHumanList(std::vector<uint32_t>{date->Who()}));
        };
        // The player holds at most two dates, today's and tomorrow's, and each goes in with the
        // day worked out by the constructor.
        dateEntry(pc->TodayDate(), yy, dd);
        dateEntry(pc->TomorrowDate(), tomorrowYear, tomorrowDay);
    }

    // Places the wedding's day of the year in the current year, with the player as its person, so
    // the description is the bare title.
    void listAnniversary()
    {
        if (!pc || !pc->IsMarriaged()) {
            return;
        }
        const std::shared_ptr<FamilyData> home = pc->Familys();
        if (home && home->MarriageDay()) {
            getBirthdayString(pc->ManId(), "{0} {1} Evening First {2} WeddingAniv Personal", yy,
                              home->MarriageDay()->ValueDay(), false, pc->HomeArea());
        }
    }

    // Not owned; it is read once in the constructor and the builder ends with the listing.
    HumanData* pc = nullptr;
    std::vector<uint32_t> kin;
    int32_t yy = 0;
    int32_t dd = 0;
    bool morning = false;
    int32_t tomorrowYear = 0;
    int32_t tomorrowDay = 0;
    CalendarList list;
};

std::optional<CalendarData::CalendarList> CalendarData::ListCalendars()
{
    GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    // Without a game or a schedule there are no rows, and the caller gets no list instead of an
    // empty one.
    return ListCalendars(schedule ? schedule->ListEventsAll() : std::nullopt);
}

// Lets a caller bring its own rows. Missing rows give no list, but an empty set still yields
// birthdays, dates and the anniversary.
std::optional<CalendarData::CalendarList> CalendarData::ListCalendars(const std::optional<ScheduleSystem::RowList>& rows)
{
    if (!rows) {
        return std::nullopt;
    }
    // A new builder for each call, so the listing follows the current day and the current player.
    return Builder().Build(*rows);
}

// Days count from 0, so day 20 is the twenty-first of the year; a day without a fixed title gives
// nothing.
std::optional<std::string> CalendarData::GetDayTitle(int32_t day, int32_t yearOffsetDD)
{
    switch (day) {
    case 0:
        return SystemTextExt::GetText(SystemText::NewYear);
    case 1:
        return SystemTextExt::GetText(SystemText::StartOfWork);
    case 3:
    case 15:
    case 23:
    case 27:
    case 29:
        return SystemTextExt::GetText(SystemText::Vacation);
    case 4:
        return SystemTextExt::GetText(SystemText::WheatHarvest);
    case 7:
        return SystemTextExt::GetText(SystemText::HarvestDay);
    case 11:
        return SystemTextExt::GetText(SystemText::SummerSolstice);
    case 19:
        return SystemTextExt::GetText(SystemText::StarDay);
    case 20: {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const GameDate* today = info ? info->Today().get() : nullptr;
        // The offset says which year the title is for: 0 asks whether this is a cup year, 1
        // whether the cup comes next year. Any other offset, or a missing clock, leaves the day
        // without a title.
        if (today && ((yearOffsetDD == 0 && today->IsDDCupYear()) || (yearOffsetDD == 1 && today->IsDDCupBefore()))) {
            return SystemTextExt::GetText(SystemText::WhiteNight);
        }
        return std::nullopt;
    }
    case 21:
        return SystemTextExt::GetText(SystemText::PomFruitHarvest);
    case 24:
        return SystemTextExt::GetText(SystemText::WheatSowing);
    case 26:
        return SystemTextExt::GetText(SystemText::WinterSolstice);
    case 28:
        return SystemTextExt::GetText(SystemText::EndOfWork);
    default:
        return std::nullopt;
    }
}

std::optional<std::string> CalendarData::WhatsToday()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || !info->Today()) {
        return std::nullopt;
    }
    // The offset 0 stands for the current year, so day 20 is titled only in a cup year.
    return GetDayTitle(info->Today()->ValueDay(), 0);
}

} // namespace kingdom
