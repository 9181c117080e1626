// AnimalData: the weapon and skills a being carries, how it receives new ones and how it chooses among them.
#include "people/being/AnimalData.h"

#include <algorithm>
#include <array>
#include <deque>
#include <utility>

#include "core/util/EngineUtility.h"
#include "master/Master.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "server/user/User.h"
#include "server/user/UserTableWriteRequest.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// ---- What a skill's master row says about an owned skill (0 or false without a row) ----

const MasterSkill* skillRow(const SkillData& skill)
{
    return skill.IsExist() ? Master::GetSkillRecord(skill.SkillId()) : nullptr;
}

// The kind a slot asks for on its first, unforced attempt.
bool skillHasSlotKind(const SkillData& skill, SkillSlot slot)
{
    const MasterSkill* row = skillRow(skill);
    if (!row) {
        return false;
    }
    // SpSkill has no case of its own and falls to the default, which accepts any skill that has a
    // row.
    switch (slot) {
    case SkillSlot::Skill_1:
        return row->IsGuard();
    case SkillSlot::Skill_2:
        return row->IsAllRange();
    case SkillSlot::Skill_3:
        return row->IsLargeAttack();
    case SkillSlot::Skill_4:
        return row->IsSmallAttack();
    case SkillSlot::Skill_5:
        return row->IsMediumAttack();
    default:
        return true;
    }
}

// Priority tables of the slot orders, by skill type 1..12 and by range 0..5 (0 outside them).
constexpr std::array<int32_t, 12> priorityTypeA{3, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 1};
// Used for Skill_1 alone. Types 2, 3, 4 and 10 lead with 4 here, while table A puts type 1 first
// with 3.
constexpr std::array<int32_t, 12> priorityTypeB{1, 4, 4, 4, 2, 0, 0, 0, 0, 4, 0, 3};
// Table C serves Skill_3 to Skill_5 and favours range 0 with 6; table D serves Skill_2 and favours
// range 5 with 6.
constexpr std::array<int32_t, 6> priorityRangeC{6, 5, 4, 1, 2, 3};
constexpr std::array<int32_t, 6> priorityRangeD{1, 3, 4, 2, 5, 6};

// Types count from 1, so type 5 reads index 4, which is 2 in both tables. A skill without a row
// becomes type 0 and gets priority 0.
int32_t typePriority(const SkillData& skill, const std::array<int32_t, 12>& table)
{
    const MasterSkill* row = skillRow(skill);
    const int32_t type = row ? static_cast<int32_t>(row->Type()) : 0;
    return type >= 1 && type <= 12 ? table[static_cast<size_t>(type - 1)] : 0;
}

// A null table is allowed and means range plus one, so range 0 still yields 1 and stays above a
// skill without a row.
int32_t rangePriority(const SkillData& skill, const std::array<int32_t, 6>* table)
{
    const MasterSkill* row = skillRow(skill);
    if (!row) {
        return 0;
    }
    const int32_t range = static_cast<int32_t>(row->Range());
    if (range < 0 || range > 5) {
        return 0;
    }
    // Without a table the range itself counts, short single lowest.
    return table ? (*table)[static_cast<size_t>(range)] : range + 1;
}

// Gives 1 or 0 only, so it separates matching sizes from the rest; Skill_5 is handled by the
// default case.
int32_t sizePriority(const SkillData& skill, SkillSlot slot)
{
    const MasterSkill* row = skillRow(skill);
    if (!row) {
        return 0;
    }
    switch (slot) {
    case SkillSlot::Skill_3:
        return row->IsLargeAttack() ? 1 : 0;
    case SkillSlot::Skill_4:
        return row->IsSmallAttack() ? 1 : 0;
    default:
        return row->IsMediumAttack() ? 1 : 0;
    }
}

// The zero test avoids a division by zero, so a skill without cost gets 0 rather than an endless
// ratio. An effect of 30 at cost 4 gives 7.5.
float effectPerCost(const SkillData& skill)
{
    const float ev = skill.EffectValue();
    const int32_t cost = skill.Cost();
    return ev == 0.0f || cost == 0 ? 0.0f : ev / static_cast<float>(cost);
}

// Three-way comparisons where a negative result puts a first.
template <class T>
int32_t descending(T a, T b)
{
    // With 5 and 3 this gives -1, so the larger value goes first; equal values give 0 and leave
    // the decision to the next key.
    return a > b ? -1 : (a < b ? 1 : 0);
}
template <class T>
int32_t ascending(T a, T b)
{
    return -descending(a, b);
}

