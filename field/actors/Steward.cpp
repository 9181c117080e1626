// Steward: creation without the citizen actor, the citizen model without accessories, and the walking step.
#include "field/actors/Steward.h"

#include "core/resources/ResourceLoad.h"
#include "field/actors/Human.h"
#include "field/models/HumanModel.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace kingdom {

// Builds a staff member's actor from a character base and dresses it with the citizen model.
// Create loads the base named by the record, places it, swaps any Human component for a Steward
// and starts the initialisation. The model hooks then supply a HumanModel and fill it from the
// record's appearance, and modelLoaded receives the finished object. A missing record, base name
// or loaded object gives null before anything is placed.
Steward* Steward::Create(kingdom::StewardData* record, const engine::Vector3& position, InitializedDelegate initialized)
{
    const std::optional<std::string> baseName = record ? record->BaseName() : std::nullopt;
    engine::GameObject* object = baseName ? ResourceLoad::CharacterBase(*baseName) : nullptr;
    if (!object) {
        return nullptr;
    }
    object->GetTransform().SetPosition(position);
    if (Human* citizen = object->GetComponent<Human>()) {
        engine::Destroy(citizen);
    }
    Steward* actor = object->AddComponent<Steward>();
    if (!actor) {
        return nullptr;
    }
    actor->Initialize(record, std::move(initialized));
    return actor;
}

// Null without a record, and also when the record is not a steward's.
kingdom::StewardData* Steward::StewardData() const
{
    AnimalData* record = Data();
    return record ? record->GetSteward() : nullptr;
}

kingdom::HumanModel* Steward::HumanModel() const { return dynamic_cast<kingdom::HumanModel*>(GetAnimalModel()); }

void Steward::procAreaState()
{
    Animal::procAreaState();
    procWalk();
}

void Steward::initializeAnimalModel()
{
    // Adds a model only when neither the actor nor its object has one, so a model already on the
    // base is kept. This comes before the base class step.
    if (!GetAnimalModel() && !GetGameObject().GetComponent<AnimalModel>()) {
        GetGameObject().AddComponent<kingdom::HumanModel>();
    }
    Animal::initializeAnimalModel();
}

void Steward::createModel()
{
    kingdom::HumanModel* model = HumanModel();
    kingdom::StewardData* record = StewardData();
    // Without both model and record nothing is requested, so modelLoaded is not called from here.
    if (!model || !record) {
        return;
    }
    const std::shared_ptr<AppearanceData> appearance = record->Appearance();
    model->CreateModel(appearance.get(), record->ViewCostumeId(), nullptr, record->GetFaceBaseType(),
                       record->GetFacePartsType(), [this](engine::GameObject* loaded) { modelLoaded(loaded); });
}

} // namespace kingdom
