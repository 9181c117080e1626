// PartyManager: the rewards of a run: sharing them among the members, their points, receiving them at the end of a membership, the members' bags and amulets.
#include <algorithm>
#include <cstdint>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Random.h"
#include "server/account/TovikKPI.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using PartyData = PartyManager::PartyData;
using PartyMember = PartyManager::PartyData::PartyMember;

// ---- RewardData ----

std::optional<std::string> RewardData::GetName() const
{
    // The type decides which master table the id belongs to. A missing row or another type ends in
    // nullopt.
    switch (type) {
    case ArticleType::Item:
        if (const MasterItem* row = Master::GetItemRecord(id)) {
            return row->Name();
        }
        break;
    case ArticleType::Weapon:
        if (const MasterWeapon* row = Master::GetWeaponRecord(id)) {
            return row->Name();
        }
        break;
    case ArticleType::Skill:
        if (const MasterSkill* row = Master::GetSkillRecord(id)) {
            return row->Name();
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Points of the whole stack: an item worth 5 with a count of 3 gives 15. Weapons, skills, counts
// below 1 and items whose point type is not Explore give 0.
int32_t RewardData::ExplorePoint() const
{
    const MasterItem* row = type == ArticleType::Item && num >= 1 ? Master::GetItemRecord(id) : nullptr;
    if (!row || row->PointType() != ItemPointType::Explore) {
        return 0;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{row->Point()} * num, INT32_MIN, INT32_MAX));
}

// Unlike ExplorePoint, this does not look at the item's point type.
int32_t RewardData::EventPoint() const
{
    const MasterItem* row = type == ArticleType::Item && num >= 1 ? Master::GetItemRecord(id) : nullptr;
    if (!row) {
        return 0;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{row->EventPoint()} * num, INT32_MIN, INT32_MAX));
}

// ---- A member's views of his creature ----

bool PartyMember::IsWrapSlotPC() const
{
    // The creature is fetched anew on each call and may be missing. The views from here to
    // IsHaveSkill then answer false, nullopt or an empty value, so callers need no check of their
    // own.
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad && ad->IsWrapSlotPC();
}

std::optional<std::string> PartyMember::Name() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad ? ad->WrapName() : std::nullopt;
}

std::optional<std::string> PartyMember::FullName() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad ? ad->WrapFullName() : std::nullopt;
}

bool PartyMember::IsView() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad && ad->IsView();
}

WeaponData PartyMember::Weapon() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad ? ad->Weapon() : WeaponData();
}

std::optional<std::vector<SkillData>> PartyMember::Skills() const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad ? ad->Skills() : std::nullopt;
}

SkillData PartyMember::GetActiveSkill(SkillSlot slot) const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad ? ad->GetActiveSkill(slot) : SkillData();
}

// Together with IsHaveSkill, this decides in PartyData::AddReward whether a receiver gets the
// article or a swap item.
bool PartyMember::IsHaveWeapon(uint32_t id) const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad && ad->IsHaveWeapon(id);
}

bool PartyMember::IsHaveSkill(uint32_t id) const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    return ad && ad->IsHaveSkill(id);
}

// ---- Skill experience ----

void PartyMember::AddRewardSkillExp(SkillSlot slot, int32_t value)
{
    // A negative slot turns into a huge unsigned number, so the single comparison below rejects
    // bad slots at both ends.
    const auto at = static_cast<size_t>(slot);
    if (value <= 0 || at >= RewardSkillExpCount) {
        return;
    }
    if (!rewardSkillExps) {
        rewardSkillExps.emplace(RewardSkillExpCount, 0);
    }
    int32_t& gathered = (*rewardSkillExps)[at];
    // Only positive amounts get this far, so a cap at the top is enough.
    gathered = static_cast<int32_t>(std::min<int64_t>(int64_t{gathered} + value, INT32_MAX));
}

