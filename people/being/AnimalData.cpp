// AnimalData: construction of a being, its kinds, the flag word and the class-wide change flag.
#include "people/being/AnimalData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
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
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Values are clamped while still int32_t, before the narrowing casts. Cast directly to uint16_t,
// -1 would become 65535; here it becomes 0, and 300 becomes 255.
AnimalData::Param::Param(int32_t now, int32_t max, int32_t exp, int32_t add, int32_t timer)
    : Now(static_cast<uint16_t>(std::clamp(now, 0, 255))), Max(static_cast<uint16_t>(std::clamp(max, 0, 255))), Exp(exp),
      Add(static_cast<int16_t>(std::clamp(add, 0, 255))), Timer(timer)
{
}

AnimalData::AnimalData(NewId id, const GameDate* today) : animalId(id.Value())
{
    for (Param& ability : param) {
        // The draw is inside the loop, so the three abilities get separate ceilings.
        ability = Param(30, EngineUtility::RangeRandom(140, 150), 0, 0, 0);
    }
    // Without a date, lastActionDate stays null, and StoppedTime then reports 0.
    if (today) {
        lastActionDate = std::make_shared<GameDate>(today->Value());
    }
    saveOldArea = 0;
    nowPoint = std::make_shared<GamePoint>(WorldData::NewPortArea());
    // This count is paired with the point above: Clean later takes one being out of
    // nowPoint->Area(), so both lines must name the same area.
    WorldData::AppendAreaTraffic(WorldData::NewPortArea());
    SetTribe(TribeCode::Unknown);
    // A new being has no action yet: an empty record, as a reset of the action leaves it.
    actionData = std::make_shared<ActionData>();
}

// Unlike the constructor for new beings, this one sets no point, date or action, counts no traffic
// and leaves changeFlag alone.
AnimalData::AnimalData(Loading, TribeCode tribe) : tribe(tribe) {}

AnimalData::AnimalData(TribeCode tribe, uint32_t id) : animalId(id), tribe(tribe) {}

AnimalData::~AnimalData() = default;

// These values are static and outlive any single world, so without this reset a new game would
// start with the previous one's counts and change mark.
void AnimalData::ResetClassState()
{
    changeFlag = false;
    friendListUpdateCount = 0;
    LadaData::ResetInitCount();
    MofuData::ResetInitCount();
    ImuData::ResetInitCount();
}

// An id of 0 means failure. Create tests for it before constructing anything, so a failed call
// adds no area traffic and marks no change.
uint32_t AnimalData::NewSerialID()
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const uint32_t id = info ? info->NextAnimalId() : 0;
    if (id != 0) {
        changeFlag = true;
    }
    return id;
}

// Only the tag changes; the C++ type of the object stays what it was constructed as.
void AnimalData::SetTribe(TribeCode value)
{
    tribe = value;
    changeFlag = true;
}

// The test against 0 keeps a record whose id has not been read yet from matching a kingdom that
// has no player id.
bool AnimalData::IsPlayer() const
{
    if (WorldData::IsMakingInitialData()) {
        return false;
    }
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return animalId != 0 && info && info->PlayerId() == animalId;
}

// Each of these getters needs both the tribe and the real type to agree. A being after Clean has
// tribe Unknown, so they return null although the object is still of its kind.
HumanData* AnimalData::GetHuman() { return IsHuman() ? dynamic_cast<HumanData*>(this) : nullptr; }
const HumanData* AnimalData::GetHuman() const { return IsHuman() ? dynamic_cast<const HumanData*>(this) : nullptr; }
DragonData* AnimalData::GetDragon() { return IsDragon() ? dynamic_cast<DragonData*>(this) : nullptr; }
ImuData* AnimalData::GetImu() { return tribe == TribeCode::Imu ? dynamic_cast<ImuData*>(this) : nullptr; }
BeastData* AnimalData::GetBeast() { return IsBeast() ? dynamic_cast<BeastData*>(this) : nullptr; }
MofuData* AnimalData::GetMofu() { return IsMofu() ? dynamic_cast<MofuData*>(this) : nullptr; }
LadaData* AnimalData::GetLada() { return IsLada() ? dynamic_cast<LadaData*>(this) : nullptr; }
MonsterData* AnimalData::GetMonster() { return tribe == TribeCode::Monster ? dynamic_cast<MonsterData*>(this) : nullptr; }
StewardData* AnimalData::GetSteward() { return IsSteward() ? dynamic_cast<StewardData*>(this) : nullptr; }

void AnimalData::SetIsHide(bool value)
{
    value ? setBasicFlags(static_cast<uint32_t>(animalFlags::Hide)) : clrBasicFlags(static_cast<uint32_t>(animalFlags::Hide));
    changeFlag = true;
}

void AnimalData::SetIsBattleMember(bool value)
{
    if (value) {
        // Joining sets 0x808. Leaving clears only 0x8, so 0x800 remains and a citizen who has just
        // left is still written to the next battle save.
        setBasicFlags(static_cast<uint32_t>(animalFlags::BattleMember) | static_cast<uint32_t>(animalFlags::NeedSaveBattle));
    } else {
        clrBasicFlags(static_cast<uint32_t>(animalFlags::BattleMember));
    }
    changeFlag = true;
}

