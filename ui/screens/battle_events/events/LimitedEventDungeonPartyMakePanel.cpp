// LimitedEventDungeonPartyMakePanel: the slot characters of the event party, their weapons, the candidates and the remembered rental weapons.
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyMakePanel.h"

#include <algorithm>

#include "battle/WeaponData.h"
#include "field/DungeonController.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "server/user/User.h"
#include "society/FriendInfo.h"
#include "ui/framework/TutorialData.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds one temporary citizen per stored slot when the tab is set up, offers these ahead of the
// other candidates, and writes back which weapon each took once a run has started. The remembered
// weapon id of a slot links the two ends: createSlotList reads it, and StartDungeon rewrites it
// for the next visit. The default mark set on a fallback weapon travels with the character and
// tells StartDungeon that nothing was lent. Invitations and the start itself stay with the base
// class, with the slot handling wrapped around them.
void LimitedEventDungeonPartyMakePanel::initialize()
{
    DungeonPartyMakePanel::initialize();
    createSlotList();
}

// Rebuilds from empty, so a repeated call doesn't double the characters; without a player or save
// data the list stays empty.
void LimitedEventDungeonPartyMakePanel::createSlotList()
{
    slotList.clear();
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!player || !info) {
        return;
    }
    const std::optional<std::vector<SkillData>> skills = player->Skills();
    for (int32_t slot = 1; slot <= info->LimitSlot(); ++slot) {
        // The player is already in the party as himself, so his own slot gives no second copy of
        // him.
        if (slot == player->WrapSlotNo()) {
            continue;
        }
        const std::shared_ptr<SlotPC> pc = info->GetSlotPC(slot);
        if (!pc) {
            continue;
        }
        WeaponData weapon;
        // An id of 0 means nothing is remembered; the weapon then stays nonexistent and the
        // default below applies.
        if (const uint32_t rental = SaveInfo::LoadRentalWeaponId(slot); rental != 0) {
            const WeaponData* found = nullptr;
            if (const User::WeaponList& owned = User::Weapon()) {
                for (const WeaponData& w : *owned) {
                    if (w.WeaponId() == rental && !w.IsDelete()) {
                        found = &w;
                        break;
                    }
                }
            }
            // The player's own equipped weapon cannot be lent at the same time.
            if (found && rental != player->WeaponId()) {
                weapon = WeaponData::Clone(*found);
            } else {
                // Also reached when the weapon is no longer owned or is marked deleted; clearing
                // the id keeps later visits from looking it up again. With 101 equipped and 301
                // spare, a slot remembering 301 gets it, while one remembering 101 is reset to 0.
                SaveInfo::SaveRentalWeaponId(slot, 0);
            }
        }
        // Covers both an empty memory and a rejected rental.
        if (!weapon.IsExist()) {
            weapon = WeaponData(pc->DefaultWeaponId(), 0, 0);
            weapon.SetDefaultMark(true);
        }
        const std::shared_ptr<HumanData> man = pc->CreateTempHumanData(weapon, nullptr);
        if (!man) {
            continue;
        }
        man->SetWrapSlotPC(static_cast<uint8_t>(slot));
        if (skills) {
            for (const SkillData& skill : *skills) {
                man->AddSkill(SkillData(skill), false);
            }
        }
        slotList.push_back(man);
    }
}

DungeonPartyMakePanel::Members LimitedEventDungeonPartyMakePanel::getWaitList()
{
    Members list;
    // The earliest source keeps the place: a creature met again later is dropped, as is a null
    // entry.
    const auto add = [&list](std::shared_ptr<AnimalData> ad) {
        if (ad && std::none_of(list.begin(), list.end(), [&ad](const std::shared_ptr<AnimalData>& w) {
                return DungeonPartyPanel::SameCreature(w.get(), ad.get());
            })) {
            list.push_back(std::move(ad));
        }
    };
    for (const std::shared_ptr<AnimalData>& ad : slotList) {
        add(ad);
    }
    HumanData* player = WorldData::PlayerData();
    if (player) {
        for (const std::shared_ptr<HumanData>& man : player->ListFamily()) {
            if (man && man->IsCanDungeon()) {
                add(man);
            }
        }
        if (const auto& friends = player->ListFriends()) {
            for (const FriendInfo& friendInfo : *friends) {
                std::shared_ptr<AnimalData> ad = friendInfo.Data();
                if (ad && ad->IsHuman() && ad->IsCanDungeon() && friendInfo.IsOverGoodFriend()) {
                    add(std::move(ad));
                }
            }
        }
    }
    if (DungeonController::Instance()) {
        for (std::shared_ptr<AnimalData>& ad : WorldData::GetDungeonWaitFreeAnimals(DungeonController::CurrentArea())) {
            if (ad && ad->IsCanDungeon()) {
                add(std::move(ad));
            }
        }
    }
    // Runs after all sources are gathered, so it catches the player whichever one listed him; with
    // no player nothing is erased.
    std::erase_if(list, [player](const std::shared_ptr<AnimalData>& ad) { return player && ad->AnimalId() == player->AnimalId(); });
    return list;
}

bool LimitedEventDungeonPartyMakePanel::InvitationMember(const std::shared_ptr<AnimalData>& ad)
{
    // Refusal comes first, so a refused slot character doesn't trigger the guide.
    if (!ad || refuseInvitation(ad, citizenChecks())) {
        return false;
    }
    // The guide belongs to a slot character's first invitation, not to one refused for want of room.
    if (ad->IsWrapSlotPC() && IsAddMember(ad.get())) {
        const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo();
        if (HumanData* player = WorldData::PlayerData(); player && tutorial) {
            tutorial->Panel(player, TutorialData::ID::FirstAddCSC, nullptr, true);
        }
    }
    return DungeonPartyMakePanel::InvitationMember(ad);
}

bool LimitedEventDungeonPartyMakePanel::StartDungeon()
{
    // The base start must succeed before anything is stored; a failed start leaves the remembered
    // ids as they were.
    if (!DungeonPartyMakePanel::StartDungeon()) {
        return false;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        // The run has already started here, so missing save data only skips the remembering.
        return true;
    }
    for (int32_t slot = 1; slot <= info->LimitSlot(); ++slot) {
        const std::shared_ptr<HumanData> man = info->GetSlotWrapHuman(slot);
        // Starts at 0 and is written for every slot up to the limit, so a stale id is overwritten
        // even where no character or only a default weapon is found.
        uint32_t weaponId = 0;
        if (man && !man->IsPlayer()) {
            const WeaponData weapon = man->Weapon();
            if (weapon.IsExist() && !weapon.DefaultMark()) {
                weaponId = weapon.WeaponId();
            }
        }
        SaveInfo::SaveRentalWeaponId(slot, weaponId);
    }
    return true;
}

} // namespace kingdom
