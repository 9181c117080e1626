// CompanyTemple: who may hold a temple post, the daily supplement, the hand-over, the salary and the temple's saved record.
#include "society/CompanyTemple.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/being/NameData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanySchool.h"
#include "society/KingData.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// The temple keeps one id slot per post. They are written in rank order, vacant ones included, so
// that an entry's position tells its post; Load5792 depends on that.
void CompanyTemple::Save5792() const
{
    SaveManager::Write(std::optional<std::vector<std::optional<ManID>>>(std::in_place, dicMembers.begin(), dicMembers.end()));
}

// A list that is absent, empty or longer than the posts leaves the temple vacant. A shorter one
// fills the first posts and leaves the rest vacant.
std::shared_ptr<CompanyTemple> CompanyTemple::Load5792()
{
    auto temple = std::make_shared<CompanyTemple>();
    const std::optional<std::vector<std::optional<ManID>>> list = SaveManager::ReadListManID();
    if (list && !list->empty() && list->size() <= temple->dicMembers.size()) {
        for (size_t i = 0; i < list->size(); ++i) {
            temple->dicMembers[i] = (*list)[i];
        }
    }
    temple->changed = false;
    return temple;
}

// Clears the post only; group, job and home of the person stay as they are, which lets
// ChangeNextGeneration use it on the living. The result is true for the two slave posts and false
// for a master, a null or somebody without a post. The temple is marked changed in all these
// cases.
bool CompanyTemple::Kill(const HumanData* kill)
{
    changed = true;
    const TempleRank rank = findRank(kill ? kill->ManId() : 0);
    if (rank == TempleRank::Limit) {
        return false;
    }
    dicMembers[static_cast<size_t>(rank)].reset();
    return rank == TempleRank::MikoSlave || rank == TempleRank::PriestSlave;
}

// The rank serves as an index without a range check, so callers must pass a real post and not
// Limit.
std::shared_ptr<HumanData> CompanyTemple::getValue(TempleRank rank) const
{
    const std::optional<ManID>& post = dicMembers[static_cast<size_t>(rank)];
    return post ? post->Data() : nullptr;
}

uint32_t CompanyTemple::whoValue(TempleRank rank) const
{
    const std::optional<ManID>& post = dicMembers[static_cast<size_t>(rank)];
    return post ? post->Who() : 0;
}

// Limit is the answer for no post. Id 0 is ruled out first, so that a missing person cannot match
// a slot whose id is 0.
CompanyTemple::TempleRank CompanyTemple::findRank(uint32_t who) const
{
    if (who == 0) {
        return TempleRank::Limit;
    }
    for (size_t i = 0; i < dicMembers.size(); ++i) {
        if (dicMembers[i] && dicMembers[i]->Who() == who) {
            return static_cast<TempleRank>(i);
        }
    }
    return TempleRank::Limit;
}

namespace {

using Rank = CompanyTemple::TempleRank;
using Index = JobTitle::Index;

// Indexed by the numeric rank in changeHome, so the entries must keep the order of TempleRank.
constexpr std::array<Index, 4> cvtJobs = {Index::MikoMaster, Index::PriestMaster, Index::Miko, Index::Priest};
// The order in which IsJoin tries the posts: a titled person is considered for a vacant master
// post before a slave post.
constexpr std::array<Rank, 4> checkList = {Rank::MikoMaster, Rank::PriestMaster, Rank::MikoSlave, Rank::PriestSlave};
// Used in two ways: the master posts require it, while choiceSlaveCandidate prefers people without
// it.
constexpr uint32_t templeTitles =
    static_cast<uint32_t>(HumanData::Titles::MasterBishop) | static_cast<uint32_t>(HumanData::Titles::Bishop);

bool isMaleRank(Rank rank) { return rank == Rank::PriestMaster || rank == Rank::PriestSlave; }
bool isSlaveRank(Rank rank) { return rank == Rank::MikoSlave || rank == Rank::PriestSlave; }

std::shared_ptr<CompanyTemple> theTemple()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys ? companys->Temples : nullptr;
}

