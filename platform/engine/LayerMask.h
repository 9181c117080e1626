// LayerMask: the 32 layers of scene objects by number and name, as the project's settings define them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int LayerCount = 32;

    // The number of a defined layer, or -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);
    // The name of a layer; empty for an undefined layer or a number outside 0..31.
    static std::string LayerToName(int layer);
    // The bit mask of the named layers; undefined names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> layerNames);

    // Test support and project set-up: names a layer (an empty name undefines it); false outside 0..31.
    static bool SetLayerName(int layer, std::string_view layerName);
    // Back to the built-in and project layers.
    static void Reset();
};

} // namespace engine
