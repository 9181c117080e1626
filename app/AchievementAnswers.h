// The headless player's answers to an achievement announcement while nobody plays the field: the announcement is closed, and the review request after a marriage is declined.
#pragma once

namespace kingdom {

class AchievementAnswers {
public:
    // One answer to the open announcement once it takes one: its close button, or the first button
    // (No) of the review request it asks. True when it answered.
    static bool Answer();
};

} // namespace kingdom
