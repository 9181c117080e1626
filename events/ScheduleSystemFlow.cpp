// ScheduleSystem: the koku step, the held event and its frame step, the dispatch of the rest, reservations and the silent outcomes.
#include "events/ScheduleSystem.h"

#include <algorithm>

#include "battle/FishingCompetition.h"
#include "battle/MatchData.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "events/schedule/EventCheck.h"
#include "events/schedule/ScheduleData.h"
#include "events/scripts/EventData.h"
#include "field/AreaController.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "society/ParliamentaryData.h"
#include "talk/TelopData.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using HeldPtr = std::shared_ptr<ScheduleSystem::delayEventPC>;

// Drives events from the schedule to their outcome. Once a koku, Check casts the due rows into
// listNowEvent, sorts them and moves at most one into cacheEventPC; DelayEventPC then brings the
// player to it and plays its scene. Events that are not played go through cleanupDustEventList and
// SilentEvent, which finds the outcome by name in the HandleMessage table. TestReserve looks ahead
// over the day's rows and caches the citizens they need. Most steps read the save and the
// companies from WorldData and do nothing when these are absent.
HumanData* player() { return WorldData::PlayerData(); }

// Null entries count as false, so Check can ask about an earlier event that does not exist.
bool isProtagonist(const HeldPtr& entry) { return entry && entry->Check() && entry->Check()->IsProtagonistPC(); }
bool isPlayers(const HeldPtr& entry) { return entry && entry->Check() && entry->Check()->IsPlayersEvent(); }

// The area controller makes the label's event scene; false when it cannot.
bool makeEventScene(const ScheduleSystem& schedule, ScheduleSystem::EventLabel label)
{
    // Gives up without a controller or a prefab text; the callers then choose between a silent
    // outcome and a warning.
    AreaController* controller = AreaController::Instance();
    const std::optional<std::string> prefab = schedule.GetPrefabName(label);
    return controller && prefab && controller->MakeEvent(*prefab, nullptr, nullptr);
}

// A held event that went without a script runner (resolved silently, no scene, or a scene with no
// runner) leaves nobody to release the announcement's warp pause.
void releaseWarpUnlessRunner(bool made)
{
    // When a scene was made and its runner exists, the reason is left in place for that runner. In
    // the other cases it is cleared here, or the world would stay in the announcement's pause.
    if (WorldData::IsWarpEvent() && !(made && engine::GameObject::FindObjectOfType<EventData>())) {
        WorldData::ClearEventWarp();
    }
}

} // namespace

// This is the place named by the schedule row. The dispatch of pending events uses the cast's own
// Area() instead, and the two are separate values.
AreaName ScheduleSystem::delayEventPC::GetArea() const { return scheduleData ? scheduleData->GetArea() : AreaName::unknown; }

bool ScheduleSystem::delayEventPC::TestArea() const { return scheduleData && scheduleData->TestArea(); }

void ScheduleSystem::Awake()
{
    // The registry goes first because ResetSchedule reads the save's date from it; the other order
    // could build the day's rows from the world being cleared.
    WorldData::InitialCleanupWorldData();
    ResetSchedule();
}

void ScheduleSystem::ResetSchedule()
{
    initialLoad();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a date listTodays keeps what it held, which is nothing on a first load.
    if (info && info->Today()) {
        createTodayList(*info->Today());
    }
}

