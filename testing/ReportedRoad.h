// ReportedRoad: a shipped road played as the app plays it, with the app's run report told after each frame and each step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/road/RunReport.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::testing {

// Plays scripts/autoplay/<name> as PlayRoad does while the app's report follows it as the app's does:
// the road's lines and the report's go to told in the order the app prints them. eachFrame, when
// given, looks at every frame once the report has.
inline ScriptPlayer::Status PlayReportedRoad(ServerGameFixture& fixture, std::string_view name,
                                             std::vector<std::string>& told,
                                             const std::function<void()>& eachFrame = {})
{
    road::RunReport report([&told](const std::string& line) { told.push_back(line); });
    int64_t frame = 0;
    return PlayRoad(
        fixture, name, told,
        [&] {
            report.AfterFrame(fixture.Game().Runtime(), ++frame, nullptr);
            if (eachFrame) {
                eachFrame();
            }
        },
        [&] { report.AfterStep(); });
}

} // namespace kingdom::testing
