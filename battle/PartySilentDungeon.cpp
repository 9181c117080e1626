// PartyManager: the silent runs of non-player parties: steps from event to event, battles by formula, traps, treasure, items, stage clears and giving up; the player leaving his party.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/util/EngineUtility.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterEnemyGroup.h"
#include "master/MasterEnemyLottery.h"
#include "master/MasterItem.h"
#include "master/MasterLotteryCitizen.h"
#include "master/MasterRewardLottery.h"
#include "master/MasterTrap.h"
#include "master/MasterTrapLottery.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Random.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using PartyData = PartyManager::PartyData;
using PartyMember = PartyManager::PartyData::PartyMember;

// Returns ids and not pointers, as a list fixed at the time of the call. Callers can then end
// memberships while they walk it, and look each member up again by id.
std::vector<uint32_t> PartyData::activeIds() const
{
    std::vector<uint32_t> ids;
    for (const PartyMember& pm : listMembers) {
        if (pm.IsActive()) {
            ids.push_back(pm.Who());
        }
    }
    return ids;
}

// ---- One pass ----

void PartyManager::SilentDungeon()
{
    // Without parties the pass ends here and leaves changeFlag as it was.
    if (listPartys.empty()) {
        return;
    }
    const bool skipping = WorldData::IsSkipping();
    // The raw pointers are just compared, never followed. The copied list below holds the parties
    // alive until the pass is over.
    std::vector<const PartyData*> emptied;
    // Steps never add parties; the copy keeps the walk safe all the same.
    const PartyList parties = listPartys;
    for (const std::shared_ptr<PartyData>& pd : parties) {
        // Read once, before members are taken out, so the player's own death in the loop below
        // doesn't turn his party into a silent one halfway through the pass.
        const bool playersParty = pd->IsPlayersParty();
        for (uint32_t id : pd->activeIds()) {
            PartyMember* pm = pd->FindMember(id);
            const std::shared_ptr<AnimalData> ad = pm->GetAnimal();
            const HumanData* man = ad ? ad->GetHuman() : nullptr;
            // A member is gone when his animal no longer exists, when he is a human restrained to
            // his home, or when he is dead. A pet of the ImuData kind is also taken out of any
            // party that isn't the player's.
            const bool gone = !ad || (man && man->IsHomeRestraint()) || !ad->IsLiving();
            if (gone || (!playersParty && pm->IsImu())) {
                pd->DeadEnd(*pm);
            }
        }
        if (playersParty) {
            // The player's run is played in the dungeon scene.
            if (pd->IsEmpty()) {
                pd->EndExplore();
            }
            // Skips the erasing below too, so the player's party stays in the list even when it is
            // empty.
            continue;
        }
        if (pd->IsEmpty()) {
            pd->EndExplore();
        } else if (pd->PartyResult() == PartyData::Result::Explore) {
            bool cleared = pd->SilentStep();
            // While time is being skipped a party takes up to three steps in one pass. It stops
            // early once a stage is cleared or the run has ended.
            for (int32_t i = 1; skipping && i < 3 && !cleared && pd->PartyResult() == PartyData::Result::Explore; ++i) {
                cleared = pd->SilentStep();
            }
        }
        // Asked a second time because the steps above can themselves empty the party.
        if (pd->IsEmpty()) {
            emptied.push_back(pd.get());
        }
    }
    // Erasing waits until the walk is done and matches the parties by address.
    std::erase_if(listPartys, [&emptied](const std::shared_ptr<PartyData>& pd) {
        return std::find(emptied.begin(), emptied.end(), pd.get()) != emptied.end();
    });
    changeFlag = true;
}

// ---- One step ----

