// HumanData: marking a citizen critically ill, death, returning what the player lent, the player's heir and the quest clean-up after a death.
#include <array>

#include "battle/PartyManager.h"
#include "economy/EnchantData.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterQuest.h"
#include "people/looks/AccessoryData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// An heir must be born and past babyhood.
bool isHeirAge(const HumanData& man)
{
    return !man.IsFetus() && !man.IsBaby();
}

} // namespace

// The flag goes in first, then the change is recorded, and the permanency effect is refreshed last
// so that it runs with the flag already set.
void HumanData::SetCriticalCondition()
{
    setHumanFlags(static_cast<uint32_t>(humanFlags::Dangerously));
    MarkChanged();
    updatePermanencyEffect();
}

void HumanData::Kill()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<GameDate> today = info ? info->Today() : nullptr;
    // A second death would move the death day, return things twice and choose another heir.
    if (!today || DeathDay()) {
        return;
    }
    // Read before any step below alters the citizen; the house is released with it as the very
    // last step.
    const AreaName home = HomeArea();
    MarkChanged();
    setDisableSimleSavePC();
    // While a new world is built its history is made before the start date: no lending, no heir.
    const bool beforeStart = today->IsBeforeStart();
    if (!beforeStart) {
        RetrieveEquips();
        RetrieveEnchant();
    }
    // The death must be recorded before the heir is sought: the dead player stays in the register
    // until KillData below, and the IsLiving test is what keeps the scan from picking the dead.
    if (const std::shared_ptr<ProfileData>& prof = Profile()) {
        prof->Kill(*today);
    }
    // Looked up again by id when next asked.
    profile.reset();
    if (!beforeStart) {
        // With no heir the player role simply stays with the dead. For another citizen, the living
        // player's quests from that giver are withdrawn instead.
        if (IsPlayer()) {
            if (const std::shared_ptr<HumanData> heir = ScanNextPC()) {
                heir->SetDeadPlayer(this);
            }
        } else if (HumanData* player = WorldData::PlayerData()) {
            player->clearDeadQuestPC(ManId());
        }
    }
    if (const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys()) {
        parties->GoneDungeon(this);
    }
    if (const std::shared_ptr<CompanyData>& companys = WorldData::Companys()) {
        companys->KillData(this);
    }
    WorldData::DeleteCurrentAreaAnimals(this);
    WorldData::EraseAnimalView(this);
    WorldData::PushFreeHouse(home, this);
}

// Hands the player role to this citizen. The dead must still hold the role when this is called, so
// the check comes before SetPlayerId; a null or a non-player changes nothing.
void HumanData::SetDeadPlayer(const HumanData* deadPC)
{
    if (!deadPC || !deadPC->IsPlayer()) {
        return;
    }
    MarkChanged();
    deadPlayer = ManID(deadPC->ManId());
    SetPlayerId(ManId());
    ResetAction();
    // If the heir stands elsewhere, the saved area name has to move to the heir's area before the
    // scene is loaded, or the load would still go by the old name.
    if (NowArea() != deadPC->NowArea()) {
        WorldData::ResetWaitDraw();
        WorldData::SaveCurrentAreaName(NowArea());
    }
    WorldData::LoadCurrentAreaScene(false);
    setDisableSimleSavePC();
}

// The order of the ids is the order of preference. An absent list, an empty one and one without a
// fitting person all give null, so the caller can go on to the next group.
std::shared_ptr<HumanData> HumanData::scanNextPCbyList(const std::optional<std::vector<uint32_t>>& ids)
{
    if (!ids) {
        return nullptr;
    }
    for (uint32_t id : *ids) {
        std::shared_ptr<HumanData> man = WorldData::FindLifeHuman(id);
        if (man && isHeirAge(*man)) {
            return man;
        }
    }
    return nullptr;
}

