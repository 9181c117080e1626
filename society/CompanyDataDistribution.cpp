// CompanyData: the hand-out of starting kits and prizes from the master distribution table.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "master/ArticleType.h"
#include "master/Master.h"
#include "master/MasterDistribution.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "society/CompanyData.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Category = MasterDistribution::CategoryIDs;

// Turns rows of the master distribution table into items, weapons, skills and money for a citizen.
// The job, dragon slayer and cup methods each choose a category and leave the hand-out to
// Distribution, whose last argument decides between a full kit and a repair. The cup methods also
// pay prize money from the save data. Leaders are compared by id here, not by pointer, and a
// missing leader matches nobody.
bool isSame(const std::shared_ptr<HumanData>& a, const HumanData& b)
{
    return a && a->ManId() == b.ManId();
}

} // namespace

// Items and money are given row by row, while weapons and skills are collected and given after the
// loop. Rows of other article types are ignored, as are item, weapon and skill rows with article
// id 0.
bool CompanyData::Distribution(const std::shared_ptr<HumanData>& man, uint32_t cid, bool rescue7652)
{
    if (!man) {
        return false;
    }
    const Master::Rows<MasterDistribution> rows = Master::GetDistributionRecords(cid);
    std::vector<uint32_t> weapons;
    std::vector<uint32_t> skills;
    for (const std::shared_ptr<MasterDistribution>& row : rows) {
        if (!row) {
            continue;
        }
        switch (row->ArticleType()) {
        case ArticleType::Item:
            // Items and money add up with each call, so a repair must skip them or the citizen
            // would be paid twice.
            if (!rescue7652 && row->ArticleId() != 0 && row->Num() != 0) {
                man->AddItem(row->ArticleId(), row->Num());
            }
            break;
        case ArticleType::Weapon:
            if (row->ArticleId() != 0) {
                weapons.push_back(row->ArticleId());
            }
            break;
        case ArticleType::Skill:
            if (row->ArticleId() != 0) {
                skills.push_back(row->ArticleId());
            }
            break;
        case ArticleType::Money:
            if (!rescue7652 && row->Num() != 0) {
                man->AddMoney(row->Num());
            }
            break;
        }
    }
    // One call each, so a being chooses its weapon and fills its skill slots once over the kit.
    man->AddWeapons(weapons);
    man->AddSkills(skills);
    return false;
}

// Two kits can be given in one call, life stage first and then job. Adult is tested before
// student, so someone who is both gets the adult kit only.
bool CompanyData::DistributionByNewJob(const std::shared_ptr<HumanData>& man, bool rescue, bool isNewStudent,
                                       bool isNewAdult)
{
    if (!man) {
        return false;
    }
    using Job = JobTitle::Index;
    // A life-stage kit handed out at an earlier change is only repaired.
    if (man->IsAdult()) {
        // The full kit needs isNewAdult true and rescue false; the other three combinations pass
        // true and only repair.
        Distribution(man, static_cast<uint32_t>(Category::Adult), !(isNewAdult && !rescue));
    } else if (man->IsStudent()) {
        Distribution(man, static_cast<uint32_t>(Category::Student), !(isNewStudent && !rescue));
    }
    switch (man->Company()) {
    case HumanData::Group::Royal:
        if (man->IsKing()) {
            Distribution(man, static_cast<uint32_t>(Category::King), rescue);
        }
        break;
    case HumanData::Group::Knight:
        if (man->IsHandTitle(static_cast<uint8_t>(Job::KnightCaptain))) {
            // The title alone earns a repair. The full leader's kit also needs the knights to name
            // this citizen as their leader, so a title holder who is not the current leader gets
            // no second helping of items and money.
            Distribution(man, static_cast<uint32_t>(Category::KnightLeader), rescue || !(Knights && isSame(Knights->Leader(), *man)));
        } else {
            Distribution(man, static_cast<uint32_t>(Category::Knight), rescue);
        }
        break;
    case HumanData::Group::Striker: {
        // Either sign leads to the leader's kit: a captain without the title gets it in full
        // unless rescue is set, and a title holder who is not captain only has it repaired.
        const bool captain = Strikers && Strikers->IsCaptain(man.get());
        if (captain || man->IsHandTitle(static_cast<uint8_t>(Job::StrikerCaptain))) {
            Distribution(man, static_cast<uint32_t>(Category::StrikerLeader), rescue || !captain);
        } else {
            Distribution(man, static_cast<uint32_t>(Category::Striker), rescue);
        }
        break;
    }
    case HumanData::Group::Gunner:
        if (man->IsHandTitle(static_cast<uint8_t>(Job::GunnerMaster))) {
            Distribution(man, static_cast<uint32_t>(Category::GunnerLeader), rescue || !(Gunners && isSame(Gunners->Leader(), *man)));
        } else {
            Distribution(man, static_cast<uint32_t>(Category::Gunner), rescue);
        }
        break;
    case HumanData::Group::Traveler:
        Distribution(man, static_cast<uint32_t>(Category::Traveler), rescue);
        break;
    default:
        break;
    }
    return false;
}

