// MatchData: the saved record of the match register.
#include "battle/MatchData.h"

#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps a contest match as a pair of citizen ids, judges matches without a fight and writes the
// register to the save. Left and Right turn the ids back into creatures when asked, with the
// dragon taken from the save data instead of an id. JudgeSilentMatch filters out sides that cannot
// fight, applies the player rule and only then compares parameters with random draws. Save5792 and
// Load5792 must handle the same fields in the same order.
MatchData::MatchInfo::MatchInfo(const std::shared_ptr<HumanData>& l) : vsDragon(true)
{
    if (l) {
        left = ManID(l);
    }
}

// A null side leaves its id empty, and vsDragon keeps its default of false.
MatchData::MatchInfo::MatchInfo(const std::shared_ptr<HumanData>& l, const std::shared_ptr<HumanData>& r)
{
    if (l) {
        left = ManID(l);
    }
    if (r) {
        right = ManID(r);
    }
}

std::shared_ptr<HumanData> MatchData::MatchInfo::Left() const
{
    return left ? left->Data() : nullptr;
}

std::shared_ptr<AnimalData> MatchData::MatchInfo::Right() const
{
    // The flag decides before the id does, so a dragon match needs no right id.
    if (vsDragon) {
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        return info ? std::shared_ptr<AnimalData>(info->DragonData()) : nullptr;
    }
    return right ? std::shared_ptr<AnimalData>(right->Data()) : nullptr;
}

bool MatchData::MatchInfo::selectAmulet(Group g, HumanData* hd)
{
    if (hd == nullptr || hd->IsPlayer()) {
        return false;
    }
    switch (g) {
    case Group::KnightT:
    case Group::ChooseT:
    case Group::StrikerL:
    case Group::DDCup:
    case Group::VsDragon:
        hd->SelectAmulet();
        return true;
    default:
        // The boss groups reach this branch: DungeonBoss selects an amulet and returns true, while
        // Dungeon removes the one in hand and returns false.
        if (IsBoss(g)) {
            hd->SelectAmulet();
            return true;
        }
        hd->RemoveHandAmulet();
        return false;
    }
}

bool MatchData::IsBoss(Group g)
{
    // The boss values 9, 11, 14, 16, 18 and 20 are not contiguous, so they are listed instead of
    // tested as a range.
    switch (g) {
    case Group::DungeonBoss:
    case Group::EventDungeonBoss:
    case Group::Pre1DungeonBoss:
    case Group::Pre2DungeonBoss:
    case Group::Pre3DungeonBoss:
    case Group::Pre4DungeonBoss:
        return true;
    default:
        return false;
    }
}

bool MatchData::isHomeRestraint(const HumanData* man)
{
    return man != nullptr && man->IsHomeRestraint() && !man->IsHaveBaby();
}

namespace {

bool eligible(const std::shared_ptr<AnimalData>& side)
{
    // A side that is no citizen passes a null human, which counts as unrestrained, so it only has
    // to be living.
    return side && side->IsLiving() && !MatchData::isHomeRestraint(side->GetHuman());
}

// Slash beats Blow, Blow beats Shoot, Shoot beats Slash.
bool beats(WeaponAttribute a, WeaponAttribute b)
{
    return (a == WeaponAttribute::Slash && b == WeaponAttribute::Blow) ||
           (a == WeaponAttribute::Blow && b == WeaponAttribute::Shoot) ||
           (a == WeaponAttribute::Shoot && b == WeaponAttribute::Slash);
}

int32_t score(const AnimalData& side, AnimalData::ParamCode code, float factor)
{
    // The factor applies to the parameter alone, before the draw of 0 to 15 is added.
    const float product = static_cast<float>(side.GetParam(code).Now) * factor;
    return EngineUtility::FloatToInt(product) + EngineUtility::Random() % 16;
}

} // namespace

std::shared_ptr<AnimalData> MatchData::JudgeSilentMatch(const std::shared_ptr<AnimalData>& left,
                                                        const std::shared_ptr<AnimalData>& right)
{
    const std::shared_ptr<AnimalData> l = eligible(left) ? left : nullptr;
    const std::shared_ptr<AnimalData> r = eligible(right) ? right : nullptr;
    // This comes before the player checks, so a player without an eligible opponent still wins.
    // With both sides out, r is null and so is the result.
    if (!l || !r) {
        return l ? l : r;
    }
    if (l->IsPlayer()) {
        return r;
    }
    if (r->IsPlayer()) {
        return l;
    }
    const WeaponAttribute la = l->WeaponAttribute();
    const WeaponAttribute ra = r->WeaponAttribute();
    float lf = 1.0f;
    float rf = 1.0f;
    // At most one side gets 1.1; the other keeps 1.0 and is not reduced.
    if (la != WeaponAttribute::None && ra != WeaponAttribute::None && la != ra) {
        if (beats(la, ra)) {
            lf = 1.1f;
        } else if (beats(ra, la)) {
            rf = 1.1f;
        }
    }
    int32_t leftPoints = 0;
    for (AnimalData::ParamCode code : AnimalData::ParamCodes) {
        // Left draws before right, and a third draw happens only on a tie. Changing this order
        // changes the outcome for a given seed.
        const int32_t ls = score(*l, code, lf);
        const int32_t rs = score(*r, code, rf);
        if (ls > rs || (ls == rs && EngineUtility::Random() % 2 == 0)) {
            ++leftPoints;
        }
    }
    // Two parameters decide for the left; with one or none the right wins.
    return leftPoints >= 2 ? l : r;
}

void MatchData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(data.size()));
    for (const auto& [group, info] : data) {
        SaveManager::Write(static_cast<uint8_t>(group));
        SaveManager::Write(info.finished);
        SaveManager::Write(info.vsDragon);
        SaveManager::Write(info.left);
        SaveManager::Write(info.right);
    }
}

std::shared_ptr<MatchData> MatchData::Load5792()
{
    auto matches = std::make_shared<MatchData>();
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        const auto group = static_cast<Group>(SaveManager::ReadByte());
        MatchInfo info;
        info.finished = SaveManager::ReadBool();
        info.vsDragon = SaveManager::ReadBool();
        info.left = SaveManager::ReadManID();
        info.right = SaveManager::ReadManID();
        // If a group occurs twice in the record, the later entry replaces the earlier one.
        matches->data.insert_or_assign(group, info);
    }
    // Constructing the register raised the shared flag, so it is lowered only after loading.
    changeFlag = false;
    return matches;
}

} // namespace kingdom
