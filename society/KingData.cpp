// KingData: the heir search and cache, the monarch's death and installation, the coronation, the royal family's order, the load repairs and the saved form of the monarch's record.
#include "society/KingData.h"

#include <optional>
#include <vector>

#include "core/resources/LanguageSettings.h"
#include "core/storage/SaveManager.h"
#include "people/being/NameData.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanySchool.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/HistoryData.h"
#include "world/save/SaveInfo.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Family trees are a few generations deep; the bound only stops a damaged tree that loops.
constexpr int32_t MaxHeirDepth = 32;

// The first living descendant of the person: each child in order, a dead one's own line searched
// before the next child.
uint32_t findNext(const ProfileData& person, uint32_t skip, int32_t depth)
{
    const std::optional<std::vector<uint32_t>> children = person.Children();
    // The starting person is depth 0, and each dead child's line adds one. A tree that loops
    // therefore ends here with no heir on that branch, and the search goes on with the next child.
    if (!children || depth > MaxHeirDepth) {
        return 0;
    }
    for (uint32_t child : *children) {
        // The skipped person's own line is not entered either, so neither that person nor their
        // descendants are found on this path.
        if (child == 0 || child == skip) {
            continue;
        }
        if (WorldData::FindLifeHuman(child)) {
            return child;
        }
        if (const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(child)) {
            // If the first child is dead but has a living child, that grandchild is returned
            // before a living second child. A dead child without living descendants gives 0, and
            // the loop moves on.
            if (const uint32_t found = findNext(*prof, skip, depth + 1)) {
                return found;
            }
        }
    }
    return 0;
}

// The heir through one person: descendants first, then each sibling or that sibling's line.
uint32_t scanHeir(uint32_t person, uint32_t skip)
{
    const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(person);
    if (!prof) {
        return 0;
    }
    // The whole descending line is exhausted before any sibling is considered, so a living
    // grandchild comes ahead of a living brother or sister.
    if (const uint32_t found = findNext(*prof, skip, 0)) {
        return found;
    }
    const std::optional<std::vector<uint32_t>> brothers = prof->Brothers();
    if (!brothers) {
        return 0;
    }
    for (uint32_t brother : *brothers) {
        if (brother == 0 || brother == skip) {
            continue;
        }
        if (WorldData::FindLifeHuman(brother)) {
            return brother;
        }
        if (const std::shared_ptr<ProfileData> sibling = WorldData::FindProfile(brother)) {
            if (const uint32_t found = findNext(*sibling, skip, 0)) {
                return found;
            }
        }
    }
    return 0;
}

} // namespace

KingData::KingData() : kingData(std::make_shared<GenerationData>(-1, 0)) {}

bool KingData::IsKingPC() const
{
    const uint32_t id = KingId();
    // Without the test for 0, a vacant throne would match a player id of 0.
    return id != 0 && id == HumanData::PlayerId();
}

uint32_t KingData::NextGeneration(GenerationData& chain, bool onlyScan)
{
    const uint32_t current = chain.backGeneration(0);
    // Starts at the latest holder and goes back two more. With the history 5, 8, 12 it searches
    // the families of 12, then 8, then 5, leaving out 12 each time, so an older branch is used
    // only when the nearer ones have died out.
    for (int32_t step = 0; step <= 2; ++step) {
        const uint32_t person = chain.backGeneration(step);
        if (person == 0) {
            continue;
        }
        const uint32_t heir = scanHeir(person, current);
        if (heir == 0) {
            continue;
        }
        // With onlyScan the chain is left as it was, so the heir can be asked for without putting
        // anyone on the throne. Otherwise the heir is recorded as the next generation, and the
        // caller still has to run the installation.
        if (!onlyScan) {
            chain.NewGeneration(heir);
        }
        return heir;
    }
    return 0;
}

bool KingData::KillKing(const HumanData* dead)
{
    // The job decides whether the dead was the monarch, so this must run while the dead person
    // still holds the King job.
    if (!dead || dead->CurrentJob() != static_cast<uint8_t>(JobTitle::Index::King)) {
        return false;
    }
    if (const std::shared_ptr<HumanData> spouse = dead->GetHusband()) {
        // The widowed spouse gives up the consort's title before a new monarch is installed, whose
        // own spouse may then receive it.
        spouse->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::KingHusbandOld));
    }
    cachePrince.reset();
    const uint32_t heir = NextGeneration(*kingData, false);
    HistoryData::KingDead(dead);
    // The death has entered the history even when no heir is left. False therefore means either
    // that the dead was not the monarch or that the throne is now vacant, and CreateNewKing can
    // fill it later.
    if (heir == 0) {
        return false;
    }
    setupNewKing();
    return true;
}

