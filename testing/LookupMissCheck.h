// LookupMissCheck: what the road tests check of the game's lookups: every row the game asked the development data for was there, or the data's list expects its miss.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/LookupMisses.h"
#include "devserver/MasterRoutes.h"

namespace kingdom::testing {

// A run on the development data begins: the misses told so far (by earlier tests of the process)
// are forgotten, and the data's list of expected misses is taken, as the app takes it when it plays
// against its development server.
inline void StartLookupMissRecord()
{
    LookupMisses::ClearMisses();
    std::string error;
    EXPECT_TRUE(LookupMisses::UseExpected(devserver::SampleExpectedMissesFile(), error)) << error;
}

// Fails the test, naming each miss with its table, key and first caller, when a lookup since the run
// began found no row and the list of expected misses does not name it.
inline void ExpectNoLookupMisses(std::string_view run)
{
    const std::vector<LookupMisses::Miss> misses = LookupMisses::Misses();
    EXPECT_TRUE(misses.empty()) << run << " asked the development data for " << misses.size()
                                << " rows it lacks: add each row, or list its miss with the reason in "
                                << devserver::SampleExpectedMissesFile().string() << "\n"
                                << LookupMisses::Describe(misses);
}

} // namespace kingdom::testing
