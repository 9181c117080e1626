// ThinkNPC: the stepping of the citizens that are not on screen: every hidden citizen at a completed period, one background citizen a frame, and the return of citizens stranded out of view.
#pragma once

namespace kingdom {

class ThinkNPC {
public:
    ThinkNPC() = delete;

    // Every hidden, living citizen that is neither a monster nor a baby plans its next steps once.
    static void ExecuteNPC();
    // Steps a number of citizens stranded out of view (the number follows the frame rate).
    static void EscapeNPC();
    // Steps one background citizen (20 while time is skipped); nothing while saving.
    static void BackgroundNPC();
};

} // namespace kingdom