bool PartyData::SilentStep()
{
    // Returns true in one case: a stage was cleared and the next one has begun. A lost battle, an
    // ordinary event and the end of the whole dungeon all return false.
    DungeonData* run = dungeonData.get();
    if (!run) {
        return false;
    }
    if (AreaData::IsPremiumArea(DungeonArea())) {
        // Non-player parties do not explore the premium areas.
        for (uint32_t id : activeIds()) {
            if (const std::shared_ptr<AnimalData> ad = FindMember(id)->GetAnimal()) {
                ad->ResetAction();
                CancelEnd(ad.get());
            }
        }
        return false;
    }
    // The party jumps straight to the next event and doesn't walk step by step. A target of 0 or
    // less becomes step 1, unless it equals the stage's last step: with 10 steps a target of 0
    // gives 1, and a target of 7 stays 7.
    const int32_t target = run->NextEventStep();
    run->SetStep(target <= 0 && target != run->StepMax() ? 1 : target);
    // Items are considered before the event, so an avoiding item used now already works against
    // the trap or enemy of this step.
    for (uint32_t id : activeIds()) {
        thinkUseBoostItem(*FindMember(id));
    }
    if (run->IsStepMax()) {
        if (run->IsExistBoss()) {
            // Amulets are kept for the boss; ordinary enemy events don't ask for them.
            for (uint32_t id : activeIds()) {
                thinkUseAmulet(*FindMember(id));
            }
            // A lost boss battle gives no stage clear, and neither does a boss group without a
            // record.
            if (!battle(run->BossGroupId())) {
                return false;
            }
        }
        return silentStageClear();
    }
    if (run->IsArrivalEventStep()) {
        switch (run->NextEvent()) {
        case DungeonData::Event::Trap: silentTrapEvent(); break;
        case DungeonData::Event::Reward: silentRewardEvent(); break;
        case DungeonData::Event::Enemy: silentEnemyEvent(); break;
        default: break;
        }
        // The next event is drawn after this one is handled, because the switch reads the event
        // that the draw replaces. It is drawn even when the event was avoided.
        run->LotteryNextEvent();
    }
    return false;
}

// ---- Events ----

void PartyData::silentEnemyEvent()
{
    DungeonData* run = dungeonData.get();
    // Avoiding costs one use of the boost and comes before the lottery, so no enemy is drawn at
    // all.
    if (run->IsEnemyAvoid()) {
        run->ExpendBoostItem(ItemType::EnemyAvoid, 1);
        return;
    }
    const MasterEnemyLottery* row = run->GetEnemyLotteryResult(Leader());
    if (const uint32_t group = row ? row->EnemyGroupId() : 0; group != 0) {
        // The result isn't needed here: battle() has already taken out the dead, and winning
        // matters just for the boss.
        battle(group);
    }
}

void PartyData::silentRewardEvent()
{
    if (const MasterRewardLottery* row = dungeonData->GetRewardLotteryResult(Leader())) {
        AddReward(row->ArticleType(), row->ArticleId(), row->Num(), RewardData::TreasureTypes::Normal);
    }
}

void PartyData::silentTrapEvent()
{
    DungeonData* run = dungeonData.get();
    if (run->IsTrapAvoid()) {
        run->ExpendBoostItem(ItemType::TrapAvoid, 1);
        return;
    }
    const MasterTrapLottery* drawn = run->TrapLotteryResult();
    const MasterTrap* trap = drawn ? Master::GetTrapRecord(drawn->TrapId()) : nullptr;
    if (!trap) {
        return;
    }
    // A trap of this range hits the first member of the list and nobody else. If he is no longer
    // active, it hits no one.
    if (trap->Range() == TrapRange::PC) {
        PartyMember& first = listMembers.front();
        if (first.IsActive()) {
            first.Trap(*trap, false);
            if (first.IsEmptyHP()) {
                DeadEnd(first);
            }
        }
        return;
    }
    // Every other range hits all active members. Each one who runs out of hit points is taken out
    // at once, which the fixed list of ids allows.
    for (uint32_t id : activeIds()) {
        PartyMember& pm = *FindMember(id);
        pm.Trap(*trap, false);
        if (pm.IsEmptyHP()) {
            DeadEnd(pm);
        }
    }
}

