// TalkData: the conversation's emotion icons shown on beings (so far the emotion effects only).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kingdom {

class AnimalData;
class HumanData;

// A static class. The talk line tables and face data join it with the conversation screens.
class TalkData {
public:
    TalkData() = delete;

    // "talk_emotion_{n}" (the conversation screen) or "area_emotion_{n}" (the field); none for 0.
    static std::optional<std::string> GetEmotionName(int32_t emotion, bool isTalk);
    // Shows the emotion over the being's head in a conversation, else on top of it; nothing for
    // emotion 0 or no being. Only a being on screen shows anything.
    static void AddEmotionEffect(AnimalData* target, int32_t emotion, bool isTalk);
    // Ends the date of two citizens: each ends its leader or chaser mark (keeping the other as its
    // after-date partner only with after), forgets today's date and its action. Nothing when
    // either is none.
    static void ExitDate(HumanData* hdSpk, HumanData* hdLsn, bool after);
};

} // namespace kingdom