// The order that puts the best candidate for the slot first.
int32_t compareForSlot(SkillSlot slot, const SkillData& a, const SkillData& b)
{
    // Seven is the exact maximum: the Skill_3 and Skill_5 branches add six keys and the id adds
    // the last. add does not check bounds, so a longer branch needs a larger array.
    std::array<int32_t, 7> keys{};
    size_t n = 0;
    auto add = [&](int32_t c) { keys[n++] = c; };
    switch (slot) {
    case SkillSlot::Skill_1:
        add(descending(typePriority(a, priorityTypeB), typePriority(b, priorityTypeB)));
        add(descending(a.Rarity(), b.Rarity()));
        add(descending(a.EffectValue(), b.EffectValue()));
        add(ascending(a.Cost(), b.Cost()));
        break;
    case SkillSlot::Skill_2:
        add(descending(typePriority(a, priorityTypeA), typePriority(b, priorityTypeA)));
        add(descending(rangePriority(a, &priorityRangeD), rangePriority(b, &priorityRangeD)));
        add(descending(a.Rarity(), b.Rarity()));
        add(descending(a.EffectValue(), b.EffectValue()));
        add(ascending(a.Cost(), b.Cost()));
        break;
    case SkillSlot::Skill_3:
    case SkillSlot::Skill_4:
    case SkillSlot::Skill_5:
        add(descending(typePriority(a, priorityTypeA), typePriority(b, priorityTypeA)));
        add(descending(rangePriority(a, &priorityRangeC), rangePriority(b, &priorityRangeC)));
        add(descending(sizePriority(a, slot), sizePriority(b, slot)));
        add(descending(a.Rarity(), b.Rarity()));
        // The three attack slots share their first four keys and differ only in the tail: effect
        // before cost, effect per cost, or cost before effect.
        if (slot == SkillSlot::Skill_3) {
            add(descending(a.EffectValue(), b.EffectValue()));
            add(ascending(a.Cost(), b.Cost()));
        } else if (slot == SkillSlot::Skill_4) {
            add(descending(effectPerCost(a), effectPerCost(b)));
        } else {
            add(ascending(a.Cost(), b.Cost()));
            add(descending(a.EffectValue(), b.EffectValue()));
        }
        break;
    default:
        add(descending(a.Rarity(), b.Rarity()));
        add(descending(rangePriority(a, nullptr), rangePriority(b, nullptr)));
        add(descending(a.EffectValue(), b.EffectValue()));
        break;
    }
    // The higher id settles what is left, so two skills compare equal only when they share an id
    // and the order does not depend on their place in the list.
    add(descending(a.SkillId(), b.SkillId()));
    // Keys were added from most to least important, so the first one that is not zero decides.
    for (size_t i = 0; i < n; ++i) {
        if (keys[i] != 0) {
            return keys[i];
        }
    }
    return 0;
}

// ---- The slot book of one weapon attribute: skill id to slot, in the order first seen ----

using SlotBook = std::vector<std::pair<uint32_t, SkillSlot>>;

// The pointer leads into the vector and goes stale once setInBook appends an entry, so read what
// is needed before writing.
const std::pair<uint32_t, SkillSlot>* findInBook(const SlotBook& book, uint32_t id)
{
    auto it = std::find_if(book.begin(), book.end(), [id](const auto& entry) { return entry.first == id; });
    return it == book.end() ? nullptr : &*it;
}

// A known id keeps its place and only its slot changes; that place matters, because the holder
// search in EquipSkillinSlot walks the book in order.
void setInBook(SlotBook& book, uint32_t id, SkillSlot slot)
{
    auto it = std::find_if(book.begin(), book.end(), [id](const auto& entry) { return entry.first == id; });
    if (it == book.end()) {
        book.emplace_back(id, slot);
    } else {
        it->second = slot;
    }
}

// The attribute the citizen's institution asks for; None outside the three fighting companies.
WeaponAttribute institutionAttribute(const HumanData& man)
{
    switch (man.Company()) {
    case HumanData::Group::Knight:
        return WeaponAttribute::Slash;
    case HumanData::Group::Striker:
        return WeaponAttribute::Blow;
    case HumanData::Group::Gunner:
        return WeaponAttribute::Shoot;
    default:
        return WeaponAttribute::None;
    }
}

