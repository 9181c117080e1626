// Fuzz target: the world load from a whole slot of files, each of arbitrary bytes.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/storage/SaveManager.h"
#include "fuzz/FuzzHarness.h"
#include "world/registry/WorldData.h"

// Input: a list of files, each its number in the world's list of save files (one byte), its length
// (four bytes, lowest first) and its bytes; a number met again replaces that file. The version file
// always names the current save generation.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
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
    WorldData::Load(false);
    SaveManager::Reset();
    return 0;
}
