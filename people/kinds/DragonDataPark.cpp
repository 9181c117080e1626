// DragonData: parking the dragon in its own object file while it serves as an arena opponent, and restoring it.
#include <array>

#include "core/storage/FileSystem.h"
#include "people/kinds/DragonData.h"
#include "platform/codec/ObjectSerializer.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// "ps_dragon" holds one object "DragonData": "dragon_id" (uint32), "params" (three "Param" objects,
// agility, strength and spirit, each with "Now", "Max", "Exp", "Add" and "Timer" as int32),
// "weapon_id" (uint32, 0 without a weapon) and "skills" (one "Skill" object per filled slot, with
// "slot" as int32 and "skill_id" as uint32).
constexpr std::string_view parkedType = "DragonData";
// The order here is the order of the entries in the file. readParked uses the first and the last
// of these slots as its bounds, so a slot added at either end has to be carried over there.
constexpr std::array<SkillSlot, 6> skillSlots{SkillSlot::Skill_1, SkillSlot::Skill_2, SkillSlot::Skill_3,
                                              SkillSlot::Skill_4, SkillSlot::Skill_5, SkillSlot::SpSkill};

// Holds the decoded file apart from the dragon, so that PopDragon touches the dragon only after
// the whole file has proved readable.
struct ParkedDragon {
    std::array<AnimalData::Param, 3> params{};
    uint32_t weaponId = 0;
    std::vector<std::pair<SkillSlot, uint32_t>> skills;
};

engine::SerialValue object(std::string_view type, engine::SerialBag members)
{
    return engine::SerialValue(engine::SerialObject{std::string(type), std::move(members)});
}

// Builds the file's value from a dragon that it only reads. The member names and integer types are
// those readParked asks for, so both change together.
engine::SerialValue parkedValue(const DragonData& dragon)
{
    engine::SerialValue::List params;
    for (const AnimalData::ParamCode code : AnimalData::ParamCodes) {
        const AnimalData::Param p = dragon.GetParam(code);
        engine::SerialBag bag;
        // Now, Max and Add are widened to int32 because readParked fetches all five fields with
        // GetInt32; the braces refuse a narrowing conversion at compile time.
        bag.insert_or_assign("Now", int32_t{p.Now});
        bag.insert_or_assign("Max", int32_t{p.Max});
        bag.insert_or_assign("Exp", p.Exp);
        bag.insert_or_assign("Add", int32_t{p.Add});
        bag.insert_or_assign("Timer", p.Timer);
        params.push_back(object("Param", std::move(bag)));
    }
    engine::SerialValue::List skills;
    for (const SkillSlot slot : skillSlots) {
        const SkillData skill = dragon.GetActiveSkill(slot);
        // Empty slots are left out, so the list holds zero to six entries and each must name its
        // slot. A dragon with skills in Skill_1 and SpSkill only gives two entries.
        if (skill.IsExist() && skill.SkillId() != 0) {
            engine::SerialBag bag;
            bag.insert_or_assign("slot", static_cast<int32_t>(slot));
            bag.insert_or_assign("skill_id", skill.SkillId());
            skills.push_back(object("Skill", std::move(bag)));
        }
    }
    engine::SerialBag members;
    members.insert_or_assign("dragon_id", dragon.DragonId());
    members.insert_or_assign("params", std::move(params));
    members.insert_or_assign("weapon_id", dragon.WeaponId());
    members.insert_or_assign("skills", std::move(skills));
    return object(parkedType, std::move(members));
}

// The members of an object of that type; null for anything else.
const engine::SerialObject* objectOf(const engine::SerialValue& value, std::string_view type)
{
    const auto* held = value.Get<std::shared_ptr<engine::SerialObject>>();
    // Checks in turn that the value holds an object, that the pointer is set and that the type
    // name matches. The result points into the value and is good only as long as the value lives.
    return held && *held && (*held)->type == type ? held->get() : nullptr;
}

const engine::SerialValue::List* listOf(engine::SerialInfo& info, std::string_view name)
{
    const auto* list = info.GetValue(name).Get<engine::SerialValue::List>();
    if (!list) {
        // A missing list is recorded in info, so the caller can fetch several members and ask
        // Failed() once. A null return goes together with a failed info.
        info.Fail();
    }
    return list;
}