// The weapon attribute that suits a citizen: its institution's, else that of its best parameter.
WeaponAttribute suitedAttribute(const HumanData& man)
{
    if (const WeaponAttribute own = institutionAttribute(man); own != WeaponAttribute::None) {
        return own;
    }
    // The highest parameter, the first of Agility, Strength, Spirit winning ties.
    AnimalData::ParamCode best = AnimalData::ParamCodes[0];
    for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
        if (man.GetParam(code).Now > man.GetParam(best).Now) {
            best = code;
        }
    }
    switch (best) {
    case AnimalData::ParamCode::Agility:
        return WeaponAttribute::Slash;
    case AnimalData::ParamCode::Strength:
        return WeaponAttribute::Blow;
    default:
        return WeaponAttribute::Shoot;
    }
}

bool drawBelow(int32_t percent)
{
    // A percent of 100 or more always hits. As long as Random gives no negative number, zero or
    // less never does, so callers may pass a chance that penalties pushed below zero.
    return EngineUtility::Random() % 100 < percent;
}

// The player's tables of the user records, made when absent.
std::vector<WeaponData>& userWeapons()
{
    if (!User::Weapon()) {
        User::SetWeapon(std::make_shared<std::vector<WeaponData>>());
    }
    return *User::Weapon();
}

std::vector<SkillData>& userSkills()
{
    if (!User::Skill()) {
        User::SetSkill(std::make_shared<std::vector<SkillData>>());
    }
    return *User::Skill();
}

// The first entry of the list with that weapon id; null when none.
WeaponData* findWeapon(std::vector<WeaponData>& list, uint32_t weaponId)
{
    // The result points into the list, so it must not be kept across an insertion.
    auto it = std::find_if(list.begin(), list.end(), [weaponId](const WeaponData& w) { return w.WeaponId() == weaponId; });
    return it == list.end() ? nullptr : &*it;
}

// The player's first weapons of the two monsters' lines complete their achievements.
void completeWeaponAchievement(uint32_t weaponId)
{
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    if (!achievement) {
        return;
    }
    switch (weaponId) {
    case 160:
    case 360:
    case 560:
        achievement->SetComplete(AchievementData::Kind::FangoWeapon);
        break;
    case 161:
    case 361:
    case 561:
        achievement->SetComplete(AchievementData::Kind::VolgoWeapon);
        break;
    default:
        break;
    }
}

} // namespace

WeaponData AnimalData::Weapon() const
{
    // The player's weapon lives in the User records and everyone else's in equipWeapon, so code
    // that reads a being's weapon should come through here. The result is a copy; changing it
    // equips nothing.
    return IsPlayer() ? User::EquippedWeapon() : equipWeapon;
}

int32_t AnimalData::WeaponPower(bool isEvent) const
{
    return WeaponData::GetPower(Weapon(), Enchant().get(), isEvent);
}

int32_t AnimalData::WeaponDefense(bool isEvent) const
{
    return WeaponData::GetDefense(Weapon(), Enchant().get(), isEvent);
}

::kingdom::WeaponStance AnimalData::WeaponStance() const
{
    return Weapon().Stance();
}

::kingdom::WeaponAttribute AnimalData::WeaponAttribute() const { return Weapon().Attribute(); }

// The player collects each new weapon in the table and equips none of them here. Any other being
// carries a single weapon, so the ids only become candidates for AutoEquipWeapon.
bool AnimalData::AddWeapons(const std::vector<uint32_t>& ids)
{
    if (ids.empty()) {
        return false;
    }
    if (IsPlayer()) {
        std::vector<WeaponData>& list = userWeapons();
        int32_t added = 0;
        for (uint32_t id : ids) {
            // The weapons added so far count as owned.
            if (IsHaveWeapon(id)) {
                continue;
            }
            list.emplace_back(id, 0, 0);
            ++added;
        }
        // With nothing new there is no write, no counter change and no change mark.
        if (added == 0) {
            return false;
        }
        UserWeaponWriteRequest::SaveWeapon();
        changeBagChecker += added;
        MarkChanged();
        return true;
    }
    std::vector<WeaponData> candidates;
    for (uint32_t id : ids) {
        // Only the weapon carried counts as owned.
        if (id != 0 && equipWeapon.WeaponId() == id) {
            continue;
        }
        candidates.emplace_back(id, 0, 0);
    }
    if (candidates.empty()) {
        return false;
    }
    // At most one candidate is kept and the others are dropped. The counter and the true result
    // reflect what was offered, not whether the weapon changed.
    AutoEquipWeapon(candidates);
    changeBagChecker += static_cast<int32_t>(candidates.size());
    MarkChanged();
    return true;
}

