// FuzzHarness: what every fuzz target shares: one temporary data folder with the game-system object and its file store.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "testing/GameDataFolder.h"

namespace kingdom::fuzz {

// Made once per process; every input runs against the same objects.
class Harness {
public:
    // The account number the request queue holds when a target asks for one.
    static constexpr uint32_t Account = 42;

    // With requestQueue (decided by the first call) the game-system object also has its request
    // queue, holding the account Account, so that records addressed to it are taken.
    static Harness& Get(bool requestQueue = false)
    {
        static Harness harness(requestQueue);
        return harness;
    }

    void WriteRootFile(const std::string& name, std::span<const uint8_t> bytes) const
    {
        std::ofstream out(data.Root() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string RootPath(std::string_view name) const { return (data.Root() / name).string(); }

    // So that one input never sees the last one's files.
    void ClearRoot() const { data.ClearRoot(); }

private:
    explicit Harness(bool requestQueue) : data("kingdom-fuzz-", requestQueue)
    {
        if (HttpSystem* queue = requestQueue && GameSystem::Instance() ? GameSystem::Instance()->HttpManager() : nullptr) {
            queue->UpdateUserInfoPair(std::to_string(Account), "fuzz");
        }
    }

    testing::GameDataFolder data;
};

} // namespace kingdom::fuzz
