// DungeonController: traps that hurt, heal, poison or ambush the party, treasure on the way, the watch over the members' health and the healing items.
#include "field/DungeonController.h"

#include <cmath>

#include "battle/DungeonData.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/LocalSaveData.h"
#include "core/util/BehaviourExtensions.h"
#include "core/util/EngineUtility.h"
#include "economy/ItemData.h"
#include "field/Animal.h"
#include "field/DungeonScreen.h"
#include "field/effects/Effect.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterRewardLottery.h"
#include "master/MasterTrap.h"
#include "master/MasterTrapLottery.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/TutorialData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using AutoVibration = LocalSaveData::AutoExploreVibrationMode;

// The effect layer of trap and treasure effects.
constexpr int effectLayer = 10;

// A Regenerate item with a negative effect poisons.
bool isPoisonItem(const MasterItem* row) { return row && row->Type() == ItemType::Regenerate && row->EffectValue() < 0; }

} // namespace

// ---- Boost items ----

bool DungeonController::UseBoostItem(uint32_t itemId)
{
    // Saves only when the dungeon data has taken the item. After a refusal nothing is stored, and
    // the caller learns of it from the false.
    kingdom::DungeonData* dd = DungeonData();
    if (!dd || !dd->UseBoostItem(playerData(), itemId)) {
        return false;
    }
    save();
    return true;
}

// ---- Traps ----

void DungeonController::trapEvent()
{
    kingdom::DungeonData* dd = DungeonData();
    const MasterTrapLottery* row = dd ? dd->TrapLotteryResult() : nullptr;
    const MasterTrap* trap = row ? Master::GetTrapRecord(row->TrapId()) : nullptr;
    // No dungeon data, no drawn row and no trap for its id all end the same way: the step is
    // harmless and the walk goes on.
    if (!trap) {
        startWalk();
        return;
    }
    currentTrap = trap;
    // The charges are read before the trap and spent after it. The trap's whole count is spent,
    // not just the guarded hits: three hits against one charge guard the first, yet three charges
    // are asked of the boost. A count of -1 guards everything and isn't spent.
    const int32_t guardCount =
        trap->GuardType() == ItemType::None ? 0 : dd->GetBoostCount(trap->GuardType());
    Trap(trap, guardCount);
    if (guardCount >= 1 && trap->Count() != 0) {
        dd->ExpendBoostItem(trap->GuardType(), trap->Count());
    }
}

// Serves both a trap met on the way and an item that works through a trap. guardCount is the
// number of guarded hits and starts anew for each member; -1 guards them all. The HP change here
// at once, while trapProc does the rest after the effect, which is why the trap is remembered in
// currentTrap.
void DungeonController::Trap(const MasterTrap* trap, int32_t guardCount)
{
    if (!trap) {
        return;
    }
    currentTrap = trap;
    bool firstEffect = true;
    for (int32_t slot = 0; slot < 4; ++slot) {
        PartyMember* pm = memberAt(slot);
        if (!pm || !pm->IsHuman() || (trap->Range() == TrapRange::PC && !pm->IsPlayer())) {
            continue;
        }
        Animal* actor = actorOf(slot);
        int32_t sum = 0;
        for (int32_t i = 0; i < trap->Count(); ++i) {
            const bool guarded = guardCount == -1 || i < guardCount;
            // A value of 0 means a guarded hit or one without effect, and the cell shows the mark
            // to match. Only another value sets isHitTrap, on which trapProc bases the boost item
            // and the ambush.
            int32_t value = guarded ? 0 : pm->Trap(*trap, false);
            if (value != 0) {
                isHitTrap = true;
                sum += value;
                if (trap->IsDamage()) {
                    // Happiness falls by a tenth of the damage. The value is negative, so ceil
                    // rounds toward zero: -25 gives -2.5 and then -2, while -5 gives -0.5 and then
                    // 0, which costs nothing. A heal is positive and is stopped by the test below.
                    const auto happy = static_cast<int32_t>(std::ceil(static_cast<float>(value) * 0.1f));
                    if (happy < 0) {
                        if (const std::shared_ptr<AnimalData> ad = pm->GetAnimal()) {
                            ad->AddHappy(happy);
                        }
                    }
                } else {
                    // Here the value only says that the trap worked and is no amount of HP, so it
                    // is cleared before it reaches the cell. A mark over the member shows the hit
                    // instead.
                    value = 0;
                    if (root) {
                        root->ShowMemberMark(slot, AtlasImage::encount_mark);
                    }
                }
            }
            if (root) {
                root->AddDamageCell(actor ? actor->CenterTarget() : nullptr, value, slot,
                                    guarded ? AtlasImage::guard_mark : AtlasImage::miss_mark, static_cast<float>(i) * 0.2f);
            }
        }
        // One animation stands for the whole trap. It is picked after the last hit, when the HP
        // are final.
        if (sum < 0 && actor && trap->IsDamage()) {
            if (pm->IsEmptyHP()) {
                actor->DieAnimation(false, false);
            } else {
                actor->TrapDamageAnimation();
            }
        }
        if (trap->EffectName() && actor) {
            Effect* effect = Effect::Create(trap->EffectName(), effectLayer, &actor->GetGameObject().GetTransform(), false);
            // Only the first effect is remembered, and trapProc waits for that one alone. All
            // members get an effect of the same name, so the first stands for the rest.
            if (effect && firstEffect) {
                effectObject = &effect->GetGameObject();
                firstEffect = false;
            }
        }
    }
    // Poison is asked first and takes the cancel message for itself. Checking the health as well
    // could replace that message.
    if (isHitTrap && !checkPoisonTrap(trap)) {
        checkVergeOfDeath(true);
    }
    changeState(trap->IsHeal() ? States::Heal : States::Trap);
}

