// Monster: creation, the fades with the shadow and collider, the battle animations, the death cries and the escape.
#include "field/actors/Monster.h"

#include "battle/MatchData.h"
#include "core/media/AudioSystem.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "field/models/AnimalModel.h"
#include "master/MasterEnemy.h"
#include "people/kinds/MonsterData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/MaterialTween.h"
#include "platform/tween/TransformTween.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Plays the monster's appearance around battles and keeps its visibility in step with the world's
// view of it. A battle end, a death or an escape leads to fadeOut, which drops shadow and collider
// at once and erases the view when its 2 s tween completes. A battle start kills that tween before
// fadeIn restores material, shadow and collider. The flag isFadeOut links the two: each fade does
// nothing when the monster is already on its side. Both also need an active model with a body
// renderer, so the model must be set before a fade can show.
Monster* Monster::Create(kingdom::MonsterData* record, const engine::Vector3& position, InitializedDelegate initialized)
{
    if (!record) {
        return nullptr;
    }
    engine::GameObject* object = ResourceLoad::CharacterBase("Monster" + EnumUtility::ToString(record->GetScaleSize()));
    if (!object) {
        return nullptr;
    }
    object->GetTransform().SetPosition(position);
    Monster* actor = object->GetComponent<Monster>();
    if (!actor) {
        actor = object->AddComponent<Monster>();
    }
    actor->Initialize(record, std::move(initialized));
    return actor;
}

// Null without a record as well as when the record is not a monster's, so callers check the result
// once.
kingdom::MonsterData* Monster::MonsterData() const
{
    AnimalData* record = Data();
    return record ? record->GetMonster() : nullptr;
}

// Takes the raw number, so a value outside the enum is possible; it ends in the default case and
// gives no cry, like the types not listed.
std::optional<std::string_view> Monster::DeathCry(int32_t enemyType)
{
    switch (static_cast<EnemyType>(enemyType)) {
    case EnemyType::Beast:
        return "se_beastdeath";
    case EnemyType::Plant:
        return "se_plantdeath";
    case EnemyType::Robot:
        return "se_robodeath";
    case EnemyType::Deamon:
        return "se_daemondeath";
    default:
        return std::nullopt;
    }
}

void Monster::setModel(engine::GameObject* model)
{
    Animal::setModel(model);
    const AnimalModel* body = GetAnimalModel();
    if (engine::SkinnedMeshRenderer* renderer = body ? body->FindBodyRenderer() : nullptr) {
        // Kept from the moment the model is set, so fadeIn can put it back into the first slot
        // later. A model without a body renderer leaves the earlier value.
        originalMaterial = renderer->OwnMaterial();
    }
}

void Monster::setColliderEnabled(bool enabled)
{
    if (engine::Component* capsule = Collider()) {
        capsule->SetEnabled(enabled);
    }
}

void Monster::fadeOut()
{
    fOutTween = nullptr;
    const AnimalModel* body = GetAnimalModel();
    engine::GameObject* model = body ? body->RootModel() : nullptr;
    engine::SkinnedMeshRenderer* renderer = body ? body->FindBodyRenderer() : nullptr;
    // An inactive or missing model ends here, with the flag, shadow and collider untouched and no
    // view erased.
    if (isFadeOut || !model || !model->ActiveInHierarchy() || !renderer) {
        return;
    }
    // The tween may outlive the actor; the callback asks this handle and does nothing once the
    // monster is gone.
    engine::Ref<Monster> self(this);
    // Goes to white with alpha 0 over 2 s, so the tint changes along with the transparency.
    fOutTween = engine::MaterialTween::ToColor(GetGameObject(), renderer->OwnMaterial(), engine::Color(1, 1, 1, 0), 2.0f,
                                               0.0f, engine::Ease::Linear, [self] {
                                                   Monster* me = self.Get();
                                                   if (!me) {
                                                       return;
                                                   }
                                                   // The handle is cleared before the view is erased,
                                                   // so no member is touched after the erase.
                                                   me->fOutTween = nullptr;
                                                   WorldData::EraseAnimalView(me->Data());
                                               });
    // Both go at the start of the fade, so a monster still half visible has no collider during
    // those 2 s.
    SetShadowEnabled(false);
    setColliderEnabled(false);
    isFadeOut = true;
}

void Monster::fadeIn()
{
    AnimalModel* body = GetAnimalModel();
    engine::GameObject* model = body ? body->RootModel() : nullptr;
    engine::SkinnedMeshRenderer* renderer = body ? body->FindBodyRenderer() : nullptr;
    if (!isFadeOut || !model || !model->ActiveInHierarchy() || !renderer) {
        return;
    }
    // Skipped when the model has its own body colour material. Otherwise the first slot alone is
    // replaced and further slots keep theirs; an empty list gets this one entry.
    if (!body->IsExistBodyColorMaterial() && originalMaterial) {
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->Materials();
        if (materials.empty()) {
            materials.push_back(originalMaterial);
        } else {
            materials.front() = originalMaterial;
        }
        renderer->SetMaterials(std::move(materials));
    }
    // Only the alpha is brought back, over 1 s, while shadow and collider return at once.
    engine::MaterialTween::Fade(GetGameObject(), renderer->OwnMaterial(), 1.0f, 1.0f);
    SetShadowEnabled(true);
    setColliderEnabled(true);
    isFadeOut = false;
}

void Monster::BattleStartAnimation(MatchData::Group group)
{
    if (engine::MaterialTween* running = fOutTween.Get()) {
        // Must come before the fade-in: a fade-out left running would complete during the battle
        // and erase the monster's view.
        running->Kill();
    }
    fOutTween = nullptr;
    Animal::BattleStartAnimation(group);
    fadeIn();
}

void Monster::BattleEndAnimation()
{
    Animal::BattleEndAnimation();
    RemoveWeaponModel();
    fadeOut();
}

void Monster::DieAnimation(bool isTransition, bool IsMatch)
{
    Animal::DieAnimation(isTransition, IsMatch);
    fadeOut();
    // The fade happens for every death, the cry only for one with a transition.
    if (!isTransition) {
        return;
    }
    const kingdom::MonsterData* record = MonsterData();
    const MasterEnemy* enemy = record ? record->MasterEnemy() : nullptr;
    const std::optional<std::string_view> cry =
        enemy ? DeathCry(static_cast<int32_t>(enemy->Type())) : std::nullopt;
    GameSystem* gs = GameSystem::Instance();
    // Without a game system or audio manager the death stays silent; the fade above is already
    // under way.
    if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr; audio && cry) {
        audio->PlaySE(*cry);
    }
}

void Monster::EscapeAnimation()
{
    // Monsters told to escape in the same frame set off at different moments within one second.
    const float delay = engine::Random::Range(0.0f, 1.0f);
    Invoke(
        [this] {
            engine::GameObject& object = GetGameObject();
            // Read when the delay is over, so the run starts from where the monster stands then
            // and not from where it stood at the call.
            const engine::Vector3 at = GetTransform().Position();
            const engine::Vector3 angles = GetTransform().EulerAngles();
            engine::TransformTween::Move(object, at + engine::Vector3(0, 0, 10), 1.0f, engine::Ease::InQuad);
            engine::TransformTween::Rotate(object, engine::Quaternion::Euler(angles.x, 360.0f, angles.z), 0.5f,
                                           engine::Ease::InQuad);
            // Starts the 2 s fade together with the 1 s run, so the monster is about half faded
            // when it stops moving.
            BattleEndAnimation();
        },
        delay);
}

} // namespace kingdom
