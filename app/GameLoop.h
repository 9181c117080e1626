// One frame of the headless game as the app plays it, shared by the app and the road tests.
#pragma once

#include "app/road/ScriptPlayer.h"

namespace engine {
class Runtime;
}

namespace kingdom {

// The script's next step (when a script plays), the frame at the script's frame step (the day frame
// step during a "days" step, otherwise frameSeconds), the script's watcher (what the frame opened is
// told before an answer closes it), then the headless player's answers to the day change and the
// event scenes, and to the talks when no script plays or during a "days" step. The player's status;
// Running without a player.
road::ScriptPlayer::Status PlayFrame(engine::Runtime& runtime, road::ScriptPlayer* player, float frameSeconds);

} // namespace kingdom
