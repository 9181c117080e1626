// FuzzHarness: what every fuzz target shares: one temporary data folder with the game-system object and its file store.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

#include "testing/GameDataFolder.h"

namespace kingdom::fuzz {

// Made once per process; every input runs against the same objects.
class Harness {
public:
    static Harness& Get()
    {
        static Harness harness;
        return harness;
    }

    void WriteRootFile(const std::string& name, std::span<const uint8_t> bytes) const
    {
        std::ofstream out(data.Root() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // So that one input never sees the last one's files.
    void ClearRoot() const { data.ClearRoot(); }

private:
    Harness() : data("kingdom-fuzz-") {}

    testing::GameDataFolder data;
};

} // namespace kingdom::fuzz
