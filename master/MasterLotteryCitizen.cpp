// MasterLotteryCitizen: the lottery conditions' view of a citizen, a party member and a party, read from their records.
#include "master/MasterLotteryCitizen.h"

#include "battle/PartyManager.h"
#include "economy/QuestData.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"

namespace kingdom {

// IsActive and IsImu are not set here and keep their defaults, so a citizen read outside a party
// counts as active and not as an imu.
MasterLotteryCitizen MasterLotteryCitizen::Of(const HumanData& hd)
{
    MasterLotteryCitizen c;
    c.IsPlayer = hd.IsPlayer();
    c.IsHuman = true;
    c.IsAdult = hd.IsAdult();
    c.IsTraveler = hd.IsTraveler();
    c.IsKnight = hd.IsKnight();
    c.IsStriker = hd.IsStriker();
    c.IsGunner = hd.IsGunner();
    c.Weapon = hd.WeaponAttribute();
    // Without a quest book, or with one that has no completed records, the list stays empty and
    // IsCompletedQuest answers false for every id.
    if (const QuestData* quests = hd.Quests(); quests && quests->CompletedRecords()) {
        for (const QuestData::Finished& done : *quests->CompletedRecords()) {
            c.CompletedQuests.push_back(done.QuestID());
        }
    }
    return c;
}

// CompletedQuests is not filled for a party member, so IsCompletedQuest is false for it whatever
// the person has finished.
MasterLotteryCitizen MasterLotteryCitizen::Of(const PartyManager::PartyData::PartyMember& pm)
{
    MasterLotteryCitizen c;
    c.IsActive = pm.IsActive();
    c.IsPlayer = pm.IsPlayer();
    c.IsHuman = pm.IsHuman();
    c.IsAdult = pm.IsAdult();
    // The traveler mark is read from the human record; a member without one keeps the default,
    // false.
    if (const HumanData* man = pm.GetHuman()) {
        c.IsTraveler = man->IsTraveler();
    }
    c.IsImu = pm.IsImu();
    c.IsKnight = pm.IsKnight();
    c.IsStriker = pm.IsStriker();
    c.IsGunner = pm.IsGunner();
    c.Weapon = pm.WeaponAttribute();
    return c;
}

MasterLotteryParty MasterLotteryParty::Of(const PartyManager::PartyData& pd)
{
    MasterLotteryParty party;
    for (const PartyManager::PartyData::PartyMember& pm : pd.Members()) {
        party.Members.push_back(MasterLotteryCitizen::Of(pm));
    }
    return party;
}

} // namespace kingdom
