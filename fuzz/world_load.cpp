// Fuzz target: the world load from a whole slot of files, each of arbitrary bytes, with the slot-level oracle.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/storage/SaveManager.h"
#include "fuzz/FuzzHarness.h"
#include "people/citizen/HumanData.h"
#include "people/family/FamilyData.h"
#include "people/kinds/StewardData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Debug.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace {

using namespace kingdom;

[[noreturn]] void Finding(const std::string& what)
{
    std::fprintf(stderr, "world load finding: %s, and no error was logged\n", what.c_str());
    std::abort();
}

// A load that succeeded without an error must hold a whole kingdom: every living person of the
// profiles a citizen (babies aside, whom the repairs take out of their households), every citizen
// with a profile, and the player that the kingdom record names. The slot has no record of a last
// save, so every being is counted against the other files: each person a household names has a
// profile, the kingdom's dragon, the tavern's and the library's stewards are beings, and so is every
// friend a being names that is no person.
void CheckLoadedSlot()
{
    for (const std::shared_ptr<FamilyData>& family : WorldData::ListFamilys()) {
        for (const auto& [slot, person] : family && family->DicPersons() ? *family->DicPersons() : FamilyData::Members()) {
            if (person != 0 && !WorldData::DicProfiles().contains(person)) {
                Finding("the person " + std::to_string(person) + " of a household has no profile");
            }
        }
    }
    const uint32_t dragonId = WorldData::SaveData() ? WorldData::SaveData()->DragonId() : 0;
    if (dragonId != 0 && !WorldData::FindAnimal(dragonId)) {
        Finding("the kingdom's dragon " + std::to_string(dragonId) + " is lost");
    }
    for (const StewardGroup group : {StewardGroup::Tavern, StewardGroup::Library}) {
        if (!WorldData::FindSteward(group)) {
            Finding("a steward is lost");
        }
    }
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        for (const FriendInfo& friendInfo : mob && mob->ListFriends() ? *mob->ListFriends() : std::vector<FriendInfo>()) {
            const uint32_t who = friendInfo.Who();
            if (who != 0 && !WorldData::FindAnimal(who) && !WorldData::DicProfiles().contains(who)) {
                Finding("the friend " + std::to_string(who) + " of the being " + std::to_string(id) + " is lost");
            }
        }
    }
    for (const auto& [id, prof] : WorldData::DicProfiles()) {
        if (prof && prof->IsLiving() && prof->Age() != 0 && !WorldData::FindHuman(id)) {
            Finding("the living person " + std::to_string(id) + " of the profiles is in no creature file");
        }
    }
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        const HumanData* man = mob ? mob->GetHuman() : nullptr;
        if (man && man->IsLiving() && !man->Profile()) {
            Finding("the citizen " + std::to_string(id) + " has no profile");
        }
    }
    const uint32_t playerId = WorldData::SaveData() ? WorldData::SaveData()->PlayerId() : 0;
    if (playerId != 0 && !WorldData::PlayerData()) {
        Finding("the player " + std::to_string(playerId) + " named by the kingdom record is lost");
    }
}

} // namespace

// Input: a list of files, each its number in the world's list of save files (one byte), its length
// (four bytes, lowest first) and its bytes; a number met again replaces that file. The version file
// always names the current save generation.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<std::string> names = WorldData::GetSaveFileNames(false);
    fuzz::Harness& harness = fuzz::Harness::Get();
    harness.ClearRoot();
    static constexpr std::string_view version = "save201912240";
    harness.WriteRootFile("sv1_ws_version_org", std::span(reinterpret_cast<const uint8_t*>(version.data()), version.size()));
    size_t at = 0;
    while (at + 5 <= size) {
        const std::string& name = names[data[at] % names.size()];
        uint32_t length = 0;
        std::memcpy(&length, data + at + 1, 4);
        at += 5;
        const size_t take = std::min<size_t>(length, size - at);
        if (name != "ws_version") {
            harness.WriteRootFile("sv1_" + name + "_org", std::span(data + at, take));
        }
        at += take;
    }
    WorldData::Reset();
    SaveManager::Reset();
    const engine::Debug::Capture log;
    if (WorldData::Load(false) && log.Count(engine::Debug::Level::Error) == 0) {
        CheckLoadedSlot();
    }
    SaveManager::Reset();
    return 0;
}