bool ScheduleSystem::Check(const GameDate& today)
{
    // The day's rows are rebuilt once, at the first koku of the morning; later steps of the day
    // reuse them.
    if (today.ValueHour() == GameDate::Hour::Morning && today.ValueKoku() == GameDate::Koku::First) {
        createTodayList(today);
    }
    // The event held so far steps aside and competes with the new ones below. It is not resolved
    // here, and each path below either holds it again or puts it into the pending list.
    HeldPtr prev = std::move(cacheEventPC);
    cacheEventPC.reset();
    // Pending events left from the previous koku still get their outcome.
    if (listNowEvent && !listNowEvent->empty()) {
        // With true nothing is picked for the player, so no leftover can take the held place while
        // prev waits for its turn.
        cleanupDustEventList(true);
    }
    listNowEvent.emplace();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* now = info ? info->Today().get() : nullptr;
    // The cast is made for the save's own date when there is one; the date passed in is the
    // fallback. The rows themselves are tested against the date passed in.
    const int32_t year = now ? now->ValueYear() : today.ValueYear();
    const int32_t day = now ? now->ValueDay() : today.ValueDay();
    for (const std::shared_ptr<ScheduleData>& row : listTodays.value_or(RowList{})) {
        const EventLabel label = row ? row->TestEnable(today) : EventLabel::Unknown;
        if (label == EventLabel::Unknown) {
            continue;
        }
        std::shared_ptr<EventCheck> check = EventCheck::CheckEnvironment(label, year, day);
        // A due row whose cast does not come together is dropped. The player hears of it when the
        // label's texts allow a cancel notice.
        if (check->IsEnable()) {
            listNowEvent->push_back(std::make_shared<delayEventPC>(label, row, std::move(check)));
        } else if (IsEnableCancel(label)) {
            if (const std::shared_ptr<TelopData>& telop = WorldData::TelopMessages()) {
                telop->CancelEventReport(GetTitle(label));
            }
        }
    }
    // With nothing new due, the earlier event simply stays held.
    if (listNowEvent->empty()) {
        cacheEventPC = std::move(prev);
    } else {
        std::vector<std::pair<int32_t, HeldPtr>> coded;
        for (const HeldPtr& entry : *listNowEvent) {
            // The code is worked out once per entry, before sorting, and takes into account
            // whether the event is in the player's area.
            coded.emplace_back(entry->Check()->SortCode(entry->TestArea()), entry);
        }
        // Higher codes come first, and the stable sort keeps equal codes in schedule order: codes
        // 3, 5, 3 become 5, then the first 3, then the second 3. The order matters, since the
        // front entry is the candidate for the player.
        std::stable_sort(coded.begin(), coded.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        listNowEvent->clear();
        for (auto& [code, entry] : coded) {
            listNowEvent->push_back(std::move(entry));
        }
        auto& pending = *listNowEvent;
        const auto pushFront = [&pending](HeldPtr entry) { pending.insert(pending.begin(), std::move(entry)); };
        // A day change at the front trades places with a held event in which the player is a
        // principal. The day change then stands as the earlier event and, if the player is its
        // principal, is held by the next test, while the old event waits at the front of the
        // pending list.
        if (prev && isProtagonist(prev) && prev->Label() != EventLabel::DailyAngel &&
            pending.front()->Label() == EventLabel::DailyAngel) {
            HeldPtr angel = pending.front();
            pending.erase(pending.begin());
            pushFront(std::move(prev));
            prev = std::move(angel);
        }
        // An earlier event with the player as a principal outranks what is newly due; the new
        // entries stay pending.
        if (prev && isProtagonist(prev)) {
            cacheEventPC = std::move(prev);
        } else {
            HeldPtr cand = pending.front();
            // The front entry takes the held place if the player is its principal, or if it is the
            // player's event and the earlier one is not. With two events of the player and no
            // principal, the earlier one stays. A displaced event goes to the front of the list,
            // so it is the next to be dealt with.
            if (isProtagonist(cand) || (isPlayers(cand) && !(prev && isPlayers(prev)))) {
                pending.erase(pending.begin());
                cacheEventPC = std::move(cand);
                if (prev) {
                    pushFront(std::move(prev));
                }
            } else if (prev) {
                cacheEventPC = std::move(prev);
            } else if (cand->TestArea()) {
                // testSpectator judges the event in cacheEventPC, so the candidate is put there on
                // trial. If it is not to be watched, the place is emptied again and the candidate
                // stays in the list for the dispatch below.
                cacheEventPC = cand;
                if (testSpectator()) {
                    pending.erase(pending.begin());
                } else {
                    cacheEventPC.reset();
                }
            }
        }
        // When an event is held, the rest stays in listNowEvent until the player answers its
        // announcement or the next koku arrives. With none held, nothing has to wait and the list
        // is dispatched now.
        if (!cacheEventPC) {
            cleanupDustEventList(false);
        }
    }
    // Without an area controller the day change stays held, and DelayEventPC starts it once there
    // is one.
    if (cacheEventPC && cacheEventPC->Label() == EventLabel::DailyAngel && AreaController::Instance()) {
        // A player in a dungeon is moved home before the day change scene is made.
        if (HumanData* pc = player(); pc && pc->IsDungeon()) {
            pc->ChangeCurrentArea(pc->HomeArea(), true);
        }
        if (!makeEventScene(*this, EventLabel::DailyAngel)) {
            engine::Debug::LogWarning("ScheduleSystem: the day change could not start");
        }
        // Emptied whether or not the scene was made, so the day change is not tried a second time.
        cacheEventPC.reset();
    }
    return false;
}

void ScheduleSystem::cleanupDustEventList(bool isAll)
{
    if (!listNowEvent || listNowEvent->empty()) {
        // An empty list is turned into an absent one, the same state a full dispatch leaves
        // behind.
        listNowEvent.reset();
        return;
    }
    // The entries are taken out before their outcomes run, so the outcomes work against an emptied
    // list and not the one being walked.
    const std::vector<HeldPtr> pending = std::move(*listNowEvent);
    listNowEvent->clear();
    HeldPtr picked;
    HumanData* pc = player();
    for (const HeldPtr& entry : pending) {
        const std::shared_ptr<EventCheck>& check = entry->Check();
        if (AreaNameExt::IsEnable(check->Area())) {
            for (const std::shared_ptr<HumanData>& man : check->ListHumans().value_or(EventCheck::HumanList{})) {
                // The dead, the player and citizens already in an event are left where they are.
                // The others are sent off before the outcome, also for the event picked for the
                // player, so its cast is there when the scene starts.
                if (man && man->IsLiving() && !man->IsPlayer() && !man->IsEvent()) {
                    man->EventWarp(check->Area());
                }
            }
            // The first entry in list order wins. An event that lists the player is not picked
            // here, and neither is one while he is on a date; these get their silent outcome.
            if (!isAll && !picked && pc && pc->NowArea() == check->Area() && !check->IsPlayersEvent() && !pc->IsDate()) {
                picked = entry;
                // Skips the silent outcome, since the scene will settle this event and it must not
                // count twice.
                continue;
            }
        }
        SilentEvent(entry->Label());
    }
    if (picked) {
        // Check and closeCancelEventClick ask for a pick when nothing is held, so this assignment
        // replaces no waiting event.
        cacheEventPC = std::move(picked);
    }
    listNowEvent.reset();
}

bool ScheduleSystem::DelayEventPC()
{
    if (!cacheEventPC) {
        return false;
    }
    // Both are copied out because the held entry is released before they are used for the last
    // time.
    const AreaName area = cacheEventPC->GetArea();
    const EventLabel label = cacheEventPC->Label();
    // The day change waits for an area controller; it is never resolved silently.
    if (label == EventLabel::DailyAngel) {
        if (!AreaController::Instance()) {
            return false;
        }
        const bool made = makeEventScene(*this, label);
        // Released even when no scene was made: the day change gets one attempt once a controller
        // exists.
        cacheEventPC.reset();
        releaseWarpUnlessRunner(made);
        return made;
    }
    // A held event without a real place could never be reached.
    if (!AreaNameExt::IsEnable(area)) {
        cacheEventPC.reset();
        SilentEvent(label);
        releaseWarpUnlessRunner(false);
        return false;
    }
    HumanData* pc = player();
    // On a frame with the player at the place, the event is played, resolved or made to wait.
    // Elsewhere he is sent there and the event stays held, so a later frame step finds him
    // arrived.
    if (pc && pc->NowArea() == area) {
        GameSystem* gs = GameSystem::Instance();
        // A fade or one of these screens delays the event. It stays held and is tried again on the
        // next call.
        if ((gs && gs->IsNowFade()) || WorldData::IsGuideView() || WorldData::IsLoginBonus() || WorldData::IsMail()) {
            return false;
        }
        bool made = false;
        // An unknown label has neither a scene nor an outcome; the entry is just released.
        if (label != EventLabel::Unknown) {
            // testSpectator reads the held entry, so it has to run before the reset below. A scene
            // that is unwanted or cannot be made falls back to the silent outcome, so the event
            // has its effect either way.
            made = testSpectator() && makeEventScene(*this, label);
            if (!made) {
                SilentEvent(label);
            }
        }
        cacheEventPC.reset();
        releaseWarpUnlessRunner(made);
        return made;
    }
    const GameSystem* system = GameSystem::Instance();
    // While the game is paused, as it is under an open announcement, the player is not moved; he
    // has not answered yet.
    if (pc && !(system && system->IsPause())) {
        pc->EventWarp(area);
    }
    return false;
}

bool ScheduleSystem::testSpectator() const
{
    // No scene is played while the initial world data is being made.
    if (WorldData::IsMakingInitialData()) {
        return false;
    }
    // The player's own event is played whatever the table says and even during a date, so this
    // comes before both of those tests.
    if (isPlayers(cacheEventPC)) {
        return true;
    }
    if (HumanData* pc = player(); pc && (pc->IsDateLeader() || pc->IsDateChaser())) {
        return false;
    }
    // With nothing held the answer is true; otherwise the label's spectator text decides.
    return !cacheEventPC || IsSpectator(cacheEventPC->Label());
}

bool ScheduleSystem::TestReserve(const HumanData* man, AreaName nextArea)
{
    if (!man || !listTodays) {
        return false;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* now = info ? info->Today().get() : nullptr;
    // True for the player when he is in a dungeon or heading for one. The area is checked to be a
    // real one before it is asked whether it is a dungeon.
    const bool playerToDungeon =
        man->IsPlayer() && (man->IsDungeon() || (AreaNameExt::IsEnable(nextArea) && AreaData::IsDungeon(nextArea)));
    const bool midNight = now && now->IsMidNight();
    // Both cases start from a dropped cache, and at the first period of the morning from fresh
    // rows as well. At midnight the answer is yes for whichever citizen is asked about.
    if (playerToDungeon || midNight) {
        CleanupCacheEventReserve();
        if (midNight) {
            return true;
        }
    }
    const std::shared_ptr<CompanyData>& data = WorldData::Companys();
    // On the day of the fishing competition, an adult who appears in the ranking counts as
    // reserved even if no row casts him.
    if (man->IsAdult() && now && now->IsFishingCompetition() && data && data->FishCompe) {
        const auto& catches = data->FishCompe->FishRanking();
        if (std::any_of(catches.begin(), catches.end(),
                        [man](const FishingCompetition::FishInfo& fish) { return fish.who && fish.who->Who() == man->ManId(); })) {
            return true;
        }
    }
    std::optional<std::vector<uint32_t>> built;
    // The question before a dungeon gets a narrower list made for the player, so it is built in a
    // local and thrown away. The other questions share the cache, which does not depend on the
    // citizen asked about. The reference binds to one of the two, so the code below fills the
    // right one.
    std::optional<std::vector<uint32_t>>& ids = playerToDungeon ? built : cacheEventReserve;
    // The cache is filled by the first question and reused until it is dropped, even when it came
    // out empty.
    if (!ids) {
        ids.emplace();
        // A citizen cast in several events is entered once.
        const auto add = [&ids](uint32_t id) {
            if (std::find(ids->begin(), ids->end(), id) == ids->end()) {
                ids->push_back(id);
            }
        };
        for (const std::shared_ptr<ScheduleData>& row : *listTodays) {
            const EventLabel label = row ? row->TestReserve() : EventLabel::Unknown;
            if (label == EventLabel::Unknown || !now) {
                continue;
            }
            const std::shared_ptr<EventCheck> check = EventCheck::CheckEnvironment(label, now->ValueYear(), now->ValueDay());
            // An event whose cast does not come together reserves nobody, and the day change is
            // left out as well.
            if (!check->IsEnable() || label == EventLabel::DailyAngel) {
                continue;
            }
            const EventCheck::HumanList cast = check->ListHumans().value_or(EventCheck::HumanList{});
            size_t count = cast.size();
            if (playerToDungeon) {
                // Before a dungeon, principals count and the rest of the cast does not. With a
                // cast of four, a count of 2 enters the first two, a count of 6 is cut to four and
                // 0 enters nobody. A negative count enters the player himself and none of the
                // cast. For the shared list the whole cast is entered.
                const int32_t principals = check->GetProtagonist(man);
                if (principals < 0) {
                    add(man->ManId());
                }
                count = principals > 0 ? std::min(cast.size(), static_cast<size_t>(principals)) : 0;
            }
            for (size_t i = 0; i < count; ++i) {
                if (cast[i]) {
                    add(cast[i]->ManId());
                }
            }
        }
    }
    return std::find(ids->begin(), ids->end(), man->ManId()) != ids->end();
}

void ScheduleSystem::ResetTitle()
{
    GameSystem* gs = GameSystem::Instance();
    // Works without a running game system or schedule, in which case there is no cache to drop.
    if (ScheduleSystem* schedule = gs ? gs->ScheduleManager() : nullptr) {
        schedule->cacheEventReserve.reset();
    }
}

// ---- Events requested by talks ----

void ScheduleSystem::AddTalkEventArg(std::string e, std::shared_ptr<AnimalData> a1, std::shared_ptr<AnimalData> a2)
{
    if (!listTalkEventArg) {
        listTalkEventArg.emplace();
    }
    // Requests are appended and duplicates kept, so the same name can wait several times and
    // pickupTalkEvent takes them oldest first.
    listTalkEventArg->push_back(std::make_shared<EventFromTalk>(std::move(e), std::move(a1), std::move(a2)));
}

std::shared_ptr<ScheduleSystem::EventFromTalk> ScheduleSystem::pickupTalkEvent(std::string_view eName)
{
    if (!listTalkEventArg) {
        return nullptr;
    }
    const auto found = std::find_if(listTalkEventArg->begin(), listTalkEventArg->end(),
                                    [eName](const std::shared_ptr<EventFromTalk>& e) { return e && e->IsMatch(eName); });
    if (found == listTalkEventArg->end()) {
        return nullptr;
    }
    // The pointer is copied before the erase, which destroys the list's own one.
    std::shared_ptr<EventFromTalk> request = *found;
    listTalkEventArg->erase(found);
    return request;
}

// ---- Silent outcomes ----

void ScheduleSystem::SilentEvent(EventLabel label)
{
    // The label School, for instance, looks for "silentEventSchool". A new label therefore needs
    // an entry in the HandleMessage table, if need be the empty one, or its outcome is just a log
    // line.
    const std::string name = "silentEvent" + std::string(EnumUtility::GetName(label));
    if (!HandleMessage(name, std::any())) {
        engine::Debug::Log("ScheduleSystem: no silent outcome " + name);
    }
}

namespace {

void silentAssemblyPartC()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return;
    }
    const std::shared_ptr<HumanData> king = info->KingData() ? info->KingData()->Data() : nullptr;
    // When the result is left to the king and there is one, he chooses before the discussion is
    // closed. With no king it is closed without his choice.
    if (info->TestResolution() == ParliamentaryData::Resolution::KingResolution && king) {
        info->KingSelectPolicy(king.get());
    }
    info->FinalizeDiscussion();
}

void silentPresident()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<CompanyData>& data = WorldData::Companys();
    // The outcome belongs to day 29 alone; on other days, or without a date, nothing is chosen.
    if (!info || !info->Today() || info->Today()->ValueDay() != 29) {
        return;
    }
    if (data && data->Leaders) {
        // The members and then the king make their choices first, because the new president is
        // read from the result below.
        for (const std::shared_ptr<HumanData>& man : data->Leaders->EventMembers()) {
            info->SelectPolicy(man.get(), false);
        }
    }
    if (const std::shared_ptr<HumanData> king = info->KingData() ? info->KingData()->Data() : nullptr) {
        info->SelectPolicy(king.get(), false);
    }
    // Without a new president the present leader stays.
    if (const std::shared_ptr<HumanData> next = info->TestNewPresident(); next && data && data->Leaders) {
        data->Leaders->SetLeader(next);
    }
}

