// InteriorModelDrawer: the camera by category, the display stand, the piece on its mount and the viewport's framing.
#include "ui/screens/items_shops/common/InteriorModelDrawer.h"

#include "core/media/AssetBundleManager.h"
#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/items_shops/common/ItemUtility.h"

namespace kingdom {

// Shows one interior piece on a display stand in front of the viewport's camera. Initialize sets
// the camera for the category, replaces the stand and requests the prefab; loadTemplateFinished
// later builds the piece, mounts it and frames it. The generation counter ties the two halves
// together, since an answer counts only while its number is still the current one.
void InteriorModelDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractModelDrawer::ReadFields(fields);
    engine::Fields::Read(fields, "PlantCameraDirection", PlantCameraDirection);
    engine::Fields::Read(fields, "PlantCameraAngle", PlantCameraAngle);
    engine::Fields::Read(fields, "DefaultDirection", DefaultDirection);
    engine::Fields::Read(fields, "DefaultCameraAngle", DefaultCameraAngle);
}

void InteriorModelDrawer::Initialize(const MasterInterior* row, LoadedDelegate loaded)
{
    if (!row) {
        return;
    }
    // The pointer is kept, not a copy, and read again when the model arrives, so the row has to
    // outlive the load.
    interior = row;
    ++loadGeneration;
    using Category = MasterInterior::Category;
    if (auto* own = GetGameObject().GetComponent<WidgetViewport>()) {
        const bool plant = row->InteriorType() == Category::Plant || row->InteriorType() == Category::Tabletop;
        own->CameraDirection = plant ? PlantCameraDirection : DefaultDirection;
        own->CameraAngle = plant ? PlantCameraAngle : DefaultCameraAngle;
    }
    if (!ModelViewport()) {
        return;
    }
    RemoveModel();
    // Made after RemoveModel, which would otherwise destroy the new stand along with the old one.
    display = ResourceLoad::Etc(DisplayResource);
    if (engine::GameObject* stand = display.Get()) {
        EngineUtility::SetLayer(stand, layer);
    }
    loadedDelegate = std::move(loaded);
    const engine::Ref<InteriorModelDrawer> self(this);
    // Read after RemoveModel has raised the counter too. On a fresh drawer the first Initialize
    // captures 2 and a second one 4, so an answer carrying 2 is then dropped.
    const uint32_t generation = loadGeneration;
    UiUtility::LoadAsset(
        row->PrefabName(), AssetBundleManager::FileType::InteriorPrefab,
        [self, generation](const std::shared_ptr<engine::Object>& asset) {
            InteriorModelDrawer* drawer = self.Get();
            // The piece of an earlier Initialize, or one arriving after RemoveModel, is not made.
            if (drawer && drawer->loadGeneration == generation) {
                drawer->loadTemplateFinished(asset);
            }
        },
        this);
}

void InteriorModelDrawer::loadTemplateFinished(const std::shared_ptr<engine::Object>& mainAsset)
{
    const auto* asset = dynamic_cast<const engine::AssetBundleAsset*>(mainAsset.get());
    if (!asset || !asset->Json() || !interior) {
        return;
    }
    using Category = MasterInterior::Category;
    const Category category = interior->InteriorType();
    engine::GameObject* stand = display.Get();
    // The mount is found by name: a category written "Tabletop" looks for "TabletopTarget" in the
    // stand.
    const std::string mountName = std::string(EnumUtility::ToString(category)) + "Target";
    engine::GameObject* mount = stand ? stand->FindChildByName(mountName) : nullptr;
    engine::GameObject* shown = mount ? ResourceLoad::Interior(asset->Json().get(), mount)
                                      : engine::SceneLoader::Create(*asset->Json(), nullptr);
    if (!shown) {
        return;
    }
    // Stored before the viewport is checked, so RemoveModel can destroy the piece even when
    // nothing frames it.
    model = shown;
    if (mount) {
        shown->GetTransform().SetPosition(mount->GetTransform().Position());
        shown->GetTransform().SetRotation(mount->GetTransform().Rotation());
        shown->GetTransform().SetLocalScale(engine::Vector3::One());
    }
    WidgetViewport* viewport = ModelViewport();
    if (!viewport) {
        return;
    }
    viewport->Initialize(nullptr, layer);
    engine::GameObject* autosize = nullptr;
    // Figures replace the angle Initialize chose and go to the viewport for sizing. Other pieces
    // get the layer here and pass a null autosize model, which clears a figure left from before.
    if (category == Category::FigureM || category == Category::FigureL) {
        viewport->CameraAngle = FigureCameraAngle;
        autosize = shown;
    } else {
        EngineUtility::SetLayer(shown, layer);
    }
    viewport->SetCurrentTarget(stand ? &stand->GetTransform() : nullptr);
    viewport->SetAutosizeModel(autosize);
    // Runs last, with the piece already framed; the early returns above skip it.
    if (loadedDelegate) {
        loadedDelegate(this);
    }
}

void InteriorModelDrawer::RemoveModel()
{
    // Raising the counter makes a load still under way stale, so its answer builds nothing.
    ++loadGeneration;
    if (engine::GameObject* shown = model.Get()) {
        engine::Destroy(shown);
    }
    if (engine::GameObject* stand = display.Get()) {
        engine::Destroy(stand);
    }
    // Cleared at once, so Model() and Display() give null right after the call.
    model.Reset();
    display.Reset();
}

} // namespace kingdom