int32_t PartyMember::GetRewardSkillExp(SkillSlot slot) const
{
    const auto at = static_cast<size_t>(slot);
    return rewardSkillExps && at < rewardSkillExps->size() ? (*rewardSkillExps)[at] : 0;
}

// Passes a gathered total through the creature's weapon. PartyData::GetRewardExp reports this
// figure, while receiveRewards pays out from the plain total.
int32_t PartyMember::GetParamExpFromWeapon(int32_t code, int32_t total) const
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    if (!ad || code < 0 || code >= static_cast<int32_t>(RewardExpCount)) {
        return 0;
    }
    return ad->GetParamExpFromWeapon(static_cast<AnimalData::ParamCode>(code), total);
}

// ---- Rewards ----

int32_t PartyMember::RewardExplorePointTotal() const
{
    if (!rewards) {
        return 0;
    }
    const DungeonData* run = party ? party->Data() : nullptr;
    // Chosen once for the whole sum: an event dungeon that is no event job dungeon counts event
    // points, any other run, or none, counts explore points.
    const bool eventPoints = run && run->IsEventDungeon() && !run->IsEventJobDungeon();
    int64_t total = 0;
    for (const RewardData& reward : *rewards) {
        total += eventPoints ? reward.EventPoint() : reward.ExplorePoint();
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// Pays out what the run gathered: parameter experience, skill experience, then the articles.
// Without a human behind the member it returns at once and leaves the rewards in place.
void PartyMember::receiveRewards(bool /*isPlayersParty*/, bool isParentParty)
{
    const std::shared_ptr<AnimalData> ad = GetAnimal();
    HumanData* man = ad ? ad->GetHuman() : nullptr;
    if (!man) {
        return;
    }
    const DungeonData* run = party ? party->Data() : nullptr;
    const bool isPlayer = man->IsPlayer();
    bool childBonus = false;
    if (isParentParty && man->IsChild()) {
        const std::shared_ptr<ProfileData>& prof = man->Profile();
        const std::optional<std::vector<uint32_t>> parents = prof ? prof->Parents() : std::nullopt;
        // In a parent's party, the bonus goes to a child who is the player or who has the player
        // among the parents.
        childBonus = isPlayer ||
                     (parents && std::find(parents->begin(), parents->end(), HumanData::PlayerId()) != parents->end());
    }
    for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
        int32_t amount = GetRewardExp(static_cast<int32_t>(code));
        if (amount <= 0) {
            continue;
        }
        const AnimalData::Param p = man->GetParam(code);
        // Read afresh for each parameter: one that has reached its maximum gets the plain amount,
        // while another of the same child may still be doubled, as from 40 to 80.
        if (childBonus && p.Now < p.Max) {
            amount = static_cast<int32_t>(std::min<int64_t>(int64_t{amount} * 2, INT32_MAX));
        }
        man->AddParamExp(code, amount);
    }
    for (size_t slot = 0; slot < RewardSkillExpCount; ++slot) {
        const int32_t amount = GetRewardSkillExp(static_cast<SkillSlot>(slot));
        if (amount > 0) {
            // The experience goes to the attribute of the weapon held now, at payment, whatever
            // was held while it was gathered.
            man->AddSkillExp(man->WeaponAttribute(), static_cast<SkillSlot>(slot), amount);
        }
    }
    const std::string dungeonName = run ? run->DungeonName() : std::string();
    const int32_t stageId = run ? static_cast<int32_t>(run->CurrentStageId()) : 0;
    if (rewards) {
        // Skills are collected without duplicates and learned in one call after the loop. The same
        // skill can be gathered twice in a run, because ownership is judged by what the member
        // already knows.
        std::vector<uint32_t> skills;
        const uint32_t dust = run ? run->DustItemId() : 0;
        for (const RewardData& reward : *rewards) {
            if (reward.Num() <= 0) {
                continue;
            }
            switch (reward.Type()) {
            case ArticleType::Skill:
                if (std::find(skills.begin(), skills.end(), reward.Id()) == skills.end()) {
                    skills.push_back(reward.Id());
                }
                break;
            case ArticleType::Weapon:
                // Reported for the player alone, and only if AddWeapon succeeds. The last argument
                // is true for a weapon and false for a skill.
                if (man->AddWeapon(reward.Id()) && isPlayer) {
                    TovikKPI::SendDungeonAreaClear(dungeonName, stageId, reward.Id(), true);
                }
                break;
            case ArticleType::Item: {
                // A citizen with a full bag keeps the dust only where a stack of it can grow.
                const bool take = isPlayer || reward.Id() != dust || !man->IsLimitBag() || man->IsHaveItem(dust);
                if (take) {
                    man->AddItem(reward.Id(), reward.Num());
                }
                // Outside event dungeons the points are credited even if the item itself was not
                // taken.
                if (run && !run->IsEventDungeon() && reward.ExplorePoint() > 0) {
                    man->AddExplorePoint(reward.ExplorePoint(), true);
                }
                break;
            }
            default:
                break;
            }
            if (isPlayer) {
                if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
                    // Counts one treasure per entry, not per piece: a stack of five adds 1. A
                    // repeated skill counts too, since the breaks above leave just the switch.
                    achievement->UpdateCount(AchievementData::Condition::Treasure, 1);
                }
            }
        }
        if (!skills.empty() && man->AddSkills(skills) && isPlayer) {
            for (uint32_t id : skills) {
                TovikKPI::SendDungeonAreaClear(dungeonName, stageId, id, false);
            }
        }
    }
    // Has to stay last, because everything above reads the gathered rewards. It is also reached
    // when no article was gathered.
    removeRewards();
}