void silentMarriagePartA()
{
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    const std::shared_ptr<WeddingData::Info> today = weddings ? weddings->Today() : nullptr;
    if (!today) {
        return;
    }
    std::shared_ptr<HumanData> groom = today->Male();
    std::shared_ptr<HumanData> bride = today->Female();
    // Both partners must be found; with one missing, no marriage takes place.
    if (groom && bride) {
        WorldData::MarriageHumans(std::move(groom), std::move(bride), AreaName::unknown);
    }
}

void silentCritical()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The save names the person by id, and the lookup may find nobody; then nothing happens.
    const std::shared_ptr<HumanData> dead = info && info->TomorrowDead() ? WorldData::FindHuman(info->TomorrowDead()->Who()) : nullptr;
    if (!dead) {
        return;
    }
    dead->Kill();
    const AreaName home = dead->HomeArea();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // An unknown home has to stop here: the comparison below would otherwise match every other
    // citizen without a home as one household.
    if (home == AreaName::unknown || !companys) {
        return;
    }
    // The household mourns: nobody under that roof stays glad.
    for (const auto& [id, man] : companys->DictHumans()) {
        // Gladness above 0 is cut to 0, and a value already at or below it is kept: 40 becomes 0,
        // while -10 stays -10. Opponents from player matches are passed over.
        if (man && man->IsLiving() && !man->IsEnemyPvP() && man->HomeArea() == home && man->Happy() > 0) {
            man->SetHappy(0);
        }
    }
}