// Runs a knockout: best starts as the current weapon and meets each candidate in turn, so the
// order of the list can affect the outcome. Returns true only if a different weapon id ends up
// equipped. For the player the winner must already be in the user table, as only its equipped mark
// is set there.
bool AnimalData::AutoEquipWeapon(const std::vector<WeaponData>& list)
{
    const WeaponData current = Weapon();
    const auto* man = dynamic_cast<const HumanData*>(this);
    WeaponData best = current;
    for (const WeaponData& candidate : list) {
        // Empty hands take the first candidate whatever its rarity or attribute.
        if (!best.IsExist()) {
            best = candidate;
            continue;
        }
        const int32_t bestRarity = best.Rarity();
        const int32_t candidateRarity = candidate.Rarity();
        // A less rare weapon never wins, and a being that is not human keeps whatever it already
        // holds.
        if (candidateRarity < bestRarity || !IsHuman() || man == nullptr) {
            continue;
        }
        // The first trait that matches decides the percentage; without one, the draws below start
        // from 0.
        const int32_t chance = man->IsPositive1() ? 15 : man->IsPositive2() ? 35 : man->IsPositive3() ? 100 : 0;
        // Higher levels tie the holder to the weapon: level 2 or less costs nothing, level 5 costs
        // 30 and level 12 or more the full 100.
        const int32_t penalty = std::clamp(best.Level() * 10 - 20, 0, 100);
        const ::kingdom::WeaponAttribute asked = institutionAttribute(*man);
        if (asked != ::kingdom::WeaponAttribute::None) {
            const bool bestHas = best.Attribute() == asked;
            const bool candidateHas = candidate.Attribute() == asked;
            // Giving up the attribute the company asks for takes a lucky draw, even for a rarer
            // weapon. With chance 100 and level 5 that is 100 - 30 - 25, so 45 percent; with
            // chance 35 and level 2 it is 10.
            if (bestHas && !candidateHas) {
                if (drawBelow(chance - penalty - 25)) {
                    best = candidate;
                }
                continue;
            }
            if (!bestHas && candidateHas) {
                // Gaining the asked attribute is certain with higher rarity, and no number is
                // drawn then. At equal rarity it takes the draw, without any level penalty.
                if (bestRarity < candidateRarity || drawBelow(chance)) {
                    best = candidate;
                }
                continue;
            }
        }
        // Reached when the company asks for nothing or when both or neither weapon fit it. From
        // here rarity decides, then power, then level, then attribute.
        if (bestRarity < candidateRarity) {
            best = candidate;
            continue;
        }
        const int32_t bestPower = best.Power();
        const int32_t candidatePower = candidate.Power();
        if (candidatePower != bestPower) {
            if (candidatePower > bestPower) {
                best = candidate;
            }
            continue;
        }
        const int32_t bestLevel = best.Level();
        const int32_t candidateLevel = candidate.Level();
        // At equal rarity and power the lower level wins.
        if (candidateLevel != bestLevel) {
            if (candidateLevel < bestLevel) {
                best = candidate;
            }
            continue;
        }
        if (candidate.Attribute() == best.Attribute()) {
            continue;
        }
        // On a tie in everything but attribute, the held weapon stays if its attribute already
        // suits the citizen.
        if (best.Attribute() != suitedAttribute(*man)) {
            best = candidate;
        }
    }
    // Weapons are compared by id, so winning with the same id counts as no change.
    if (!best.IsExist() || (current.IsExist() && current.WeaponId() == best.WeaponId())) {
        return false;
    }
    if (IsPlayer()) {
        std::vector<WeaponData>& owned = userWeapons();
        // The two ids differ here because of the test above, so clearing the previous mark cannot
        // undo the one just set.
        if (WeaponData* chosen = findWeapon(owned, best.WeaponId())) {
            chosen->SetEquipped(true);
        }
        if (WeaponData* previous = current.IsExist() ? findWeapon(owned, current.WeaponId()) : nullptr) {
            previous->SetEquipped(false);
        }
    } else {
        equipWeapon = best;
    }
    MarkChanged();
    return true;
}