// ---- Bag and hand ----

ItemData PartyMember::FindBagItem(uint32_t idMin, uint32_t idMax) const
{
    const HumanData* man = GetHuman();
    return man ? man->FindBagItem(idMin, idMax) : ItemData::None();
}

ItemData PartyMember::FindBagItem(ItemType type) const
{
    const HumanData* man = GetHuman();
    return man ? man->FindBagItem(type) : ItemData::None();
}

// A negative count takes items away, as RemoveAmulet does on the creature directly. Without a
// human the answer is 0.
int32_t PartyMember::AddItem(uint32_t what, int32_t count) const
{
    HumanData* man = GetHuman();
    return man ? man->AddItem(what, count, false, false) : 0;
}

bool PartyMember::IsUseAmulet() const
{
    HumanData* man = GetHuman();
    if (!man) {
        return false;
    }
    const ItemData hand = man->HandItem();
    return hand.IsExist() && hand.IsAmulet();
}

// Puts the amulet in the member's hand and raises the hit points by a share of the maximum. False
// means that neither was done by this method.
bool PartyMember::UseAmulet(const ItemData& item)
{
    HumanData* man = GetHuman();
    // SetHandItem stands last in the chain, so the hand is touched only after the other checks
    // have passed.
    if (!man || !item.IsExist() || !item.IsAmulet() || !man->SetHandItem(item, true)) {
        return false;
    }
    // The amulet's bonus of the battle: its share of the maximum on top of what is left.
    const float bonus = item.EffectValue() / 100.0f * static_cast<float>(MaxHP());
    // With a maximum of 256 and an effect value of 50 the bonus is 128, so 200 points become 328.
    // The clamp keeps the float within what the cast can hold.
    const int64_t raised = int64_t{nowHP} + static_cast<int64_t>(std::clamp(bonus, -2.0e9f, 2.0e9f));
    // Written directly, because SetNowHP would cut the sum at MaxHP. The surplus lasts until the
    // next change through SetNowHP, which applies that limit again; prevHP and the animation are
    // not updated here.
    nowHP = static_cast<int32_t>(std::clamp<int64_t>(raised, INT32_MIN, INT32_MAX));
    return true;
}

