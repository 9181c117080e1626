// DailyAngel: the 26 phases of the day change, the greeting, the resignations, the closing message, the daily save rule and the day's guides.
#include "world/calendar/DailyAngel.h"

#include "battle/DragonDropCup.h"
#include "behaviour/ThinkData.h"
#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "economy/QuestData.h"
#include "events/schedule/EventCheck.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/being/AnimalData.h"
#include "people/citizen/CoupleDate.h"
#include "people/citizen/HumanData.h"
#include "people/being/ManID.h"
#include "server/account/TovikKPI.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyKnight.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/CompanyTraveler.h"
#include "society/FriendInfo.h"
#include "society/KingData.h"
#include "ui/framework/TutorialData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/HistoryData.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"
#include "world/registry/WorldInit.h"

namespace kingdom {

namespace {

// Builds a text from a template and its arguments. A template that is not found gives nullopt
// instead of an empty string, and the arguments may be nullopt themselves, so callers can pass
// names that are not known.
std::optional<std::string> format(SystemText id, std::initializer_list<std::optional<std::string>> args)
{
    const std::optional<std::string> f = SystemTextExt::GetText(id);
    return f ? std::optional<std::string>(StringExt::FormatText(*f, args)) : std::nullopt;
}

// Day of the year counted from 0, so 0 is New Year's Day and day 4 is shown to the player as 5. A
// missing date also gives 0, so code that tests for day 0 takes the New Year path when there is no
// date.
int32_t todayDay()
{
    const GameDate* t = WorldData::Today();
    return t ? t->ValueDay() : 0;
}

std::optional<std::string> areaName(AreaName area) { return AreaData::GetAreaName(area); }

// Returns today's wedding only when both partners exist and are alive, otherwise null. The
// marriage report and the marriage guide both go through here, so a wedding that lost a partner is
// skipped by both, and callers may use Male() and Female() without testing them again.
std::shared_ptr<WeddingData::Info> todaysWedding()
{
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    std::shared_ptr<WeddingData::Info> wedding = weddings ? weddings->Today() : nullptr;
    const std::shared_ptr<HumanData> groom = wedding ? wedding->Male() : nullptr;
    const std::shared_ptr<HumanData> bride = wedding ? wedding->Female() : nullptr;
    return groom && bride && groom->IsLiving() && bride->IsLiving() ? wedding : nullptr;
}

std::shared_ptr<CompanyTraveler> travelers()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys ? companys->Traveler : nullptr;
}

// Stays silent when the game system or its audio manager does not exist, so a phase can run
// without sound.
void playSE(std::string_view id)
{
    if (GameSystem* gs = GameSystem::Instance(); gs && gs->AudioManager()) {
        gs->AudioManager()->PlaySE(id);
    }
}

} // namespace

// ---- Texts ----

