// The headless player's answers to the end screen of a player's line: its taps, the slot information, the first free slot for the dead character, and the closing confirmation and save error.
#pragma once

namespace kingdom {

class EndingAnswers {
public:
    // One answer while the end screen is open: the open alert of the ending takes its button, the
    // arranging slot list stores the dead character in its first empty slot (or goes on without
    // keeping it when none is empty), else the end screen is tapped. True when it answered.
    static bool Answer();
};

} // namespace kingdom