// ---- Battles ----

bool PartyData::battle(uint32_t enemyGroupId)
{
    // Fights through SilentBattle and then ends the membership of everyone without hit points.
    // SilentBattle itself changes hit points and rewards but leaves the dead in the party.
    const MasterEnemyGroup* group = Master::GetEnemyGroupRecord(enemyGroupId);
    if (!group) {
        return false;
    }
    const bool won = SilentBattle(*group);
    for (uint32_t id : activeIds()) {
        if (PartyMember& pm = *FindMember(id); pm.IsEmptyHP()) {
            DeadEnd(pm);
        }
    }
    return won;
}

bool PartyData::SilentBattle(uint32_t enemyGroupId)
{
    const MasterEnemyGroup* group = Master::GetEnemyGroupRecord(enemyGroupId);
    return group && SilentBattle(*group);
}

bool PartyData::SilentBattle(const MasterEnemyGroup& group)
{
    // Compares the dungeon's rate r with a third of each member's total value, s. Without a run r
    // is 0, and the damage comes from the random part alone.
    const int32_t r = dungeonData ? dungeonData->ExitRate() : 0;
    const std::vector<uint32_t> ids = activeIds();
    // The damage is divided by the number who entered the battle and isn't raised when some fall.
    // With no active members the loop doesn't run, and the battle counts as lost.
    const auto n = static_cast<float>(ids.size());
    bool survivor = false;
    for (uint32_t id : ids) {
        PartyMember& pm = *FindMember(id);
        const int32_t s = pm.GetTotalValue3S(false) / 3;
        // A member at or above the rate takes no base damage. Below it he takes the gap plus a
        // tenth of the rate: s 40 against r 65 gives -25 - 6 = -31. If 10 is then drawn, three
        // members share -41, which is -13.67 each.
        const int32_t base = s >= r ? 0 : (s - r) - (r >= 1 ? r / 10 : 0);
        const float loss = static_cast<float>(base - engine::Random::Range(0, 31)) / n;
        // Rounding up moves a negative number towards zero, so -13.67 costs 13 points and -0.67
        // costs none.
        if (const auto change = static_cast<int32_t>(std::ceil(loss)); change != 0) {
            pm.AddHP(change);
        }
        // An amulet lasts for one battle, whether its wearer was hurt or not.
        pm.RemoveAmulet();
        survivor = survivor || !pm.IsEmptyHP();
    }
    // When all have fallen there is neither treasure nor experience.
    if (!survivor) {
        return false;
    }
    if (group.RewardLotteryId() != 0) {
        const HumanData* leader = Leader();
        // Kept in a local variable so that the pointer handed to the lottery stays valid during
        // the call. Without a leader the lottery gets a null pointer.
        const std::optional<MasterLotteryCitizen> citizen =
            leader ? std::optional<MasterLotteryCitizen>(MasterLotteryCitizen::Of(*leader)) : std::nullopt;
        if (const MasterRewardLottery* row =
                Master::GetRewardLotteryResult(group.RewardLotteryId(), citizen ? &*citizen : nullptr, false)) {
            AddReward(row->ArticleType(), row->ArticleId(), row->Num(), RewardData::TreasureTypes::Monster);
        }
    }
    // The group's experience is unsigned, so it is capped before it becomes a signed number; a
    // larger value would turn negative.
    const auto exp = static_cast<int32_t>(std::min<uint32_t>(group.Exp(), INT32_MAX));
    for (uint32_t id : activeIds()) {
        PartyMember& pm = *FindMember(id);
        // The fallen are still active at this point, since battle() takes them out afterwards, so
        // they have to be passed over here.
        if (pm.IsEmptyHP()) {
            continue;
        }
        for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
            const int32_t share = pm.GetParamExpFromWeapon(static_cast<int32_t>(code), exp);
            if (share > 0) {
                // Silent battles give a fifth more, cut to a whole number: a share of 7 becomes 8.
                // The product is formed in 64 bits, as 120 times a share above 17,895,697 no
                // longer fits into 32.
                pm.AddRewardExp(static_cast<int32_t>(code), static_cast<int32_t>(int64_t{share} * 120 / 100));
            }
        }
        const ::kingdom::WeaponAttribute attribute = pm.WeaponAttribute();
        if (const std::optional<std::vector<SkillData>> skills = pm.Skills()) {
            for (const SkillData& skill : *skills) {
                // A skill gains experience if it is active with the attribute of the weapon in
                // hand. The draw can be 0.
                if (skill.IsExist() && skill.IsActiveSkill(attribute)) {
                    pm.AddRewardSkillExp(skill.Slot(), engine::Random::Range(0, 6));
                }
            }
        }
    }
    return true;
}