void CompanyData::DistributionByDragonSlayer(const std::shared_ptr<HumanData>& man)
{
    if (!man) {
        return;
    }
    switch (man->Company()) {
    case HumanData::Group::Knight: Distribution(man, static_cast<uint32_t>(Category::HeroKnight), false); break;
    case HumanData::Group::Striker: Distribution(man, static_cast<uint32_t>(Category::HeroStriker), false); break;
    case HumanData::Group::Gunner: Distribution(man, static_cast<uint32_t>(Category::HeroGunner), false); break;
    default: break;
    }
}

// Without save data there is no dragon and no prize money, but the company kit is still given. A
// prize of 500,000 pays 400,000, and one below 1 pays nothing.
void CompanyData::DistributionByHero(const std::shared_ptr<HumanData>& man)
{
    if (!man) {
        return;
    }
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        if (const std::shared_ptr<DragonData> dragon = info->DragonData()) {
            dragon->InitialyzeDragon(man.get());
        }
        if (const int32_t prize = info->GetDragonPrize(); prize >= 1) {
            man->AddMoney(std::min(prize, 400000));
        }
    }
    switch (man->Company()) {
    case HumanData::Group::Knight: Distribution(man, static_cast<uint32_t>(Category::DDWinKnight), false); break;
    case HumanData::Group::Striker: Distribution(man, static_cast<uint32_t>(Category::DDWinStriker), false); break;
    case HumanData::Group::Gunner: Distribution(man, static_cast<uint32_t>(Category::DDWinGunner), false); break;
    default: break;
    }
}

void CompanyData::DistributionByDDCupSecond(const std::shared_ptr<HumanData>& man)
{
    if (!man) {
        return;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // The division drops the remainder: 4 pays 1 and 399,999 pays 99,999, while 3 would come to 0
    // and is left out. The cap is reached at 400,000.
    if (const int32_t prize = info ? info->GetDragonPrize() : 0; prize >= 4) {
        man->AddMoney(std::min(prize / 4, 100000));
    }
    // The same kit whatever the company, unlike the winner's.
    Distribution(man, static_cast<uint32_t>(Category::DDCupSecond), false);
}

// The reference points at the member itself, so it is valid only as long as this object.
const std::vector<uint32_t>& CompanyData::PickupAllInitSkillList()
{
    // An empty list stands for not built yet, so a table without skill rows is scanned again on
    // each call. Ids are taken as they come, repeats and 0 included.
    if (cacheInitSkills.empty()) {
        for (const std::shared_ptr<MasterDistribution>& row : Master::Distribution()) {
            if (row && row->ArticleType() == ArticleType::Skill) {
                cacheInitSkills.push_back(row->ArticleId());
            }
        }
    }
    return cacheInitSkills;
}

} // namespace kingdom
