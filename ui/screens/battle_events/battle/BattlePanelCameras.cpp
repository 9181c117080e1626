// BattlePanel: the battle camera in place of the main camera, the skill camera, and the lock-on sight on the aimed enemy.
#include "ui/screens/battle_events/battle/BattlePanel.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "core/resources/ResourceLoad.h"
#include "field/Animal.h"
#include "field/AreaController.h"
#include "field/cameras/AreaCamera.h"
#include "field/cameras/BattleCamera.h"
#include "field/cameras/SkillCamera.h"
#include "master/MasterSkill.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/BattleStatusDrawer.h"

namespace kingdom {

// ---- Battle camera ----

void BattlePanel::createBattleCamera()
{
    // A second call keeps the existing camera, and without battle data there is nothing to choose
    // the camera object by.
    if (battleCamera || !battleData) {
        return;
    }
    engine::GameObject* object = ResourceLoad::Camera(battleData->IsDungeon() ? "DungeonBattleCamera" : "AreaBattleCamera");
    if (!object) {
        return;
    }
    BattleCamera* camera = object->GetComponent<BattleCamera>();
    if (!camera) {
        engine::Destroy(object);
        return;
    }
    AbstractRoot* root = Root();
    engine::Camera* main = root ? root->MainCamera() : nullptr;
    // The camera receives the old main camera before the root is switched over, because
    // restoreMainCamera() later asks it for that camera. Switching the root first would lose the
    // scene's own camera.
    camera->Initialize(this, main);
    battleCamera = camera;
    if (main) {
        main->GetGameObject().SetActive(false);
    }
    if (root) {
        root->SetMainCamera(camera->ComponentCamera());
    }
    const MatchData::Group group = battleData->MatchGroup();
    // In these two groups the camera still becomes the root's main camera, but its camera work is
    // switched off and no aim or command state is set.
    if (group == MatchData::Group::Mofu || group == MatchData::Group::Monster) {
        camera->SetCameraEnabled(false);
        return;
    }
    std::shared_ptr<BattleMember> aim;
    // The first aim is the ally centre when the player is not in the battle. Otherwise it is the
    // current attacker if that is an ally, or else the player. With an enemy attacking first, for
    // example, the camera starts on the player.
    if (!battleData->IsPlayerBattle()) {
        aim = battleData->FindMemberAt(static_cast<int32_t>(BattleData::Location::AllyCenter));
    } else {
        BattleMember* current = currentAttacker();
        if (current && current->IsAlly()) {
            aim = battleData->FindMember(current->Who());
        } else {
            aim = battleData->Player();
        }
    }
    if (Animal* actor = aim ? aim->ViewObject() : nullptr) {
        camera->SetCameraTargetPosition(actor->GetTransform().Position());
    }
    camera->SetCommandState();
}

// Undoes createBattleCamera(). The skill camera is destroyed directly, since RemoveSkillCamera()
// would first hand the main camera to the battle camera that is about to go. The scene's camera
// must be read from the battle camera before that is destroyed.
void BattlePanel::restoreMainCamera()
{
    if (SkillCamera* skill = skillCamera.Get()) {
        engine::Destroy(&skill->GetGameObject());
        skillCamera.Reset();
    }
    BattleCamera* camera = battleCamera.Get();
    if (!camera) {
        return;
    }
    engine::Camera* main = camera->MainCamera();
    if (AbstractRoot* root = Root()) {
        root->SetMainCamera(main);
    }
    if (main) {
        main->GetGameObject().SetActive(true);
    }
    if (battleData && battleData->IsMatch()) {
        if (AreaController* area = AreaController::Instance()) {
            if (AreaCamera* areaCamera = area->Camera()) {
                areaCamera->DirectCameraEnabled(false);
            }
        }
    }
    engine::Destroy(&camera->GetGameObject());
    battleCamera.Reset();
}

bool BattlePanel::HasBattleCamera() const { return battleCamera.Get() != nullptr; }

void BattlePanel::SetCameraTargetPosition(const engine::Vector3& position)
{
    if (BattleCamera* camera = battleCamera.Get()) {
        camera->SetCameraTargetPosition(position);
    }
}

void BattlePanel::SetAttackState(int32_t attackerLocation, bool keepPattern)
{
    if (BattleCamera* camera = battleCamera.Get()) {
        camera->SetAttackState(attackerLocation, keepPattern);
    }
}

void BattlePanel::StartShake(float intensity, float decay)
{
    if (BattleCamera* camera = battleCamera.Get()) {
        camera->StartShake(intensity, decay);
    }
}

// ---- Skill camera ----

void BattlePanel::CreateSkillCamera(SkillCameraType type, BattleMember& target)
{
    // This check precedes the removal below, so a target without an actor leaves a running skill
    // camera untouched.
    Animal* actor = target.ViewObject();
    if (!actor) {
        return;
    }
    // Removing the old skill camera first gives the battle camera back, so a failed load below
    // still leaves the battle view in place.
    RemoveSkillCamera();
    engine::GameObject* object = ResourceLoad::Camera("SkillCamera");
    if (!object) {
        return;
    }
    SkillCamera* camera = object->GetComponent<SkillCamera>();
    if (!camera) {
        engine::Destroy(object);
        return;
    }
    // The cast goes by number, so SkillCameraType and SkillCamera::Types must keep matching
    // values.
    camera->Initialize(static_cast<SkillCamera::Types>(static_cast<int32_t>(type)), &actor->GetTransform());
    skillCamera = camera;
    // The battle camera's object stays active and just its camera component rests, which
    // RemoveSkillCamera() switches on again.
    if (BattleCamera* battle = battleCamera.Get()) {
        if (engine::Camera* own = battle->ComponentCamera()) {
            own->SetEnabled(false);
        }
    }
    if (AbstractRoot* root = Root()) {
        root->SetMainCamera(camera->Camera());
    }
}

void BattlePanel::RemoveSkillCamera()
{
    SkillCamera* camera = skillCamera.Get();
    if (!camera) {
        return;
    }
    engine::Destroy(&camera->GetGameObject());
    skillCamera.Reset();
    if (BattleCamera* battle = battleCamera.Get()) {
        if (engine::Camera* own = battle->ComponentCamera()) {
            own->SetEnabled(true);
            if (AbstractRoot* root = Root()) {
                root->SetMainCamera(own);
            }
        }
    }
}

// ---- Lock-on ----

engine::UISprite* BattlePanel::LockOnSight() const
{
    engine::GameObject* o = child(lockOnSightPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

// A fallen target reads as none here, while the lockOnTarget field keeps it until
// updateLockOnTarget() clears the lock.
BattleMember* BattlePanel::LockOnTarget() const { return lockOnTarget && lockOnTarget->IsAlive() ? lockOnTarget : nullptr; }

void BattlePanel::SetLockOnTarget(BattleMember* target)
{
    engine::UISprite* sight = LockOnSight();
    if (!sight) {
        return;
    }
    // Choosing the locked target again releases it: the first call with an enemy locks on, the
    // second clears.
    if (!target || target == LockOnTarget()) {
        clearLockOn();
        return;
    }
    const Animal* actor = target->ViewObject();
    // A new lock needs the open menu and an actor with a centre to place the sight on. If one is
    // missing, the earlier lock stays as it was.
    if (!showingAttackMenu || !actor || !actor->CenterTarget()) {
        return;
    }
    lockOnTarget = target;
    for (const engine::Ref<BattleStatusDrawer>& plate : statusDrawers) {
        if (BattleStatusDrawer* shown = plate.Get()) {
            shown->SetEnabledNamePlateForeGround(shown->Target() == target);
        }
    }
    if (engine::Tweener* fade = alphaTween(lockOnSightPath)) {
        fade->PlayForward();
    }
    playSE("se_liquiddo");
}

void BattlePanel::clearLockOn()
{
    lockOnTarget = nullptr;
    for (const engine::Ref<BattleStatusDrawer>& plate : statusDrawers) {
        if (BattleStatusDrawer* shown = plate.Get()) {
            shown->SetEnabledNamePlateForeGround(false);
        }
    }
    if (engine::Tweener* fade = alphaTween(lockOnSightPath)) {
        fade->PlayReverse();
    }
    // The release sound belongs to the menu; clearing the lock while it is closed is silent.
    if (showingAttackMenu) {
        playSE("se_dodge");
    }
}

void BattlePanel::updateLockOnTarget()
{
    if (!lockOnTarget) {
        return;
    }
    // The field is set but the filtered getter gives null, so the target has died since it was
    // locked.
    if (!LockOnTarget()) {
        clearLockOn();
        return;
    }
    const Animal* actor = lockOnTarget->ViewObject();
    const engine::Transform* centre = actor ? actor->CenterTarget() : nullptr;
    engine::UISprite* sight = LockOnSight();
    AbstractRoot* root = Root();
    if (!centre || !sight || !root) {
        return;
    }
    // The conversion uses the root's current main camera, so the sight stays on the enemy when a
    // skill camera takes over.
    sight->GetTransform().SetLocalPosition(root->WorldToRootPosition(centre->Position(), root->MainCamera()));
}

} // namespace kingdom