// ---- Items ----

bool PartyData::thinkUseBoostItem(PartyMember& pm)
{
    // Uses at most one item per call and returns at the first that works, so the order of
    // silentUseBoostItemTypes is the order of preference. Members who aren't human use nothing.
    HumanData* man = pm.GetHuman();
    DungeonData* run = dungeonData.get();
    if (!man || !run) {
        return false;
    }
    const int32_t r = run->ExitRate();
    const int32_t s = pm.GetTotalValue3S(false) / 3;
    const int32_t h = pm.NowHPPersent();
    const bool boss = run->IsExistBoss();
    for (const ItemType type : silentUseBoostItemTypes) {
        ItemData item;
        switch (type) {
        case ItemType::Trap:
            // Healing starts at 49 percent or less, but already below 75 when a boss waits: at 60
            // percent a member heals just in a dungeon with a boss.
            if ((boss && h < 75) || h <= 49) {
                // With company an item that heals everybody is looked for first; the single ones
                // are the fallback when none is in the bag.
                if (ActiveMemberCount() >= 2) {
                    item = pm.FindBagItem(ItemLabel::HealHpAll0, ItemLabel::HealHpAll2);
                }
                if (!item.IsExist()) {
                    item = pm.FindBagItem(ItemLabel::HealHpSingle0, ItemLabel::HealHpSingle3);
                }
            }
            // Skill points are restored if no healing item was chosen, a boss waits and the
            // dungeon is about as strong as the member or stronger.
            if (!item.IsExist() && boss && r >= s - 5 && pm.NowSPPersent() <= 49) {
                item = pm.FindBagItem(ItemLabel::HealSp0, ItemLabel::HealSp2);
            }
            break;
        case ItemType::EnemyAvoid:
            if (h <= 49 && r >= s) {
                item = pm.FindBagItem(type);
            }
            break;
        case ItemType::TrapAvoid:
            // The margins set how early a member reacts. With s 50 this item is considered from a
            // rate of 45, the default kinds below from 40.
            if (r >= s - 5 && run->TrapLimit() >= 4) {
                item = pm.FindBagItem(type);
            }
            break;
        case ItemType::StatusBoost:
            if (r >= s - 5) {
                item = pm.FindBagItem(type);
            }
            break;
        default:
            if (r >= s - 10) {
                item = pm.FindBagItem(type);
            }
            break;
        }
        if (!item.IsExist()) {
            continue;
        }
        if (item.IsDungeonBoost()) {
            // A boost that the run refuses isn't the end of the search: the next kind is tried.
            if (run->UseBoostItem(man, item.Id())) {
                return true;
            }
            continue;
        }
        // A heal item names the trap that heals.
        const int32_t trapId = EngineUtility::FloatToInt(item.EffectValue());
        // The id is checked to be above 0 before the cast, as a negative number would become a
        // huge unsigned one.
        if (const MasterTrap* trap = trapId > 0 ? Master::GetTrapRecord(static_cast<uint32_t>(trapId)) : nullptr) {
            // Here this range means the member who uses the item, unlike in silentTrapEvent, where
            // it means the first of the list.
            if (trap->Range() == TrapRange::PC) {
                pm.Trap(*trap, false);
            } else if (trap->Range() == TrapRange::All) {
                for (uint32_t id : activeIds()) {
                    FindMember(id)->Trap(*trap, false);
                }
            }
        }
        pm.AddItem(item.Id(), -1);
        return true;
    }
    return false;
}

