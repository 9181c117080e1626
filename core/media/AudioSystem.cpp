// AudioSystem: the application pause hook of the music.
#include "core/media/AudioSystem.h"

namespace kingdom {

void AudioSystem::PauseBGM(bool pause)
{
    pausedBGM = pause;
}

} // namespace kingdom
