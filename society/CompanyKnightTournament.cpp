// CompanyKnight: the two yearly tournaments: set-up, the Choose entries and their daily quota, the day's bouts, settling them and the final's rewards.
#include <algorithm>

#include "battle/TournamentData.h"
#include "master/MasterDistribution.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs the knights' two yearly tournaments, from fresh brackets through entries and daily bouts to
// the rewards on day 22. The brackets live in TournamentData; the methods here pick one by
// category, check the calendar and the citizen, and hand the work on. Entries, whether asked for
// on days 0 to 3 or made automatically, end in addEntry. SilentBattle and SetWinner record a
// result first and then call finalRewards, which reads the runner-up from the bracket. With no
// current date, a year counts as no cup year, the application period is closed and no reward is
// paid.
bool isCupYear()
{
    const GameDate* date = WorldData::Today();
    return date && date->IsDDCupYear();
}

// Compares by id, so two different objects for one citizen still match. A null on either side is
// never a match, which lets callers pass an empty seat of a bout directly.
bool isSameMan(const std::shared_ptr<HumanData>& a, const HumanData* b)
{
    return a && b && a->ManId() == b->ManId();
}

} // namespace

// ---- Set-up and entries ----

void CompanyKnight::cleanupTournament(Category initCat)
{
    changed = true;
    // A missing or short list is rebuilt whole, even when one category was asked for, because the
    // assignment below indexes the list by category value (Chivalric 0, Choose 1) and needs both
    // places.
    if (initCat == Category::Limit || !tournamentDatas || tournamentDatas->size() < 2) {
        tournamentDatas = std::vector<std::shared_ptr<TournamentData>>{std::make_shared<TournamentData>(),
                                                                       std::make_shared<TournamentData>()};
        return;
    }
    (*tournamentDatas)[static_cast<size_t>(initCat)] = std::make_shared<TournamentData>();
}

void CompanyKnight::SetupTournament(Category initCat)
{
    changed = true;
    cleanupTournament(initCat);
    // Limit has emptied both brackets by now but enters nobody; the knights are entered only when
    // Chivalric itself is set up.
    if (initCat != Category::Chivalric) {
        return;
    }
    // The result of addEntry is ignored, so a knight the bracket refuses does not stop those after
    // him. The order of the knight list is the order of entry.
    for (const std::shared_ptr<HumanData>& knight : ListKnights()) {
        if (knight->IsLiving()) {
            addEntry(knight, Category::Chivalric);
        }
    }
}

// Common end of every entry path here. It checks nothing about the citizen, so callers test
// qualification first; Limit or a missing bracket gives false.
bool CompanyKnight::addEntry(const std::shared_ptr<HumanData>& man, Category cat)
{
    changed = true;
    TournamentData* data = getTournamentData(cat);
    return data && data->AddEntry(man);
}

// Says nothing about the day, which is left to IsApplicationPeriod, and does not exclude the
// player, so the quota and the automatic entries treat the player separately.
bool CompanyKnight::IsApplicationQualification(const HumanData* man) const
{
    if (man == nullptr || !man->IsAdult() || isCupYear() || IsChoiceEntry(man) || man->IsKing()) {
        return false;
    }
    switch (man->Company()) {
    case HumanData::Group::Royal:
    case HumanData::Group::Gunner:
    case HumanData::Group::Farmer:
    case HumanData::Group::People:
        return true;
    default:
        return false;
    }
}

bool CompanyKnight::IsApplicationPeriod()
{
    const GameDate* date = WorldData::Today();
    return date && !date->IsDDCupYear() && date->ValueDay() >= 0 && date->ValueDay() <= 3;
}

bool CompanyKnight::AddChoiceEntry(const std::shared_ptr<HumanData>& man)
{
    if (!man || IsChoiceEntry(man.get()) || !IsApplicationPeriod() || !IsApplicationQualification(man.get())) {
        return false;
    }
    return addEntry(man, Category::Choose);
}

