// SaveInfo: construction, change marks, ids and sexes, the people of the day, boosts, folders, the kingdom level and the dragon.
#include "world/save/SaveInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/VoskConData.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "people/kinds/BeastData.h"
#include "people/looks/CoordinateNoteData.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "society/CompanyData.h"
#include "society/KingData.h"
#include "society/ParliamentaryData.h"
#include "society/PlayersLogData.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps kingdom-wide progress in memory and tracks whether it needs saving. Most setters store a
// value and raise the record's own mark, while parliament, contest and players' log carry marks of
// their own that are combined when asked. The dragon, outfit notes and obtained items are resolved
// or made on first request and then cached. Level and experience change together: yearly job
// points feed the experience, which in turn raises the level.
SaveInfo::SaveInfo()
    : today(std::make_shared<GameDate>()), kingData(std::make_shared<kingdom::KingData>()),
      parliamentaryData(std::make_shared<ParliamentaryData>()), voskconDat(std::make_shared<VoskConData>()),
      playersLog(std::make_shared<PlayersLogData>())
{
}

SaveInfo::~SaveInfo() = default;

bool SaveInfo::IsChanged() const
{
    return changed || (parliamentaryData && parliamentaryData->IsChanged()) || (voskconDat && voskconDat->IsChanged()) ||
           (playersLog && playersLog->IsChanged());
}

// Clearing has to reach the embedded records as well, because IsChanged combines their marks with
// this one; resetting only the own mark could leave the record reading as changed.
void SaveInfo::SetIsChanged(bool value)
{
    changed = value;
    if (parliamentaryData) {
        parliamentaryData->SetIsChanged(value);
    }
    if (voskconDat) {
        voskconDat->SetIsChanged(value);
    }
    if (playersLog) {
        playersLog->SetIsChanged(value);
    }
}

void SaveInfo::SetPlayerId(uint32_t value)
{
    playerId = value;
    markChanged();
}

uint32_t SaveInfo::nextId(uint32_t& counter)
{
    // Stops at the top instead of wrapping, since a wrapped counter would hand out ids already in
    // use. Counters start at 0, so the first id is 1 and 0 stays free to mean no id.
    if (counter == std::numeric_limits<uint32_t>::max()) {
        return 0;
    }
    return ++counter;
}

ProfileData::SexCode SaveInfo::NextSex()
{
    sex = sex == ProfileData::SexCode::Male ? ProfileData::SexCode::Female : ProfileData::SexCode::Male;
    markChanged();
    return sex;
}

void SaveInfo::InitialRandomSex()
{
    sex = EngineUtility::RangeRandom(0, 1000) < 500 ? ProfileData::SexCode::Female : ProfileData::SexCode::Male;
    markChanged();
}

namespace {

// A child, a baby or an unborn citizen (the life stages live in the profile).
bool isYoungPerson(const HumanData& man)
{
    // The profile may be null, so the unborn test stands apart from it and still counts a citizen
    // without a profile.
    const std::shared_ptr<ProfileData>& prof = man.Profile();
    return man.IsFetus() || (prof && (prof->IsChild() || prof->IsBaby()));
}

} // namespace

ProfileData::SexCode SaveInfo::NextBabySex()
{
    int32_t boys = 0;
    int32_t girls = 0;
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        const HumanData* man = mob ? mob->GetHuman() : nullptr;
        if (!man || man->IsTraveler() || !isYoungPerson(*man)) {
            continue;
        }
        if (man->IsMale()) {
            ++boys;
        } else if (man->IsFemale()) {
            ++girls;
        }
    }
    // Five boys and two girls differ by 3, so a girl is forced and the stored sex stays as it was.
    // Four and two differ by only 2 and fall through to NextSex, which flips the stored sex.
    if (boys - girls > 2) {
        return ProfileData::SexCode::Female;
    }
    if (girls - boys > 2) {
        return ProfileData::SexCode::Male;
    }
    return NextSex();
}

void SaveInfo::SetTodayBaby(uint32_t value)
{
    todayBaby = value;
    markChanged();
}

void SaveInfo::SetTodayBorn(std::optional<ManID> value)
{
    todayBorn = std::move(value);
    markChanged();
}

void SaveInfo::SetTodayStudent(std::optional<ManID> value)
{
    todayStudentPC = std::move(value);
    markChanged();
}

void SaveInfo::SetTodayAdult(std::optional<ManID> value)
{
    todayAdultPC = std::move(value);
    markChanged();
}

void SaveInfo::SetPregnancyTodayID(uint32_t value)
{
    pregnancyToday = value;
    markChanged();
}

