// BoxCollider: its fields, its world box and the search for a blocking full-screen collider.
#include "platform/widgets/BoxCollider.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/UIPanel.h"

namespace engine {

// Reads the box, places it in the world for the physics step, and finds the full-screen collider
// that covers a given panel depth. The search walks the loaded scenes afresh on each call and
// keeps no cache, so changes to activity or depth count at once.
void BoxCollider::ReadFields(const nlohmann::ordered_json& fields)
{
    Collider::ReadFields(fields);
    Fields::Read(fields, "size", size);
    Fields::Read(fields, "fullScreen", FullScreen);
}

Collider::Shape BoxCollider::WorldShape() const
{
    Vector3 scale;
    Shape s = placedShape(Shape::Kind::Box, scale);
    // A mirrored object has a negative scale, but half extents must not be: size 2 at scale -3
    // gives 3.
    s.halfExtents = Vector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)) * 0.5f;
    return s;
}

BoxCollider* BoxCollider::FullScreenAbove(int depth, const GameObject* ignore)
{
    BoxCollider* best = nullptr;
    // Starting from the given depth with a strict comparison leaves out colliders at that same
    // depth; among equals the first found stays.
    int bestDepth = depth;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.ActiveInHierarchy() || o.IsDestroyRequested()) {
            return; // what is being destroyed takes no more touches
        }
        // Skips just this object's own colliders; its children are still searched.
        if (&o != ignore) {
            for (BoxCollider* c : o.GetComponents<BoxCollider>()) {
                if (c->FullScreen && c->Enabled() && !c->IsDestroyRequested()) {
                    const int d = UIPanel::DepthOf(o);
                    if (d > bestDepth) {
                        best = c;
                        bestDepth = d;
                    }
                }
            }
        }
        for (GameObject* child : o.Children()) {
            walk(*child);
        }
    };
    for (Scene* scene : Scene::Loaded()) {
        for (GameObject* root : scene->Roots()) {
            walk(*root);
        }
    }
    return best;
}

} // namespace engine
