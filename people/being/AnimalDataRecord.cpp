// AnimalData: the saved base record, the reader's dispatch on the tribe byte and the conversion of older saves.
#include "people/being/AnimalData.h"

#include <algorithm>

#include "core/storage/SaveManager.h"
#include "economy/EnchantData.h"
#include "people/kinds/BeastData.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/MonsterData.h"
#include "people/kinds/StewardData.h"
#include "society/FriendData.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Counts are one byte in the record; a longer list keeps its first 255 entries so that the count
// always matches what follows it.
constexpr size_t MaxByteCount = 255;

} // namespace

// The tribe byte goes first because Load5792 picks the concrete loader from it; readBase5792 then
// starts at the id. A being with id 0 is saved as five bytes, the tribe and four zeros, and the
// result is false.
bool AnimalData::Save5792()
{
    SaveManager::Write(static_cast<uint8_t>(tribe));
    SaveManager::Write(animalId);
    if (animalId == 0) {
        return false;
    }
    writeBase5792();
    return !SaveManager::IsError();
}

// Order and widths must match readBase5792 step by step. Nothing in the record names or sizes a
// field, so one that is added, dropped or widened here shifts everything read after it.
void AnimalData::writeBase5792()
{
    SaveManager::Write(bFlags);
    SaveManager::Write(hungry);
    SaveManager::Write(happy);

    // An unset list and an empty one both write count 0. A list of 300 writes 255 and its first
    // 255 entries; casting the size without the clamp would write 44.
    const size_t friendCount = friendInfos ? std::min(friendInfos->size(), MaxByteCount) : 0;
    SaveManager::Write(static_cast<uint8_t>(friendCount));
    for (size_t i = 0; i < friendCount; ++i) {
        (*friendInfos)[i].Save5792();
    }

    SaveManager::Write(thinkId);
    for (const Param& ability : param) {
        SaveManager::Write(ability.Now);
        SaveManager::Write(ability.Max);
        SaveManager::Write(ability.Exp);
        SaveManager::Write(ability.Add);
        SaveManager::Write(ability.Timer);
    }
    SaveManager::Write(fatiguePoint);
    SaveManager::Write(saveOldArea);
    SaveManager::Write(static_cast<uint8_t>(idle));
    SaveManager::Write(marker);
    SaveManager::Write(curEvt);

    equipWeapon.Save5792();
    const size_t skillCount = equipSkills ? std::min(equipSkills->size(), MaxByteCount) : 0;
    SaveManager::Write(static_cast<uint8_t>(skillCount));
    for (size_t i = 0; i < skillCount; ++i) {
        (*equipSkills)[i].Save5792();
    }
    SaveManager::Write(lastActionDate);

    // The flag comes from the live point alone. A remembered interior point only replaces the
    // position and angle of a being that has a point, and the area stays the live one.
    SaveManager::Write(nowPoint != nullptr);
    if (nowPoint) {
        if (const GamePoint* remembered = interiorSavedPoint()) {
            // The live point stays as it is; the record gets the remembered position and angle.
            GamePoint(nowPoint->Area(), remembered->Point(), remembered->Angle()).Save5792();
        } else {
            nowPoint->Save5792();
        }
    }
    SaveManager::Write(actionData != nullptr);
    if (actionData) {
        actionData->Save5792();
    }
    SaveManager::Write(enchantData);
}