void SaveInfo::SetTomorrowDead(std::optional<ManID> value)
{
    // The old choice must move out before the new one overwrites it. Each call shifts the pair by
    // one step, so a second call on the same day would push the first call's choice into
    // todayDead.
    todayDead = std::move(tomorrowDead);
    tomorrowDead = std::move(value);
    markChanged();
}

void SaveInfo::SetPcCharmBoost(int32_t value, int32_t time)
{
    pcCharmBoostValue = value;
    pcCharmBoostTime = time;
    markChanged();
}

void SaveInfo::SetBeastId(uint32_t value)
{
    beastId = value;
    // The cache owns the beast, so without this reset the old one would stay cached under the new
    // id.
    beastData.reset();
    markChanged();
}

void SaveInfo::SetBeastCount(int32_t value)
{
    beastCount = value;
    markChanged();
}

void SaveInfo::SetLastAutoBoostTime(const DateTime& value)
{
    lastAutoBoostTime = value;
    markChanged();
}

std::string SaveInfo::GetSaveFolder() const
{
    std::string_view name = EnumUtility::GetName(saveFolderId);
    return name.empty() ? std::string("sv1") : std::string(name);
}

std::vector<std::string> SaveInfo::GetListSaveFolders()
{
    std::vector<std::string> names;
    for (const auto& item : EnumUtility::Items<saveZone>()) {
        names.emplace_back(item.name);
    }
    return names;
}

bool SaveInfo::ChangeSaveFolder(std::string_view name)
{
    for (const auto& item : EnumUtility::Items<saveZone>()) {
        if (item.name == name) {
            const auto zone = static_cast<saveZone>(item.value);
            if (zone == saveFolderId) {
                return false;
            }
            // Stored before the registry is told, so that its handler already finds the new folder
            // here.
            saveFolderId = zone;
            WorldData::OnChangedSaveFolder();
            return true;
        }
    }
    return false;
}

void SaveInfo::IncPlayersGeneration()
{
    playerGenerations += 1;
    markChanged();
}

std::vector<std::shared_ptr<HumanData>> SaveInfo::ListVoskMembersMale() const
{
    return voskconDat ? voskconDat->ListMale() : std::vector<std::shared_ptr<HumanData>>{};
}

std::vector<std::shared_ptr<HumanData>> SaveInfo::ListVoskMembersFemale() const
{
    return voskconDat ? voskconDat->ListFemale() : std::vector<std::shared_ptr<HumanData>>{};
}

std::shared_ptr<HumanData> SaveInfo::GetVoskMemberMale(int32_t index) const
{
    return voskconDat ? voskconDat->GetMemberMale(index) : nullptr;
}

std::shared_ptr<HumanData> SaveInfo::GetVoskMemberFemale(int32_t index) const
{
    return voskconDat ? voskconDat->GetMemberFemale(index) : nullptr;
}

void SaveInfo::IncVoskMemberMale(int32_t index)
{
    if (voskconDat) {
        voskconDat->IncMemberMale(index);
    }
}

void SaveInfo::IncVoskMemberFemale(int32_t index)
{
    if (voskconDat) {
        voskconDat->IncMemberFemale(index);
    }
}

// Entrants are compared by citizen id, not by pointer, so another object carrying the same id
// still matches.
bool SaveInfo::IsVoskconMember(const HumanData* man) const
{
    if (!man || !voskconDat) {
        return false;
    }
    const auto sameId = [man](const std::shared_ptr<HumanData>& entrant) { return entrant && entrant->ManId() == man->ManId(); };
    if (man->IsMale()) {
        // The list is held in a local because begin and end must come from the same vector.
        const auto males = voskconDat->ListMale();
        return std::any_of(males.begin(), males.end(), sameId);
    }
    if (man->IsFemale()) {
        const auto females = voskconDat->ListFemale();
        return std::any_of(females.begin(), females.end(), sameId);
    }
    return false;
}

int32_t SaveInfo::countryNextExp() const
{
    const MasterExp* row = Master::GetExpRecord(MasterExp::CountoryLevelId, countryLevelNow);
    return row ? row->NextExp() : 0;
}