// The parked state read back; none when the value is no complete parked dragon.
std::optional<ParkedDragon> readParked(const engine::SerialValue& value)
{
    const engine::SerialObject* root = objectOf(value, parkedType);
    if (!root) {
        return std::nullopt;
    }
    engine::SerialInfo info(*root);
    ParkedDragon parked;
    parked.weaponId = info.GetUInt32("weapon_id");
    const engine::SerialValue::List* params = listOf(info, "params");
    const engine::SerialValue::List* skills = listOf(info, "skills");
    // Failed() has to stand first: it covers both lists, and only after it may params be
    // dereferenced. The count must be exactly three, so a file with two abilities is refused
    // whole.
    if (info.Failed() || params->size() != parked.params.size()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < parked.params.size(); ++i) {
        const engine::SerialObject* p = objectOf((*params)[i], "Param");
        if (!p) {
            return std::nullopt;
        }
        engine::SerialInfo pi(*p);
        parked.params[i] = AnimalData::Param(pi.GetInt32("Now"), pi.GetInt32("Max"), pi.GetInt32("Exp"),
                                             pi.GetInt32("Add"), pi.GetInt32("Timer"));
        // One question after the five reads is enough, because a field that fails leaves its trace
        // in pi. One bad ability discards the parked state.
        if (pi.Failed()) {
            return std::nullopt;
        }
    }
    for (const engine::SerialValue& entry : *skills) {
        const engine::SerialObject* s = objectOf(entry, "Skill");
        if (!s) {
            return std::nullopt;
        }
        engine::SerialInfo si(*s);
        const int32_t slot = si.GetInt32("slot");
        const uint32_t id = si.GetUInt32("skill_id");
        // The number is checked as an integer before it becomes a SkillSlot. An entry outside the
        // bounds refuses the file instead of being skipped; an empty skill list is accepted.
        if (si.Failed() || slot < static_cast<int32_t>(SkillSlot::Skill_1) ||
            slot > static_cast<int32_t>(SkillSlot::SpSkill)) {
            return std::nullopt;
        }
        parked.skills.emplace_back(static_cast<SkillSlot>(slot), id);
    }
    return parked;
}

} // namespace

bool DragonData::PushDragon()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<DragonData> dragon = info ? info->DragonData() : nullptr;
    if (!dragon) {
        return false;
    }
    // While the mark stands the file holds the dragon's own state and the dragon may already carry
    // the opponent's. Writing again would replace the first with the second.
    if (dragon->IsEnemyPvP()) {
        return true;
    }
    FileSystem* files = FileSystem::Current();
    if (!files || !files->WriteCompressObj(dragonsFilename, parkedValue(*dragon))) {
        return false;
    }
    // Marked only after the write succeeded; a mark without a file would make later pushes report
    // true with nothing parked.
    dragon->SetIsEnemyPvP(true);
    return true;
}

bool DragonData::PopDragon()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<DragonData> dragon = info ? info->DragonData() : nullptr;
    if (!dragon || !dragon->IsEnemyPvP()) {
        return false;
    }
    FileSystem* files = FileSystem::Current();
    const std::optional<engine::SerialValue> value = files ? files->ReadCompressObj(dragonsFilename, false) : std::nullopt;
    const std::optional<ParkedDragon> parked = value ? readParked(*value) : std::nullopt;
    // No store, no file and an unreadable file all end here, before the first change to the
    // dragon.
    if (!parked) {
        return false;
    }
    dragon->param = parked->params;
    // The abilities were assigned straight to the field, so the change has to be reported by hand.
    MarkChanged();
    dragon->AddWeapon(parked->weaponId);
    for (const auto& [slot, id] : parked->skills) {
        // The file keeps no skill experience, so a skill parked with 12 comes back with 0.
        dragon->AddSkill(id, slot, 0);
    }
    // Cleared last, once everything is back in place. From here a second PopDragon returns false
    // and the next PushDragon writes a new file.
    dragon->SetIsEnemyPvP(false);
    return true;
}

} // namespace kingdom
