// EventCheck: the per-day cache, the role operations and the cast of each event label.
#include "events/schedule/EventCheck.h"

#include <algorithm>

#include "battle/DragonDropCup.h"
#include "battle/FishingCompetition.h"
#include "core/system/GameSystem.h"
#include "events/ScheduleSystem.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/FriendInfo.h"
#include "society/KingData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "talk/TelopData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using HumanPtr = std::shared_ptr<HumanData>;
using HumanList = EventCheck::HumanList;
using EventLabel = EventCheck::EventLabel;

// Decides for an event label on a given day whether the event takes place, who attends, where, and
// whether the player is one of its principals. CheckEnvironment takes an enabled result from the
// cache of that year and day, or appends a fresh check and lets Evaluation::Run fill it. Run picks
// a routine by label; the routine gathers people through the add helpers and ends in enable(),
// while an early return leaves the check disabled. The order of the cast matters, because enable()
// and GetProtagonist() count principals from its front.
bool isListed(const HumanList& list, const HumanData* man)
{
    return std::any_of(list.begin(), list.end(), [man](const HumanPtr& m) { return m && m->ManId() == man->ManId(); });
}

// A null man ends the test before any call is made on him. With both allowances false a critically
// ill person or one with IsHaveBaby() is refused; the dead are refused whatever the allowances
// say.
bool isFit(const HumanData* man, bool allowCritical, bool allowHaveBaby)
{
    return man && man->IsLiving() && (allowCritical || !man->IsCriticalCondition()) && (allowHaveBaby || !man->IsHaveBaby());
}

// Two null people do not count as the same person.
bool isSame(const HumanData* a, const HumanData* b) { return a && b && a->ManId() == b->ManId(); }

// Citizens without a house share no home with anybody.
bool sameHome(const HumanData* a, const HumanData* b)
{
    const AreaName home = a->HomeArea();
    return AreaNameExt::IsEnable(home) && home == b->HomeArea();
}

// Living and neither unborn nor a baby.
bool isGrown(const HumanData* man) { return man && man->IsLiving() && !man->IsFetus() && !man->IsBaby(); }

// Null without a save or without king data, which the add helpers take as nobody.
HumanPtr theKing()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->KingData() ? info->KingData()->Data() : nullptr;
}

HumanPtr theHeir()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info && info->KingData() ? info->KingData()->PrinceData() : nullptr;
}

const std::shared_ptr<CompanyData>& companys() { return WorldData::Companys(); }

// The temple's master of a post when fit and not other, else its apprentice unless that is other.
HumanPtr templeOfficiant(bool priestPost, uint32_t other)
{
    const std::shared_ptr<CompanyData>& data = companys();
    if (!data || !data->Temples) {
        return nullptr;
    }
    const CompanyTemple& temple = *data->Temples;
    HumanPtr master = priestPost ? temple.GetPriestMaster() : temple.GetMikoMaster();
    // The master is passed over for being ill, for IsHaveBaby() or for being the excluded person.
    // The apprentice is only compared with the excluded one, so that person's fitness is left to
    // addList or to the caller's own isFit.
    if (isFit(master.get(), false, false) && master->ManId() != other) {
        return master;
    }
    HumanPtr slave = priestPost ? temple.GetPriestSlave() : temple.GetMikoSlave();
    return slave && slave->ManId() != other ? slave : nullptr;
}

HumanPtr getPriest(uint32_t other) { return templeOfficiant(true, other); }
HumanPtr getMiko(uint32_t other) { return templeOfficiant(false, other); }

// Follows a saved reference, such as the day's dead or the person behind a ranked fish, and gives
// null when none is set.
HumanPtr today(const std::optional<ManID>& ref) { return ref ? ref->Data() : nullptr; }

// Adds one person at most: add when fit and not yet listed, otherwise proxy under the same two
// allowances. An add who is already listed also leads to the proxy, so asking twice for the king
// can bring in the spouse as well. Null for either is skipped by isFit.
void addList(HumanList& result, const HumanPtr& add, const HumanPtr& proxy, bool allowCritical = false,
             bool allowHaveBaby = false)
{
    for (const HumanPtr& man : {add, proxy}) {
        if (isFit(man.get(), allowCritical, allowHaveBaby) && !isListed(result, man.get())) {
            result.push_back(man);
            return;
        }
    }
}

// The people come in the fixed order of the tests below, whatever order the flags are written in:
// king, priest and miko stand at 0, 1 and 2 if all three are available. Someone unavailable leaves
// no gap, so the later ones move up.
void addResult(HumanList& result, uint32_t flags, EventLabel label)
{
    const std::shared_ptr<CompanyData>& data = companys();
    if ((flags & EventCheck::king) != 0) {
        const HumanPtr man = theKing();
        // At a king event both allowances are granted, to the king and to the spouse standing in.
        // At other events an ill king is replaced by the spouse, if fit.
        const bool always = EventCheck::IsKingEvent(label);
        addList(result, man, man ? man->GetHusband() : nullptr, always, always);
    }
    if ((flags & EventCheck::prince) != 0) {
        const HumanPtr man = theHeir();
        addList(result, man, man ? man->GetHusband() : nullptr);
    }
    if ((flags & EventCheck::priest) != 0) {
        // At a deathbed the priest's post must not go to the living husband of the woman giving
        // birth today. 0 stands for no exclusion.
        uint32_t other = 0;
        if (label == EventLabel::Critical) {
            const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
            const HumanPtr mother = info ? today(info->TodayBorn()) : nullptr;
            const HumanPtr husband = mother ? mother->GetHusband() : nullptr;
            other = husband && husband->IsLiving() ? husband->ManId() : 0;
        }
        addList(result, getPriest(other), nullptr);
    }
    if ((flags & EventCheck::miko) != 0) {
        addList(result, getMiko(0), nullptr);
    }
    if ((flags & EventCheck::leaders) != 0 && data && data->Leaders) {
        for (const HumanPtr& man : data->Leaders->Members()) {
            addList(result, man, nullptr, false, true);
        }
        // For the two President labels the council comes without its leader, unless Members()
        // lists that person too.
        if (label != EventLabel::President && label != EventLabel::PresidentPartB) {
            addList(result, data->Leaders->Leader(), nullptr, false, true);
        }
    }
    if ((flags & EventCheck::judgeA) != 0) {
        addList(result, WorldData::GetJudgeA(), nullptr, false, true);
    }
    if ((flags & EventCheck::judgeB) != 0) {
        addList(result, WorldData::GetJudgeB(), nullptr, false, true);
    }
    if ((flags & EventCheck::judgeC) != 0) {
        addList(result, WorldData::GetJudgeC(), nullptr, false, true);
    }
    // The judges above come from WorldData and do not need the companies; the heads below do.
    if (!data) {
        return;
    }
    if ((flags & EventCheck::knight) != 0 && data->Knights) {
        addList(result, data->Knights->LifeLeader(label), nullptr, false, label == EventLabel::OpenKnight);
    }
    if ((flags & EventCheck::gunner) != 0 && data->Gunners) {
        addList(result, data->Gunners->EventLifeLeader(label), nullptr);
    }
    if ((flags & EventCheck::striker) != 0 && data->Strikers) {
        addList(result, data->Strikers->LifeLeader(label), nullptr);
    }
    if ((flags & EventCheck::farmer) != 0 && data->Farmers) {
        addList(result, data->Farmers->EventLifeLeader(label), nullptr);
    }
}