void SaveInfo::AddCountryExp(int32_t add)
{
    if (add < 1 || countryLevelNow > countryLimitLevel - 1) {
        return;
    }
    // Summed in 64 bits and capped, so a large gain cannot overflow. Only the upper bound matters,
    // as add is at least 1 here.
    countryExp = static_cast<int32_t>(std::min<int64_t>(int64_t{countryExp} + add, std::numeric_limits<int32_t>::max()));
    const int32_t need = countryNextExp();
    // A need of 0 means the level has no usable row: experience then piles up without a rise. With
    // a need of 100, holding 90 and adding 250 gives one level and experience 0; the surplus 240
    // is dropped.
    if (need >= 1 && countryExp >= need) {
        countryLevelNow += 1;
        countryExp = 0;
    }
}

namespace {

// Truncation toward zero that saturates at the int range (NaN gives 0).
int32_t truncateToInt(float value)
{
    // NaN has to be caught first: it fails both range comparisons below, and casting it to an
    // integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // Double represents both int limits exactly, whereas float would round the upper one.
    const double t = std::trunc(static_cast<double>(value));
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(t);
}

bool countsForCountry(const HumanData& man)
{
    // A citizen without a profile cannot be shown to be adult and so does not count.
    return man.Profile() && man.Profile()->IsAdult() && !man.IsTraveler();
}

} // namespace

void SaveInfo::AddExpOnNewYear()
{
    // Taken before any experience is added, so the old level can be compared with the one the new
    // year brings.
    countryLevelOld = countryLevelNow;
    float sum = 0.0f;
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        for (const auto& [id, man] : companys->dictHumansData) {
            if (!man || !man->IsLiving() || man->IsEnemyPvP() || !countsForCountry(*man) ||
                man->Company() == HumanData::Group::School || !man->JobPoint()) {
                continue;
            }
            // Fractions are kept until the final truncation. A citizen with 250 points adds 2.5
            // and a player with 250 adds 25, so together they give 27.
            sum += 0.01f * static_cast<float>(man->JobPoint()->Local());
        }
    }
    const HumanData* player = WorldData::PlayerData();
    if (player && countsForCountry(*player) && player->JobPoint()) {
        sum += 0.1f * static_cast<float>(player->JobPoint()->Local());
    }
    AddCountryExp(truncateToInt(sum));
}

bool SaveInfo::AddCountryLevel(int32_t add)
{
    if (add < 1 || countryLevelNow >= countryLimitLevel) {
        return false;
    }
    countryExp = 0;
    // The 64-bit sum keeps a huge add from overflowing before the clamp; level 250 plus 10 ends at
    // 255.
    countryLevelNow = static_cast<int32_t>(std::clamp<int64_t>(int64_t{countryLevelNow} + add, 0, countryLimitLevel));
    return true;
}

void SaveInfo::ResetCountryLevel()
{
    countryLevelOld = 0;
    countryLevelNow = 0;
    countryExp = 0;
}

// The cache is weak, so it does not keep a dragon alive. Once it expires, the id is looked up
// again; a creature of another kind fails the cast, gives null and leaves the cache empty for the
// next attempt.
std::shared_ptr<kingdom::DragonData> SaveInfo::DragonData()
{
    if (std::shared_ptr<kingdom::DragonData> cached = dragonData.lock()) {
        return cached;
    }
    if (dragonId == 0) {
        return nullptr;
    }
    auto dragon = std::dynamic_pointer_cast<kingdom::DragonData>(WorldData::FindAnimal(dragonId));
    dragonData = dragon;
    return dragon;
}

bool SaveInfo::CreateDragon()
{
    if (DragonData()) {
        return false;
    }
    std::shared_ptr<kingdom::DragonData> dragon = AnimalData::Create<kingdom::DragonData>(today.get());
    if (!dragon) {
        return false;
    }
    // Id and cache are set before the dragon joins the registry, so DragonData already answers
    // with it while AddAnimal runs.
    dragonId = dragon->AnimalId();
    dragonData = dragon;
    WorldData::AddAnimal(dragon);
    return true;
}

const std::shared_ptr<CoordinateNoteData>& SaveInfo::Coordinate()
{
    // Tested on every call because SetCoordinate can store null or notes that are not valid.
    // Replacing them changes the member that earlier returned references point to.
    if (!coordinate || !coordinate->IsValid()) {
        coordinate = std::make_shared<CoordinateNoteData>();
    }
    return coordinate;
}

const std::shared_ptr<ObtainedList>& SaveInfo::ObtainedList()
{
    if (!obtainedList) {
        // The type needs its namespace because inside the class the bare name means this method.
        // The member is assigned before Load, so a request made during loading gets this same list
        // instead of starting a second load.
        obtainedList = std::make_shared<kingdom::ObtainedList>();
        obtainedList->Load();
    }
    return obtainedList;
}

} // namespace kingdom