// Returns without doing anything while the effect lives or the controls are blocked, so it has to
// be called again until the way is free. Then it applies the rest of the trap and picks the way
// on: an ambush, standing or walking, or death.
void DungeonController::trapProc()
{
    if (effectObject.Get() || isUserControlDisable) {
        return;
    }
    if (isHitTrap && currentTrap) {
        // For this type the trap's value is an item id held as a float, hence the conversion.
        if (currentTrap->Type() == TrapType::BoostItem) {
            if (kingdom::DungeonData* dd = DungeonData()) {
                dd->UseBoostItem(static_cast<uint32_t>(EngineUtility::FloatToInt(currentTrap->Value())));
            }
        } else if (currentTrap->Type() == TrapType::Encounter) {
            if (root) {
                root->HideAutoExploreObject();
            }
            startMonsterAppearEffect();
            return;
        }
    }
    const PartyMember* player = Player();
    if (player && !player->IsEmptyHP()) {
        // The state is taken before the steps below, so the trap tutorial follows only a Trap and
        // not a Heal.
        const bool wasTrap = currentState == States::Trap;
        updateDeadEnd();
        save();
        if (wasTrap) {
            offerTutorial(static_cast<int32_t>(TutorialData::ID::Trap1st));
        }
        if (autoExploreCancelMessage.empty()) {
            changeIdleOrWalking();
        } else {
            // With a cancel message waiting, the party pauses for one frame and 0.7 seconds. The
            // blocked controls also stop trapProc at its top, so this branch isn't entered again
            // during the pause. The delayed step must clear the flag, or the controller would stay
            // blocked.
            isUserControlDisable = true;
            engine::Ref<DungeonController> self(this);
            BehaviourExtensions::WaitFewFramesAndRun(this, 1, [self] {
                if (DungeonController* c = self.Get()) {
                    BehaviourExtensions::WaitFewSecondsAndRun(c, 0.7f, [self] {
                        if (DungeonController* again = self.Get()) {
                            again->isUserControlDisable = false;
                            again->changeIdleOrWalking();
                        }
                    });
                }
            });
        }
        return;
    }
    // Saved before the change to Dead, so the stored run already holds the lost HP.
    save();
    changeState(States::Dead);
    startDead();
}

// ---- Treasure ----

void DungeonController::rewardEvent()
{
    kingdom::DungeonData* dd = DungeonData();
    // The member in the first slot takes part in the draw, but the reward goes to the player's id,
    // whoever leads.
    const PartyMember* leader = partyData ? partyData->GetMember(0) : nullptr;
    const MasterRewardLottery* row = dd ? dd->GetRewardLotteryResult(leader ? leader->GetHuman() : nullptr) : nullptr;
    if (!row) {
        startWalk();
        return;
    }
    if (const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys()) {
        if (const HumanData* player = playerData()) {
            parties->AddReward(player->ManId(), row->ArticleType(), row->ArticleId(), row->Num(),
                               RewardData::TreasureTypes::Normal);
        }
    }
    // dd needs no test here, since a row can only have come from it. If no effect is created,
    // treasureProc has nothing new to wait for.
    if (const std::optional<std::string> effectName = dd->RewardEffectName()) {
        if (Animal* actor = actorOf(MemberOffset1)) {
            if (Effect* effect = Effect::Create(effectName, effectLayer, &actor->GetGameObject().GetTransform(), false)) {
                effectObject = &effect->GetGameObject();
            }
        }
    }
    changeState(States::Treasure);
}

void DungeonController::treasureProc()
{
    if (effectObject.Get()) {
        return;
    }
    save();
    offerTutorial(static_cast<int32_t>(TutorialData::ID::Treasure1st));
    changeIdleOrWalking();
}

// ---- The health watch ----

