// Imu: creation, its model with colour and face, meals and droppings, sleep and waking.
#include "field/actors/Imu.h"

#include "core/resources/ResourceLoad.h"
#include "economy/DropData.h"
#include "field/AreaController.h"
#include "field/actors/ImuModel.h"
#include "field/zones/ZoneItemPlaces.h"
#include "people/kinds/ImuData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Puts an imu on the field and carries its record's state over to what is shown. Create reuses an
// Imu component found on the base object or adds one, then passes the record and the delegate to
// Initialize. The record supplies costume, accessories and colour for the model, and its count of
// meals decides when EatItem leaves droppings. Sleep and GetUp set the face before they run the
// base step.
Imu* Imu::Create(ImuData* record, const engine::Vector3& position, InitializedDelegate initialized)
{
    const std::optional<std::string> baseName = record ? record->BaseName() : std::nullopt;
    engine::GameObject* object = baseName ? ResourceLoad::CharacterBase(*baseName) : nullptr;
    if (!object) {
        return nullptr;
    }
    object->GetTransform().SetPosition(position);
    Imu* actor = object->GetComponent<Imu>();
    if (!actor) {
        actor = object->AddComponent<Imu>();
    }
    actor->Initialize(record, std::move(initialized));
    return actor;
}

// Null when there is no model or when it is of another kind, so callers check the result before
// they use it.
kingdom::ImuModel* Imu::ImuModel() const { return dynamic_cast<kingdom::ImuModel*>(GetAnimalModel()); }

ImuData* Imu::GetImuData() const
{
    AnimalData* record = Data();
    return record ? record->GetImu() : nullptr;
}

void Imu::ReloadAccessoryModel()
{
    AnimalModel* model = GetAnimalModel();
    const ImuData* record = GetImuData();
    if (model && record) {
        model->LoadAccessoryModel(record->ViewCostume(), record->Accessory());
    }
}

void Imu::procAreaState()
{
    Animal::procAreaState();
    procWalk();
}

void Imu::initializeAnimalModel()
{
    // An ImuModel is added only when neither the actor nor its object has an AnimalModel yet, and
    // before the base step runs.
    if (!GetAnimalModel() && !GetGameObject().GetComponent<AnimalModel>()) {
        GetGameObject().AddComponent<kingdom::ImuModel>();
    }
    Animal::initializeAnimalModel();
}

void Imu::createModel()
{
    AnimalModel* model = GetAnimalModel();
    const ImuData* record = GetImuData();
    if (!model || !record) {
        return;
    }
    // A colour that does not fit a byte becomes 1, where a bare cast would wrap it: 300 would turn
    // into 44 and -1 into 255.
    const int32_t color = record->BodyColor();
    model->CreateModel(record->ViewCostumeId(), [this](engine::GameObject* loaded) { modelLoaded(loaded); },
                       record->Accessory(), color >= 0 && color <= 255 ? static_cast<uint8_t>(color) : uint8_t{1},
                       std::any(kingdom::ImuModel::FacialType::Normal));
}

void Imu::EatItem()
{
    Zone* zone = GetStayZone(WorldData::Tag::DropItem);
    auto* place = dynamic_cast<ZoneDropItem*>(zone);
    ImuData* record = GetImuData();
    const std::shared_ptr<DropData>& drops = WorldData::DropData();
    // Eat is tested last, so nothing is eaten while the zone, the record or the drop data is
    // missing.
    if (!place || !record || !drops || !drops->Eat(record, place->Point())) {
        return;
    }
    // The actor lets go of the zone before the zone's object is destroyed, so it does not keep a
    // pointer to it.
    RemoveStayZone(zone);
    engine::Destroy(&zone->GetGameObject());
    if (!record->IsFeces()) {
        return;
    }
    // Runs before the drop is made, so it has taken effect even when Drop gives nothing and the
    // method returns early.
    record->OnFeces();
    // The actor's own place is the fallback; the record's current point replaces position and
    // angle when there is one.
    GamePoint point(record->NowArea(), GetTransform().Position(), GetTransform().EulerAngles());
    if (const std::shared_ptr<GamePoint>& now = record->NowPoint()) {
        point.SetPoint(now->Point());
        point.SetAngle(now->Angle());
    }
    const std::shared_ptr<DropData::DropInfo> poo = drops->Drop(record, &point, PooItemId, DropData::Kind::Poo);
    if (!poo) {
        return;
    }
    if (AreaController* controller = AreaController::Instance()) {
        controller->AddDropItem(poo);
    }
}

void Imu::Sleep()
{
    if (kingdom::ImuModel* model = ImuModel()) {
        model->ChangeFacial(kingdom::ImuModel::FacialType::Satisfied);
    }
    Animal::Sleep();
}

void Imu::GetUp(const engine::Vector3& position)
{
    if (kingdom::ImuModel* model = ImuModel()) {
        model->ChangeFacial(kingdom::ImuModel::FacialType::Normal);
    }
    AnimatorPlay("getup");
    Animal::GetUp(position);
}

} // namespace kingdom
