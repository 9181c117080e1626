// ZoneMatch: the spectators' seats of a match place.
#include "field/zones/ZoneMatch.h"

namespace kingdom {

namespace {

// Goes depth first, each parent ahead of its own children. An inactive child is skipped with
// everything below it, even if those are active themselves.
void activeDescendants(engine::GameObject& node, std::vector<engine::GameObject*>& out)
{
    for (engine::GameObject* child : node.Children()) {
        if (child->ActiveSelf()) {
            out.push_back(child);
            activeDescendants(*child, out);
        }
    }
}

} // namespace

std::vector<engine::GameObject*> ZoneMatch::GuestMarkers() const
{
    std::vector<engine::GameObject*> markers;
    engine::GameObject* root = GetGameObject().FindChild(GuestMarkersRootName);
    if (!root) {
        return markers;
    }
    // The root is added without asking whether it is active, unlike its descendants.
    markers.push_back(root);
    activeDescendants(*root, markers);
    return markers;
}

} // namespace kingdom