void PartyMember::RemoveAmulet() const
{
    HumanData* man = GetHuman();
    if (!man) {
        return;
    }
    // Taken as a copy, because the id is still needed after the hand has been emptied.
    const ItemData hand = man->HandItem();
    if (hand.IsExist() && hand.IsAmulet()) {
        man->RemoveHandItem(true);
        // One piece also leaves the bag, so the amulet is used up and not merely put away.
        man->AddItem(hand.Id(), -1, false, false);
    }
}

// ---- Sharing a reward ----

namespace {

// One Powerup item of that rarity that is no charges item, drawn uniformly; 0 when there is none.
uint32_t powerupOfRarity(int32_t rarity)
{
    std::vector<uint32_t> ids;
    for (const std::shared_ptr<MasterItem>& row : Master::Item()) {
        if (row && row->Type() == ItemType::Powerup && !row->IsCharges() && row->Rarity() == rarity) {
            ids.push_back(row->Id());
        }
    }
    // Returns before the draw, which needs at least one id to choose from.
    if (ids.empty()) {
        return 0;
    }
    // The upper bound of Range is exclusive, so the size itself is not drawn and the index stays
    // inside the list.
    return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(ids.size())))];
}

// What a receiver who owns the weapon or skill gets instead; 0 for nothing.
uint32_t swapItem(const DungeonData* run, ArticleType type, uint32_t id)
{
    const uint32_t dust = run ? run->DustItemId() : 0;
    // Order of choice: the run's own swap item, then a random Powerup of matching rarity, then the
    // dust. Without a run there is no dust either, so the result can be 0.
    if (const uint32_t swap = run ? run->SwapItemId() : 0; swap != 0) {
        return swap;
    }
    // Stays 0 if the row is missing, which skips the Powerup draw and leads to the dust.
    int32_t rarity = 0;
    if (type == ArticleType::Weapon) {
        const MasterWeapon* row = Master::GetWeaponRecord(id);
        rarity = row ? row->Rarity() : 0;
    } else if (const MasterSkill* row = Master::GetSkillRecord(id)) {
        // A skill is matched one step higher than a weapon: a skill of rarity 2 draws a Powerup of
        // rarity 3.
        rarity = row->Rarity() + 1;
    }
    const uint32_t powerup = rarity != 0 ? powerupOfRarity(rarity) : 0;
    return powerup != 0 ? powerup : dust;
}

} // namespace