std::optional<std::string> DailyAngel::greeting() const
{
    // The greeting has up to three lines: a salutation, the date, and a note for special days.
    // Without a date there is no greeting at all. It reads birthdayPC, so that flag has to be
    // settled before this is called.
    const GameDate* t = WorldData::Today();
    if (!t) {
        return std::nullopt;
    }
    const int32_t day = t->ValueDay();
    std::vector<std::string> lines;
    // Drops texts that were not found, so the joined greeting never gets a blank line from a
    // missing one.
    const auto add = [&lines](const std::optional<std::string>& line) {
        if (line) {
            lines.push_back(*line);
        }
    };
    // New Year is tested first, so a player whose birthday falls on day 0 gets the New Year
    // salutation and not the birthday one.
    add(SystemTextExt::GetText(day == 0 ? SystemText::DailyHappyNewYear
                      : (birthdayPC ? SystemText::DailyHappyBirthday : SystemText::DailyGoodMorning)));
    // The day is stored from 0 but shown from 1: stored day 2 prints as 3, which is why case 2
    // below picks DailyDay3. Keep that offset of one in mind when adding a case.
    add(format(SystemText::DailyMorningDay, {std::to_string(t->ValueYear()), std::to_string(day + 1)}));
    std::optional<SystemText> ofDay;
    switch (day) {
    case 2: ofDay = SystemText::DailyDay3; break;
    case 3:
    case 15:
    case 27:
    case 29: ofDay = SystemText::DailyHoliday; break;
    case 4: ofDay = SystemText::DailyDay5; break;
    case 7: ofDay = SystemText::DailyDay8; break;
    case 8: ofDay = SystemText::DailyDay9; break;
    case 11: ofDay = SystemText::DailyDay12; break;
    case 17: ofDay = SystemText::DailyDay18; break;
    case 19: ofDay = SystemText::DailyDay20; break;
    case 20:
        // Outside a cup year day 20 leaves ofDay empty, so the greeting ends after the date line.
        if (t->IsDDCupYear()) {
            ofDay = SystemText::DailyDay21;
        }
        break;
    case 23: ofDay = SystemText::DailyDay24; break;
    case 24: ofDay = SystemText::DailyDay25; break;
    case 26: ofDay = SystemText::DailyDay27; break;
    case 28: ofDay = SystemText::DailyDay29; break;
    default: break;
    }
    if (ofDay) {
        add(SystemTextExt::GetText(*ofDay));
    }
    if (lines.empty()) {
        return std::nullopt;
    }
    std::string joined = lines.front();
    // Starts at 1 because the first line already opened the string; line breaks go between lines
    // and not after the last.
    for (size_t i = 1; i < lines.size(); ++i) {
        joined += "\n" + lines[i];
    }
    return joined;
}

// Picks the parting words by priority: first the case of no player or a traveler in critical
// condition, then the player being the one held in kitoku, then the ordinary day, with the New
// Year text as what remains. dailyPhaseByeBye tests the same conditions for its New Year report,
// so a change to the order here has to be carried over there.
std::optional<std::string> DailyAngel::closingMessage() const
{
    HumanData* pc = WorldData::PlayerData();
    if (!pc || (pc->IsTraveler() && pc->IsCriticalCondition())) {
        return SystemTextExt::GetText(SystemText::DailyEndTravelPC);
    }
    if (kitoku && kitoku->ManId() == pc->ManId()) {
        return SystemTextExt::GetText(pc->IsArrivedHome() ? SystemText::DailyCriticalArrivedHome : SystemText::DailyCriticalGoHome);
    }
    if (todayDay() != 0) {
        return SystemTextExt::GetText(SystemText::DailyHangInThereToday);
    }
    return SystemTextExt::GetText(SystemText::DailyHangInThereThisYear);
}

// Decides how the day is saved. No date or a begin day means no save; otherwise the choice is
// between a local save and an alert that leads to a server save. dailyPhaseSave acts on the
// result.
DailyAngel::SaveChoice DailyAngel::dailySaveChoice()
{
    const GameDate* t = WorldData::Today();
    if (!t || t->IsBeginDay()) {
        return SaveChoice::None;
    }
    GameSystem* gs = GameSystem::Instance();
    // The option counts as on when the game system or its save info is missing; only an existing
    // setting can switch it off.
    const bool option = !gs || !gs->SaveDataInfo() || gs->SaveDataInfo()->DailyServerSaveFlag();
    // A holiday on day 29 does not qualify on its own, but a white night does on whatever day it
    // falls. With the option off, server is false for both.
    const bool server = option && ((t->IsHoliday() && t->ValueDay() != 29) || t->IsWhiteNight());
    HumanData* pc = WorldData::PlayerData();
    // Without player data the server alert is chosen even if the option is off.
    if (!pc) {
        return SaveChoice::ServerAlert;
    }
    if (!pc->IsTraveler()) {
        return server ? SaveChoice::ServerAlert : SaveChoice::Local;
    }
    // The condition groups as (critical or server), so a traveler in critical condition gets the
    // server alert even on a plain day or with the option off. Other travelers follow the same
    // rule as residents.
    return pc->IsCriticalCondition() || server ? SaveChoice::ServerAlert : SaveChoice::Local;
}

