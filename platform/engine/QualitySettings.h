// QualitySettings: the engine's graphics quality levels, by index into the named levels, and the one in use.
#pragma once

#include <array>
#include <string_view>

namespace engine {

class QualitySettings {
public:
    static constexpr std::array<std::string_view, 6> Names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    static constexpr int DefaultLevel = 3;

    static int GetQualityLevel() { return level; }
    // A level outside the named ones is clamped to the nearest one.
    static void SetQualityLevel(int value);

    // Back to the default level (a new runtime, tests).
    static void Reset() { level = DefaultLevel; }

private:
    static inline int level = DefaultLevel;
};

} // namespace engine
