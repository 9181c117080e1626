// QualitySettings: the level switch.
#include "platform/engine/QualitySettings.h"

#include <algorithm>

namespace engine {

void QualitySettings::SetQualityLevel(int value)
{
    level = std::clamp(value, 0, static_cast<int>(Names.size()) - 1);
}

} // namespace engine
