// The engine's shared random source: one seedable xorshift128 stream behind every engine draw.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace engine {

class Random {
public:
    // The whole generator state; save it, draw, and restore it to leave the stream unchanged.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    // Seeds the stream; the same seed gives the same draws on every run.
    static void InitState(int32_t seed);
    static State GetState();
    static void SetState(const State& state);

    // Uniform integer in [min, max); min when min == max. When min > max the bounds swap sides,
    // so the draw lies in (max, min].
    static int32_t Range(int32_t min, int32_t max);
    // Uniform float in [min, max] (both ends can occur).
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float Value();
    // A uniform point inside the unit sphere (drawn again until one falls inside).
    static Vector3 InsideUnitSphere();
    // The raw 32-bit draw behind the others.
    static uint32_t NextUInt();

private:
    static State state;
};

} // namespace engine
