// TalkData: the emotion effects.
#include "talk/TalkData.h"

#include "people/AnimalData.h"

namespace kingdom {

std::optional<std::string> TalkData::GetEmotionName(int32_t emotion, bool isTalk)
{
    if (emotion == 0) {
        return std::nullopt;
    }
    return std::string(isTalk ? "talk_emotion_" : "area_emotion_") + std::to_string(emotion);
}

void TalkData::AddEmotionEffect(AnimalData* target, int32_t emotion, bool isTalk)
{
    const std::optional<std::string> name = GetEmotionName(emotion, isTalk);
    if (target == nullptr || !name) {
        return;
    }
    if (isTalk) {
        target->AddEffectToOverhead(*name);
    } else {
        target->AddEffectToTop(*name);
    }
}

} // namespace kingdom