// A fresh list of these roles alone lets a caller test whether they could be filled before adding
// anybody else.
HumanList roles(uint32_t flags, EventLabel label)
{
    HumanList list;
    addResult(list, flags, label);
    return list;
}

// Does nothing for a null person, a missing profile or a missing parent list. Dead or critically
// ill parents are refused by addList; allowHaveBaby lets in those with IsHaveBaby().
void addParents(HumanList& result, const HumanData* man, bool allowHaveBaby)
{
    const std::optional<std::vector<uint32_t>> parents = man && man->Profile() ? man->Profile()->Parents() : std::nullopt;
    for (uint32_t id : parents.value_or(std::vector<uint32_t>{})) {
        addList(result, WorldData::FindHuman(id), nullptr, false, allowHaveBaby);
    }
}

// Searches the citizens for those with the same home. The person passed in shares that home as
// well and is added with the rest when grown, fit and not yet listed. Someone without a valid home
// brings in nobody.
void addHomeFamily(HumanList& result, const HumanData* man)
{
    const std::shared_ptr<CompanyData>& data = companys();
    if (!man || !data) {
        return;
    }
    for (const auto& [id, you] : data->dictHumansData) {
        if (you && you->IsLiving() && !you->IsFetus() && !you->IsBaby() && !you->IsEnemyPvP() && sameHome(you.get(), man)) {
            addList(result, you, nullptr);
        }
    }
}

// Gathers the mourners in this order: parents, the household, children, one friend, then relatives
// living elsewhere with their spouses. The groups overlap, and addList keeps out duplicates, so a
// child living at home is listed once.
void addIzoku(HumanList& result, const HumanData* dead)
{
    if (!dead) {
        return;
    }
    addParents(result, dead, false);
    addHomeFamily(result, dead);
    const std::shared_ptr<ProfileData>& prof = dead->Profile();
    // A missing profile or a missing list of children counts as an empty list, so the later groups
    // are still gathered.
    for (uint32_t id : (prof ? prof->Children() : std::nullopt).value_or(std::vector<uint32_t>{})) {
        const HumanPtr child = WorldData::FindLifeHuman(id);
        if (child && !child->IsFetus() && !child->IsBaby()) {
            addList(result, child, nullptr);
        }
    }
    if (dead->ListFriends()) {
        for (const FriendInfo& entry : *dead->ListFriends()) {
            const std::shared_ptr<AnimalData> being = entry.Data();
            const HumanPtr man = being && being->IsHuman() ? std::dynamic_pointer_cast<HumanData>(being) : nullptr;
            // The search ends at the first grown friend, even if addList then refuses that one as
            // ill or already listed.
            if (isGrown(man.get())) {
                addList(result, man, nullptr);
                break;
            }
        }
    }
    const std::shared_ptr<CompanyData>& data = companys();
    if (!data) {
        return;
    }
    for (const auto& [id, you] : data->dictHumansData) {
        // Those under the same roof were handled by addHomeFamily. A relative who is no longer
        // living is not skipped for that here, because the spouse is looked up below.
        if (!you || you->IsFetus() || you->IsHide() || you->IsEnemyPvP() || isSame(you.get(), dead) || sameHome(you.get(), dead) ||
            !(BloodData::TestSpeakRelation3(dead, you.get()) || BloodData::TestDeadHusbandRelation3(dead, you.get()))) {
            continue;
        }
        if (isGrown(you.get())) {
            addList(result, you, nullptr);
        }
        // The spouse needs no relation to the dead and is tested separately, so the surviving
        // partner of a relative is invited though the relative is not.
        const HumanPtr spouse = you->GetHusband();
        if (isGrown(spouse.get()) && !spouse->IsHide() && !spouse->IsEnemyPvP() && !isSame(spouse.get(), dead)) {
            addList(result, spouse, nullptr);
        }
    }
}

// True when the player is the dead or dying person, or is dead or in the dead view. kitoku adds a
// critically ill player, which critical() asks for and funeral() does not. Without a player only
// the first test can hold.
bool testDeadPC(const HumanData* dead, bool kitoku)
{
    if (dead && dead->IsPlayer()) {
        return true;
    }
    const HumanData* pc = WorldData::PlayerData();
    return pc && (!pc->IsLiving() || pc->IsDeadViewPC() || (kitoku && pc->IsCriticalCondition()));
}

// The schedule's own area for the label wins if it is a valid one. Without a schedule, or with an
// invalid area, the event goes to the fallback.
AreaName getEventArea(EventLabel label, AreaName fallback)
{
    GameSystem* gs = GameSystem::Instance();
    ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
    const AreaName area = schedule ? schedule->GetEventArea(label) : AreaName::unknown;
    return AreaNameExt::IsEnable(area) ? area : fallback;
}

// The fresh list without the critically ill.
HumanList withoutCritical(HumanList list)
{
    // The list is the function's own copy, so removing people leaves the caller's list alone. Null
    // entries go too.
    std::erase_if(list, [](const HumanPtr& man) { return !man || man->IsCriticalCondition(); });
    return list;
}

