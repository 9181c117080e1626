// HumanData: the belongings that pass from the previous player character to the new one, the spheres taken off, and the worn items marked as gifts.
#include "people/citizen/HumanData.h"

#include <utility>

#include "economy/EnchantData.h"
#include "master/MasterDistribution.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/RivalData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Category = MasterDistribution::CategoryIDs;

// The player id of the progress record alone: the belongings follow whoever is the player while
// they are taken off, without the other effects of a change of player.
void setPlayerIdOnly(uint32_t id)
{
    if (const std::shared_ptr<SaveInfo>& info = WorldData::SaveData()) {
        info->SetPlayerId(id);
    }
}

} // namespace

void HumanData::RemoveSphereAll()
{
    const std::shared_ptr<EnchantData>& enchant = Enchant();
    if (!enchant || !enchant->IsValid()) {
        return;
    }
    int32_t i = 0;
    while (i < enchant->CountEquip()) {
        const EnchantData::EquipData* entry = enchant->GetEquip(i);
        if (!entry || !entry->Item.IsSphere()) {
            ++i;
            continue;
        }
        // The later entries move up: the next one is looked at in this place.
        const ItemData item = entry->Item;
        enchant->RemoveEquip(i);
        MarkChanged();
        AddItem(item, false);
    }
}

void HumanData::takeOffForSwap()
{
    RemoveAccessoryAll();
    cancelCostume();
    RemoveSphereAll();
}

void HumanData::SwapBagPC(const std::shared_ptr<HumanData>& oldPC, bool maxParam, bool isCollectOld, bool isCollectNew)
{
    if (!oldPC) {
        return;
    }
    oldPC->removeHandEquipAll();
    removeHandEquipAll();

    setPlayerIdOnly(oldPC->ManId());
    if (isCollectOld) {
        oldPC->takeOffForSwap();
    } else if (oldPC->isCostumeChargesOrLicence()) {
        oldPC->cancelCostume();
    }
    setPlayerIdOnly(ManId());
    if (isCollectNew) {
        takeOffForSwap();
    }

    // The bag's order goes with the bag.
    std::swap(bagItems, oldPC->bagItems);
    std::swap(bagFreeSlots, oldPC->bagFreeSlots);
    std::swap(equipItem, oldPC->equipItem);
    forgetBagCache();
    oldPC->forgetBagCache();
    ++changeBagChecker;
    ++oldPC->changeBagChecker;
    std::swap(money, oldPC->money);
    MarkChanged();

    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (IsChild() && companys && companys->Rivals) {
        companys->Rivals->InitialyzeRivals();
    }
    if (maxParam) {
        for (size_t i = 0; i < param.size(); ++i) {
            std::swap(param[i].Max, oldPC->param[i].Max);
        }
    } else {
        CompleteAchievement(AchievementData::Kind::Generation);
    }
    std::swap(questData, oldPC->questData);
    if (IsTraveler() && questData) {
        questData->RestartQuest();
    }
    equipWeapon = oldPC->equipWeapon;
    equipSkills = oldPC->equipSkills;
    oldPC->equipWeapon = WeaponData::None();
    oldPC->equipSkills.reset();

    if (companys) {
        // Kits restored only: weapons and skills that are missing, no items or money twice.
        const std::shared_ptr<ProfileData>& oldProfile = oldPC->Profile();
        if (oldProfile && oldProfile->IsAdmission()) {
            companys->Distribution(oldPC, static_cast<uint32_t>(Category::Student), true);
            if (oldPC->IsAdult()) {
                companys->Distribution(oldPC, static_cast<uint32_t>(Category::Adult), true);
            }
        }
        const std::shared_ptr<ProfileData>& ownProfile = Profile();
        if (ownProfile && ownProfile->IsAdmission()) {
            const std::shared_ptr<HumanData> self = selfShared();
            if (!IsTraveler()) {
                companys->Distribution(self, static_cast<uint32_t>(Category::Student), true);
            }
            if (IsAdult()) {
                companys->Distribution(self, static_cast<uint32_t>(Category::Adult), true);
            }
        }
        companys->DistributionByNewJob(oldPC, true, false, false);
    }
}

void HumanData::EquipMarkPC5697()
{
    if (IsEquipCostume()) {
        SetIsGaveCostume(true);
    }
    if (IsEquipGlass()) {
        SetIsGaveGlass(true);
    }
    if (IsEquipShoulder()) {
        SetIsGaveShoulder(true);
    }
    if (IsEquipHead()) {
        SetIsGaveHead(true);
    }
    if (IsEquipHip()) {
        SetIsGaveHip(true);
    }
}

} // namespace kingdom
