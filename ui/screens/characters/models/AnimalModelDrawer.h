// AnimalModelDrawer: a creature's live model inside a panel: made, parked far from the field, framed by the panel's viewport and turned by two buttons.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/screens/characters/models/AbstractModelDrawer.h"

namespace engine {
class Transform;
} // namespace engine

namespace kingdom {

class AccessoryData;
class AnimalData;
class AnimalModel;

class AnimalModelDrawer : public AbstractModelDrawer {
public:
    using LoadedDelegate = std::function<void(AnimalModelDrawer* modelDrawer)>;
    // Degrees per repeat of a held rotation button, and the repeat's real-time interval.
    static constexpr float RotationStep = 10.0f;
    static constexpr float RotationInterval = 0.02f;
    static constexpr int32_t Layer = 15;

    std::string_view TypeName() const override { return "AnimalModelDrawer"; }
    // Fields: those of AbstractModelDrawer and {"LeftRotationButton": "<path>",
    // "RightRotationButton": "<path>"}; paths relative to the drawer's object.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // ---- Virtual operations, in slot order ----
    void setModel(engine::GameObject* model) override;
    void RemoveModel() override;
    virtual void Initialize(AnimalData* ad, LoadedDelegate loadedDelegate);
    virtual void ReloadModel(AnimalData* ad, LoadedDelegate loadedDelegate);

    // The model of a costume, of the kind T (AnimalModel or a derived model).
    template <class T>
    void Initialize(uint32_t costumeId, std::shared_ptr<AccessoryData> accessoryData, uint8_t bodyColor,
                    LoadedDelegate loadedDelegate)
    {
        if (!prepare(std::move(loadedDelegate))) {
            reportNoModel();
            return;
        }
        if (!animalModel) {
            animalModel = GetGameObject().AddComponent<T>();
        }
        createFromCostume(costumeId, std::move(accessoryData), bodyColor);
    }

    AnimalModel* GetAnimalModel() const { return animalModel.Get(); }
    engine::GameObject* Model() const;
    engine::Transform* ModelFaceTarget() const;
    // Nothing left to load: the model component has loaded, or the drawer reported that no model
    // can be made.
    bool IsLoadedModel() const;
    engine::GameObject* LeftRotationButton() const { return button(leftButtonPath); }
    engine::GameObject* RightRotationButton() const { return button(rightButtonPath); }

    void PlayMotion(std::string_view animationName, int32_t layer);
    void StopMotion();
    static std::string GetRandomGachaPoseMotionName();
    std::string PlayGachaPoseMotion(const std::string& motionName);
    std::string PlayGachaPoseMotion();
    void RotationButtonSetActive(bool isActive);
    void SetAngle(const engine::Vector3& angle);

    // Rotation handlers, also reached by name from the rotation buttons.
    void leftRotationButtonPress();
    void rightRotationButtonPress();
    void leftRotationModel() { turn(RotationStep); }
    void rightRotationModel() { turn(-RotationStep); }

protected:
    // A new initialisation or reload: the callback stored, any earlier report dropped.
    void beginLoad(LoadedDelegate loadedDelegate);
    // beginLoad, then the viewport set up; false without a viewport.
    bool prepare(LoadedDelegate loadedDelegate);
    void createFromCostume(uint32_t costumeId, std::shared_ptr<AccessoryData> accessoryData, uint8_t bodyColor);
    // A model that cannot be made counts as finished without one: on the next frame the ready
    // handler runs with no model, as after a failed download, so the screen waiting for it goes
    // on. A later initialisation or reload takes the report's place.
    void reportNoModel();
    // After the model component refused to make a model: the report, unless a load of the
    // component is still pending (its end calls the ready handler).
    void createRefused();
    // The model of the creature: from its view costume, else from its model and texture names.
    void createFor(AnimalData& ad);
    // The ready handler the model component calls with its root model.
    void animalModelLoaded(engine::GameObject* model);
    engine::GameObject* button(const std::string& path) const;
    void turn(float degrees);

    engine::Ref<AnimalModel> animalModel;
    LoadedDelegate loadedDelegate;
    // Counts initialisations and reloads, so that a report of an earlier one is dropped.
    uint32_t loadSerial = 0;
    bool reportedNoModel = false;

private:
    std::string leftButtonPath;
    std::string rightButtonPath;
};

} // namespace kingdom
