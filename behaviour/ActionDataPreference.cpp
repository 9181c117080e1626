// ActionData: the priority beings (the player's partners and enemies, dates, shop owners, farmers on their days, citizens due at a scheduled event).
#include "behaviour/ActionData.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "economy/FruitData.h"
#include "economy/ItemData.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Without company data or a temple record the answer is false, so event checks simply find no
// priests rather than failing.
bool isPriest(const HumanData& man)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Temples && companys->Temples->IsPriest(man.ManId());
}

bool isMiko(const HumanData& man)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Temples && companys->Temples->IsMiko(man.ManId());
}

bool isLeader(const HumanData& man)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys && companys->Leaders && companys->Leaders->IsMember(&man);
}

// Matches the being's one company value against a short list, so a group check costs one call
// however many groups take part.
bool inGroups(const HumanData& man, std::initializer_list<HumanData::Group> groups)
{
    return std::find(groups.begin(), groups.end(), man.Company()) != groups.end();
}

} // namespace

// Tells whether the given time lies shortly ahead. Within the same hour any earlier koku counts;
// across an hour boundary only the Fourth koku just before a First one does. So Afternoon, First
// is met during the Fourth koku of the hour whose value is one lower, while Morning, Second is met
// only within Morning itself.
bool ActionData::testFuture(GameDate::Hour hour, GameDate::Koku koku)
{
    const GameDate* now = WorldData::Today();
    if (now == nullptr) {
        return false;
    }
    const auto h = static_cast<int32_t>(now->ValueHour());
    const auto k = static_cast<int32_t>(now->ValueKoku());
    const auto wantH = static_cast<int32_t>(hour);
    const auto wantK = static_cast<int32_t>(koku);
    if (wantH < h) {
        return false;
    }
    if (wantH == h) {
        return k < wantK;
    }
    return koku == GameDate::Koku::First && wantH == h + 1 && now->ValueKoku() == GameDate::Koku::Fourth;
}

// The day must equal today's, so a time on the next day does not count as near even in the last
// koku of the day before.
bool ActionData::testFuture(int32_t day, GameDate::Hour hour, GameDate::Koku koku)
{
    const GameDate* now = WorldData::Today();
    return now && now->ValueDay() == day && testFuture(hour, koku);
}

// A being with a date today is preferred for the whole day except the first two kokus of Morning.
// Without a clock the answer is false.
bool ActionData::datePreference(HumanData* man)
{
    const GameDate* now = WorldData::Today();
    if (man == nullptr || !man->TodayDate() || now == nullptr) {
        return false;
    }
    return !(now->ValueHour() == GameDate::Hour::Morning &&
             (now->ValueKoku() == GameDate::Koku::First || now->ValueKoku() == GameDate::Koku::Second));
}

// Tells whether this being is a living member of the battle the player is in. The battle is
// remembered weakly between calls, so the scan for it runs again only when the cached one has gone
// or no longer lists the player.
bool ActionData::testVsPlayer(AnimalData* enemy)
{
    const HumanData* pc = WorldData::PlayerData();
    if (pc == nullptr || !pc->IsBattle()) {
        pcBattle.reset();
        return false;
    }
    if (enemy == nullptr || !enemy->IsBattle()) {
        return false;
    }
    // Being alive is not enough for the cached battle: it may still exist after the player has
    // left it, so membership is checked before it is reused.
    std::shared_ptr<BattleData> battle = pcBattle.lock();
    if (!battle || !battle->FindMember(pc->ManId())) {
        battle = WorldData::ScanBattleByAnimalID(HumanData::PlayerId());
        pcBattle = battle;
    }
    if (!battle) {
        return false;
    }
    for (const std::shared_ptr<BattleMember>& member : battle->Members()) {
        const std::shared_ptr<AnimalData> data = member ? member->Data() : nullptr;
        // Members are matched by id and must be living, so a fallen opponent no longer gains
        // preference from this battle.
        if (data && data->IsLiving() && data->AnimalId() == enemy->AnimalId()) {
            return true;
        }
    }
    return false;
}

