// CompanyTraveler: the travellers' saved record.
#include "society/CompanyTraveler.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

void CompanyTraveler::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(leftTravel.size()));
    for (const PackTravel& stay : leftTravel) {
        SaveManager::Write(stay.Who());
        SaveManager::Write(stay.Left());
    }
}

std::shared_ptr<CompanyTraveler> CompanyTraveler::Load5792()
{
    auto travelers = std::make_shared<CompanyTraveler>();
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        std::optional<ManID> who = SaveManager::ReadManID();
        const int32_t left = SaveManager::ReadInt();
        travelers->leftTravel.emplace_back(std::move(who), left);
    }
    travelers->changed = false;
    return travelers;
}

} // namespace kingdom
