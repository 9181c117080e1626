// Animal: the effects at the model's anchors, the lasting effects of a creature's condition, the anchors forwarded from the model and the face camera.
#include "field/Animal.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/resources/ResourceLoad.h"
#include "field/cameras/FaceCamera.h"
#include "field/effects/Effect.h"
#include "field/models/AnimalModel.h"
#include "master/MasterEffect.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Runtime.h"

namespace kingdom {

// Hangs effects on the model's anchors and tells them apart only by object name. addEffect skips a
// name already present below the anchor and removeEffect destroys by the same name, so callers may
// repeat either call freely. UpdatePermanencyEffect uses this to bring the lasting effects in line
// with the creature's condition without remembering what it showed before. The anchors come from
// the model and are null without one, which the effect methods accept as nothing to do.
void Animal::AddEffectToTop(std::string_view name) { addEffect(TopTarget(), name); }

void Animal::AddEffectToOverhead(std::string_view name) { addEffect(OverheadTarget(), name); }

void Animal::addEffect(engine::Transform* target, std::string_view name)
{
    // The duplicate check comes last, since it walks all objects below the anchor.
    if (!IsLoadedModel() || !target || name.empty() || IsExistEffect(target, name)) {
        return;
    }
    // An effect that would neither go under the being nor end by itself (no row of the effect
    // table, or a row that is not a child and has no duration) would stay at the scene's origin for
    // good, where neither the check above nor removeEffect finds it: every call would add one more
    // object that each frame walks. It is not made; the table's gap is told once per name.
    const std::shared_ptr<const MasterEffect> row = Effect::FindRecord(name);
    // A child row with duration 0 passes and lasts until it is removed. A row that is not a child
    // passes with duration 2, say, but not with 0.
    if (!row || (!row->IsChild() && row->Duration() <= 0)) {
        // One set for all actors, kept until the program ends, so a hundred creatures asking for
        // the same effect log it once.
        static std::set<std::string, std::less<>> told;
        if (told.insert(std::string(name)).second) {
            engine::Debug::LogWarning("the effect '" + std::string(name) +
                                      "' is not shown on creatures: its effect row neither attaches it nor ends it");
        }
        return;
    }
    // The effect takes the layer of its anchor object.
    Effect::Create(std::string(name), target->GetGameObject().Layer(), target, false);
}

void Animal::removeEffect(engine::Transform* target, std::string_view name)
{
    if (!IsLoadedModel() || !target || name.empty()) {
        return;
    }
    // The list is complete before the first destroy, so destroying cannot disturb the walk. All
    // effects of the name go, not just one.
    std::vector<Effect*> effects = engine::Hierarchy::ComponentsInChildren<Effect>(target->GetGameObject(), true);
    for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
        if ((*it)->GetGameObject().Name() == name) {
            engine::Destroy(&(*it)->GetGameObject());
        }
    }
}

// Matches by name alone, whatever components the object has. Objects already marked for
// destruction do not count, so an effect removed in this frame can be added again in the same
// frame.
bool Animal::IsExistEffect(engine::Transform* target, std::string_view name)
{
    if (!target) {
        return false;
    }
    bool found = false;
    engine::Hierarchy::ForEach(target->GetGameObject(), true, [&](engine::GameObject& o) {
        found = found || (o.Name() == name && !o.IsDestroyRequested());
    });
    return found;
}

// UpdatePermanencyEffect and RemovePermanencyEffectAll dereference the result unchecked, so a new
// effect counted in PermanencyEffectCount needs a name here too.
std::optional<std::string_view> Animal::getPermanencyEffectName(PermanencyEffects effect)
{
    switch (effect) {
    case PermanencyEffects::Happy:
        return "ef_rapture";
    case PermanencyEffects::UnHappy:
        return "ef_nadir";
    case PermanencyEffects::ChildBirth:
        return "angel_1";
    case PermanencyEffects::Critical:
        return "angel_2";
    case PermanencyEffects::SmellGood:
        return "ef_smell_1";
    case PermanencyEffects::SmellBad:
        return "ef_smell_2";
    case PermanencyEffects::SmellHell:
        return "ef_smell_3";
    }
    return std::nullopt;
}

// The anchor follows from the enum's number: 0 to 3 go to the top, 4 to 6 to the centre. Value 5,
// for example, gives the centre. Reordering or inserting values moves effects to another anchor.
engine::Transform* Animal::getPermanencyEffectTarget(PermanencyEffects effect) const
{
    const auto value = static_cast<int32_t>(effect);
    if (value >= 0 && value <= 3) {
        return TopTarget();
    }
    if (value >= 4 && value <= 6) {
        return CenterTarget();
    }
    return nullptr;
}

