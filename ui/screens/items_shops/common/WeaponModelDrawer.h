// WeaponModelDrawer: shows a weapon as a 3D model in a panel, its models hung on a display rig at the points of its stance and attribute.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/WeaponData.h"
#include "field/models/AnimalModel.h"
#include "master/MasterWeapon.h"
#include "ui/screens/characters/models/AbstractModelDrawer.h"

namespace kingdom {

// Fields: those of AbstractModelDrawer.
class WeaponModelDrawer : public AbstractModelDrawer {
public:
    // Called with the drawer after each model has been placed.
    using LoadedDelegate = std::function<void(WeaponModelDrawer* drawer)>;

    static constexpr std::string_view displayResourceName = "weapon_display";
    // The layer of the rig, the models and the viewport (WorldData::Layer::Weapon).
    static constexpr int32_t layer = 16;

    std::string_view TypeName() const override { return "WeaponModelDrawer"; }

    // Replaces what is shown by the weapon's models: a new rig, then one load per model. Nothing
    // for the empty weapon or without a viewport, so the previous model stays then.
    void Initialize(const WeaponData& weapon, LoadedDelegate loadedDelegate);
    // Starts loading one model for one region; nothing for an empty name.
    void AddWeaponModel(AnimalModel::Region region, std::string_view fname);
    // A model's arrival: hung at the rig's "<Region>Target", moved to the layer and framed by the
    // viewport, then the loaded delegate is told.
    void weaponTemplateFinished(const std::shared_ptr<engine::Object>& asset, AnimalModel::Region region);
    // Destroys the model and the rig.
    void RemoveModel() override;

    // The region a weapon's right or left model hangs at; none for the empty hand of a stance or an
    // attribute without points.
    static std::optional<AnimalModel::Region> RightRegion(WeaponStance stance, WeaponAttribute attribute);
    static std::optional<AnimalModel::Region> LeftRegion(WeaponStance stance, WeaponAttribute attribute);
    // The name of a region's point on the rig ("RightSlashTarget").
    static std::string TargetName(AnimalModel::Region region);

    engine::GameObject* model() const { return placedModel.Get(); }
    engine::GameObject* display() const { return rig.Get(); }

private:
    LoadedDelegate loadedDelegate;
    engine::Ref<engine::GameObject> placedModel;
    engine::Ref<engine::GameObject> rig;
    // Each Initialize and RemoveModel starts a new generation; a model that arrives for an older
    // one is dropped, so a quick change of weapon never shows two weapons at once.
    uint32_t loadGeneration = 0;
};

} // namespace kingdom
