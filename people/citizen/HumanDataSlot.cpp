// HumanData: the snapshot of a citizen kept in the character slots.
#include "battle/DragonDropCup.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// The last argument marks a hero: it is true when the cup's tournament winner carries the same
// ManId as this citizen. If the companies, the cup or the winner are absent, winner stays null and
// the flag is false.
std::shared_ptr<SlotPC> HumanData::CreateSlotPC() const
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const std::shared_ptr<HumanData> winner = companys && companys->DDCup ? companys->DDCup->TournamentWinner() : nullptr;
    const bool hero = winner && winner->ManId() == ManId();
    return std::make_shared<SlotPC>(jobTitle.get(), Profile().get(), costumeData.get(), accessoryData.get(), param,
                                    personality.get(), talentsData.get(), enchantData.get(), hero);
}

void HumanData::AppendSlotPC() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info) {
        return;
    }
    // The new snapshot goes in under index 0, and the generation count then rises by one with each
    // append.
    info->AddSlotPC(0, CreateSlotPC());
    info->IncPlayersGeneration();
}

} // namespace kingdom