void silentFuneral()
{
    const HumanData* player = WorldData::PlayerData();
    AreaController* controller = AreaController::Instance();
    // The funeral has an effect of its own just for a player in the dead view: it starts the
    // ending. Other funerals change nothing here.
    if (player && player->IsDeadViewPC() && controller) {
        controller->PlayerDeadEnding();
    }
}

void silentBorn()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<HumanData> mother = info && info->TodayBorn() ? WorldData::FindHuman(info->TodayBorn()->Who()) : nullptr;
    if (!mother) {
        return;
    }
    // The children come from the mother named in the save as giving birth today; without her there
    // is nothing to do.
    for (const std::shared_ptr<HumanData>& baby : mother->GetTodayBabys(true)) {
        if (baby) {
            baby->ChangeToBaby();
        }
    }
}

// Null without companies or without a school, so callers test one pointer. The company data keeps
// ownership.
CompanySchool* school()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys ? companys->School.get() : nullptr;
}

void silentAdmission()
{
    if (CompanySchool* s = school()) {
        s->Admission(std::nullopt);
    }
}

// This version teaches the player along with the others and is for a school day he did not
// decline; skipPcSchool leaves him out.
void silentSchool()
{
    if (CompanySchool* s = school()) {
        for (const std::shared_ptr<HumanData>& man : s->AllStudents()) {
            if (man) {
                s->GetExpSchool(man.get());
            }
        }
    }
}

