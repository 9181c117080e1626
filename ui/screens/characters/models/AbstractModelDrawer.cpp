// AbstractModelDrawer: the viewport following the drawer's state and the parking of models.
#include "ui/screens/characters/models/AbstractModelDrawer.h"

#include <nlohmann/json.hpp>

#include "core/system/GameSystem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

// Ties a viewport to the drawer's enabled state and parks models under one holder object found by
// name, so that separate drawers share it. Reading the fields stores only a path; the viewport is
// looked up on first use and then kept. Callers accept a null viewport.
void AbstractModelDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "ModelViewport", viewportPath);
}

// A viewport given through SetModelViewport wins, and the path is then not searched. The
// const_cast lets this const getter store what it found.
WidgetViewport* AbstractModelDrawer::ModelViewport() const
{
    if (!modelViewport && !viewportPath.empty()) {
        if (engine::GameObject* o = GetGameObject().FindChild(viewportPath)) {
            const_cast<AbstractModelDrawer*>(this)->modelViewport = o->GetComponent<WidgetViewport>();
        }
    }
    return modelViewport.Get();
}

void AbstractModelDrawer::OnEnable()
{
    if (WidgetViewport* viewport = ModelViewport()) {
        viewport->SetEnabled(true);
    }
}

void AbstractModelDrawer::OnDisable()
{
    if (WidgetViewport* viewport = ModelViewport()) {
        viewport->SetEnabled(false);
    }
}

// RemoveModel is virtual, so a derived drawer releases its own model here.
void AbstractModelDrawer::OnDestroy() { RemoveModel(); }

void AbstractModelDrawer::SetCameraTarget(engine::Transform* target)
{
    if (WidgetViewport* viewport = ModelViewport()) {
        viewport->SetCurrentTarget(target);
    }
}

void AbstractModelDrawer::setModel(engine::GameObject* model)
{
    if (!model) {
        return;
    }
    if (!models) {
        models = engine::GameObject::Find(holderName);
        if (!models) {
            engine::GameObject* holder = engine::GameObject::Create(holderName);
            holder->GetTransform().SetPosition(GameSystem::SubspacePosition2);
            models = holder;
        }
    }
    engine::GameObject* holder = models.Get();
    model->SetParent(holder);
    float y = 0;
    const std::vector<engine::GameObject*> children = holder->Children();
    // Children are in no height order, so each hit raises y by one step and restarts the scan.
    // With children at 100 and 0, y goes 0, 100, then 200; without the restart the child at 100
    // would be missed.
    for (size_t i = 0; i < children.size();) {
        if (engine::Mathf::Approximately(children[i]->GetTransform().LocalPosition().y, y)) {
            y += parkingStep;
            i = 0;
        } else {
            ++i;
        }
    }
    model->GetTransform().SetLocalPosition({0, y, 0});
}

} // namespace kingdom
