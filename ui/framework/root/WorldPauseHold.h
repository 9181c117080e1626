// WorldPauseHold: one reason of the world pause that a panel sets when it opens and releases once, on its close or when it goes without one.
#pragma once

#include <cstdint>

namespace kingdom {

class WorldPauseHold {
public:
    // Takes a WorldData::PauseMode; kept as its value so that panels need not include the world registry.
    template <class Mode>
    void Hold(Mode reason)
    {
        hold(static_cast<int32_t>(reason));
    }
    // Resumes the reason once; later calls do nothing.
    void Release();
    bool IsHeld() const { return held; }

private:
    void hold(int32_t reason);

    int32_t mode = 0;
    bool held = false;
};

} // namespace kingdom