bool isPlayer(const HumanPtr& man) { return man && man->IsPlayer(); }

} // namespace

// ---- The evaluation of one label ----

class EventCheck::Evaluation {
public:
    // thisYear compares the year alone, isToday and isTomorrow the day of the year alone. With
    // today at 14, day 15 is tomorrow; with today at 29 the sum is 30, so day 0 of the next year
    // is not. Without a save or a date all three stay false.
    Evaluation(EventCheck& check, int32_t year, int32_t day) : check(check), year(year), day(day)
    {
        const std::shared_ptr<SaveInfo>& saved = WorldData::SaveData();
        info = saved.get();
        const GameDate* now = info ? info->Today().get() : nullptr;
        thisYear = now && now->ValueYear() == year;
        isToday = now && now->ValueDay() == day;
        isTomorrow = now && now->ValueDay() + 1 == day;
    }

    void Run();

private:
    // Enabled with the list; principals are searched among the first count people (-1: all).
    void enable(HumanList list, AreaName where, int32_t principals)
    {
        check.listHumans = std::move(list);
        check.enableFlag = true;
        check.area = where;
        const HumanList& cast = *check.listHumans;
        // With -1 the whole cast counts. With 3 the player must stand at index 0, 1 or 2, and a
        // cast of two is too short and is not searched. 0 skips the search and leaves
        // isProtagonistPC as the caller set it.
        const size_t count = principals < 0 ? cast.size() : static_cast<size_t>(principals);
        // A flag that is already true is kept, so callers may set it before enable(), but enable()
        // does not clear it.
        if (!check.isProtagonistPC && count >= 1 && cast.size() >= count) {
            check.isProtagonistPC = std::any_of(cast.begin(), cast.begin() + static_cast<std::ptrdiff_t>(count), isPlayer);
        }
    }

    void wedding();
    void critical();
    void funeral();
    void born();
    void coronation();
    void assembly(bool withPriest);
    void contest();
    // Admission, School and Graduation.
    void school();
    void company(const HumanList& members, AreaName fallback, bool leaderPC, bool withKing);
    void gunnerElection();
    // The contests' events: the dragon cup and its dragon battle, the two knight tournaments and
    // the strikers' league.
    void fight();
    // The day's pair of a fight day: only today and tomorrow have one.
    HumanList dayPair(const std::optional<HumanList>& pair) const
    {
        return (isToday || isTomorrow) && pair ? *pair : HumanList{};
    }

    // Filled in place, so the check must outlive the evaluation; CheckEnvironment holds it by
    // shared pointer meanwhile.
    EventCheck& check;
    SaveInfo* info = nullptr;
    int32_t year;
    int32_t day;
    bool thisYear = false;
    bool isToday = false;
    bool isTomorrow = false;
};

void EventCheck::Evaluation::wedding()
{
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    const std::shared_ptr<WeddingData::Info> booking = weddings ? weddings->TestMarryDay(year, day) : nullptr;
    const HumanPtr groom = booking ? booking->Male() : nullptr;
    const HumanPtr bride = booking ? booking->Female() : nullptr;
    if (!groom || !bride) {
        return;
    }
    if (isToday) {
        const HumanPtr dead = info ? today(info->TodayDead()) : nullptr;
        const bool royalToStriker = (BloodData::IsKingOrSuccessor(bride.get()) && BloodData::IsStrikerOrSuccessor(groom.get())) ||
                                    (BloodData::IsKingOrSuccessor(groom.get()) && BloodData::IsStrikerOrSuccessor(bride.get()));
        // On the day itself the wedding is off if either partner is dead or died today, or if one
        // is king or successor and the other striker or successor. The announcement is withdrawn,
        // the booking cancelled and the check stays disabled. For other days the booking is shown
        // without these tests.
        if (isSame(dead.get(), bride.get()) || isSame(dead.get(), groom.get()) || !bride->IsLiving() || !groom->IsLiving() ||
            royalToStriker) {
            GameSystem* gs = GameSystem::Instance();
            const ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr;
            const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages();
            if (schedule && telop) {
                telop->CancelEventReport(schedule->GetTitle(EventLabel::MarriagePartA));
            }
            weddings->CancelWedding(groom.get(), bride.get());
            return;
        }
    }
    // Bride and groom are put in without a fitness test and ahead of everyone else. With the
    // priest, if available, they are the three principals counted below.
    HumanList list{bride, groom};
    addResult(list, priest, check.what);
    addParents(list, bride.get(), false);
    addParents(list, groom.get(), false);
    addHomeFamily(list, bride.get());
    addHomeFamily(list, groom.get());
    // Takes up to six friends for one host. A friend counts towards the six even when addList
    // refuses that person as unfit or already listed, so fewer may be added. The player is passed
    // over without counting unless TestOverFriend() holds for the host.
    const auto addFriends = [&list](const std::optional<HumanList>& friends, const HumanPtr& host) {
        int32_t taken = 0;
        for (const HumanPtr& man : friends.value_or(HumanList{})) {
            if (taken == 6) {
                break;
            }
            if (man && (!man->IsPlayer() || man->TestOverFriend(host.get(), FriendRank::GoodFriend))) {
                ++taken;
                addList(list, man, nullptr);
            }
        }
    };
    addFriends(WorldData::ScanFriendsTodaySinro(), groom);
    addFriends(WorldData::ScanFriendsTodaySinpu(), bride);
    enable(std::move(list), getEventArea(check.what, AreaName::area_altar), 3);
}

void EventCheck::Evaluation::critical()
{
    // The event falls on the day on which TomorrowDead() names someone; the funeral goes by
    // TodayDead().
    const HumanPtr dying = thisYear && isToday && info ? today(info->TomorrowDead()) : nullptr;
    if (!dying) {
        return;
    }
    // The dying person is placed directly, since addList would refuse someone critically ill. With
    // a priest available the two principals are the dying person and the priest.
    HumanList list{dying};
    addResult(list, priest, check.what);
    addResult(list, miko, check.what);
    addIzoku(list, dying.get());
    const bool pcMourns = testDeadPC(dying.get(), true);
    HumanData* pc = WorldData::PlayerData();
    // A player who mourns attends even when addIzoku() found no tie or addList refused.
    // FindHuman() supplies the shared pointer that the list holds.
    if (pc && pcMourns && !isListed(list, pc)) {
        list.push_back(WorldData::FindHuman(pc->ManId()));
    }
    // Set before enable(): when this is false, the search there can still turn it true, for
    // example for a player who attends as the priest at index 1.
    check.isProtagonistPC = pcMourns;
    enable(std::move(list), dying->BedArea(), 2);
}