// ids is also an output: on success it is narrowed to the skills really added, and on false it is
// left as it was. The player's skills go in without a slot, while other beings have theirs slotted
// at once.
bool AnimalData::AddSkills(std::vector<uint32_t>& ids)
{
    if (ids.empty()) {
        return false;
    }
    if (IsPlayer()) {
        std::vector<SkillData>& list = userSkills();
        std::vector<uint32_t> added;
        for (uint32_t id : ids) {
            // The skills added so far count as owned.
            if (IsHaveSkill(id)) {
                continue;
            }
            list.emplace_back(id, SkillSlot::None, 0);
            added.push_back(id);
        }
        if (added.empty()) {
            return false;
        }
        UserSkillWriteRequest::SaveSkill();
        changeBagChecker += static_cast<int32_t>(added.size());
        MarkChanged();
        ids = std::move(added);
        return true;
    }
    // New skills go into a copy, so the ownership test in the loop keeps seeing the list as it was
    // before the call.
    std::vector<SkillData> work = equipSkills.value_or(std::vector<SkillData>{});
    std::vector<uint32_t> added;
    for (uint32_t id : ids) {
        // Owned means owned before this call, so an id given twice is added twice.
        const bool owned = id != 0 && equipSkills &&
                           std::any_of(equipSkills->begin(), equipSkills->end(),
                                       [id](const SkillData& skill) { return skill.SkillId() == id; });
        if (owned) {
            continue;
        }
        work.emplace_back(id, SkillSlot::None, 0);
        added.push_back(id);
    }
    if (added.empty()) {
        return false;
    }
    equipSkills = std::move(work);
    // Must follow the assignment, since it works on equipSkills. It can drop skills that won no
    // slot, so an id reported as added may no longer be carried afterwards.
    AutoEquipSkills();
    changeBagChecker += static_cast<int32_t>(added.size());
    MarkChanged();
    ids = std::move(added);
    return true;
}

// Slots are unique per attribute, so each attribute is arranged on its own; None returns false at
// once.
bool AnimalData::AutoEquipSkills()
{
    bool changed = false;
    for (::kingdom::WeaponAttribute attribute :
         {::kingdom::WeaponAttribute::None, ::kingdom::WeaponAttribute::Slash, ::kingdom::WeaponAttribute::Blow,
          ::kingdom::WeaponAttribute::Shoot}) {
        // The call stands left of the or, so every attribute is processed even after an earlier
        // one has changed.
        changed = AutoEquipSkills(attribute) || changed;
    }
    // Beings other than the player keep no spare skills once an arrangement has changed; the
    // player's unslotted skills stay in the table.
    if (changed && !IsPlayer()) {
        RemoveNoneEquipSkills();
    }
    return changed;
}

// Rearranges a copy in two passes and stores it only if a slot moved. The first pass lets slots
// that had a holder refuse a poor match; the second fills the refused and the formerly empty slots
// by force.
bool AnimalData::AutoEquipSkills(::kingdom::WeaponAttribute attribute)
{
    const bool player = IsPlayer();
    const std::vector<SkillData>* own = player ? User::Skill().get() : (equipSkills ? &*equipSkills : nullptr);
    if (attribute == ::kingdom::WeaponAttribute::None || !own || own->empty()) {
        return false;
    }
    std::vector<SkillData> work = *own;
    SlotBook before;
    for (SkillData& skill : work) {
        if (!skill.IsExist() || skill.WeaponAttribute() != attribute) {
            continue;
        }
        // For a repeated id only the slot of its first entry is remembered.
        if (!findInBook(before, skill.SkillId())) {
            before.emplace_back(skill.SkillId(), skill.Slot());
        }
        // With every slot of this attribute cleared, all its skills are free again and IsEquipped
        // marks those placed during this call.
        skill.SetSlot(SkillSlot::None);
    }
    // EquipSkillinSlot rewrites this book as skills trade places, while before must stay intact
    // for the comparison at the end.
    SlotBook working = before;
    std::deque<SkillSlot> pending;
    for (SkillSlot slot : {SkillSlot::Skill_1, SkillSlot::Skill_2, SkillSlot::Skill_3, SkillSlot::Skill_4,
                           SkillSlot::Skill_5, SkillSlot::SpSkill}) {
        const bool held = std::any_of(before.begin(), before.end(), [slot](const auto& entry) { return entry.second == slot; });
        if (!held) {
            pending.push_back(slot);
        } else if (!EquipSkillinSlot(attribute, slot, work, working, false)) {
            // Failed slots are retried last failed first, ahead of the slots nobody held.
            pending.push_front(slot);
        }
    }
    // If Skill_1 is refused, Skill_2 had no holder and Skill_3 is refused, the order is Skill_3,
    // Skill_1, Skill_2. Earlier slots choose first, as each placement takes a skill away from the
    // rest.
    for (SkillSlot slot : pending) {
        EquipSkillinSlot(attribute, slot, work, working, true);
    }
    bool anyMoved = false;
    for (SkillData& skill : work) {
        if (!skill.IsExist() || skill.WeaponAttribute() != attribute) {
            continue;
        }
        const auto* old = findInBook(before, skill.SkillId());
        const bool moved = !old || old->second != skill.Slot();
        // A mark of the player's table is a write still owed to the server: it is never taken away.
        skill.SetIsChanged(moved || (player && skill.IsChanged()));
        anyMoved = anyMoved || moved;
    }
    // The copy is discarded here, so the stored list stays untouched when each skill got its old
    // slot back.
    if (!anyMoved) {
        return false;
    }
    // The player's table is replaced as a whole, so pointers or references into the earlier one
    // must not be used as the current table after this call.
    if (player) {
        User::SetSkill(std::make_shared<std::vector<SkillData>>(std::move(work)));
    } else {
        equipSkills = std::move(work);
    }
    MarkChanged();
    return true;
}