// Without the period test, the automatic fill can still enter citizens after day 3, when
// AddChoiceEntry refuses them.
bool CompanyKnight::addAutoEntryChoice5th(const std::shared_ptr<HumanData>& man)
{
    if (!man || IsChoiceEntry(man.get()) || !IsApplicationQualification(man.get())) {
        return false;
    }
    return addEntry(man, Category::Choose);
}

// A missing bracket reads as no free seat, so IsChooseFull is true for it as well.
int32_t CompanyKnight::GetChooseFreeCount() const
{
    const TournamentData* data = tournament(Category::Choose);
    return data ? data->CountFreeFighter() : 0;
}

int32_t CompanyKnight::ScanCountGoReceipt(ActionData::ActionCode receipt)
{
    if (receipt != ActionData::ActionCode::ReceiptK && receipt != ActionData::ActionCode::ReceiptG) {
        return 0;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return 0;
    }
    int32_t count = 0;
    for (const auto& [id, man] : companys->DictHumans()) {
        if (!man || !man->IsLiving() || !man->IsAdult() || man->IsPlayer() || man->ViewAction() != receipt) {
            continue;
        }
        // Someone already entered holds a seat in the bracket's own count; counting that citizen
        // here too would take the seat twice from the quota. The player is left out above because
        // TestChooseLimitDaily reserves that seat itself.
        const bool registered = receipt == ActionData::ActionCode::ReceiptG
                                    ? companys->Gunners && companys->Gunners->IsCandidate(man.get())
                                    : companys->Knights && companys->Knights->IsChoiceEntry(man.get());
        if (!registered) {
            ++count;
        }
    }
    return count;
}

bool CompanyKnight::TestChooseLimitDaily() const
{
    int32_t free = GetChooseFreeCount();
    const GameDate* date = WorldData::Today();
    if (!tournament(Category::Choose) || free < 1 || date == nullptr) {
        return false;
    }
    const int32_t d = date->ValueDay();
    if (d > 3) {
        return false;
    }
    // The player's seat is held back only on the last two application days, and only while the
    // player could still use it: one already entered here, or a candidate of the gunners, reserves
    // nothing.
    if (d == 2 || d == 3) {
        const HumanData* player = WorldData::PlayerData();
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        if (player && player->IsAdult() && IsApplicationQualification(player) && !IsChoiceEntry(player) &&
            !(companys && companys->Gunners && companys->Gunners->IsCandidate(player))) {
            --free;
        }
    }
    // Citizens on their way count as seated, otherwise more could set out than the day allows. On
    // day 1 with 5 entered and 2 on their way, free is 16 - 5 - 2 = 9, and 16 - 9 = 7 is below 8,
    // so one more may go; with 3 on their way it is 8 and the answer is no.
    free -= ScanCountGoReceipt(ActionData::ActionCode::ReceiptK);
    if (free < 1) {
        return false;
    }
    return TournamentData::LimitMembers - free < 4 * (d + 1);
}

