// InteriorModelDrawer: one interior piece (furniture, plants, wall pieces, figures) as a model on a display stand inside a panel, framed by the panel's model camera.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "master/MasterInterior.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/screens/characters/models/AbstractModelDrawer.h"

namespace kingdom {

class InteriorModelDrawer : public AbstractModelDrawer {
public:
    using LoadedDelegate = std::function<void(InteriorModelDrawer*)>;
    // The scene layer of the stand and the models the viewport camera draws.
    static constexpr int32_t layer = 16;
    static constexpr std::string_view DisplayResource = "interior_display";
    // The camera angle that shows a figure from the front.
    static constexpr engine::Vector3 FigureCameraAngle{20.0f, 180.0f, 0.0f};

    std::string_view TypeName() const override { return "InteriorModelDrawer"; }
    // Fields: those of AbstractModelDrawer and "PlantCameraDirection", "PlantCameraAngle",
    // "DefaultDirection", "DefaultCameraAngle" ([x, y, z] each).
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // Sets the drawer's camera for the piece's category, replaces the stand and starts loading
    // the piece's model; nothing for no row.
    void Initialize(const MasterInterior* row, LoadedDelegate loaded);
    // The model arrived: placed on the stand's mount of its category, then framed.
    void loadTemplateFinished(const std::shared_ptr<engine::Object>& mainAsset);
    void setModel(engine::GameObject* shown) override { AbstractModelDrawer::setModel(shown); }
    // Destroys the model and the stand.
    void RemoveModel() override;

    engine::GameObject* Model() const { return model.Get(); }
    engine::GameObject* Display() const { return display.Get(); }
    const MasterInterior* Interior() const { return interior; }

    engine::Vector3 PlantCameraDirection{0.0f, 0.6f, 3.5f};
    engine::Vector3 PlantCameraAngle{10.0f, 180.0f, 0.0f};
    engine::Vector3 DefaultDirection{0.0f, 1.3f, 7.6f};
    engine::Vector3 DefaultCameraAngle{3.5f, 180.0f, 0.0f};

private:
    LoadedDelegate loadedDelegate;
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::GameObject> display;
    const MasterInterior* interior = nullptr;
    // Each Initialize and RemoveModel starts a new generation; a model that arrives for an older
    // one is dropped, so one piece stands at a time and none outlives its removal.
    uint32_t loadGeneration = 0;
};

} // namespace kingdom