// Puts on an amulet when the rate is at least a third of the member's total value: with s 40 it is
// used from a rate of 40. A member already wearing one keeps it and spends no second.
bool PartyData::thinkUseAmulet(PartyMember& pm)
{
    HumanData* man = pm.GetHuman();
    if (!man || pm.IsUseAmulet()) {
        return false;
    }
    const int32_t r = dungeonData ? dungeonData->ExitRate() : 0;
    if (r < pm.GetTotalValue3S(false) / 3) {
        return false;
    }
    const ItemData amulet = pm.FindBagItem(ItemType::Amulet);
    return amulet.IsExist() && pm.UseAmulet(amulet);
}

// ---- Stage clear and giving up ----

bool PartyData::silentStageClear()
{
    DungeonData* run = dungeonData.get();
    // The points are added before anybody can leave, because Exit pays out the run's points to
    // those who give up now.
    run->AddClearPoint(static_cast<int32_t>(std::min<uint32_t>(run->ClearPoint(), INT32_MAX)));
    ThinkNextStageForNPC(true, false);
    // If so many gave up that the run ended, there is no next stage to enter.
    if (partyResult != Result::Explore) {
        return false;
    }
    if (ChangeNextStage()) {
        for (uint32_t id : activeIds()) {
            StageClear(id);
        }
        // Tells SilentDungeon to take no further steps with this party in this pass.
        return true;
    }
    // The dungeon is done: everybody leaves with what he gathered.
    for (uint32_t id : activeIds()) {
        Exit(id);
    }
    return false;
}

// Lets each active member decide by a draw whether to leave. Returns the ids of those who left, or
// nullopt if all stay.
std::optional<std::vector<uint32_t>> PartyData::ThinkNextStageForNPC(bool isUpdateRate, bool pcExit)
{
    const DungeonData* run = dungeonData.get();
    const bool allLeave = (pcExit && run && run->IsEventDungeon()) ||
                          (AreaData::IsPremiumArea(DungeonArea()) && !IsPlayersParty());
    std::vector<uint32_t> left;
    for (uint32_t id : activeIds()) {
        PartyMember& pm = *FindMember(id);
        if (isUpdateRate) {
            pm.UpdateRetireRate(false);
        }
        // With a rate of 30 a member leaves on a draw below 30. The 2000 lies above every possible
        // draw, so everybody goes when an event dungeon loses its player or a party without him is
        // in a premium area.
        if (engine::Random::Range(0, 100) < (allLeave ? 2000 : pm.RetireRate())) {
            Exit(id);
            left.push_back(id);
        }
    }
    if (left.empty()) {
        return std::nullopt;
    }
    return left;
}

void PartyManager::ExitPlayer()
{
    // The pointer is a copy, which keeps the party alive through the steps below. If the player is
    // in no party, nothing changes, changeFlag included.
    const std::shared_ptr<PartyData> pd = Find(HumanData::PlayerId());
    if (!pd) {
        return;
    }
    changeFlag = true;
    // The player leaves first, so the draw that follows is about his companions. It uses their
    // present retire rates, without updating them.
    pd->Exit(HumanData::PlayerId());
    pd->ThinkNextStageForNPC(false, true);
    // Companions who stay go on to the next stage, provided that the run hasn't ended with the
    // departures.
    if (pd->PartyResult() == PartyData::Result::Explore) {
        pd->ChangeNextStage();
    }
}

} // namespace kingdom
