// The headless player's answers to the day change: each message is tapped away and each alert takes its first button.
#pragma once

namespace kingdom {

class DayChangeAnswers {
public:
    // Taps the open angel message of a running day change, else presses the first button of its
    // open alert. True when it answered one.
    static bool Answer();
};

} // namespace kingdom