void silentGraduation()
{
    CompanySchool* s = school();
    if (!s) {
        return;
    }
    // Graduation runs before the strikers' successor is updated, so that update sees the students
    // who have just left school.
    s->Graduation(std::nullopt);
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // The successor is left alone before the start of the game's calendar or without a date. The
    // companies exist at this point, since the school was reached through them.
    if (info && info->Today() && !info->Today()->IsBeforeStart() && companys->Strikers) {
        companys->Strikers->UpdateSuccessor();
    }
}

void silentCoronation()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The king must be named and also be found as a citizen before the coronation is completed.
    if (info && info->KingData() && info->KingData()->Data()) {
        info->KingData()->CompleteCoronation();
    }
}

void silentFestival1()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (companys && companys->FishCompe) {
        companys->FishCompe->Prize();
    }
}

// The match settles the day's bout silently and then runs its second round by name.
void silentMatch(ScheduleSystem::EventLabel label)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (companys && companys->Matches) {
        companys->Matches->UpdateMatch(label, false);
    }
}

bool isDay22()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The second rounds below use this as their gate, so they have no effect on another day; a
    // save without a date counts as another day.
    return info && info->Today() && info->Today()->ValueDay() == 22;
}

void silentKnightCup2()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!isDay22() || !companys || !companys->Knights) {
        return;
    }
    // Without a tournament winner the title is not given to anyone.
    if (const std::shared_ptr<HumanData> winner = companys->Knights->GetTournamentWinner(CompanyKnight::Category::Chivalric)) {
        winner->SetTitles(static_cast<uint32_t>(HumanData::Titles::MasterSword));
    }
}

