// TalkData: the emotion effects and the end of a date.
#include "talk/TalkData.h"

#include "people/AnimalData.h"
#include "people/HumanData.h"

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

void TalkData::ExitDate(HumanData* hdSpk, HumanData* hdLsn, bool after)
{
    if (hdSpk == nullptr || hdLsn == nullptr) {
        return;
    }
    const auto endMark = [after](HumanData& self, const HumanData& other) {
        const uint32_t partner = after ? other.ManId() : 0;
        if (self.IsDateLeader()) {
            self.EndDateMarkLeader(partner);
        } else if (self.IsDateChaser()) {
            self.EndDateMarkChaser(partner);
        }
    };
    endMark(*hdSpk, *hdLsn);
    endMark(*hdLsn, *hdSpk);
    for (HumanData* side : {hdSpk, hdLsn}) {
        side->SetTodayDate(nullptr);
        side->ResetAction();
    }
}

} // namespace kingdom