void CompanyKnight::SetupChoiceEntryForNPC(bool young, bool lastDay)
{
    if (!tournament(Category::Choose)) {
        return;
    }
    int32_t n = GetChooseFreeCount();
    if (!lastDay && n >= 1) {
        // The extra 1 keeps a seat open, so the automatic entries stop one short of 4 x day. On
        // day 1 with an empty bracket and nobody on the way, n is 15, taken is 1 and 4 - 1 = 3
        // citizens are entered. On day 0 taken is at least 1 against a share of 0, so nobody is.
        n = n - ScanCountGoReceipt(ActionData::ActionCode::ReceiptK) - 1;
        if (n < 1) {
            return;
        }
        const GameDate* date = WorldData::Today();
        const int32_t d = date ? date->ValueDay() : 0;
        const int32_t taken = TournamentData::LimitMembers - n;
        if (taken >= 4 * d) {
            return;
        }
        n = 4 * d - taken;
    }
    if (n < 1) {
        return;
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return;
    }
    std::vector<std::shared_ptr<HumanData>> candidates;
    // Collects before entering anyone, so the order of preference below works on the whole field
    // and not on the order of the dictionary.
    for (const auto& [id, man] : companys->DictHumans()) {
        if (!man || !man->IsLiving() || man->IsPlayer() || man->IsEnemyPvP() || !IsApplicationQualification(man.get()) ||
            IsChoiceEntry(man.get())) {
            continue;
        }
        if (young && !(man->Profile() && man->Profile()->IsYoung())) {
            continue;
        }
        candidates.push_back(man);
    }
    if (candidates.empty()) {
        return;
    }
    changed = true;
    // A citizen without a profile or birthday gets 0 and sorts behind those with a positive birth
    // value.
    const auto born = [](const HumanData& man) {
        const std::shared_ptr<ProfileData>& profile = man.Profile();
        return profile && profile->BirthDay() ? int64_t{profile->BirthDay()->Value()} : int64_t{0};
    };
    // Latest born first; the stable sort keeps dictionary order between equal birthdays, so ties
    // do not depend on the sort's internals.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&born](const std::shared_ptr<HumanData>& a, const std::shared_ptr<HumanData>& b) {
                         return born(*a) > born(*b);
                     });
    using Pick = bool (*)(const HumanData&);
    // Ranked wishes, tried in this order for each seat. An earlier wish beats a later birth: an
    // agile commoner is taken before a younger royal who is not agile.
    static constexpr Pick preferences[] = {
        [](const HumanData& m) { return m.IsAgility(); },
        [](const HumanData& m) { return m.Company() == HumanData::Group::Royal; },
        [](const HumanData& m) { return m.AgilityNow() > m.StrengthNow() && m.AgilityNow() > m.SpiritNow(); },
        [](const HumanData& m) { return m.WeaponAttribute() == WeaponAttribute::Slash; },
    };
    while (!candidates.empty()) {
        auto pick = candidates.end();
        for (const Pick prefer : preferences) {
            pick = std::find_if(candidates.begin(), candidates.end(),
                                [prefer](const std::shared_ptr<HumanData>& m) { return prefer(*m); });
            if (pick != candidates.end()) {
                break;
            }
        }
        // Nobody meets a wish, so the latest born of those left takes the seat. The list is not
        // empty here, so begin() is valid.
        if (pick == candidates.end()) {
            pick = candidates.begin();
        }
        // Qualification is tested again at entry, and one refusal ends the whole fill. The erase
        // has to come after this call, because it invalidates pick.
        if (!addAutoEntryChoice5th(*pick)) {
            return;
        }
        candidates.erase(pick);
        if (--n < 1) {
            return;
        }
    }
}

// ---- The day's bouts ----

std::shared_ptr<HumanData> CompanyKnight::GetTodayLeftFighter(Category cat) const
{
    const TournamentData* data = getTournamentData(cat);
    return data ? data->TodayLeft() : nullptr;
}

std::shared_ptr<HumanData> CompanyKnight::GetTodayRightFighter(Category cat) const
{
    const TournamentData* data = getTournamentData(cat);
    return data ? data->TodayRight() : nullptr;
}

std::optional<std::vector<std::shared_ptr<HumanData>>> CompanyKnight::GetPairFighter(Category cat, int32_t day) const
{
    const TournamentData* data = getTournamentData(cat);
    return data ? data->GetPairFighter(day) : std::nullopt;
}

std::shared_ptr<HumanData> CompanyKnight::GetTodayWinner(Category cat) const
{
    const TournamentData* data = getTournamentData(cat);
    return data ? data->TodayWinner() : nullptr;
}

std::shared_ptr<HumanData> CompanyKnight::GetTournamentSecond(Category cat) const
{
    const TournamentData* data = getTournamentData(cat);
    return data ? data->TournamentSecond() : nullptr;
}

std::optional<MatchInfo> CompanyKnight::GetMatchInfo(Category cat, TournamentData::Index index) const
{
    const TournamentData* data = getTournamentData(cat);
    return data ? data->GetMatchInfo(index) : std::nullopt;
}

