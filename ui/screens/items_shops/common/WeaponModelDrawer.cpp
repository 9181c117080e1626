// WeaponModelDrawer: the display rig, the stance table of model points, the model loads of one generation and their placement.
#include "ui/screens/items_shops/common/WeaponModelDrawer.h"

#include <array>
#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "ui/screens/characters/models/WidgetViewport.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Region = AnimalModel::Region;

// Shows a weapon's models on a display rig inside a viewport. Initialize clears what was shown,
// builds the rig and asks for the right and left models, each with the region its stance and
// attribute select. When a model arrives, weaponTemplateFinished builds it, puts it at the rig's
// matching target and points the viewport at it. The loads share loadGeneration, which RemoveModel
// raises, so an answer to an older request is dropped.
static_assert(WeaponModelDrawer::layer == static_cast<int32_t>(WorldData::Layer::Weapon));

// Indexed by the numeric value of Region, so the order must match that enum. A region added
// without a name here would still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, AnimalModel::RegionCount> weaponRegionNames{
    "RightHand", "LeftHand", "RightSlash", "LeftSlash", "BackSlash", "RightBlow",
    "LeftBlow",  "BackBlow", "RightShoot", "LeftShoot", "BackShoot"};
} // namespace

std::string WeaponModelDrawer::TargetName(Region region)
{
    const auto index = static_cast<size_t>(region);
    // The region named "BackSlash" gives "BackSlashTarget", the child looked up on the rig. A
    // value past the table gives an empty name, which the caller treats as no target.
    return index < weaponRegionNames.size() ? std::string(weaponRegionNames[index]) + "Target" : std::string();
}

// Two-handed weapons go on the back and the other two stances on the right side, with the
// attribute choosing among slash, blow and shoot. A stance not listed gives no region, and
// Initialize then loads no right model.
std::optional<Region> WeaponModelDrawer::RightRegion(WeaponStance stance, WeaponAttribute attribute)
{
    switch (stance) {
    case WeaponStance::OneHand:
    case WeaponStance::DuelWield:
        return AnimalModel::AttributeRegion(attribute, Region::RightSlash, Region::RightBlow, Region::RightShoot);
    case WeaponStance::TwoHand:
        return AnimalModel::AttributeRegion(attribute, Region::BackSlash, Region::BackBlow, Region::BackShoot);
    default:
        return std::nullopt;
    }
}

std::optional<Region> WeaponModelDrawer::LeftRegion(WeaponStance stance, WeaponAttribute attribute)
{
    switch (stance) {
    case WeaponStance::OneHand:
    case WeaponStance::TwoHand:
        // The attribute plays no part for these two stances; dual wielding alone selects the left
        // point by attribute.
        return Region::LeftHand;
    case WeaponStance::DuelWield:
        return AnimalModel::AttributeRegion(attribute, Region::LeftSlash, Region::LeftBlow, Region::LeftShoot);
    default:
        return std::nullopt;
    }
}

void WeaponModelDrawer::Initialize(const WeaponData& weapon, LoadedDelegate delegate)
{
    // Returning before RemoveModel means that an empty weapon or an unbound viewport leaves the
    // present model and its delegate as they are.
    if (!weapon.IsExist() || !ModelViewport()) {
        return;
    }
    // Must precede the AddWeaponModel calls: they record the generation it has just raised, and
    // raising it later would discard their own results.
    RemoveModel();
    if (engine::GameObject* made = ResourceLoad::Etc(displayResourceName)) {
        EngineUtility::SetLayer(made, layer);
        rig = made;
    }
    loadedDelegate = std::move(delegate);
    const std::string right = weapon.EventRightModelName().value_or("");
    if (!right.empty()) {
        if (std::optional<Region> region = RightRegion(weapon.Stance(), weapon.Attribute())) {
            AddWeaponModel(*region, right);
        }
    }
    const std::string left = weapon.EventLeftModelName().value_or("");
    if (!left.empty()) {
        if (std::optional<Region> region = LeftRegion(weapon.Stance(), weapon.Attribute())) {
            AddWeaponModel(*region, left);
        }
    }
}

void WeaponModelDrawer::AddWeaponModel(Region region, std::string_view fname)
{
    if (fname.empty()) {
        return;
    }
    const auto index = static_cast<size_t>(region);
    if (index >= weaponRegionNames.size()) {
        // A region outside the table has no target, so the asset is requested without a callback
        // and nothing is placed.
        UiUtility::LoadAsset(fname, AssetBundleManager::FileType::WeaponPrefab, nullptr, this);
        return;
    }
    engine::Ref<WeaponModelDrawer> self(this);
    // Captured by value at request time. If a load starts at generation 4 and another weapon
    // raises it to 5, the late answer still carries 4 and is ignored.
    const uint32_t generation = loadGeneration;
    UiUtility::LoadAsset(
        fname, AssetBundleManager::FileType::WeaponPrefab,
        [self, region, generation](const std::shared_ptr<engine::Object>& asset) {
            WeaponModelDrawer* drawer = self.Get();
            // A model of an earlier weapon, or one that arrives after the rig was removed, is dropped.
            if (drawer && drawer->loadGeneration == generation) {
                drawer->weaponTemplateFinished(asset, region);
            }
        },
        this);
}

void WeaponModelDrawer::weaponTemplateFinished(const std::shared_ptr<engine::Object>& asset, Region region)
{
    auto bundleAsset = std::dynamic_pointer_cast<engine::AssetBundleAsset>(asset);
    // Only a live JSON asset whose root is an object can be built. Anything else ends here, with
    // no model placed and the delegate not called.
    if (!bundleAsset || bundleAsset->IsDestroyed() || bundleAsset->GetKind() != engine::AssetBundleAsset::Kind::Json ||
        !bundleAsset->Json() || !bundleAsset->Json()->is_object()) {
        return;
    }
    engine::GameObject* instance = engine::SceneLoader::Create(*bundleAsset->Json(), nullptr, bundleAsset->Name());
    if (!instance) {
        return;
    }
    // Recorded before the target is looked up, so RemoveModel can also find a model that ends up
    // without one.
    placedModel = instance;
    engine::GameObject* rigObject = rig.Get();
    const std::string targetName = TargetName(region);
    engine::GameObject* target = rigObject && !targetName.empty() ? rigObject->FindChild(targetName) : nullptr;
    if (target) {
        instance->SetParent(target, true);
        instance->GetTransform().SetPosition(target->GetTransform().Position());
        // Position and angles are taken from the target; the scale is not copied.
        instance->GetTransform().SetEulerAngles(target->GetTransform().EulerAngles());
    }
    EngineUtility::SetLayer(instance, layer);
    if (WidgetViewport* viewport = ModelViewport()) {
        viewport->Initialize(nullptr, layer);
        // With a right and a left model, the one that arrives last becomes the viewport's target,
        // and the delegate below runs once for each.
        viewport->SetCurrentTarget(&instance->GetTransform());
    }
    // A copy, since the delegate may show another weapon at once.
    if (LoadedDelegate loaded = loadedDelegate) {
        loaded(this);
    }
}

void WeaponModelDrawer::RemoveModel()
{
    // Raised even when nothing is shown, since loads may still be under way and this is what makes
    // their answers stale.
    ++loadGeneration;
    if (engine::GameObject* shown = placedModel.Get()) {
        engine::Destroy(shown);
    }
    if (engine::GameObject* shownRig = rig.Get()) {
        engine::Destroy(shownRig);
    }
    placedModel.Reset();
    rig.Reset();
}

} // namespace kingdom
