// The headless player's answers to the day's login bonus while nobody plays it: each card and the caravan's report are tapped on until they close, and the caravan's banner is tapped away.
#pragma once

namespace kingdom {

class LoginBonusAnswers {
public:
    // One tap on the shown card, the caravan's banner or the report, once it takes one. True when
    // it tapped.
    static bool Answer();
};

} // namespace kingdom