void EventCheck::Evaluation::funeral()
{
    const HumanPtr dead = thisYear && isToday && info ? today(info->TodayDead()) : nullptr;
    if (!dead) {
        return;
    }
    // The dead person is placed directly, because addList takes the living only. With everyone
    // available the cast starts with the dead, the mourner, the priest and the miko, which makes
    // the four principals. Positions are counted, not roles, so nobody else may be added ahead of
    // them.
    HumanList list{dead};
    const HumanPtr mourner = WorldData::ScanMosyu(EventLabel::Funeral);
    if (mourner && !isListed(list, mourner.get())) {
        list.push_back(mourner);
    }
    // A mourner from the temple is excluded from both posts, and a post the temple cannot fill
    // goes to a layperson from FindTemple5143(). The two rounds ask there for a man and for a
    // woman, so they cannot return the same person.
    if (mourner && mourner->IsTemple()) {
        const uint32_t mosyuId = mourner->ManId();
        for (const bool priestPost : {true, false}) {
            HumanPtr officiant = templeOfficiant(priestPost, mosyuId);
            if (!isFit(officiant.get(), false, false)) {
                officiant = FindTemple5143(priestPost, mosyuId);
            }
            addList(list, officiant, nullptr);
        }
    } else {
        addResult(list, priest, check.what);
        addResult(list, miko, check.what);
    }
    addIzoku(list, dead.get());
    const bool pcMourns = testDeadPC(dead.get(), false);
    HumanData* pc = WorldData::PlayerData();
    if (pc && pcMourns && !isListed(list, pc)) {
        list.push_back(WorldData::FindHuman(pc->ManId()));
    }
    check.isProtagonistPC = pcMourns;
    enable(std::move(list), getEventArea(check.what, AreaName::area_catacombe), 4);
}

void EventCheck::Evaluation::born()
{
    const HumanPtr mother = thisYear && isToday && info ? today(info->TodayBorn()) : nullptr;
    if (!mother) {
        return;
    }
    HumanList list{mother};
    addResult(list, miko, check.what);
    const HumanPtr husband = mother->GetHusband();
    if (husband) {
        addList(list, husband, nullptr);
        addParents(list, husband.get(), false);
    }
    addParents(list, mother.get(), false);
    // With everyone available the cast begins with the mother, the miko and the husband. The third
    // place counts only when the husband is the player. GetProtagonist() applies the same rule, so
    // the two must stay in step.
    enable(std::move(list), mother->BedArea(), isPlayer(husband) ? 3 : 2);
}

void EventCheck::Evaluation::coronation()
{
    if (GameDate::IsHolidayValue(day) || !info || !info->KingData()) {
        return;
    }
    const HumanPtr monarch = theKing();
    HumanList list;
    // The eve needs a critically ill monarch; the day itself needs a monarch and IsCoronation()
    // still false. Any other day gives nothing, so a coronation is not announced further ahead.
    if (isTomorrow) {
        if (!monarch || !monarch->IsCriticalCondition()) {
            return;
        }
        addResult(list, coronationEve, check.what);
    } else if (isToday) {
        if (info->KingData()->IsCoronation() || !monarch) {
            return;
        }
        addResult(list, coronationDay, check.what);
    } else {
        return;
    }
    const HumanPtr heir = theHeir();
    addHomeFamily(list, monarch.get());
    addHomeFamily(list, heir.get());
    // The eve invites the heir's parents, the day itself the monarch's.
    addParents(list, isTomorrow ? heir.get() : monarch.get(), false);
    // Nobody who could attend: no coronation (left disabled, so it is asked again at the next call).
    if (list.empty()) {
        return;
    }
    // Decided by office and not by place in the cast, since 0 principals skips the search. The
    // player leads as king, priest or miko.
    check.isProtagonistPC = info->KingData()->IsKingPC() || isPlayer(getPriest(0)) || isPlayer(getMiko(0));
    enable(std::move(list), getEventArea(check.what, AreaName::area_thrones), 0);
}

void EventCheck::Evaluation::assembly(bool withPriest)
{
    if (!thisYear) {
        return;
    }
    // King and council are gathered in separate lists because the event needs somebody from each;
    // one joint list could not show which side is missing. A fit spouse can stand in for the king
    // here.
    HumanList list = roles(EventCheck::king, check.what);
    const HumanList council = roles(leaders, check.what);
    if (list.empty() || council.empty()) {
        return;
    }
    list.insert(list.end(), council.begin(), council.end());
    if (withPriest) {
        addResult(list, priest, check.what);
    }
    enable(std::move(list), getEventArea(check.what, AreaName::area_parliament), -1);
}

void EventCheck::Evaluation::contest()
{
    if (!thisYear || !info) {
        return;
    }
    HumanList list = roles(miko, check.what);
    const HumanList men = info->ListVoskMembersMale();
    const HumanList women = info->ListVoskMembersFemale();
    // Needs a fit miko and entrants on both sides. The entrant lists are tested before anyone's
    // fitness, so ill entrants are left out by addList without stopping the event.
    if (list.empty() || men.empty() || women.empty()) {
        return;
    }
    for (const HumanList* entrants : {&men, &women}) {
        for (const HumanPtr& man : *entrants) {
            addList(list, man, nullptr);
        }
    }
    enable(std::move(list), getEventArea(check.what, AreaName::area_arena1), -1);
}