// ---- Phases ----

void DailyAngel::dailyPhaseInit()
{
    if (const std::shared_ptr<ThinkData>& think = WorldData::ThinkData()) {
        think->InitialyzeDaily();
    }
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->CleanEndEatEvent();
    }
    WorldData::CleanAllJudge(true);
    playSE("se_winangel");
    EventCheck::CleanAllEventCheck();
    // Phases that finish at once clear pauseFlag. The quest phases and the save phase return
    // without clearing it once they have opened a panel or started a save, and dailyPhaseByeBye
    // takes its value from showAngelPanel().
    pauseFlag = false;
}

// Prepares the day's data and then greets. The lists and the saved marks of today's born, adult
// and student are emptied before the census, so that nothing from the previous day change mixes
// with the new results. The greeting is built last.
void DailyAngel::dailyPhaseHello()
{
    listBirthday.clear();
    listBorn.clear();
    listNoChildCouple.clear();
    listSingleMale.clear();
    listSingleFemale.clear();
    minChildMama.reset();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (info) {
        info->SetTodayBorn(std::nullopt);
        info->SetTodayAdult(std::nullopt);
        info->SetTodayStudent(std::nullopt);
    }
    if (const std::shared_ptr<HistoryData>& history = WorldData::History()) {
        history->AddHistoryFixed();
    }
    const GameDate* t = WorldData::Today();
    // The census works with the day after today; without a date it is given 0.
    const int32_t tomorrow = t ? t->AddDay(1) : 0;
    WorldData::RecoverMofu(false);
    // Each plot takes its day's step once: every farm walks its own plot lists (an area holds
    // several farms, so the area's plots would come round once per farm).
    if (const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas()) {
        for (const auto& farm : farms->AllFarms()) {
            if (!farm) {
                continue;
            }
            for (const auto& [type, plots] : farm->Blocks()) {
                for (const auto& plot : plots) {
                    if (plot) {
                        plot->UpdateStage();
                    }
                }
            }
        }
    }
    census(tomorrow);
    // kitoku may be null, meaning nobody is affected today. The same person is used later by
    // closingMessage and stored by dailyPhaseByeBye.
    if (kitoku) {
        kitoku->SetCriticalCondition();
    }
    giveBirthdayGlasses();
    addMessage(greeting());
    pauseFlag = false;
}

void DailyAngel::dailyPhaseDailyInit()
{
    // The amount is kept in a member because it is reported in a later phase; dailyPhasePayment
    // has to run after this one to see today's value.
    payment = WorldInit::InitialyzeDaily();
    pauseFlag = false;
}

void DailyAngel::dailyPhaseResignation()
{
    resignation();
    pauseFlag = false;
}

// Moves knights, gunners and farmers back to ordinary people, either because they gave notice or
// because they hold the costume licence for the People group. It works in two passes, so the map
// of people is no longer being walked when the resignations start to change company membership.
void DailyAngel::resignation()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return;
    }
    HumanList leaving;
    for (const auto& [id, man] : companys->dictHumansData) {
        if (!man || !man->IsLiving()) {
            continue;
        }
        // The role exclusions come first, so a king, temple member, striker, traveler or PvP enemy
        // is not taken even with a notice or a licence.
        const bool candidate = man->IsAdult() && !man->IsKing() && !man->IsTemple() && !man->IsStriker() &&
                               !man->IsTraveler() && !man->IsEnemyPvP() &&
                               (man->IsKnight() || man->IsGunner() || man->IsFarmer()) &&
                               (man->IsCostumeLicence(HumanData::Group::People) || man->IsResignationNotices());
        if (candidate) {
            leaving.push_back(man);
        } else {
            // A living person who does not qualify loses a pending notice here; it is not carried
            // over to the next day.
            man->SetIsResignationNotices(false);
        }
    }
    const MasterItem* item = nullptr;
    for (const HumanPtr& man : leaving) {
        // Read before the flag is cleared below, because both the costume decision and the
        // player's message depend on it.
        const bool notice = man->IsResignationNotices();
        // False in one case only: the person gave notice, wears a costume and has no licence for
        // it. For example, notice with a licence gives !(false && true), which is true, and so
        // does leaving without notice.
        const bool removal = notice ? !(!man->IsCostumeLicence() && man->IsEquipCostume()) : true;
        // Only the player's own change without notice is announced. The costume has to be looked
        // up before ChangeToPeople runs, since that call may change what is worn.
        if (man->IsPlayer() && !notice && man->IsEquipCostume()) {
            item = Master::GetItemRecord(man->CurrentCostumeItemId());
        }
        man->SetIsResignationNotices(false);
        // Someone the cup reports as barred from the people costume keeps the present job for now.
        if (!(companys->DDCup && companys->DDCup->IsDisableCostumePeople(man.get()))) {
            companys->AdultNormalResignation(man.get());
            man->ChangeToPeople(removal);
        }
    }
    if (item) {
        addMessage(format(SystemText::DailyResignation, {item->Name()}));
    }
}

