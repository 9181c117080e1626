// LayerMask: the layer table: the engine's built-in layers and the ones the project adds.
#include "platform/engine/LayerMask.h"

#include <array>

namespace engine {

namespace {
using Table = std::array<std::string, LayerMask::LayerCount>;

// Keeps layer names in a table indexed by layer number, built from the defaults on first use and
// then shared by every call. Lookups by name scan it from 0 upwards, masks are built from those
// lookups, and renaming or resetting changes the table in place, so later lookups see it. An entry
// left empty counts as undefined.
Table Defaults()
{
    Table t;
    // Built into the engine.
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    // The project's own layers.
    t[8] = "2D UI";
    t[9] = "FaceCamera";
    t[10] = "Effect";
    t[11] = "Battle";
    t[12] = "TalkLeft";
    t[13] = "TalkRight";
    t[14] = "Event";
    t[15] = "Character";
    t[16] = "Weapon";
    t[17] = "CaptureCamera";
    t[18] = "Wall";
    return t;
}

Table& Layers()
{
    static Table table = Defaults();
    return table;
}
} // namespace

int LayerMask::NameToLayer(std::string_view layerName)
{
    // Undefined layers hold empty strings, so without this test an empty name would match the
    // first of them, number 3 in the default table.
    if (layerName.empty()) {
        return -1;
    }
    const Table& t = Layers();
    for (int i = 0; i < LayerCount; ++i) {
        if (t[i] == layerName) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    return layer >= 0 && layer < LayerCount ? Layers()[layer] : std::string();
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames)
{
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        // "UI" and "Wall" set bits 5 and 18, giving 0x40020.
        if (int layer = NameToLayer(name); layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string_view layerName)
{
    if (layer < 0 || layer >= LayerCount) {
        return false;
    }
    Layers()[layer] = std::string(layerName);
    return true;
}

void LayerMask::Reset() { Layers() = Defaults(); }

} // namespace engine
