// One frame of the headless game: the script's step, the frame, the headless answers.
#include "app/GameLoop.h"

#include "app/AchievementAnswers.h"
#include "app/DayChangeAnswers.h"
#include "app/EndingAnswers.h"
#include "app/EventAnswers.h"
#include "app/LoginBonusAnswers.h"
#include "app/TalkAnswers.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

road::ScriptPlayer::Status PlayFrame(engine::Runtime& runtime, road::ScriptPlayer* player, float frameSeconds)
{
    road::ScriptPlayer::Status status = road::ScriptPlayer::Status::Running;
    if (player) {
        status = player->Step(runtime);
        if (status != road::ScriptPlayer::Status::Running) {
            return status;
        }
    }
    runtime.Step(player ? player->FrameSeconds(frameSeconds) : frameSeconds);
    if (player) {
        player->Watch();
    }
    DayChangeAnswers::Answer();
    EventAnswers::Answer();
    // A script plays its own talks, except while whole days pass.
    if (!player || player->InDays()) {
        TalkAnswers::Answer();
        EndingAnswers::Answer();
        LoginBonusAnswers::Answer();
        AchievementAnswers::Answer();
        EventAnswers::AnswerAnnouncement();
    }
    return status;
}

} // namespace kingdom
