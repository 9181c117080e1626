// DragonData: construction, the name and the saved record.
#include "people/kinds/DragonData.h"

#include "core/storage/SaveManager.h"
#include "world/registry/WorldData.h"

namespace kingdom {

DragonData::DragonData(NewId id, const GameDate* today) : AnimalData(id, today)
{
    SetTribe(TribeCode::Dragon);
}

DragonData::DragonData(Loading loading) : AnimalData(loading, TribeCode::Dragon) {}

DragonData::~DragonData() = default;

std::optional<std::string> DragonData::Name() const { return storedInitialName(name); }

void DragonData::Clean()
{
    // The base is cleaned first, then the own name; the next Name() call finds nothing stored and
    // goes through storedInitialName again.
    AnimalData::Clean();
    name.reset();
}

bool DragonData::UpdateActionNPC(bool /*hide*/)
{
    const bool shown = IsView();
    // Tested before the erase, since a shown dragon at an event must keep both its actor and its
    // visible state.
    if (shown && (IsEvent() || WorldData::IsBattlePause())) {
        return true;
    }
    if (shown) {
        WorldData::EraseAnimalView(this);
    }
    if (!IsHide()) {
        SetIsHide(true);
    }
    return false;
}

bool DragonData::Save5792()
{
    if (!AnimalData::Save5792()) {
        return false;
    }
    writeName(name);
    return !SaveManager::IsError();
}

std::shared_ptr<DragonData> DragonData::LoadDragon5792()
{
    auto mob = std::make_shared<DragonData>(Loading{});
    if (mob->readBase5792()) {
        mob->name = readName();
    }
    // The record is returned even when the base could not be read, so the caller gets a non-null
    // dragon without a name.
    return mob;
}

} // namespace kingdom