void KingData::newRoyal(const std::shared_ptr<HumanData>& man)
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        man->SetCompany(HumanData::Group::Royal);
        return;
    }
    // Candidacy is separate from membership, so it is withdrawn even from someone who is already
    // royal.
    if (companys->Gunners) {
        companys->Gunners->DelCandidate(man.get());
    }
    // Someone already royal has no other group to leave. For anyone else the old group must remove
    // them from its own records, or they would stay listed there after becoming royal.
    if (man->Company() != HumanData::Group::Royal) {
        switch (man->Company()) {
        case HumanData::Group::Temple:
            if (companys->Temples) {
                companys->Temples->Kill(man.get());
            }
            break;
        case HumanData::Group::Knight:
            if (companys->Knights) {
                companys->Knights->Kill(man.get());
            }
            break;
        case HumanData::Group::Striker:
            if (companys->Strikers) {
                companys->Strikers->Kill(man.get());
            }
            break;
        case HumanData::Group::Gunner:
            if (companys->Gunners) {
                companys->Gunners->Kill(man.get());
            }
            break;
        case HumanData::Group::Farmer:
            if (companys->Farmers) {
                companys->Farmers->Kill(man.get());
            }
            break;
        default: break;
        }
        // School and Leaders are cleared whatever the group was, since the switch covers only the
        // five groups with a company of their own.
        if (companys->School) {
            companys->School->Kill(man.get());
        }
        if (companys->Leaders) {
            companys->Leaders->Kill(man.get());
        }
        // Set last because the switch above chooses the company to leave by the old group.
        man->SetCompany(HumanData::Group::Royal);
    }
}

void KingData::setupNewKing()
{
    // The cached heir belonged to the previous reign, and the new one counts as uncrowned until
    // CompleteCoronation runs.
    cachePrince.reset();
    coronation = false;
    const std::shared_ptr<HumanData> king = Data();
    if (!king) {
        return;
    }
    newRoyal(king);
    king->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::King));
    const AreaName kingHome = AreaData::KingHomes();
    // Relatives are retitled and moved out only when the new monarch comes from another house. An
    // heir who already lived in the royal home leaves the rest of the family as it is.
    if (king->HomeArea() != kingHome) {
        king->ChangeNewHouse(kingHome, false, false);
        const std::shared_ptr<ProfileData>& prof = king->Profile();
        std::optional<std::vector<uint32_t>> kin = prof ? prof->Brothers() : std::nullopt;
        // A monarch without recorded siblings falls back to the children of the previous holder,
        // so that the former royal children still give up their titles.
        if (!kin || kin->empty()) {
            const std::shared_ptr<ProfileData> before = WorldData::FindProfile(BeforeId());
            kin = before ? before->Children() : std::nullopt;
        }
        if (kin) {
            for (uint32_t id : *kin) {
                // The monarch is passed over because the previous holder's children may include
                // them. The dead are looked up too, so their title also becomes that of a former
                // royal child.
                const std::shared_ptr<HumanData> man = id == king->ManId() ? nullptr : WorldData::FindHuman(id);
                if (!man) {
                    continue;
                }
                man->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::KingChildOld));
                // Only living adults still in the royal home have to leave. Children stay, and so
                // does an adult when no free house is left.
                if (man->IsLiving() && man->IsAdult() && man->HomeArea() == kingHome) {
                    const AreaName house = WorldData::FreeHouse();
                    if (house != AreaName::unknown) {
                        man->ChangeNewHouse(house, true, false);
                    }
                }
            }
        }
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (companys && companys->Gunners) {
        companys->Gunners->DelCandidate(king.get());
    }
    UpdateKingsHusbandJob();
    if (companys) {
        // Runs after the King job and the royal group are set, because the distribution works from
        // the monarch's new job.
        companys->DistributionByNewJob(king, false, false, false);
        if (companys->School) {
            companys->School->InitSchoolEnv();
        }
    }
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    if (LanguageSettings::IsJapanese() && achievement) {
        achievement->UpdateKing8605();
    }
}

