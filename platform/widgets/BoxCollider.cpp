// BoxCollider: its field and the search for a blocking full-screen collider.
#include "platform/widgets/BoxCollider.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/UIPanel.h"

namespace engine {

void BoxCollider::ReadFields(const nlohmann::ordered_json& fields) { Fields::Read(fields, "fullScreen", FullScreen); }

BoxCollider* BoxCollider::FullScreenAbove(int depth, const GameObject* ignore)
{
    BoxCollider* best = nullptr;
    int bestDepth = depth;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.ActiveInHierarchy() || o.IsDestroyRequested()) {
            return; // what is being destroyed takes no more touches
        }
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
