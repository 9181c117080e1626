// Zone: the placed thing's model (furniture from its bundle, other items as a sized board with their picture) and the turning of furniture.
#include <cmath>

#include "core/media/AssetBundleManager.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "field/Animal.h"
#include "field/Zone.h"
#include "field/cameras/LookAtCamera.h"
#include "master/Master.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Runtime.h"
#include "world/areas/AmbientData.h"

namespace kingdom {

// Puts the visible model of a placed thing into a zone and turns it. SetInfo removes the old
// model, then either starts a bundle load for furniture, which ends in furnitureLoaded, or makes a
// sized board at once and loads just its picture, which ends in pictureLoaded. Both callbacks
// carry the placement number they were started with and are ignored once that number is out of
// date. Rotate adds the angle stored in the info to targetAngle, so furnitureLoaded has to set
// targetAngle before it calls Rotate.
void Zone::SetInfo(std::shared_ptr<DropData::DropInfo> value)
{
    info = std::move(value);
    // Counted up even for a null value or a missing item, so a load still under way for the
    // previous thing finds another number and is ignored.
    const uint64_t now = ++placement;
    if (engine::GameObject* old = itemObject.Get()) {
        engine::Destroy(old);
    }
    // Cleared at once, because furnitureLoaded builds nothing while itemObject is set.
    itemObject.Reset();
    if (!info || !info->Item().IsExist()) {
        return;
    }
    GameSystem* gs = GameSystem::Instance();
    AssetBundleManager* bundles = gs ? gs->AssetBundleManager() : nullptr;
    // The callbacks test this reference instead of using the bare pointer, since the zone may be
    // destroyed before the bundle arrives.
    engine::Ref<Zone> self(this);
    if (info->IsInterior()) {
        const std::optional<std::string> model = Master::GetInteriorName(info->ItemId());
        // Furniture without a model name keeps its info but gets no object, and Rotate then does
        // nothing.
        if (!model || model->empty() || !bundles) {
            return;
        }
        bundles->LoadInteriorPrefab(
            *model,
            [self, now](const std::shared_ptr<engine::Object>& asset) {
                if (Zone* zone = self.Get()) {
                    zone->furnitureLoaded(asset, now);
                }
            },
            this);
        return;
    }
    // The board is made before the picture is looked up, so an item without a picture name still
    // gets its board.
    itemObject = ResourceLoad::Item(info->Item().Size(), ItemMarker());
    const std::optional<std::string> picture = info->Item().PictureName();
    if (!picture || !bundles) {
        return;
    }
    bundles->LoadAssetBundle(
        *picture, AssetBundleManager::FileType::ItemTexture,
        [self, now](const std::shared_ptr<engine::Object>& asset) {
            if (Zone* zone = self.Get()) {
                zone->pictureLoaded(asset, now);
            }
        },
        this);
}

void Zone::furnitureLoaded(const std::shared_ptr<engine::Object>& asset, uint64_t forPlacement)
{
    const auto* model = dynamic_cast<const engine::AssetBundleAsset*>(asset.get());
    if (forPlacement != placement || !model || !model->Json() || itemObject || !info) {
        return;
    }
    itemObject = ResourceLoad::Interior(model->Json().get(), ItemMarker());
    if (!itemObject || !ValidRotate()) {
        return;
    }
    // The angles the model arrives with are the base for every later turn. Rotate with 0 steps
    // then applies the stored angle without adding a step.
    targetAngle = itemObject->GetTransform().LocalEulerAngles();
    Rotate(0.0f);
    AmbientData::CreateAmbients(AmbientData::GetInteriorData(info->ItemId()), &itemObject->GetTransform(), true,
                                [](Ambient&) { return false; });
}

void Zone::pictureLoaded(const std::shared_ptr<engine::Object>& asset, uint64_t forPlacement)
{
    const auto* picture = dynamic_cast<const engine::AssetBundleAsset*>(asset.get());
    if (forPlacement != placement || !picture || !itemObject) {
        return;
    }
    std::shared_ptr<engine::Texture2D> texture = picture->Texture();
    auto* renderer = itemObject->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!texture || !renderer) {
        return;
    }
    // The renderer's own copy of its material, so that other items keep their pictures.
    std::shared_ptr<engine::Material> own = renderer->GetMaterial()
                                                ? engine::Material::Instantiate(*renderer->GetMaterial())
                                                : std::make_shared<engine::Material>();
    own->SetMainTexture(std::move(texture));
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->Materials();
    if (materials.empty()) {
        materials.push_back(own);
    } else {
        // Just the first slot is exchanged; further materials of the renderer stay as they are.
        materials.front() = own;
    }
    renderer->SetMaterials(std::move(materials));
}

void Zone::LookAtCamera(engine::Camera* camera)
{
    if (!info || !camera || !ItemMarker()) {
        return;
    }
    for (engine::GameObject* child : ItemMarker()->Children()) {
        if (auto* billboard = child->GetComponent<kingdom::LookAtCamera>()) {
            billboard->SetTarget(camera);
        }
    }
}

bool Zone::ValidRotate()
{
    // A plant spot looks at the item as well as the tag, while the two figure spots turn whatever
    // they hold.
    switch (Tag()) {
    case WorldData::Tag::InteriorPlant:
        return info && info->Item().TestInterior(MasterInterior::Category::Plant);
    case WorldData::Tag::InteriorFigureM:
    case WorldData::Tag::InteriorFigureL:
        return true;
    default:
        return false;
    }
}

void Zone::Rotate(float steps)
{
    if (!info || !itemObject || !ValidRotate()) {
        return;
    }
    const MasterInterior* row = Master::GetInteriorRecord(info->ItemId());
    // Without a master row the step is 0, so the call still applies the stored angle but adds no
    // turn.
    const float step = static_cast<float>(row ? row->Rotate() : 0);
    const engine::Vector3 stored = info->Point()->Angle();
    // With a step of 90 and a stored angle of 300, one step gives 390 and stores 30; a step of -1
    // from there stores -60.
    const float y = std::fmod(step * steps + stored.y, 360.0f); // keeps the dividend's sign
    info->Point()->SetAngle({stored.x, y, stored.z});
    itemObject->GetTransform().SetLocalEulerAngles({targetAngle.x, std::fmod(targetAngle.y + y, 360.0f), targetAngle.z});
}

void Zone::InteriorRotate(float steps)
{
    HumanData* player = WorldData::PlayerData();
    Animal* actor = player ? player->ViewObject() : nullptr;
    if (!actor) {
        return;
    }
    // The tags are tried in a fixed order and the first zone found is the one turned, even if the
    // actor stands in several.
    Zone* zone = actor->GetStayZone(WorldData::Tag::InteriorFigureM);
    if (!zone) {
        zone = actor->GetStayZone(WorldData::Tag::InteriorFigureL);
    }
    if (!zone) {
        zone = actor->GetStayZone(WorldData::Tag::InteriorPlant);
    }
    if (zone && zone->IsInterior()) {
        zone->Rotate(steps);
    }
}

} // namespace kingdom