// A living adult of the sex who holds no post of that sex and has no fiance.
bool joinBase(const HumanData* man, bool male)
{
    if (!man || !man->IsLiving() || !man->IsAdult() || (male ? !man->IsMale() : !man->IsFemale()) || man->GetFiance()) {
        return false;
    }
    // Without a temple registry the test for a post already held is left out, and templeJobChecker
    // still decides.
    const std::shared_ptr<CompanyTemple> temple = theTemple();
    if (temple && (male ? temple->IsPriest(man->ManId()) : temple->IsMiko(man->ManId()))) {
        return false;
    }
    return CompanyTemple::templeJobChecker(man);
}

// Reads through man, so callers test for null first.
bool firstGenerationPlayer(const HumanData* man) { return man->IsPlayer() && man->IsFirstGeneration(); }

} // namespace

CompanyTemple::funcDelegate CompanyTemple::function(TempleRank rank)
{
    switch (rank) {
    case TempleRank::MikoMaster: return &joinOldFemale;
    case TempleRank::PriestMaster: return &joinOldMale;
    case TempleRank::MikoSlave: return &joinYoungFemale;
    case TempleRank::PriestSlave: return &joinYoungMale;
    default: return nullptr;
    }
}

// Admits ordinary people and farmers outside rank group A, unless they live in the king's homes.
// While the prince lives, it also refuses the prince, a person whose IsParentID accepts the
// prince's id, and the spouse of either.
bool CompanyTemple::templeJobChecker(const HumanData* man)
{
    if (!man) {
        return false;
    }
    const HumanData::Group group = man->Company();
    const bool farmer = group == HumanData::Group::Farmer && man->RankGroup() != FusionRank::A;
    if ((group != HumanData::Group::People && !farmer) || man->HomeArea() == AreaData::KingHomes()) {
        return false;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<HumanData> prince = info && info->KingData() ? info->KingData()->PrinceData() : nullptr;
    if (!prince || !prince->IsLiving()) {
        return true;
    }
    const uint32_t heir = prince->ManId();
    if (man->ManId() == heir || man->IsParentID(heir)) {
        return false;
    }
    const std::shared_ptr<HumanData> spouse = man->GetHusband();
    return !spouse || (spouse->ManId() != heir && !spouse->IsParentID(heir));
}

// The master posts ask for a title but not for an unmarried person; the slave posts below ask the
// reverse.
bool CompanyTemple::joinOldFemale(const HumanData* man) { return joinBase(man, false) && man->TestTitles(templeTitles); }
bool CompanyTemple::joinOldMale(const HumanData* man) { return joinBase(man, true) && man->TestTitles(templeTitles); }
bool CompanyTemple::joinYoungFemale(const HumanData* man) { return joinBase(man, false) && !man->IsMarriaged(); }
bool CompanyTemple::joinYoungMale(const HumanData* man) { return joinBase(man, true) && !man->IsMarriaged(); }

// A rank without a test function, such as Limit, admits nobody.
bool CompanyTemple::testJoin(TempleRank rank, const HumanData* man)
{
    const funcDelegate test = function(rank);
    if (!man || !test || man->IsEnemyPvP() || firstGenerationPlayer(man)) {
        return false;
    }
    return test(man);
}

bool CompanyTemple::testCandidate(TempleRank rank, const AnimalData* mob)
{
    if (!mob || !mob->IsHuman()) {
        return false;
    }
    // The static cast has no check of its own and relies on the IsHuman test above.
    const auto* man = static_cast<const HumanData*>(mob);
    // Those retired from the temple are refused for each rank here, whereas scanCandidates refuses
    // them only when its slave flag is set.
    return man->IsAdult() && !man->IsTempleRetire() && testJoin(rank, man);
}

// With exeJoin false this only answers whether some vacant post would take the person; with true
// it also appoints to the first such post. An unmarried woman without a title fails both master
// posts and gets MikoSlave if that is vacant, otherwise the answer is false.
bool CompanyTemple::IsJoin(const std::shared_ptr<HumanData>& man, bool exeJoin)
{
    if (!man || !man->IsLiving() || !man->IsAdult() || !templeJobChecker(man.get()) || firstGenerationPlayer(man.get())) {
        return false;
    }
    for (TempleRank rank : checkList) {
        if (dicMembers[static_cast<size_t>(rank)] || !testJoin(rank, man.get())) {
            continue;
        }
        if (exeJoin) {
            changeHome(man, rank);
            man->CompleteAchievement(AchievementData::Kind::Priesthood);
        }
        return true;
    }
    return false;
}

void CompanyTemple::changeHome(const std::shared_ptr<HumanData>& man, TempleRank rank)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (companys) {
        // The resignation comes first, while Company() still names the group being left;
        // SetCompany below overwrites it.
        companys->AdultNormalResignation(man.get());
    }
    const size_t post = static_cast<size_t>(rank);
    // Overwrites whatever the slot holds, so the caller must have found it vacant.
    dicMembers[post] = ManID(man);
    changed = true;
    man->SetCompany(HumanData::Group::Temple);
    man->SetRank(static_cast<int8_t>(rank));
    man->SetCurrentJob(static_cast<uint8_t>(cvtJobs[post]));
    using Kind = AchievementData::Kind;
    switch (rank) {
    case TempleRank::MikoMaster:
    case TempleRank::PriestMaster:
        man->SetTitles(static_cast<uint32_t>(HumanData::Titles::MasterBishop));
        man->CompleteAchievement(rank == TempleRank::MikoMaster ? Kind::PriestessSenior : Kind::PriestSenior);
        break;
    default:
        man->SetTitles(static_cast<uint32_t>(HumanData::Titles::Bishop));
        // Slave posts bring a move into the temple's homes; a new master keeps the present home.
        man->ChangeNewHouse(rank == TempleRank::MikoSlave ? AreaData::MikoHomes() : AreaData::PriestHomes(), true, false);
        man->CompleteAchievement(rank == TempleRank::MikoSlave ? Kind::Priestess : Kind::Priest);
        break;
    }
    if (companys) {
        if (companys->School) {
            companys->School->InitSchoolEnv();
        }
        if (companys->Gunners) {
            companys->Gunners->DelCandidate(man.get());
        }
    }
}