void EventCheck::Evaluation::school()
{
    const std::shared_ptr<CompanyData>& data = companys();
    if (!thisYear || !data || !data->School) {
        return;
    }
    const EventLabel label = check.what;
    HumanList list;
    if (label == EventLabel::School) {
        const HumanPtr teacher = data->School->GetTodayTeacher();
        const CompanySchool::HumanVector students = data->School->AllStudents();
        if (!teacher || students.empty()) {
            return;
        }
        addList(list, teacher, nullptr);
        for (const HumanPtr& student : students) {
            addList(list, student, nullptr);
        }
        // With 0 principals a player who teaches or studies is in the cast but is not searched for
        // as a principal.
        enable(std::move(list), getEventArea(label, AreaName::area_classroom), 0);
        return;
    }
    const bool admission = label == EventLabel::Admission;
    const CompanySchool::HumanVector pupils = admission ? CompanySchool::Kindergarten() : data->School->Student3rd();
    if (pupils.empty()) {
        return;
    }
    // Two passes keep the pupils ahead of the parents. Parents with IsHaveBaby() are let in at
    // admission but not at graduation.
    for (const HumanPtr& pupil : pupils) {
        addList(list, pupil, nullptr);
    }
    for (const HumanPtr& pupil : pupils) {
        addParents(list, pupil.get(), admission);
    }
    // Graduation is a king event, so the king attends even when critically ill. Neither king nor
    // priest is required for the event to be enabled.
    addResult(list, admission ? priest : (EventCheck::king | priest), label);
    enable(std::move(list), getEventArea(label, admission ? AreaName::area_school : AreaName::area_thrones), -1);
}

// Shared by the companies' own gatherings. The caller works out leaderPC, since 0 principals skips
// the search. A company with nobody left after withoutCritical() has no event.
void EventCheck::Evaluation::company(const HumanList& members, AreaName fallback, bool leaderPC, bool withKing)
{
    if (!thisYear) {
        return;
    }
    HumanList list = withoutCritical(members);
    if (list.empty()) {
        return;
    }
    // Added after the test for an empty list, so the king alone does not make a gathering.
    if (withKing) {
        addResult(list, EventCheck::king, check.what);
    }
    check.isProtagonistPC = leaderPC;
    enable(std::move(list), getEventArea(check.what, fallback), 0);
}

void EventCheck::Evaluation::gunnerElection()
{
    const std::shared_ptr<CompanyData>& data = companys();
    if (!thisYear || !data || !data->Gunners) {
        return;
    }
    HumanList list = data->Gunners->CurrentMembers().value_or(HumanList{});
    if (list.empty()) {
        return;
    }
    addResult(list, priest, check.what);
    const HumanList candidates = data->Gunners->VoteMember().value_or(HumanList{});
    // The player leads as the priest or as a candidate. A player who is just an ordinary member is
    // in the cast without being a principal.
    check.isProtagonistPC = isPlayer(getPriest(0)) || std::any_of(candidates.begin(), candidates.end(), isPlayer);
    enable(std::move(list), getEventArea(check.what, AreaName::area_hall), 0);
}

namespace {

// Appends the living, not critical people who are neither babies nor unborn, without looking for
// those already listed.
void addRange(HumanList& result, const HumanList& add)
{
    for (const HumanPtr& man : add) {
        // Unlike addList this does not ask IsHaveBaby(). Someone added earlier in another role can
        // end up in the list twice.
        if (man && man->IsLiving() && !man->IsCriticalCondition() && !man->IsBaby() && !man->IsFetus()) {
            result.push_back(man);
        }
    }
}

// Fighters who are ill or already listed are dropped one by one, so a pair can add two people, one
// or nobody.
void addPair(HumanList& result, const HumanList& pair)
{
    for (const HumanPtr& man : pair) {
        addList(result, man, nullptr);
    }
}

} // namespace