// Money is announced on days 19, 27 and 28 only, each with its own text. A payment of 500 on day
// 19 gives DailyFightGold with "500"; the same amount on day 18, or a payment below 1 on any day,
// gives no message.
std::optional<std::string> DailyAngel::paymentMessage(int32_t day, int32_t payment)
{
    if (payment < 1) {
        return std::nullopt;
    }
    const std::string gold = std::to_string(payment);
    switch (day) {
    case 19: return format(SystemText::DailyFightGold, {gold});
    case 27: return format(SystemText::DailyWorkGold, {gold});
    case 28: return format(SystemText::DailyAllJobGold, {gold});
    default: return std::nullopt;
    }
}

void DailyAngel::dailyPhasePayment()
{
    addMessage(paymentMessage(todayDay(), payment));
    pauseFlag = false;
}

void DailyAngel::dailyPhaseFarmSupport()
{
    if (const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas()) {
        farms->UpdateAutoSeed();
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseReportDate()
{
    HumanData* pc = WorldData::PlayerData();
    // The appointment is stored as tomorrow's date, but by this phase the day has changed, so it
    // is announced as today's. A partner who can't be found is passed on as an absent name.
    if (pc && pc->TomorrowDate()) {
        const HumanPtr partner = pc->TomorrowDate()->Data();
        addMessage(format(SystemText::DailyTodayDate,
                          {areaName(pc->TomorrowDate()->Rendezvous()), partner ? partner->Name() : std::nullopt}));
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseReportDead()
{
    const GameDate* t = WorldData::Today();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Reads the person that dailyPhaseByeBye stored as tomorrow's dead, so it must run before that
    // phase overwrites the value. On holidays the death is not announced.
    if (t && !t->IsHoliday() && info && info->TomorrowDead()) {
        if (const HumanPtr man = info->TomorrowDead()->Data()) {
            addMessage(format(SystemText::DailyReportDead, {areaName(man->HomeArea()), man->FullName()}));
        }
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseFriends()
{
    WorldData::CleanupFamily();
    HumanData::ResetDailyPregnancy();
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        if (companys->School) {
            companys->School->ChangedPlayerControl();
        }
        companys->InitCountPeopleDaily();
    }
    pauseFlag = false;
}

// Resets impressions and removes people who died long ago. The ids are collected first and deleted
// afterwards, because deleting inside the loop could break the walk over the map of animals.
void DailyAngel::dailyPhaseDeath()
{
    const GameDate* t = WorldData::Today();
    const int32_t now = t ? t->Value() : 0;
    std::vector<uint32_t> gone;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        if (!animal) {
            continue;
        }
        if (animal->IsLiving() && (animal->IsHuman() || animal->IsLada() || animal->IsImu())) {
            animal->ToZeroImpression();
        }
        const auto* man = animal->IsHuman() ? dynamic_cast<const HumanData*>(animal.get()) : nullptr;
        const std::shared_ptr<GameDate> death = man ? man->DeathDay() : nullptr;
        // With Y days in a year, someone who died on day D is kept through day D + 16Y and removed
        // from the day after, since the comparison is strict. Travelers are kept regardless. The
        // sum is made in 64 bits so that a late death date can't overflow it.
        if (man && death && !man->IsTraveler() && int64_t{death->Value()} + GameDate::YearToDay(1) * 16 < now) {
            gone.push_back(man->ManId());
        }
    }
    for (uint32_t who : gone) {
        WorldData::DeleteHuman(who);
    }
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys(); companys && companys->Strikers) {
        // Comes after the deletions, so successors are worked out among the people who remain.
        companys->Strikers->UpdateSuccessor();
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseReportMarry()
{
    if (const std::shared_ptr<WeddingData::Info> wedding = todaysWedding()) {
        addMessage(format(SystemText::DailyReportMarry, {wedding->Male()->Name(), wedding->Female()->Name()}));
    }
    pauseFlag = false;
}

// Reports one birth per run and then asks to be run again for the next. With two babies whose
// mothers are alive, the first two runs each report one, and the third finds the list empty and
// lets the sequence move on.
void DailyAngel::dailyPhaseReportBorn()
{
    pauseFlag = false;
    if (listBorn.empty()) {
        return;
    }
    const HumanPtr baby = listBorn.front();
    // The baby is taken off the list before the mother is checked, so a repeated run can't meet
    // the same baby twice and the repetition is bound to end.
    listBorn.erase(listBorn.begin());
    const std::shared_ptr<ProfileData> mum = baby && baby->Profile() ? baby->Profile()->Mother() : nullptr;
    const HumanPtr mother = mum ? WorldData::FindHuman(mum->ProfileId()) : nullptr;
    if (!mother || !mother->IsLiving()) {
        return;
    }
    mother->SetHaveBaby();
    addMessage(format(SystemText::DailyReportBorn, {areaName(mother->HomeArea()), mum->Name()}));
    // Stepping back by one offsets the advance to the next phase, so this phase comes round again.
    indexFunc = static_cast<DailyFuncs>(static_cast<int32_t>(indexFunc) - 1);
}

void DailyAngel::dailyPhaseNotice()
{
    HumanData* pc = WorldData::PlayerData();
    const GameDate* t = WorldData::Today();
    if (pc && t && !pc->IsCriticalCondition()) {
        // A bazaar day takes precedence over day 20: if the two coincide, only shop owners get a
        // notice and the wheat farm text is not shown.
        if (t->IsBazaarDay()) {
            if (pc->IsShopOwnerEnable()) {
                addMessage(SystemTextExt::GetText(SystemText::DailyReadyBazaar));
            }
        } else if (t->ValueDay() == 20) {
            addMessage(SystemTextExt::GetText(SystemText::DailyReadyWheatFarm));
        }
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseTravelerOut()
{
    const std::shared_ptr<CompanyTraveler> travellers = travelers();
    // The message needs a name that is both present and not empty; either lack means that no
    // departure is announced.
    if (const std::optional<std::string> name = travellers ? travellers->GoodBye() : std::nullopt;
        name && !name->empty()) {
        addMessage(format(SystemText::DailyTravelGone, {name}));
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseSupplementKing()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<KingData> kings = info ? info->KingData() : nullptr;
    if (const HumanPtr king = kings ? kings->CreateNewKing() : nullptr) {
        king->StopWalk();
        addMessage(format(SystemText::DailyNewKing, {king->AutoNameLong()}));
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseSupplementTemple()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<CompanyTemple> temple = companys ? companys->Temples : nullptr;
    if (const HumanPtr man = temple ? temple->ScanNewStaff() : nullptr) {
        // IsJoin sounds like a question, but its result is ignored: it is called for its effect,
        // and before the job title is read for the message.
        temple->IsJoin(man, true);
        addMessage(format(SystemText::DailyNewTemple, {man->Name(), man->JobTitleLabel()}));
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseSuplementStriker()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (const HumanPtr man = companys && companys->Strikers ? companys->Strikers->ScanNewStriker() : nullptr) {
        addMessage(format(SystemText::DailyNewStriker, {man->Name(), man->JobTitleLabel()}));
    }
    pauseFlag = false;
}

// Makes room when housing runs short. With 7 or fewer free houses, on days 1 to 26, up to four
// people leave as travelers; the first and the last days of the year are left out.
void DailyAngel::dailyPhasePeopleToTraveler()
{
    const int32_t day = todayDay();
    if (WorldData::CountFreeHouseNormal() <= 7 && day >= 1 && day <= 26) {
        const std::shared_ptr<CompanyTraveler> travellers = travelers();
        HumanList leavers;
        for (int i = 0; travellers && i < 4; ++i) {
            HumanPtr man = travellers->People2Travel();
            // People2Travel returning null means there is nobody more to send, so fewer than four
            // may leave.
            if (!man) {
                break;
            }
            leavers.push_back(std::move(man));
        }
        if (leavers.size() == 1) {
            addMessage(format(SystemText::DailyPeopleToTraveler, {leavers.front()->AutoNameLong()}));
        } else if (leavers.size() > 1) {
            // Names the first leaver and counts the others: with three leavers the text gets the
            // first name and "2".
            addMessage(format(SystemText::DailyPeoplesToTraveler,
                              {leavers.front()->AutoNameLong(), std::to_string(leavers.size() - 1)}));
        }
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseTravelerIn()
{
    const std::shared_ptr<CompanyTraveler> travellers = travelers();
    if (const HumanPtr man = travellers ? travellers->Welcome(getTravelSex()) : nullptr) {
        addMessage(format(SystemText::DailyTravelCome, {man->FullName()}));
        man->StopWalk();
    }
    pauseFlag = false;
}

void DailyAngel::dailyPhaseByeBye()
{
    const std::optional<std::string> closing = closingMessage();
    HumanData* pc = WorldData::PlayerData();
    // True exactly when there is a player and closingMessage falls through to its New Year text,
    // so the New Year report is sent together with that message.
    const bool newYear = pc && !(pc->IsTraveler() && pc->IsCriticalCondition()) &&
                         !(kitoku && kitoku->ManId() == pc->ManId()) && todayDay() == 0;
    if (newYear) {
        TovikKPI::SendNewYear();
    }
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        // Stores nullopt when kitoku is empty, which clears the earlier entry; otherwise
        // dailyPhaseReportDead would announce the same person again.
        info->SetTomorrowDead(kitoku ? std::optional<ManID>(ManID(kitoku->ManId())) : std::nullopt);
        info->SetTodayBaby(0);
    }
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        companys->CleanupListHuman();
    }
    addMessage(closing);
    // Here the panel decides whether the sequence waits, unlike the phases that simply clear the
    // flag.
    pauseFlag = showAngelPanel();
}

void DailyAngel::dailyPhaseCancelQuest()
{
    HumanData* pc = WorldData::PlayerData();
    // A missing player is treated as having no ended quests, so the phase passes without a panel.
    const std::vector<uint32_t> ended = pc ? pc->UpdateLeftDayQuest() : std::vector<uint32_t>{};
    if (ended.empty()) {
        pauseFlag = false;
        return;
    }
    // Each button pairs a handler's name, given as a string, with its label. Renaming a handler
    // means changing the string too, as the compiler can't check it. pauseFlag is not cleared on
    // this path.
    createAlertPanel(format(SystemText::DailyEndMission, {std::to_string(ended.size())}),
                     {{"missionOKButtonClick", SystemText::OK}, {"missionListButtonClick", SystemText::ButtonList}});
}

void DailyAngel::dailyPhaseNewQuest()
{
    HumanData* pc = WorldData::PlayerData();
    const int32_t begun = pc ? QuestData::StartNewSystemQuest(pc) : 0;
    if (begun < 1) {
        pauseFlag = false;
        return;
    }
    createAlertPanel(format(SystemText::DailyBegMission, {std::to_string(begun)}),
                     {{"angelOKButtonClick", SystemText::OK}, {"missionListButtonClick", SystemText::ButtonList}});
}

void DailyAngel::dailyPhaseSave()
{
    // A call that arrives while a save is in progress does nothing; without this test it would
    // start a second save or open another alert.
    if (waitSave) {
        return;
    }
    switch (dailySaveChoice()) {
    case SaveChoice::None:
        pauseFlag = false;
        return;
    case SaveChoice::Local:
        startSave(false);
        return;
    case SaveChoice::ServerAlert:
        createAlertPanel(SystemTextExt::GetText(SystemText::DailyServerSave), {{"serverSaveOKButtonClick", SystemText::OK}});
        return;
    }
}

void DailyAngel::tutorialGuidePC(int32_t guide)
{
    HumanData* pc = WorldData::PlayerData();
    if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo(); tutorial && pc) {
        tutorial->Panel(pc, static_cast<TutorialData::ID>(guide), nullptr, true);
    }
}

// Shows the guides that fit the player's situation today. Several can be shown in one run: the
// social ones and the company ones come first, then a baby or traveler status ends the run before
// the guides for particular days.
void DailyAngel::dailyPhaseTutorialGuide()
{
    // Cleared at the top because the method has several early returns.
    pauseFlag = false;
    HumanData* pc = WorldData::PlayerData();
    if (!pc || !pc->IsLiving() || pc->IsDeadViewPC() || pc->IsCriticalCondition()) {
        return;
    }
    using ID = TutorialData::ID;
    const auto guide = [this](ID id) { tutorialGuidePC(static_cast<int32_t>(id)); };
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (pc->ListFriends()) {
        if (const HumanPtr dead = info && info->TodayDead() ? info->TodayDead()->Data() : nullptr) {
            // An entry whose Who() is 0 means that the person is not among the friends, and its
            // data is not asked for. Family members get the funeral guide without such an entry;
            // others need to be human and pass IsOverFriend().
            const FriendInfo entry = pc->FindFriend(dead->ManId());
            const auto data = entry.Who() != 0 ? entry.Data() : nullptr;
            if (pc->TestFamily(dead.get()) || (data && data->IsHuman() && entry.IsOverFriend())) {
                guide(ID::Funeral1st);
            }
        }
        if (const uint32_t who = pc->TodayDateWho(); who != 0) {
            const FriendInfo entry = pc->FindFriend(who);
            const auto data = entry.Who() != 0 ? entry.Data() : nullptr;
            if (data && data->IsHuman() && (entry.IsLover() || entry.IsFiance() || entry.IsHusband())) {
                guide(ID::Date1st);
            }
        }
    }
    if (const std::shared_ptr<WeddingData::Info> wedding = todaysWedding(); wedding && wedding->Check(pc)) {
        guide(ID::MarriageToday);
    }
    const int32_t day = todayDay();
    if (!pc->IsTraveler()) {
        // The guide of the player's company: knight, gunner, striker, farmer.
        const auto byCompany = [&](ID knight, ID gunner, ID striker, ID farmer) {
            if (pc->IsKnight()) {
                guide(knight);
            } else if (pc->IsGunner()) {
                guide(gunner);
            } else if (pc->IsStriker()) {
                guide(striker);
            } else if (pc->IsFarmer()) {
                guide(farmer);
            }
        };
        if (day == 28) {
            // Shown to every player who gets this far and is not a traveler, whether or not a
            // company guide follows.
            guide(ID::Saraly);
            byCompany(ID::EndKnight, ID::EndGunner, ID::EndStriker, ID::CloseFarm);
        } else if (day == 1) {
            byCompany(ID::BeginKnight, ID::BeginGunner, ID::BeginStriker, ID::OpenFarm);
        }
    }
    // Having a baby suppresses the traveler countdown and the guides for particular days below;
    // those of days 1 and 28 have already been shown by then.
    if (pc->IsHaveBaby()) {
        guide(ID::HaveBaby);
        return;
    }
    if (pc->IsTraveler()) {
        const std::shared_ptr<CompanyTraveler> travellers = travelers();
        // Only the listed numbers of days left show a guide, so 4 or 7 shows nothing. The -1 for a
        // missing traveler company falls into the default.
        switch (travellers ? travellers->LeftDayTravelerPC() : -1) {
        case 10: guide(ID::TravelLeft10); break;
        case 5: guide(ID::TravelLeft5); break;
        case 3: guide(ID::TravelLeft3); break;
        case 2: guide(ID::TravelLeft2); break;
        case 1: guide(ID::TravelLeft1); break;
        case 0: guide(ID::TravelLeft0); break;
        default: break;
        }
        return;
    }
    const GameDate* t = WorldData::Today();
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (t && t->IsBazaarDay() && companys && companys->Farmers && companys->Farmers->IsShopMan(pc)) {
        guide(ID::FreeShop);
    }
    const bool cupYear = t && t->IsDDCupYear();
    // Matters on days 4 and 22 only, and just for players who are neither knight nor striker,
    // since those are tested first.
    const bool chooser = companys && companys->Knights && companys->Knights->IsChoiceEntry(pc);
    switch (day) {
    case 4:
        // The opening guides are skipped in cup years, as are the closing ones on day 22. The
        // farmer's wheat guide below is not tied to the cup.
        if (!cupYear) {
            if (pc->IsKnight()) {
                guide(ID::OpenKnight);
            } else if (pc->IsStriker()) {
                guide(ID::OpenStriker);
            } else if (chooser) {
                guide(ID::OpenChoose);
            }
        }
        if (pc->IsFarmer()) {
            guide(ID::DeliveryWheat);
        }
        break;
    case 19:
        // Falls on the same day as the DailyFightGold text in paymentMessage, as the farm guide of
        // day 27 does with DailyWorkGold. If one of these days moves, the other has to move with
        // it.
        if ((pc->IsKnight() || pc->IsGunner() || pc->IsStriker()) && info && info->IsPromoteMartial()) {
            guide(ID::FightGrant);
        }
        break;
    case 21:
        if (pc->IsFarmer()) {
            guide(ID::FruitHarvest);
        }
        break;
    case 22:
        if (!cupYear) {
            if (pc->IsKnight()) {
                guide(ID::CloseKnight);
            } else if (pc->IsStriker()) {
                guide(ID::CloseStriker);
            } else if (chooser) {
                guide(ID::CloseChoose);
            }
        }
        break;
    case 24:
        if (pc->IsFarmer()) {
            guide(ID::DistributeSeed);
        }
        break;
    case 27:
        if (pc->IsFarmer() && info && info->IsWorkFarm()) {
            guide(ID::FarmGrant);
        }
        break;
    default:
        break;
    }
}

void DailyAngel::dailyPhaseFinish()
{
    // dailyPhaseHello empties these lists as well; doing it here keeps the people in them from
    // being held until the next day change.
    listBirthday.clear();
    listBorn.clear();
    listNoChildCouple.clear();
    listSingleMale.clear();
    listSingleFemale.clear();
    pauseFlag = false;
    WorldData::ResumeAllAnimals(WorldData::PauseMode::DailyAngel);
    if (const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo()) {
        tutorial->CloseAngelWindow();
    }
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        // Adds one day for each run, so this phase must run once per day change or the day is
        // counted twice.
        achievement->UpdateCount(AchievementData::Condition::Day, 1);
    }
    const GameDate* t = WorldData::Today();
    if (t && t->IsWhiteNight()) {
        if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
            info->ResetBoost(false, true);
        }
    }
    WorldData::RecoverRoyal4134();
    WorldData::ClearLocalMatchOld();
}

} // namespace kingdom