// The first time slot that fits decides the answer, even when that answer is false, and the later
// slots are then not looked at. For example, with a death today, a time in Morning before the
// Second koku on day 0 prefers priests alone, and the coronation test below is not reached.
// Reordering these blocks therefore changes who is preferred.
bool ActionData::IsReadyEventTime(HumanData* man)
{
    const GameDate* now = WorldData::Today();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (man == nullptr || now == nullptr || !info) {
        return false;
    }
    using H = GameDate::Hour;
    using K = GameDate::Koku;
    using G = HumanData::Group;
    const int32_t d = now->ValueDay();
    const uint32_t id = man->ManId();
    if (info->TomorrowDead() && testFuture(H::Night, K::First)) {
        return info->TomorrowDead()->Who() == id || isPriest(*man);
    }
    if (info->TodayDead() && testFuture(H::Morning, K::Second)) {
        return isPriest(*man);
    }
    if (info->TodayBorn() && testFuture(H::Night, K::First)) {
        return man->IsHaveBaby() || isMiko(*man);
    }
    if (d == 0 && testFuture(H::Evening, K::First)) {
        return man->IsStudent() || isPriest(*man);
    }
    if (d == 0 && testFuture(H::Afternoon, K::First)) {
        return man->IsKing();
    }
    if ((d == 1 || d == 28) && testFuture(H::Afternoon, K::First)) {
        return inGroups(*man, {G::Knight, G::Striker, G::Gunner, G::Farmer});
    }
    const std::shared_ptr<KingData>& king = info->KingData();
    // The second half has no time limit: while the king is not yet crowned, this branch answers at
    // any hour on any day and keeps weddings, lessons and fights below from being considered.
    if ((d == 0 && testFuture(H::Morning, K::Second)) || (king && !king->IsCoronation())) {
        return inGroups(*man, {G::Temple, G::Royal}) || isLeader(*man);
    }
    const std::shared_ptr<WeddingData>& weddings = WorldData::WeddingSchedules();
    const std::shared_ptr<WeddingData::Info> wedding = weddings ? weddings->Today() : nullptr;
    if (testFuture(H::Afternoon, K::First) && wedding) {
        return isPriest(*man) || wedding->Check(man);
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<CompanySchool> school = companys ? companys->School : nullptr;
    // A wedding today has already returned in this same time slot, so a lesson counts only on days
    // without one. The teacher can be absent, in which case the students are preferred alone.
    if (!now->IsHoliday() && testFuture(H::Afternoon, K::First) && school && school->IsLessonDay(d)) {
        const std::shared_ptr<HumanData> teacher = school->GetDayTeacher(d);
        return man->IsStudent() || (teacher && teacher->ManId() == id);
    }
    if ((d == 2 || d == 10 || d == 18 || d == 26) && testFuture(H::Afternoon, K::First)) {
        return man->IsKing() || isLeader(*man);
    }
    if (d == 19 && testFuture(H::Afternoon, K::First)) {
        return isMiko(*man);
    }
    if (d == 28 && testFuture(H::Evening, K::First)) {
        return man->Company() == G::Gunner || isPriest(*man);
    }
    if (d == 29 && testFuture(H::Afternoon, K::First)) {
        return man->IsKing() || isPriest(*man) || isLeader(*man);
    }
    // Reached when no slot above applies; a fight today counts at any hour.
    return man->IsTodayFight();
}

// Runs from the strongest reasons to the weakest and stops at the first that decides. Dead or
// hidden beings are refused at once, and a being that is not a citizen can gain preference only
// through the player's battle.
bool ActionData::TestPreference(AnimalData* mob, bool home)
{
    if (mob == nullptr || !mob->IsLiving() || mob->IsHide()) {
        return false;
    }
    if (testVsPlayer(mob)) {
        return true;
    }
    HumanData* man = mob->GetHuman();
    if (man == nullptr) {
        return false;
    }
    // This applies only to callers that pass home as true, and only while the citizen is still on
    // its way there; once it has arrived, the other reasons must carry it.
    if (home && !man->IsArrivedHome() && man->GoalArea() == man->HomeArea()) {
        return true;
    }
    if (man->IsPlayer()) {
        return true;
    }
    const HumanData* pc = WorldData::PlayerData();
    if ((pc && pc->IsTalkYou(man->ManId())) || man->IsDeadViewPC() || man->IsHaveBaby() || man->IsCriticalCondition() ||
        man->IsDate() || datePreference(man) || man->IsDungeonWithPC()) {
        return true;
    }
    const GameDate* now = WorldData::Today();
    const bool wheatCrop = now && now->IsWheatCropDay();
    const bool wheatPlant = now && now->IsWheatPlantDay();
    const bool fruitCrop = now && now->IsFruitCropDay();
    if (man->IsShopOwnerEnable() || (man->IsFarmer() && (wheatCrop || wheatPlant))) {
        return true;
    }
    const std::shared_ptr<JobTitle>& job = man->GetJobTitle();
    // An inactive farmer admin loses just the fruit harvest reason; the licence, event and talk
    // reasons in the next condition still hold for it.
    const bool idleAdmin = job && job->Value() == JobTitle::Index::FarmerAdmin && man->IsInactive();
    // A citizen that fails the licence test for the area it stands in is preferred too, as is one
    // whose scheduled event is near.
    if (!AreaData::TestDungeonLicense(man, man->NowArea(), true, false) || IsReadyEventTime(man) ||
        man->IsFastViewTalk() || (man->IsFarmer() && fruitCrop && FruitData::IsEnable() && !idleAdmin)) {
        return true;
    }
    // What follows concerns citizens who help on harvest and planting days. Travelers, those with
    // a talk target and everyone at night are left out, while working farmers have already been
    // accepted above on wheat days.
    if (man->IsTraveler() || man->TalkWho() != 0 || (now && now->IsNight())) {
        return false;
    }
    const ItemData hand = man->HandItem();
    // Wheat harvest comes before planting and fruit, and returns in all cases. Carrying barley,
    // standing on a farm or heading from elsewhere to a farm is enough.
    if (wheatCrop) {
        if (hand.IsBarley() || AreaData::GetAreaType(man->NowArea()) == AreaData::AreaType::Farm) {
            return true;
        }
        return man->GoalArea() != man->NowArea() && AreaData::GetAreaType(man->GoalArea()) == AreaData::AreaType::Farm;
    }
    if (wheatPlant) {
        return hand.Id() == 100 || std::find(farmslist.begin(), farmslist.end(), man->GoalArea()) != farmslist.end();
    }
    if (fruitCrop) {
        return man->NowArea() == AreaData::OrchardArea() && (hand.Id() == 940 || hand.Id() == 941);
    }
    return false;
}

} // namespace kingdom