std::vector<std::shared_ptr<HumanData>> CompanyKnight::ChivalricFighters() const
{
    const TournamentData* data = getTournamentData(Category::Chivalric);
    return data ? data->LifeFighters(false) : std::vector<std::shared_ptr<HumanData>>{};
}

std::vector<std::shared_ptr<HumanData>> CompanyKnight::ChooseFighters() const
{
    const TournamentData* data = getTournamentData(Category::Choose);
    return data ? data->LifeFighters(false) : std::vector<std::shared_ptr<HumanData>>{};
}

bool CompanyKnight::IsTomorrowFighter(const HumanData* man, Category cat) const
{
    if (man == nullptr) {
        return false;
    }
    // Asks about each real category in turn; neither is Limit, so the recursion goes one level
    // deep.
    if (cat == Category::Limit) {
        return IsTomorrowFighter(man, Category::Chivalric) || IsTomorrowFighter(man, Category::Choose);
    }
    const TournamentData* data = getTournamentData(cat);
    return data && (isSameMan(data->TomorrowLeft(), man) || isSameMan(data->TomorrowRight(), man));
}

// ---- Settling bouts ----

void CompanyKnight::finalRewards(Category cat, const std::shared_ptr<HumanData>& champion)
{
    const GameDate* date = WorldData::Today();
    if (!champion || date == nullptr || date->ValueDay() != 22 || cat == Category::Limit) {
        return;
    }
    using Kit = MasterDistribution::CategoryIDs;
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<HumanData> second = GetTournamentSecond(cat);
    if (cat == Category::Chivalric) {
        champion->SetTitles(static_cast<uint32_t>(HumanData::Titles::MasterSword));
        if (companys) {
            companys->Distribution(champion, static_cast<uint32_t>(Kit::KnightsChivalricChamp), false);
            companys->Distribution(second, static_cast<uint32_t>(Kit::KnightsChivalricSecond), false);
        }
        return;
    }
    // Both finalists are marked, not the champion alone, so this works from the bracket and takes
    // no citizen.
    UpdateNextSwordMark();
    if (companys) {
        companys->Distribution(champion, static_cast<uint32_t>(Kit::KnightsChooseChamp), false);
        companys->Distribution(second, static_cast<uint32_t>(Kit::KnightsChooseSecond), false);
    }
}

bool CompanyKnight::SilentBattle(Category cat)
{
    if (cat == Category::Limit) {
        changed = true;
        // Both results are stored before they are combined; calling the second inside the || would
        // skip the Choose bout whenever the Chivalric one was settled.
        const bool chivalric = SilentBattle(Category::Chivalric, false);
        const bool choose = SilentBattle(Category::Choose, false);
        return chivalric || choose;
    }
    return SilentBattle(cat, true);
}

bool CompanyKnight::SilentBattle(Category cat, bool rewards)
{
    TournamentData* data = getTournamentData(cat);
    if (data == nullptr) {
        return false;
    }
    changed = true;
    const bool settled = data->SilentBattle();
    // Only the call that decides the final rewards it, so that a repeated judgement pays nothing.
    if (rewards && settled) {
        finalRewards(cat, GetTournamentWinner(cat));
    }
    return settled;
}

bool CompanyKnight::SetWinner(Category cat, const std::shared_ptr<HumanData>& win)
{
    TournamentData* data = getTournamentData(cat);
    if (data == nullptr) {
        return false;
    }
    const bool recorded = data->SetWinner(win);
    changed = true;
    // A winner who fought on neither side records nothing, so the final's rewards wait for one who did.
    const std::shared_ptr<HumanData> decided = recorded ? data->TodayWinner() : nullptr;
    // win is dereferenced only after the bracket has recorded a result, as decided stays null
    // otherwise.
    if (decided && decided->ManId() == win->ManId()) {
        finalRewards(cat, win);
    }
    return recorded;
}

bool CompanyKnight::UpdateNextSwordMark()
{
    changed = true;
    TournamentData* data = getTournamentData(Category::Choose);
    return data && data->SetNextSword();
}

} // namespace kingdom
