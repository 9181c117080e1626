// CompanyData: the institutions registry, its citizen registry and the "ws_companys" record.
#include "society/CompanyData.h"

#include "battle/DragonDropCup.h"
#include "battle/FishingCompetition.h"
#include "battle/MatchData.h"
#include "core/util/EngineUtility.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/CompanyTraveler.h"
#include "society/KingData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps twelve institutions and contests together with a map of citizens by id, and answers head
// counts from both. Deaths and resignations are passed on to the institutions, while the map is
// rebuilt from the world's creature table by CleanupListHuman, which this constructor runs, so
// that table must be readable by then. Group counts are cached in countCompany; methods here that
// alter people drop the cache and the next question fills it again. Saving and loading hand the
// work to the members in one fixed order.
CompanyData::CompanyData()
    : Leaders(std::make_shared<CompanyLeaders>()),
      Knights(std::make_shared<CompanyKnight>()),
      Gunners(std::make_shared<CompanyGunner>()),
      Strikers(std::make_shared<CompanyStriker>()),
      Temples(std::make_shared<CompanyTemple>()),
      Farmers(std::make_shared<CompanyFarmer>()),
      Traveler(std::make_shared<CompanyTraveler>()),
      School(std::make_shared<CompanySchool>()),
      DDCup(std::make_shared<DragonDropCup>()),
      FishCompe(std::make_shared<FishingCompetition>()),
      Matches(std::make_shared<MatchData>()),
      Rivals(std::make_shared<RivalData>())
{
    CleanupListHuman();
}

// Leaves the twelve members null and the citizen map empty, for Load5792 to fill the members;
// unlike the public constructor it does not touch the creature table.
CompanyData::CompanyData(Loading) {}

CompanyData::~CompanyData() = default;

void CompanyData::OnChangeKoku() {}

void CompanyData::InitialyzeRivals()
{
    changed = true;
    if (!Rivals) {
        Rivals = std::make_shared<RivalData>();
    }
    Rivals->InitialyzeRivals();
    countCompany.reset();
}

// An entry already held under the id is kept, not replaced. The changed flag stays as it is, since
// the citizen map is not part of the record.
void CompanyData::AddListHuman(const std::shared_ptr<HumanData>& man)
{
    if (man && man->ManId() != 0) {
        dictHumansData.try_emplace(man->ManId(), man);
        countCompany.reset();
    }
}

// Each institution is told without asking whether the citizen belongs to it, so each Kill has to
// cope with a stranger.
void CompanyData::KillData(const HumanData* man)
{
    if (!man) {
        return;
    }
    changed = true;
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData(); info && info->KingData()) {
        info->KingData()->KillKing(man);
    }
    if (Knights) {
        Knights->Kill(man);
    }
    if (Gunners) {
        Gunners->Kill(man);
    }
    if (Strikers) {
        Strikers->Kill(man);
    }
    if (Temples) {
        Temples->Kill(man);
    }
    if (Farmers) {
        Farmers->Kill(man);
    }
    if (School) {
        School->Kill(man);
    }
    if (Leaders) {
        Leaders->Kill(man);
    }
    // Erased after the institutions are done with man: the map may hold the last reference, and
    // the raw pointer must not be used after this line.
    dictHumansData.erase(man->ManId());
    countCompany.reset();
}

// The citizen stays in dictHumansData, because only the post is given up; strikers, temple and
// school are not told.
void CompanyData::AdultNormalResignation(const HumanData* man)
{
    changed = true;
    if (Knights) {
        Knights->Kill(man);
    }
    if (Gunners) {
        Gunners->Kill(man);
    }
    if (Farmers) {
        Farmers->Kill(man);
    }
    if (Leaders) {
        Leaders->Kill(man);
    }
    countCompany.reset();
}

std::shared_ptr<HumanData> CompanyData::FindHuman(uint32_t id) const
{
    auto it = dictHumansData.find(id);
    return it == dictHumansData.end() ? nullptr : it->second;
}

std::shared_ptr<HumanData> CompanyData::RandomHuman() const
{
    if (dictHumansData.empty()) {
        return nullptr;
    }
    // The pick is an offset from begin() and has to stay below the size, so this relies on
    // RangeRandom leaving out its upper bound.
    const int32_t pick = EngineUtility::RangeRandom(0, static_cast<int32_t>(dictHumansData.size()));
    return (dictHumansData.begin() + pick)->second;
}

int32_t CompanyData::AllCount() const
{
    int32_t count = 0;
    for (const auto& [id, man] : dictHumansData) {
        count += man && !man->IsHide() ? 1 : 0;
    }
    return count;
}

// Someone who is both child and baby is counted by ChildCount alone, so the two counts never
// overlap.
int32_t CompanyData::BabyCount() const
{
    int32_t count = 0;
    for (const auto& [id, man] : dictHumansData) {
        count += man && !man->IsHide() && !man->IsChild() && man->IsBaby() ? 1 : 0;
    }
    return count;
}

int32_t CompanyData::ChildCount() const
{
    int32_t count = 0;
    for (const auto& [id, man] : dictHumansData) {
        count += man && !man->IsHide() && man->IsChild() ? 1 : 0;
    }
    return count;
}

// Walks the world's creature table instead of the citizen map, so the result does not depend on
// who has been registered.
int32_t CompanyData::FetusCount() const
{
    int32_t count = 0;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        if (animal && animal->IsHuman() && std::static_pointer_cast<HumanData>(animal)->IsFetus()) {
            ++count;
        }
    }
    return count;
}