bool DungeonController::checkVergeOfDeath(bool setmsg)
{
    // Disable switches the watch off and PcOnly narrows it to the player. With setmsg false this
    // is a plain question that leaves the cancel message alone.
    const auto setting = static_cast<AutoVibration>(autoExploreVibration());
    if (setting == AutoVibration::Disable) {
        return false;
    }
    for (int32_t i = 0; i < 4; ++i) {
        const PartyMember* pm = GetMember(i);
        if (!pm || !pm->IsHuman() || (setting == AutoVibration::PcOnly && !pm->IsPlayer())) {
            continue;
        }
        if (pm->IsVergeOfDeath()) {
            if (setmsg) {
                autoExploreCancelMessage = SystemTextExt::Text(SystemText::VergeOfDeath);
            }
            return true;
        }
    }
    return false;
}

// Adds poison to the watch and sets the message itself whenever it answers true. Poison belongs to
// the party's Regenerate boost, not to a member, so it is read once before the loop, but it still
// takes a watched member to report it. The first watched member of a poisoned party decides: near
// death it reports that, otherwise the poison.
bool DungeonController::checkVergeOfDeathOrPoison()
{
    const auto setting = static_cast<AutoVibration>(autoExploreVibration());
    if (setting == AutoVibration::Disable) {
        return false;
    }
    const kingdom::DungeonData* dd = DungeonData();
    const ItemData regenerate = dd ? dd->GetBoostItem(ItemType::Regenerate) : ItemData();
    const bool poisoned = regenerate.IsExist() && isPoisonItem(regenerate.Item());
    for (int32_t i = 0; i < 4; ++i) {
        const PartyMember* pm = GetMember(i);
        if (!pm || !pm->IsHuman() || (setting == AutoVibration::PcOnly && !pm->IsPlayer())) {
            continue;
        }
        if (pm->IsVergeOfDeath()) {
            autoExploreCancelMessage = SystemTextExt::Text(SystemText::VergeOfDeath);
            return true;
        }
        if (poisoned) {
            autoExploreCancelMessage = SystemTextExt::Text(SystemText::Poisoned);
            return true;
        }
    }
    return false;
}

// True only if the trap's item is a Regenerate item with a negative effect: -10 is poison, 20
// isn't. With the watch disabled even poison gives false, so no message is set and exploration
// goes on.
bool DungeonController::checkPoisonTrap(const MasterTrap* trap)
{
    if (!trap || trap->Type() != TrapType::BoostItem ||
        static_cast<AutoVibration>(autoExploreVibration()) == AutoVibration::Disable) {
        return false;
    }
    if (!isPoisonItem(Master::GetItemRecord(static_cast<uint32_t>(EngineUtility::FloatToInt(trap->Value()))))) {
        return false;
    }
    autoExploreCancelMessage = SystemTextExt::Text(SystemText::Poisoned);
    return true;
}

// ---- Healing items ----

void DungeonController::openHealItemList()
{
    playSE("se_ok");
    AbstractRoot* ui = AbstractRoot::Find();
    if (!ui) {
        return;
    }
    engine::Ref<DungeonController> self(this);
    // The filter lets through the two kinds that useHealItem can handle. A new kind has to be
    // added in both places.
    ui->AddItemSelectListPanel(
        {}, {}, [](const ItemData& item) { return item.IsTrap() || item.Type() == ItemType::Regenerate; },
        [self](const ItemData& item) {
            if (DungeonController* c = self.Get()) {
                c->useHealItem(item);
            }
        },
        true, SystemTextExt::Text(SystemText::DungeonHealItem), std::nullopt, HealItemShopId, std::nullopt, std::nullopt);
}

// Uses the item if it can and then runs the health watch in every case, even for an item that had
// no effect. If all is well automatic exploration starts again; otherwise it isn't started and the
// message just set is emptied.
void DungeonController::useHealItem(const ItemData& item)
{
    if (item.IsExist()) {
        if (item.IsTrap()) {
            // The item leaves the bag only after its trap row has been found, so an unknown trap
            // id costs nothing. The guard count of 0 keeps a guard boost from blocking the heal.
            if (const MasterTrap* trap = Master::GetTrapRecord(static_cast<uint32_t>(EngineUtility::FloatToInt(item.EffectValue())))) {
                Trap(trap, 0);
                if (HumanData* player = playerData()) {
                    player->AddItem(item.id, -1);
                }
            }
        } else if (item.Type() == ItemType::Regenerate) {
            if (UseBoostItem(item.id)) {
                playSE("se_weaponmake");
            }
        }
    }
    if (!checkVergeOfDeathOrPoison()) {
        StartAutoExplore();
    } else {
        autoExploreCancelMessage.clear();
    }
}

} // namespace kingdom