// Tries children, brothers, spouse, parents, friends and then the register, and stops at the first
// fit. A player with a newborn and a living wife gets the wife, as the baby fails the age test.
std::shared_ptr<HumanData> HumanData::ScanNextPC() const
{
    if (const std::shared_ptr<ProfileData>& prof = Profile()) {
        if (std::shared_ptr<HumanData> heir = scanNextPCbyList(prof->Children())) {
            return heir;
        }
        if (std::shared_ptr<HumanData> heir = scanNextPCbyList(prof->Brothers())) {
            return heir;
        }
    }
    // GetHusband serves for a wife too: a dying husband's role passes to her through this call.
    if (std::shared_ptr<HumanData> spouse = GetHusband(); spouse && spouse->IsLiving()) {
        return spouse;
    }
    if (const std::shared_ptr<ProfileData>& prof = Profile()) {
        if (std::shared_ptr<HumanData> heir = scanNextPCbyList(prof->Parents())) {
            return heir;
        }
    }
    if (const std::optional<std::vector<FriendInfo>>& friends = ListFriends()) {
        for (const FriendInfo& info : *friends) {
            std::shared_ptr<HumanData> man = WorldData::FindHuman(info.Who());
            if (man && man->IsLiving() && isHeirAge(*man)) {
                return man;
            }
        }
    }
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    if (!companys) {
        return nullptr;
    }
    // Settled citizens first, then travellers too.
    for (const bool travellers : {false, true}) {
        for (const auto& [id, man] : companys->dictHumansData) {
            if (man && man->IsLiving() && !man->IsEnemyPvP() && isHeirAge(*man) && (travellers || !man->IsTraveler())) {
                return man;
            }
        }
    }
    return nullptr;
}

// Withdraws quests from the player's list. A nonzero id removes those of that giver; 0 removes
// those of every giver who is found and no longer living, while a giver who can't be found keeps
// the quest.
void HumanData::clearDeadQuestPC(uint32_t dead)
{
    if (!IsPlayer() || !questData || !questData->ListCurrent()) {
        return;
    }
    std::vector<QuestData::Current>& list = *questData->ListCurrent();
    // Runs backwards because erase shifts the later entries down. With givers A, B, A it removes
    // index 2, keeps 1 and removes 0; an empty list never enters the loop.
    for (size_t i = list.size(); i-- > 0;) {
        const uint32_t owner = list[i].OwnerId();
        bool gone = false;
        if (dead != 0) {
            gone = owner == dead;
        } else {
            const std::shared_ptr<HumanData> giver = WorldData::FindHuman(owner);
            gone = giver && !giver->IsLiving();
        }
        if (gone) {
            // The quest id must be read before the erase, after which index i no longer names this
            // quest.
            CancelQuestAchievement(Master::GetQuestRecord(list[i].QuestID()));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            MarkChanged();
        }
    }
}

void HumanData::CancelQuestAchievement(const MasterQuest* qData) const
{
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    if (!IsPlayer() || !qData || !achievement) {
        return;
    }
    const MasterQuest::KindList need = qData->NeedAchievement();
    const MasterQuest::KindList reward = qData->RewardAchievement();
    if (!need || !reward || need->empty() || need->size() != reward->size()) {
        return;
    }
    // Compares position by position: needs Marriage, Rich against rewards Marriage, Knight cancel
    // Marriage alone.
    for (size_t i = 0; i < need->size(); ++i) {
        if ((*need)[i] == (*reward)[i] && achievement->IsCompleted((*need)[i])) {
            achievement->Cancel((*need)[i]);
        }
    }
}

void HumanData::RetrieveEquips()
{
    if (IsPlayer()) {
        return;
    }
    for (AccessoryType type : {AccessoryType::Glass, AccessoryType::Head, AccessoryType::Hip, AccessoryType::Shoulder}) {
        retrieveAccessory(type);
    }
    if (IsGaveCostume()) {
        SetCostume(0);
    }
}

void HumanData::RetrieveEnchant()
{
    if (IsPlayer()) {
        return;
    }
    const std::shared_ptr<EnchantData>& enchant = Enchant();
    if (!enchant) {
        return;
    }
    if (const std::optional<std::vector<EnchantData::EquipData>>& equips = enchant->Equips()) {
        HumanData* player = WorldData::PlayerData();
        const size_t slots = std::min(equips->size(), static_cast<size_t>(EnchantData::LimitEquipMax));
        for (size_t i = 0; i < slots; ++i) {
            const EnchantData::EquipData& entry = (*equips)[i];
            // Lent materials stay out of the player's bag; only lent spheres are handed back and
            // announced.
            if (EnchantData::ItemExist(entry.Item) && entry.Lend && entry.Item.IsSphere()) {
                if (player) {
                    player->AddItem(entry.Item);
                }
                TelopBackCostume(entry.Item.Id());
                MarkChanged();
            }
        }
    }
    // Clears the marks of lent entries that were not handed back as well, such as materials.
    enchant->ClearLendFlag();
}

// The base part is cleaned and the cached profile dropped; a later Profile call finds it again by
// id.
void HumanData::Clean()
{
    MarkChanged();
    AnimalData::Clean();
    profile.reset();
}

} // namespace kingdom
