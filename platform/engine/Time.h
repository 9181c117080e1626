// Frame time as the runtime advances it: scaled and unscaled deltas, totals and the frame count.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of the current frame and since start.
    static float DeltaTime() { return deltaTime; }
    static double GetTime() { return time; }
    // Seconds regardless of the time scale.
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }
    static double UnscaledTime() { return unscaledTime; }
    // Real seconds since the runtime started: the sum of the frame deltas the runtime was given,
    // so a run with a fixed delta repeats exactly.
    static double RealtimeSinceStartup() { return unscaledTime; }
    // Scaled seconds since the active scene was loaded.
    static double TimeSinceLevelLoad() { return time - levelLoadTime; }
    static int64_t FrameCount() { return frameCount; }
    // The length of the fixed (physics) step: one runs each frame.
    static constexpr float FixedDeltaTime() { return 0.02f; }

    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }

private:
    friend class Runtime;
    static void Reset();
    static void Advance(float unscaledDelta);
    static void MarkLevelLoad() { levelLoadTime = time; }

    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline double levelLoadTime = 0;
    static inline int64_t frameCount = 0;
    static inline float timeScale = 1.0f;
};

} // namespace engine
