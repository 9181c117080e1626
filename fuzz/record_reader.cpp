// Fuzz target: the record reader and the records' own readers over one file of arbitrary bytes, stored plain or as a zlib stream.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/PartyManager.h"
#include "core/storage/SaveManager.h"
#include "economy/FarmData.h"
#include "economy/QuestData.h"
#include "fuzz/FuzzHarness.h"
#include "people/being/AnimalData.h"
#include "people/family/FamilyData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/PlayersLogData.h"
#include "world/AchievementData.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/calendar/WeddingData.h"
#include "world/registry/WorldData.h"

namespace {

using kingdom::SaveManager;

// Every typed read of the record reader, one after another, as a record of all kinds would.
void ReadEveryValue()
{
    SaveManager::ReadByte();
    SaveManager::ReadString();
    SaveManager::ReadDateTime();
    SaveManager::ReadManID();
    SaveManager::ReadGameDate();
    SaveManager::ReadItemData();
    SaveManager::ReadArrayUInt();
    SaveManager::ReadArrayInt();
    SaveManager::ReadDictUintInt();
    SaveManager::ReadListManID();
    SaveManager::ReadListHumanData();
    SaveManager::ReadListUInt();
    SaveManager::ReadListUShort();
    SaveManager::ReadListString();
    SaveManager::ReadJobTitle();
    SaveManager::ReadCostumeData();
    SaveManager::ReadAccessoryData();
    SaveManager::ReadPersonalityData();
    SaveManager::ReadNativeAbility();
    SaveManager::ReadEnchantData(true);
    SaveManager::ReadByteArray(SaveManager::ReadInt());
}

const std::vector<std::function<void()>>& Readers()
{
    using namespace kingdom;
    static const std::vector<std::function<void()>> readers{
        ReadEveryValue,
        [] { SaveInfo::Load5792(); },
        [] { ProfileData::Load5792(); },
        [] { FamilyData::Load5792(); },
        [] { WorldData::readAnimals5792(); },
        [] { WorldData::readWeathers5792(); },
        [] { CompanyData::Load5792(); },
        [] { PartyManager::Load5792(); },
        [] { WeddingData::Load5792(); },
        [] { AchievementData::Load5792(); },
        [] { FarmData::Load5792(); },
        [] { QuestData::Load5792(); },
        [] { PlayersLogData::Load5792(); },
        [] { SlotPC::Load5792(); },
    };
    return readers;
}

} // namespace

// Input: the reader's number, a byte whose lowest bit stores the file compressed, the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
    if (size < 2) {
        return 0;
    }
    fuzz::Harness& harness = fuzz::Harness::Get();
    harness.ClearRoot();
    const std::span<const uint8_t> file(data + 2, size - 2);
    harness.WriteRootFile((data[1] & 1) != 0 ? "sv1_ws_fuzz" : "sv1_ws_fuzz_org", file);
    WorldData::Reset();
    SaveManager::Reset();
    if (SaveManager::LoadOpen("ws_fuzz", true)) {
        Readers()[data[0] % Readers().size()]();
    }
    SaveManager::Dispose();
    return 0;
}
