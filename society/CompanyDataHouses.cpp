// CompanyData: who may be moved into the houses of the knights and of the gunners' leaders.
#include "society/CompanyData.h"

#include <algorithm>

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "world/areas/AreaNameExt.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The strikers' leader, a successor or the next successor: people the striker houses keep.
bool isStrikerLine(const CompanyStriker* strikers, const HumanData* man)
{
    // Without a striker institution nobody belongs to the line, so the callers need no null check
    // of their own.
    return strikers && (strikers->IsLeader(man) || strikers->IsSuccessor(man) || strikers->IsNextSuccessor(man));
}

} // namespace

// Each check rules a person out, and whoever passes them all may be moved: a living adult who is
// not the king, holds no temple post and is not in the strikers' line. A missing temple or striker
// institution skips its check and does not refuse.
bool CompanyData::TestDudaStriker(const HumanData* man, int32_t needF) const
{
    if (!man || !man->IsLiving() || !man->IsAdult()) {
        return false;
    }
    if (man->IsKing()) {
        return false;
    }
    if (Temples && (Temples->IsPriest(man->ManId()) || Temples->IsMiko(man->ManId()))) {
        return false;
    }
    if (isStrikerLine(Strikers.get(), man)) {
        return false;
    }
    if (man->IsStriker()) {
        // A striker's spouse leaves a striker household behind: only when that household can
        // spare the spouse and, when asked, enough ordinary houses are free for the move.
        const std::shared_ptr<HumanData> husband = man->GetHusband();
        if (husband) {
            if (isStrikerLine(Strikers.get(), husband.get())) {
                return false;
            }
            // A needF of 0 or less turns the house count off. With needF 2 and one free house the
            // answer is false, with two it is true.
            if (needF >= 1 && WorldData::CountFreeHouseNormal() < needF) {
                return false;
            }
        }
    }
    return true;
}

// True means the person has to leave lHouse when top becomes its head. Anyone not living there, an
// arena opponent, a child or a member of top's own family is left alone, and so is everybody when
// top is null.
bool CompanyData::TestLeaderHouseExitFamily(const HumanData* man, const HumanData* top, AreaName lHouse) const
{
    if (!man || !man->IsLiving() || man->IsEnemyPvP() || man->HomeArea() != lHouse) {
        return false;
    }
    // Family 0 is excluded from the comparison, so two people who both have family id 0 do not
    // count as relatives.
    if (!top || (man->FamilyId() != 0 && man->FamilyId() == top->FamilyId()) || !man->IsAdult()) {
        return false;
    }
    // The new head's children and grandchildren may stay.
    const std::shared_ptr<ProfileData>& prof = man->Profile();
    const std::optional<std::vector<uint32_t>> parents = prof ? prof->Parents() : std::nullopt;
    // With no known parents, descent from top cannot be shown, so the person leaves.
    if (!parents) {
        return true;
    }
    for (const uint32_t parent : *parents) {
        if (parent != 0 && parent == top->ManId()) {
            return false;
        }
        // A parent without a profile only ends the search along that line; the other parent is
        // still examined.
        const auto found = WorldData::DicProfiles().find(parent);
        const std::shared_ptr<ProfileData> parentProf = found == WorldData::DicProfiles().end() ? nullptr : found->second;
        const std::optional<std::vector<uint32_t>> grand = parentProf ? parentProf->Parents() : std::nullopt;
        if (grand && std::find(grand->begin(), grand->end(), top->ManId()) != grand->end()) {
            return false;
        }
    }
    return true;
}

// Takes the people chosen to leave, reduces them to their distinct families and looks for one free
// house per family. The list is emptied only when the walk reaches its end.
void CompanyData::ExpelLeaderHouse(std::vector<std::shared_ptr<HumanData>>& exit, AreaName from)
{
    if (exit.empty()) {
        return;
    }
    std::vector<uint32_t> families;
    for (const std::shared_ptr<HumanData>& man : exit) {
        const uint32_t family = man ? man->FamilyId() : 0;
        if (family != 0 && std::find(families.begin(), families.end(), family) == families.end()) {
            families.push_back(family);
        }
    }
    for (const uint32_t familyId : families) {
        const std::shared_ptr<FamilyData> family = WorldData::FindFamily(familyId);
        if (!family) {
            continue;
        }
        // The first living member still in the old house, whose own FamilyId is among those
        // leaving, is given the new house; the break then ends the search, so a family uses up one
        // house at most.
        for (const uint32_t who : family->ListFamilys()) {
            const std::shared_ptr<HumanData> member = WorldData::FindHuman(who);
            if (!member || !member->IsLiving() || member->HomeArea() != from ||
                std::find(families.begin(), families.end(), member->FamilyId()) == families.end()) {
                continue;
            }
            const AreaName house = WorldData::FreeHouse();
            // When free houses run out the function returns at once: families already handled keep
            // their new homes, and exit stays filled.
            if (AreaNameExt::IsUnknown(house)) {
                return;
            }
            member->ChangeNewHouse(house, false, false);
            break;
        }
    }
    exit.clear();
}

} // namespace kingdom