// Shares one find among the party. Weapons and skills go to every receiver, while items are
// divided by count. The shares are worked out first and handed over at the end.
void PartyData::AddReward(ArticleType type, uint32_t id, int32_t count, RewardData::TreasureTypes treasureType)
{
    if (id == 0 || count <= 0) {
        return;
    }
    std::vector<PartyMember*> receivers;
    for (PartyMember& pm : listMembers) {
        // Receivers are active humans; those for whom IsWrapSlotPC holds are left out unless they
        // are the player. AddRewardExp below uses the same condition, so change both together.
        if (pm.IsActive() && pm.IsHuman() && (pm.IsPlayer() || !pm.IsWrapSlotPC())) {
            receivers.push_back(&pm);
        }
    }
    if (receivers.empty()) {
        return;
    }
    const auto n = static_cast<int32_t>(receivers.size());
    const DungeonData* run = dungeonData.get();
    const uint32_t dust = run ? run->DustItemId() : 0;
    std::vector<std::vector<RewardData>> given(receivers.size());
    // The count is not used for weapons and skills: each receiver gets one. An owner gets a swap
    // item instead, drawn separately for each, or nothing if swapItem finds none.
    if (type != ArticleType::Item) {
        for (size_t i = 0; i < receivers.size(); ++i) {
            const bool owned = (type == ArticleType::Weapon && receivers[i]->IsHaveWeapon(id)) ||
                               (type == ArticleType::Skill && receivers[i]->IsHaveSkill(id));
            if (!owned) {
                given[i].emplace_back(type, id, 1, treasureType);
            } else if (const uint32_t swap = swapItem(run, type, id); swap != 0) {
                given[i].emplace_back(ArticleType::Item, swap, 1, treasureType);
            }
        }
    } else {
        // Everyone first gets the even share: 7 items among 3 receivers give 2 each and leave a
        // rest of 1. With fewer items than receivers this step is skipped and all of them count as
        // the rest.
        if (count >= n) {
            for (std::vector<RewardData>& list : given) {
                list.emplace_back(ArticleType::Item, id, count / n, treasureType);
            }
        }
        const int32_t rest = count >= n ? count % n : count;
        // A uniform shuffle: a sort by a random comparison breaks the sort's ordering rules.
        std::vector<size_t> order(receivers.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        // Walks from the back and swaps each place with one at or before it; Range excludes i, so
        // the index stays in bounds.
        for (size_t i = order.size(); i > 1; --i) {
            std::swap(order[i - 1], order[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(i)))]);
        }
        for (size_t k = 0; k < order.size(); ++k) {
            std::vector<RewardData>& list = given[order[k]];
            // The first receivers in the shuffled order get one piece of the rest each, so chance
            // decides who gets more.
            if (static_cast<int32_t>(k) < rest) {
                // Adds the extra piece to the even share, so that the receiver has one entry of 3
                // and not entries of 2 and 1.
                auto entry = std::find_if(list.begin(), list.end(), [id](const RewardData& r) { return r.Id() == id; });
                if (entry != list.end()) {
                    *entry = RewardData(ArticleType::Item, id, entry->Num() + 1, treasureType);
                } else {
                    list.emplace_back(ArticleType::Item, id, 1, treasureType);
                }
            } else if (count < n && dust != 0) {
                list.emplace_back(ArticleType::Item, dust, 1, treasureType);
            }
        }
    }
    for (size_t i = 0; i < receivers.size(); ++i) {
        for (const RewardData& reward : given[i]) {
            receivers[i]->AddReward(reward);
        }
    }
}

int32_t PartyData::RewardExplorePointTotal(uint32_t who) const
{
    const PartyMember* pm = FindMember(who);
    return pm ? pm->RewardExplorePointTotal() : 0;
}

// Reports the experience as adjusted by the weapon, not the plain sum that the member's method of
// the same name returns. An unknown id gives 0.
int32_t PartyData::GetRewardExp(uint32_t who, int32_t code) const
{
    const PartyMember* pm = FindMember(who);
    return pm ? pm->GetParamExpFromWeapon(code, pm->GetRewardExp(code)) : 0;
}

// Silently ignores an unknown id or a member who may not receive rewards.
void PartyData::AddRewardExp(uint32_t who, int32_t code, int32_t value)
{
    PartyMember* pm = FindMember(who);
    if (pm && pm->IsActive() && pm->IsHuman() && (pm->IsPlayer() || !pm->IsWrapSlotPC())) {
        pm->AddRewardExp(code, value);
    }
}

// ---- The registry's forwards ----

void PartyManager::AddReward(uint32_t who, ArticleType type, uint32_t id, int32_t count,
                             RewardData::TreasureTypes treasureType)
{
    // Checked here as well as in PartyData, so that an empty reward does not set changeFlag.
    if (id == 0 || count <= 0) {
        return;
    }
    // The id only serves to find the party; the reward is then shared among all its receivers, not
    // given to this one alone.
    if (const std::shared_ptr<PartyData> pd = Find(who)) {
        changeFlag = true;
        pd->AddReward(type, id, count, treasureType);
    }
}

int32_t PartyManager::RewardExplorePointTotal(uint32_t who) const
{
    const std::shared_ptr<PartyData> pd = Find(who);
    return pd ? pd->RewardExplorePointTotal(who) : 0;
}

// Gives nullopt when the id is in no party, and also when the member's own list is absent.
std::optional<std::vector<RewardData>> PartyManager::Rewards(uint32_t who) const
{
    const std::shared_ptr<PartyData> pd = Find(who);
    const PartyMember* pm = pd ? pd->FindMember(who) : nullptr;
    return pm ? pm->Rewards() : std::nullopt;
}

} // namespace kingdom