CompanyTemple::Candidates CompanyTemple::scanCandidates(TempleRank rank, bool slave)
{
    Candidates list;
    const bool male = isMaleRank(rank);
    for (const std::shared_ptr<HumanData>& man : WorldData::GetHumans()) {
        if (!man || (male ? !man->IsMale() : !man->IsFemale()) || !man->IsAdult() || man->IsEnemyPvP() ||
            !man->IsLiving() || man->IsCriticalCondition() || man->IsHaveBaby() || !testJoin(rank, man.get()) ||
            (slave && man->IsTempleRetire())) {
            continue;
        }
        list.push_back(man);
    }
    return list;
}

std::shared_ptr<HumanData> CompanyTemple::choiceSlaveCandidate(Candidates list)
{
    if (list.empty()) {
        return nullptr;
    }
    if (list.size() > 1) {
        Candidates untitled;
        std::copy_if(list.begin(), list.end(), std::back_inserter(untitled),
                     [](const std::shared_ptr<HumanData>& man) { return !man->TestTitles(templeTitles); });
        // Titled people are dropped only if somebody untitled remains; if all have a title, the
        // whole list stays in play.
        if (!untitled.empty()) {
            list = std::move(untitled);
        }
        WorldData::SortHuman(WorldData::SortType::AgeAscendingOrder, list);
    }
    // Six times in ten the first by ascending age is taken, otherwise one by lot, the first
    // included. With 4 candidates the first has 0.6 + 0.4 / 4 = 70 percent and the others 10 each.
    if (EngineUtility::RangeRandom(0, 1000) < 600) {
        return list.front();
    }
    return list[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(list.size())))];
}

// Goes from the oldest down. A single person past prime wins at once. Somebody past prime who is
// not single is held in previous and wins if the next one is young; otherwise the next single
// person does. An elder with a spouse thus beats a young single who follows, but not a single who
// is neither young nor past prime. If nobody is settled on, the last and youngest is taken.
std::shared_ptr<HumanData> CompanyTemple::pickupNewMaster(Candidates list)
{
    WorldData::SortHuman(WorldData::SortType::AgeDescendingOrder, list);
    std::shared_ptr<HumanData> previous;
    for (const std::shared_ptr<HumanData>& man : list) {
        const std::shared_ptr<ProfileData>& prof = man->Profile();
        const bool overPrime = prof && prof->IsOverPrime();
        if (overPrime && man->IsSingle()) {
            return man;
        }
        if (previous && previous->Profile() && previous->Profile()->IsOverPrime() && man->IsYoung()) {
            return previous;
        }
        if (man->IsSingle()) {
            return man;
        }
        previous = man;
    }
    return list.empty() ? nullptr : list.back();
}