// Fills this being from a stream whose tribe byte Load5792 has already taken. False means id 0,
// and then no more bytes belong to the record, so a kind's own fields must not be read either.
bool AnimalData::readBase5792()
{
    animalId = SaveManager::ReadUInt();
    if (animalId == 0) {
        return false;
    }
    bFlags = SaveManager::ReadUInt();
    hungry = SaveManager::ReadByte();
    happy = SaveManager::ReadSByte();

    const uint8_t friendCount = SaveManager::ReadByte();
    // Count 0 leaves the list unset rather than empty. The byte counter cannot wrap: at count 255
    // the last pass uses 254 and the loop ends at 255.
    if (friendCount != 0) {
        friendInfos.emplace();
        friendInfos->reserve(friendCount);
        for (uint8_t i = 0; i < friendCount; ++i) {
            friendInfos->push_back(FriendInfo::Load5792());
        }
    }

    thinkId = SaveManager::ReadUShort();
    for (Param& ability : param) {
        // Each value gets its own local because C++ does not fix the order in which function
        // arguments are evaluated; reading inside the constructor call could swap fields.
        const int32_t now = SaveManager::ReadUShort();
        const int32_t max = SaveManager::ReadUShort();
        const int32_t exp = SaveManager::ReadInt();
        const int32_t add = SaveManager::ReadShort();
        const int32_t timer = SaveManager::ReadInt();
        ability = Param(now, max, exp, add, timer);
    }
    fatiguePoint = SaveManager::ReadInt();
    saveOldArea = SaveManager::ReadUShort();
    idle = static_cast<IdleCode>(SaveManager::ReadByte());
    marker = SaveManager::ReadByte();
    curEvt = SaveManager::ReadByte();

    equipWeapon = WeaponData::Load5792();
    const uint8_t skillCount = SaveManager::ReadByte();
    if (skillCount != 0) {
        equipSkills.emplace();
        equipSkills->reserve(skillCount);
        for (uint8_t i = 0; i < skillCount; ++i) {
            equipSkills->push_back(SkillData::Load5792());
        }
    }
    lastActionDate = SaveManager::ReadGameDate();
    if (SaveManager::ReadBool()) {
        nowPoint = GamePoint::Load5792();
    }
    if (SaveManager::ReadBool()) {
        actionData = ActionData::Load5792();
    }
    // Older enchant records are corrected only for a living citizen who is not a migrant.
    const HumanData* man = GetHuman();
    const bool correction = man != nullptr && !man->IsMigrantFlag() && IsLiving();
    enchantData = SaveManager::ReadEnchantData(correction);
    return true;
}

// An absent name is stored as empty text, and readName turns empty text back into an absent name,
// so a present but empty name does not survive a save.
void AnimalData::writeName(const std::optional<std::string>& name)
{
    SaveManager::Write(name.value_or(std::string()));
}

std::optional<std::string> AnimalData::readName()
{
    std::string text = SaveManager::ReadString();
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

// Takes the tribe byte off the stream and leaves the rest to the kind's loader. An unknown byte
// gives null with the rest of the record unread; as a record has no length field, a reader of
// several cannot skip to the next.
std::shared_ptr<AnimalData> AnimalData::Load5792()
{
    switch (static_cast<TribeCode>(SaveManager::ReadByte())) {
    case TribeCode::Human:
        return HumanData::LoadHuman5792();
    case TribeCode::Dragon:
        return DragonData::LoadDragon5792();
    case TribeCode::Imu:
        return ImuData::LoadImu5792();
    case TribeCode::SacredBeast:
        return BeastData::LoadBeast5792();
    case TribeCode::Mofu:
        return MofuData::LoadMofu5792();
    case TribeCode::Lada:
        return LadaData::LoadLada5792();
    case TribeCode::Monster:
        return MonsterData::LoadMonster5792();
    case TribeCode::Steward:
        return StewardData::LoadSteward5792();
    default:
        return nullptr;
    }
}

// Moves the three older lists into the fields that writeBase5792 saves, then drops them, so a
// second call changes nothing. What the newer fields already hold wins over the older lists.
void AnimalData::ConvertSaveData()
{
    if (listFriends && !listFriends->empty() && !friendInfos) {
        std::vector<FriendInfo> converted;
        for (const std::shared_ptr<FriendData>& old : *listFriends) {
            if (!old) {
                continue;
            }
            // A friend who died is still known by a profile with a death day; one who left the
            // kingdom without a profile is dropped.
            bool keep = old->Data() != nullptr;
            if (!keep) {
                const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(old->Who());
                keep = prof && prof->DeathDay();
            }
            if (keep) {
                converted.emplace_back(*old);
            }
        }
        // Set even when no friend was kept: the list is then present but empty, unlike
        // equipSkills, which stays unset when nothing qualifies.
        friendInfos = std::move(converted);
    }
    listFriends.reset();

    if (weapons) {
        // The first existing weapon marked as equipped wins. Without one AutoEquipWeapon gets the
        // whole list, so the list may be dropped only afterwards.
        if (!IsPlayer() && !equipWeapon.IsExist()) {
            auto equipped = std::find_if(weapons->begin(), weapons->end(),
                                         [](const WeaponData& w) { return w.IsExist() && w.IsEquipped(); });
            if (equipped != weapons->end()) {
                equipWeapon = *equipped;
            } else {
                AutoEquipWeapon(*weapons);
            }
        }
        weapons.reset();
    }

    if (skills && !skills->empty() && !equipSkills) {
        std::vector<SkillData> equipped;
        for (const SkillData& skill : *skills) {
            if (skill.IsExist() && skill.Slot() != SkillSlot::None) {
                equipped.push_back(skill);
            }
        }
        if (!equipped.empty()) {
            equipSkills = std::move(equipped);
        }
    }
    skills.reset();
}

} // namespace kingdom