void silentChooseCup2()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (isDay22() && companys && companys->Knights) {
        companys->Knights->UpdateNextSwordMark();
    }
}

void silentStrikersLeague2()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // A final without a winner has rewarded nobody; the league is over all the same.
    if (isDay22() && companys && companys->Strikers && !companys->Strikers->TodayWinner()) {
        companys->Strikers->RewardLeagueFinal();
    }
}

// The two citizens of a talk's request; false when the request or either creature is missing.
bool requestPair(const std::shared_ptr<ScheduleSystem::EventFromTalk>& request, std::shared_ptr<HumanData>& first,
                 std::shared_ptr<HumanData>& second)
{
    if (!request || !request->Animal1() || !request->Animal2()) {
        return false;
    }
    // The kind is tested before the cast, because a static cast does not check it. A creature that
    // is not a citizen becomes null, and the pair then counts as incomplete.
    first = request->Animal1()->IsHuman() ? std::static_pointer_cast<HumanData>(request->Animal1()) : nullptr;
    second = request->Animal2()->IsHuman() ? std::static_pointer_cast<HumanData>(request->Animal2()) : nullptr;
    return first && second;
}

void silentNextStriker(ScheduleSystem& self)
{
    std::shared_ptr<HumanData> first;
    std::shared_ptr<HumanData> second;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // The request is taken out of the list before the other tests, so it is used up even if the
    // handover cannot take place. The arguments are turned round on purpose: the second creature
    // of the talk hands on to the first.
    if (requestPair(self.pickupTalkEvent("NextStriker"), first, second) && companys && companys->Strikers) {
        companys->Strikers->Inherit(second, first);
    }
}

void silentGunnerElection()
{
    const std::shared_ptr<CompanyData>& data = WorldData::Companys();
    if (!data || !data->Gunners) {
        return;
    }
    const CompanyGunner::HumanList& candidates = data->Gunners->VoteMember();
    // An absent or empty list ends the election without a chief, and it leaves the random pick
    // below at least one index to choose from.
    if (!candidates || candidates->empty()) {
        return;
    }
    const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(candidates->size()));
    data->Gunners->SetNextChief((*candidates)[static_cast<size_t>(pick)]);
}

// Keeps a label without an outcome a known message, so SilentEvent does not log it as missing.
void nothing(ScheduleSystem&, const std::any&) {}

} // namespace