// Each case starts with the officials the event cannot do without and returns if they are missing,
// so they stand at the front of the cast and the fighters follow. A missing company or cup ends
// the case as well.
void EventCheck::Evaluation::fight()
{
    const EventLabel label = check.what;
    const std::shared_ptr<CompanyData>& data = companys();
    if (!thisYear || !data) {
        return;
    }
    HumanList list;
    AreaName fallback = AreaName::area_arena1;
    // Everybody listed is a principal unless a case changes this, as the strikers' league does on
    // day 22.
    int32_t principals = -1;
    switch (label) {
    case EventLabel::OpenDDCup:
    case EventLabel::CloseDDCup:
    case EventLabel::DragonDropCup1:
    case EventLabel::DragonDropCup2: {
        list = roles(priest, label);
        if (list.empty() || !data->DDCup) {
            return;
        }
        if (label == EventLabel::OpenDDCup) {
            addResult(list, EventCheck::king, label);
            for (const HumanPtr& man : data->DDCup->Fighters()) {
                addList(list, man, nullptr);
            }
        } else if (label == EventLabel::CloseDDCup) {
            addResult(list, EventCheck::king, label);
            addRange(list, dayPair(data->DDCup->GetPairFighter(day, true)));
        } else {
            addPair(list, dayPair(data->DDCup->GetPairFighter(day, false)));
            // The king joins the cast on day 17, the last day of the cup's bouts.
            if (day == 17) {
                addResult(list, EventCheck::king, label);
            }
        }
        break;
    }
    case EventLabel::DragonSlayer:
    case EventLabel::DragonBattle1:
    case EventLabel::DragonBattle2: {
        list = roles(EventCheck::king | priest, label);
        // Both places must be filled, the king's by the spouse if need be. Someone holding both
        // offices is listed once, which leaves one person and no event. The two battle labels are
        // king events and accept an ill king; DragonSlayer is not.
        if (list.size() < 2 || !data->DDCup) {
            return;
        }
        const HumanPtr champion = data->DDCup->TournamentWinner();
        if (label == EventLabel::DragonSlayer) {
            addList(list, champion, nullptr, false, true);
        } else if (champion && champion->IsLiving() && !champion->IsCriticalCondition()) {
            list.push_back(champion);
        }
        break;
    }
    case EventLabel::OpenKnight: {
        list = roles(priest, label);
        if (list.empty() || !data->Knights) {
            return;
        }
        addResult(list, EventCheck::king | EventCheck::knight, label);
        const HumanPtr judgeB = WorldData::GetJudgeB();
        HumanList knights = data->Knights->AllMembers();
        // Judge B is taken out of the company before it is added. With no judge B nobody is
        // removed, because isSame() is false for null.
        std::erase_if(knights, [&judgeB](const HumanPtr& man) { return isSame(man.get(), judgeB.get()); });
        addRange(list, knights);
        break;
    }
    case EventLabel::CloseKnight:
        list = roles(EventCheck::king | priest, label);
        if (list.size() < 2 || !data->Knights) {
            return;
        }
        addPair(list, dayPair(data->Knights->GetPairFighter(CompanyKnight::Category::Chivalric, day)));
        break;
    case EventLabel::KnightCup1:
    case EventLabel::KnightCup2:
        list = roles(priest, label);
        if (list.empty() || !data->Knights) {
            return;
        }
        addPair(list, dayPair(data->Knights->GetPairFighter(CompanyKnight::Category::Chivalric, day)));
        // The king comes after the fighters and is not required: if neither king nor spouse is
        // fit, the event of day 22 still takes place.
        if (day == 22) {
            addResult(list, EventCheck::king, label);
        }
        break;
    case EventLabel::OpenChoose:
    case EventLabel::CloseChoose:
        fallback = AreaName::area_arena3;
        // The two judges swap places between the labels. Judge A is required at the opening and
        // closing, and judge B joins the opening; at the bouts judge B is required and judge A
        // joins on day 22.
        list = roles(judgeA, label);
        if (list.empty() || !data->Knights) {
            return;
        }
        addPair(list, dayPair(data->Knights->GetPairFighter(CompanyKnight::Category::Choose, day)));
        if (label == EventLabel::OpenChoose) {
            addResult(list, judgeB, label);
        }
        break;
    case EventLabel::ChooseCup1:
    case EventLabel::ChooseCup2:
        fallback = AreaName::area_arena3;
        list = roles(judgeB, label);
        if (list.empty() || !data->Knights) {
            return;
        }
        addPair(list, dayPair(data->Knights->GetPairFighter(CompanyKnight::Category::Choose, day)));
        if (day == 22) {
            addResult(list, judgeA, label);
        }
        break;
    case EventLabel::OpenStrikersLeague:
    case EventLabel::CloseStrikersLeague:
    case EventLabel::StrikersLeague1:
    case EventLabel::StrikersLeague2: {
        fallback = AreaName::area_arena2;
        list = roles(judgeC, label);
        if (list.empty() || !data->Strikers) {
            return;
        }
        if (label == EventLabel::OpenStrikersLeague) {
            addRange(list, data->Strikers->AllMembers());
        } else if (label == EventLabel::CloseStrikersLeague) {
            const HumanPtr winner = data->Strikers->LeagueWinner();
            // A missing league winner stops the closing, whereas the dragon events go on without
            // their champion.
            if (!winner) {
                return;
            }
            addList(list, winner, nullptr);
        } else {
            addPair(list, dayPair(data->Strikers->GetPairFighter(day)));
            if (day == 22) {
                // The whole company follows the day's pair, so fighters can be listed twice. With
                // 1 principal just judge C at index 0 counts, and GetProtagonist() returns 1 for
                // that day too.
                addRange(list, data->Strikers->AllMembers());
                principals = 1;
            }
        }
        break;
    }
    default:
        return;
    }
    enable(std::move(list), getEventArea(label, fallback), principals);
}

