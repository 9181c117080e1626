// SaveInfo: the character slots, saved events, home meals, monster stock, warp destinations and the rental-weapon preferences.
#include "world/save/SaveInfo.h"

#include <algorithm>

#include "people/citizen/HumanData.h"
#include "people/kinds/MonsterData.h"
#include "platform/engine/PlayerPrefs.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveEvent.h"
#include "world/save/SlotPC.h"

namespace kingdom {

namespace {

// A new list: the old entries before index (missing ones as filler), value at index, the old
// entries after it.
template <class T, class Fill>
std::vector<T> placeAt(const std::optional<std::vector<T>>& old, size_t index, T value, Fill&& filler)
{
    // Built apart from old, because callers assign the result to the same member that they pass in
    // as old.
    std::vector<T> list;
    list.reserve(std::max(index + 1, old ? old->size() : 0));
    // With old a, b, c and index 1 the result is a, value, c. With old a and index 3 it is a,
    // filler, filler, value. The filler is called once for each gap, so missing character slots
    // get separate objects and not one shared one.
    for (size_t i = 0; i < index; ++i) {
        list.push_back(old && i < old->size() ? (*old)[i] : filler());
    }
    list.push_back(std::move(value));
    for (size_t i = index + 1; old && i < old->size(); ++i) {
        list.push_back((*old)[i]);
    }
    return list;
}

} // namespace

bool SaveInfo::AddLimitSlot(int32_t count)
{
    if (count < 1 || limitSlot >= LimitSlotMax) {
        return false;
    }
    // A count that goes past the maximum is cut and still gives true: one slot below LimitSlotMax,
    // a count of 5 adds 1. The test above keeps the lower bound of the clamp under the upper one.
    limitSlot = std::clamp(limitSlot + count, limitSlot, LimitSlotMax);
    markChanged();
    return true;
}

bool SaveInfo::IsEmptySlot(int32_t index) const
{
    // False here means "not a free slot", not "occupied": slot 0 and indexes past the limit also
    // end up here.
    if (index < 1 || index > limitSlot) {
        return false;
    }
    // The list grows only as far as the highest slot written, so an allowed index beyond its end
    // is free.
    if (!saveSlotPC || static_cast<size_t>(index) >= saveSlotPC->size()) {
        return true;
    }
    const std::shared_ptr<SlotPC>& slot = (*saveSlotPC)[static_cast<size_t>(index)];
    return !slot || slot->IsEmpty();
}

std::shared_ptr<SlotPC> SaveInfo::GetSlotPC(int32_t index) const
{
    // IsEmptySlot also gives false for slot 0, negative indexes and indexes past the limit, so the
    // bounds have to be tested again. Slot 0 is thereby returned as stored, even if it is null or
    // empty.
    if (IsEmptySlot(index) || !saveSlotPC || index < 0 || static_cast<size_t>(index) >= saveSlotPC->size()) {
        return nullptr;
    }
    return (*saveSlotPC)[static_cast<size_t>(index)];
}

void SaveInfo::AddSlotPC(int32_t index, std::shared_ptr<SlotPC> slot)
{
    // Slot 0 is accepted here, unlike in IsEmptySlot, and the limit itself is a valid index.
    if (index < 0 || index > limitSlot) {
        return;
    }
    markChanged();
    saveSlotPC = placeAt(saveSlotPC, static_cast<size_t>(index), std::move(slot), [] { return std::make_shared<SlotPC>(); });
}

void SaveInfo::SetPlayerCharacterSlot(int32_t index)
{
    if (index >= 1 && saveSlotPC && !saveSlotPC->empty()) {
        // The pointer is copied, not the character: slot 0 and the target slot then share one
        // SlotPC, and a change through one shows in the other. An index above the limit is dropped
        // by AddSlotPC.
        AddSlotPC(index, saveSlotPC->front());
    }
}

void SaveInfo::AddEventList(const std::string& name, const std::shared_ptr<HumanData>& owner1,
                            const std::shared_ptr<HumanData>& owner2)
{
    markChanged();
    if (!listEvents) {
        listEvents.emplace();
    }
    // Names aren't checked for duplicates, so an event can be listed more than once; the removal
    // at its end takes out the repeats together.
    listEvents->push_back(std::make_shared<SaveEvent>(name, owner1, owner2));
}

bool SaveInfo::IsEndEatEvent(const HumanData* man) const
{
    // Outside the morning the meal counts as over for everyone, even for a null man. The list of
    // home areas matters in the morning only.
    if (today->ValueHour() != GameDate::Hour::Morning) {
        return true;
    }
    if (!man || !endEatEvent) {
        return false;
    }
    const AreaName home = man->HomeArea();
    return std::any_of(endEatEvent->begin(), endEatEvent->end(), [home](AreaName area) { return AreaNameExt::IsEqual(area, home); });
}

void SaveInfo::AddEndEatEvent(const HumanData* man)
{
    // In the morning this keeps a home area from being listed twice. At other hours IsEndEatEvent
    // is true for everyone, so a list with entries gets no more, while an absent or empty one
    // still takes its first.
    if (!man || (endEatEvent && !endEatEvent->empty() && IsEndEatEvent(man))) {
        return;
    }
    if (!endEatEvent) {
        endEatEvent.emplace();
    }
    endEatEvent->push_back(man->HomeArea());
    markChanged();
}

void SaveInfo::CleanEndEatEvent()
{
    endEatEvent.reset();
    markChanged();
}

bool SaveInfo::IsStockedMonster(uint32_t id) const
{
    return freeMonsterId && std::any_of(freeMonsterId->begin(), freeMonsterId->end(),
                                        [id](const std::shared_ptr<MonsterData>& m) { return m && m->AnimalId() == id; });
}

bool SaveInfo::AddStockMonster(const std::shared_ptr<MonsterData>& monster)
{
    // The animal id is the key of the stock: a second monster with the same id is refused and its
    // flag stays untouched.
    if (!monster || IsStockedMonster(monster->AnimalId())) {
        return false;
    }
    if (!freeMonsterId) {
        freeMonsterId.emplace();
    }
    // The flag marks a monster as held by the stock; GetStockMonster takes it back when it hands
    // the monster out.
    monster->SetIsStockSave(true);
    freeMonsterId->push_back(monster);
    markChanged();
    return true;
}

// Hands out the monster that was stocked first and gives up the list's hold on it. Null means an
// empty stock or a null entry, which is removed as well.
std::shared_ptr<MonsterData> SaveInfo::GetStockMonster()
{
    if (!freeMonsterId || freeMonsterId->empty()) {
        return nullptr;
    }
    std::shared_ptr<MonsterData> monster = freeMonsterId->front();
    freeMonsterId->erase(freeMonsterId->begin());
    if (monster) {
        monster->SetIsStockSave(false);
    }
    markChanged();
    return monster;
}

void SaveInfo::RemoveStockMonster(uint32_t id)
{
    if (freeMonsterId) {
        std::erase_if(*freeMonsterId, [id](const std::shared_ptr<MonsterData>& m) { return m && m->AnimalId() == id; });
    }
}

void SaveInfo::SetStockMonsters(std::optional<MonsterList> value)
{
    freeMonsterId = std::move(value);
    markChanged();
}

int32_t SaveInfo::LimitWarpArea() const
{
    // The item's stack limit keeps the sum within LimitWarpAreaMax; the clamp also keeps a
    // count from elsewhere from overflowing or opening slots past the last one.
    const HumanData* player = WorldData::PlayerData();
    const int32_t held = player ? std::max(player->CountItem(WarpSlotItemId), 0) : 0;
    return std::min(defaultLimitWarpArea + std::min(held, LimitWarpAreaMax), LimitWarpAreaMax);
}

int32_t SaveInfo::WarpAreaCount() const
{
    // Zero stands for a free place, so gaps filled in by AddWarpArea aren't counted.
    return saveWarpAreas ? static_cast<int32_t>(std::count_if(saveWarpAreas->begin(), saveWarpAreas->end(),
                                                              [](uint16_t area) { return area != 0; }))
                         : 0;
}

bool SaveInfo::IsEmptyWarpArea(int32_t index) const
{
    // Indexes run from 0 up to and including the limit. One outside that range gives false, which
    // doesn't mean that a destination is stored there.
    if (index < 0 || index > LimitWarpArea()) {
        return false;
    }
    return !saveWarpAreas || static_cast<size_t>(index) >= saveWarpAreas->size() ||
           (*saveWarpAreas)[static_cast<size_t>(index)] == 0;
}

AreaName SaveInfo::GetWarpArea(int32_t index) const
{
    // The bounds are tested again because IsEmptyWarpArea is also false for indexes outside the
    // limit, where reading the list could run past its end.
    return IsEmptyWarpArea(index) || index < 0 || !saveWarpAreas || static_cast<size_t>(index) >= saveWarpAreas->size()
               ? static_cast<AreaName>(0)
               : static_cast<AreaName>((*saveWarpAreas)[static_cast<size_t>(index)]);
}

void SaveInfo::AddWarpArea(int32_t index, AreaName area)
{
    if (index < 0 || index > LimitWarpArea()) {
        return;
    }
    // Skipped places are filled with 0 and stay free; storing area 0 frees a place in the same
    // way.
    saveWarpAreas = placeAt(saveWarpAreas, static_cast<size_t>(index), static_cast<uint16_t>(area), [] { return uint16_t{0}; });
    markChanged();
}

std::string SaveInfo::rentalWeaponKey(int32_t index)
{
    // Index 2 gives csc2_rw_id. The loader, the writer and the reset share this key, so changing
    // it would lose the ids already stored.
    return "csc" + std::to_string(index) + "_rw_id";
}

uint32_t SaveInfo::LoadRentalWeaponId(int32_t index)
{
    return static_cast<uint32_t>(engine::PlayerPrefs::GetInt(rentalWeaponKey(index), 0));
}

void SaveInfo::SaveRentalWeaponId(int32_t index, uint32_t weaponId)
{
    // The preferences hold signed numbers, so an id above 2147483647 is stored as a negative one:
    // 4294967295 becomes -1, and the cast in LoadRentalWeaponId turns it back.
    engine::PlayerPrefs::SetInt(rentalWeaponKey(index), static_cast<int32_t>(weaponId));
    engine::PlayerPrefs::Save();
}

void SaveInfo::ResetRentalWeaponId()
{
    // Runs to LimitSlotMax and not to the current limitSlot, so keys of slots that aren't open now
    // are deleted too. Index 0 has a key as well.
    for (int32_t index = 0; index <= LimitSlotMax; ++index) {
        engine::PlayerPrefs::DeleteKey(rentalWeaponKey(index));
    }
}

} // namespace kingdom
