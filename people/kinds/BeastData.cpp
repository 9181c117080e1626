// BeastData: construction, the name and the saved record.
#include "people/kinds/BeastData.h"

#include "core/storage/SaveManager.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Builds, saves and reloads the sacred beast and can put it back at its start area. Both
// constructors fix the tribe; the saved record is the base record followed by the home, and
// loading reads them in that order.
BeastData::BeastData(NewId id, const GameDate* today, AreaName home)
    : AnimalData(id, today), homeArea(static_cast<uint16_t>(home))
{
    SetTribe(TribeCode::SacredBeast);
}

BeastData::BeastData(Loading loading) : AnimalData(loading, TribeCode::SacredBeast) {}

BeastData::~BeastData() = default;

std::optional<std::string> BeastData::Name() const { return storedInitialName(name); }

void BeastData::Clean()
{
    AnimalData::Clean();
    name.reset();
}

void BeastData::ResetStartArea()
{
    const std::shared_ptr<AnimalData> self = weak_from_this().lock();
    if (!self) {
        return;
    }
    if (!WorldData::IsExistAnimal(AnimalId())) {
        WorldData::AddAnimal(self);
    }
    // Must come before the move: IsActive is asked again afterwards, for the new area, and decides
    // whether the beast joins the roster there.
    if (IsActive()) {
        WorldData::EraseAnimalView(this);
        WorldData::DeleteCurrentAreaAnimals(this);
    }
    SetNowArea(AreaData::BegBeastArea());
    SetOldArea(AreaData::BegBeastArea());
    if (IsActive()) {
        WorldData::AppendCurrentAreaAnimals(self);
    }
    SetIsHide(false);
}

bool BeastData::Save5792()
{
    if (!AnimalData::Save5792()) {
        return false;
    }
    SaveManager::Write(homeArea);
    return !SaveManager::IsError();
}

std::shared_ptr<BeastData> BeastData::LoadBeast5792()
{
    auto mob = std::make_shared<BeastData>(Loading{});
    // When the base read fails the home stays 0, yet the beast is still returned.
    if (mob->readBase5792()) {
        mob->homeArea = SaveManager::ReadUShort();
    }
    return mob;
}

} // namespace kingdom