void ScheduleSystem::silentTempleInherit(std::string_view key)
{
    std::shared_ptr<HumanData> first;
    std::shared_ptr<HumanData> second;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    // The key must equal the name the talk gave to AddTalkEventArg. As with the strikers, the
    // request is consumed even when there is no temple to change.
    if (requestPair(pickupTalkEvent(key), first, second) && companys && companys->Temples) {
        companys->Temples->ChangeNextGeneration(second, first);
    }
}

void ScheduleSystem::skipPcSchool()
{
    CompanySchool* s = school();
    if (!s) {
        return;
    }
    for (const std::shared_ptr<HumanData>& man : s->AllStudents()) {
        // Called when the player declines the school day, in place of the silent outcome that
        // teaches the whole list.
        if (man && !man->IsPlayer()) {
            s->GetExpSchool(man.get());
        }
    }
}

bool ScheduleSystem::HandleMessage(std::string_view name, const std::any& argument)
{
    using Table = engine::MessageTable<ScheduleSystem>;
    // Wraps a plain function as a table handler. The function pointer is captured by value, so the
    // handlers stay valid after this local is gone.
    const auto call = [](void (*f)()) { return [f](ScheduleSystem&, const std::any&) { f(); }; };
    // Built on the first call and shared by later ones, so handlers work on the instance they are
    // given and must not capture this.
    static const Table table{
        // The announcement's buttons.
        {"closeCancelEventClick", [](ScheduleSystem& self, const std::any&) { self.closeCancelEventClick(); }},
        {"closeReportButtonClick", [](ScheduleSystem& self, const std::any&) { self.closeReportButtonClick(); }},
        // The first parts hand on to their next parts by name.
        {"silentEventAssembly",
         [](ScheduleSystem& self, const std::any&) {
             // Without a save the choice is skipped, but the next part is still called. The chain
             // runs from the assembly through part B to part C, where the discussion is closed.
             if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
                 info->SelectPolicyAutoNPC();
             }
             self.SilentEvent(EventLabel::AssemblyPartB);
         }},
        {"silentEventAssemblyPartB",
         [](ScheduleSystem& self, const std::any&) {
             if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
                 // The votes have to be in before part C, which reads the resolution.
                 info->SetApprovalOrDisapprovalAutoNPC();
             }
             self.SilentEvent(EventLabel::AssemblyPartC);
         }},
        {"silentEventAssemblyPartC", call(silentAssemblyPartC)},
        {"silentEventPresident", call(silentPresident)},
        {"silentEventContest",
         [](ScheduleSystem& self, const std::any&) {
             if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
                 // The contest runs as a chain of three: the two votes, one per part, and then the
                 // last part, which works on what they left.
                 info->NpcVoskVoteMale();
             }
             self.SilentEvent(EventLabel::ContestPartB);
         }},
        {"silentEventContestPartB",
         [](ScheduleSystem& self, const std::any&) {
             if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
                 info->NpcVoskVoteFemale();
             }
             self.SilentEvent(EventLabel::ContestPartC);
         }},
        {"silentEventContestPartC",
         [](ScheduleSystem&, const std::any&) {
             if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
                 info->VoskCongraturations();
             }
         }},
        {"silentEventGunnerElection", call(silentGunnerElection)},
        {"silentEventMarriagePartA", call(silentMarriagePartA)},
        {"silentEventCritical", call(silentCritical)},
        {"silentEventFuneral", call(silentFuneral)},
        {"silentEventBorn", call(silentBorn)},
        {"silentEventAdmission", call(silentAdmission)},
        {"silentEventSchool", call(silentSchool)},
        {"silentEventGraduation", call(silentGraduation)},
        {"silentEventCoronation", call(silentCoronation)},
        {"silentEventFestival1", call(silentFestival1)},
        {"silentEventOpenDDCup", [](ScheduleSystem& self, const std::any&) { self.SilentEvent(EventLabel::DragonDropCup1); }},
        {"silentEventDragonDropCup1", [](ScheduleSystem&, const std::any&) { silentMatch(EventLabel::DragonDropCup1); }},
        {"silentEventDragonBattle1", [](ScheduleSystem&, const std::any&) { silentMatch(EventLabel::DragonBattle1); }},
        {"silentEventOpenKnight", [](ScheduleSystem& self, const std::any&) { self.SilentEvent(EventLabel::KnightCup1); }},
        {"silentEventKnightCup1", [](ScheduleSystem&, const std::any&) { silentMatch(EventLabel::KnightCup1); }},
        {"silentEventKnightCup2", call(silentKnightCup2)},
        {"silentEventOpenChoose", [](ScheduleSystem& self, const std::any&) { self.SilentEvent(EventLabel::ChooseCup1); }},
        {"silentEventChooseCup1", [](ScheduleSystem&, const std::any&) { silentMatch(EventLabel::ChooseCup1); }},
        {"silentEventChooseCup2", call(silentChooseCup2)},
        {"silentEventOpenStrikersLeague",
         [](ScheduleSystem& self, const std::any&) { self.SilentEvent(EventLabel::StrikersLeague1); }},
        {"silentEventStrikersLeague1", [](ScheduleSystem&, const std::any&) { silentMatch(EventLabel::StrikersLeague1); }},
        {"silentEventStrikersLeague2", call(silentStrikersLeague2)},
        {"silentEventNextStriker", [](ScheduleSystem& self, const std::any&) { silentNextStriker(self); }},
        {"silentEventNewMikoMaster", [](ScheduleSystem& self, const std::any&) { self.silentTempleInherit("NewMikoMaster"); }},
        {"silentEventNewMikoSlave", [](ScheduleSystem& self, const std::any&) { self.silentTempleInherit("NewMikoSlave"); }},
        {"silentEventNewPriestMaster", [](ScheduleSystem& self, const std::any&) { self.silentTempleInherit("NewPriestMaster"); }},
        {"silentEventNewPriestSlave", [](ScheduleSystem& self, const std::any&) { self.silentTempleInherit("NewPriestSlave"); }},
        // Events whose outcome is their scene alone.
        {"silentEventUnknown", nothing},
        {"silentEventevtTest", nothing},
        {"silentEventDailyAngel", nothing},
        {"silentEventMarriagePartB", nothing},
        {"silentEventNewYear", nothing},
        {"silentEventAssemblyPartD", nothing},
        {"silentEventPresidentPartB", nothing},
        {"silentEventStarDay", nothing},
        {"silentEventFestival2", nothing},
        {"silentEventFestival3", nothing},
        {"silentEventHarvest", nothing},
        {"silentEventSummer", nothing},
        {"silentEventWinter", nothing},
        {"silentEventCloseDDCup", nothing},
        {"silentEventDragonDropCup2", nothing},
        {"silentEventDragonSlayer", nothing},
        {"silentEventDragonBattle2", nothing},
        {"silentEventKnightNewYear", nothing},
        {"silentEventCloseKnight", nothing},
        {"silentEventKnightYearEnd", nothing},
        {"silentEventCloseChoose", nothing},
        {"silentEventStrikersNewYear", nothing},
        {"silentEventCloseStrikersLeague", nothing},
        {"silentEventStrikersFestival", nothing},
        {"silentEventStrikersYearEnd", nothing},
        {"silentEventGunnerNewYear", nothing},
        {"silentEventGunnerYearEnd", nothing},
        {"silentEventGunnerElectionPartB", nothing},
        {"silentEventFarmerNewYear", nothing},
        {"silentEventFarmerWheatCropBeg", nothing},
        {"silentEventFarmerWheatCropEnd", nothing},
        {"silentEventFarmerFruitCropBeg", nothing},
        {"silentEventFarmerFruitCropEnd", nothing},
        {"silentEventFarmerWheatPlantBeg", nothing},
        {"silentEventFarmerWheatPlantEnd", nothing},
        {"silentEventFarmerYearEnd", nothing},
        {"silentEventFarmerFestival", nothing},
        {"silentEventDinner", nothing},
        {"silentEventBirthday", nothing},
        {"silentEventPlayFriend", nothing},
        {"silentEventChildDate", nothing},
        {"silentEventChildDate2", nothing},
        {"silentEventChildDate3", nothing},
        {"silentEventParentDate1", nothing},
        {"silentEventParentDate2", nothing},
        {"silentEventParentDate3", nothing},
        {"silentEventParentDate4", nothing},
        {"silentEventLoverDate01", nothing},
        {"silentEventLoverDate02", nothing},
        {"silentEventLoverDate03", nothing},
        {"silentEventLoverDate04", nothing},
        {"silentEventLoverDate05", nothing},
        {"silentEventLoverDate06", nothing},
        {"silentEventLoverDate07", nothing},
        {"silentEventLoverDate08", nothing},
        {"silentEventLoverDate09", nothing},
        {"silentEventLoverDate10", nothing},
        {"silentEventLoverDate11", nothing},
        {"silentEventLoverDate12", nothing},
        {"silentEventDrink", nothing},
        {"silentEventDrink2", nothing},
        {"silentEventPicnic1", nothing},
        {"silentEventTeaTime", nothing},
    };
    // The table is asked first, and names it does not know go on to the base component. False from
    // both is what makes SilentEvent write its log line.
    return table.Dispatch(*this, name, argument) || engine::Component::HandleMessage(name, argument);
}

} // namespace kingdom