void EventCheck::Evaluation::Run()
{
    const EventLabel label = check.what;
    const std::shared_ptr<CompanyData>& data = companys();
    const bool kingPC = info && info->KingData() && info->KingData()->IsKingPC();
    switch (label) {
    case EventLabel::Admission:
    case EventLabel::School:
    case EventLabel::Graduation:
        school();
        return;
    case EventLabel::DailyAngel: {
        HumanList list;
        HumanData* pc = WorldData::PlayerData();
        // The player is looked up again by id to get a shared pointer. The event is enabled even
        // without a player, with an empty cast and no principal.
        if (HumanPtr player = pc ? WorldData::FindHuman(pc->ManId()) : nullptr) {
            list.push_back(std::move(player));
        }
        check.isProtagonistPC = !list.empty();
        enable(std::move(list), AreaName::unknown, 0);
        return;
    }
    case EventLabel::MarriagePartA:
    case EventLabel::MarriagePartB:
        wedding();
        return;
    case EventLabel::Critical:
        critical();
        return;
    case EventLabel::Funeral:
        funeral();
        return;
    case EventLabel::Born:
        born();
        return;
    case EventLabel::Coronation:
        coronation();
        return;
    case EventLabel::NewYear: {
        if (!thisYear) {
            return;
        }
        HumanList list = roles(EventCheck::king | priest | miko, label);
        // The three offices must be filled by three different people, since addList lists nobody
        // twice. They are also the three principals, so the heads and the households have to come
        // after them. The king may be critically ill, as this is a king event.
        if (list.size() < 3) {
            return;
        }
        addResult(list, fourHeads, label);
        addHomeFamily(list, theKing().get());
        addHomeFamily(list, theHeir().get());
        enable(std::move(list), getEventArea(label, AreaName::area_thrones), 3);
        return;
    }
    case EventLabel::Assembly:
    case EventLabel::AssemblyPartB:
    case EventLabel::AssemblyPartC:
    case EventLabel::AssemblyPartD:
        assembly(false);
        return;
    case EventLabel::President:
    case EventLabel::PresidentPartB:
        assembly(true);
        return;
    case EventLabel::Contest:
    case EventLabel::ContestPartB:
    case EventLabel::ContestPartC:
        contest();
        return;
    case EventLabel::StarDay:
    case EventLabel::FarmerFestival: {
        if (!thisYear) {
            return;
        }
        HumanList list = roles(EventCheck::king | priest, label);
        if (list.size() < 2) {
            return;
        }
        if (label == EventLabel::FarmerFestival) {
            addList(list, WorldData::GetGossipVoskKing(), nullptr);
            addList(list, WorldData::GetGossipVoskQueen(), nullptr);
        } else {
            // StarDay goes by office and passes 0 principals. FarmerFestival goes by the first two
            // places, which are taken by the king, or the spouse, and the priest.
            check.isProtagonistPC = kingPC || isPlayer(getPriest(0));
        }
        addResult(list, fourHeads, label);
        enable(std::move(list), getEventArea(label, AreaName::area_altar), label == EventLabel::FarmerFestival ? 2 : 0);
        return;
    }
    case EventLabel::Festival1: {
        // Without a ranked fish there is no event, while the priest is optional. The cast is fixed
        // once enabled, and CleanFishingEventCheck() drops it so that a changed ranking can be
        // read.
        if (!thisYear || !data || !data->FishCompe || data->FishCompe->FishRanking().empty()) {
            return;
        }
        HumanList list = roles(priest, label);
        for (const FishingCompetition::FishInfo& fish : data->FishCompe->FishRanking()) {
            addList(list, today(fish.who), nullptr, false, true);
        }
        enable(std::move(list), getEventArea(label, AreaName::area_altar), -1);
        return;
    }
    case EventLabel::KnightNewYear:
    case EventLabel::KnightYearEnd:
        // A missing company gives an empty list, which company() answers by leaving the check
        // disabled. Of the company gatherings just the knights' two invite the king, so a player
        // who is king counts as a leader here.
        company(data && data->Knights ? data->Knights->AllMembers() : HumanList{}, AreaName::area_castlegarden,
                kingPC || (data && data->Knights && data->Knights->IsLeaderPC()), true);
        return;
    case EventLabel::StrikersNewYear:
    case EventLabel::StrikersYearEnd:
        company(data && data->Strikers ? data->Strikers->AllMembers() : HumanList{}, AreaName::area_workshop_s,
                data && data->Strikers && data->Strikers->IsLeaderPC(), false);
        return;
    case EventLabel::GunnerNewYear:
    case EventLabel::GunnerYearEnd:
        company(data && data->Gunners ? data->Gunners->CurrentMembers().value_or(HumanList{}) : HumanList{}, AreaName::area_hall,
                data && data->Gunners && data->Gunners->IsLeaderPC(), false);
        return;
    case EventLabel::GunnerElection:
    case EventLabel::GunnerElectionPartB:
        gunnerElection();
        return;
    case EventLabel::OpenDDCup:
    case EventLabel::CloseDDCup:
    case EventLabel::DragonDropCup1:
    case EventLabel::DragonDropCup2:
    case EventLabel::DragonSlayer:
    case EventLabel::DragonBattle1:
    case EventLabel::DragonBattle2:
    case EventLabel::OpenKnight:
    case EventLabel::CloseKnight:
    case EventLabel::KnightCup1:
    case EventLabel::KnightCup2:
    case EventLabel::OpenChoose:
    case EventLabel::CloseChoose:
    case EventLabel::ChooseCup1:
    case EventLabel::ChooseCup2:
    case EventLabel::OpenStrikersLeague:
    case EventLabel::CloseStrikersLeague:
    case EventLabel::StrikersLeague1:
    case EventLabel::StrikersLeague2:
        fight();
        return;
    case EventLabel::FarmerNewYear:
    case EventLabel::FarmerWheatCropBeg:
    case EventLabel::FarmerWheatCropEnd:
    case EventLabel::FarmerFruitCropBeg:
    case EventLabel::FarmerFruitCropEnd:
    case EventLabel::FarmerWheatPlantBeg:
    case EventLabel::FarmerWheatPlantEnd:
    case EventLabel::FarmerYearEnd: {
        // At the two wheat beginnings a player who leads the farmers is not a principal; at the
        // other six farm labels that player is.
        const bool counts = label != EventLabel::FarmerWheatCropBeg && label != EventLabel::FarmerWheatPlantBeg;
        company(data && data->Farmers ? data->Farmers->AllMembers().value_or(HumanList{}) : HumanList{}, AreaName::area_farmstreet,
                counts && data && data->Farmers && data->Farmers->IsLeaderPC(), false);
        return;
    }
    default:
        // A label without a case of its own is enabled with nobody and no area, so it counts as
        // taking place and its check is reused from the cache.
        enable(HumanList{}, AreaName::unknown, 0);
        return;
    }
}

// ---- The cache ----

std::shared_ptr<EventCheck> EventCheck::evtMemberCache::Find(EventLabel label) const
{
    const auto found = chkEnv.find(label);
    return found == chkEnv.end() ? nullptr : found->second;
}

void EventCheck::evtMemberCache::Append(const std::shared_ptr<EventCheck>& check)
{
    // A check already stored under the label is replaced. Whoever still holds the old pointer
    // keeps the old check.
    chkEnv.insert_or_assign(check->What(), check);
}

// Creates the entry for a year and day on first request. The search comes first so that no pair of
// year and day is stored twice.
EventCheck::evtMemberCache& EventCheck::findCacheList(int32_t year, int32_t day)
{
    if (!listEvtChkCache) {
        listEvtChkCache.emplace();
    }
    for (evtMemberCache& entry : *listEvtChkCache) {
        if (entry.Year == year && entry.Day == day) {
            return entry;
        }
    }
    return listEvtChkCache->emplace_back(year, day);
}

std::shared_ptr<EventCheck> EventCheck::getCacheEventCheck(EventLabel label, int32_t year, int32_t day)
{
    evtMemberCache& cache = findCacheList(year, day);
    // Only an enabled check is reused. A disabled one gives way to a fresh object, so an event
    // whose conditions were not met is tried again at the next call.
    if (std::shared_ptr<EventCheck> cached = cache.Find(label); cached && cached->IsEnable()) {
        return cached;
    }
    auto check = std::make_shared<EventCheck>(label);
    cache.Append(check);
    return check;
}

std::shared_ptr<EventCheck> EventCheck::CheckEnvironment(EventLabel label, int32_t year, int32_t day)
{
    std::shared_ptr<EventCheck> check = getCacheEventCheck(label, year, day);
    // An enabled check comes back as it is, with the cast of its evaluation. A fresh one already
    // stands in the cache while Run() fills it, as both are the same object.
    if (!check->IsEnable()) {
        Evaluation(*check, year, day).Run();
    }
    return check;
}

void EventCheck::CleanFishingEventCheck()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* now = info ? info->Today().get() : nullptr;
    if (!listEvtChkCache || !now) {
        return;
    }
    for (evtMemberCache& entry : *listEvtChkCache) {
        if (entry.Year == now->ValueYear() && entry.Day == now->ValueDay()) {
            // Today's enabled festival check is erased so that the next request reads the current
            // ranking. A disabled one needs no erasing, since getCacheEventCheck() replaces it
            // anyway.
            if (std::shared_ptr<EventCheck> check = entry.Find(EventLabel::Festival1); check && check->IsEnable()) {
                entry.chkEnv.erase(EventLabel::Festival1);
            }
            return;
        }
    }
}

