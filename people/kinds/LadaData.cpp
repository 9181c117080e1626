// LadaData: construction with the initial name and the saved record.
#include "people/kinds/LadaData.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

// The home is kept in 16 bits, the same width in which it is saved.
LadaData::LadaData(NewId id, const GameDate* today, AreaName home)
    : AnimalData(id, today), homeArea(static_cast<uint16_t>(home))
{
    SetTribe(TribeCode::Lada);
    name = nextInitialName(initCount);
}

// Draws no initial name, so loading does not use up the names meant for new ladas.
LadaData::LadaData(Loading loading) : AnimalData(loading, TribeCode::Lada) {}

LadaData::~LadaData() = default;

void LadaData::Clean()
{
    AnimalData::Clean();
    name.reset();
}

// Home and then name must be written in the order in which LoadLada5792 reads them.
bool LadaData::Save5792()
{
    if (!AnimalData::Save5792()) {
        return false;
    }
    SaveManager::Write(homeArea);
    writeName(name);
    return !SaveManager::IsError();
}

std::shared_ptr<LadaData> LadaData::LoadLada5792()
{
    auto mob = std::make_shared<LadaData>(Loading{});
    // If the base cannot be read, the record is still returned, with home 0 and no name.
    if (mob->readBase5792()) {
        mob->homeArea = SaveManager::ReadUShort();
        mob->name = readName();
    }
    return mob;
}

} // namespace kingdom