std::shared_ptr<HumanData> KingData::CreateNewKing()
{
    // A null result does not have to mean failure: it is also the answer when a living monarch
    // already reigns.
    if (Data()) {
        return nullptr;
    }
    // The previous holder's family comes before a stranger. A monarch found this way is already
    // crowned on return, while the adult created below is installed with the coronation still to
    // come.
    if (recoverBeforeKing(nullptr)) {
        return Data();
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const ProfileData::SexCode sex = info ? info->NextSex() : ProfileData::SexCode::Male;
    const std::shared_ptr<HumanData> adult =
        WorldData::CreateAdult(NameData::Name(sex).value_or(""), NameData::Family().value_or(""), sex);
    if (!adult) {
        return nullptr;
    }
    // An index below 0 means that no reign has begun, so the chain is rebuilt at the starting
    // generation with this adult as its first entry. Otherwise the adult is appended and the
    // number goes up by one, keeping the earlier holders.
    if (kingData->CurrentIndex() < 0) {
        kingData = std::make_shared<GenerationData>(initGeneration, adult->ManId());
    } else {
        kingData->NewGeneration(adult->ManId());
    }
    setupNewKing();
    return adult;
}

bool KingData::recoverBeforeKing(const std::shared_ptr<HumanData>& now)
{
    const std::shared_ptr<ProfileData> before = WorldData::FindProfile(BeforeId());
    const std::optional<std::vector<uint32_t>> children = before ? before->Children() : std::nullopt;
    if (!children) {
        return false;
    }
    for (uint32_t id : *children) {
        std::shared_ptr<HumanData> heir = WorldData::FindLifeHuman(id);
        if (!heir) {
            const std::shared_ptr<ProfileData> child = WorldData::FindProfile(id);
            const std::optional<std::vector<uint32_t>> grand = child ? child->Children() : std::nullopt;
            // Looks one level below a dead child and no further, unlike findNext. If no grandchild
            // lives, heir stays null and the next child is tried.
            for (uint32_t g : grand.value_or(std::vector<uint32_t>{})) {
                if ((heir = WorldData::FindLifeHuman(g))) {
                    break;
                }
            }
        }
        // The sitting monarch may be one of these children and must not replace themselves, so the
        // search goes on to the next child. With now null any living heir will do.
        if (heir && (!now || heir->ManId() != now->ManId())) {
            recoverKing3644(now, heir);
            return true;
        }
    }
    return false;
}

void KingData::recoverKing3644(const std::shared_ptr<HumanData>& now, const std::shared_ptr<HumanData>& next)
{
    if (now) {
        now->RecoverKing3644();
    }
    // The order matters: setupNewKing installs whoever the chain names and clears the coronation
    // flag, and CompleteCoronation then sets it. Crowning first would leave the new monarch
    // uncrowned.
    kingData->NewGeneration(next->ManId());
    setupNewKing();
    CompleteCoronation();
}

void KingData::CompleteCoronation()
{
    coronation = true;
    const std::shared_ptr<HumanData> king = Data();
    if (!king) {
        return;
    }
    const std::shared_ptr<HistoryData>& history = WorldData::History();
    // The first monarch of a chain has no predecessor, so that coronation adds no entry to the
    // history.
    if (BeforeId() != 0 && WorldData::FindProfile(BeforeId()) && history) {
        history->AddHistoryString(HistoryData::Kind::NewKing, king->FullName(), std::nullopt);
    }
    RecoverPrince();
    king->CompleteAchievement(AchievementData::Kind::Monarch);
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    if (LanguageSettings::IsJapanese() && achievement) {
        achievement->UpdateKing8605();
    }
}

void KingData::RecoverPrince()
{
    const std::shared_ptr<HumanData> king = Data();
    if (!king) {
        return;
    }
    using Index = JobTitle::Index;
    using Group = HumanData::Group;
    const auto job = [](const HumanData& man) { return static_cast<Index>(man.CurrentJob()); };
    // The consort is raised if either the group or the job is still that of the common people. One
    // who has both another group and another job keeps them.
    if (const std::shared_ptr<HumanData> spouse = king->GetHusband();
        spouse && (spouse->Company() == Group::People || job(*spouse) == Index::People)) {
        spouse->SetCurrentJob(static_cast<uint8_t>(Index::KingHusband));
        spouse->SetCompany(Group::Royal);
    }
    const std::shared_ptr<ProfileData>& prof = king->Profile();
    const std::optional<std::vector<uint32_t>> children = prof ? prof->Children() : std::nullopt;
    if (!children) {
        return;
    }
    // These are the jobs that a royal title may replace. A child with any other job keeps it.
    const auto royalJob = [&job](const HumanData& man) {
        const Index j = job(man);
        return j == Index::KingSuccessor || j == Index::KingChild || j == Index::People || j == Index::Toddler ||
               j == Index::Baby;
    };
    std::shared_ptr<HumanData> successor;
    bool first = true;
    for (uint32_t id : *children) {
        const std::shared_ptr<HumanData> child = WorldData::FindLifeHuman(id);
        if (!child) {
            continue;
        }
        // Only the first living child can become successor. If that child's job is not
        // replaceable, nobody is named, and the later children still become KingChild rather than
        // moving up.
        if (first) {
            first = false;
            if (royalJob(*child)) {
                child->SetCurrentJob(static_cast<uint8_t>(Index::KingSuccessor));
                successor = child;
            }
        } else if (royalJob(*child)) {
            child->SetCurrentJob(static_cast<uint8_t>(Index::KingChild));
        }
        const std::shared_ptr<HumanData> spouse = child->GetHusband();
        // The successor counts as part of the household even when living elsewhere, and so does
        // the successor's spouse.
        const bool atHome = child->HomeArea() == king->HomeArea() || child == successor;
        if (!atHome) {
            // Changes go only between Royal and People, so members of other groups stay where they
            // are. A child under age who lives elsewhere is not taken out of the royal group.
            if (child->IsAdult() && child->Company() == Group::Royal) {
                child->SetCompany(Group::People);
            }
            if (spouse && spouse->IsLiving() && spouse->Company() == Group::Royal) {
                spouse->SetCompany(Group::People);
            }
        } else {
            if (child->Company() == Group::People) {
                child->SetCompany(Group::Royal);
            }
            if (spouse && spouse->IsLiving() && spouse->Company() == Group::People) {
                spouse->SetCompany(Group::Royal);
            }
        }
    }
    const std::shared_ptr<ProfileData>& sprof = successor ? successor->Profile() : nullptr;
    // Only the successor's children join the royal group here. Without a successor the list is
    // empty and the loop does nothing.
    const std::optional<std::vector<uint32_t>> grand = sprof ? sprof->Children() : std::nullopt;
    for (uint32_t id : grand.value_or(std::vector<uint32_t>{})) {
        const std::shared_ptr<HumanData> man = WorldData::FindLifeHuman(id);
        if (!man) {
            continue;
        }
        if (man->Company() == Group::People) {
            man->SetCompany(Group::Royal);
        }
        if (const std::shared_ptr<HumanData> spouse = man->GetHusband();
            spouse && spouse->IsLiving() && spouse->Company() == Group::People) {
            spouse->SetCompany(Group::Royal);
        }
    }
}

void KingData::RecoverKing3644()
{
    const std::shared_ptr<HumanData> king = Data();
    if (!king) {
        recoverBeforeKing(nullptr);
        return;
    }
    const std::shared_ptr<ProfileData>& prof = king->Profile();
    const std::optional<std::vector<uint32_t>> parents = prof ? prof->Parents() : std::nullopt;
    // A monarch with recorded parents or a spouse is taken as rightly placed, so the repair
    // touches only one who stands without either.
    if ((parents && !parents->empty()) || king->GetHusband()) {
        return;
    }
    // The monarch is passed along so that the search cannot pick them again. Only when the
    // previous holder's family offers nobody else does the title of successor decide.
    if (recoverBeforeKing(king)) {
        return;
    }
    for (const std::shared_ptr<HumanData>& man : WorldData::GetHumans()) {
        if (man && man->ManId() != king->ManId() && man->IsHandTitle(static_cast<uint8_t>(JobTitle::Index::KingSuccessor))) {
            recoverKing3644(king, man);
            // One replacement ends the repair; going on would install every further holder of the
            // title in turn.
            return;
        }
    }
}

std::shared_ptr<HumanData> KingData::PrinceData() const
{
    const uint32_t king = KingId();
    // The cached heir is valid for one monarch only, so a change of monarch id discards it even if
    // no other method cleared it.
    if (king != cachePrinceKing) {
        cachePrince.reset();
        cachePrinceKing = king;
    }
    // Finding no heir is not remembered, so each call repeats the search until there is one.
    if (!cachePrince) {
        const uint32_t heir = SuccessorId();
        cachePrince = heir == 0 ? nullptr : WorldData::FindLifeHuman(heir);
    }
    return cachePrince;
}

void KingData::Save5792() const
{
    SaveManager::Write(coronation);
    // The flag tells the reader whether a chain follows. The cached heir is not saved, since
    // PrinceData finds it again.
    SaveManager::Write(kingData != nullptr);
    if (kingData) {
        kingData->Save5792();
    }
}

std::shared_ptr<KingData> KingData::Load5792()
{
    auto king = std::make_shared<KingData>();
    king->coronation = SaveManager::ReadBool();
    // Without the flag the constructor's empty chain at generation -1 stays in place, so the
    // record still has a chain to work with.
    if (SaveManager::ReadBool()) {
        king->kingData = GenerationData::Load5792();
    }
    return king;
}

void KingData::UpdateKingsHusbandJob() const
{
    if (const std::shared_ptr<HumanData> king = Data()) {
        UpdateKingsHusbandJob(king->GetHusband().get());
    }
}

void KingData::UpdateKingsHusbandJob(HumanData* hus)
{
    if (!hus) {
        return;
    }
    // The old job is kept because the consort's title stands only together with a move from People
    // to Royal. A spouse in another group, or one already royal, gets the earlier job back.
    const uint8_t before = hus->CurrentJob();
    hus->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::KingHusband));
    if (hus->Company() == HumanData::Group::People) {
        hus->SetCompany(HumanData::Group::Royal);
    } else {
        hus->SetCurrentJob(before);
    }
}

} // namespace kingdom