// ---- Readings ----

bool EventCheck::IsPlayersEvent() const
{
    // Any place in the cast is enough here, so a player who only attends gives true as well.
    return enableFlag && listHumans && std::any_of(listHumans->begin(), listHumans->end(), isPlayer);
}

// Gives -1 when pc is the player and a principal, otherwise how many people at the front of the
// cast are principals. Apart from DailyAngel the numbers repeat those passed to enable(), so a
// change there needs one here. The fixed numbers are not cut to the length of the cast.
int32_t EventCheck::GetProtagonist(const HumanData* pc) const
{
    if (pc && pc->IsPlayer() && isProtagonistPC) {
        return -1;
    }
    const int32_t listed = listHumans ? static_cast<int32_t>(listHumans->size()) : 0;
    switch (what) {
    case EventLabel::DailyAngel:
        return 1;
    case EventLabel::MarriagePartA:
    case EventLabel::MarriagePartB:
    case EventLabel::NewYear:
        return 3;
    case EventLabel::Funeral:
        return 4;
    case EventLabel::Born: {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        const HumanPtr mother = info ? today(info->TodayBorn()) : nullptr;
        return mother && isPlayer(mother->GetHusband()) ? 3 : 2;
    }
    case EventLabel::Critical:
    case EventLabel::FarmerFestival:
        return 2;
    case EventLabel::StrikersLeague1:
    case EventLabel::StrikersLeague2: {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        // Goes by today's date, where fight() goes by the day asked for. The two agree for an
        // event of today.
        return info && info->Today() && info->Today()->ValueDay() == 22 ? 1 : listed;
    }
    case EventLabel::Admission:
    case EventLabel::Graduation:
    case EventLabel::Assembly:
    case EventLabel::AssemblyPartB:
    case EventLabel::AssemblyPartC:
    case EventLabel::AssemblyPartD:
    case EventLabel::President:
    case EventLabel::PresidentPartB:
    case EventLabel::Contest:
    case EventLabel::ContestPartB:
    case EventLabel::ContestPartC:
    case EventLabel::Festival1:
    case EventLabel::OpenDDCup:
    case EventLabel::CloseDDCup:
    case EventLabel::DragonDropCup1:
    case EventLabel::DragonDropCup2:
    case EventLabel::DragonSlayer:
    case EventLabel::DragonBattle1:
    case EventLabel::DragonBattle2:
    case EventLabel::OpenKnight:
    case EventLabel::CloseKnight:
    case EventLabel::KnightCup1:
    case EventLabel::KnightCup2:
    case EventLabel::OpenChoose:
    case EventLabel::CloseChoose:
    case EventLabel::ChooseCup1:
    case EventLabel::ChooseCup2:
    case EventLabel::OpenStrikersLeague:
    case EventLabel::CloseStrikersLeague:
        return listed;
    default:
        return 0;
    }
}

int32_t EventCheck::SortCode(bool testArea) const
{
    // Each weight is larger than the smaller ones together: being in the cast and testArea give
    // 10000 + 5000 = 15000, still below the 20000 of a principal. With equal weights the smaller
    // label value gets the larger code, so values 10 and 12 give 990 and 988.
    int32_t code = what == EventLabel::DailyAngel ? 40000 : 0;
    code += IsProtagonistPC() ? 20000 : 0;
    code += IsPlayersEvent() ? 10000 : 0;
    code += testArea ? 5000 : 0;
    return code + 1000 - static_cast<int32_t>(what);
}

// addResult() reads this to let in a king, or the spouse in the king's place, who is critically
// ill or has IsHaveBaby(). Adding a label here changes its cast, and an event that requires the
// king can then take place where it would have been left out.
bool EventCheck::IsKingEvent(EventLabel label)
{
    switch (label) {
    case EventLabel::Graduation:
    case EventLabel::Coronation:
    case EventLabel::NewYear:
    case EventLabel::StarDay:
    case EventLabel::OpenDDCup:
    case EventLabel::CloseDDCup:
    case EventLabel::DragonBattle1:
    case EventLabel::DragonBattle2:
    case EventLabel::KnightNewYear:
    case EventLabel::OpenKnight:
    case EventLabel::CloseKnight:
    case EventLabel::FarmerFestival:
        return true;
    default:
        return false;
    }
}

// Finds a layperson to fill a temple post at a funeral: the monarch first, then the monarch's
// spouse, then the eldest fitting citizen. They all pass the same test: fit, adult, outside the
// temple, of the wanted sex and not the mourner. Null when nobody passes.
std::shared_ptr<HumanData> EventCheck::FindTemple5143(bool isMale, uint32_t mosyuId)
{
    const auto candidate = [isMale, mosyuId](const HumanData* man) {
        return man && man->ManId() != mosyuId && isFit(man, false, false) && man->IsAdult() && !man->IsTemple() &&
               (isMale ? man->IsMale() : man->IsFemale());
    };
    const HumanPtr monarch = theKing();
    if (candidate(monarch.get())) {
        return monarch;
    }
    if (const HumanPtr spouse = monarch ? monarch->GetHusband() : nullptr; candidate(spouse.get())) {
        return spouse;
    }
    const std::shared_ptr<CompanyData>& data = companys();
    if (!data) {
        return nullptr;
    }
    HumanPtr eldest;
    int32_t eldestBirth = 0;
    for (const auto& [id, man] : data->dictHumansData) {
        if (!candidate(man.get())) {
            continue;
        }
        const std::shared_ptr<GameDate> birth = man->BirthDay();
        // A missing birth date counts as 0.
        const int32_t value = birth ? birth->Value() : 0;
        // The smaller value is the earlier birth. With 5000, 3000 and 3000 in this order the
        // second person is kept, since an equal value does not replace. The test for no eldest yet
        // accepts the first candidate whatever the value, so the starting 0 is not compared.
        if (!eldest || value < eldestBirth) {
            eldest = man;
            eldestBirth = value;
        }
    }
    return eldest;
}

} // namespace kingdom