// Fills one slot from the skills of this attribute that are still free. False means only that an
// unforced attempt was refused and should be retried; having no candidate also returns true, with
// the slot left empty.
bool AnimalData::EquipSkillinSlot(::kingdom::WeaponAttribute attribute, SkillSlot slot, std::vector<SkillData>& work,
                                  std::vector<std::pair<uint32_t, SkillSlot>>& working, bool force)
{
    // Skips entries that already hold a slot, so a skill placed earlier in this run cannot be
    // placed again.
    auto freeSkill = [&work](uint32_t id) -> SkillData* {
        auto it = std::find_if(work.begin(), work.end(),
                               [id](const SkillData& skill) { return skill.SkillId() == id && !skill.IsEquipped(); });
        return it == work.end() ? nullptr : &*it;
    };
    // The former holder counts only while it is still free. If the book lists several for this
    // slot, the last free one is taken, as the loop does not stop at a match.
    std::optional<SkillData> previous;
    for (const auto& [id, held] : working) {
        if (held == slot) {
            if (SkillData* skill = freeSkill(id)) {
                previous = *skill;
            }
        }
    }
    const bool special = slot == SkillSlot::SpSkill;
    std::vector<SkillData> candidates;
    for (const SkillData& skill : work) {
        // Special skills go only into SpSkill and ordinary ones only into the other slots.
        if (skill.WeaponAttribute() == attribute && !skill.IsEquipped() && skill.IsSpSkill() == special) {
            candidates.push_back(skill);
        }
    }
    if (candidates.empty()) {
        return true;
    }
    // The stable sort keeps the list order for entries that compare equal, such as two with the
    // same id.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [slot](const SkillData& a, const SkillData& b) { return compareForSlot(slot, a, b) < 0; });
    const int32_t previousRarity = previous ? previous->Rarity() : 0;
    // An unforced attempt goes on if the former holder is of the slot's kind, or if the best
    // candidate is and is at least as rare. A former holder of the wrong kind with rarity 3 is
    // thus not displaced by a fitting skill of rarity 2; the slot waits for the forced pass.
    if (!force && !special) {
        const bool previousFits = previous && skillHasSlotKind(*previous, slot);
        if (!previousFits && !(skillHasSlotKind(candidates.front(), slot) && candidates.front().Rarity() >= previousRarity)) {
            return false;
        }
    }
    std::optional<SkillData> chosen;
    // Goes from best to worst and stops at the former holder or at the first skill no less rare.
    // With a holder of rarity 3 and candidates of rarity 2 and 4 sorted before it, the one of
    // rarity 4 is chosen.
    for (const SkillData& candidate : candidates) {
        if (previous && candidate.SkillId() == previous->SkillId()) {
            chosen = previous;
            break;
        }
        if (!previous || candidate.Rarity() >= previousRarity) {
            chosen = candidate;
            if (previous) {
                // The chosen skill now counts as the slot's former holder, the previous one as the
                // holder of the chosen one's former slot, which a later slot may give back.
                const auto* former = findInBook(working, candidate.SkillId());
                // The slot is copied out before the two writes below, the first of which changes
                // the book former points into.
                const SkillSlot formerSlot = former ? former->second : SkillSlot::None;
                setInBook(working, previous->SkillId(), formerSlot);
                setInBook(working, candidate.SkillId(), slot);
            }
            break;
        }
    }
    // Nothing was chosen only if the former holder is not among the candidates and all of them are
    // less rare; it then keeps the slot.
    if (!chosen) {
        chosen = previous;
    }
    if (chosen) {
        // chosen is a copy, so the slot has to be set on the matching free entry in work.
        if (SkillData* skill = freeSkill(chosen->SkillId())) {
            skill->SetSlot(slot);
        }
    }
    return true;
}

