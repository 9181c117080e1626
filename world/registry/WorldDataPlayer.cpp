// WorldData: the change of player character, the kept previous player, the institution-change effect queue and the reload of models.
#include "world/registry/WorldData.h"

#include <algorithm>

#include "events/schedule/EventCheck.h"
#include "field/Animal.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanySchool.h"
#include "world/save/SaveInfo.h"

namespace kingdom {

// Gives control to another living citizen. Null, the current player and a dead citizen are refused
// before anything changes, so a false result means no state was touched.
bool WorldData::SwapPC(const std::shared_ptr<HumanData>& newPC, bool isBagSwap, bool isCollect)
{
    if (!newPC || newPC->ManId() == HumanData::PlayerId() || !newPC->IsLiving()) {
        return false;
    }
    swapPCBusy = true;
    // The old player is looked up before the id changes, since the same lookup afterwards would
    // find the new player.
    const std::shared_ptr<HumanData> oldPC = FindHuman(HumanData::PlayerId());
    HumanData::SetPlayerId(newPC->ManId());

    newPC->ResetGaveFlag();
    newPC->ResetAction();
    newPC->CorrectLimitEquipEnchant();
    if (companys && companys->School) {
        companys->School->ChangedPlayerControl();
    }
    if (isBagSwap) {
        newPC->SwapBagPC(oldPC, false, isCollect, false);
        if (oldPC) {
            oldPC->EquipMarkPC5697();
        }
    } else {
        newPC->RefreshBagCache(true);
        if (oldPC) {
            oldPC->RefreshBagCache(true);
        }
        ObtainedListDelete();
    }
    ClearChangeCompanyEffect();
    if (saveData) {
        saveData->AddExpOnSwapPC();
    }
    ResumeAllAnimals(PauseMode::None);
    // The new player's area is stored before the scene load, so the load goes to where that
    // citizen stands.
    SaveCurrentAreaName(newPC->NowArea());
    LoadCurrentAreaScene(false);
    swapPCBusy = false;
    EventCheck::CleanAllEventCheck();
    return true;
}

void WorldData::PushOldPlayerEnv()
{
    // What was kept before is dropped first, so every early return below leaves nothing kept.
    pushData.reset();
    if (HumanData::IsEnablePlayer()) {
        return;
    }
    HumanData* player = PlayerData();
    if (!player) {
        return;
    }
    std::shared_ptr<HumanData> oldPC;
    // An ended line keeps its recorded dead predecessor, which may be missing. A critically ill
    // traveller is kept itself, looked up by id because the record needs a shared pointer.
    if (player->IsDeadEndPcFlag()) {
        oldPC = player->GetDeadPlayer();
    } else if (player->IsTraveler() && player->IsCriticalCondition()) {
        oldPC = FindHuman(player->ManId());
    }
    if (oldPC) {
        pushData = pushOldPcData{oldPC, tutorialInfo, achievement};
    }
}

bool WorldData::PopOldPlayerEnv()
{
    if (!pushData) {
        return false;
    }
    // The record is taken out and cleared before it is used, so it serves once, even when nothing
    // gets restored.
    const pushOldPcData kept = std::move(*pushData);
    pushData.reset();
    const std::shared_ptr<HumanData> player = FindHuman(HumanData::PlayerId());
    // When the kept character is still the player there is nothing to hand over, yet the result is
    // true because a record existed.
    if (player && kept.oldPC && player != kept.oldPC) {
        tutorialInfo = kept.pushTutorial;
        achievement = kept.pushAchievement;
        player->SwapBagPC(kept.oldPC, true, true, true);
    }
    return true;
}

bool WorldData::CheckChangeCompanyEffect(const HumanData* hd)
{
    return hd && std::find(changeCompanyEffectList.begin(), changeCompanyEffectList.end(), hd->ManId()) !=
                     changeCompanyEffectList.end();
}

void WorldData::EntryChangeCompanyEffect(const HumanData* hd)
{
    if (hd && !CheckChangeCompanyEffect(hd)) {
        changeCompanyEffectList.push_back(hd->ManId());
    }
}

void WorldData::ModelReload(const std::function<bool(const AnimalData&)>& filter)
{
    // A reload may change the area list; walk a copy.
    const AnimalList list = currentAreaAnimals;
    for (const std::shared_ptr<AnimalData>& mob : list) {
        // An empty filter accepts every visible being.
        if (!mob || !mob->IsView() || (filter && !filter(*mob))) {
            continue;
        }
        if (Animal* actor = mob->ViewObject()) {
            actor->ReloadModel();
        }
    }
}

} // namespace kingdom