void Animal::UpdatePermanencyEffect()
{
    if (!data) {
        return;
    }
    const HumanData* human = data->GetHuman();
    const auto smell = human ? human->MySmell() : HumanData::Smell::None;
    // Each position is the number of its PermanencyEffects value, as the loop below casts the
    // index. The tests on human come first because it is null for creatures that are not citizens.
    const bool shown[PermanencyEffectCount] = {
        data->IsHappy(),
        data->IsUnHappy(),
        human && human->TestFlag(HumanData::humanFlags::HaveBaby),
        human && human->IsCriticalCondition(),
        smell == HumanData::Smell::Good,
        smell == HumanData::Smell::Bad,
        smell == HumanData::Smell::Hell,
    };
    // Creatures other than citizens show at most the first two.
    const int32_t count = human ? PermanencyEffectCount : 2;
    // At most one smell entry is true, so a change from Good to Bad removes the one and adds the
    // other within a single call.
    for (int32_t i = 0; i < count; ++i) {
        const auto effect = static_cast<PermanencyEffects>(i);
        const std::string_view name = *getPermanencyEffectName(effect);
        if (shown[i]) {
            addEffect(getPermanencyEffectTarget(effect), name);
        } else {
            removeEffect(getPermanencyEffectTarget(effect), name);
        }
    }
}

// Goes through all the effects, also for creatures that show only two. The conditions themselves
// stay, so the next UpdatePermanencyEffect brings back what still applies.
void Animal::RemovePermanencyEffectAll()
{
    for (int32_t i = 0; i < PermanencyEffectCount; ++i) {
        const auto effect = static_cast<PermanencyEffects>(i);
        removeEffect(getPermanencyEffectTarget(effect), *getPermanencyEffectName(effect));
    }
}

// ---- Anchors ----

engine::Transform* Animal::FaceTarget() const { return animalModel ? animalModel->FaceTarget() : nullptr; }
engine::Transform* Animal::NamePlateTarget() const { return animalModel ? animalModel->NamePlateTarget() : nullptr; }
engine::Transform* Animal::TopTarget() const { return animalModel ? animalModel->TopTarget() : nullptr; }
engine::Transform* Animal::OverheadTarget() const { return animalModel ? animalModel->OverheadTarget() : nullptr; }
engine::Transform* Animal::CenterTarget() const { return animalModel ? animalModel->CenterTarget() : nullptr; }
engine::Transform* Animal::ShadowTarget() const { return animalModel ? animalModel->ShadowTarget() : nullptr; }
engine::Transform* Animal::CameraTarget() const { return animalModel ? animalModel->CameraTarget() : nullptr; }
engine::MeshRenderer* Animal::ShadowRenderer() const { return animalModel ? animalModel->ShadowRenderer() : nullptr; }

// Without a model the list is empty, so callers can loop over it without a check.
std::vector<engine::Transform*> Animal::GetEffectTargets(int32_t no) const
{
    return animalModel ? animalModel->GetEffectTargets(no) : std::vector<engine::Transform*>{};
}

// Switches the shadow's whole object, not just its renderer. Without a shadow anchor nothing
// happens.
void Animal::SetShadowEnabled(bool enabled)
{
    if (engine::Transform* shadow = ShadowTarget()) {
        shadow->GetGameObject().SetActive(enabled);
    }
}

// ---- Face camera ----

FaceCamera* Animal::CreateFaceCamera(AnimalModel* target, FaceAngle angle, AnimalData::TribeCode tribe,
                                     WorldData::Layer layer, engine::CameraClearFlags clearFlags)
{
    // Checked before the camera is loaded, so a model without a face leaves no object behind.
    engine::Transform* face = target ? target->FaceTarget() : nullptr;
    if (!face) {
        return nullptr;
    }
    engine::GameObject* object = ResourceLoad::Camera("FaceCamera");
    if (!object) {
        return nullptr;
    }
    auto* camera = object->GetComponent<FaceCamera>();
    if (!camera) {
        // The loaded object is of no use without its FaceCamera and would otherwise stay in the
        // scene.
        engine::Destroy(object);
        return nullptr;
    }
    // Straight ahead is (0, 0, 1). Right gives (-0.3, 0, 1) and Left (0.3, 0, 1), passed on
    // without normalising.
    engine::Vector3 direction(0.0f, 0.0f, 1.0f);
    if (angle == FaceAngle::Right) {
        direction.x -= 0.3f;
    } else if (angle == FaceAngle::Left) {
        direction.x += 0.3f;
    }
    camera->Initialize(target->RootModel(), face, direction, getFaceCameraDistance(tribe), layer, clearFlags);
    return camera;
}

// The listed tribes are viewed from 6.5, nearly twice the 3.5 used for the rest, including tribes
// added later.
float Animal::getFaceCameraDistance(AnimalData::TribeCode tribe)
{
    switch (tribe) {
    case AnimalData::TribeCode::Dragon:
    case AnimalData::TribeCode::Imu:
    case AnimalData::TribeCode::SacredBeast:
    case AnimalData::TribeCode::Mofu:
    case AnimalData::TribeCode::Lada:
        return 6.5f;
    default:
        return 3.5f;
    }
}

} // namespace kingdom