void AnimalData::RemoveNoneEquipSkills()
{
    if (IsPlayer() || !equipSkills) {
        return;
    }
    std::erase_if(*equipSkills, [](const SkillData& skill) { return !skill.IsEquipped(); });
}

bool AnimalData::IsHaveWeapon(uint32_t weaponId) const
{
    if (weaponId == 0) {
        return false;
    }
    if (IsPlayer()) {
        const User::WeaponList& list = User::Weapon();
        return list && std::any_of(list->begin(), list->end(), [weaponId](const WeaponData& w) { return w.WeaponId() == weaponId; });
    }
    // Other beings own just the weapon they carry.
    return equipWeapon.WeaponId() == weaponId;
}

bool AnimalData::AddWeapon(uint32_t weaponId)
{
    return weaponId != 0 && AddWeapon(WeaponData(weaponId, 0, 0));
}

// The player gains a table entry, and any other being has the new weapon compete with the one it
// carries. Except for a weapon that does not exist or is already owned, the result is true, even
// if the carried one wins.
bool AnimalData::AddWeapon(const WeaponData& weapon)
{
    if (!weapon.IsExist() || IsHaveWeapon(weapon.WeaponId())) {
        return false;
    }
    if (IsPlayer()) {
        std::vector<WeaponData>& list = userWeapons();
        // Read before the loop below clears the marks. It lets a first weapon be equipped by
        // itself, while a later unequipped one leaves the current choice alone.
        const bool anyEquipped = std::any_of(list.begin(), list.end(), [](const WeaponData& w) { return w.IsEquipped(); });
        if (weapon.IsEquipped()) {
            for (WeaponData& other : list) {
                other.SetEquipped(false);
            }
        }
        list.push_back(weapon);
        WeaponData& added = list.back();
        // A new entry must reach the server whatever marks the given record carried.
        added.RetrySaveMark();
        if (!weapon.IsEquipped() && !anyEquipped) {
            added.SetEquipped(true);
        }
        UserWeaponWriteRequest::SaveWeapon();
        completeWeaponAchievement(weapon.WeaponId());
    } else if (equipWeapon.IsExist()) {
        // The carried weapon listed first only ties with itself, so in effect the new one is
        // compared with it.
        AutoEquipWeapon({equipWeapon, weapon});
    } else {
        equipWeapon = weapon;
    }
    MarkChanged();
    ++changeBagChecker;
    return true;
}

bool AnimalData::RemoveWeapon(uint32_t weaponId)
{
    if (IsPlayer()) {
        // Nothing is marked or written for a weapon the player does not have.
        WeaponData* owned = User::Weapon() ? findWeapon(*User::Weapon(), weaponId) : nullptr;
        if (!owned) {
            return false;
        }
        // The entry is only marked here, not erased from the table, and SaveWeapon is called after
        // the mark is set.
        owned->SetDeleteMark();
        UserWeaponWriteRequest::SaveWeapon();
        return true;
    }
    if (!equipWeapon.IsExist() || equipWeapon.WeaponId() != weaponId) {
        return false;
    }
    equipWeapon = WeaponData::None();
    MarkChanged();
    return true;
}

void AnimalData::RemoveWeaponAll()
{
    if (IsPlayer()) {
        return;
    }
    // Marks a change only if there was a weapon to lose, so repeated calls add no further marks.
    if (equipWeapon.IsExist()) {
        MarkChanged();
    }
    equipWeapon = WeaponData::None();
}

bool AnimalData::IsHaveSkill(uint32_t skillId) const
{
    if (skillId == 0) {
        return false;
    }
    const std::vector<SkillData>* list = IsPlayer() ? User::Skill().get() : (equipSkills ? &*equipSkills : nullptr);
    return list && std::any_of(list->begin(), list->end(), [skillId](const SkillData& skill) { return skill.SkillId() == skillId; });
}

// Returns a copy, so edits to it do not reach the being. An empty optional means there is no list
// at all, which differs from a list without entries.
std::optional<std::vector<SkillData>> AnimalData::Skills() const
{
    if (IsPlayer()) {
        return User::Skill() ? std::optional<std::vector<SkillData>>(*User::Skill()) : std::nullopt;
    }
    return equipSkills;
}

