// Waiting: what a step that waits sees of the game when it gives up: the HUD, the world's pause in the words of what holds it, what holds its clock, the scene and the scene change, the top alert and the open panels, and the player's work.
#pragma once

#include <string>

namespace kingdom::road {

class Waiting {
public:
    // What holds the world's clock although the world is not paused (a save under way, a fade);
    // empty while it runs.
    static std::string ClockStands();
    // The field's HUD is open and the world runs: no pause holds it and nothing holds its clock.
    static bool WorldRuns();
    // The world's pause reasons now set, in the words of the screens and moments that set them.
    static std::string PauseReasons();
    // The top alert's message and buttons, then the open panels top first.
    static std::string ScreenState();
    // The HUD, the world's pause, what holds its clock, the screen's state and the player's working
    // motion, for a reason.
    static std::string FieldState();
    // "the active scene is NAME", with the scene change under way.
    static std::string SceneNow();
    // The clock, then what holds it: pauses, saves, fades, scene loads, a time-holding event, the
    // world's pause reasons, the day change's phase and wait, the screen's state and the last warning
    // or error logged; for a days step that gave up and for the tests.
    static std::string ClockHolds();
};

} // namespace kingdom::road
