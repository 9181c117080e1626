// SynchronizeMaterialColors: finding the hair materials, binding to the model and copying each colour of a set.
#include "ui/screens/characters/models/SynchronizeMaterialColors.h"

#include <algorithm>

#include "field/models/HairColorData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

// Gives each renderer that uses a hair material a component that repaints those materials when the
// wearer's hair colour changes. Create finds the renderers, SetMaterials groups their materials by
// colour property in materialDic and subscribes to the model, and onHairColor copies matching
// colours from each set it receives. OnDestroy ends the subscription.
void SynchronizeMaterialColors::Create(AnimalModel* model, engine::GameObject* obj)
{
    if (obj) {
        Create(model, engine::Hierarchy::ComponentsInChildren<engine::Renderer>(*obj, true));
    }
}

void SynchronizeMaterialColors::Create(AnimalModel* model, const std::vector<engine::Renderer*>& renders)
{
    for (engine::Renderer* renderer : renders) {
        // Skipping renderers that already have the component lets Create run again over the same
        // hierarchy without a second subscription.
        if (!renderer || renderer->GetGameObject().GetComponent<SynchronizeMaterialColors>()) {
            continue;
        }
        const std::vector<std::shared_ptr<engine::Material>>& shared = renderer->Materials();
        // The test reads Materials(), so OwnMaterials() is requested only for renderers that
        // really have hair to colour.
        if (std::none_of(shared.begin(), shared.end(),
                         [](const auto& m) { return HairColorData::CheckHairMaterial(m.get()); })) {
            continue;
        }
        std::vector<std::shared_ptr<engine::Material>> hair;
        for (const auto& material : renderer->OwnMaterials()) {
            if (HairColorData::CheckHairMaterial(material.get())) {
                hair.push_back(material);
            }
        }
        renderer->GetGameObject().AddComponent<SynchronizeMaterialColors>()->SetMaterials(model, hair);
    }
}

void SynchronizeMaterialColors::SetMaterials(AnimalModel* owner,
                                             const std::vector<std::shared_ptr<engine::Material>>& materials)
{
    model = owner;
    if (!owner || materials.empty()) {
        return;
    }
    for (const auto& material : materials) {
        if (!material || material->ShaderName().empty()) {
            continue;
        }
        // A material is listed once under each of its colour properties: one with two properties
        // appears in two lists.
        for (const std::string& property : material->ColorPropertyNames()) {
            materialDic[property].push_back(material);
        }
    }
    if (materialDic.empty()) {
        engine::Destroy(this);
        return;
    }
    // The lambda captures a raw this, so it must not outlive the component. The member keeps the
    // same listener so that OnDestroy can hand it back for removal.
    listener = [this](const AnimalModel::HairColorPtr& data) { onHairColor(data); };
    owner->AddHairColorListener(listener);
}

void SynchronizeMaterialColors::onHairColor(const AnimalModel::HairColorPtr& data)
{
    if (!data) {
        return;
    }
    for (const auto& [property, materials] : materialDic) {
        // A property the colour set does not contain keeps its present colour.
        if (const std::optional<engine::Color> color = data->GetColor(property)) {
            for (const auto& material : materials) {
                material->SetColor(property, *color);
            }
        }
    }
}

void SynchronizeMaterialColors::OnDestroy()
{
    // The model may be gone first, and listener is empty when SetMaterials returned before
    // subscribing.
    if (AnimalModel* owner = model.Get(); owner && listener) {
        owner->RemoveHairColorListener(listener);
    }
}

} // namespace kingdom