// The first entry matching both slot and attribute wins; SkillData::None stands for no match, so
// callers must test the result.
SkillData AnimalData::getSkill(::kingdom::WeaponAttribute attribute, SkillSlot slot) const
{
    const bool player = IsPlayer();
    const std::vector<SkillData>* list = player ? User::Skill().get() : (equipSkills ? &*equipSkills : nullptr);
    if (list) {
        for (const SkillData& skill : *list) {
            if ((player || skill.IsExist()) && skill.Slot() == slot && skill.WeaponAttribute() == attribute) {
                return skill;
            }
        }
    }
    return SkillData::None();
}

SkillData AnimalData::GetActiveSkill(SkillSlot slot) const
{
    // Unslotted skills all carry None, so without this test one of them could be returned as
    // active. The attribute comes from the weapon now held, so changing weapons changes the active
    // skills.
    return slot == SkillSlot::None ? SkillData::None() : getSkill(WeaponAttribute(), slot);
}

void AnimalData::AddSkillExp(::kingdom::WeaponAttribute attribute, SkillSlot slot, int32_t amount)
{
    // Skills without a slot share None, and the search below would otherwise credit the first of
    // them.
    if (slot == SkillSlot::None) {
        return;
    }
    const bool player = IsPlayer();
    std::vector<SkillData>* list = player ? User::Skill().get() : (equipSkills ? &*equipSkills : nullptr);
    if (!list) {
        return;
    }
    for (SkillData& skill : *list) {
        if (skill.IsExist() && skill.Slot() == slot && skill.WeaponAttribute() == attribute) {
            skill.AddExp(amount, player);
            // The player's entry is marked as owed to the server; no write is requested here.
            if (player) {
                skill.SetIsChanged(true);
            }
            MarkChanged();
            return;
        }
    }
}

bool AnimalData::RemoveSkill(uint32_t skillId)
{
    // For beings other than the player, IsHaveSkill being true proves that equipSkills holds a
    // list, which the dereference below relies on.
    if (IsPlayer() || !IsHaveSkill(skillId)) {
        return false;
    }
    std::erase_if(*equipSkills, [skillId](const SkillData& skill) { return skill.SkillId() == skillId; });
    // The freed slot may go to another carried skill.
    AutoEquipSkills();
    // The record changed even when no slot moved.
    MarkChanged();
    return true;
}

bool AnimalData::AddSkill(uint32_t skillId, SkillSlot slot, int32_t exp)
{
    return skillId != 0 && AddSkill(SkillData(skillId, slot, exp), true);
}

bool AnimalData::AddSkill(const SkillData& skill, bool autoEquip)
{
    if (!skill.IsExist() || IsHaveSkill(skill.SkillId())) {
        return false;
    }
    const bool player = IsPlayer();
    std::vector<SkillData>* list = player ? User::Skill().get() : (equipSkills ? &*equipSkills : nullptr);
    // The slot is vacated before the new skill is inserted, so the search cannot hit the new entry
    // itself.
    if (skill.Slot() != SkillSlot::None && list) {
        const ::kingdom::WeaponAttribute attribute = skill.WeaponAttribute();
        for (SkillData& owned : *list) {
            if (owned.Slot() == skill.Slot() && owned.WeaponAttribute() == attribute) {
                owned.SetSlot(SkillSlot::None);
                break;
            }
        }
    }
    if (player) {
        std::vector<SkillData>& skills = userSkills();
        skills.push_back(skill);
        // A new entry must reach the server whatever marks the given record carried.
        skills.back().SetIsChanged(true);
        UserSkillWriteRequest::SaveSkill();
    } else {
        // A being may have no list yet, and after RemoveSkillAll it has none, so one is made
        // before the insertion.
        if (!equipSkills) {
            equipSkills.emplace();
        }
        equipSkills->push_back(skill);
        // Without autoEquip the skill keeps the slot it came with. With it, the slots are worked
        // out again and a skill that wins none can be dropped.
        if (autoEquip) {
            AutoEquipSkills();
        }
    }
    MarkChanged();
    ++changeBagChecker;
    return true;
}

void AnimalData::RemoveSkillAll()
{
    if (IsPlayer()) {
        return;
    }
    if (equipSkills) {
        MarkChanged();
    }
    // Leaves no list rather than an empty one, so Skills returns an empty optional afterwards.
    equipSkills.reset();
}

} // namespace kingdom