// Recounts even when a cached count exists. The four companies count their own members; commoners
// are found by scanning the citizen map, so they must be registered to be counted.
void CompanyData::InitCountPeopleDaily()
{
    using Group = HumanData::Group;
    tsl::ordered_map<Group, int32_t> counts;
    counts[Group::Knight] = Knights ? Knights->CountLifeMember() : 0;
    counts[Group::Striker] = Strikers ? Strikers->CountLifeMember() : 0;
    counts[Group::Gunner] = Gunners ? Gunners->CountLifeMember() : 0;
    counts[Group::Farmer] = Farmers ? Farmers->CountLifeMember() : 0;
    int32_t people = 0;
    for (const auto& [id, man] : dictHumansData) {
        people += man && man->IsLiving() && man->IsAdult() && man->Company() == Group::People ? 1 : 0;
    }
    counts[Group::People] = people;
    countCompany = std::move(counts);
}

int32_t CompanyData::CountPeople(HumanData::Group team)
{
    if (!countCompany) {
        InitCountPeopleDaily();
    }
    const auto it = countCompany->find(team);
    return it == countCompany->end() ? 0 : it->second;
}

// The limit itself still counts as short: 10 knights give true, 11 give false. Other groups return
// before any counting is done.
bool CompanyData::TestCountPeople(HumanData::Group team)
{
    using Group = HumanData::Group;
    int32_t threshold = 0;
    switch (team) {
    case Group::Knight: threshold = 10; break;
    case Group::Striker: threshold = 4; break;
    case Group::Gunner: threshold = 10; break;
    case Group::Farmer: threshold = 16; break;
    default: return false;
    }
    return CountPeople(team) <= threshold;
}

// Below 75 commoners the answer is yes, from 80 up it is no. Between them it depends on the
// companies: with 77 commoners, 4 strikers are enough for yes, while 11 knights, 5 strikers, 11
// gunners and 17 farmers give no.
bool CompanyData::TestTravelPeople()
{
    using Group = HumanData::Group;
    if (!countCompany) {
        InitCountPeopleDaily();
    }
    const auto it = countCompany->find(Group::People);
    if (it == countCompany->end()) {
        return false;
    }
    if (it->second < 75) {
        return true;
    }
    if (it->second > 79) {
        return false;
    }
    return TestCountPeople(Group::Knight) || TestCountPeople(Group::Striker) || TestCountPeople(Group::Gunner) ||
           TestCountPeople(Group::Farmer);
}

void CompanyData::CleanupListHuman()
{
    // Built aside and moved in whole, so citizens who are no longer living drop out and the order
    // becomes that of the creature table.
    HumanMap fresh;
    for (const auto& [id, animal] : WorldData::DictAnimals()) {
        if (animal && animal->IsHuman() && animal->IsLiving()) {
            // The downcast is unchecked and rests on the IsHuman test above.
            fresh.insert_or_assign(id, std::static_pointer_cast<HumanData>(animal));
        }
    }
    dictHumansData = std::move(fresh);
    countCompany.reset();
    changed = true;
}

// The match flag is static, so it is asked of the class and counts even when Matches is null.
bool CompanyData::IsChanged() const
{
    return changed || (Leaders && Leaders->IsChanged()) || (Knights && Knights->IsChanged()) ||
           (Gunners && Gunners->IsChanged()) || (Strikers && Strikers->IsChanged()) ||
           (Temples && Temples->IsChanged()) || (Farmers && Farmers->IsChanged()) ||
           (Traveler && Traveler->IsChanged()) || (School && School->IsChanged()) ||
           (DDCup && DDCup->IsChanged()) || (FishCompe && FishCompe->IsChanged()) || MatchData::IsChanged() ||
           (Rivals && Rivals->IsChanged());
}

// Has to clear each flag that IsChanged reads; one left set would keep the whole registry reported
// as changed.
void CompanyData::ChangeCancel()
{
    changed = false;
    // A generic lambda, as the members have no common base to call SetIsChanged through.
    auto clear = [](const auto& member) {
        if (member) {
            member->SetIsChanged(false);
        }
    };
    clear(Leaders);
    clear(Knights);
    clear(Gunners);
    clear(Strikers);
    clear(Temples);
    clear(Farmers);
    clear(Traveler);
    clear(School);
    clear(DDCup);
    clear(FishCompe);
    clear(Rivals);
    MatchData::SetIsChanged(false);
}

void CompanyData::Save5792() const
{
    // A member that is missing is written as a fresh one, so the file always holds all twelve.
    auto save = [](const auto& member) {
        using Member = typename std::decay_t<decltype(member)>::element_type;
        if (member) {
            member->Save5792();
        } else {
            Member().Save5792();
        }
    };
    save(Leaders);
    save(Knights);
    save(Gunners);
    save(Strikers);
    save(Temples);
    save(Farmers);
    save(Traveler);
    save(School);
    save(DDCup);
    save(FishCompe);
    save(Matches);
    save(Rivals);
}

std::shared_ptr<CompanyData> CompanyData::Load5792()
{
    // The constructor is private, so make_shared could not reach it.
    auto companys = std::shared_ptr<CompanyData>(new CompanyData(Loading{}));
    companys->Leaders = CompanyLeaders::Load5792();
    companys->Knights = CompanyKnight::Load5792();
    companys->Gunners = CompanyGunner::Load5792();
    companys->Strikers = CompanyStriker::Load5792();
    companys->Temples = CompanyTemple::Load5792();
    companys->Farmers = CompanyFarmer::Load5792();
    companys->Traveler = CompanyTraveler::Load5792();
    companys->School = CompanySchool::Load5792();
    companys->DDCup = DragonDropCup::Load5792();
    companys->FishCompe = FishingCompetition::Load5792();
    companys->Matches = MatchData::Load5792();
    companys->Rivals = RivalData::Load5792();
    // The flag starts out true in every new object, and freshly read data has nothing to save.
    companys->changed = false;
    return companys;
}

} // namespace kingdom
