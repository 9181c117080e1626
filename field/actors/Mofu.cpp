// Mofu: creation, the parts of the model by state, the walking step, the staged shearing and its end, the return to battle; MofuModel's mesh switch.
#include "field/actors/Mofu.h"

#include "battle/MatchData.h"
#include "core/resources/ResourceLoad.h"
#include "field/AreaController.h"
#include "field/actors/Human.h"
#include "field/actors/MofuModel.h"
#include "field/models/AnimalModel.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/MofuData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/MaterialTween.h"
#include "platform/tween/TransformTween.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs the fur animal's actor and swaps the three parts of its model. setModel finds the parts
// under the model, and the other methods show, hide or fade them through those handles.
// StartShearing sets isShearing and schedules the staged motion on timers and tweens; EndShearing,
// called separately, clears it and settles the outcome on the record. When the player shears an
// animal with a monster inside, the world stop set at the start outlives EndShearing and is
// released by endBattleState, or by OnDestroy if the actor goes first.
constexpr std::string_view kegawaName = "mofu:mofu";
constexpr std::string_view monsterName = "mofu:mofu_monster";
constexpr std::string_view nakamiName = "mofu:mofu_nakami";

// Looks one level down and returns the first match, so a part nested deeper is not found. A
// missing part gives null, which show and changeAlpha accept.
engine::GameObject* directChild(engine::GameObject* model, std::string_view name)
{
    for (engine::GameObject* child : model->Children()) {
        if (child->Name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

Mofu* Mofu::Create(kingdom::MofuData* record, const engine::Vector3& position, InitializedDelegate initialized)
{
    // A null record leaves the name empty and the object null, so the single check below covers a
    // missing record, name and template.
    const std::optional<std::string> baseName = record ? record->BaseName() : std::nullopt;
    engine::GameObject* object = baseName ? ResourceLoad::CharacterBase(*baseName) : nullptr;
    if (!object) {
        return nullptr;
    }
    object->GetTransform().SetPosition(position);
    // The template may already carry the actor; one is added only when it does not, so the object
    // never gets a second from here.
    Mofu* actor = object->GetComponent<Mofu>();
    if (!actor) {
        actor = object->AddComponent<Mofu>();
    }
    actor->Initialize(record, std::move(initialized));
    record->RecoverMofuNowArea();
    return actor;
}

kingdom::MofuData* Mofu::MofuData() const
{
    AnimalData* record = Data();
    return record ? record->GetMofu() : nullptr;
}

bool Mofu::isNaked() const
{
    const kingdom::MofuData* record = MofuData();
    return record && record->IsNaked();
}

bool Mofu::isInMonster() const
{
    const kingdom::MofuData* record = MofuData();
    return record && record->IsInMonster();
}

void Mofu::show(engine::GameObject* obj, bool shown)
{
    if (obj) {
        obj->SetActive(shown);
    }
}

// Needs the record's state, since that picks the visible part. Shorn shows either the shorn body
// or the monster; woolly shows the fur alone, even with a monster inside, so nothing gives it
// away. A null model returns early and leaves the part handles as they were.
void Mofu::setModel(engine::GameObject* model)
{
    Animal::setModel(model);
    if (!model) {
        return;
    }
    kegawa = directChild(model, kegawaName);
    monster = directChild(model, monsterName);
    nakami = directChild(model, nakamiName);
    if (isNaked()) {
        show(kegawa.Get(), false);
        show(nakami.Get(), !isInMonster());
        show(monster.Get(), isInMonster());
    } else {
        show(kegawa.Get(), true);
        show(nakami.Get(), false);
        show(monster.Get(), false);
    }
}

void Mofu::procAreaState()
{
    // The base step runs during a shearing too; what isShearing holds back is the walking and the
    // speed below.
    Animal::procAreaState();
    if (isShearing) {
        return;
    }
    procWalk();
    if (isNaked()) {
        // Set after the walking step on every pass while shorn, so this speed is the one that
        // stands when the step ends.
        SetSpeed(NakedSpeed);
    }
}

void Mofu::endBattleState(State nextState)
{
    Animal::endBattleState(nextState);
    if (kingdom::MofuData* record = MofuData()) {
        record->Reset(nullptr);
    }
    // Cleared along with the world flag, so a later OnDestroy does not release a stop that
    // something else has set by then.
    holdsWorldStop = false;
    WorldData::SetStopWorldFlag(false);
}

void Mofu::OnDestroy()
{
    // A scene change before the battle would otherwise leave the world tick stopped for good.
    if (holdsWorldStop) {
        holdsWorldStop = false;
        WorldData::SetStopWorldFlag(false);
    }
    Animal::OnDestroy();
}

// With a material the change is a tween; without one it happens at once, ignoring t and d, and a
// value between 0 and 1 changes nothing.
void Mofu::changeAlpha(engine::GameObject* obj, float a, float t, float d)
{
    if (!obj) {
        return;
    }
    engine::Renderer* renderer = obj->GetComponent<engine::Renderer>();
    std::shared_ptr<engine::Material> material = renderer ? renderer->OwnMaterial() : nullptr;
    if (material) {
        engine::MaterialTween::Fade(*obj, std::move(material), a, t, d);
        return;
    }
    if (a == 0.0f) {
        obj->SetActive(false);
    } else if (a == 1.0f) {
        obj->SetActive(true);
    }
}

bool Mofu::StartShearing(HumanData* humanData)
{
    const AnimalData* record = Data();
    if (!record || !record->IsView() || !humanData || !humanData->IsView() || isNaked()) {
        return false;
    }
    // Set once all refusals are past, so a refused call leaves the actor walking as before.
    isShearing = true;
    StopWalk();
    Data()->SetWaitOwner(humanData);
    const Animal* shearer = humanData->ViewObject();
    if (shearer) {
        GetTransform().LookAt(shearer->GetTransform().Position());
    }
    if (isInMonster()) {
        // Only the player's shearing leads to a battle, so only it stops the world. The flag is
        // raised with the stop so that OnDestroy knows this actor has to release it.
        if (humanData->IsPlayer()) {
            holdsWorldStop = true;
            WorldData::SetStopWorldFlag(true);
        }
        if (AnimalModel* model = GetAnimalModel()) {
            model->RemoveAmbients();
        }
        show(monster.Get(), true);
        AnimatorPlay("kegari_monster");
        changeAlpha(kegawa.Get(), 0.0f, 0.5f, 0.2f);
    } else {
        show(nakami.Get(), true);
        AnimatorPlay("kegari");
        // Fixed now, half a unit above the shearer: the fur flies to where the shearer stood at
        // the start, even if they move later. Without a shearer in view the goal is above the
        // animal itself.
        const engine::Vector3 goal =
            (shearer ? shearer->GetTransform().Position() : GetTransform().Position()) + engine::Vector3(0, 0.5f, 0);
        // The timers hold this handle instead of the raw pointer and ask it again when they fire,
        // so fur destroyed in the meantime is skipped.
        engine::Ref<engine::GameObject> fur = kegawa;
        Invoke(
            [fur] {
                if (engine::GameObject* obj = fur.Get()) {
                    engine::Vector3 to = obj->GetTransform().Position();
                    to.y = 1.0f;
                    engine::TransformTween::Move(*obj, to, 0.2f, engine::Ease::OutQuad);
                }
            },
            0.5f);
        if (engine::MeshRenderer* shadow = ShadowRenderer()) {
            if (std::shared_ptr<engine::Material> material = shadow->OwnMaterial()) {
                engine::MaterialTween::Fade(shadow->GetGameObject(), std::move(material), 0.0f, 0.5f, 0.5f);
            }
        }
        // Counted from the start: the fur rises from 0.5 to 0.7 s, the body fades from 1.4 to 1.8
        // s, the fur fades from 1.4 to 1.9 s and flies from 1.8 to 2.5 s. The flight is thus
        // mostly unseen.
        changeAlpha(nakami.Get(), 0.0f, 0.4f, 1.4f);
        changeAlpha(kegawa.Get(), 0.0f, 0.5f, 1.4f);
        Invoke(
            [fur, goal] {
                if (engine::GameObject* obj = fur.Get()) {
                    engine::TransformTween::Move(*obj, goal, 0.7f, engine::Ease::Linear);
                }
            },
            1.8f);
    }
    playAnimalSE("se_shear");
    return true;
}

bool Mofu::EndShearing(HumanData* humanData)
{
    kingdom::MofuData* record = MofuData();
    if (!record || record->IsNaked()) {
        return false;
    }
    isShearing = false;
    StopWalk();
    const bool byPlayer = humanData && humanData->IsPlayer();
    // Counted for the player whether fur or a monster comes out, because this runs before the two
    // cases part.
    if (byPlayer) {
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->UpdateCount(AchievementData::Condition::Shear, 1);
        }
    }
    record->SetNaked();
    if (record->IsInMonster()) {
        if (byPlayer) {
            record->ChangeParam(MonsterEnemyId);
            if (AreaController* controller = AreaController::Instance()) {
                controller->CreateBattle(MatchData::Group::Mofu, humanData, record, 800);
            }
        } else {
            // For anyone else the monster comes to nothing: the record is reset without a shearer
            // and no fur is handed over.
            record->Reset(nullptr);
        }
        return true;
    }
    // Passing the shearer is what makes this reset yield fur; the item and its flag go on to the
    // shearer's pick-up action, which is skipped when no item exists or the shearer has no actor.
    const std::optional<std::pair<ItemData, bool>> fur = record->Reset(humanData);
    if (fur && fur->first.IsExist() && humanData) {
        if (Human* shearer = humanData->HumanObject()) {
            shearer->StartItemGetAction2(fur->first, fur->second, false);
        }
    }
    return true;
}

void Mofu::ReturnBattle()
{
    AnimatorPlay("kegari_monster");
    // Takes the same fade path as the shearing, but is over about 0.02 s after the call.
    changeAlpha(kegawa.Get(), 0.0f, 0.01f, 0.01f);
    show(nakami.Get(), false);
    show(monster.Get(), true);
}

// ---- MofuModel ----

void MofuModel::SetEnableModel(bool enabled)
{
    AnimalModel::SetEnableModel(enabled);
    engine::GameObject* root = RootModel();
    if (!root) {
        return;
    }
    // Switches the renderers, not the objects' active state, so a part that setModel hid stays
    // hidden when the model is enabled again.
    for (engine::SkinnedMeshRenderer* mesh : engine::Hierarchy::ComponentsInChildren<engine::SkinnedMeshRenderer>(*root, true)) {
        mesh->SetEnabled(enabled);
    }
}

} // namespace kingdom
