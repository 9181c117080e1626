// The headless player's answers to a talk that a citizen opened while nobody plays the talk: each line is tapped on, and the first offered line is picked.
#pragma once

namespace kingdom {

class TalkAnswers {
public:
    // One answer to the open talk once it takes one: the first shown choice while choices are
    // offered, else a tap on the log. True when it answered.
    static bool Answer();
};

} // namespace kingdom