void AnimalData::SetIsOldView(bool value)
{
    value ? setBasicFlags(static_cast<uint32_t>(animalFlags::OldView)) : clrBasicFlags(static_cast<uint32_t>(animalFlags::OldView));
    changeFlag = true;
}

void AnimalData::SetIsAlreadyPos(bool value)
{
    value ? setBasicFlags(static_cast<uint32_t>(animalFlags::AlreadyPos))
          : clrBasicFlags(static_cast<uint32_t>(animalFlags::AlreadyPos));
    changeFlag = true;
}

bool AnimalData::IsNeedSaveDungeon() const
{
    // Any kind can carry the mark, since SetIsBattleMember does not look at the tribe, but it
    // counts only for citizens.
    return IsHuman() && chkBasicFlags(animalFlags::NeedSaveBattle);
}

// Leaves changeFlag untouched, so a caller that needs the records saved must mark them itself.
void AnimalData::SetIsStockSave(bool value)
{
    value ? setBasicFlags(static_cast<uint32_t>(animalFlags::StockMonster))
          : clrBasicFlags(static_cast<uint32_t>(animalFlags::StockMonster));
}

void AnimalData::SetIsEnemyPvP(bool value)
{
    if (value) {
        setBasicFlags(static_cast<uint32_t>(animalFlags::EnemyPvP));
        changeFlag = true;
    } else {
        clrBasicFlags(static_cast<uint32_t>(animalFlags::EnemyPvP));
    }
}

void AnimalData::setGaveFlag(animalFlags flag, bool value)
{
    value ? setBasicFlags(static_cast<uint32_t>(flag)) : clrBasicFlags(static_cast<uint32_t>(flag));
    changeFlag = true;
}

// After a partial save the NeedSaveBattle marks stay. After a full one, citizens still in a
// dungeon or battle keep theirs, because ClearNeedSaveFlag refuses them.
void AnimalData::ChangeCancel(bool fullSave)
{
    changeFlag = false;
    if (fullSave) {
        for (const auto& [id, mob] : WorldData::DictAnimals()) {
            if (mob) {
                mob->ClearNeedSaveFlag();
            }
        }
    }
}

bool AnimalData::ClearNeedSaveFlag()
{
    // A citizen with flags 0x808 keeps both bits; once out of the battle, 0x800 alone is cleared
    // to 0.
    if (IsHuman() && chkBasicFlags(static_cast<uint32_t>(animalFlags::Dungeon) | static_cast<uint32_t>(animalFlags::BattleMember))) {
        return false;
    }
    clrBasicFlags(static_cast<uint32_t>(animalFlags::NeedSaveBattle));
    return true;
}

void AnimalData::setDisableSimleSavePC()
{
    if (IsPlayer()) {
        WorldData::SetDisableSimleSavePC();
    }
    setBasicFlags(static_cast<uint32_t>(animalFlags::NeedSaveBattle));
}

AreaName AnimalData::NowArea() const
{
    return nowPoint ? nowPoint->Area() : AreaName::unknown;
}

void AnimalData::SetIdle(IdleCode code)
{
    idle = code;
    changeFlag = true;
}

void AnimalData::Clean()
{
    lastActionDate.reset();
    if (nowPoint) {
        // The area is read from the point, so this must come before the reset. The null test also
        // keeps a second Clean from lowering the count twice.
        WorldData::RemoveAreaTraffic(nowPoint->Area());
        nowPoint.reset();
    }
    SetTribe(TribeCode::Unknown);
    // With no actor to destroy, a drawing may still be queued for this being, so it is withdrawn.
    if (!destroyViewObject()) {
        WorldData::CancelWaitDraw(this);
    }
}

// The set is created inside a const method through the mutable enchantData. While the tribe is
// Unknown nothing is stored, so a later call can still create it once the kind is set.
const std::shared_ptr<EnchantData>& AnimalData::Enchant() const
{
    if (!enchantData && (IsHuman() || tribe == TribeCode::Imu)) {
        enchantData = std::make_shared<EnchantData>(static_cast<uint8_t>(defaultLimitEquipEnchant()));
    }
    return enchantData;
}

// The player test comes first, so a first-generation player in a kingdom at generation 2 gets 2,
// not 1. While a new world is being made IsPlayer is false, and the player is treated like any
// other citizen.
int32_t AnimalData::defaultLimitEquipEnchant() const
{
    if (const HumanData* man = GetHuman()) {
        if (IsPlayer()) {
            const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
            return std::clamp(info ? info->PlayersGeneration() : 1, 1, static_cast<int32_t>(EnchantData::LimitEquipGeneration));
        }
        return man->IsFirstGeneration() ? 1 : 2;
    }
    return tribe == TribeCode::Imu ? 1 : 0;
}

float AnimalData::GetEnchantEffectValue(ItemType type, bool slotPc) const
{
    // Held by value because WrapEnchant returns a temporary pointer. Asking for the own set can
    // create it as a side effect.
    const std::shared_ptr<EnchantData> set = slotPc ? WrapEnchant() : Enchant();
    return set ? set->GetEffectValue(type) : 0.0f;
}

} // namespace kingdom
