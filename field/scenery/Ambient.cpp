// Ambient: the emitter's parameters as its creator hands them over.
#include "field/scenery/Ambient.h"

#include <utility>

namespace kingdom {

void Ambient::Initialize(int32_t id, std::string name, float delay, float min, float max, float interval_min,
                         float interval_max, bool noneloop, LoadedCallback callback)
{
    this->id = id;
    ambientName = std::move(name);
    delayVolumeTime = delay;
    hoseiMin = min;
    hoseiMax = max;
    intervalMin = interval_min;
    intervalMax = interval_max;
    noneLoop = noneloop;
    loadedCallback = std::move(callback);
    mute = false;
}

} // namespace kingdom