std::shared_ptr<HumanData> CompanyTemple::scanNewPost(TempleRank rank) const
{
    std::shared_ptr<HumanData> man;
    switch (rank) {
    case TempleRank::MikoSlave: man = ScanNewMikoSlaveCandidate(); break;
    case TempleRank::PriestSlave: man = ScanNewPriestSlaveCandidate(); break;
    case TempleRank::MikoMaster: man = ScanNewMikoMasterCandidate(); break;
    default: man = ScanNewPriestMasterCandidate(); break;
    }
    if (man) {
        return man;
    }
    // Nobody suitable was found, so a new adult of the post's sex is created. The person is only
    // returned; the slot stays vacant until changeHome fills it.
    const ProfileData::SexCode sex = isMaleRank(rank) ? ProfileData::SexCode::Male : ProfileData::SexCode::Female;
    const std::optional<std::string> name = NameData::Name(sex);
    const std::optional<std::string> family = NameData::Family();
    man = WorldData::CreateAdult(name.value_or(""), family.value_or(""), sex);
    if (man) {
        man->SetupDummyPriest();
        man->StopWalk();
    }
    return man;
}

std::shared_ptr<HumanData> CompanyTemple::scanNewPosts(TempleRank female, TempleRank male) const
{
    for (TempleRank rank : {female, male}) {
        if (!dicMembers[static_cast<size_t>(rank)]) {
            if (std::shared_ptr<HumanData> man = scanNewPost(rank)) {
                return man;
            }
        }
    }
    return nullptr;
}

// Gives one person per call, for the slave posts before the masters and the female post before the
// male, and null when no post is vacant.
std::shared_ptr<HumanData> CompanyTemple::ScanNewStaff()
{
    std::shared_ptr<HumanData> man = scanNewPosts(TempleRank::MikoSlave, TempleRank::PriestSlave);
    return man ? man : scanNewPosts(TempleRank::MikoMaster, TempleRank::PriestMaster);
}

int32_t CompanyTemple::CalcPayroll(HumanData* man) const
{
    if (!man) {
        return 0;
    }
    const TempleRank rank = findRank(man->ManId());
    if (rank == TempleRank::Limit) {
        return 0;
    }
    const float points = static_cast<float>(man->JobPointLocal());
    // Slaves have the lower base but the better rate: 1000 points bring a slave 20000 + 1200 =
    // 21200 and a master 40000 + 1000 = 41000.
    const float sum = isSlaveRank(rank) ? 20000.0f + 1.2f * points : 40000.0f + 1.0f * points;
    const int32_t pay = EngineUtility::FloatToInt(sum);
    if (pay >= 1) {
        // The salary is paid here as well as returned, so a second call pays again.
        man->AddMoney(pay);
    }
    return pay;
}

bool CompanyTemple::ChangeNextGeneration(const std::shared_ptr<HumanData>& from, const std::shared_ptr<HumanData>& to)
{
    if (!from || !to || !from->IsLiving() || !to->IsLiving() || !from->IsAdult() || !to->IsAdult() ||
        from->Sex() != to->Sex() || from->Company() != HumanData::Group::Temple ||
        (to->Company() != HumanData::Group::People && to->Company() != HumanData::Group::Farmer)) {
        return false;
    }
    AreaName house = AreaName::unknown;
    const AreaName home = from->HomeArea();
    if (home == AreaData::MikoHomes() || home == AreaData::PriestHomes()) {
        // The house is sought before anything changes, so that without a free one the hand-over
        // ends with both people as they were.
        house = WorldData::FreeHouse();
        if (house == AreaName::unknown) {
            return false;
        }
    }
    // The salary depends on the post and must be paid before Kill clears it, and the post must be
    // clear before IsJoin can give it to the successor.
    CalcPayroll(from.get());
    Kill(from.get());
    from->ChangeToPeople(false);
    if (house != AreaName::unknown) {
        from->ChangeNewHouse(house, true, false);
    }
    IsJoin(to, true);
    return true;
}

} // namespace kingdom
